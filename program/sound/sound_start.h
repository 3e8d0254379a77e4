// Sets up the program-wide sound service at start-up: the system's default audio output
// (silent when there is none, or when ZEMLITTA_NO_AUDIO is set), the effect sounds decoded
// ahead so the first one starts at once, and PhaseSound's player.
#pragma once

#include <QString>

namespace zem {

// `dataFolder` ends in '/'; the sounds are in its "sound/".
void StartSound(const QString& dataFolder);
// Stops everything and removes the service (shutdown).
void EndSound();

} // namespace zem
