#include "solving/clue_derivation.h"

#include <algorithm>

namespace zem {

namespace {

// Number of black runs of one line read through a strided pointer.
int32_t runCount(const int16_t* first, int32_t count, ptrdiff_t step)
{
    int32_t runs = 0;
    bool inRun = false;
    for (int32_t i = 0; i < count; ++i) {
        const bool black = first[i * step] == -1;
        runs += black && !inRun;
        inRun = black;
    }
    return runs;
}

// Writes the run lengths of one line to out[0], out[slot], out[2 * slot], ...
void writeRuns(const int16_t* first, int32_t count, ptrdiff_t step, int16_t* out, size_t slot)
{
    int16_t length = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (first[i * step] == -1) {
            ++length;
        } else if (length > 0) {
            *out = length;
            out += slot;
            length = 0;
        }
    }
    if (length > 0)
        *out = length;
}

// Clue depths from the longest run lists (a 10-column puzzle always shows at least five row-clue
// columns, as puzzle files read back) and the packed lists sized to them, all zero.
void sizeClueLists(DerivedClues& d)
{
    d.rowClueDepth = std::max(1, d.mostRowRuns);
    if (d.width == 10 && d.rowClueDepth < 5)
        d.rowClueDepth = 5;
    d.columnClueDepth = std::max(1, d.mostColumnRuns);
    d.rowClues.assign(size_t(d.rowClueDepth) * d.height, 0);
    d.columnClues.assign(size_t(d.columnClueDepth) * d.width, 0);
}

} // namespace

DerivedClues packClues(int32_t width, int32_t height,
                       const std::vector<std::vector<int>>& rows,
                       const std::vector<std::vector<int>>& columns)
{
    DerivedClues d;
    d.width = width;
    d.height = height;
    auto countOf = [](const std::vector<int>& line) {
        return int32_t(std::count_if(line.begin(), line.end(), [](int v) { return v > 0; }));
    };
    for (const auto& row : rows)
        d.mostRowRuns = std::max(d.mostRowRuns, countOf(row));
    for (const auto& column : columns)
        d.mostColumnRuns = std::max(d.mostColumnRuns, countOf(column));
    sizeClueLists(d);
    for (int32_t r = 0; r < height && r < int32_t(rows.size()); ++r) {
        int k = 0;
        for (int v : rows[r])
            if (v > 0)
                d.rowClues[size_t(k++) * height + r] = int16_t(v);
    }
    for (int32_t c = 0; c < width && c < int32_t(columns.size()); ++c) {
        int k = 0;
        for (int v : columns[c])
            if (v > 0)
                d.columnClues[size_t(k++) * width + c] = int16_t(v);
    }
    return d;
}

DerivedClues deriveClues(const int16_t* picture, int32_t width, int32_t height, int32_t stride)
{
    // Counted first, then written straight into the packed lists: no list per line (the
    // generator derives clues for every picture it tries).
    DerivedClues d;
    d.width = width;
    d.height = height;
    for (int32_t r = 0; r < height; ++r)
        d.mostRowRuns = std::max(d.mostRowRuns, runCount(picture + size_t(r) * stride, width, 1));
    for (int32_t c = 0; c < width; ++c)
        d.mostColumnRuns = std::max(d.mostColumnRuns, runCount(picture + c, height, stride));
    sizeClueLists(d);
    for (int32_t r = 0; r < height; ++r)
        writeRuns(picture + size_t(r) * stride, width, 1, &d.rowClues[size_t(r)], size_t(height));
    for (int32_t c = 0; c < width; ++c)
        writeRuns(picture + c, height, stride, &d.columnClues[size_t(c)], size_t(width));
    return d;
}

} // namespace zem
