// The raster layer: the handful of pixel operations the engine performs on ZemDC surfaces.
//
// Every operation clips to the surfaces it touches: nothing is ever read or written outside
// 0 <= x < width, 0 <= y < height, whatever coordinates it is given. A null surface (or one
// without pixels) makes an operation do nothing. Pixels are 0xFFRRGGBB; the alpha byte of
// every written pixel is 0xFF, so the surfaces stay valid Format_RGB32 images.
#pragma once

#include "zemcore.h"

#include <cstdint>
#include <optional>

namespace zem::raster {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

// 0x00BBGGRR (the value the exports exchange) <-> 0xFFRRGGBB pixel.
constexpr uint32_t pixelFromColorRef(uint32_t colorRef)
{
    return kOpaque | ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) | ((colorRef >> 16) & 0xFFu);
}
constexpr uint32_t colorRefFromPixel(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return kOpaque | (r << 16) | (g << 8) | b; }

inline bool usable(const ZemDC* dc) { return dc && dc->pixels && dc->width > 0 && dc->height > 0; }

// Raster operations of the bit-block copies.
enum class Rop : uint8_t {
    Copy,      // dst = src
    Xor,       // dst = dst ^ src (SRCINVERT)
    And,       // dst = dst & src (SRCAND)
    Whiteness, // dst = white, source ignored
    Blackness, // dst = black, source ignored
};

// Copies the w x h block at (sx, sy) of src to (x, y) of dst. Only the part that lies inside
// both surfaces is touched. src may equal dst (overlap is handled). Whiteness and Blackness
// ignore src (it may be null).
void bitBlt(ZemDC* dst, int x, int y, int w, int h, const ZemDC* src, int sx, int sy, Rop rop);

// Fills the w x h block at (x, y) with one pixel value, clipped.
void fillRect(ZemDC* dst, int x, int y, int w, int h, uint32_t pixel);

// Nearest-neighbour stretched copy of src (sx, sy, sw, sh) onto dst (x, y, w, h). Destination
// pixels whose source pixel lies outside src are left alone. Non-positive sizes draw nothing.
void stretchBlt(ZemDC* dst, int x, int y, int w, int h,
                const ZemDC* src, int sx, int sy, int sw, int sh, Rop rop);

// Pixel read: nothing when (x, y) lies outside the surface (the failed read of the platform).
std::optional<uint32_t> getPixel(const ZemDC* dc, int x, int y);
void setPixel(ZemDC* dc, int x, int y, uint32_t pixel);

// A 1-pixel pen. Dot draws every other pixel along the line, starting with the line's first
// pixel (steps 0, 2, 4, ... counted from the start point, each line restarting the pattern);
// the pixels between the dots are left untouched (transparent background).
struct Pen {
    enum Style : uint8_t { Null, Solid, Dot };
    Style style = Solid;
    uint32_t pixel = kBlack;
};

struct Brush {
    enum Style : uint8_t { Hollow, Solid };
    Style style = Hollow;
    uint32_t pixel = kWhite;
};

// A line from (x0, y0) towards (x1, y1) that leaves out its last pixel, as LineTo does:
// horizontal and vertical lines cover [x0, x1) / [y0, y1) (or the mirror when going back),
// other lines follow Bresenham's steps along the longer axis. A zero-length line draws nothing.
void line(ZemDC* dc, int x0, int y0, int x1, int y1, const Pen& pen);

// Many vertical lines at once, each as line(x, y0, x, y1) would draw it (y0 < y1, last pixel
// left out, dots from y0). The surface is walked row by row, so long lines over a tall surface
// stay cache friendly; where lines share a pixel, the later one in the list wins.
struct VerticalLine {
    int x, y0, y1;
    Pen pen;
};
void verticalLines(ZemDC* dc, const VerticalLine* lines, int count);
// The same, drawing only the rows rowFrom <= y < rowTo (a band of a larger sweep).
void verticalLines(ZemDC* dc, const VerticalLine* lines, int count, int rowFrom, int rowTo);

// Rectangle(left, top, right, bottom) with the right and bottom edges excluded: the pen draws the
// outline on left .. right-1 x top .. bottom-1 and the brush fills inside it. With the null pen
// the brush covers left .. right-2 x top .. bottom-2 (one pixel less each way, as the platform does).
void rectangle(ZemDC* dc, int left, int top, int right, int bottom, const Pen& pen, const Brush& brush);

} // namespace zem::raster
