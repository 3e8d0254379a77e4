// The difficulty grade against hand-worked cases and against an independent count of rounds
// that enumerates every arrangement of each line.
#include "solving/grade.h"
#include "solving/solution_count.h"
#include "solving_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace zem {
namespace {

// Every arrangement of `runs` in a line of `length` that agrees with `known` (-1 black, 1 white,
// 0 open); returns the cells all of them agree on (0 where they differ), or an empty vector
// when none fits.
std::vector<int16_t> lineConsensus(const std::vector<int>& runs, const std::vector<int16_t>& known)
{
    const int length = int(known.size());
    std::vector<int16_t> agreed;
    bool any = false;
    std::vector<int16_t> line(size_t(length), 1);
    std::function<void(size_t, int)> place = [&](size_t k, int start) {
        if (k == runs.size()) {
            for (int i = 0; i < length; ++i)
                if (known[size_t(i)] != 0 && known[size_t(i)] != line[size_t(i)])
                    return;
            if (!any) {
                agreed = line;
                any = true;
            } else {
                for (int i = 0; i < length; ++i)
                    if (agreed[size_t(i)] != line[size_t(i)])
                        agreed[size_t(i)] = 0;
            }
            return;
        }
        for (int s = start; s + runs[k] <= length; ++s) {
            for (int i = 0; i < runs[k]; ++i)
                line[size_t(s + i)] = -1;
            place(k + 1, s + runs[k] + 1);
            for (int i = 0; i < runs[k]; ++i)
                line[size_t(s + i)] = 1;
        }
    };
    place(0, 0);
    return any ? agreed : std::vector<int16_t>{};
}

struct ReferenceRounds {
    int rounds = 0;
    int64_t firstRound = 0;
    bool complete = false;
    std::vector<int16_t> grid; // where the rounds stop
};

// Rounds of whole-grid line deduction, every line judged against the round's starting grid.
ReferenceRounds referenceRounds(const DerivedClues& d)
{
    const int w = d.width, h = d.height;
    std::vector<int16_t> grid(size_t(w) * size_t(h), 0);
    ReferenceRounds out;
    for (;;) {
        std::vector<int16_t> next = grid;
        for (int line = 0; line < h + w; ++line) {
            const bool row = line < h;
            const int index = row ? line : line - h;
            const int length = row ? w : h;
            std::vector<int> runs;
            for (int k = 0; k < (row ? d.rowClueDepth : d.columnClueDepth); ++k)
                if (int v = row ? rowClue(d, k, index) : columnClue(d, k, index))
                    runs.push_back(v);
            std::vector<int16_t> known(static_cast<size_t>(length), 0);
            for (int i = 0; i < length; ++i)
                known[size_t(i)] = grid[row ? size_t(index) * w + i : size_t(i) * w + index];
            const std::vector<int16_t> agreed = lineConsensus(runs, known);
            for (int i = 0; i < length; ++i)
                if (agreed[size_t(i)] != 0)
                    next[row ? size_t(index) * w + i : size_t(i) * w + index] = agreed[size_t(i)];
        }
        int64_t changed = 0;
        for (size_t i = 0; i < grid.size(); ++i)
            changed += next[i] != grid[i];
        if (changed == 0)
            break;
        if (++out.rounds == 1)
            out.firstRound = changed;
        grid = next;
    }
    out.complete = std::none_of(grid.begin(), grid.end(), [](int16_t v) { return v == 0; });
    out.grid = grid;
    return out;
}

DerivedClues cluesOfText(const std::vector<std::string>& rows)
{
    return test::cluesOf(test::pictureFromText(rows), int(rows.front().size()), int(rows.size()));
}

TEST(Grade, RoundsAndFirstGlanceAgreeWithIndependentCount)
{
    const double shares[] = {0.4, 0.55, 0.7};
    int stuck = 0, solved = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const int w = 2 + int(seed % 8), h = 2 + int((seed / 8) % 8);
        const auto picture = test::randomPicture(w, h, shares[seed % 3], 50000 + seed);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        const ReferenceRounds expected = referenceRounds(clues);
        const Grade grade = gradePuzzle(clues);
        SCOPED_TRACE(testing::Message() << "seed " << seed << " " << w << "x" << h);
        ASSERT_EQ(grade.rounds, expected.rounds);
        ASSERT_EQ(grade.firstGlanceCells, expected.firstRound);
        EXPECT_DOUBLE_EQ(grade.firstGlance, double(expected.firstRound) / (w * h));
        // Line logic finishes the grid exactly when the rounds do.
        ASSERT_EQ(grade.needsTrials, !expected.complete);
        // The rounds on their own stop at the same grid, and the grade from them without the
        // technique statistics is the same grade.
        const LineRounds lines = countLineRounds(clues);
        EXPECT_EQ(lines.grid, expected.grid);
        EXPECT_EQ(lines.complete, expected.complete);
        EXPECT_FALSE(lines.contradiction);
        const Grade quick = gradePuzzle(clues, lines, false);
        EXPECT_EQ(quick.verdict, grade.verdict);
        EXPECT_EQ(quick.rounds, grade.rounds);
        EXPECT_EQ(quick.firstGlanceCells, grade.firstGlanceCells);
        EXPECT_EQ(quick.needsTrials, grade.needsTrials);
        EXPECT_EQ(quick.trials, grade.trials);
        if (expected.complete) {
            ++solved;
            EXPECT_EQ(grade.verdict, VerificationVerdict::SolvedByLines);
            EXPECT_EQ(grade.trials, 0);
            // Every cell outside the lines without runs was found by some technique.
            int64_t empty = 0;
            for (int r = 0; r < h; ++r)
                empty += rowClue(clues, 0, r) == 0 ? w : 0;
            for (int c = 0; c < w; ++c)
                if (columnClue(clues, 0, c) == 0)
                    for (int r = 0; r < h; ++r)
                        empty += rowClue(clues, 0, r) != 0;
            const int64_t found = std::accumulate(grade.techniqueCells.begin(), grade.techniqueCells.end(), int64_t(0));
            EXPECT_EQ(found + empty, int64_t(w) * h);
        } else {
            ++stuck;
            EXPECT_TRUE(grade.verdict == VerificationVerdict::SolvedWithTrials ||
                        grade.verdict == VerificationVerdict::NotSolvable);
            EXPECT_GT(grade.trials, 0);
        }
    }
    // The random pictures cover both kinds.
    EXPECT_GT(stuck, 20);
    EXPECT_GT(solved, 20);
}

TEST(Grade, HandWorkedCases)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int rounds;
        int64_t firstGlanceCells;
    };
    const Case cases[] = {
        // Each line full: everything at first glance.
        {"full block", {"###", "###"}, 1, 6},
        // The full row and column show three cells; the top-left one follows from the top row
        // (or left column) only in the next round, although a pass that let the columns see the
        // rows' cells would finish in one.
        {"corner", {".#", "##"}, 2, 3},
        // A white line shows at once; the rest follows in the next round.
        {"white row", {"...", ".#.", "##."}, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grade grade = gradePuzzle(cluesOfText(c.rows));
        EXPECT_EQ(grade.verdict, VerificationVerdict::SolvedByLines);
        EXPECT_EQ(grade.rounds, c.rounds);
        EXPECT_EQ(grade.firstGlanceCells, c.firstGlanceCells);
        EXPECT_FALSE(grade.needsTrials);
        EXPECT_EQ(puzzleLevel(grade, int(c.rows.front().size()), int(c.rows.size())), 1);
    }
    // The overlap finds the full block's cells.
    EXPECT_TRUE(gradePuzzle(cluesOfText({"###", "###"})).usedTechnique(0));
}

TEST(Grade, TrialsSeveralSolutionsAndContradictions)
{
    // Unique, but line logic decides nothing: trials by contradiction finish it.
    const std::vector<std::string> rows = {"...#.#", "..#.#.", "#.#.#.", "###...", ".##.#.", "##.#.."};
    const DerivedClues clues = cluesOfText(rows);
    ASSERT_EQ(countSolutions(clues, 2, 100000).solutions, 1);
    const Grade trial = gradePuzzle(clues);
    EXPECT_EQ(trial.verdict, VerificationVerdict::SolvedWithTrials);
    EXPECT_TRUE(trial.needsTrials);
    EXPECT_GT(trial.trials, 0);
    EXPECT_GT(trial.trialDecisions, 0);
    EXPECT_EQ(puzzleLevel(trial, 6, 6), 5);

    // Two solutions (the diagonals): no puzzle, no level.
    const Grade two = gradePuzzle(cluesOfText({"#.", ".#"}));
    EXPECT_EQ(two.verdict, VerificationVerdict::NotSolvable);
    EXPECT_EQ(two.rounds, 0);
    EXPECT_EQ(two.firstGlanceCells, 0);
    EXPECT_EQ(puzzleLevel(two, 2, 2), 0);

    // Rows 3 / 0 / 1 1 against columns 2 / 1 / 2: no solution.
    const Grade none = gradePuzzle(3, 3, {{3}, {}, {1, 1}}, {{2}, {1}, {2}});
    EXPECT_EQ(none.verdict, VerificationVerdict::Contradictory);
    EXPECT_EQ(puzzleLevel(none, 3, 3), 0);
    // Rows 1 / 1 against columns 2 / 1: the first column fills, the rows then whiten the second
    // against its clue; no solution either, whether or not the statistics are taken.
    const DerivedClues clash = packClues(2, 2, {{1}, {1}}, {{2}, {1}});
    EXPECT_FALSE(countLineRounds(clash).complete);
    EXPECT_EQ(gradePuzzle(clash).verdict, VerificationVerdict::Contradictory);
    EXPECT_EQ(gradePuzzle(clash, countLineRounds(clash), false).verdict, VerificationVerdict::Contradictory);
}

TEST(Grade, LevelFollowsRoundsTrialsAndSize)
{
    struct Case {
        int rounds;
        bool trials;
        int width, height;
        int level;
    };
    const Case cases[] = {
        {3, false, 5, 5, 1},     {5, false, 15, 15, 1},   {6, false, 10, 10, 2},
        {4, false, 20, 20, 2},   {11, false, 20, 20, 2},  {12, false, 15, 15, 3},
        {9, false, 25, 25, 3},   {9, false, 24, 25, 2},   {19, false, 50, 50, 3},
        {20, false, 30, 30, 4},  {40, false, 45, 45, 4},  {8, true, 10, 10, 5},
        {30, true, 40, 40, 5},
    };
    for (const Case& c : cases) {
        Grade g;
        g.verdict = c.trials ? VerificationVerdict::SolvedWithTrials : VerificationVerdict::SolvedByLines;
        g.needsTrials = c.trials;
        g.rounds = c.rounds;
        EXPECT_EQ(puzzleLevel(g, c.width, c.height), c.level)
            << c.rounds << " rounds, " << c.width << "x" << c.height << (c.trials ? ", trials" : "");
    }
}

} // namespace
} // namespace zem
