/*
 * Tests the raster layer's bitBlt, stretchBlt, line, rectangle, pixel access and batched vertical
 * lines. Each test draws onto Surface objects and compares the pixels with values it computes
 * itself. Every Surface sits inside a guard band, so guardIntact shows whether clipping kept all
 * writes within the surface. The helpers turn one row or column into a '#'/'.' string for a single
 * colour, and fill a surface with pixels that each encode their own position, so a copied pixel
 * shows where it came from. The two random tests use fixed seeds, so a failing operation
 * reproduces on every run.
 */
#include "raster/raster.h"
#include "raster_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace zem::raster;
using zemtest::Surface;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u;

// Marks the pixels of row y that hold `value` as '#', others '.', for readable comparisons.
std::string rowPattern(Surface& s, int y, uint32_t value, int from = 0, int to = -1)
{
    // A negative `to` means up to the surface width, and `from` and `to` form the half-open range
    // [from, to).
    if (to < 0)
        to = s.width;
    std::string out;
    for (int x = from; x < to; ++x)
        out += s.at(x, y) == value ? '#' : '.';
    return out;
}
// Builds the same '#'/'.' pattern down column x, over the whole height.
std::string columnPattern(Surface& s, int x, uint32_t value)
{
    std::string out;
    for (int y = 0; y < s.height; ++y)
        out += s.at(x, y) == value ? '#' : '.';
    return out;
}

void fillNumbered(Surface& s)
{
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            s.at(x, y) = 0xFF000000u | uint32_t(y * 256 + x);
}

} // namespace

TEST(RasterBlit, CopyClipsAgainstBothSurfacesAtEveryEdge)
{
    Surface src(4, 4);
    fillNumbered(src);
    struct Case { int x, y, sx, sy, w, h; };
    // The cases cover a destination off the top-left and off the bottom-right, a negative source
    // origin, a block larger than the source, huge and INT_MAX sizes, and zero and negative
    // widths, which must copy nothing.
    const Case cases[] = {
        {-2, -1, 0, 0, 4, 4}, {4, 5, 0, 0, 4, 4}, {1, 1, -2, -3, 4, 4}, {0, 0, 2, 2, 6, 6},
        {-100, 2, 0, 0, 1000, 1000}, {2, 2, 0, 0, 0, 3}, {2, 2, 0, 0, -4, 3}, {3, 3, 3, 3, 2147483647, 5},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh white destination, so its expectations see only that case's copy.
        Surface dst(6, 6, 0xFFFFFFFFu);
        bitBlt(&dst.dc, c.x, c.y, c.w, c.h, &src.dc, c.sx, c.sy, Rop::Copy);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const int bx = x - c.x, by = y - c.y; // offset within the block
                const int sx = c.sx + bx, sy = c.sy + by;
                // A pixel changes only when it lies in the block and its source lies in the 4x4
                // source. For the first case, dst (0, 0) has bx = 2 and by = 1, so it takes src
                // (2, 1). For the INT_MAX case only bx = 0 and by = 0 keep sx and sy below 4, so
                // only dst (3, 3) is copied.
                const bool copied = bx >= 0 && by >= 0 && bx < c.w && by < c.h && sx >= 0 && sy >= 0 && sx < 4 && sy < 4;
                const uint32_t expected = copied ? src.at(sx, sy) : 0xFFFFFFFFu;
                ASSERT_EQ(dst.at(x, y), expected) << "case x=" << c.x << " y=" << c.y << " at " << x << "," << y;
            }
        EXPECT_TRUE(dst.guardIntact());
    }
}

TEST(RasterBlit, RasterOperationsCombinePixels)
{
    Surface src(2, 1);
    src.at(0, 0) = 0xFF00FF00u;
    src.at(1, 0) = 0xFF0F0F0Fu;
    struct Case { Rop rop; uint32_t before, expect0, expect1; };
    // Xor and And keep the result opaque: 0xFFFFFFFF ^ 0xFF00FF00 would leave alpha 0, yet
    // 0xFFFF00FF is expected. Whiteness and Blackness ignore both the source and the old pixel.
    const Case cases[] = {
        {Rop::Copy, 0xFF123456u, 0xFF00FF00u, 0xFF0F0F0Fu},
        {Rop::Xor, 0xFFFFFFFFu, 0xFFFF00FFu, 0xFFF0F0F0u},
        {Rop::And, 0xFF3C3C3Cu, 0xFF003C00u, 0xFF0C0C0Cu},
        {Rop::Whiteness, 0xFF123456u, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {Rop::Blackness, 0xFF123456u, 0xFF000000u, 0xFF000000u},
    };
    for (const Case& c : cases) {
        Surface dst(3, 1, c.before);
        bitBlt(&dst.dc, 1, 0, 2, 1, &src.dc, 0, 0, c.rop);
        // The block starts at x = 1, so pixel 0 must keep its old value.
        EXPECT_EQ(dst.at(0, 0), c.before);
        EXPECT_EQ(dst.at(1, 0), c.expect0) << int(c.rop);
        EXPECT_EQ(dst.at(2, 0), c.expect1) << int(c.rop);
    }
    // Xor twice restores; whiteness needs no source at all.
    Surface dst(2, 1, 0xFF123456u);
    bitBlt(&dst.dc, 0, 0, 2, 1, &src.dc, 0, 0, Rop::Xor);
    bitBlt(&dst.dc, 0, 0, 2, 1, &src.dc, 0, 0, Rop::Xor);
    EXPECT_EQ(dst.at(0, 0), 0xFF123456u);
    bitBlt(&dst.dc, 0, 0, 1, 1, nullptr, 0, 0, Rop::Whiteness);
    EXPECT_EQ(dst.at(0, 0), 0xFFFFFFFFu);
}

TEST(RasterBlit, OverlappingCopyWithinOneSurface)
{
    Surface s(6, 6);
    fillNumbered(s);
    Surface ref(6, 6);
    fillNumbered(ref);
    bitBlt(&s.dc, 1, 1, 4, 4, &s.dc, 0, 0, Rop::Copy); // down-right over itself
    // The expectation reads from the untouched reference, so a copy that read source pixels after
    // overwriting them would fail here.
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            ASSERT_EQ(s.at(x, y), ref.at(x - 1, y - 1));
    fillNumbered(s);
    bitBlt(&s.dc, 0, 0, 4, 4, &s.dc, 2, 1, Rop::Xor);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(s.at(x, y), (ref.at(x, y) ^ ref.at(x + 2, y + 1)) | kOpaque);
}

TEST(RasterLine, LinesLeaveOutTheirLastPixel)
{
    Surface s(10, 10, 0xFFFFFFFFu);
    const Pen solid{Pen::Solid, kRed};
    line(&s.dc, 2, 1, 6, 1, solid);
    // Drawing from x = 2 to 6 paints 2..5, because the end point is excluded.
    EXPECT_EQ(rowPattern(s, 1, kRed), "..####....");
    line(&s.dc, 6, 3, 2, 3, solid); // backwards: 6 down to 3
    EXPECT_EQ(rowPattern(s, 3, kRed), "...####...");
    line(&s.dc, 8, 0, 8, 4, solid);
    // The vertical line from row 0 to 4 paints rows 0..3.
    EXPECT_EQ(columnPattern(s, 8, kRed), "####......");
    line(&s.dc, 0, 5, 4, 9, solid); // diagonal: (0,5) .. (3,8)
    EXPECT_EQ(s.at(0, 5), kRed);
    EXPECT_EQ(s.at(3, 8), kRed);
    EXPECT_EQ(s.at(4, 9), 0xFFFFFFFFu);
    line(&s.dc, 5, 5, 5, 5, solid); // zero length: nothing
    EXPECT_EQ(s.at(5, 5), 0xFFFFFFFFu);
    line(&s.dc, 0, 0, 9, 0, Pen{Pen::Null, kRed});
    EXPECT_EQ(rowPattern(s, 0, kRed), "........#."); // only the vertical line's pixel
}

TEST(RasterLine, DottedPenDrawsEveryOtherPixelFromTheStart)
{
    const Pen dot{Pen::Dot, kRed};
    Surface s(12, 12, 0xFFFFFFFFu);
    line(&s.dc, 1, 0, 9, 0, dot);
    // The dots fall at 1, 3, 5 and 7; 9 would be a dot but is the excluded end.
    EXPECT_EQ(rowPattern(s, 0, kRed), ".#.#.#.#....");
    line(&s.dc, 9, 1, 1, 1, dot); // backwards: 9 down to 2, dots from 9
    EXPECT_EQ(rowPattern(s, 1, kRed), "...#.#.#.#..");
    line(&s.dc, 11, 0, 11, 12, dot);
    // Column 11 is drawn from 0 to 12, giving dots on even rows 0..10, since the end lies past the
    // surface.
    EXPECT_EQ(columnPattern(s, 11, kRed), "#.#.#.#.#.#.");
    // Clipping keeps the phase of the line's start: -3, -1, 1, 3, ... are the dots.
    line(&s.dc, -3, 4, 8, 4, dot);
    // Only columns 0..10 are read, because column 11 already holds a dot of the vertical line on
    // row 4.
    EXPECT_EQ(rowPattern(s, 4, kRed, 0, 11), ".#.#.#.#...");
    Surface v(3, 8, 0xFFFFFFFFu);
    line(&v.dc, 1, -4, 1, 7, dot); // dots at -4, -2, 0, 2, 4, 6
    EXPECT_EQ(columnPattern(v, 1, kRed), "#.#.#.#.");
    EXPECT_TRUE(s.guardIntact());
    EXPECT_TRUE(v.guardIntact());
}

TEST(RasterRectangle, OutlineFillHollowAndNullPen)
{
    const Pen black{Pen::Solid, kBlack};
    {
        Surface s(8, 8, 0xFFFFFFFFu);
        rectangle(&s.dc, 1, 1, 6, 5, black, Brush{Brush::Solid, kRed});
        // The outline covers x 1..5 and y 1..4; the right and bottom coordinates are excluded, as
        // row 5 shows.
        EXPECT_EQ(rowPattern(s, 1, kBlack), ".#####..");
        EXPECT_EQ(rowPattern(s, 4, kBlack), ".#####..");
        // The brush fills only the inside, x 2..4, and leaves the outline intact.
        EXPECT_EQ(rowPattern(s, 2, kRed), "..###...");
        EXPECT_EQ(rowPattern(s, 2, kBlack), ".#...#..");
        EXPECT_EQ(rowPattern(s, 5, 0xFFFFFFFFu), "########");
    }
    {
        Surface s(8, 8, 0xFF00FF00u);
        rectangle(&s.dc, 1, 1, 6, 5, Pen{Pen::Solid, 0xFFFFFFFFu}, Brush{Brush::Hollow, kRed});
        EXPECT_EQ(rowPattern(s, 2, 0xFF00FF00u), "#.###.##"); // inside untouched
        EXPECT_EQ(rowPattern(s, 1, 0xFFFFFFFFu), ".#####..");
    }
    {
        Surface s(8, 8, 0xFFFFFFFFu);
        rectangle(&s.dc, 1, 1, 6, 5, Pen{Pen::Null, 0}, Brush{Brush::Solid, kRed});
        // Without a pen, the fill spans x 1..4 and y 1..3, one pixel short of the outline's extent
        // on each far side.
        EXPECT_EQ(rowPattern(s, 1, kRed), ".####...");
        EXPECT_EQ(rowPattern(s, 3, kRed), ".####...");
        EXPECT_EQ(rowPattern(s, 4, kRed), "........");
    }
}

TEST(RasterPixels, ReadAndWriteOnlyInside)
{
    Surface s(4, 3, 0xFF112233u);
    setPixel(&s.dc, 3, 2, 0x00445566u); // alpha is forced opaque
    EXPECT_EQ(getPixel(&s.dc, 3, 2).value(), 0xFF445566u);
    // Each point lies one coordinate past an edge, so the write must be dropped and the read must
    // return no value.
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
        setPixel(&s.dc, x, y, kRed);
        EXPECT_FALSE(getPixel(&s.dc, x, y).has_value());
    }
    EXPECT_FALSE(getPixel(nullptr, 0, 0).has_value());
    EXPECT_TRUE(s.guardIntact());
}

TEST(RasterStretch, NearestNeighbourScalingAndClipping)
{
    Surface src(2, 2);
    src.at(0, 0) = 0xFF000001u;
    src.at(1, 0) = 0xFF000002u;
    src.at(0, 1) = 0xFF000003u;
    src.at(1, 1) = 0xFF000004u;
    Surface dst(5, 5, 0xFFFFFFFFu);
    stretchBlt(&dst.dc, 1, 1, 4, 4, &src.dc, 0, 0, 2, 2, Rop::Copy);
    // At scale 2 each source pixel covers a 2x2 block, so dst (3, 1) sits at offset 2 and maps to
    // source x 1.
    EXPECT_EQ(dst.at(1, 1), 0xFF000001u);
    EXPECT_EQ(dst.at(2, 2), 0xFF000001u);
    EXPECT_EQ(dst.at(3, 1), 0xFF000002u);
    EXPECT_EQ(dst.at(4, 4), 0xFF000004u);
    EXPECT_EQ(dst.at(0, 0), 0xFFFFFFFFu);
    // Shrinking a larger area and a source rectangle that sticks out of the source.
    Surface dst2(4, 4, 0xFFFFFFFFu);
    stretchBlt(&dst2.dc, -2, -2, 8, 8, &src.dc, -1, -1, 4, 4, Rop::Copy);
    // The scale is 2 again: dst 0 is at offset 2 from -2 and maps to source -1 + 1 = 0, while dst
    // 3 is at offset 5 and maps to -1 + 2 = 1, that is source (1, 1).
    EXPECT_EQ(dst2.at(0, 0), 0xFF000001u); // source (0,0)
    EXPECT_EQ(dst2.at(3, 3), 0xFF000004u);
    EXPECT_TRUE(dst2.guardIntact());
}

// Whatever coordinates an operation is given, the pixels around a surface stay untouched.
TEST(RasterClipping, RandomOperationsNeverWriteOutside)
{
    // The fixed seed runs the same 4000 operations each time, so a reported index reproduces.
    std::mt19937 rng(7);
    auto coord = [&] {
        static const int wild[] = {-2147483647 - 1, -100000, -30, -1, 0, 1, 5, 11, 12, 13, 40, 100000, 2147483647};
        // One draw in three takes a value from the extreme list, which includes INT_MIN and
        // INT_MAX, so clipping sees huge coordinates and sizes. The rest lie in -15..24, around
        // and across the 13x11 destination.
        return rng() % 3 == 0 ? wild[rng() % 13] : int(rng() % 40) - 15;
    };
    Surface src(9, 7);
    fillNumbered(src);
    Surface dst(13, 11, 0xFFFFFFFFu);
    for (int i = 0; i < 4000; ++i) {
        const int kind = int(rng() % 6);
        const Rop rop = Rop(rng() % 5);
        switch (kind) {
        case 0: bitBlt(&dst.dc, coord(), coord(), coord(), coord(), &src.dc, coord(), coord(), rop); break;
        // Source and destination are the same surface here, so overlapping self-copies are covered
        // too.
        case 1: bitBlt(&dst.dc, coord(), coord(), coord(), coord(), &dst.dc, coord(), coord(), rop); break;
        case 2: fillRect(&dst.dc, coord(), coord(), coord(), coord(), kRed); break;
        // Destination sizes may be 0, while source sizes are kept at least 1.
        case 3: stretchBlt(&dst.dc, coord(), coord(), int(rng() % 60), int(rng() % 60), &src.dc, coord(), coord(),
                           int(rng() % 60) + 1, int(rng() % 60) + 1, rop); break;
        // Line endpoints lie in -30..49 with pen styles 0..2, so lines often start and end off the
        // surface.
        case 4: line(&dst.dc, int(rng() % 80) - 30, int(rng() % 80) - 30, int(rng() % 80) - 30,
                     int(rng() % 80) - 30, Pen{Pen::Style(rng() % 3), kRed}); break;
        default: rectangle(&dst.dc, coord(), coord(), coord(), coord(), Pen{Pen::Style(rng() % 3), kRed},
                           Brush{Brush::Style(rng() % 2), kBlack}); break;
        }
        // ASSERT stops at the first corrupted guard band and reports which operation caused it.
        ASSERT_TRUE(dst.guardIntact()) << "operation " << i << " kind " << kind;
    }
    // src is only ever read, so its band must still be intact.
    EXPECT_TRUE(src.guardIntact());
}

// The batched sweep draws exactly what the same lines drawn one by one would, bands included.
TEST(RasterLine, VerticalSweepMatchesSingleLines)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        std::vector<VerticalLine> lines;
        // Each round has 1..12 lines, each with x in -3..26, a start in -10..39, a length of
        // 1..40, and pen style 0..2 in a random opaque colour.
        const int n = int(rng() % 12) + 1;
        for (int i = 0; i < n; ++i) {
            const int y0 = int(rng() % 50) - 10;
            lines.push_back({int(rng() % 30) - 3, y0, y0 + int(rng() % 40) + 1,
                             Pen{Pen::Style(rng() % 3), 0xFF000000u | uint32_t(rng() & 0xFFFFFF)}});
        }
        Surface one(24, 36, 0xFFFFFFFFu), swept(24, 36, 0xFFFFFFFFu), banded(24, 36, 0xFFFFFFFFu);
        for (const VerticalLine& l : lines)
            line(&one.dc, l.x, l.y0, l.x, l.y1, l.pen);
        verticalLines(&swept.dc, lines.data(), n);
        // Seven-row bands from -10 to 46 cover every visible row 0..35. Drawing them one after
        // another must match the single lines, so a dotted line must keep its phase across band
        // edges.
        for (int band = -10; band < 40; band += 7)
            verticalLines(&banded.dc, lines.data(), n, band, band + 7);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 24; ++x) {
                ASSERT_EQ(swept.at(x, y), one.at(x, y)) << round << " at " << x << "," << y;
                ASSERT_EQ(banded.at(x, y), one.at(x, y)) << round << " at " << x << "," << y;
            }
        EXPECT_TRUE(swept.guardIntact());
        EXPECT_TRUE(banded.guardIntact());
    }
}
