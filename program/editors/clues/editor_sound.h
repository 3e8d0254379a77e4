// The effect sounds of the clue-entry editor, by resource name ("YOKO", "TATE", "STORE",
// "KEIKOKU"), played by the program's sound service (silent while sound is off). Tests install
// a recorder in its place.
#pragma once

#include <QString>

#include <functional>

namespace zem {

void PlayEditorSound(const QString& name);
// Installs what plays the sounds instead of the sound service; an empty function restores it.
void SetEditorSoundPlayer(std::function<void(const QString& name)> player);

} // namespace zem
