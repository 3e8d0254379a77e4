// The drawing editor's window (form Mouse): a skinned main window whose grid is painted by the
// engine into a back buffer at (7, 46), with its menu bar of groups 5 ... 7, the pen and the
// tools, colour mode, the commands, and the verification shown on the grid as it runs.
#pragma once

#include "chrome/alt_key.h"
#include "chrome/file_dialogs.h"
#include "chrome/skinned_window.h"
#include "companions/grid_clearance.h"
#include "companions/mini_view.h"
#include "editors/drawing/drawing_picture.h"
#include "editors/drawing/drawing_rules.h"
#include "editors/drawing/drawing_tools.h"
#include "solving/solver_driver.h"
#include "zemcore.h"

#include <QImage>
#include <QPointer>

class QTimer;

#include <functional>
#include <memory>

namespace zem {

class PicturePreview;
class PlayMenuBar;
class PopupMenu;
class DrawingToolBox;
class DrawingPalette;
class Verification;
struct VerificationReport;

// picMain of the editor: shows the window's back buffer under the menu bar and turns mouse
// events into window coordinates.
class DrawingCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DrawingCanvas(QWidget* parent);
signals:
    void pressed(QPoint windowPos, int button);
    void moved(QPoint windowPos, int buttons);
    void released(QPoint windowPos, int button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
};

class DrawingWindow : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // Opens on the PuzzleModel's width and height (already chosen in the size dialog).
    explicit DrawingWindow(QWidget* parent = nullptr);
    ~DrawingWindow() override;

    // Where the window goes when it is left: back to the main menu, or the program ends
    // (returns false when the user did not confirm).
    std::function<void()> returnToMainMenu;
    std::function<bool()> confirmExit;

    // Commands of entries 50 ... 77 and 130 ... 133; an unavailable one does nothing.
    void runCommand(int index);
    void SetMenuEnabled();
    DrawingMenuState menuState() const;

    // Mouse input in window pixels, buttons 1 left, 2 right, 4 middle (the canvas's events and tests).
    void pressAt(QPoint windowPos, int button);
    void moveTo(QPoint windowPos, int heldButtons);
    void releaseAt(QPoint windowPos, int button);

    void chooseTool(DrawingTool tool);
    DrawingTool tool() const { return tool_; }
    void enterColourMode();
    void leaveColourMode();
    bool colourMode() const { return colourMode_; }

    // The verification (entry 72) with its explanation of a failure; blocks until it ends.
    void startVerification();
    // VerificationRunning: set from the start until the run ends or the stop command clears it.
    bool verifying() const { return verifying_; }
    // The solver works on its own grid bound to the engine (also while a stopped run unwinds):
    // nothing may draw, edit or bind the engine meanwhile.
    bool solverRunning() const { return running_ != nullptr; }

    // Repaint of the grid into the back buffer (what paint events show).
    void Repaint();

    // State, for the tool windows and tests.
    DrawingPicture& picture() { return picture_; }
    const EditClipboard& clipboard() const { return clipboard_; }
    const ToolUndo& toolUndo() const { return toolUndo_; }
    ButtonColors& buttonColors() { return buttonColors_; }
    int cellSize() const { return cellSize_; }
    bool gridTooLarge() const { return gridTooLarge_; }
    bool drawingChanged() const { return changed_; }
    int editState() const { return editState_; }
    QString editorTitleText() const { return titleText_; }
    const QImage& backBuffer() const { return buffer_; }
    const std::vector<uint8_t>& differingCells() const { return differing_; }
    DrawingToolBox* toolBox() const { return toolBox_; }
    DrawingPalette* palette() const { return palette_; }
    MiniView* miniView() const { return mini_; }
    // Where a satellite has to stand over the grid, its part there makes way for the pointer.
    companions::GridClearance& gridClearance() { return *clearance_; }
    QString lastVerificationMessage() const { return lastVerificationMessage_; }

    // A test hook standing in for the user's answer to the edit pop-up (-1: show the pop-up).
    void setEditChoiceForTest(int entry) { editChoiceForTest_ = entry; }
    // Whether the save dialog may be shown (tests give a path instead).
    void setSavePathForTest(const QString& path) { savePathForTest_ = path; }
    // Stands in for the user in the picture-import dialog: returns QDialog::Accepted or Rejected.
    void setPreviewAnswerForTest(std::function<bool(PicturePreview&)> answer) { previewAnswerForTest_ = std::move(answer); }
    // The drop timer (Timer2) while a dropped file waits to be opened.
    bool dropPending() const;

signals:
    void titleTextChanged();

protected:
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;
    void onShadeChanged(bool rolledUp) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    friend class DrawingVerificationRun;
    // Engine and layout.
    void bindEngine();
    bool busy() const { return verifying_ || running_ != nullptr; }
    bool applyScreenFit(int width, int height, int candidate);
    void placeWindow();
    void layoutChildren();
    void setTitleText(const QString& text);
    void resetTitle();
    void markChanged();
    QRect cellRect(int c, int r) const; // window pixels of a cell's square
    void paintColourCell(int c, int r);
    void paintColourPicture();
    void paintFifthLines();
    void paintRangeRectangle();
    void paintDifferingCells();
    void presentCell(int c, int r);
    void showSatellites();
    void hideSatellites();
    // The miniature view (縮小図) beside the editor: opened while `Menu`\`Mini` is set.
    void showMiniView();
    void paintMiniView();
    void miniCell(int c, int r);
    // Its context menu (group 4): entries 40 ... 42.
    void applyMiniMenuRules();
    void runMiniCommand(int index);

    // Input.
    void penAt(int c, int r, int buttons);
    void penStroke(QPoint from, QPoint to, int buttons);
    void finishRange(int button);
    void endEditState();
    void runEdit(int entry, const CellRange& range);
    void keyboardButton(int button, bool down);
    void moveKeyboardPointer(int dx, int dy);

    // Commands.
    void ShowMenu(int group);
    bool leaveCheck();
    void quitProgram();
    bool save(bool askName);
    void cmdOpen();
    // A file dialog during which the window takes no drops.
    QString chooseFileWithoutDrops(FileDialogKind kind, const QString& title, const QString& initial,
                                   const QString& filter);
    // Loads a drawing file; on any failure (reported) the editor keeps what it had.
    bool loadDrawing(const QString& path);
    void cmdImportPicture();
    void cmdPastePicture();
    // The import dialog on a loaded picture; on OK the picture becomes the drawing.
    bool importPicture(const QImage& picture, const QString& title);
    void openDropped();
    void cmdNew();
    void cmdClearColours();
    void cmdSize();
    void cmdInvert();
    void cmdZoom(bool in);
    void cmdComment();
    void cmdInformation();
    void cmdOverlay(bool fromClear);
    void cmdToolUndo();
    void toggleToolBox();
    void notAvailableYet(int index);
    void forgetDifferences();

    DrawingCanvas* canvas_ = nullptr;
    PlayMenuBar* menuBar_ = nullptr;
    QPointer<PopupMenu> popup_;
    DrawingToolBox* toolBox_ = nullptr;
    DrawingPalette* palette_ = nullptr;
    QPointer<MiniView> mini_;
    std::unique_ptr<companions::GridClearance> clearance_;

    QImage buffer_;
    ZemDC dc_{};

    DrawingPicture picture_;
    EditClipboard clipboard_;
    ToolUndo toolUndo_;
    FillScratch scratch_;
    ButtonColors buttonColors_;
    DrawingTool tool_ = DrawingTool::Pen;
    bool colourMode_ = false;
    int cellSize_ = 20;
    bool gridTooLarge_ = false;
    bool changed_ = false;
    int editState_ = 0;
    bool verifying_ = false;
    bool useContradiction_ = true;
    bool toolBoxShown_ = true;
    QString titleText_;
    bool leaving_ = false;
    chrome::AltAloneKey altKey_; // Alt pressed and released alone opens menu 5

    // Pointer and buttons.
    QPoint mouseCell_{-1, -1};
    QPoint lastPenCell_{-1, -1};
    int mouseButtons_ = 0;     // held mouse buttons (1, 2, 4)
    int keyButtons_ = 0;       // buttons held through Q/T, W/R, E
    bool buttonDown_ = false;  // a press inside the grid until its release
    CellRange range_;
    int rangeButton_ = 1;
    int editChoiceForTest_ = -1;
    QString savePathForTest_;
    std::function<bool(PicturePreview&)> previewAnswerForTest_; // true: OK
    QTimer* timer2_ = nullptr; // opens a dropped file once the drop has ended
    QString droppedPath_;

    // Verification: the solver's flags (bound with the editor's table), its search memory,
    // the run in progress, and the cells of a second solution shown until the next edit.
    int32_t quietFlag_ = 0;
    int32_t changedFlag_ = 0;
    int32_t contradictionFlag_ = 0;
    SearchMemory searchMemory_;
    Verification* running_ = nullptr;
    bool countHoldsEngine_ = false; // the explanation's count has bound (and freed) its own arrays
    bool stopRequested_ = false;
    std::vector<uint8_t> differing_; // height x width of the drawing, 1 where a second solution differs
    QString lastVerificationMessage_;
};

} // namespace zem
