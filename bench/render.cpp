// Grid and clue rendering: the full repaint of a 100 x 100 puzzle with 50 clue slots per line at
// CellSize 20, the line highlight with CrossBeam on, and the miniature view at 9 pixels per cell.
// Each reports x_memset: its mean CPU time per iteration over the CPU time memset takes to clear
// the same surface, measured in the same run.
#include "zemcore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kSize = 100;
constexpr int kClueDepth = 50;
constexpr int kCellSize = 20;
constexpr int kSide = (kClueDepth + kSize) * kCellSize + 2;
constexpr int kMiniCell = 9;
constexpr int kMiniW = 7 + kSize * kMiniCell, kMiniH = 23 + kSize * kMiniCell;

struct Surface {
    std::vector<uint32_t> pixels;
    ZemDC dc;
    Surface(int w, int h, uint32_t fill)
        : pixels(size_t(w) * h, fill), dc{pixels.data(), w, h, w} {}
    void noise()
    {
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    }
    void clear() { std::memset(pixels.data(), 0xFF, pixels.size() * sizeof(uint32_t)); }
};

struct PlayArea {
    std::vector<int16_t> cells = std::vector<int16_t>(kSize * kSize);
    std::vector<int16_t> rowClues = std::vector<int16_t>(kClueDepth * kSize);
    std::vector<int16_t> columnClues = std::vector<int16_t>(kClueDepth * kSize);
    std::vector<int16_t> rowMarks = std::vector<int16_t>(kClueDepth * kSize);
    std::vector<int16_t> columnMarks = std::vector<int16_t>(kClueDepth * kSize);
    std::vector<int16_t> rowFlags = std::vector<int16_t>(kSize), columnFlags = std::vector<int16_t>(kSize);
    int32_t quiet = 0, changed = 0, contradiction = 0;
    Surface target{kSide, kSide, 0xFFFFFFFFu};
    Surface glyphs{381, 399, 0}, tiles{235, 294, 0};
    Surface mini{kMiniW, kMiniH, 0};

    PlayArea()
    {
        DllInit();
        glyphs.noise();
        tiles.noise();
        // Every slot holds a clue (one- and two-digit values); cells black, white and open.
        for (int k = 0; k < kClueDepth; ++k)
            for (int i = 0; i < kSize; ++i) {
                rowClues[k * kSize + i] = int16_t((k * 7 + i) % 60 + 1);
                columnClues[k * kSize + i] = int16_t((k * 11 + i) % 60 + 1);
            }
        for (int i = 0; i < kSize * kSize; ++i) {
            cells[i] = int16_t(i * 7 % 5 < 2 ? -1 : i * 7 % 5 < 4 ? 1 : 0);
            rowMarks[i % (kClueDepth * kSize)] = int16_t(i % 9 == 0 ? -1 : 0);
        }
        InitTable(kSize, kSize, kClueDepth, kClueDepth, kCellSize, cells.data(), 1, cells.data());
        Set_YT_Pointer(rowClues.data(), columnClues.data(), rowFlags.data(), columnFlags.data());
        SetCHECHE(rowMarks.data(), columnMarks.data());
        SetPointer(&quiet, &changed, &contradiction);
        SetBitmap(kCellSize);
        Set_hDCVB(&glyphs.dc);
        Set_hDC_Masu(&tiles.dc, 3);
        Set_hDC(&target.dc);
        SetOffset(0, 0);
        SetDotPen(0x808080);
    }
    ~PlayArea() { DllRelease(); }
};

// CPU time of this thread: the machine may be shared, and wall time would charge the ratio
// with other programs' work.
struct ThreadClock {
    using time_point = std::chrono::duration<double>;
    static time_point now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9);
    }
};

// Mean time of clearing a surface with memset, measured in this run.
double memsetSeconds(Surface& s)
{
    using clock = ThreadClock;
    constexpr int kRuns = 20;
    s.clear();
    const auto start = clock::now();
    for (int i = 0; i < kRuns; ++i) {
        s.clear();
        benchmark::ClobberMemory();
    }
    return (clock::now() - start).count() / kRuns;
}

class RatioToMemset {
public:
    explicit RatioToMemset(Surface& s) : memset_(memsetSeconds(s)), start_(ThreadClock::now()) {}
    void report(benchmark::State& state) const
    {
        const double total = (ThreadClock::now() - start_).count();
        state.counters["x_memset"] = total / double(state.iterations()) / memset_;
        state.counters["memset_ms"] = memset_ * 1e3;
    }

private:
    double memset_;
    ThreadClock::time_point start_;
};

void BM_MemsetPlaySurface(benchmark::State& state)
{
    PlayArea area;
    for (auto _ : state) {
        area.target.clear();
        benchmark::ClobberMemory();
    }
}

// The repaint alone, as after the window system has erased the area.
void BM_FullRepaint(benchmark::State& state)
{
    PlayArea area;
    RatioToMemset ratio(area.target);
    for (auto _ : state) {
        cPutNumber3VB(area.rowMarks.data(), area.columnMarks.data());
        benchmark::ClobberMemory();
    }
    ratio.report(state);
}

// What a paint handler does: clear to white, then repaint.
void BM_ClearAndFullRepaint(benchmark::State& state)
{
    PlayArea area;
    RatioToMemset ratio(area.target);
    for (auto _ : state) {
        area.target.clear();
        cPutNumber3VB(area.rowMarks.data(), area.columnMarks.data());
        benchmark::ClobberMemory();
    }
    ratio.report(state);
}

// The pointer moving across the grid: the old row and column drawn plain, the new highlighted.
void BM_MmPutCrossBeam(benchmark::State& state)
{
    PlayArea area;
    Set_gMove(-1);
    int column = 0, row = 0;
    RatioToMemset ratio(area.target);
    for (auto _ : state) {
        mmPut(column, row, 0);
        column = (column + 7) % kSize;
        row = (row + 3) % kSize;
        mmPut(column, row, -1);
        benchmark::ClobberMemory();
    }
    ratio.report(state);
    state.SetLabel("one move = two mmPut calls");
}

void BM_MiniPaint(benchmark::State& state)
{
    PlayArea area;
    RatioToMemset ratio(area.mini);
    for (auto _ : state) {
        MiniPaint(&area.mini.dc, kMiniCell, 0);
        benchmark::ClobberMemory();
    }
    ratio.report(state);
}

} // namespace

BENCHMARK(BM_MemsetPlaySurface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearAndFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MmPutCrossBeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MiniPaint)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
