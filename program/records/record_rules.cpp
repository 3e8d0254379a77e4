/*
 * Holds the widget-free rules of the records windows: cutting text to a character count, the
 * hall-of-fame time format, ranking and insertion, the entry dialog's prompts, name choices and
 * Enter handling, the check on player names, and the icon names and grid geometry. The dialogs
 * call these with their current values and act on the returned rank, EnterAction or rectangle, so
 * the rules can change without touching any widget.
 */
#include "records/record_rules.h"

#include <algorithm>
#include <set>
#include <QCoreApplication>

namespace zem {

QString CutToCharacters(const QString& text, int n)
{
    if (text.size() <= n)
        return text;
    qsizetype keep = n;
    // size() counts UTF-16 units. When the last kept unit is the first half of a surrogate pair,
    // it is dropped too, so a pair is never split: with n 16 and a pair in units 16 and 17, 15
    // units remain.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
}

// ---------------------------------------------------------------- hall of fame

QString FormatRecordTime(int32_t milliseconds)
{
    // Negative times show as 0, and minutes are not capped: 3725000 ms gives " 62分 05秒".
    const int32_t t = std::max<int32_t>(milliseconds, 0);
    const int32_t minutes = t / 60000;
    const int32_t seconds = (t / 1000) % 60;
    return QCoreApplication::translate("Records", " %1分 %2秒").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

bool ClearEnabled(const HallOfFame& hall)
{
    // Clearing is offered only while at least one slot holds a time other than EMPTY_RECORD_TIME.
    return std::any_of(hall.begin(), hall.end(), [](const HallOfFameSlot& s) { return s.time != EMPTY_RECORD_TIME; });
}

int RankForTime(int32_t d, const HallOfFame& hall)
{
    // Returns 0 for no place, else a rank of 1 ... 3, and a tie loses to the existing record. With
    // times 60000, 90000 and 120000, a d of 90000 gives 3 and a d of 89999 gives 2.
    if (d >= hall[2].time)
        return 0;
    if (d >= hall[1].time)
        return 3;
    if (d >= hall[0].time)
        return 2;
    return 1;
}

void InsertRecord(HallOfFame& hall, int rank, const HallOfFameSlot& entry)
{
    // A rank of 0 from RankForTime inserts nothing.
    if (rank < 1 || rank > 3)
        return;
    // Moves each slot from the given rank down by one, dropping the old third place: for rank 1,
    // the second moves to third and the first moves to second.
    for (int i = 2; i >= rank; --i)
        hall[size_t(i)] = hall[size_t(i - 1)];
    hall[size_t(rank - 1)] = entry;
}

// ---------------------------------------------------------------- entry dialog

QString RankPrompt(int rank)
{
    return QCoreApplication::translate("Records", "おめでとうございます！ あなたは歴代 No.%1 です。").arg(rank);
}

bool IsFootprintPrompt(const QString& prompt)
{
    return prompt.startsWith(QStringLiteral("足跡を残す")) || prompt == FootprintPrompt();
}

QStringList EntryNameChoices(const QString& previousName, const QStringList& playerNames)
{
    QStringList out;
    // The previous name comes first, and a player with the same name is not listed again.
    if (!previousName.isEmpty())
        out << previousName;
    for (const QString& name : playerNames)
        if (!name.isEmpty() && name != previousName)
            out << name;
    return out;
}

EnterAction EntryEnterInName(bool commentEnabled, bool okEnabled)
{
    // When the comment field is enabled, Enter moves to it first, and only Enter there can
    // confirm.
    if (commentEnabled)
        return EnterAction::FocusComment;
    return okEnabled ? EnterAction::Confirm : EnterAction::Nothing;
}

EnterAction EntryEnterInComment(bool okEnabled) { return okEnabled ? EnterAction::Confirm : EnterAction::FocusName; }

EntryResult EntryAccepted(const QString& typedName, const QString& typedComment, bool commentEnabled)
{
    // A disabled comment gives an empty comment even when text was typed.
    return {CutToCharacters(typedName, kEntryNameMax),
            commentEnabled ? CutToCharacters(typedComment, kEntryCommentMax) : QString()};
}

// ---------------------------------------------------------------- player settings

bool PlayerNamesAcceptable(const std::array<QString, 4>& names)
{
    std::set<QString> seen;
    for (const QString& n : names) {
        // Any number of empty rows is allowed; only two equal non-empty names, compared exactly,
        // are rejected.
        if (n.isEmpty())
            continue;
        if (!seen.insert(n).second)
            return false;
    }
    return true;
}

EnterAction PlayerEnterInName(int index, bool okEnabled)
{
    if (index < 3)
        return EnterAction::FocusNext;
    return okEnabled ? EnterAction::Confirm : EnterAction::FocusFirst;
}

// ---------------------------------------------------------------- icon dialog

namespace {
// The first four entries are the plain numbers shown for the default icons 0 ... 3. The rest are
// marked for the PlayerIcons context and translated in PlayerIconName.
const char* const kIconNames[kIconColumns * kIconRows] = {
    "1", "2", "3", "4",
    QT_TRANSLATE_NOOP("PlayerIcons", "溶けそうな三角"),
    QT_TRANSLATE_NOOP("PlayerIcons", "ふわふわした×"),
    QT_TRANSLATE_NOOP("PlayerIcons", "クレヨン"),
    QT_TRANSLATE_NOOP("PlayerIcons", "サボテン"),
    QT_TRANSLATE_NOOP("PlayerIcons", "はさみ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "シルクハット"),
    QT_TRANSLATE_NOOP("PlayerIcons", "横から見たハート"),
    QT_TRANSLATE_NOOP("PlayerIcons", "ト音記号"),
    QT_TRANSLATE_NOOP("PlayerIcons", "花"),
    QT_TRANSLATE_NOOP("PlayerIcons", "先生の小さな○"),
    QT_TRANSLATE_NOOP("PlayerIcons", "消火器"),
    QT_TRANSLATE_NOOP("PlayerIcons", "カニ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "くちびる"),
    QT_TRANSLATE_NOOP("PlayerIcons", "10円玉"),
    QT_TRANSLATE_NOOP("PlayerIcons", "100円玉"),
    QT_TRANSLATE_NOOP("PlayerIcons", "旗"),
    QT_TRANSLATE_NOOP("PlayerIcons", "丸に浮き出した星"),
    QT_TRANSLATE_NOOP("PlayerIcons", "ハケ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "変なマーク"),
    QT_TRANSLATE_NOOP("PlayerIcons", "時計"),
    QT_TRANSLATE_NOOP("PlayerIcons", "ハテナ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "四角いボタン"),
    QT_TRANSLATE_NOOP("PlayerIcons", "もりあがった○"),
    QT_TRANSLATE_NOOP("PlayerIcons", "爆弾"),
    QT_TRANSLATE_NOOP("PlayerIcons", "トランプのダイヤ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "スペード"),
    QT_TRANSLATE_NOOP("PlayerIcons", "デコボコした○"),
    QT_TRANSLATE_NOOP("PlayerIcons", "植物の芽"),
    QT_TRANSLATE_NOOP("PlayerIcons", "変な矢印"),
    QT_TRANSLATE_NOOP("PlayerIcons", "びっくりマーク"),
    QT_TRANSLATE_NOOP("PlayerIcons", "歌う女性"),
    QT_TRANSLATE_NOOP("PlayerIcons", "鉄の○"),
    QT_TRANSLATE_NOOP("PlayerIcons", "仁王立ちの男"),
    QT_TRANSLATE_NOOP("PlayerIcons", "潮吹きクジラ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "ハート"),
    QT_TRANSLATE_NOOP("PlayerIcons", "クラブ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "バラ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "魔法陣"),
    QT_TRANSLATE_NOOP("PlayerIcons", "お月さま"),
    QT_TRANSLATE_NOOP("PlayerIcons", "太陽さん"),
    QT_TRANSLATE_NOOP("PlayerIcons", "たぬき"),
    QT_TRANSLATE_NOOP("PlayerIcons", "ポスト"),
    QT_TRANSLATE_NOOP("PlayerIcons", "さかな"),
    QT_TRANSLATE_NOOP("PlayerIcons", "蝶ネクタイ"),
    QT_TRANSLATE_NOOP("PlayerIcons", "長靴"),
    QT_TRANSLATE_NOOP("PlayerIcons", "泡"),
};
} // namespace

QString PlayerIconName(int k)
{
    // An index outside the table gives an empty name.
    if (k < 0 || k >= kIconColumns * kIconRows)
        return {};
    return QCoreApplication::translate("PlayerIcons", kIconNames[k]);
}

QRect IconDrawRect(int k, int c)
{
    const int col = k % kIconColumns;
    const int row = k / kIconColumns;
    // Example with cell 36 and icon 13: column 3 and row 1, drawn at (113, 41) as 32 by 32.
    return QRect(5 + c * col, 5 + c * row, c - 4, c - 4);
}

QRect IconOutlineRect(int k, int c)
{
    const int col = k % kIconColumns;
    const int row = k / kIconColumns;
    // For the same icon 13 with cell 36, the corners are (111, 39) and (146, 74), a 36-pixel
    // square around the icon.
    return QRect(QPoint(3 + c * col, 3 + c * row), QPoint(2 + c * (col + 1), 2 + c * (row + 1)));
}

int IconAt(QPoint p, int c)
{
    if (c <= 0)
        return -1;
    // Removes the 2-pixel frame: the point (120, 50) gives 118 and 48, which is column 3, row 1
    // and icon 13.
    const int x = p.x() - 2;
    const int y = p.y() - 2;
    if (x < 0 || y < 0)
        return -1;
    const int col = x / c;
    const int row = y / c;
    // Points to the right of or below the grid give -1.
    if (col >= kIconColumns || row >= kIconRows)
        return -1;
    return row * kIconColumns + col;
}

} // namespace zem
