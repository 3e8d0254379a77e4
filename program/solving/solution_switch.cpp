#include "solving/solution_switch.h"

#include "solving/verification.h"

#include <algorithm>
#include <utility>

namespace zem {

namespace {

// The swaps of one line that keep its runs, as (black cell, white cell) positions: a run shifted
// by one cell (its first cell white, the cell after its end black, or the other way round) without
// touching the next run, and a run of one cell moved anywhere in its gap without touching either
// neighbour.
void addSwaps(const int16_t* line, int32_t n, size_t step, std::vector<std::pair<int32_t, int32_t>>& out)
{
    auto black = [&](int32_t i) { return i >= 0 && i < n && line[size_t(i) * step] == -1; };
    int32_t previousEnd = -2; // the last cell of the previous run (-2: none, so the gap starts at 0)
    for (int32_t a = 0; a < n;) {
        if (!black(a)) {
            ++a;
            continue;
        }
        int32_t b = a;
        while (black(b + 1))
            ++b;
        int32_t next = b + 1;
        while (next < n && !black(next))
            ++next;
        if (b + 1 < n && !black(b + 2))
            out.emplace_back(a, b + 1);
        if (a >= 1 && !black(a - 2))
            out.emplace_back(b, a - 1);
        if (a == b) {
            const int32_t last = next < n ? next - 2 : n - 1;
            for (int32_t w = previousEnd + 2; w <= last; ++w)
                if (w < a - 1 || w > a + 1)
                    out.emplace_back(a, w);
        }
        previousEnd = b;
        a = b + 1;
    }
}

// The swaps of all rows (or all columns), by their black cell (line * length + position): the
// white cells each may move to, in ascending order.
struct Swaps {
    std::vector<int32_t> first; // where a black cell's white cells begin in `to`; one more at the end
    std::vector<int32_t> to;

    Swaps(const std::vector<int16_t>& grid, int32_t lines, int32_t length, size_t lineStep, size_t cellStep)
    {
        first.reserve(size_t(lines) * size_t(length) + 1);
        std::vector<std::pair<int32_t, int32_t>> line;
        for (int32_t l = 0; l < lines; ++l) {
            line.clear();
            addSwaps(grid.data() + size_t(l) * lineStep, length, cellStep, line);
            std::sort(line.begin(), line.end());
            size_t k = 0;
            for (int32_t p = 0; p < length; ++p) {
                first.push_back(int32_t(to.size()));
                for (; k < line.size() && line[k].first == p; ++k)
                    to.push_back(line[k].second);
            }
        }
        first.push_back(int32_t(to.size()));
    }
    const int32_t* begin(size_t black) const { return to.data() + first[black]; }
    const int32_t* end(size_t black) const { return to.data() + first[black + 1]; }
    bool has(size_t black, int32_t white) const { return std::find(begin(black), end(black), white) != end(black); }
};

// Every swap of one line of at most 64 cells (its black cells the bits of `blacks`) that keeps its
// runs, as masks by black cell: bit j of `to[i * toStep]` when its black cell i may move to white
// cell j. Besides the shifts by one cell, a run of one cell may move to any white cell whose
// neighbours are white, when every run it passes over is a single cell too (the clue is then the
// same list of ones around it).
void lineSwapMasks(uint64_t blacks, int32_t n, uint64_t* to, size_t toStep)
{
    int32_t starts[64], ends[64];
    int32_t runs = 0;
    for (int32_t i = 0; i < n; ++i)
        to[size_t(i) * toStep] = 0;
    for (uint64_t bits = blacks; bits != 0;) {
        const int32_t start = __builtin_ctzll(bits);
        const uint64_t from = bits >> start;
        const int32_t length = ~from == 0 ? 64 - start : __builtin_ctzll(~from);
        starts[runs] = start;
        ends[runs++] = start + length - 1;
        bits = start + length >= 64 ? 0 : bits & (~uint64_t(0) << (start + length));
    }
    auto span = [](int32_t lo, int32_t hi) {
        return lo > hi ? uint64_t(0) : (~uint64_t(0) >> (63 - (hi - lo))) << lo;
    };
    for (int32_t k = 0; k < runs; ++k) {
        const int32_t a = starts[k], b = ends[k];
        if (b + 1 < n && (k + 1 == runs || starts[k + 1] > b + 2))
            to[size_t(a) * toStep] |= uint64_t(1) << (b + 1);
        if (a >= 1 && (k == 0 || ends[k - 1] < a - 2))
            to[size_t(b) * toStep] |= uint64_t(1) << (a - 1);
        if (a != b)
            continue;
        uint64_t far = 0;
        for (int32_t j = k + 1, lo = a + 2;; ++j) {
            far |= span(lo, j < runs ? starts[j] - 2 : n - 1);
            if (j >= runs || starts[j] != ends[j])
                break;
            lo = ends[j] + 2;
        }
        for (int32_t j = k - 1, hi = a - 2;; --j) {
            far |= span(j >= 0 ? ends[j] + 2 : 0, hi);
            if (j < 0 || starts[j] != ends[j])
                break;
            hi = starts[j] - 2;
        }
        to[size_t(a) * toStep] |= far;
    }
}

// Grids of at most 64 x 64: every switch is found, by the masks of each line's swaps.
std::vector<int16_t> switchedSmall(const std::vector<int16_t>& solution, const DerivedClues& clues)
{
    const int32_t w = clues.width, h = clues.height;
    const size_t n = size_t(w) * size_t(h);
    std::vector<uint64_t> masks(2 * n + size_t(h) + size_t(w));
    uint64_t* rowTo = masks.data();            // by r * w + c: the columns it may move to
    uint64_t* columnTo = rowTo + n;            // by r * w + c: the rows it may move to
    uint64_t* blackOfRow = columnTo + n;       // the black cells of each row, by column
    uint64_t* blackOfColumn = blackOfRow + h;  // and of each column, by row
    for (int32_t r = 0; r < h; ++r) {
        const int16_t* cells = solution.data() + size_t(r) * w;
        for (int32_t c = 0; c < w; ++c) {
            const uint64_t black = cells[c] == -1;
            blackOfRow[r] |= black << c;
            blackOfColumn[c] |= black << r;
        }
    }
    for (int32_t r = 0; r < h; ++r)
        lineSwapMasks(blackOfRow[r], w, rowTo + size_t(r) * w, 1);
    for (int32_t c = 0; c < w; ++c)
        lineSwapMasks(blackOfColumn[c], h, columnTo + c, size_t(w));
    // Rows r1 and r2 crossing columns c1 and c2, each line allowing its own swap (as below).
    for (int32_t r1 = 0; r1 < h; ++r1)
        for (int32_t c1 = 0; c1 < w; ++c1) {
            const size_t i = size_t(r1) * w + c1;
            for (uint64_t c2s = rowTo[i]; c2s != 0; c2s &= c2s - 1) {
                const int32_t c2 = __builtin_ctzll(c2s);
                for (uint64_t r2s = columnTo[i]; r2s != 0; r2s &= r2s - 1) {
                    const int32_t r2 = __builtin_ctzll(r2s);
                    const size_t j = size_t(r2) * w + c2;
                    if (!((blackOfRow[r2] >> c2) & 1) || !((rowTo[j] >> c1) & 1) || !((columnTo[j] >> r1) & 1))
                        continue;
                    std::vector<int16_t> other = solution;
                    for (size_t k : {i, j, size_t(r1) * w + c2, size_t(r2) * w + c1})
                        other[k] = other[k] == -1 ? int16_t(1) : int16_t(-1);
                    if (gridMatchesClues(other, clues))
                        return other;
                }
            }
        }
    return {};
}

} // namespace

std::vector<int16_t> switchedSolution(const std::vector<int16_t>& solution, const DerivedClues& clues)
{
    const int32_t w = clues.width, h = clues.height;
    if (w < 2 || h < 2 || solution.size() != size_t(w) * size_t(h))
        return {};
    if (w <= 64 && h <= 64)
        return switchedSmall(solution, clues);
    // Bigger grids: the shifts by one cell and the moves of a run of one cell within its gap.
    const Swaps rows(solution, h, w, size_t(w), 1);    // by r * w + c
    const Swaps columns(solution, w, h, 1, size_t(w)); // by c * h + r
    // Rows r1 and r2 cross columns c1 and c2 in black-white over white-black: each of the four
    // lines must allow its own swap. Row r1 moves c1 to c2, column c1 moves r1 to r2, and then row
    // r2 must move c2 to c1 and column c2 must move r2 to r1.
    for (int32_t r1 = 0; r1 < h; ++r1)
        for (int32_t c1 = 0; c1 < w; ++c1)
            for (const int32_t* c2 = rows.begin(size_t(r1) * w + c1); c2 != rows.end(size_t(r1) * w + c1); ++c2)
                for (const int32_t* r2 = columns.begin(size_t(c1) * h + r1); r2 != columns.end(size_t(c1) * h + r1);
                     ++r2) {
                    if (solution[size_t(*r2) * w + *c2] != -1 || !rows.has(size_t(*r2) * w + *c2, c1) ||
                        !columns.has(size_t(*c2) * h + *r2, r1))
                        continue;
                    std::vector<int16_t> other = solution;
                    for (int32_t r : {r1, *r2})
                        for (int32_t c : {c1, *c2}) {
                            int16_t& cell = other[size_t(r) * w + c];
                            cell = cell == -1 ? int16_t(1) : int16_t(-1);
                        }
                    if (gridMatchesClues(other, clues))
                        return other;
                }
    return {};
}

} // namespace zem
