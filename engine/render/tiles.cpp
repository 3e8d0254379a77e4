#include "render/tiles.h"

#include "raster/raster.h"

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

// 3 x 5 block digits, one row per entry, bit 2 = left column. Index 10 is the minus sign.
constexpr uint8_t kBlockFont[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    {0, 0, 7, 0, 0},
};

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
        chars[n++] = 10;
    std::reverse(chars, chars + n);

    // One pixel between digits when it fits, scaled up while the row still fits the square.
    int scaleX = std::max(1, side / (4 * n - 1));
    int gap = scaleX;
    if (3 * n + (n - 1) > side)
        gap = 0;
    const int scaleY = std::max(1, std::min((side - 2) / 5, 2 * scaleX));
    const int textW = n * 3 * scaleX + (n - 1) * gap;
    const int textH = 5 * scaleY;
    const int left = px + std::max(0, (side - textW) / 2);
    const int top = py + std::max(0, (side - textH) / 2);
    // Every block is clipped to the square as well as to the surface.
    const int right = px + side, bottom = py + side;
    for (int i = 0; i < n; ++i) {
        const int cx = left + i * (3 * scaleX + gap);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                if (!(kBlockFont[chars[i]][row] & (4 >> col)))
                    continue;
                const int x0 = cx + col * scaleX, y0 = top + row * scaleY;
                const int w = std::min(x0 + scaleX, right) - x0;
                const int h = std::min(y0 + scaleY, bottom) - y0;
                if (w > 0 && h > 0)
                    raster::fillRect(target, x0, y0, w, h, foreground);
            }
    }
}

} // namespace zem::render
