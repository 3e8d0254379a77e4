// Start-up rules that need no window: the command line, the settings read before the play
// window exists, the skin and cell-style choices.
#pragma once

#include <QString>
#include <QStringList>

namespace zem {

struct CommandLine {
    bool valid = true;
    QString path; // absolute; empty when none was given
};

// One optional argument: a path, resolved against `currentFolder` when relative. Two or more
// arguments, or an option (starting with "-"), make the command line invalid.
CommandLine parseCommandLine(const QStringList& arguments, const QString& currentFolder);

// Truth values as written by the program: True/False, or a number (non-zero true).
bool readTruth(const QString& text, bool fallback);

struct StartupSettings {
    int frame = 0;          // Menu\Frame: 0 random, 1 ... 5 = skin 0 ... 4
    int masu = 0;           // Menu\Masu: 0 the skin's cell style, n >= 1 style n + 4
    int cross2 = 12632256;  // Menu\Cross2: grid-line colour 0x00BBGGRR
    bool move = true;       // Menu\Move: CrossBeam
    bool wallPaper = true;  // Menu\WallPaper
    bool sound = true;      // Sound\Sound
    bool noSplash = false;  // Secret\NoSplash
};

StartupSettings readStartupSettings();

// SkinIndex from Menu\Frame: 1 ... 5 give 0 ... 4; anything else the random pick (0 ... 4).
int chooseSkin(int frame, int randomPick);
// The cell style (tile row) from Menu\Masu and the skin.
int cellStyle(int masu, int skinIndex);

} // namespace zem
