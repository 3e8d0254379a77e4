// The complete line pass against every arrangement of the clues, the changed-line queue that
// lets passes skip settled lines, and the trail that undoes a trial.
#include "solver_support.h"
#include "solver/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace solvertest;

namespace {

std::string describe(const Clues& clues, const std::string& known)
{
    std::string s = "clues {";
    for (size_t k = 0; k < clues.size(); ++k)
        s += (k ? "," : "") + std::to_string(clues[k]);
    return s + "} cells " + known;
}

// What every arrangement that fits the known cells agrees on ('#', 'x'), '.' where they
// differ; empty when no arrangement fits.
std::string forcedByEnumeration(const Clues& clues, const std::string& known)
{
    std::string agreed;
    lineSolutions(clues, known, [&](const std::string& s) {
        if (agreed.empty()) {
            agreed = s;
            return;
        }
        for (size_t i = 0; i < s.size(); ++i)
            if (agreed[i] != s[i])
                agreed[i] = '.';
    });
    return agreed;
}

// A random line with its clues and some of its cells known: mostly the line's own cells, now
// and then a wrong one, so that some lines have no arrangement at all.
struct RandomLine {
    Clues clues;
    std::string known;
};

RandomLine randomLine(std::mt19937& rng)
{
    std::uniform_int_distribution<int> length(1, 30);
    const double shares[] = {0.25, 0.5, 0.75};
    const int n = length(rng);
    std::bernoulli_distribution black(shares[rng() % 3]);
    std::vector<int8_t> truth(static_cast<size_t>(n));
    for (auto& v : truth)
        v = black(rng);
    RandomLine line;
    line.clues = cluesOfLine(truth);
    // Few known cells on long lines with many arrangements would make enumeration slow.
    std::bernoulli_distribution isKnown(n > 20 ? 0.35 : 0.2);
    std::bernoulli_distribution wrong(0.04);
    line.known.assign(static_cast<size_t>(n), '.');
    for (int i = 0; i < n; ++i) {
        if (!isKnown(rng))
            continue;
        const bool b = wrong(rng) ? !truth[size_t(i)] : truth[size_t(i)] != 0;
        line.known[size_t(i)] = b ? '#' : 'x';
    }
    return line;
}

// The same answer as forcedByEnumeration, worked out by reachability over (clues placed, cells
// read) instead of listing arrangements, so that lines of hundreds of cells stay quick.
std::string forcedByReachability(const Clues& clues, const std::string& known)
{
    const int n = int(known.size()), k = int(clues.size());
    auto at = [&](int j, int i) { return size_t(j) * size_t(n + 1) + size_t(i); };
    std::vector<char> from(size_t(k + 1) * size_t(n + 1), 0), to(from.size(), 0);
    // A clue of length c placed at [i, i + c) from state (j, i) leads to (j + 1, i + c + 1), or
    // to (j + 1, n) at the end of the line; a white cell leads from (j, i) to (j, i + 1).
    auto fits = [&](int j, int i) {
        const int c = clues[size_t(j)];
        if (i + c > n || known.find('x', size_t(i)) < size_t(i + c))
            return false;
        return i + c == n || known[size_t(i + c)] != '#';
    };
    auto next = [&](int j, int i) { return i + clues[size_t(j)] == n ? n : i + clues[size_t(j)] + 1; };
    from[at(0, 0)] = 1;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= k; ++j) {
            if (!from[at(j, i)] || i == n)
                continue;
            if (known[size_t(i)] != '#')
                from[at(j, i + 1)] = 1;
            if (j < k && fits(j, i))
                from[at(j + 1, next(j, i))] = 1;
        }
    if (!from[at(k, n)])
        return {};
    to[at(k, n)] = 1;
    for (int i = n - 1; i >= 0; --i)
        for (int j = k; j >= 0; --j)
            to[at(j, i)] = (known[size_t(i)] != '#' && to[at(j, i + 1)]) || (j < k && fits(j, i) && to[at(j + 1, next(j, i))]);
    std::vector<char> canBlack(size_t(n), 0), canWhite(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= k; ++j) {
            if (!from[at(j, i)])
                continue;
            if (known[size_t(i)] != '#' && to[at(j, i + 1)])
                canWhite[size_t(i)] = 1;
            if (j < k && fits(j, i) && to[at(j + 1, next(j, i))]) {
                const int c = clues[size_t(j)];
                std::fill(canBlack.begin() + i, canBlack.begin() + i + c, 1);
                if (i + c < n)
                    canWhite[size_t(i + c)] = 1;
            }
        }
    std::string agreed(size_t(n), '.');
    for (int i = 0; i < n; ++i)
        agreed[size_t(i)] = canBlack[size_t(i)] && canWhite[size_t(i)] ? '.' : (canBlack[size_t(i)] ? '#' : 'x');
    return agreed;
}

struct ReachabilityTally {
    int decided = 0;        // lines the pass decided more cells of
    int contradictions = 0; // lines whose known cells no arrangement fits
};

// Marks a random share of the line's cells as known (a few of them wrong), runs the complete pass
// on it as a row or a column and checks the result against reachability.
void checkAgainstReachability(const std::vector<int8_t>& truth, double knownShare, double wrongShare, bool asRow,
                              std::mt19937& rng, ReachabilityTally& tally)
{
    const Clues clues = cluesOfLine(truth);
    std::bernoulli_distribution isKnown(knownShare), wrong(wrongShare);
    std::string known(truth.size(), '.');
    for (size_t i = 0; i < truth.size(); ++i)
        if (isKnown(rng))
            known[i] = (wrong(rng) ? !truth[i] : truth[i] != 0) ? '#' : 'x';
    const std::string expected = forcedByReachability(clues, known);
    SolverGrid g = asRow ? SolverGrid::row(clues, known) : SolverGrid::column(clues, known);
    cLineSolve();
    const std::string where = describe(clues, known) + (asRow ? " (row)" : " (column)");
    if (expected.empty()) {
        EXPECT_NE(g.contradiction(), 0) << where;
        ++tally.contradictions;
        return;
    }
    ASSERT_EQ(g.contradiction(), 0) << where;
    ASSERT_EQ(asRow ? g.rowText(0) : g.columnText(0), expected) << where;
    tally.decided += expected != known;
}

} // namespace

TEST(SolverCompletePass, AgreesWithEveryArrangementOnRandomLines)
{
    std::mt19937 rng(2024);
    int contradictions = 0, decided = 0;
    for (int round = 0; round < 3000; ++round) {
        const RandomLine line = randomLine(rng);
        const std::string expected = forcedByEnumeration(line.clues, line.known);
        const std::string what = describe(line.clues, line.known);
        ASSERT_EQ(forcedByReachability(line.clues, line.known), expected) << what << " (reachability)";
        for (bool asRow : {true, false}) {
            SolverGrid g = asRow ? SolverGrid::row(line.clues, line.known) : SolverGrid::column(line.clues, line.known);
            cLineSolve();
            const std::string got = asRow ? g.rowText(0) : g.columnText(0);
            if (expected.empty()) {
                EXPECT_NE(g.contradiction(), 0) << what << ": no arrangement fits";
                continue;
            }
            ASSERT_EQ(g.contradiction(), 0) << what << ": an arrangement fits";
            ASSERT_EQ(got, expected) << what << (asRow ? " (row)" : " (column)");
            const bool full = expected.find('.') == std::string::npos;
            EXPECT_EQ(asRow ? g.rowFlags()[0] : g.columnFlags()[0], full ? -1 : 0) << what;
        }
        contradictions += expected.empty();
        decided += !expected.empty() && expected != line.known;
    }
    // The table must exercise both outcomes to mean anything.
    EXPECT_GT(contradictions, 50);
    EXPECT_GT(decided, 1000);
}

// Long lines: up to 62 open cells the tables are 64-bit words, past that words of each clue's
// starts where the slack is small, else wider words up to 126 cells and arrays past that; all are
// covered, with and without determined ends. With most cells known, enumeration stays quick.
TEST(SolverCompletePass, LongLinesAgreeWithEveryArrangement)
{
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> length(40, 160);
    std::bernoulli_distribution black(0.4), isKnown(0.7), wrong(0.01);
    int decided = 0, contradictions = 0;
    for (int round = 0; round < 400; ++round) {
        const int n = length(rng);
        std::vector<int8_t> truth(static_cast<size_t>(n));
        for (auto& v : truth)
            v = black(rng);
        const Clues clues = cluesOfLine(truth);
        std::string known(static_cast<size_t>(n), '.');
        // In every other round the first and last cells stay open, so that the whole line goes
        // into the tables; in the others a quarter of the line at each end is known, so that the
        // determined ends are trimmed and a long line's middle may fit a word.
        const bool openEnds = round % 2 == 0;
        for (int i = openEnds ? 1 : 0; i < (openEnds ? n - 1 : n); ++i) {
            const bool end = !openEnds && (i < n / 4 || i >= n - n / 4);
            if (end || isKnown(rng))
                known[size_t(i)] = (wrong(rng) ? !truth[size_t(i)] : truth[size_t(i)] != 0) ? '#' : 'x';
        }
        const std::string expected = forcedByEnumeration(clues, known);
        SolverGrid g = SolverGrid::row(clues, known);
        cLineSolve();
        if (expected.empty()) {
            EXPECT_NE(g.contradiction(), 0) << describe(clues, known);
            ++contradictions;
            continue;
        }
        ASSERT_EQ(g.contradiction(), 0) << describe(clues, known);
        ASSERT_EQ(g.rowText(0), expected) << describe(clues, known);
        decided += expected != known;
    }
    EXPECT_GT(decided, 100);
    EXPECT_GT(contradictions, 5);
}

TEST(SolverCompletePass, FindsWhatTheTechniquesMissAndSkipsChangedLines)
{
    // Clues 2 1 1 on ".....#..x.": the black cell is the first 1 or the last 1, and either way
    // the cell after it is white; the eight techniques do not see it.
    SolverGrid g = SolverGrid::row({2, 1, 1}, ".....#..x.");
    while (g.pass()) {
    }
    const std::string afterTechniques = g.rowText(0);
    cLineSolve();
    EXPECT_EQ(g.rowText(0), ".....#x.x.");
    EXPECT_NE(afterTechniques, g.rowText(0)) << "the example should need the complete pass";

    // A line that a technique changed since the last complete pass waits for the next one;
    // a cell that the caller set (a trial cell, a decision) does not hold the line back.
    SolverGrid h = SolverGrid::row({5}, "........");
    cLineSolve(); // settles the row
    EXPECT_EQ(h.rowText(0), "...##...");
    PutBlock(0, 0, 1);
    cLineSolve(); // only the caller changed the row: settled at once
    EXPECT_EQ(h.rowText(0), "x..###..");

    SolverGrid t = SolverGrid::row({5}, "........");
    MoreHalf();
    EXPECT_EQ(t.rowText(0), "...##...");
    PutBlock(0, 0, 1);
    cLineSolve(); // the technique changed the row: left for the techniques first
    EXPECT_EQ(t.rowText(0), "x..##...");
    cLineSolve(); // no technique changed it since the previous complete pass: settled now
    EXPECT_EQ(t.rowText(0), "x..###..");
}

TEST(SolverCompletePass, APassAfterOneChangedCellVisitsItsTwoLines)
{
    std::mt19937 rng(11);
    std::bernoulli_distribution black(0.5);
    const int size = 40;
    std::vector<int8_t> pic(static_cast<size_t>(size) * size);
    for (auto& v : pic)
        v = black(rng);
    SolverGrid g = SolverGrid::fromPicture(size, size, pic);
    ZeroInit();
    do {
        g.changed() = 0;
        g.pass();
        cLineSolve();
    } while (g.changed() != 0 && g.contradiction() == 0);
    ASSERT_EQ(g.contradiction(), 0);
    // Each open cell in turn, set to its picture's value inside a trail: where the first
    // technique then decides nothing, it has looked at the cell's row and column and at no other
    // line (every changed line is looked at once in its new state), and worked on those two at
    // most.
    int checked = 0;
    for (int cell = 0; cell < size * size; ++cell) {
        if (g.cells()[size_t(cell)] != 0)
            continue;
        TrailOpen();
        PutBlock(cell % size, cell / size, pic[size_t(cell)] ? -1 : 1);
        const auto before = g.cells();
        ZemSolverStats start{}, end{};
        GetSolverStats(&start);
        MoreHalf();
        GetSolverStats(&end);
        if (g.cells() == before) {
            EXPECT_EQ(end.linesLooked - start.linesLooked, 2u) << "cell " << cell;
            EXPECT_LE(end.linesVisited - start.linesVisited, 2u) << "cell " << cell;
            ++checked;
        }
        TrailUndo(nullptr);
        g.contradiction() = 0;
    }
    EXPECT_GT(checked, 10);
}

// Trials and the solution count settle with the complete pass alone: from any state it must end
// where passes of the techniques and the complete pass end (the same cells, or a contradiction
// exactly when they find one). Each trial assumes one open cell, right or wrong.
TEST(SolverCompletePass, SettlingAloneEndsWherePassesEnd)
{
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> side(4, 18);
    int contradictions = 0, consistent = 0;
    for (int round = 0; round < 100; ++round) {
        const int w = side(rng), h = side(rng);
        std::bernoulli_distribution black(round % 2 ? 0.5 : 0.6);
        std::vector<int8_t> pic(size_t(w) * size_t(h));
        for (auto& v : pic)
            v = black(rng);
        SolverGrid g = SolverGrid::fromPicture(w, h, pic);
        ZeroInit();
        do {
            g.pass();
            cLineSolve();
        } while (g.changed() != 0);
        for (int cell = 0; cell < w * h; ++cell) {
            if (g.cells()[size_t(cell)] != 0)
                continue;
            const int16_t value = rng() % 2 ? -1 : 1;
            TrailOpen();
            PutBlock(cell % w, cell / w, value);
            do {
                g.pass();
                if (g.contradiction() == 0)
                    cLineSolve();
            } while (g.changed() != 0 && g.contradiction() == 0);
            const bool passesContradict = g.contradiction() != 0;
            const std::vector<int16_t> byPasses = g.cells();
            TrailUndo(nullptr);
            g.contradiction() = 0;

            TrailOpen();
            PutBlock(cell % w, cell / w, value);
            cLineSettle();
            const bool settleContradicts = g.contradiction() != 0;
            ASSERT_EQ(settleContradicts, passesContradict) << "round " << round << " cell " << cell;
            if (!passesContradict) {
                ASSERT_EQ(g.cells(), byPasses) << "round " << round << " cell " << cell;
            }
            TrailUndo(nullptr);
            g.contradiction() = 0;
            contradictions += passesContradict;
            consistent += !passesContradict;
        }
    }
    EXPECT_GT(contradictions, 100);
    EXPECT_GT(consistent, 500);
}

// Inside a trial the pass may write back what it worked out for a line in the same cells before.
// That must be what the tables say for the line's clues as they are now: each assumed cell is
// settled on a fresh grid outside any trial (nothing kept), then twice inside trials, once with
// the picture's clues and once with its mirror image's written over them in place. The lines
// start empty, so a row meets the same cells under both clue sets.
TEST(SolverCompletePass, SettlingInTrialsAgreesWithAFreshGridAfterCluesChangeInPlace)
{
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> side(3, 16);
    int contradictions = 0, consistent = 0;
    for (int round = 0; round < 40; ++round) {
        const int w = side(rng), h = side(rng);
        std::bernoulli_distribution black(round % 3 == 0 ? 0.7 : 0.5);
        std::vector<int8_t> pic(size_t(w) * size_t(h)), mirrored(pic.size());
        for (auto& v : pic)
            v = black(rng);
        for (int r = 0; r < h; ++r)
            std::copy_n(pic.begin() + ptrdiff_t(r) * w, w, mirrored.begin() + ptrdiff_t(h - 1 - r) * w);
        // What a fresh grid of either clue set settles to, one assumed cell at a time.
        SolverGrid picture = SolverGrid::fromPicture(w, h, pic);
        SolverGrid mirror = SolverGrid::fromPicture(w, h, mirrored);
        SolverGrid* const sets[2] = {&picture, &mirror};
        struct Settled {
            int16_t value;
            std::vector<int16_t> cells[2];
            bool contradicts[2];
        };
        std::vector<Settled> expected(size_t(w) * size_t(h));
        for (int cell = 0; cell < w * h; ++cell) {
            Settled& e = expected[size_t(cell)];
            e.value = rng() % 2 ? -1 : 1;
            for (int set = 0; set < 2; ++set) {
                SolverGrid fresh(*sets[set]);
                PutBlock(cell % w, cell / w, e.value);
                cLineSettle();
                e.contradicts[set] = fresh.contradiction() != 0;
                e.cells[set] = fresh.cells();
            }
        }
        // One binding, its clues switched in place between the two sets.
        SolverGrid g(picture);
        for (int cell = 0; cell < w * h; ++cell) {
            const Settled& e = expected[size_t(cell)];
            for (int set = 0; set < 2; ++set) {
                SolverGrid& from = *sets[set];
                std::copy(from.rowClueSlots().begin(), from.rowClueSlots().end(), g.rowClueSlots().begin());
                std::copy(from.columnClueSlots().begin(), from.columnClueSlots().end(), g.columnClueSlots().begin());
                for (int again = 0; again < 2; ++again) {
                    TrailOpen();
                    PutBlock(cell % w, cell / w, e.value);
                    cLineSettle();
                    ASSERT_EQ(g.contradiction() != 0, e.contradicts[set]) << "round " << round << " cell " << cell;
                    if (!e.contradicts[set])
                        ASSERT_EQ(g.cells(), e.cells[set]) << "round " << round << " cell " << cell;
                    TrailUndo(nullptr);
                    g.contradiction() = 0;
                }
                contradictions += e.contradicts[set];
                consistent += !e.contradicts[set];
            }
        }
    }
    EXPECT_GT(contradictions, 100);
    EXPECT_GT(consistent, 1000);
}

// A technique that found nothing on a line does not visit it again while the line is unchanged.
TEST(SolverCompletePass, ATechniqueSkipsLinesItLeftUnchangedAsTheyAre)
{
    std::mt19937 rng(5);
    std::bernoulli_distribution black(0.5);
    std::vector<int8_t> pic(30 * 30);
    for (auto& v : pic)
        v = black(rng);
    SolverGrid g = SolverGrid::fromPicture(30, 30, pic);
    ZeroInit();
    while (g.pass()) {
    }
    ZemSolverStats start{}, end{};
    for (const auto& t : techniques()) {
        GetSolverStats(&start);
        t.run();
        GetSolverStats(&end);
        EXPECT_EQ(end.linesVisited, start.linesVisited) << t.name;
    }
    // After a changed cell, a technique that decided nothing has nothing to visit again.
    int open = 0;
    while (g.cells()[size_t(open)] != 0)
        ++open;
    PutBlock(open % 30, open / 30, pic[size_t(open)] ? -1 : 1);
    int checked = 0;
    for (const auto& t : techniques()) {
        const auto before = g.cells();
        t.run();
        if (g.cells() != before)
            continue;
        GetSolverStats(&start);
        t.run();
        GetSolverStats(&end);
        EXPECT_EQ(end.linesVisited, start.linesVisited) << t.name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(SolverTrail, UndoRestoresCellsFlagsAndQueueAcrossNestedTrials)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 40; ++round) {
        const int w = 8 + round % 7, h = 9 + round % 5;
        std::bernoulli_distribution black(0.45 + 0.01 * (round % 10));
        std::vector<int8_t> pic(static_cast<size_t>(w) * h);
        for (auto& v : pic)
            v = black(rng);
        SolverGrid g = SolverGrid::fromPicture(w, h, pic);
        auto settle = [&] {
            do {
                g.changed() = 0;
                g.pass();
                if (g.contradiction() == 0)
                    cLineSolve();
            } while (g.changed() != 0 && g.contradiction() == 0);
        };
        ZeroInit();
        settle();
        const auto cells = g.cells();
        const auto rowFlags = g.rowFlags();
        const auto columnFlags = g.columnFlags();
        std::vector<int> open;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == 0)
                open.push_back(int(i));
        if (open.size() < 2)
            continue;
        // The cells the innermost trail recorded are those that differ from `from`.
        auto expectTrailCells = [&](const std::vector<int16_t>& from, const char* what) {
            std::vector<int32_t> listed(from.size() + 1, -1);
            const int32_t count = TrailCells(listed.data(), int32_t(listed.size()));
            ASSERT_LE(size_t(count), from.size()) << what;
            listed.resize(size_t(count));
            std::sort(listed.begin(), listed.end());
            std::vector<int32_t> changed;
            for (size_t i = 0; i < from.size(); ++i)
                if (g.cells()[i] != from[i])
                    changed.push_back(int32_t(i));
            EXPECT_EQ(listed, changed) << "round " << round << ": " << what;
        };
        std::vector<int16_t> marks(cells.size(), 0);
        EXPECT_EQ(TrailCells(nullptr, 0), 0);
        TrailOpen();
        PutBlock(open[0] % w, open[0] / w, -1);
        settle();
        expectTrailCells(cells, "outer trial");
        const auto outerCells = g.cells();
        const int32_t outerContradiction = g.contradiction();
        if (outerContradiction == 0 && g.cells()[size_t(open[1])] == 0) {
            TrailOpen();
            EXPECT_EQ(TrailDepth(), 2);
            PutBlock(open[1] % w, open[1] / w, 1);
            settle();
            expectTrailCells(outerCells, "inner trial");
            g.contradiction() = 0;
            TrailUndo(nullptr);
            EXPECT_EQ(g.cells(), outerCells) << "round " << round << ": inner undo";
        }
        TrailUndo(marks.data());
        EXPECT_EQ(TrailDepth(), 0);
        EXPECT_EQ(g.cells(), cells) << "round " << round;
        EXPECT_EQ(g.rowFlags(), rowFlags) << "round " << round;
        EXPECT_EQ(g.columnFlags(), columnFlags) << "round " << round;
        // Marks: the cells the consistent trial left black, and nothing else.
        for (size_t i = 0; i < marks.size(); ++i)
            EXPECT_EQ(marks[i], outerContradiction == 0 && cells[i] == 0 && outerCells[i] == -1 ? 1 : 0)
                << "round " << round << " cell " << i;
        // The queue is back as it was: the grid is settled, so a pass finds nothing.
        g.contradiction() = 0;
        ZemSolverStats before{}, after{};
        GetSolverStats(&before);
        g.changed() = 0;
        g.pass();
        cLineSolve();
        GetSolverStats(&after);
        EXPECT_EQ(g.changed(), 0) << "round " << round;
        EXPECT_EQ(after.linesVisited, before.linesVisited) << "round " << round;
    }
}


// Lines of 100 to 1100 cells: up to 1022 cells the tables are words of 4, 8 or 16 limbs, past that
// arrays; rows and columns, nearly empty lines and lines mostly known, checked against
// reachability (and the reachability itself against enumeration on short lines above).
TEST(SolverCompletePass, VeryLongLinesAgreeWithReachability)
{
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> length(100, 1100);
    const double shares[] = {0.3, 0.5, 0.7};
    const double knownShares[] = {0.05, 0.5, 0.9};
    ReachabilityTally tally;
    for (int round = 0; round < 240 && !::testing::Test::HasFatalFailure(); ++round) {
        // Every other round with the byte tables alone, which otherwise take only segments of
        // little slack and lines past 1022 cells.
        zem::solver::setByteTablesForLongSegments(round % 4 >= 2);
        const int n = length(rng);
        std::bernoulli_distribution black(shares[round % 3]);
        std::vector<int8_t> truth(static_cast<size_t>(n));
        for (auto& v : truth)
            v = black(rng);
        checkAgainstReachability(truth, knownShares[(round / 4) % 3], 0.002, round % 2 == 0, rng, tally);
    }
    zem::solver::setByteTablesForLongSegments(false);
    EXPECT_GT(tally.decided, 80);
    EXPECT_GT(tally.contradictions, 5);
}

// Long lines whose runs are mostly one white cell apart, so that the clues leave at most 63 cells
// of slack: their middles take the words of starts per clue, at any length (also past 1022 cells),
// checked against reachability; open lines, lines partly known and lines with a wrong cell.
TEST(SolverCompletePass, LongLinesOfLittleSlackAgreeWithReachability)
{
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> length(130, 1300), run(1, 14);
    const double knownShares[] = {0.0, 0.1, 0.4, 0.8};
    ReachabilityTally tally;
    for (int round = 0; round < 160 && !::testing::Test::HasFatalFailure(); ++round) {
        const int n = length(rng);
        const int slack = int(rng() % 64);
        // Runs with one white cell between them up to n - slack cells, then `slack` white cells
        // more at random places.
        std::vector<int8_t> packed;
        while (int(packed.size()) < n - slack) {
            if (!packed.empty())
                packed.push_back(0);
            for (int r = run(rng); r > 0 && int(packed.size()) < n - slack; --r)
                packed.push_back(1);
        }
        if (packed.back() == 0)
            packed.back() = 1;
        std::vector<int8_t> truth;
        std::vector<int> extra(static_cast<size_t>(slack));
        for (int& e : extra)
            e = int(rng() % (packed.size() + 1));
        std::sort(extra.begin(), extra.end());
        for (size_t i = 0, e = 0; i <= packed.size(); ++i) {
            for (; e < extra.size() && extra[e] == int(i); ++e)
                truth.push_back(0);
            if (i < packed.size())
                truth.push_back(packed[i]);
        }
        checkAgainstReachability(truth, knownShares[round % 4], 0.003, round % 2 == 0, rng, tally);
    }
    EXPECT_GT(tally.decided, 80);
    EXPECT_GT(tally.contradictions, 5);
}
