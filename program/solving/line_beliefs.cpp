#include "solving/line_beliefs.h"

#include "solving/line_automaton.h"

#include <algorithm>
#include <cmath>

namespace zem {

namespace {

// Messages are kept away from 0 and 1, so that one line's certainty never silences another's.
constexpr double kFloor = 1e-6;
// A new message is mixed with the old one: undamped exchanges swing between rows and columns.
constexpr double kDamping = 0.5;
// The exchanges end when no message moves by more than this.
constexpr double kSettled = 1e-3;
// Forward and backward weights are scaled up again once a position's sum falls below this.
constexpr double kRescaleBelow = 1e-30;
// What the crossing lines tell a line may move by this much before it is worked out again.
constexpr double kUnmoved = 1e-4;

} // namespace

// One line's automaton as tables. Every edge goes from state j to j (a white cell in a gap) or to
// j + 1 (the pattern's character j), so a step of the forward and backward sums is a pair of
// multiplications per state, without branches.
struct BeliefLineTable {
    int32_t cells = 0;
    int32_t slack = -1;
    int32_t final = 0;
    bool empty = true;
    std::vector<double> gap;     // 1 where a white cell loops on state j (the start, between runs, the end)
    std::vector<double> onBlack; // 1 where the pattern's character j is black (the edge j -> j + 1), else 0
    std::vector<double> onWhite; // 1 where it is white; both 0 for the final state
    std::vector<double> intoBlack, intoWhite; // the same for the edge j - 1 -> j (both 0 for state 0)

    BeliefLineTable(const std::vector<int>& runs, int32_t n) : cells(n), empty(runs.empty())
    {
        if (empty)
            return;
        const LineAutomaton a(runs, n);
        slack = a.slack;
        final = a.finalState();
        for (int32_t j = 0; j <= final; ++j) {
            gap.push_back(j == 0 || !a.black[size_t(j - 1)] ? 1.0 : 0.0);
            onBlack.push_back(j < final && a.black[size_t(j)] ? 1.0 : 0.0);
            onWhite.push_back(j < final && !a.black[size_t(j)] ? 1.0 : 0.0);
            intoBlack.push_back(j > 0 && a.black[size_t(j - 1)] ? 1.0 : 0.0);
            intoWhite.push_back(j > 0 && !a.black[size_t(j - 1)] ? 1.0 : 0.0);
        }
    }
    int32_t lowest(int32_t i) const { return std::max(0, i - slack); }
    int32_t highest(int32_t i) const { return std::min(i, final); }
};

namespace {

// The line's account of each cell (the probability that it is black, summed over the placements
// weighted by `in`, the crossing lines' account of the other cells).
void lineAccount(const BeliefLineTable& a, const std::vector<double>& in, std::vector<double>& out,
                 std::vector<double>& forward, std::vector<double>& backward)
{
    const int32_t n = int32_t(in.size());
    if (a.empty) {
        out.assign(size_t(n), 0.0);
        return;
    }
    out.assign(size_t(n), 0.5);
    if (a.slack < 0)
        return;
    // forward(i, j): weight of reaching state j after i cells; backward(i, j): of going on from it
    // to the end. Only ratios matter: a row is scaled back to a sum of 1 when its weights grow
    // small, long before they could underflow. Row i holds the states
    // lowest(i) ... highest(i) from its second entry on, with a 0 on either side, so that the
    // neighbours of the live states read as unreachable.
    const size_t stride = size_t(a.slack) + 3;
    forward.resize(size_t(n + 2) * stride);
    backward.resize(size_t(n + 2) * stride);
    const double* gap = a.gap.data();
    const double* onBlack = a.onBlack.data();
    const double* onWhite = a.onWhite.data();
    const double* intoBlack = a.intoBlack.data();
    const double* intoWhite = a.intoWhite.data();
    // Row i, indexed by state (valid from lowest(i) - 1 to highest(i) + 1).
    auto rowOf = [&](std::vector<double>& v, int32_t i) { return v.data() + size_t(i) * stride + 1 - a.lowest(i); };
    auto guard = [&](double* row, int32_t i) {
        row[a.lowest(i) - 1] = 0.0;
        row[a.highest(i) + 1] = 0.0;
    };
    {
        double* f0 = rowOf(forward, 0);
        f0[0] = 1.0;
        guard(f0, 0);
    }
    for (int32_t i = 0; i <= n; ++i) {
        const double wb = i < n ? in[size_t(i)] : 0.0, ww = i < n ? 1.0 - in[size_t(i)] : 1.0;
        const int32_t nlo = a.lowest(i + 1), nhi = a.highest(i + 1);
        const double* row = rowOf(forward, i);
        double* next = rowOf(forward, i + 1);
        double sum = 0.0;
        for (int32_t j = nlo; j <= nhi; ++j) {
            const double v = ww * gap[j] * row[j] + (wb * intoBlack[j] + ww * intoWhite[j]) * row[j - 1];
            next[j] = v;
            sum += v;
        }
        if (sum > 0.0 && sum < kRescaleBelow) {
            const double scale = 1.0 / sum;
            for (int32_t j = nlo; j <= nhi; ++j)
                next[j] *= scale;
        }
        guard(next, i + 1);
    }
    {
        double* last = rowOf(backward, n + 1);
        last[a.final] = 1.0;
        guard(last, n + 1);
    }
    for (int32_t i = n; i >= 0; --i) {
        const double wb = i < n ? in[size_t(i)] : 0.0, ww = i < n ? 1.0 - in[size_t(i)] : 1.0;
        const int32_t lo = a.lowest(i), hi = a.highest(i);
        const double* f = rowOf(forward, i);
        double* b = rowOf(backward, i);
        const double* next = rowOf(backward, i + 1);
        double sum = 0.0, black = 0.0, white = 0.0;
        for (int32_t j = lo; j <= hi; ++j) {
            const double stay = gap[j] * next[j], step = next[j + 1];
            const double toBlack = onBlack[j] * step, toWhite = stay + onWhite[j] * step;
            const double v = wb * toBlack + ww * toWhite;
            b[j] = v;
            sum += v;
            black += f[j] * toBlack;
            white += f[j] * toWhite;
        }
        if (sum > 0.0 && sum < kRescaleBelow) {
            const double scale = 1.0 / sum;
            for (int32_t j = lo; j <= hi; ++j)
                b[j] *= scale;
        }
        guard(b, i);
        if (i < n && black + white > 0.0)
            out[size_t(i)] = black / (black + white);
    }
}

} // namespace

LineBeliefs::LineBeliefs(const DerivedClues& clues) : width_(clues.width), height_(clues.height)
{
    for (int32_t r = 0; r < height_; ++r)
        rows_.emplace_back(runsOfLine(clues, true, r), width_);
    for (int32_t c = 0; c < width_; ++c)
        columns_.emplace_back(runsOfLine(clues, false, c), height_);
    const size_t n = size_t(std::max(width_, 0)) * size_t(std::max(height_, 0));
    messages_.fromRow.assign(n, 0.5);
    messages_.fromColumn.assign(n, 0.5);
    known_.assign(n, 0);
    rowIn_.resize(size_t(std::max(height_, 0)));
    columnIn_.resize(size_t(std::max(width_, 0)));
}

LineBeliefs::~LineBeliefs() = default;

void LineBeliefs::setMessages(const Messages& messages)
{
    messages_ = messages;
    // Every line is worked out again: its messages need not match its last account any more.
    for (auto* lines : {&rowIn_, &columnIn_})
        for (std::vector<double>& last : *lines)
            last.clear();
}

void LineBeliefs::setKnown(const std::vector<int16_t>& cells)
{
    for (size_t i = 0; i < known_.size(); ++i) {
        known_[i] = int8_t(i < cells.size() && cells[i] != 0 ? (cells[i] == -1 ? -1 : 1) : 0);
        if (known_[i] != 0)
            messages_.fromRow[i] = messages_.fromColumn[i] = known_[i] == -1 ? 1.0 - kFloor : kFloor;
    }
}

int LineBeliefs::exchange(int rounds)
{
    const int32_t w = width_, h = height_;
    std::vector<double>& fromRow = messages_.fromRow;
    std::vector<double>& fromColumn = messages_.fromColumn;
    auto update = [](double& message, double account) {
        const double next = kDamping * message + (1.0 - kDamping) * std::clamp(account, kFloor, 1.0 - kFloor);
        const double moved = std::fabs(next - message);
        message = next;
        return moved;
    };
    // A line is worked out again unless what the crossing lines tell it moved by at most kUnmoved
    // since the last time and its own messages had settled then (they would not move either); lines
    // whose cells are all known have nothing to tell. `last` is emptied when the line has not settled.
    auto needed = [&](std::vector<double>& last, const std::vector<double>& in, const int8_t* known, size_t step) {
        bool open = false, moved = last.size() != in.size();
        for (size_t i = 0; i < in.size(); ++i) {
            open |= known[i * step] == 0;
            moved = moved || std::fabs(in[i] - last[i]) > kUnmoved;
        }
        if (!open || !moved)
            return false;
        last = in;
        return true;
    };
    int round = 0;
    while (round < rounds) {
        ++round;
        double moved = 0.0;
        for (int32_t r = 0; r < h; ++r) {
            in_.assign(fromColumn.begin() + ptrdiff_t(r) * w, fromColumn.begin() + ptrdiff_t(r + 1) * w);
            if (!needed(rowIn_[size_t(r)], in_, known_.data() + size_t(r) * w, 1))
                continue;
            lineAccount(rows_[size_t(r)], in_, out_, forward_, backward_);
            double lineMoved = 0.0;
            for (int32_t c = 0; c < w; ++c)
                if (known_[size_t(r) * w + c] == 0)
                    lineMoved = std::max(lineMoved, update(fromRow[size_t(r) * w + c], out_[size_t(c)]));
            if (lineMoved > kUnmoved)
                rowIn_[size_t(r)].clear();
            moved = std::max(moved, lineMoved);
        }
        for (int32_t c = 0; c < w; ++c) {
            in_.resize(size_t(h));
            for (int32_t r = 0; r < h; ++r)
                in_[size_t(r)] = fromRow[size_t(r) * w + c];
            if (!needed(columnIn_[size_t(c)], in_, known_.data() + c, size_t(w)))
                continue;
            lineAccount(columns_[size_t(c)], in_, out_, forward_, backward_);
            double lineMoved = 0.0;
            for (int32_t r = 0; r < h; ++r)
                if (known_[size_t(r) * w + c] == 0)
                    lineMoved = std::max(lineMoved, update(fromColumn[size_t(r) * w + c], out_[size_t(r)]));
            if (lineMoved > kUnmoved)
                columnIn_[size_t(c)].clear();
            moved = std::max(moved, lineMoved);
        }
        if (moved < kSettled)
            break;
    }
    return round;
}

int64_t LineBeliefs::statesPerExchange() const
{
    int64_t states = 0;
    for (const auto* lines : {&rows_, &columns_})
        for (const BeliefLineTable& t : *lines)
            if (!t.empty && t.slack >= 0)
                states += int64_t(t.cells + 2) * int64_t(t.slack + 1);
    return states;
}

void LineBeliefs::beliefs(std::vector<double>& out) const
{
    const std::vector<double>& fromRow = messages_.fromRow;
    const std::vector<double>& fromColumn = messages_.fromColumn;
    out.resize(fromRow.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const double black = fromRow[i] * fromColumn[i], white = (1.0 - fromRow[i]) * (1.0 - fromColumn[i]);
        out[i] = black / (black + white);
    }
}

std::vector<double> lineBeliefs(const DerivedClues& clues, int rounds)
{
    if (clues.width < 1 || clues.height < 1)
        return {};
    LineBeliefs exchanges(clues);
    exchanges.exchange(rounds);
    std::vector<double> belief;
    exchanges.beliefs(belief);
    return belief;
}

} // namespace zem
