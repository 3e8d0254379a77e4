#include "sound/wave_file.h"

#include <QFile>

#include <cstring>

namespace zem {

namespace {

quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}
quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;

} // namespace

qint64 WaveData::durationMs() const
{
    const qint32 bytesPerSecond = format.bytesPerFrame() * format.sampleRate();
    return bytesPerSecond > 0 ? qint64(pcm.size()) * 1000 / bytesPerSecond : 0;
}

std::optional<WaveData> ParseWave(const QByteArray& bytes)
{
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;
    quint16 tag = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    bool haveFormat = false;
    const char* data = nullptr;
    qsizetype dataSize = 0;
    for (qsizetype at = 12; at + 8 <= n;) {
        const quint32 size = le32(d + at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(qsizetype(size), n - body);
        if (std::memcmp(d + at, "fmt ", 4) == 0 && available >= 16) {
            tag = le16(d + body);
            channels = le16(d + body + 2);
            rate = le32(d + body + 4);
            bits = le16(d + body + 14);
            if (tag == kExtensible && available >= 26)
                tag = le16(d + body + 24); // the sub-format's first two bytes name the coding
            haveFormat = true;
        } else if (std::memcmp(d + at, "data", 4) == 0) {
            data = d + body;
            dataSize = available; // a cut-off file plays as far as it goes
            break;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    if (!haveFormat || !data || channels == 0 || channels > 8 || rate < 1000 || rate > 384000)
        return std::nullopt;

    WaveData wave;
    wave.format.setSampleRate(int(rate));
    wave.format.setChannelCount(channels);
    const int frameBytes = channels * (bits / 8);
    if (frameBytes <= 0)
        return std::nullopt;
    dataSize -= dataSize % frameBytes;
    if (tag == kPcm && bits == 8) {
        wave.format.setSampleFormat(QAudioFormat::UInt8);
        wave.pcm = QByteArray(data, dataSize);
    } else if (tag == kPcm && bits == 16) {
        wave.format.setSampleFormat(QAudioFormat::Int16);
        wave.pcm = QByteArray(data, dataSize);
    } else if (tag == kPcm && bits == 32) {
        wave.format.setSampleFormat(QAudioFormat::Int32);
        wave.pcm = QByteArray(data, dataSize);
    } else if (tag == kFloat && bits == 32) {
        wave.format.setSampleFormat(QAudioFormat::Float);
        wave.pcm = QByteArray(data, dataSize);
    } else if (tag == kPcm && bits == 24) {
        // Keep the two high bytes of each little-endian 24-bit sample.
        wave.format.setSampleFormat(QAudioFormat::Int16);
        const qsizetype samples = dataSize / 3;
        wave.pcm.resize(samples * 2);
        char* out = wave.pcm.data();
        for (qsizetype i = 0; i < samples; ++i) {
            out[2 * i] = data[3 * i + 1];
            out[2 * i + 1] = data[3 * i + 2];
        }
    } else {
        return std::nullopt;
    }
    return wave;
}

std::optional<WaveData> ReadWaveFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseWave(file.readAll());
}

} // namespace zem
