// What the solver remembers about the lines of the bound grid between exports: which lines
// changed since they were last settled (the changed-line queue), the trail of cell changes that
// a trial undoes, and the counters behind the solver statistics.
#pragma once

#include "solver/line.h"

#include <cstdint>

namespace zem::solver {

// Where a determined cell came from, for the statistics (index into ZemSolverStats::cells).
enum Source : int32_t {
    kSourceCaller = 0, // PutBlock called by the program: trial cells, decisions, known cells
    kSourceZeroInit = 1,
    kSourceTechnique = 2, // + 0 ... 7 in the order of the eight techniques
    kSourceComplete = 10,
    kSourceRunCompletion = 11,
};

constexpr int32_t kTechniqueCount = 8;

// Marks the export that is running, for the statistics; restores the outer one when it ends.
class SourceScope {
public:
    explicit SourceScope(int32_t source);
    ~SourceScope();
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;

private:
    int32_t outer_;
};

// Brings the line state in step with the binding: a new binding makes every line pending.
// Called from reserveWork; allocates only when the grid's shape grows.
void syncLineState();
// Sizes and clears the techniques' quiet stamps for the binding (reserveTechniqueWork).
void reserveTechniqueState();
// Every line pending again and counted as unchanged since the last complete pass (after a
// wholesale change of the cells: ZeroInit, MotoMoto).
void forgetLines();

// Whether row / column `index` is still queued (changed since it was last settled).
bool linePending(Axis axis, int32_t index);
// Next queued row in [from, height) (or column in [from, width)); the end when there is none.
int32_t nextPendingLine(Axis axis, int32_t from);
// Whether a technique changed the line since the last complete pass.
bool lineChangedSinceComplete(Axis axis, int32_t index);
// The complete pass has settled the line at its current cells.
void settleLine(Axis axis, int32_t index);
// Every queued line counts as seen by this complete pass.
void endCompletePass();

// Every cell write of the solver reports here (PutBlock and the run completion): the cell's
// row and column are queued again and, inside a trial, the old value goes on the trail.
void cellWritten(int32_t x, int32_t y, int16_t oldValue);
// The line's state stamp: it changes with every change of the line's cells and returns with
// them when a trail is undone, and no two states of a line share one.
uint64_t lineStateStamp(Axis axis, int32_t index);
// Whether technique 0 ... 7 left the line unchanged at its current state stamp (it would find
// nothing again: a technique's work on a line depends on nothing but the line).
bool techniqueQuiet(int32_t technique, Axis axis, int32_t index);
void setTechniqueQuiet(int32_t technique, Axis axis, int32_t index, uint64_t stateStamp);
// Whether a trail level is open (a trial or a probe is under way).
bool trailOpen();
// Writes a LineFlag (through the trail inside a trial).
void writeLineFlag(Axis axis, int32_t index, int16_t value);

// Counters.
void countLineVisit(const Line& ln);
// A look at a line; `tables`: it ran the complete pass's tables (its cells count as work).
void countLineLook(const Line& ln, bool tables);
void countCell();
void countCompletePass();

} // namespace zem::solver
