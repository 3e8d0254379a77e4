/*
 * Checks that the exported setters store their arguments in the shared zem::binding() record, and
 * how SetBitmap derives glyph size and tile column from a cell size. Also checks that DllInit and
 * DllRelease create and free the dotted pen and the scratch surface, what SelObj paints, and how
 * present, sleepMs and waitUntil reach the present callback. The binding is process-wide state, so
 * tests that bind local objects reset it to a default EngineBinding before returning, leaving no
 * pointers to their stack.
 */
#include "zemcore.h"
#include "core/state.h"
#include "render/present.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

TEST(RenderBinding, SetBitmapDerivesGlyphSizeAndTileColumn)
{
    struct Row { int cellSize, glyphSize, tileColumn; };
    // The rows step the glyph size at 12, 14 and 18 and the tile column at 11, 13 and 17, checking
    // each boundary from both sides.
    const Row table[] = {
        {1, 9, 45}, {9, 9, 45}, {10, 9, 45}, {11, 9, 34}, {12, 11, 34}, {13, 11, 19}, {14, 15, 19},
        {16, 15, 19}, {17, 15, 0}, {18, 19, 0}, {20, 19, 0},
    };
    for (const Row& r : table) {
        SetBitmap(r.cellSize);
        const auto& b = zem::binding();
        EXPECT_EQ(b.cellSize, r.cellSize);
        EXPECT_EQ(b.glyphSize, r.glyphSize) << r.cellSize;
        EXPECT_EQ(b.tileColumn, r.tileColumn) << r.cellSize;
    }
    // 21 and more keep the glyph size of the previous call and take tile column 0.
    SetBitmap(10);
    SetBitmap(21);
    EXPECT_EQ(zem::binding().glyphSize, 9);
    EXPECT_EQ(zem::binding().tileColumn, 0);
    SetBitmap(16);
    SetBitmap(40);
    EXPECT_EQ(zem::binding().glyphSize, 15);
    EXPECT_EQ(zem::binding().cellSize, 40);
    // The large sizes have glyphs of their own and their column of the large tile sheet.
    const Row large[] = {{24, 23, 58}, {28, 27, 31}, {32, 31, 0}};
    for (const Row& r : large) {
        // Resetting to 10 first makes the expected glyph size come from the large size itself, not
        // from the previous call.
        SetBitmap(10);
        SetBitmap(r.cellSize);
        EXPECT_EQ(zem::binding().glyphSize, r.glyphSize) << r.cellSize;
        EXPECT_EQ(zem::binding().tileColumn, r.tileColumn) << r.cellSize;
    }
}

TEST(RenderBinding, ExportsStoreWhatTheyAreHanded)
{
    int16_t cells[6] = {}, shadow[6] = {}, rc[4] = {}, cc[4] = {}, rf[2] = {}, cf[3] = {}, rm[4] = {}, cm[4] = {};
    int32_t quiet = 0, changed = 0, contradiction = 0;
    ZemDC target{}, glyphs{}, large{}, tiles{}, rowWin{}, colWin{};
    // The arguments are, in order: width 3, height 2, row and column clue depths 2, cell size 16,
    // cell grid, clue area offset 0 and shadow grid, as the checks below read them back.
    InitTable(3, 2, 2, 2, 16, cells, 0, shadow);
    Set_YT_Pointer(rc, cc, rf, cf);
    SetCHECHE(rm, cm);
    SetPointer(&quiet, &changed, &contradiction);
    SetYousoPutValue(&rowWin, &colWin, 7);
    Set_hDC(&target);
    Set_hDCVB(&glyphs);
    Set_hDC190(&large);
    // Tile row 6 is stored as the pixel row tileRowY, checked below as 114 = 6 * 19.
    Set_hDC_Masu(&tiles, 6);
    SetOffset(-40, 12);
    Set_gMove(-1);
    const auto& b = zem::binding();
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.height, 2);
    EXPECT_EQ(b.rowClueDepth, 2);
    EXPECT_EQ(b.columnClueDepth, 2);
    EXPECT_EQ(b.cellSize, 16);
    EXPECT_EQ(b.cellGrid, cells);
    EXPECT_EQ(b.clueAreaOffset, 0);
    EXPECT_EQ(b.shadowGrid, shadow);
    EXPECT_EQ(b.rowClues, rc);
    EXPECT_EQ(b.columnClues, cc);
    EXPECT_EQ(b.rowLineFlags, rf);
    EXPECT_EQ(b.columnLineFlags, cf);
    EXPECT_EQ(b.rowClueMarks, rm);
    EXPECT_EQ(b.columnClueMarks, cm);
    EXPECT_EQ(b.quietFlag, &quiet);
    EXPECT_EQ(b.changedFlag, &changed);
    EXPECT_EQ(b.contradictionFlag, &contradiction);
    EXPECT_EQ(b.rowClueWindow, &rowWin);
    EXPECT_EQ(b.columnClueWindow, &colWin);
    EXPECT_EQ(b.columnWindowX, 7);
    EXPECT_EQ(b.drawTarget, &target);
    EXPECT_EQ(b.glyphSheet, &glyphs);
    EXPECT_EQ(b.largeGlyphSheet, &large);
    EXPECT_EQ(b.tileSheet, &tiles);
    EXPECT_EQ(b.tileRowY, 114);
    EXPECT_EQ(b.offsetX, -40);
    EXPECT_EQ(b.offsetY, 12);
    EXPECT_EQ(b.crossBeam, -1);
    zem::binding() = zem::EngineBinding{};
}

TEST(RenderBinding, DotPenIsReplacedAndReleased)
{
    DllInit();
    EXPECT_FALSE(zem::owned().dotPenExists);
    const int32_t first = SetDotPen(0x00C0C0C0);
    // A second SetDotPen replaces the first: it returns a different nonzero value, and its colour
    // is the one kept.
    const int32_t second = SetDotPen(0x00808080);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(zem::owned().dotPenExists);
    EXPECT_EQ(zem::owned().dotPenColour, 0x808080u);
    DllRelease();
    EXPECT_FALSE(zem::owned().dotPenExists);
}

TEST(RenderBinding, SelObjPaintsTheTwoScratchBlocksAndGetHdc2ReturnsScratch)
{
    DllInit();
    ZemDC* scratch = Get_hDC2();
    ASSERT_NE(scratch, nullptr);
    ASSERT_EQ(scratch->width, 80);
    SelObj(0x000000FF, 0x00FF0000, 12); // red, then blue (0x00BBGGRR)
    EXPECT_EQ(zem::binding().cellSize, 12);
    // Masks out alpha so the checks compare RGB only.
    auto px = [&](int x, int y) { return scratch->pixels[y * scratch->stride + x] & 0xFFFFFFu; };
    // Colours arrive as 0x00BBGGRR and show as 0xRRGGBB pixels, so 0x000000FF reads as 0xFF0000.
    // Columns 19..37 take colour A, 38..57 colour B, and from 58 on the pixels are white, over
    // rows 0..19.
    EXPECT_EQ(px(18, 0), 0x00FF00u);  // the green square is untouched
    EXPECT_EQ(px(19, 0), 0xFF0000u);  // colour A
    EXPECT_EQ(px(37, 19), 0xFF0000u);
    EXPECT_EQ(px(38, 0), 0x0000FFu);  // column 38 ends in colour B
    EXPECT_EQ(px(57, 19), 0x0000FFu);
    EXPECT_EQ(px(58, 0), 0xFFFFFFu);
    EXPECT_EQ(px(60, 10), 0xFFFFFFu);
    DllRelease();
    // After DllRelease the scratch surface is gone, so Get_hDC2 returns null.
    EXPECT_EQ(Get_hDC2(), nullptr);
}

namespace {
struct Presented {
    int calls = 0;
    int x = -1, y = -1, w = -1, h = -1;
};
// This present callback counts its calls and keeps the last rectangle in the Presented passed as
// user data.
void record(void* user, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto* p = static_cast<Presented*>(user);
    ++p->calls;
    p->x = x;
    p->y = y;
    p->w = w;
    p->h = h;
}
} // namespace

TEST(RenderPresent, WaitsPresentTheDrawTargetThroughTheCallback)
{
    std::vector<uint32_t> pixels(30 * 20);
    ZemDC target{pixels.data(), 30, 20, 30};
    Set_hDC(&target);
    Presented seen;
    ZemSetPresentCallback(record, &seen);
    // An explicit rectangle reaches the callback unchanged.
    zem::present(3, 4, 5, 6);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.x, 3);
    EXPECT_EQ(seen.h, 6);

    zem::setSleepEnabled(false);
    const auto start = std::chrono::steady_clock::now();
    // With sleeping off, sleepMs and waitUntil return well before their 5 s, and each still
    // presents once, covering the whole 30x20 draw target.
    zem::sleepMs(5000);
    zem::waitUntil(start + std::chrono::seconds(5));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(seen.calls, 3);
    EXPECT_EQ(seen.w, 30);
    EXPECT_EQ(seen.h, 20);

    zem::setSleepEnabled(true);
    const auto before = std::chrono::steady_clock::now();
    zem::sleepMs(20);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(20));

    ZemSetPresentCallback(nullptr, nullptr); // presenting off: nothing is called
    zem::present();
    // The count of 4 includes the present made by sleepMs(20); with the callback cleared,
    // present() adds none.
    EXPECT_EQ(seen.calls, 4);
    zem::binding() = zem::EngineBinding{};
}
