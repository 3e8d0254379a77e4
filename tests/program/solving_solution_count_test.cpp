// The complete solution count that explains a failed verification, against the
// independent brute-force count.
#include "solving/clause_search.h"
#include "solving/line_beliefs.h"
#include "solving/solution_count.h"
#include "solving/verification.h"
#include "solving/verification_input.h"
#include "bench_puzzles.h"
#include "solving_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zem {
namespace {

TEST(SolutionCount, AgreesWithBruteForceOnSmallPictures)
{
    const double shares[] = {0.3, 0.5, 0.7};
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const int w = 1 + int(seed % 7), h = 1 + int((seed / 7) % 7);
        const auto picture = test::randomPicture(w, h, shares[seed % 3], 30000 + seed);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        const test::SolutionCounter brute(clues, 3);
        const SolutionCount count = countSolutions(clues, 3, 1000000);
        ASSERT_TRUE(count.finished) << seed;
        ASSERT_EQ(count.solutions, brute.count()) << "seed " << seed << " " << w << "x" << h;
    }
}

// Counts past two on small pictures with many solutions, both with the solutions kept (up to 64)
// and without: each is counted once, whether a probe or a branch reaches it, and the probes a sweep
// leaves out (values an earlier probe of the same state decided) lose none.
TEST(SolutionCount, CountsManySolutionsLikeBruteForce)
{
    int many = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        const int w = 3 + int(seed % 4), h = 3 + int((seed / 4) % 4);
        const int limit = seed % 3 == 0 ? 100 : 40;
        const auto picture = test::randomPicture(w, h, seed % 2 ? 0.3 : 0.5, 50000 + seed);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        const test::SolutionCounter brute(clues, limit);
        SolutionCountWatch watch;
        const SolutionCount count = countSolutions(clues, limit, 1000000, {}, &watch);
        ASSERT_TRUE(count.finished) << seed;
        ASSERT_EQ(count.solutions, brute.count()) << "seed " << seed << " " << w << "x" << h;
        ASSERT_EQ(watch.solutions.size(), size_t(count.solutions)) << seed;
        for (const auto& solution : watch.solutions)
            EXPECT_TRUE(gridMatchesClues(solution, clues)) << seed;
        auto distinct = watch.solutions;
        std::sort(distinct.begin(), distinct.end());
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << seed;
        many += count.solutions > 2 ? 1 : 0;
    }
    EXPECT_GT(many, 20);
}

TEST(SolutionCount, DeepPuzzleIsUniqueAndClueConflictsHaveNoSolution)
{
    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-06574-forever.non", input));
    // Single-cell trials do not solve it; the count proves it unique within few branchings.
    const SolutionCount deep = countSolutions(input.clues, 2, 300);
    ASSERT_TRUE(deep.finished);
    EXPECT_EQ(deep.solutions, 1);

    // Rows 3 / 0 / 1 1 against columns 2 / 1 / 2: equal totals, no solution.
    const DerivedClues none = packClues(3, 3, {{3}, {}, {1, 1}}, {{2}, {1}, {2}});
    const SolutionCount zero = countSolutions(none, 2, 1000000);
    EXPECT_TRUE(zero.finished);
    EXPECT_EQ(zero.solutions, 0);
}

// 20 x 20 pictures (40 % black) whose clues have several solutions hidden behind line logic:
// branching on the first open cell did not find two within 100 000 branchings; probing every
// open cell finds them within a few dozen.
TEST(SolutionCount, ProbingFindsHiddenSecondSolutionsWithinFewBranchings)
{
    for (uint32_t seed : {901u, 915u, 924u, 934u, 935u, 940u, 949u, 958u}) {
        const auto picture = test::randomPicture(20, 20, 0.4, seed);
        const SolutionCount count = countSolutions(test::cluesOf(picture, 20, 20), 2, 200);
        EXPECT_TRUE(count.finished) << seed;
        EXPECT_EQ(count.solutions, 2) << seed;
    }
}

// The same pictures: the search that follows the beliefs finds both solutions before any probing
// branching (a budget of none would leave the count unfinished otherwise).
TEST(SolutionCount, BeliefSearchFindsSeveralSolutionsWithoutProbing)
{
    for (uint32_t seed : {901u, 915u, 924u, 934u, 935u, 940u, 949u, 958u}) {
        const auto picture = test::randomPicture(20, 20, 0.4, seed);
        const DerivedClues clues = test::cluesOf(picture, 20, 20);
        SolutionCountWatch watch;
        const SolutionCount count = countSolutions(clues, 2, 0, {}, &watch);
        EXPECT_TRUE(count.finished) << seed;
        ASSERT_EQ(count.solutions, 2) << seed;
        ASSERT_EQ(watch.solutions.size(), 2u) << seed;
        EXPECT_NE(watch.solutions[0], watch.solutions[1]) << seed;
        for (const auto& solution : watch.solutions)
            EXPECT_TRUE(gridMatchesClues(solution, clues)) << seed;
    }
}

// The short search for two solutions against brute force on small pictures: two it reports fit
// every clue, differ and agree with the cells it started from; where it searched everything, its
// count is exact. On 20 x 20 pictures with several solutions it finds two from nothing known.
TEST(SolutionCount, SeekReportsTwoFittingSolutionsOrAnExactCount)
{
    int two = 0, exhausted = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const int w = 2 + int(seed % 7), h = 2 + int((seed / 7) % 7);
        const auto picture = test::randomPicture(w, h, seed % 2 ? 0.4 : 0.6, 70000 + seed);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        // Every third picture starts from some of the cells that hold in all its solutions.
        const test::SolutionCounter all(clues, 1000);
        std::vector<int16_t> start;
        if (seed % 3 == 0) {
            start.assign(picture.size(), 0);
            for (size_t i = 0; i < picture.size(); i += 2) {
                const bool black = all.solutions().front()[i] == 1;
                if (std::all_of(all.solutions().begin(), all.solutions().end(),
                                [&](const std::vector<int8_t>& s) { return (s[i] == 1) == black; }))
                    start[i] = black ? -1 : 1;
            }
        }
        SolutionCountWatch watch;
        const SolutionCount found = seekSolutions(clues, start, &watch);
        ASSERT_EQ(watch.solutions.size(), size_t(found.solutions)) << seed;
        for (const auto& solution : watch.solutions) {
            EXPECT_TRUE(gridMatchesClues(solution, clues)) << seed;
            for (size_t i = 0; i < start.size(); ++i)
                ASSERT_TRUE(start[i] == 0 || (start[i] == -1) == (solution[i] == -1)) << seed << " cell " << i;
        }
        if (found.solutions >= 2) {
            EXPECT_NE(watch.solutions[0], watch.solutions[1]) << seed;
            ++two;
        }
        if (found.finished) {
            EXPECT_EQ(found.solutions, std::min(all.count(), 2)) << "seed " << seed << " " << w << "x" << h;
            exhausted += found.solutions < 2 ? 1 : 0;
        }
    }
    EXPECT_GT(two, 20);
    EXPECT_GT(exhausted, 20);
    for (uint32_t seed : {901u, 934u, 958u}) {
        const DerivedClues clues = test::cluesOf(test::randomPicture(20, 20, 0.4, seed), 20, 20);
        SolutionCountWatch watch;
        EXPECT_EQ(seekSolutions(clues, {}, &watch).solutions, 2) << seed;
    }
}

// One exchange against sums over every placement of every line: the rows' account of each cell
// from even odds, then the columns' from what the rows told them (each message half way from 0.5
// to the account), and each cell's belief from its two messages.
TEST(LineBeliefs, OneExchangeMatchesSumsOverEveryPlacement)
{
    // The chance that cell i is black among the placements of `runs` on n cells, each weighed by
    // the other cells' odds of their colour.
    auto account = [](const std::vector<int>& runs, const std::vector<double>& odds, size_t i) {
        const size_t n = odds.size();
        double black = 0.0, all = 0.0;
        for (uint32_t bits = 0; bits < (1u << n); ++bits) {
            std::vector<int> found;
            for (size_t k = 0; k < n; ++k)
                if (bits >> k & 1u) {
                    if (k == 0 || !(bits >> (k - 1) & 1u))
                        found.push_back(0);
                    ++found.back();
                }
            if (found != runs)
                continue;
            double weight = 1.0;
            for (size_t k = 0; k < n; ++k)
                if (k != i)
                    weight *= (bits >> k & 1u) ? odds[k] : 1.0 - odds[k];
            all += weight;
            black += (bits >> i & 1u) ? weight : 0.0;
        }
        return all > 0.0 ? black / all : 0.5;
    };
    auto runsOf = [](const std::vector<int16_t>& picture, size_t first, size_t step, size_t n) {
        std::vector<int> runs;
        for (size_t k = 0; k < n; ++k)
            if (picture[first + k * step] == -1) {
                if (k == 0 || picture[first + (k - 1) * step] != -1)
                    runs.push_back(0);
                ++runs.back();
            }
        return runs;
    };
    auto message = [](double a) { return 0.25 + 0.5 * std::clamp(a, 1e-6, 1.0 - 1e-6); };
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const size_t w = 2 + seed % 7, h = 2 + (seed / 7) % 7;
        const auto picture = test::randomPicture(int(w), int(h), 0.5, 80000 + seed);
        std::vector<double> fromRow(w * h), fromColumn(w * h);
        for (size_t r = 0; r < h; ++r)
            for (size_t c = 0; c < w; ++c)
                fromRow[r * w + c] = message(account(runsOf(picture, r * w, 1, w), std::vector<double>(w, 0.5), c));
        for (size_t c = 0; c < w; ++c) {
            std::vector<double> odds(h);
            for (size_t r = 0; r < h; ++r)
                odds[r] = fromRow[r * w + c];
            for (size_t r = 0; r < h; ++r)
                fromColumn[r * w + c] = message(account(runsOf(picture, c, w, h), odds, r));
        }
        LineBeliefs exchanges(test::cluesOf(picture, int(w), int(h)));
        EXPECT_EQ(exchanges.exchange(1), 1);
        std::vector<double> belief;
        exchanges.beliefs(belief);
        ASSERT_EQ(belief.size(), w * h);
        for (size_t i = 0; i < w * h; ++i) {
            const double black = fromRow[i] * fromColumn[i], white = (1.0 - fromRow[i]) * (1.0 - fromColumn[i]);
            EXPECT_NEAR(belief[i], black / (black + white), 1e-9) << "seed " << seed << " cell " << i;
        }
    }
}

// Cells given as known keep their value, and a cell left open alone in its row and its column is
// decided by them: only one of its values gives each line its clue. (Without them, the beliefs
// of this picture with several solutions stay unsure of many cells.)
TEST(LineBeliefs, KnownCellsDecideACellLeftAloneInItsLines)
{
    const int n = 20;
    const auto picture = test::randomPicture(n, n, 0.4, 934);
    const DerivedClues clues = test::cluesOf(picture, n, n);
    std::vector<int16_t> known(picture.begin(), picture.end());
    for (int i = 0; i < n; ++i)
        known[size_t(i) * n + i] = 0;
    LineBeliefs exchanges(clues);
    exchanges.exchange(30);
    exchanges.setKnown(known);
    exchanges.exchange(30);
    std::vector<double> belief;
    exchanges.beliefs(belief);
    for (size_t i = 0; i < picture.size(); ++i) {
        const double truth = picture[i] == -1 ? 1.0 : 0.0;
        EXPECT_NEAR(belief[i], truth, 0.01) << "cell " << i << (known[i] == 0 ? " (open)" : " (known)");
    }
}

// 20 x 20 pictures, mostly with several solutions that line logic leaves open, some unique: the
// count (its restarted short searches first, then the complete search) against the clause
// search's independent verdict, and every solution it reports against the clues.
TEST(SolutionCount, AgreesWithTheClauseSearchOnMidSizePictures)
{
    int several = 0, unique = 0;
    for (uint32_t seed = 900; seed < 940; ++seed) {
        const double share = seed % 4 == 3 ? 0.6 : 0.4;
        const DerivedClues clues = test::cluesOf(test::randomPicture(20, 20, share, seed), 20, 20);
        SolutionCountWatch watch;
        const SolutionCount count = countSolutions(clues, 2, 2000, {}, &watch);
        const ClauseSearchResult found = clauseSearch(clues);
        ASSERT_TRUE(count.finished) << seed;
        ASSERT_NE(found.verdict, ClauseVerdict::Unknown) << seed;
        EXPECT_EQ(count.solutions, found.verdict == ClauseVerdict::Several ? 2 : 1) << seed;
        ASSERT_EQ(watch.solutions.size(), size_t(count.solutions)) << seed;
        for (const auto& solution : watch.solutions) {
            EXPECT_TRUE(gridMatchesClues(solution, clues)) << seed;
        }
        if (count.solutions == 2) {
            EXPECT_NE(watch.solutions[0], watch.solutions[1]) << seed;
        }
        ++(count.solutions == 2 ? several : unique);
    }
    EXPECT_GT(several, 20);
    EXPECT_GT(unique, 0);
}

} // namespace
} // namespace zem
