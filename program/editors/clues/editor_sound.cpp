#include "editors/clues/editor_sound.h"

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
    if (player() && !name.isEmpty())
        player()(name);
}

void SetEditorSoundPlayer(std::function<void(const QString& name)> p) { player() = std::move(p); }

} // namespace zem
