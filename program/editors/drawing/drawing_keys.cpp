// The drawing editor's keys: the command shortcuts, the keyboard pen (Q/T, W/R, E on the cell
// under the pointer) and the arrow keys that move the pointer from cell to cell.
#include "editors/drawing/drawing_window.h"

#include "play/popup_menu.h"

#include <QCursor>
#include <QKeyEvent>

namespace zem {

void DrawingWindow::keyboardButton(int button, bool down)
{
    if (busy() || gridTooLarge_ || tool_ != DrawingTool::Pen)
        return;
    if (!down) {
        keyButtons_ &= ~button;
        if ((mouseButtons_ | keyButtons_) == 0) {
            buttonDown_ = false;
            lastPenCell_ = {-1, -1};
        }
        return;
    }
    keyButtons_ |= button;
    if (!picture_.inside(mouseCell_.x(), mouseCell_.y()))
        return;
    buttonDown_ = true;
    lastPenCell_ = mouseCell_;
    penAt(mouseCell_.x(), mouseCell_.y(), (!colourMode_ && button == 4) ? 2 : button);
}

void DrawingWindow::moveKeyboardPointer(int dx, int dy)
{
    if (busy() || gridTooLarge_ || picture_.width() < 1)
        return;
    QPoint cell = mouseCell_.x() < 0 ? QPoint(0, 0) : neighbourCell(mouseCell_, dx, dy, picture_.width(), picture_.height());
    mouseCell_ = cell;
    QCursor::setPos(mapToGlobal(cellCentre(cell, cellSize_)));
    for (int b : {1, 2, 4})
        if (keyButtons_ & b) {
            lastPenCell_ = cell;
            penAt(cell.x(), cell.y(), (!colourMode_ && b == 4) ? 2 : b);
        }
}

void DrawingWindow::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (editState_ == 4)
        return; // no key commands while a range is dragged
    if (altKey_.pressed(e))
        return;
    if (mods & Qt::AltModifier) {
        switch (key) {
        case Qt::Key_F: ShowMenu(5); return;
        case Qt::Key_E: ShowMenu(6); return;
        case Qt::Key_P: ShowMenu(7); return;
        case Qt::Key_F4: runCommand(DrawCmd::Exit); return;
        default: break;
        }
    }
    if (mods & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_O: runCommand(DrawCmd::Open); return;
        case Qt::Key_S: runCommand(DrawCmd::Save); return;
        case Qt::Key_V: runCommand(DrawCmd::PastePicture); return;
        case Qt::Key_W: runCommand(DrawCmd::Invert); return;
        case Qt::Key_B: runCommand(DrawCmd::ZoomIn); return;
        case Qt::Key_L: runCommand(DrawCmd::ZoomOut); return;
        case Qt::Key_T: runCommand(DrawCmd::VerifyStart); return;
        case Qt::Key_Q: runCommand(DrawCmd::VerifyStop); return;
        case Qt::Key_Z: runCommand(DrawCmd::ToolUndo); return;
        default: return;
        }
    }
    if (e->isAutoRepeat() && key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    switch (key) {
    case Qt::Key_Home: runCommand(DrawCmd::New); return;
    case Qt::Key_F3: runCommand(DrawCmd::Comment); return;
    case Qt::Key_F4: runCommand(DrawCmd::MonoMode); return;
    case Qt::Key_F5: runCommand(DrawCmd::ColourMode); return;
    case Qt::Key_F6: runCommand(DrawCmd::Overlay); return;
    case Qt::Key_F12: runCommand(DrawCmd::Information); return;
    case Qt::Key_F10: ShowMenu(5); return;
    case Qt::Key_Q:
    case Qt::Key_T: keyboardButton(1, true); return;
    case Qt::Key_W:
    case Qt::Key_R: keyboardButton(2, true); return;
    case Qt::Key_E: keyboardButton(4, true); return;
    case Qt::Key_Left: moveKeyboardPointer(-1, 0); return;
    case Qt::Key_Right: moveKeyboardPointer(1, 0); return;
    case Qt::Key_Up: moveKeyboardPointer(0, -1); return;
    case Qt::Key_Down: moveKeyboardPointer(0, 1); return;
    default: break;
    }
    chrome::SkinnedWindow::keyPressEvent(e);
}

void DrawingWindow::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return;
    switch (e->key()) {
    case Qt::Key_Q:
    case Qt::Key_T: keyboardButton(1, false); return;
    case Qt::Key_W:
    case Qt::Key_R: keyboardButton(2, false); return;
    case Qt::Key_E: keyboardButton(4, false); return;
    case Qt::Key_Alt:
        if (altKey_.released() && !popup_)
            ShowMenu(5);
        return;
    default: break;
    }
    chrome::SkinnedWindow::keyReleaseEvent(e);
}

} // namespace zem
