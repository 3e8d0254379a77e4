// The play window, the program's main window: the main menu state and a puzzle being played,
// its layout and zoom, scrolling, painting through the engine, the menu bar with its pop-ups,
// the commands, keys and the close rules.
#pragma once

#include "chrome/alt_key.h"
#include "chrome/scroller.h"
#include "chrome/skinned_window.h"
#include "menu/main_menu_screen.h"
#include "play/menu_rules.h"
#include "play/play_layout.h"
#include "play/play_services.h"
#include "play/pointer_guide.h"
#include "play/popup_menu.h"
#include "puzzle/startup.h"
#include "zemcore.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace zem {

class PlayArea;
class PlayController;
class PlayMenuBar;
class PlayStatusBar;

class PlayWindow : public chrome::SkinnedWindow, private GuideSink {
    Q_OBJECT
public:
    explicit PlayWindow(QWidget* parent = nullptr);
    ~PlayWindow() override;

    // Sequences.
    void StartPlay();
    void ReturnToMainMenu();
    void ComputeWindowSize();
    void ApplyZoom(bool bigger);
    // The puzzle, cell size, status bar and work area as the window size is computed from them.
    WindowSizeInput windowSizeInput() const;
    void Scroll(int bar, int value);
    // Clears the drawing area and paints it (the main menu screen or the puzzle).
    void Repaint();
    // Every area of the window.
    void RefreshHand();

    // Commands and menus.
    void SetMenuEnabled();
    void ClearMenuOn();
    void setCurrentMenuGroup(int group) { currentGroup_ = group; }
    int currentMenuGroup() const { return currentGroup_; }
    // Runs a command of the MenuTable after marking its menu and recomputing the menu's states;
    // a disabled command does nothing.
    void runCommand(int index);
    // Ctrl+Z / Ctrl+Y: undo or redo a whole stroke, under the enabled flag of undo or redo.
    void runStrokeStep(bool redo);
    void ShowMenu(int group);
    PopupMenu* openPopup() const { return popup_; }
    PlayMenuState menuState() const;

    // A path to open 200 ms after the window is shown (command line); for a set file, setNumber
    // > 0 opens that puzzle of the set.
    void setPendingOpenPath(const QString& path, int32_t setNumber = 0);
    bool openTimerActive() const { return openTimer_.isActive(); }
    // Reads PuzzlePath and starts play (the open timer's work, also used by the open dialog).
    bool openPuzzlePath(const QString& path, int32_t setNumber = 0);
    // A file dropped on the drawing area or the main menu's buttons (the open timer does the work).
    bool dropFile(const QString& path);
    // Builds the full main menu screen with its animation and demo on the data folder's pictures.
    void installAnimatedMainMenu();

    // State.
    int cellSize() const { return cellSize_; }
    bool playing() const { return playing_; }
    bool loaded() const { return loaded_; }
    bool onMainMenu() const { return onMainMenu_; }
    QPoint scrollOffset() const { return {scrollX_, scrollY_}; }
    const WindowSize& computedSize() const { return computed_; }
    int statusHeight() const { return statusHeight_; }
    int helpTopic() const { return helpTopic_; }
    QString panel0Text() const;
    QString panel1Text() const;
    void setPanel1Text(const QString& text);
    PlayArea* drawingArea() const { return picMain_; }
    PlayMenuBar* menuBar() const { return picMenu_; }
    chrome::Scroller* scroller() const { return mclsSbPic_; }
    const PointerGuide& guide() const { return guide_; }

    // The main menu screen shown on the drawing area; the window owns it.
    void setMainMenuScreen(std::unique_ptr<MainMenuScreen> screen);
    // Services of later parts (mascot, companions, completion effects); not owned.
    void setServices(PlayServices* services);
    PlayServices& services() const { return *services_; }

    // Play input, undo and redo, clue checks, completion, hint and temporary save.
    PlayController& controller() const { return *controller_; }
    PointerGuide& guideState() { return guide_; }
    void setPanel0Text(const QString& text);
    void stopPlayClock() { playClock_.stop(); }
    bool playClockActive() const { return playClock_.isActive(); }
    int32_t startTick() const { return startTick_; }
    void setStartTick(int32_t tick) { startTick_ = tick; }
    // The player who solved the puzzle in this play (1 ... 4), -1 none; the save adds that player.
    void setPlayerNumber(int number) { playerNumber_ = number; }
    int playerNumber() const { return playerNumber_; }
    // The save command's work, whatever its enabled state (the completion saves in FinishedView).
    bool savePuzzle();
    // The main menu screen's idle tick, run at once after the return timer came back.
    void mainMenuIdleTick();

    // CrossBeam (setting Menu\Move): also handed to the engine.
    void setCrossBeam(bool on);
    bool crossBeam() const { return crossBeam_; }
    // The colour tiles of a finished colour puzzle (the drawing editor's ColorTileStrip).
    void setColourTiles(ZemDC* tiles) { colourTiles_ = tiles; }

    // Pointer over the drawing area (drawing-area pixels), as the window handles it.
    void drawingAreaPointerMoved(QPoint pos);

    // The close request that skips the return question and goes to ConfirmExit.
    void requestExit();
    // What ConfirmExit runs after the user agreed to end the program (set by the start-up).
    void setShutdownSteps(const ShutdownSteps& steps) { shutdownSteps_ = steps; }
    // A path handed over from outside (a second start): the save question, then the open timer.
    // During a completion (its dialogs run their own event loops) the path is held and taken
    // once the completion has recorded and saved the solved puzzle.
    void openFromOutside(const QString& path);
    void completionFinished();
    // A modal dialog (the program's own or Qt's) is open.
    static bool modalDialogOpen();
    bool holdingOutsidePath() const { return !heldOutsidePath_.isEmpty(); }
    // Closes without any question (automated runs).
    void closeWithoutQuestions();

    // Start-up: the first frame is on the screen. The main menu's remaining pictures are read
    // and the mascot comes up (until then it waits, so that the first frame comes sooner).
    void firstFrameShown();

    // The phase of the background sound for the window's state: 1 title, 2 play, 3 completed.
    int soundPhase() const;

    // Opens the HTML help at a topic (10 playing, 39 main menu; 0 the contents).
    static void openHelp(int topic);

signals:
    // The program ends after this window closed (ConfirmExit accepted).
    void exitConfirmed();

protected:
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;
    void closeButtonPressed() override;
    void onShadeChanged(bool rolledUp) override;
    void paintMenuBar(QPainter& p, const QRect& area) override;

private:
    // GuideSink: the pointer guide's drawing goes to the engine.
    void putLine(int column, int row, bool highlight) override;
    void putClue(int x, int y, int number, int mark, bool highlight) override;
    void showClueWindows(int column, int row) override;
    void clearClueWindows() override;
    void setPanel1(const QString& text) override;

    void layoutChildren();
    // Not minimised (any more): the phase music, the companions and the mascot by their settings.
    void bringBackSoundAndCompanions();
    void placeWindow(int width, int height);
    void bindDrawTarget();
    // The scroll bars' ranges and pages for a drawing area of this size.
    void applyScrollRanges(QSize area);
    void bindGlyphSheet();
    GuidePuzzle guidePuzzle() const;
    void onPendingOpen();
    void onClockTick();
    void onDrawingAreaResized();
    void popupClosed(bool swallowAlt);
    bool saveQuestion(bool changedText);
    void notAvailableYet(int index);
    bool ctrlCommand(int key);

    // Commands.
    void cmdOpen();
    bool cmdSave();
    void cmdQuickStart();
    void cmdRandomPuzzle();
    // The random-puzzle dialog, then the puzzle it made opens like any other.
    void openRandomPuzzle();
    // The open puzzle's arrays bound to the engine again (after work that bound its own).
    void bindPuzzleAgain();
    void cmdPuzzleList();
    void cmdStepInSet(int delta);
    void cmdComment();
    void cmdExport();
    void cmdProductPage();
    void cmdSupportMail();
    void cmdVersion();
    void cmdOptions();

    PlayArea* picMain_ = nullptr;
    PlayController* controller_ = nullptr;
    QString heldOutsidePath_; // handed over during a completion or a modal dialog
    QTimer heldOpenTimer_;    // looks every 200 ms whether the modal dialogs are closed
    PlayMenuBar* picMenu_ = nullptr;
    PlayStatusBar* picStatus_ = nullptr;
    chrome::Scroller* mclsSbPic_ = nullptr;
    QPointer<PopupMenu> popup_;
    std::unique_ptr<MainMenuScreen> mainMenu_;
    PlayServices defaultServices_;
    PlayServices* services_ = &defaultServices_;
    PointerGuide guide_;

    QTimer openTimer_;  // tmrOpen: 200 ms, one shot
    QTimer raiseTimer_; // companions back in front after the window was raised
    QTimer playClock_;  // one second
    QString pendingOpenPath_;
    int32_t pendingSetNumber_ = 0;

    int cellSize_ = 20;
    bool playing_ = false;
    bool loaded_ = false;
    bool onMainMenu_ = true;
    int scrollX_ = 0, scrollY_ = 0;
    QPoint lastPointer_{-1, -1};
    bool pointerInside_ = false;
    WindowSize computed_;
    int statusHeight_ = 20;
    int helpTopic_ = 39;
    int currentGroup_ = 0;
    RollUpMemory rollUpMemory_; // entries the rolled-up window turned off
    int playerNumber_ = -1;
    int32_t startTick_ = 0;
    bool skipReturnQuestion_ = false;
    chrome::AltAloneKey altKey_; // Alt alone opens the file menu
    bool creating_ = true;
    bool firstFrameShown_ = false;
    bool closingWithoutQuestions_ = false;
    ShutdownSteps shutdownSteps_;
    bool crossBeam_ = true;
    ZemDC* colourTiles_ = nullptr;

    // The window's own solver flags, bound to the engine when play starts.
    int32_t quietFlag_ = 0;
    int32_t changedFlag_ = 0;
    int32_t contradictionFlag_ = 0;
};

} // namespace zem
