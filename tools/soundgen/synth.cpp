/*
 * Turns note lists into sample buffers and WAV files. Render adds each note into a float buffer at
 * kRate; each note is shaped by Envelope and drawn from a pulse, stepped triangle, sine or noise
 * source, and in a loop its tail wraps round to the start. Finish works in place on a rendered
 * buffer: it low-passes it, centres a loop, scales it to a peak and fades a one-shot's ends.
 * WriteWav turns the floats into 16-bit PCM. Nothing is random, because each note's noise register
 * starts from the same value.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Attack, decay, sustain and release, with t measured from the note's start; for example, attack
// 0.005, decay 0.08 and sustain 0.6 give 0.8 at t = 0.045, halfway through the decay.
double Envelope(const Note& n, double t)
{
    if (t < 0)
        return 0;
    if (t < n.attack)
        return t / n.attack;
    if (t < n.length) {
        const double d = t - n.attack;
        if (d < n.decay)
            return 1.0 - (1.0 - n.sustain) * (d / n.decay);
        return n.sustain;
    }
    // Release from the level reached when the key was let go.
    const double held = n.length - n.attack;
    // A key let go during the decay releases from the level the decay had reached; a held time
    // shorter than the attack counts as zero, which gives level 1.
    const double level = held < n.decay ? 1.0 - (1.0 - n.sustain) * (std::max(0.0, held) / n.decay) : n.sustain;
    const double r = t - n.length;
    return r >= n.release ? 0.0 : level * (1.0 - r / n.release);
}

// The 4-bit stepped triangle of old sound chips: warm, with a little grit.
double SteppedTriangle(double phase)
{
    // A triangle running from -1 to 1 and back, which the next line quantises to steps of 1/7.5:
    // phase 0.1 gives -0.6, then -4.5, which rounds away from zero to -5, so the output is -0.667.
    const double tri = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    return std::round(tri * 7.5) / 7.5;
}

} // namespace

// MIDI note 69 is 440 Hz and each step is a semitone, so note 60 gives about 261.6 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Buffer Render(const std::vector<Note>& notes, double seconds, bool loop)
{
    Buffer out;
    out.loop = loop;
    // For example, 2 seconds gives 44100 samples, all zero before any note is added.
    const size_t total = size_t(std::llround(seconds * kRate));
    out.samples.assign(total, 0.0f);
    for (const Note& n : notes) {
        const size_t first = size_t(std::llround(n.start * kRate));
        // The note covers its held time plus its release: length 0.2 and release 0.05 give
        // ceil(5512.5) = 5513 samples.
        const size_t count = size_t(std::ceil((n.length + n.release) * kRate));
        double phase = 0;
        uint32_t lfsr = 0x4A3Bu; // noise register, same start for every note: repeatable drums
        double noiseValue = 1;
        double noiseClock = 0;
        for (size_t i = 0; i < count; ++i) {
            size_t at = first + i;
            if (at >= total) {
                if (!loop)
                    break;
                // In a loop, a tail past the end goes round to the start, so the last bar's notes
                // ring on into the first.
                at %= total;
            }
            // Time runs from the note's own start and does not restart when the sample index
            // wraps.
            const double t = double(i) / kRate;
            double freq = n.freq;
            if (n.freqEnd > 0)
                freq = n.freq * std::pow(n.freqEnd / n.freq, std::min(1.0, t / n.length));
            if (n.vibrato > 0 && t > 0.15)
                freq *= std::pow(2.0, n.vibrato * std::sin(2 * kPi * 5.5 * (t - 0.15)) / 12.0);
            double v = 0;
            switch (n.wave) {
            case Wave::Pulse:
                v = phase < n.duty ? 1.0 : -1.0;
                break;
            case Wave::Triangle:
                v = SteppedTriangle(phase);
                break;
            case Wave::Sine:
                v = std::sin(2 * kPi * phase);
                break;
            case Wave::Noise:
                // The noise register shifts once for every whole step of this clock and holds its
                // value between steps; at 11025 Hz it shifts every second sample.
                noiseClock += freq / kRate;
                while (noiseClock >= 1) {
                    noiseClock -= 1;
                    const uint32_t bit = (lfsr ^ (lfsr >> 1)) & 1u;
                    // A 15-bit register: the XOR of its two lowest bits goes into bit 14.
                    lfsr = (lfsr >> 1) | (bit << 14);
                    noiseValue = (lfsr & 1u) ? 1.0 : -1.0;
                }
                v = noiseValue;
                break;
            }
            phase += freq / kRate;
            // Keeps the phase in [0, 1) whatever the frequency.
            phase -= std::floor(phase);
            // Notes are added, not replaced, so chords and overlaps sum; Finish scales the total
            // afterwards.
            out.samples[at] += float(v * n.volume * Envelope(n, t));
        }
    }
    return out;
}

void Finish(Buffer& buffer, double lowPassHz, double peak)
{
    std::vector<float>& s = buffer.samples;
    if (s.empty())
        return;
    // A one-pole coefficient; 5000 Hz gives about 0.76, and higher cut-offs come nearer 1, which
    // means less smoothing.
    const double a = 1.0 - std::exp(-2 * kPi * lowPassHz / kRate);
    // A loop is filtered twice round so the filter state at the start is the one at the end.
    double y = 0;
    // y carries over between passes, and the second pass overwrites the output of the first.
    const int passes = buffer.loop ? 2 : 1;
    std::vector<float> filtered(s.size());
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < s.size(); ++i) {
            y += a * (s[i] - y);
            filtered[i] = float(y);
        }
    // Remove any offset, then scale to the peak.
    double mean = 0;
    for (float v : filtered)
        mean += v;
    // Only loops are centred; a one-shot's sum is thrown away.
    mean = buffer.loop ? mean / double(filtered.size()) : 0.0;
    // Starting above zero keeps a silent buffer from dividing by zero; silence stays silent.
    double maxAbs = 1e-9;
    for (float& v : filtered) {
        v = float(v - mean);
        maxAbs = std::max(maxAbs, double(std::fabs(v)));
    }
    const double gain = peak / maxAbs;
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float(filtered[i] * gain);
    if (!buffer.loop) {
        // One-shot sounds fade in and out over 2 ms so they never click.
        const size_t fade = std::min(s.size() / 2, size_t(kRate / 500));
        for (size_t i = 0; i < fade; ++i) {
            const float g = float(i) / float(fade);
            s[i] *= g;
            s[s.size() - 1 - i] *= g;
        }
    }
}

namespace {
void put16(std::FILE* f, uint16_t v)
{
    // WAV fields are little-endian, low byte first.
    const unsigned char b[2] = {uint8_t(v & 0xFF), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
void put32(std::FILE* f, uint32_t v)
{
    put16(f, uint16_t(v & 0xFFFF));
    put16(f, uint16_t(v >> 16));
}
} // namespace

bool WriteWav(const std::string& path, const Buffer& buffer)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // Two bytes per mono 16-bit sample.
    const uint32_t dataBytes = uint32_t(buffer.samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, kRate);
    // The byte rate and then the block align, for one channel of two bytes.
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (float v : buffer.samples) {
        // Values outside -1 to 1 are clipped; 0.5 becomes 16383.5, which rounds to 16384.
        const long s = std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0);
        put16(f, uint16_t(int16_t(s)));
    }
    // The close result is returned as well, so an error when the file is flushed also reports
    // false.
    return std::fclose(f) == 0;
}

} // namespace soundgen
