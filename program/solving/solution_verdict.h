// How many solutions clue lists have, as the editors tell it: a bounded solution count
// (solution_count.h) first, then, when the count ends at its bound without two solutions, the
// clause search (clause_search.h), which learns from its contradictions and decides big random
// grids the count cannot. A solution known beforehand (the drawing editor's picture) spares the
// clause search finding a first one.
#pragma once

#include "solving/clause_search.h"
#include "solving/solution_count.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

// Past 100 x 100 the count's work is bounded as at 100 x 100 (kCountWorkPerCellFirst for each of
// its 10 000 cells), whatever bound the caller asks: its probing costs more per cell on longer
// lines, and where line logic leaves so big a grid open it decides nothing the clause search
// cannot. Giving up then takes some seconds at 400 x 400 rather than minutes.
constexpr int64_t kBigGridCells = 10'000;
constexpr uint64_t kBigGridCountWork = kCountWorkPerCellFirst * uint64_t(kBigGridCells);
inline uint64_t countWorkOnGrid(int64_t cells, uint64_t work)
{
    return cells > kBigGridCells && (work == 0 || work > kBigGridCountWork) ? kBigGridCountWork : work;
}

struct SolutionVerdictOptions {
    int64_t countNodes = 0;                   // the count's bound in cells branched on
    uint64_t countWork = kCountWorkLimit;     // and in work
    bool clauseSearch = true;                 // whether the clause search follows an unfinished count
    int64_t clauseMaxVariables = kClauseSearchMaxVariables; // its bound on memory (ClauseSearchOptions)
    std::vector<int16_t> knownSolution;       // -1 black, 1 white; empty when none is known
    // Asked now and then with the branchings (count) or the conflicts (clause search) so far;
    // false stops the search at hand and no other is started.
    std::function<bool(int64_t nodes)> countKeepGoing;
    std::function<bool(int64_t conflicts)> searchKeepGoing;
};

struct SolutionVerdict {
    SolutionCount count;
    ClauseSearchResult found;   // what the clause search found, when it ran
    bool clauseRun = false;
    bool stopped = false;       // a watcher stopped the count or the clause search
    std::vector<std::vector<int16_t>> solutions; // the solutions found (two for several)

    bool several() const { return count.solutions >= 2 || found.verdict == ClauseVerdict::Several; }
    bool unique() const
    {
        return (count.finished && count.solutions == 1) || found.verdict == ClauseVerdict::Unique;
    }
    bool none() const
    {
        return (count.finished && count.solutions == 0) || found.verdict == ClauseVerdict::None;
    }
    bool known() const { return several() || unique() || none(); }
};

// Decides whether `clues` have no, one or several solutions from `start` (cells known to hold in
// every solution, -1 black, 1 white, 0 open; empty = nothing known). Binds the engine to the
// count's own arrays: the caller binds again.
SolutionVerdict decideSolutions(const DerivedClues& clues, const std::vector<int16_t>& start,
                                const SolutionVerdictOptions& options);

} // namespace zem
