// A small chiptune synthesiser: pulse, triangle and noise voices with envelopes, rendered into
// a loop buffer (tails that run past the end wrap to the start, so loops join without a click)
// and written as 16-bit mono WAV. Deterministic: the same score gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;

enum class Wave { Pulse, Triangle, Noise, Sine };

struct Note {
    double start = 0;      // seconds
    double length = 0.1;   // seconds the key is held (release follows)
    double freq = 440;     // Hz (noise: the noise clock rate)
    double freqEnd = 0;    // non-zero: the pitch slides to this over the held time
    Wave wave = Wave::Pulse;
    double duty = 0.5;     // pulse width 0 .. 1
    double volume = 0.2;
    double attack = 0.005, decay = 0.08, sustain = 0.6, release = 0.06;
    double vibrato = 0;    // depth in semitones, 5.5 Hz, after the first 0.15 s
};

struct Buffer {
    std::vector<float> samples;
    bool loop = false;
};

// Renders the notes into a buffer of `seconds`; with `loop`, sound past the end wraps around.
Buffer Render(const std::vector<Note>& notes, double seconds, bool loop);

// Softens the square edges (one-pole low pass), then scales so the peak is `peak` (0 .. 1).
void Finish(Buffer& buffer, double lowPassHz, double peak);

// Writes a 16-bit mono PCM WAV file; false when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& buffer);

double MidiToHz(double midi);

} // namespace soundgen
