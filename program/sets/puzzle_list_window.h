// The puzzle-list window ("パズル一覧表示"): choosing a puzzle set (set mode) and then a puzzle
// of a set (puzzle mode). Modal; the caller reads chosen() after exec().
#pragma once

#include "chrome/skinned_window.h"
#include "sets/puzzle_sets.h"
#include "puzzle/puzzle_model.h"

#include <QImage>
#include <QTimer>

#include <functional>
#include <vector>

namespace zem {

namespace chrome {
class VelButton;
}

class PuzzleListArea;

class PuzzleListWindow final : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    enum class Mode { Sets, Puzzles };

    explicit PuzzleListWindow(QWidget* parent = nullptr);

    // Set mode over the sets in `puzzleFolder`, the one named by PuzzleSet\Name selected.
    void showSets(const QString& puzzleFolder);
    // Puzzle mode for a set (normally the open puzzle's SetPosition).
    void showPuzzles(const SetPosition& set);

    // Runs modally (counted as a modal dialog); true when a puzzle was chosen.
    bool exec();

    Mode mode() const { return mode_; }
    bool chosen() const { return chosen_; }
    // The set chosen, with the chosen puzzle as its current number.
    const SetPosition& set() const { return set_; }
    // In puzzle mode only the rows shown so far have been read (the others are `pending`).
    const std::vector<PuzzleListEntry>& entries() const { return entries_; }
    const PuzzleListPosition& position() const { return position_; }
    PuzzleListPosition& position() { return position_; }
    QString captionText() const { return caption_; }
    bool canChoose() const;
    // "選択": set mode switches to puzzle mode, puzzle mode writes the set file and closes 250 ms later.
    void choose();
    bool closing() const { return closeTimer_.isActive(); }
    void refresh(); // buttons' states and the list drawn again

    chrome::VelButton* upButton() const { return cmdUp_; }
    chrome::VelButton* downButton() const { return cmdDown_; }
    chrome::VelButton* chooseButton() const { return cmdSelect_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }
    PuzzleListArea* listArea() const { return list_; }

signals:
    void finished();

protected:
    void keyPressEvent(QKeyEvent*) override;
    // Each notch of the wheel moves the selection one entry, as the arrow keys do.
    void wheelEvent(QWheelEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void closeButtonPressed() override;
    void paintClient(QPainter& p, const QRect& area) override;

private:
    void layoutWindow();
    void readVisibleEntries(); // puzzle mode: the rows in view that were not read yet
    void wheelTurned(QWheelEvent* e);

    Mode mode_ = Mode::Sets;
    std::vector<PuzzleListEntry> entries_;
    PuzzleListPosition position_;
    SetPosition set_;
    QString caption_;
    bool chosen_ = false;
    int wheelRest_ = 0; // eighths of a degree not yet making a notch (fine-grained wheels)
    QTimer closeTimer_;
    PuzzleListArea* list_ = nullptr;
    chrome::VelButton* cmdUp_ = nullptr;
    chrome::VelButton* cmdDown_ = nullptr;
    chrome::VelButton* cmdSelect_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    friend class PuzzleListArea;
};

// The list itself: ten rows, selection bar, numbers, titles with ellipsis and player places.
class PuzzleListArea final : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleListArea(PuzzleListWindow* owner);
    int rowHeight() const;
    int rowAt(int y) const; // -1 above the rows, 10 below
    QSize sizeHint() const override;
    // The tooltip of the entry under y (its title, size and level in full); empty for none.
    QString tooltipAt(int y) const;

protected:
    bool event(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override; // the window's: the list is what the wheel turns

private:
    void pointerAt(int y);

    PuzzleListWindow* owner_;
    QTimer dragTimer_; // 150 ms while the button is held
    int dragDirection_ = 0;
    bool pressStarted_ = false;
};

} // namespace zem
