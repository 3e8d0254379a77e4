// Thumbnails for file managers, which must end within a second on any input: the largest puzzle
// the thumbnailer still draws (400 x 400 with 8 clue slots per line, scaled to 256 pixels), a
// 30 x 30 puzzle, a 100 x 100 drawing, and the inputs it refuses (a valid 1000 x 1000 puzzle,
// 16 MB of garbage); then the thumbnailer program from start to exit on the largest puzzle.
#include "puzzle/drawing_file.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "sharing/thumbnail.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

QByteArray puzzleFile(int side, int depth)
{
    zem::PuzzleModel m;
    m.Allocate(side, side, depth, depth);
    // Every line: depth runs of 1 (as many as fit), the same for rows and columns.
    for (int k = 0; k < depth; ++k) {
        for (int i = 0; i < side; ++i) {
            m.rowClue(k, i) = 1;
            m.columnClue(k, i) = 1;
        }
    }
    zem::PuzzleWriteArgs args;
    args.isNew = true;
    args.cells = zem::GridRef(m.cellGrid);
    return zem::EncodePuzzle(m, args, 0);
}

void thumbnailOf(benchmark::State& state, const QByteArray& bytes, const QString& path, bool drawn)
{
    for (auto _ : state) {
        const QImage image = zem::fileThumbnail(bytes, path, 256, {});
        if (image.isNull() == drawn) {
            state.SkipWithError("unexpected result");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ThumbnailLargestPuzzle(benchmark::State& state)
{
    thumbnailOf(state, puzzleFile(400, 8), QStringLiteral("large.pz3"), true);
}
BENCHMARK(BM_ThumbnailLargestPuzzle)->Unit(benchmark::kMillisecond);

void BM_ThumbnailPuzzle30(benchmark::State& state)
{
    thumbnailOf(state, puzzleFile(30, 8), QStringLiteral("small.pz3"), true);
}
BENCHMARK(BM_ThumbnailPuzzle30)->Unit(benchmark::kMillisecond);

void BM_ThumbnailDrawing100(benchmark::State& state)
{
    zem::DrawingFileData d;
    d.width = d.height = 100;
    for (size_t i = 0; i < d.color.size(); ++i)
        d.color[i] = int16_t(i % 16);
    thumbnailOf(state, zem::EncodeDrawing(d), QStringLiteral("drawing.mo3"), true);
}
BENCHMARK(BM_ThumbnailDrawing100)->Unit(benchmark::kMillisecond);

void BM_ThumbnailRefusedHugePuzzle(benchmark::State& state)
{
    thumbnailOf(state, puzzleFile(1000, 1), QStringLiteral("huge.pz3"), false);
}
BENCHMARK(BM_ThumbnailRefusedHugePuzzle)->Unit(benchmark::kMillisecond);

void BM_ThumbnailRefusedGarbage(benchmark::State& state)
{
    QByteArray garbage(16 * 1024 * 1024, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char(uint32_t(i) * 2654435761u >> 24);
    garbage[0] = char(0x89), garbage[1] = 0x42, garbage[2] = 0x72, garbage[3] = 0x51; // a puzzle's signature
    thumbnailOf(state, garbage, QStringLiteral("garbage.pz3"), false);
}
BENCHMARK(BM_ThumbnailRefusedGarbage)->Unit(benchmark::kMillisecond);

// zemthumbnail from start to exit on the largest puzzle it draws, as a file manager runs it.
void BM_ThumbnailerWallLargestPuzzle(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("large.pz3"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(puzzleFile(400, 8)) < 0) {
        state.SkipWithError("cannot write the puzzle");
        return;
    }
    file.close();
    std::string tool = ZEM_ZEMTHUMBNAIL_PATH, size = "-s", pixels = "256";
    std::string in = QFile::encodeName(input).toStdString();
    std::string out = QFile::encodeName(dir.filePath(QStringLiteral("large.png"))).toStdString();
    char* args[] = {tool.data(), size.data(), pixels.data(), in.data(), out.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("zemthumbnail could not be started");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("zemthumbnail failed");
            break;
        }
    }
}
BENCHMARK(BM_ThumbnailerWallLargestPuzzle)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
