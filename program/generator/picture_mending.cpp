/*
 * Looks for a second solution of a picture's clues with the solver engine bound to the Descents
 * object's own arrays. run settles every line once from line logic's fixed point, then from each
 * start in startOrder forces the cell opposite to the picture, fills the rest preferring the
 * picture's values, and undoes everything through the engine's trail. The engine's visited-cell
 * count bounds the work.
 */
#include "generator/picture_mending.h"

#include "solving/verification.h"
#include "zemcore.h"

namespace zem::gen {

namespace {

// Bound on the work of all descents for one picture (cells of the lines the solver visits).
constexpr uint64_t kDescentWork = 2'000'000;

uint64_t workDone()
{
    ZemSolverStats stats;
    GetSolverStats(&stats);
    return stats.cellsVisited;
}

class Descents {
public:
    Descents(const DerivedClues& clues, const std::vector<int16_t>& picture)
        : clues_(clues), picture_(picture)
    {
        const size_t n = size_t(clues.width) * size_t(clues.height);
        cells_.assign(n, 0);
        shadow_.assign(n, 0);
        rows_ = clues.rowClues;
        columns_ = clues.columnClues;
        rowFlags_.assign(size_t(clues.height), 0);
        columnFlags_.assign(size_t(clues.width), 0);
    }

    OtherSolution run(const std::vector<int16_t>& decided, const std::vector<uint32_t>& startOrder,
                      const std::function<bool()>& keepGoing)
    {
        OtherSolution out;
        // The fixed point as the starting grid: every line is settled once from it.
        cells_ = decided;
        // The engine works on the arrays bound here and in the next two calls, so all three come
        // before cLineSettle.
        InitTable(clues_.width, clues_.height, clues_.rowClueDepth, clues_.columnClueDepth, 20, cells_.data(), 0,
                  shadow_.data());
        SetPointer(&quiet_, &changed_, &contradiction_);
        Set_YT_Pointer(rows_.data(), columns_.data(), rowFlags_.data(), columnFlags_.data());
        quiet_ = -1;
        changed_ = contradiction_ = 0;
        const uint64_t workStart = workDone();
        cLineSettle();
        if (contradiction_ != 0)
            return out;
        std::vector<size_t> open;
        for (size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] == 0)
                open.push_back(i);
        // Line logic decided every cell, so no descent can start.
        if (open.empty())
            return out;
        for (uint32_t pick : startOrder) {
            if (keepGoing && !keepGoing()) {
                out.cancelled = true;
                break;
            }
            if (workDone() - workStart > kDescentWork)
                break;
            // The order wraps around the open cells: with 7 open, pick 9 starts at open[2].
            const size_t start = open[pick % open.size()];
            if (cells_[start] != 0)
                continue;
            if (descend(start, workStart)) {
                for (size_t i = 0; i < cells_.size(); ++i)
                    if (cells_[i] != picture_[i])
                        out.differing.push_back(i);
                undoAll();
                // A complete grid equal to the picture is the picture itself, so the next start is
                // tried.
                if (!out.differing.empty())
                    break;
                continue;
            }
            undoAll();
        }
        return out;
    }

private:
    bool put(size_t cell, int16_t value)
    {
        // Each put opens its own trail level, so a failed put rolls back only its cell and the
        // settling after it.
        TrailOpen();
        PutBlock(int32_t(cell % size_t(clues_.width)), int32_t(cell / size_t(clues_.width)), value);
        if (contradiction_ == 0)
            cLineSettle();
        if (contradiction_ == 0)
            return true;
        TrailUndo(nullptr);
        contradiction_ = 0;
        return false;
    }

    // One descent from `start` made opposite to the picture; true when it ends in a complete grid
    // that matches the clues (left in place until undoAll).
    bool descend(size_t start, uint64_t workStart)
    {
        // Picture values are -1 and 1, so negating gives the other colour.
        if (!put(start, int16_t(-picture_[start])))
            return false;
        for (size_t c = 0;; ++c) {
            // Settling may decide cells further on, so the scan skips every cell already set.
            while (c < cells_.size() && cells_[c] != 0)
                ++c;
            if (c == cells_.size())
                return gridMatchesClues(cells_, clues_);
            if (workDone() - workStart > kDescentWork)
                return false;
            // If neither colour fits this cell, the descent ends without backtracking to earlier
            // cells.
            if (!put(c, picture_[c]) && !put(c, int16_t(-picture_[c])))
                return false;
        }
    }

    void undoAll()
    {
        while (TrailDepth() > 0)
            TrailUndo(nullptr);
        contradiction_ = 0;
    }

    const DerivedClues& clues_;
    const std::vector<int16_t>& picture_;
    std::vector<int16_t> cells_, shadow_, rows_, columns_, rowFlags_, columnFlags_;
    int32_t quiet_ = -1, changed_ = 0, contradiction_ = 0;
};

} // namespace

OtherSolution findOtherSolution(const DerivedClues& clues, const std::vector<int16_t>& picture,
                                const std::vector<int16_t>& decided, const std::vector<uint32_t>& startOrder,
                                const std::function<bool()>& keepGoing)
{
    // Mismatched sizes or an empty grid give an empty result, the same as no second solution
    // found.
    if (clues.width < 1 || clues.height < 1 || picture.size() != size_t(clues.width) * size_t(clues.height)
        || decided.size() != picture.size())
        return {};
    Descents descents(clues, picture);
    return descents.run(decided, startOrder, keepGoing);
}

} // namespace zem::gen
