// The choice of the completion effect: which effect each puzzle size gets for given random
// draws, how many draws it takes, and that the thresholds compare in single precision.
#include "play/completion_effects.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace zem;
using E = CompletionEffect;

namespace {

// Hands out the given draws in order and counts them; past the end it keeps giving the last.
struct Draws {
    std::vector<float> values;
    size_t used = 0;
    std::function<float()> source()
    {
        return [this] { return values[std::min(used++, values.size() - 1)]; };
    }
};

std::vector<E> choose(int w, int h, std::vector<float> draws, size_t* used = nullptr)
{
    Draws d{std::move(draws)};
    auto result = ChooseCompletionEffects(w, h, d.source());
    if (used)
        *used = d.used;
    return result;
}

} // namespace

TEST(CompletionEffectChoice, SizesAndDrawsPickTheirEffects)
{
    struct Case {
        int w, h;
        std::vector<float> draws;
        std::vector<E> expected;
        size_t drawsUsed;
    };
    const std::vector<Case> cases = {
        // Small grids: a first draw up to 0.65 plays the diagonals (square) or the blink.
        {10, 10, {0.65f}, {E::Naname}, 1},
        {10, 10, {0.0f}, {E::Naname}, 1},
        {10, 20, {0.65f}, {E::RevRev}, 1},
        {10, 10, {0.66f}, {E::Move, E::SlideT, E::Slide}, 1},
        {15, 16, {0.9f}, {E::Move, E::SlideT, E::Slide}, 1},
        // Middle sizes: a first draw up to 0.4 slides along the longer side (or the diagonals).
        {20, 20, {0.2f}, {E::Naname}, 1},
        {20, 30, {0.2f}, {E::Slide}, 1},
        {30, 20, {0.2f}, {E::SlideT}, 1},
        {20, 20, {0.9f, 0.9f}, {E::OpenSide}, 2},
        {20, 20, {0.9f, 0.1f, 0.1f}, {E::RectMini}, 3},
        {20, 20, {0.9f, 0.1f, 0.6f, 0.6f}, {E::DownDown}, 4},
        {20, 20, {0.9f, 0.1f, 0.6f, 0.5f}, {E::DoubleSlide}, 4},
        // Odd width: the second draw is taken all the same, then the next branches decide.
        {21, 20, {0.9f, 0.9f, 0.1f}, {E::RectMini}, 3},
        // Large grids: square always dissolves; the draw is taken even then.
        {50, 50, {0.0f}, {E::Rand}, 1},
        {50, 50, {0.99f}, {E::Rand}, 1},
        {40, 45, {0.51f}, {E::Rand}, 1},
        {40, 45, {0.5f}, {E::CrossLine}, 1},
    };
    for (const Case& c : cases) {
        size_t used = 0;
        EXPECT_EQ(choose(c.w, c.h, c.draws, &used), c.expected) << c.w << "x" << c.h;
        EXPECT_EQ(used, c.drawsUsed) << c.w << "x" << c.h;
    }
}

TEST(CompletionEffectChoice, ThresholdsCompareInSinglePrecision)
{
    // 0.4f and 0.3f lie just above 0.4 and 0.3 in double precision: a double comparison would
    // take the other branch.
    EXPECT_EQ(choose(20, 20, {0.4f}), std::vector<E>{E::Naname});
    EXPECT_EQ(choose(20, 20, {0.9f, 0.3f, 0.1f}), std::vector<E>{E::RectMini});
    EXPECT_EQ(choose(20, 20, {0.9f, 0.30000004f}), std::vector<E>{E::OpenSide});
}

TEST(CompletionEffectChoice, OddWidthsNeverOpenTheSides)
{
    const float values[] = {0.0f, 0.2f, 0.35f, 0.45f, 0.5f, 0.6f, 0.99f};
    for (int w = 1; w <= 80; ++w)
        for (int h : {4, 13, 20, 31, 60}) {
            const long n = long(w) * h;
            if (n < 250 || n >= 1600)
                continue;
            for (float a : values)
                for (float b : values)
                    for (float c : values) {
                        const auto effects = choose(w, h, {a, b, c, c});
                        const bool open = effects == std::vector<E>{E::OpenSide};
                        EXPECT_FALSE(open && w % 2 == 1) << w << "x" << h;
                        if (w % 2 == 0 && a > 0.4f && b > 0.3f) {
                            EXPECT_TRUE(open) << w << "x" << h;
                        }
                    }
        }
}
