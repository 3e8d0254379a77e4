// The program's sound: one sound at a time (a new one ends the one playing), the looping
// background music that PhaseSound chooses, the start jingle that play waits for, the effect
// sounds by index of the sound table or by name, and the stop of everything. All of it is
// silent while the sound setting is off. The service holds the rules; a SoundOutput does the
// playing (the real one through Qt Multimedia, silent when there is no audio device).
#pragma once

#include "puzzle/startup.h"

#include <QString>

#include <functional>

namespace zem {

// Effect indices of the sound table (SOUND_TABLE in puzzle/startup.h).
namespace SoundIndex {
constexpr int Kansei = 0;      // "KANSEI"  puzzle completed
constexpr int Yoko = 1;        // "YOKO"    clue entry moves on to the next row
constexpr int Tate = 2;        // "TATE"    clue entry moves on to the next column
constexpr int Store = 3;       // "STORE"   clue entry passes to the other side
constexpr int StoreBack = 4;   // "STORE"   clue entry moves back
constexpr int Refused = 5;     // "KEIKOKU" an entry that is refused
constexpr int Store6 = 6;      // "STORE"
constexpr int Restore = 7;     // "RESTORE"
constexpr int KeyRefused = 8;  // "KEIKOKU" a key that is not accepted
constexpr int Start = 9;       // "START"   the start jingle
constexpr int Store10 = 10;    // "STORE"
} // namespace SoundIndex

// What plays the sounds. Every play replaces whatever is playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts a WAV file, once or looping, asynchronously; false when it cannot be played
    // (missing or unreadable file, no audio device).
    virtual bool play(const QString& file, bool loop) = 0;
    // Returns when the sound now playing has ended, or after `maxMs`; input stays blocked.
    virtual void waitUntilFinished(int maxMs) = 0;
    virtual void stop() = 0;
};

class SoundService : public LoopingSoundPlayer {
public:
    // `soundFolder` ends in '/' (the data folder's "sound/"); `soundOn` reads the sound setting.
    SoundService(SoundOutput& output, QString soundFolder, std::function<bool()> soundOn);

    // LoopingSoundPlayer, used by PhaseSound and StopAllSound.
    void playLoop(const QString& file) override;
    void stopAll() override;

    // The effect of sound-table index 0 ... 10; nothing for another index or with sound off.
    void playEffect(int index);
    // An effect by its resource name ("YOKO", "TATE", "STORE", "KEIKOKU" ...).
    void playEffect(const QString& name);
    // "START", played to its end before returning (sound on only); then the playing phase is
    // forgotten so the next PhaseSound starts a new piece.
    void playStartJingle();
    // A user's file played once (the sound settings' test), sound on only.
    void playFileOnce(const QString& file);

    // Set when a background piece was started successfully.
    bool musicPlaying() const { return musicPlaying_; }
    QString effectFile(const QString& name) const { return folder_ + name + QStringLiteral(".wav"); }

private:
    SoundOutput& output_;
    QString folder_;
    std::function<bool()> soundOn_;
    bool musicPlaying_ = false;
};

// The program-wide service (installed at start-up, also as PhaseSound's player); until then
// and after it is removed the functions below do nothing.
void InstallSoundService(SoundService* service);
SoundService* soundService();

void PlayEffect(int index);
void PlayEffect(const QString& name);
void PlayStartJingle();
void PlaySoundFileOnce(const QString& file);

} // namespace zem
