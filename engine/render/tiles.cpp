#include "render/tiles.h"

#include "raster/raster.h"
#include "render/digit_font.h"

#include <algorithm>
#include <cstdlib>

namespace zem::render {

using raster::Rop;

TileSource tileSource(int32_t group)
{
    const auto& b = binding();
    if (largeTiles()) {
        const int32_t sx = group == kHighlightBlank ? kLargeHighlightBlank
                                                    : (group / kBlackHighlightTile) * kLargeGroupPitch + b.tileColumn;
        return {b.largeTileSheet, sx, b.tileRow * kLargeTileRowHeight};
    }
    // Above 20 TileSheet has only its largest tiles (column 0), whatever the large sheet's column.
    const int32_t column = b.cellSize > 20 ? 0 : b.tileColumn;
    return {b.tileSheet, group == kHighlightBlank ? kHighlightBlank : group + column, b.tileRowY};
}

void putTile(int32_t px, int32_t py, int32_t group)
{
    const auto& b = binding();
    const int32_t side = b.cellSize - 1;
    const TileSource src = tileSource(group);
    raster::bitBlt(b.drawTarget, px, py, side, side, src.sheet, src.x, src.y, Rop::Copy);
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

namespace {

// The scratch bitmap's 19-pixel green square over a square of any side: squares above 19 are
// covered by the green square's pixels block by block (it is one colour throughout).
void scratchSquare(int32_t px, int32_t py, int32_t side, Rop rop)
{
    constexpr int32_t kSquare = 19;
    ZemDC* target = binding().drawTarget;
    if (side <= kSquare) {
        raster::bitBlt(target, px, py, side, side, &owned().scratch, 0, 0, rop);
        return;
    }
    for (int32_t y = 0; y < side; y += kSquare)
        for (int32_t x = 0; x < side; x += kSquare)
            raster::bitBlt(target, px + x, py + y, std::min(kSquare, side - x), std::min(kSquare, side - y),
                           &owned().scratch, 0, 0, rop);
}

} // namespace

void putClueBackground(int32_t px, int32_t py, bool highlight)
{
    const int32_t side = cellSide();
    if (highlight)
        scratchSquare(px, py, side, Rop::Copy);
    else
        raster::fillRect(binding().drawTarget, px, py, side, side, raster::kWhite);
}

void xorScratchSquare(int32_t px, int32_t py)
{
    scratchSquare(px, py, cellSide(), Rop::Xor);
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

void putClueGlyph(int32_t px, int32_t py, int32_t value, bool marked, bool highlight, bool red)
{
    const auto& b = binding();
    const int32_t side = std::min(b.cellSize - 1, b.glyphSize);
    putGlyph(b.drawTarget, b.glyphSheet, b.glyphSize, side, px, py, value, marked, highlight);
    if (red)
        redden(b.drawTarget, px, py, side, marked, highlight);
}

namespace {

uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

} // namespace

void redden(ZemDC* target, int32_t px, int32_t py, int32_t side, bool marked, bool highlight)
{
    if (!raster::usable(target) || side <= 0)
        return;
    const QuadrantColours from = quadrantColours(marked, highlight);
    // A plain clue gets red digits; a marked one (light digits on black) a red ground.
    QuadrantColours to = from;
    if (marked)
        to.background = kRedGround;
    else
        to.foreground = kRedInk;
    // How far each pixel lies from the ground towards the ink, read on the channel where the
    // two differ most, so the glyph's smoothed edges keep their shape in the new colours.
    int shift = 16;
    int best = -1;
    for (int s : {16, 8, 0}) {
        const int d = std::abs(int(channel(from.foreground, s)) - int(channel(from.background, s)));
        if (d > best) {
            best = d;
            shift = s;
        }
    }
    const int ground = int(channel(from.background, shift));
    const int ink = int(channel(from.foreground, shift));
    const int x0 = std::max(px, 0), y0 = std::max(py, 0);
    const int x1 = std::min<int64_t>(int64_t(px) + side, target->width);
    const int y1 = std::min<int64_t>(int64_t(py) + side, target->height);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = target->pixels + int64_t(y) * target->stride;
        for (int x = x0; x < x1; ++x) {
            const int v = int(channel(row[x], shift));
            const int t = std::clamp((v - ground) * 256 / (ink - ground), 0, 256); // 0 ground, 256 ink
            uint32_t out = 0xFF000000u;
            for (int s : {16, 8, 0}) {
                const int g = int(channel(to.background, s)), f = int(channel(to.foreground, s));
                out |= uint32_t(g + (f - g) * t / 256) << s;
            }
            row[x] = out;
        }
    }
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
