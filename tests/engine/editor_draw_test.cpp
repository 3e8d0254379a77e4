// Editor drawing support: the drawing editor's repaints, inversion, the import threshold and
// transfer, and the clue-entry editor's glyphs.
#include "input_fixture.h"

#include <array>

using namespace zemtest;

namespace {

constexpr int kMono = 104;

// A 104 x 104 MonoGrid between canary bands, bound as the editor binds it.
struct EditorBinding {
    static constexpr int16_t kCanary = 0x2B2B;
    std::vector<int16_t> storage = std::vector<int16_t>(kMono * kMono + 128, kCanary);
    Surface target;
    Surface tiles = makeTileSheet();
    int width, height, cellSize, offsetX, offsetY;

    EditorBinding(int w, int h, int cs = 10, int ox = 3, int oy = 5)
        : target(ox + w * cs + 4, oy + h * cs + 4), width(w), height(h), cellSize(cs), offsetX(ox), offsetY(oy)
    {
        std::fill(grid(), grid() + kMono * kMono, int16_t{0});
        InitTable(w, h, 2, 2, cs, grid(), 1, grid());
        SetBitmap(cs);
        Set_hDC(&target.dc);
        Set_hDC_Masu(&tiles.dc, 0);
        SetOffset(ox, oy);
    }
    int16_t* grid() { return storage.data() + 64; }
    int16_t& cell(int c, int r) { return grid()[r * kMono + c]; }
    bool cellShows(int c, int r, uint32_t p) const
    {
        return target.blockIs(offsetX + c * cellSize + 1, offsetY + r * cellSize + 1, cellSize - 1, cellSize - 1, p);
    }
    bool canariesIntact() const
    {
        for (int i = 0; i < 64; ++i)
            if (storage[i] != kCanary || storage[storage.size() - 1 - i] != kCanary)
                return false;
        return true;
    }
};

uint32_t rgbPixel(int r, int g, int b) { return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

} // namespace

TEST(EditorDraw, MouseReDrawShowsEveryNonBlackCellAsACross)
{
    EditorBinding e(7, 6);
    e.cell(0, 0) = -1;
    e.cell(1, 0) = 1;
    e.cell(2, 0) = 0;
    e.cell(3, 0) = 5;
    e.cell(6, 5) = -1;
    e.cell(7, 0) = -1; // beyond the width: not shown
    e.cell(0, 6) = -1; // below the height: not shown
    MouseReDraw();
    EXPECT_TRUE(e.cellShows(0, 0, kBlackTile));
    EXPECT_TRUE(e.cellShows(1, 0, kCrossTile));
    EXPECT_TRUE(e.cellShows(2, 0, kCrossTile)); // a white (0) cell looks like a 1
    EXPECT_TRUE(e.cellShows(3, 0, kCrossTile));
    EXPECT_TRUE(e.cellShows(6, 5, kBlackTile));
    EXPECT_TRUE(e.cellShows(4, 4, kCrossTile));
    EXPECT_TRUE(e.target.blockIs(74, 6, 3, 9, kBackground)); // where cell (7, 0) would start
    EXPECT_TRUE(e.target.blockIs(4, 66, 60, 3, kBackground));

    // Solid black lines every fifth cell: y 0 and 50 across x 0 ... 69, x 0 and 50 down y 0 ... 60.
    EXPECT_TRUE(e.target.blockIs(3, 5, 70, 1, kBlack));
    EXPECT_TRUE(e.target.blockIs(3, 55, 70, 1, kBlack));
    EXPECT_EQ(e.target.at(73, 5), kBackground);
    EXPECT_TRUE(e.target.blockIs(3, 5, 1, 61, kBlack));
    EXPECT_TRUE(e.target.blockIs(53, 5, 1, 61, kBlack));
    EXPECT_EQ(e.target.at(53, 66), kBackground);
    // Lines between them are not drawn (no dotted lines in this view).
    EXPECT_EQ(e.target.at(18, 15), kBackground);
    EXPECT_EQ(e.target.at(13, 20), kBackground);
    EXPECT_TRUE(e.target.guardIntact());
}

TEST(EditorDraw, MouseReDrawLinesIncludeTheOuterEdgeOnMultiplesOfFive)
{
    EditorBinding e(10, 5, 8, 0, 0);
    MouseReDraw();
    EXPECT_TRUE(e.target.blockIs(0, 40, 80, 1, kBlack));  // bottom edge, height 5
    EXPECT_TRUE(e.target.blockIs(80, 0, 1, 41, kBlack));  // right edge, width 10
    EXPECT_TRUE(e.target.blockIs(40, 0, 1, 41, kBlack));
    EXPECT_EQ(e.target.at(80, 40), kBlack);
    EXPECT_EQ(e.target.at(81, 40), kBackground);
}

TEST(EditorDraw, NormalReDrawShowsTheShadowGridWhileQuiet)
{
    Surface target(80, 80);
    Surface tiles = makeTileSheet();
    std::array<int16_t, 12> cells{-1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1};  // 4 x 3, stride 4
    std::array<int16_t, 12> shadow{0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0};
    int32_t quiet = 0, changed = 0, contradiction = 0;
    InitTable(4, 3, 1, 1, 10, cells.data(), 0, shadow.data());
    SetBitmap(10);
    Set_hDC(&target.dc);
    Set_hDC_Masu(&tiles.dc, 0);
    SetOffset(0, 0);
    SetPointer(&quiet, &changed, &contradiction);
    auto shows = [&](int c, int r, uint32_t p) { return target.blockIs(c * 10 + 1, r * 10 + 1, 9, 9, p); };

    NormalReDraw();
    EXPECT_TRUE(shows(0, 0, kBlackTile));
    EXPECT_TRUE(shows(1, 0, kCrossTile));
    EXPECT_TRUE(shows(2, 0, kBackground)); // undetermined stays undrawn
    EXPECT_TRUE(shows(2, 2, kCrossTile));
    EXPECT_TRUE(shows(3, 2, kBlackTile));
    EXPECT_TRUE(target.blockIs(0, 0, 40, 1, kBlack)); // line at the grid's first row
    EXPECT_EQ(target.at(40, 0), kBackground);

    target.fill(kBackground);
    quiet = -1;
    NormalReDraw();
    EXPECT_TRUE(shows(0, 0, kBackground));
    EXPECT_TRUE(shows(3, 0, kBlackTile));
    EXPECT_TRUE(shows(0, 2, kCrossTile));
    EXPECT_TRUE(shows(3, 2, kBackground));
}

TEST(EditorDraw, RevTwiceTurnsWhiteMarksBlack)
{
    EditorBinding e(10, 10);
    for (int i = 0; i < kMono * kMono; ++i)
        e.grid()[i] = static_cast<int16_t>(i % 4 - 1); // -1, 0, 1, 2
    cRev();
    for (int i = 0; i < kMono * kMono; ++i)
        ASSERT_EQ(e.grid()[i], i % 4 == 1 ? -1 : 0) << i;
    cRev();
    for (int i = 0; i < kMono * kMono; ++i)
        ASSERT_EQ(e.grid()[i], i % 4 == 1 ? 0 : -1) << i; // black stays black, 1 and 2 become black
    EXPECT_TRUE(e.canariesIntact());
    EXPECT_TRUE(e.target.blockIs(0, 0, e.target.dc.width, e.target.dc.height, kBackground));
}

TEST(EditorDraw, PreViewThresholds)
{
    struct Case {
        int channel, threshold, r, g, b;
        bool white;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, true},          // 3 * 0 - 1 is negative
        {0, 255, 254, 254, 254, false}, // 762 < 764
        {0, 255, 255, 255, 254, true},  // 764
        {0, 128, 127, 128, 128, true},  // 383 >= 383
        {0, 128, 127, 127, 128, false},
        {1, 255, 254, 0, 0, true},
        {1, 255, 253, 255, 255, false},
        {2, 255, 0, 254, 0, true},
        {2, 255, 255, 253, 255, false},
        {3, 255, 0, 0, 254, true},
        {3, 255, 255, 255, 253, false},
        {1, 0, 0, 0, 0, true},
        {3, 256, 255, 255, 255, true},  // 255 >= 255
        {3, 257, 255, 255, 255, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << tc.channel << " threshold " << tc.threshold);
        Surface source(3, 2, rgbPixel(tc.r, tc.g, tc.b));
        Surface target(3, 2, kBackground);
        cPreView(&target.dc, &source.dc, tc.channel, tc.threshold, 3, 2);
        EXPECT_TRUE(target.blockIs(0, 0, 3, 2, tc.white ? kWhite : kBlack));
    }
}

TEST(EditorDraw, PreViewIgnoresOtherChannelsAndStaysInsideTheTarget)
{
    Surface source(6, 5, rgbPixel(10, 10, 10));
    Surface target(4, 3, kBackground);
    cPreView(&target.dc, &source.dc, 4, 0, 6, 5);
    cPreView(&target.dc, &source.dc, -1, 0, 6, 5);
    EXPECT_TRUE(target.blockIs(0, 0, 4, 3, kBackground));
    // Larger than the target: only the target is written; the rest of the source region is ignored.
    cPreView(&target.dc, &source.dc, 1, 100, 6, 5);
    EXPECT_TRUE(target.blockIs(0, 0, 4, 3, kBlack));
    EXPECT_TRUE(target.guardIntact());
    // Beyond the source the read fails and counts as white.
    Surface tiny(2, 2, rgbPixel(0, 0, 0));
    cPreView(&target.dc, &tiny.dc, 0, 200, 4, 3);
    EXPECT_TRUE(target.blockIs(0, 0, 2, 2, kBlack));
    EXPECT_EQ(target.at(2, 0), kWhite);
    EXPECT_EQ(target.at(0, 2), kWhite);
    EXPECT_EQ(target.at(3, 2), kWhite);
}

TEST(EditorDraw, TransBmpTakesOnlyPureBlackAsBlack)
{
    EditorBinding e(5, 3);
    std::fill(e.grid(), e.grid() + kMono * kMono, int16_t{7});
    Surface source(4, 3, kWhite); // one column narrower than the puzzle
    source.set(0, 0, 0xFF000000u);
    source.set(1, 0, 0x00000000u); // the alpha byte does not matter
    source.set(2, 0, rgbPixel(1, 0, 0));
    source.set(3, 0, rgbPixel(0, 0, 1));
    source.set(0, 1, rgbPixel(0, 1, 0));
    source.set(1, 2, 0xFF000000u);
    source.set(3, 2, 0xFF000000u);
    cTransBmp(&source.dc);
    const int16_t expected[3][5] = {{-1, -1, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, -1, 0, -1, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(e.cell(c, r), expected[r][c]) << c << "," << r;
    // Outside the puzzle's size MonoGrid is left alone.
    EXPECT_EQ(e.cell(5, 0), 7);
    EXPECT_EQ(e.cell(0, 3), 7);
    EXPECT_EQ(e.cell(103, 103), 7);
    EXPECT_TRUE(e.canariesIntact());
}

TEST(EditorDraw, LoadBitmapVBCopiesOneGlyphSquare)
{
    // Glyph sheet for glyph size 9 whose glyph squares each carry their own colour.
    Surface sheet(180, 180);
    auto glyphColour = [](int gx, int gy) { return 0xFF000000u | uint32_t(gx) << 16 | uint32_t(gy) << 8 | 0x55u; };
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 180; ++x)
            sheet.set(x, y, glyphColour(x / 9, y / 9));
    EditorBinding e(6, 6, 12, 2, 4); // CellSize 12: glyph size 11 by the table, so re-bind 9 below
    SetBitmap(10);                   // glyph size 9
    InitTable(6, 6, 2, 2, 12, e.grid(), 1, e.grid());
    Set_hDCVB(&sheet.dc);

    cLoadBitmapVB(3, 2, 45, 0);
    // Target (2 + 3 * 12 + 1, 4 + 2 * 12 + 1), side min(11, 9) = 9.
    EXPECT_TRUE(e.target.blockIs(39, 29, 9, 9, glyphColour(4, 5)));
    EXPECT_EQ(e.target.at(48, 29), kBackground);
    EXPECT_EQ(e.target.at(39, 38), kBackground);

    cLoadBitmapVB(0, 0, 7, -1); // highlighted quadrant: glyph row 7 + 10
    EXPECT_TRUE(e.target.blockIs(3, 5, 9, 9, glyphColour(0, 17)));

    Surface preview(60, 60);
    cLoadBitmapVBPreview(&preview.dc, &sheet.dc, 2, 1, 99, 0, 3);
    // (2 * 12 - 3 + 1, 1 * 12 - 3 + 1) = (22, 10)
    EXPECT_TRUE(preview.blockIs(22, 10, 9, 9, glyphColour(9, 9)));
    EXPECT_EQ(preview.at(21, 10), kBackground);
    EXPECT_TRUE(preview.guardIntact());
}

TEST(EditorDraw, SizesBeyondTheMonoGridStayInsideIt)
{
    EditorBinding e(10, 10);
    InitTable(120, 130, 2, 2, 10, e.grid(), 1, e.grid());
    Surface source(130, 130, 0xFF000000u);
    cTransBmp(&source.dc);
    for (int i = 0; i < kMono * kMono; ++i)
        ASSERT_EQ(e.grid()[i], -1) << i;
    MouseReDraw();
    EXPECT_TRUE(e.canariesIntact());
    EXPECT_TRUE(e.target.guardIntact());
}
