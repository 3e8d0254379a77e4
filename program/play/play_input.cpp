#include "play/play_input.h"

#include "play/clue_check.h"
#include "puzzle/puzzle_model.h"
#include "zemcore.h"

#include <algorithm>

namespace zem {

int LogicalButtons(int physical, bool swapped)
{
    if (!swapped)
        return physical;
    int logical = physical & MouseBit::Middle;
    if (physical & MouseBit::Left)
        logical |= MouseBit::Right;
    if (physical & MouseBit::Right)
        logical |= MouseBit::Left;
    return logical;
}

int PressCode(int logicalButton)
{
    if (logicalButton & MouseBit::Left)
        return InputCode::Black;
    if (logicalButton & MouseBit::Right)
        return InputCode::White;
    if (logicalButton & MouseBit::Middle)
        return InputCode::Undetermined;
    return 0;
}

int DragCode(int logicalButtons)
{
    if (logicalButtons & MouseBit::Middle)
        return InputCode::Undetermined;
    return logicalButtons & (MouseBit::Left | MouseBit::Right); // 1, 2 or both as 3
}

int ChordTakeOver(int released, int held)
{
    auto first = [held](int a, int b) { return (held & a) ? a : ((held & b) ? b : 0); };
    switch (released) {
    case MouseBit::Left: return first(MouseBit::Right, MouseBit::Middle);
    case MouseBit::Right: return first(MouseBit::Middle, MouseBit::Left);
    case MouseBit::Middle: return first(MouseBit::Right, MouseBit::Left);
    default: return 0;
    }
}

QPoint CursorKeyUnit(CursorKey key, const CursorMoveInput& in)
{
    const int cs = in.cellSize;
    // The unit's centre in window pixels, as the window measures it.
    const int x = in.unitX * cs + cs / 2 - in.scrollX + 7;
    const int y = in.unitY * cs + cs / 2 + 40 - in.scrollY + 7;
    int ux = in.unitX, uy = in.unitY;
    switch (key) {
    case CursorKey::Left:
        if (2 * cs < x + 7)
            --ux;
        break;
    case CursorKey::Up:
        if (2 * cs < y - 23)
            --uy;
        break;
    case CursorKey::Right:
        if (cs < cs * (in.rowClueDepth + in.width) - x + 7)
            ++ux;
        break;
    case CursorKey::Down:
        if (cs < 40 + cs * (in.columnClueDepth + in.height) - y + 7)
            ++uy;
        break;
    }
    // At small cell sizes the tests above would let the pointer leave the picture over the
    // menu bar; it stays on the picture.
    ux = std::clamp(ux, 0, std::max(0, in.rowClueDepth + in.width - 1));
    uy = std::clamp(uy, 0, std::max(0, in.columnClueDepth + in.height - 1));
    return {ux, uy};
}

void PlayInput::reset()
{
    doubleClickDrag_ = false;
    keyModes_ = 0;
    lastX_ = lastY_ = kNoUnit;
}

void PlayInput::setKeyMode(KeyMode mode, bool on)
{
    if (on)
        keyModes_ |= mode;
    else
        keyModes_ &= ~int(mode);
}

int PlayInput::keyModeCode() const
{
    if (keyModes_ & UndeterminedMode)
        return InputCode::Undetermined;
    if (keyModes_ & BlackMode)
        return InputCode::Black;
    if (keyModes_ & WhiteMode)
        return InputCode::White;
    return 0;
}

bool PlayInput::clueAt(int x, int y, int& number, int16_t*& mark) const
{
    PuzzleModel& m = puzzle();
    if (x < 0 || y < 0)
        return false;
    if (x < m.rowClueDepth && y >= m.columnClueDepth && y < m.columnClueDepth + m.height) {
        const int r = y - m.columnClueDepth;
        const int n = RowClueCount(m, r);
        const int slot = x - (m.rowClueDepth - std::max(n, 1));
        if (slot < 0)
            return false;
        number = n == 0 ? 0 : m.rowClue(slot, r);
        mark = &m.rowClueMark(r, x);
        return true;
    }
    if (y < m.columnClueDepth && x >= m.rowClueDepth && x < m.rowClueDepth + m.width) {
        const int c = x - m.rowClueDepth;
        const int n = ColumnClueCount(m, c);
        const int slot = y - (m.columnClueDepth - std::max(n, 1));
        if (slot < 0)
            return false;
        number = n == 0 ? 0 : m.columnClue(slot, c);
        mark = &m.columnClueMark(y, c);
        return true;
    }
    return false;
}

void PlayInput::press(int x, int y, int button, int held)
{
    const int logicalButton = LogicalButtons(button, swapped_);
    const int logicalHeld = LogicalButtons(held, swapped_);
    const bool bothDown = (logicalHeld & (MouseBit::Left | MouseBit::Right)) == (MouseBit::Left | MouseBit::Right);
    pressCode(x, y, PressCode(logicalButton), bothDown);
}

void PlayInput::keyPress(int x, int y, int code, bool newStroke)
{
    pressCode(x, y, code, false, newStroke);
}

void PlayInput::pressCode(int x, int y, int code, bool bothDown, bool newStroke)
{
    if (!host_.inputActive() || code == 0)
        return;
    host_.mascotActivity();
    // Every press begins a stroke in the engine's history: undoing a stroke takes back the
    // whole drag that follows it.
    if (newStroke)
        HandStroke();
    lastX_ = x;
    lastY_ = y;
    PuzzleModel& m = puzzle();
    if (x < 0 || y < 0 || x >= m.rowClueDepth + m.width || y >= m.columnClueDepth + m.height)
        return;
    if (x < m.rowClueDepth || y < m.columnClueDepth) {
        pressClue(x, y, code);
        return;
    }
    if (bothDown)
        code = InputCode::Undetermined;
    const int column = x - m.rowClueDepth;
    const int row = y - m.columnClueDepth;
    if (host_.miniViewOpen())
        host_.miniBlock(column, row, code == InputCode::Black);
    applyCell(column, row, code, false);
}

void PlayInput::pressClue(int x, int y, int code)
{
    int number = 0;
    int16_t* mark = nullptr;
    if (!clueAt(x, y, number, mark))
        return;
    const int16_t wanted = code == InputCode::Black ? ClueMark::ByPlayer : ClueMark::None;
    if (*mark != wanted) {
        *mark = wanted;
        puzzle().puzzleChanged = true;
    }
    mmPutOne(x, y, number, *mark, -1);
    host_.drawingChanged();
}

void PlayInput::applyCell(int column, int row, int code, bool passing)
{
    PuzzleModel& m = puzzle();
    const int16_t cell = m.cell(row, column);
    const bool changes = (code == InputCode::Black && cell != Cell::Black) ||
                         (code == InputCode::White && cell != Cell::White) ||
                         (code == InputCode::Undetermined && cell != Cell::Undetermined);
    HandMouseMove(code, column + m.rowClueDepth, row + m.columnClueDepth);
    if (changes) {
        host_.cellChanged();
        m.puzzleChanged = true;
    }
    if (passing && host_.crossBeam()) {
        // HandMouseMove drew the cell highlighted as if under the pointer; a cell the pointer
        // only passed keeps the highlight only on the guide's lines.
        const bool onGuide = column == host_.guideColumn() || row == host_.guideRow();
        PutBlock3(column, row, onGuide ? -1 : 0);
    }
    afterCellChange(column, row, passing);
    host_.drawingChanged();
}

void PlayInput::afterCellChange(int column, int row, bool passing)
{
    PuzzleModel& m = puzzle();
    const bool marks = host_.autoCheck() && AutoCheckCell(m, column, row);
    // Red clues follow every change, whether or not the automatic check runs.
    const bool red = host_.recheckRedClues(column, row);
    if (!marks && !red)
        return;
    if (passing) {
        // Only the guide's lines are drawn highlighted.
        mmPut2(column, row, host_.guideColumn(), host_.guideRow());
    } else {
        mmPut(column, row, -1);
        if (host_.clueWindowsOpen())
            YousoPutPut(column, row);
    }
}

void PlayInput::drag(int x, int y, int held)
{
    if (!host_.inputActive())
        return;
    const int logical = LogicalButtons(held, swapped_);
    const int code = DragCode(logical);
    if (code == 0)
        return;
    if (x == lastX_ && y == lastY_)
        return;
    const bool left = (logical & MouseBit::Left) != 0;
    const bool right = (logical & MouseBit::Right) != 0;
    if (lastX_ == kNoUnit) {
        dragUnit(x, y, code, left, right, false);
    } else {
        ForEachUnitOnPath(lastX_, lastY_, x, y, [&](int ux, int uy) {
            dragUnit(ux, uy, code, left, right, ux != x || uy != y);
        });
    }
    lastX_ = x;
    lastY_ = y;
}

void PlayInput::dragUnit(int x, int y, int code, bool left, bool right, bool passing)
{
    PuzzleModel& m = puzzle();
    if (x < 0 || y < 0 || x >= m.rowClueDepth + m.width || y >= m.columnClueDepth + m.height)
        return;
    if (x >= m.rowClueDepth && y >= m.columnClueDepth) {
        if (doubleClickDrag_)
            code = InputCode::Undetermined;
        const int column = x - m.rowClueDepth;
        const int row = y - m.columnClueDepth;
        if (host_.miniViewOpen()) {
            const int16_t cell = m.cell(row, column);
            if (code == InputCode::Black && cell != Cell::Black)
                host_.miniBlock(column, row, true);
            else if (code != InputCode::Black && cell == Cell::Black)
                host_.miniBlock(column, row, false);
        }
        applyCell(column, row, code, passing);
        return;
    }
    // Clue areas: the left button marks a clue, the right one clears its mark.
    int number = 0;
    int16_t* mark = nullptr;
    if (!clueAt(x, y, number, mark))
        return;
    int16_t wanted = *mark;
    if (left && !right)
        wanted = ClueMark::ByPlayer;
    else if (right && !left)
        wanted = ClueMark::None;
    if (*mark != wanted) {
        *mark = wanted;
        m.puzzleChanged = true;
    }
    mmPutOne(x, y, number, *mark, passing ? 0 : -1);
    host_.drawingChanged();
}

void PlayInput::release(int x, int y, int button, int held)
{
    doubleClickDrag_ = false;
    if (!host_.inputActive()) {
        lastX_ = lastY_ = kNoUnit;
        return;
    }
    const int released = LogicalButtons(button, swapped_);
    const int logicalHeld = LogicalButtons(held, swapped_);
    const int takeOver = ChordTakeOver(released, logicalHeld);
    if (takeOver != 0) {
        pressCode(x, y, PressCode(takeOver), false);
        return;
    }
    if (logicalHeld == 0)
        lastX_ = lastY_ = kNoUnit;
}

void PlayInput::doubleClick(int x, int y)
{
    if (!host_.inputActive())
        return;
    PuzzleModel& m = puzzle();
    if (x < m.rowClueDepth || y < m.columnClueDepth || x >= m.rowClueDepth + m.width ||
        y >= m.columnClueDepth + m.height)
        return;
    doubleClickDrag_ = true;
    HandStroke();
    lastX_ = x;
    lastY_ = y;
    const int column = x - m.rowClueDepth;
    const int row = y - m.columnClueDepth;
    const int16_t cell = m.cell(row, column);
    if (cell == Cell::Black && host_.miniViewOpen())
        host_.miniBlock(column, row, false);
    if (cell != Cell::Undetermined)
        m.puzzleChanged = true;
    applyCell(column, row, InputCode::Undetermined, false);
}

} // namespace zem
