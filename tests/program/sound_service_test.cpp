// The sound service's rules over a recording output, the WAV reader, the real output without
// an audio device, and the generated sound files of the build.
#include "sound/qt_sound_output.h"
#include "sound/sound_service.h"
#include "sound/wave_file.h"

#include "puzzle/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

using namespace zem;

namespace {

struct Call {
    std::string what; // "play", "loop", "wait", "stop"
    QString file;
};

class RecordingOutput : public SoundOutput {
public:
    bool play(const QString& file, bool loop) override
    {
        calls.push_back({loop ? "loop" : "play", file});
        return playable;
    }
    void waitUntilFinished(int) override { calls.push_back({"wait", {}}); }
    void stop() override { calls.push_back({"stop", {}}); }

    std::vector<Call> calls;
    bool playable = true;
};

// Installs a service over a recording output with the program's sound flag, and removes it.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = program().flags;
        program().flags.sound = true;
        for (QString& f : program().flags.soundFiles)
            f.clear();
        program().dataFolder = QStringLiteral("/data/");
        InstallSoundService(&service);
        StopAllSound();
        output.calls.clear();
    }
    void TearDown() override
    {
        StopAllSound();
        InstallSoundService(nullptr);
        program().flags = saved_;
    }

    RecordingOutput output;
    SoundService service{output, QStringLiteral("/data/sound/"), [] { return program().flags.sound; }};

private:
    ProgramSettings saved_;
};

} // namespace

TEST_F(SoundFixture, SoundOffSilencesEveryKindOfSound)
{
    program().flags.sound = false;
    PhaseSound(1);
    PhaseSound(2);
    PlayEffect(SoundIndex::Yoko);
    PlayEffect(QStringLiteral("KEIKOKU"));
    PlayStartJingle();
    PlaySoundFileOnce(QStringLiteral("/home/u/mine.wav"));
    EXPECT_TRUE(output.calls.empty());
    EXPECT_FALSE(service.musicPlaying());
    // Stopping still works (the options dialog stops all sound when sound goes off).
    StopAllSound();
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_EQ(output.calls[0].what, "stop");
}

TEST_F(SoundFixture, EffectsPlayTheirTableEntryAndEndTheMusicUntilThePhaseChanges)
{
    PhaseSound(2);
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_EQ(output.calls[0].what, "loop");
    EXPECT_TRUE(output.calls[0].file.startsWith(QStringLiteral("/data/sound/play0")));
    EXPECT_TRUE(service.musicPlaying());

    const std::pair<int, const char*> table[] = {
        {SoundIndex::Kansei, "KANSEI"}, {SoundIndex::Yoko, "YOKO"},  {SoundIndex::Tate, "TATE"},
        {SoundIndex::Store, "STORE"},   {SoundIndex::StoreBack, "STORE"}, {SoundIndex::Refused, "KEIKOKU"},
        {SoundIndex::Restore, "RESTORE"}, {SoundIndex::KeyRefused, "KEIKOKU"}, {SoundIndex::Start, "START"},
    };
    for (const auto& [index, name] : table) {
        output.calls.clear();
        PlayEffect(index);
        ASSERT_EQ(output.calls.size(), 1u) << index;
        EXPECT_EQ(output.calls[0].what, "play");
        EXPECT_EQ(output.calls[0].file, QStringLiteral("/data/sound/") + QLatin1String(name) + QStringLiteral(".wav"));
    }
    EXPECT_FALSE(service.musicPlaying());
    output.calls.clear();
    PlayEffect(-1);
    PlayEffect(11);
    EXPECT_TRUE(output.calls.empty());

    // The phase stays recorded: the same phase does not restart the music; a new phase does.
    PhaseSound(2);
    EXPECT_TRUE(output.calls.empty());
    PhaseSound(1);
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_TRUE(output.calls[0].file.startsWith(QStringLiteral("/data/sound/title0")));
}

TEST_F(SoundFixture, StartJingleWaitsAndThenLetsThePlayMusicStartAfresh)
{
    PhaseSound(2);
    output.calls.clear();
    PlayStartJingle();
    ASSERT_EQ(output.calls.size(), 2u);
    EXPECT_EQ(output.calls[0].file, QStringLiteral("/data/sound/START.wav"));
    EXPECT_EQ(output.calls[1].what, "wait");
    PhaseSound(2); // the restart of a puzzle: same phase, but the jingle forgot it
    ASSERT_EQ(output.calls.size(), 3u);
    EXPECT_EQ(output.calls[2].what, "loop");

    // A jingle that cannot play is not waited for.
    output.playable = false;
    output.calls.clear();
    PlayStartJingle();
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_FALSE(service.musicPlaying());
}

TEST_F(SoundFixture, UserFileWinsAndFailedStartLeavesTheMusicFlagClear)
{
    program().flags.soundFiles[1] = QStringLiteral("/home/u/mine.wav");
    output.playable = false;
    PhaseSound(2);
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_EQ(output.calls[0].file, QStringLiteral("/home/u/mine.wav"));
    EXPECT_FALSE(service.musicPlaying());
}

TEST_F(SoundFixture, RestoringAMinimisedWindowNeverRepeatsTheLastPiece)
{
    SeedRandom(7);
    QString previous;
    for (int i = 0; i < 200; ++i) {
        StopAllSound(); // minimised
        output.calls.clear();
        PhaseSound(i % 7 == 0 ? 3 : 2); // restored
        ASSERT_EQ(output.calls.size(), 1u);
        const QString file = output.calls[0].file;
        ASSERT_NE(file, previous) << i;
        previous = file;
    }
}

// ------------------------------------------------------------------ WAV reader

namespace {

QByteArray le(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

QByteArray waveBytes(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data,
                     bool extensible = false)
{
    QByteArray fmt = le(extensible ? 0xFFFE : tag, 2) + le(channels, 2) + le(rate, 4)
        + le(rate * channels * bits / 8, 4) + le(channels * bits / 8, 2) + le(bits, 2);
    if (extensible)
        fmt += le(22, 2) + le(bits, 2) + le(3, 4) + le(tag, 2) + QByteArray(14, '\0');
    QByteArray body = QByteArray("WAVE") + "fmt " + le(quint32(fmt.size()), 4) + fmt
        + "LIST" + le(4, 4) + "INFO" + "data" + le(quint32(data.size()), 4) + data;
    return QByteArray("RIFF") + le(quint32(body.size()), 4) + body;
}

} // namespace

TEST(SoundWave, ReadsTheCommonCodingsAndRefusesTheRest)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool ok;
        QAudioFormat::SampleFormat format;
        int channels;
        qsizetype pcmBytes;
    };
    const QByteArray four(4 * 2 * 3, '\x10'); // 24 bytes
    const Case cases[] = {
        {"8-bit", waveBytes(1, 1, 8000, 8, four), true, QAudioFormat::UInt8, 1, 24},
        {"16-bit stereo", waveBytes(1, 2, 44100, 16, four), true, QAudioFormat::Int16, 2, 24},
        {"24-bit to 16", waveBytes(1, 1, 48000, 24, four), true, QAudioFormat::Int16, 1, 16},
        {"32-bit", waveBytes(1, 1, 48000, 32, four), true, QAudioFormat::Int32, 1, 24},
        {"float", waveBytes(3, 2, 48000, 32, four), true, QAudioFormat::Float, 2, 24},
        {"extensible 16-bit", waveBytes(1, 2, 22050, 16, four, true), true, QAudioFormat::Int16, 2, 24},
        {"odd tail dropped", waveBytes(1, 2, 22050, 16, four + "x"), true, QAudioFormat::Int16, 2, 24},
        {"compressed", waveBytes(2, 1, 22050, 4, four), false, {}, 0, 0},
        {"no channels", waveBytes(1, 0, 22050, 16, four), false, {}, 0, 0},
        {"not RIFF", QByteArray("RIFX....WAVEfmt "), false, {}, 0, 0},
        {"empty", QByteArray(), false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto wave = ParseWave(c.bytes);
        ASSERT_EQ(wave.has_value(), c.ok) << c.name;
        if (!c.ok)
            continue;
        EXPECT_EQ(wave->format.sampleFormat(), c.format) << c.name;
        EXPECT_EQ(wave->format.channelCount(), c.channels) << c.name;
        EXPECT_EQ(wave->pcm.size(), c.pcmBytes) << c.name;
    }
    // 24-bit samples keep their two high bytes.
    QByteArray s24;
    s24 += QByteArray("\x11\x22\x33", 3);
    s24 += QByteArray("\x44\x55\x66", 3);
    const auto wave = ParseWave(waveBytes(1, 1, 8000, 24, s24));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->pcm, QByteArray("\x22\x33\x55\x66", 4));

    // A file cut off inside its data plays as far as it goes.
    QByteArray cut = waveBytes(1, 1, 8000, 16, QByteArray(100, '\x01'));
    cut.chop(40);
    const auto partial = ParseWave(cut);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->pcm.size(), 60);
}

// ------------------------------------------------------------------ long files, from the disk

namespace {
// Everything a source hands to the sink, `bytes` at most, in reads of `step`.
QByteArray drain(WaveSource& source, qint64 bytes, qint64 step)
{
    QByteArray out;
    QByteArray chunk(step, Qt::Uninitialized);
    while (out.size() < bytes) {
        const qint64 n = source.read(chunk.data(), std::min(step, bytes - out.size()));
        if (n <= 0)
            break;
        out += chunk.left(n);
    }
    return out;
}
} // namespace

TEST(SoundWave, ALongFilePlaysFromTheDiskAsItWouldFromMemory)
{
    QTemporaryDir dir;
    for (const quint16 bits : {quint16(16), quint16(24)}) {
        QByteArray data;
        for (int i = 0; i < 3000; ++i)
            data.append(char(i * 7), 1).append(char(i / 5), 1).append(char(i % 11), 1);
        const QByteArray file = waveBytes(1, 2, 8000, bits, data);
        const QString path = dir.filePath(QStringLiteral("long%1.wav").arg(bits));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        const auto whole = ParseWave(file);
        const auto streamed = ReadWaveFile(path, 0); // anything longer than nothing streams
        ASSERT_TRUE(whole && streamed) << bits;
        ASSERT_TRUE(streamed->stream.has_value());
        EXPECT_TRUE(streamed->pcm.isEmpty());
        EXPECT_EQ(streamed->pcmBytes(), whole->pcm.size());
        EXPECT_EQ(streamed->durationMs(), whole->durationMs());
        EXPECT_EQ(streamed->format, whole->format);

        WaveSource source;
        source.setWave(std::make_shared<const WaveData>(*streamed), true);
        // Odd read sizes, round the loop twice.
        const QByteArray played = drain(source, 2 * whole->pcm.size() + 100, 997);
        EXPECT_EQ(played, whole->pcm + whole->pcm + whole->pcm.left(100)) << bits;
        source.setWave(std::make_shared<const WaveData>(*streamed), false);
        EXPECT_EQ(drain(source, 10 * whole->pcm.size(), 4096), whole->pcm) << bits;
        EXPECT_TRUE(source.finished());
    }
}

TEST(SoundWave, AHugeSparseFileCostsNeitherMemoryNorTime)
{
    QTemporaryDir dir;
    // 40 GB on paper, a few bytes on the disk; its data chunk claims the largest size there is.
    QByteArray header = waveBytes(1, 2, 44100, 16, QByteArray(64, '\x05'));
    header.replace(header.indexOf("data") + 4, 4, QByteArray("\xf0\xff\xff\xff", 4));
    const QString path = dir.filePath(QStringLiteral("huge.wav"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(header);
        if (!f.resize(40LL << 30))
            GTEST_SKIP() << "the file system here holds no sparse file of 40 GB";
    }
    const auto wave = ReadWaveFile(path);
    ASSERT_TRUE(wave);
    ASSERT_TRUE(wave->stream.has_value());
    EXPECT_TRUE(wave->pcm.isEmpty());
    EXPECT_GT(wave->durationMs(), 20LL * 60 * 1000); // over 20 minutes, played as it goes
    WaveSource source;
    source.setWave(std::make_shared<const WaveData>(*wave), true);
    const QByteArray first = drain(source, 64, 64);
    EXPECT_EQ(first, QByteArray(64, '\x05'));

    // A FIFO in its place is not waited on.
    const QString fifo = dir.filePath(QStringLiteral("fifo.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(ReadWaveFile(fifo));
}

// ------------------------------------------------------------------ real output, no device

TEST(SoundOutputWithoutDevice, StaysSilentAndNeverWaits)
{
    QtSoundOutput output(QtSoundOutput::Device::None);
    EXPECT_FALSE(output.hasDevice());
    const QString start = QStringLiteral(ZEM_BUILD_DATA_DIR "/sound/START.wav");
    EXPECT_FALSE(output.play(start, false));
    EXPECT_FALSE(output.isPlaying());

    SoundService service(output, QStringLiteral(ZEM_BUILD_DATA_DIR "/sound/"), [] { return true; });
    QElapsedTimer clock;
    clock.start();
    service.playStartJingle(); // a second of jingle must not hold play up without a device
    service.playEffect(SoundIndex::Yoko);
    service.playLoop(QStringLiteral(ZEM_BUILD_DATA_DIR "/sound/play01.wav"));
    EXPECT_FALSE(service.musicPlaying());
    EXPECT_LT(clock.elapsed(), 500);
}

// ------------------------------------------------------------------ generated sounds

TEST(SoundFiles, EveryPieceAndEffectIsAPlayableLoudEnoughWave)
{
    const QString folder = QStringLiteral(ZEM_BUILD_DATA_DIR "/sound/");
    QStringList names;
    for (int n = 1; n <= 5; ++n)
        names << QStringLiteral("title0%1").arg(n);
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("play0%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        names << QStringLiteral("end0%1").arg(n);
    const int loops = int(names.size());
    for (const char* e : SOUND_TABLE)
        names << QLatin1String(e);
    names.removeDuplicates();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto wave = ReadWaveFile(folder + names[i] + QStringLiteral(".wav"));
        ASSERT_TRUE(wave) << names[i].toStdString();
        EXPECT_EQ(wave->format.sampleFormat(), QAudioFormat::Int16);
        // Loops are long enough not to nag; effects short enough not to hold anything up.
        if (i < loops)
            EXPECT_GT(wave->durationMs(), 8000) << names[i].toStdString();
        else
            EXPECT_LT(wave->durationMs(), 1500) << names[i].toStdString();
        const auto* s = reinterpret_cast<const qint16*>(wave->pcm.constData());
        int peak = 0;
        for (qsizetype k = 0; k < wave->pcm.size() / 2; ++k)
            peak = std::max(peak, std::abs(int(s[k])));
        EXPECT_GT(peak, 8000) << names[i].toStdString();
        EXPECT_LT(peak, 32000) << names[i].toStdString();
    }
    const auto silent = ReadWaveFile(folder + QStringLiteral("null.wav"));
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->pcm.count('\0'), silent->pcm.size());
}
