/*
 * Turns undo and redo results into command states, builds the hint and completion texts, decides
 * whether a hint may run on a wrapping millisecond clock, and keeps the temporary-save copy of the
 * cell grid and both clue-mark arrays. A TempSaveSlot is allocated at play start, filled by save
 * and copied back by restore, which refuses when the model's array sizes no longer match.
 */
#include "play/play_rules.h"

#include <QCoreApplication>

#include <algorithm>

namespace zem {

// Result -1 warns and disables the command that ran; 10 disables it but enables the opposite; 0
// only enables the opposite.
StepOutcome StepOutcomeFor(int result)
{
    StepOutcome o;
    o.warn = result == -1;
    o.disableSelf = result == -1 || result == 10;
    o.enableOpposite = result != -1;
    return o;
}

QString HintWrongText()
{
    return QCoreApplication::translate("Play", "現段階で確実に間違えています。\r\n\r\n"
                                               "「パズル」メニューの「最初からやり直し」で\r\n"
                                               "やり直してください。");
}

QString HintQuestionText()
{
    return QCoreApplication::translate("Play", "現段階まで大きなミスは見つかっていません。手がかりを聞きますか？\r\n\r\n"
                                               "手がかりを聞くと、歴代スターの登録は出来ません。\r\n"
                                               "またこのメッセージは、ここまで確実に正しいことを保証するものではありません。");
}

QString HintCellText(int column, int row, bool white)
{
    return (white ? QCoreApplication::translate("Play", "「 %1 - %2 」 は 白マスです。")
                  : QCoreApplication::translate("Play", "「 %1 - %2 」 は 黒マスです。"))
        .arg(column)
        .arg(row);
}

bool HintAllowed(int32_t now, int32_t lastHintTime)
{
    if (lastHintTime == 0)
        return true;
    // The clock wraps like a 32-bit tick count: the difference is taken the same way.
    const uint32_t since = uint32_t(now) - uint32_t(lastHintTime);
    // Unsigned subtraction survives a wrap: now 100 after a last hint at -256 gives 356 ms. The
    // test is strict, so exactly 299999 ms still refuses and 300000 allows.
    return since > uint32_t(kHintWaitMs);
}

void TempSaveSlot::allocate(const PuzzleModel& m)
{
    cells_.assign(m.cellGrid.size(), 0);
    rowMarks_.assign(m.rowClueMarks.size(), 0);
    columnMarks_.assign(m.columnClueMarks.size(), 0);
    saved_ = false;
}

void TempSaveSlot::save(const PuzzleModel& m)
{
    cells_ = m.cellGrid;
    rowMarks_ = m.rowClueMarks;
    columnMarks_ = m.columnClueMarks;
    saved_ = true;
}

bool TempSaveSlot::restore(PuzzleModel& m) const
{
    // Fails right after allocate, since saved_ is cleared there, and when any array's length
    // differs from the model's.
    if (!saved_ || cells_.size() != m.cellGrid.size() || rowMarks_.size() != m.rowClueMarks.size() ||
        columnMarks_.size() != m.columnClueMarks.size())
        return false;
    // Copied element by element: the engine holds the addresses of the model's arrays.
    std::copy(cells_.begin(), cells_.end(), m.cellGrid.begin());
    std::copy(rowMarks_.begin(), rowMarks_.end(), m.rowClueMarks.begin());
    std::copy(columnMarks_.begin(), columnMarks_.end(), m.columnClueMarks.begin());
    return true;
}

QString ElapsedTimeText(int elapsedMs)
{
    // 125999 ms gives 125 s and "2'05"; a negative time gives "0'00".
    const int seconds = std::max(0, elapsedMs) / 1000;
    return QString::number(seconds / 60) + QLatin1Char('\'') + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString CompletionText(const QString& timeText)
{
    return QCoreApplication::translate("Play", "おつかれさまです。\r所要時間は [ %1 ] です。").arg(timeText);
}

QString CompletionAnswer(const QString& answerComment)
{
    return answerComment.isEmpty() ? QCoreApplication::translate("Play", "%1 完成").arg(APPLICATION_TITLE) : answerComment;
}

QString PlayTimeText(int64_t elapsedMs)
{
    // Kept 64-bit so long plays do not overflow; seconds % 60 always fits an int.
    const int64_t seconds = std::max<int64_t>(0, elapsedMs) / 1000;
    return QString::number(seconds / 60) + QLatin1Char('\'') +
           QStringLiteral("%1").arg(int(seconds % 60), 2, 10, QLatin1Char('0'));
}

void FinishCells(PuzzleModel& m)
{
    // Cells already set stay as they are; only undetermined ones turn white.
    for (int16_t& cell : m.cellGrid)
        if (cell == Cell::Undetermined)
            cell = Cell::White;
    std::fill(m.rowClueMarks.begin(), m.rowClueMarks.end(), int16_t(0));
    std::fill(m.columnClueMarks.begin(), m.columnClueMarks.end(), int16_t(0));
}

} // namespace zem
