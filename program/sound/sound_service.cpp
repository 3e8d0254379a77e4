#include "sound/sound_service.h"

namespace zem {

namespace {
// The longest the start jingle may hold play up (it is about a second long).
constexpr int kJingleWaitMs = 3000;
SoundService* g_service = nullptr;
} // namespace

SoundService::SoundService(SoundOutput& output, QString soundFolder, std::function<bool()> soundOn)
    : output_(output)
    , folder_(std::move(soundFolder))
    , soundOn_(std::move(soundOn))
{
}

void SoundService::playLoop(const QString& file)
{
    // PhaseSound has checked the sound setting already.
    musicPlaying_ = output_.play(file, true);
}

void SoundService::stopAll()
{
    output_.stop();
    musicPlaying_ = false;
}

void SoundService::playEffect(int index)
{
    if (index < 0 || index >= int(SOUND_TABLE.size()))
        return;
    playEffect(QString::fromLatin1(SOUND_TABLE[size_t(index)]));
}

void SoundService::playEffect(const QString& name)
{
    if (!soundOn_() || name.isEmpty())
        return;
    // The effect ends the music; the playing phase stays recorded, so the music comes back
    // only with the next change of phase.
    output_.play(effectFile(name), false);
    musicPlaying_ = false;
}

void SoundService::playStartJingle()
{
    if (!soundOn_())
        return;
    if (output_.play(effectFile(QStringLiteral("START")), false))
        output_.waitUntilFinished(kJingleWaitMs);
    musicPlaying_ = false;
    ForgetSoundPhase();
}

void SoundService::playFileOnce(const QString& file)
{
    if (!soundOn_() || file.isEmpty())
        return;
    output_.play(file, false);
    musicPlaying_ = false;
}

void InstallSoundService(SoundService* service)
{
    g_service = service;
    SetLoopingSoundPlayer(service);
}

SoundService* soundService() { return g_service; }

void PlayEffect(int index)
{
    if (g_service)
        g_service->playEffect(index);
}

void PlayEffect(const QString& name)
{
    if (g_service)
        g_service->playEffect(name);
}

void PlayStartJingle()
{
    if (g_service)
        g_service->playStartJingle();
}

void PlaySoundFileOnce(const QString& file)
{
    if (g_service)
        g_service->playFileOnce(file);
}

} // namespace zem
