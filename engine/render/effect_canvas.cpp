/*
 * Implements the effects canvas. Drawing calls put tiles or blanks on DrawTarget and record each
 * drawn pixel area with touch, which merges it into a short list of rectangles. show clips those
 * rectangles to the target, empties the list and passes them to presentAreas. The waits go through
 * showBefore, so 1 ms sleeps present at most once per kDisplayFrameMs. The generator state below
 * is shared by every caller of libraryRandom.
 */
#include "render/effect_canvas.h"

#include "raster/raster.h"
#include "render/present.h"

#include <algorithm>
#include <climits>

namespace zem::effects {

namespace {

using raster::Rop;

// x of the blank (solid white) part of the scratch bitmap.
constexpr int32_t kScratchBlankX = 60;

uint32_t g_randomState = 1;

} // namespace

int32_t libraryRandom()
{
    // Unsigned arithmetic wraps modulo 2^32; from state 1 the next state is 214013 + 2531011 =
    // 2745024, and 2745024 >> 16 gives 41.
    g_randomState = g_randomState * 214013u + 2531011u;
    return int32_t((g_randomState >> 16) & 0x7FFFu);
}

void setLibraryRandomState(uint32_t state) { g_randomState = state; }
uint32_t libraryRandomState() { return g_randomState; }

// The grid pointer and size are read once here, so a canvas made before the binding changes keeps
// drawing into the old grid.
Canvas::Canvas()
    : cells_(binding().cellGrid), width_(binding().width), height_(binding().height)
{
}

namespace {
int64_t areaOf(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The product is taken in 64 bits so a large pixel area cannot overflow int32.
    return int64_t(right - left) * int64_t(bottom - top);
}
} // namespace

void Canvas::touch(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0)
        return;
    const Area r{x, y, x + w, y + h};
    const auto join = [&r](Area& a) {
        a = {std::min(a.left, r.left), std::min(a.top, r.top), std::max(a.right, r.right), std::max(a.bottom, r.bottom)};
    };
    // Joins a rectangle it overlaps or touches (cells one grid line apart count as touching);
    // the one joined last first, as effects mostly draw next to what they just drew.
    const auto near = [&r](const Area& a) {
        return r.left <= a.right + 1 && a.left <= r.right + 1 && r.top <= a.bottom + 1 && a.top <= r.bottom + 1;
    };
    // Checking against areaCount_ keeps a stale lastArea_ from being used after show has emptied
    // the list.
    if (lastArea_ < areaCount_ && near(areas_[lastArea_])) {
        join(areas_[lastArea_]);
        return;
    }
    for (int32_t i = 0; i < areaCount_; ++i)
        if (near(areas_[i])) {
            join(areas_[i]);
            lastArea_ = i;
            return;
        }
    if (areaCount_ < kMaxAreas) {
        lastArea_ = areaCount_;
        areas_[areaCount_++] = r;
        return;
    }
    // With the list full, the new area joins the rectangle whose bounding box grows least; on a
    // tie the lowest index wins, since only a strictly smaller growth replaces best.
    int32_t best = 0;
    int64_t bestGrowth = INT64_MAX;
    for (int32_t i = 0; i < areaCount_; ++i) {
        const Area& a = areas_[i];
        const int64_t growth = areaOf(std::min(a.left, r.left), std::min(a.top, r.top), std::max(a.right, r.right),
                                      std::max(a.bottom, r.bottom)) -
                               areaOf(a.left, a.top, a.right, a.bottom);
        if (growth < bestGrowth)
            bestGrowth = growth, best = i;
    }
    join(areas_[best]);
    lastArea_ = best;
}

void Canvas::touchCell(int32_t column, int32_t row)
{
    const int32_t side = render::cellSide();
    touch(render::gridCellX(column), render::gridCellY(row), side, side);
}

void Canvas::tile(int32_t column, int32_t row, int32_t group)
{
    render::putTile(render::gridCellX(column), render::gridCellY(row), group);
    touchCell(column, row);
}

void Canvas::blank(int32_t column, int32_t row)
{
    const int32_t side = render::cellSide();
    // kScratchWidth - kScratchBlankX is the width of the blank part of the scratch bitmap; a cell
    // wider than that is filled with white instead of copied.
    if (side > owned().kScratchWidth - kScratchBlankX) // a large cell: wider than the blank part
        raster::fillRect(binding().drawTarget, render::gridCellX(column), render::gridCellY(row), side, side,
                         raster::kWhite);
    else
        raster::bitBlt(binding().drawTarget, render::gridCellX(column), render::gridCellY(row), side, side,
                       &owned().scratch, kScratchBlankX, 0, Rop::Copy);
    touchCell(column, row);
}

void Canvas::partialTile(int32_t column, int32_t row, int32_t group, int32_t inset)
{
    const auto& b = binding();
    const int32_t side = b.cellSize - inset;
    const int32_t x = lineX(column) + inset, y = lineY(row) + inset;
    const render::TileSource src = render::tileSource(group);
    raster::bitBlt(b.drawTarget, x, y, side, side, src.sheet, src.x, src.y, Rop::Copy);
    touch(x, y, side, side);
}

double Canvas::now() { return frameNowMs(); }

void Canvas::show()
{
    // Only the parts inside the target are handed on.
    const ZemDC* target = binding().drawTarget;
    int32_t quads[4 * kMaxAreas];
    int32_t count = 0;
    for (int32_t i = 0; i < areaCount_; ++i) {
        const Area& a = areas_[i];
        const int32_t l = std::max(a.left, 0), t = std::max(a.top, 0);
        // Without a target only the left and top edges are clipped.
        const int32_t r = target ? std::min(a.right, target->width) : a.right;
        const int32_t b = target ? std::min(a.bottom, target->height) : a.bottom;
        if (r > l && b > t) {
            quads[4 * count] = l, quads[4 * count + 1] = t, quads[4 * count + 2] = r - l, quads[4 * count + 3] = b - t;
            ++count;
        }
    }
    // The list is emptied before presenting, so the next frame collects only new drawing.
    areaCount_ = 0;
    lastArea_ = 0;
    // Rectangles joined after the list filled may overlap; when they add up to more than
    // their bounding box, the box is cheaper to show.
    int64_t sum = 0;
    int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t* q = quads + 4 * i;
        sum += int64_t(q[2]) * q[3];
        l = std::min(l, q[0]), t = std::min(t, q[1]);
        r = std::max(r, q[0] + q[2]), b = std::max(b, q[1] + q[3]);
    }
    // For example, two 10 x 10 quads at x = 0 and x = 5 add up to 200 pixels, while their 15 x 10
    // box is 150, so the box alone is presented.
    if (count > 1 && sum >= areaOf(l, t, r, b)) {
        quads[0] = l, quads[1] = t, quads[2] = r - l, quads[3] = b - t;
        count = 1;
    }
    presentAreas(quads, count);
}

void Canvas::showBefore(int32_t waitMs)
{
    const double at = now();
    // lastShown_ starts far in the past, so the first call always presents.
    if (waitMs >= kDisplayFrameMs || at - lastShown_ >= kDisplayFrameMs) {
        show();
        lastShown_ = at;
    }
}

void Canvas::waitUntil(double stepStart, int32_t ms)
{
    showBefore(ms);
    // The deadline counts from stepStart, so time spent drawing and presenting is part of the
    // step's ms.
    frameSleepUntilMs(stepStart + ms);
}

void Canvas::sleep(int32_t ms)
{
    showBefore(ms);
    // Here the sleep counts from after showBefore, so the presenting time comes on top of ms.
    frameSleepUntilMs(now() + ms);
}

} // namespace zem::effects
