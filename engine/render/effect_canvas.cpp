#include "render/effect_canvas.h"

#include "raster/raster.h"
#include "render/present.h"

#include <algorithm>

namespace zem::effects {

namespace {

using raster::Rop;

// x of the blank (solid white) part of the scratch bitmap.
constexpr int32_t kScratchBlankX = 60;

uint32_t g_randomState = 1;

} // namespace

int32_t libraryRandom()
{
    g_randomState = g_randomState * 214013u + 2531011u;
    return int32_t((g_randomState >> 16) & 0x7FFFu);
}

void setLibraryRandomState(uint32_t state) { g_randomState = state; }
uint32_t libraryRandomState() { return g_randomState; }

Canvas::Canvas()
    : cells_(binding().cellGrid), width_(binding().width), height_(binding().height)
{
}

void Canvas::touch(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0)
        return;
    if (right_ <= left_ || bottom_ <= top_) {
        left_ = x, top_ = y, right_ = x + w, bottom_ = y + h;
        return;
    }
    left_ = std::min(left_, x);
    top_ = std::min(top_, y);
    right_ = std::max(right_, x + w);
    bottom_ = std::max(bottom_, y + h);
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
    raster::bitBlt(binding().drawTarget, render::gridCellX(column), render::gridCellY(row), side, side,
                   &owned().scratch, kScratchBlankX, 0, Rop::Copy);
    touchCell(column, row);
}

void Canvas::partialTile(int32_t column, int32_t row, int32_t group, int32_t inset)
{
    const auto& b = binding();
    const int32_t side = b.cellSize - inset;
    const int32_t x = lineX(column) + inset, y = lineY(row) + inset;
    raster::bitBlt(b.drawTarget, x, y, side, side, b.tileSheet, group + b.tileColumn, b.tileRowY, Rop::Copy);
    touch(x, y, side, side);
}

double Canvas::now() { return frameNowMs(); }

void Canvas::show()
{
    if (right_ > left_ && bottom_ > top_) {
        // Only the part inside the target is handed on.
        const ZemDC* target = binding().drawTarget;
        const int32_t l = std::max(left_, 0), t = std::max(top_, 0);
        const int32_t r = target ? std::min(right_, target->width) : right_;
        const int32_t btm = target ? std::min(bottom_, target->height) : bottom_;
        if (r > l && btm > t)
            present(l, t, r - l, btm - t);
    }
    left_ = top_ = right_ = bottom_ = 0;
}

void Canvas::showBefore(int32_t waitMs)
{
    const double at = now();
    if (waitMs >= kDisplayFrameMs || at - lastShown_ >= kDisplayFrameMs) {
        show();
        lastShown_ = at;
    }
}

void Canvas::waitUntil(double stepStart, int32_t ms)
{
    showBefore(ms);
    frameSleepUntilMs(stepStart + ms);
}

void Canvas::sleep(int32_t ms)
{
    showBefore(ms);
    frameSleepUntilMs(now() + ms);
}

} // namespace zem::effects
