// Clue checking of the play window: whether a row or a column agrees with its clue list, the
// automatic check that ticks the clues of matching lines, and the completion test. Plain logic
// on the puzzle model; the window redraws what it reports.
#pragma once

#include "puzzle/puzzle_model.h"

#include <cstdint>

namespace zem {

// Whether `count` cells, read at cells[0], cells[step], ... agree with a clue list: the lengths
// of the runs of black (-1) cells, in order, are exactly clues[0], clues[clueStep], ... up to
// the first 0 or `depth` slots. No clue and no black cell matches; 1 and 0 are both not filled.
bool LineMatches(const int16_t* cells, int count, int step, const int16_t* clues, int depth, int clueStep);

// Number of clues of a line (its slots are packed towards slot 0).
int RowClueCount(const PuzzleModel& m, int row);
int ColumnClueCount(const PuzzleModel& m, int column);

bool RowMatches(const PuzzleModel& m, int row);
bool ColumnMatches(const PuzzleModel& m, int column);
// Every row and every column matches.
bool PuzzleSolved(const PuzzleModel& m);

// The automatic check of one row (column): when the line matches and has clues, the marks of its
// clues become 1 (the last n positions of its clue area); otherwise every mark of the line
// becomes 0, also marks the player set. Returns whether any mark changed.
bool AutoCheckRow(PuzzleModel& m, int row);
bool AutoCheckColumn(PuzzleModel& m, int column);
// Row r and column c together; true when any mark changed.
bool AutoCheckCell(PuzzleModel& m, int column, int row);
// Every row and every column (the check was just switched on).
void AutoCheckAll(PuzzleModel& m);

} // namespace zem
