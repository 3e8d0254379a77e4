// The red-clue check on a 100 x 100 puzzle: after one cell change, the cell's row and column
// are checked for an arrangement of their clues that fits the player's cells (goal: well under
// 50 us). Random pictures give lines of about 25 clues; the player has filled every other row
// from the solution, so the checked lines hold many determined cells and the tables do real work.
// Also every line at once, as after a restart or a restore.
#include "play/red_clues.h"
#include "puzzle/puzzle_model.h"
#include "zemcore.h"

#include "../tests/support/puzzle_factory.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zem;

struct Bound {
    RedClues red;

    explicit Bound(const test::Picture& picture)
    {
        DllInit();
        PuzzleModel& m = puzzle();
        test::loadPicture(m, 100, 100, picture);
        m.AllocateLineFlags();
        for (int r = 0; r < m.height; r += 2)
            for (int c = 0; c < m.width; ++c)
                m.cell(r, c) = m.solution(r, c) == 1 ? int16_t(-1) : int16_t(1);
        InitTable(m.width, m.height, m.rowClueDepth, m.columnClueDepth, 20, m.cellGrid.data(), 1, m.cellGrid.data());
        Set_YT_Pointer(m.rowClues.data(), m.columnClues.data(), m.rowLineFlags.data(), m.columnLineFlags.data());
        red.bind(true, m.width, m.height);
    }
};

// One cell of an odd row flips between black, white and undetermined each iteration (so the row
// and the column sometimes contradict), then its two lines are checked.
void BM_RedCluesOneCellChange(benchmark::State& state)
{
    Bound b(state.range(0) == 0 ? test::randomPicture(100, 7u)
                                : test::Picture([](int r, int c) { return test::ringsPicture(r, c, 100, 100); }));
    PuzzleModel& m = puzzle();
    int64_t i = 0;
    for (auto _ : state) {
        const int cell = int((i * 7919) % (100 * 100));
        const int r = (cell / 100) | 1, c = cell % 100;
        static constexpr int16_t kCycle[3] = {-1, 1, 0};
        m.cell(r, c) = kCycle[i % 3];
        benchmark::DoNotOptimize(b.red.recheckCell(c, r));
        ++i;
    }
    state.SetLabel(state.range(0) == 0 ? "random picture" : "rings picture");
}
BENCHMARK(BM_RedCluesOneCellChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RedCluesAllLines(benchmark::State& state)
{
    Bound b(test::randomPicture(100, 7u));
    for (auto _ : state)
        benchmark::DoNotOptimize(b.red.recheckAll());
}
BENCHMARK(BM_RedCluesAllLines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
