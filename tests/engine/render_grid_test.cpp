// Full repaint: cells, clue placement and grid lines at exact pixels.
#include "render_fixture.h"

using namespace zemtest;

namespace {

struct GridRepaint : RenderFixture {};

constexpr SheetPos kTileRow2{0, 38}; // TileColumn 0 at CellSize 20, TileRow 2

} // namespace

TEST_F(GridRepaint, CellsAreTileSquaresOnePixelInsideTheirLines)
{
    bind();
    cell(0, 0) = -1;
    cell(3, 2) = 1;
    cell(2, 0) = 5; // not a cell code: nothing drawn
    cell(11, 9) = -1;
    cPutNumber3VB(rowMarks.data(), columnMarks.data());

    EXPECT_EQ(cellSource(cellX(0), cellY(0)), kTileRow2);
    EXPECT_EQ(cellSource(cellX(3), cellY(2)), (SheetPos{108, 38}));
    EXPECT_EQ(cellSource(cellX(11), cellY(9)), kTileRow2);
    EXPECT_TRUE(squareIs(cellX(1), cellY(0), kBackdrop)); // undetermined: left as the caller cleared it
    EXPECT_TRUE(squareIs(cellX(2), cellY(0), kBackdrop));
    // (80, 60) is the grid's top-left corner: the square starts at (81, 61) and ends at (99, 79).
    EXPECT_EQ(cellX(0), 81);
    EXPECT_EQ(cellY(0), 61);
    EXPECT_EQ(px(80, 70), kBlackPx);   // thick line left of the cell
    EXPECT_EQ(px(90, 60), kBlackPx);   // thick line above it
    EXPECT_EQ(px(100, 71), kBackdrop); // dotted line right of it: odd y is a gap
    EXPECT_EQ(px(100, 72), kDotColour);
    EXPECT_EQ(px(90, 80), kDotColour); // dotted line below (even x)
    EXPECT_EQ(px(91, 80), kBackdrop);
}

TEST_F(GridRepaint, ShadowGridIsShownWhileQuiet)
{
    bind();
    cell(0, 0) = 1;
    shadow[0] = -1;
    quiet = -1;
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    EXPECT_EQ(cellSource(cellX(0), cellY(0)), kTileRow2);
    quiet = 0;
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    EXPECT_EQ(cellSource(cellX(0), cellY(0)), (SheetPos{108, 38}));
}

TEST_F(GridRepaint, RowCluesAreAlignedToTheGridWithMarksByPosition)
{
    bind();
    rowClue(0, 0) = 3;
    rowClue(1, 0) = 1;
    rowMark(0, 2) = -1; // the 3 is shown at position 2
    rowClue(0, 2) = 23;
    rowClue(0, 3) = 1;
    rowClue(1, 3) = 2;
    rowClue(2, 3) = 3;
    rowClue(3, 3) = 45;
    rowMark(1, 3) = 1; // empty row, mark on its "0"
    cPutNumber3VB(rowMarks.data(), columnMarks.data());

    const int y0 = cellY(0);
    EXPECT_TRUE(squareIs(areaX(0), y0, kWhitePx));
    EXPECT_TRUE(squareIs(areaX(1), y0, kWhitePx));
    EXPECT_EQ(cellSource(areaX(2), y0), (SheetPos{190, 57})); // 3, marked quadrant
    EXPECT_EQ(cellSource(areaX(3), y0), (SheetPos{0, 19}));   // 1, plain

    // A row without clues: white, then "0" in the last position.
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(squareIs(areaX(p), cellY(1), kWhitePx)) << p;
    EXPECT_EQ(cellSource(areaX(3), cellY(1)), (SheetPos{190, 0}));

    EXPECT_EQ(cellSource(areaX(3), cellY(2)), (SheetPos{38, 57})); // 23 is one glyph: column 2, row 3
    EXPECT_EQ(cellSource(areaX(0), cellY(3)), (SheetPos{0, 19}));
    EXPECT_EQ(cellSource(areaX(1), cellY(3)), (SheetPos{0, 38}));
    EXPECT_EQ(cellSource(areaX(2), cellY(3)), (SheetPos{0, 57}));
    EXPECT_EQ(cellSource(areaX(3), cellY(3)), (SheetPos{76, 95}));
}

TEST_F(GridRepaint, ColumnCluesCountFromTheTop)
{
    bind();
    columnClue(0, 0) = 2;
    columnClue(1, 0) = 10;
    columnMark(2, 1) = -1; // empty column 1, mark on its "0"
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    EXPECT_TRUE(squareIs(cellX(0), areaY(0), kWhitePx));
    EXPECT_EQ(cellSource(cellX(0), areaY(1)), (SheetPos{0, 38}));
    EXPECT_EQ(cellSource(cellX(0), areaY(2)), (SheetPos{19, 0}));
    EXPECT_TRUE(squareIs(cellX(1), areaY(0), kWhitePx));
    EXPECT_TRUE(squareIs(cellX(1), areaY(1), kWhitePx));
    EXPECT_EQ(cellSource(cellX(1), areaY(2)), (SheetPos{190, 0}));
}

TEST_F(GridRepaint, GlyphsSmallerThanTheCellAreCopiedAtGlyphSize)
{
    cellSize = 22; // after SetBitmap(20) the glyph size stays 19
    SetBitmap(20);
    bind();
    rowClue(0, 0) = 7;
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    EXPECT_EQ(squareSource(*target, areaX(3), cellY(0), 19), (SheetPos{0, 133}));
    EXPECT_EQ(px(areaX(3) + 19, cellY(0)), kBackdrop);
    EXPECT_EQ(px(areaX(3), cellY(0) + 19), kBackdrop);
}

struct GridLines : RenderFixture, ::testing::WithParamInterface<int> {};

// Widths and heights of 10 end in a thick outer line, of 12 in a dotted one.
TEST_P(GridLines, DottedAndThickLinesAndTheEmptyCorner)
{
    width = height = GetParam();
    bind();
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    const int cs = cellSize, gx = rowDepth * cs, gy = columnDepth * cs;
    const int right = (rowDepth + width) * cs, bottom = (columnDepth + height) * cs;

    // The corner above the row clues and left of the column clues is untouched.
    for (int y = 0; y < gy; ++y)
        for (int x = 0; x < gx; ++x)
            ASSERT_EQ(px(x, y), kBackdrop) << x << "," << y;

    // Thick lines every five grid lines, horizontal across the whole width, vertical over the
    // whole height and one pixel longer at the bottom.
    for (int m = 0; 5 * m <= height; ++m) {
        const int y = gy + 5 * m * cs;
        EXPECT_EQ(px(0, y), kBlackPx) << y;
        EXPECT_EQ(px(right - 1, y), kBlackPx) << y;
    }
    for (int m = 0; 5 * m <= width; ++m) {
        const int x = gx + 5 * m * cs;
        EXPECT_EQ(px(x, 0), kBlackPx) << x;
        EXPECT_EQ(px(x, bottom), kBlackPx) << x;
        EXPECT_EQ(px(x, bottom + 1), kBackdrop) << x;
    }
    // Outer lines: thick only for a multiple of five.
    const bool outerThick = width % 5 == 0;
    EXPECT_EQ(px(right, 2), outerThick ? kBlackPx : kDotColour);
    EXPECT_EQ(px(right, 3), outerThick ? kBlackPx : kBackdrop);
    EXPECT_EQ(px(right, bottom), outerThick ? kBlackPx : kDotColour);
    EXPECT_EQ(px(right + 0, bottom + 1), kBackdrop);
    EXPECT_EQ(px(2, bottom), outerThick ? kBlackPx : kDotColour);
    EXPECT_EQ(px(3, bottom), outerThick ? kBlackPx : kBackdrop);
    EXPECT_EQ(px(right, bottom + 1), kBackdrop);

    // Dotted lines inside the column-clue area start at the grid's left line, inside the
    // row-clue area at the grid's top line.
    EXPECT_EQ(px(gx + 2, 0), kDotColour);
    EXPECT_EQ(px(gx + 3, 0), kBackdrop);
    EXPECT_EQ(px(gx + 2, cs), kDotColour);
    EXPECT_EQ(px(0, gy + 2), kDotColour);
    EXPECT_EQ(px(0, gy + 3), kBackdrop);
    EXPECT_EQ(px(cs, gy + 2), kDotColour);
    // A dotted grid line inside the grid covers the row-clue area too.
    EXPECT_EQ(px(0, gy + cs), kDotColour);
    EXPECT_EQ(px(1, gy + cs), kBackdrop);
    EXPECT_EQ(px(gx + cs, 0), kDotColour);
    EXPECT_EQ(px(gx + cs, 1), kBackdrop);
    EXPECT_EQ(px(gx + cs, bottom), outerThick ? kBlackPx : kDotColour);
    EXPECT_EQ(px(gx + cs, bottom + 1), kBackdrop);
}

INSTANTIATE_TEST_SUITE_P(OuterLines, GridLines, ::testing::Values(10, 12));

TEST_F(GridRepaint, ScrolledDrawingIsClippedToTheTarget)
{
    bind(-50, -35, 120, 90);
    for (auto& c : cells)
        c = -1;
    rowClue(0, 0) = 4;
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    // Grid line x = 80 - 50 = 30 is thick; cell (0, 0) starts at (31, 26).
    EXPECT_EQ(px(30, 50), kBlackPx);
    EXPECT_EQ(cellSource(31, 26), kTileRow2);
    // A glyph cut by the top edge shows its lower part: row 0, position 3 at (11, 26).
    EXPECT_EQ(decode(px(11, 26)), (SheetPos{0, 76}));
}

TEST_F(GridRepaint, WithoutADotPenOnlyThickLinesAreDrawn)
{
    bind();
    DllRelease();
    DllInit(); // a fresh start has no dotted pen yet
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    EXPECT_EQ(px(0, cellY(0) + 20 - 1), kBackdrop);
    EXPECT_EQ(px(0, cellY(0) - 1), kBlackPx);
}

TEST_F(GridRepaint, ColourRepaintUsesColourTilesAndWhiteForZero)
{
    cellSize = 16;
    bind();
    Surface strip(304, 54);
    fillEncoded(strip);
    std::vector<int16_t> colours(size_t(width) * height, 0);
    colours[0] = 1;
    colours[1] = 15;
    colours[2] = 0;
    colours[3] = 16; // outside the strip's palette: nothing
    cells[2] = -1;   // CellGrid is not read
    cPutNumber3VB_Col(&strip.dc, colours.data(), rowMarks.data(), columnMarks.data());
    EXPECT_EQ(cellSource(cellX(0), cellY(0)), (SheetPos{0, 19}));
    EXPECT_EQ(cellSource(cellX(1), cellY(0)), (SheetPos{266, 19}));
    EXPECT_TRUE(squareIs(cellX(2), cellY(0), kWhitePx));
    EXPECT_TRUE(squareIs(cellX(3), cellY(0), kBackdrop));
    EXPECT_EQ(cellSource(areaX(3), cellY(0)), (SheetPos{0, 0})); // clues still drawn
}

// Lists with a gap (not produced by the loader, but possible in a bound array) come out as the
// slot-by-slot walk leaves them: a zero slot k whitens position D - 1 - k, later slots win.
TEST_F(GridRepaint, ClueListsWithGapsFollowTheSlotWalk)
{
    bind();
    rowClue(0, 0) = 2;
    rowClue(2, 0) = 3; // slots 2 0 3 0
    rowClue(1, 1) = 5; // slots 0 5 0 0
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    EXPECT_TRUE(squareIs(areaX(0), cellY(0), kWhitePx));
    EXPECT_EQ(cellSource(areaX(1), cellY(0)), (SheetPos{0, 38}));
    EXPECT_TRUE(squareIs(areaX(2), cellY(0), kWhitePx));
    EXPECT_EQ(cellSource(areaX(3), cellY(0)), (SheetPos{0, 57}));
    // Row 1: n = 2; slot 1 puts 5 at position 3, slot 0 whitens 3 first, slots 2 and 3 whiten 1 and 0.
    EXPECT_TRUE(squareIs(areaX(0), cellY(1), kWhitePx));
    EXPECT_TRUE(squareIs(areaX(1), cellY(1), kWhitePx));
    EXPECT_TRUE(squareIs(areaX(2), cellY(1), kBackdrop));
    EXPECT_EQ(cellSource(areaX(3), cellY(1)), (SheetPos{0, 95}));
}
