// Puzzle sets: opening the puzzle list of a set of 999 puzzles (every file's start read, the
// window built and painted), and QuickStart from the set list to a painted puzzle.
// Goals: list under 200 ms, QuickStart under 300 ms.
#include "../tests/support/puzzle_factory.h"

#include "chrome/message_box.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "sets/puzzle_list_window.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "puzzle/settings.h"
#include "zemcore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zem;

namespace {

// Points at the temporary folder owned by main; main sets it before makeSet and the benchmarks,
// which all build their paths from it.
QTemporaryDir* g_dir = nullptr;

// A set folder "big" of 999 puzzles of 20 x 20 and a set folder "small" of 12 puzzles of 30 x 30.
QString makeSet(const QString& folderName, const QString& title, int count, int size)
{
    // The folder path ends with a slash so the set and puzzle file names can be appended directly.
    const QString folder = g_dir->path() + QStringLiteral("/パズル/") + folderName + u'/';
    QDir().mkpath(folder);
    WriteSetFileData(folder + SetFileName(QStringLiteral("b")),
                     PuzzleSetFile{SetHeaderForTitle(title), QStringLiteral("b"), 1, count});
    PuzzleModel& m = puzzle();
    // Puzzles are numbered from 1 to count, and puzzle n uses seed n, so the pictures differ from
    // one another but are the same on every run.
    for (int n = 1; n <= count; ++n) {
        test::loadPicture(m, size, size, test::randomPicture(size, uint32_t(n)), QStringLiteral("問題 %1 の絵").arg(n));
        // The mask repeats every 16 puzzles; puzzle 17 gets 1 again.
        m.solvedByMask = uint16_t(n % 16);
        PuzzleWriteArgs args;
        args.cells = GridRef(m.cellGrid);
        args.solution = GridRef(m.solutionGrid);
        QFile f(folder + PuzzleFileName(QStringLiteral("b"), n));
        f.open(QIODevice::WriteOnly);
        f.write(EncodePuzzle(m, args, 0));
    }
    // The global puzzle is emptied so the last generated picture does not carry over into the
    // benchmarks.
    puzzle() = PuzzleModel{};
    return folder;
}

void PuzzleListOf999(benchmark::State& state)
{
    const QString folder = g_dir->path() + QStringLiteral("/パズル/big/");
    SetPosition set;
    set.inSet = true;
    set.setFilePath = folder + SetFileName(QStringLiteral("b"));
    set.folderAndBase = folder + QStringLiteral("b");
    // Number 500 lies near the middle of the 999 puzzles.
    set.currentNumber = 500;
    set.count = 999;
    set.header = SetHeaderForTitle(QStringLiteral("Big"));
    set.baseName = QStringLiteral("b");
    for (auto _ : state) {
        PuzzleListWindow list;
        list.showPuzzles(set);
        // Grabbing the window into an image forces it to be built and painted, so that work falls
        // inside the timed loop.
        QImage shot = list.grab().toImage(); // built and painted
        benchmark::DoNotOptimize(shot.constBits());
    }
}
BENCHMARK(PuzzleListOf999)->Unit(benchmark::kMillisecond);

void QuickStartToPaintedPuzzle(benchmark::State& state)
{
    PlayWindow window;
    window.show();
    QApplication::processEvents();
    const QString root = g_dir->path() + QStringLiteral("/パズル");
    // Stored once before the loop, so every iteration reads the same setting.
    settings().writeText(Setting::PuzzleSetName, QStringLiteral("Small"));
    for (auto _ : state) {
        // The set list, the set chosen, its puzzle list, the puzzle chosen, then read and painted.
        PuzzleListWindow list(&window);
        list.showSets(root);
        list.choose();
        list.choose();
        window.openPuzzlePath(list.set().setFilePath);
        QImage shot = window.drawingArea()->grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
        // Returning to the main menu is not timed; it only brings the window back to the same
        // state for the next iteration.
        state.PauseTiming();
        window.ReturnToMainMenu();
        state.ResumeTiming();
    }
    window.hide();
}
BENCHMARK(QuickStartToPaintedPuzzle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(APPLICATION_TITLE);
    QApplication::setOrganizationName(APPLICATION_TITLE);
    chrome::installChrome();
    DllInit();
    EnginePictures::instance().load();
    menuTable().build(APPLICATION_TITLE, 5);
    // The folder and all generated sets live until main returns and are removed with it.
    QTemporaryDir dir;
    g_dir = &dir;
    // Both sets are written before the benchmarks start, so generating the files is never timed.
    makeSet(QStringLiteral("big"), QStringLiteral("Big"), 999, 20);
    makeSet(QStringLiteral("small"), QStringLiteral("Small"), 12, 30);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Pairs with DllInit above, after every benchmark has finished.
    DllRelease();
    return 0;
}
