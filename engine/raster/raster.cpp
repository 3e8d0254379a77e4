/*
 * Implements the pixel operations on ZemDC surfaces: fills, block copies with raster ops,
 * nearest-neighbour stretches, single-pixel access, pen lines, batched vertical lines and
 * rectangles. A requested block becomes a Clip of offsets that clipTo narrows against each
 * surface, so the inner loops only touch in-range pixels. Lines and rectangle outlines go through
 * hRun and vRun, which clip by step index so that dots stay counted from the run's start. Fills,
 * pens, Xor/And and stretched copies OR in kOpaque, while plain Copy blits move source pixels
 * unchanged.
 */
#include "raster/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace zem::raster {

namespace {

// A block clipped against one or two surfaces: offsets into the requested block.
struct Clip {
    // Offsets from the requested block's origin: offset k lands at x + k. A clip starts as {0, 0,
    // w, h} and only ever shrinks.
    int64_t left, top, right, bottom; // [left, right) x [top, bottom) within the block
    bool empty() const { return left >= right || top >= bottom; }
};

// Keeps x + left >= 0 and x + right <= width, and likewise for y. Example: x = -3, width 10, w =
// 20 gives left 3 and right min(20, 13) = 13, which covers surface columns 0..9.
void clipTo(Clip& c, const ZemDC* dc, int64_t x, int64_t y)
{
    c.left = std::max<int64_t>(c.left, -x);
    c.top = std::max<int64_t>(c.top, -y);
    c.right = std::min<int64_t>(c.right, int64_t(dc->width) - x);
    c.bottom = std::min<int64_t>(c.bottom, int64_t(dc->height) - y);
}

// Stride counts uint32_t pixels, not bytes, because it is added to a uint32_t pointer; y is
// 64-bit, so the row offset is computed in 64-bit arithmetic.
inline uint32_t* rowPtr(ZemDC* dc, int64_t y) { return dc->pixels + y * dc->stride; }
inline const uint32_t* rowPtr(const ZemDC* dc, int64_t y) { return dc->pixels + y * dc->stride; }

// Row copies between two different surfaces. The widths of cells and glyphs get copies of a
// fixed size, which the compiler turns into a few vector moves instead of a library call.
template <int N>
void copyFixed(uint32_t* d, int64_t dStride, const uint32_t* s, int64_t sStride, int64_t rows)
{
    for (int64_t r = 0; r < rows; ++r, d += dStride, s += sStride)
        std::memcpy(d, s, N * sizeof(uint32_t));
}

// memcpy needs rows that do not overlap, so bitBlt only calls this for two different pixel
// buffers; widths other than the listed ones fall back to a memcpy of n pixels per row.
void copyRows(uint32_t* d, int64_t dStride, const uint32_t* s, int64_t sStride, int64_t n, int64_t rows)
{
    switch (n) {
    case 9: copyFixed<9>(d, dStride, s, sStride, rows); return;
    case 11: copyFixed<11>(d, dStride, s, sStride, rows); return;
    case 15: copyFixed<15>(d, dStride, s, sStride, rows); return;
    case 19: copyFixed<19>(d, dStride, s, sStride, rows); return;
    default:
        for (int64_t r = 0; r < rows; ++r, d += dStride, s += sStride)
            std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
    }
}

} // namespace

void fillRect(ZemDC* dst, int x, int y, int w, int h, uint32_t pixel)
{
    if (!usable(dst) || w <= 0 || h <= 0)
        return;
    Clip c{0, 0, w, h};
    clipTo(c, dst, x, y);
    if (c.empty())
        return;
    // Forcing the alpha byte keeps the surface opaque whatever colour the caller passes.
    pixel |= kOpaque;
    const int64_t n = c.right - c.left;
    for (int64_t r = c.top; r < c.bottom; ++r)
        std::fill_n(rowPtr(dst, y + r) + x + c.left, n, pixel);
}

void bitBlt(ZemDC* dst, int x, int y, int w, int h, const ZemDC* src, int sx, int sy, Rop rop)
{
    // Whiteness and Blackness are handled before src is checked, so they work with a null source.
    if (rop == Rop::Whiteness || rop == Rop::Blackness) {
        fillRect(dst, x, y, w, h, rop == Rop::Whiteness ? kWhite : kBlack);
        return;
    }
    if (!usable(dst) || !usable(src) || w <= 0 || h <= 0)
        return;
    Clip c{0, 0, w, h};
    clipTo(c, dst, x, y);
    // Both clips use the same offsets, so source and destination stay paired: offset k maps to sx
    // + k and x + k.
    clipTo(c, src, sx, sy);
    if (c.empty())
        return;
    const int64_t n = c.right - c.left;
    const int64_t rows = c.bottom - c.top;
    const uint32_t* firstSrc = rowPtr(src, sy + c.top) + sx + c.left;
    uint32_t* firstDst = rowPtr(dst, y + c.top) + x + c.left;
    if (rop == Rop::Copy && src->pixels != dst->pixels) {
        copyRows(firstDst, dst->stride, firstSrc, src->stride, n, c.bottom - c.top);
        return;
    }
    // Walking backwards keeps an overlapping copy within one buffer correct.
    const bool backward = firstDst > firstSrc;
    // When the destination lies after the source in memory, rows run bottom to top and Xor/And
    // pixels right to left. Each source pixel is then read before an overlapping write changes it,
    // as when a block moves one row down in the same surface.
    for (int64_t i = 0; i < rows; ++i) {
        const int64_t r = c.top + (backward ? rows - 1 - i : i);
        const uint32_t* s = rowPtr(src, sy + r) + sx + c.left;
        uint32_t* d = rowPtr(dst, y + r) + x + c.left;
        switch (rop) {
        case Rop::Copy:
            // memmove handles overlap within a row, such as a block shifted right by one pixel.
            std::memmove(d, s, size_t(n) * sizeof(uint32_t));
            break;
        case Rop::Xor:
            if (backward)
                for (int64_t k = n - 1; k >= 0; --k) d[k] = (d[k] ^ s[k]) | kOpaque;
            else
                for (int64_t k = 0; k < n; ++k) d[k] = (d[k] ^ s[k]) | kOpaque;
            break;
        case Rop::And:
            if (backward)
                for (int64_t k = n - 1; k >= 0; --k) d[k] = (d[k] & s[k]) | kOpaque;
            else
                for (int64_t k = 0; k < n; ++k) d[k] = (d[k] & s[k]) | kOpaque;
            break;
        default:
            break;
        }
    }
}

void stretchBlt(ZemDC* dst, int x, int y, int w, int h,
                const ZemDC* src, int sx, int sy, int sw, int sh, Rop rop)
{
    // Unlike bitBlt, the sizes and dst are checked first, so Whiteness and Blackness also need a
    // positive source size here.
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || !usable(dst))
        return;
    if (rop == Rop::Whiteness || rop == Rop::Blackness) {
        fillRect(dst, x, y, w, h, rop == Rop::Whiteness ? kWhite : kBlack);
        return;
    }
    if (!usable(src))
        return;
    Clip c{0, 0, w, h};
    clipTo(c, dst, x, y);
    if (c.empty())
        return;
    for (int64_t r = c.top; r < c.bottom; ++r) {
        // Maps from the unclipped offset r, so clipping does not shift the image. Example: h = 4
        // and sh = 2 map r = 0..3 to sy + 0, 0, 1, 1. Source rows or columns outside src leave
        // those destination pixels as they were.
        const int64_t srcY = int64_t(sy) + r * sh / h;
        if (srcY < 0 || srcY >= src->height)
            continue;
        const uint32_t* s = rowPtr(src, srcY);
        uint32_t* d = rowPtr(dst, y + r) + x;
        for (int64_t k = c.left; k < c.right; ++k) {
            const int64_t srcX = int64_t(sx) + k * sw / w;
            if (srcX < 0 || srcX >= src->width)
                continue;
            switch (rop) {
            case Rop::Copy: d[k] = s[srcX] | kOpaque; break;
            case Rop::Xor: d[k] = (d[k] ^ s[srcX]) | kOpaque; break;
            case Rop::And: d[k] = (d[k] & s[srcX]) | kOpaque; break;
            default: break;
            }
        }
    }
}

std::optional<uint32_t> getPixel(const ZemDC* dc, int x, int y)
{
    // Returns the stored pixel as is, alpha byte included.
    if (!usable(dc) || x < 0 || y < 0 || x >= dc->width || y >= dc->height)
        return std::nullopt;
    return rowPtr(dc, y)[x];
}

void setPixel(ZemDC* dc, int x, int y, uint32_t pixel)
{
    if (!usable(dc) || x < 0 || y < 0 || x >= dc->width || y >= dc->height)
        return;
    rowPtr(dc, y)[x] = pixel | kOpaque;
}

namespace {

// Horizontal run of `count` steps from x0 in direction dir, pattern index starting at 0.
void hRun(ZemDC* dc, int64_t x0, int64_t y, int64_t count, int dir, const Pen& pen)
{
    // Clips by step index rather than by x, so the parity of each dot step is still counted from
    // x0.
    if (y < 0 || y >= dc->height || count <= 0)
        return;
    // Steps i in [0, count) cover x = x0 + dir * i; keep those inside [0, width).
    int64_t lo, hi; // step range
    if (dir > 0) {
        lo = std::max<int64_t>(0, -x0);
        hi = std::min<int64_t>(count, int64_t(dc->width) - x0);
    } else {
        // Going left, step i is at x0 - i, which is inside when x0 - (width - 1) <= i <= x0.
        // Example: width 10, x0 = 12 and count 5 give lo 3 and hi 5, so x = 9 and 8.
        lo = std::max<int64_t>(0, x0 - (int64_t(dc->width) - 1));
        hi = std::min<int64_t>(count, x0 + 1);
    }
    if (lo >= hi)
        return;
    uint32_t* row = rowPtr(dc, y);
    const uint32_t px = pen.pixel | kOpaque;
    if (pen.style == Pen::Solid) {
        // a is the leftmost covered column in either direction. In the example above it is 12 - 4
        // = 8, so columns 8 and 9 are filled.
        const int64_t a = dir > 0 ? x0 + lo : x0 - (hi - 1);
        std::fill_n(row + a, hi - lo, px);
        return;
    }
    // Rounding lo up to even keeps a clipped dotted run on the unclipped pattern: lo = 3 starts at
    // step 4.
    int64_t i = lo + (lo & 1); // dots on even steps only
    for (; i < hi; i += 2)
        row[x0 + dir * i] = px;
}

void vRun(ZemDC* dc, int64_t x, int64_t y0, int64_t count, int dir, const Pen& pen)
{
    if (x < 0 || x >= dc->width || count <= 0)
        return;
    int64_t lo, hi;
    if (dir > 0) {
        lo = std::max<int64_t>(0, -y0);
        hi = std::min<int64_t>(count, int64_t(dc->height) - y0);
    } else {
        lo = std::max<int64_t>(0, y0 - (int64_t(dc->height) - 1));
        hi = std::min<int64_t>(count, y0 + 1);
    }
    if (lo >= hi)
        return;
    const uint32_t px = pen.pixel | kOpaque;
    const int64_t step = pen.style == Pen::Solid ? 1 : 2;
    int64_t i = pen.style == Pen::Solid ? lo : lo + (lo & 1);
    for (; i < hi; i += step)
        rowPtr(dc, y0 + dir * i)[x] = px;
}

} // namespace

void line(ZemDC* dc, int x0, int y0, int x1, int y1, const Pen& pen)
{
    if (!usable(dc) || pen.style == Pen::Null)
        return;
    // The differences are taken in 64 bits, so extreme int endpoints do not overflow.
    const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return;
    if (dy == 0) {
        // A run of |dx| steps from x0 stops one short of x1, which leaves out the end point.
        hRun(dc, x0, y0, std::llabs(dx), dx > 0 ? 1 : -1, pen);
        return;
    }
    if (dx == 0) {
        vRun(dc, x0, y0, std::llabs(dy), dy > 0 ? 1 : -1, pen);
        return;
    }
    // A line wholly beyond one side of the surface draws nothing; skip its walk.
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) ||
        (x0 >= dc->width && x1 >= dc->width) || (y0 >= dc->height && y1 >= dc->height))
        return;
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const int sxStep = dx > 0 ? 1 : -1, syStep = dy > 0 ? 1 : -1;
    // The Bresenham walk takes max(adx, ady) steps and plots before each step, so the end point is
    // never drawn. Example: (0,0) to (4,2) plots (0,0), (1,0), (2,1) and (3,1).
    const int64_t steps = std::max(adx, ady);
    int64_t x = x0, y = y0;
    int64_t err = (adx > ady ? adx : -ady) / 2;
    const uint32_t px = pen.pixel | kOpaque;
    for (int64_t i = 0; i < steps; ++i) {
        // Off-surface points are skipped one by one, so a line that crosses the surface still
        // draws its visible part. Dots follow the step index i.
        if ((pen.style == Pen::Solid || (i & 1) == 0) && x >= 0 && y >= 0 && x < dc->width && y < dc->height)
            rowPtr(dc, y)[x] = px;
        const int64_t e = err;
        if (e > -adx) { err -= ady; x += sxStep; }
        if (e < ady) { err += adx; y += syStep; }
    }
}

void verticalLines(ZemDC* dc, const VerticalLine* lines, int count)
{
    // With the full int range, rows are bounded only by the lines and the surface.
    verticalLines(dc, lines, count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void verticalLines(ZemDC* dc, const VerticalLine* lines, int count, int rowFrom, int rowTo)
{
    if (!usable(dc) || count <= 0)
        return;
    // top and bottom become the union of the lines' row spans, clipped to the surface and to
    // [rowFrom, rowTo).
    int64_t top = dc->height, bottom = 0;
    for (int i = 0; i < count; ++i) {
        top = std::min<int64_t>(top, lines[i].y0);
        bottom = std::max<int64_t>(bottom, lines[i].y1);
    }
    top = std::max<int64_t>({top, 0, rowFrom});
    bottom = std::min<int64_t>({bottom, dc->height, rowTo});
    if (top >= bottom)
        return;
    // Lines never share a pixel with each other unless they share x, and then the later one is
    // drawn later here too; within a band of rows, line by line is as good as row by row.
    constexpr int64_t kBand = 32;
    for (int64_t bandTop = top; bandTop < bottom; bandTop += kBand) {
        const int64_t bandEnd = std::min(bottom, bandTop + kBand);
        for (int i = 0; i < count; ++i) {
            const VerticalLine& l = lines[i];
            if (l.x < 0 || l.x >= dc->width || l.pen.style == Pen::Null)
                continue;
            int64_t y = std::max<int64_t>(bandTop, l.y0);
            const int64_t end = std::min<int64_t>(bandEnd, l.y1);
            // A line with y1 <= y0, or one that misses this band, leaves y >= end.
            if (y >= end)
                continue;
            int64_t step = 1;
            if (l.pen.style == Pen::Dot) {
                step = 2;
                // Moving y to an even offset from y0 keeps dots continuous across bands. Example:
                // y0 = 5 and a band starting at 32 give offset 27, so drawing starts at 33.
                y += (y - l.y0) & 1;
            }
            const uint32_t px = l.pen.pixel | kOpaque;
            for (uint32_t* p = rowPtr(dc, y) + l.x; y < end; y += step, p += step * dc->stride)
                *p = px;
        }
    }
}

void rectangle(ZemDC* dc, int left, int top, int right, int bottom, const Pen& pen, const Brush& brush)
{
    if (!usable(dc))
        return;
    // Reversed corners are normalised, so (10, 10, 0, 0) draws the same as (0, 0, 10, 10).
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (pen.style == Pen::Null) {
        if (brush.style == Brush::Solid)
            fillRect(dc, left, top, right - left - 1, bottom - top - 1, brush.pixel);
        return;
    }
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0)
        return;
    // The fill stays one pixel inside the outline; a rectangle 2 pixels or less across has no
    // interior.
    if (brush.style == Brush::Solid && w > 2 && h > 2)
        fillRect(dc, left + 1, top + 1, w - 2, h - 2, brush.pixel);
    // The outline as four runs that meet without overlapping; a dotted outline keeps its
    // pattern per side.
    hRun(dc, left, top, w, 1, pen);
    // With h = 1 only the top run is drawn, and with w = 1 only the left column. The vertical runs
    // skip the corner rows that the horizontal runs already drew.
    if (h > 1)
        hRun(dc, left, bottom - 1, w, 1, pen);
    if (h > 2) {
        vRun(dc, left, top + 1, h - 2, 1, pen);
        if (w > 1)
            vRun(dc, right - 1, top + 1, h - 2, 1, pen);
    }
}

} // namespace zem::raster
