#include "solving/solution_switch.h"

#include "solving/verification.h"

#include <algorithm>

namespace zem {

namespace {

// A swap of one black and one white cell of a line, packed with the line for lookup.
uint64_t swapKey(bool column, int32_t line, int32_t black, int32_t white)
{
    return (uint64_t(column) << 62) | (uint64_t(uint32_t(line)) << 42) | (uint64_t(uint32_t(black)) << 21) |
           uint64_t(uint32_t(white));
}

// The swaps of one line that keep its runs: a run shifted by one cell (its first cell white, the
// cell after its end black, or the other way round) without touching the next run, and a run of
// one cell moved anywhere in its gap without touching either neighbour.
void addSwaps(const int16_t* line, int32_t n, size_t step, bool column, int32_t index, std::vector<uint64_t>& out)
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
            out.push_back(swapKey(column, index, a, b + 1));
        if (a >= 1 && !black(a - 2))
            out.push_back(swapKey(column, index, b, a - 1));
        if (a == b) {
            const int32_t last = next < n ? next - 2 : n - 1;
            for (int32_t w = previousEnd + 2; w <= last; ++w)
                if (w < a - 1 || w > a + 1)
                    out.push_back(swapKey(column, index, a, w));
        }
        previousEnd = b;
        a = b + 1;
    }
}

} // namespace

std::vector<int16_t> switchedSolution(const std::vector<int16_t>& solution, const DerivedClues& clues)
{
    const int32_t w = clues.width, h = clues.height;
    if (w < 2 || h < 2 || solution.size() != size_t(w) * size_t(h))
        return {};
    std::vector<uint64_t> swaps;
    for (int32_t r = 0; r < h; ++r)
        addSwaps(solution.data() + size_t(r) * size_t(w), w, 1, false, r, swaps);
    for (int32_t c = 0; c < w; ++c)
        addSwaps(solution.data() + c, h, size_t(w), true, c, swaps);
    std::sort(swaps.begin(), swaps.end());
    auto has = [&](bool column, int32_t line, int32_t black, int32_t white) {
        return std::binary_search(swaps.begin(), swaps.end(), swapKey(column, line, black, white));
    };
    // Rows r1 and r2 cross columns c1 and c2 in black-white over white-black: each of the four
    // lines must allow its own swap.
    std::vector<uint64_t> rows(swaps.begin(), swaps.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](uint64_t k) { return (k >> 62) != 0; }), rows.end());
    const uint64_t mask = (uint64_t(1) << 21) - 1;
    for (uint64_t key : rows) {
        const int32_t r1 = int32_t((key >> 42) & ((uint64_t(1) << 20) - 1));
        const int32_t c1 = int32_t((key >> 21) & mask);
        const int32_t c2 = int32_t(key & mask);
        for (int32_t r2 = 0; r2 < h; ++r2) {
            if (r2 == r1 || solution[size_t(r2) * w + c1] == -1 || solution[size_t(r2) * w + c2] != -1)
                continue;
            if (!has(false, r2, c2, c1) || !has(true, c1, r1, r2) || !has(true, c2, r2, r1))
                continue;
            std::vector<int16_t> other = solution;
            for (int32_t r : {r1, r2})
                for (int32_t c : {c1, c2}) {
                    int16_t& cell = other[size_t(r) * w + c];
                    cell = cell == -1 ? int16_t(1) : int16_t(-1);
                }
            if (gridMatchesClues(other, clues))
                return other;
        }
    }
    return {};
}

} // namespace zem
