// The player list and its file: missing, damaged and round-tripped files, default icons,
// finding and adding players.
#include "records/player_list.h"

#include "puzzle/file_error.h"
#include "recording_presenter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zem {
namespace {

// The file lives in a "data" folder that does not exist at first. SavePlayers must create it, and
// writeRaw makes it before writing.
class PlayerFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("data/AllUsers.ini"));
        SetPlayerFilePath(path);
        players() = PlayerList{};
        // The starting list is four free slots with default icons.
        players().applyDefaultIcons();
    }
    void TearDown() override { SetPlayerFilePath({}); }

    void writeRaw(const QByteArray& bytes)
    {
        // Creates the folder, then replaces the file's whole contents with `bytes`.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw()
    {
        QFile f(path);
        // A missing or unreadable file reads as no bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Fills slots in order from the given names, leaves the rest empty, and gives each slot its
    // default icon.
    static PlayerList named(std::initializer_list<const char*> names)
    {
        PlayerList l;
        int i = 0;
        for (const char* n : names)
            l.entries[size_t(i++)].name = QString::fromUtf8(n);
        l.applyDefaultIcons();
        return l;
    }

    QTemporaryDir dir;
    QString path;
    test::RecordingPresenter messages;
};

TEST_F(PlayerFileTest, MissingFileGivesFreeSlotsWithDefaultIconsAndNoMessage)
{
    // The previous in-memory name and icon must be gone after loading, so a missing file resets
    // the list rather than keeping it.
    players().entries[0] = {QStringLiteral("前の人"), 7};
    const FileError error = LoadPlayers();
    EXPECT_FALSE(error.failed());
    EXPECT_TRUE(messages.messages.empty());
    for (int i = 0; i < kPlayerCount; ++i) {
        EXPECT_TRUE(players().entries[size_t(i)].name.isEmpty());
        // The default icon of each slot is its index.
        EXPECT_EQ(players().entries[size_t(i)].icon, i);
    }
}

TEST_F(PlayerFileTest, SaveWritesIconsThenUtf8NamesWithByteCountsAndLoadsBack)
{
    players() = named({"たろう", "", "Hanako", "😀smile"});
    players().entries[2].icon = 42;
    ASSERT_TRUE(SavePlayers());
    const QByteArray bytes = readRaw();
    // Four little-endian icons: 0, 1, 42, 3.
    ASSERT_GE(bytes.size(), 16);
    EXPECT_EQ(bytes.left(16), QByteArray::fromHex("00000000" "01000000" "2a000000" "03000000"));
    // "たろう" is nine bytes of UTF-8.
    EXPECT_EQ(uint8_t(bytes[16]), 9);
    EXPECT_EQ(uint8_t(bytes[17]), 0);
    EXPECT_EQ(bytes.mid(18, 9), QStringLiteral("たろう").toUtf8());
    // The second name's count follows at bytes 27–28, as 00 00.
    EXPECT_EQ(uint8_t(bytes[27]), 0); // empty second name
    EXPECT_EQ(uint8_t(bytes[28]), 0);

    const PlayerList saved = players();
    players() = PlayerList{};
    EXPECT_FALSE(LoadPlayers().failed());
    EXPECT_EQ(players(), saved);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PlayerFileTest, AllZeroIconsInTheFileBecomeTheDefaultsButOtherIconsStay)
{
    PlayerList zero = named({"a", "b"});
    for (Player& p : zero.entries)
        p.icon = 0;
    writeRaw(EncodePlayerFile(zero));
    ASSERT_FALSE(LoadPlayers().failed());
    // When every icon in the file is 0, the defaults 0 to 3 replace them.
    EXPECT_EQ(players().iconOf(1), 0);
    EXPECT_EQ(players().iconOf(2), 1);
    EXPECT_EQ(players().iconOf(3), 2);
    EXPECT_EQ(players().iconOf(4), 3);

    PlayerList some = zero;
    some.entries[2].icon = 15;
    writeRaw(EncodePlayerFile(some));
    ASSERT_FALSE(LoadPlayers().failed());
    // When one icon is nonzero, the file's zeros are kept as real choices.
    EXPECT_EQ(players().iconOf(1), 0);
    EXPECT_EQ(players().iconOf(2), 0);
    EXPECT_EQ(players().iconOf(3), 15);
    EXPECT_EQ(players().iconOf(4), 0);
}

TEST_F(PlayerFileTest, DamagedFileIsReportedOnceAndLeavesTheListUnchanged)
{
    const QByteArray good = EncodePlayerFile(named({"あ", "b", "c", "d"}));
    QByteArray badIcon = good;
    // Byte 8 is the low byte of the third icon.
    badIcon[8] = char(50); // icon 50 does not exist
    QByteArray negativeIcon = good;
    // Byte 3 is the high byte of the first icon; 0x80 sets its sign bit.
    negativeIcon[3] = char(0x80);
    QByteArray badUtf8 = good;
    badUtf8[18] = char(0xFF); // inside the three bytes of "あ"
    QByteArray longName = good.left(16);
    const QByteArray seventeen = QByteArray(17, 'x');
    // A count of 17 with 17 bytes of 'x', then three zero counts for the empty names: the file is
    // otherwise well formed, and only the name's length is wrong.
    longName.append(char(17)).append(char(0)).append(seventeen).append(QByteArray(6, '\0'));
    // The count 0x00ff asks for 255 bytes, but only 3 follow.
    const QByteArray countPastEnd = good.left(16) + QByteArray::fromHex("ff00") + "abc";

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"shorter than the icons", good.left(10)},
        {"names cut off", good.left(good.size() - 1)},
        {"icon past 49", badIcon},
        {"negative icon", negativeIcon},
        {"not UTF-8", badUtf8},
        {"name of 17 characters", longName},
        {"byte count past the end", countPastEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset every round, with a nondefault icon in slot 1, so any partial load of the damaged
        // file would show up in the comparison.
        players() = named({"今の人", "", "", "誰か"});
        players().entries[1].icon = 33;
        const PlayerList before = players();
        messages.messages.clear();
        writeRaw(c.bytes);
        const FileError error = LoadPlayers();
        EXPECT_EQ(error.number, FileErrorNumber::WrongKind);
        EXPECT_EQ(players(), before);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].style, 16);
        EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("50")));
    }
}

TEST_F(PlayerFileTest, UnreadablePlayerFileIsReportedOnce)
{
    // A folder at the file's path makes the file impossible to read as one.
    QDir().mkpath(path); // a folder where the file should be
    players() = named({"x"});
    const PlayerList before = players();
    const FileError error = LoadPlayers();
    EXPECT_TRUE(error.failed());
    EXPECT_EQ(players(), before);
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(PlayerFileTest, FailedSaveIsReportedOnce)
{
    players() = named({"最初"});
    ASSERT_TRUE(SavePlayers());
    // A player file below a plain file can be neither created nor written.
    SetPlayerFilePath(path + QStringLiteral("/below/AllUsers.ini"));
    players() = named({"次"});
    EXPECT_FALSE(SavePlayers());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].style, 16);
}

TEST_F(PlayerFileTest, FindPlayerMatchesWholeNamesOnly)
{
    players() = named({"Ann", "", "Anne", ""});
    EXPECT_EQ(FindPlayer(QStringLiteral("Ann")), 1);
    EXPECT_EQ(FindPlayer(QStringLiteral("Anne")), 3);
    EXPECT_EQ(FindPlayer(QStringLiteral("ann")), kNoPlayer);
    EXPECT_EQ(FindPlayer(QStringLiteral("An")), kNoPlayer);
    // Matching is exact and case-sensitive, and an empty name never matches a free slot.
    EXPECT_EQ(FindPlayer(QString()), kNoPlayer); // free slots are not players named ""
}

TEST_F(PlayerFileTest, NewNameTakesOnlyTheFirstFreeSlotAndIsSaved)
{
    players() = named({"一", "", "", "四"});
    // Slot 2 is the first free one, so the name goes there and slot 3 stays empty.
    EXPECT_EQ(AddPlayer(QStringLiteral("新人")), 2);
    EXPECT_EQ(players().nameOf(2), QStringLiteral("新人"));
    EXPECT_TRUE(players().nameOf(3).isEmpty());
    players() = PlayerList{};
    // Reloading shows that AddPlayer also saved the list.
    ASSERT_FALSE(LoadPlayers().failed());
    EXPECT_EQ(players().nameOf(2), QStringLiteral("新人"));
    EXPECT_TRUE(players().nameOf(3).isEmpty());
}

TEST_F(PlayerFileTest, AllFourSlotsTakenAddsNobodyAndWritesNothing)
{
    players() = named({"a", "b", "c", "d"});
    const PlayerList before = players();
    EXPECT_EQ(AddPlayer(QStringLiteral("e")), kNoPlayer);
    EXPECT_EQ(MatchPlayer(QStringLiteral("e")), kNoPlayer);
    EXPECT_EQ(players(), before);
    // With every slot taken, nothing is added and no file is written.
    EXPECT_FALSE(QFile::exists(path));
    // MatchPlayer still finds an existing name when the list is full.
    EXPECT_EQ(MatchPlayer(QStringLiteral("c")), 3);
}

TEST_F(PlayerFileTest, MatchPlayerFindsBeforeAdding)
{
    players() = named({"", "b", "", ""});
    EXPECT_EQ(MatchPlayer(QStringLiteral("b")), 2);
    EXPECT_FALSE(QFile::exists(path)); // found: nothing to save
    // An unknown name is added in the first free slot, here slot 1, and saved.
    EXPECT_EQ(MatchPlayer(QStringLiteral("z")), 1);
    EXPECT_TRUE(QFile::exists(path));
    // An empty name is neither found nor added.
    EXPECT_EQ(MatchPlayer(QString()), kNoPlayer);
}

TEST(PlayerSolved, BitsOfTheMask)
{
    // Player n is solved when bit n−1 of the mask is set.
    EXPECT_TRUE(PlayerSolved(0b0001, 1));
    EXPECT_FALSE(PlayerSolved(0b0001, 2));
    EXPECT_TRUE(PlayerSolved(0b1010, 2));
    EXPECT_TRUE(PlayerSolved(0b1010, 4));
    // Numbers outside 1 to 4 are never solved, even with every bit set.
    EXPECT_FALSE(PlayerSolved(0xFFFF, 0));
    EXPECT_FALSE(PlayerSolved(0xFFFF, 5));
}

} // namespace
} // namespace zem
