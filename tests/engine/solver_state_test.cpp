// The solver's cell write, drawing, emptying of clueless lines, snapshot and restore, trial
// highlight, end check and run completion after a trial cell.
#include "solver/line.h"
#include "solver_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

// Every allocation of the test program is counted, so that the solver's passes can be shown to
// allocate nothing. The replacement pair below is malloc/free underneath; GCC, seeing both
// inlined, takes them for a mismatched new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

using namespace solvertest;

namespace {

// A surface owning its pixels.
struct Surface {
    std::vector<uint32_t> pixels;
    ZemDC dc{};
    Surface(int w, int h, uint32_t fill) : pixels(static_cast<size_t>(w) * h, fill)
    {
        dc = ZemDC{pixels.data(), w, h, w};
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * dc.stride + x]; }
};

constexpr uint32_t kWhitePx = 0xFFFFFFFFu;
constexpr uint32_t kBlackTilePx = 0xFF112233u;
constexpr uint32_t kCrossTilePx = 0xFF445566u;

// A tile sheet whose black group (x 0 ...) and cross group (x 108 ...) have distinct colours.
Surface tileSheet()
{
    Surface s(240, 40, 0xFF000000u);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 240; ++x)
            s.pixels[static_cast<size_t>(y) * 240 + x] = x < 54 ? kBlackTilePx : (x >= 108 && x < 162) ? kCrossTilePx : 0xFF777777u;
    return s;
}

} // namespace

TEST(SolverPutBlock, WritesDeterminesAndRefuses)
{
    struct Row {
        const char* what;
        const char* before;
        int x, y, value;
        int32_t quiet, contradictionBefore;
        const char* after;
        int32_t changed, contradiction;
    };
    const Row rows[] = {
        {"black onto undetermined", "....", 1, 0, -1, -1, 0, ".#..", -1, 0},
        {"white onto undetermined", "....", 3, 0, 1, -1, 0, "...x", -1, 0},
        {"the value the cell already has", ".#..", 1, 0, -1, -1, 0, ".#..", 0, 0},
        {"white onto black", ".#..", 1, 0, 1, -1, 0, ".#..", 0, -1},
        {"black onto white", "x...", 0, 0, -1, -1, 0, "x...", 0, -1},
        {"left of the grid", "....", -1, 0, -1, -1, 0, "....", 0, -1},
        {"right of the grid", "....", 4, 0, -1, -1, 0, "....", 0, -1},
        {"below the grid", "....", 0, 1, -1, -1, 0, "....", 0, -1},
        {"quiet, after a contradiction: still written", "....", 2, 0, -1, -1, -1, "..#.", -1, -1},
        {"drawing, after a contradiction: counted but not written", "....", 2, 0, -1, 0, -1, "....", -1, -1},
    };
    Surface target(200, 60, kWhitePx);
    Surface sheet = tileSheet();
    for (const Row& r : rows) {
        SolverGrid g = SolverGrid::row({1}, r.before);
        Set_hDC(&target.dc);
        Set_hDC_Masu(&sheet.dc, 0);
        SetOffset(0, 0);
        g.quiet() = r.quiet;
        g.contradiction() = r.contradictionBefore;
        PutBlock(r.x, r.y, r.value);
        EXPECT_EQ(g.rowText(0), r.after) << r.what;
        EXPECT_EQ(g.changed(), r.changed) << r.what;
        EXPECT_EQ(g.contradiction(), r.contradiction) << r.what;
    }
    // Nothing was drawn by any of these rows (quiet, or drawing refused after the contradiction).
    EXPECT_EQ(target.at(2 * 20 + 1 + 5, 1 + 5), kWhitePx);
}

TEST(SolverPutBlock, DrawsEachDeterminedCellUnlessQuiet)
{
    Surface target(400, 200, kWhitePx);
    Surface sheet = tileSheet();
    SolverGrid g(4, 3, {{1}, {1}, {1}}, {{1}, {1}, {1}, {1}});
    Set_hDC(&target.dc);
    Set_hDC_Masu(&sheet.dc, 0);
    SetBitmap(20);
    SetOffset(7, 5);
    g.quiet() = 0;

    // ClueAreaOffset 0 (bound by SolverGrid): cells at the drawing origin.
    PutBlock(2, 1, -1);
    PutBlock(3, 2, 1);
    EXPECT_EQ(target.at(7 + 2 * 20 + 1, 5 + 1 * 20 + 1), kBlackTilePx);
    EXPECT_EQ(target.at(7 + 2 * 20 + 19, 5 + 1 * 20 + 19), kBlackTilePx);
    EXPECT_EQ(target.at(7 + 2 * 20 + 20, 5 + 1 * 20 + 20), kWhitePx) << "the grid line stays";
    EXPECT_EQ(target.at(7 + 3 * 20 + 10, 5 + 2 * 20 + 10), kCrossTilePx);

    // ClueAreaOffset 1: cells after the clue areas (row clue depth 1, column clue depth 1).
    InitTable(4, 3, 1, 1, 20, g.cells().data(), 1, g.shadow().data());
    PutBlock(0, 0, -1);
    EXPECT_EQ(target.at(7 + 1 * 20 + 1, 5 + 1 * 20 + 1), kBlackTilePx);

    // Quiet: determined, counted, not drawn.
    g.quiet() = -1;
    PutBlock(1, 2, -1);
    EXPECT_EQ(g.cell(1, 2), -1);
    EXPECT_EQ(target.at(7 + 2 * 20 + 5, 5 + 3 * 20 + 5), kWhitePx);
}

TEST(SolverGridOps, ZeroInitEmptiesLinesWithoutClues)
{
    SolverGrid g(4, 3, {{}, {2}, {1, 1}}, {{}, {2}, {1}, {1}});
    ZeroInit();
    EXPECT_EQ(g.rowText(0), "xxxx");
    EXPECT_EQ(g.rowText(1), "x...");
    EXPECT_EQ(g.rowText(2), "x...");
    EXPECT_EQ(g.rowFlags()[0], -1);
    EXPECT_EQ(g.rowFlags()[1], 0);
    EXPECT_EQ(g.columnFlags()[0], -1);
    EXPECT_EQ(g.columnFlags()[1], 0);
    EXPECT_EQ(g.contradiction(), 0);
    EXPECT_EQ(g.changed(), -1);
    // A black cell in a clueless line is a contradiction.
    SolverGrid h(2, 2, {{}, {1}}, {{1}, {}});
    h.cells()[1] = -1;
    ZeroInit();
    EXPECT_EQ(h.contradiction(), -1);
}

TEST(SolverGridOps, SnapshotAndRestoreCollectImpliedBlacks)
{
    SolverGrid g(3, 2, {{1}, {1}}, {{1}, {1}, {}});
    g.setRow(0, "#..");
    g.rowFlags() = {-1, 0};
    g.columnFlags() = {0, 0, -1};
    std::vector<int16_t> rowCopy(2, 9), colCopy(3, 9);
    StokStok(g.rowFlags().data(), rowCopy.data(), g.columnFlags().data(), colCopy.data());
    EXPECT_EQ(g.shadow(), g.cells());
    EXPECT_EQ(rowCopy, (std::vector<int16_t>{-1, 0}));
    EXPECT_EQ(colCopy, (std::vector<int16_t>{0, 0, -1}));

    // A trial without contradiction: its blacks join the marks.
    std::vector<int16_t> marks{0, 0, 0, 0, 0, 7};
    g.setRow(1, ".#x");
    g.rowFlags()[1] = -1;
    g.columnFlags()[1] = -1;
    MotoMoto(marks.data(), g.rowFlags().data(), rowCopy.data(), g.columnFlags().data(), colCopy.data());
    EXPECT_EQ(marks, (std::vector<int16_t>{1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(g.rowText(0), "#..");
    EXPECT_EQ(g.rowText(1), "...");
    EXPECT_EQ(g.rowFlags(), (std::vector<int16_t>{-1, 0}));
    EXPECT_EQ(g.columnFlags(), (std::vector<int16_t>{0, 0, -1}));

    // A trial that found a contradiction: marks untouched, state restored all the same.
    g.setRow(1, "##x");
    g.rowFlags()[1] = -1;
    g.contradiction() = -1;
    const auto before = marks;
    MotoMoto(marks.data(), g.rowFlags().data(), rowCopy.data(), g.columnFlags().data(), colCopy.data());
    EXPECT_EQ(marks, before);
    EXPECT_EQ(g.rowText(1), "...");
    EXPECT_EQ(g.rowFlags()[1], 0);
}

TEST(SolverGridOps, TrialHighlightTogglesAndBlanks)
{
    DllInit();
    Surface target(200, 100, kWhitePx);
    SolverGrid g(3, 2, {{1}, {1}}, {{1}, {1}, {1}});
    Set_hDC(&target.dc);
    SetOffset(0, 0);
    InitTable(3, 2, 2, 1, 20, g.cells().data(), 0, g.shadow().data());
    // Offset flag 1: after the clue areas (2 columns of row clues, 1 row of column clues).
    const int px = (2 + 1) * 20 + 1 + 4;
    const int py = (1 + 0) * 20 + 1 + 4;
    cHairi(1, 0, 1, -1);
    const uint32_t lit = target.at(px, py);
    EXPECT_NE(lit, kWhitePx);
    EXPECT_EQ(target.at(px - 5, py), kWhitePx) << "only the cell's square changes";
    cHairi(1, 0, 1, -1);
    EXPECT_EQ(target.at(px, py), kWhitePx) << "a second highlight undoes the first";
    cHairi(1, 0, 1, 1);
    target.pixels[static_cast<size_t>(py) * 200 + px] = 0xFF000000u;
    cHairi(1, 0, 1, 0);
    EXPECT_EQ(target.at(px, py), kWhitePx);
    // Offset flag 0: at the origin.
    cHairi(0, 0, 0, 1);
    EXPECT_NE(target.at(5, 5), kWhitePx);
    DllRelease();
}

TEST(SolverGridOps, EndCheckComparesDeterminedEndsWithTheClues)
{
    struct Row {
        Clues clues;
        const char* cells;
        bool contradiction;
    };
    const Row rows[] = {
        {{3, 1, 2}, "x#x.......", true},   // closed run of 1 where clue 3 comes first
        {{3, 1}, "x###x.....", false},
        {{2, 2}, ".......x#x", true},      // closed run of 1 where the last clue is 2
        {{1}, "#x#x......", true},         // a second closed run and no clue left
        {{1, 2}, "#x......##", false},     // a run touching the right edge is not closed
        {{2}, "#.........", false},
    };
    for (const Row& r : rows) {
        SolverGrid g = SolverGrid::row(r.clues, r.cells);
        cShoukyoCheckReturn();
        EXPECT_EQ(g.contradiction() != 0, r.contradiction) << r.cells;
        EXPECT_EQ(g.rowText(0), r.cells) << "the check writes nothing";
    }
    // Complete lines are not checked; columns are.
    SolverGrid g = SolverGrid::row({3}, "x#x.......");
    g.rowFlags()[0] = -1;
    cShoukyoCheckReturn();
    EXPECT_EQ(g.contradiction(), 0);
    SolverGrid c = SolverGrid::column({3, 1, 2}, "x#x.......");
    cShoukyoCheckReturn();
    EXPECT_EQ(c.contradiction(), -1);
}

TEST(SolverGridOps, TrialRunCompletion)
{
    struct Row {
        const char* what;
        Clues clues;
        const char* before;
        int x;
        const char* after;
        bool complete, contradiction;
    };
    const Row rows[] = {
        {"left end determined: next clue from the left", {2, 3}, "x##x#.....", 4, "x##x###x..", false, false},
        {"run from cell 0", {3}, "##........", 1, "###x......", false, false},
        {"right end determined", {2, 1}, ".......#x#", 7, ".....x##x#", false, false},
        {"completes the row", {1, 2}, "#x#.xxx", 2, "#x##xxx", true, false},
        {"completed row against its clues", {1, 2, 2}, "#x#.xx#", 2, "#x##xx#", false, true},
        {"run beyond the last clue: unchanged", {1}, "#x#.......", 2, "#x#.......", false, false},
        {"run that does not fit its clue: unchanged", {1, 2}, "#x###.....", 3, "#x###.....", false, false},
        {"neither end determined: unchanged", {3}, "...#......", 3, "...#......", false, false},
    };
    for (const Row& r : rows) {
        SolverGrid g = SolverGrid::row(r.clues, r.before);
        g.columnFlags().assign(g.width(), 0);
        S_Hashi(r.x, 0);
        EXPECT_EQ(g.rowText(0), r.after) << r.what;
        EXPECT_EQ(g.rowFlags()[0] == -1, r.complete) << r.what;
        EXPECT_EQ(g.contradiction() != 0, r.contradiction) << r.what;
        EXPECT_EQ(g.changed(), 0) << r.what << ": written directly, not counted";
    }
    // The column of the cell gets the same treatment.
    SolverGrid c = SolverGrid::column({2, 3}, "x##x#.....");
    S_Hashi(0, 4);
    EXPECT_EQ(c.columnText(0), "x##x###x..");
}

TEST(SolverGridOps, PassesAllocateNothing)
{
    std::mt19937 rng(5);
    std::bernoulli_distribution black(0.7);
    techniques(); // the test's own table, built once before counting
    for (int size : {30, 90}) {
        std::vector<int8_t> pic(static_cast<size_t>(size) * size);
        for (auto& v : pic)
            v = black(rng);
        // A row of alternating cells gives the longest clue lists (beyond 30 at size 90).
        for (int c = 0; c < size; ++c)
            pic[c] = c % 2 == 0;
        SolverGrid g = SolverGrid::fromPicture(size, size, pic);
        std::vector<int16_t> rowCopy(size), colCopy(size), marks(static_cast<size_t>(size) * size);
        ZeroInit(); // sizes the work arrays for these clue depths
        zem::solver::reserveTechniqueWork(); // the techniques' own, as their first sweep does
        TrailOpen(); // and the trail's room for one level
        TrailUndo(nullptr);
        const long before = gAllocations.load();
        int passes = 0;
        while (!g.contradiction() && g.pass())
            ++passes;
        cLineSolve();
        // A trial on the first open cell, undone from the trail.
        const auto open = std::find(g.cells().begin(), g.cells().end(), int16_t(0));
        if (open != g.cells().end()) {
            const int cell = int(open - g.cells().begin());
            TrailOpen();
            PutBlock(cell % size, cell / size, -1);
            g.pass();
            cLineSolve();
            TrailUndo(marks.data());
        }
        StokStok(g.rowFlags().data(), rowCopy.data(), g.columnFlags().data(), colCopy.data());
        cShoukyoCheckReturn();
        S_Hashi(0, 0);
        MotoMoto(marks.data(), g.rowFlags().data(), rowCopy.data(), g.columnFlags().data(), colCopy.data());
        EXPECT_EQ(gAllocations.load(), before) << "size " << size << " after " << passes << " passes";
        EXPECT_GT(passes, 0);
    }
}
