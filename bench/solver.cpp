// The line solver on a 100 x 100 puzzle made from a random picture (fixed seed): one full pass of
// the eight techniques over every line, from the empty grid (after ZeroInit) and from the state
// after two passes; each technique alone on the empty grid; and a whole solve to the end.
// Quiet mode, as the verification and the hint run it. Each iteration starts again from a copy
// of the start state (the copy of 10000 cells is timed along, it costs a few microseconds).
#include "zemcore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kSize = 100;

// The engine is given raw pointers into these vectors by bind and later works through them with no
// arguments, so none of the vectors may be resized after bind.
struct SolverPuzzle {
    // Depths start at 1, so even a line without any run still has one clue slot.
    int depthRows = 1;
    int depthColumns = 1;
    std::vector<int16_t> cells = std::vector<int16_t>(kSize * kSize, 0);
    std::vector<int16_t> shadow = std::vector<int16_t>(kSize * kSize, 0);
    std::vector<int16_t> rowClues, columnClues;
    std::vector<int16_t> rowFlags = std::vector<int16_t>(kSize, 0);
    std::vector<int16_t> columnFlags = std::vector<int16_t>(kSize, 0);
    std::vector<int16_t> startCells, startRowFlags, startColumnFlags;
    // The three values bound by SetPointer: pass reads changed after the techniques, and the whole
    // solve stops on contradiction.
    int32_t quiet = -1, changed = 0, contradiction = 0;

    // density is the chance of each cell being black; the default seed gives the same picture on
    // every run.
    explicit SolverPuzzle(double density, unsigned seed = 20261213)
    {
        std::mt19937 rng(seed);
        std::bernoulli_distribution black(density);
        std::vector<int8_t> pic(kSize * kSize);
        for (auto& v : pic)
            v = black(rng);
        std::vector<std::vector<int16_t>> rows(kSize), cols(kSize);
        auto clues = [&](auto cell, std::vector<int16_t>& out) {
            int run = 0;
            // The loop runs one step past the line so a run touching its end is still pushed.
            for (int i = 0; i <= kSize; ++i) {
                if (i < kSize && cell(i)) {
                    ++run;
                } else if (run) {
                    out.push_back(int16_t(run));
                    run = 0;
                }
            }
        };
        for (int r = 0; r < kSize; ++r) {
            clues([&](int c) { return pic[r * kSize + c]; }, rows[r]);
            depthRows = std::max(depthRows, int(rows[r].size()));
        }
        for (int c = 0; c < kSize; ++c) {
            clues([&](int r) { return pic[r * kSize + c]; }, cols[c]);
            depthColumns = std::max(depthColumns, int(cols[c].size()));
        }
        // Clues are stored slot by slot: slot k of line r sits at k * kSize + r, so the second
        // clue of row 3 is at index 103.
        rowClues.assign(size_t(depthRows) * kSize, 0);
        columnClues.assign(size_t(depthColumns) * kSize, 0);
        for (int r = 0; r < kSize; ++r)
            for (size_t k = 0; k < rows[r].size(); ++k)
                rowClues[k * kSize + r] = rows[r][k];
        for (int c = 0; c < kSize; ++c)
            for (size_t k = 0; k < cols[c].size(); ++k)
                columnClues[k * kSize + c] = cols[c][k];
        // The order matters: the engine is bound first, ZeroInit then works on the bound arrays,
        // and only then is the result kept as the start state.
        bind();
        ZeroInit();
        keepStart();
    }

    void bind()
    {
        InitTable(kSize, kSize, depthRows, depthColumns, 20, cells.data(), 0, shadow.data());
        Set_YT_Pointer(rowClues.data(), columnClues.data(), rowFlags.data(), columnFlags.data());
        SetPointer(&quiet, &changed, &contradiction);
    }

    void keepStart()
    {
        startCells = cells;
        startRowFlags = rowFlags;
        startColumnFlags = columnFlags;
    }

    // Restores cells and line flags from the kept start and clears the two result values, so every
    // iteration begins from the same state.
    void reset()
    {
        std::memcpy(cells.data(), startCells.data(), cells.size() * sizeof(int16_t));
        std::memcpy(rowFlags.data(), startRowFlags.data(), rowFlags.size() * sizeof(int16_t));
        std::memcpy(columnFlags.data(), startColumnFlags.data(), columnFlags.size() * sizeof(int16_t));
        changed = 0;
        contradiction = 0;
    }

    // Clears changed, runs the eight techniques in a fixed order and reports whether any of them
    // changed the grid.
    bool pass()
    {
        changed = 0;
        MoreHalf();
        cYousoSu();
        cHashiKara();
        cTwoYou();
        cMaxElement();
        cMinElement();
        cNoMid();
        cMoreMoreHalf();
        return changed != 0;
    }

    // Counts cells still 0, that is, not yet decided.
    int open() const { return int(std::count(cells.begin(), cells.end(), int16_t(0))); }
};

void BM_PassFromEmpty(benchmark::State& state)
{
    // The argument is a percentage: Arg(60) gives a density of 0.6.
    SolverPuzzle p(state.range(0) / 100.0);
    for (auto _ : state) {
        p.reset();
        p.pass();
        benchmark::DoNotOptimize(p.cells.data());
    }
    state.counters["open_after"] = p.open();
}
BENCHMARK(BM_PassFromEmpty)->Arg(50)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_PassMidSolve(benchmark::State& state)
{
    SolverPuzzle p(state.range(0) / 100.0);
    // Two passes are made, and their result kept as the new start, so each timed pass works on a
    // partly solved grid.
    p.pass();
    p.pass();
    p.keepStart();
    const int openBefore = p.open();
    for (auto _ : state) {
        p.reset();
        p.pass();
        benchmark::DoNotOptimize(p.cells.data());
    }
    state.counters["open_before"] = openBefore;
    state.counters["open_after"] = p.open();
}
BENCHMARK(BM_PassMidSolve)->Arg(50)->Arg(60)->Arg(70)->Arg(75)->Unit(benchmark::kMicrosecond);

void BM_ResetOnly(benchmark::State& state)
{
    SolverPuzzle p(0.5);
    for (auto _ : state) {
        p.reset();
        benchmark::DoNotOptimize(p.cells.data());
    }
}
BENCHMARK(BM_ResetOnly)->Unit(benchmark::kMicrosecond);

void BM_TechniqueAlone(benchmark::State& state)
{
    // The table lists the techniques in the same order as pass, so DenseRange(0, 7) times each of
    // them once, by index.
    static void (*const kTechniques[])() = {MoreHalf,    cYousoSu,    cHashiKara, cTwoYou,
                                            cMaxElement, cMinElement, cNoMid,     cMoreMoreHalf};
    SolverPuzzle p(0.5);
    // Start from the state after one pass, where every technique has runs to work on.
    p.pass();
    p.keepStart();
    for (auto _ : state) {
        p.reset();
        kTechniques[state.range(0)]();
        benchmark::DoNotOptimize(p.cells.data());
    }
}
BENCHMARK(BM_TechniqueAlone)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_SolveToTheEnd(benchmark::State& state)
{
    SolverPuzzle p(state.range(0) / 100.0);
    int passes = 0;
    for (auto _ : state) {
        p.reset();
        passes = 0;
        // Passes repeat until one changes nothing or a contradiction appears; passes counts only
        // the passes that changed something, and the counters report the last iteration.
        while (!p.contradiction && p.pass())
            ++passes;
        benchmark::DoNotOptimize(p.cells.data());
    }
    state.counters["passes"] = passes;
    state.counters["open_after"] = p.open();
}
BENCHMARK(BM_SolveToTheEnd)->Arg(50)->Arg(60)->Arg(70)->Arg(75)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
