// Rules of the record dialogs: time text, clear availability, ranks, the entry dialog's list,
// Enter keys and cuts, the player dialog's name rule, the icon grid.
#include "records/record_rules.h"

#include <gtest/gtest.h>

namespace zem {
namespace {

// Each case pairs milliseconds with the expected text: whole minutes, then seconds padded to two
// digits. The sub-second part is dropped, so 999 shows 0 seconds and 61999 shows 1 minute 01. A
// negative time shows as zero. Minutes have no cap: 600000000 ms is 600000 s, which shows 10000
// minutes. EMPTY_RECORD_TIME has its own fixed text.
TEST(RecordTime, MinutesAndTwoDigitSeconds)
{
    const struct {
        int32_t ms;
        const char* shown;
    } cases[] = {
        {EMPTY_RECORD_TIME, " 9999分 59秒"},
        {0, " 0分 00秒"},
        {999, " 0分 00秒"},
        {75000, " 1分 15秒"},
        {61999, " 1分 01秒"},
        {12 * 60000 + 5000, " 12分 05秒"},
        {600000000, " 10000分 00秒"},
        {-5000, " 0分 00秒"},
    };
    // Streaming the millisecond value names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(FormatRecordTime(c.ms), QString::fromUtf8(c.shown)) << c.ms;
}

TEST(HallOfFameRules, ClearIsAvailableWhileAnyTimeIsSet)
{
    // A default-built hall has no time in any slot, so Clear starts disabled.
    HallOfFame hall;
    EXPECT_FALSE(ClearEnabled(hall));
    // The braces fill name, time and comment in that order, the same order InsertRecord's argument
    // uses below.
    hall[1] = {QStringLiteral("太郎"), 83000, QStringLiteral("やった")};
    EXPECT_TRUE(ClearEnabled(hall));
    // Only the time decides: a slot holding just a name leaves Clear disabled.
    HallOfFame renamedOnly;
    renamedOnly[0].name = QStringLiteral("名前だけ");
    EXPECT_FALSE(ClearEnabled(renamedOnly)); // the button follows the times
}

TEST(HallOfFameRules, RankNeedsAStrictlyShorterTime)
{
    // RankForTime returns a 1-based rank: the first slot whose time is strictly greater than the
    // new one. An equal time ranks below it, so 10000 against slot 0's 10000 gives rank 2. A time
    // that ranks nowhere gives 0, as 30000 tying the last slot does. An empty hall ranks 5000
    // first.
    HallOfFame hall;
    hall[0].time = 10000;
    hall[1].time = 20000;
    hall[2].time = 30000;
    EXPECT_EQ(RankForTime(9999, hall), 1);
    EXPECT_EQ(RankForTime(10000, hall), 2);
    EXPECT_EQ(RankForTime(29999, hall), 3);
    EXPECT_EQ(RankForTime(30000, hall), 0);
    EXPECT_EQ(RankForTime(5000, HallOfFame{}), 1);
}

TEST(HallOfFameRules, InsertMovesTheLowerEntriesDown)
{
    // Slot 0 holds the shortest time. The cases show inserting at rank 1 shifts a and b down one
    // slot and drops c. Each comment moves with its name. Rank 3 replaces only the last slot, and
    // rank 0 leaves the hall unchanged.
    HallOfFame hall;
    hall[0] = {QStringLiteral("a"), 1, QStringLiteral("ca")};
    hall[1] = {QStringLiteral("b"), 2, QStringLiteral("cb")};
    hall[2] = {QStringLiteral("c"), 3, QStringLiteral("cc")};
    HallOfFame first = hall;
    InsertRecord(first, 1, {QStringLiteral("n"), 0, QStringLiteral("cn")});
    EXPECT_EQ(first[0].name, QStringLiteral("n"));
    EXPECT_EQ(first[1].name, QStringLiteral("a"));
    EXPECT_EQ(first[2].name, QStringLiteral("b"));
    EXPECT_EQ(first[2].comment, QStringLiteral("cb"));
    HallOfFame third = hall;
    InsertRecord(third, 3, {QStringLiteral("n"), 2, {}});
    EXPECT_EQ(third[0].name, QStringLiteral("a"));
    EXPECT_EQ(third[1].name, QStringLiteral("b"));
    EXPECT_EQ(third[2].name, QStringLiteral("n"));
    HallOfFame none = hall;
    InsertRecord(none, 0, {QStringLiteral("n"), 0, {}});
    EXPECT_EQ(none, hall);
}

TEST(EntryRules, PromptsAndFootprint)
{
    // RankPrompt places the rank number inside the text. IsFootprintPrompt matches
    // FootprintPrompt's exact text only, so a rank prompt fails and so does a near copy with a
    // leading space.
    EXPECT_EQ(RankPrompt(2), QStringLiteral("おめでとうございます！ あなたは歴代 No.2 です。"));
    EXPECT_TRUE(IsFootprintPrompt(FootprintPrompt()));
    EXPECT_FALSE(IsFootprintPrompt(RankPrompt(1)));
    EXPECT_FALSE(IsFootprintPrompt(QStringLiteral(" 足跡を残す")));
}

TEST(EntryRules, NameListHoldsThePreviousNameThenTheOtherPlayers)
{
    // EntryNameChoices puts the previous name first when it is not empty. Then come the players'
    // names in order, without empty ones and without a repeat of the previous name. For previous
    // 花子 and players 太郎, 花子, empty, 次郎, the result is 花子, 太郎, 次郎.
    const struct {
        const char* previous;
        QStringList playerNames;
        QStringList expected;
    } cases[] = {
        {"", {}, {}},
        {"", {QString(), QString()}, {}},
        {"花子", {QStringLiteral("太郎"), QStringLiteral("花子"), QString(), QStringLiteral("次郎")},
         {QStringLiteral("花子"), QStringLiteral("太郎"), QStringLiteral("次郎")}},
        {"", {QString(), QStringLiteral("b"), QStringLiteral("a")}, {QStringLiteral("b"), QStringLiteral("a")}},
        {"新顔", {QStringLiteral("x")}, {QStringLiteral("新顔"), QStringLiteral("x")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryNameChoices(QString::fromUtf8(c.previous), c.playerNames), c.expected) << c.previous;
}

TEST(EntryRules, EnterKeys)
{
    // With the first flag set, Enter in the name field always moves to the comment. Without it,
    // the second flag picks between Confirm and Nothing.
    EXPECT_EQ(EntryEnterInName(true, true), EnterAction::FocusComment);
    EXPECT_EQ(EntryEnterInName(true, false), EnterAction::FocusComment);
    EXPECT_EQ(EntryEnterInName(false, true), EnterAction::Confirm);
    EXPECT_EQ(EntryEnterInName(false, false), EnterAction::Nothing);
    // Enter in the comment field confirms when its flag is set, otherwise it returns focus to the
    // name.
    EXPECT_EQ(EntryEnterInComment(true), EnterAction::Confirm);
    EXPECT_EQ(EntryEnterInComment(false), EnterAction::FocusName);
    // OK is enabled only for a non-empty name.
    EXPECT_TRUE(EntryOkEnabled(QStringLiteral("a")));
    EXPECT_FALSE(EntryOkEnabled(QString()));
}

TEST(EntryRules, AcceptedNameIsCutTo16AndCommentDroppedWhenDisabled)
{
    // Twenty kana give twenty QString units, so left(16) is the expected cut.
    const QString twenty = QStringLiteral("あいうえおかきくけこさしすせそたちつてと");
    ASSERT_EQ(twenty.size(), 20);
    const EntryResult r = EntryAccepted(twenty, QStringLiteral("ひとこと"), true);
    EXPECT_EQ(r.name, twenty.left(16));
    EXPECT_EQ(r.comment, QStringLiteral("ひとこと"));
    // When the comment is disabled it is dropped whatever was typed. An enabled 40-character
    // comment is cut to 32.
    EXPECT_TRUE(EntryAccepted(QStringLiteral("x"), QStringLiteral("ignored"), false).comment.isEmpty());
    EXPECT_EQ(EntryAccepted(QStringLiteral("x"), QString(40, QLatin1Char('c')), true).comment.size(), 32);
}

TEST(EntryRules, CutNeverSplitsASurrogatePair)
{
    // The emoji takes two UTF-16 units, so the text is 17 units long. A cut at 16 would split the
    // pair, so the whole emoji goes and 15 units remain. A limit of 17 keeps everything.
    const QString smile = QString::fromUtf8("😀");
    ASSERT_EQ(smile.size(), 2);
    const QString text = QString(15, QLatin1Char('a')) + smile;
    EXPECT_EQ(CutToCharacters(text, 16), QString(15, QLatin1Char('a')));
    EXPECT_EQ(CutToCharacters(text, 17), text);
    EXPECT_EQ(CutToCharacters(QStringLiteral("abc"), 16), QStringLiteral("abc"));
}

TEST(PlayerSettingsRules, DuplicateNonEmptyNamesBlockOk)
{
    // Empty names never clash, and comparison is case-sensitive, so "a" and "A" can stand
    // together.
    EXPECT_TRUE(PlayerNamesAcceptable({QStringLiteral("a"), QStringLiteral("b"), QString(), QString()}));
    EXPECT_TRUE(PlayerNamesAcceptable({QString(), QString(), QString(), QString()}));
    EXPECT_FALSE(PlayerNamesAcceptable({QStringLiteral("a"), QString(), QString(), QStringLiteral("a")}));
    EXPECT_TRUE(PlayerNamesAcceptable({QStringLiteral("a"), QString(), QString(), QStringLiteral("A")}));
}

TEST(PlayerSettingsRules, EnterMovesOnOrConfirms)
{
    // The first argument is the field index. Fields 0 to 2 always move to the next field. Field 3
    // confirms or wraps to the first field, depending on the flag.
    EXPECT_EQ(PlayerEnterInName(0, true), EnterAction::FocusNext);
    EXPECT_EQ(PlayerEnterInName(2, false), EnterAction::FocusNext);
    EXPECT_EQ(PlayerEnterInName(3, true), EnterAction::Confirm);
    EXPECT_EQ(PlayerEnterInName(3, false), EnterAction::FocusFirst);
}

TEST(IconDialogRules, NamesOfTheFiftyIcons)
{
    // Indexes 0 to 49 each have a name. Anything outside that range, such as 50 or -1, gives an
    // empty string.
    for (int k = 0; k < 50; ++k)
        EXPECT_FALSE(PlayerIconName(k).isEmpty()) << k;
    EXPECT_EQ(PlayerIconName(0), QStringLiteral("1"));
    EXPECT_EQ(PlayerIconName(7), QStringLiteral("サボテン"));
    EXPECT_EQ(PlayerIconName(15), QStringLiteral("カニ"));
    EXPECT_EQ(PlayerIconName(42), QStringLiteral("お月さま"));
    EXPECT_EQ(PlayerIconName(49), QStringLiteral("泡"));
    EXPECT_TRUE(PlayerIconName(50).isEmpty());
    EXPECT_TRUE(PlayerIconName(-1).isEmpty());
}

TEST(IconDialogRules, GridGeometry)
{
    // For width 325 the cell is 32 pixels. Icons run ten to a row, so icon 23 is column 3, row 2,
    // at offsets 96 and 64. Each icon is drawn 5 pixels into its cell at 28 by 28. Its outline
    // starts 3 pixels in and ends 2 pixels into the next cell.
    const int c = IconCellSize(325);
    EXPECT_EQ(c, 32);
    EXPECT_EQ(IconDrawRect(0, c), QRect(5, 5, 28, 28));
    EXPECT_EQ(IconDrawRect(23, c), QRect(5 + 96, 5 + 64, 28, 28));
    EXPECT_EQ(IconOutlineRect(23, c).topLeft(), QPoint(3 + 96, 3 + 64));
    EXPECT_EQ(IconOutlineRect(23, c).bottomRight(), QPoint(2 + 128, 2 + 96));

    // The grid starts at pixel 2. (33,33) is still cell 0, since 31 < 32, and (34,34) is column 1,
    // row 1, which is icon 11. Points left of or above the grid give -1, and so do points in
    // column 10 or row 5.
    const struct {
        QPoint p;
        int icon;
    } clicks[] = {
        {{2, 2}, 0},   {{33, 33}, 0},  {{34, 34}, 11}, {{2 + 9 * 32, 2 + 4 * 32}, 49},
        {{1, 10}, -1}, {{10, 1}, -1},  {{2 + 10 * 32, 10}, -1}, {{10, 2 + 5 * 32}, -1},
    };
    for (const auto& k : clicks)
        EXPECT_EQ(IconAt(k.p, c), k.icon) << k.p.x() << "," << k.p.y();
}

} // namespace
} // namespace zem
