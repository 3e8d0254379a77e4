#include "sound/sound_start.h"

#include "sound/qt_sound_output.h"
#include "sound/sound_service.h"

#include <memory>

namespace zem {

namespace {
std::unique_ptr<QtSoundOutput> g_output;
std::unique_ptr<SoundService> g_service;
} // namespace

void StartSound(const QString& dataFolder)
{
    EndSound();
    const bool none = !qEnvironmentVariableIsEmpty("ZEMLITTA_NO_AUDIO");
    g_output = std::make_unique<QtSoundOutput>(none ? QtSoundOutput::Device::None : QtSoundOutput::Device::System);
    g_service = std::make_unique<SoundService>(*g_output, dataFolder + QStringLiteral("sound/"),
                                               [] { return program().flags.sound; });
    for (const char* name : {"KANSEI", "KEIKOKU", "RESTORE", "START", "STORE", "TATE", "YOKO"})
        g_output->preload(g_service->effectFile(QLatin1String(name)));
    InstallSoundService(g_service.get());
}

void EndSound()
{
    if (g_service)
        g_service->stopAll();
    InstallSoundService(nullptr);
    g_service.reset();
    g_output.reset();
}

} // namespace zem
