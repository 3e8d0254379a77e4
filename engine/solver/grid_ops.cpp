// Whole-grid services of the solver: emptying lines without clues, snapshot and restore for the
// trial search, the trial highlight, the end check of open lines and the run completion after a
// trial cell.
#include "solver/line.h"
#include "solver/line_state.h"

#include "render/tiles.h"

#include <cstring>

using namespace zem;
using namespace zem::solver;

namespace {

// True when the whole line is determined and its runs equal its clues in order.
bool runsMatch(const Line& ln)
{
    int32_t k = 0;
    int32_t run = 0;
    for (int32_t i = 0; i <= ln.n; ++i) {
        const int16_t c = i < ln.n ? ln.at(i) : 1;
        if (c == 0)
            return false;
        if (c == -1) {
            ++run;
        } else if (run > 0) {
            if (run != ln.clue(k))
                return false;
            ++k;
            run = 0;
        }
    }
    for (; k < ln.depth; ++k)
        if (ln.clue(k) != 0)
            return false;
    return true;
}

// Checks the determined ends of one line: closed runs from the left against the clues from the
// first, closed runs from the right against the clues from the last. False on a mismatch.
bool endsMatch(const Line& ln)
{
    const int32_t n = ln.n;
    int32_t k = 0;
    int32_t run = 0;
    for (int32_t i = 0; i <= n - 2; ++i) {
        const int16_t c = ln.at(i);
        if (c == 0)
            break;
        if (c == 1) {
            run = 0;
            continue;
        }
        ++run;
        if (ln.at(i + 1) == 1) {
            if (k > ln.lastClue || run != ln.clue(k))
                return false;
            ++k;
        }
    }
    k = ln.lastClue;
    run = 0;
    for (int32_t i = n - 1; i >= 1; --i) {
        const int16_t c = ln.at(i);
        if (c == 0)
            break;
        if (c == 1) {
            run = 0;
            continue;
        }
        ++run;
        if (ln.at(i - 1) == 1) {
            if (k < 0 || run != ln.clue(k))
                return false;
            --k;
        }
    }
    return true;
}

// After a trial made cell i of the line black: where every cell from one end up to i is
// determined, the run through i is the next clue from that end and is completed directly.
// A run that would lie beyond the clues, or would not fit, leaves the line unchanged.
void completeTrialRun(const Line& ln, int32_t i)
{
    const int32_t n = ln.n;
    auto put = [&](int32_t p, int16_t value) { ln.store(p, value); };
    auto finish = [&] {
        if (runsMatch(ln))
            ln.markComplete();
        else
            raiseContradiction();
    };
    auto determinedFrom = [&](int32_t a, int32_t b) {
        for (int32_t p = a; p <= b; ++p)
            if (ln.at(p) == 0)
                return false;
        return true;
    };

    // Left end.
    if (determinedFrom(0, i)) {
        int32_t k = 0;
        for (int32_t p = 0; p < i; ++p)
            if (ln.at(p) == -1 && ln.at(p + 1) == 1)
                ++k;
        int32_t s = i;
        while (s > 0 && ln.at(s - 1) == -1)
            --s;
        const int32_t c = ln.clue(k);
        bool fits = k <= ln.lastClue && s + c <= n && s + c - 1 >= i;
        for (int32_t p = i + 1; fits && p < s + c; ++p)
            fits = ln.at(p) != 1;
        if (fits && s + c < n && ln.at(s + c) == -1)
            fits = false;
        if (fits) {
            for (int32_t p = s; p < s + c; ++p)
                put(p, -1);
            if (s + c < n)
                put(s + c, 1);
            if (determinedFrom(s + c, n - 1)) {
                finish();
                return;
            }
        }
    }
    // Right end, the mirror image.
    if (determinedFrom(i, n - 1)) {
        int32_t j = ln.lastClue;
        for (int32_t p = n - 1; p > i; --p)
            if (ln.at(p) == -1 && ln.at(p - 1) == 1)
                --j;
        int32_t e = i;
        while (e + 1 < n && ln.at(e + 1) == -1)
            ++e;
        const int32_t c = ln.clue(j);
        bool fits = j >= 0 && e - c + 1 >= 0 && e - c + 1 <= i;
        for (int32_t p = i - 1; fits && p > e - c; --p)
            fits = ln.at(p) != 1;
        if (fits && e - c >= 0 && ln.at(e - c) == -1)
            fits = false;
        if (fits) {
            for (int32_t p = e; p > e - c; --p)
                put(p, -1);
            if (e - c >= 0)
                put(e - c, 1);
            if (determinedFrom(0, e - c))
                finish();
        }
    }
}

} // namespace

extern "C" {

ZEMAPI void ZeroInit(void)
{
    const auto& b = binding();
    reserveWork();
    // A fresh start: the cells may have been written without the solver.
    forgetLines();
    SourceScope source(kSourceZeroInit);
    for (int32_t r = 0; r < b.height; ++r) {
        if (b.rowClueDepth > 0 && b.rowClues[r] != 0)
            continue;
        for (int32_t c = 0; c < b.width; ++c)
            PutBlock(c, r, 1);
        writeLineFlag(Axis::Row, r, -1);
    }
    for (int32_t c = 0; c < b.width; ++c) {
        if (b.columnClueDepth > 0 && b.columnClues[c] != 0)
            continue;
        for (int32_t r = 0; r < b.height; ++r)
            PutBlock(c, r, 1);
        writeLineFlag(Axis::Column, c, -1);
    }
}

ZEMAPI void StokStok(int16_t* rowFlags, int16_t* rowFlagCopy, int16_t* columnFlags, int16_t* columnFlagCopy)
{
    const auto& b = binding();
    const size_t cells = static_cast<size_t>(b.width) * static_cast<size_t>(b.height);
    std::memcpy(b.shadowGrid, b.cellGrid, cells * sizeof(int16_t));
    std::memcpy(rowFlagCopy, rowFlags, static_cast<size_t>(b.height) * sizeof(int16_t));
    std::memcpy(columnFlagCopy, columnFlags, static_cast<size_t>(b.width) * sizeof(int16_t));
}

ZEMAPI void MotoMoto(int16_t* marks, int16_t* rowFlags, int16_t* rowFlagCopy,
                     int16_t* columnFlags, int16_t* columnFlagCopy)
{
    const auto& b = binding();
    const size_t cells = static_cast<size_t>(b.width) * static_cast<size_t>(b.height);
    if (*b.contradictionFlag == 0)
        for (size_t i = 0; i < cells; ++i)
            marks[i] = (marks[i] != 0 || b.cellGrid[i] == -1) ? 1 : 0;
    std::memcpy(b.cellGrid, b.shadowGrid, cells * sizeof(int16_t));
    std::memcpy(rowFlags, rowFlagCopy, static_cast<size_t>(b.height) * sizeof(int16_t));
    std::memcpy(columnFlags, columnFlagCopy, static_cast<size_t>(b.width) * sizeof(int16_t));
    reserveWork();
    forgetLines();
}

ZEMAPI void cHairi(int32_t x, int32_t y, int32_t offsetFlag, int32_t on)
{
    const auto& b = binding();
    const int32_t px = b.offsetX + (offsetFlag * b.rowClueDepth + x) * b.cellSize + 1;
    const int32_t py = b.offsetY + (offsetFlag * b.columnClueDepth + y) * b.cellSize + 1;
    if (on != 0)
        render::xorScratchSquare(px, py);
    else
        render::putWhite(px, py);
}

ZEMAPI void cShoukyoCheckReturn(void)
{
    const auto& b = binding();
    reserveWork();
    // A settled line has an arrangement that fits it; only queued lines need the check.
    for (int32_t r = nextPendingLine(Axis::Row, 0); r < b.height; r = nextPendingLine(Axis::Row, r + 1)) {
        if (b.rowLineFlags[r] != 0)
            continue;
        if (!endsMatch(rowLine(r))) {
            raiseContradiction();
            return;
        }
    }
    for (int32_t c = nextPendingLine(Axis::Column, 0); c < b.width; c = nextPendingLine(Axis::Column, c + 1)) {
        if (b.columnLineFlags[c] != 0)
            continue;
        if (!endsMatch(columnLine(c))) {
            raiseContradiction();
            return;
        }
    }
}

ZEMAPI void S_Hashi(int32_t x, int32_t y)
{
    const auto& b = binding();
    if (x < 0 || x >= b.width || y < 0 || y >= b.height)
        return;
    reserveWork();
    SourceScope source(kSourceRunCompletion);
    completeTrialRun(rowLine(y), x);
    completeTrialRun(columnLine(x), y);
}

} // extern "C"
