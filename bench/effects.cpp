// Completion effects on a 100 x 100 puzzle at CellSize 20: how much of each frame's time the
// drawing takes. The waits do not sleep here: a clock made of this thread's CPU time plus the
// waits it skipped stands in for the real one, so each frame's time is what the game's wait
// gives it (or its drawing, when that is longer). A present callback copies each presented
// area to a second surface, as the program's repaint puts it on screen.
//   draw_share_mean / draw_share_max: drawing over frame time, mean and worst frame
//   frames, frame_ms_mean, draw_us_mean, effect_s (length of the effect on the game's clock)
#include "zemcore.h"
#include "render/present.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kSize = 100;
constexpr int kClueDepth = 10;
constexpr int kCellSize = 20;
constexpr int kSide = (kClueDepth + kSize) * kCellSize + 2;

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

struct Surface {
    std::vector<uint32_t> pixels;
    ZemDC dc;
    Surface(int w, int h, uint32_t fill) : pixels(size_t(w) * h, fill), dc{pixels.data(), w, h, w} {}
};

// Game time = CPU time of this thread + the waits skipped so far.
class MeasuringClock final : public zem::FrameClock {
public:
    double nowMs() override { return threadCpuMs() + skipped_; }
    void sleepUntilMs(double moment) override
    {
        const double now = nowMs();
        const double draw = threadCpuMs() - lastCpu_;
        if (moment > now)
            skipped_ += moment - now;
        const double end = std::max(moment, now);
        const double frame = end - lastEnd_;
        // A wait that presents nothing (its moment passed while nothing was drawn) is no frame.
        if (frame > 0 && presented) {
            shareSum_ += draw / frame;
            shareMax_ = std::max(shareMax_, draw / frame);
            frameSum_ += frame;
            drawSum_ += draw;
            ++frames_;
        }
        lastEnd_ = end;
        lastCpu_ = threadCpuMs();
        presented = false;
    }
    bool presented = false;
    void start()
    {
        skipped_ = shareSum_ = shareMax_ = frameSum_ = drawSum_ = 0;
        frames_ = 0;
        presented = false;
        lastCpu_ = threadCpuMs();
        lastEnd_ = nowMs();
        begin_ = lastEnd_;
    }
    void report(benchmark::State& state) const
    {
        state.counters["frames"] = double(frames_);
        state.counters["draw_share_mean"] = frames_ ? shareSum_ / double(frames_) : 0;
        state.counters["draw_share_max"] = shareMax_;
        state.counters["frame_ms_mean"] = frames_ ? frameSum_ / double(frames_) : 0;
        state.counters["draw_us_mean"] = frames_ ? drawSum_ * 1e3 / double(frames_) : 0;
        state.counters["effect_s"] = (lastEnd_ - begin_) / 1e3;
    }

private:
    double skipped_ = 0, lastCpu_ = 0, lastEnd_ = 0, begin_ = 0;
    double shareSum_ = 0, shareMax_ = 0, frameSum_ = 0, drawSum_ = 0;
    long frames_ = 0;
};

struct Screen {
    Surface* from;
    MeasuringClock* clock = nullptr;
    Surface copy{kSide, kSide, 0};
};
void presentCopy(void* user, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto* s = static_cast<Screen*>(user);
    s->clock->presented = true;
    for (int32_t row = y; row < y + h; ++row)
        std::memcpy(&s->copy.pixels[size_t(row) * kSide + x], &s->from->pixels[size_t(row) * kSide + x],
                    size_t(w) * sizeof(uint32_t));
}

struct FinishedPuzzle {
    std::vector<int16_t> cells = std::vector<int16_t>(kSize * kSize);
    Surface target{kSide, kSide, 0xFFFFFFFFu};
    Surface tiles{235, 294, 0};
    Screen screen{&target};

    FinishedPuzzle()
    {
        DllInit();
        for (size_t i = 0; i < tiles.pixels.size(); ++i)
            tiles.pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        // A picture with large shapes and noise: about half the cells black.
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c) {
                const int dx = c - 50, dy = r - 50;
                const bool disc = dx * dx + dy * dy < 35 * 35;
                cells[size_t(r) * kSize + c] = int16_t(disc != ((c * 7 + r * 13) % 11 == 0) ? -1 : 1);
            }
        InitTable(kSize, kSize, kClueDepth, kClueDepth, kCellSize, cells.data(), 1, cells.data());
        SetBitmap(kCellSize);
        Set_hDC_Masu(&tiles.dc, 3);
        Set_hDC(&target.dc);
        SetOffset(0, 0);
        ZemSetPresentCallback(presentCopy, &screen);
    }
    ~FinishedPuzzle()
    {
        ZemSetPresentCallback(nullptr, nullptr);
        DllRelease();
    }
};

void runEffect(benchmark::State& state, const std::function<void()>& effect)
{
    FinishedPuzzle puzzle;
    MeasuringClock clock;
    puzzle.screen.clock = &clock;
    zem::setFrameClock(&clock);
    for (auto _ : state) {
        clock.start();
        effect();
        benchmark::ClobberMemory();
    }
    clock.report(state);
    zem::setFrameClock(nullptr);
}

void BM_cMove(benchmark::State& s) { runEffect(s, [] { cMove(); }); }
void BM_cSlide(benchmark::State& s) { runEffect(s, [] { cSlide(); }); }
void BM_cSlideT(benchmark::State& s) { runEffect(s, [] { cSlideT(); }); }
void BM_cRand(benchmark::State& s) { runEffect(s, [] { cRand(); }); }
void BM_CrossLine(benchmark::State& s) { runEffect(s, [] { CrossLine(); }); }
void BM_DownDown(benchmark::State& s) { runEffect(s, [] { DownDown(); }); }
void BM_cDoubleSlide(benchmark::State& s) { runEffect(s, [] { cDoubleSlide(); }); }
void BM_OpenSide(benchmark::State& s) { runEffect(s, [] { OpenSide(); }); }
void BM_cNaname(benchmark::State& s) { runEffect(s, [] { cNaname(); }); }
void BM_RectMini(benchmark::State& s) { runEffect(s, [] { RectMini(); }); }
void BM_cRevRev5(benchmark::State& s) { runEffect(s, [] { cRevRev(5); }); }

} // namespace

BENCHMARK(BM_cMove)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cSlide)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cSlideT)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cRand)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownDown)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cDoubleSlide)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSide)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cNaname)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectMini)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cRevRev5)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
