/*
 * Builds the music loops and the short sound effects as lists of notes, then hands each list to
 * Render and Finish. Each Recipe fixes the key, mode, eight-bar chord progression, tempo and metre
 * of one loop. Compose seeds an Rng from that recipe and lays down melody, harmony, bass and drums
 * in that order against one shared clock, so the same recipe always gives the same notes. Random
 * draws are taken in a fixed order, so moving or adding a draw changes every pitch and rhythm
 * chosen after it. ComposeEffects writes each effect's notes by hand from Blip and MakeEffect.
 */
#include "compose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace soundgen {

namespace {

// xorshift32: the same numbers on every machine, unlike the standard distributions.
class Rng {
public:
    // Xorshift maps a state of zero to zero forever, so a zero seed is replaced by a fixed nonzero
    // constant.
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Returns a value in [0, n) by taking the remainder, so n must be at least 1.
    int below(int n) { return int(next() % uint32_t(n)); }
    // For example, chance(50) is true when the roll lands on 0 to 49.
    bool chance(int percent) { return below(100) < percent; }

private:
    uint32_t s_;
};

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale kMixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr Scale kLydian{0, 2, 4, 6, 7, 9, 11};

struct Recipe {
    const char* name;
    Mood mood;
    uint32_t seed;
    // Beats per minute; Compose turns it into the length of a sixteenth.
    double bpm;
    int root;               // MIDI note of the key's tonic (lead plays an octave up)
    Scale scale;
    std::array<int, 8> chords; // scale degree (0 = tonic) of each bar's chord
    int beats;              // beats per bar: 4 or 3
    // Pulse width of the lead voice; the table uses 0.125, 0.25 and 0.5.
    double leadDuty;
    bool pad;               // play pieces: held chords instead of arpeggios
};

// Semitones above the root of scale position p (p may be negative or past an octave).
int Pitch(const Scale& s, int p)
{
    // Rounds towards minus infinity, so negative positions fall into the octave below. For p = -1,
    // octave = -((6 + 1) / 7) = -1 and idx = 6, which in major gives 11 - 12 = -1 semitone. For p
    // = 9, octave = 1 and idx = 2, giving 4 + 12 = 16.
    const int octave = p >= 0 ? p / 7 : -((6 - p) / 7);
    const int idx = p - octave * 7;
    return s[size_t(idx)] + 12 * octave;
}

// Scale positions of the chord on degree d: root, third, fifth.
std::array<int, 3> Chord(int d) { return {d, d + 2, d + 4}; }

bool IsChordTone(int p, int d)
{
    // The double modulo keeps rel in 0..6 even for negative p. For example, p = -1 and d = 0 give
    // rel 6, which is not a chord tone.
    const int rel = ((p - d) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4;
}

// Every non-chord position (rel 1, 3, 5 or 6) sits one step from a chord tone, so the search
// returns at k = 1. The coin flip decides which side wins when both neighbours are chord tones. It
// draws from rng only when p is not already a chord tone, which shifts all later draws.
int NearestChordTone(int p, int d, Rng& rng)
{
    if (IsChordTone(p, d))
        return p;
    const bool upFirst = rng.chance(50);
    for (int k = 1; k < 4; ++k) {
        const int a = upFirst ? p + k : p - k, b = upFirst ? p - k : p + k;
        if (IsChordTone(a, d))
            return a;
        if (IsChordTone(b, d))
            return b;
    }
    return d;
}

// One slot of a bar's rhythm. A rest keeps its slot in time but produces no note.
struct Step {
    int at;     // in sixteenths from the bar start
    int length; // in sixteenths
    bool rest = false;
};
using Rhythm = std::vector<Step>;

// Each pattern fills exactly one bar: the 4/4 sets end at sixteenth 16, the waltz set at 12. A
// metre of three is checked first, so every mood shares the waltz patterns. The result refers to
// static tables that outlive the call.
const std::vector<Rhythm>& Rhythms(Mood mood, int beats)
{
    static const std::vector<Rhythm> title4 = {
        {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 6}, {6, 2}, {8, 6}, {14, 2}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
    };
    static const std::vector<Rhythm> play4 = {
        {{0, 8}, {8, 8}},
        {{0, 4}, {4, 4}, {8, 8}},
        {{0, 6}, {6, 2}, {8, 8}},
        {{0, 12}, {12, 4}},
        {{0, 4}, {4, 4, true}, {8, 4}, {12, 4}},
    };
    static const std::vector<Rhythm> end4 = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 2}, {14, 2}},
        {{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
    };
    static const std::vector<Rhythm> waltz = {
        {{0, 4}, {4, 4}, {8, 4}},
        {{0, 6}, {6, 2}, {8, 4}},
        {{0, 8}, {8, 4}},
        {{0, 4}, {4, 2}, {6, 2}, {8, 4}},
    };
    if (beats == 3)
        return waltz;
    return mood == Mood::Title ? title4 : mood == Mood::Play ? play4 : end4;
}

struct MelodyNote {
    int bar;
    Step step;
    // Made into a pitch by Pitch; it may go below zero, down to -2.
    int position; // scale position above the lead's octave
};

// One two-bar phrase starting at `bar`, pitches walking the scale and landing on chord tones
// at the start of each beat group.
std::vector<MelodyNote> Phrase(const Recipe& recipe, int bar, int& position, Rng& rng)
{
    std::vector<MelodyNote> out;
    const auto& rhythms = Rhythms(recipe.mood, recipe.beats);
    for (int b = bar; b < bar + 2; ++b) {
        // A fresh rhythm is drawn for each of the two bars, so a phrase can mix patterns.
        const Rhythm& r = rhythms[size_t(rng.below(int(rhythms.size())))];
        const int chord = recipe.chords[size_t(b)];
        for (const Step& s : r) {
            // In 4/4, sixteenths 0 and 8 (beats one and three) are strong. In 3/4, every beat
            // start (0, 4 and 8) is strong.
            const bool strong = s.at % 8 == 0 || (recipe.beats == 3 && s.at % 4 == 0);
            int move = 0;
            // Odds: 40% one step up, 40% one step down, 10% two up, 10% two down.
            const int roll = rng.below(100);
            if (roll < 40)
                move = 1;
            else if (roll < 80)
                move = -1;
            else if (roll < 90)
                move = 2;
            else
                move = -2;
            // Lean back towards the middle of the range.
            if (position > 9)
                move = -std::abs(move);
            if (position < 1)
                move = std::abs(move);
            // position is passed by reference, so the next Phrase call continues from where this
            // one ended.
            position += move;
            if (strong)
                position = NearestChordTone(position, chord, rng);
            // The clamp comes after the chord fitting, so a note pushed past the range is cut back
            // to -2..11 even if that leaves the chord.
            position = std::clamp(position, -2, 11);
            out.push_back({b, s, position});
        }
    }
    return out;
}

// The same rhythm and contour moved to other bars, strong notes fitted to the new chords.
std::vector<MelodyNote> Vary(const Recipe& recipe, const std::vector<MelodyNote>& phrase, int toBar, Rng& rng)
{
    // Shifts bars by the distance from the phrase's first bar, so a phrase on bars 0-1 sent to bar
    // 6 lands on bars 6-7. An empty phrase yields an empty result.
    std::vector<MelodyNote> out;
    const int fromBar = phrase.empty() ? 0 : phrase.front().bar;
    for (MelodyNote n : phrase) {
        n.bar = n.bar - fromBar + toBar;
        // Only sixteenths 0 and 8 are refitted here, whatever the metre. Every other note keeps
        // the pitch it had.
        const bool strong = n.step.at % 8 == 0;
        if (strong)
            n.position = NearestChordTone(n.position, recipe.chords[size_t(n.bar)], rng);
        out.push_back(n);
    }
    return out;
}

Piece Compose(const Recipe& recipe)
{
    Rng rng(recipe.seed);
    // At 120 bpm a sixteenth lasts 60 / 120 / 4 = 0.125 s, so a 4/4 bar of 16 steps lasts 2 s and
    // the eight-bar loop 16 s.
    const double sixteenth = 60.0 / recipe.bpm / 4.0;
    const int stepsPerBar = recipe.beats * 4;
    const double barTime = stepsPerBar * sixteenth;
    const double total = 8 * barTime;
    const int leadBase = recipe.root + 12;
    std::vector<Note> notes;

    // ---- Melody: A A' B A'' with a cadence on the tonic.
    int position = 2 + rng.below(3);
    // Bars 0-1 hold A, bars 2-3 its variation, bars 4-5 a new phrase B, and bars 6-7 a second
    // variation of A.
    std::vector<MelodyNote> a = Phrase(recipe, 0, position, rng);
    std::vector<MelodyNote> melody = a;
    for (const MelodyNote& n : Vary(recipe, a, 2, rng))
        melody.push_back(n);
    for (const MelodyNote& n : Phrase(recipe, 4, position, rng))
        melody.push_back(n);
    std::vector<MelodyNote> last = Vary(recipe, a, 6, rng);
    // The last bar ends on the tonic, held, then a breath before the loop comes round.
    last.erase(std::remove_if(last.begin(), last.end(), [](const MelodyNote& n) { return n.bar == 7; }), last.end());
    last.push_back({7, {0, stepsPerBar - 4}, rng.chance(50) ? 7 : 0});
    for (const MelodyNote& n : last)
        melody.push_back(n);

    // Play mood is treated as calm: a softer lead, gentler envelopes, eighth-note arpeggios, a
    // lower low-pass and a lower peak.
    const bool calm = recipe.mood == Mood::Play;
    const double leadVolume = calm ? 0.16 : 0.2;
    for (const MelodyNote& m : melody) {
        if (m.step.rest)
            continue;
        Note n;
        n.start = m.bar * barTime + m.step.at * sixteenth;
        // Leaves a 0.02 s gap between notes, but never makes a note shorter than 80% of a
        // sixteenth.
        n.length = std::max(sixteenth * 0.8, m.step.length * sixteenth - 0.02);
        n.freq = MidiToHz(leadBase + Pitch(recipe.scale, m.position));
        n.wave = Wave::Pulse;
        n.duty = recipe.leadDuty;
        n.volume = leadVolume;
        n.attack = calm ? 0.02 : 0.006;
        n.decay = 0.12;
        n.sustain = calm ? 0.55 : 0.7;
        n.release = calm ? 0.18 : 0.07;
        // Only notes of six sixteenths or longer get vibrato.
        n.vibrato = m.step.length >= 6 ? 0.18 : 0.0;
        notes.push_back(n);
        // A quiet echo a dotted eighth later gives the single voice some room.
        Note echo = n;
        // The echo is a copy of the note three sixteenths later, so it keeps the same pitch,
        // length and envelope at a lower volume.
        echo.start += 3 * sixteenth;
        echo.volume *= calm ? 0.4 : 0.28;
        notes.push_back(echo);
    }

    // ---- Harmony: arpeggios (bright moods) or held chords (calm).
    for (int bar = 0; bar < 8; ++bar) {
        const auto chord = Chord(recipe.chords[size_t(bar)]);
        const double barStart = bar * barTime;
        // Pad recipes hold the three chord tones in the root octave, an octave below the lead, for
        // nearly the whole bar.
        if (recipe.pad) {
            for (int k = 0; k < 3; ++k) {
                Note n;
                n.start = barStart;
                n.length = barTime - 0.05;
                n.freq = MidiToHz(recipe.root + Pitch(recipe.scale, chord[size_t(k)]));
                n.wave = Wave::Triangle;
                n.volume = 0.055;
                n.attack = 0.25;
                n.decay = 0.3;
                n.sustain = 0.8;
                n.release = 0.35;
                notes.push_back(n);
            }
        } else {
            const int every = calm ? 2 : 1; // eighths when calm, sixteenths otherwise
            // Cycles root, third, fifth, octave, fifth, third. i restarts every bar, so each bar
            // begins on the root. In 4/4 that is 16 sixteenths, or 8 eighths when calm.
            static const int order[] = {0, 1, 2, 3, 2, 1};
            for (int s = 0, i = 0; s < stepsPerBar; s += every, ++i) {
                const int which = order[i % 6];
                // Index 3 stands for the chord root one octave up, since seven scale positions
                // make an octave.
                const int pos = which == 3 ? chord[0] + 7 : chord[size_t(which)];
                Note n;
                n.start = barStart + s * sixteenth;
                n.length = sixteenth * every * 0.6;
                n.freq = MidiToHz(recipe.root + Pitch(recipe.scale, pos));
                n.wave = Wave::Pulse;
                n.duty = 0.125;
                n.volume = calm ? 0.045 : 0.06;
                n.attack = 0.002;
                n.decay = 0.05;
                n.sustain = 0.4;
                n.release = 0.03;
                notes.push_back(n);
            }
        }
    }

    // ---- Bass on the stepped triangle.
    for (int bar = 0; bar < 8; ++bar) {
        const int degree = recipe.chords[size_t(bar)];
        const double barStart = bar * barTime;
        // The bass sits two octaves below the root.
        const int rootNote = recipe.root - 24 + Pitch(recipe.scale, degree);
        auto bass = [&](double at, double len, int semis) {
            Note n;
            n.start = barStart + at;
            n.length = len;
            n.freq = MidiToHz(rootNote + semis);
            n.wave = Wave::Triangle;
            n.volume = 0.26;
            n.attack = 0.004;
            n.decay = 0.1;
            n.sustain = 0.75;
            n.release = 0.05;
            notes.push_back(n);
        };
        // The fifth in semitones within the scale. For major on degree 0 it is 7 - 0 = 7. On
        // degree 6 it is Pitch(10) - Pitch(6) = 17 - 11 = 6, a narrower fifth.
        const int fifth = Pitch(recipe.scale, degree + 4) - Pitch(recipe.scale, degree);
        if (recipe.mood == Mood::Play) {
            // In 4/4 the bar is split into a root and a fifth. In 3/4 half equals the whole bar,
            // so one root note is played.
            const double half = barTime / (recipe.beats == 3 ? 1.0 : 2.0);
            bass(0, half - 0.04, 0);
            if (recipe.beats == 4)
                bass(half, half - 0.04, fifth);
        } else if (recipe.mood == Mood::Title) {
            // Eighth notes on the root, with the fifth on eighths 2 and 6 of each bar.
            for (int e = 0; e < recipe.beats * 2; ++e)
                bass(e * 2 * sixteenth, 1.6 * sixteenth, e % 4 == 2 ? fifth : 0);
        } else {
            // Eighth notes that alternate between the root and the octave above.
            for (int e = 0; e < recipe.beats * 2; ++e)
                bass(e * 2 * sixteenth, 1.5 * sixteenth, e % 2 ? 12 : 0);
        }
    }

    // ---- Drums from the noise channel and a falling triangle.
    auto kick = [&](double at, double vol) {
        Note n;
        n.start = at;
        n.length = 0.07;
        n.freq = 160;
        n.freqEnd = 45;
        n.wave = Wave::Sine;
        n.volume = vol;
        n.attack = 0.001;
        n.decay = 0.06;
        n.sustain = 0.3;
        n.release = 0.04;
        notes.push_back(n);
    };
    // clock is passed through as the note's freq. The decay is set to the note's length.
    auto noise = [&](double at, double len, double clock, double vol) {
        Note n;
        n.start = at;
        n.length = len;
        n.freq = clock;
        n.wave = Wave::Noise;
        n.volume = vol;
        n.attack = 0.001;
        n.decay = len;
        n.sustain = 0.1;
        n.release = 0.02;
        notes.push_back(n);
    };
    for (int bar = 0; bar < 8; ++bar) {
        const double barStart = bar * barTime;
        for (int beat = 0; beat < recipe.beats; ++beat) {
            // at is the start of the beat, four sixteenths apart.
            const double at = barStart + beat * 4 * sixteenth;
            switch (recipe.mood) {
            case Mood::Play:
                // Only a soft shaker on the off-beats.
                noise(at + 2 * sixteenth, 0.03, 9000, 0.025);
                break;
            case Mood::Title:
                // Kicks fall on beats one and three in 4/4, or only on beat one in 3/4. The louder
                // noise hit falls on beats two and four in 4/4, or two and three in 3/4.
                if (beat == 0 || (recipe.beats == 4 && beat == 2))
                    kick(at, 0.32);
                if ((recipe.beats == 4 && beat % 2 == 1) || (recipe.beats == 3 && beat > 0))
                    noise(at, 0.09, 4000, 0.09);
                noise(at + 2 * sixteenth, 0.025, 11000, 0.035);
                break;
            case Mood::End:
                if (beat == 0 || (recipe.beats == 4 && beat == 2))
                    kick(at, 0.34);
                if ((recipe.beats == 4 && beat % 2 == 1) || (recipe.beats == 3 && beat > 0))
                    noise(at, 0.1, 4500, 0.1);
                // Four quiet noise ticks per beat, alternating between louder and softer.
                for (int h = 0; h < 4; ++h)
                    noise(at + h * sixteenth, 0.02, 12000, h % 2 ? 0.03 : 0.045);
                break;
            }
        }
    }

    // Each loop is rendered to exactly eight bars. Play gets a 3200 Hz low-pass and a 0.36 peak,
    // Title 6000 Hz and End 7000 Hz, both with a 0.5 peak.
    Piece piece{recipe.name, recipe.mood, Render(notes, total, true)};
    const double lowPass = calm ? 3200 : recipe.mood == Mood::Title ? 6000 : 7000;
    const double peak = calm ? 0.36 : 0.5;
    Finish(piece.buffer, lowPass, peak);
    return piece;
}

// Keys, modes, progressions and tempi of every loop.
const std::vector<Recipe>& Recipes()
{
    // Fields follow Recipe's order: name, mood, seed, bpm, root note, scale, eight chord degrees,
    // beats per bar, lead duty, pad. Each loop has its own seed, so changing one row leaves the
    // others' notes unchanged.
    static const std::vector<Recipe> recipes = {
        {"title01", Mood::Title, 101, 120, 60, kMajor, {0, 4, 5, 3, 0, 4, 5, 3}, 4, 0.25, false},
        {"title02", Mood::Title, 102, 112, 65, kMajor, {0, 5, 3, 4, 0, 5, 3, 4}, 4, 0.5, false},
        {"title03", Mood::Title, 103, 126, 67, kMixolydian, {0, 6, 3, 0, 0, 6, 3, 4}, 4, 0.25, false},
        {"title04", Mood::Title, 104, 116, 62, kMajor, {3, 4, 2, 5, 3, 4, 0, 0}, 4, 0.125, false},
        {"title05", Mood::Title, 105, 132, 58, kMajor, {0, 2, 3, 4, 0, 2, 3, 4}, 3, 0.25, false},
        {"play01", Mood::Play, 201, 84, 57, kMinor, {0, 5, 2, 6, 0, 5, 2, 6}, 4, 0.5, false},
        {"play02", Mood::Play, 202, 90, 62, kDorian, {0, 3, 0, 3, 0, 3, 4, 3}, 4, 0.5, true},
        {"play03", Mood::Play, 203, 78, 64, kMinor, {0, 3, 0, 3, 5, 6, 0, 0}, 4, 0.25, false},
        {"play04", Mood::Play, 204, 80, 60, kLydian, {0, 1, 0, 1, 0, 1, 4, 4}, 4, 0.5, true},
        {"play05", Mood::Play, 205, 96, 67, kMajor, {0, 2, 3, 0, 0, 2, 3, 4}, 4, 0.25, false},
        {"play06", Mood::Play, 206, 88, 59, kMinor, {0, 6, 5, 6, 0, 6, 5, 4}, 4, 0.5, true},
        {"play07", Mood::Play, 207, 92, 63, kMajor, {0, 5, 1, 4, 0, 5, 1, 4}, 4, 0.125, false},
        {"play08", Mood::Play, 208, 100, 57, kDorian, {0, 1, 3, 0, 0, 1, 3, 4}, 3, 0.5, true},
        {"end01", Mood::End, 301, 140, 60, kMajor, {0, 3, 4, 0, 0, 3, 4, 0}, 4, 0.25, false},
        {"end02", Mood::End, 302, 150, 67, kMajor, {0, 4, 5, 3, 0, 4, 5, 3}, 4, 0.5, false},
        {"end03", Mood::End, 303, 132, 64, kMajor, {0, 3, 0, 4, 0, 3, 4, 0}, 4, 0.125, false},
        {"end04", Mood::End, 304, 144, 57, kMajor, {3, 4, 0, 5, 3, 4, 0, 0}, 4, 0.25, false},
        {"end05", Mood::End, 305, 138, 62, kMixolydian, {0, 6, 3, 4, 0, 6, 3, 0}, 4, 0.5, false},
        {"end06", Mood::End, 306, 168, 65, kMajor, {0, 3, 4, 0, 0, 3, 4, 0}, 3, 0.25, false},
    };
    return recipes;
}

// Builds a pulse note with a short attack and release; callers change the wave or release where
// they need something else.
Note Blip(double start, double length, double freq, double freqEnd, double duty, double volume)
{
    Note n;
    n.start = start;
    n.length = length;
    n.freq = freq;
    n.freqEnd = freqEnd;
    n.wave = Wave::Pulse;
    n.duty = duty;
    n.volume = volume;
    n.attack = 0.002;
    n.decay = 0.04;
    n.sustain = 0.7;
    n.release = 0.03;
    return n;
}

// An empty note list is finished with a peak of 0 instead of 0.45.
Effect MakeEffect(const std::string& name, std::vector<Note> notes, double seconds, double lowPass = 5000)
{
    Effect e{name, Render(notes, seconds, false)};
    Finish(e.buffer, lowPass, notes.empty() ? 0.0 : 0.45);
    return e;
}

} // namespace

// One piece per recipe, in table order.
std::vector<Piece> ComposeLoops()
{
    std::vector<Piece> out;
    for (const Recipe& recipe : Recipes())
        out.push_back(Compose(recipe));
    return out;
}

// The seconds given to each effect must cover its last note plus release. For KANSEI, the held
// chord ends at 0.34 + 0.55 = 0.89 s and releases over 0.25 s, reaching 1.14 s within 1.2 s.
std::vector<Effect> ComposeEffects()
{
    std::vector<Effect> out;
    const auto hz = [](int midi) { return MidiToHz(midi); };

    // Completion: a rising fanfare that settles on a bright held chord.
    {
        std::vector<Note> n;
        const int run[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            n.push_back(Blip(i * 0.08, 0.07, hz(run[i]), 0, 0.25, 0.3));
        for (int midi : {79, 84, 88}) {
            Note h = Blip(0.34, 0.55, hz(midi), 0, 0.25, 0.16);
            h.vibrato = 0.2;
            h.release = 0.25;
            n.push_back(h);
        }
        Note bass = Blip(0.34, 0.55, hz(48), 0, 0.5, 0.3);
        bass.wave = Wave::Triangle;
        bass.release = 0.25;
        n.push_back(bass);
        out.push_back(MakeEffect("KANSEI", n, 1.2));
    }
    // Row entry moves on: a short rising blip.
    out.push_back(MakeEffect("YOKO", {Blip(0, 0.05, hz(81), hz(88), 0.25, 0.3)}, 0.09));
    // Column entry moves on: the same blip falling, so the two directions sound apart.
    out.push_back(MakeEffect("TATE", {Blip(0, 0.05, hz(88), hz(81), 0.25, 0.3)}, 0.09));
    // Entry passes to the other side or back: two quick rising notes.
    out.push_back(MakeEffect("STORE", {Blip(0, 0.045, hz(88), 0, 0.125, 0.3), Blip(0.055, 0.06, hz(93), 0, 0.125, 0.3)}, 0.16));
    // Back to a stored state: two quick falling notes.
    out.push_back(MakeEffect("RESTORE", {Blip(0, 0.045, hz(93), 0, 0.125, 0.3), Blip(0.055, 0.06, hz(88), 0, 0.125, 0.3)}, 0.16));
    // Refused: a low double buzz.
    {
        std::vector<Note> n;
        for (int i = 0; i < 2; ++i) {
            n.push_back(Blip(i * 0.13, 0.09, hz(45), 0, 0.5, 0.3));
            // The second voice is 1.2% sharp, so the two beat against each other into a rough
            // buzz.
            n.push_back(Blip(i * 0.13, 0.09, hz(45) * 1.012, 0, 0.25, 0.2));
        }
        out.push_back(MakeEffect("KEIKOKU", n, 0.3, 4000));
    }
    // Start of play: three count-in notes, then a bright run up to a held note.
    {
        std::vector<Note> n;
        for (int i = 0; i < 3; ++i)
            n.push_back(Blip(i * 0.16, 0.07, hz(67), 0, 0.5, 0.25));
        const int run[] = {72, 76, 79};
        for (int i = 0; i < 3; ++i)
            n.push_back(Blip(0.48 + i * 0.07, 0.06, hz(run[i]), 0, 0.25, 0.28));
        Note top = Blip(0.69, 0.3, hz(84), 0, 0.25, 0.28);
        top.vibrato = 0.2;
        top.release = 0.15;
        n.push_back(top);
        Note bass = Blip(0.48, 0.5, hz(48), 0, 0.5, 0.3);
        bass.wave = Wave::Triangle;
        bass.release = 0.15;
        n.push_back(bass);
        // A noise burst lands with the run and the bass at 0.48 s to mark where the count-in ends.
        Note hit;
        hit.start = 0.48;
        hit.length = 0.12;
        hit.freq = 5000;
        hit.wave = Wave::Noise;
        hit.volume = 0.12;
        hit.attack = 0.001;
        hit.decay = 0.12;
        hit.sustain = 0.1;
        hit.release = 0.05;
        n.push_back(hit);
        out.push_back(MakeEffect("START", n, 1.2));
    }
    // The silent file beside the music.
    out.push_back(MakeEffect("null", {}, 0.05));
    return out;
}

} // namespace soundgen
