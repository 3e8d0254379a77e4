// The effect sounds of the clue-entry editor, by resource name ("YOKO", "TATE", "STORE",
// "KEIKOKU"). The program's sound service plays them once it is installed; until then, and in
// tests that install a recorder, the editor calls through here all the same.
#pragma once

#include <QString>

#include <functional>

namespace zem {

void PlayEditorSound(const QString& name);
// Installs what plays the sounds; an empty function makes them silent.
void SetEditorSoundPlayer(std::function<void(const QString& name)> player);

} // namespace zem
