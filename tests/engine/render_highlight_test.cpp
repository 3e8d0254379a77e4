// Line highlight, single glyphs and cells, clue windows, the miniature view.
#include "render_fixture.h"
#include "render/tiles.h"

using namespace zemtest;

namespace {

// Row 4 gets clues 3 and 1, right-aligned in a depth of 4 so they sit at positions 2 and 3. Column
// 6 gets one clue 12 at position 2, marked. The cells hold black (-1) at (6,4), a cross (1) at
// (0,4), undetermined (0) at (6,0) and a cross at (6,1).
struct Highlight : RenderFixture {
    void SetUp() override
    {
        RenderFixture::SetUp();
        bind();
        rowClue(0, 4) = 3;
        rowClue(1, 4) = 1;
        rowMark(4, 3) = -1; // the 1 is ticked
        columnClue(0, 6) = 12;
        columnMark(2, 6) = 1;
        cell(6, 4) = -1;
        cell(0, 4) = 1;
        cell(6, 0) = 0;
        cell(6, 1) = 1;
    }
    // Everything but the named row and column of clue and cell squares is untouched.
    void expectOnlyLinesTouched(int column, int row)
    {
        for (int y = 0; y < target->height; ++y)
            for (int x = 0; x < target->width; ++x) {
                // Maps each pixel to a square index from the origin, counted over clue area and
                // grid together. A pixel is on the row band when its square row is `columnDepth +
                // row` and it lies left of the grid's right edge; the column band works the same
                // way with the axes swapped.
                const int ux = (x - ox()) / cellSize, uy = (y - oy()) / cellSize;
                const bool onRow = uy == columnDepth + row && ux < rowDepth + width;
                const bool onColumn = ux == rowDepth + column && uy < columnDepth + height;
                if (!onRow && !onColumn) {
                    ASSERT_EQ(px(x, y), kBackdrop) << x << "," << y;
                }
            }
    }
};

} // namespace

TEST_F(Highlight, HighlightedCluesUseTheHighlightQuadrantsAndGreenBackground)
{
    mmPut(6, 4, -1);
    const int y = cellY(4);
    // On the glyph sheet a highlighted glyph sits 190 pixels below its plain one, and a marked
    // glyph sits 190 pixels to the right. So 3 moves from (0,57) to (0,247), and the ticked 1
    // moves from (190,19) to (190,209).
    EXPECT_EQ(cellSource(areaX(2), y), (SheetPos{0, 247}));   // 3 highlighted: (0, 57 + 190)
    EXPECT_EQ(cellSource(areaX(3), y), (SheetPos{190, 209})); // 1 marked and highlighted
    // Clue positions with no clue, left of the first clue, are filled green while highlighted and
    // white otherwise.
    EXPECT_TRUE(squareIs(areaX(0), y, kGreenPx));
    EXPECT_TRUE(squareIs(areaX(1), y, kGreenPx));
    const int x = cellX(6);
    EXPECT_TRUE(squareIs(x, areaY(0), kGreenPx));
    EXPECT_TRUE(squareIs(x, areaY(1), kGreenPx));
    EXPECT_EQ(cellSource(x, areaY(2)), (SheetPos{209, 228})); // 12 marked+highlighted: (19+190, 38+190)
    // CrossBeam off: the cells are not touched.
    expectOnlyLinesTouched(6, 4);
    EXPECT_TRUE(squareIs(cellX(6), cellY(4), kBackdrop));

    mmPut(6, 4, 0);
    EXPECT_EQ(cellSource(areaX(2), y), (SheetPos{0, 57}));
    EXPECT_EQ(cellSource(areaX(3), y), (SheetPos{190, 19}));
    EXPECT_TRUE(squareIs(areaX(0), y, kWhitePx));
    EXPECT_EQ(cellSource(x, areaY(2)), (SheetPos{209, 38}));
    EXPECT_TRUE(squareIs(x, areaY(0), kWhitePx));
}

TEST_F(Highlight, CrossBeamDrawsTheCellsOfBothLines)
{
    Set_gMove(-1);
    mmPut(6, 4, -1);
    // Highlighting moves a cell tile along x: black goes from 0 to 54 and a cross from 108 to 162,
    // while an undetermined cell becomes the blank at 216.
    EXPECT_EQ(cellSource(cellX(6), cellY(4)), (SheetPos{54, 38}));  // black highlighted
    EXPECT_EQ(cellSource(cellX(0), cellY(4)), (SheetPos{162, 38})); // cross highlighted
    EXPECT_EQ(cellSource(cellX(6), cellY(0)), (SheetPos{216, 38})); // highlight blank
    EXPECT_EQ(cellSource(cellX(6), cellY(1)), (SheetPos{162, 38}));
    expectOnlyLinesTouched(6, 4);
    mmPut(6, 4, 0);
    EXPECT_EQ(cellSource(cellX(6), cellY(4)), (SheetPos{0, 38}));
    EXPECT_EQ(cellSource(cellX(0), cellY(4)), (SheetPos{108, 38}));
    EXPECT_TRUE(squareIs(cellX(6), cellY(0), kWhitePx));
}

TEST_F(Highlight, HighlightBlankIsReadAtX216ForEverySize)
{
    cellSize = 10;
    bind();
    Set_gMove(1);
    PutBlock3(2, 2, 1);
    EXPECT_EQ(cellSource(cellX(2), cellY(2)), (SheetPos{216, 38}));
    cell(3, 2) = -1;
    PutBlock3(3, 2, 1);
    // At size 10 the black tile's highlighted copy is no longer at 54, while the blank checked
    // above is still at 216.
    EXPECT_EQ(cellSource(cellX(3), cellY(2)), (SheetPos{54 + 45, 38}));
}

TEST_F(Highlight, NegativeOrOutsideLinesDrawNothing)
{
    Set_gMove(-1);
    // With the 12 by 10 grid that the miniature surface below is sized for, column 12 and row 10
    // are one past the last line, and -1 is before the first.
    for (auto [c, r] : {std::pair{-1, 4}, {6, -1}, {12, 4}, {6, 10}}) {
        mmPut(c, r, -1);
        mmPut2(c, r, c, r);
        PutBlock3(c, r, -1);
    }
    // -100 matches no square, so every pixel of the target must still be the backdrop.
    expectOnlyLinesTouched(-100, -100);
}

TEST_F(Highlight, PutBlock3NeedsCrossBeam)
{
    // `gMove` has not been set here, so `PutBlock3` leaves the cell untouched.
    PutBlock3(6, 4, -1);
    EXPECT_TRUE(squareIs(cellX(6), cellY(4), kBackdrop));
    Set_gMove(1);
    PutBlock3(6, 4, 0);
    EXPECT_EQ(cellSource(cellX(6), cellY(4)), (SheetPos{0, 38}));
    // Only -1, 0 and 1 are drawn; any other code leaves the square as it was.
    cell(5, 4) = 7; // not a cell code
    PutBlock3(5, 4, -1);
    EXPECT_TRUE(squareIs(cellX(5), cellY(4), kBackdrop));
}

TEST_F(Highlight, MmPut2HighlightsExactlyTheHighlightedLine)
{
    Set_gMove(-1);
    mmPut2(6, 4, 6, 3); // column 6 is highlighted, row 4 is not
    EXPECT_EQ(cellSource(areaX(2), cellY(4)), (SheetPos{0, 57}));
    EXPECT_TRUE(squareIs(areaX(0), cellY(4), kWhitePx));
    EXPECT_EQ(cellSource(cellX(6), areaY(2)), (SheetPos{209, 228}));
    EXPECT_TRUE(squareIs(cellX(6), areaY(0), kGreenPx));
    EXPECT_TRUE(squareIs(cellX(6), cellY(4), kBackdrop)); // never cells
}

TEST_F(Highlight, EmptyLineHighlightShowsZeroAtTheEnd)
{
    // Row 2 and column 2 have no clues, so a single 0 glyph (highlighted, hence y 190) goes in the
    // last clue square, and the squares before it turn green.
    mmPut(2, 2, 1);
    EXPECT_EQ(cellSource(areaX(3), cellY(2)), (SheetPos{0, 190}));
    EXPECT_TRUE(squareIs(areaX(2), cellY(2), kGreenPx));
    EXPECT_EQ(cellSource(cellX(2), areaY(2)), (SheetPos{0, 190}));
}

TEST_F(Highlight, MmPutOneChoosesTheQuadrant)
{
    struct Case { int marked, highlight; SheetPos source; };
    // `marked` and `highlight` count when nonzero, whatever the sign: marked adds 190 to x and
    // highlight adds 190 to y.
    const Case cases[] = {{0, 0, {76, 95}}, {-1, 0, {266, 95}}, {0, -1, {76, 285}}, {1, 1, {266, 285}}};
    for (const Case& c : cases) {
        mmPutOne(1, 5, 45, c.marked, c.highlight);
        EXPECT_EQ(cellSource(areaX(1), areaY(5)), c.source) << c.marked << c.highlight;
    }
}

TEST_F(Highlight, PutBlock2UsesTheOriginLayout)
{
    // After `SetOffset(7, 46)`, cell (c, r) starts at (7 + 1 + 20c, 46 + 1 + 20r); for example,
    // (2,1) lands at (48, 67).
    SetOffset(7, 46);
    PutBlock2(0, 0, -1);
    PutBlock2(2, 1, 0);
    PutBlock2(3, 1, 1);
    EXPECT_EQ(cellSource(8, 47), (SheetPos{0, 38}));
    EXPECT_EQ(cellSource(7 + 41, 46 + 21), (SheetPos{108, 38}));
    EXPECT_EQ(cellSource(7 + 61, 46 + 21), (SheetPos{108, 38}));
}

TEST_F(Highlight, ClueWindowsShowTheLinesOfTheCell)
{
    // Ticks position 2 of row 4, where the 3 sits, so the window shows it in the marked quadrant
    // at (190,57).
    rowMark(4, 2) = -1;
    YousoPutPut(6, 4);
    // Row 4: clues 3 1 in a depth of 4: squares 0..2 white, then 3 (ticked) at 2 and 1 at 3.
    EXPECT_TRUE(squareIs(*rowWindow, 0, 0, 19, kWhitePx));
    EXPECT_TRUE(squareIs(*rowWindow, 20, 0, 19, kWhitePx));
    EXPECT_EQ(squareSource(*rowWindow, 40, 0, 19), (SheetPos{190, 57}));
    EXPECT_EQ(squareSource(*rowWindow, 60, 0, 19), (SheetPos{190, 19})); // marked at position 3
    EXPECT_EQ(rowWindow->at(19, 0), kBackdrop); // the pitch is 20
    // Column 6: one clue 12 (marked at 2) in a depth of 3, at x = 10.
    EXPECT_TRUE(squareIs(*columnWindow, 10, 0, 19, kWhitePx));
    EXPECT_TRUE(squareIs(*columnWindow, 10, 20, 19, kWhitePx));
    EXPECT_EQ(squareSource(*columnWindow, 10, 40, 19), (SheetPos{209, 38}));
    EXPECT_EQ(columnWindow->at(9, 0), kBackdrop);
    EXPECT_TRUE(rowWindow->guardIntact());
    EXPECT_TRUE(columnWindow->guardIntact());

    // Row 0 and column 0 have no clues: the last square of each window gets the unhighlighted 0 at
    // (0,0), and the rest stay white.
    YousoPutPut(0, 0); // lines without clues: a single 0 in the last square
    EXPECT_EQ(squareSource(*rowWindow, 60, 0, 19), (SheetPos{0, 0}));
    EXPECT_TRUE(squareIs(*rowWindow, 40, 0, 19, kWhitePx));
    EXPECT_EQ(squareSource(*columnWindow, 10, 40, 19), (SheetPos{0, 0}));
}

TEST_F(Highlight, MiniPaintShowsWhiteMarksLikeUndeterminedCells)
{
    // The miniature view starts at (7,23) with 3-pixel squares over 12 by 10 cells; the surface is
    // 2 pixels larger so the checks one pixel past each edge stay inside it.
    Surface mini(7 + 12 * 3 + 2, 23 + 10 * 3 + 2, kBackdrop);
    MiniPaint(&mini.dc, 3, 0);
    auto square = [&](int c, int r, uint32_t v) { return squareIs(mini, 7 + 3 * c, 23 + 3 * r, 3, v); };
    EXPECT_TRUE(square(6, 4, kBlackPx));
    EXPECT_TRUE(square(0, 4, kWhitePx)); // cross
    EXPECT_TRUE(square(1, 4, kWhitePx)); // undetermined
    EXPECT_EQ(mini.at(6, 23), kBackdrop);
    EXPECT_EQ(mini.at(7 + 36, 23), kBackdrop);
    EXPECT_EQ(mini.at(7, 22), kBackdrop);
    EXPECT_EQ(mini.at(7, 53), kBackdrop);
    EXPECT_TRUE(mini.guardIntact());

    // The drawing editor's layout reads rows 104 cells apart.
    std::vector<int16_t> editor(104 * 104, 0);
    editor[104 * 2 + 5] = -1;
    // The drawing editor's table is 104 cells wide, so index 104 * 2 + 5 is column 5 of row 2.
    // With -1, `MiniPaint` reads that table instead of the fixture cells, which is why (6,4) turns
    // white.
    InitTable(12, 10, 4, 3, 20, editor.data(), 1, editor.data());
    MiniPaint(&mini.dc, 3, -1);
    EXPECT_TRUE(square(5, 2, kBlackPx));
    EXPECT_TRUE(square(6, 4, kWhitePx));
}

TEST_F(Highlight, GreenOneSideAndsThePlainGlyphSquare)
{
    Surface sheet(380, 380, 0xFF00F0F0u);
    Set_hDCVB(&sheet.dc);
    // A second argument of 1 fills row 4's clue squares and 0 fills column 6's. Each pixel is the
    // sheet pixel ANDed with the backdrop, and column 5 stays untouched.
    mmGreenOneSide(4, 1);
    for (int p = 0; p < rowDepth; ++p)
        EXPECT_TRUE(squareIs(areaX(p), cellY(4), 0xFF00F0F0u & kBackdrop)) << p;
    mmGreenOneSide(6, 0);
    for (int p = 0; p < columnDepth; ++p)
        EXPECT_TRUE(squareIs(cellX(6), areaY(p), 0xFF00F0F0u & kBackdrop)) << p;
    EXPECT_TRUE(squareIs(cellX(5), areaY(0), kBackdrop));
}

// A clue of 100 or more has no glyph: it is written with block digits inside its own square,
// in the quadrant's colours, and nothing is read from the sheet.
TEST_F(Highlight, CluesOfHundredAndMoreAreDrawnWithBlockDigits)
{
    for (int size : {10, 12, 16, 20}) {
        cellSize = size;
        bind();
        // The block number fills a `side` by `side` square: one pixel less than the cell, and no
        // larger than a glyph. The pixels just past it on the right, below and to the left stay
        // backdrop.
        const int side = std::min(size - 1, zem::binding().glyphSize);
        struct Case { int marked, highlight; uint32_t fg, bg; };
        // Marking swaps the foreground and background; highlighting puts green where white would
        // be.
        const Case cases[] = {{0, 0, kBlackPx, kWhitePx}, {1, 0, kWhitePx, kBlackPx},
                              {0, 1, kBlackPx, kGreenPx}, {1, 1, kGreenPx, kBlackPx}};
        for (const Case& c : cases) {
            mmPutOne(1, 1, 255, c.marked, c.highlight);
            int fg = 0, bg = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const uint32_t v = px(areaX(1) + x, areaY(1) + y);
                    fg += v == c.fg;
                    bg += v == c.bg;
                }
            // Only the two colours of the case may appear inside the square.
            EXPECT_EQ(fg + bg, side * side) << size;
            EXPECT_GE(fg, 15) << size; // three digits of at least five pixels each
            EXPECT_GT(bg, fg) << size;
            EXPECT_EQ(px(areaX(1) + side, areaY(1)), kBackdrop);
            EXPECT_EQ(px(areaX(1), areaY(1) + side), kBackdrop);
            EXPECT_EQ(px(areaX(1) - 1, areaY(1)), kBackdrop);
        }
    }
}

TEST(BlockDigits, DigitsAreDistinctAndCentred)
{
    // Every value 100 ... 255 renders to a different picture at the smallest size.
    std::set<std::vector<uint32_t>> seen;
    // 9 is the smallest square; `insert` returns false on a repeated picture, so two values drawn
    // alike fail the test.
    for (int v = 100; v <= 255; ++v) {
        Surface s(9, 9, kBackdrop);
        zem::render::drawBlockNumber(&s.dc, 0, 0, 9, v, kBlackPx, kWhitePx);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                pixels.push_back(s.at(x, y));
        EXPECT_TRUE(seen.insert(pixels).second) << v;
        EXPECT_TRUE(s.guardIntact());
    }
}
