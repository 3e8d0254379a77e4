// Reading and writing a 100 x 100 puzzle with 50 clue slots per line: the whole file path
// (ReadPuzzle / WritePuzzle through the file system) and the byte format alone.
#include "chrome/messages.h"
#include "puzzle/puzzle_file.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A 100 x 100 picture with its clues; depth 50 on both sides.
zem::PuzzleModel bigPuzzle()
{
    // Every call seeds its generator with 5, so each benchmark and each run works on the same
    // picture, clues and bytes.
    zem::PuzzleModel m;
    // Fifty clue slots per side are enough for any line: in 100 cells a run needs a white cell
    // after it unless it ends the line, so a line holds at most 50 runs.
    m.Allocate(100, 100, 50, 50);
    std::mt19937 rng(5);
    for (auto& v : m.solutionGrid)
        v = int16_t(rng() % 2);
    for (int r = 0; r < 100; ++r) {
        int slot = 0, run = 0;
        // The loop goes one step past the last cell so that a run reaching the edge is still
        // written; a row ending in three black cells gets its clue 3 at c == 100.
        for (int c = 0; c <= 100; ++c) {
            if (c < 100 && m.solution(r, c)) { ++run; continue; }
            // Clues fill slots from the first slot upward, in the order the runs appear from the
            // left.
            if (run) { m.rowClue(slot++, r) = int16_t(run); run = 0; }
        }
    }
    for (int c = 0; c < 100; ++c) {
        int slot = 0, run = 0;
        for (int r = 0; r <= 100; ++r) {
            if (r < 100 && m.solution(r, c)) { ++run; continue; }
            if (run) { m.columnClue(slot++, c) = int16_t(run); run = 0; }
        }
    }
    // The player's cells cycle through -1, 0 and 1 by index (k = 0 gives -1, k = 1 gives 0, k = 2
    // gives 1), so all three states are encoded.
    for (size_t k = 0; k < m.cellGrid.size(); ++k)
        m.cellGrid[k] = int16_t(int(k % 3) - 1);
    m.hintComment = QStringLiteral("ベンチマーク用の大きなパズル");
    m.answerComment = QStringLiteral("答え");
    m.authorName = QStringLiteral("作者");
    return m;
}

// The mark pointers point into m's own arrays, so the returned arguments are only usable while m
// lives and its mark arrays are not reallocated.
zem::PuzzleWriteArgs argsFor(const zem::PuzzleModel& m)
{
    zem::PuzzleWriteArgs a;
    a.cells = m.cellGrid;
    a.solution = m.solutionGrid;
    a.rowMarks = m.rowClueMarks.data();
    a.columnMarks = m.columnClueMarks.data();
    a.level = 3;
    return a;
}

// Returns 1 for every message without showing anything, so a message raised by the file code does
// not stop the run.
class SilentPresenter final : public zem::MessagePresenter {
public:
    int present(const QString&, const QString&, int) override { return 1; }
};

void BM_EncodePuzzle(benchmark::State& state)
{
    // The puzzle and arguments are built once, outside the loop, so only the encoding is timed.
    const zem::PuzzleModel m = bigPuzzle();
    const auto args = argsFor(m);
    for (auto _ : state)
        benchmark::DoNotOptimize(zem::EncodePuzzle(m, args, 0));
}
BENCHMARK(BM_EncodePuzzle)->Unit(benchmark::kMicrosecond);

void BM_ParsePuzzle(benchmark::State& state)
{
    const zem::PuzzleModel m = bigPuzzle();
    // Encoded once before the loop; each iteration parses the same bytes into a fresh model, so no
    // parse starts from an earlier result.
    const QByteArray bytes = zem::EncodePuzzle(m, argsFor(m), 0);
    for (auto _ : state) {
        zem::PuzzleModel out;
        if (zem::ParsePuzzle(bytes, out) != zem::PuzzleParse::Ok)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(out.cellGrid.data());
    }
    // Reports throughput as the encoded size times the number of parses.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParsePuzzle)->Unit(benchmark::kMicrosecond);

void BM_WritePuzzleFile(benchmark::State& state)
{
    SilentPresenter silent;
    zem::setMessagePresenter(&silent);
    QTemporaryDir dir;
    // The global puzzle is filled first because argsFor points the mark arrays into it, and they
    // must stay valid for every write.
    zem::puzzle() = bigPuzzle();
    const auto args = argsFor(zem::puzzle());
    // The same path is used each iteration, so every write replaces the file left by the one
    // before.
    const QString path = dir.filePath(QStringLiteral("big.pz3"));
    for (auto _ : state)
        if (!zem::WritePuzzle(path, args))
            state.SkipWithError("write failed");
    // The presenter is removed before the local one is destroyed, so the global never points at a
    // dead object.
    zem::setMessagePresenter(nullptr);
}
BENCHMARK(BM_WritePuzzleFile)->Unit(benchmark::kMicrosecond);

void BM_ReadPuzzleFile(benchmark::State& state)
{
    SilentPresenter silent;
    zem::setMessagePresenter(&silent);
    QTemporaryDir dir;
    zem::puzzle() = bigPuzzle();
    const QString path = dir.filePath(QStringLiteral("big.pz3"));
    // The file is written once, before the loop, so only reading is timed.
    zem::WritePuzzle(path, argsFor(zem::puzzle()));
    for (auto _ : state)
        if (zem::ReadPuzzle(path))
            state.SkipWithError("read failed");
    zem::setMessagePresenter(nullptr);
}
BENCHMARK(BM_ReadPuzzleFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Only a core application is made, since these benchmarks touch bytes and files but no window.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
