// Play input with its drawing: HandMouseMove on a 100 x 100 puzzle at CellSize 20 with
// CrossBeam on (each request draws its cell twice), undo/redo, and clearing the same play
// surface with memset as the yardstick.
#include "zemcore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr int kSize = 100;
constexpr int kClueDepth = 50;
constexpr int kCellSize = 20;
constexpr int kSurfaceSide = (kClueDepth + kSize) * kCellSize + 1;

struct PlayArea {
    std::vector<int16_t> cells = std::vector<int16_t>(kSize * kSize, 0);
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kSurfaceSide) * kSurfaceSide, 0xFFFFFFFFu);
    std::vector<uint32_t> tilePixels = std::vector<uint32_t>(235 * 294, 0xFF808080u);
    ZemDC target{pixels.data(), kSurfaceSide, kSurfaceSide, kSurfaceSide};
    ZemDC tiles{tilePixels.data(), 235, 294, 235};
    std::vector<uint32_t> miniPixels = std::vector<uint32_t>(size_t(7 + kSize * 3) * (23 + kSize * 3), 0);
    ZemDC mini{miniPixels.data(), 7 + kSize * 3, 23 + kSize * 3, 7 + kSize * 3};

    PlayArea()
    {
        DllInit();
        for (int i = 0; i < 235 * 294; ++i)
            tilePixels[size_t(i)] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        InitTable(kSize, kSize, kClueDepth, kClueDepth, kCellSize, cells.data(), 1, cells.data());
        SetBitmap(kCellSize);
        Set_hDC(&target);
        Set_hDC_Masu(&tiles, 2);
        SetOffset(0, 0);
        Set_gMove(-1);
        HandInit();
    }
};

// Mean time of clearing the whole play surface with memset, measured in this run.
double memsetSeconds(PlayArea& area)
{
    using clock = std::chrono::steady_clock;
    constexpr int kRuns = 20;
    const auto start = clock::now();
    for (int i = 0; i < kRuns; ++i) {
        std::memset(area.pixels.data(), 0xFF, area.pixels.size() * sizeof(uint32_t));
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(clock::now() - start).count() / kRuns;
}

// Reports the mean wall time per iteration of the timed loop as a fraction of one memset.
class RatioToMemset {
public:
    explicit RatioToMemset(PlayArea& area) : memset_(memsetSeconds(area)), start_(std::chrono::steady_clock::now()) {}
    void report(benchmark::State& state) const
    {
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        state.counters["x_memset"] = total / double(state.iterations()) / memset_;
    }

private:
    double memset_;
    std::chrono::steady_clock::time_point start_;
};

// One effective request per iteration: a drag that fills a row, then marks it white, and so on.
void BM_HandMouseMoveCrossBeam(benchmark::State& state)
{
    PlayArea area;
    int64_t i = 0;
    RatioToMemset ratio(area);
    for (auto _ : state) {
        const int cell = int(i % (kSize * kSize));
        const int mode = (i / (kSize * kSize)) % 2 == 0 ? 1 : 2;
        benchmark::DoNotOptimize(HandMouseMove(mode, kClueDepth + cell % kSize, kClueDepth + cell / kSize));
        ++i;
    }
    ratio.report(state);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandMouseMoveCrossBeam);

// A drag over cells that already have the requested state: nothing changes, nothing is drawn.
void BM_HandMouseMoveRedundant(benchmark::State& state)
{
    PlayArea area;
    std::fill(area.cells.begin(), area.cells.end(), int16_t{-1});
    int64_t i = 0;
    for (auto _ : state) {
        const int cell = int(i % (kSize * kSize));
        benchmark::DoNotOptimize(HandMouseMove(1, kClueDepth + cell % kSize, kClueDepth + cell / kSize));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandMouseMoveRedundant);

// Dragging across a whole row of 100 cells (100 effective requests).
void BM_DragOneRow(benchmark::State& state)
{
    PlayArea area;
    int64_t pass = 0;
    RatioToMemset ratio(area);
    for (auto _ : state) {
        const int row = int(pass % kSize);
        const int mode = (pass / kSize) % 2 == 0 ? 1 : 2;
        for (int c = 0; c < kSize; ++c)
            benchmark::DoNotOptimize(HandMouseMove(mode, kClueDepth + c, kClueDepth + row));
        ++pass;
    }
    ratio.report(state);
    state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_DragOneRow);

// Undo then redo of one change, both redrawing the cell and its miniature square.
void BM_UndoRedoWithMiniView(benchmark::State& state)
{
    PlayArea area;
    for (int c = 0; c < kSize; ++c)
        HandMouseMove(1, kClueDepth + c, kClueDepth + 40);
    int32_t column = 10, row = 40;
    RatioToMemset ratio(area);
    for (auto _ : state) {
        benchmark::DoNotOptimize(HandUnDo(&area.mini, 3, &column, &row));
        benchmark::DoNotOptimize(HandToTo(&area.mini, 3, &column, &row));
    }
    ratio.report(state);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoWithMiniView);

// Yardstick: clearing the whole play surface.
void BM_MemsetPlaySurface(benchmark::State& state)
{
    PlayArea area;
    for (auto _ : state) {
        std::memset(area.pixels.data(), 0xFF, area.pixels.size() * sizeof(uint32_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(area.pixels.size() * sizeof(uint32_t)));
}
BENCHMARK(BM_MemsetPlaySurface);

} // namespace

BENCHMARK_MAIN();
