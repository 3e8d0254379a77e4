// The large cell sizes 24, 28 and 32: cells come from the large tile sheet (the tile of their
// size, in the bound tile row and group), the highlight blank and the green clue background
// cover the whole larger square, and without a large sheet the cells come from TileSheet.
#include "input_fixture.h"

using namespace zemtest;

namespace {

// Large sheet 405 x 372 whose every pixel tells where it was read: group (0 ... 3, 4 for the
// highlight blank), size (0: 31, 1: 27, 2: 23) and tile row.
uint32_t largeCode(int group, int size, int row)
{
    return 0xFF000000u | uint32_t(group) << 16 | uint32_t(size) << 8 | uint32_t(row);
}

Surface makeLargeTileSheet()
{
    Surface s(405 + 31, 12 * 31, kWhite, 0);
    for (int y = 0; y < s.dc.height; ++y)
        for (int x = 0; x < s.dc.width; ++x) {
            const int group = x >= 324 ? 4 : x / 81;
            const int within = x % 81;
            const int size = group == 4 ? 0 : within < 31 ? 0 : within < 58 ? 1 : 2;
            s.set(x, y, largeCode(group, size, y / 31));
        }
    return s;
}

} // namespace

TEST(RenderLargeCells, CellsComeFromTheLargeSheetInTheirSizeGroupAndRow)
{
    Surface large = makeLargeTileSheet();
    struct Size { int cellSize, sizeIndex; };
    for (const Size sz : {Size{24, 2}, Size{28, 1}, Size{32, 0}}) {
        SCOPED_TRACE(sz.cellSize);
        PlayBinding p(4, 4, 1, 1, sz.cellSize);
        Set_hDC_Masu(&p.tiles.dc, 6);
        Set_hDC_MasuL(&large.dc);
        Set_gMove(-1);
        ASSERT_EQ(HandMouseMove(1, p.unitX(0), p.unitY(0)), 1); // black, drawn again highlighted
        EXPECT_TRUE(p.cellShows(0, 0, largeCode(1, sz.sizeIndex, 6)));
        PutBlock3(0, 0, 0);
        EXPECT_TRUE(p.cellShows(0, 0, largeCode(0, sz.sizeIndex, 6)));
        ASSERT_EQ(HandMouseMove(2, p.unitX(1), p.unitY(0)), 1); // white: the cross
        PutBlock3(1, 0, 0);
        EXPECT_TRUE(p.cellShows(1, 0, largeCode(2, sz.sizeIndex, 6)));
        PutBlock3(1, 0, -1);
        EXPECT_TRUE(p.cellShows(1, 0, largeCode(3, sz.sizeIndex, 6)));
        PutBlock3(2, 2, -1); // undetermined, highlighted: the 31-pixel blank covers it all
        EXPECT_TRUE(p.cellShows(2, 2, largeCode(4, 0, 6)));
        EXPECT_TRUE(p.target.guardIntact());

        // Without the large sheet the cells come from TileSheet, as any size above 20 does.
        Set_hDC_MasuL(nullptr);
        PutBlock3(0, 0, 0);
        EXPECT_EQ(p.target.at(p.cellX(0), p.cellY(0)), kBlackTile);
    }
}

TEST(RenderLargeCells, HighlightedClueBackgroundFillsTheWholeSquare)
{
    DllInit(); // the scratch bitmap with its green square
    PlayBinding p(3, 3, 3, 2, 32);
    std::vector<int16_t> rowClues(3 * 3, 0), columnClues(2 * 3, 0), rowFlags(3, 0), columnFlags(3, 0);
    rowClues[0 * 3 + 1] = 4; // row 1: one clue
    Set_YT_Pointer(rowClues.data(), columnClues.data(), rowFlags.data(), columnFlags.data());
    Surface glyphs(20 * 31, 20 * 31, kWhite, 0);
    Set_hDCVB(&glyphs.dc);
    Set_gMove(0);
    mmPut(0, 1, -1);
    // Row 1's positions 0 and 1 (left of its clue) are the highlight background, green throughout.
    for (int x : {0, 1})
        EXPECT_TRUE(p.target.blockIs(1 + x * 32, 1 + (2 + 1) * 32, 31, 31, 0xFF00FF00u)) << x;
    mmPut(0, 1, 0);
    EXPECT_TRUE(p.target.blockIs(1, 1 + 3 * 32, 31, 31, kWhite));
}
