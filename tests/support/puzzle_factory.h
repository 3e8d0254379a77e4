// Test, benchmark and screenshot helper: fills the program-wide puzzle from a picture, with
// the clues derived from it, as a loaded puzzle file would.
#pragma once

#include "puzzle/puzzle_model.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace zem::test {

using Picture = std::function<bool(int row, int column)>;

// Returns the lengths of the black runs in order, e.g. {1,1,0,1,0,0,1,1,1} gives {2,1,3}. An empty
// or all-white line gives an empty vector, not a single 0.
inline std::vector<int> runsOf(const std::vector<bool>& line)
{
    std::vector<int> runs;
    int n = 0;
    for (bool b : line) {
        if (b) {
            ++n;
        } else if (n) {
            runs.push_back(n);
            n = 0;
        }
    }
    // A run that reaches the end of the line is only flushed here, as no white cell follows it.
    if (n)
        runs.push_back(n);
    return runs;
}

// `black` is called three times per cell (rows, columns, solution), so it must return the same
// answer each time. The clues and the solution all come from that one picture and always agree.
inline void loadPicture(PuzzleModel& m, int width, int height, const Picture& black,
                        const QString& hint = QString())
{
    std::vector<std::vector<int>> rows(static_cast<size_t>(height)), columns(static_cast<size_t>(width));
    // Depths start at 1, so an all-white picture still allocates one clue slot per line.
    size_t rowDepth = 1, columnDepth = 1;
    for (int r = 0; r < height; ++r) {
        std::vector<bool> line;
        for (int c = 0; c < width; ++c)
            line.push_back(black(r, c));
        rows[size_t(r)] = runsOf(line);
        rowDepth = std::max(rowDepth, rows[size_t(r)].size());
    }
    for (int c = 0; c < width; ++c) {
        std::vector<bool> line;
        for (int r = 0; r < height; ++r)
            line.push_back(black(r, c));
        columns[size_t(c)] = runsOf(line);
        columnDepth = std::max(columnDepth, columns[size_t(c)].size());
    }
    // For width 10 the row clue depth is raised to at least 5, whatever the picture needs.
    if (width == 10)
        rowDepth = std::max<size_t>(rowDepth, 5);
    // Reset comes before Allocate so nothing from the previous puzzle is kept in the model.
    m.Reset();
    m.Allocate(width, height, int32_t(rowDepth), int32_t(columnDepth));
    // Clue slot k holds the k-th run counted from the left or top edge. The int16_t cast holds any
    // run, since a run is at most the width or height.
    for (int r = 0; r < height; ++r)
        for (size_t k = 0; k < rows[size_t(r)].size(); ++k)
            m.rowClue(int(k), r) = int16_t(rows[size_t(r)][k]);
    for (int c = 0; c < width; ++c)
        for (size_t k = 0; k < columns[size_t(c)].size(); ++k)
            m.columnClue(int(k), c) = int16_t(columns[size_t(c)][k]);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            m.solution(r, c) = black(r, c) ? 1 : 0;
    m.hintComment = hint;
    // An empty hint falls back to the application title constant.
    m.title = hint.isEmpty() ? APPLICATION_TITLE : hint;
    // No path and both flags false leave the model as a fresh, unmodified, unfinished puzzle.
    m.puzzlePath.clear();
    m.finishedView = false;
    m.puzzleChanged = false;
}

// A pleasant deterministic picture for any size: rings around the centre cut by a diagonal band.
inline bool ringsPicture(int r, int c, int width, int height)
{
    // Cell centres are mapped into (-0.5, 0.5), e.g. width 10, c = 0 gives x = 0.05 - 0.5 = -0.45.
    const double y = (r + 0.5) / height - 0.5, x = (c + 0.5) / width - 0.5;
    const double d = std::sqrt(x * x + y * y);
    // Bands of a tenth of the radius alternate: d in [0, 0.1) is black, [0.1, 0.2) white, and so
    // on. Nothing beyond 0.48 is a ring.
    const bool ring = int(d * 10) % 2 == 0 && d < 0.48;
    const bool band = std::abs(x - y) < 0.08;
    // The XOR flips the rings inside the diagonal band where x is close to y.
    return ring != band;
}

// Pseudo-random picture with a fixed seed (about half the cells black).
inline Picture randomPicture(int width, uint32_t seed)
{
    // Captures by value, so the returned picture stays valid and deterministic after the call.
    return [width, seed](int r, int c) {
        // The row-major cell index is mixed with the seed by multiply and xor-shift steps.
        const uint32_t i = uint32_t(r * width + c);
        uint32_t x = i * 2654435761u ^ seed;
        x ^= x >> 15;
        x *= 2246822519u;
        x ^= x >> 13;
        // Two of the four values of the low two bits count as black, giving about half black
        // cells.
        return (x & 3) < 2;
    };
}

} // namespace zem::test
