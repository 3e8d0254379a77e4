// The clause search's verdicts against the independent brute-force count, its solutions against
// the clues, and its bounds.
#include "solving/clause_search.h"
#include "solving/line_beliefs.h"
#include "solving/solution_verdict.h"
#include "solving/verification.h"
#include "solving/verification_input.h"
#include "bench_puzzles.h"
#include "solving_support.h"
#include "zemcore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zem {
namespace {

// The brute-force count's solution (1 black) in the search's form (-1 black, 1 white).
std::vector<int16_t> asGrid(const std::vector<int8_t>& solution)
{
    std::vector<int16_t> grid;
    for (int8_t v : solution)
        grid.push_back(v != 0 ? -1 : 1);
    return grid;
}

// Checks one search's verdict and solutions against the brute-force count of the same clues.
void expectAgreement(const DerivedClues& clues, const ClauseSearchResult& found, const std::string& where)
{
    const test::SolutionCounter brute(clues, 2);
    switch (brute.count()) {
    case 0:
        EXPECT_EQ(found.verdict, ClauseVerdict::None) << where;
        EXPECT_TRUE(found.solutions.empty()) << where;
        break;
    case 1:
        ASSERT_EQ(found.verdict, ClauseVerdict::Unique) << where;
        ASSERT_EQ(found.solutions.size(), 1u) << where;
        EXPECT_EQ(found.solutions[0], asGrid(brute.solutions()[0])) << where;
        break;
    default:
        ASSERT_EQ(found.verdict, ClauseVerdict::Several) << where;
        ASSERT_EQ(found.solutions.size(), 2u) << where;
        EXPECT_NE(found.solutions[0], found.solutions[1]) << where;
        for (const auto& solution : found.solutions)
            EXPECT_TRUE(gridMatchesClues(solution, clues)) << where;
    }
}

// Small random pictures (unique, several) and the same pictures with one clue changed (most of
// them without a solution), guided by the beliefs and not, and given the picture as a known
// solution: it stands in for the first search when it satisfies the clues, and a picture that
// no longer does is ignored rather than taken for a solution.
TEST(ClauseSearch, AgreesWithBruteForceOnSmallPictures)
{
    const double shares[] = {0.3, 0.5, 0.7};
    int verdicts[3] = {0, 0, 0}; // none, unique, several: each must occur for the table to mean anything
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        const int w = 1 + int(seed % 8), h = 1 + int((seed / 8) % 8);
        const auto picture = test::randomPicture(w, h, shares[seed % 3], 50000 + seed);
        DerivedClues clues = test::cluesOf(picture, w, h);
        if (seed % 2 == 0) {
            // One clue of the first row made one longer: its total no longer matches the columns'
            // unless the change cancels out.
            clues.rowClues[0] = int16_t(std::min<int>(clues.rowClues[0] + 1, w));
        }
        const std::string where = "seed " + std::to_string(seed) + " " + std::to_string(w) + "x" + std::to_string(h);
        for (bool guided : {true, false}) {
            ClauseSearchOptions options;
            options.guided = guided;
            const ClauseSearchResult found = clauseSearch(clues, {}, options);
            expectAgreement(clues, found, where + (guided ? " guided" : " unguided"));
        }
        ClauseSearchOptions fromPicture;
        fromPicture.knownSolution = picture;
        const ClauseSearchResult found = clauseSearch(clues, {}, fromPicture);
        expectAgreement(clues, found, where + " from the picture");
        const bool pictureFits = gridMatchesClues(picture, clues);
        EXPECT_EQ(found.fromKnownSolution, pictureFits) << where;
        if (pictureFits) {
            // The picture is the first of the solutions reported (white as 1).
            ASSERT_FALSE(found.solutions.empty()) << where;
            for (size_t i = 0; i < picture.size(); ++i)
                ASSERT_EQ(found.solutions[0][i] == -1, picture[i] == -1) << where << " cell " << i;
        }
        const int brute = test::SolutionCounter(clues, 2).count();
        ++verdicts[std::min(brute, 2)];
    }
    EXPECT_GT(verdicts[0], 0);
    EXPECT_GT(verdicts[1], 0);
    EXPECT_GT(verdicts[2], 0);
}

// Cells given as known in advance bind the search: known cells of a solution leave that solution
// alone; a known cell against every solution leaves none.
TEST(ClauseSearch, KnownCellsBindTheSearch)
{
    // Two diagonals in a 2 x 2 grid: two solutions, one once a cell is known.
    const DerivedClues clues = packClues(2, 2, {{1}, {1}}, {{1}, {1}});
    const ClauseSearchResult both = clauseSearch(clues);
    ASSERT_EQ(both.verdict, ClauseVerdict::Several);
    const ClauseSearchResult one = clauseSearch(clues, {-1, 0, 0, 0});
    ASSERT_EQ(one.verdict, ClauseVerdict::Unique);
    EXPECT_EQ(one.solutions[0], (std::vector<int16_t>{-1, 1, 1, -1}));
    const ClauseSearchResult none = clauseSearch(clues, {-1, -1, 0, 0});
    EXPECT_EQ(none.verdict, ClauseVerdict::None);
}

// Cells known in advance narrow where each line's runs may start, and the encoding holds only what
// they leave open. On small pictures with a share of their cells known (now and then one of them
// turned against the picture), the verdict agrees with the brute-force count of the solutions that
// keep the known cells; with every row but one known, the encoding needs few more variables than
// the cells, and the verdict is the picture. A bound on the variables given by the caller ends the
// search before it builds anything.
TEST(ClauseSearch, KnownCellsNarrowTheEncodingAndKeepEverySolution)
{
    int verdicts[3] = {0, 0, 0}; // none, unique, several among the solutions keeping the known cells
    for (uint32_t seed = 1; seed <= 160; ++seed) {
        const int w = 3 + int(seed % 5), h = 3 + int((seed / 5) % 5);
        const auto picture = test::randomPicture(w, h, 0.5, 90000 + seed);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        std::mt19937 rng(seed);
        std::bernoulli_distribution isKnown(0.15 * double(1 + seed % 4));
        std::vector<int16_t> start(picture.size(), 0);
        for (size_t i = 0; i < start.size(); ++i)
            if (isKnown(rng))
                start[i] = picture[i] == -1 ? -1 : 1;
        if (seed % 3 == 0)
            start[seed % start.size()] = picture[seed % start.size()] == -1 ? 1 : -1;

        std::vector<std::vector<int16_t>> keeping;
        const test::SolutionCounter brute(clues, 1 << 14);
        for (const auto& solution : brute.solutions()) {
            const std::vector<int16_t> grid = asGrid(solution);
            bool keeps = true;
            for (size_t i = 0; i < grid.size(); ++i)
                keeps = keeps && (start[i] == 0 || start[i] == grid[i]);
            if (keeps)
                keeping.push_back(grid);
        }
        const std::string where = "seed " + std::to_string(seed);
        ClauseSearchOptions options;
        options.guided = seed % 2 == 0;
        const ClauseSearchResult found = clauseSearch(clues, start, options);
        ++verdicts[std::min<size_t>(keeping.size(), 2)];
        switch (keeping.size()) {
        case 0:
            EXPECT_EQ(found.verdict, ClauseVerdict::None) << where;
            break;
        case 1:
            ASSERT_EQ(found.verdict, ClauseVerdict::Unique) << where;
            EXPECT_EQ(found.solutions[0], keeping[0]) << where;
            break;
        default:
            ASSERT_EQ(found.verdict, ClauseVerdict::Several) << where;
            ASSERT_EQ(found.solutions.size(), 2u) << where;
            EXPECT_NE(found.solutions[0], found.solutions[1]) << where;
            for (const auto& solution : found.solutions)
                EXPECT_NE(std::find(keeping.begin(), keeping.end(), solution), keeping.end()) << where;
        }
    }
    EXPECT_GT(verdicts[0], 0);
    EXPECT_GT(verdicts[1], 0);
    EXPECT_GT(verdicts[2], 0);

    const int side = 40;
    const auto picture = test::randomPicture(side, side, 0.5, 4141);
    const DerivedClues clues = test::cluesOf(picture, side, side);
    std::vector<int16_t> start = asGrid(std::vector<int8_t>(picture.begin(), picture.end()));
    for (int c = 0; c < side; ++c)
        start[size_t(c)] = 0;
    const ClauseSearchResult found = clauseSearch(clues, start);
    ASSERT_EQ(found.verdict, ClauseVerdict::Unique);
    EXPECT_EQ(found.solutions[0], asGrid(std::vector<int8_t>(picture.begin(), picture.end())));
    const ClauseSearchResult unknown = clauseSearch(clues);
    EXPECT_LT(found.variables, side * side + 4 * side);
    EXPECT_GT(unknown.variables, found.variables + 10 * side);

    ClauseSearchOptions capped;
    capped.maxVariables = found.variables - 1;
    const ClauseSearchResult tooLarge = clauseSearch(clues, start, capped);
    EXPECT_EQ(tooLarge.verdict, ClauseVerdict::Unknown);
    EXPECT_TRUE(tooLarge.tooLarge);
    EXPECT_FALSE(tooLarge.gaveUp);
    EXPECT_EQ(tooLarge.variables, found.variables);
    EXPECT_TRUE(tooLarge.solutions.empty());
}

// A unique puzzle that single-cell trials do not solve: proving that no second solution exists
// takes conflicts and the clauses learnt from them. The same search with too small a bound, or
// stopped by its watcher, ends without a verdict and says why.
TEST(ClauseSearch, DeepUniquePuzzleNeedsLearningAndEndsAtItsBounds)
{
    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-06574-forever.non", input));
    const ClauseSearchResult found = clauseSearch(input.clues);
    ASSERT_EQ(found.verdict, ClauseVerdict::Unique);
    EXPECT_GT(found.conflicts, 0);
    EXPECT_TRUE(gridMatchesClues(found.solutions[0], input.clues));
    ASSERT_FALSE(input.solution.empty());
    for (size_t i = 0; i < input.solution.size(); ++i)
        ASSERT_EQ(found.solutions[0][i] == -1, input.solution[i] != 0) << i;

    ClauseSearchOptions bounded;
    bounded.conflictLimit = 1;
    const ClauseSearchResult short_ = clauseSearch(input.clues, {}, bounded);
    EXPECT_EQ(short_.verdict, ClauseVerdict::Unknown);
    EXPECT_TRUE(short_.gaveUp);
    EXPECT_FALSE(short_.stopped);

    ClauseSearchOptions stopping;
    int asked = 0;
    stopping.keepGoing = [&asked](int64_t) { return ++asked > 1; };
    const ClauseSearchResult stopped = clauseSearch(input.clues, {}, stopping);
    EXPECT_EQ(stopped.verdict, ClauseVerdict::Unknown);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.gaveUp);
}

// A 40 x 40 random picture at 50 %: line logic decides almost nothing, the beliefs most of a
// solution, and the search finds two solutions.
TEST(ClauseSearch, RandomPictureAtHalfFillHasTwoSolutions)
{
    const auto picture = test::randomPicture(40, 40, 0.5, 4040);
    const DerivedClues clues = test::cluesOf(picture, 40, 40);
    const std::vector<double> belief = lineBeliefs(clues);
    int agree = 0;
    for (size_t i = 0; i < picture.size(); ++i)
        agree += (belief[i] > 0.5) == (picture[i] == -1);
    EXPECT_GT(agree, int(picture.size()) * 3 / 4);

    const ClauseSearchResult found = clauseSearch(clues);
    ASSERT_EQ(found.verdict, ClauseVerdict::Several);
    EXPECT_NE(found.solutions[0], found.solutions[1]);
    for (const auto& solution : found.solutions)
        EXPECT_TRUE(gridMatchesClues(solution, clues));
}

// The editors' verdict: a count that ends at its bound hands over to the clause search, which
// starts from the drawing when one is given (the drawing editor) and from the clues alone when not
// (the clue editor); a count that finishes decides alone, and a stopped search decides nothing.
TEST(SolutionVerdict, AnUnfinishedCountHandsOverToTheClauseSearch)
{
    int handedOver[3] = {0, 0, 0}; // by the brute-force count: none, one, several
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        const int w = 7 + int(seed % 5), h = 7 + int((seed / 5) % 5);
        const auto picture = test::randomPicture(w, h, seed % 2 ? 0.5 : 0.6, 70000 + seed);
        DerivedClues clues = test::cluesOf(picture, w, h);
        if (seed % 4 == 0)
            clues.rowClues[0] = int16_t(std::min<int>(clues.rowClues[0] + 1, w));
        const int brute = test::SolutionCounter(clues, 2).count();
        const std::string where = "seed " + std::to_string(seed);

        SolutionVerdictOptions full;
        full.countNodes = 100000;
        const SolutionVerdict counted = decideSolutions(clues, {}, full);
        ASSERT_TRUE(counted.count.finished) << where;
        EXPECT_FALSE(counted.clauseRun) << where;
        EXPECT_EQ(counted.none(), brute == 0) << where;
        EXPECT_EQ(counted.unique(), brute == 1) << where;
        EXPECT_EQ(counted.several(), brute == 2) << where;

        // A count bounded to no work at all cannot finish where line logic leaves cells open.
        SolutionVerdictOptions bounded;
        bounded.countNodes = 1;
        bounded.countWork = 1;
        for (bool withDrawing : {true, false}) {
            SolutionVerdictOptions options = bounded;
            if (withDrawing)
                options.knownSolution = picture;
            const SolutionVerdict v = decideSolutions(clues, {}, options);
            if (v.count.finished || v.count.solutions >= 2)
                continue;
            ASSERT_TRUE(v.clauseRun) << where;
            const bool drawingFits = withDrawing && gridMatchesClues(picture, clues);
            EXPECT_EQ(v.found.fromKnownSolution, drawingFits || (!withDrawing && v.count.solutions == 1)) << where;
            expectAgreement(clues, v.found, where);
            EXPECT_EQ(v.none(), brute == 0) << where;
            EXPECT_EQ(v.unique(), brute == 1) << where;
            EXPECT_EQ(v.several(), brute == 2) << where;
            if (v.several())
                EXPECT_EQ(v.solutions, v.found.solutions) << where;
            if (withDrawing)
                ++handedOver[brute];

            SolutionVerdictOptions off = options;
            off.clauseSearch = false;
            EXPECT_FALSE(decideSolutions(clues, {}, off).known()) << where;
            SolutionVerdictOptions stopping = options;
            stopping.searchKeepGoing = [](int64_t) { return false; };
            const SolutionVerdict stopped = decideSolutions(clues, {}, stopping);
            if (!stopped.found.fromKnownSolution || stopped.found.verdict == ClauseVerdict::Unknown) {
                EXPECT_TRUE(stopped.stopped) << where;
                EXPECT_FALSE(stopped.known()) << where;
            }
        }
    }
    EXPECT_GT(handedOver[2], 0);

    // Small random pictures that are unique are solved by line logic: a unique puzzle that needs
    // branching hands over with the drawing, or with nothing, and is proved unique.
    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-06574-forever.non", input));
    for (bool withDrawing : {true, false}) {
        SolutionVerdictOptions options;
        options.countNodes = 1;
        options.countWork = 1;
        if (withDrawing)
            options.knownSolution = asGrid(input.solution);
        const SolutionVerdict v = decideSolutions(input.clues, {}, options);
        ASSERT_FALSE(v.count.finished);
        ASSERT_TRUE(v.clauseRun);
        EXPECT_EQ(v.found.fromKnownSolution, withDrawing || v.count.solutions == 1);
        EXPECT_TRUE(v.unique());
        EXPECT_FALSE(v.several());
        ASSERT_EQ(v.solutions.size(), 1u);
        EXPECT_EQ(v.solutions[0], asGrid(input.solution));
    }
}

// On a grid past 100 x 100 that line logic leaves open, the verdict gives up and says so: the
// count's work stays within its bound for big grids whatever the caller asks, and a clause search
// whose encoding would pass the caller's bound on variables is not run.
TEST(SolutionVerdict, BigGridGivesUpWithinItsBounds)
{
    const int side = 101;
    const auto picture = test::randomPicture(side, side, 0.5, 101101);
    const DerivedClues clues = test::cluesOf(picture, side, side);

    SolutionVerdictOptions options;
    options.countNodes = 1'000'000;
    options.countWork = kCountWorkLimit;
    options.clauseMaxVariables = 1000;
    ZemSolverStats before{}, after{};
    GetSolverStats(&before);
    const SolutionVerdict verdict = decideSolutions(clues, {}, options);
    GetSolverStats(&after);
    EXPECT_FALSE(verdict.known());
    EXPECT_FALSE(verdict.count.finished);
    EXPECT_TRUE(verdict.count.gaveUp);
    ASSERT_TRUE(verdict.clauseRun);
    EXPECT_TRUE(verdict.found.tooLarge);
    EXPECT_GT(verdict.found.variables, options.clauseMaxVariables);
    EXPECT_EQ(verdict.found.verdict, ClauseVerdict::Unknown);
    const uint64_t work = after.cellsVisited - before.cellsVisited;
    EXPECT_GE(work, kBigGridCountWork);
    EXPECT_LT(work, kBigGridCountWork + kBigGridCountWork / 4);
}

} // namespace
} // namespace zem
