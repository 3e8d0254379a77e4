// The difficulty grade of a puzzle, measured with the game's own solver: how many rounds of
// whole-grid line deduction it takes, how much of it shows at first glance, whether trials by
// contradiction are needed and how many, and which line techniques found cells. The level
// (1 ... 5) follows from the grade and the size by one rule (resources/puzzles/README.md).
//
// Plain C++ without widgets. Grading binds the engine to arrays of its own (like the
// verification), so it is not for two threads at once, and the engine must be bound again
// before its next use.
#pragma once

#include "solving/clue_derivation.h"
#include "solving/verification.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zem {

// The eight line techniques in the order every pass runs them, then the complete line pass
// (whatever a line allows that the eight missed).
constexpr int kGradeTechniques = 9;
extern const char* const kGradeTechniqueNames[kGradeTechniques];

struct Grade {
    // SolvedByLines, SolvedWithTrials, NotSolvable (several solutions, or deeper reasoning than
    // single-cell trials) or Contradictory (no solution).
    VerificationVerdict verdict = VerificationVerdict::NotSolvable;
    // Rounds of whole-grid line deduction: each round sets, in every open line, the cells on
    // which all arrangements of its clues agree, judged against the grid as it stood at the
    // round's start. Counted until line logic completes the grid or stops deciding cells.
    int32_t rounds = 0;
    // Cells the first round decides (overlap on the empty grid, and all-white lines), and
    // their share of the grid (0 ... 1).
    int64_t firstGlanceCells = 0;
    double firstGlance = 0.0;
    // Whether line logic alone stops short of the picture; the search's trials and the cells
    // they decided (both 0 when line logic suffices).
    bool needsTrials = false;
    int64_t trials = 0;
    int64_t trialDecisions = 0;
    // Cells each technique found while line logic ran as the drawing editor runs it (before
    // any trial), in the order of kGradeTechniqueNames.
    std::array<int64_t, kGradeTechniques> techniqueCells{};

    bool solved() const { return isSolved(verdict); }
    // Whether technique i found any cell.
    bool usedTechnique(int i) const { return techniqueCells[size_t(i)] > 0; }
};

// Rounds of whole-grid line deduction from the empty grid, as the grade counts them, and the
// grid they leave: line logic's fixed point (complete, or stuck where trials would begin).
struct LineRounds {
    int32_t rounds = 0;
    int64_t firstRoundCells = 0; // cells the first round decides
    bool contradiction = false;  // the clues contradict themselves (no solution)
    bool complete = false;       // line logic decided every cell, and the grid matches the clues
    bool cutShort = false;       // stopped at a limit below with cells still being decided
    std::vector<int16_t> grid;   // height x width: -1 black, 1 white, 0 undecided
};
// A caller that only wants some puzzles need not wait for the rest of the count: the count stops
// (cutShort set) at the first of these limits that is set (> 0) and met while cells are still
// being decided.
struct RoundLimits {
    int32_t mostRounds = 0;      // that many rounds have decided cells and more would follow
    int64_t mostFirstRound = 0;  // the first round decides more cells than that
    int32_t checkRound = 0;      // after this many rounds, fewer than leastOpen cells are open
    int64_t leastOpen = 0;
};
LineRounds countLineRounds(const DerivedClues& clues, const RoundLimits& limits = {});

// What the rounds alone tell of the grade: rounds and first glance, and the verdict where line
// logic ended it (SolvedByLines, Contradictory); NeedsTrials where it stopped short.
Grade gradeOfRounds(const DerivedClues& clues, const LineRounds& rounds);

// Grades the clues (width and height at least 1).
Grade gradePuzzle(const DerivedClues& clues);
// The same with the rounds already counted (countLineRounds on these clues). Without the
// technique statistics (`techniques` false) the verdict, rounds and trials are the same, and
// line logic is not run a second time: what a caller that needs no statistics should use.
Grade gradePuzzle(const DerivedClues& clues, const LineRounds& rounds, bool techniques);
// The same for clue lists (one list of run lengths per row / column).
Grade gradePuzzle(int32_t width, int32_t height, const std::vector<std::vector<int>>& rows,
                  const std::vector<std::vector<int>>& columns);

// The level of a graded puzzle of width x height: 1 激易 ... 5 激難, 0 when it is no puzzle
// (not solved, even with trials).
int puzzleLevel(const Grade& grade, int32_t width, int32_t height);

} // namespace zem
