#include "records/record_rules.h"

#include <algorithm>
#include <set>

namespace zem {

QString CutToCharacters(const QString& text, int n)
{
    if (text.size() <= n)
        return text;
    qsizetype keep = n;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
}

// ---------------------------------------------------------------- hall of fame

QString FormatRecordTime(int32_t milliseconds)
{
    const int32_t t = std::max<int32_t>(milliseconds, 0);
    const int32_t minutes = t / 60000;
    const int32_t seconds = (t / 1000) % 60;
    return QStringLiteral(" %1分 %2秒").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

bool ClearEnabled(const HallOfFame& hall)
{
    return std::any_of(hall.begin(), hall.end(), [](const HallOfFameSlot& s) { return s.time != EMPTY_RECORD_TIME; });
}

int RankForTime(int32_t d, const HallOfFame& hall)
{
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
    if (rank < 1 || rank > 3)
        return;
    for (int i = 2; i >= rank; --i)
        hall[size_t(i)] = hall[size_t(i - 1)];
    hall[size_t(rank - 1)] = entry;
}

// ---------------------------------------------------------------- entry dialog

QString RankPrompt(int rank)
{
    return QStringLiteral("おめでとうございます！ あなたは歴代 No.%1 です。").arg(rank);
}

bool IsFootprintPrompt(const QString& prompt) { return prompt.startsWith(QStringLiteral("足跡を残す")); }

QStringList EntryNameChoices(const QString& previousName, const QStringList& playerNames)
{
    QStringList out;
    if (!previousName.isEmpty())
        out << previousName;
    for (const QString& name : playerNames)
        if (!name.isEmpty() && name != previousName)
            out << name;
    return out;
}

EnterAction EntryEnterInName(bool commentEnabled, bool okEnabled)
{
    if (commentEnabled)
        return EnterAction::FocusComment;
    return okEnabled ? EnterAction::Confirm : EnterAction::Nothing;
}

EnterAction EntryEnterInComment(bool okEnabled) { return okEnabled ? EnterAction::Confirm : EnterAction::FocusName; }

EntryResult EntryAccepted(const QString& typedName, const QString& typedComment, bool commentEnabled)
{
    return {CutToCharacters(typedName, kEntryNameMax),
            commentEnabled ? CutToCharacters(typedComment, kEntryCommentMax) : QString()};
}

// ---------------------------------------------------------------- player settings

bool PlayerNamesAcceptable(const std::array<QString, 4>& names)
{
    std::set<QString> seen;
    for (const QString& n : names) {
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
const char16_t* const kIconNames[kIconColumns * kIconRows] = {
    u"1",          u"2",        u"3",          u"4",          u"溶けそうな三角", u"ふわふわした×", u"クレヨン",
    u"サボテン",   u"はさみ",   u"シルクハット", u"横から見たハート", u"ト音記号", u"花",       u"先生の小さな○",
    u"消火器",     u"カニ",     u"くちびる",   u"10円玉",     u"100円玉",     u"旗",           u"丸に浮き出した星",
    u"ハケ",       u"変なマーク", u"時計",     u"ハテナ",     u"四角いボタン", u"もりあがった○", u"爆弾",
    u"トランプのダイヤ", u"スペード", u"デコボコした○", u"植物の芽", u"変な矢印", u"びっくりマーク", u"歌う女性",
    u"鉄の○",     u"仁王立ちの男", u"潮吹きクジラ", u"ハート",   u"クラブ",       u"バラ",         u"魔法陣",
    u"お月さま",   u"太陽さん", u"たぬき",     u"ポスト",     u"さかな",       u"蝶ネクタイ",   u"長靴",
    u"泡",
};
} // namespace

QString PlayerIconName(int k)
{
    if (k < 0 || k >= kIconColumns * kIconRows)
        return {};
    return QString::fromUtf16(kIconNames[k]);
}

QRect IconDrawRect(int k, int c)
{
    const int col = k % kIconColumns;
    const int row = k / kIconColumns;
    return QRect(5 + c * col, 5 + c * row, c - 4, c - 4);
}

QRect IconOutlineRect(int k, int c)
{
    const int col = k % kIconColumns;
    const int row = k / kIconColumns;
    return QRect(QPoint(3 + c * col, 3 + c * row), QPoint(2 + c * (col + 1), 2 + c * (row + 1)));
}

int IconAt(QPoint p, int c)
{
    if (c <= 0)
        return -1;
    const int x = p.x() - 2;
    const int y = p.y() - 2;
    if (x < 0 || y < 0)
        return -1;
    const int col = x / c;
    const int row = y / c;
    if (col >= kIconColumns || row >= kIconRows)
        return -1;
    return row * kIconColumns + col;
}

} // namespace zem
