// The real SoundOutput: one Qt Multimedia audio sink fed from decoded WAV data in memory (or,
// for a long file, read from the disk as it plays), so a new sound replaces the old one at
// once and a loop wraps without a gap. With no audio device
// (or when told to use none) every play fails quietly and nothing ever waits.
#pragma once

#include "sound/sound_service.h"
#include "sound/wave_file.h"

#include <QAudioDevice>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;

namespace zem {

// Serves one sound to the sink, once or round and round.
class WaveSource : public QIODevice {
    Q_OBJECT
public:
    explicit WaveSource(QObject* parent = nullptr);
    void setWave(std::shared_ptr<const WaveData> wave, bool loop);
    void clear();
    qint64 durationMs() const;
    // A once-played sound has been handed to the sink completely.
    bool finished() const;
    // Nanoseconds from setWave to the sink's first read of it; -1 until that read.
    qint64 firstReadDelayNs() const { return firstReadNs_; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Up to `count` bytes of a streamed sound from the current position; <= 0 when the file fails.
    qint64 readStream(char* out, qint64 count);

    std::shared_ptr<const WaveData> wave_;
    QFile file_;         // the file of a streamed sound
    QByteArray scratch_; // its 24-bit samples before they are cut to 16
    bool loop_ = false;
    qint64 position_ = 0;
    QElapsedTimer since_;
    qint64 firstReadNs_ = -1;
};

class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    enum class Device { System, None };
    explicit QtSoundOutput(Device device = Device::System, QObject* parent = nullptr);
    ~QtSoundOutput() override;

    bool play(const QString& file, bool loop) override;
    void waitUntilFinished(int maxMs) override;
    void stop() override;

    bool hasDevice() const { return !device_.isNull(); }
    // A sound is being handed to the sink.
    bool isPlaying() const;
    // Decodes a file ahead of its first play (the effect sounds) and keeps it.
    void preload(const QString& file);
    // Nanoseconds from the last play to the sink's first read of it; -1 until then.
    qint64 firstReadDelayNs() const;

private:
    std::shared_ptr<const WaveData> load(const QString& file);
    void endFinishedSound();

    QAudioDevice device_;
    // The stream of the sound now playing and what feeds it.
    QAudioSink* sink_ = nullptr;
    WaveSource* source_ = nullptr;
    QTimer endTimer_;
    // Decoded files kept for the next play, with the size and time of the file they came
    // from, so a file changed on disk is read again.
    struct Kept {
        std::shared_ptr<const WaveData> wave;
        qint64 size = 0;
        QDateTime modified;
    };
    QHash<QString, Kept> kept_;
};

} // namespace zem
