// Start-up and shutdown rules, kept out of any window so tests can call them: the command
// line, the skin and cell style, the title font size, folders, the background-sound draw and
// the order of the shutdown steps. program/app/application.cpp runs them in sequence.
#pragma once

#include "puzzle/settings.h"

#include <QCoreApplication>
#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace zem {

// ---- Command line -------------------------------------------------------------------------

inline QString InvalidCommandLineText() { return QCoreApplication::translate("Startup", "不正なコマンドラインです"); }

struct CommandLine {
    enum class Kind { None, Path, Invalid };
    Kind kind = Kind::None;
    QString path; // absolute, case kept (Kind::Path only)
};

// `arguments` are the program's arguments without the program name (Qt's own options already
// taken out). No argument opens nothing; one argument is a path, a relative one resolved
// against `currentFolder`; two or more, an empty one or an option ("-x") is invalid.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder);

// ---- Skin and cell style ------------------------------------------------------------------

constexpr int SKIN_COUNT = 5;

struct SkinColours {
    QColor background;
    QColor foreground;
    QColor darkForeground;
};
SkinColours SkinColoursFor(int skinIndex); // 0 .. 4

// `Menu`\`Frame` 1..5 gives SkinIndex 0..4; 0, missing or anything else a random skin.
// randomBelow(n) returns 0 .. n-1.
int ChooseSkinIndex(int frameSetting, const std::function<int(int)>& randomBelow);
// `Menu`\`Masu` n >= 1 gives style n + 4; otherwise the style of the skin.
int CellStyleFor(int masuSetting, int skinIndex);
// A skin picture: dataFolder + "resource/" + name + skinIndex + ".bmp" (LeftTop, TopBottom ...).
QString SkinPicturePath(const QString& dataFolder, const QString& name, int skinIndex);

// ---- Title font size ----------------------------------------------------------------------

// The largest size from 15 down in steps of 0.5 (not below 3) at which "#" is at most 15 pixels
// high; `hashHeightAt(size)` measures the text height in pixels at a point size.
double TitleFontSize(const std::function<double(double)>& hashHeightAt);
// The same answer found by halving the range (5 measurements instead of up to 24); relies on
// the height never shrinking as the size grows, which holds for real faces.
double TitleFontSizeBySearch(const std::function<double(double)>& hashHeightAt);
// The same answer found by walking from a guessed size to the largest one that fits: two
// measurements when the guess is right, one more per half point it is off.
double TitleFontSizeNear(const std::function<double(double)>& hashHeightAt, double guess);
// The same, with the skin's title face (IPAPGothic) on this display; found on the first call and
// kept for the whole program. Measuring loads the face at every size tried, so the answer of an
// earlier start on a display of the same resolution is taken from the cache file instead;
// CheckTitleFontSizeCache() measures again later (off the start-up's way) and corrects the file
// for the next start when the fonts have changed.
double TitleFontSizeForDisplay();
void CheckTitleFontSizeCache();
// The cache file's text: "<logical dpi> <size>"; reading gives 0 for another dpi or bad text.
QString TitleFontCacheText(double dpi, double size);
double TitleFontSizeFromCache(const QString& text, double dpi);
inline const QString TITLE_FONT_FAMILY = QStringLiteral("IPAPGothic");

// ---- Folders ------------------------------------------------------------------------------

// The data folder (pictures, sounds, help), ending in '/': the installed <prefix>/share/zemlitta,
// else the build tree's resources/ beside bin/, else the build's data folder.
QString DataFolder();
// The user's puzzle sets: ~/.local/share/Zemlitta/パズル (no trailing '/').
QString PuzzleFolder();
// Where generated puzzles are kept (beside the puzzle folder, so the set list does not show it).
QString RandomPuzzleFolder();
// The user's own folder for files made in the editors and other defaults, ending in '/'.
QString UserFolder();
// Files that earlier versions kept one folder deeper (userFolder + "Zemlitta/") move up into
// `userFolder`, once: nothing is overwritten, and what cannot move stays where it was. The
// emptied folder is removed. Returns whether everything moved (or there was nothing).
bool MoveNestedUserFolder(const QString& userFolder);

// Defaults of the `File` keys that name a place.
QString DefaultPreNumFile();    // UserFolder() + "*.pz3"
QString DefaultMouseFile();     // UserFolder() + "*.mo3"
QString DefaultMouseSaveFile(); // UserFolder() + "新しいパズル.mo3"
QString DefaultBmpFolder();     // UserFolder()

// ---- Program-wide values set at start-up ----------------------------------------------------

// Sound resource of each sound event (played by the sound module).
inline const std::array<const char*, 11> SOUND_TABLE = {
    "KANSEI", "YOKO", "TATE", "STORE", "STORE", "KEIKOKU", "STORE", "RESTORE", "KEIKOKU", "START", "STORE"};

constexpr int PLAY_AREA_TOP = 40;  // top of the play window to the top of its drawing area
constexpr int CHROME_HEIGHT = 54;  // window chrome above and below the drawing area
constexpr int START_CELL_SIZE = 20;

struct ProgramState {
    QString dataFolder;       // ends in '/'
    QString helpFile;         // dataFolder + "help/index.html"
    int skinIndex = 0;
    SkinColours skin;
    int cellStyle = 0;
    double titleFontSize = 15;
    QString pendingOpenPath;  // command-line path, opened by the play window after it is shown
    ProgramSettings flags;    // LoadSettings
    int cellSize = START_CELL_SIZE;
};
ProgramState& program();

// The program's random numbers (skins, sounds): seeded from the clock at start-up.
void SeedRandom(uint32_t seed);
int RandomBelow(int n); // 0 .. n-1
float RandomSingle();   // uniform in [0, 1), single precision

// Hooks for what LoadSettings hands on to parts that come later (engine pens, player list).
struct LoadSettingsHooks {
    std::function<void(int32_t colour)> setDotPen;  // engine's dotted pen (SetDotPen)
    std::function<void(bool on)> setCrossBeam;      // engine's CrossBeam (Set_gMove)
    std::function<void()> loadPlayers;              // the player list
};
// Reads Menu, Sound and SoundNew into program().flags, sets CellSize 20, then calls the hooks.
void LoadSettings(const SettingsStore& store, const LoadSettingsHooks& hooks = {});

// ---- Background sound ---------------------------------------------------------------------

// What plays the looping background sounds (the sound module installs a real one).
class LoopingSoundPlayer {
public:
    virtual ~LoopingSoundPlayer() = default;
    virtual void playLoop(const QString& file) = 0; // asynchronous, looping, no system default sound
    virtual void stopAll() = 0;
};
void SetLoopingSoundPlayer(LoopingSoundPlayer* player); // caller keeps ownership; nullptr: silent

// The choice of PhaseSound: phase 1 title, 2 play, 3 completed. Nothing is chosen when sound is
// off or the phase is already playing; a file chosen by the user for the phase wins; otherwise a
// number is drawn (title 1..5, play 1..8, completed 1..6), never the number drawn last time
// whatever its phase, and the file is dataFolder + "sound/" + "title0"/"play0"/"end0" + n + ".wav".
class BackgroundSoundChooser {
public:
    // Returns the file to loop, or an empty string when nothing should change.
    QString choose(int phase, bool soundOn, const QString (&userFiles)[3], const QString& dataFolder,
                   const std::function<int(int)>& randomBelow);
    void stopped() { currentPhase_ = 0; } // stopping all sound forgets the phase
    int currentPhase() const { return currentPhase_; }
    int lastNumber() const { return lastNumber_; }

private:
    int currentPhase_ = 0;
    int lastNumber_ = 0;
};

// Program-wide PhaseSound and the stop of all sound, through the installed player.
void PhaseSound(int phase);
void StopAllSound();
// Forgets the phase now playing without stopping it, so the next PhaseSound draws a new sound.
void ForgetSoundPhase();

// ---- Shutdown -----------------------------------------------------------------------------

inline QString ExitQuestion() { return QCoreApplication::translate("Startup", "「Zemlitta」を終了します。"); }

// The steps after the user agreed to quit, in order. Empty hooks are skipped.
struct ShutdownSteps {
    std::function<void()> closeHelp;
    std::function<void()> closeSatelliteWindows; // clue windows, mini view, tools, palette, mascot
    std::function<void()> releaseEngine;
    std::function<void()> writeCurrentFolder;    // `Menu`\`Path`
    std::function<void()> stopAllSound;
    std::function<void()> hidePlayWindow;
    std::function<void()> showExitScreen;        // shows it, holds it 1500 ms, closes it
    std::function<void()> releasePictures;       // the hidden picture window, last
    std::function<void()> endProgram;
};
// Asks EXIT_QUESTION (OK/Cancel, information icon); Cancel returns false and changes nothing.
// OK runs the steps in order and returns true.
bool ConfirmExit(const ShutdownSteps& steps);

} // namespace zem
