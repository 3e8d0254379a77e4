// Play input on the grid and the clue areas: which cell request a button, a drag, a double
// click or a cell key makes, the clue marks set by clicks and drags, the chord release rules and
// the cursor-key moves. Plain logic: every cell change goes to the engine (HandMouseMove), clue
// marks live in the puzzle model, and what the window must do besides goes through PlayInputHost.
#pragma once

#include <QPoint>

#include <cstdint>

namespace zem {

// Mouse buttons as bits (physical or logical).
namespace MouseBit {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace MouseBit

// Cell request codes: 1 make black, 2 make white, 3 make undetermined.
namespace InputCode {
constexpr int Black = 1;
constexpr int White = 2;
constexpr int Undetermined = 3;
} // namespace InputCode

// Physical buttons to logical ones: with swapped buttons left and right trade places.
int LogicalButtons(int physical, bool swapped);
// Code of one pressed logical button: left 1, right 2, middle 3; 0 for none.
int PressCode(int logicalButton);
// Code of the logical buttons held during a drag: the middle button (with or without others)
// and left with right give 3; left alone 1; right alone 2; none 0.
int DragCode(int logicalButtons);
// The logical button whose press takes over when `released` is let go while `held` stay down:
// left released: right, else middle; right released: middle, else left; middle released: right,
// else left. 0 when none takes over.
int ChordTakeOver(int released, int held);

// Calls visit(x, y) for every unit on the straight line from (x0, y0), not included, to
// (x1, y1), included, in order, each a neighbour (also diagonally) of the one before.
template <typename Visit>
void ForEachUnitOnPath(int x0, int y0, int x1, int y1, Visit&& visit)
{
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const int dy = y1 > y0 ? y1 - y0 : y0 - y1;
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx - dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
        visit(x, y);
    }
}

// Cursor keys.
enum class CursorKey { Left, Up, Right, Down };

struct CursorMoveInput {
    int unitX = 0, unitY = 0; // the cursor unit (clue areas included)
    int cellSize = 20;
    int scrollX = 0, scrollY = 0;
    int rowClueDepth = 0, columnClueDepth = 0;
    int width = 0, height = 0;
};
// The unit the cursor key moves to: one cell in the key's direction while the unit's centre
// stays inside the picture as the play window measures it (window left at 0, drawing area at
// x 7 and y 40 + 7); the unit as it was when the key cannot move. Never leaves the picture.
QPoint CursorKeyUnit(CursorKey key, const CursorMoveInput& in);

// What the play input needs of the window around it.
class PlayInputHost {
public:
    virtual ~PlayInputHost() = default;
    // A puzzle is being played and not finished: input changes cells.
    virtual bool inputActive() const = 0;
    virtual void mascotActivity() = 0;
    // The mini view's block of a cell (black or white), when the mini view is open.
    virtual bool miniViewOpen() const = 0;
    virtual void miniBlock(int column, int row, bool black) = 0;
    virtual bool clueWindowsOpen() const = 0;
    // Settings: the automatic clue check (Menu\Auto) and CrossBeam (Menu\Move).
    virtual bool autoCheck() const = 0;
    virtual bool crossBeam() const = 0;
    // The guide cell (row and column drawn highlighted), -1 when none.
    virtual int guideColumn() const = 0;
    virtual int guideRow() const = 0;
    // The engine drew into the drawing area's image.
    virtual void drawingChanged() = 0;
    // An effective cell change: undo enabled, redo disabled.
    virtual void cellChanged() = 0;
    // The red clues of the cell's row and column checked again (when they are shown); true when
    // either line's look changed.
    virtual bool recheckRedClues(int column, int row) = 0;
};

class PlayInput {
public:
    explicit PlayInput(PlayInputHost& host) : host_(host) {}

    void setSwappedButtons(bool swapped) { swapped_ = swapped; }
    bool swappedButtons() const { return swapped_; }

    // Forgets the drag, the double-click drag and the key modes (start of play, restart).
    void reset();

    // A button pressed over unit (x, y) of the drawing picture. `button` is the physical button
    // pressed, `held` every physical button down now (the pressed one included).
    void press(int x, int y, int button, int held);
    // The pointer moved to unit (x, y) with the physical buttons `held` down. Every unit on the
    // way from the last one gets the same treatment, so a fast drag reaches every cell.
    void drag(int x, int y, int held);
    // A button let go over unit (x, y); `held` are the physical buttons still down.
    void release(int x, int y, int button, int held);
    // A double click (its press point was at unit (x, y)).
    void doubleClick(int x, int y);

    // Cell keys: a press of `code` at the cursor unit, and the key modes. `newStroke`: the press
    // begins a stroke of its own (a key going down); a key mode's press after a cursor move
    // continues the stroke, as a drag does.
    void keyPress(int x, int y, int code, bool newStroke = true);
    enum KeyMode { BlackMode = 1, WhiteMode = 2, UndeterminedMode = 4 };
    void setKeyMode(KeyMode mode, bool on);
    int keyModes() const { return keyModes_; }
    // The code a key mode presses after a cursor move: undetermined, else black, else white;
    // 0 when no mode is set.
    int keyModeCode() const;

    bool doubleClickDrag() const { return doubleClickDrag_; }
    void setDoubleClickDrag(bool on) { doubleClickDrag_ = on; }

private:
    void pressCode(int x, int y, int code, bool bothDown, bool newStroke = true);
    void pressClue(int x, int y, int code);
    // One unit of a drag; `passing` marks a unit the pointer went over without stopping.
    void dragUnit(int x, int y, int code, bool left, bool right, bool passing);
    void applyCell(int column, int row, int code, bool passing);
    void afterCellChange(int column, int row, bool passing);
    // The clue shown at unit (x, y) of a clue area: its number and mark; false when none.
    bool clueAt(int x, int y, int& number, int16_t*& mark) const;

    PlayInputHost& host_;
    bool swapped_ = false;
    bool doubleClickDrag_ = false;
    int keyModes_ = 0;
    int lastX_ = kNoUnit, lastY_ = kNoUnit; // unit of the last press or drag step
    static constexpr int kNoUnit = -100;
};

} // namespace zem
