#include "render/tiles.h"

#include "raster/raster.h"
#include "render/digit_font.h"

#include <algorithm>
#include <cstdlib>

namespace zem::render {

using raster::Rop;

void putTile(int32_t px, int32_t py, int32_t group)
{
    const auto& b = binding();
    const int32_t side = b.cellSize - 1;
    const int32_t sx = group == kHighlightBlank ? kHighlightBlank : group + b.tileColumn;
    raster::bitBlt(b.drawTarget, px, py, side, side, b.tileSheet, sx, b.tileRowY, Rop::Copy);
}

void putWhite(int32_t px, int32_t py)
{
    const int32_t side = cellSide();
    raster::fillRect(binding().drawTarget, px, py, side, side, raster::kWhite);
}

void putCell(int32_t px, int32_t py, int32_t code, bool highlight)
{
    switch (code) {
    case -1:
        putTile(px, py, highlight ? kBlackHighlightTile : kBlackTile);
        break;
    case 0:
        if (highlight)
            putTile(px, py, kHighlightBlank);
        else
            putWhite(px, py);
        break;
    case 1:
        putTile(px, py, highlight ? kCrossHighlightTile : kCrossTile);
        break;
    default:
        break;
    }
}

void putPlainCell(int32_t px, int32_t py, int32_t code)
{
    if (code == -1)
        putTile(px, py, kBlackTile);
    else if (code == 1)
        putTile(px, py, kCrossTile);
    else
        putWhite(px, py);
}

void putClueBackground(int32_t px, int32_t py, bool highlight)
{
    const int32_t side = cellSide();
    if (highlight)
        raster::bitBlt(binding().drawTarget, px, py, side, side, &owned().scratch, 0, 0, Rop::Copy);
    else
        raster::fillRect(binding().drawTarget, px, py, side, side, raster::kWhite);
}

void xorScratchSquare(int32_t px, int32_t py)
{
    const int32_t side = cellSide();
    raster::bitBlt(binding().drawTarget, px, py, side, side, &owned().scratch, 0, 0, Rop::Xor);
}

QuadrantColours quadrantColours(bool marked, bool highlight)
{
    constexpr uint32_t green = raster::rgb(0, 255, 0);
    if (marked)
        return {highlight ? green : raster::kWhite, raster::kBlack};
    return {raster::kBlack, highlight ? green : raster::kWhite};
}

void putGlyph(ZemDC* target, const ZemDC* sheet, int32_t glyphSize, int32_t side,
              int32_t px, int32_t py, int32_t value, bool marked, bool highlight)
{
    if (side <= 0)
        return;
    if (value < 0 || value > 99) {
        const QuadrantColours c = quadrantColours(marked, highlight);
        drawBlockNumber(target, px, py, side, value, c.foreground, c.background);
        return;
    }
    const int32_t g = glyphSize;
    const int32_t sx = g * (value / 10) + (marked ? 10 * g : 0);
    const int32_t sy = g * (value % 10) + (highlight ? 10 * g : 0);
    raster::bitBlt(target, px, py, side, side, sheet, sx, sy, Rop::Copy);
}

void putClueGlyph(int32_t px, int32_t py, int32_t value, bool marked, bool highlight)
{
    const auto& b = binding();
    const int32_t side = std::min(b.cellSize - 1, b.glyphSize);
    putGlyph(b.drawTarget, b.glyphSheet, b.glyphSize, side, px, py, value, marked, highlight);
}

namespace {

// Numbers that have no glyph are drawn with the bitmap digits of digit_font.h: three sizes so
// that three digits with one-pixel gaps fill the glyph square.
constexpr int kMinus = 10;

} // namespace

void drawBlockNumber(ZemDC* target, int32_t px, int32_t py, int32_t side, int32_t value,
                     uint32_t foreground, uint32_t background)
{
    if (side <= 0 || !raster::usable(target))
        return;
    raster::fillRect(target, px, py, side, side, background);

    int chars[12];
    int n = 0;
    long long v = std::llabs(static_cast<long long>(value));
    do {
        chars[n++] = static_cast<int>(v % 10);
        v /= 10;
    } while (v != 0 && n < 11);
    if (value < 0)
        chars[n++] = kMinus;
    std::reverse(chars, chars + n);

    // The largest font whose row of digits fits with one-pixel gaps; in the smallest squares a
    // "1" shrinks to its stem and, if still needed, the gaps go.
    const DigitFont* fonts[3] = {&kFont5x8, &kFont4x7, &kFont3x7};
    const DigitFont* font = fonts[2];
    for (const DigitFont* f : fonts)
        if (n * f->width + (n - 1) <= side && f->height <= side) {
            font = f;
            break;
        }
    auto charWidth = [&](int ch, bool narrowOne) { return ch == 1 && narrowOne ? 1 : font->width; };
    bool narrowOne = false;
    int gap = 1;
    auto rowWidth = [&] {
        int w = (n - 1) * gap;
        for (int i = 0; i < n; ++i)
            w += charWidth(chars[i], narrowOne);
        return w;
    };
    if (rowWidth() > side)
        narrowOne = true;
    if (rowWidth() > side)
        gap = 0;

    const int textW = rowWidth();
    const int left = px + std::max(0, (side - textW) / 2);
    const int top = py + std::max(0, (side - font->height) / 2);
    // Every pixel is kept inside the square as well as inside the surface.
    auto ink = [&](int x, int y) {
        if (x >= px && y >= py && x < px + side && y < py + side)
            raster::setPixel(target, x, y, foreground);
    };
    int x = left;
    for (int i = 0; i < n; ++i) {
        const int ch = chars[i];
        const int w = charWidth(ch, narrowOne);
        if (ch == kMinus) {
            for (int c = 0; c < w; ++c)
                ink(x + c, top + font->height / 2);
        } else if (w == 1) {
            for (int r = 0; r < font->height; ++r)
                ink(x, top + r);
        } else {
            for (int r = 0; r < font->height; ++r)
                for (int c = 0; c < w; ++c)
                    if (font->digits[ch][r][c] == '#')
                        ink(x + c, top + r);
        }
        x += w + gap;
    }
}

} // namespace zem::render
