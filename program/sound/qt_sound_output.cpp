#include "sound/qt_sound_output.h"

#include "puzzle/file_io.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace zem {

namespace {
// Audio the sink holds ahead of the speaker: small, so a new sound starts quickly, yet large
// enough that a busy user-interface thread does not make the music stutter.
constexpr int kBufferMs = 60;
// Files up to this size are kept decoded after their first play.
constexpr qsizetype kKeepBytes = 4 * 1024 * 1024;
} // namespace

// ------------------------------------------------------------------ WaveSource

WaveSource::WaveSource(QObject* parent)
    : QIODevice(parent)
{
    // Unbuffered: a new sound must not queue behind what the device buffered of the old one.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void WaveSource::setWave(std::shared_ptr<const WaveData> wave, bool loop)
{
    wave_ = std::move(wave);
    loop_ = loop;
    position_ = 0;
    firstReadNs_ = -1;
    since_.start();
    file_.close();
    // A long file is read as it plays; one that cannot be opened any more stays silent.
    if (wave_ && wave_->stream && OpenRegularFile(wave_->stream->path, file_).failed())
        wave_.reset();
}

void WaveSource::clear()
{
    wave_.reset();
    file_.close();
    position_ = 0;
}

qint64 WaveSource::durationMs() const { return wave_ ? wave_->durationMs() : 0; }

bool WaveSource::finished() const
{
    return !wave_ || (!loop_ && position_ >= wave_->pcmBytes());
}

qint64 WaveSource::bytesAvailable() const
{
    if (!wave_ || wave_->empty())
        return QIODevice::bytesAvailable();
    if (loop_)
        return std::numeric_limits<int>::max();
    return wave_->pcmBytes() - position_ + QIODevice::bytesAvailable();
}

qint64 WaveSource::readData(char* data, qint64 maxSize)
{
    if (!wave_ || wave_->empty() || maxSize <= 0)
        return 0;
    if (firstReadNs_ < 0)
        firstReadNs_ = since_.nsecsElapsed();
    const qint64 total = wave_->pcmBytes();
    qint64 written = 0;
    while (written < maxSize) {
        if (position_ >= total) {
            if (!loop_)
                break;
            position_ = 0;
        }
        const qint64 n = std::min(maxSize - written, total - position_);
        qint64 got = n;
        if (wave_->stream)
            got = readStream(data + written, n);
        else
            std::memcpy(data + written, wave_->pcm.constData() + position_, size_t(n));
        if (got <= 0)
            break; // the file went away or was cut: what was read is all there is
        written += got;
        position_ += got;
    }
    return written;
}

qint64 WaveSource::readStream(char* out, qint64 count)
{
    const WaveData::Stream& stream = *wave_->stream;
    if (!stream.from24) {
        if (!file_.seek(stream.offset + position_))
            return -1;
        return file_.read(out, count);
    }
    // Whole 16-bit samples out, from whole 24-bit samples in.
    const qint64 samples = std::min<qint64>(count / 2, 64 * 1024);
    if (samples == 0)
        return -1;
    if (!file_.seek(stream.offset + position_ / 2 * 3))
        return -1;
    scratch_.resize(samples * 3);
    const qint64 got = file_.read(scratch_.data(), samples * 3);
    if (got < 3)
        return -1;
    Keep16Of24(scratch_.constData(), got, out);
    return got / 3 * 2;
}

// ------------------------------------------------------------------ QtSoundOutput

QtSoundOutput::QtSoundOutput(Device device, QObject* parent)
    : QObject(parent)
{
    if (device == Device::System)
        device_ = QMediaDevices::defaultAudioOutput();
    endTimer_.setSingleShot(true);
    connect(&endTimer_, &QTimer::timeout, this, &QtSoundOutput::endFinishedSound);
}

QtSoundOutput::~QtSoundOutput()
{
    stop();
}

std::shared_ptr<const WaveData> QtSoundOutput::load(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return nullptr;
    if (const auto it = kept_.constFind(file); it != kept_.constEnd()) {
        if (it->size == info.size() && it->modified == info.lastModified())
            return it->wave;
    }
    std::optional<WaveData> wave = ReadWaveFile(file);
    if (!wave || wave->empty())
        return nullptr;
    auto shared = std::make_shared<const WaveData>(std::move(*wave));
    if (shared->pcmBytes() <= kKeepBytes)
        kept_.insert(file, Kept{shared, info.size(), info.lastModified()});
    return shared;
}

void QtSoundOutput::preload(const QString& file)
{
    if (hasDevice())
        load(file);
}

bool QtSoundOutput::play(const QString& file, bool loop)
{
    if (!hasDevice())
        return false;
    // A new sound ends the old one, even when the new one cannot be played.
    stop();
    auto wave = load(file);
    if (!wave || !device_.isFormatSupported(wave->format))
        return false;
    // Every sound gets a stream of its own: restarting a stopped stream is not reliable
    // (it may keep draining the old sound), and a new one starts as quickly.
    source_ = new WaveSource(this);
    source_->setWave(wave, loop);
    sink_ = new QAudioSink(device_, wave->format, this);
    sink_->setBufferSize(wave->format.bytesForDuration(kBufferMs * 1000));
    sink_->start(source_);
    if (sink_->error() != QAudio::NoError) {
        stop();
        return false;
    }
    // Not at once when the sink runs dry: the sound server may still be playing what it took.
    if (!loop)
        endTimer_.start(int(wave->durationMs()) + 1000);
    return true;
}

void QtSoundOutput::endFinishedSound()
{
    // A once-played sound well past its end: close its stream so it stops polling.
    if (sink_ && source_ && source_->finished() && sink_->state() != QAudio::ActiveState)
        stop();
}

bool QtSoundOutput::isPlaying() const
{
    return sink_ && sink_->state() == QAudio::ActiveState;
}

qint64 QtSoundOutput::firstReadDelayNs() const
{
    return source_ ? source_->firstReadDelayNs() : -1;
}

void QtSoundOutput::waitUntilFinished(int maxMs)
{
    if (!sink_ || !source_)
        return;
    // The sink takes data well ahead of the speaker (how far depends on the sound server), so
    // the sound's end is timed from its first read: its length plus what the sink holds.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    auto pause = [&loop] {
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    };
    while (clock.elapsed() < maxMs && sink_ && source_ && source_->firstReadDelayNs() < 0
           && sink_->state() != QAudio::StoppedState)
        pause();
    const qint64 length = source_ ? source_->durationMs() : 0;
    const qint64 until = std::min<qint64>(maxMs, clock.elapsed() + length + kBufferMs);
    while (clock.elapsed() < until && sink_ && sink_->state() != QAudio::StoppedState)
        pause();
}

void QtSoundOutput::stop()
{
    endTimer_.stop();
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_->deleteLater();
        sink_ = nullptr;
    }
    if (source_) {
        source_->deleteLater();
        source_ = nullptr;
    }
}

} // namespace zem
