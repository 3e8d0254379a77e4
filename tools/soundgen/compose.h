// The scores of the background loops and the effect sounds, written as note lists for the
// synthesiser. Each phase has its own mood: the title bright and inviting, play calm and quiet
// enough to think over, the completed screen quick and festive.
#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace soundgen {

enum class Mood { Title, Play, End };

struct Piece {
    std::string name;  // file stem, e.g. "title01"
    Mood mood;
    Buffer buffer;
};

// Every background loop: title01 ... title05, play01 ... play08, end01 ... end06.
std::vector<Piece> ComposeLoops();

struct Effect {
    std::string name;  // KANSEI, KEIKOKU, RESTORE, START, STORE, TATE, YOKO, null
    Buffer buffer;
};
std::vector<Effect> ComposeEffects();

} // namespace soundgen
