// Reading WAV files into PCM for the audio sink: RIFF "WAVE" with integer PCM (8, 16, 24 or
// 32 bits) or 32-bit float, any rate, one or more channels. 24-bit samples become 16-bit (the
// sink has no 24-bit format); everything else is kept as it is.
// A file with more than kWholeWaveBytes of samples (about 45 s of CD sound) is not read into
// memory: it is played from the disk, a sink's buffer at a time, so a file of gigabytes costs
// neither memory nor waiting.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

namespace zem {

constexpr qint64 kWholeWaveBytes = 8 * 1024 * 1024;

struct WaveData {
    QAudioFormat format;
    QByteArray pcm; // the samples of a file read whole
    // Where the samples of a file played from the disk lie (pcm then stays empty).
    struct Stream {
        QString path;
        qint64 offset = 0; // of the first sample in the file
        qint64 bytes = 0;  // of samples in the file, whole frames
        bool from24 = false; // 3-byte samples, handed on as their 2 high bytes
    };
    std::optional<Stream> stream;

    // Bytes of samples handed to the sink.
    qint64 pcmBytes() const;
    bool empty() const { return pcmBytes() == 0; }
    // Length in milliseconds.
    qint64 durationMs() const;
};

// Parses a whole file held in memory; nothing for anything that is not a playable WAV.
std::optional<WaveData> ParseWave(const QByteArray& bytes);
// Reads and parses a regular file (never waiting on a FIFO); nothing when it is missing,
// unreadable or not a playable WAV. Long files come back as a stream.
std::optional<WaveData> ReadWaveFile(const QString& path);
// Same, with the size above which the file is streamed.
std::optional<WaveData> ReadWaveFile(const QString& path, qint64 wholeBytes);

// Turns 3-byte little-endian samples into their two high bytes; `out` holds count / 3 * 2 bytes.
void Keep16Of24(const char* in, qint64 count, char* out);

} // namespace zem
