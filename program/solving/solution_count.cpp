#include "solving/solution_count.h"

#include "solving/line_beliefs.h"
#include "solving/probe_bounds.h"
#include "solving/solution_switch.h"
#include "solving/solver_driver.h"
#include "solving/verification.h"
#include "zemcore.h"

#include <algorithm>
#include <cmath>

namespace zem {

namespace {

// Deepest branching; beyond it the search gives up as unfinished.
constexpr size_t kMaxDepth = 4096;
// Work a node's probing sweep may spend, per cell of the grid: a full sweep of an ordinary
// puzzle costs 100 to 300; puzzles whose every probe reaches across the grid (a single 1 in
// every line) would cost tens of thousands, and choose among the cells probed so far instead.
constexpr uint64_t kSweepWorkPerCell = 512;
// A sweep also ends after this many cells in a row that neither forced a value nor beat the
// best score so far: scores level off early, and cheaper nodes more than pay for a few more.
constexpr int kStaleProbes = 64;
// Counts up to this limit keep the solutions they find, so that a probe that completes the grid
// counts its solution at once (and the leaf that reaches it again does not count it twice).
constexpr int kKeptSolutions = 64;
// Descents in a row that found no new solution, after which a count descends no more.
constexpr int kDryDives = 4;
// Before the complete search, short searches for a first solution, each ending after a few
// branchings: a puzzle with several solutions usually shows its second one next to its first (a
// switch), and which way of choosing cells reaches a first solution soon differs from puzzle to
// puzzle, with long runs of bad luck for either of the two ways below. Restarts alternate them
// (first the one that follows what was decided last, then the count's own), with twice as many
// branchings every second restart, up to this many branchings in all (20 x 20 pictures at 40 %:
// a quarter less work to a verdict, the worst case a third less).
constexpr int64_t kSeekNodes = 512;
constexpr int64_t kSeekFirstNodes = 32;
// The first of those searches probes nothing: it sets the open cell that belief propagation
// between the rows and columns is surest of to its likelier value, line logic, and so on,
// undoing the latest choice not yet undone when line logic contradicts (depth first, in order).
// Its nodes cost one line-logic run each where a probing node costs dozens, and on random
// pictures the beliefs lead to a solution with few contradictions, or else get lost for long:
// it starts again after a few contradictions (twice as many every second time), with the cells
// of about the same sureness in another order. It ends after this many contradictions in all,
// or after this much work per cell of the grid (and a quarter of the count's bound at most).
constexpr int64_t kBeliefContradictions = 1024;
constexpr int64_t kBeliefRestartContradictions = 32;
constexpr double kBeliefJitter = 0.05;
constexpr uint64_t kBeliefWorkPerCell = 2000;
// The beliefs are worked out afresh when the surest open cell is less sure than this (its
// chance of the likelier value below 0.9) and that many choices were made since they last were
// (half or twice as many after some restarts): the cells decided since then sharpen them.
// Afresh means a few exchanges from the messages of the last time (the decided cells taken as
// given); the first time takes more. From 425 open cells on, that many choices is one
// for every kBeliefRedoOpenCells of them: a descent then works the beliefs out about as often as on
// 20 x 20, where each time costs less (on random pictures of 24 to 40 a side, a third less time
// to a verdict in the geometric mean).
constexpr double kBeliefRedoBelow = 0.4;
constexpr size_t kBeliefRedoAfter = 16;
constexpr size_t kBeliefRedoOpenCells = 25;
constexpr int kBeliefFirstRounds = 30;
constexpr int kBeliefLaterRounds = 5;
// The belief search runs only where an exchange of beliefs goes through at most this many
// automaton states per cell of the grid (some 20 on a 20 x 20 picture, 50 on 100 x 100 at 50 %;
// a grid with a single black cell in every line of n cells would take n, far too long at 1000).
constexpr int64_t kBeliefStatesPerCell = 64;
// The short search of seekSolutions: the same search within these bounds, with fewer exchanges of
// beliefs (they cost most of its time, and settling them further changes little of where it goes).
constexpr int64_t kSeekContradictions = 256;
constexpr uint64_t kSeekWorkPerCell = 2000;
constexpr int kSeekFirstRounds = 10;
constexpr int kSeekLaterRounds = 3;

uint64_t workDone()
{
    ZemSolverStats stats;
    GetSolverStats(&stats);
    return stats.cellsVisited;
}

uint64_t cellsDetermined()
{
    ZemSolverStats stats;
    GetSolverStats(&stats);
    uint64_t sum = 0;
    for (uint64_t n : stats.cells)
        sum += n;
    return sum;
}

// What a consistent probe found, kept while no line it touched changes: line logic works on
// each line alone, so a probe none of whose lines holds a cell decided since (by a forced value
// or a branching) decides the same cells again. Rows are bits 0 ... height-1, columns follow.
struct ProbeMemo {
    bool valid = false;
    int64_t decided = 0;
    uint64_t lines[2] = {0, 0};
};

// Grids whose rows and columns fit the two words of a memo keep one.
constexpr int32_t kMemoLines = 128;
// Nodes up to this depth keep a copy of the memo for their second branch.
constexpr size_t kMemoDepth = 64;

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
        memoOn_ = clues.width + clues.height <= kMemoLines;
        if (memoOn_) {
            memo_.assign(2 * n, ProbeMemo{});
            memoCells_.assign(n, 0);
            bounds_.resize(n);
            trailCells_.assign(n, 0);
        }
        InitTable(clues.width, clues.height, clues.rowClueDepth, clues.columnClueDepth, 20, cells_.data(), 0,
                  shadow_.data());
        SetPointer(&quiet_, &changed_, &contradiction_);
        Set_YT_Pointer(rows_.data(), columns_.data(), rowFlags_.data(), columnFlags_.data());
    }

    SolutionCount run(const std::vector<int16_t>& start, uint64_t workLimit)
    {
        begin(start, workLimit);
        if (contradiction_ == 0 && !seek())
            search(0);
        while (TrailDepth() > 0)
            TrailUndo(nullptr);
        return result_;
    }

    // The belief search alone, within the short search's bounds (see seekSolutions).
    SolutionCount runBeliefSearch(const std::vector<int16_t>& start)
    {
        beliefContradictions_ = kSeekContradictions;
        beliefWorkPerCell_ = kSeekWorkPerCell;
        firstRounds_ = kSeekFirstRounds;
        laterRounds_ = kSeekLaterRounds;
        begin(start, 0);
        bool decided = contradiction_ != 0 || beliefSearch();
        if (!decided)
            result_.finished = false;
        while (TrailDepth() > 0)
            TrailUndo(nullptr);
        return result_;
    }

private:
    // A fresh grid holding the starting cells, with the work counted from here.
    void begin(const std::vector<int16_t>& start, uint64_t workLimit)
    {
        quiet_ = -1;
        workStart_ = workDone();
        workLimit_ = workLimit;
        ZeroInit();
        for (size_t i = 0; i < start.size() && i < cells_.size(); ++i)
            if (start[i] != 0)
                PutBlock(int32_t(i % size_t(clues_.width)), int32_t(i / size_t(clues_.width)), start[i]);
        result_.finished = true;
    }

    bool stop() const
    {
        return result_.solutions >= limit_ || !result_.finished ||
               (seeking_ && (result_.solutions > 0 || result_.nodes >= seekEnd_));
    }

    // Restarted short searches for a first solution (see kSeekNodes). The cells their probes
    // force at the top stay (they hold in every solution); what they count stays counted and
    // kept, so the complete search that follows does not count it again. True when they decided
    // the count: its limit reached, or a search that ended without being cut short (it was
    // complete, and found no solution).
    bool seek()
    {
        if (limit_ < 2 || limit_ > kKeptSolutions)
            return false;
        if (beliefSearch())
            return true;
        if (result_.solutions > 0)
            return false;
        const int32_t base = TrailDepth();
        const int64_t first = result_.nodes;
        for (int round = 0;; ++round) {
            const int64_t span = kSeekFirstNodes << (round / 2);
            if (result_.nodes - first + span > std::min(kSeekNodes, nodeBudget_ / 2))
                return false;
            seeking_ = true;
            seekEnd_ = result_.nodes + span;
            followLast_ = (round & 1) == 0;
            search(0);
            seeking_ = false;
            followLast_ = false;
            while (TrailDepth() > base)
                TrailUndo(nullptr);
            contradiction_ = 0;
            if (result_.solutions >= limit_ || !result_.finished)
                return true;
            if (result_.solutions > 0)
                return false;
            if (result_.nodes < seekEnd_)
                return true; // never cut short: the search was complete
        }
    }

    // The search without probing guided by the beliefs (see kBeliefContradictions). True when it
    // decided the count: its limit reached, stopped, or every choice undone (it was complete).
    bool beliefSearch()
    {
        // What the beliefs say at a depth of the search: kept so that undoing a choice goes back
        // to the beliefs that held before it.
        struct Beliefs {
            size_t depth;
            std::vector<double> black;  // chance of black, per cell
            std::vector<size_t> order;  // the cells open then, surest first
            LineBeliefs::Messages messages;
        };
        std::vector<Beliefs> levels;
        int restart = 0;
        const size_t redoEvery =
            std::max(kBeliefRedoAfter, size_t(std::count(cells_.begin(), cells_.end(), int16_t(0))) / kBeliefRedoOpenCells);
        size_t redoAfter = redoEvery;
        LineBeliefs exchanges(clues_);
        if (exchanges.statesPerExchange() > kBeliefStatesPerCell * int64_t(cells_.size()))
            return false;
        // The open cells, surest first; restarts shuffle cells of about the same sureness.
        auto sortOpen = [&](Beliefs& b) {
            b.order.clear();
            for (size_t i = 0; i < cells_.size(); ++i)
                if (cells_[i] == 0)
                    b.order.push_back(i);
            std::vector<double> key(cells_.size(), 0.0);
            for (size_t i : b.order) {
                uint32_t h = uint32_t(i) * 2654435761u ^ uint32_t(restart) * 40503u;
                h ^= h >> 15;
                h *= 0x2c1b3c6du;
                h ^= h >> 12;
                key[i] = std::fabs(b.black[i] - 0.5) + (restart == 0 ? 0.0 : kBeliefJitter * double(h) / 4294967296.0);
            }
            std::stable_sort(b.order.begin(), b.order.end(), [&](size_t x, size_t y) { return key[x] > key[y]; });
        };
        auto workOut = [&](size_t depth) {
            if (!levels.empty())
                exchanges.setMessages(levels.back().messages);
            exchanges.setKnown(cells_);
            exchanges.exchange(levels.empty() ? firstRounds_ : laterRounds_);
            Beliefs b{depth, {}, {}, exchanges.messages()};
            exchanges.beliefs(b.black);
            sortOpen(b);
            levels.push_back(std::move(b));
        };
        auto put = [&](size_t cell, int16_t value) {
            TrailOpen();
            PutBlock(int32_t(cell % size_t(clues_.width)), int32_t(cell / size_t(clues_.width)), value);
            const bool ok = contradiction_ == 0 && propagate();
            contradiction_ = 0;
            return ok;
        };
        struct Choice {
            size_t cell;
            int16_t value;
            bool second; // the other value, after the first one failed
        };
        std::vector<Choice> stack;
        const int32_t base = TrailDepth();
        const uint64_t workStart = workDone();
        // Its work stays within a quarter of the count's bound, so that the probing search keeps
        // most of it.
        const uint64_t allowance = std::min(beliefWorkPerCell_ * uint64_t(cells_.size()),
                                            workLimit_ > 0 ? workLimit_ / 4 : UINT64_MAX);
        int64_t contradictions = 0, total = 0;
        int64_t budget = kBeliefRestartContradictions;
        bool complete = false; // every choice was undone: nothing is left to search
        bool ok = propagate();
        contradiction_ = 0;
        if (ok)
            workOut(0);
        for (;;) {
            if (ok) {
                const Beliefs* b = &levels.back();
                size_t k = 0;
                while (k < b->order.size() && cells_[b->order[k]] != 0)
                    ++k;
                if (k < b->order.size() && std::fabs(b->black[b->order[k]] - 0.5) < kBeliefRedoBelow &&
                    stack.size() >= b->depth + redoAfter) {
                    workOut(stack.size());
                    b = &levels.back();
                    k = 0;
                    while (k < b->order.size() && cells_[b->order[k]] != 0)
                        ++k;
                }
                if (k == b->order.size()) {
                    // Every cell decided without a contradiction: a solution.
                    countSolution();
                    if (stop())
                        break;
                    ok = false;
                } else {
                    ++result_.nodes;
                    ++beliefNodes_;
                    if ((result_.nodes & 15) == 0 && stopAsked())
                        break;
                    const size_t c = b->order[k];
                    stack.push_back({c, int16_t(b->black[c] >= 0.5 ? -1 : 1), false});
                    ok = put(c, stack.back().value);
                    continue;
                }
            }
            ++total;
            if (total > beliefContradictions_ || workDone() - workStart > allowance)
                break;
            if (++contradictions > budget && !stack.empty()) {
                // A restart: back to the start, the cells of about the same sureness in another
                // order, the beliefs worked out again at other depths; twice the budget every
                // second time.
                if (result_.solutions > 0)
                    break;
                while (TrailDepth() > base)
                    TrailUndo(nullptr);
                stack.clear();
                levels.resize(1);
                ++restart;
                redoAfter = redoEvery >> (restart % 3 == 1 ? 1 : 0) << (restart % 3 == 2 ? 1 : 0);
                sortOpen(levels[0]);
                contradictions = 0;
                budget = kBeliefRestartContradictions << (restart / 2);
                ok = true;
                continue;
            }
            // Back to the latest choice whose other value is still to try.
            while (!stack.empty() && stack.back().second) {
                TrailUndo(nullptr);
                stack.pop_back();
            }
            if (stack.empty()) {
                complete = true;
                break;
            }
            TrailUndo(nullptr);
            Choice& last = stack.back();
            last.second = true;
            last.value = int16_t(-last.value);
            while (levels.size() > 1 && levels.back().depth >= stack.size())
                levels.pop_back();
            ok = put(last.cell, last.value);
        }
        while (TrailDepth() > base)
            TrailUndo(nullptr);
        contradiction_ = 0;
        return complete || result_.solutions >= limit_ || !result_.finished;
    }

    bool overBudget()
    {
        if (workLimit_ > 0 && workDone() - workStart_ > workLimit_) {
            result_.finished = false;
            result_.gaveUp = true;
        }
        return !result_.finished;
    }

    // Line logic until it settles (the complete pass alone reaches what the techniques and
    // the complete pass together would); false on a contradiction.
    bool propagate()
    {
        cLineSettle();
        return contradiction_ == 0;
    }

    bool allLinesComplete() const
    {
        return std::all_of(rowFlags_.begin(), rowFlags_.end(), [](int16_t f) { return f == -1; }) &&
               std::all_of(columnFlags_.begin(), columnFlags_.end(), [](int16_t f) { return f == -1; });
    }

    // Counts the complete grid as a solution when it matches the clues and is not one already
    // counted (a probe may have reached it before the branch that leads to it).
    void countSolution()
    {
        if (result_.solutions >= limit_ || !gridMatchesClues(cells_, clues_))
            return;
        if (limit_ <= kKeptSolutions) {
            if (std::find(kept_.begin(), kept_.end(), cells_) != kept_.end())
                return;
            kept_.push_back(cells_);
        }
        ++result_.solutions;
        if (watch_)
            watch_->solutions.push_back(cells_);
        // A switch next to it is another solution, found without a branching.
        if (result_.solutions < limit_ && limit_ <= kKeptSolutions) {
            std::vector<int16_t> other = switchedSolution(cells_, clues_);
            if (!other.empty() && std::find(kept_.begin(), kept_.end(), other) == kept_.end()) {
                ++result_.solutions;
                if (watch_)
                    watch_->solutions.push_back(other);
                kept_.push_back(std::move(other));
            }
        }
    }

    // Assumes `value` at cell, propagates and undoes it: the cells it decides, or -1 when it
    // ends in a contradiction. A probe that completes the grid has found a solution.
    // Sets the line bits of cell i.
    void markLines(size_t i, uint64_t* lines) const
    {
        const size_t row = i / size_t(clues_.width);
        const size_t column = size_t(clues_.height) + i % size_t(clues_.width);
        lines[row >> 6] |= uint64_t(1) << (row & 63);
        lines[column >> 6] |= uint64_t(1) << (column & 63);
    }

    // Brings the probe memo to the current cells: the memos that share a line with a cell
    // decided since the last time are dropped.
    void syncMemo()
    {
        if (!memoOn_)
            return;
        uint64_t changed[2] = {0, 0};
        for (size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] != memoCells_[i])
                markLines(i, changed);
        if ((changed[0] | changed[1]) == 0)
            return;
        for (ProbeMemo& m : memo_)
            if ((m.lines[0] & changed[0]) != 0 || (m.lines[1] & changed[1]) != 0)
                m.valid = false;
        memoCells_ = cells_;
    }

    int64_t probe(size_t cell, int16_t value)
    {
        ProbeMemo* memo = memoOn_ ? &memo_[2 * cell + (value == -1 ? 0 : 1)] : nullptr;
        if (memo && memo->valid)
            return memo->decided;
        const uint64_t before = cellsDetermined();
        TrailOpen();
        PutBlock(int32_t(cell % size_t(clues_.width)), int32_t(cell / size_t(clues_.width)), value);
        const bool consistent = contradiction_ == 0 && propagate();
        if (consistent && limit_ <= kKeptSolutions && allLinesComplete())
            countSolution();
        const int64_t decided = int64_t(cellsDetermined() - before);
        if (memo && consistent) {
            memo->valid = true;
            memo->decided = decided;
            memo->lines[0] = memo->lines[1] = 0;
            const int32_t count = TrailCells(trailCells_.data(), int32_t(trailCells_.size()));
            for (int32_t k = 0; k < count && size_t(k) < trailCells_.size(); ++k) {
                const size_t i = size_t(trailCells_[size_t(k)]);
                markLines(i, memo->lines);
                bounds_.record(i, cells_[i], decided);
            }
        }
        TrailUndo(nullptr);
        contradiction_ = 0;
        return consistent ? decided : -1;
    }

    // Asks the watching window whether to go on (every few nodes and probes); a stop ends the
    // count unfinished.
    bool stopAsked()
    {
        if (!watch_ || !watch_->keepGoing || watch_->keepGoing(result_.nodes))
            return false;
        watch_->stopped = true;
        result_.finished = false;
        return true;
    }

    // Before a node's probing sweep, one quick descent: the first open cell made black (white
    // when black contradicts at once), line logic, again, until the grid is complete or a cell
    // contradicts both ways; undone afterwards. A puzzle with several solutions meets them this
    // way long before the sweeps would branch to them. True when it counted a new solution.
    bool dive()
    {
        // Descents that keep meeting no new solution stop: a unique puzzle would pay for them at
        // every node.
        if (limit_ > kKeptSolutions || dryDives_ >= kDryDives)
            return false;
        const int before = result_.solutions;
        const int32_t base = TrailDepth();
        TrailOpen();
        size_t c = 0;
        for (;;) {
            while (c < cells_.size() && cells_[c] != 0)
                ++c;
            if (c == cells_.size()) {
                countSolution();
                break;
            }
            bool placed = false;
            for (int16_t value : {int16_t(-1), int16_t(1)}) {
                TrailOpen();
                PutBlock(int32_t(c % size_t(clues_.width)), int32_t(c / size_t(clues_.width)), value);
                if (contradiction_ == 0 && propagate()) {
                    placed = true;
                    break;
                }
                TrailUndo(nullptr);
                contradiction_ = 0;
            }
            if (!placed)
                break;
        }
        while (TrailDepth() > base)
            TrailUndo(nullptr);
        contradiction_ = 0;
        dryDives_ = result_.solutions > before ? 0 : dryDives_ + 1;
        return result_.solutions > before;
    }

    // Decided cells among the four next to cell c, the grid's edge counting as decided.
    int decidedNeighbours(size_t c) const
    {
        const size_t w = size_t(clues_.width), x = c % w, y = c / w;
        return int(x == 0 || cells_[c - 1] != 0) + int(x + 1 == w || cells_[c + 1] != 0) +
               int(y == 0 || cells_[c - w] != 0) + int(y + 1 == size_t(clues_.height) || cells_[c + w] != 0);
    }

    enum class Choice { Branch, Forced, Dead, Stop };

    // The open cells are probed both ways in reading order, until the sweep's bounds above: a
    // value that contradicts decides the cell at once (written, undone with the node) and the
    // sweep goes on from the new state; when a sweep forces nothing, the branching cell is the
    // probed one whose two values both decide the most cells (the smaller of its two counts),
    // tried first with the value that decides more; the short searches for a first solution
    // may follow what was decided last instead (below).
    Choice choose(size_t& cell, int16_t& first)
    {
        if (overBudget())
            return Choice::Stop;
        int64_t best = -1;
        bool forced = false;
        const uint64_t sweepStart = workDone();
        const uint64_t allowance = kSweepWorkPerCell * uint64_t(cells_.size());
        int stale = 0; // cells probed since the last forced value or better score
        int probed = 0;
        syncMemo();
        bounds_.clear();
        // Following what was decided last: cells next to two decided cells (or the grid's edge)
        // first, the others only when none of those could be chosen; the branching value is the
        // one that decides the most, which leads to a solution sooner than a balanced choice.
        for (int tier = followLast_ ? 0 : 1; tier < 2 && !(tier == 1 && followLast_ && best >= 0); ++tier) {
            for (size_t c = 0; c < cells_.size(); ++c) {
                if (cells_[c] != 0)
                    continue;
                if (followLast_ && (decidedNeighbours(c) >= 2) != (tier == 0))
                    continue;
                if ((++probed & 31) == 0 && stopAsked())
                    return Choice::Stop;
                // A value that a probe of this state decided is probed only when its bound could
                // make the cell the best.
                const int64_t blackBound = bounds_.bound(c, -1), whiteBound = bounds_.bound(c, 1);
                int64_t black = blackBound >= 0 ? blackBound : probe(c, -1);
                int64_t white = black < 0 || stop() ? 0 : whiteBound >= 0 ? whiteBound : probe(c, 1);
                if ((blackBound >= 0 || whiteBound >= 0) && black >= 0 && white >= 0 && !stop() &&
                    (followLast_ ? std::max(black, white) : std::min(black, white)) > best) {
                    if (blackBound >= 0)
                        black = probe(c, -1);
                    if (black >= 0 && whiteBound >= 0 && !stop())
                        white = probe(c, 1);
                }
                if (stop())
                    return Choice::Stop;
                if (black < 0 || white < 0) {
                    PutBlock(int32_t(c % size_t(clues_.width)), int32_t(c / size_t(clues_.width)), black < 0 ? 1 : -1);
                    if (contradiction_ != 0 || !propagate())
                        return Choice::Dead;
                    syncMemo();
                    bounds_.clear();
                    forced = true;
                    stale = 0;
                    if (overBudget())
                        return Choice::Stop;
                    continue;
                }
                ++stale;
                const int64_t score = followLast_ ? std::max(black, white) : std::min(black, white);
                if (score > best) {
                    stale = 0;
                    best = score;
                    cell = c;
                    first = black >= white ? -1 : 1;
                }
                if (workDone() - sweepStart > allowance || stale >= kStaleProbes) {
                    tier = 2;
                    break;
                }
            }
        }
        if (forced || best < 0)
            return Choice::Forced;
        return Choice::Branch;
    }

    void search(size_t depth)
    {
        if (stop())
            return;
        size_t cell = 0;
        int16_t first = -1;
        for (;;) {
            if (!propagate())
                return;
            if (std::find(cells_.begin(), cells_.end(), int16_t(0)) == cells_.end()) {
                // A complete grid counts only when it really matches the clues.
                countSolution();
                return;
            }
            if (dive() && stop())
                return;
            const Choice choice = choose(cell, first);
            if (choice == Choice::Dead || choice == Choice::Stop)
                return;
            if (choice == Choice::Branch)
                break;
        }
        if (seeking_ && result_.nodes >= seekEnd_)
            return;
        if (depth >= kMaxDepth || result_.nodes - beliefNodes_ >= nodeBudget_) {
            result_.finished = false;
            return;
        }
        ++result_.nodes;
        if ((result_.nodes & 15) == 0 && stopAsked())
            return;
        // The memo of this node's cells, for the second branch and the nodes above.
        // Deep nodes do not keep a copy (memory grows with the depth): they start over instead.
        // The copies live in a stack of buffers, one per depth, that keep their storage.
        const bool keepMemo = memoOn_ && depth < kMemoDepth;
        if (keepMemo) {
            syncMemo();
            if (savedMemo_.size() <= depth) {
                savedMemo_.resize(depth + 1);
                savedMemoCells_.resize(depth + 1);
            }
            savedMemo_[depth] = memo_;
            savedMemoCells_[depth] = memoCells_;
        }
        for (int16_t value : {first, int16_t(-first)}) {
            TrailOpen();
            contradiction_ = 0;
            PutBlock(int32_t(cell % size_t(clues_.width)), int32_t(cell / size_t(clues_.width)), value);
            if (contradiction_ == 0)
                search(depth + 1);
            TrailUndo(nullptr);
            contradiction_ = 0;
            if (keepMemo) {
                memo_ = savedMemo_[depth];
                memoCells_ = savedMemoCells_[depth];
            } else if (memoOn_) {
                for (ProbeMemo& m : memo_)
                    m.valid = false;
                memoCells_ = cells_;
            }
            if (stop())
                return;
        }
    }

    DerivedClues clues_;
    int limit_;
    int64_t nodeBudget_; // bounds the probing search's branchings (not the belief search's)
    int64_t beliefNodes_ = 0; // choices of the belief search, cheap next to a probing branching
    SolutionCountWatch* watch_;
    std::vector<int16_t> cells_, shadow_, rows_, columns_, rowFlags_, columnFlags_;
    int32_t quiet_ = -1, changed_ = 0, contradiction_ = 0;
    uint64_t workStart_ = 0;
    uint64_t workLimit_ = 0;
    SolutionCount result_;
    std::vector<std::vector<int16_t>> kept_; // the solutions counted (limits up to kKeptSolutions)
    int dryDives_ = 0; // descents in a row that counted no new solution
    int64_t beliefContradictions_ = kBeliefContradictions; // the belief search's bounds
    uint64_t beliefWorkPerCell_ = kBeliefWorkPerCell;
    int firstRounds_ = kBeliefFirstRounds, laterRounds_ = kBeliefLaterRounds; // its exchanges of beliefs
    bool seeking_ = false;   // a short search for a first solution is running
    int64_t seekEnd_ = 0;    // the branchings at which it ends
    bool followLast_ = false; // choose cells next to decided ones, by the value that decides most
    bool memoOn_ = false;
    std::vector<ProbeMemo> memo_;     // two per cell: black, white
    std::vector<int16_t> memoCells_; // the cells the memo holds for
    std::vector<std::vector<ProbeMemo>> savedMemo_;  // a node's memo for its second branch, by depth
    std::vector<std::vector<int16_t>> savedMemoCells_;
    std::vector<int32_t> trailCells_; // the cells a probe decided
    ProbeBounds bounds_; // what the probes of the current state decided (with the memo only)
};

} // namespace

SolutionCount seekSolutions(const DerivedClues& clues, const std::vector<int16_t>& start, SolutionCountWatch* watch)
{
    if (clues.width < 1 || clues.height < 1)
        return {};
    Counter counter(clues, 2, 0, watch);
    return counter.runBeliefSearch(start);
}

SolutionCount countSolutions(const DerivedClues& clues, int limit, int64_t nodeBudget,
                             const std::vector<int16_t>& start, SolutionCountWatch* watch, uint64_t workLimit)
{
    if (clues.width < 1 || clues.height < 1 || limit < 1)
        return {};
    Counter counter(clues, limit, nodeBudget, watch);
    return counter.run(start, workLimit);
}

} // namespace zem
