// "ランダム問題": asks for a size, a difficulty and an optional seed, then makes the puzzle while
// a busy bar runs and キャンセル stops the work. The generator runs on the user-interface thread
// (the engine it drives is single-threaded) and lets pending events through every few
// milliseconds, which is where キャンセル arrives.
#pragma once

#include "chrome/skinned_window.h"
#include "generator/puzzle_generator.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

namespace zem {

namespace chrome {
class VelButton;
}

class RandomPuzzleDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    explicit RandomPuzzleDialog(QWidget* parent = nullptr);

    // The grader the generator asks (the game's by default); tests hand in their own.
    void setGradeFunction(gen::GradeFunction grade) { grade_ = std::move(grade); }

    // The puzzle made, once the dialog has closed after 作成; empty after キャンセル.
    const std::optional<gen::GeneratedPuzzle>& result() const { return result_; }
    bool running() const { return running_; }

    // 作成: checks the request (a bad one is refused with its message) and makes the puzzle.
    void start();
    // キャンセル: stops a running generation (the dialog stays open), else closes.
    void cancel();

    // The request the fields describe, with the seed as typed (empty: one is drawn on 作成).
    gen::GenerationRequest request() const;

    QComboBox* sizeChoice() const { return sizeChoice_; }
    QSpinBox* widthBox() const { return widthBox_; }
    QSpinBox* heightBox() const { return heightBox_; }
    QComboBox* difficultyChoice() const { return difficultyChoice_; }
    QLineEdit* seedBox() const { return seedBox_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* statusLabel() const { return status_; }
    chrome::VelButton* startButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void sizeChosen(int index);
    void sideChanged();
    void setInputsEnabled(bool on);
    bool keepGoing();

    QComboBox* sizeChoice_ = nullptr;
    QSpinBox* widthBox_ = nullptr;
    QSpinBox* heightBox_ = nullptr;
    QComboBox* difficultyChoice_ = nullptr;
    QLineEdit* seedBox_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;

    gen::GradeFunction grade_;
    std::optional<gen::GeneratedPuzzle> result_;
    bool running_ = false;
    bool stopAsked_ = false;
    bool closeAfterRun_ = false;
    qint64 lastPump_ = 0;
};

// Runs the dialog modally over `parent` and returns the puzzle made, if any. Generating binds
// the engine to arrays of its own: the caller binds it again before using it.
std::optional<gen::GeneratedPuzzle> RunRandomPuzzleDialog(QWidget* parent);

} // namespace zem
