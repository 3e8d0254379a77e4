// Playing on a 100 x 100 puzzle in the real play window (offscreen): the latency of one cell
// change from a button press on the drawing area until the cell is drawn in the window's image
// (engine call, clue check and redraw, panel texts), with CrossBeam on; and the hint command
// from the error test to its question.
#include "chrome/messages.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_controller.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/startup.h"

#include "../tests/support/puzzle_factory.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zem;

// Answers every question with No, so the hint stops at its question.
class NoPresenter final : public MessagePresenter {
public:
    int present(const QString&, const QString&, int style) override
    {
        ++count;
        return (style & 15) == 4 || (style & 15) == 3 ? MsgResult::No : MsgResult::Ok;
    }
    int count = 0;
};

struct Playing {
    NoPresenter presenter;
    std::unique_ptr<PlayWindow> window;

    Playing()
    {
        setMessagePresenter(&presenter);
        program().flags.autoCheck = true;
        program().flags.sound = false;
        test::loadPicture(puzzle(), 100, 100, [](int r, int c) { return test::ringsPicture(r, c, 100, 100); });
        window = std::make_unique<PlayWindow>();
        window->setCrossBeam(true);
        window->show();
        window->StartPlay();
    }
    ~Playing()
    {
        window.reset();
        setMessagePresenter(nullptr);
    }

    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        PlayArea* area = window->drawingArea();
        QMouseEvent e(type, QPointF(pos), area->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
    }
};

// One press per iteration on the next cell of the visible part of the grid: move, press and
// release, alternating black and white passes so that every press changes its cell.
void BM_PressToCellDrawn(benchmark::State& state)
{
    Playing p;
    const int cs = p.window->cellSize();
    const PuzzleModel& m = puzzle();
    const QSize view = p.window->drawingArea()->viewportSize();
    const int columns = std::min(m.width, view.width() / cs - m.rowClueDepth);
    const int rows = std::min(m.height, view.height() / cs - m.columnClueDepth);
    const int cells = std::max(1, columns * rows);
    int64_t i = 0;
    for (auto _ : state) {
        const int k = int(i % cells);
        const bool white = (i / cells) % 2 == 1;
        const QPoint pos((m.rowClueDepth + k % columns) * cs + cs / 2, (m.columnClueDepth + k / columns) * cs + cs / 2);
        const Qt::MouseButton button = white ? Qt::RightButton : Qt::LeftButton;
        p.send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        p.send(QEvent::MouseButtonPress, pos, button, button);
        p.send(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
        ++i;
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_PressToCellDrawn)->Unit(benchmark::kMicrosecond);

// The hint on the untouched 100 x 100 puzzle up to its question (answered No).
void BM_Hint100(benchmark::State& state)
{
    Playing p;
    for (auto _ : state) {
        p.window->controller().forgetLastHint();
        p.window->controller().hint();
    }
    state.counters["messages"] = double(p.presenter.count) / double(state.iterations());
}
BENCHMARK(BM_Hint100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zemlitta"));
    QApplication::setOrganizationName(QStringLiteral("Zemlitta"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
