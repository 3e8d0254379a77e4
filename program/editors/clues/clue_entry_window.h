// PreNum, the clue-entry editor: the clue areas of a puzzle of the chosen size around an empty
// grid, the entry box Text1 beside the current line, the menus 8 ... 11, and the hand-over with
// the play window. The rules are ClueEditorSession and clue_entry_rules.h; this window turns
// keys, clicks, drops and menu choices into calls on them and paints the display through the
// engine's clue glyphs.
#pragma once

#include "chrome/alt_key.h"
#include "chrome/skinned_window.h"
#include "editors/clues/clue_check.h"
#include "editors/clues/clue_editor_session.h"
#include "editors/dialogs/dialog_rules.h"
#include "zemcore.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <functional>

class QLineEdit;

namespace zem {

class EditorMenuBar;
class PopupMenu;

// What the editor asks of the rest of the program when it is left.
struct ClueEditorHost {
    // Shows the play window on its main menu again (AppMode is 1 by then).
    std::function<void()> returnToMainMenu;
    // The exit confirmation and shutdown; `editor` is hidden when the user agrees. Returns true
    // when the program ends.
    std::function<bool(QWidget* editor)> confirmExit;
};

class ClueEntryWindow : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // Opens on the program-wide puzzle with empty clues of `size` (AppMode 2 is set by the caller).
    ClueEntryWindow(const PuzzleSize& size, ClueEditorHost host, QWidget* parent = nullptr);
    ~ClueEntryWindow() override;

    // The file dialogs; tests install their own. Each returns the chosen path or an empty one.
    std::function<QString(QWidget* owner, const QString& initial)> chooseOpenPath;
    std::function<QString(QWidget* owner, const QString& initial)> chooseSavePath;

    ClueEditorSession& session() { return session_; }
    QLineEdit* entryBox() const { return text1_; }
    EditorMenuBar* menuBar() const { return menuBar_; }
    PopupMenu* openPopup() const;
    int cellSize() const { return cellSize_; }
    const QImage& display() const { return image_; }
    bool dropTimerActive() const { return timer2_.isActive(); }

    // Runs a command of menus 8 ... 11 after re-evaluating its availability.
    void runCommand(int entry);
    void ShowMenu(int group);
    // Drop of a file (what the drop event does after its checks).
    void dropFile(const QString& path);
    // Save; returns whether the puzzle was written.
    bool save();
    // What the last save's count of solutions found (none before the first save).
    std::optional<ClueCheck> lastCheck() const { return lastCheck_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void paintClient(QPainter& p, const QRect& area) override;
    void onShadeChanged(bool rolledUp) override;
    void closeButtonPressed() override;

private:
    // Layout: the cell size for a shape (warning when none), then the window for it.
    std::optional<int> fitCellSize(const ClueShape& shape);
    void applyLayout(int cellSize);
    void bindEngine();
    void goToLine();
    void tellSolutions();
    void renderDisplay();
    void selectLine(LinePosition to);

    // Keys of the entry box; true when handled.
    bool entryKey(QKeyEvent* k);
    bool windowKey(QKeyEvent* k);
    void typeCharacter(QChar c, bool backspace, bool enter);
    void commitStep(bool forward);
    void inputError();

    void cmdNew();
    void cmdOpen();
    void cmdReturnToMenu();
    void cmdExit();
    void cmdSizeChange();
    void cmdInsert();
    void cmdDelete();
    void cmdComment();
    // The question before the window is left; false when the user stays.
    bool leaveCheck();
    bool readAndLayout(const QString& path);
    void openDropped();
    void writePosition();
    void popupClosed(bool swallowAlt);

    ClueEditorSession session_;
    ClueEditorHost host_;
    int cellSize_ = 20;
    QImage image_;
    ZemDC dc_{};
    EditorMenuBar* menuBar_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPointer<PopupMenu> popup_;
    QTimer timer2_;
    QString droppedPath_;
    chrome::AltAloneKey altKey_; // Alt alone opens the file menu
    std::optional<ClueCheck> lastCheck_;
    bool leaving_ = false; // closing to the main menu or for the exit: no more questions
};

// The file dialogs the window uses unless told otherwise: a puzzle file to open, and the file
// to save to (asks before overwriting).
QString ChoosePuzzleToOpen(QWidget* owner, const QString& initial);
QString ChoosePuzzleToSave(QWidget* owner, const QString& initial);

// The play window's "既存のパズルを手入力": the size dialog in its full form; when the puzzle fits
// the screen the model takes the size, AppMode becomes 2, `giveWay` hides the play window and the
// editor opens. Returns the editor, or nullptr when the user cancelled or the size does not fit.
ClueEntryWindow* OpenClueEditor(const ClueEditorHost& host, const std::function<void()>& giveWay);

} // namespace zem
