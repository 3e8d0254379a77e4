// Play input engine: cell requests, the undo history and its results, the snapshot copy.
#include "input_fixture.h"
#include "render/undo_log.h"

#include <climits>

using namespace zemtest;

namespace {

struct RequestCase {
    int16_t start;
    int32_t mode;
    int32_t result;
    int16_t end;
    int kind; // -1 when nothing is recorded
};

} // namespace

TEST(InputRequest, EveryRequestOnEveryCellState)
{
    const RequestCase cases[] = {
        {0, 1, 1, -1, 0},  {1, 1, 1, -1, 1},  {-1, 1, 0, -1, -1},
        {0, 2, 1, 1, 2},   {-1, 2, 1, 1, 3},  {1, 2, 0, 1, -1},
        {-1, 3, 1, 0, 4},  {1, 3, 1, 0, 5},   {0, 3, 0, 0, -1},
        {0, 0, 0, 0, -1},  {1, 4, 0, 1, -1},  {-1, -1, 0, -1, -1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << "start " << tc.start << " mode " << tc.mode);
        PlayBinding p(4, 3);
        p.cell(1, 2) = tc.start;
        ASSERT_EQ(HandMouseMove(tc.mode, p.unitX(1), p.unitY(2)), tc.result);
        EXPECT_EQ(p.cell(1, 2), tc.end);
        if (tc.kind < 0) {
            EXPECT_EQ(zem::undoLog().position(), 0);
            EXPECT_TRUE(p.target.blockIs(0, 0, p.target.dc.width, p.target.dc.height, kBackground));
            continue;
        }
        ASSERT_EQ(zem::undoLog().position(), 1);
        EXPECT_EQ(zem::undoLog().redoLimit(), 1);
        EXPECT_EQ(zem::undoLog().at(0).kind, tc.kind);
        EXPECT_EQ(zem::undoLog().at(0).column, 1);
        EXPECT_EQ(zem::undoLog().at(0).row, 2);
        EXPECT_TRUE(p.cellShows(1, 2, plainLook(tc.end)));
        // Only the cell square is drawn: its grid lines keep the background.
        EXPECT_EQ(p.target.at(p.cellX(1) - 1, p.cellY(2)), kBackground);
        EXPECT_EQ(p.target.at(p.cellX(1) + 9, p.cellY(2) + 9), kBackground);

        int32_t column = -1, row = -1;
        EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 10);
        EXPECT_EQ(p.cell(1, 2), tc.start);
        EXPECT_EQ(column, 1);
        EXPECT_EQ(row, 2);
        EXPECT_TRUE(p.cellShows(1, 2, plainLook(tc.start)));

        column = row = -1;
        EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), 10);
        EXPECT_EQ(p.cell(1, 2), tc.end);
        EXPECT_TRUE(p.cellShows(1, 2, plainLook(tc.end)));
        EXPECT_TRUE(p.canariesIntact());
    }
}

TEST(InputRequest, PositionsOutsideTheGridChangeNothing)
{
    PlayBinding p(5, 4, 2, 3);
    const std::vector<int16_t> before(p.storage);
    const std::pair<int32_t, int32_t> outside[] = {
        {1, 3}, {7, 3}, {2, 2}, {2, 7}, {-1, -1}, {0, 0},
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 3}, {2, INT_MAX},
    };
    for (auto [x, y] : outside)
        for (int mode = 1; mode <= 3; ++mode)
            EXPECT_EQ(HandMouseMove(mode, x, y), 0) << x << "," << y;
    EXPECT_EQ(p.storage, before);
    EXPECT_EQ(zem::undoLog().position(), 0);
    EXPECT_TRUE(p.target.blockIs(0, 0, p.target.dc.width, p.target.dc.height, kBackground));
    // The four corner cells are inside.
    EXPECT_EQ(HandMouseMove(1, 2, 3), 1);
    EXPECT_EQ(HandMouseMove(1, 6, 3), 1);
    EXPECT_EQ(HandMouseMove(1, 2, 6), 1);
    EXPECT_EQ(HandMouseMove(1, 6, 6), 1);
    EXPECT_TRUE(p.canariesIntact());
}

TEST(InputRequest, DrawingIsClippedToTheTarget)
{
    // Scrolled so that the grid hangs over every edge of a small target.
    PlayBinding p(6, 6, 1, 1, 20);
    Surface small(50, 40);
    Set_hDC(&small.dc);
    SetOffset(-35, -25);
    Set_gMove(-1);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            ASSERT_EQ(HandMouseMove(1 + (c + r) % 2, p.unitX(c), p.unitY(r)), 1);
    Surface mini(20, 30);
    for (int i = 0; i < 36; ++i) {
        int32_t column = -1, row = -1; // no guide: every cell is drawn plainly
        ASSERT_EQ(HandUnDo(&mini.dc, 7, &column, &row), i == 35 ? 10 : 0);
    }
    EXPECT_TRUE(small.guardIntact());
    EXPECT_TRUE(mini.guardIntact());
    // Cell (1, 1) lies at 20*2+1-35 = 6, 20*2+1-25 = 16: plain white after the undo.
    EXPECT_TRUE(small.blockIs(6, 16, 19, 19, kWhite));
}

TEST(InputUndo, ResultsAlongTheHistory)
{
    PlayBinding p(5, 5);
    int32_t column = 3, row = 4;
    // Empty history: both report -1 and leave the position arguments alone.
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), -1);
    EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), -1);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 4);

    ASSERT_EQ(HandMouseMove(1, p.unitX(0), p.unitY(0)), 1);
    ASSERT_EQ(HandMouseMove(2, p.unitX(1), p.unitY(0)), 1);
    ASSERT_EQ(HandMouseMove(1, p.unitX(2), p.unitY(4)), 1);
    EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), -1); // nothing undone yet

    const int32_t undoResults[] = {0, 0, 10, -1};
    const std::pair<int, int> undone[] = {{2, 4}, {1, 0}, {0, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), undoResults[i]) << i;
        EXPECT_EQ(column, undone[i].first);
        EXPECT_EQ(row, undone[i].second);
    }
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(p.cell(c, c == 2 ? 4 : 0), 0);

    const int32_t redoResults[] = {0, 0, 10, -1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), redoResults[i]) << i;
    EXPECT_EQ(p.cell(0, 0), -1);
    EXPECT_EQ(p.cell(1, 0), 1);
    EXPECT_EQ(p.cell(2, 4), -1);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 4);
}

TEST(InputUndo, NewRequestAfterUndoDiscardsTheRedo)
{
    PlayBinding p(5, 5);
    ASSERT_EQ(HandMouseMove(1, p.unitX(0), p.unitY(0)), 1);
    ASSERT_EQ(HandMouseMove(1, p.unitX(1), p.unitY(0)), 1);
    ASSERT_EQ(HandMouseMove(1, p.unitX(2), p.unitY(0)), 1);
    int32_t column = -1, row = -1;
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    ASSERT_EQ(HandMouseMove(2, p.unitX(4), p.unitY(4)), 1);
    column = row = 7;
    EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), -1);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(p.cell(1, 0), 0); // the undone changes stay undone
    EXPECT_EQ(p.cell(2, 0), 0);
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_EQ(column, 4);
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 10);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), -1);
}

TEST(InputUndo, HandInitEmptiesTheHistory)
{
    PlayBinding p(5, 5);
    ASSERT_EQ(HandMouseMove(1, p.unitX(0), p.unitY(0)), 1);
    ASSERT_EQ(HandMouseMove(1, p.unitX(1), p.unitY(0)), 1);
    int32_t column = -1, row = -1;
    ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    HandInit();
    EXPECT_EQ(zem::undoLog().position(), 0);
    EXPECT_EQ(zem::undoLog().redoLimit(), -1);
    EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), -1);
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), -1);
    EXPECT_EQ(p.cell(0, 0), -1); // the grid itself is the program's business
}

TEST(InputUndo, LastRowAndColumnOfAHundredByHundredGrid)
{
    PlayBinding p(100, 100, 3, 2, 10);
    ASSERT_EQ(HandMouseMove(1, p.unitX(99), p.unitY(99)), 1);
    ASSERT_EQ(HandMouseMove(2, p.unitX(0), p.unitY(99)), 1);
    ASSERT_EQ(HandMouseMove(1, p.unitX(99), p.unitY(0)), 1);
    ASSERT_EQ(HandMouseMove(2, p.unitX(98), p.unitY(99)), 1);
    ASSERT_EQ(HandMouseMove(3, p.unitX(99), p.unitY(99)), 1);

    const std::pair<int, int> expected[] = {{99, 99}, {98, 99}, {99, 0}, {0, 99}, {99, 99}};
    const int16_t restored[] = {-1, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        int32_t column = -1, row = -1;
        HandUnDo(nullptr, 0, &column, &row);
        EXPECT_EQ(column, expected[i].first) << i;
        EXPECT_EQ(row, expected[i].second) << i;
        EXPECT_EQ(p.cell(expected[i].first, expected[i].second), restored[i]) << i;
        EXPECT_TRUE(p.cellShows(expected[i].first, expected[i].second, plainLook(restored[i])));
    }
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 100; ++c)
            ASSERT_EQ(p.cell(c, r), 0) << c << "," << r;
    EXPECT_TRUE(p.canariesIntact());
}

// Change number i goes to cell i mod 100 of a 10 x 10 grid, black on even passes over the grid
// and white on odd ones, so every request changes its cell.
static void applyChange(PlayBinding& p, int i)
{
    const int cell = i % 100;
    const int pass = i / 100;
    ASSERT_EQ(HandMouseMove(pass % 2 == 0 ? 1 : 2, p.unitX(cell % 10), p.unitY(cell / 10)), 1) << i;
}

TEST(InputUndo, FullLogDropsItsOldestChangesOnTheNextRequest)
{
    PlayBinding p(10, 10, 1, 1, 4);
    for (int i = 0; i < 80000; ++i)
        applyChange(p, i);
    ASSERT_EQ(zem::undoLog().position(), 80000);
    // Pass 799 left every cell white; a white request changes nothing but still makes room.
    EXPECT_EQ(HandMouseMove(2, p.unitX(0), p.unitY(0)), 0);
    EXPECT_EQ(zem::undoLog().position(), 50000);
    EXPECT_EQ(zem::undoLog().redoLimit(), 50000);
    // The oldest entry left is change 30000: pass 300, cell 0, white to black.
    EXPECT_EQ(zem::undoLog().at(0).kind, zem::kWhiteToBlack);
    EXPECT_EQ(zem::undoLog().at(0).column, 0);

    int32_t column = -1, row = -1;
    // The first undo takes back change 79999 (cell 99 made white on pass 799).
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_EQ(column, 9);
    EXPECT_EQ(row, 9);
    EXPECT_EQ(p.cell(9, 9), -1);
    for (int i = 2; i < 50000; ++i)
        ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0) << i;
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 10);
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), -1);
    // Back at the state after change 29999: pass 299 (white) complete.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            ASSERT_EQ(p.cell(c, r), 1);
}

TEST(InputUndo, ChangingRequestOnAFullLogIsAppendedAfterTheDrop)
{
    PlayBinding p(10, 10, 1, 1, 4);
    for (int i = 0; i < 80000; ++i)
        applyChange(p, i);
    EXPECT_EQ(HandMouseMove(1, p.unitX(3), p.unitY(0)), 1);
    EXPECT_EQ(zem::undoLog().position(), 50001);
    EXPECT_EQ(zem::undoLog().redoLimit(), 50001);
    EXPECT_EQ(zem::undoLog().at(50000).kind, zem::kWhiteToBlack);
    EXPECT_EQ(zem::undoLog().at(50000).column, 3);
    EXPECT_EQ(zem::undoLog().at(49999).column, 9); // change 79999
    EXPECT_EQ(zem::undoLog().at(49999).row, 9);
    int32_t column = -1, row = -1;
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_EQ(p.cell(3, 0), 1);
    EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), 10);
    EXPECT_EQ(p.cell(3, 0), -1);
}

TEST(InputUndo, MiniatureSquareFollowsTheCell)
{
    PlayBinding p(6, 5);
    Surface mini(7 + 6 * 4, 23 + 5 * 4, kBackground);
    ASSERT_EQ(HandMouseMove(2, p.unitX(2), p.unitY(3)), 1);  // 0 -> white
    ASSERT_EQ(HandMouseMove(1, p.unitX(2), p.unitY(3)), 1);  // white -> black
    ASSERT_EQ(HandMouseMove(1, p.unitX(5), p.unitY(4)), 1);  // 0 -> black

    int32_t column = -1, row = -1;
    EXPECT_EQ(HandUnDo(&mini.dc, 4, &column, &row), 0); // (5, 4) back to undetermined: white
    EXPECT_TRUE(mini.blockIs(7 + 5 * 4, 23 + 4 * 4, 4, 4, kWhite));
    EXPECT_EQ(HandUnDo(&mini.dc, 4, &column, &row), 0); // (2, 3) back to white: white
    EXPECT_TRUE(mini.blockIs(7 + 2 * 4, 23 + 3 * 4, 4, 4, kWhite));
    mini.fill(kBackground);
    EXPECT_EQ(HandToTo(&mini.dc, 4, &column, &row), 0); // (2, 3) black again
    EXPECT_TRUE(mini.blockIs(7 + 2 * 4, 23 + 3 * 4, 4, 4, kBlack));
    // Nothing else of the miniature view is touched.
    int changed = 0;
    for (int y = 0; y < mini.dc.height; ++y)
        for (int x = 0; x < mini.dc.width; ++x)
            changed += mini.at(x, y) != kBackground;
    EXPECT_EQ(changed, 16);
    EXPECT_TRUE(mini.guardIntact());
}

TEST(InputCrossBeam, RequestAndUndoDrawHighlightedOnTheGuideLines)
{
    PlayBinding p(6, 6);
    p.bind(-1);
    ASSERT_EQ(HandMouseMove(1, p.unitX(2), p.unitY(2)), 1);
    EXPECT_TRUE(p.cellShows(2, 2, kBlackHighlightTile)); // drawn again under the mouse
    ASSERT_EQ(HandMouseMove(2, p.unitX(4), p.unitY(1)), 1);
    ASSERT_EQ(HandMouseMove(2, p.unitX(5), p.unitY(5)), 1);

    // (5, 5) is off the guide lines (column 2, row 1): plain.
    int32_t column = 2, row = 1;
    ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_TRUE(p.cellShows(5, 5, kWhite));
    // (4, 1) lies on guide row 1: highlighted blank.
    column = 2, row = 1;
    ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_TRUE(p.cellShows(4, 1, kHighlightBlank));
    // Redo of (4, 1) with the guide on column 4: highlighted cross.
    column = 4, row = -1;
    ASSERT_EQ(HandToTo(nullptr, 0, &column, &row), 0);
    EXPECT_TRUE(p.cellShows(4, 1, kCrossHighlightTile));

    // With CrossBeam off a cell on the given lines is still redrawn, plainly.
    Set_gMove(0);
    column = 4, row = 1;
    ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_TRUE(p.cellShows(4, 1, kWhite));
    ASSERT_EQ(HandMouseMove(1, p.unitX(0), p.unitY(0)), 1);
    EXPECT_TRUE(p.cellShows(0, 0, kBlackTile));
}

TEST(InputSnapshot, CopiesTheGridBothWaysWithoutTouchingTheHistory)
{
    PlayBinding p(7, 3);
    for (int i = 0; i < 21; ++i)
        p.grid()[i] = static_cast<int16_t>(i % 3 - 1);
    ASSERT_EQ(HandMouseMove(2, p.unitX(0), p.unitY(0)), 1);
    std::vector<int16_t> snapshot(21 + 1, 99);
    StokChe(snapshot.data());
    EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.begin() + 21, p.grid()));
    EXPECT_EQ(snapshot[21], 99);
    for (int i = 0; i < 21; ++i)
        p.grid()[i] = 0;
    CheMoto(snapshot.data());
    EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.begin() + 21, p.grid()));
    EXPECT_EQ(zem::undoLog().position(), 1);
    EXPECT_TRUE(p.canariesIntact());
    EXPECT_TRUE(p.target.blockIs(0, 0, p.target.dc.width, p.cellY(0) - 1, kBackground));
}

TEST(InputPutCheck, InvertsTheSquareIgnoringOffsetAndClueAreas)
{
    PlayBinding p(4, 4, 2, 2, 10, 13, 17);
    p.target.set(11, 21, 0xFF102030u);
    PutCheck(1, 2);
    EXPECT_EQ(p.target.at(11, 21), 0xFFEFDFCFu);
    EXPECT_TRUE(p.target.blockIs(12, 21, 8, 9, 0xFFEDCBA9u)); // inverted background
    EXPECT_EQ(p.target.at(10, 21), kBackground);
    EXPECT_EQ(p.target.at(20, 21), kBackground);
    PutCheck(1, 2);
    EXPECT_EQ(p.target.at(11, 21), 0xFF102030u);
    EXPECT_TRUE(p.target.blockIs(12, 21, 8, 9, kBackground));
    // The target is (2 + 4) * 10 + 1 + 13 = 74 wide: square 7 covers x 71 ... 79, only partly on it.
    PutCheck(7, 0);
    PutCheck(100, -3); // off the target
    EXPECT_TRUE(p.target.blockIs(71, 1, 3, 9, 0xFFEDCBA9u));
    EXPECT_EQ(p.target.at(70, 1), kBackground);
    EXPECT_TRUE(p.target.guardIntact());
}

TEST(InputUndo, EntriesOfALargerGridNeverWriteOutsideTheGridBoundNow)
{
    PlayBinding small(5, 5);
    PlayBinding big(10, 10); // bound last, with an empty history
    ASSERT_EQ(HandMouseMove(1, big.unitX(8), big.unitY(9)), 1);
    // The smaller grid is bound without emptying the history.
    InitTable(5, 5, 2, 3, 10, small.grid(), 1, small.grid());
    Set_hDC(&small.target.dc);
    const std::vector<int16_t> before(small.storage);
    int32_t column = -1, row = -1;
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), 10);
    EXPECT_EQ(column, 8);
    EXPECT_EQ(row, 9);
    EXPECT_EQ(HandToTo(nullptr, 0, &column, &row), 10);
    EXPECT_EQ(small.storage, before);
    EXPECT_EQ(big.cell(8, 9), -1); // the grid no longer bound is not touched either
    EXPECT_TRUE(small.target.guardIntact());
    EXPECT_TRUE(small.target.blockIs(0, 0, small.target.dc.width, small.target.dc.height, kBackground));
}

namespace {

// One drag: a press (HandStroke) and the cell requests it makes, in order.
struct Drag {
    int32_t mode;
    std::vector<std::pair<int, int>> cells;
};

std::vector<int16_t> gridOf(PlayBinding& p)
{
    return std::vector<int16_t>(p.grid(), p.grid() + p.width * p.height);
}

// Undoes (redo = false) or redoes one whole stroke by the counts; returns the engine calls made.
int stepStroke(bool redo)
{
    const int32_t count = redo ? HandStrokeToToCount() : HandStrokeUnDoCount();
    int32_t column = -1, row = -1;
    for (int32_t i = 0; i < count; ++i)
        EXPECT_NE(redo ? HandToTo(nullptr, 0, &column, &row) : HandUnDo(nullptr, 0, &column, &row), -1);
    return count;
}

} // namespace

TEST(InputStroke, StrokeStepsMatchTheCellStepsOfTheSameDrags)
{
    // Drags that overlap, revisit their own cells, change nothing at their press, or nothing at all.
    const std::vector<Drag> drags = {
        {1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {2, {{3, 0}, {3, 1}, {3, 2}}},            // turns a black cell white
        {1, {{0, 0}, {0, 1}, {0, 2}}},            // the press lands on a black cell: no change there
        {3, {{0, 1}, {1, 1}}},                    // (1, 1) is undetermined already
        {1, {{4, 4}}},
        {2, {{4, 4}, {4, 4}}},                    // a cell requested twice in one drag
        {3, {{2, 2}}},                            // changes nothing: no stroke at all
        {1, {{1, 3}, {2, 3}, {3, 3}, {2, 3}, {1, 3}}},
    };
    PlayBinding p(5, 5);
    std::vector<std::vector<int16_t>> after{gridOf(p)};
    std::vector<int> changes;
    for (const Drag& d : drags) {
        HandStroke();
        int changed = 0;
        for (auto [c, r] : d.cells)
            changed += HandMouseMove(d.mode, p.unitX(c), p.unitY(r));
        if (changed > 0) {
            after.push_back(gridOf(p));
            changes.push_back(changed);
        }
    }
    const std::vector<int16_t> end = gridOf(p);

    // Stroke by stroke back to the start: each step lands on the grid before that drag.
    for (size_t i = changes.size(); i-- > 0;) {
        EXPECT_EQ(stepStroke(false), changes[i]) << i;
        EXPECT_EQ(gridOf(p), after[i]) << i;
    }
    EXPECT_EQ(HandStrokeUnDoCount(), 0);
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(stepStroke(true), changes[i]) << i;
        EXPECT_EQ(gridOf(p), after[i + 1]) << i;
    }
    EXPECT_EQ(HandStrokeToToCount(), 0);

    // The same history walked cell by cell reaches the same grids at the stroke boundaries.
    int32_t column = -1, row = -1;
    for (size_t i = changes.size(); i-- > 0;) {
        for (int k = 0; k < changes[i]; ++k)
            ASSERT_NE(HandUnDo(nullptr, 0, &column, &row), -1);
        EXPECT_EQ(gridOf(p), after[i]) << i;
    }
    EXPECT_EQ(HandUnDo(nullptr, 0, &column, &row), -1);
    for (size_t i = 0; i < changes.size(); ++i)
        for (int k = 0; k < changes[i]; ++k)
            ASSERT_NE(HandToTo(nullptr, 0, &column, &row), -1);
    EXPECT_EQ(gridOf(p), end);
}

TEST(InputStroke, CellStepsInsideAStrokeLeaveTheRestOfItToTheStrokeStep)
{
    PlayBinding p(5, 5);
    HandStroke();
    for (int c = 0; c < 4; ++c)
        ASSERT_EQ(HandMouseMove(1, p.unitX(c), p.unitY(0)), 1);
    HandStroke();
    for (int r = 1; r < 4; ++r)
        ASSERT_EQ(HandMouseMove(2, p.unitX(0), p.unitY(r)), 1);
    int32_t column = -1, row = -1;
    ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0); // one cell of the second stroke
    EXPECT_EQ(HandStrokeUnDoCount(), 2);                // the rest of it
    EXPECT_EQ(HandStrokeToToCount(), 1);                // only the undone cell can be redone
    ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    ASSERT_EQ(HandUnDo(nullptr, 0, &column, &row), 0);
    EXPECT_EQ(HandStrokeUnDoCount(), 4);
    EXPECT_EQ(HandStrokeToToCount(), 3);
    ASSERT_EQ(HandToTo(nullptr, 0, &column, &row), 0);
    EXPECT_EQ(HandStrokeToToCount(), 2); // redo stops at the end of the stroke it is in

    // A change after undos ends the redo; without a new mark it joins the stroke it follows.
    ASSERT_EQ(HandMouseMove(1, p.unitX(4), p.unitY(4)), 1);
    EXPECT_EQ(HandStrokeToToCount(), 0);
    EXPECT_EQ(HandStrokeUnDoCount(), 2);

    HandInit();
    EXPECT_EQ(HandStrokeUnDoCount(), 0);
    EXPECT_EQ(HandStrokeToToCount(), 0);
    ASSERT_EQ(HandMouseMove(1, p.unitX(2), p.unitY(2)), 1); // the first change after HandInit begins one
    ASSERT_EQ(HandMouseMove(1, p.unitX(2), p.unitY(3)), 1);
    EXPECT_EQ(HandStrokeUnDoCount(), 2);
}

TEST(InputStroke, AStrokeCutByTheFullLogEndsAtTheOldestKeptChange)
{
    PlayBinding p(10, 10, 1, 1, 4);
    HandStroke();
    for (int i = 0; i < 80000; ++i)
        applyChange(p, i);
    EXPECT_EQ(HandMouseMove(2, p.unitX(0), p.unitY(0)), 0); // makes room: 50000 kept
    EXPECT_EQ(HandStrokeUnDoCount(), 50000);
    HandStroke();
    ASSERT_EQ(HandMouseMove(1, p.unitX(0), p.unitY(0)), 1);
    EXPECT_EQ(HandStrokeUnDoCount(), 1);
}
