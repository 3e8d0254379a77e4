/*
 * Helpers for play input drawing: one square of the miniature view, placed on the same 7 and 23
 * pixel origin MiniPaint uses, and the colour inversion of a cell square that PutCheck shows.
 */
#include "render/input_draw.h"

#include "raster/raster.h"

#include <algorithm>

namespace zem {

void drawMiniSquare(ZemDC* dc, int32_t s, int32_t column, int32_t row, bool black)
{
    const int64_t x = 7 + int64_t{column} * s;
    const int64_t y = 23 + int64_t{row} * s;
    // Positions beyond INT32_MAX are skipped instead of wrapping when cast to int.
    if (s <= 0 || x > INT32_MAX || y > INT32_MAX)
        return;
    raster::fillRect(dc, static_cast<int>(x), static_cast<int>(y), s, s, black ? raster::kBlack : raster::kWhite);
}

void invertSquare(ZemDC* dc, int64_t x, int64_t y, int32_t side)
{
    if (!raster::usable(dc) || side <= 0)
        return;
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(x + side, dc->width), y1 = std::min<int64_t>(y + side, dc->height);
    for (int64_t py = y0; py < y1; ++py) {
        uint32_t* rowPixels = dc->pixels + py * dc->stride;
        // Only the three colour channels flip; alpha is forced opaque.
        for (int64_t px = x0; px < x1; ++px)
            rowPixels[px] = raster::kOpaque | (~rowPixels[px] & 0x00FFFFFFu);
    }
}

} // namespace zem
