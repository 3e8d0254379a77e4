#include "solving/solution_count.h"

#include "solving/verification.h"
#include "zemcore.h"

#include <algorithm>
#include <deque>

namespace zem {

namespace {

using Technique = void (*)();
constexpr Technique kTechniques[] = {
    MoreHalf, cYousoSu, cHashiKara, cTwoYou, cMaxElement, cMinElement, cNoMid, cMoreMoreHalf,
};

// Deepest branching kept in memory; beyond it the search gives up as unfinished.
constexpr size_t kMaxDepth = 4096;

class Counter {
public:
    Counter(const DerivedClues& clues, int limit, int64_t nodeBudget, SolutionCountWatch* watch)
        : clues_(clues), limit_(limit), nodeBudget_(nodeBudget), watch_(watch)
    {
        const size_t n = size_t(clues.width) * size_t(clues.height);
        cells_.assign(n, 0);
        shadow_.assign(n, 0);
        rows_ = clues.rowClues;
        columns_ = clues.columnClues;
        rowFlags_.assign(size_t(clues.height), 0);
        columnFlags_.assign(size_t(clues.width), 0);
        InitTable(clues.width, clues.height, clues.rowClueDepth, clues.columnClueDepth, 20, cells_.data(), 0,
                  shadow_.data());
        SetPointer(&quiet_, &changed_, &contradiction_);
        Set_YT_Pointer(rows_.data(), columns_.data(), rowFlags_.data(), columnFlags_.data());
    }

    SolutionCount run(const std::vector<int16_t>& start)
    {
        quiet_ = -1;
        ZeroInit();
        for (size_t i = 0; i < start.size() && i < cells_.size(); ++i)
            if (start[i] != 0)
                PutBlock(int32_t(i % size_t(clues_.width)), int32_t(i / size_t(clues_.width)), start[i]);
        result_.finished = true;
        if (contradiction_ == 0)
            search(0);
        return result_;
    }

private:
    // Techniques until they settle; false on a contradiction.
    bool propagate()
    {
        for (;;) {
            changed_ = 0;
            for (Technique t : kTechniques) {
                if (contradiction_ != 0)
                    return false;
                t();
            }
            if (contradiction_ != 0)
                return false;
            if (changed_ == 0)
                break;
        }
        cShoukyoCheckReturn();
        return contradiction_ == 0;
    }

    void search(size_t depth)
    {
        if (result_.solutions >= limit_ || !result_.finished)
            return;
        if (!propagate())
            return;
        const auto open = std::find(cells_.begin(), cells_.end(), int16_t(0));
        if (open == cells_.end()) {
            // A complete grid counts only when it really matches the clues.
            if (gridMatchesClues(cells_, clues_)) {
                ++result_.solutions;
                if (watch_)
                    watch_->solutions.push_back(cells_);
            }
            return;
        }
        if (depth >= kMaxDepth || result_.nodes >= nodeBudget_) {
            result_.finished = false;
            return;
        }
        ++result_.nodes;
        if (watch_ && watch_->keepGoing && (result_.nodes & 15) == 0 && !watch_->keepGoing(result_.nodes)) {
            watch_->stopped = true;
            result_.finished = false;
            return;
        }
        if (saved_.size() <= depth)
            saved_.resize(depth + 1);
        Saved& s = saved_[depth];
        s.cells = cells_;
        s.rowFlags = rowFlags_;
        s.columnFlags = columnFlags_;
        const size_t cell = size_t(open - cells_.begin());
        for (int16_t value : {int16_t(-1), int16_t(1)}) {
            std::copy(s.cells.begin(), s.cells.end(), cells_.begin());
            std::copy(s.rowFlags.begin(), s.rowFlags.end(), rowFlags_.begin());
            std::copy(s.columnFlags.begin(), s.columnFlags.end(), columnFlags_.begin());
            contradiction_ = 0;
            PutBlock(int32_t(cell % size_t(clues_.width)), int32_t(cell / size_t(clues_.width)), value);
            search(depth + 1);
            if (result_.solutions >= limit_ || !result_.finished)
                return;
        }
    }

    struct Saved {
        std::vector<int16_t> cells, rowFlags, columnFlags;
    };

    DerivedClues clues_;
    int limit_;
    int64_t nodeBudget_;
    SolutionCountWatch* watch_;
    std::vector<int16_t> cells_, shadow_, rows_, columns_, rowFlags_, columnFlags_;
    int32_t quiet_ = -1, changed_ = 0, contradiction_ = 0;
    std::deque<Saved> saved_; // a deque: growing it keeps references to the outer levels valid
    SolutionCount result_;
};

} // namespace

SolutionCount countSolutions(const DerivedClues& clues, int limit, int64_t nodeBudget,
                             const std::vector<int16_t>& start, SolutionCountWatch* watch)
{
    if (clues.width < 1 || clues.height < 1 || limit < 1)
        return {};
    Counter counter(clues, limit, nodeBudget, watch);
    return counter.run(start);
}

} // namespace zem
