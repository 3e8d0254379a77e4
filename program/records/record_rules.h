// Rules of the hall-of-fame window, the entry dialog, the player settings dialog and the icon
// dialog, as plain functions so that tests call them without a window. The widgets ask these
// what to show, enable and do.
#pragma once

#include "puzzle/puzzle_model.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace zem {

// The first n characters of a text (UTF-16 units, as the name fields count them), never
// cutting a surrogate pair in half.
QString CutToCharacters(const QString& text, int n);

// ---- Hall of fame ("歴代スター")

using HallOfFame = std::array<HallOfFameSlot, 3>;

inline QString HallOfFameTitle() { return QCoreApplication::translate("Records", "歴代スター"); }
inline QString ClearHallOfFameQuestion() { return QCoreApplication::translate("Records", "歴代スターをクリアします。"); }
constexpr int kClearQuestionStyle = 49; // OK / キャンセル, warning icon

// A record time as the window shows it: " " + minutes + "分" + " " + two-digit seconds + "秒";
// an empty slot reads " 9999分 59秒". Negative times (a damaged file) show as 0.
QString FormatRecordTime(int32_t milliseconds);
// The clear button is available unless all three times are EMPTY_RECORD_TIME.
bool ClearEnabled(const HallOfFame& hall);

// Rank of a finishing time d: 3 if d beats slot 2, 2 if it also beats slot 1, 1 if it also
// beats slot 0, else 0. Only a strictly shorter time beats a record.
int RankForTime(int32_t d, const HallOfFame& hall);
// Inserts an entry at rank 1 ... 3: the lower entries move down by one, the last one drops out.
void InsertRecord(HallOfFame& hall, int rank, const HallOfFameSlot& entry);

// ---- Entry dialog ("歴代スター入力")

inline QString StarEntryTitle() { return QCoreApplication::translate("Records", "歴代スター入力"); }
inline QString FootprintPrompt() { return QCoreApplication::translate("Records", "足跡を残す場合にはプレイヤ名を入力してください。"); }
constexpr int kEntryNameMax = 16;
constexpr int kEntryCommentMax = 32;

// "おめでとうございます！ あなたは歴代 No." + rank + " です。" for rank 1 ... 3.
QString RankPrompt(int rank);
// The comment field is disabled for prompts that begin with "足跡を残す".
bool IsFootprintPrompt(const QString& prompt);
// The name list: the previous name (when not empty), then every non-empty player name that
// differs from it, in player order.
QStringList EntryNameChoices(const QString& previousName, const QStringList& playerNames);
// OK is available exactly while the name is not empty.
inline bool EntryOkEnabled(const QString& name) { return !name.isEmpty(); }

enum class EnterAction { Confirm, FocusName, FocusComment, FocusNext, FocusFirst, Nothing };
// Enter in the name field: with the comment disabled it confirms (when OK is available, else
// nothing happens); otherwise it moves to the comment.
EnterAction EntryEnterInName(bool commentEnabled, bool okEnabled);
// Enter in the comment field: confirms when OK is available, otherwise moves to the name.
EnterAction EntryEnterInComment(bool okEnabled);

struct EntryResult {
    QString name;    // at most 16 characters; empty = no entry (cancelled or closed)
    QString comment; // at most 32 characters; empty when the comment field was disabled
};
// What OK returns for the typed texts.
EntryResult EntryAccepted(const QString& typedName, const QString& typedComment, bool commentEnabled);

// ---- Player settings ("プレイヤ設定")

inline QString PlayerSettingsTitle() { return QCoreApplication::translate("Records", "プレイヤ設定"); }
inline QString PlayerSettingsNote() { return QCoreApplication::translate("Records", "パズルの選択時、解いたことのある問題にこのアイコンが表示されます。"); }
inline QString PlayerSettingsSavedNote() { return QCoreApplication::translate("Records", "ここでの設定は「お好み設定」で\r\n「キャンセル」を選択しても取り消されません。"); }

// OK is available exactly while no two non-empty names are equal (empty names may repeat).
bool PlayerNamesAcceptable(const std::array<QString, 4>& names);
// Enter in name field `index` (0 ... 3): fields 0 ... 2 move to the next; field 3 confirms when
// OK is available, else moves to field 0.
EnterAction PlayerEnterInName(int index, bool okEnabled);

// ---- Icon dialog ("アイコン設定 - " + name)

constexpr int kIconColumns = 10;
constexpr int kIconRows = 5;

// The name of icon k (0 ... 49) as the icon dialog shows it; empty outside the range.
QString PlayerIconName(int k);

// Cell size of the icon grid for an area `areaWidth` pixels wide.
constexpr int IconCellSize(int areaWidth) { return areaWidth / kIconColumns; }
// Where icon k is drawn (stretched) in the area: (c - 4) square at (5 + c col, 5 + c row).
QRect IconDrawRect(int k, int c);
// The blue outline of the current icon: (3 + c col, 3 + c row) to (2 + c (col+1), 2 + c (row+1)).
QRect IconOutlineRect(int k, int c);
// The icon under a click in the area (coordinates less 2, divided by c); -1 outside the grid.
int IconAt(QPoint p, int c);

} // namespace zem
