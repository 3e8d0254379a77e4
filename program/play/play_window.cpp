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
#include "puzzle/set_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "records/hall_of_fame.h"
#include "zemcore.h"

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

#include <new>

namespace zem {

namespace {

constexpr int kOpenDelayMs = 200;
const QString kTitle = QStringLiteral("Zemlitta");

QString commandName(int index)
{
    QString name = menuTable()[index].caption;
    const int amp = name.indexOf(QStringLiteral("(&"));
    if (amp >= 0)
        name = name.left(amp);
    return name.remove(QStringLiteral("...")).trimmed();
}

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
        // Only the left button double-clicks; another button's second press is a press.
        if (button == Qt::LeftButton)
            controller_->pointerDoubleClicked(pos, button);
        else
            controller_->pointerPressed(pos, button, QGuiApplication::mouseButtons() | button);
    });
    connect(picMain_, &PlayArea::pointerLeft, this, [this] {
        pointerInside_ = false;
        if (onMainMenu_ && mainMenu_ && mainMenu_->pointerLeft())
            Repaint();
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

    bindGlyphSheet();
    ReturnToMainMenu();
    services_->showMascot(true);
    setTitle(kTitle);
    setWindowTitle(kTitle);
    creating_ = false;
}

PlayWindow::~PlayWindow()
{
    SetReturnToMainMenuHook({});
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
    host.mascotIdle = [this] { services_->mascotIdle(); };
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

QString PlayWindow::timeText(int elapsedMs)
{
    const int seconds = std::max(0, elapsedMs) / 1000;
    return QString::number(seconds / 60) + QLatin1Char('\'') + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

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
    picMain_->updateViewport();
}

void PlayWindow::resizeEvent(QResizeEvent* e)
{
    chrome::SkinnedWindow::resizeEvent(e);
    layoutChildren();
    if (!isMinimized() && !creating_) {
        if (!pblnMacMode())
            PhaseSound(soundPhase());
        if (playing_)
            services_->openCompanionsForPlay();
    }
}

void PlayWindow::changeEvent(QEvent* e)
{
    chrome::SkinnedWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized()) {
        StopAllSound();
        services_->hideCompanions();
    }
}

void PlayWindow::placeWindow(int width, int height)
{
    chrome::PlaceInWorkArea(this, x(), y(), width, height);
    layoutChildren();
}

void PlayWindow::ComputeWindowSize()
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
    computed_ = computeWindowSize(in);

    scrollX_ = scrollY_ = 0;
    SetOffset(0, 0);
    mclsSbPic_->setValue(chrome::HorizontalBar, 0);
    mclsSbPic_->setValue(chrome::VerticalBar, 0);
    mclsSbPic_->setMax(chrome::HorizontalBar, computed_.hMax);
    if (computed_.hMax > 0)
        mclsSbPic_->setSmallChange(chrome::HorizontalBar, cellSize_);
    mclsSbPic_->setMax(chrome::VerticalBar, computed_.vMax);
    if (computed_.vMax > 0)
        mclsSbPic_->setSmallChange(chrome::VerticalBar, cellSize_);
}

void PlayWindow::onDrawingAreaResized()
{
    bindDrawTarget();
    if (!creating_)
        Repaint();
}

void PlayWindow::bindDrawTarget()
{
    // The surface moved: the engine draws through the same ZemDC, bound again as the
    // binding rules ask after every change of window.
    if (playing_ || !onMainMenu_)
        Set_hDC(picMain_->dc());
}

void PlayWindow::bindGlyphSheet()
{
    Set_hDCVB(EnginePictures::instance().glyphSheetFor(cellSize_));
}

// ----------------------------------------------------------------------------------------
// Painting

GuidePuzzle PlayWindow::guidePuzzle() const
{
    const PuzzleModel& m = puzzle();
    GuidePuzzle g;
    g.width = m.width;
    g.height = m.height;
    g.rowClueDepth = m.rowClueDepth;
    g.columnClueDepth = m.columnClueDepth;
    g.rowClues = m.rowClues.data();
    g.columnClues = m.columnClues.data();
    g.rowClueMarks = m.rowClueMarks.data();
    g.columnClueMarks = m.columnClueMarks.data();
    return g;
}

void PlayWindow::setCrossBeam(bool on)
{
    crossBeam_ = on;
    Set_gMove(on ? -1 : 0);
}

void PlayWindow::Repaint()
{
    picMain_->clearWhite();
    if (onMainMenu_) {
        if (mainMenu_)
            mainMenu_->paint(picMain_->image());
    } else {
        PuzzleModel& m = puzzle();
        guide_.setCrossBeamCell(-1, -1);
        ZemDC* colourTiles = colourTiles_ ? colourTiles_ : EnginePictures::instance().colourTiles();
        if (m.finishedView && m.colourPuzzle)
            cPutNumber3VB_Col(colourTiles, m.solutionGrid.data(), m.rowClueMarks.data(), m.columnClueMarks.data());
        else
            cPutNumber3VB(m.rowClueMarks.data(), m.columnClueMarks.data());
        if (!m.finishedView)
            guide_.afterRepaint(guidePuzzle(), crossBeam_, *this);
    }
    picMain_->update();
}

void PlayWindow::RefreshHand()
{
    Repaint();
    picMenu_->update();
    picStatus_->update();
    update();
}

void PlayWindow::paintMenuBar(QPainter& p, const QRect& area)
{
    // The menu bar is its own child widget; the frame only fills the place behind it.
    p.fillRect(area, chrome::Skin::instance().background());
}

void PlayWindow::putLine(int column, int row, bool highlight)
{
    mmPut(column, row, highlight ? -1 : 0);
    picMain_->update();
}

void PlayWindow::putClue(int x, int y, int number, int mark, bool highlight)
{
    mmPutOne(x, y, number, mark, highlight ? -1 : 0);
    picMain_->update();
}

void PlayWindow::showClueWindows(int column, int row)
{
    if (services_->clueWindowsOpen())
        YousoPutPut(column, row);
}

void PlayWindow::clearClueWindows() {}

void PlayWindow::setPanel1(const QString& text) { picStatus_->setPanel1(text); }

void PlayWindow::drawingAreaPointerMoved(QPoint pos)
{
    lastPointer_ = pos;
    pointerInside_ = true;
    ClearMenuOn();
    if (onMainMenu_) {
        if (mainMenu_ && mainMenu_->pointerMoved(pos))
            Repaint();
        return;
    }
    if (!playing_ || puzzle().finishedView)
        return;
    const int x = (pos.x() + scrollX_) / cellSize_;
    const int y = (pos.y() + scrollY_) / cellSize_;
    guide_.move(guidePuzzle(), x, y, crossBeam_, *this);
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
    setTitle(m.title.isEmpty() ? kTitle : m.title);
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

    // 12.-13. Playing; companions by their settings; paint.
    playing_ = true;
    services_->openCompanionsForPlay();
    Repaint();
    services_->paintMiniView();

    // 14. The best time so far, unless Shift is held.
    const HallOfFameSlot& best = m.hallOfFame[0];
    if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) && best.name != EMPTY_RECORD_NAME) {
        const int seconds = best.time / 1000;
        ShowInfo(QStringLiteral("歴代１位：") + best.name + QLatin1Char('\r') + QStringLiteral("所要時間：") +
                 signedNumberText(seconds / 60) + QStringLiteral("分") + signedNumberText(seconds % 60) +
                 QStringLiteral("秒"));
    }

    // 15.-16. Start sound, play sound, the clock.
    services_->playStartSound();
    PhaseSound(2);
    startTick_ = TickCount() - m.elapsedTime;
    picStatus_->setPanel0(timeText(m.elapsedTime));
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
    setTitle(kTitle);
    setWindowTitle(kTitle);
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
    const int next = bigger ? zoomBigger(cellSize_) : zoomSmaller(cellSize_);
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

void PlayWindow::setPendingOpenPath(const QString& path, int32_t setNumber)
{
    pendingOpenPath_ = path;
    pendingSetNumber_ = setNumber;
    openTimer_.start();
}

void PlayWindow::onPendingOpen()
{
    // PuzzlePath is not touched here: ReadPuzzle sets it only when the file was read, so a
    // refused file never becomes the path the puzzle still on screen is saved to.
    const QString path = pendingOpenPath_.isEmpty() ? puzzle().puzzlePath : pendingOpenPath_;
    const int32_t setNumber = pendingSetNumber_;
    pendingOpenPath_.clear();
    pendingSetNumber_ = 0;
    openPuzzlePath(path, setNumber);
}

bool PlayWindow::dropFile(const QString& path)
{
    if (!acceptDrops() || !AcceptsDroppedFiles({path}))
        return false;
    if (!saveQuestion(true))
        return false;
    setAcceptDrops(false);
    setPendingOpenPath(path);
    return true;
}

namespace {
QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : QString());
    return paths;
}
} // namespace

void PlayWindow::dragEnterEvent(QDragEnterEvent* e)
{
    if (AcceptsDroppedFiles(localPaths(e->mimeData()))) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void PlayWindow::dragMoveEvent(QDragMoveEvent* e)
{
    if (AcceptsDroppedFiles(localPaths(e->mimeData()))) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void PlayWindow::dropEvent(QDropEvent* e)
{
    const QStringList paths = localPaths(e->mimeData());
    if (!AcceptsDroppedFiles(paths)) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // Nothing is opened inside the drop: the open timer does the work 200 ms later.
    const QString path = paths.first();
    QTimer::singleShot(0, this, [this, path] { dropFile(path); });
}

bool PlayWindow::openPuzzlePath(const QString& path, int32_t setNumber)
{
    if (ReadPuzzle(path, setNumber)) {
        setAcceptDrops(true);
        return false;
    }
    PuzzleModel& m = puzzle();
    playing_ = false;
    playClock_.stop();
    m.puzzleChanged = false;
    picStatus_->setPanel0(QStringLiteral("0'00"));
    loaded_ = true;
    services_->closeCompanions();
    setAcceptDrops(true);
    StartPlay();
    return true;
}

// ----------------------------------------------------------------------------------------
// Menus and commands

PlayMenuState PlayWindow::menuState() const
{
    const PuzzleModel& m = puzzle();
    PlayMenuState s;
    s.playing = playing_;
    s.finishedView = m.finishedView;
    s.puzzlePathSet = !m.puzzlePath.isEmpty();
    s.rolledUp = pblnMacMode();
    s.soundOn = chrome::Skin::instance().soundEnabled();
    s.cellSize = cellSize_;
    s.width = m.width;
    s.rowClueDepth = m.rowClueDepth;
    s.inSet = m.setPosition.inSet;
    s.setNumber = m.setPosition.currentNumber;
    s.setCount = m.setPosition.count;
    s.hintCommentEmpty = m.hintComment.isEmpty();
    s.hallOfFameHasEntries = m.HallOfFameHasEntries();
    s.miniViewOpen = services_->miniViewOpen();
    s.toolboxOpen = services_->toolboxOpen();
    s.mascotOpen = services_->mascotOpen();
    return s;
}

void PlayWindow::SetMenuEnabled()
{
    applyPlayMenuRules(menuTable(), currentGroup_, menuState());
}

void PlayWindow::ClearMenuOn()
{
    picMenu_->clearHover();
}

void PlayWindow::ShowMenu(int group)
{
    if (popup_)
        popup_->close();
    currentGroup_ = group;
    SetMenuEnabled();
    auto* p = new PopupMenu(menuTable(), group, this);
    p->panelText = [this] { return panel1Text(); };
    p->setPanelText = [this](const QString& text) { setPanel1Text(text); };
    p->titleAtGlobal = [this](const QPoint& global) {
        const QPoint local = picMenu_->mapFromGlobal(global);
        if (!picMenu_->isVisible() || !picMenu_->rect().contains(local))
            return -1;
        return menuTitleAt(local.x(), local.y());
    };
    connect(p, &PopupMenu::entryChosen, this, &PlayWindow::runCommand, Qt::QueuedConnection);
    connect(p, &PopupMenu::switchGroup, this, &PlayWindow::ShowMenu, Qt::QueuedConnection);
    connect(p, &PopupMenu::closed, this, &PlayWindow::popupClosed);
    popup_ = p;
    if (group <= 3) {
        picMenu_->setOpenGroup(group);
        p->popupAt(mapToGlobal(QPoint(kMenuTitlePitch * group + kEdge, kDrawTop)));
    } else {
        // A context menu: just right of and below the pointer.
        p->popupAt(QCursor::pos() + QPoint(1, 1));
    }
}

void PlayWindow::popupClosed(bool swallowAlt)
{
    picMenu_->setOpenGroup(-1);
    swallowAltRelease_ = swallowAlt;
    if (isVisible())
        activateWindow();
}

void PlayWindow::runCommand(int index)
{
    currentGroup_ = MenuTable::groupOf(index);
    SetMenuEnabled();
    if (index < 0 || index >= MenuTable::kEntries || !menuTable().isEnabled(index))
        return;
    switch (index) {
    case Cmd::QuickStart: cmdQuickStart(); break;
    case Cmd::PuzzleList: cmdPuzzleList(); break;
    case Cmd::NextPuzzle: cmdStepInSet(1); break;
    case Cmd::PreviousPuzzle: cmdStepInSet(-1); break;
    case Cmd::Open: cmdOpen(); break;
    case Cmd::Save: cmdSave(); break;
    case Cmd::ReturnToMenu:
        skipReturnQuestion_ = false;
        close();
        break;
    case Cmd::Exit: requestExit(); break;
    case Cmd::Bigger: ApplyZoom(true); break;
    case Cmd::Smaller: ApplyZoom(false); break;
    case Cmd::Comment: cmdComment(); break;
    case Cmd::HelpContents: openHelp(0); break;
    case Cmd::ProductPage: cmdProductPage(); break;
    case Cmd::SupportMail: cmdSupportMail(); break;
    case Cmd::Version: cmdVersion(); break;
    case Cmd::Undo: controller_->undo(); break;
    case Cmd::Redo: controller_->redo(); break;
    case Cmd::Restart: controller_->restart(); break;
    case Cmd::Hint: controller_->hint(); break;
    case Cmd::TempSave: controller_->tempSave(); break;
    case Cmd::TempRestore: controller_->tempRestore(); break;
    case Cmd::HallOfFame:
        ShowHallOfFame(startTick_, this);
        SetMenuEnabled(); // clearing the records changes what the menus offer
        break;
    default: notAvailableYet(index); break;
    }
}

void PlayWindow::notAvailableYet(int index)
{
    ShowInfo(QStringLiteral("「") + commandName(index) + QStringLiteral("」は、この版ではまだ使えません。") +
             QLatin1Char('\r') + QStringLiteral("今後の版で使えるようになります。"));
}

bool PlayWindow::saveQuestion(bool changedText)
{
    const PuzzleModel& m = puzzle();
    if (!m.puzzleChanged || m.finishedView || (changedText && !loaded_))
        return true;
    const QString text = changedText ? QStringLiteral("パズルは変更されています。\r\r変更を保存しますか？")
                                     : QStringLiteral("現在のパズルを保存します。");
    const int answer = Ask(text, MsgStyle::YesNoCancel | MsgStyle::IconExclamation);
    if (answer == MsgResult::Cancel)
        return false;
    if (answer == MsgResult::Yes)
        runCommand(Cmd::Save);
    return true;
}

void PlayWindow::cmdOpen()
{
    if (!saveQuestion(true))
        return;
    setAcceptDrops(false);
    QString chosen;
    {
        chrome::ModalDialogScope modal;
        QDir().mkpath(PuzzleFolder());
        chosen = QFileDialog::getOpenFileName(this, QStringLiteral("パズルを開く"), PuzzleFolder(),
                                              kTitle + QStringLiteral("(*.pz3; *.ps3) (*.pz3 *.ps3);;") +
                                                  QStringLiteral("他の形式のパズル (*.non *.xml)"));
    }
    setAcceptDrops(true);
    if (chosen.isEmpty())
        return;
    settings().writeText(Setting::FileMain, chosen);
    openPuzzlePath(chosen);
}

void PlayWindow::cmdQuickStart()
{
    if (pblnMacMode())
        return;
    if (!saveQuestion(false))
        return;
    const QString folder = PuzzleFolder();
    if (!QDir(folder).exists()) {
        ShowError(PUZZLE_FOLDER_MISSING);
        return;
    }
    PuzzleListWindow list(this);
    list.showSets(folder);
    if (!list.exec())
        return;
    setAcceptDrops(false);
    setPendingOpenPath(list.set().setFilePath);
}

void PlayWindow::cmdPuzzleList()
{
    if (!saveQuestion(false))
        return;
    const SetPosition before = puzzle().setPosition;
    PuzzleListWindow list(this);
    list.showPuzzles(before);
    if (!list.exec() || list.set().currentNumber == before.currentNumber)
        return;
    // The chosen number is opened even if the list could not rewrite the set file.
    setAcceptDrops(false);
    setPendingOpenPath(before.setFilePath, list.set().currentNumber);
}

void PlayWindow::cmdStepInSet(int delta)
{
    if (!saveQuestion(false))
        return;
    const SetStep step = StepInSet(delta);
    if (step.isEmpty())
        return;
    // A refused puzzle leaves the one on screen playing: the set file goes back to its number.
    if (!openPuzzlePath(step.setFilePath, step.number) && puzzle().setPosition.inSet)
        WriteSetFile(puzzle().setPosition.setFilePath, puzzle().setPosition.currentNumber);
    for (int g = 0; g <= 3; ++g) {
        currentGroup_ = g;
        SetMenuEnabled();
    }
    currentGroup_ = MenuTable::groupOf(delta > 0 ? Cmd::NextPuzzle : Cmd::PreviousPuzzle);
}

bool PlayWindow::savePuzzle()
{
    return cmdSave();
}

bool PlayWindow::cmdSave()
{
    PuzzleModel& m = puzzle();
    PuzzleWriteArgs args;
    args.isNew = false;
    args.cells = GridRef(m.cellGrid);
    args.solution = GridRef(m.solutionGrid);
    args.rowMarks = m.rowClueMarks.data();
    args.columnMarks = m.columnClueMarks.data();
    args.level = m.level;
    args.authorIsMaker = m.authorIsMaker;
    args.startTick = startTick_;
    args.playerNumber = m.finishedView ? playerNumber_ : -1;
    QString created;
    if (!SaveOpenPuzzle(args, &created))
        return false;
    m.puzzleChanged = false;
    if (!created.isEmpty()) // an imported puzzle's first save: say where its file went
        setPanel1Text(QStringLiteral("保存しました：") + QDir::toNativeSeparators(created));
    return true;
}

void PlayWindow::cmdComment()
{
    const PuzzleModel& m = puzzle();
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    const QString levelLine = QStringLiteral("レベル：") + LevelStars(m.level) + QStringLiteral("   ") + LevelName(m.level);
    if (m.hintComment.isEmpty()) {
        ShowWarning(levelLine + crlf2 + QStringLiteral("コメントは登録されていません。"));
        return;
    }
    QString text = levelLine + crlf2 + (m.finishedView ? QString() : QStringLiteral("ヒント：")) + m.hintComment;
    if (!m.authorName.isEmpty())
        text += crlf2 + AuthorLabel(m.authorIsMaker) + m.authorName;
    QString title = QStringLiteral("作成者のコメント");
    if (m.finishedView)
        title = m.answerComment.isEmpty() ? QStringLiteral("正解は登録されていません")
                                          : QStringLiteral("解答：") + m.answerComment;
    ShowTitled(text, title, MsgStyle::IconInformation);
}

void PlayWindow::cmdProductPage()
{
    const QString text = QStringLiteral("インターネットに接続して「") + kTitle + QStringLiteral("」の\r\n") +
                         QStringLiteral("製品情報の WEBサイトを開きます。");
    if (Ask(text, MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    openExternalUrl(QUrl(QStringLiteral("https://zemlitta.example/")));
}

void PlayWindow::cmdSupportMail()
{
    openExternalUrl(QUrl(QStringLiteral("mailto:support@zemlitta.example")));
}

void PlayWindow::cmdVersion()
{
    const QStringList parts = QStringLiteral(ZEM_VERSION).split(QLatin1Char('.'));
    const QString major = parts.value(0, QStringLiteral("0"));
    const int minor = parts.value(1, QStringLiteral("0")).toInt();
    ShowTitled(kTitle + QLatin1Char('\r') + QStringLiteral("Ver. ") + major + QLatin1Char('.') +
                   QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0')),
               QStringLiteral("バージョン情報"), MsgStyle::IconInformation);
}

void PlayWindow::openHelp(int topic)
{
    const QString file = program().helpFile.isEmpty() ? DataFolder() + QStringLiteral("help/index.html")
                                                       : program().helpFile;
    if (!QFileInfo::exists(file)) {
        ShowWarning(QStringLiteral("ヘルプファイルが見つかりません。"));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(topic > 0 ? QStringLiteral("topic%1").arg(topic) : QStringLiteral("contents"));
    openExternalUrl(url);
}

// ----------------------------------------------------------------------------------------
// Keys

bool PlayWindow::ctrlCommand(int key)
{
    int command = -1;
    switch (key) {
    case Qt::Key_A: command = Cmd::Hint; break;
    case Qt::Key_B: command = Cmd::Bigger; break;
    case Qt::Key_C: command = Cmd::TempSave; break;
    case Qt::Key_G: command = Cmd::QuickStart; break;
    case Qt::Key_L: command = Cmd::Smaller; break;
    case Qt::Key_M: command = Cmd::PuzzleList; break;
    case Qt::Key_N: command = Cmd::Open; break;
    case Qt::Key_P: command = Cmd::Print; break;
    case Qt::Key_S: command = Cmd::Save; break;
    case Qt::Key_V: command = Cmd::TempRestore; break;
    case Qt::Key_W: command = Cmd::Redo; break;
    default: return false;
    }
    runCommand(command);
    return true;
}

void PlayWindow::keyPressEvent(QKeyEvent* e)
{
    services_->mascotActivity();
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (key == Qt::Key_Alt) {
        altAlone_ = !e->isAutoRepeat() || altAlone_;
        return;
    }
    altAlone_ = false;
    if (mods & Qt::AltModifier) {
        switch (key) {
        case Qt::Key_F: ShowMenu(0); return;
        case Qt::Key_E: ShowMenu(1); return;
        case Qt::Key_P: ShowMenu(2); return;
        case Qt::Key_H: ShowMenu(3); return;
        case Qt::Key_F4: requestExit(); return;
        default: break;
        }
    }
    if ((mods & Qt::ControlModifier) && ctrlCommand(key))
        return;
    if (controller_->keyPressed(e))
        return;
    switch (key) {
    case Qt::Key_Menu:
        if (playing_ && puzzle().finishedView && puzzle().width <= 100 && puzzle().height <= 100)
            ShowMenu(12);
        return;
    case Qt::Key_Backspace: runCommand(Cmd::Undo); return;
    case Qt::Key_Home: runCommand(Cmd::Restart); return;
    case Qt::Key_F6: runCommand(Cmd::PreviousPuzzle); return;
    case Qt::Key_F7: runCommand(Cmd::NextPuzzle); return;
    case Qt::Key_F1: openHelp(helpTopic_); return;
    case Qt::Key_F10: ShowMenu(0); return;
    default: break;
    }
    chrome::SkinnedWindow::keyPressEvent(e);
}

void PlayWindow::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Alt && !e->isAutoRepeat()) {
        const bool alone = altAlone_;
        altAlone_ = false;
        if (swallowAltRelease_) {
            swallowAltRelease_ = false;
            return;
        }
        if (alone)
            ShowMenu(0);
        return;
    }
    if (controller_->keyReleased(e))
        return;
    chrome::SkinnedWindow::keyReleaseEvent(e);
}

// ----------------------------------------------------------------------------------------
// Closing

void PlayWindow::requestExit()
{
    skipReturnQuestion_ = true;
    close();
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

void PlayWindow::openFromOutside(const QString& path)
{
    if (!saveQuestion(true))
        return;
    setAcceptDrops(false);
    setPendingOpenPath(path);
}

int PlayWindow::soundPhase() const
{
    return onMainMenu_ ? 1 : (puzzle().finishedView ? 3 : 2);
}

void PlayWindow::closeEvent(QCloseEvent* e)
{
    PuzzleModel& m = puzzle();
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
        if (Ask(QStringLiteral("メインメニューへ戻ります。"), MsgStyle::OkCancel | MsgStyle::IconExclamation) ==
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
