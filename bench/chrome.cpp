// Cost of the skinned chrome: one full repaint of a window frame (title, strips, corners,
// menu bar, title text) at the main-menu size and at a full 1024 x 768 work area, and
// building a three-button message box (measuring, layout, buttons) without showing it.
#include "chrome/message_box.h"
#include "chrome/skin.h"
#include "chrome/skinned_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace zem::chrome;

namespace {

class FrameOnly : public SkinnedWindow {
public:
    FrameOnly()
        : SkinnedWindow(Kind::Main)
    {
        setTitle(QStringLiteral("Zemlitta - 春の花畑"));
    }
};

void FrameRepaint(benchmark::State& state)
{
    FrameOnly w;
    w.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    w.show();
    QImage target(w.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(FrameRepaint)->Args({494, 432})->Args({1024, 768})->Unit(benchmark::kMicrosecond);

void MessageBoxBuild(benchmark::State& state)
{
    for (auto _ : state) {
        MsgBoxEx box(QStringLiteral("パズルが変更されています。\r保存しますか？"), QString(), 51);
        benchmark::DoNotOptimize(box.geometryPlan().window);
    }
}
BENCHMARK(MessageBoxBuild)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Skin::instance().select(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
