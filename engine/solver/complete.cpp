// The complete line pass: for one line, which values each undetermined cell can take in some
// arrangement of the clues that fits the determined cells. Two tables answer it in
// O(length x clues): fits[j][i], whether cells [0, i) can hold exactly the first j clues, and
// rest[j][i], whether cells [i, n) can hold exactly clues j ... k-1. A cell can be white when some
// j has both sides on either side of it; it can be black when some clue can sit over it with
// both sides fitting. The tables live in work arrays sized in reserveWork: no allocation here.
#include "solver/line.h"
#include "solver/line_state.h"

#include <algorithm>
#include <vector>

namespace zem::solver {
namespace {

std::vector<uint8_t> gFits;
std::vector<uint8_t> gRest;
std::vector<int8_t> gCells;
std::vector<int32_t> gWhites;  // whites among the first i cells
std::vector<int32_t> gCover;   // black placements starting minus ending at each cell
std::vector<int32_t> gBefore;  // least length that holds the first j clues
std::vector<int32_t> gAfter;   // least length that holds clues j ... k-1
int32_t gStride = 0;           // row length of the two tables

// The tables for the cells [0, n) of `cell` (line cells from `base` on) and the k clues from
// `clue`. An entry of a table row can be true only inside a window that the least lengths of
// the clues before and after give; outside it the row holds 0, so the work per row is the
// line's slack rather than its length.
bool settleSegment(const Line& ln, const int8_t* cell, int32_t n, int32_t base, const int32_t* clue, int32_t k)
{
    const int32_t W = gStride;
    int32_t* whites = gWhites.data();
    int32_t* before = gBefore.data();
    int32_t* after = gAfter.data();
    before[0] = 0;
    for (int32_t j = 1; j <= k; ++j)
        before[j] = before[j - 1] + clue[j - 1] + (j > 1);
    after[k] = 0;
    for (int32_t j = k - 1; j >= 0; --j)
        after[j] = after[j + 1] + clue[j] + (j < k - 1);
    if (before[k] > n) {
        raiseContradiction();
        return false;
    }
    whites[0] = 0;
    for (int32_t i = 0; i < n; ++i)
        whites[i + 1] = whites[i] + (cell[i] == 1);
    auto noWhite = [whites](int32_t from, int32_t to) { return whites[to] == whites[from]; };

    // fits[j][i]: cells [0, i) hold exactly the first j clues; only i in before[j] ... n - after[j].
    uint8_t* fits = gFits.data();
    std::fill(fits, fits + size_t(k + 1) * W, uint8_t(0));
    {
        const int32_t hi = n - after[0];
        fits[0] = 1;
        for (int32_t i = 1; i <= hi; ++i)
            fits[i] = fits[i - 1] && cell[i - 1] != -1;
    }
    for (int32_t j = 1; j <= k; ++j) {
        const int32_t c = clue[j - 1];
        uint8_t* row = fits + size_t(j) * W;
        const uint8_t* prev = row - W;
        const int32_t lo = before[j];
        const int32_t hi = n - after[j];
        for (int32_t i = lo; i <= hi; ++i) {
            uint8_t v = cell[i - 1] != -1 && row[i - 1];
            if (!v) {
                const int32_t s = i - c;
                if (noWhite(s, i))
                    v = s == 0 ? prev[0] : uint8_t(cell[s - 1] != -1 && prev[s - 1]);
            }
            row[i] = v;
        }
    }
    if (!fits[size_t(k) * W + n]) {
        raiseContradiction();
        return false;
    }

    // rest[j][i]: cells [i, n) hold exactly clues j ... k-1; only i in before[j] ... n - after[j].
    uint8_t* rest = gRest.data();
    std::fill(rest, rest + size_t(k + 1) * W, uint8_t(0));
    {
        uint8_t* row = rest + size_t(k) * W;
        row[n] = 1;
        for (int32_t i = n - 1; i >= before[k]; --i)
            row[i] = row[i + 1] && cell[i] != -1;
    }
    for (int32_t j = k - 1; j >= 0; --j) {
        const int32_t c = clue[j];
        uint8_t* row = rest + size_t(j) * W;
        const uint8_t* next = row + W;
        const int32_t lo = before[j];
        const int32_t hi = n - after[j];
        for (int32_t i = hi; i >= lo; --i) {
            uint8_t v = cell[i] != -1 && row[i + 1];
            if (!v && noWhite(i, i + c)) {
                const int32_t e = i + c;
                v = e == n ? next[n] : uint8_t(cell[e] != -1 && next[e + 1]);
            }
            row[i] = v;
        }
    }

    // Black: every placement of clue j at [s, s + c) with both sides fitting covers its cells.
    int32_t* cover = gCover.data();
    std::fill(cover, cover + n + 1, 0);
    for (int32_t j = 0; j < k; ++j) {
        const int32_t c = clue[j];
        const uint8_t* fit = fits + size_t(j) * W;
        const uint8_t* tail = rest + size_t(j + 1) * W;
        for (int32_t s = before[j] + (j > 0), last = n - after[j]; s <= last; ++s) {
            if (!noWhite(s, s + c))
                continue;
            if (s == 0 ? j != 0 : (cell[s - 1] == -1 || !fit[s - 1]))
                continue;
            const int32_t e = s + c;
            if (e == n ? j != k - 1 : (cell[e] == -1 || !tail[e + 1]))
                continue;
            ++cover[s];
            --cover[e];
        }
    }

    // White: some j has the first j clues before the cell and the others after it. The j that
    // can do so rise with the cell.
    int32_t covered = 0;
    bool open = false;
    int32_t jlo = 0;
    int32_t jhi = 0;
    for (int32_t p = 0; p < n; ++p) {
        covered += cover[p];
        while (jhi < k && before[jhi + 1] <= p)
            ++jhi;
        while (jlo <= k && after[jlo] > n - p - 1)
            ++jlo;
        if (cell[p] != 0)
            continue;
        bool canWhite = false;
        for (int32_t j = jlo; j <= jhi && !canWhite; ++j)
            canWhite = fits[size_t(j) * W + p] && rest[size_t(j) * W + p + 1];
        const bool canBlack = covered > 0;
        if (canBlack && !canWhite)
            ln.put(base + p, -1);
        else if (canWhite && !canBlack)
            ln.put(base + p, 1);
        else if (!canWhite)
            raiseContradiction(); // cannot happen while an arrangement fits
        else
            open = true;
        if (contradiction())
            return false;
    }
    if (!open)
        ln.markComplete();
    return true;
}

// Settles one open line: writes every forced cell. False on a contradiction (no arrangement).
// The closed runs before the first open cell must be the first clues and those after the last
// open cell the last ones; only the cells and clues between them go into the tables.
bool completeLine(const Line& ln)
{
    const int32_t n = ln.n;
    const int32_t k = ln.lastClue + 1;
    int8_t* cell = gCells.data();
    for (int32_t i = 0; i < n; ++i)
        cell[i] = int8_t(ln.at(i));
    auto fail = [] {
        raiseContradiction();
        return false;
    };

    int32_t first = 0; // first clue of the middle
    int32_t from = 0;  // first cell of the middle
    int32_t run = 0;
    int32_t i = 0;
    for (; i < n && cell[i] != 0; ++i) {
        if (cell[i] == -1) {
            ++run;
            continue;
        }
        if (run > 0) {
            if (first >= k || ln.clues[first] != run)
                return fail();
            ++first;
            run = 0;
        }
        from = i + 1;
    }
    if (i == n) { // every cell determined: the runs must be the clues
        if (run > 0) {
            if (first >= k || ln.clues[first] != run)
                return fail();
            ++first;
        }
        if (first != k)
            return fail();
        ln.markComplete();
        return true;
    }
    int32_t last = k; // one past the last clue of the middle
    int32_t to = n;   // one past the last cell of the middle
    run = 0;
    for (int32_t j = n - 1; cell[j] != 0; --j) {
        if (cell[j] == -1) {
            ++run;
            continue;
        }
        if (run > 0) {
            if (last <= first || ln.clues[last - 1] != run)
                return fail();
            --last;
            run = 0;
        }
        to = j;
    }
    return settleSegment(ln, cell + from, to - from, from, ln.clues + first, last - first);
}

} // namespace

void reserveCompleteWork(int32_t depth, int32_t cells)
{
    const int32_t stride = std::max(cells, 1) + 2;
    const size_t table = size_t(std::max(depth, 0) + 1) * size_t(stride);
    if (gFits.size() < table || gStride != stride) {
        gStride = stride;
        gFits.assign(table, 0);
        gRest.assign(table, 0);
    }
    if (gBefore.size() < size_t(std::max(depth, 0) + 2)) {
        gBefore.assign(size_t(std::max(depth, 0) + 2), 0);
        gAfter.assign(size_t(std::max(depth, 0) + 2), 0);
    }
    if (gCells.size() < size_t(stride)) {
        gCells.assign(size_t(stride), 0);
        gWhites.assign(size_t(stride), 0);
        gCover.assign(size_t(stride), 0);
    }
}

} // namespace zem::solver

using namespace zem;
using namespace zem::solver;

extern "C" ZEMAPI void cLineSolve(void)
{
    const auto& b = binding();
    reserveWork();
    SourceScope source(kSourceComplete);
    countCompletePass();
    if (contradiction())
        return;
    for (Axis axis : {Axis::Row, Axis::Column}) {
        const bool rows = axis == Axis::Row;
        const int32_t end = rows ? b.height : b.width;
        for (int32_t i = nextPendingLine(axis, 0); i < end; i = nextPendingLine(axis, i + 1)) {
            if ((rows ? b.rowLineFlags[i] : b.columnLineFlags[i]) != 0 || lineChangedSinceComplete(axis, i))
                continue;
            const Line ln = rows ? rowLine(i) : columnLine(i);
            countLineVisit(ln);
            if (!completeLine(ln))
                return;
            settleLine(axis, i);
        }
    }
    endCompletePass();
}

extern "C" ZEMAPI void cLineSettle(void)
{
    const auto& b = binding();
    reserveWork();
    SourceScope source(kSourceComplete);
    countCompletePass();
    if (contradiction())
        return;
    // Rows, then columns, again and again: the writes on one axis queue lines of the other.
    for (bool settled = true; settled;) {
        settled = false;
        for (Axis axis : {Axis::Row, Axis::Column}) {
            const bool rows = axis == Axis::Row;
            const int32_t end = rows ? b.height : b.width;
            for (int32_t i = nextPendingLine(axis, 0); i < end; i = nextPendingLine(axis, i + 1)) {
                if ((rows ? b.rowLineFlags[i] : b.columnLineFlags[i]) != 0)
                    continue;
                const Line ln = rows ? rowLine(i) : columnLine(i);
                countLineVisit(ln);
                if (!completeLine(ln))
                    return;
                settleLine(axis, i);
                settled = true;
            }
        }
    }
}
