// Clue lists of a black-and-white picture, laid out as the puzzle model and the engine
// address them (slot-major), with the clue-area depths the drawing editor uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem {

// Row stride of the drawing editor's pictures (MonoGrid, ColorGrid).
constexpr int kPictureStride = 104;

struct DerivedClues {
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowClueDepth = 1;    // at least 1; at least 5 when width is exactly 10
    int32_t columnClueDepth = 1; // at least 1
    std::vector<int16_t> rowClues;    // (slot k, row r) at k*height + r
    std::vector<int16_t> columnClues; // (slot k, column c) at k*width + c
    int32_t mostRowRuns = 0;     // largest number of runs in a row, without the minimums
    int32_t mostColumnRuns = 0;  // the same for columns
};

// Derives the clues of the picture's top-left width x height area. A cell is black when
// it holds -1; every other value counts as white. 1 <= width, height <= stride.
DerivedClues deriveClues(const int16_t* picture, int32_t width, int32_t height,
                         int32_t stride = kPictureStride);

// Packs clue lists (one list of run lengths per row / column, 0 entries dropped) with the
// depths the derivation would give them.
DerivedClues packClues(int32_t width, int32_t height,
                       const std::vector<std::vector<int>>& rows,
                       const std::vector<std::vector<int>>& columns);

// Clue k of row r / column c of packed clues (0 when beyond the depth).
inline int rowClue(const DerivedClues& d, int k, int r)
{
    return k < d.rowClueDepth ? d.rowClues[size_t(k) * d.height + r] : 0;
}
inline int columnClue(const DerivedClues& d, int k, int c)
{
    return k < d.columnClueDepth ? d.columnClues[size_t(k) * d.width + c] : 0;
}

} // namespace zem
