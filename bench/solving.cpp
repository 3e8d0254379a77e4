// Solver benchmarks: the verification (time inside the solver) on the shared bench puzzles and
// on random pictures, with the eight techniques in every pass as the drawing editor runs it and
// with the complete line pass alone as zemsolve runs it; the verification and the solution count
// on puzzles with a single black cell in every row and column (n! solutions: they must give up
// within their bounds); one pass over a 100 x 100 grid (from scratch, and after a single changed
// cell against a full pass over the same settled grid: with the techniques, with the complete
// pass to its end, and as a single complete line pass); the hint's two silent runs on a
// half-solved 100 x 100 grid; the wall time of zemsolve on the 5 x 10 dancer, and its own time on
// three small bench puzzles (a fresh process each); the time to a verdict (verification, count and
// clause search, as zemsolve runs them) on puzzles with several solutions, on 100 x 100 random
// pictures at 50 % and on chains of L-shaped pieces that only the count decides, and the count's
// time per probe and per line on those chains; the clause search alone on random pictures of
// 50 x 50 to 100 x 100 and on a mostly known 400 x 400 one; the time to give up on 200 x 200 and
// 400 x 400 random pictures; a 400 x 400 line-solvable picture, and the cost per line visited on
// line-solvable pictures of 50 to 512 cells a side.
#include "solving/clause_search.h"
#include "solving/clue_derivation.h"
#include "solving/hint_runs.h"
#include "solving/solution_count.h"
#include "solving/solution_verdict.h"
#include "solving/verification.h"
#include "solving/verification_input.h"
#include "solving_support.h"

#include "zemcore.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace zem;

std::vector<int16_t> randomPicture(int width, int height, double black, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::bernoulli_distribution isBlack(black);
    std::vector<int16_t> p(size_t(width) * size_t(height));
    for (auto& v : p)
        v = isBlack(rng) ? -1 : 0;
    return p;
}

DerivedClues randomClues(int size, double black, uint32_t seed)
{
    const auto p = randomPicture(size, size, black, seed);
    return deriveClues(p.data(), size, size, size);
}

// Runs the verification once per iteration; the reported time is the solver's own. Without
// techniques every pass settles with the complete line pass alone.
void runVerification(benchmark::State& state, const DerivedClues& clues, bool trials, bool techniques = true)
{
    SearchMemory memory;
    VerificationReport last;
    for (auto _ : state) {
        Verification v(memory);
        v.setClues(clues);
        v.options().useContradiction = trials;
        v.options().techniques = techniques;
        last = v.run();
        state.SetIterationTime(double(last.solverNanoseconds) * 1e-9);
    }
    state.counters["solved"] = isSolved(last.verdict) ? 1 : 0;
    state.counters["trials"] = double(last.trials);
    state.counters["byPasses"] = double(last.cellsByPasses);
    state.counters["byTrials"] = double(last.cellsByTrials);
    state.counters["gaveUp"] = last.gaveUp ? 1 : 0;
}

void runVerdict(benchmark::State& state, const DerivedClues& clues, const std::vector<int16_t>& knownSolution = {},
                bool seek = true);

// False, with the reason on stderr, when the bench folder is missing, empty or holds a file that
// does not load: the figures would otherwise quietly leave those puzzles out.
bool registerBenchPuzzles()
{
    const QDir dir(QStringLiteral(ZEM_BENCH_PUZZLE_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.non")}, QDir::Files);
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_solving: no bench puzzles (*.non) in %s\n", ZEM_BENCH_PUZZLE_DIR);
        return false;
    }
    for (const QString& f : files) {
        VerificationInput input;
        QString error;
        if (!loadVerificationInput(dir.filePath(f), input, &error)) {
            std::fprintf(stderr, "bench_solving: cannot load %s: %s\n", qPrintable(dir.filePath(f)),
                         qPrintable(error));
            return false;
        }
        const std::string name = "Verify/" + QFileInfo(f).completeBaseName().toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [clues = input.clues](benchmark::State& s) {
            runVerification(s, clues, true);
        })->UseManualTime()->Unit(benchmark::kMillisecond);
        const std::string settle = "VerifyCompletePass/" + QFileInfo(f).completeBaseName().toStdString();
        benchmark::RegisterBenchmark(settle.c_str(), [clues = input.clues](benchmark::State& s) {
            runVerification(s, clues, true, false);
        })->UseManualTime()->Unit(benchmark::kMillisecond);
        // The time to a verdict from the clues alone, as zemsolve gives it.
        const std::string verdict = "VerdictBench/" + QFileInfo(f).completeBaseName().toStdString();
        benchmark::RegisterBenchmark(verdict.c_str(), [clues = input.clues](benchmark::State& s) {
            runVerdict(s, clues);
        })->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    return true;
}

void registerRandomPictures()
{
    for (int size : {25, 50, 75, 100}) {
        for (int percent : {50, 60}) {
            const DerivedClues clues = randomClues(size, percent / 100.0, uint32_t(size * 1000 + percent));
            for (bool trials : {false, true}) {
                for (bool techniques : {true, false}) {
                    const std::string name = std::string(techniques ? "VerifyRandom/" : "VerifyRandomCompletePass/") +
                                             std::to_string(size) + "x" + std::to_string(size) + "/" +
                                             std::to_string(percent) + "pct" + (trials ? "/trials" : "/lines");
                    auto* b = benchmark::RegisterBenchmark(name.c_str(), [clues, trials, techniques](benchmark::State& s) {
                        runVerification(s, clues, trials, techniques);
                    });
                    b->UseManualTime()->Unit(benchmark::kMillisecond);
                    if (trials && size == 100)
                        b->Iterations(1);
                }
            }
        }
    }
}

// The first of a fixed series of 100 x 100 pictures that line logic alone verifies.
DerivedClues lineSolvable100()
{
    SearchMemory memory;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        const DerivedClues clues = randomClues(100, 0.7, 500 + seed);
        Verification v(memory);
        v.setClues(clues);
        v.options().useContradiction = false;
        if (v.run().verdict == VerificationVerdict::SolvedByLines)
            return clues;
    }
    return {};
}

void BM_VerifyLineSolvable100(benchmark::State& state)
{
    static const DerivedClues clues = lineSolvable100();
    if (clues.width == 0) {
        state.SkipWithError("no line-solvable picture in the series");
        return;
    }
    runVerification(state, clues, false);
}
BENCHMARK(BM_VerifyLineSolvable100)->UseManualTime()->Unit(benchmark::kMillisecond);

// The clause search's verdict as a number of solutions (2: several, 1: one, 0: none, -1: not known).
int solutionsOf(const ClauseSearchResult& found)
{
    switch (found.verdict) {
    case ClauseVerdict::Several:
        return 2;
    case ClauseVerdict::Unique:
        return 1;
    case ClauseVerdict::None:
        return 0;
    case ClauseVerdict::Unknown:
        break;
    }
    return -1;
}

// The time to a verdict as zemsolve gives it: the verification with the complete line pass alone,
// then, when it fails without having met two solutions, the solution count up to two and the
// clause search when the count ends at its bound or after kCountWorkPerCellFirst
// (from the count's solution, unguided, when it found one; the count goes on when it decides
// nothing); on grids
// of kClauseSearchFirstCells or more, or of kKnownSolutionClauseFirstCells or more with a known
// solution, the clause search first, and the count only when it decides nothing (with the
// handover's short bound after a give-up on kClauseSearchFirstCells or more); the time is all
// together.
// Counters: solutions (2: several, 1: exactly one, 0: none, -1: not known), conflicts of the
// clause search.
void runVerdict(benchmark::State& state, const DerivedClues& clues, const std::vector<int16_t>& knownSolution,
                bool seek)
{
    ClauseSearchOptions options;
    options.knownSolution = knownSolution;
    SearchMemory memory;
    int solutions = -1;
    int64_t conflicts = 0;
    bool bySeek = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Verification v(memory);
        v.setClues(clues);
        v.options().techniques = false;
        v.options().seekSolutions = seek;
        const VerificationReport report = v.run();
        bySeek = report.solutionsBySeek;
        conflicts = 0;
        if (isSolved(report.verdict)) {
            solutions = 1;
        } else if (report.severalSolutions()) {
            solutions = 2;
        } else {
            solutions = -1;
            bool clauseRun = false;
            const int64_t cells = int64_t(clues.width) * clues.height;
            if (cells >= kClauseSearchFirstCells || (!knownSolution.empty() && cells >= kKnownSolutionClauseFirstCells)) {
                const ClauseSearchResult found = clauseSearch(clues, v.grid(), options);
                solutions = solutionsOf(found);
                conflicts = found.conflicts;
                clauseRun = true;
            }
            if (solutions < 0) {
                SolutionCountWatch counted;
                SolutionCount count = countSolutions(clues, 2, 50000, v.grid(), &counted,
                                                     countWorkOnGrid(cells, clauseRun && cells < kClauseSearchFirstCells
                                                                                ? kCountWorkLimit
                                                                                : std::min(kCountWorkLimit, kCountWorkPerCellFirst * uint64_t(cells))));
                solutions = count.finished || count.solutions >= 2 ? count.solutions : -1;
                if (solutions < 0 && !clauseRun) {
                    ClauseSearchOptions handed = options;
                    if (handed.knownSolution.empty() && !counted.solutions.empty())
                        handed.knownSolution = counted.solutions[0];
                    handed.guided = handed.knownSolution.empty();
                    const ClauseSearchResult found = clauseSearch(clues, v.grid(), handed);
                    solutions = solutionsOf(found);
                    conflicts = found.conflicts;
                    if (solutions < 0 && count.gaveUp) {
                        count = countSolutions(clues, 2, 50000, v.grid(), nullptr, countWorkOnGrid(cells, kCountWorkLimit));
                        solutions = count.finished || count.solutions >= 2 ? count.solutions : -1;
                    }
                }
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["solutions"] = solutions;
    state.counters["conflicts"] = double(conflicts);
    state.counters["bySeek"] = bySeek ? 1 : 0; // the search for two solutions among the trials found them
}

// Puzzles with several solutions: a verdict of "several" must come as fast as a proof of one.
// Random 20 x 20 pictures at 40 % whose second solutions hide behind line logic and single-cell
// trials, random 30 x 30 and 36 x 36 pictures at 30 %, a 30 x 30 picture with a block of four
// cells that can be mirrored, and two diagonal cells in a 10 x 10 grid.
void registerAmbiguousPictures()
{
    for (uint32_t seed : {901u, 934u, 958u}) {
        const auto p = randomPicture(20, 20, 0.4, seed);
        const DerivedClues clues = deriveClues(p.data(), 20, 20, 20);
        benchmark::RegisterBenchmark(("VerdictAmbiguous/random20x20/" + std::to_string(seed)).c_str(),
                                     [clues](benchmark::State& s) { runVerdict(s, clues); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        // The same without the search for two solutions: the trials to their end, then the count.
        benchmark::RegisterBenchmark(("VerdictAmbiguous/random20x20/" + std::to_string(seed) + "/trialsThenCount").c_str(),
                                     [clues](benchmark::State& s) { runVerdict(s, clues, {}, false); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // Line logic decides little of these, and the search for two solutions makes many choices.
    for (const auto& [size, seed] : {std::pair{30, 3001u}, std::pair{30, 3002u}, std::pair{36, 3601u}, std::pair{36, 3602u}}) {
        const auto p = randomPicture(size, size, 0.3, seed);
        const DerivedClues clues = deriveClues(p.data(), size, size, size);
        benchmark::RegisterBenchmark(("VerdictAmbiguous/random" + std::to_string(size) + "x" + std::to_string(size) +
                                      "/30pct/" + std::to_string(seed))
                                         .c_str(),
                                     [clues](benchmark::State& s) { runVerdict(s, clues); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    {
        // A dense random picture whose rows 14 and 15 and columns 14 and 15 hold only one
        // diagonal of the 2 x 2 block where they cross: the other diagonal fits the clues too.
        std::vector<int16_t> p = randomPicture(30, 30, 0.75, 4711);
        for (size_t i = 0; i < 30; ++i)
            p[14 * 30 + i] = p[15 * 30 + i] = p[i * 30 + 14] = p[i * 30 + 15] = 0;
        p[14 * 30 + 14] = p[15 * 30 + 15] = -1;
        const DerivedClues clues = deriveClues(p.data(), 30, 30, 30);
        benchmark::RegisterBenchmark("VerdictAmbiguous/mirrorBlock30x30",
                                     [clues](benchmark::State& s) { runVerdict(s, clues); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    {
        std::vector<int16_t> p(100, 0);
        p[0] = p[11] = -1;
        const DerivedClues clues = deriveClues(p.data(), 10, 10, 10);
        benchmark::RegisterBenchmark("VerdictAmbiguous/twoDiagonalCells10x10",
                                     [clues](benchmark::State& s) { runVerdict(s, clues); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

// A chain of n L-shaped pieces on a (2n + 1)-square grid (see hookedChainPicture): unique, but
// line logic and single-cell trials decide nothing, and the count must search every other
// placement of the chain. The time to a verdict grows about sevenfold with every piece.
DerivedClues dominoChainClues(int n)
{
    return test::cluesOf(test::hookedChainPicture(n), 2 * n + 1, 2 * n + 1);
}

void registerDominoChains()
{
    for (int n : {5, 6, 7, 8}) {
        const DerivedClues clues = dominoChainClues(n);
        auto* b = benchmark::RegisterBenchmark(("VerdictDominoChain/" + std::to_string(n)).c_str(),
                                               [clues](benchmark::State& s) { runVerdict(s, clues); });
        b->UseManualTime()->Unit(benchmark::kMillisecond);
        if (n >= 7)
            b->Iterations(1);
    }
}

// The count's unit of work on the domino chains: its processor time divided by its probes (one
// complete line pass each, inside a trial, where short lines meet cells they met before) and by
// the lines those visited.
void BM_CountProbeCost(benchmark::State& state)
{
    const DerivedClues clues = dominoChainClues(int(state.range(0)));
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    uint64_t probes = 0, lines = 0;
    int64_t cpuNanoseconds = 0;
    for (auto _ : state) {
        ZemSolverStats before{}, after{};
        GetSolverStats(&before);
        const int64_t start = cpuNow();
        const SolutionCount count = countSolutions(clues, 2, 50000);
        const int64_t spent = cpuNow() - start;
        GetSolverStats(&after);
        if (!count.finished || count.solutions != 1)
            state.SkipWithError("the chain's count did not end with one solution");
        cpuNanoseconds += spent;
        probes += after.completePasses - before.completePasses;
        lines += after.linesVisited - before.linesVisited;
        state.SetIterationTime(double(spent) * 1e-9);
    }
    state.counters["probes"] = double(probes) / double(state.iterations());
    state.counters["us_per_probe"] = probes > 0 ? double(cpuNanoseconds) / 1e3 / double(probes) : 0.0;
    state.counters["ns_per_line"] = lines > 0 ? double(cpuNanoseconds) / double(lines) : 0.0;
}
BENCHMARK(BM_CountProbeCost)->Arg(5)->Arg(6)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100 x 100 random pictures at 50 % from fixed seeds: line logic decides nothing, and the
// verification and the count end at their bounds; the clause search decides or ends at its own.
// With the picture given as a known solution (as zemsolve --known-solution uses the one a file
// carries, and the drawing editor its drawing), the search only looks for a second one: also at 60 %.
void registerRandomVerdicts()
{
    for (uint32_t seed : {1u, 2u}) {
        const DerivedClues clues = randomClues(100, 0.5, 77000 + seed);
        benchmark::RegisterBenchmark(("VerdictRandom/100x100/50pct/" + std::to_string(seed)).c_str(),
                                     [clues](benchmark::State& s) { runVerdict(s, clues); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (int percent : {50, 60}) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            const auto picture = randomPicture(100, 100, percent / 100.0, 77000 + uint32_t(percent) * 10 + seed);
            const DerivedClues clues = deriveClues(picture.data(), 100, 100, 100);
            const std::string name =
                "VerdictRandomKnown/100x100/" + std::to_string(percent) + "pct/" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(), [clues, picture](benchmark::State& s) { runVerdict(s, clues, picture); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// The clause search alone (encoding, beliefs and solver; its own CPU time) on random pictures from
// fixed seeds, 50 x 50 to 100 x 100 at 50 % and 60 %. Counters: solutions as above, conflicts.
void registerClauseSearches()
{
    for (int size : {50, 75, 100}) {
        for (int percent : {50, 60}) {
            for (uint32_t seed : {1u, 2u}) {
                const DerivedClues clues = randomClues(size, percent / 100.0, uint32_t(size * 1000 + percent * 10) + seed);
                const std::string name = "ClauseSearchRandom/" + std::to_string(size) + "x" + std::to_string(size) + "/" +
                                         std::to_string(percent) + "pct/" + std::to_string(seed);
                benchmark::RegisterBenchmark(name.c_str(), [clues](benchmark::State& s) {
                    ClauseSearchResult found;
                    for (auto _ : s)
                        found = clauseSearch(clues);
                    s.counters["solutions"] = solutionsOf(found);
                    s.counters["conflicts"] = double(found.conflicts);
                })->Iterations(1)->Unit(benchmark::kMillisecond);
            }
        }
    }
    // A 400 x 400 picture at 70 % known but for every sixteenth row: the encoding holds only the
    // run starts the known cells leave open. Counters: variables and clauses encoded.
    {
        const auto picture = randomPicture(400, 400, 0.7, 470000);
        const DerivedClues clues = deriveClues(picture.data(), 400, 400, 400);
        std::vector<int16_t> start(picture.size());
        for (size_t i = 0; i < picture.size(); ++i)
            start[i] = (i / 400) % 16 == 0 ? 0 : picture[i] == -1 ? -1 : 1;
        benchmark::RegisterBenchmark("ClauseSearchMostlyKnown/400x400/70pct", [clues, start](benchmark::State& s) {
            ClauseSearchResult found;
            for (auto _ : s)
                found = clauseSearch(clues, start);
            s.counters["solutions"] = solutionsOf(found);
            s.counters["variables"] = double(found.variables);
            s.counters["clauses"] = double(found.clauses);
        })->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    // Giving up on big random pictures at 50 % from the clues alone, as zemsolve does (the time
    // to "not known"): the clause search at 200 x 200 ends at its conflict bound, at 400 x 400 its
    // encoding would pass the bound on variables; the count keeps its 100 x 100 bound on work.
    for (int size : {200, 400}) {
        const DerivedClues clues = randomClues(size, 0.5, uint32_t(size * 1000 + 500));
        const std::string name = "VerdictGivesUp/" + std::to_string(size) + "x" + std::to_string(size) + "/50pct";
        benchmark::RegisterBenchmark(name.c_str(), [clues](benchmark::State& s) { runVerdict(s, clues); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

// The first of a fixed series of 400 x 400 pictures at 80 % that line logic alone verifies: lines
// of 400 cells, past what a 128-bit word holds.
DerivedClues lineSolvable400()
{
    SearchMemory memory;
    for (uint32_t seed = 1; seed < 50; ++seed) {
        const DerivedClues clues = randomClues(400, 0.8, 400000 + seed);
        Verification v(memory);
        v.setClues(clues);
        v.options().useContradiction = false;
        v.options().techniques = false;
        if (v.run().verdict == VerificationVerdict::SolvedByLines)
            return clues;
    }
    return {};
}

void BM_VerifyLineSolvable400(benchmark::State& state)
{
    static const DerivedClues clues = lineSolvable400();
    if (clues.width == 0) {
        state.SkipWithError("no line-solvable picture in the series");
        return;
    }
    runVerification(state, clues, false, false);
}
BENCHMARK(BM_VerifyLineSolvable400)->UseManualTime()->Unit(benchmark::kMillisecond);

// The growth of the cost per line with the length of the lines: line-solvable pictures at 80 %
// of 50 to 400 cells a side (the first of a fixed series that line logic alone verifies), the
// verification with the complete line pass alone, its time divided by the lines it visited.
void BM_LineCostBySide(benchmark::State& state)
{
    const int side = int(state.range(0));
    DerivedClues clues;
    SearchMemory memory;
    for (uint32_t seed = 1; seed < 50 && clues.width == 0; ++seed) {
        const DerivedClues candidate = randomClues(side, 0.8, uint32_t(side) * 1000 + seed);
        Verification v(memory);
        v.setClues(candidate);
        v.options().useContradiction = false;
        v.options().techniques = false;
        if (v.run().verdict == VerificationVerdict::SolvedByLines)
            clues = candidate;
    }
    if (clues.width == 0) {
        state.SkipWithError("no line-solvable picture in the series");
        return;
    }
    uint64_t lines = 0;
    int64_t nanoseconds = 0;
    // The thread's processor time over the whole verification (with its final check of the solved
    // grid): steadier than the solver's wall time on a shared machine.
    int64_t cpuNanoseconds = 0;
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    for (auto _ : state) {
        Verification v(memory);
        v.setClues(clues);
        v.options().useContradiction = false;
        v.options().techniques = false;
        ZemSolverStats before{}, after{};
        GetSolverStats(&before);
        const int64_t cpuStart = cpuNow();
        const VerificationReport report = v.run();
        cpuNanoseconds += cpuNow() - cpuStart;
        GetSolverStats(&after);
        lines += after.linesVisited - before.linesVisited;
        nanoseconds += report.solverNanoseconds;
        state.SetIterationTime(double(report.solverNanoseconds) * 1e-9);
    }
    state.counters["lines"] = double(lines) / double(state.iterations());
    state.counters["us_per_line"] = lines > 0 ? double(nanoseconds) / 1e3 / double(lines) : 0.0;
    state.counters["cpu_us_per_line"] = lines > 0 ? double(cpuNanoseconds) / 1e3 / double(lines) : 0.0;
}
BENCHMARK(BM_LineCostBySide)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Arg(512)->UseManualTime()->Unit(benchmark::kMillisecond);

// A single black cell in every row and every column (a diagonal): n! solutions, and neither line
// logic nor a single trial decides any cell. The verification and the solution count must end
// with their bounded "not solved" verdict: these figures are how long that takes.
DerivedClues permutationClues(int n)
{
    std::vector<int16_t> p(size_t(n) * size_t(n), 0);
    for (int i = 0; i < n; ++i)
        p[size_t(i) * size_t(n) + size_t(i)] = -1;
    return deriveClues(p.data(), n, n, n);
}

void BM_VerifyPermutation(benchmark::State& state)
{
    runVerification(state, permutationClues(int(state.range(0))), true);
}
BENCHMARK(BM_VerifyPermutation)->Arg(100)->Arg(200)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CountPermutation(benchmark::State& state)
{
    const DerivedClues clues = permutationClues(int(state.range(0)));
    SolutionCount count;
    for (auto _ : state)
        count = countSolutions(clues, 2, 50000);
    state.counters["solutions"] = count.solutions;
    state.counters["finished"] = count.finished ? 1 : 0;
    state.counters["gaveUp"] = count.gaveUp ? 1 : 0;
    state.counters["branchings"] = double(count.nodes);
}
BENCHMARK(BM_CountPermutation)->Arg(100)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Engine arrays for one 100 x 100 puzzle.
struct Bound {
    explicit Bound(const DerivedClues& c) : clues(c)
    {
        const size_t n = size_t(c.width) * size_t(c.height);
        cells.assign(n, 0);
        shadow.assign(n, 0);
        rowFlags.assign(size_t(c.height), 0);
        columnFlags.assign(size_t(c.width), 0);
        rowShadow = rowFlags;
        columnShadow = columnFlags;
        rows = c.rowClues;
        columns = c.columnClues;
        InitTable(c.width, c.height, c.rowClueDepth, c.columnClueDepth, 20, cells.data(), 1, shadow.data());
        SetPointer(&quiet, &changed, &contradiction);
        Set_YT_Pointer(rows.data(), columns.data(), rowFlags.data(), columnFlags.data());
        arrays = {c.width, c.height, cells.data(), rowFlags.data(), columnFlags.data(),
                  rowShadow.data(), columnShadow.data(), &quiet, &changed, &contradiction};
    }
    DerivedClues clues;
    std::vector<int16_t> cells, shadow, rows, columns, rowFlags, columnFlags, rowShadow, columnShadow;
    int32_t quiet = -1, changed = 0, contradiction = 0;
    SolverArrays arrays;
};

void BM_TechniquePass100(benchmark::State& state)
{
    Bound b(randomClues(100, 0.6, 4242));
    SearchMemory memory;
    SolverDriver driver(b.arrays, memory);
    for (auto _ : state) {
        std::fill(b.cells.begin(), b.cells.end(), int16_t(0));
        std::fill(b.rowFlags.begin(), b.rowFlags.end(), int16_t(0));
        std::fill(b.columnFlags.begin(), b.columnFlags.end(), int16_t(0));
        ZeroInit(); // the cells were cleared behind the solver's back: every line is queued again
        driver.techniquePass();
        benchmark::DoNotOptimize(b.cells.data());
    }
    int64_t decided = 0;
    for (int16_t c : b.cells)
        decided += c != 0;
    state.counters["decided"] = double(decided);
}
BENCHMARK(BM_TechniquePass100)->Unit(benchmark::kMicrosecond);

// A 100 x 100 picture that line logic leaves mostly open, settled by passes until nothing
// changes. At 64 % black its lines hold a few decided cells each, so that a full pass works on
// every line (a picture with nothing decided would make the full pass a run over empty lines,
// which the complete pass settles without tables).
struct Settled {
    Settled() : picture(randomPicture(100, 100, 0.64, 9191)), b(deriveClues(picture.data(), 100, 100, 100)),
                driver(b.arrays, memory)
    {
        ZeroInit();
        do
            driver.techniquePass();
        while (b.changed != 0 && b.contradiction == 0);
        for (size_t i = 0; i < b.cells.size(); ++i)
            if (b.cells[i] == 0)
                open.push_back(int32_t(i));
    }
    std::vector<int16_t> picture;
    Bound b;
    SearchMemory memory;
    SolverDriver driver;
    std::vector<int32_t> open;
};

// One pass, timed: kind 1 the eight techniques and the complete pass, 0 the complete pass to
// its end, 2 a single complete line pass (cLineSolve).
int64_t nanosecondsOf(SolverDriver& driver, int64_t kind = 1)
{
    driver.setTechniques(kind == 1);
    const auto start = std::chrono::steady_clock::now();
    if (kind == 2)
        cLineSolve();
    else
        driver.techniquePass();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// One pass after a single cell changed (set to its picture's value inside a trail, undone after).
void BM_PassAfterOneChangedCell100(benchmark::State& state)
{
    Settled s;
    if (s.open.empty()) {
        state.SkipWithError("the picture is solved by line logic");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        const int32_t cell = s.open[next++ % s.open.size()];
        TrailOpen();
        PutBlock(cell % 100, cell / 100, s.picture[size_t(cell)] == -1 ? -1 : 1);
        state.SetIterationTime(double(nanosecondsOf(s.driver, state.range(0))) * 1e-9);
        TrailUndo(nullptr);
    }
    state.counters["open"] = double(s.open.size());
}
// Arg 1: the eight techniques and the complete pass; 0: the complete pass alone, to its end; 2: a
// single complete line pass.
BENCHMARK(BM_PassAfterOneChangedCell100)->Arg(1)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A full pass over the same settled grid, bound anew before each pass: every line queued and
// nothing known of it beforehand (what the solver kept of the lines belongs to the old binding),
// nothing left to decide.
void BM_FullPassSettled100(benchmark::State& state)
{
    Settled s;
    for (auto _ : state) {
        Set_YT_Pointer(s.b.rows.data(), s.b.columns.data(), s.b.rowFlags.data(), s.b.columnFlags.data());
        state.SetIterationTime(double(nanosecondsOf(s.driver, state.range(0))) * 1e-9);
    }
}
BENCHMARK(BM_FullPassSettled100)->Arg(1)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// zemsolve from start to exit on the 5 x 10 dancer, as a user runs it.
void BM_ZemsolveWallDancer(benchmark::State& state)
{
    std::string tool = ZEM_ZEMSOLVE_PATH;
    std::string file = ZEM_BENCH_PUZZLE_DIR "/webpbn-00001-dancer.non";
    std::string quiet = "--no-count";
    char* args[] = {tool.data(), quiet.data(), file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, args, environ) != 0) {
            state.SkipWithError("zemsolve could not be started");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_ZemsolveWallDancer)->UseRealTime()->Unit(benchmark::kMillisecond);

// zemsolve's own time to a verdict ("time in total"), each run a fresh process as the side-by-side
// comparisons run it, on the small bench puzzles: there the solver's set-up and its first pass
// over cold memory are most of the time.
void BM_ZemsolveOwnTime(benchmark::State& state, const char* name)
{
    const std::string command = std::string("'") + ZEM_ZEMSOLVE_PATH + "' '" + ZEM_BENCH_PUZZLE_DIR + "/" + name + ".non'";
    for (auto _ : state) {
        FILE* out = popen(command.c_str(), "r");
        if (!out) {
            state.SkipWithError("zemsolve could not be started");
            break;
        }
        char line[512];
        double ms = -1;
        while (std::fgets(line, sizeof line, out))
            if (const char* at = std::strstr(line, "time in total: "))
                ms = std::atof(at + 15);
        pclose(out);
        if (ms < 0) {
            state.SkipWithError("zemsolve printed no time in total");
            break;
        }
        state.SetIterationTime(ms * 1e-3);
    }
}
BENCHMARK_CAPTURE(BM_ZemsolveOwnTime, dancer, "webpbn-00001-dancer")
    ->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ZemsolveOwnTime, skid, "webpbn-00021-skid")
    ->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ZemsolveOwnTime, cat, "webpbn-00006-cat")
    ->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// A player's grid with half of the cells of the picture marked correctly.
std::vector<int16_t> halfSolved(const std::vector<int16_t>& picture, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::bernoulli_distribution reveal(0.5);
    std::vector<int16_t> cells(picture.size(), 0);
    for (size_t i = 0; i < picture.size(); ++i)
        if (reveal(rng))
            cells[i] = picture[i] == -1 ? -1 : 1;
    return cells;
}

void BM_HintErrorTest100(benchmark::State& state)
{
    const auto picture = randomPicture(100, 100, 0.6, 777);
    Bound b(deriveClues(picture.data(), 100, 100, 100));
    const auto player = halfSolved(picture, 778);
    bool wrong = false;
    for (auto _ : state) {
        b.cells = player; // the hint's snapshot put back (same buffer, no reallocation)
        wrong = hintErrorTest(b.arrays);
    }
    state.counters["contradiction"] = wrong ? 1 : 0;
}
BENCHMARK(BM_HintErrorTest100)->Unit(benchmark::kMicrosecond);

void BM_HintNextStep100(benchmark::State& state)
{
    const auto picture = randomPicture(100, 100, 0.6, 777);
    Bound b(deriveClues(picture.data(), 100, 100, 100));
    const auto player = halfSolved(picture, 778);
    bool decided = false;
    for (auto _ : state) {
        b.cells = player;
        decided = hintNextStep(b.arrays);
    }
    state.counters["decided"] = decided ? 1 : 0;
}
BENCHMARK(BM_HintNextStep100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!registerBenchPuzzles())
        return 1;
    registerRandomPictures();
    registerAmbiguousPictures();
    registerRandomVerdicts();
    registerDominoChains();
    registerClauseSearches();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
