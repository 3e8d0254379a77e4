// The four players the program knows, each with a name and one of the 50 player icons, and the
// player file "AllUsers.ini" that keeps them.
//
// Player numbers are 1 ... 4 (slot index + 1); kNoPlayer (-1) means "none". A puzzle's
// SolvedByMask has bit n-1 set for player n.
//
// Player file (little-endian, our own format): four i32 icon numbers (players 1 ... 4), then
// the four names, each a u16 byte count followed by that many bytes of UTF-8. Bytes after the
// last name are ignored. The file lives in the user data folder (the program folder is not
// writable): UserFolder() + "AllUsers.ini".
#pragma once

#include "puzzle/file_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace zem {

constexpr int kPlayerCount = 4;
constexpr int kNoPlayer = -1;
constexpr int kPlayerNameMax = 16; // characters
constexpr int kPlayerIconCount = 50;

struct Player {
    QString name;     // empty = free slot
    int32_t icon = 0; // 0 ... 49

    bool operator==(const Player&) const = default;
};

class PlayerList {
public:
    std::array<Player, kPlayerCount> entries; // player n at entries[n - 1]

    // The player number (1 ... 4) whose name equals `name` exactly; kNoPlayer when none does.
    // An empty name matches no one (empty entries are free, not named "").
    int FindPlayer(const QString& name) const;
    // Puts the name into the first free slot and returns its player number; kNoPlayer when all
    // four entries are taken or the name is empty. Does not save (see AddPlayer below).
    int addToFirstFree(const QString& name);
    // Icons that are all 0 become 0, 1, 2, 3 (the default icons "1" ... "4").
    void applyDefaultIcons();
    // The player's icon; 0 ... 49. playerNumber must be 1 ... 4.
    int32_t iconOf(int playerNumber) const { return entries[size_t(playerNumber - 1)].icon; }
    QString nameOf(int playerNumber) const { return entries[size_t(playerNumber - 1)].name; }
    // The non-empty names in player order.
    QStringList names() const;

    bool operator==(const PlayerList&) const = default;
};

// The bytes of the player file for a list (icons as given: call applyDefaultIcons first).
QByteArray EncodePlayerFile(const PlayerList& list);
// Parses the player file. Returns false, leaving `out` untouched, when the data is not a player
// file this program wrote: too short, a name count past the end, a name that is not UTF-8 or
// longer than 16 characters, or an icon outside 0 ... 49.
bool DecodePlayerFile(QByteArrayView data, PlayerList& out);

// OK of the player settings dialog: copies every name and icon that differs into `list`.
// Returns whether anything changed.
bool ApplyPlayerSettings(PlayerList& list, const std::array<QString, kPlayerCount>& names,
                         const std::array<int32_t, kPlayerCount>& icons);

// ---- The program-wide player list and its file.

PlayerList& players();

// Full path of the player file. Tests may point it elsewhere; an empty path restores the default.
QString PlayerFilePath();
void SetPlayerFilePath(const QString& path);

// Reads the player file into players(). A missing file gives four free entries with the default
// icons, without a message (the first start). A file that cannot be read or is damaged is
// reported once through FileErrorReport and leaves the list unchanged. Returns the error
// (none when the list was read or the file was missing).
FileError LoadPlayers();
// Writes players() to the player file (default icons first, the folder created when missing).
// A failure is reported once through FileErrorReport and the previous file stays as it was.
// Returns true on success.
bool SavePlayers();

// Puts the name into the first free slot of players() and saves the list. Returns the player
// number, or kNoPlayer when all four entries are taken (nothing is saved then).
int AddPlayer(const QString& name);
// FindPlayer on players().
int FindPlayer(const QString& name);

// The player number of a name entered after a completion: the player with that name, else the
// name added in the first free slot (saved), else kNoPlayer. The returned number is the one
// whose bit the puzzle writer adds to SolvedByMask.
int MatchPlayer(const QString& name);

// Whether player n (1 ... 4) has its bit in a SolvedByMask.
constexpr bool PlayerSolved(uint16_t solvedByMask, int playerNumber)
{
    return playerNumber >= 1 && playerNumber <= kPlayerCount && (solvedByMask >> (playerNumber - 1)) & 1;
}

} // namespace zem
