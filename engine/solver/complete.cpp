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
int32_t gStride = 0;           // row length of the two tables

// Settles one open line: writes every forced cell. False on a contradiction (no arrangement).
bool completeLine(const Line& ln)
{
    const int32_t n = ln.n;
    const int32_t k = ln.lastClue + 1;
    const int32_t W = gStride;
    int8_t* cell = gCells.data();
    int32_t* whites = gWhites.data();
    whites[0] = 0;
    for (int32_t i = 0; i < n; ++i) {
        cell[i] = int8_t(ln.at(i));
        whites[i + 1] = whites[i] + (cell[i] == 1);
    }
    auto noWhite = [whites](int32_t from, int32_t to) { return whites[to] == whites[from]; };

    uint8_t* fits = gFits.data();
    fits[0] = 1;
    for (int32_t i = 1; i <= n; ++i)
        fits[i] = fits[i - 1] && cell[i - 1] != -1;
    for (int32_t j = 1; j <= k; ++j) {
        const int32_t c = ln.clue(j - 1);
        uint8_t* row = fits + size_t(j) * W;
        const uint8_t* prev = row - W;
        row[0] = 0;
        for (int32_t i = 1; i <= n; ++i) {
            uint8_t v = cell[i - 1] != -1 && row[i - 1];
            if (!v && i >= c) {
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

    uint8_t* rest = gRest.data();
    {
        uint8_t* row = rest + size_t(k) * W;
        row[n] = 1;
        for (int32_t i = n - 1; i >= 0; --i)
            row[i] = row[i + 1] && cell[i] != -1;
    }
    for (int32_t j = k - 1; j >= 0; --j) {
        const int32_t c = ln.clue(j);
        uint8_t* row = rest + size_t(j) * W;
        const uint8_t* next = row + W;
        row[n] = 0;
        for (int32_t i = n - 1; i >= 0; --i) {
            uint8_t v = cell[i] != -1 && row[i + 1];
            if (!v && i + c <= n && noWhite(i, i + c)) {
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
        const int32_t c = ln.clue(j);
        const uint8_t* before = fits + size_t(j) * W;
        const uint8_t* after = rest + size_t(j + 1) * W;
        for (int32_t s = 0; s + c <= n; ++s) {
            if (!noWhite(s, s + c))
                continue;
            if (s == 0 ? j != 0 : (cell[s - 1] == -1 || !before[s - 1]))
                continue;
            const int32_t e = s + c;
            if (e == n ? j != k - 1 : (cell[e] == -1 || !after[e + 1]))
                continue;
            ++cover[s];
            --cover[e];
        }
    }

    int32_t covered = 0;
    bool open = false;
    for (int32_t p = 0; p < n; ++p) {
        covered += cover[p];
        if (cell[p] != 0)
            continue;
        bool canWhite = false;
        for (int32_t j = 0; j <= k && !canWhite; ++j)
            canWhite = fits[size_t(j) * W + p] && rest[size_t(j) * W + p + 1];
        const bool canBlack = covered > 0;
        if (canBlack && !canWhite)
            ln.put(p, -1);
        else if (canWhite && !canBlack)
            ln.put(p, 1);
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
