// Completion effects that move or flip the picture cell by cell: the flow through the grid,
// the row and column slides, the inversion blink, the random dissolve and the bouncing path.
// Each runs to its end on the caller's thread and leaves CellGrid as it found it.
#include "render/effect_canvas.h"

namespace {

using namespace zem;
using namespace zem::effects;

// One compare-take-negate step of a carry moving through the cells: a cell that differs from
// the carry takes its value, is drawn, and hands its old value on as the carry.
inline void carryThrough(Canvas& canvas, int32_t column, int32_t row, int16_t& carry)
{
    int16_t& value = canvas.cell(column, row);
    if (value == carry)
        return;
    value = carry;
    canvas.own(column, row);
    carry = int16_t(-carry);
}

void rotateRowRight(Canvas& canvas, int32_t row)
{
    const int32_t w = canvas.width();
    int16_t carry = canvas.cell(w - 1, row);
    for (int32_t c = 0; c < w; ++c)
        carryThrough(canvas, c, row, carry);
}

void rotateRowLeft(Canvas& canvas, int32_t row)
{
    int16_t carry = canvas.cell(0, row);
    for (int32_t c = canvas.width() - 1; c >= 0; --c)
        carryThrough(canvas, c, row, carry);
}

bool isCorner(const Canvas& canvas, int32_t x, int32_t y)
{
    return (x == 0 || x == canvas.width() - 1) && (y == 0 || y == canvas.height() - 1);
}

// A diagonal run from a top corner that bounces off the edges until it reaches another corner,
// blanking or redrawing every cell it passes.
void bouncingRun(Canvas& canvas, bool fromRight, bool blankCells)
{
    const int32_t w = canvas.width(), h = canvas.height();
    int32_t x = fromRight ? w - 1 : 0, y = 0;
    // A grid one cell wide or high has no room to bounce: the run goes straight along it.
    int32_t dx = w == 1 ? 0 : (fromRight ? -1 : 1);
    int32_t dy = h == 1 ? 0 : 1;
    for (int64_t step = 0;; ++step) {
        if (blankCells)
            canvas.blank(x, y);
        else
            canvas.own(x, y);
        canvas.sleep(1);
        if (step > 0 && isCorner(canvas, x, y))
            return;
        if (w > 1) {
            if (x == w - 1)
                dx = -1;
            if (x == 0)
                dx = 1;
        }
        if (h > 1) {
            if (y == h - 1)
                dy = -1;
            if (y == 0)
                dy = 1;
        }
        x += dx;
        y += dy;
    }
}

// Draws cell indices r mod N from the library's generator until every cell whose value is
// below `below` has been visited once; a visit draws the cell and adds 20 to its value.
template <typename Visit>
void dissolve(Canvas& canvas, int32_t below, Visit visit)
{
    const int64_t n = int64_t(canvas.width()) * canvas.height();
    int64_t left = 0;
    for (int64_t i = 0; i < n; ++i)
        if (canvas.cellAt(i) < below)
            ++left;
    while (left > 0) {
        int64_t r = libraryRandom();
        // The generator gives 15 bits; a grid of more cells takes a second draw for the rest,
        // so that every cell can be reached.
        if (n > 32768)
            r = r * 32768 + libraryRandom();
        const int64_t index = r % n;
        int16_t& value = canvas.cellAt(index);
        if (value >= below)
            continue;
        visit(int32_t(index % canvas.width()), int32_t(index / canvas.width()), value);
        value = int16_t(value + 20);
        --left;
        canvas.sleep(1);
    }
}

} // namespace

extern "C" {

ZEMAPI void cMove(void)
{
    Canvas canvas;
    const int32_t w = canvas.width(), h = canvas.height();
    const int64_t n = int64_t(w) * h;
    if (n <= 0)
        return;
    // The carry acts as one more hidden cell: each pass moves the picture one place along a
    // ring of N + 1 places, so N + 1 passes bring it back.
    int16_t carry = canvas.cellAt(n - 1);
    for (int64_t pass = 0; pass <= n; ++pass) {
        const double start = Canvas::now();
        for (int32_t r = 0; r < h; ++r)
            for (int32_t c = 0; c < w; ++c)
                carryThrough(canvas, c, r, carry);
        canvas.waitUntil(start, 10);
    }
    canvas.show();
}

ZEMAPI void cSlide(void)
{
    Canvas canvas;
    for (int32_t pass = 0; pass < canvas.width(); ++pass) {
        const double start = Canvas::now();
        for (int32_t r = 0; r < canvas.height(); ++r)
            rotateRowRight(canvas, r);
        canvas.waitUntil(start, 100);
    }
    canvas.show();
}

ZEMAPI void cSlideT(void)
{
    Canvas canvas;
    const int32_t w = canvas.width(), h = canvas.height();
    if (w <= 0 || h <= 0)
        return;
    for (int32_t pass = 0; pass < h; ++pass) {
        const double start = Canvas::now();
        for (int32_t c = 0; c < w; ++c) {
            int16_t carry = canvas.cell(c, h - 1);
            for (int32_t r = 0; r < h; ++r)
                carryThrough(canvas, c, r, carry);
        }
        canvas.waitUntil(start, 100);
    }
    canvas.show();
}

ZEMAPI void cDoubleSlide(void)
{
    Canvas canvas;
    for (int32_t pass = 0; pass < canvas.width(); ++pass) {
        const double start = Canvas::now();
        for (int32_t r = 0; r < canvas.height(); ++r) {
            if (r % 2 == 0)
                rotateRowRight(canvas, r);
            else
                rotateRowLeft(canvas, r);
        }
        canvas.waitUntil(start, 80);
    }
    canvas.show();
}

ZEMAPI void cRevRev(int32_t cycles)
{
    Canvas canvas;
    const int32_t w = canvas.width(), h = canvas.height();
    // Every black cell gets `onBlack`, then every white cell gets `onWhite`.
    const auto paint = [&](int32_t onBlack, int32_t onWhite) {
        for (int32_t r = 0; r < h; ++r)
            for (int32_t c = 0; c < w; ++c)
                if (canvas.cell(c, r) == -1)
                    canvas.tile(c, r, onBlack);
        for (int32_t r = 0; r < h; ++r)
            for (int32_t c = 0; c < w; ++c)
                if (canvas.cell(c, r) == 1)
                    canvas.tile(c, r, onWhite);
    };
    for (int32_t cycle = 0; cycle < cycles; ++cycle) {
        double start = Canvas::now();
        paint(render::kCrossTile, render::kBlackTile);
        canvas.waitUntil(start, 100);
        start = Canvas::now();
        paint(render::kBlackTile, render::kCrossTile);
        canvas.waitUntil(start, 100);
    }
    canvas.show();
}

ZEMAPI void cRand(void)
{
    Canvas canvas;
    if (int64_t(canvas.width()) * canvas.height() <= 0)
        return;
    // To white, to all black, to all crosses, to white again; each visit marks the cell + 20.
    dissolve(canvas, 10, [&](int32_t c, int32_t r, int16_t) { canvas.blank(c, r); });
    dissolve(canvas, 30, [&](int32_t c, int32_t r, int16_t) { canvas.tile(c, r, render::kBlackTile); });
    dissolve(canvas, 50, [&](int32_t c, int32_t r, int16_t) { canvas.tile(c, r, render::kCrossTile); });
    dissolve(canvas, 70, [&](int32_t c, int32_t r, int16_t) { canvas.blank(c, r); });
    // Back to the picture: 81 was white, 79 black; the visit's + 20 and the - 100 here take
    // each cell back to -1 or 1.
    dissolve(canvas, 90, [&](int32_t c, int32_t r, int16_t value) {
        canvas.ownTile(c, r, value == 81 ? 1 : -1);
    });
    const int64_t n = int64_t(canvas.width()) * canvas.height();
    for (int64_t i = 0; i < n; ++i)
        canvas.cellAt(i) = int16_t(canvas.cellAt(i) - 100);
    canvas.show();
}

ZEMAPI void CrossLine(void)
{
    Canvas canvas;
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return;
    bouncingRun(canvas, false, true);
    bouncingRun(canvas, true, true);
    bouncingRun(canvas, false, false);
    bouncingRun(canvas, true, false);
    canvas.show();
}

} // extern "C"
