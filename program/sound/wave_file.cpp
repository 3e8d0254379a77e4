#include "sound/wave_file.h"

#include "puzzle/file_io.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <functional>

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
// Chunks looked at before the samples: real files have a handful.
constexpr int kMaxChunks = 4096;

// The format and the place of the samples, found by walking the chunks.
struct Layout {
    QAudioFormat format;
    bool from24 = false;
    qint64 offset = 0;
    qint64 bytes = 0; // whole frames of the file's samples
};

// `readAt(offset, count)` gives up to `count` bytes of the file from `offset`.
std::optional<Layout> findLayout(const std::function<QByteArray(qint64, qint64)>& readAt, qint64 size)
{
    const QByteArray head = readAt(0, 12);
    if (head.size() < 12 || std::memcmp(head.constData(), "RIFF", 4) != 0
        || std::memcmp(head.constData() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    quint16 tag = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    bool haveFormat = false;
    qint64 data = -1, dataSize = 0;
    qint64 at = 12;
    for (int chunk = 0; chunk < kMaxChunks && at + 8 <= size; ++chunk) {
        const QByteArray header = readAt(at, 8);
        if (header.size() < 8)
            break;
        const quint32 chunkSize = le32(header.constData() + 4);
        const qint64 body = at + 8;
        const qint64 available = std::min<qint64>(chunkSize, size - body);
        if (std::memcmp(header.constData(), "fmt ", 4) == 0 && available >= 16) {
            const QByteArray f = readAt(body, std::min<qint64>(available, 26));
            if (f.size() < 16)
                break;
            const char* d = f.constData();
            tag = le16(d);
            channels = le16(d + 2);
            rate = le32(d + 4);
            bits = le16(d + 14);
            if (tag == kExtensible && f.size() >= 26)
                tag = le16(d + 24); // the sub-format's first two bytes name the coding
            haveFormat = true;
        } else if (std::memcmp(header.constData(), "data", 4) == 0) {
            data = body;
            dataSize = available; // a cut-off file plays as far as it goes
            break;
        }
        at = body + qint64(chunkSize) + (chunkSize & 1);
    }
    if (!haveFormat || data < 0 || channels == 0 || channels > 8 || rate < 1000 || rate > 384000)
        return std::nullopt;

    Layout layout;
    layout.format.setSampleRate(int(rate));
    layout.format.setChannelCount(channels);
    const int frameBytes = channels * (bits / 8);
    if (frameBytes <= 0)
        return std::nullopt;
    if (tag == kPcm && bits == 8)
        layout.format.setSampleFormat(QAudioFormat::UInt8);
    else if (tag == kPcm && bits == 16)
        layout.format.setSampleFormat(QAudioFormat::Int16);
    else if (tag == kPcm && bits == 32)
        layout.format.setSampleFormat(QAudioFormat::Int32);
    else if (tag == kFloat && bits == 32)
        layout.format.setSampleFormat(QAudioFormat::Float);
    else if (tag == kPcm && bits == 24) {
        layout.format.setSampleFormat(QAudioFormat::Int16);
        layout.from24 = true;
    } else
        return std::nullopt;
    layout.offset = data;
    layout.bytes = dataSize - dataSize % frameBytes;
    return layout;
}

qint64 outputBytes(qint64 fileBytes, bool from24) { return from24 ? fileBytes / 3 * 2 : fileBytes; }

// The samples as the sink takes them.
QByteArray samplesFor(const char* data, qint64 bytes, bool from24)
{
    if (!from24)
        return QByteArray(data, bytes);
    QByteArray out(outputBytes(bytes, true), Qt::Uninitialized);
    Keep16Of24(data, bytes, out.data());
    return out;
}

} // namespace

void Keep16Of24(const char* in, qint64 count, char* out)
{
    const qint64 samples = count / 3;
    for (qint64 i = 0; i < samples; ++i) {
        out[2 * i] = in[3 * i + 1];
        out[2 * i + 1] = in[3 * i + 2];
    }
}

qint64 WaveData::pcmBytes() const { return stream ? outputBytes(stream->bytes, stream->from24) : pcm.size(); }

qint64 WaveData::durationMs() const
{
    const qint32 bytesPerSecond = format.bytesPerFrame() * format.sampleRate();
    return bytesPerSecond > 0 ? pcmBytes() * 1000 / bytesPerSecond : 0;
}

std::optional<WaveData> ParseWave(const QByteArray& bytes)
{
    const auto layout = findLayout([&bytes](qint64 at, qint64 count) { return bytes.mid(at, count); }, bytes.size());
    if (!layout)
        return std::nullopt;
    WaveData wave;
    wave.format = layout->format;
    wave.pcm = samplesFor(bytes.constData() + layout->offset, layout->bytes, layout->from24);
    return wave;
}

std::optional<WaveData> ReadWaveFile(const QString& path) { return ReadWaveFile(path, kWholeWaveBytes); }

std::optional<WaveData> ReadWaveFile(const QString& path, qint64 wholeBytes)
{
    QFile file;
    if (OpenRegularFile(path, file).failed())
        return std::nullopt;
    const qint64 size = file.size();
    auto readAt = [&file](qint64 at, qint64 count) {
        return file.seek(at) ? file.read(count) : QByteArray();
    };
    const auto layout = findLayout(readAt, size);
    if (!layout)
        return std::nullopt;
    WaveData wave;
    wave.format = layout->format;
    if (outputBytes(layout->bytes, layout->from24) <= wholeBytes) {
        const QByteArray data = readAt(layout->offset, layout->bytes);
        wave.pcm = samplesFor(data.constData(), data.size(), layout->from24);
        return wave;
    }
    wave.stream = WaveData::Stream{path, layout->offset, layout->bytes, layout->from24};
    return wave;
}

} // namespace zem
