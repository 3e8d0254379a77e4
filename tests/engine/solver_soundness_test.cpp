// Soundness of the line solver: whatever a technique decides must hold in every solution, and a
// contradiction may be reported only when there is none. Lines are checked against all their
// solutions (enumerated), pictures against the picture they were made from.
#include "solver_support.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace solvertest;

namespace {

struct LineCase {
    Clues clues;
    std::string known;
};

std::string clueText(const Clues& c)
{
    std::string s;
    for (int v : c)
        s += std::to_string(v) + " ";
    return s;
}

// A random line case: clues of a random line and some of its cells, now and then with a wrong
// cell or clues of another line, so that both solvable and unsolvable cases come up.
LineCase randomLine(std::mt19937& rng)
{
    std::uniform_int_distribution<int> lenDist(1, 12);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const int n = lenDist(rng);
    const double density = 0.2 + 0.7 * u(rng);
    std::vector<int8_t> src(n);
    for (auto& v : src)
        v = u(rng) < density;
    LineCase lc;
    lc.clues = cluesOfLine(src);
    const double reveal = 0.75 * u(rng);
    lc.known.assign(n, '.');
    for (int i = 0; i < n; ++i)
        if (u(rng) < reveal)
            lc.known[i] = src[i] ? '#' : 'x';
    const double twist = u(rng);
    if (twist < 0.15) {
        const int i = std::uniform_int_distribution<int>(0, n - 1)(rng);
        lc.known[i] = lc.known[i] == '#' ? 'x' : '#';
    } else if (twist < 0.25) {
        std::vector<int8_t> other(n);
        for (auto& v : other)
            v = u(rng) < density;
        lc.clues = cluesOfLine(other);
    }
    return lc;
}

// What every solution of the line agrees on ('.' where they differ); empty when there is none.
std::string forcedCells(const LineCase& lc)
{
    std::string forced;
    bool any = false;
    lineSolutions(lc.clues, lc.known, [&](const std::string& s) {
        if (!any) {
            forced = s;
            any = true;
            return;
        }
        for (size_t i = 0; i < s.size(); ++i)
            if (forced[i] != s[i])
                forced[i] = '.';
    });
    return any ? forced : std::string();
}

void expectSound(const LineCase& lc, const std::string& forced, const std::string& after,
                 bool contradiction, const std::string& what)
{
    if (forced.empty())
        return; // no solution: any outcome is allowed
    const std::string ctx = what + " clues [" + clueText(lc.clues) + "] before " + lc.known + " after " + after;
    EXPECT_FALSE(contradiction) << "false contradiction: " << ctx;
    if (contradiction)
        return;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != '.' && after[i] != forced[i]) {
            ADD_FAILURE() << "unsound cell " << i << ": " << ctx << " forced " << forced;
            return;
        }
}

} // namespace

TEST(SolverSoundness, EachTechniqueOnRandomLinesAgreesWithAllSolutions)
{
    std::mt19937 rng(20261213);
    for (int iter = 0; iter < 6000; ++iter) {
        const LineCase lc = randomLine(rng);
        const std::string forced = forcedCells(lc);
        for (const auto& t : techniques()) {
            SolverGrid g = SolverGrid::row(lc.clues, lc.known);
            t.run();
            expectSound(lc, forced, g.rowText(0), g.contradiction() != 0, t.name);
            // The column twin decides exactly the same.
            SolverGrid gc = SolverGrid::column(lc.clues, lc.known);
            t.run();
            EXPECT_EQ(gc.columnText(0), g.rowText(0)) << t.name << " twin differs, clues [" << clueText(lc.clues)
                                                       << "] before " << lc.known;
            EXPECT_EQ(gc.contradiction(), g.contradiction()) << t.name << " twin differs on " << lc.known;
            if (HasFailure())
                return;
        }
    }
}

TEST(SolverSoundness, PassesToTheEndOnRandomLinesAgreeWithAllSolutions)
{
    std::mt19937 rng(7);
    for (int iter = 0; iter < 6000; ++iter) {
        const LineCase lc = randomLine(rng);
        const std::string forced = forcedCells(lc);
        SolverGrid g = SolverGrid::row(lc.clues, lc.known);
        while (!g.contradiction() && g.pass()) {
        }
        expectSound(lc, forced, g.rowText(0), g.contradiction() != 0, "passes");
        if (HasFailure())
            return;
    }
}

namespace {

std::vector<int8_t> randomPicture(std::mt19937& rng, int w, int h, double density)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<int8_t> pic(static_cast<size_t>(w) * h);
    for (auto& v : pic)
        v = u(rng) < density;
    return pic;
}

// Every decided cell must match the picture (one of the puzzle's solutions), and no
// contradiction may come up.
void expectAgrees(SolverGrid& g, const std::vector<int8_t>& pic, const std::string& what)
{
    ASSERT_EQ(g.contradiction(), 0) << "false contradiction on " << what;
    for (int r = 0; r < g.height(); ++r)
        for (int c = 0; c < g.width(); ++c) {
            const int16_t v = g.cell(c, r);
            if (v == 0)
                continue;
            const int16_t want = pic[static_cast<size_t>(r) * g.width() + c] ? -1 : 1;
            ASSERT_EQ(v, want) << what << ": cell (" << c << ", " << r << ")";
        }
}

} // namespace

TEST(SolverSoundness, RandomPicturesSolveWithoutAFalseDeduction)
{
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> side(1, 14);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int iter = 0; iter < 1500; ++iter) {
        const int w = side(rng);
        const int h = side(rng);
        const auto pic = randomPicture(rng, w, h, 0.25 + 0.5 * u(rng));
        SolverGrid g = SolverGrid::fromPicture(w, h, pic);
        // Now and then start from a few revealed cells of the picture, as a player's state.
        if (u(rng) < 0.4)
            for (size_t i = 0; i < pic.size(); ++i)
                if (u(rng) < 0.15)
                    g.cells()[i] = pic[i] ? -1 : 1;
        g.solve();
        expectAgrees(g, pic, "picture " + std::to_string(iter));
        if (HasFailure())
            return;
    }
}

TEST(SolverSoundness, LargerRandomPicturesSolveWithoutAFalseDeduction)
{
    std::mt19937 rng(99);
    for (int iter = 0; iter < 30; ++iter) {
        const int w = 20 + iter % 4 * 10;
        const int h = 25 + iter % 3 * 10;
        const auto pic = randomPicture(rng, w, h, iter % 2 ? 0.5 : 0.6);
        SolverGrid g = SolverGrid::fromPicture(w, h, pic);
        g.solve();
        expectAgrees(g, pic, "large picture " + std::to_string(iter));
        if (HasFailure())
            return;
    }
}

TEST(SolverSoundness, BenchPuzzlesDecideOnlyCellsOfTheirGoal)
{
    struct Bench {
        const char* name;
        bool lineSolvable;
    };
    const Bench benches[] = {
        {"webpbn-00001-dancer", true},      {"webpbn-00006-cat", true},         {"webpbn-00016-knot", true},
        {"webpbn-00021-skid", true},        {"webpbn-00023-edge", false},       {"webpbn-00027-bucks", false},
        {"webpbn-00065-mum", false},        {"webpbn-00436-petroglyph", false}, {"webpbn-00529-swing", true},
        {"webpbn-06574-forever", false},
    };
    for (const Bench& b : benches) {
        Puzzle p;
        const std::string path = std::string(ZEM_BENCH_PUZZLE_DIR) + "/" + b.name + ".non";
        if (!readNon(path, p)) {
            ADD_FAILURE() << "cannot read bench puzzle " << path;
            continue;
        }
        ASSERT_EQ(p.goal.size(), static_cast<size_t>(p.width) * p.height) << b.name;
        SolverGrid g(p);
        g.solve();
        expectAgrees(g, p.goal, b.name);
        if (b.lineSolvable) {
            const auto open = std::count(g.cells().begin(), g.cells().end(), int16_t(0));
            EXPECT_EQ(open, 0) << b.name << " is solvable line by line";
        }
    }
}

// Long lines and long clue lists: the same cases behind 260 white cells (cell indices beyond
// 8 bits) and behind 35 closed runs of 1 (clue lists beyond 30 entries).
TEST(SolverSoundness, LongLinesAndLongClueListsAreSolvedLikeShortOnes)
{
    const std::string whitePad(260, 'x');
    std::string runPad;
    Clues runClues;
    for (int i = 0; i < 35; ++i) {
        runPad += "#x";
        runClues.push_back(1);
    }
    std::mt19937 rng(31);
    int decidedBeyond255 = 0;
    for (int iter = 0; iter < 400; ++iter) {
        const LineCase lc = randomLine(rng);
        // Unsolvable cases may hit their contradiction at different moments; only solvable
        // ones must come out identical.
        const bool solvable = !forcedCells(lc).empty();
        for (const auto& t : techniques()) {
            SolverGrid plain = SolverGrid::row(lc.clues, lc.known);
            t.run();
            const std::string plainAfter = plain.rowText(0);
            const int32_t plainContradiction = plain.contradiction();

            SolverGrid wide = SolverGrid::row(lc.clues, whitePad + lc.known);
            t.run();
            if (solvable) {
                EXPECT_EQ(wide.rowText(0), whitePad + plainAfter) << t.name << " clues [" << clueText(lc.clues) << "] on " << lc.known;
                EXPECT_EQ(wide.contradiction(), plainContradiction) << t.name << " on " << lc.known;
            }
            for (size_t i = 0; i < lc.known.size(); ++i)
                decidedBeyond255 += lc.known[i] == '.' && plainAfter[i] != '.';

            LineCase deep{runClues, runPad + lc.known};
            deep.clues.insert(deep.clues.end(), lc.clues.begin(), lc.clues.end());
            SolverGrid g = SolverGrid::row(deep.clues, deep.known);
            ASSERT_GT(g.rowDepth(), 30);
            t.run();
            expectSound(deep, forcedCells(deep), g.rowText(0), g.contradiction() != 0, t.name);
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(decidedBeyond255, 100);

    // Forty clues of 1 in 79 cells leave no choice.
    Clues ones(40, 1);
    SolverGrid g = SolverGrid::row(ones, std::string(79, '.'));
    MoreHalf();
    std::string expected;
    for (int i = 0; i < 40; ++i)
        expected += i ? "x#" : "#";
    // The overlap makes every black; the check of the visit is not run by MoreHalf itself.
    for (size_t i = 0; i < expected.size(); i += 2)
        EXPECT_EQ(g.rowText(0)[i], '#') << i;
    g.solve();
    EXPECT_EQ(g.rowText(0), expected);
}
