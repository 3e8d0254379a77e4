// The solver's view of one row or column of the bound grid, and the line routines that the
// techniques share. Internal to the engine; the tests reach them through the static archive.
#pragma once

#include "core/state.h"

#include <cstdint>

namespace zem::solver {

enum class Axis : uint8_t { Row, Column };

// One line of the bound cell array with its clues copied into the work array of its axis.
// A column is read from a contiguous copy of its cells (kept up to date by put and store), so
// that every scan along a line runs over neighbouring memory.
struct Line {
    int16_t* cells = nullptr; // first cell (of the copy, for a column)
    int32_t stride = 1;       // distance between neighbouring cells
    int16_t* grid = nullptr;  // the line's first cell in the bound cell array
    int32_t gridStride = 1;   // distance between neighbouring cells there
    int32_t n = 0;            // number of cells
    int32_t index = 0;        // row or column number
    Axis axis = Axis::Row;
    const int32_t* clues = nullptr; // work array: clue k at clues[k], 0 <= k <= lastClue
    int32_t depth = 0;              // clue slots of the line
    int32_t lastClue = -1;          // highest slot holding a non-zero clue
    int16_t* flag = nullptr;        // the line's LineFlag

    int16_t at(int32_t i) const { return cells[static_cast<std::ptrdiff_t>(i) * stride]; }
    // First cell in [from, to) holding value, or `to` when there is none.
    int32_t find(int32_t from, int32_t to, int16_t value) const;
    // Last cell in [to, from] holding value (searching downwards), or to - 1 when there is none.
    int32_t findBack(int32_t from, int32_t to, int16_t value) const;
    // First determined cell in [from, to), or `to`; the last one in [to, from], or to - 1.
    int32_t findDetermined(int32_t from, int32_t to) const;
    int32_t findDeterminedBack(int32_t from, int32_t to) const;
    int32_t findBlack(int32_t from, int32_t to) const { return find(from, to, -1); }
    int32_t findBlackBack(int32_t from, int32_t to) const { return findBack(from, to, -1); }
    // Writes a cell directly, without PutBlock and without drawing (the run completion after a
    // trial does this); the change is queued and trailed like any other.
    void store(int32_t i, int16_t value) const;
    int32_t clue(int32_t k) const
    {
        return static_cast<uint32_t>(k) < static_cast<uint32_t>(lastClue + 1) ? clues[k] : 0;
    }
    bool complete() const { return *flag == -1; }
    // Sets the LineFlag to -1 (complete).
    void markComplete() const;
    // Determines cell i through PutBlock (outside the line: a contradiction).
    void put(int32_t i, int32_t value) const;
};

// What a technique knows of an open line before applying its rule.
struct LineView {
    int32_t left = 0;       // first undetermined cell from the left
    int32_t right = 0;      // first undetermined cell from the right
    int32_t leftCount = 0;  // runs closed before `left`: clues 0 .. leftCount-1
    int32_t rightCount = 0; // runs closed after `right`: the last rightCount clues
    int32_t lastClue = -1;  // highest clue slot in use (a sub-line may use a smaller one)
};

// Clue indices that can cover one cell.
struct ClueRange {
    int32_t lower = 0;
    int32_t upper = -1;
};

// A sub-line handed to the edge extension by the split technique: instead of checking the
// whole line, a sub-line whose clues are all placed gets its open cells from the outer end
// up to the first black cell white, and the line is left.
struct SubLine {
    bool leftPart = true; // outer end at the left (true) or at the right
    int32_t outer = 0;    // the outer end cell
};

// ContradictionFlag as bound when the running export started (see reserveWork).
extern int32_t* gContradictionFlag;
// Counts cell writes (and export calls): what was worked out from the cells stays valid while
// it is unchanged.
extern uint64_t gCellEpoch;
inline bool contradiction() { return *gContradictionFlag != 0; }
inline void raiseContradiction() { *gContradictionFlag = -1; }

// Called at the start of every solver export: picks up the bound flags and makes sure the clue
// work arrays hold the bound clue depths (they are allocated only when the depths grow).
void reserveWork();
// Called by every technique after reserveWork: sizes what only the techniques use (the kept
// views, clue ranges and looks, the techniques' quiet stamps), so that a run of the complete pass
// alone never allocates or clears them.
void reserveTechniqueWork();
// Sizes the work arrays of the complete line pass (clue slots, cells of the longest line + 1).
void reserveCompleteWork(int32_t depth, int32_t cells);
// Loads row r or column c (clues copied into the axis' work array).
Line rowLine(int32_t row);
Line columnLine(int32_t column);

// Line check: completes a line whose black or white count is reached and verifies it.
void lineCheck(const Line& line);
void cRowCheck(int32_t row);
void cColCheck(int32_t column);

// Outcome of the opening steps of a technique on one line.
enum class Visit : uint8_t { Work, Skip, Abort };
Visit lineVisit(const Line& line, LineView& view);

// Edge extension: completes black runs touching the open segment. Returns true when the line
// is to be left (line checked, bounds met, or a sub-line found complete).
bool lineEdge(const Line& line, LineView& view, const SubLine* sub = nullptr);
// Overlap of the leftmost and rightmost packings of clues first .. lastIndex on [left, right].
// Returns -1 on a contradiction (and raises ContradictionFlag), 0 otherwise.
int32_t lineOverlap(const Line& line, int32_t left, int32_t right, int32_t first, int32_t lastIndex);
// Range of clue indices that can cover cell x; may make x white.
ClueRange lineRange(const Line& line, const LineView& view, int32_t x);
// A look at a line: the complete line pass without writing anything, to tell whether any cell
// is forced (a sound line rule can decide nothing where none is). What it found is kept per line
// with the line's state stamp.
enum class Look : uint8_t { NotLooked, NothingForced, SomethingForced };
// The kept look of the line at this state (NotLooked: none taken in it).
Look lineLook(Axis axis, int32_t index, uint64_t stateStamp);
// Looks at the line at its present state and keeps what it found. A line of up to 126 cells
// keeps its cells and forced cells too: the next look, after forced cells were set, follows
// without the tables, and the complete pass writes the forced cells instead of working them out.
Look lookAtLine(const Line& line, uint64_t stateStamp);
// Test hook: segments never take the slack words, and those of more than 126 cells always take
// the byte tables, never the limb words.
void setByteTablesForLongSegments(bool only);
// Sizes the looks' per-line store.
void reserveLookStore(int32_t lines);

} // namespace zem::solver
