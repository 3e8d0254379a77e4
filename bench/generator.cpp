// Random-puzzle generator: time to a proved, graded puzzle of each difficulty at the dialog's
// sizes (the median and the slowest of 21 seeds, in elapsed and in processor time, which a busy
// machine disturbs less, with the median rounds of line deduction of what was made), and the
// longest stretch between two of the generator's questions whether to go on: the most a
// キャンセル waits. Beside them, in the same run, the generator of the Pattern puzzle of the
// sgt-puzzles collection (sgt-pattern, when installed): its processor time a puzzle and the
// rounds of line deduction our grader counts on its puzzles.
#include "generator/game_grader.h"
#include "generator/puzzle_generator.h"
#include "solving/grade.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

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
    double cpuTotal = 0;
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
            cpuTotal += cpuTimes.back();
            times.push_back(milliseconds(Clock::now() - start));
            failed += puzzle.status != GenerationStatus::Done;
            rounds.push_back(puzzle.grade.rounds);
            attempts.push_back(puzzle.attempts);
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["median_cpu_ms"] = median(cpuTimes);
    state.counters["mean_cpu_ms"] = cpuTotal / double(cpuTimes.size());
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
BENCHMARK(BM_Generate)
    ->ArgsProduct({{50}, {3, 4}})
    ->ArgNames({"side", "grade"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The peer's generator, run as its own process: "sgt-pattern --generate N WxH" prints N puzzle
// descriptions ("WxH:" then the clues of the columns and of the rows, lists separated by '/',
// runs by '.'). Its processor time a puzzle (the children's time, less that of a run making one
// puzzle, which is mostly start-up), and the median rounds of line deduction by our grader.
const char* peerCommand()
{
    static const std::string found = [] {
        for (const char* path : {"/usr/games/sgt-pattern", "/usr/bin/sgt-pattern", "/usr/local/games/sgt-pattern"})
            if (access(path, X_OK) == 0)
                return std::string(path);
        return std::string();
    }();
    return found.empty() ? nullptr : found.c_str();
}

double childrenCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Runs the peer for `count` puzzles; returns its processor time and appends its descriptions.
double runPeer(int count, int side, std::vector<std::string>* descriptions)
{
    const std::string command =
        std::string(peerCommand()) + " --generate " + std::to_string(count) + " " + std::to_string(side) + "x" + std::to_string(side);
    const double before = childrenCpuMilliseconds();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            if (descriptions)
                descriptions->push_back(line);
            line.clear();
        }
    }
    pclose(pipe);
    return childrenCpuMilliseconds() - before;
}

// The clues of one description, or width 0 when it does not read.
zem::DerivedClues peerClues(const std::string& description, int side)
{
    const size_t colon = description.find(':');
    if (colon == std::string::npos)
        return {};
    std::vector<std::vector<int>> lists(1);
    int value = 0;
    for (size_t i = colon + 1; i <= description.size(); ++i) {
        const char c = i < description.size() ? description[i] : '/';
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            continue;
        }
        lists.back().push_back(value);
        value = 0;
        if (c == '/')
            lists.emplace_back();
        else if (c != '.')
            return {};
    }
    lists.pop_back();
    if (lists.size() != size_t(2 * side))
        return {};
    const std::vector<std::vector<int>> columns(lists.begin(), lists.begin() + side), rows(lists.begin() + side, lists.end());
    return zem::packClues(side, side, rows, columns);
}

void BM_Peer(benchmark::State& state)
{
    if (!peerCommand()) {
        state.SkipWithError("sgt-pattern is not installed (Debian package sgt-puzzles)");
        return;
    }
    const int side = int(state.range(0));
    // Enough puzzles a run that its start-up is small beside them.
    const int count = side <= 15 ? 1500 : side <= 20 ? 600 : side <= 25 ? 240 : 80;
    std::vector<std::string> descriptions;
    double perPuzzle = 0;
    for (auto _ : state) {
        descriptions.clear();
        double startUp = runPeer(1, side, nullptr);
        startUp = std::min(startUp, runPeer(1, side, nullptr));
        const double total = runPeer(count, side, &descriptions);
        perPuzzle = std::max(0.0, total - startUp) / count;
    }
    std::vector<int> rounds;
    int unsolved = 0;
    for (const std::string& description : descriptions) {
        const zem::DerivedClues clues = peerClues(description, side);
        if (clues.width == 0)
            continue;
        const zem::LineRounds lines = zem::countLineRounds(clues);
        unsolved += !lines.complete;
        rounds.push_back(lines.rounds);
    }
    if (rounds.empty()) {
        state.SkipWithError("the peer's output did not read");
        return;
    }
    state.counters["mean_cpu_ms"] = perPuzzle;
    state.counters["median_rounds"] = median(rounds);
    state.counters["min_rounds"] = *std::min_element(rounds.begin(), rounds.end());
    state.counters["puzzles"] = double(rounds.size());
    state.counters["not_by_lines"] = unsolved;
}
BENCHMARK(BM_Peer)->Arg(15)->Arg(20)->Arg(25)->Arg(30)->ArgNames({"side"})->Iterations(1)->Unit(benchmark::kMillisecond);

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
