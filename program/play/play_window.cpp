#include "play/play_window.h"

#include "chrome/messages.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "menu/animated_menu_screen.h"
#include "play/engine_pictures.h"
#include "play/menu_bar.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_controller.h"
#include "play/popup_menu.h"
#include "sets/puzzle_list_window.h"
#include "sets/puzzle_sets.h"
#include "play/status_bar.h"
#include "play/url_opener.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "records/hall_of_fame.h"
#include "zemcore.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>
#include <QWindowStateChangeEvent>

#include <new>
#include <utility>

namespace zem {

namespace {

constexpr int kOpenDelayMs = 200;

} // namespace

PlayWindow::PlayWindow(QWidget* parent) : chrome::SkinnedWindow(Kind::Main, parent)
{
    setObjectName(QStringLiteral("frmHand"));
    setHasMinimise(true);
    setHasMenuBar(true);
    setTitleButtonY(6);
    setTitleReserve(2);
    setFocusPolicy(Qt::StrongFocus);
    chrome::registerMainWindow(chrome::MainWindowRole::Play, this);

    // Creating the window: skin, a white drawing area, an empty contest record and level.
    PuzzleModel& model = puzzle();
    model.contestPass.clear();
    model.contestExpiry = 0;
    model.level = 0;

    picMenu_ = new PlayMenuBar(this);
    picMenu_->setObjectName(QStringLiteral("picMenu"));
    picStatus_ = new PlayStatusBar(this);
    picStatus_->setObjectName(QStringLiteral("picStatus"));
    statusHeight_ = picStatus_->preferredHeight();
    picMain_ = new PlayArea(this);
    picMain_->setObjectName(QStringLiteral("picMain"));
    controller_ = new PlayController(*this);
    connect(picMenu_, &PlayMenuBar::openRequested, this, &PlayWindow::ShowMenu);

    SetOffset(0, 0);

    // The scroller on the drawing area, both ranges 0.
    mclsSbPic_ = new chrome::Scroller(this);
    mclsSbPic_->Create(picMain_);
    mclsSbPic_->setStyle(1);
    mclsSbPic_->setMax(chrome::HorizontalBar, 0);
    mclsSbPic_->setMax(chrome::VerticalBar, 0);
    picMain_->viewport = [this] { return mclsSbPic_->viewportRect(); };
    connect(mclsSbPic_, &chrome::Scroller::Scroll, this,
            [this](int bar) { Scroll(bar, mclsSbPic_->Value(bar)); });
    connect(mclsSbPic_, &chrome::Scroller::wheelUsed, this, [this] { currentGroup_ = 1; });
    connect(mclsSbPic_, &chrome::Scroller::zoomRequested, this, [this](bool bigger) {
        SetMenuEnabled();
        runCommand(bigger ? Cmd::Bigger : Cmd::Smaller);
    });
    connect(picMain_, &PlayArea::resized, this, &PlayWindow::onDrawingAreaResized);
    connect(picMain_, &PlayArea::pointerMoved, this, [this](QPoint pos, Qt::MouseButtons buttons) {
        if (controller_->pointerMoveIsEcho(pos, buttons))
            return;
        drawingAreaPointerMoved(pos);
        controller_->pointerMoved(pos, buttons);
    });
    connect(picMain_, &PlayArea::pointerPressed, this,
            [this](QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
                setFocus();
                if (onMainMenu_) {
                    if (mainMenu_ && mainMenu_->pointerPressed(pos, button == Qt::LeftButton))
                        Repaint();
                    return;
                }
                controller_->pointerPressed(pos, button, buttons);
            });
    connect(picMain_, &PlayArea::pointerReleased, this,
            [this](QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
                if (onMainMenu_) {
                    if (mainMenu_ && mainMenu_->pointerReleased(pos, button == Qt::LeftButton))
                        Repaint();
                    return;
                }
                controller_->pointerReleased(pos, button, buttons);
            });
    connect(picMain_, &PlayArea::pointerDoubleClicked, this, [this](QPoint pos, Qt::MouseButton button) {
        if (onMainMenu_)
            return;
        // Only the left button double-clicks, and only on the cell of its first press: another
        // button's second press, or a quick second click on another cell, is a press of its own.
        if (button == Qt::LeftButton && controller_->secondPressOnSameCell(pos))
            controller_->pointerDoubleClicked(pos, button);
        else
            controller_->pointerPressed(pos, button, QGuiApplication::mouseButtons() | button);
    });
    connect(picMain_, &PlayArea::pointerLeft, this, [this] {
        pointerInside_ = false;
        if (onMainMenu_ && mainMenu_ && mainMenu_->pointerLeft())
            Repaint();
    });

    raiseTimer_.setSingleShot(true);
    raiseTimer_.setInterval(50);
    connect(&raiseTimer_, &QTimer::timeout, this, [this] { services_->raiseCompanions(); });
    qApp->installEventFilter(this);

    heldOpenTimer_.setInterval(kOpenDelayMs);
    connect(&heldOpenTimer_, &QTimer::timeout, this, [this] {
        if (heldOutsidePath_.isEmpty() || (controller_->completing())) {
            heldOpenTimer_.stop();
            return;
        }
        if (!modalDialogOpen()) {
            heldOpenTimer_.stop();
            openFromOutside(std::exchange(heldOutsidePath_, QString()));
        }
    });
    openTimer_.setSingleShot(true);
    openTimer_.setInterval(kOpenDelayMs);
    connect(&openTimer_, &QTimer::timeout, this, &PlayWindow::onPendingOpen);
    playClock_.setInterval(1000);
    connect(&playClock_, &QTimer::timeout, this, &PlayWindow::onClockTick);

    // A right double click on the title puts the companion windows back at their places.
    connect(this, &chrome::SkinnedWindow::defaultPlacesRequested, this, [this] {
        if (!pblnMacMode())
            services_->companionsToDefaultPlaces();
    });

    // A damaged file read returns to the main menu before it is reported.
    SetReturnToMainMenuHook([this] { ReturnToMainMenu(); });

    installAnimatedMainMenu();
    setAcceptDrops(true);

    // The glyphs are read when a puzzle is laid out (or after the main menu's first paint).
    Set_hDCVB(EnginePictures::instance().glyphSurfaceFor(cellSize_));
    ReturnToMainMenu();
    services_->showMascot(true);
    setTitle(APPLICATION_TITLE);
    setWindowTitle(APPLICATION_TITLE);
    creating_ = false;
}

PlayWindow::~PlayWindow()
{
    qApp->removeEventFilter(this);
    SetReturnToMainMenuHook({});
}

bool PlayWindow::eventFilter(QObject* watched, QEvent* e)
{
    // A press anywhere in the window (title, menu bar, play area) is where a window manager
    // raises it.
    if (e->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        raiseTimer_.start();
    return chrome::SkinnedWindow::eventFilter(watched, e);
}

void PlayWindow::setMainMenuScreen(std::unique_ptr<MainMenuScreen> screen)
{
    mainMenu_ = std::move(screen);
    if (!mainMenu_)
        return;
    mainMenu_->onButton = [this](MainMenuScreen::Button b) {
        switch (b) {
        case MainMenuScreen::Play: runCommand(Cmd::QuickStart); break;
        case MainMenuScreen::Draw: runCommand(Cmd::Drawing); break;
        case MainMenuScreen::Random: runCommand(Cmd::RandomPuzzle); break;
        case MainMenuScreen::Exit:
            if (!playClock_.isActive() && !openTimer_.isActive())
                requestExit();
            break;
        default: break;
        }
    };
    if (onMainMenu_) {
        mainMenu_->enter();
        if (!creating_)
            Repaint();
    }
}

void PlayWindow::installAnimatedMainMenu()
{
    auto screen = std::make_unique<AnimatedMenuScreen>(program().dataFolder.isEmpty() ? DataFolder()
                                                                                      : program().dataFolder);
    AnimatedMenuScreen::Host host;
    host.windowActive = [this] { return isActiveWindow() && !isMinimized(); };
    host.rolledUp = [this] { return pblnMacMode(); };
    host.puzzlePlaying = [this] { return playing_ || loaded_ || !onMainMenu_; };
    host.timersBusy = [this] { return playClock_.isActive() || openTimer_.isActive(); };
    host.repaint = [this] {
        if (onMainMenu_)
            Repaint();
    };
    host.surface = [this] { return &picMain_->image(); };
    host.present = [this] { picMain_->repaint(); };
    host.showTip = [this](const QString& tip) { picStatus_->setPanel1(tip); };
    host.mascotIdleCheck = [this] { services_->mascotIdleCheck(); };
    host.returnToMainMenu = [this] { ReturnToMainMenu(); };
    screen->setHost(std::move(host));
    setMainMenuScreen(std::move(screen));
}

void PlayWindow::setServices(PlayServices* services)
{
    services_ = services ? services : &defaultServices_;
}

QString PlayWindow::panel0Text() const { return picStatus_->panel0(); }
QString PlayWindow::panel1Text() const { return picStatus_->panel1(); }
void PlayWindow::setPanel1Text(const QString& text) { picStatus_->setPanel1(text); }

// ----------------------------------------------------------------------------------------
// Layout

void PlayWindow::layoutChildren()
{
    const int W = width(), H = height();
    const bool rolled = pblnMacMode();
    const PlayAreas a = playAreas(W, H, statusHeight_, picStatus_->panel0Width());
    picMenu_->setGeometry(a.menuBar.x, a.menuBar.y, a.menuBar.w, a.menuBar.h);
    picStatus_->setGeometry(a.status.x, a.status.y, a.status.w, a.status.h);
    picMain_->setGeometry(a.drawing.x, a.drawing.y, a.drawing.w, a.drawing.h);
    picMenu_->setVisible(!rolled);
    picStatus_->setVisible(!rolled);
    picMain_->setVisible(!rolled);
    if (!onMainMenu_ && !rolled)
        applyScrollRanges(picMain_->size());
    picMain_->updateViewport();
}

void PlayWindow::resizeEvent(QResizeEvent* e)
{
    chrome::SkinnedWindow::resizeEvent(e);
    layoutChildren();
    if (!isMinimized() && !creating_)
        bringBackSoundAndCompanions();
}

void PlayWindow::bringBackSoundAndCompanions()
{
    if (!pblnMacMode())
        PhaseSound(soundPhase());
    if (playing_)
        services_->openCompanionsForPlay();
    if (!pblnMacMode() && firstFrameShown_)
        services_->showMascot(true); // shown when its setting is on
}

void PlayWindow::firstFrameShown()
{
    if (firstFrameShown_)
        return;
    firstFrameShown_ = true;
    if (onMainMenu_ && mainMenu_)
        mainMenu_->firstFrameShown();
    if (isVisible() && !isMinimized() && !pblnMacMode())
        services_->showMascot(true);
}

void PlayWindow::showEvent(QShowEvent* e)
{
    chrome::SkinnedWindow::showEvent(e);
    if (!creating_ && !pblnMacMode() && firstFrameShown_)
        services_->showMascot(true);
}

void PlayWindow::changeEvent(QEvent* e)
{
    chrome::SkinnedWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
        if (isMinimized()) {
            StopAllSound();
            services_->hideCompanions();
            services_->showMascot(false);
        } else if (wasMinimized && !creating_) {
            // A restore brings no resize: what the minimise put away comes back here.
            bringBackSoundAndCompanions();
        }
    }
    // A window manager raises the window it activates or is clicked above everything of the
    // program; the companion windows are the play window's own and go back in front of it,
    // shortly after, once the manager's own restacking is done.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        raiseTimer_.start();
}

void PlayWindow::placeWindow(int width, int height)
{
    chrome::PlaceInWorkArea(this, x(), y(), width, height);
    layoutChildren();
}

WindowSizeInput PlayWindow::windowSizeInput() const
{
    const PuzzleModel& m = puzzle();
    const QRect work = chrome::workArea();
    WindowSizeInput in;
    in.width = m.width;
    in.height = m.height;
    in.rowClueDepth = m.rowClueDepth;
    in.columnClueDepth = m.columnClueDepth;
    in.cellSize = cellSize_;
    in.statusHeight = statusHeight_;
    in.workWidth = work.width();
    in.workHeight = work.height();
    in.hBarHeight = chrome::kScrollBarExtent;
    in.vBarWidth = chrome::kScrollBarExtent;
    return in;
}

void PlayWindow::ComputeWindowSize()
{
    computed_ = computeWindowSize(windowSizeInput());

    scrollX_ = scrollY_ = 0;
    SetOffset(0, 0);
    mclsSbPic_->setValue(chrome::HorizontalBar, 0);
    mclsSbPic_->setValue(chrome::VerticalBar, 0);
    // The ranges of the drawing area the computed size gives; the layout sets them again from
    // the size the window really gets.
    const PlayAreas areas = playAreas(computed_.W, computed_.H, statusHeight_, picStatus_->panel0Width());
    applyScrollRanges(QSize(areas.drawing.w, areas.drawing.h));
    // The clue windows follow every size computation (zoom, scrolling ranges).
    if (playing_)
        services_->openCompanionsForPlay();
}

void PlayWindow::applyScrollRanges(QSize area)
{
    const PuzzleModel& m = puzzle();
    if (m.width <= 0 || m.height <= 0 || area.isEmpty())
        return;
    const ViewScroll v = viewScroll(pictureWidth(m.width, m.rowClueDepth, cellSize_),
                                    pictureHeight(m.height, m.columnClueDepth, cellSize_), area.width(), area.height(),
                                    chrome::kScrollBarExtent, cellSize_);
    const struct {
        int bar, top, page;
    } bars[] = {{chrome::HorizontalBar, v.hTop, v.hPage}, {chrome::VerticalBar, v.vTop, v.vPage}};
    for (const auto& b : bars)
        mclsSbPic_->setRange(b.bar, b.top, b.page, cellSize_);
}

// ----------------------------------------------------------------------------------------
// Sequences

void PlayWindow::StartPlay()
{
    PuzzleModel& m = puzzle();
    MenuTable& t = menuTable();
    // 1. Not yet playing; the drawing area is the engine's target.
    playing_ = false;
    quietFlag_ = 0;
    Set_hDC(picMain_->dc());

    // 2. Prepare the window for the puzzle.
    try {
        if (isVisible() && isEnabled()) {
            activateWindow();
            setFocus();
        }
        picMain_->clearWhite();
        picStatus_->setPanel1(QString()); // the last puzzle's pointer cell means nothing here
        cellSize_ = 20;
        ComputeWindowSize();
        m.finishedView = false;
        m.AllocateLineFlags();
        t[Cmd::Save].enabled = true;
        t[Cmd::Print].enabled = true;
        t[Cmd::Restart].enabled = true;
        t[Cmd::TempSave].enabled = true;
        t[Cmd::TempRestore].enabled = false;
    } catch (const std::bad_alloc&) {
        // Set up again as on creation: back to the main menu.
        ReturnToMainMenu();
        return;
    }

    // 3. The puzzle is started: the main menu screen steps back.
    services_->mascotActivity();
    helpTopic_ = 10;
    if (mainMenu_)
        mainMenu_->leave();
    onMainMenu_ = false;

    // 4.-5. Line flags and the grid binding.
    m.AllocateLineFlags();
    InitTable(m.width, m.height, m.rowClueDepth, m.columnClueDepth, cellSize_, m.cellGrid.data(), 1,
              m.cellGrid.data());

    // 6.-7. Leave the rolled-up mode, place the window at the computed size.
    if (pblnMacMode())
        toggleShade();
    setTitle(m.title.isEmpty() ? APPLICATION_TITLE : m.title);
    setWindowTitle(title());
    placeWindow(computed_.W, computed_.H);

    // 8.-11. Sound off, marks, history, glyphs, clues and flags.
    StopAllSound();
    SetCHECHE(m.rowClueMarks.data(), m.columnClueMarks.data());
    HandInit();
    guide_.reset();
    controller_->playStarted();
    t[Cmd::TempRestore].enabled = false;
    t[Cmd::Undo].enabled = false;
    t[Cmd::Redo].enabled = false;
    SetBitmap(cellSize_);
    bindGlyphSheet();
    Set_YT_Pointer(m.rowClues.data(), m.columnClues.data(), m.rowLineFlags.data(), m.columnLineFlags.data());
    SetPointer(&quietFlag_, &changedFlag_, &contradictionFlag_);

    // 12.-13. Playing; companions by their settings; paint. Until the pointer is over a cell,
    // the clue windows show the lines of the top-left cell, where the arrow keys start.
    playing_ = true;
    controller_->bindRedClues();
    showClueWindows(0, 0);
    services_->openCompanionsForPlay();
    Repaint();
    services_->paintMiniView();

    // 14. The best time so far, unless Shift is held.
    const HallOfFameSlot& best = m.hallOfFame[0];
    if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) && best.name != EMPTY_RECORD_NAME) {
        const int seconds = best.time / 1000;
        ShowInfo(QCoreApplication::translate("Play", "歴代１位：%1\r所要時間：%2分%3秒")
                     .arg(best.name, signedNumberText(seconds / 60), signedNumberText(seconds % 60)));
    }

    // 15.-16. Start sound, play sound, the clock.
    services_->playStartSound();
    PhaseSound(2);
    startTick_ = TickCount() - m.elapsedTime;
    picStatus_->setPanel0(ElapsedTimeText(m.elapsedTime));
    playClock_.start();

    // 17. Command states for the play commands.
    for (int g = 0; g <= 3; ++g) {
        currentGroup_ = g;
        SetMenuEnabled();
    }
    currentGroup_ = 0;
    setFocus();
}

void PlayWindow::ReturnToMainMenu()
{
    PuzzleModel& m = puzzle();
    MenuTable& t = menuTable();
    if (popup_)
        popup_->close();
    // 1. Leave the rolled-up mode; timers.
    if (pblnMacMode())
        toggleShade();
    helpTopic_ = 39;
    playClock_.stop();
    openTimer_.stop();
    controller_->returnedToMainMenu();

    // 2. No scrolling; companions closed.
    scrollX_ = scrollY_ = 0;
    SetOffset(0, 0);
    mclsSbPic_->setValue(chrome::HorizontalBar, 0);
    mclsSbPic_->setValue(chrome::VerticalBar, 0);
    mclsSbPic_->setMax(chrome::HorizontalBar, 0);
    mclsSbPic_->setMax(chrome::VerticalBar, 0);
    m.finishedView = false;
    services_->mascotIdle();
    services_->closeCompanions();

    // 3. Cell size, title, undo and redo, status texts.
    cellSize_ = 20;
    setTitle(APPLICATION_TITLE);
    setWindowTitle(APPLICATION_TITLE);
    t[Cmd::Undo].enabled = false;
    t[Cmd::Redo].enabled = false;
    picStatus_->setPanel0(QString());
    picStatus_->setPanel1(QString());

    // 4. Nothing is being played.
    playing_ = false;
    loaded_ = false;
    m.Reset();
    m.appMode = AppModes::MainMenu;
    playerNumber_ = -1;
    guide_.reset();

    // 5. The engine's cell size.
    SelObj(0, 0, cellSize_);

    // 6.-7. The main menu screen.
    onMainMenu_ = true;
    if (mainMenu_)
        mainMenu_->enter();
    PhaseSound(1);

    // 8. Centred on the work area at the main menu's size.
    const QRect work = chrome::workArea();
    const int w = kMainMenuWidth, h = mainMenuHeight(statusHeight_);
    chrome::PlaceInWorkArea(this, work.x() + (work.width() - w) / 2, work.y() + (work.height() - h) / 2, w, h);
    layoutChildren();
    Repaint();
}

void PlayWindow::ApplyZoom(bool bigger)
{
    if (!playing_ || isMinimized() || isMaximized())
        return;
    // Above 20 the large sizes are offered while the window still fits the work area.
    const int next = bigger ? zoomBiggerOffered(windowSizeInput()) : zoomSmaller(cellSize_);
    if (next == cellSize_)
        return;
    cellSize_ = next;
    ComputeWindowSize();
    SetBitmap(cellSize_);
    bindGlyphSheet();
    guide_.forgetUnit();
    placeWindow(computed_.W, computed_.H);
    Repaint();
}

void PlayWindow::Scroll(int bar, int value)
{
    int& offset = bar == chrome::HorizontalBar ? scrollX_ : scrollY_;
    if (value == offset)
        return;
    offset = value;
    SetOffset(-scrollX_, -scrollY_);
    Repaint();
    // The guide follows the cell now under the pointer.
    if (pointerInside_ && lastPointer_.x() >= 0)
        drawingAreaPointerMoved(lastPointer_);
}

void PlayWindow::setPanel0Text(const QString& text) { picStatus_->setPanel0(text); }

void PlayWindow::mainMenuIdleTick()
{
    if (mainMenu_ && onMainMenu_)
        mainMenu_->idleTick();
}

void PlayWindow::onClockTick()
{
    controller_->clockTick(TickCount() - startTick_);
}

void PlayWindow::onShadeChanged(bool rolledUp)
{
    chrome::SkinnedWindow::onShadeChanged(rolledUp);
    layoutChildren();
    if (rolledUp) {
        StopAllSound();
        services_->hideCompanions();
        services_->showMascot(false);
    } else {
        rollUpMemory_.restore(menuTable());
        PhaseSound(soundPhase());
        if (playing_)
            services_->openCompanionsForPlay();
        services_->showMascot(true);
        activateWindow();
        setFocus();
    }
}

// ----------------------------------------------------------------------------------------
// Opening

void PlayWindow::requestExit()
{
    skipReturnQuestion_ = true;
    if (isVisible()) {
        close();
        return;
    }
    // Hidden behind an editor, the window gets no close request from close(): its close rules
    // (the exit question, the shutdown) get the event directly.
    QCloseEvent request;
    QCoreApplication::sendEvent(this, &request);
}

void PlayWindow::closeButtonPressed()
{
    requestExit();
}

void PlayWindow::closeWithoutQuestions()
{
    closingWithoutQuestions_ = true;
    close();
}

bool PlayWindow::modalDialogOpen()
{
    return chrome::modalDialogCount() > 0 || QApplication::activeModalWidget() != nullptr;
}

void PlayWindow::openFromOutside(const QString& path)
{
    // Not inside a completion or a modal dialog (their own event loops run under it): the path
    // waits until they are over. The latest path handed over wins.
    const bool completing = controller_ && controller_->completing();
    if (completing || modalDialogOpen()) {
        heldOutsidePath_ = path;
        if (!completing)
            heldOpenTimer_.start();
        return;
    }
    // A menu left open would stand over the new puzzle with the entries of the old state.
    if (popup_)
        popup_->close();
    if (!saveQuestion(true))
        return;
    setAcceptDrops(false);
    setPendingOpenPath(path);
}

void PlayWindow::completionFinished()
{
    if (heldOutsidePath_.isEmpty())
        return;
    openFromOutside(std::exchange(heldOutsidePath_, QString()));
}

int PlayWindow::soundPhase() const
{
    return onMainMenu_ ? 1 : (puzzle().finishedView ? 3 : 2);
}

void PlayWindow::closeEvent(QCloseEvent* e)
{
    PuzzleModel& m = puzzle();
    // A close from the window manager (its close button, its Alt+F4) follows the rules of the
    // window's own close button: no return question, straight to the exit question.
    if (e->spontaneous())
        skipReturnQuestion_ = true;
    // An editor is taking over: close without questions.
    if (closingWithoutQuestions_ || m.appMode == AppModes::ClueEditor || m.appMode == AppModes::DrawEditor) {
        e->accept();
        return;
    }
    if (!saveQuestion(true)) {
        e->ignore();
        return;
    }
    m.appMode = AppModes::PlayWindow;
    if (playing_ && !skipReturnQuestion_) {
        e->ignore();
        if (Ask(QCoreApplication::translate("Play", "メインメニューへ戻ります。"), MsgStyle::OkCancel | MsgStyle::IconExclamation) ==
            MsgResult::Ok)
            ReturnToMainMenu();
        return;
    }
    ShutdownSteps steps = shutdownSteps_;
    steps.closeSatelliteWindows = [this] { services_->closeCompanions(); };
    const auto before = steps.releaseEngine;
    steps.releaseEngine = [this, before] {
        // Nothing may call the engine once it is released.
        playClock_.stop();
        openTimer_.stop();
        playing_ = false;
        if (before)
            before();
    };
    if (!ConfirmExit(steps)) {
        e->ignore();
        if (onMainMenu_)
            Repaint();
        return;
    }
    e->accept();
    emit exitConfirmed();
}

} // namespace zem
