// The four difficulties a player asks for (易しい, 普通, 難しい, 激難) and the grades each one
// accepts: the one place where difficulty names meet the grader's figures.
//
//   1 易しい  line logic alone, few rounds of whole-grid line deduction
//   2 普通    line logic alone, a middling number of rounds
//   3 難しい  line logic alone, many rounds
//   4 激難    unique, but line logic stops short: single-cell trials by contradiction are needed
//
// Rounds grow with the size of the grid, so the round bands of 1 ... 3 are set per size: with
// s = (width + height) / 2, 易しい takes at most easyMax(s) rounds, 普通 up to normalMax(s),
// 難しい anything above (see gradeBand for the numbers).
#pragma once

#include <cstdint>
#include <string>

namespace zem::gen {

constexpr int kEasiestDifficulty = 1;
constexpr int kHardestDifficulty = 4;
constexpr int kDefaultDifficulty = 2;

// The grader's figures the generator needs.
struct GradeFigures {
    bool solved = false;      // exactly one solution, reached by line logic (and trials when needed)
    bool needsTrials = false; // line logic alone stops short of the picture
    int32_t rounds = 0;       // rounds of whole-grid line deduction
    int64_t trials = 0;       // trials the search needed (0 without)
    int32_t firstGlancePercent = 0; // share of cells the first round decides
};

// What difficulty d (1 ... 4) accepts at width x height.
struct GradeBand {
    bool trials = false;  // the grade needs trials (4) or must do without them (1 ... 3)
    int32_t minRounds = 0;
    int32_t maxRounds = 0; // 0: no upper bound
};
GradeBand gradeBand(int difficulty, int32_t width, int32_t height);

// Whether a graded puzzle has the difficulty asked for.
bool matchesDifficulty(const GradeFigures& grade, int difficulty, int32_t width, int32_t height);

// "易しい", "普通", "難しい", "激難" (UTF-8); empty outside 1 ... 4.
std::string difficultyName(int difficulty);

} // namespace zem::gen
