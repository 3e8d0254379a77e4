// The play window as a widget: main menu and play states, the computed size, zoom keys,
// pointer texts, pop-up keys, the close rules, save and the commands that open addresses.
#include "chrome/file_dialogs.h"
#include "chrome/placement.h"
#include "chrome/scroller.h"
#include "play/engine_pictures.h"
#include "play/help_window.h"
#include "play/menu_bar.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "play/popup_menu.h"
#include "play/url_opener.h"
#include "printing/print_dialog.h"
#include "records/hall_of_fame.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/startup.h"
#include "puzzle_factory.h"
#include "recording_presenter.h"
#include "zemcore.h"
#include "engine_setup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>
#include <QElapsedTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace zem;

namespace {

void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs events until done() holds or ms have passed: a wait for a timer that a loaded machine
// may fire late.
template <class Done>
void waitUntil(Done done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class PlayWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::BindEngineForWindows();
    }
    static void TearDownTestSuite() { DllRelease(); }

    void SetUp() override
    {
        menuTable().build(QStringLiteral("Zemlitta"), 5);
        setUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        window = std::make_unique<PlayWindow>();
        window->show();
    }
    void TearDown() override
    {
        if (window && window->openPopup())
            window->openPopup()->close();
        window->closeWithoutQuestions();
        window.reset();
        setUrlOpener(nullptr);
        puzzle().Reset();
    }

    void play(int width, int height, const QString& hint = QStringLiteral("テスト"))
    {
        test::loadPicture(puzzle(), width, height,
                          [width, height](int r, int c) { return test::ringsPicture(r, c, width, height); }, hint);
        window->StartPlay();
    }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(window.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods, text);
        QApplication::sendEvent(window.get(), &release);
    }

    // Plays a 12 x 8 titled 輪, saves it to `path` and goes back to the main menu: the puzzle a
    // second start then hands over.
    void saveRingAndReturnToMenu(const QString& path)
    {
        play(12, 8, QStringLiteral("輪"));
        puzzle().puzzlePath = path;
        key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(QFileInfo::exists(path));
        window->ReturnToMainMenu();
    }

    bool lastMessageContains(const QString& part) const
    {
        return !messages.messages.empty() && messages.messages.back().text.contains(part);
    }

    test::RecordingPresenter messages;
    std::vector<QUrl> opened;
    std::unique_ptr<PlayWindow> window;
};

} // namespace

TEST_F(PlayWindowTest, MainMenuStateAndSize)
{
    EXPECT_TRUE(window->onMainMenu());
    EXPECT_FALSE(window->playing());
    EXPECT_EQ(window->width(), kMainMenuWidth);
    EXPECT_EQ(window->height(), mainMenuHeight(window->statusHeight()));
    // The drawing area is the 480 x 360 of the main menu screen.
    EXPECT_EQ(window->drawingArea()->size(), QSize(480, 360));
    EXPECT_EQ(window->helpTopic(), 39);
    window->SetMenuEnabled();
    EXPECT_FALSE(menuTable().isEnabled(Cmd::Save));
    EXPECT_FALSE(menuTable().isEnabled(Cmd::ReturnToMenu));
}

TEST(PlayWindowStart, MascotWaitsForTheFirstFrame)
{
    struct Services : PlayServices {
        void showMascot(bool show) override { shown.push_back(show); }
        std::vector<bool> shown;
    } services;
    menuTable().build(QStringLiteral("Zemlitta"), 5);
    PlayWindow window;
    window.setServices(&services);
    window.show();
    QApplication::processEvents();
    // Shown and resized, but the first frame is not yet reported: no mascot.
    EXPECT_EQ(std::count(services.shown.begin(), services.shown.end(), true), 0);
    window.firstFrameShown();
    EXPECT_EQ(std::count(services.shown.begin(), services.shown.end(), true), 1);
    window.firstFrameShown(); // once only
    EXPECT_EQ(std::count(services.shown.begin(), services.shown.end(), true), 1);
    // From then on showing the window brings the mascot along, as before.
    window.hide();
    window.show();
    EXPECT_EQ(std::count(services.shown.begin(), services.shown.end(), true), 2);
    window.closeWithoutQuestions();
}

TEST_F(PlayWindowTest, StartPlaySizesTheWindowFromThePuzzle)
{
    play(5, 5);
    EXPECT_TRUE(window->playing());
    EXPECT_FALSE(window->onMainMenu());
    EXPECT_EQ(window->cellSize(), 20);
    EXPECT_EQ(window->helpTopic(), 10);
    EXPECT_EQ(window->width(), 310); // the 310-pixel minimum
    EXPECT_EQ(window->title(), QStringLiteral("テスト"));
    EXPECT_EQ(window->panel0Text(), QStringLiteral("0'00"));

    play(30, 30);
    const QRect work = chrome::workArea();
    WindowSizeInput in;
    in.width = 30;
    in.height = 30;
    in.rowClueDepth = puzzle().rowClueDepth;
    in.columnClueDepth = puzzle().columnClueDepth;
    in.cellSize = 20;
    in.statusHeight = window->statusHeight();
    in.workWidth = work.width();
    in.workHeight = work.height();
    in.hBarHeight = in.vBarWidth = 17;
    const WindowSize expected = computeWindowSize(in);
    EXPECT_EQ(window->size(), QSize(expected.W, expected.H));
    EXPECT_TRUE(work.contains(window->geometry()));
}

TEST_F(PlayWindowTest, ZoomKeysStepThroughTheSizesAndStopAtTheEnds)
{
    play(30, 30);
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(window->cellSize(), 20); // already the biggest
    const int sizes[] = {16, 12, 10, 10};
    for (int expected : sizes) {
        key(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(window->cellSize(), expected);
    }
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(window->cellSize(), 12);
    // Ctrl + a wheel notch towards the user makes the cells bigger.
    QWheelEvent wheel(QPointF(50, 50), window->drawingArea()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->drawingArea(), &wheel);
    EXPECT_EQ(window->cellSize(), 16);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PlayWindowTest, PointerOverACellShowsItsColumnAndRow)
{
    play(30, 30);
    const PuzzleModel& m = puzzle();
    window->drawingAreaPointerMoved(QPoint(m.rowClueDepth * 20 + 5, m.columnClueDepth * 20 + 5));
    EXPECT_EQ(window->panel1Text(), QStringLiteral(" 1 - 1"));
    EXPECT_EQ(window->guide().guideColumn(), 0);
    window->drawingAreaPointerMoved(QPoint(m.rowClueDepth * 20 + 4 * 20 + 5, m.columnClueDepth * 20 + 2 * 20 + 5));
    EXPECT_EQ(window->panel1Text(), QStringLiteral(" 5 - 3"));
    // The next puzzle does not show the last one's cell.
    play(10, 10);
    EXPECT_EQ(window->panel1Text(), QString());
    // Over the empty corner the panel is emptied and the guide forgotten.
    window->drawingAreaPointerMoved(QPoint(2, 2));
    EXPECT_EQ(window->panel1Text(), QString());
    EXPECT_EQ(window->guide().guideColumn(), -1);
}

TEST_F(PlayWindowTest, ScrollingMovesTheViewAndTheGuideFollows)
{
    play(100, 100);
    ASSERT_GT(window->computedSize().vMax, 0);
    const PuzzleModel& m = puzzle();
    window->drawingAreaPointerMoved(QPoint(m.rowClueDepth * 20 + 5, m.columnClueDepth * 20 + 5));
    ASSERT_EQ(window->guide().guideRow(), 0);
    window->scroller()->setValue(chrome::VerticalBar, 60);
    EXPECT_EQ(window->scrollOffset().y(), 60);
    EXPECT_EQ(window->guide().guideRow(), 3); // the same pointer position is three rows further down
}

TEST_F(PlayWindowTest, PopupKeysRunTheirCommands)
{
    play(10, 10);
    key(Qt::Key_F, Qt::AltModifier);
    PopupMenu* popup = window->openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->group(), 0);
    // P runs print: its dialog opens (closed again here once it shows).
    bool printDialogShown = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<PrintDialog*>(w); d && d->isVisible()) {
                printDialogShown = true;
                closer.stop();
                d->cancel();
            }
    });
    closer.start();
    popup->handleKey(Qt::Key_P, QStringLiteral("p"));
    QApplication::processEvents(); // the command runs after the pop-up closed
    EXPECT_EQ(window->openPopup(), nullptr);
    EXPECT_TRUE(printDialogShown);

    // Z in group 1: undo is disabled at the start of play, so nothing runs and the pop-up stays.
    messages.messages.clear();
    key(Qt::Key_E, Qt::AltModifier);
    popup = window->openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->group(), 1);
    popup->handleKey(Qt::Key_Z, QStringLiteral("z"));
    QApplication::processEvents();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(window->openPopup(), popup);

    // Right from group 3 opens group 0.
    window->ShowMenu(3);
    window->openPopup()->handleKey(Qt::Key_Right, {});
    QApplication::processEvents();
    ASSERT_NE(window->openPopup(), nullptr);
    EXPECT_EQ(window->openPopup()->group(), 0);
}

TEST_F(PlayWindowTest, ClosingWhilePlayingAsksToReturnToTheMainMenu)
{
    play(10, 10);
    messages.answers = {2}; // Cancel
    window->close();
    EXPECT_TRUE(window->playing());
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text, QStringLiteral("メインメニューへ戻ります。"));
    EXPECT_EQ(messages.messages.back().style, 49);
    messages.answers = {1}; // OK
    window->runCommand(Cmd::ReturnToMenu);
    EXPECT_FALSE(window->playing());
    EXPECT_TRUE(window->onMainMenu());
    EXPECT_TRUE(window->isVisible());

    // On the main menu the close goes to the exit question; declining keeps the window.
    messages.answers = {2};
    window->close();
    EXPECT_EQ(messages.messages.back().text, QStringLiteral("「Zemlitta」を終了します。"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PlayWindowTest, ExitCommandSkipsTheReturnQuestion)
{
    play(10, 10);
    messages.answers = {2};
    window->runCommand(Cmd::Exit);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages.back().text, QStringLiteral("「Zemlitta」を終了します。"));
    EXPECT_TRUE(window->playing());
}

TEST_F(PlayWindowTest, ExitRequestReachesTheQuestionWhileHiddenBehindAnEditor)
{
    // An editor hides the play window and asks it for the exit: the question must still come.
    window->hide();
    messages.answers = {2};
    window->requestExit();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages.back().text, QStringLiteral("「Zemlitta」を終了します。"));
}

TEST_F(PlayWindowTest, SaveWritesThePuzzleAndOpenTimerReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ring.pz3"));
    play(12, 8, QStringLiteral("輪"));
    puzzle().puzzlePath = path;
    puzzle().cell(0, 0) = Cell::Black;
    puzzle().puzzleChanged = true;
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(puzzle().puzzleChanged);
    ASSERT_TRUE(QFileInfo::exists(path));

    window->ReturnToMainMenu();
    window->setPendingOpenPath(path);
    EXPECT_TRUE(window->openTimerActive());
    waitUntil([&] { return window->playing(); });
    EXPECT_TRUE(window->playing());
    EXPECT_EQ(puzzle().width, 12);
    EXPECT_EQ(puzzle().height, 8);
    EXPECT_EQ(puzzle().cell(0, 0), Cell::Black);
    EXPECT_EQ(window->title(), QStringLiteral("輪"));
}

// A puzzle handed over by a second start while a menu of the window is open closes the menu:
// left open, it would stand over the new puzzle offering what the main menu offered.
TEST_F(PlayWindowTest, HandOverClosesAnOpenMenu)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ring.pz3"));
    ASSERT_NO_FATAL_FAILURE(saveRingAndReturnToMenu(path));
    key(Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(window->openPopup(), nullptr);
    window->openFromOutside(path);
    QApplication::processEvents();
    EXPECT_EQ(window->openPopup(), nullptr);
    waitUntil([&] { return window->playing(); });
    EXPECT_EQ(window->title(), QStringLiteral("輪"));
}

// A puzzle handed over by a second start while a message box is open does not start inside
// that box's event loop: it waits until the box is closed.
TEST_F(PlayWindowTest, HandOverWaitsUntilTheModalDialogsAreClosed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ring.pz3"));
    ASSERT_NO_FATAL_FAILURE(saveRingAndReturnToMenu(path));
    {
        chrome::ModalDialogScope box;
        window->openFromOutside(path);
        EXPECT_TRUE(window->holdingOutsidePath());
        EXPECT_FALSE(window->openTimerActive());
        waitMs(500);
        EXPECT_FALSE(window->playing()); // still held while the box is open
    }
    waitUntil([&] { return window->playing(); });
    EXPECT_FALSE(window->holdingOutsidePath());
    EXPECT_TRUE(window->playing());
    EXPECT_EQ(window->title(), QStringLiteral("輪"));

    // A path that reaches the open timer while a dialog is open waits for it too.
    window->ReturnToMainMenu();
    {
        chrome::ModalDialogScope box;
        window->setPendingOpenPath(path);
        waitMs(500);
        EXPECT_FALSE(window->playing());
    }
    waitUntil([&] { return window->playing(); });
    EXPECT_TRUE(window->playing());
}

TEST_F(PlayWindowTest, CommentShowsLevelHintAndAuthor)
{
    play(10, 10, QStringLiteral("丸い形"));
    puzzle().level = 2;
    puzzle().authorName = QStringLiteral("山田");
    puzzle().authorIsMaker = 1;
    window->runCommand(Cmd::Comment);
    ASSERT_FALSE(messages.messages.empty());
    const test::RecordedMessage& m = messages.messages.back();
    EXPECT_EQ(m.title, QStringLiteral("作成者のコメント"));
    EXPECT_EQ(m.text, QStringLiteral("レベル：★★☆☆☆   易\r\n\r\nヒント：丸い形\r\n\r\n作成者：山田"));
}

TEST_F(PlayWindowTest, HelpPageAndMailOpenTheirAddresses)
{
    key(Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back().fragment(), QStringLiteral("topic39"));
    play(10, 10);
    key(Qt::Key_F1);
    EXPECT_EQ(opened.back().fragment(), QStringLiteral("topic10"));

    messages.answers = {2}; // the product page asks first; Cancel opens nothing
    window->runCommand(Cmd::ProductPage);
    EXPECT_EQ(opened.size(), 2u);
    messages.answers = {1};
    window->runCommand(Cmd::ProductPage);
    EXPECT_EQ(opened.back(), QUrl(QStringLiteral("https://zemlitta.example/")));
    window->runCommand(Cmd::SupportMail);
    EXPECT_EQ(opened.back(), QUrl(QStringLiteral("mailto:support@zemlitta.example")));
}

TEST_F(PlayWindowTest, DisabledCommandsDoNothing)
{
    // On the main menu save and zoom are disabled: their keys change nothing and say nothing.
    key(Qt::Key_S, Qt::ControlModifier);
    key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(window->cellSize(), 20);
}

TEST_F(PlayWindowTest, AcceptedExitRunsTheShutdownStepsInOrder)
{
    std::vector<std::string> ran;
    ShutdownSteps steps;
    steps.releaseEngine = [&ran] { ran.push_back("release"); };
    steps.writeCurrentFolder = [&ran] { ran.push_back("folder"); };
    steps.stopAllSound = [&ran] { ran.push_back("sound"); };
    steps.hidePlayWindow = [&ran, this] {
        ran.push_back("hide");
        window->hide();
    };
    steps.endProgram = [&ran] { ran.push_back("end"); };
    window->setShutdownSteps(steps);
    play(10, 10);
    messages.answers = {1}; // OK to the exit question
    window->requestExit();
    EXPECT_EQ(ran, (std::vector<std::string>{"release", "folder", "sound", "hide", "end"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->playing()); // nothing calls the released engine any more
}

TEST_F(PlayWindowTest, RolledUpWindowHidesItsBarsAndStartingPlayUnrollsIt)
{
    play(10, 10);
    const int height = window->height();
    window->toggleShade();
    EXPECT_TRUE(window->pblnMacMode());
    EXPECT_EQ(window->height(), 30);
    EXPECT_FALSE(window->menuBar()->isVisible());
    window->SetMenuEnabled();
    window->setCurrentMenuGroup(1);
    window->SetMenuEnabled();
    EXPECT_FALSE(menuTable().isEnabled(Cmd::Smaller)); // rolled up: no zoom
    play(10, 10);
    EXPECT_FALSE(window->pblnMacMode());
    EXPECT_EQ(window->height(), height);
    EXPECT_TRUE(window->menuBar()->isVisible());
}

TEST_F(PlayWindowTest, RollingDownGivesBackWhatTheRolledUpMenusTurnedOff)
{
    play(10, 10);
    menuTable().setEnabled(Cmd::Undo, true); // a cell was changed
    ASSERT_TRUE(menuTable().isEnabled(Cmd::Open));
    ASSERT_TRUE(menuTable().isEnabled(Cmd::Print));
    window->toggleShade();
    // Commands of groups 0 and 1 run while rolled up: their rules turn entries off.
    for (int group : {0, 1}) {
        window->setCurrentMenuGroup(group);
        window->SetMenuEnabled();
    }
    EXPECT_FALSE(menuTable().isEnabled(Cmd::Open));
    EXPECT_FALSE(menuTable().isEnabled(Cmd::Print));
    EXPECT_FALSE(menuTable().isEnabled(Cmd::Undo));
    window->toggleShade();
    for (int group : {0, 1}) {
        window->setCurrentMenuGroup(group);
        window->SetMenuEnabled();
    }
    EXPECT_TRUE(menuTable().isEnabled(Cmd::Open));
    EXPECT_TRUE(menuTable().isEnabled(Cmd::Print));
    EXPECT_TRUE(menuTable().isEnabled(Cmd::Undo));
    EXPECT_FALSE(menuTable().isEnabled(Cmd::Redo)); // off before the roll-up, off after
}

TEST_F(PlayWindowTest, WindowManagerCloseWhilePlayingGoesToTheExitQuestion)
{
    play(10, 10);
    messages.answers = {2}; // Cancel the exit
    QCloseEvent e;
    // As the window manager's close button or Alt+F4 delivers it (sendEvent would clear the
    // spontaneous mark, so the event goes to the window's handler directly).
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(window.get())->event(&e);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages.back().text, QStringLiteral("「Zemlitta」を終了します。"));
    EXPECT_FALSE(e.isAccepted());
    EXPECT_TRUE(window->playing());
}

// A puzzle taller and wider than the screen: each means of scrolling brings the last row and
// column fully into view, and no further, at every cell size.
TEST_F(PlayWindowTest, TheLastRowAndColumnScrollIntoView)
{
    play(50, 60);
    chrome::Scroller* bars = window->scroller();
    const PuzzleModel& m = puzzle();
    int rounds = 0;
    for (;; ++rounds) {
        const int cs = window->cellSize();
        if (bars->Max(chrome::VerticalBar) == 0)
            break; // the smaller cells fit the screen
        ASSERT_LT(rounds, 8);
        const QRect view = bars->viewportRect();
        const int bottom = pictureHeight(m.height, m.columnClueDepth, cs) - view.height();
        const int right = pictureWidth(m.width, m.rowClueDepth, cs) - view.width();
        ASSERT_GT(bottom, 0) << cs;
        // Enough steps of a cell or more to cross the whole picture, and a few more.
        const int steps = m.width + m.height + m.rowClueDepth + m.columnClueDepth + 3;
        const auto repeat = [steps](const std::function<void()>& act) {
            for (int i = 0; i < steps; ++i)
                act();
        };
        const auto home = [&] {
            bars->setValue(chrome::HorizontalBar, 0);
            bars->setValue(chrome::VerticalBar, 0);
            ASSERT_EQ(window->scrollOffset(), QPoint(0, 0));
        };
        const auto wheel = [&](Qt::KeyboardModifiers mods) {
            QWheelEvent e(QPointF(50, 50), window->drawingArea()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, mods, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window->drawingArea(), &e);
        };
        SCOPED_TRACE(cs);
        home();
        repeat([&] { wheel(Qt::NoModifier); });
        EXPECT_EQ(window->scrollOffset().y(), bottom) << "wheel";
        repeat([&] { wheel(Qt::ShiftModifier); });
        EXPECT_EQ(window->scrollOffset().x(), std::max(0, right)) << "wheel with Shift";
        home();
        repeat([&] { bars->bar(chrome::VerticalBar)->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
        EXPECT_EQ(window->scrollOffset().y(), bottom) << "arrow";
        home();
        repeat([&] { bars->bar(chrome::VerticalBar)->triggerAction(QAbstractSlider::SliderPageStepAdd); });
        EXPECT_EQ(window->scrollOffset().y(), bottom) << "track";
        home();
        QScrollBar* vbar = bars->bar(chrome::VerticalBar);
        vbar->setSliderDown(true);
        vbar->setSliderPosition(vbar->maximum());
        vbar->setSliderDown(false);
        EXPECT_EQ(window->scrollOffset().y(), bottom) << "thumb";
        home();
        repeat([&] { key(Qt::Key_PageDown); });
        EXPECT_EQ(window->scrollOffset().y(), bottom) << "page key";
        home();
        // The cursor keys walk to the bottom-right cell and the view follows.
        window->drawingAreaPointerMoved(QPoint(m.rowClueDepth * cs + 2, m.columnClueDepth * cs + 2));
        repeat([&] { key(Qt::Key_Down); });
        repeat([&] { key(Qt::Key_Right); });
        EXPECT_EQ(window->guide().guideRow(), m.height - 1) << "cursor keys";
        EXPECT_EQ(window->guide().guideColumn(), m.width - 1) << "cursor keys";
        EXPECT_EQ(window->scrollOffset().y(), bottom) << "cursor keys";
        window->runCommand(Cmd::Smaller);
    }
    EXPECT_GE(rounds, 2); // at least at 20 and 16 pixels a cell
}

TEST_F(PlayWindowTest, OpenStartsInTheUserFolderWithLabelsShownOnce)
{
    QString initial, filter;
    setFileChooserForTest([&](FileDialogKind, const QString& from, const QString& filters) {
        initial = from;
        filter = filters;
        return QString();
    });
    window->runCommand(Cmd::Open);
    setFileChooserForTest({});
    // Where the puzzle sets' folder is and where the editors save by default.
    EXPECT_EQ(initial, UserFolder());
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Zemlitta(*.pz3; *.ps3) (*.pz3 *.ps3)")));
    EXPECT_TRUE(filterLabelsNameTheirPatterns(filter));
}

TEST_F(PlayWindowTest, AClickOnTheTrackScrollsByTheViewLessOneCell)
{
    play(100, 100);
    chrome::Scroller* bars = window->scroller();
    ASSERT_GT(bars->Max(chrome::VerticalBar), 0);
    ASSERT_GT(bars->Max(chrome::HorizontalBar), 0);
    const QRect view = bars->viewportRect();
    EXPECT_EQ(bars->LargeChange(chrome::VerticalBar), view.height() - 20);
    EXPECT_EQ(bars->LargeChange(chrome::HorizontalBar), view.width() - 20);
    // The bar's own page action, as a click on its track makes it.
    bars->bar(chrome::VerticalBar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(window->scrollOffset().y(), std::min(view.height() - 20, bars->logic().topValue(chrome::VerticalBar)));
    // After a zoom the page follows the new cell size.
    window->runCommand(Cmd::Smaller);
    ASSERT_EQ(window->cellSize(), 16);
    if (bars->Max(chrome::VerticalBar) > 0) {
        EXPECT_EQ(bars->LargeChange(chrome::VerticalBar), bars->viewportRect().height() - 16);
    }
}

TEST_F(PlayWindowTest, HelpWithoutABrowserOpensInAWindowOfTheGame)
{
    setUrlOpener([](const QUrl&) { return false; }); // no browser could be started
    play(10, 10);
    key(Qt::Key_F1);
    QWidget* help = HelpWindowIfOpen();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("パズルを遊ぶ")));
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("index.html"));
    // A second F1 raises the same window.
    key(Qt::Key_F1);
    EXPECT_EQ(HelpWindowIfOpen(), help);
    help->close();
    QApplication::processEvents();
}

TEST(HelpBrowser, ABrowserIsThereWhenSomethingCanStartIt)
{
    struct Case {
        const char* name;
        QString variable;
        QStringList programs;
        QString htmlHandler;
        bool available;
    };
    const Case cases[] = {
        {"nothing at all", {}, {}, {}, false},
        {"opener without any browser", {}, {QStringLiteral("xdg-open")}, {}, false},
        {"desktop choice", {}, {QStringLiteral("xdg-open")}, QStringLiteral("web.desktop"), true},
        {"usual browser on PATH", {}, {QStringLiteral("xdg-open"), QStringLiteral("firefox")}, {}, true},
        {"usual browser but no opener", {}, {QStringLiteral("firefox")}, {}, false},
        {"BROWSER names a program", QStringLiteral("nothere:mybrowser --new"), {QStringLiteral("mybrowser")}, {}, true},
        {"BROWSER names nothing found", QStringLiteral("nothere"), {QStringLiteral("xdg-open")}, {}, false},
    };
    for (const Case& c : cases) {
        BrowserProbe probe;
        probe.browserVariable = c.variable;
        probe.findProgram = [&c](const QString& name) { return c.programs.contains(name) ? QStringLiteral("/usr/bin/") + name : QString(); };
        probe.defaultHtmlHandler = [&c] { return c.htmlHandler; };
        EXPECT_EQ(BrowserAvailable(probe), c.available) << c.name;
    }
}

TEST_F(PlayWindowTest, HallOfFameCommandOpensTheRecordsOnlyWhenThereAreAny)
{
    play(10, 10);
    bool shown = false;
    auto closeWhenShown = [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HallOfFameWindow*>(w); h && h->isVisible()) {
                shown = true;
                h->close();
            }
    };
    QTimer::singleShot(0, closeWhenShown);
    window->runCommand(Cmd::HallOfFame); // no records: the command is disabled and does nothing
    waitMs(20);
    EXPECT_FALSE(shown);

    puzzle().hallOfFame[1] = HallOfFameSlot{QStringLiteral("はなこ"), 61000, {}};
    window->SetMenuEnabled();
    QTimer::singleShot(0, closeWhenShown);
    window->runCommand(Cmd::HallOfFame);
    EXPECT_TRUE(shown);
}
