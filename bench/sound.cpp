// Sound benchmarks on the system's default audio output (a PulseAudio null sink serves on a
// machine without speakers; with no audio device at all they are skipped).
//  - EffectLatency: a mouse press on a widget whose handler plays an effect, to the moment the
//    audio sink takes the effect's first samples. Plain, and with the background music playing.
//  - MusicCpu: this process's CPU time while a background loop plays, as % of one core.
//  - UserMusicOpen: opening a user's music file up to its first samples, for a short file read
//    whole and for a 2 GB one played from the disk (sparse: its size costs no disk space);
//    with the growth of this process's peak memory. Needs no audio device.
#include "sound/qt_sound_output.h"
#include "sound/sound_service.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <ctime>

using namespace zem;

namespace {

const QString kSoundFolder = QStringLiteral(ZEM_BUILD_DATA_DIR "/sound/");

// A cell that plays the row-move effect when pressed, as the clue-entry editor does.
class PressCell : public QWidget {
public:
    explicit PressCell(SoundService& service) : service_(service) { resize(20, 20); }

protected:
    void mousePressEvent(QMouseEvent*) override { service_.playEffect(SoundIndex::Yoko); }

private:
    SoundService& service_;
};

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Runs the event loop for `ms` milliseconds, sleeping between events as the game does.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void EffectLatency(benchmark::State& state)
{
    QtSoundOutput output;
    if (!output.hasDevice()) {
        state.SkipWithError("no audio device");
        return;
    }
    SoundService service(output, kSoundFolder, [] { return true; });
    output.preload(service.effectFile(QStringLiteral("YOKO")));
    const bool withMusic = state.range(0) != 0;
    PressCell cell(service);
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (withMusic) {
            service.playLoop(kSoundFolder + QStringLiteral("play01.wav"));
            spin(60);
        } else {
            service.stopAll();
            spin(20);
        }
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::sendEvent(&cell, &press);
        while (output.firstReadDelayNs() < 0 && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        worstMs = std::max(worstMs, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    service.stopAll();
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(EffectLatency)->Arg(0)->Arg(1)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void MusicCpu(benchmark::State& state)
{
    QtSoundOutput output;
    if (!output.hasDevice()) {
        state.SkipWithError("no audio device");
        return;
    }
    SoundService service(output, kSoundFolder, [] { return true; });
    double percent = 0;
    for (auto _ : state) {
        service.playLoop(kSoundFolder + QStringLiteral("title01.wav"));
        spin(500); // the stream settles
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        spin(10000);
        percent = 100.0 * (cpuSeconds() - cpu0) / (double(wall.nsecsElapsed()) * 1e-9);
        service.stopAll();
    }
    state.counters["cpu_percent_of_one_core"] = percent;
}
BENCHMARK(MusicCpu)->Iterations(1)->Unit(benchmark::kSecond);

long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

void UserMusicOpen(benchmark::State& state)
{
    const qint64 dataBytes = state.range(0) << 20;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("music.wav"));
    {
        auto le = [](quint32 v, int n) {
            QByteArray b;
            for (int i = 0; i < n; ++i)
                b.append(char((v >> (8 * i)) & 0xFF));
            return b;
        };
        const QByteArray fmt = le(1, 2) + le(2, 2) + le(44100, 4) + le(44100 * 4, 4) + le(4, 2) + le(16, 2);
        const QByteArray head = QByteArray("RIFF") + le(quint32(36 + dataBytes), 4) + "WAVE" + "fmt " + le(16, 4)
            + fmt + "data" + le(quint32(dataBytes), 4);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(head) != head.size() || !f.resize(head.size() + dataBytes)) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    const long rssBefore = peakRssKb();
    for (auto _ : state) {
        const auto wave = ReadWaveFile(path);
        WaveSource source;
        source.setWave(std::make_shared<const WaveData>(*wave), true);
        char first[4096];
        benchmark::DoNotOptimize(source.read(first, sizeof first));
    }
    state.counters["peak_rss_growth_mb"] = double(peakRssKb() - rssBefore) / 1024.0;
}
BENCHMARK(UserMusicOpen)->Arg(4)->Arg(2048)->Unit(benchmark::kMillisecond);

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
