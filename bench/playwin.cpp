// The play window: start-up to the first painted main window, as a ratio to a minimal Qt
// Widgets program that shows one window (both started as fresh processes in the same run,
// offscreen, each ending right after its first paint; medians over the runs), and a repaint of
// a 100 x 100 puzzle at CellSize 20 through the widget.
#include "app/application.h"
#include "chrome/message_box.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "zemcore.h"

#include "../tests/support/puzzle_factory.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace zem;

namespace {

const char* g_self = nullptr;

// The yardstick: QApplication and one window, ended right after its first paint.
int minimalChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    struct Window : QWidget {
        void paintEvent(QPaintEvent*) override
        {
            if (!painted) {
                painted = true;
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        bool painted = false;
    } window;
    window.resize(494, 432);
    window.show();
    return app.exec();
}

// Milliseconds from starting a child of this program with `mode` until it has ended.
double runChild(const char* mode)
{
    char modeArg[64];
    std::snprintf(modeArg, sizeof modeArg, "--startup-child=%s", mode);
    char* args[] = {const_cast<char*>(g_self), modeArg, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, g_self, nullptr, nullptr, args, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void StartupToFirstPaint(benchmark::State& state)
{
    // The two starts alternate, so that a busy machine slows both alike; the median of the
    // pairs' ratios is the figure least moved by a start that was held up.
    std::vector<double> programs, minimals, ratios;
    for (auto _ : state) {
        const double minimal = runChild("minimal");
        const double program = runChild("program");
        minimals.push_back(minimal);
        programs.push_back(program);
        if (minimal > 0)
            ratios.push_back(program / minimal);
        state.SetIterationTime(program / 1000.0);
    }
    const auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    state.counters["program_ms"] = median(programs);
    state.counters["minimal_ms"] = median(minimals);
    state.counters["ratio"] = median(ratios);
}
BENCHMARK(StartupToFirstPaint)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void Repaint100x100(benchmark::State& state)
{
    PlayWindow window;
    window.setCrossBeam(true);
    window.show();
    PuzzleModel& m = puzzle();
    test::loadPicture(m, 100, 100, test::randomPicture(100, 11));
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 100; ++c)
            m.cell(r, c) = m.solution(r, c) ? Cell::Black : ((r * 7 + c) % 3 == 0 ? Cell::White : Cell::Undetermined);
    window.StartPlay();
    QApplication::processEvents();
    PlayArea* area = window.drawingArea();
    for (auto _ : state) {
        window.Repaint();
        area->repaint();
    }
    state.counters["viewport_w"] = area->viewportSize().width();
    state.counters["viewport_h"] = area->viewportSize().height();
    window.closeWithoutQuestions();
}
BENCHMARK(Repaint100x100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    g_self = argv[0];
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--startup-child=minimal") == 0) {
            int n = 1;
            return minimalChild(n, argv);
        }
        if (std::strcmp(argv[i], "--startup-child=program") == 0) {
            char* only[] = {argv[0], nullptr};
            StartOptions options;
            options.quitAfterFirstPaint = true;
            return runApplication(1, only, options);
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zemlitta"));
    QApplication::setOrganizationName(QStringLiteral("Zemlitta"));
    chrome::installChrome();
    DllInit();
    EnginePictures::instance().load();
    Set_hDC_Masu(EnginePictures::instance().tileSheet(), 0);
    SetDotPen(12632256);
    Set_gMove(-1);
    menuTable().build(QStringLiteral("Zemlitta"), 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DllRelease();
    return 0;
}
