// One line's clue as an automaton over its cells, shared by the clause search's encoding and the
// line beliefs. Its pattern is the clue's shortest line followed by one white cell:
// B^r1 W B^r2 W ... B^rk W. State j means that the first j characters of the pattern have been
// read; a white cell loops at the start, between runs and at the end. The line is read with one
// extra white cell after its last, so that the final state (the whole pattern) is reached only by
// white cells: every state then has in-edges of a single colour.
#pragma once

#include "solving/clue_derivation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zem {

// The run lengths of line `line` (a row when `row`); a 0 slot ends the list.
inline std::vector<int> runsOfLine(const DerivedClues& clues, bool row, int32_t line)
{
    std::vector<int> runs;
    const int32_t depth = row ? clues.rowClueDepth : clues.columnClueDepth;
    for (int32_t k = 0; k < depth; ++k) {
        const int v = row ? rowClue(clues, k, line) : columnClue(clues, k, line);
        if (v <= 0)
            break;
        runs.push_back(v);
    }
    return runs;
}

struct LineAutomaton {
    std::vector<bool> black; // pattern character j is black
    int32_t length = 0;      // cells of the line, without the extra white one
    int32_t slack = 0;       // white cells beyond the shortest line; negative: the clue does not fit

    LineAutomaton(const std::vector<int>& runs, int32_t cells) : length(cells)
    {
        for (int r : runs) {
            black.insert(black.end(), size_t(r), true);
            black.push_back(false);
        }
        slack = cells + 1 - int32_t(black.size());
    }
    int32_t finalState() const { return int32_t(black.size()); }
    // The states that can be reached after i cells and still reach the final state in the cells
    // left: lowest(i) ... highest(i), at most slack + 1 of them.
    int32_t lowest(int32_t i) const { return std::max(0, i - slack); }
    int32_t highest(int32_t i) const { return std::min(i, finalState()); }
    bool live(int32_t i, int32_t j) const { return j >= lowest(i) && j <= highest(i); }
    int64_t stateCount() const
    {
        int64_t n = 0;
        for (int32_t i = 0; i <= length + 1; ++i)
            n += std::max(0, highest(i) - lowest(i) + 1);
        return n;
    }
    // Where a white cell leads from state j: -1 when it would cut a run short.
    int32_t afterWhite(int32_t j) const
    {
        if (j < finalState() && !black[size_t(j)])
            return j + 1;
        if (j == 0 || !black[size_t(j - 1)])
            return j;
        return -1;
    }
    // Where a black cell leads: -1 when no run can go on or start there.
    int32_t afterBlack(int32_t j) const { return j < finalState() && black[size_t(j)] ? j + 1 : -1; }
    // Whether state j is entered by black cells (else by white ones).
    bool entersBlack(int32_t j) const { return j > 0 && black[size_t(j - 1)]; }
};

} // namespace zem
