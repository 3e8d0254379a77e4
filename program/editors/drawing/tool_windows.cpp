/*
 * Builds the drawing editor's two satellite windows, a tool box and a colour palette, plus helpers
 * that cut colour tiles from the engine's tile strip. Neither window takes the focus; keys they do
 * receive are passed to the parent editor, and after a click the editor is activated again. Each
 * saves its position only when a title drag ends, and on a default-places request it forgets that
 * position and sits beside the editor again, kept inside the work area. The tool box reads the
 * current tool and colour mode through the owner's callbacks and emits toolChosen. The palette
 * writes straight into the editor's ButtonColors and emits coloursChanged.
 */
#include "editors/drawing/tool_windows.h"

#include "chrome/placement.h"
#include "chrome/pointer_buttons.h"
#include "chrome/skin.h"
#include "play/engine_pictures.h"
#include "puzzle/settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QCoreApplication>

namespace zem {

namespace {

// The stored position wins only when useStored is set and settings actually hold one; otherwise
// the computed default is used.
QPoint storedOr(const WindowPositionKeys& keys, QPoint fallback, bool useStored)
{
    if (useStored)
        if (const auto stored = settings().readWindowPosition(keys))
            return *stored;
    return fallback;
}

} // namespace

QImage colourTileStrip()
{
    const ZemDC* tiles = EnginePictures::instance().colourTiles();
    // The QImage shares the engine's pixel buffer instead of copying it. The stride is counted in
    // 4-byte pixels, hence the times 4 for bytes per line.
    return QImage(reinterpret_cast<const uchar*>(tiles->pixels), tiles->width, tiles->height, tiles->stride * 4,
                  QImage::Format_RGB32);
}

QImage colourTile(int index, int row, int side)
{
    // Indices 1 to 15 have tiles; 0 and anything out of range give a plain white square.
    if (index <= 0 || index > 15) {
        QImage white(side, side, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }
    // Tiles lie 19 pixels apart, so index 3 starts at x 38. copy() detaches the result from the
    // engine's buffer.
    return colourTileStrip().copy((index - 1) * 19, row, side, side);
}

// ---------------------------------------------------------------------------------------------
// Tool box

DrawingToolBox::DrawingToolBox(QWidget* owner) : chrome::SkinnedWindow(Kind::Satellite, owner)
{
    setTitle(QCoreApplication::translate("DrawingEditor", "ツールボックス"));
    setFixedSize(114, 80);
    // The editor keeps the keyboard: a click here never takes the focus away from it.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    buttons_.load(chrome::dataFolder() + QStringLiteral("/toolbuttons.png"));
    // Only the end of a title drag stores the position, so plain moves done by placeBeside are
    // never saved.
    connect(this, &SkinnedWindow::titleDragFinished, this,
            [this] { settings().writeWindowPosition(WindowPosition::Tool, pos()); });
    connect(this, &SkinnedWindow::defaultPlacesRequested, this, [this] {
        settings().clearWindowPosition(WindowPosition::Tool);
        if (parentWidget())
            placeBeside(parentWidget()->geometry(), false);
    });
}

void DrawingToolBox::placeBeside(const QRect& editor, bool useStored)
{
    // Default spot: left-aligned with the editor and directly above it, since 80 is the box's
    // fixed height.
    const QPoint at = storedOr(WindowPosition::Tool, QPoint(editor.left(), editor.top() - 80), useStored);
    const QRect placed = chrome::placeInWorkArea(QRect(at, size()), chrome::workArea());
    move(placed.topLeft());
}

void DrawingToolBox::paintClient(QPainter& p, const QRect& area)
{
    chrome::SkinnedWindow::paintClient(p, area);
    // Without callbacks the box shows Pen as chosen and assumes monochrome mode.
    const DrawingTool chosen = currentTool ? currentTool() : DrawingTool::Pen;
    const bool colour = colourMode && colourMode();
    for (int t = 0; t < kToolCount; ++t) {
        const auto tool = DrawingTool(t);
        // 25-pixel buttons from (7, 23): a tool in column 2, row 1 sits at (57, 48).
        const QRect at(7 + 25 * toolColumn(tool), 23 + 25 * toolRow(tool), 25, 25);
        // The look picks the sprite row: 1 chosen, 0 available, 2 unavailable. The chosen tool is
        // shown pressed even where it is unavailable.
        const int look = tool == chosen ? 1 : (toolAvailable(tool, colour) ? 0 : 2);
        // If the button image failed to load, only the highlight lines of the chosen tool are
        // drawn.
        if (!buttons_.isNull())
            p.drawImage(at.topLeft(), buttons_, QRect(25 * t, 25 * look, 25, 25));
        if (look == 1) {
            // The highlight line that completes the pressed look.
            p.setPen(QColor(255, 255, 255));
            p.drawLine(at.left(), at.bottom(), at.right(), at.bottom());
            p.drawLine(at.right(), at.top(), at.right(), at.bottom());
        }
    }
}

void DrawingToolBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // toolAt is negative outside the buttons. Such presses, and any non-left press, go to the
    // skinned window for title and frame handling.
    const int t = toolAt(pos.x(), pos.y());
    if (t < 0 || e->button() != Qt::LeftButton) {
        chrome::SkinnedWindow::mousePressEvent(e);
        return;
    }
    // While a modal dialog is open, a click on a tool is swallowed and not passed on.
    if (chrome::modalDialogCount() > 0)
        return;
    const bool colour = colourMode && colourMode();
    // An unavailable tool emits nothing, but the box still repaints and hands activation back to
    // the editor.
    if (toolAvailable(DrawingTool(t), colour))
        emit toolChosen(DrawingTool(t));
    update();
    if (parentWidget())
        parentWidget()->activateWindow();
}

void DrawingToolBox::keyPressEvent(QKeyEvent* e)
{
    // Alt+F4 closes the box like its close button instead of reaching the editor.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
        closeButtonPressed();
        return;
    }
    if (parentWidget())
        QApplication::sendEvent(parentWidget(), e);
}

void DrawingToolBox::closeButtonPressed()
{
    // The tool box hides itself before reporting. The palette's close only emits and leaves hiding
    // to the receiver.
    hide();
    emit closedByUser();
}

// ---------------------------------------------------------------------------------------------
// Palette

DrawingPalette::DrawingPalette(QWidget* owner, ButtonColors& colours)
    : chrome::SkinnedWindow(Kind::Satellite, owner), colours_(colours)
{
    setFixedSize(195, 113);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Starts from the system's pointer-button swap, which also selects the left-handed title.
    setSwappedButtons(chrome::pointerButtonsSwapped());
    connect(this, &SkinnedWindow::titleDragFinished, this,
            [this] { settings().writeWindowPosition(WindowPosition::Pal, pos()); });
    connect(this, &SkinnedWindow::defaultPlacesRequested, this, [this] {
        settings().clearWindowPosition(WindowPosition::Pal);
        if (parentWidget())
            placeBeside(parentWidget()->geometry(), false);
    });
}

void DrawingPalette::setSwappedButtons(bool swapped)
{
    swapped_ = swapped;
    setTitle(swapped ? QCoreApplication::translate("DrawingEditor", "カラーパレット（左利き用）") : QCoreApplication::translate("DrawingEditor", "カラーパレット"));
    update();
}

void DrawingPalette::readColours()
{
    const SettingsStore& s = settings();
    colours_ = ButtonColors::fromStored(s.readNumber(Setting::PalCol0, SettingDefault::PalCol),
                                        s.readNumber(Setting::PalCol1, SettingDefault::PalCol),
                                        s.readNumber(Setting::PalCol2, SettingDefault::PalCol));
    update();
}

void DrawingPalette::writeColours() const
{
    SettingsStore& s = settings();
    s.writeNumber(Setting::PalCol0, colours_.slot[0]);
    s.writeNumber(Setting::PalCol1, colours_.slot[1]);
    s.writeNumber(Setting::PalCol2, colours_.slot[2]);
}

void DrawingPalette::keyPressEvent(QKeyEvent* e)
{
    if (parentWidget())
        QApplication::sendEvent(parentWidget(), e);
}

void DrawingPalette::closeButtonPressed()
{
    emit closedByUser();
}

void DrawingPalette::placeBeside(const QRect& editor, bool useStored)
{
    // Right-aligned with the editor and 113 pixels (the palette's height) above it: editor right
    // 799 and width 195 give x 605.
    const QPoint at = storedOr(WindowPosition::Pal, QPoint(editor.right() + 1 - width(), editor.top() - 113), useStored);
    move(chrome::placeInWorkArea(QRect(at, size()), chrome::workArea()).topLeft());
}

void DrawingPalette::paintBox(QPainter& p, int box)
{
    static constexpr int kBoxX[3] = {17, 47, 77};
    // Which slot a box shows depends on slotShownInBox and the swap flag, so the boxes can change
    // order while the slots stay put.
    const int index = colours_.slot[size_t(slotShownInBox(box, swapped_))];
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A 22-pixel frame around the 19-pixel tile drawn at (x, 35).
    p.drawRect(QRect(QPoint(kBoxX[box] - 2, 33), QPoint(kBoxX[box] + 20, 55)).adjusted(0, 0, -1, -1));
    p.drawImage(kBoxX[box], 35, colourTile(index, 0, 19));
}

void DrawingPalette::paintClient(QPainter& p, const QRect& area)
{
    chrome::SkinnedWindow::paintClient(p, area);
    const QColor fg = chrome::Skin::instance().foreground();
    p.setPen(fg);
    p.drawRect(QRect(QPoint(7, 23), QPoint(103, 105)).adjusted(0, 0, -1, -1));
    p.drawRect(QRect(QPoint(105, 23), QPoint(187, 105)).adjusted(0, 0, -1, -1));
    for (int b = 0; b < 3; ++b)
        paintBox(p, b);
    p.setPen(chrome::Skin::instance().darkForeground());
    const char* labels[3] = {QT_TRANSLATE_NOOP("DrawingEditor", "左"), QT_TRANSLATE_NOOP("DrawingEditor", "中央"),
                             QT_TRANSLATE_NOOP("DrawingEditor", "右")};
    static constexpr int kBoxX[3] = {17, 47, 77};
    for (int b = 0; b < 3; ++b) {
        const int shown = slotShownInBox(b, swapped_);
        // Labels follow the slot, not the box: slot 0 left, 1 centre, 2 right, matching the button
        // bits in pressColour.
        const QString label = QCoreApplication::translate("DrawingEditor", labels[shown == 0 ? 0 : (shown == 1 ? 1 : 2)]);
        p.drawText(QRect(kBoxX[b] - 10, 58, 39, 16), Qt::AlignCenter, label);
    }
    p.drawText(QRect(7, 78, 96, 16), Qt::AlignCenter, QCoreApplication::translate("DrawingEditor", "マウスボタン"));
    // A 4 x 4 grid of 19-pixel swatches on a 20-pixel pitch from (107, 25): index 6 is row 1,
    // column 2, at (147, 45). Index 0 is drawn as a framed white square.
    for (int i = 0; i < 16; ++i) {
        const int row = i / 4, column = i % 4;
        const QPoint at(107 + 20 * column, 25 + 20 * row);
        if (i == 0) {
            p.fillRect(QRect(at, QSize(19, 19)), Qt::white);
            p.setPen(Qt::black);
            p.drawRect(QRect(at + QPoint(1, 1), QSize(17, 17)).adjusted(0, 0, -1, -1));
        } else {
            p.drawImage(at, colourTile(i, 0, 19));
        }
    }
}

void DrawingPalette::pressColour(QPoint pos, int buttons)
{
    const int index = paletteIndexAt(pos.x(), pos.y());
    if (index < 0 || index > 15)
        return;
    // Left (1) sets slot 0, middle (4) slot 1, right (2) slot 2. Several held buttons set several
    // slots to the same colour at once.
    if (buttons & 1)
        colours_.slot[0] = index;
    if (buttons & 4)
        colours_.slot[1] = index;
    if (buttons & 2)
        colours_.slot[2] = index;
    update();
    emit coloursChanged();
}

void DrawingPalette::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // Presses outside the swatches, or while a modal dialog is open, go to the skinned window
    // instead.
    if (paletteIndexAt(pos.x(), pos.y()) < 0 || chrome::modalDialogCount() > 0) {
        chrome::SkinnedWindow::mousePressEvent(e);
        return;
    }
    // All held buttons count, not only the one just pressed, so a chord assigns the colour to each
    // of their slots.
    const Qt::MouseButtons bs = e->buttons();
    // Qt reports the logical buttons: with swapped buttons the primary one is LeftButton already.
    const int buttons = (bs & Qt::LeftButton ? 1 : 0) | (bs & Qt::RightButton ? 2 : 0) | (bs & Qt::MiddleButton ? 4 : 0);
    pressColour(pos, buttons);
    if (parentWidget())
        parentWidget()->activateWindow();
}

} // namespace zem
