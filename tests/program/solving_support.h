// Helpers of the solver tests: random pictures with fixed seeds and an independent
// solution counter that knows nothing of the engine.
#pragma once

#include "solving/clue_derivation.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zem::test {

// A width x height picture (row-major, -1 black, 0 white) with the given share of black.
inline std::vector<int16_t> randomPicture(int width, int height, double black, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::bernoulli_distribution isBlack(black);
    std::vector<int16_t> p(size_t(width) * size_t(height));
    for (auto& v : p)
        v = isBlack(rng) ? -1 : 0;
    return p;
}

// Picture from text rows, '#' black.
inline std::vector<int16_t> pictureFromText(const std::vector<std::string>& rows)
{
    std::vector<int16_t> p;
    for (const auto& row : rows)
        for (char ch : row)
            p.push_back(ch == '#' ? -1 : 0);
    return p;
}

inline DerivedClues cluesOf(const std::vector<int16_t>& picture, int width, int height)
{
    return deriveClues(picture.data(), width, height, width);
}

// Enumerates the solutions of the clues (width at most 64) by rows, checking every column
// prefix as it goes; stops after `limit` solutions. Solutions are row-major, 1 black.
class SolutionCounter {
public:
    SolutionCounter(const DerivedClues& clues, int limit) : d_(clues), limit_(limit)
    {
        w_ = d_.width;
        h_ = d_.height;
        rowOptions_.resize(size_t(h_));
        for (int r = 0; r < h_; ++r) {
            std::vector<int> runs;
            for (int k = 0; k < d_.rowClueDepth; ++k)
                if (int v = rowClue(d_, k, r))
                    runs.push_back(v);
            place(runs, 0, 0, 0, rowOptions_[size_t(r)]);
        }
        columnRuns_.resize(size_t(w_));
        for (int c = 0; c < w_; ++c)
            for (int k = 0; k < d_.columnClueDepth; ++k)
                if (int v = columnClue(d_, k, c))
                    columnRuns_[size_t(c)].push_back(v);
        state_.assign(size_t(h_ + 1) * size_t(w_) * 2, 0);
        chosen_.assign(size_t(h_), 0);
        search(0);
    }

    int count() const { return int(solutions_.size()); }
    const std::vector<std::vector<int8_t>>& solutions() const { return solutions_; }

private:
    void place(const std::vector<int>& runs, size_t k, int start, uint64_t mask, std::vector<uint64_t>& out)
    {
        if (k == runs.size()) {
            out.push_back(mask);
            return;
        }
        int rest = 0;
        for (size_t j = k; j < runs.size(); ++j)
            rest += runs[j] + (j > k ? 1 : 0);
        for (int s = start; s + rest <= w_; ++s) {
            uint64_t m = mask;
            for (int i = 0; i < runs[k]; ++i)
                m |= uint64_t(1) << (s + i);
            place(runs, k + 1, s + runs[k] + 1, m, out);
        }
    }

    // Column state per level: clue index and current run length.
    int& clueIndex(int level, int c) { return state_[(size_t(level) * w_ + c) * 2]; }
    int& runLength(int level, int c) { return state_[(size_t(level) * w_ + c) * 2 + 1]; }

    void search(int r)
    {
        if (int(solutions_.size()) >= limit_)
            return;
        if (r == h_) {
            for (int c = 0; c < w_; ++c) {
                const auto& runs = columnRuns_[size_t(c)];
                int k = clueIndex(r, c), run = runLength(r, c);
                if (run > 0) {
                    if (run != runs[size_t(k)])
                        return;
                    ++k;
                }
                if (k != int(runs.size()))
                    return;
            }
            std::vector<int8_t> s(size_t(w_) * size_t(h_));
            for (int y = 0; y < h_; ++y)
                for (int x = 0; x < w_; ++x)
                    s[size_t(y) * w_ + x] = int8_t((chosen_[size_t(y)] >> x) & 1);
            solutions_.push_back(std::move(s));
            return;
        }
        const int left = h_ - r - 1; // rows after this one
        for (uint64_t mask : rowOptions_[size_t(r)]) {
            bool ok = true;
            for (int c = 0; c < w_ && ok; ++c) {
                const auto& runs = columnRuns_[size_t(c)];
                int k = clueIndex(r, c), run = runLength(r, c);
                if ((mask >> c) & 1) {
                    ++run;
                    ok = k < int(runs.size()) && run <= runs[size_t(k)];
                } else if (run > 0) {
                    ok = run == runs[size_t(k)];
                    ++k;
                    run = 0;
                }
                if (ok) {
                    // Enough rows left for what the column still needs?
                    int need = 0;
                    if (run > 0) {
                        need = runs[size_t(k)] - run;
                        for (size_t j = size_t(k) + 1; j < runs.size(); ++j)
                            need += runs[j] + 1;
                    } else {
                        for (size_t j = size_t(k); j < runs.size(); ++j)
                            need += runs[j] + (j > size_t(k) ? 1 : 0);
                    }
                    ok = need <= left;
                }
                clueIndex(r + 1, c) = k;
                runLength(r + 1, c) = run;
            }
            if (!ok)
                continue;
            chosen_[size_t(r)] = mask;
            search(r + 1);
            if (int(solutions_.size()) >= limit_)
                return;
        }
    }

    DerivedClues d_;
    int limit_;
    int w_ = 0, h_ = 0;
    std::vector<std::vector<uint64_t>> rowOptions_;
    std::vector<std::vector<int>> columnRuns_;
    std::vector<int> state_;
    std::vector<uint64_t> chosen_;
    std::vector<std::vector<int8_t>> solutions_;
};

} // namespace zem::test
