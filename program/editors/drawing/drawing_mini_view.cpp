// The drawing editor's miniature view: the picture at a few pixels per cell beside the window,
// and its context menu (bigger, smaller, the BMP export).
#include "editors/drawing/drawing_window.h"

#include "chrome/placement.h"
#include "companions/companion_rules.h"
#include "companions/mini_view.h"
#include "editors/drawing/tool_windows.h"
#include "play/menu_table.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"

#include <QPainter>

#include <algorithm>

namespace zem {

void DrawingWindow::showMiniView()
{
    if (!settings().readTruth(Setting::MenuMini, SettingDefault::Mini) || gridTooLarge_)
        return;
    if (!mini_) {
        mini_ = new MiniView(this);
        connect(mini_, &MiniView::closedByUser, this, [this] {
            settings().writeTruth(Setting::MenuMini, false);
            SetMenuEnabled();
        });
        connect(mini_, &MiniView::contextMenuRequested, this, [this] { ShowMenu(4); });
        connect(mini_, &MiniView::moved, this,
                [this] { settings().writeWindowPosition(WindowPosition::MiniMouse, mini_->pos()); });
    }
    // As while playing: an odd size, wide enough for the title.
    const int stored = std::clamp(settings().readNumber(Setting::MiniSize, SettingDefault::MiniSize), 1, 9);
    const int size = companions::miniOpeningCellSize(stored, picture_.width(), MiniView::titleWidth());
    mini_->setCellSize(size, picture_.width(), picture_.height());
    QPoint at(geometry().right() + 1, geometry().top());
    if (const auto stored = settings().readWindowPosition(WindowPosition::MiniMouse))
        at = *stored;
    mini_->move(chrome::placeInWorkArea(QRect(at, mini_->size()), chrome::workArea()).topLeft());
    paintMiniView();
    mini_->show();
}

void DrawingWindow::paintMiniView()
{
    if (!mini_ || busy())
        return;
    if (!colourMode_) {
        bindEngine();
        mini_->paintPicture(true);
        mini_->update();
        return;
    }
    for (int r = 0; r < picture_.height(); ++r)
        for (int c = 0; c < picture_.width(); ++c)
            miniCell(c, r);
    mini_->update();
}

void DrawingWindow::miniCell(int c, int r)
{
    if (!mini_ || busy())
        return;
    if (!colourMode_) {
        mini_->block(c, r, picture_.mono(c, r) == -1);
        return;
    }
    ZemDC* dc = mini_->surface();
    QImage surface(reinterpret_cast<uchar*>(dc->pixels), dc->width, dc->height, dc->stride * 4, QImage::Format_RGB32);
    const int s = mini_->cellSize();
    const QRect target(companions::kMiniPictureOrigin.x() + c * s, companions::kMiniPictureOrigin.y() + r * s, s, s);
    const int index = picture_.color(c, r);
    QPainter p(&surface);
    if (index <= 0 || index > 15)
        p.fillRect(target, Qt::white);
    else
        p.drawImage(target, colourTileStrip(), QRect(companions::colourTileSource(index), QSize(s, s)));
    mini_->update(target);
}

void DrawingWindow::applyMiniMenuRules()
{
    MenuTable& t = menuTable();
    const bool shown = mini_ && mini_->isVisible() && !busy();
    t.setEnabled(MiniCmd::Bigger, shown && companions::miniCanGrow(mini_->cellSize(), picture_.width(),
                                                                  picture_.height(), chrome::workArea().size()));
    t.setEnabled(MiniCmd::Smaller,
                 shown && companions::miniCanShrink(mini_->cellSize(), picture_.width(), MiniView::titleWidth()));
    t.setEnabled(MiniCmd::Export, shown);
}

void DrawingWindow::runMiniCommand(int index)
{
    applyMiniMenuRules();
    if (!menuTable().isEnabled(index))
        return;
    if (index == MiniCmd::Export) {
        ExportMiniViewBmp(*mini_, this, puzzle().puzzlePath, colourMode_, [this] { paintMiniView(); });
        activateWindow();
        return;
    }
    const int size = mini_->cellSize() + (index == MiniCmd::Bigger ? 2 : -2);
    settings().writeNumber(Setting::MiniSize, size);
    mini_->setCellSize(size, picture_.width(), picture_.height());
    chrome::PlaceInWorkArea(mini_, mini_->x(), mini_->y(), mini_->width(), mini_->height());
    paintMiniView();
}

} // namespace zem
