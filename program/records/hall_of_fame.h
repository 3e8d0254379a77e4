// The hall of fame of the open puzzle: the window "歴代スター" and ShowHallOfFame, which the
// command "歴代スターの表示(&S)" and the end of every completion call.
//
// The records live in the PuzzleModel (hallOfFame, solvedByMask); the window shows them, and its
// clear button (or the C key) empties them after asking. ShowHallOfFame then writes the puzzle
// file again at once, so the emptied records and SolvedByMask 0 are kept.
#pragma once

#include "chrome/skinned_window.h"
#include "puzzle/puzzle_model.h"

#include <QTimer>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;

namespace zem {

namespace chrome {
class VelButton;
}

class HallOfFameWindow : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // Shows and clears the records of `model` (the program-wide puzzle in the program).
    explicit HallOfFameWindow(PuzzleModel& model, QWidget* parent = nullptr);

    // The hall-of-fame-cleared flag: set when the records were cleared in this window.
    bool cleared() const { return cleared_; }

    // Clear (button or C key): only while the button is available; asks "歴代スターをクリアします。"
    // (OK / キャンセル) and on OK empties every slot and SolvedByMask.
    void requestClear();

    // Which of the two pictures the figures show (0 or 1); it changes every 250 ms while shown.
    int figureFrame() const { return frame_; }
    QRect figureRect(int rank) const; // rank 0 ... 2

    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* clearButton() const { return cmdClear_; }
    QLabel* nameLabel(int rank) const { return names_[size_t(rank)]; }
    QLabel* timeLabel(int rank) const { return times_[size_t(rank)]; }
    QLabel* commentLabel(int rank) const { return comments_[size_t(rank)]; }

protected:
    void paintClient(QPainter& p, const QRect& area) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void showEntries();
    void nextFrame();

    PuzzleModel& model_;
    bool cleared_ = false;
    int frame_ = 0;
    QTimer figureTimer_;
    std::array<QGroupBox*, 3> frames_{};
    std::array<QLabel*, 3> names_{};
    std::array<QLabel*, 3> times_{};
    std::array<QLabel*, 3> comments_{};
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdClear_ = nullptr;
};

// ShowHallOfFame: clears the hall-of-fame-cleared flag, shows the window modally over puzzle()
// and, when the records were cleared there, writes the open puzzle file again at once through
// WritePuzzle with SolvedByMask 0 (the cells, marks and level as the model holds them;
// `startTick` is the play clock's start, for ElapsedTime). Returns the hall-of-fame-cleared flag.
// A failed write has been reported by the writer.
bool ShowHallOfFame(int32_t startTick, QWidget* parent = nullptr);

} // namespace zem
