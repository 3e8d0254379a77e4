// Random-puzzle generator: time to a proved, graded puzzle of each difficulty at the dialog's
// sizes (the median and the slowest of 21 seeds, in elapsed and in processor time, which a busy
// machine disturbs less, with the median rounds of line deduction of what was made), and the
// longest stretch between two of the generator's questions whether to go on: the most a
// キャンセル waits.
#include "generator/game_grader.h"
#include "generator/puzzle_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace zem::gen;
using Clock = std::chrono::steady_clock;

constexpr int kSeeds = 21;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Processor time of this thread, in milliseconds.
double threadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_Generate(benchmark::State& state)
{
    GenerationRequest request;
    request.width = request.height = int32_t(state.range(0));
    request.difficulty = int(state.range(1));
    const GradeFunction grader = gameGradeFunction();
    std::vector<double> times, cpuTimes;
    std::vector<int> rounds, attempts;
    int failed = 0;
    for (auto _ : state) {
        times.clear();
        cpuTimes.clear();
        rounds.clear();
        attempts.clear();
        for (int i = 0; i < kSeeds; ++i) {
            request.seed = "BENCH" + std::to_string(i);
            const auto start = Clock::now();
            const double cpuStart = threadMilliseconds();
            const GeneratedPuzzle puzzle = generatePuzzle(request, grader);
            cpuTimes.push_back(threadMilliseconds() - cpuStart);
            times.push_back(milliseconds(Clock::now() - start));
            failed += puzzle.status != GenerationStatus::Done;
            rounds.push_back(puzzle.grade.rounds);
            attempts.push_back(puzzle.attempts);
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["median_cpu_ms"] = median(cpuTimes);
    state.counters["max_cpu_ms"] = *std::max_element(cpuTimes.begin(), cpuTimes.end());
    state.counters["median_rounds"] = median(rounds);
    state.counters["median_attempts"] = median(attempts);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Generate)
    ->ArgsProduct({{5, 10, 15, 20, 25, 30}, {1, 2, 3, 4}})
    ->ArgNames({"side", "grade"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generate)->Args({50, 4})->ArgNames({"side", "grade"})->Iterations(1)->Unit(benchmark::kMillisecond);

// The longest time between two questions of the generator, over several seeds.
void BM_StopLatency(benchmark::State& state)
{
    GenerationRequest request;
    request.width = request.height = int32_t(state.range(0));
    request.difficulty = int(state.range(1));
    const GradeFunction grader = gameGradeFunction();
    double longest = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            request.seed = "STOP" + std::to_string(i);
            Clock::time_point last = Clock::now();
            GenerationHooks hooks;
            hooks.keepGoing = [&] {
                const Clock::time_point now = Clock::now();
                longest = std::max(longest, milliseconds(now - last));
                last = now;
                return true;
            };
            generatePuzzle(request, grader, hooks);
            longest = std::max(longest, milliseconds(Clock::now() - last));
        }
    }
    state.counters["longest_gap_ms"] = longest;
}
BENCHMARK(BM_StopLatency)
    ->Args({30, 4})
    ->Args({50, 3})
    ->Args({50, 4})
    ->ArgNames({"side", "grade"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
