// The picture-import dialog on a 4000 x 3000 photograph for a 100 x 100 puzzle: opening it
// (the picture reduced to one pixel per cell, both boxes drawn) and one live step of the
// threshold scroll bar (threshold, preview box redrawn), which must follow the thumb.
#include "pictures/picture_preview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

using namespace zem;

namespace {

// A photograph stand-in: smooth gradients with fine noise, so no step is trivially uniform.
QImage photograph()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QRadialGradient g(QPointF(1800, 1300), 2200);
    g.setColorAt(0, QColor(250, 210, 120));
    g.setColorAt(0.5, QColor(90, 140, 200));
    g.setColorAt(1, QColor(20, 40, 30));
    p.fillRect(image.rect(), g);
    p.end();
    uint32_t state = 12345;
    for (int y = 0; y < image.height(); y += 3) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); x += 3) {
            state = state * 1664525u + 1013904223u;
            line[x] ^= (state >> 24) & 0x1F1F1Fu;
        }
    }
    return image;
}

const QImage& source()
{
    static const QImage image = photograph();
    return image;
}

void BM_PreviewOpen(benchmark::State& state)
{
    for (auto _ : state) {
        PicturePreview dialog(nullptr, source(), 100, 100, QStringLiteral("画像の読み込み"));
        benchmark::DoNotOptimize(dialog.result().constBits());
    }
}
BENCHMARK(BM_PreviewOpen)->Unit(benchmark::kMillisecond);

void BM_PreviewThresholdStep(benchmark::State& state)
{
    PicturePreview dialog(nullptr, source(), 100, 100, QStringLiteral("画像の読み込み"));
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        dialog.setThreshold(value);
        benchmark::DoNotOptimize(dialog.result().constBits());
    }
}
BENCHMARK(BM_PreviewThresholdStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    source();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
