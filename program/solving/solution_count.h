// A complete search that counts the solutions of clue lists (up to a limit), with line logic
// (the complete line pass settled to its end) as propagation: it tells a puzzle with
// several solutions from one that is unique but needs deeper reasoning than the
// verification's single-cell trials. Each node probes the open cells both ways (failed-literal
// probing): a value that contradicts decides its cell without a branching, and the search
// branches on the cell whose two values both decide the most cells. Counts up to 64 begin with
// a search for a first solution that probes nothing and follows the beliefs of the rows and
// columns (line_beliefs.h), then short, restarted searches that branch on the value deciding the
// most next to decided cells: a second solution is then often a switch away. Trials and branches
// are undone from the solver's trail. Used by zemsolve and the drawing editor to explain a failed
// verification.
#pragma once

#include "solving/clue_derivation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

struct SolutionCount {
    int solutions = 0;   // solutions found, at most the limit
    bool finished = false; // the search ended within its budget (solutions is exact up to the limit)
    int64_t nodes = 0;   // cells branched on (the belief search's choices included)
    bool gaveUp = false; // unfinished because the work bound was reached
};

// The default bound on a count's work (cells of the lines the solver visits).
constexpr uint64_t kCountWorkLimit = 1'500'000'000;
// Work per cell of the grid (some 10 to 20 ms on 20 x 20) after which a verdict hands the count's
// task to the clause search (clause_search.h), with the solution the count found if any: where a proof needs many branchings (chains of
// hooked pieces) or a first solution hides behind a long run of bad choices, the clauses it learns
// end the search far sooner. The count goes on with its full bound when the clause search decides
// nothing.
constexpr uint64_t kCountWorkPerCellFirst = 5000;
// From this many cells on (10 x 10), a verdict that knows a solution (the drawing, the one a file
// carries) asks the clause search first, from it, and counts only when it decides nothing: looking
// for a different solution is then easier than the count's own proof or first solution (on
// 20 x 20 and 25 x 25 random pictures with several solutions a third to a fifth of the count's
// time, half on a deep unique puzzle); on smaller grids the count is done before the clause
// search would be set up.
constexpr int64_t kKnownSolutionClauseFirstCells = 100;

// What a caller with a window may watch over a count: a stop asked every few nodes (return
// false to stop; the count then ends unfinished) and the solutions found (height x width,
// -1 black, 1 white).
struct SolutionCountWatch {
    std::function<bool(int64_t nodes)> keepGoing;
    std::vector<std::vector<int16_t>> solutions;
    bool stopped = false;
};

// Counts up to `limit` solutions, starting from `start` (cells known to be forced, -1 black,
// 1 white, 0 unknown; empty = nothing known), branching on at most `nodeBudget` probed cells (the
// belief search has its own bound), so that the answer does not depend on the machine's speed,
// and spending at most `workLimit` (0: no bound). Binds the engine to its own arrays.
SolutionCount countSolutions(const DerivedClues& clues, int limit, int64_t nodeBudget,
                             const std::vector<int16_t>& start = {}, SolutionCountWatch* watch = nullptr,
                             uint64_t workLimit = kCountWorkLimit);

// A short search for two different solutions before anything costlier: the count's search guided by
// the beliefs alone, within a small bound (some 256 undone choices, and 2000 work per cell of the
// grid). Clues with several solutions often show two of them this way long before single-cell trials
// or a probing search would. `solutions` is what it found (at most 2, their grids in the watch);
// `finished` when it found two or searched everything (the count is then exact). Binds the engine to
// its own arrays.
SolutionCount seekSolutions(const DerivedClues& clues, const std::vector<int16_t>& start, SolutionCountWatch* watch);

} // namespace zem
