// The drawing editor at 100 x 100 (cell size 10 on a 1920 x 1200 offscreen screen): a full
// repaint of the grid through the window, and a verification of a drawn picture that line
// logic solves, end to end with the live drawing on (from the command to the result message).
#include "chrome/message_box.h"
#include "chrome/messages.h"
#include "editors/drawing/drawing_window.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "solving/verification.h"
#include "zemcore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <random>

using namespace zem;

namespace {

// Answers every message at once, as if OK were pressed.
class InstantPresenter final : public MessagePresenter {
public:
    int present(const QString& text, const QString&, int) override
    {
        last = text;
        return MsgResult::Ok;
    }
    QString last;
};

std::vector<int16_t> randomPicture(uint32_t seed)
{
    std::mt19937 rng(seed);
    std::bernoulli_distribution isBlack(0.7);
    std::vector<int16_t> p(100 * 100);
    for (auto& v : p)
        v = isBlack(rng) ? -1 : 0;
    return p;
}

// The first of a fixed series of random 100 x 100 pictures that line logic alone verifies.
std::vector<int16_t> lineSolvablePicture()
{
    SearchMemory memory;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        auto p = randomPicture(500 + seed);
        Verification v(memory);
        v.setClues(deriveClues(p.data(), 100, 100, 100));
        v.options().useContradiction = false;
        if (v.run().verdict == VerificationVerdict::SolvedByLines)
            return p;
    }
    return {};
}

std::unique_ptr<DrawingWindow> openEditor(const std::vector<int16_t>& picture)
{
    PuzzleModel& m = puzzle();
    m.Reset();
    m.width = 100;
    m.height = 100;
    auto window = std::make_unique<DrawingWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 100; ++c)
            window->picture().setMono(c, r, picture[size_t(r) * 100 + c]);
    window->Repaint();
    QApplication::processEvents();
    return window;
}

void RepaintEditor100x100(benchmark::State& state)
{
    auto window = openEditor(randomPicture(7));
    QWidget* canvas = window->findChild<DrawingCanvas*>();
    for (auto _ : state) {
        window->Repaint();
        canvas->repaint();
    }
    state.counters["cell_size"] = window->cellSize();
    state.counters["too_large"] = window->gridTooLarge() ? 1 : 0;
}
BENCHMARK(RepaintEditor100x100)->Unit(benchmark::kMillisecond);

void VerifyDrawnLineSolvable100x100(benchmark::State& state)
{
    static const std::vector<int16_t> picture = lineSolvablePicture();
    if (picture.empty()) {
        state.SkipWithError("no line-solvable picture in the series");
        return;
    }
    InstantPresenter presenter;
    setMessagePresenter(&presenter);
    auto window = openEditor(picture);
    for (auto _ : state)
        window->runCommand(DrawCmd::VerifyStart);
    state.counters["solved"] = presenter.last.startsWith(QStringLiteral("パズルとして成立しました。")) ? 1 : 0;
    state.counters["cell_size"] = window->cellSize();
    setMessagePresenter(nullptr);
}
BENCHMARK(VerifyDrawnLineSolvable100x100)->Unit(benchmark::kMillisecond);

// A failed verification of a random 100 x 100 picture (half black, no trials) with its
// explanation: the bounded count of solutions that finds the second one.
void ExplainFailedVerification100x100(benchmark::State& state)
{
    InstantPresenter presenter;
    setMessagePresenter(&presenter);
    settings().writeTruth(Setting::MouseHairi, false);
    std::mt19937 rng(42);
    std::bernoulli_distribution isBlack(0.5);
    std::vector<int16_t> picture(100 * 100);
    for (auto& v : picture)
        v = isBlack(rng) ? -1 : 0;
    auto window = openEditor(picture);
    for (auto _ : state)
        window->runCommand(DrawCmd::VerifyStart);
    state.counters["second_solution"] = presenter.last.contains(QStringLiteral("別解があります")) ? 1 : 0;
    state.counters["differing_cells"] =
        double(std::count(window->differingCells().begin(), window->differingCells().end(), 1));
    settings().writeTruth(Setting::MouseHairi, true);
    setMessagePresenter(nullptr);
}
BENCHMARK(ExplainFailedVerification100x100)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // A screen large enough for a 100 x 100 grid at cell size 10.
    const QString config = QDir::temp().filePath(QStringLiteral("zem_bench_drawing_screen.json"));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1200,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zemlitta"));
    QApplication::setOrganizationName(QStringLiteral("Zemlitta"));
    chrome::installChrome();
    DllInit();
    EnginePictures::instance().load();
    Set_hDC_Masu(EnginePictures::instance().tileSheet(), 0);
    menuTable().build(APPLICATION_TITLE, 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DllRelease();
    return 0;
}
