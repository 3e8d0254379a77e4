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

// The line's account of each cell (the probability that it is black, summed over the placements
// weighted by `in`, the crossing lines' account of the other cells).
void lineAccount(const std::vector<int>& runs, const std::vector<double>& in, std::vector<double>& out,
                 std::vector<double>& forward, std::vector<double>& backward)
{
    const int32_t n = int32_t(in.size());
    if (runs.empty()) {
        out.assign(size_t(n), 0.0);
        return;
    }
    const LineAutomaton a(runs, n);
    if (a.slack < 0) {
        out.assign(size_t(n), 0.5);
        return;
    }
    out.assign(size_t(n), 0.5);
    // forward(i, j): weight of reaching state j after i cells; backward(i, j): of going on from it
    // to the end. Both normalised at every position (only ratios matter).
    const size_t span = size_t(a.slack) + 1;
    forward.assign(size_t(n + 2) * span, 0.0);
    backward.assign(size_t(n + 2) * span, 0.0);
    auto F = [&](int32_t i, int32_t j) -> double& { return forward[size_t(i) * span + size_t(j - a.lowest(i))]; };
    auto B = [&](int32_t i, int32_t j) -> double& { return backward[size_t(i) * span + size_t(j - a.lowest(i))]; };
    F(0, 0) = 1.0;
    for (int32_t i = 0; i <= n; ++i) {
        const double wb = i < n ? in[size_t(i)] : 0.0, ww = i < n ? 1.0 - in[size_t(i)] : 1.0;
        for (int32_t j = a.lowest(i); j <= a.highest(i); ++j) {
            const double v = F(i, j);
            if (v == 0.0)
                continue;
            const int32_t nb = a.afterBlack(j), nw = a.afterWhite(j);
            if (nb >= 0 && a.live(i + 1, nb))
                F(i + 1, nb) += v * wb;
            if (nw >= 0 && a.live(i + 1, nw))
                F(i + 1, nw) += v * ww;
        }
        double sum = 0.0;
        for (int32_t j = a.lowest(i + 1); j <= a.highest(i + 1); ++j)
            sum += F(i + 1, j);
        if (sum > 0.0)
            for (int32_t j = a.lowest(i + 1); j <= a.highest(i + 1); ++j)
                F(i + 1, j) /= sum;
    }
    B(n + 1, a.finalState()) = 1.0;
    for (int32_t i = n; i >= 0; --i) {
        const double wb = i < n ? in[size_t(i)] : 0.0, ww = i < n ? 1.0 - in[size_t(i)] : 1.0;
        double sum = 0.0, black = 0.0, white = 0.0;
        for (int32_t j = a.lowest(i); j <= a.highest(i); ++j) {
            const int32_t nb = a.afterBlack(j), nw = a.afterWhite(j);
            const double toBlack = nb >= 0 && a.live(i + 1, nb) ? B(i + 1, nb) : 0.0;
            const double toWhite = nw >= 0 && a.live(i + 1, nw) ? B(i + 1, nw) : 0.0;
            B(i, j) = wb * toBlack + ww * toWhite;
            sum += B(i, j);
            black += F(i, j) * toBlack;
            white += F(i, j) * toWhite;
        }
        if (sum > 0.0)
            for (int32_t j = a.lowest(i); j <= a.highest(i); ++j)
                B(i, j) /= sum;
        if (i < n && black + white > 0.0)
            out[size_t(i)] = black / (black + white);
    }
}

} // namespace

std::vector<double> lineBeliefs(const DerivedClues& clues, int rounds)
{
    const int32_t w = clues.width, h = clues.height;
    if (w < 1 || h < 1)
        return {};
    std::vector<std::vector<int>> rowRuns, columnRuns;
    for (int32_t r = 0; r < h; ++r)
        rowRuns.push_back(runsOfLine(clues, true, r));
    for (int32_t c = 0; c < w; ++c)
        columnRuns.push_back(runsOfLine(clues, false, c));

    // fromRow[i] / fromColumn[i]: the row's / the column's account of cell i.
    std::vector<double> fromRow(size_t(w) * size_t(h), 0.5), fromColumn(fromRow);
    std::vector<double> in, out, forward, backward;
    auto update = [](double& message, double account) {
        const double next = kDamping * message + (1.0 - kDamping) * std::clamp(account, kFloor, 1.0 - kFloor);
        const double moved = std::fabs(next - message);
        message = next;
        return moved;
    };
    for (int round = 0; round < rounds; ++round) {
        double moved = 0.0;
        for (int32_t r = 0; r < h; ++r) {
            in.assign(fromColumn.begin() + ptrdiff_t(r) * w, fromColumn.begin() + ptrdiff_t(r + 1) * w);
            lineAccount(rowRuns[size_t(r)], in, out, forward, backward);
            for (int32_t c = 0; c < w; ++c)
                moved = std::max(moved, update(fromRow[size_t(r) * w + c], out[size_t(c)]));
        }
        for (int32_t c = 0; c < w; ++c) {
            in.resize(size_t(h));
            for (int32_t r = 0; r < h; ++r)
                in[size_t(r)] = fromRow[size_t(r) * w + c];
            lineAccount(columnRuns[size_t(c)], in, out, forward, backward);
            for (int32_t r = 0; r < h; ++r)
                moved = std::max(moved, update(fromColumn[size_t(r) * w + c], out[size_t(r)]));
        }
        if (moved < kSettled)
            break;
    }
    std::vector<double> belief(fromRow.size());
    for (size_t i = 0; i < belief.size(); ++i) {
        const double black = fromRow[i] * fromColumn[i], white = (1.0 - fromRow[i]) * (1.0 - fromColumn[i]);
        belief[i] = black / (black + white);
    }
    return belief;
}

} // namespace zem
