// Reading WAV files into PCM for the audio sink: RIFF "WAVE" with integer PCM (8, 16, 24 or
// 32 bits) or 32-bit float, any rate, one or more channels. 24-bit samples become 16-bit (the
// sink has no 24-bit format); everything else is kept as it is.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

namespace zem {

struct WaveData {
    QAudioFormat format;
    QByteArray pcm;
    // Length in milliseconds.
    qint64 durationMs() const;
};

// Parses a whole file held in memory; nothing for anything that is not a playable WAV.
std::optional<WaveData> ParseWave(const QByteArray& bytes);
// Reads and parses a file; nothing when it is missing, unreadable or not a playable WAV.
std::optional<WaveData> ReadWaveFile(const QString& path);

} // namespace zem
