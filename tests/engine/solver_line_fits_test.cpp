// The line-fit check (cLineFits) against an independent check of each line, on a table of
// hand-made lines and on random lines of every length the tables treat differently; and that
// the check leaves cells, flags, the solver's counters and its queue alone.
#include "solver_support.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

using namespace solvertest;

namespace {

// Whether some arrangement of the clues keeps the known cells ('#' black, 'x' white): clue k
// placed at or after cell i, by plain recursion over (k, i) with a memo.
bool fitsIndependently(const Clues& clues, const std::string& known)
{
    const int n = static_cast<int>(known.size());
    std::map<std::pair<size_t, int>, bool> memo;
    std::function<bool(size_t, int)> from = [&](size_t k, int i) -> bool {
        if (k == clues.size())
            return known.find('#', std::min<size_t>(size_t(i), known.size())) == std::string::npos;
        const auto key = std::make_pair(k, i);
        if (auto it = memo.find(key); it != memo.end())
            return it->second;
        bool ok = false;
        for (int s = i; !ok && s + clues[k] <= n; ++s) {
            bool run = true;
            for (int j = s; j < s + clues[k] && run; ++j)
                run = known[size_t(j)] != 'x';
            if (run && (s + clues[k] == n || known[size_t(s + clues[k])] != '#'))
                ok = from(k + 1, s + clues[k] + 1);
            if (known[size_t(s)] == '#')
                break; // a black cell may not be left before clue k
        }
        return memo[key] = ok;
    };
    return from(0, 0);
}

int32_t fitsInEngine(const Clues& clues, const std::string& known, bool asRow)
{
    SolverGrid g = asRow ? SolverGrid::row(clues, known) : SolverGrid::column(clues, known);
    return cLineFits(asRow ? -1 : 0, 0);
}

struct LineCase {
    Clues clues;
    const char* cells;
    bool fits;
};

} // namespace

TEST(SolverLineFits, TableOfLines)
{
    const LineCase cases[] = {
        {{}, "..........", true},
        {{}, "....#.....", false},       // no clue, a black cell
        {{3}, "...", true},
        {{3}, ".x.", false},             // the run cannot fit around the white cell
        {{2, 1}, "##.#.x", true},
        {{2, 1}, "##x#x#", false},       // three runs for two clues
        {{2, 1}, "#.#...", false},       // a 3-run or two runs before the 1: the clues say 2 then 1
        {{1, 1}, "#.#", true},
        {{1, 1}, "##.", false},
        {{5}, "x....", false},           // too short once the white cell is counted
        {{2, 2}, "##x##", true},         // fully determined and right
        {{2, 2}, "##x#x", false},        // fully determined and wrong
        {{1, 3, 1}, "#x###x#", true},
        {{1, 3, 1}, "........", true},
        {{4, 4}, ".........", true},
        {{4, 4}, "...x.....", false},
        {{12}, "x...........", false},
    };
    for (const LineCase& c : cases) {
        for (bool asRow : {true, false}) {
            EXPECT_EQ(fitsIndependently(c.clues, c.cells), c.fits) << c.cells;
            EXPECT_EQ(fitsInEngine(c.clues, c.cells, asRow), c.fits ? -1 : 0)
                << c.cells << (asRow ? " (row)" : " (column)");
        }
    }
}

TEST(SolverLineFits, AgreesWithTheIndependentCheckOnRandomLines)
{
    std::mt19937 rng(77);
    // Short lines, lines whose open middle fits a 64-bit or a 128-bit word, and longer ones.
    std::uniform_int_distribution<int> length(1, 140);
    std::bernoulli_distribution black(0.45), isKnown(0.6), wrong(0.03);
    int fitting = 0, failing = 0;
    for (int round = 0; round < 1500; ++round) {
        const int n = length(rng);
        std::vector<int8_t> truth(static_cast<size_t>(n));
        for (auto& v : truth)
            v = black(rng);
        const Clues clues = cluesOfLine(truth);
        std::string known(static_cast<size_t>(n), '.');
        for (int i = 0; i < n; ++i)
            if (isKnown(rng))
                known[size_t(i)] = (wrong(rng) ? !truth[size_t(i)] : truth[size_t(i)] != 0) ? '#' : 'x';
        const bool expected = fitsIndependently(clues, known);
        ASSERT_EQ(fitsInEngine(clues, known, round % 2 == 0), expected ? -1 : 0) << n << " " << known;
        (expected ? fitting : failing) += 1;
    }
    EXPECT_GT(fitting, 300);
    EXPECT_GT(failing, 300);
}

TEST(SolverLineFits, WritesNothing)
{
    SolverGrid g = SolverGrid::row({4}, ".....");
    const std::vector<int16_t> cells = g.cells();
    const std::vector<int16_t> rowFlags = g.rowFlags();
    ResetSolverStats();
    EXPECT_EQ(cLineFits(-1, 0), -1); // cells 1 ... 3 are forced black, yet none is written
    EXPECT_EQ(g.cells(), cells);
    EXPECT_EQ(g.rowFlags(), rowFlags);
    EXPECT_EQ(g.contradiction(), 0);
    ZemSolverStats stats{};
    GetSolverStats(&stats);
    EXPECT_EQ(stats.linesVisited + stats.linesLooked + stats.completePasses, 0u);
    // The line is still queued: the complete pass settles it afterwards.
    cLineSolve();
    EXPECT_EQ(g.rowText(0), ".###.");

    g.setRow(0, "x.x.."); // no room for the run of 4
    EXPECT_EQ(cLineFits(-1, 0), 0);
    EXPECT_EQ(g.contradiction(), 0); // a check raises no contradiction
    EXPECT_EQ(g.rowText(0), "x.x..");
    EXPECT_EQ(cLineFits(-1, 1), 0); // no such row
    EXPECT_EQ(cLineFits(0, -1), 0);
}
