// A complete search that counts the solutions of clue lists (up to a limit), with the
// engine's line techniques as propagation: it tells a puzzle with several solutions from
// one that is unique but needs deeper reasoning than the verification's single-cell
// trials. Used by zemsolve to explain a failed verification.
#pragma once

#include "solving/clue_derivation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

struct SolutionCount {
    int solutions = 0;   // solutions found, at most the limit
    bool finished = false; // the search ended within its budget (solutions is exact up to the limit)
    int64_t nodes = 0;   // cells branched on
};

// What a caller with a window may watch over a count: a stop asked every few nodes (return
// false to stop; the count then ends unfinished) and the solutions found (height x width,
// -1 black, 1 white).
struct SolutionCountWatch {
    std::function<bool(int64_t nodes)> keepGoing;
    std::vector<std::vector<int16_t>> solutions;
    bool stopped = false;
};

// Counts up to `limit` solutions, starting from `start` (cells known to be forced, -1 black,
// 1 white, 0 unknown; empty = nothing known), branching on at most `nodeBudget` cells, so
// that the answer does not depend on the machine's speed. Binds the engine to its own arrays.
SolutionCount countSolutions(const DerivedClues& clues, int limit, int64_t nodeBudget,
                             const std::vector<int16_t>& start = {}, SolutionCountWatch* watch = nullptr);

} // namespace zem
