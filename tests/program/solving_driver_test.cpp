// The solver driver and the verification without a window: the cases of the trial search
// and the bookkeeping that carries from one search call to the next.
#include "solving/solution_count.h"
#include "solving/solver_driver.h"
#include "solving/verification.h"
#include "solving/verification_input.h"
#include "bench_puzzles.h"
#include "solving_support.h"

#include "zemcore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zem {
namespace {

using test::cluesOf;
using test::pictureFromText;

VerificationReport verify(const DerivedClues& clues, bool trials, SearchMemory& memory,
                          Verification* keep = nullptr)
{
    Verification local(memory);
    Verification& v = keep ? *keep : local;
    v.setClues(clues);
    v.options().useContradiction = trials;
    return v.run();
}

int decidedCells(const std::vector<int16_t>& grid)
{
    return int(std::count_if(grid.begin(), grid.end(), [](int16_t c) { return c != 0; }));
}

TEST(SolverDriver, AmbiguousTwoByTwoFailsWithoutDecidingAnyCell)
{
    // Every row and column has the single clue 1: both diagonals are solutions.
    const DerivedClues clues = cluesOf(pictureFromText({"#.", ".#"}), 2, 2);
    SearchMemory memory;
    Verification v(memory);
    int failures = 0;
    v.setFailureHandler([&] { ++failures; });
    const VerificationReport withTrials = verify(clues, true, memory, &v);
    EXPECT_EQ(withTrials.verdict, VerificationVerdict::NotSolvable);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(decidedCells(v.grid()), 0);
    EXPECT_EQ(withTrials.cellsByTrials, 0);
    EXPECT_GT(withTrials.trials, 0);
    ASSERT_NE(v.driver(), nullptr);
    EXPECT_TRUE(v.driver()->stopRequested());
    EXPECT_EQ(verificationFailureText(withTrials.verdict), QStringLiteral("パズルとして成立しませんでした。"));

    const VerificationReport noTrials = verify(clues, false, memory, &v);
    EXPECT_EQ(noTrials.verdict, VerificationVerdict::NeedsTrials);
    EXPECT_EQ(noTrials.trials, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(verificationFailureText(noTrials.verdict), QStringLiteral("背理法なしで解くことはできませんでした。"));
}

TEST(SolverDriver, TwoDiagonalCellsInTenByTenAreNotAPuzzle)
{
    std::vector<int16_t> p(100, 0);
    p[0] = -1;
    p[11] = -1;
    const DerivedClues clues = cluesOf(p, 10, 10);
    SearchMemory memory;
    EXPECT_EQ(verify(clues, true, memory).verdict, VerificationVerdict::NotSolvable);
    EXPECT_EQ(verify(clues, false, memory).verdict, VerificationVerdict::NeedsTrials);
}

// A single black cell in every row and column (n! solutions): the search stops at its bound on
// work and says that it gave up; within a large bound it ends with its plain verdict instead. The
// count gives up at its bound on a unique puzzle that needs many branchings.
TEST(SolverDriver, SearchAndCountGiveUpAtTheirBoundOnWork)
{
    std::vector<int16_t> p(40 * 40, 0);
    for (int i = 0; i < 40; ++i)
        p[size_t(i) * 40 + size_t(i)] = -1;
    const DerivedClues clues = cluesOf(p, 40, 40);
    SearchMemory memory;
    Verification v(memory);
    v.setClues(clues);
    v.options().workLimit = 200000;
    const VerificationReport bounded = v.run();
    EXPECT_EQ(bounded.verdict, VerificationVerdict::NotSolvable);
    EXPECT_TRUE(bounded.gaveUp);
    EXPECT_GT(bounded.trials, 0);
    EXPECT_EQ(decidedCells(v.grid()), 0);

    v.options().workLimit = 0; // no bound: every phase runs to its end
    const VerificationReport full = v.run();
    EXPECT_EQ(full.verdict, VerificationVerdict::NotSolvable);
    EXPECT_FALSE(full.gaveUp);
    EXPECT_GT(full.trials, bounded.trials);

    // The count meets two of these solutions at once, within the same small bound (its first
    // descent reaches one, and a switch beside it is another); a unique puzzle that needs many
    // branchings stops at that bound.
    const SolutionCount quick = countSolutions(clues, 2, 50000, {}, nullptr, 20000);
    EXPECT_TRUE(quick.finished);
    EXPECT_EQ(quick.solutions, 2);
    VerificationInput deep;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-06574-forever.non", deep));
    const SolutionCount capped = countSolutions(deep.clues, 2, 50000, {}, nullptr, 20000);
    EXPECT_FALSE(capped.finished);
    EXPECT_TRUE(capped.gaveUp);
    const SolutionCount counted = countSolutions(clues, 2, 50000);
    EXPECT_TRUE(counted.finished);
    EXPECT_EQ(counted.solutions, 2);
}

// When trials keep deciding nothing, the search descends to complete pictures: clues with many
// solutions end with two of them, sooner than the whole search, and no cell decided. A puzzle
// whose trials keep deciding never descends.
TEST(SolverDriver, FruitlessTrialsDescendToTwoSolutionsTrialsThatDecideDoNot)
{
    std::vector<int16_t> p(8 * 8, 0);
    for (int i = 0; i < 8; ++i)
        p[size_t(i) * 8 + size_t(i)] = -1;
    const DerivedClues clues = cluesOf(p, 8, 8);
    SearchMemory memory;
    Verification v(memory);
    v.options().seekSolutions = false; // the descents alone (the seek would come first)
    const VerificationReport r = verify(clues, true, memory, &v);
    EXPECT_EQ(r.verdict, VerificationVerdict::NotSolvable);
    ASSERT_TRUE(r.severalSolutions());
    EXPECT_NE(r.solutionsFound[0], r.solutionsFound[1]);
    for (const auto& found : r.solutionsFound)
        EXPECT_TRUE(gridMatchesClues(found, clues));
    EXPECT_EQ(decidedCells(v.grid()), 0);
    EXPECT_GE(r.trials, 64); // not before as many fruitless trials as open cells
    EXPECT_GT(v.driver()->descentSteps(), 0);

    Verification whole(memory);
    whole.setClues(clues);
    whole.options().stopAtTwoSolutions = false;
    const VerificationReport all = whole.run();
    EXPECT_EQ(all.verdict, VerificationVerdict::NotSolvable);
    EXPECT_GT(all.trials, r.trials);

    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-00436-petroglyph.non", input));
    const VerificationReport solved = verify(input.clues, true, memory, &v);
    EXPECT_EQ(solved.verdict, VerificationVerdict::SolvedWithTrials);
    EXPECT_EQ(v.driver()->descentSteps(), 0);
}

// Clues with several solutions whose trials keep failing: a run of fruitless trials asks the search
// for solutions, whose two (both fit every clue, and differ) end the verification with the same
// verdict after far fewer trials than the trials alone need. Puzzles that trials solve decide a cell
// every few trials and never ask it: their trials and cells are those of a run without it.
TEST(SolverDriver, FruitlessTrialsAskTheSeekTrialsThatDecideDoNot)
{
    for (uint32_t seed : {901u, 934u, 958u}) {
        const DerivedClues clues = cluesOf(test::randomPicture(20, 20, 0.4, seed), 20, 20);
        SearchMemory memory, other; // each run starts its black trials at the same step
        Verification v(memory), without(other);
        without.options().seekSolutions = false;
        const VerificationReport r = verify(clues, true, memory, &v);
        const VerificationReport trialsOnly = verify(clues, true, other, &without);
        EXPECT_EQ(r.verdict, VerificationVerdict::NotSolvable) << seed;
        EXPECT_EQ(trialsOnly.verdict, VerificationVerdict::NotSolvable) << seed;
        EXPECT_TRUE(r.solutionsBySeek) << seed;
        ASSERT_TRUE(r.severalSolutions()) << seed;
        EXPECT_NE(r.solutionsFound[0], r.solutionsFound[1]) << seed;
        for (const auto& found : r.solutionsFound)
            EXPECT_TRUE(gridMatchesClues(found, clues)) << seed;
        EXPECT_FALSE(trialsOnly.solutionsBySeek) << seed;
        EXPECT_LT(r.trials * 4, trialsOnly.trials) << seed;
    }
    {
        // A 7 x 7 diagonal (every permutation fits its clues) leaves fewer open cells than the seek
        // needs: the trials go on.
        std::vector<int16_t> p(7 * 7, 0);
        for (int i = 0; i < 7; ++i)
            p[size_t(i) * 7 + size_t(i)] = -1;
        SearchMemory memory;
        Verification v(memory);
        const VerificationReport r = verify(cluesOf(p, 7, 7), true, memory, &v);
        EXPECT_EQ(r.verdict, VerificationVerdict::NotSolvable);
        EXPECT_GT(r.trials, SolverDriver::kSeekAfterFruitless);
        EXPECT_FALSE(v.driver()->seekAsked());
    }
    for (const char* name : {"webpbn-00023-edge.non", "webpbn-00065-mum.non", "webpbn-00436-petroglyph.non"}) {
        VerificationInput input;
        ASSERT_TRUE(test::loadBenchPuzzle(name, input));
        SearchMemory memory, other;
        Verification v(memory), without(other);
        without.options().seekSolutions = false;
        const VerificationReport r = verify(input.clues, true, memory, &v);
        const VerificationReport trialsOnly = verify(input.clues, true, other, &without);
        EXPECT_EQ(r.verdict, VerificationVerdict::SolvedWithTrials) << name;
        EXPECT_FALSE(v.driver()->seekAsked()) << name;
        EXPECT_EQ(r.trials, trialsOnly.trials) << name;
        EXPECT_EQ(v.grid(), without.grid()) << name;
    }
}

TEST(SolverDriver, LineSolvablePuzzleNeverEntersTheSearch)
{
    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-00006-cat.non", input));
    SearchMemory memory;
    Verification v(memory);
    int pumps = 0;
    v.setEventPump([&] { ++pumps; });
    const VerificationReport r = verify(input.clues, true, memory, &v);
    EXPECT_EQ(r.verdict, VerificationVerdict::SolvedByLines);
    EXPECT_EQ(r.trials, 0);
    EXPECT_EQ(pumps, 0); // no event is processed outside trials
    EXPECT_EQ(memory.blackStep, 0);
    EXPECT_TRUE(r.gridMatchesClues);
    EXPECT_EQ(r.cellsByPasses, 400);
}

TEST(SolverDriver, AllWhitePictureIsCompletedByZeroInit)
{
    const DerivedClues clues = cluesOf(std::vector<int16_t>(12, 0), 4, 3);
    SearchMemory memory;
    const VerificationReport r = verify(clues, false, memory);
    EXPECT_EQ(r.verdict, VerificationVerdict::SolvedByLines);
    EXPECT_EQ(r.cellsByPasses, 12);
    EXPECT_EQ(verificationSuccessText(clues),
              QStringLiteral("パズルとして成立しました。\r\rサイズ  横：4   縦：3\r要素数  横：0   縦：0"));
}

// Arrays bound to the engine for driving the search by hand.
struct Bench {
    explicit Bench(const DerivedClues& c) : clues(c)
    {
        const size_t n = size_t(c.width) * size_t(c.height);
        cells.assign(n, 0);
        shadow.assign(n, 0);
        rows = c.rowClues;
        columns = c.columnClues;
        rowFlags.assign(size_t(c.height), 0);
        columnFlags.assign(size_t(c.width), 0);
        rowShadow = rowFlags;
        columnShadow = columnFlags;
        InitTable(c.width, c.height, c.rowClueDepth, c.columnClueDepth, 20, cells.data(), 0, shadow.data());
        SetPointer(&quiet, &changed, &contradiction);
        Set_YT_Pointer(rows.data(), columns.data(), rowFlags.data(), columnFlags.data());
        arrays = {c.width, c.height, cells.data(), rowFlags.data(), columnFlags.data(),
                  rowShadow.data(), columnShadow.data(), &quiet, &changed, &contradiction};
        quiet = -1;
        ZeroInit();
    }
    // Technique passes until nothing changes.
    void settle(SolverDriver& driver)
    {
        do
            driver.techniquePass();
        while (changed != 0 && contradiction == 0 && !driver.allLinesComplete());
    }
    DerivedClues clues;
    std::vector<int16_t> cells, shadow, rows, columns, rowFlags, columnFlags, rowShadow, columnShadow;
    int32_t quiet = 0, changed = 0, contradiction = 0;
    SolverArrays arrays;
};

// Whether the scan of a WhiteMode reaches `cell` as the first undetermined cell of its line.
bool whiteModeTakes(int mode, const std::vector<int16_t>& cells, const std::vector<int16_t>& rowFlags,
                    const std::vector<int16_t>& columnFlags, int width, int height, int cell)
{
    const int x = cell % width, y = cell / width;
    const bool rows = mode == 1 || mode == 3;
    const bool fromStart = mode == 1 || mode == 4;
    if ((rows ? rowFlags[size_t(y)] : columnFlags[size_t(x)]) == -1)
        return false;
    const int length = rows ? width : height;
    for (int i = 0; i < length; ++i) {
        const int p = fromStart ? i : length - 1 - i;
        const int at = rows ? y * width + p : p * width + x;
        if (cells[size_t(at)] == 0)
            return at == cell;
    }
    return false;
}

TEST(SolverDriver, WhiteModeMovesOnAfterADecisionInPhaseTwo)
{
    // Look through fixed random pictures for a search call that decides a cell by a white
    // trial (the decided cell turns black) and changes WhiteMode: only phase 2 does both.
    int found = 0;
    for (uint32_t seed = 1; seed < 4000 && found < 3; ++seed) {
        const int w = 6 + int(seed % 5), h = 6 + int((seed / 5) % 5);
        const DerivedClues clues = cluesOf(test::randomPicture(w, h, 0.5, seed), w, h);
        Bench bench(clues);
        SearchMemory memory;
        SolverDriver driver(bench.arrays, memory);
        for (int call = 0; call < 20; ++call) {
            bench.settle(driver);
            if (driver.allLinesComplete() || bench.contradiction != 0)
                break;
            const std::vector<int16_t> before = bench.cells;
            const std::vector<int16_t> rowFlags = bench.rowFlags, columnFlags = bench.columnFlags;
            const int modeBefore = driver.whiteMode();
            const auto outcome = driver.contradictionSearch();
            if (outcome != SolverDriver::SearchOutcome::Decided)
                break;
            int decided = -1;
            for (size_t i = 0; i < before.size(); ++i)
                if (before[i] != bench.cells[i]) {
                    EXPECT_EQ(decided, -1) << "one search call decides one cell";
                    decided = int(i);
                }
            ASSERT_GE(decided, 0);
            if (bench.cells[size_t(decided)] != -1 || driver.whiteMode() == modeBefore)
                continue;
            // The deciding mode is the first one, from WhiteMode on, whose scan takes the cell.
            int mode = modeBefore;
            while (!whiteModeTakes(mode, before, rowFlags, columnFlags, w, h, decided))
                mode = mode % 4 + 1;
            EXPECT_EQ(driver.whiteMode(), mode % 4 + 1) << "seed " << seed;
            ++found;
            break;
        }
    }
    EXPECT_GE(found, 1) << "no phase-2 decision among the pictures tried";
}

TEST(SolverDriver, StopRequestEndsTheSearchAtItsNextStep)
{
    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-00065-mum.non", input));
    SearchMemory memory;
    Verification v(memory);
    int pumps = 0, failures = 0;
    v.setEventPump([&] {
        if (++pumps == 1)
            v.requestStop();
    });
    v.setFailureHandler([&] { ++failures; });
    const VerificationReport r = verify(input.clues, true, memory, &v);
    EXPECT_EQ(r.verdict, VerificationVerdict::Stopped);
    EXPECT_EQ(r.trials, 1); // the trial under way runs to its end, then the search returns
    EXPECT_EQ(failures, 0);
    // Whatever was decided agrees with the solution; the trial itself was undone.
    for (size_t i = 0; i < v.grid().size(); ++i) {
        if (v.grid()[i] != 0) {
            ASSERT_EQ(v.grid()[i] == -1, input.solution[i] == 1) << i;
        }
    }
}

TEST(SolverDriver, BlackStepCarriesOverToTheNextVerification)
{
    const DerivedClues clues = cluesOf(pictureFromText({"#.", ".#"}), 2, 2);
    SearchMemory memory;
    verify(clues, true, memory);
    const int after = memory.blackStep;
    EXPECT_GE(after, 1);
    EXPECT_LE(after, 7);
    // A second verification keeps counting from there (it is not reset to 0).
    SearchMemory copy = memory;
    verify(clues, true, memory);
    EXPECT_NE(memory.blackStep, 0);
    Bench bench(clues);
    SolverDriver driver(bench.arrays, copy);
    driver.reset();
    EXPECT_EQ(driver.blackStep(), after);
}


// A seek that finds fewer than two solutions hands back to the trials, which go on as they would
// have without it. The seek binds arrays of its own: were the lines the trials had settled to come
// back unsettled, every later trial would visit every line, and on this 300 x 300 the trials would
// run out of work long before the cells that decide it.
TEST(SolverDriver, AFruitlessSeekLeavesTheTrialsAsTheyWere)
{
    const DerivedClues clues = cluesOf(test::randomPicture(300, 300, 0.68, 1), 300, 300);
    SearchMemory memory, other;
    Verification v(memory), without(other);
    without.options().seekSolutions = false;
    const VerificationReport r = verify(clues, true, memory, &v);
    const VerificationReport trialsOnly = verify(clues, true, other, &without);
    EXPECT_TRUE(v.driver()->seekAsked());
    EXPECT_FALSE(r.solutionsBySeek);
    EXPECT_FALSE(trialsOnly.gaveUp);
    EXPECT_FALSE(r.gaveUp);
    EXPECT_EQ(r.verdict, trialsOnly.verdict);
    EXPECT_EQ(r.trials, trialsOnly.trials);
    EXPECT_EQ(r.cellsByTrials, trialsOnly.cellsByTrials);
    EXPECT_EQ(v.grid(), without.grid());
}

// A complete grid fits the clues of its own picture, and no longer once any one cell is changed
// (its row then holds one black cell more or less), on grids of 1 to 70 cells a side, lines of 64
// black cells included.
TEST(GridMatchesClues, APictureFitsItsOwnCluesAndNotWithOneCellChanged)
{
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        const int w = seed % 10 == 0 ? 64 : 1 + int(seed * 7 % 70), h = 1 + int(seed * 13 % 70);
        const double share = seed % 10 == 0 ? 1.0 : 0.15 + 0.1 * double(seed % 8);
        const auto picture = test::randomPicture(w, h, share, 90000 + seed);
        const DerivedClues clues = cluesOf(picture, w, h);
        std::vector<int16_t> grid(picture.size());
        for (size_t i = 0; i < grid.size(); ++i)
            grid[i] = picture[i] == -1 ? int16_t(-1) : int16_t(1);
        EXPECT_TRUE(gridMatchesClues(grid, clues)) << "seed " << seed;
        int16_t& cell = grid[size_t(seed) * 31 % grid.size()];
        cell = cell == -1 ? int16_t(1) : int16_t(-1);
        EXPECT_FALSE(gridMatchesClues(grid, clues)) << "seed " << seed;
    }
}

} // namespace
} // namespace zem
