// Rules of the play commands kept out of the window: what an undo or redo result means for the
// two commands, the hint's five-minute wait and its texts, the temporary-save slot, and the
// completion's texts. The play controller runs the sequences around them.
#pragma once

#include "puzzle/puzzle_model.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

namespace zem {

// ---- Undo and redo ---------------------------------------------------------------------------

inline QString NoMoreUndoText() { return QCoreApplication::translate("Play", "これ以上戻れません。"); }
inline QString NoMoreRedoText() { return QCoreApplication::translate("Play", "これ以上進めません。"); }

// What a result of HandUnDo / HandToTo (-1 nothing done, 10 that was the last step, 0 more
// remain) does to the command that ran and to the opposite one.
struct StepOutcome {
    bool warn = false;          // show "これ以上戻れません。" / "これ以上進めません。"
    bool disableSelf = false;   // the command that ran becomes disabled
    bool enableOpposite = false; // the opposite command becomes enabled
};
StepOutcome StepOutcomeFor(int result);

// ---- Hint ------------------------------------------------------------------------------------

constexpr int32_t kHintWaitMs = 299999;
inline QString HintTooSoonText() { return QCoreApplication::translate("Play", "前回「手がかり」を使ってから、まだ5分経過していません。"); }
inline QString HintNothingText() { return QCoreApplication::translate("Play", "背理法でがんばってください。"); }
inline QString HintDoneText() { return QCoreApplication::translate("Play", "以上の手がかりでパズルを進めてください。"); }
QString HintWrongText();
QString HintQuestionText();
// "「 c - r 」 は 白マスです。" / "… 黒マスです。" with 1-based column and row numbers.
QString HintCellText(int column, int row, bool white);

// Whether the hint may run at clock value `now`: more than 299999 ms since the last hint. A last
// hint time of 0 means no hint yet in this play (also right after a restart).
bool HintAllowed(int32_t now, int32_t lastHintTime);

// ---- Temporary save ----------------------------------------------------------------------------

// One slot per play: copies of CellGrid and both clue-mark arrays.
class TempSaveSlot {
public:
    // Allocated all zero at the start of play; nothing saved yet.
    void allocate(const PuzzleModel& m);
    void save(const PuzzleModel& m);
    // Copies the slot back; the slot stays as it was. False when nothing was saved in this play.
    bool restore(PuzzleModel& m) const;
    bool holdsSave() const { return saved_; }
    void forgetSave() { saved_ = false; }

private:
    std::vector<int16_t> cells_, rowMarks_, columnMarks_;
    bool saved_ = false;
};

// ---- Completion --------------------------------------------------------------------------------

// Elapsed play time as minutes'seconds ("12'05"); negative times read as 0.
QString ElapsedTimeText(int elapsedMs);
// "おつかれさまです。" CR "所要時間は [ " time " ] です。"
QString CompletionText(const QString& timeText);
inline QString HintReminderText() { return QCoreApplication::translate("Play", "次は「手がかり」を使わずに解きましょう。"); }
// Answer comment shown on completion: the puzzle's own, or the title + " 完成".
QString CompletionAnswer(const QString& answerComment);
// The play time text: whole minutes, "'", the remaining seconds as two digits ("12'05").
QString PlayTimeText(int64_t elapsedMs);

// Completion's model changes: every undetermined cell becomes white, both clue-mark arrays are
// emptied.
void FinishCells(PuzzleModel& m);

} // namespace zem
