// The techniques and line routines on single lines, as tables of clues, cells before, cells
// after and whether a contradiction is raised. Every row runs on a row and, mirrored into a
// column, on the column twin.
#include "solver/line.h"
#include "solver_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace solvertest;

namespace {

// The text of what before its first colon names the technique under test, for example "MoreHalf".
struct Case {
    const char* what;
    Clues clues;
    const char* before;
    const char* after;
    bool contradiction;
};

// Returns nullptr for an unknown name; runTable then stops that test through ASSERT_NE.
void (*techniqueByName(const std::string& name))()
{
    for (const auto& t : techniques())
        if (name == t.name)
            return t.run;
    return nullptr;
}

// Each case runs twice: once on a one-row grid and once on a one-column grid built from the same
// text. Each grid binds itself when constructed, so run() acts on the grid in the current scope.
void runTable(const std::vector<Case>& table)
{
    for (const Case& c : table) {
        const std::string what = c.what;
        const std::string name = what.substr(0, what.find(':'));
        auto run = techniqueByName(name);
        ASSERT_NE(run, nullptr) << what;
        {
            SolverGrid g = SolverGrid::row(c.clues, c.before);
            run();
            EXPECT_EQ(g.rowText(0), c.after) << what << " (row)";
            EXPECT_EQ(g.contradiction() != 0, c.contradiction) << what << " (row)";
        }
        {
            SolverGrid g = SolverGrid::column(c.clues, c.before);
            run();
            EXPECT_EQ(g.columnText(0), c.after) << what << " (column)";
            EXPECT_EQ(g.contradiction() != 0, c.contradiction) << what << " (column)";
        }
    }
}

} // namespace

TEST(SolverTechniques, CountsEdgesAndPairs)
{
    // MoreHalf works by overlap. Clue {7} in 10 cells packs at 0-6 leftmost and 3-9 rightmost, so
    // cells 3-6 are black. For {3, 5}, the 3 spans 0-2 or 1-3 and the 5 spans 4-8 or 5-9, giving
    // ".##..####.".
    runTable({
        {"MoreHalf: one long clue overlaps in the middle", {7}, "..........", "...####...", false},
        {"MoreHalf: two clues overlap each", {3, 5}, "..........", ".##..####.", false},
        {"MoreHalf: nothing overlaps for short clues", {2, 2}, "..........", "..........", false},
        {"MoreHalf: packing that does not fit", {4, 4}, "....x.x...", "....x.x...", true},
        {"MoreHalf: white cells push the packing", {3}, "x...x.....", "x...x.....", false},
        {"MoreHalf: open segment after a closed run", {2, 3}, "##x.......", "##x.......", false},
        {"MoreHalf: white cells leave one place for the block", {3}, ".x...x.x..", ".x###x.x..", false},
        {"cYousoSu: one group per clue", {2, 3}, ".#.....#..", ".#.xx..#..", false},
        {"cYousoSu: counts differ, the line is left", {1, 1, 1}, ".#........", ".#........", false},
        {"cYousoSu: a group is filled towards the clue's reach", {4}, "...#.#....", "xx.###.xxx", false},
        {"cHashiKara: the run nearest the left end is the first clue", {3, 2}, "..##......", "x.##......", false},
        {"cHashiKara: the run nearest the right end is the last clue", {2, 3}, "......##..", "......##.x", false},
        {"cHashiKara: white cell first leaves the line", {2, 1}, "..x.#.....", "..x.#.....", false},
        {"cTwoYou: single first clue keeps the cell before a black white", {1, 3}, "..#.......", ".x#.......", false},
        {"cTwoYou: single last clue, mirrored", {3, 1}, ".......#..", ".......#x.", false},
        {"cTwoYou: second clue grows to its earliest end", {2, 3}, ".#.#......", ".#.###....", false},
        {"cTwoYou: a lone remaining clue is left alone", {5}, "..........", "..........", false},
    });
}

TEST(SolverTechniques, ExtremesGapsAndOverlaps)
{
    // With clues {2, 2}, a run of 2 already has the greatest clue length, so both of its
    // neighbours become white. A run of 3 can match no clue and is a contradiction.
    runTable({
        {"cMaxElement: a run at its longest candidate is closed", {2, 2}, "...##.....", "..x##x....", false},
        {"cMaxElement: a joining cell that would be too long", {2, 2}, "..#.#.....", "..#x#.....", false},
        {"cMaxElement: a run longer than any clue", {2, 2}, "..###.....", "..###.....", true},
        {"cMinElement: a run grows to the shortest clue from the white", {4}, "x.#.......", "x.###.....", false},
        {"cMinElement: mirrored from a white on the right", {4}, ".......#.x", ".....###.x", false},
        {"cNoMid: a gap shorter than every clue becomes white", {3, 3}, "....x..x....", "....xxxx....", false},
        {"cNoMid: a gap that holds a clue stays", {2, 3}, "....x..x....", "....x..x....", false},
        {"cMoreMoreHalf: an identified first run whitens before it", {2, 5}, ".##.......", "x##x......", false},
        {"cMoreMoreHalf: a run filling its space must equal a clue", {2, 2}, "...x###x....", "...x###x....", true},
        {"cMoreMoreHalf: last clue identified whitens after it", {5, 2}, ".......##.", "......x##x", false},
    });
}

TEST(SolverTechniques, CompleteLinesAreNeitherVisitedNorWritten)
{
    // row() also marks every column complete, so with the single row flagged -1 no line is open
    // for any technique.
    for (const auto& t : techniques()) {
        SolverGrid g = SolverGrid::row({2}, "..........");
        g.rowFlags()[0] = -1;
        t.run();
        EXPECT_EQ(g.rowText(0), "..........") << t.name;
        EXPECT_EQ(g.changed(), 0) << t.name;
        EXPECT_EQ(g.contradiction(), 0) << t.name;
    }
}

TEST(SolverTechniques, AContradictionAlreadyRaisedStopsEveryTechnique)
{
    for (const auto& t : techniques()) {
        // Without the preset contradiction, MoreHalf alone would blacken cells 3-6 of this line.
        SolverGrid g = SolverGrid::row({7}, "..........");
        g.contradiction() = -1;
        t.run();
        EXPECT_EQ(g.rowText(0), "..........") << t.name;
    }
}

TEST(SolverTechniques, ColumnsAreSweptAfterRows)
{
    // 3 x 3 with a full middle row and a full middle column: overlap in both directions.
    SolverGrid g(3, 3, {{1}, {3}, {1}}, {{1}, {3}, {1}});
    // A single call settles both directions. Clue 3 fills the middle row, while clue 1 in three
    // cells overlaps nothing; the middle column's clue 3 then gives the black cells in rows 0 and
    // 2.
    MoreHalf();
    EXPECT_EQ(g.rowText(0), ".#.");
    EXPECT_EQ(g.rowText(1), "###");
    EXPECT_EQ(g.rowText(2), ".#.");
    EXPECT_EQ(g.contradiction(), 0);
}

// ---------------------------------------------------------------------------------------------
// Line routines

namespace {

// g is declared first, so the grid is built and bound before the constructor body reserves work
// and takes the row line.
struct RoutineGrid {
    SolverGrid g;
    zem::solver::Line line;
    zem::solver::LineView view;
    zem::solver::Visit visit;

    RoutineGrid(const Clues& clues, const std::string& cells) : g(SolverGrid::row(clues, cells))
    {
        // The work is reserved before the visit, in the same order as the allocation test uses.
        zem::solver::reserveWork();
        zem::solver::reserveTechniqueWork();
        line = zem::solver::rowLine(0);
        // The visit may already write cells, such as edge extensions or a completing check, so
        // tests read the text after construction.
        visit = zem::solver::lineVisit(line, view);
    }
};

} // namespace

TEST(SolverRoutines, LineCheckCompletesByCounting)
{
    struct Row {
        Clues clues;
        const char* before;
        const char* after;
        bool contradiction;
        bool complete;
    };
    // An empty clue list turns the whole line white and marks it complete.
    const Row rows[] = {
        {{3, 1}, "###..#....", "###xx#xxxx", false, true},
        {{2, 1}, "#.##......", "#x##xxxxxx", true, false},
        {{2, 2}, "xx..xx..xx", "xx##xx##xx", false, true},
        {{2}, "###.......", "###.......", true, false},
        {{2, 2}, "#.........", "#.........", false, false},
        {{}, "..........", "xxxxxxxxxx", false, true},
    };
    for (const Row& r : rows) {
        SolverGrid g = SolverGrid::row(r.clues, r.before);
        zem::solver::cRowCheck(0);
        EXPECT_EQ(g.rowText(0), r.after) << r.before;
        EXPECT_EQ(g.contradiction() != 0, r.contradiction) << r.before;
        EXPECT_EQ(g.rowFlags()[0] == -1, r.complete) << r.before;
    }
    // Out of range is a contradiction; the column twin counts the same way.
    SolverGrid g = SolverGrid::column({3, 1}, "###..#....");
    zem::solver::cColCheck(0);
    EXPECT_EQ(g.columnText(0), "###xx#xxxx");
    EXPECT_EQ(g.columnFlags()[0], -1);
    zem::solver::cRowCheck(5);
    EXPECT_EQ(g.contradiction(), -1);
}

TEST(SolverRoutines, LineVisitOfANearlyDeterminedLineChecksIt)
{
    // Every run is already placed and a single cell is left, so the visit finishes the line itself
    // and reports Skip.
    RoutineGrid r({2, 1}, "##x#xxxxx.");
    EXPECT_EQ(r.visit, zem::solver::Visit::Skip);
    EXPECT_EQ(r.g.rowText(0), "##x#xxxxxx");
    EXPECT_EQ(r.g.rowFlags()[0], -1);
}

TEST(SolverRoutines, LineVisitComputesTheView)
{
    // The run of 1 at cell 0, closed by the white at cell 1, uses up the first clue, giving left 2
    // and leftCount 1; the run at cell 11 with the white at 10 does the same from the right.
    RoutineGrid r({1, 2, 1}, "#x........x#");
    ASSERT_EQ(r.visit, zem::solver::Visit::Work);
    EXPECT_EQ(r.view.left, 2);
    EXPECT_EQ(r.view.right, 9);
    EXPECT_EQ(r.view.leftCount, 1);
    EXPECT_EQ(r.view.rightCount, 1);
    EXPECT_EQ(r.view.lastClue, 2);
}

TEST(SolverRoutines, EdgeExtensionCompletesTouchingRuns)
{
    // Clues 3 2, cell 0 white and cell 1 black: the visit's extension makes 2 and 3 black and 4 white.
    RoutineGrid r({3, 2}, "x#........");
    ASSERT_EQ(r.visit, zem::solver::Visit::Work);
    EXPECT_EQ(r.g.rowText(0), "x###x.....");
    EXPECT_EQ(r.view.left, 5);
    EXPECT_EQ(r.view.leftCount, 1);

    struct Row {
        Clues clues;
        const char* before;
        const char* after;
        bool contradiction;
    };
    // In "x##.#x....", the white cells at 0 and 5 bound the span 1-4, and the clue 4 fills it
    // completely.
    const Row rows[] = {
        {{2, 3}, "........#x", ".....x###x", false},   // right side
        {{2}, "#.........", "##xxxxxxxx", false},       // last clue placed: the check completes the line
        {{1}, "##........", "##........", true},        // run longer than its clue
        {{2, 2}, "##x##x##..", "##x##x##..", true},    // more runs than clues
        {{4}, "x##.#x....", "x####xxxxx", false},
        {{1, 2}, "x#.......#", "x#xxxxxx##", false},  // both sides, then the check
    };
    for (const Row& row : rows) {
        RoutineGrid rg(row.clues, row.before);
        EXPECT_EQ(rg.g.rowText(0), row.after) << row.before;
        EXPECT_EQ(rg.g.contradiction() != 0, row.contradiction) << row.before;
    }
}

TEST(SolverRoutines, OverlapOfPackings)
{
    struct Row {
        Clues clues;
        const char* before;
        int left, right, first, last;
        const char* after;
        int32_t result;
    };
    // left and right bound the cells and first and last the clue indices. For {3, 5} on cells 4-9
    // with only clue 1, the 5 spans 4-8 or 5-9, so cells 5-8 become black. When first is greater
    // than last, no clue is packed.
    const Row rows[] = {
        {{3, 5}, "..........", 0, 9, 0, 1, ".##..####.", 0},
        {{3, 5}, "..........", 4, 9, 1, 1, ".....####.", 0},
        {{3}, "x.........", 1, 9, 0, 0, "x.........", 0},
        {{2, 2}, "....#.....", 0, 9, 0, 1, "....#.....", 0},
        {{4, 4}, "....x.x...", 0, 9, 0, 1, "....x.x...", -1},
        {{3, 3}, "..........", 0, 9, 1, 0, "..........", 0}, // no clue in range
        {{2, 3}, ".#..x.....", 0, 3, 0, 0, ".#..x.....", 0},
    };
    for (const Row& row : rows) {
        SolverGrid g = SolverGrid::row(row.clues, row.before);
        zem::solver::reserveWork();
        zem::solver::reserveTechniqueWork();
        const auto line = zem::solver::rowLine(0);
        const int32_t result = zem::solver::lineOverlap(line, row.left, row.right, row.first, row.last);
        EXPECT_EQ(result, row.result) << row.before;
        // A result of -1 must come with a raised contradiction, and any other result without one.
        EXPECT_EQ(g.contradiction() != 0, row.result == -1) << row.before;
        EXPECT_EQ(g.rowText(0), row.after) << row.before << " first " << row.first;
    }
}

TEST(SolverRoutines, ClueRangeOfOneCell)
{
    struct Row {
        Clues clues;
        const char* before;
        int x;
        int lower, upper;
        const char* after;
        bool contradiction;
    };
    // lower and upper are the indices of the first and last clues that can cover cell x. With {2,
    // 2}, cell 0 can only be clue 0, cell 9 only clue 1, and cell 4 either.
    const Row rows[] = {
        {{2, 2}, "..........", 0, 0, 0, "..........", false},
        {{2, 2}, "..........", 9, 1, 1, "..........", false},
        {{2, 2}, "..........", 4, 0, 1, "..........", false},
        {{3, 3}, "..#.......", 2, 0, 0, "..#.......", false},
        // The only clue covers cell 2, so it cannot reach cell 7.
        {{4}, "x.#.......", 7, 0, 0, "x.#....x..", false},
        {{1, 1}, "#x#x......", 6, 0, 1, "#x#xxxxxxx", false},
    };
    for (const Row& row : rows) {
        RoutineGrid r(row.clues, row.before);
        // When the visit has already settled the line, there is no view to query, so only the
        // resulting text is compared.
        if (r.visit != zem::solver::Visit::Work) {
            EXPECT_EQ(r.g.rowText(0), row.after) << row.before;
            continue;
        }
        const auto range = zem::solver::lineRange(r.line, r.view, row.x);
        EXPECT_EQ(r.g.rowText(0), row.after) << row.before << " x " << row.x;
        EXPECT_EQ(r.g.contradiction() != 0, row.contradiction) << row.before;
        // The range is compared only when the call wrote nothing; when it wrote cells, the text
        // alone is checked.
        if (std::string(row.before) == row.after) {
            EXPECT_EQ(range.lower, row.lower) << row.before << " x " << row.x;
            EXPECT_EQ(range.upper, row.upper) << row.before << " x " << row.x;
        }
    }
}

// The techniques size their own work only when they first run on a shape: a grid bigger than any
// before, met first by the complete pass alone (which sizes nothing of theirs), must give them
// the same cells and the same counts as a second run on it, and the cells of the complete pass.
TEST(SolverTechniques, AShapeTheCompletePassMetFirstGivesTheSameRunTwice)
{
    std::mt19937 rng(77);
    std::bernoulli_distribution black(0.8);
    // The statistics are cumulative, so each run returns differences: one count per source, then
    // lines visited, then lines looked at.
    auto run = [](SolverGrid& g, bool withTechniques) {
        ZemSolverStats before{}, after{};
        GetSolverStats(&before);
        ZeroInit();
        do {
            g.changed() = 0;
            if (withTechniques)
                for (const auto& t : techniques())
                    t.run();
            cLineSolve();
        } while (g.changed() != 0 && g.contradiction() == 0);
        GetSolverStats(&after);
        std::vector<uint64_t> counts;
        for (int s = 0; s < ZEM_SOLVER_SOURCES; ++s)
            counts.push_back(after.cells[s] - before.cells[s]);
        counts.push_back(after.linesVisited - before.linesVisited);
        counts.push_back(after.linesLooked - before.linesLooked);
        return counts;
    };
    uint64_t techniqueCells = 0;
    for (int side = 120; side <= 200; side += 40) {
        // Heights are side + 7, so the grids are never square and row and column sizes differ.
        const int w = side, h = side + 7;
        std::vector<int8_t> pic(size_t(w) * size_t(h));
        for (auto& v : pic)
            v = black(rng);
        SolverGrid alone = SolverGrid::fromPicture(w, h, pic);
        // A run without techniques: only the complete pass, which gives the reference cells.
        run(alone, false);
        SolverGrid first = SolverGrid::fromPicture(w, h, pic);
        const std::vector<uint64_t> counts = run(first, true);
        SolverGrid again = SolverGrid::fromPicture(w, h, pic);
        EXPECT_EQ(run(again, true), counts) << side;
        EXPECT_EQ(first.cells(), alone.cells()) << side;
        EXPECT_EQ(again.cells(), alone.cells()) << side;
        // Count entries 2 to 9 are summed; the total has to exceed 1000, so the equalities above
        // are checked on runs in which those entries counted cells.
        for (int t = 2; t < 10; ++t)
            techniqueCells += counts[size_t(t)];
    }
    EXPECT_GT(techniqueCells, 1000u);
}
