/*
 * Keeps the four players in memory and in the player file: lookups and slot filling on PlayerList,
 * the little-endian encoding and its strict parser, and the program-wide list that LoadPlayers,
 * SavePlayers, AddPlayer and MatchPlayer work on. Decoding fills a scratch list and copies it to
 * the target only when every field has passed, so a damaged file never half-overwrites players().
 * Loading and saving both pass the list through applyDefaultIcons, so an all-zero icon set becomes
 * 0, 1, 2, 3 wherever the file is read or written.
 */
#include "records/player_list.h"

#include "puzzle/file_io.h"
#include "puzzle/startup.h"
#include "records/record_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace zem {

int PlayerList::FindPlayer(const QString& name) const
{
    // Free slots hold empty names, so without this check an empty name would match the first free
    // slot.
    if (name.isEmpty())
        return kNoPlayer;
    for (int i = 0; i < kPlayerCount; ++i)
        if (entries[size_t(i)].name == name)
            return i + 1;
    return kNoPlayer;
}

int PlayerList::addToFirstFree(const QString& name)
{
    if (name.isEmpty())
        return kNoPlayer;
    for (int i = 0; i < kPlayerCount; ++i) {
        if (entries[size_t(i)].name.isEmpty()) {
            // The stored name is cut to 16 characters, so it can differ from `name`; the returned
            // number is still the slot used.
            entries[size_t(i)].name = CutToCharacters(name, kPlayerNameMax);
            return i + 1;
        }
    }
    return kNoPlayer;
}

void PlayerList::applyDefaultIcons()
{
    // Any non-zero icon means the icons were set, so all four stay as they are: {0, 0, 5, 0} is
    // kept and only {0, 0, 0, 0} becomes {0, 1, 2, 3}.
    for (const Player& p : entries)
        if (p.icon != 0)
            return;
    for (int i = 0; i < kPlayerCount; ++i)
        entries[size_t(i)].icon = i;
}

QStringList PlayerList::names() const
{
    QStringList out;
    // Free slots are skipped, so once a slot in between is empty, an index in the result is no
    // longer a player number.
    for (const Player& p : entries)
        if (!p.name.isEmpty())
            out << p.name;
    return out;
}

bool ApplyPlayerSettings(PlayerList& list, const std::array<QString, kPlayerCount>& names,
                         const std::array<int32_t, kPlayerCount>& icons)
{
    bool changed = false;
    for (size_t i = 0; i < size_t(kPlayerCount); ++i) {
        // Cutting first means a name that differs only after the 16th character counts as
        // unchanged; an empty name frees the slot.
        const QString name = CutToCharacters(names[i], kPlayerNameMax);
        if (list.entries[i].name != name) {
            list.entries[i].name = name;
            changed = true;
        }
        // An icon outside 0 ... 49 is ignored, and the slot keeps its previous icon.
        if (list.entries[i].icon != icons[i] && icons[i] >= 0 && icons[i] < kPlayerIconCount) {
            list.entries[i].icon = icons[i];
            changed = true;
        }
    }
    return changed;
}

// ---------------------------------------------------------------- file format

namespace {

void putU16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putI32(QByteArray& out, int32_t v)
{
    // Low byte first through the unsigned copy: 258 gives 02 01 00 00, and a negative value is
    // written in two's complement.
    const auto u = uint32_t(v);
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((u >> shift) & 0xFF));
}

} // namespace

QByteArray EncodePlayerFile(const PlayerList& list)
{
    QByteArray out;
    // Example: icons 0, 1, 2, 3, with only player 1 named "A", give 16 icon bytes, then 01 00 41,
    // then 00 00 three times, 25 bytes in all.
    for (const Player& p : list.entries)
        putI32(out, p.icon);
    for (const Player& p : list.entries) {
        // Names are at most 16 characters, so the count always fits; cut defensively anyway.
        const QByteArray bytes = CutToCharacters(p.name, kPlayerNameMax).toUtf8();
        putU16(out, uint16_t(bytes.size()));
        out.append(bytes);
    }
    return out;
}

bool DecodePlayerFile(QByteArrayView data, PlayerList& out)
{
    // Going through uint8_t makes bytes above 0x7F read as 128 ... 255 instead of being
    // sign-extended from char.
    const auto byte = [&](qsizetype i) { return uint32_t(uint8_t(data[i])); };
    PlayerList read;
    qsizetype pos = 0;
    // The 16 icon bytes must all be present before any is read; the name loop checks its own
    // bounds.
    if (data.size() < 4 * kPlayerCount)
        return false;
    for (Player& p : read.entries) {
        const uint32_t u = byte(pos) | byte(pos + 1) << 8 | byte(pos + 2) << 16 | byte(pos + 3) << 24;
        p.icon = int32_t(u);
        pos += 4;
        if (p.icon < 0 || p.icon >= kPlayerIconCount)
            return false;
    }
    for (Player& p : read.entries) {
        if (pos + 2 > data.size())
            return false;
        const qsizetype count = qsizetype(byte(pos) | byte(pos + 1) << 8);
        pos += 2;
        // Each check is made against data.size() before reading, so a count that runs past the end
        // fails instead of reading outside the data.
        if (pos + count > data.size())
            return false;
        // A fresh stateless decoder for each name decodes that slice on its own, and hasError
        // reports invalid UTF-8 in that slice only.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(data.sliced(pos, count));
        // size() counts UTF-16 units, the same measure that CutToCharacters applies to the
        // 16-character limit.
        if (utf8.hasError() || name.size() > kPlayerNameMax)
            return false;
        p.name = name;
        pos += count;
    }
    // Only a fully parsed file reaches `out`; every early return above leaves it untouched.
    out = read;
    return true;
}

// ---------------------------------------------------------------- program-wide list

namespace {
QString& playerFileOverride()
{
    // A function-local static built on first use; it stays empty until SetPlayerFilePath gives it
    // a path.
    static QString path;
    return path;
}
} // namespace

PlayerList& players()
{
    // Built on the first call with four free slots and icons 0, 1, 2, 3, so players() is usable
    // before LoadPlayers runs.
    static PlayerList list = [] {
        PlayerList l;
        l.applyDefaultIcons();
        return l;
    }();
    return list;
}

QString PlayerFilePath()
{
    if (!playerFileOverride().isEmpty())
        return playerFileOverride();
    return UserFolder() + QStringLiteral("AllUsers.ini");
}

void SetPlayerFilePath(const QString& path) { playerFileOverride() = path; }

FileError LoadPlayers()
{
    const QString path = PlayerFilePath();
    if (!QFileInfo::exists(path)) {
        // First start: nobody is known yet.
        players() = PlayerList{};
        players().applyDefaultIcons();
        return {};
    }
    // Four icons and four names of at most 16 characters in UTF-8 need far less than this.
    constexpr qint64 kMaxBytes = 64 * 1024;
    QByteArray bytes;
    FileError error = ReadWholeFile(path, kMaxBytes, bytes);
    if (!error.failed()) {
        PlayerList read;
        if (DecodePlayerFile(bytes, read)) {
            // A file whose icons are all 0 gets the default icons, just as a first start does.
            read.applyDefaultIcons();
            players() = read;
            return {};
        }
        // A file that was read but did not parse is reported as the wrong kind of file, and
        // players() keeps its previous contents.
        error = FileError::make(FileErrorNumber::WrongKind);
    }
    FileErrorReport(error);
    return error;
}

bool SavePlayers()
{
    players().applyDefaultIcons();
    const QString path = PlayerFilePath();
    // Creates the user data folder when it is missing, so the first save can succeed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const FileError error = WriteWholeFile(path, EncodePlayerFile(players()));
    FileErrorReport(error);
    return !error.failed();
}

int AddPlayer(const QString& name)
{
    const int number = players().addToFirstFree(name);
    // The list is saved only when a slot was taken. The number is returned even if the save
    // failed, because the list in memory already holds the name.
    if (number != kNoPlayer)
        SavePlayers();
    return number;
}

int FindPlayer(const QString& name) { return players().FindPlayer(name); }

int MatchPlayer(const QString& name)
{
    const int found = FindPlayer(name);
    // An existing name is preferred, so entering a known name never takes a second slot.
    return found != kNoPlayer ? found : AddPlayer(name);
}

} // namespace zem
