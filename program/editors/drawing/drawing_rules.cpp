#include "editors/drawing/drawing_rules.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace zem {

int drawingCellAt(double pixel, int origin, int cellSize)
{
    if (cellSize <= 0)
        return -1;
    const int p = int(std::lround(pixel)) - origin;
    return p < 0 ? -1 : p / cellSize;
}

QSize drawingWindowSize(int width, int height, int cellSize)
{
    return {std::max(kDrawingMinWidth, width * cellSize + 15), height * cellSize + 54};
}

int drawingZoomIn(int cellSize)
{
    if (cellSize < 10)
        return cellSize + 1;
    if (cellSize < 12)
        return 12;
    if (cellSize < 16)
        return 16;
    return 20;
}

int drawingZoomOut(int cellSize)
{
    if (cellSize > 16)
        return 16;
    if (cellSize > 12)
        return 12;
    if (cellSize > 10)
        return 10;
    return std::max(4, cellSize - 1);
}

int snapCellSize(int cellSize)
{
    if (cellSize >= 17 && cellSize <= 19)
        return 16;
    if (cellSize >= 13 && cellSize <= 15)
        return 12;
    if (cellSize == 11)
        return 10;
    return cellSize;
}

bool drawingFits(int width, int height, int cellSize, const QRect& work)
{
    return width * cellSize + 15 <= work.width() && height * cellSize + 54 <= work.height();
}

ScreenFitResult screenFit(int width, int height, int candidate, const QRect& work)
{
    const int first = snapCellSize(candidate);
    if (drawingFits(width, height, first, work))
        return {true, first};
    for (int s = 20; s >= 10; --s)
        if (drawingFits(width, height, s, work))
            return {true, snapCellSize(s)};
    return {false, 0};
}

void applyDrawingMenuRules(MenuTable& t, const DrawingMenuState& s)
{
    // Nothing that changes the drawing, its size or the view runs while the solver works on it,
    // including the moment between a stop request and the end of the run.
    const bool busy = s.verifying || s.solverRunning;
    const bool idle = s.editState == 0 && !busy;
    const bool idleMono = idle && !s.colourMode;
    const bool fit = !s.gridTooLarge;
    auto set = [&](int i, bool on) { t.setEnabled(i, on); };

    t[DrawCmd::New].caption = s.colourMode ? QCoreApplication::translate("DrawingEditor", "カラーモードのクリア(&H)")
                                           : QCoreApplication::translate("DrawingEditor", "新しいパズルを作成(&H)");
    set(DrawCmd::New, (s.colourMode && !busy) || (idleMono && fit));
    set(DrawCmd::Open, idle);
    set(DrawCmd::Save, idle && fit && s.drawingChanged);
    set(DrawCmd::SaveAs, idle && fit && s.drawingChanged);
    set(DrawCmd::ImportPicture, idleMono && fit);
    set(DrawCmd::PastePicture, idleMono && fit && s.clipboardHasBitmap);
    set(DrawCmd::ReturnToMenu, idle);
    set(DrawCmd::Exit, idle);

    set(DrawCmd::Size, idleMono);
    set(DrawCmd::MonoMode, s.colourMode && !busy && fit);
    set(DrawCmd::ColourMode, !s.colourMode && !busy && fit);
    set(DrawCmd::Overlay, s.colourMode && !busy && fit);
    set(DrawCmd::Invert, idleMono && fit);
    set(DrawCmd::ZoomIn, idle && fit && s.cellSize != 20 &&
                             drawingFits(s.width, s.height, drawingZoomIn(s.cellSize), s.workArea));
    set(DrawCmd::ZoomOut, idle && fit && s.cellSize != 4 && s.width * (s.cellSize - 1) > 215);

    set(DrawCmd::Comment, idle && fit);
    set(DrawCmd::Information, idle && fit);
    set(DrawCmd::VerifyStart, idleMono && fit);
    set(DrawCmd::VerifyStop, s.verifying && fit);
    set(DrawCmd::UseContradiction, idleMono && fit);
    set(DrawCmd::MiniView, idle && fit);
    set(DrawCmd::ToolBox, idle && fit);
    set(DrawCmd::ToolUndo, s.toolUndoAvailable && !busy);
    t[DrawCmd::UseContradiction].ticked = s.useContradiction;
    t[DrawCmd::MiniView].ticked = s.miniShown;
    t[DrawCmd::ToolBox].ticked = s.toolBoxShown;

    // Window shade.
    if (s.rolledUp)
        for (int i : {50, 51, 52, 55, 61, 62, 64, 70, 71, 72, 73})
            set(i, false);
}

void applyEditPopupRules(MenuTable& table, bool clipboardFull)
{
    table.setEnabled(DrawCmd::Cut, true);
    table.setEnabled(DrawCmd::Copy, true);
    table.setEnabled(DrawCmd::Paste, clipboardFull);
    table.setEnabled(DrawCmd::MergePaste, clipboardFull);
}

QString withDefaultExtension(const QString& path, const QString& extension)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (name.isEmpty() || name.contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}

QPoint neighbourCell(QPoint cell, int dx, int dy, int width, int height)
{
    return {std::clamp(cell.x() + dx, 0, std::max(0, width - 1)), std::clamp(cell.y() + dy, 0, std::max(0, height - 1))};
}

QPoint cellCentre(QPoint cell, int cellSize)
{
    return {kDrawingOriginX + cell.x() * cellSize + cellSize / 2, kDrawingOriginY + cell.y() * cellSize + cellSize / 2};
}

} // namespace zem
