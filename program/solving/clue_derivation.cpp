#include "solving/clue_derivation.h"

#include <algorithm>

namespace zem {

namespace {

// Run lengths of one line read through a strided pointer.
void runsOf(const int16_t* first, int32_t count, int32_t step, std::vector<int>& runs)
{
    runs.clear();
    int length = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (first[size_t(i) * step] == -1) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    if (length > 0)
        runs.push_back(length);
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
    d.rowClueDepth = std::max(1, d.mostRowRuns);
    if (width == 10 && d.rowClueDepth < 5)
        d.rowClueDepth = 5;
    d.columnClueDepth = std::max(1, d.mostColumnRuns);

    d.rowClues.assign(size_t(d.rowClueDepth) * height, 0);
    d.columnClues.assign(size_t(d.columnClueDepth) * width, 0);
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
    std::vector<std::vector<int>> rows(height), columns(width);
    for (int32_t r = 0; r < height; ++r)
        runsOf(picture + size_t(r) * stride, width, 1, rows[r]);
    for (int32_t c = 0; c < width; ++c)
        runsOf(picture + c, height, stride, columns[c]);
    return packClues(width, height, rows, columns);
}

} // namespace zem
