// Completion effects that wipe the picture away and bring it back in sweeps: the closing
// rings with the falling rows, the halves that part and close, the diagonal sweeps and the
// shrinking frames. Each leaves CellGrid untouched and ends with the picture on screen.
#include "render/effect_canvas.h"

#include "raster/raster.h"

#include <algorithm>

namespace {

using namespace zem;
using namespace zem::effects;

int32_t ownGroup(int16_t value) { return value == -1 ? render::kBlackTile : render::kCrossTile; }

// The cells (c, r) of anti-diagonal d (c + r = d) inside the grid, from the top row down or,
// with bottomFirst, from the bottom row up.
template <typename Visit>
void diagonal(const Canvas& canvas, int32_t d, bool bottomFirst, Visit visit)
{
    const int32_t rFirst = std::max(0, d - (canvas.width() - 1));
    const int32_t rLast = std::min(canvas.height() - 1, d);
    if (bottomFirst) {
        for (int32_t r = rLast; r >= rFirst; --r)
            visit(d - r, r);
    } else {
        for (int32_t r = rFirst; r <= rLast; ++r)
            visit(d - r, r);
    }
}

} // namespace

extern "C" {

ZEMAPI void DownDown(void)
{
    Canvas canvas;
    const int32_t w = canvas.width(), h = canvas.height();
    if (w <= 0 || h <= 0)
        return;
    // 1. Rings from the outside in.
    for (int32_t k = 0; k <= (w - 1) / 2; ++k) {
        const double start = Canvas::now();
        for (int32_t r = k; r <= h - 1 - k; ++r) {
            canvas.blank(k, r);
            canvas.blank(w - 1 - k, r);
        }
        for (int32_t c = k; c <= w - 1 - k; ++c) {
            canvas.blank(c, k);
            canvas.blank(c, h - 1 - k);
        }
        if (k == (h - 1) / 2)
            break;
        canvas.waitUntil(start, 100);
    }
    // 2. Rows fall into place, the bottom row first.
    for (int32_t r = h - 1; r >= 0; --r) {
        const double start = Canvas::now();
        for (int32_t y = 0; y <= r; ++y) {
            for (int32_t c = 0; c < w; ++c) {
                canvas.ownTile(c, y, canvas.cell(c, r));
                if (y > 0)
                    canvas.blank(c, y - 1);
            }
            canvas.sleep(10);
        }
        canvas.waitUntil(start, 200);
    }
    canvas.show();
}

ZEMAPI void OpenSide(void)
{
    Canvas canvas;
    const int32_t w = canvas.width(), h = canvas.height();
    const int32_t half = w / 2;
    // 1. The halves slide apart, one column per step, until the grid is blank.
    for (int32_t m = half - 1; m >= 0; --m) {
        const double start = Canvas::now();
        for (int32_t r = 0; r < h; ++r) {
            for (int32_t j = 0; j < m; ++j) {
                canvas.ownTile(j, r, canvas.cell(half - m + j, r));
                canvas.ownTile(w - 1 - j, r, canvas.cell(w - 1 - (half - m) - j, r));
            }
            canvas.blank(m, r);
            canvas.blank(w - 1 - m, r);
        }
        canvas.waitUntil(start, 200);
    }
    // 2. The picture closes in from the middle: each step repeats the next inner column out
    // to the edge, and the last step leaves every column on its own cell.
    for (int32_t m = half - 1; m >= 0; --m) {
        const double start = Canvas::now();
        for (int32_t r = 0; r < h; ++r) {
            for (int32_t x = 0; x <= m; ++x)
                canvas.ownTile(x, r, canvas.cell(m, r));
            for (int32_t x = w - 1 - m; x <= w - 1; ++x)
                canvas.ownTile(x, r, canvas.cell(w - 1 - m, r));
        }
        canvas.waitUntil(start, 400);
    }
    canvas.show();
}

ZEMAPI void cNaname(void)
{
    Canvas canvas;
    const int32_t w = canvas.width(), h = canvas.height();
    if (w <= 0 || h <= 0)
        return;
    raster::fillRect(binding().drawTarget, 0, 0, 19, 19, raster::kWhite);
    canvas.touch(0, 0, 19, 19);
    // Two sweeps per look: the upper-left triangle by diagonals d = 0 ... h - 1, then the
    // lower-right one (bottom row first within a diagonal).
    const auto sweep = [&](auto draw, bool wait) {
        for (int32_t d = 0; d <= 2 * h - 2; ++d) {
            const double start = Canvas::now();
            diagonal(canvas, d, d >= h, draw);
            if (wait)
                canvas.waitUntil(start, 100);
        }
    };
    sweep([&](int32_t c, int32_t r) { canvas.blank(c, r); }, true);
    sweep([&](int32_t c, int32_t r) {
        if (canvas.cell(c, r) == -1)
            canvas.tile(c, r, render::kBlackTile);
    }, true);
    sweep([&](int32_t c, int32_t r) {
        if (canvas.cell(c, r) == 1)
            canvas.tile(c, r, render::kCrossTile);
    }, false);
    canvas.show();
}

ZEMAPI void RectMini(void)
{
    Canvas canvas;
    const int32_t w = canvas.width(), h = canvas.height();
    const int32_t size = canvas.cellSize();
    const raster::Pen whitePen{raster::Pen::Solid, raster::kWhite};
    const raster::Brush hollow{raster::Brush::Hollow, raster::kWhite};
    for (int32_t cycle = 0; cycle < 2; ++cycle) {
        if (cycle == 1)
            canvas.waitUntil(Canvas::now(), 500);
        // 1. Every cell is wiped to white from its edges inwards, one frame per column.
        for (int32_t i = 1; i <= size / 2; ++i)
            for (int32_t c = 0; c < w; ++c) {
                for (int32_t r = 0; r < h; ++r) {
                    const int32_t left = canvas.lineX(c) + i, top = canvas.lineY(r) + i;
                    const int32_t right = canvas.lineX(c) + size - i + 1, bottom = canvas.lineY(r) + size - i + 1;
                    raster::rectangle(binding().drawTarget, left, top, right, bottom, whitePen, hollow);
                    canvas.touch(left, top, right - left, bottom - top);
                }
                canvas.sleep(1);
            }
        // 2. Tiles grow back from the cells' bottom-right corners, the black cells first, then
        // the white ones: inverted in the first cycle, the true picture in the second.
        const bool inverted = cycle == 0;
        for (int32_t pass = 0; pass < 2; ++pass) {
            const int16_t value = pass == 0 ? -1 : 1;
            const int32_t group = ownGroup(inverted ? int16_t(-value) : value);
            for (int32_t k = size / 2; k >= 1; --k) {
                for (int32_t c = 0; c < w; ++c)
                    for (int32_t r = 0; r < h; ++r)
                        if (canvas.cell(c, r) == value)
                            canvas.partialTile(c, r, group, k);
                // The grow has no waits of its own; each size is still shown as it is drawn.
                canvas.show();
            }
        }
    }
}

} // extern "C"
