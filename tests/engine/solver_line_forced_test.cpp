// The forced cells of one line without writing them (cLineForced, and cLineForcedWord for lines
// given as bits) against an independent answer: a cell is forced when only one of its two values
// leaves the line completable. Random lines of the lengths the complete pass treats differently
// (a 64-bit word, a 128-bit word, limbs, byte tables), in rows and in columns; and that nothing
// of the grid is touched.
#include "solver_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace solvertest;

namespace {

// Whether some arrangement of the clues keeps the known cells ('#' black, 'x' white), by
// recursion over (clue, first free cell) with a memo.
bool completable(const Clues& clues, const std::string& known)
{
    const int n = int(known.size());
    const size_t k = clues.size();
    std::vector<int8_t> memo((k + 1) * size_t(n + 2), -1);
    std::function<bool(size_t, int)> from = [&](size_t j, int i) -> bool {
        if (j == k)
            return known.find('#', std::min<size_t>(size_t(i), known.size())) == std::string::npos;
        int8_t& m = memo[j * size_t(n + 2) + size_t(i)];
        if (m >= 0)
            return m != 0;
        bool ok = false;
        for (int s = i; !ok && s + clues[j] <= n; ++s) {
            bool run = true;
            for (int c = s; c < s + clues[j] && run; ++c)
                run = known[size_t(c)] != 'x';
            if (run && (s + clues[j] == n || known[size_t(s + clues[j])] != '#'))
                ok = from(j + 1, s + clues[j] + 1);
            if (known[size_t(s)] == '#')
                break; // a black cell may not be left before clue j
        }
        m = ok ? 1 : 0;
        return ok;
    };
    return from(0, 0);
}

// The forced cells as cLineForced gives them ('#' black, 'x' white, '.' not forced or known),
// or "none" when the line cannot be completed.
std::string forcedIndependently(const Clues& clues, const std::string& known)
{
    if (!completable(clues, known))
        return "none";
    std::string out(known.size(), '.');
    for (size_t i = 0; i < known.size(); ++i) {
        if (known[i] != '.')
            continue;
        std::string asBlack = known, asWhite = known;
        asBlack[i] = '#';
        asWhite[i] = 'x';
        const bool black = completable(clues, asBlack), white = completable(clues, asWhite);
        if (black != white)
            out[i] = black ? '#' : 'x';
    }
    return out;
}

std::string forcedInEngine(const Clues& clues, const std::string& known, bool asRow)
{
    SolverGrid g = asRow ? SolverGrid::row(clues, known) : SolverGrid::column(clues, known);
    std::vector<int16_t> forced(known.size(), 7);
    if (cLineForced(asRow ? -1 : 0, 0, forced.data()) == 0)
        return "none";
    std::string out;
    for (int16_t v : forced)
        out += v == -1 ? '#' : v == 1 ? 'x' : v == 0 ? '.' : '?';
    return out;
}

// The same from the bit-word form, without a bound grid.
std::string forcedFromWord(const Clues& clues, const std::string& known)
{
    uint64_t black = 0, white = 0;
    for (size_t i = 0; i < known.size(); ++i) {
        black |= uint64_t(known[i] == '#') << i;
        white |= uint64_t(known[i] == 'x') << i;
    }
    const std::vector<int32_t> runs(clues.begin(), clues.end());
    uint64_t forcedBlack = 0, forcedWhite = 0;
    if (cLineForcedWord(int32_t(known.size()), runs.data(), int32_t(runs.size()), black, white, &forcedBlack,
                        &forcedWhite)
        == 0)
        return "none";
    std::string out;
    for (size_t i = 0; i < known.size(); ++i)
        out += (forcedBlack >> i) & (forcedWhite >> i) & 1 ? '?' : (forcedBlack >> i) & 1 ? '#' : (forcedWhite >> i) & 1 ? 'x' : '.';
    return out;
}

} // namespace

TEST(SolverLineForced, AgreesWithTheIndependentAnswerOnRandomLines)
{
    std::mt19937 rng(4242);
    std::bernoulli_distribution black(0.55), wrong(0.02);
    int forcedLines = 0, broken = 0;
    for (int round = 0; round < 700; ++round) {
        // Mostly lines a word holds, then limbs and the byte tables' little-slack lines (many
        // cells known, as late in a solve).
        const int n = round < 600 ? 1 + int(rng() % 140) : 150 + int(rng() % 300);
        std::bernoulli_distribution isKnown(round < 600 ? 0.5 : 0.93);
        std::vector<int8_t> truth(static_cast<size_t>(n));
        for (auto& v : truth)
            v = black(rng);
        const Clues clues = cluesOfLine(truth);
        std::string known(size_t(n), '.');
        for (int i = 0; i < n; ++i)
            if (isKnown(rng))
                known[size_t(i)] = (wrong(rng) ? !truth[size_t(i)] : truth[size_t(i)] != 0) ? '#' : 'x';
        const std::string expected = forcedIndependently(clues, known);
        ASSERT_EQ(forcedInEngine(clues, known, round % 2 == 0), expected) << n << " " << known;
        if (n <= 62)
            ASSERT_EQ(forcedFromWord(clues, known), expected) << n << " " << known;
        if (expected == "none")
            ++broken;
        else if (expected.find_first_not_of('.') != std::string::npos)
            ++forcedLines;
    }
    EXPECT_GT(forcedLines, 200);
    EXPECT_GT(broken, 50);
}

TEST(SolverLineForced, WritesNothing)
{
    SolverGrid g = SolverGrid::row({4}, ".....");
    const std::vector<int16_t> cells = g.cells();
    const std::vector<int16_t> rowFlags = g.rowFlags();
    std::vector<int16_t> forced(5, 7);
    EXPECT_EQ(cLineForced(-1, 0, forced.data()), -1);
    EXPECT_EQ(forced, (std::vector<int16_t>{0, -1, -1, -1, 0}));
    EXPECT_EQ(g.cells(), cells);
    EXPECT_EQ(g.rowFlags(), rowFlags);
    EXPECT_EQ(g.contradiction(), 0);
    // The line is still queued: the complete pass settles it afterwards.
    cLineSolve();
    EXPECT_EQ(g.rowText(0), ".###.");

    // A fully determined line that matches gets nothing forced and keeps its open flag.
    g.setRow(0, "x####");
    const std::vector<int16_t> openFlags = g.rowFlags();
    EXPECT_EQ(cLineForced(-1, 0, forced.data()), -1);
    EXPECT_EQ(forced, std::vector<int16_t>(5, 0));
    EXPECT_EQ(g.rowFlags(), openFlags);

    g.setRow(0, "x.x.."); // no room for the run of 4
    EXPECT_EQ(cLineForced(-1, 0, forced.data()), 0);
    EXPECT_EQ(g.contradiction(), 0); // no contradiction is raised
    EXPECT_EQ(g.rowText(0), "x.x..");
    EXPECT_EQ(cLineForced(-1, 1, forced.data()), 0); // no such row
    EXPECT_EQ(cLineForced(0, -1, forced.data()), 0);
    EXPECT_EQ(cLineForced(-1, 0, nullptr), 0);
}

TEST(SolverLineForced, WordFormRefusesWhatIsNoLine)
{
    const int32_t four[] = {4}, none[] = {0};
    uint64_t black = 0, white = 0;
    EXPECT_EQ(cLineForcedWord(5, four, 1, 0, 0, &black, &white), -1);
    EXPECT_EQ(black, 0b01110u);
    EXPECT_EQ(white, 0u);
    EXPECT_EQ(cLineForcedWord(5, nullptr, 0, 0, 0b00100, &black, &white), -1); // empty line
    EXPECT_EQ(white, 0b11011u);
    EXPECT_EQ(cLineForcedWord(5, four, 1, 0, 0b00100, &black, &white), 0);  // no room for the run
    EXPECT_EQ(cLineForcedWord(5, four, 1, 1, 1, &black, &white), 0);        // a cell both black and white
    EXPECT_EQ(cLineForcedWord(5, four, 1, 0b100000, 0, &black, &white), 0); // a cell past the end
    EXPECT_EQ(cLineForcedWord(63, four, 1, 0, 0, &black, &white), 0);       // longer than a word holds
    EXPECT_EQ(cLineForcedWord(5, none, 1, 0, 0, &black, &white), 0);        // a run of no cells
    EXPECT_EQ(cLineForcedWord(5, four, 1, 0, 0, nullptr, &white), 0);
}
