// The single cell write of the solver (PutBlock), the line check, the line visit and the three
// line routines the techniques share: edge extension, packing overlap and clue range.
#include "solver/line.h"
#include "solver/line_state.h"

#include "render/tiles.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zem::solver {
namespace {

// Clue work arrays: one per axis, sized from the clue depth; and the packing ends of the
// overlap. They grow only in reserveWork(), never inside a technique.
std::vector<int32_t> gRowWork;
std::vector<int32_t> gColumnWork;
std::vector<int32_t> gLeftEnd;
std::vector<int32_t> gRightStart;
// The clue-range work of lines (see rangePackings): slots of `gSlotSize` numbers, one slot per
// line as long as that stays small, else shared by lines.
// Left uninitialised: a slot's numbers are always written before they are read, and untouched
// memory costs no page faults in runs that never use the techniques.
std::unique_ptr<int32_t[]> gSlotData;
int32_t gSlotSize = 0;
int32_t gSlotDepth = 0; // clue slots of a slot's two packing arrays
int32_t gSlotCells = 0; // cells of each of its six scan arrays
int32_t gSlotCount = 0;
std::vector<int16_t> gColumnCells; // the contiguous copy of the column being worked on

// The views that line visits worked out without writing a cell, per line, with the line's state
// stamp at the time: the next visit of the line in the same state gets the same view.
struct KeptView {
    uint64_t stateStamp = 0;
    LineView view;
};
std::vector<KeptView> gKeptViews;

void growTo(std::vector<int32_t>& v, int32_t size)
{
    if (size < 1)
        size = 1;
    if (static_cast<int32_t>(v.size()) < size)
        v.resize(static_cast<size_t>(size), 0);
}

// Draws a newly determined cell as the play window shows it.
void drawSolvedCell(int32_t x, int32_t y, int32_t value)
{
    render::putTile(render::solverCellX(x), render::solverCellY(y),
                    value == -1 ? render::kBlackTile : render::kCrossTile);
}

Line makeLine(Axis axis, int32_t index)
{
    auto& b = binding();
    Line ln;
    ln.axis = axis;
    ln.index = index;
    int32_t* work;
    const int16_t* slots;
    int32_t slotStride;
    if (axis == Axis::Row) {
        ln.cells = b.cellGrid + static_cast<std::ptrdiff_t>(index) * b.width;
        ln.stride = 1;
        ln.grid = ln.cells;
        ln.gridStride = 1;
        ln.n = b.width;
        ln.depth = std::max(b.rowClueDepth, 0);
        ln.flag = b.rowLineFlags + index;
        work = gRowWork.data();
        slots = b.rowClues + index;
        slotStride = b.height;
    } else {
        ln.grid = b.cellGrid + index;
        ln.gridStride = b.width;
        ln.cells = gColumnCells.data();
        ln.stride = 1;
        const int16_t* from = ln.grid;
        for (int32_t i = 0; i < b.height; ++i, from += b.width)
            ln.cells[i] = *from;
        ln.n = b.height;
        ln.depth = std::max(b.columnClueDepth, 0);
        ln.flag = b.columnLineFlags + index;
        work = gColumnWork.data();
        slots = b.columnClues + index;
        slotStride = b.width;
    }
    // Clue lists are packed towards slot 0: the first empty slot ends the list.
    int32_t last = -1;
    const int16_t* slot = slots;
    for (int32_t k = 0; k < ln.depth; ++k, slot += slotStride) {
        const int32_t v = *slot;
        if (v == 0)
            break;
        work[k] = v;
        last = k;
    }
    ln.clues = work;
    ln.lastClue = last;
    return ln;
}

} // namespace

namespace {
int32_t gUnboundFlag = 0;
void reserveRangeSlots(int32_t depth, int32_t cells, int32_t lines);
}
int32_t* gContradictionFlag = &gUnboundFlag;
uint64_t gCellEpoch = 1;

void reserveWork()
{
    const auto& b = binding();
    gContradictionFlag = b.contradictionFlag ? b.contradictionFlag : &gUnboundFlag;
    // The work arrays depend on nothing but these four numbers: the same ones again (every probe
    // of a count) find them sized.
    static int32_t reserved[4] = {-1, -1, -1, -1};
    if (reserved[0] == b.width && reserved[1] == b.height && reserved[2] == b.rowClueDepth &&
        reserved[3] == b.columnClueDepth) {
        syncLineState();
        ++gCellEpoch;
        return;
    }
    reserved[0] = b.width;
    reserved[1] = b.height;
    reserved[2] = b.rowClueDepth;
    reserved[3] = b.columnClueDepth;
    growTo(gRowWork, b.rowClueDepth);
    growTo(gColumnWork, b.columnClueDepth);
    const int32_t depth = std::max(b.rowClueDepth, b.columnClueDepth);
    const int32_t cells = std::max(b.width, b.height) + 1;
    if (gColumnCells.size() < size_t(cells))
        gColumnCells.resize(size_t(cells), 0);
    reserveCompleteWork(depth, cells);
    syncLineState();
    ++gCellEpoch;
}

void reserveTechniqueWork()
{
    const auto& b = binding();
    reserveTechniqueState();
    static int32_t reserved[4] = {-1, -1, -1, -1};
    if (reserved[0] == b.width && reserved[1] == b.height && reserved[2] == b.rowClueDepth &&
        reserved[3] == b.columnClueDepth)
        return;
    reserved[0] = b.width;
    reserved[1] = b.height;
    reserved[2] = b.rowClueDepth;
    reserved[3] = b.columnClueDepth;
    const int32_t depth = std::max(b.rowClueDepth, b.columnClueDepth);
    const int32_t cells = std::max(b.width, b.height) + 1;
    const int32_t lines = std::max(b.width, 0) + std::max(b.height, 0);
    growTo(gLeftEnd, depth);
    growTo(gRightStart, depth);
    reserveRangeSlots(std::max(depth, 1), cells, lines);
    if (gKeptViews.size() < size_t(lines))
        gKeptViews.resize(size_t(lines));
    reserveLookStore(lines);
}

Line rowLine(int32_t row)
{
    return makeLine(Axis::Row, row);
}

Line columnLine(int32_t column)
{
    return makeLine(Axis::Column, column);
}

// Scans along a line. Rows are contiguous and are compared eight cells at a time.
namespace {

// Bit mask (two bits per cell) of the cells among cells[0 .. 7] equal to value (or, with
// negate, different from it).
#if defined(__SSE2__)
inline uint32_t matchMask(const int16_t* cells, int16_t value, bool negate)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
    const uint32_t m = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, _mm_set1_epi16(value))));
    return negate ? (~m & 0xFFFFu) : m;
}
#endif

inline int32_t scanForward(const Line& ln, int32_t from, int32_t to, int16_t value, bool negate)
{
    int32_t i = from;
    if (ln.stride == 1) {
#if defined(__SSE2__)
        for (; i + 8 <= to; i += 8) {
            const uint32_t m = matchMask(ln.cells + i, value, negate);
            if (m)
                return i + (__builtin_ctz(m) >> 1);
        }
#endif
        for (; i < to; ++i)
            if ((ln.cells[i] == value) != negate)
                return i;
        return to;
    }
    const int16_t* p = ln.cells + static_cast<std::ptrdiff_t>(i) * ln.stride;
    for (; i < to; ++i, p += ln.stride)
        if ((*p == value) != negate)
            return i;
    return to;
}

inline int32_t scanBackward(const Line& ln, int32_t from, int32_t to, int16_t value, bool negate)
{
    int32_t i = from;
    if (ln.stride == 1) {
#if defined(__SSE2__)
        for (; i - 7 >= to; i -= 8) {
            const uint32_t m = matchMask(ln.cells + i - 7, value, negate);
            if (m)
                return i - 7 + ((31 - __builtin_clz(m)) >> 1);
        }
#endif
        for (; i >= to; --i)
            if ((ln.cells[i] == value) != negate)
                return i;
        return to - 1;
    }
    const int16_t* p = ln.cells + static_cast<std::ptrdiff_t>(i) * ln.stride;
    for (; i >= to; --i, p -= ln.stride)
        if ((*p == value) != negate)
            return i;
    return to - 1;
}

} // namespace

int32_t Line::find(int32_t from, int32_t to, int16_t value) const
{
    return scanForward(*this, from, to, value, false);
}

int32_t Line::findBack(int32_t from, int32_t to, int16_t value) const
{
    return scanBackward(*this, from, to, value, false);
}

int32_t Line::findDetermined(int32_t from, int32_t to) const
{
    return scanForward(*this, from, to, 0, true);
}

int32_t Line::findDeterminedBack(int32_t from, int32_t to) const
{
    return scanBackward(*this, from, to, 0, true);
}

void Line::store(int32_t i, int16_t value) const
{
    int16_t& cell = grid[static_cast<std::ptrdiff_t>(i) * gridStride];
    if (cell == value)
        return;
    const int16_t old = cell;
    cell = value;
    cells[static_cast<std::ptrdiff_t>(i) * stride] = value;
    ++gCellEpoch;
    countCell();
    if (axis == Axis::Row)
        cellWritten(i, index, old);
    else
        cellWritten(index, i, old);
}

void Line::markComplete() const
{
    writeLineFlag(axis, index, -1);
}

void Line::put(int32_t i, int32_t value) const
{
    if (axis == Axis::Row) {
        PutBlock(i, index, value);
    } else {
        PutBlock(index, i, value);
        if (i >= 0 && i < n)
            cells[i] = grid[static_cast<std::ptrdiff_t>(i) * gridStride];
    }
}

// ---------------------------------------------------------------------------------------------
// Line check

void lineCheck(const Line& ln)
{
    int32_t sum = 0;
    for (int32_t k = 0; k <= ln.lastClue; ++k)
        sum += ln.clue(k);
    int32_t blacks = 0;
    int32_t whites = 0;
    for (int32_t i = 0; i < ln.n; ++i) {
        const int16_t c = ln.at(i);
        blacks += c == -1;
        whites += c == 1;
    }
    if (blacks > sum || whites > ln.n - sum) {
        raiseContradiction();
        return;
    }
    int32_t fill;
    if (blacks == sum)
        fill = 1;
    else if (whites == ln.n - sum)
        fill = -1;
    else
        return;
    for (int32_t i = 0; i < ln.n; ++i)
        if (ln.at(i) == 0)
            ln.put(i, fill);
    if (contradiction())
        return;
    // Verify the runs against the clues in order.
    int32_t k = 0;
    int32_t run = 0;
    for (int32_t i = 0; i < ln.n; ++i) {
        if (ln.at(i) == -1) {
            ++run;
        } else if (run > 0) {
            if (run != ln.clue(k)) {
                raiseContradiction();
                return;
            }
            ++k;
            run = 0;
        }
    }
    if (run > 0) {
        if (run != ln.clue(k) || (k + 1 < ln.depth && ln.clue(k + 1) != 0)) {
            raiseContradiction();
            return;
        }
    }
    ln.markComplete();
}

void cRowCheck(int32_t row)
{
    if (row < 0 || row >= binding().height) {
        raiseContradiction();
        return;
    }
    reserveWork();
    lineCheck(rowLine(row));
}

void cColCheck(int32_t column)
{
    if (column < 0 || column >= binding().width) {
        raiseContradiction();
        return;
    }
    reserveWork();
    lineCheck(columnLine(column));
}

// ---------------------------------------------------------------------------------------------
// Line visit

namespace {

Visit visitLine(const Line& ln, LineView& v);

} // namespace

Visit lineVisit(const Line& ln, LineView& v)
{
    const size_t id = size_t(ln.axis == Axis::Row ? ln.index : binding().height + ln.index);
    const uint64_t stamp = lineStateStamp(ln.axis, ln.index);
    KeptView& kept = gKeptViews[id];
    if (kept.stateStamp == stamp && kept.view.lastClue == ln.lastClue) {
        v = kept.view;
        return Visit::Work;
    }
    const Visit result = visitLine(ln, v);
    if (result == Visit::Work && lineStateStamp(ln.axis, ln.index) == stamp)
        kept = {stamp, v};
    return result;
}

namespace {

Visit visitLine(const Line& ln, LineView& v)
{
    const int32_t n = ln.n;
    auto checkAndSkip = [&] {
        lineCheck(ln);
        return contradiction() ? Visit::Abort : Visit::Skip;
    };
    if (n < 2)
        return checkAndSkip();
    int32_t left = 0;
    int32_t leftCount = 0;
    while (left < n && ln.at(left) != 0) {
        if (ln.at(left) == -1 && left + 1 < n && ln.at(left + 1) == 1)
            ++leftCount;
        ++left;
    }
    if (left >= n - 1)
        return checkAndSkip();
    int32_t right = n - 1;
    int32_t rightCount = 0;
    while (right >= 0 && ln.at(right) != 0) {
        if (ln.at(right) == -1 && right > 0 && ln.at(right - 1) == 1)
            ++rightCount;
        --right;
    }
    if (right <= 0)
        return checkAndSkip();
    v.left = left;
    v.right = right;
    v.leftCount = leftCount;
    v.rightCount = rightCount;
    v.lastClue = ln.lastClue;
    if (left == right)
        return checkAndSkip();
    if (left > 0 && ln.at(left - 1) == -1) {
        lineEdge(ln, v);
        if (ln.complete())
            return Visit::Skip;
    }
    if (!contradiction() && v.right < n - 1 && ln.at(v.right + 1) == -1) {
        lineEdge(ln, v);
        if (ln.complete())
            return Visit::Skip;
    }
    if (contradiction())
        return Visit::Abort;
    return Visit::Work;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Edge extension

bool lineEdge(const Line& ln, LineView& v, const SubLine* sub)
{
    const int32_t n = ln.n;
    auto allPlaced = [&] {
        if (!sub) {
            lineCheck(ln);
            return true;
        }
        // Every clue of the sub-line is placed: its open cells from the outer end are white.
        if (sub->leftPart) {
            for (int32_t i = sub->outer; i < n && ln.at(i) != -1 && !contradiction(); ++i)
                if (ln.at(i) == 0)
                    ln.put(i, 1);
        } else {
            for (int32_t i = sub->outer; i >= 0 && ln.at(i) != -1 && !contradiction(); --i)
                if (ln.at(i) == 0)
                    ln.put(i, 1);
        }
        return true;
    };
    auto boundsMet = [&] {
        if (!sub)
            lineCheck(ln);
        return true;
    };

    // Left side: the run ending at left - 1 is clue leftCount.
    while (v.left > 0 && v.left < n && ln.at(v.left - 1) == -1) {
        if (v.leftCount >= ln.depth) {
            raiseContradiction();
            return true;
        }
        int32_t s = v.left - 1;
        while (s > 0 && ln.at(s - 1) != 1)
            --s;
        const int32_t c = ln.clue(v.leftCount);
        for (int32_t i = s; i < s + c && !contradiction(); ++i)
            if (i >= n || ln.at(i) != -1)
                ln.put(i, -1);
        if (!contradiction() && s + c < n)
            ln.put(s + c, 1);
        if (contradiction())
            return true;
        if (v.leftCount + v.rightCount == v.lastClue)
            return allPlaced();
        int32_t p = v.left - 1;
        while (p < n && ln.at(p) != 0) {
            if (ln.at(p) == -1 && p + 1 < n && ln.at(p + 1) == 1)
                ++v.leftCount;
            ++p;
        }
        v.left = p;
        if (v.left >= v.right)
            return boundsMet();
    }

    // Right side, the mirror image: the run starting at right + 1 is clue lastClue - rightCount.
    while (v.right >= 0 && v.right < n - 1 && ln.at(v.right + 1) == -1) {
        const int32_t k = v.lastClue - v.rightCount;
        if (k < 0 || v.rightCount >= ln.depth) {
            raiseContradiction();
            return true;
        }
        int32_t e = v.right + 1;
        while (e < n - 1 && ln.at(e + 1) != 1)
            ++e;
        const int32_t c = ln.clue(k);
        for (int32_t i = e; i > e - c && !contradiction(); --i)
            if (i < 0 || ln.at(i) != -1)
                ln.put(i, -1);
        if (!contradiction() && e - c >= 0)
            ln.put(e - c, 1);
        if (contradiction())
            return true;
        if (v.leftCount + v.rightCount == v.lastClue)
            return allPlaced();
        int32_t p = v.right + 1;
        while (p >= 0 && ln.at(p) != 0) {
            if (ln.at(p) == -1 && p > 0 && ln.at(p - 1) == 1)
                ++v.rightCount;
            --p;
        }
        v.right = p;
        if (v.right <= v.left)
            return boundsMet();
    }

    if (v.leftCount + v.rightCount == v.lastClue + 1)
        return allPlaced();
    if (v.left >= n || v.right < 0)
        return boundsMet();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Overlap of the leftmost and rightmost packings

namespace {

// Smallest start >= p whose c cells hold no white cell; INT_MAX when it runs past the line.
inline int32_t firstFit(const Line& ln, int32_t p, int32_t c)
{
    const int32_t n = ln.n;
    int32_t s = p < 0 ? 0 : p;
    for (int32_t i = s;; ++i) {
        if (s + c > n)
            return INT_MAX;
        if (i >= s + c)
            return s;
        if (ln.at(i) == 1)
            s = i + 1;
    }
}

// Largest end <= p whose c cells end there without a white cell; INT_MIN when it runs past 0.
inline int32_t lastFit(const Line& ln, int32_t p, int32_t c)
{
    int32_t e = p > ln.n - 1 ? ln.n - 1 : p;
    for (int32_t i = e;; --i) {
        if (e - c + 1 < 0)
            return INT_MIN;
        if (i <= e - c)
            return e;
        if (ln.at(i) == 1)
            e = i - 1;
    }
}

// The same two placements for a packing that moves in one direction: `white` remembers the
// nearest white cell found so far ahead of the packing, so the line is scanned only once.
inline int32_t fitForward(const Line& ln, int32_t p, int32_t c, int32_t& white)
{
    const int32_t n = ln.n;
    int32_t s = p < 0 ? 0 : p;
    for (;;) {
        if (s + c > n)
            return INT_MAX;
        if (white < s)
            white = ln.find(s, n, 1);
        if (white >= s + c)
            return s;
        s = white + 1;
    }
}

inline int32_t fitBackward(const Line& ln, int32_t p, int32_t c, int32_t& white)
{
    int32_t e = p > ln.n - 1 ? ln.n - 1 : p;
    for (;;) {
        if (e - c + 1 < 0)
            return INT_MIN;
        if (white > e)
            white = ln.findBack(e, 0, 1);
        if (white <= e - c)
            return e;
        e = white - 1;
    }
}

} // namespace

int32_t lineOverlap(const Line& ln, int32_t left, int32_t right, int32_t first, int32_t lastIndex)
{
    if (first > lastIndex)
        return 0;
    if (first < 0 || lastIndex >= ln.depth || lastIndex >= static_cast<int32_t>(gLeftEnd.size())) {
        raiseContradiction();
        return -1;
    }
    const int32_t n = ln.n;
    // Leftmost packing from `left`: clue k ends at gLeftEnd[k]; failLeft = first clue that does not fit.
    int32_t failLeft = INT_MAX;
    int32_t p = left;
    int32_t white = -1;
    for (int32_t k = first; k <= lastIndex; ++k) {
        const int32_t c = ln.clue(k);
        const int32_t s = fitForward(ln, p, c, white);
        if (s == INT_MAX) {
            failLeft = k;
            break;
        }
        int32_t end = s + c - 1;
        // A block directly followed by black must reach at least to the end of that black run.
        while (end + 1 < n && ln.at(end + 1) == -1)
            ++end;
        gLeftEnd[k] = end;
        p = end + 2;
    }
    // Rightmost packing from `right`, the mirror image.
    int32_t failRight = INT_MIN;
    p = right;
    white = INT_MAX;
    for (int32_t k = lastIndex; k >= first; --k) {
        const int32_t c = ln.clue(k);
        const int32_t e = fitBackward(ln, p, c, white);
        if (e == INT_MIN) {
            failRight = k;
            break;
        }
        int32_t start = e - c + 1;
        while (start - 1 >= 0 && ln.at(start - 1) == -1)
            --start;
        gRightStart[k] = start;
        p = start - 2;
    }
    for (int32_t t = first; t <= lastIndex; ++t) {
        if (failLeft <= t || failRight >= t) {
            raiseContradiction();
            return -1;
        }
        for (int32_t i = gRightStart[t]; i <= gLeftEnd[t]; ++i)
            if (ln.at(i) != -1)
                ln.put(i, -1);
        if (contradiction())
            return -1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Clue range of one cell

namespace {

// The two packings of cRowRange: clue k of leftCount ... lastClue starts at gPackStart[k] in the
// leftmost packing (clue leftCount at left regardless of white cells), clue k of lastOpen ... 0
// ends at gPackEnd[k] in the rightmost packing (clue lastOpen at right regardless of white cells).
struct RangePackings {
    Axis axis = Axis::Row;
    int32_t index = -1;
    int32_t left = 0, right = 0, leftCount = 0, lastOpen = 0, lastClue = 0;
    uint64_t stateStamp = 0; // the line's state stamp: the cells the work was done on
    bool overflow = false;
    // Into the slot's numbers.
    int32_t* packStart = nullptr;
    int32_t* packEnd = nullptr;
    int32_t* rightWindowCell = nullptr;
    int32_t* rightWindowIndex = nullptr;
    int32_t* leftWindowCell = nullptr;
    int32_t* leftWindowIndex = nullptr;
    int32_t* firstBlackCell = nullptr;
    int32_t* lastBlackCell = nullptr;
    // The scans of the two windows and the walks of the two black rules, run to the line's end.
    int32_t rightWindowSteps = 0, rightWindowFail = INT_MIN; // cell where no clue was left
    int32_t leftWindowSteps = 0, leftWindowFail = INT_MAX;
    int32_t firstBlackSteps = 0, lastBlackSteps = 0;
};
std::vector<RangePackings> gSlots;

void reserveRangeSlots(int32_t depth, int32_t cells, int32_t lines)
{
    const int32_t size = 2 * depth + 6 * cells;
    // At most some 8 MB of numbers; beyond that lines share slots.
    const int32_t count = std::max(1, std::min(std::max(lines, 1), int32_t((size_t(2) << 20) / size_t(size))));
    if (depth <= gSlotDepth && cells <= gSlotCells && count <= gSlotCount)
        return;
    gSlotDepth = std::max(depth, gSlotDepth);
    gSlotCells = std::max(cells, gSlotCells);
    gSlotSize = 2 * gSlotDepth + 6 * gSlotCells;
    gSlotCount = std::max(count, gSlotCount);
    gSlotData.reset(new int32_t[size_t(gSlotSize) * size_t(gSlotCount)]);
    gSlots.assign(size_t(gSlotCount), RangePackings{});
}

// The packings and scans that the clue range of every cell of a line draws on. They depend only
// on the line's cells and its view, so they are kept, per line, while neither changes: the
// techniques of a pass that come to an unchanged line find them ready.
const RangePackings& rangePackings(const Line& ln, const LineView& v, int32_t lastOpen)
{
    const int32_t id = ln.axis == Axis::Row ? ln.index : binding().height + ln.index;
    const size_t slot = size_t(id) % size_t(gSlotCount);
    RangePackings& pk = gSlots[slot];
    const uint64_t stamp = lineStateStamp(ln.axis, ln.index);
    if (pk.stateStamp == stamp && pk.axis == ln.axis && pk.index == ln.index && pk.left == v.left &&
        pk.right == v.right && pk.leftCount == v.leftCount && pk.lastOpen == lastOpen && pk.lastClue == v.lastClue)
        return pk;
    int32_t* data = gSlotData.get() + slot * size_t(gSlotSize);
    const int32_t cellCount = gSlotCells;
    pk.packStart = data;
    pk.packEnd = data + gSlotDepth;
    pk.rightWindowCell = data + 2 * gSlotDepth;
    pk.rightWindowIndex = pk.rightWindowCell + cellCount;
    pk.leftWindowCell = pk.rightWindowIndex + cellCount;
    pk.leftWindowIndex = pk.leftWindowCell + cellCount;
    pk.firstBlackCell = pk.leftWindowIndex + cellCount;
    pk.lastBlackCell = pk.firstBlackCell + cellCount;
    pk.axis = ln.axis;
    pk.index = ln.index;
    pk.left = v.left;
    pk.right = v.right;
    pk.leftCount = v.leftCount;
    pk.lastOpen = lastOpen;
    pk.lastClue = v.lastClue;
    pk.stateStamp = stamp;
    pk.overflow = false;
    const int32_t n = ln.n;
    const int32_t last = v.lastClue;
    int32_t start = v.left;
    int32_t c = ln.clue(v.leftCount);
    if (start + c > n) {
        pk.overflow = true;
        return pk;
    }
    pk.packStart[v.leftCount] = start;
    int32_t end = start + c - 1;
    int32_t white = -1;
    for (int32_t k = v.leftCount + 1; k <= last; ++k) {
        c = ln.clue(k);
        start = fitForward(ln, end + 2, c, white);
        if (start == INT_MAX) {
            pk.overflow = true;
            return pk;
        }
        pk.packStart[k] = start;
        end = start + c - 1;
    }
    end = v.right;
    c = ln.clue(lastOpen);
    if (end - c + 1 < 0) {
        pk.overflow = true;
        return pk;
    }
    pk.packEnd[lastOpen] = end;
    start = end - c + 1;
    white = INT_MAX;
    for (int32_t k = lastOpen - 1; k >= 0; --k) {
        c = ln.clue(k);
        end = fitBackward(ln, start - 2, c, white);
        if (end == INT_MIN) {
            pk.overflow = true;
            return pk;
        }
        pk.packEnd[k] = end;
        start = end - c + 1;
    }

    // Right window scan from right - 1 leftwards: each black run takes the highest clue not yet
    // used that is long enough, and the scan skips what that clue would cover.
    pk.rightWindowSteps = 0;
    pk.rightWindowFail = INT_MIN;
    {
        int32_t next = lastOpen;
        int32_t i = v.right - 1;
        while (i >= 0) {
            i = ln.findBlackBack(i, 0);
            if (i < 0)
                break;
            int32_t len = 1;
            while (i - len >= 0 && ln.at(i - len) == -1)
                ++len;
            int32_t j = next;
            while (j >= 0 && ln.clue(j) < len)
                --j;
            if (j < 0) {
                pk.rightWindowFail = i;
                break;
            }
            pk.rightWindowCell[pk.rightWindowSteps] = i;
            pk.rightWindowIndex[pk.rightWindowSteps] = j;
            ++pk.rightWindowSteps;
            next = j - 1;
            // Cells before the line's start hold no white: the skip then ends there.
            const int32_t stop = i - ln.clue(j);
            const int32_t q = ln.findBack(i - 1, std::max(stop + 1, 0), 1);
            i = q > stop && q >= 0 ? q - 2 : stop - 1;
        }
    }
    // Left window scan from left + 1 rightwards, the mirror image.
    pk.leftWindowSteps = 0;
    pk.leftWindowFail = INT_MAX;
    {
        int32_t next = v.leftCount;
        int32_t i = v.left + 1;
        while (i < n) {
            i = ln.findBlack(i, n);
            if (i >= n)
                break;
            int32_t len = 1;
            while (i + len < n && ln.at(i + len) == -1)
                ++len;
            int32_t j = next;
            while (j <= lastOpen && ln.clue(j) < len)
                ++j;
            if (j > lastOpen) {
                pk.leftWindowFail = i;
                break;
            }
            pk.leftWindowCell[pk.leftWindowSteps] = i;
            pk.leftWindowIndex[pk.leftWindowSteps] = j;
            ++pk.leftWindowSteps;
            next = j + 1;
            const int32_t stop = i + ln.clue(j);
            const int32_t q = ln.find(i + 1, std::min(stop, n), 1);
            i = q < stop && q < n ? q + 2 : stop + 1;
        }
    }
    // First-black walk from left: each black cell reached takes the next clue and the walk jumps
    // past that clue's reach (as long as x lies beyond it).
    pk.firstBlackSteps = 0;
    {
        int32_t i = v.leftCount;
        int32_t p = v.left;
        while (p < n && i <= last) {
            p = ln.findBlack(p, n);
            if (p >= n)
                break;
            pk.firstBlackCell[pk.firstBlackSteps++] = p;
            p = p + ln.clue(i) + 1;
            ++i;
        }
    }
    // Last-black walk from right, the mirror image.
    pk.lastBlackSteps = 0;
    {
        int32_t j = lastOpen;
        int32_t p = v.right;
        while (p >= 0 && j >= 0) {
            p = ln.findBlackBack(p, 0);
            if (p < 0)
                break;
            pk.lastBlackCell[pk.lastBlackSteps++] = p;
            p = p - ln.clue(j) - 1;
            --j;
        }
    }
    return pk;
}

} // namespace

ClueRange lineRange(const Line& ln, const LineView& v, int32_t x)
{
    const int32_t last = v.lastClue;
    const ClueRange all{0, last};
    if (contradiction())
        return all;
    if (ln.at(x) == 1)
        return all;
    const int32_t n = ln.n;
    int32_t runLen = 0;
    if (ln.at(x) == -1) {
        int32_t a = x;
        int32_t b = x;
        while (a > 0 && ln.at(a - 1) == -1)
            --a;
        while (b + 1 < n && ln.at(b + 1) == -1)
            ++b;
        runLen = b - a + 1;
    }
    if (v.leftCount > last) {
        lineCheck(ln);
        return all;
    }
    const int32_t lastOpen = last - v.rightCount;
    if (lastOpen < 0) {
        lineCheck(ln);
        return all;
    }

    // Upper: highest clue whose start in a leftmost packing lies at or before x; lower: lowest
    // clue whose end in a rightmost packing lies at or after x. The packings depend only on the
    // line and its view, so they are kept while neither changes.
    const RangePackings& pk = rangePackings(ln, v, lastOpen);
    if (pk.overflow) {
        raiseContradiction();
        return all;
    }
    // Packing starts rise with the clue index, and so do the packing ends.
    int32_t upper = static_cast<int32_t>(std::upper_bound(pk.packStart + v.leftCount,
                                                          pk.packStart + last + 1, x) -
                                         pk.packStart) - 1;
    int32_t lower = static_cast<int32_t>(std::lower_bound(pk.packEnd, pk.packEnd + lastOpen + 1, x) -
                                         pk.packEnd);
    auto longestIn = [&](int32_t lo, int32_t hi) {
        int32_t m = 0;
        for (int32_t k = std::max(lo, 0); k <= hi; ++k)
            m = std::max(m, ln.clue(k));
        return m;
    };
    int32_t longest = lower <= upper ? longestIn(lower, upper) : 0;
    if (lower > upper || longest == 0) {
        ln.put(x, 1);
        return all;
    }

    // Right window: black runs beyond the reach of x's clue belong to later clues. The scan from
    // the right is the same for every x; it only stops earlier or later.
    {
        const int32_t reach = std::min(x + longest - 1, v.right);
        const int32_t e = ln.find(x, reach + 1, 1);
        if (pk.rightWindowFail > e) {
            raiseContradiction();
            return all;
        }
        // Steps are in falling cell order: count those beyond e.
        int32_t lo = 0;
        int32_t hi = pk.rightWindowSteps;
        while (lo < hi) {
            const int32_t mid = (lo + hi) / 2;
            if (pk.rightWindowCell[mid] > e)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo > 0)
            upper = std::min(upper, pk.rightWindowIndex[lo - 1] - 1);
    }
    // Left window, the mirror image.
    {
        const int32_t reach = std::max(x - longest + 1, v.left);
        const int32_t e = ln.findBack(x, reach, 1);
        if (pk.leftWindowFail < e) {
            raiseContradiction();
            return all;
        }
        int32_t lo = 0;
        int32_t hi = pk.leftWindowSteps;
        while (lo < hi) {
            const int32_t mid = (lo + hi) / 2;
            if (pk.leftWindowCell[mid] < e)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo > 0)
            lower = std::max(lower, pk.leftWindowIndex[lo - 1] + 1);
    }
    // First-black rule: the walk visits the same black cells for every x, up to where it stops.
    {
        int32_t i = v.leftCount;
        for (int32_t step = 0; step < pk.firstBlackSteps; ++step) {
            const int32_t b = pk.firstBlackCell[step];
            if (b >= x || b + ln.clue(i) - 1 >= x)
                break;
            ++i;
            if (i > last) {
                ln.put(x, 1);
                return {last, last};
            }
        }
        lower = std::max(lower, i);
    }
    // Last-black rule, the mirror image.
    {
        int32_t j = lastOpen;
        for (int32_t step = 0; step < pk.lastBlackSteps; ++step) {
            const int32_t b = pk.lastBlackCell[step];
            if (b <= x || b - ln.clue(j) + 1 <= x)
                break;
            --j;
            if (j < 0) {
                ln.put(x, 1);
                return {0, 0};
            }
        }
        upper = std::min(upper, j);
    }
    if (lower > upper) {
        ln.put(x, 1);
        return all;
    }
    if (runLen > 0) {
        while (upper >= 0 && ln.clue(upper) < runLen)
            --upper;
        if (upper < 0) {
            raiseContradiction();
            return all;
        }
        while (lower <= last && ln.clue(lower) < runLen)
            ++lower;
        if (lower > last) {
            raiseContradiction();
            return all;
        }
    }
    return {lower, upper};
}

} // namespace zem::solver

// ---------------------------------------------------------------------------------------------
// PutBlock: every deduction of the solver is written here.

extern "C" ZEMAPI void PutBlock(int32_t x, int32_t y, int32_t value)
{
    auto& b = zem::binding();
    if (x < 0 || x >= b.width || y < 0 || y >= b.height) {
        *b.contradictionFlag = -1;
        return;
    }
    int16_t& cell = b.cellGrid[static_cast<std::ptrdiff_t>(y) * b.width + x];
    if (cell == value)
        return;
    if (cell != 0) {
        *b.contradictionFlag = -1;
        return;
    }
    *b.changedFlag = -1;
    if (*b.quietFlag == 0) {
        if (*b.contradictionFlag == -1)
            return;
        zem::solver::drawSolvedCell(x, y, value);
    }
    cell = static_cast<int16_t>(value);
    ++zem::solver::gCellEpoch;
    zem::solver::countCell();
    zem::solver::syncLineState(); // PutBlock may be the first export after a new binding
    zem::solver::cellWritten(x, y, 0);
}
