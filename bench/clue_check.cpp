// The check the clue-entry editor runs after a save (one solution, none or several): its time on
// random pictures of 25 x 25 to 100 x 100, dense ones (mostly unique) and half-filled ones
// (several solutions or a search that reaches its bounds). It must stay well under a second.
#include "editors/clues/clue_check.h"
#include "puzzle/puzzle_model.h"
#include "solving/clue_derivation.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace zem;

namespace {

PuzzleModel typedPuzzle(int size, double density, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::bernoulli_distribution isBlack(density);
    std::vector<int16_t> picture(size_t(size) * size);
    for (auto& v : picture)
        v = isBlack(rng) ? -1 : 0;
    const DerivedClues d = deriveClues(picture.data(), size, size, size);
    PuzzleModel m;
    m.Allocate(size, size, d.rowClueDepth, d.columnClueDepth);
    m.rowClues = d.rowClues;
    m.columnClues = d.columnClues;
    return m;
}

void BM_CheckClues(benchmark::State& state)
{
    const int size = int(state.range(0));
    const double density = double(state.range(1)) / 100.0;
    const PuzzleModel m = typedPuzzle(size, density, 42);
    ClueCheck check = ClueCheck::NotKnown;
    for (auto _ : state) {
        check = checkClues(m);
        benchmark::DoNotOptimize(check);
    }
    state.SetLabel(check == ClueCheck::OneSolution        ? "one"
                   : check == ClueCheck::SeveralSolutions ? "several"
                   : check == ClueCheck::NoSolution       ? "none"
                                                          : "not known");
}
BENCHMARK(BM_CheckClues)
    ->ArgsProduct({{25, 50, 100}, {70, 50}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
