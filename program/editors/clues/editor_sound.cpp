/*
 * Plays an editor sound by name, ignoring empty names, through the installed player function when
 * one is set and through PlayEffect otherwise.
 */
#include "editors/clues/editor_sound.h"

#include "sound/sound_service.h"

namespace zem {

namespace {
std::function<void(const QString&)>& player()
{
    static std::function<void(const QString&)> p;
    return p;
}
} // namespace

void PlayEditorSound(const QString& name)
{
    if (name.isEmpty())
        return;
    if (player())
        player()(name);
    else
        PlayEffect(name);
}

void SetEditorSoundPlayer(std::function<void(const QString& name)> p) { player() = std::move(p); }

} // namespace zem
