// Mini view, clue windows and toolbox: their size rules, and the windows following play.
#include "chrome/placement.h"
#include "chrome/window_shape.h"
#include "companions/companion_places.h"
#include "companions/companion_rules.h"
#include "app/program_services.h"
#include "mascot/mascot.h"
#include "mascot/mascot_logic.h"
#include "play/play_layout.h"
#include "companions/companions.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "puzzle_factory.h"
#include "recording_presenter.h"
#include "zemcore.h"
#include "engine_setup.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace zem {
namespace {

using namespace companions;

TEST(CompanionRules, MiniCellSizeIsOddAndWiderThanTheTitle)
{
    struct Case {
        int stored, columns, title, expected;
    };
    const Case cases[] = {
        {4, 5, 36, 11},  // 4 -> 5, then 5 columns need 51 pixels: 11
        {3, 30, 36, 3},  // 90 pixels already wider than 51
        {2, 30, 36, 3},  // even sizes are raised by one
        {9, 100, 36, 9}, // the stored size is kept when it is wide enough
        {0, 10, 36, 7},  // a zero is read as 1 and grows
    };
    for (const Case& c : cases)
        EXPECT_EQ(miniOpeningCellSize(c.stored, c.columns, c.title), c.expected) << c.stored << " " << c.columns;
    EXPECT_EQ(miniSmallestCellSize(5, 36), 11);
    const QSize work(1600, 1000);
    EXPECT_TRUE(miniCanGrow(7, 30, 30, work));
    EXPECT_FALSE(miniCanGrow(9, 30, 30, work));
    // Not past a quarter of the work area: 100 columns at 9 would be 914 pixels wide, 100 rows
    // at 5 would be 530 high.
    EXPECT_TRUE(miniCanGrow(5, 100, 50, work));
    EXPECT_FALSE(miniCanGrow(7, 100, 50, work));
    EXPECT_FALSE(miniCanGrow(3, 100, 100, work));
    // The opening size: the player's size, made smaller to keep within the quarter.
    EXPECT_EQ(miniFittedCellSize(9, 100, 50, 36, work), 7);
    EXPECT_EQ(miniFittedCellSize(9, 100, 100, 36, work), 3);
    EXPECT_EQ(miniFittedCellSize(3, 10, 10, 36, work), 7); // narrow: raised for the title
    EXPECT_EQ(miniFittedCellSize(3, 200, 200, 36, QSize(640, 480)), 1);
    EXPECT_FALSE(miniCanShrink(11, 5, 36));
    EXPECT_TRUE(miniCanShrink(13, 5, 36));
    EXPECT_EQ(miniWindowSize(3, 20, 10), QSize(74, 60));
}

TEST(CompanionRules, ClueWindowsOpenOnlyWhenTheCluesCanBeOutOfSight)
{
    EXPECT_FALSE(clueWindowsWanted(true, false, 20, false));
    EXPECT_TRUE(clueWindowsWanted(true, false, 16, false));
    EXPECT_TRUE(clueWindowsWanted(true, false, 20, true));
    EXPECT_FALSE(clueWindowsWanted(true, true, 16, true));  // finished view
    EXPECT_FALSE(clueWindowsWanted(false, false, 16, true)); // not playing
    EXPECT_EQ(rowClueClientSize(4), QSize(79, 19));
    EXPECT_EQ(columnClueClientSize(3), QSize(19, 60));
    const QRect play(500, 400, 300, 300);
    const QSize row(83, 23), column(23, 64);
    EXPECT_EQ(rowClueDefaultPlace(play, row, column), QPoint(500 - 23 - 83, 400 - 23));
    EXPECT_EQ(columnClueDefaultPlace(play, row, column), QPoint(500 - 23, 400 - (23 + 64 - 2)));
}

TEST(CompanionRules, ToolboxButtonsPiecesAndBlinking)
{
    EXPECT_EQ(toolboxButtonRect(0), QRect(11, 24, 49, 49));
    EXPECT_EQ(toolboxButtonRect(4), QRect(223, 24, 49, 49));
    EXPECT_EQ(toolboxButtonAt(QPoint(11, 24)), 0);
    EXPECT_EQ(toolboxButtonAt(QPoint(61, 40)), -1); // the gap between buttons
    EXPECT_EQ(toolboxButtonAt(QPoint(64, 72)), 1);
    EXPECT_EQ(toolboxPicturePiece(0, ButtonLook::Normal), QRect(0, 0, 56, 75));
    EXPECT_EQ(toolboxPicturePiece(3, ButtonLook::Disabled), QRect(162, 225, 53, 75));
    EXPECT_EQ(toolboxBlinkingButton(false, true), -1);
    EXPECT_EQ(toolboxBlinkingButton(true, true), 2);
    EXPECT_EQ(toolboxBlinkingButton(true, false), 0); // after the last puzzle of a set

    EXPECT_EQ(toolboxDefaultPlace(QRect(300, 200, 400, 400)), QPoint(300, 95));
}

// The play window of a puzzle at its computed size, placed at `anchor` (0 ... 2 each way: left,
// centre, right; top, middle, bottom) of the work area, as parts on the screen.
PlayWindowParts playWindowAt(const QRect& work, int columns, int rows, int depth, int anchorX, int anchorY)
{
    const int statusHeight = 20, bar = 17, cs = 20;
    WindowSizeInput in;
    in.width = columns;
    in.height = rows;
    in.rowClueDepth = in.columnClueDepth = depth;
    in.cellSize = cs;
    in.statusHeight = statusHeight;
    in.workWidth = work.width();
    in.workHeight = work.height();
    in.hBarHeight = in.vBarWidth = bar;
    const WindowSize size = computeWindowSize(in);
    const int left = work.left() + (work.width() - size.W) * anchorX / 2;
    const int top = work.top() + (work.height() - size.H) * anchorY / 2;
    const IntRect frame = placeInWorkArea({work.left(), work.top(), work.width(), work.height()}, left, top, size.W, size.H);
    const PlayAreas areas = playAreas(size.W, size.H, statusHeight, 60);
    const QRect drawing(frame.x + areas.drawing.x, frame.y + areas.drawing.y, areas.drawing.w, areas.drawing.h);
    const ViewScroll v = viewScroll(pictureWidth(columns, depth, cs), pictureHeight(rows, depth, cs), drawing.width(),
                                    drawing.height(), bar, cs);
    PlayPartsInput p;
    p.frame = QRect(frame.x, frame.y, frame.w, frame.h);
    p.statusHeight = statusHeight;
    p.view = QRect(drawing.topLeft(), QSize(v.viewW, v.viewH));
    if (v.hBar)
        p.hBar = QRect(drawing.left(), drawing.bottom() + 1 - bar, v.viewW, bar);
    if (v.vBar)
        p.vBar = QRect(drawing.right() + 1 - bar, drawing.top(), bar, v.viewH);
    p.puzzle = true;
    p.cellSize = cs;
    p.columns = columns;
    p.rows = rows;
    p.rowClueDepth = p.columnClueDepth = depth;
    return playWindowParts(p);
}

long long overlap(const QRect& a, const QRect& b)
{
    const QRect i = a & b;
    return i.isEmpty() ? 0 : static_cast<long long>(i.width()) * i.height();
}

// Companions placed one after the other beside play windows of every size at every place on
// small and large desktops: each lies in the work area, covers no more of the grid, the bars,
// the menu bar, the status bar, the title bar and the companions before it than any place
// a coarse search finds, and keeps off the play window altogether wherever that search finds a
// place beside it.
TEST(CompanionPlaces, BesideThePlayWindowAndNeverOverItsWorkingParts)
{
    const QRect works[] = {{0, 0, 640, 480}, {0, 0, 1024, 768}, {0, 0, 1600, 1000}, {0, 26, 1920, 1054}};
    struct Puzzle {
        int columns, rows, depth;
    };
    const Puzzle puzzles[] = {{5, 5, 3}, {10, 10, 5}, {20, 30, 8}, {30, 30, 10}, {50, 50, 13}, {100, 100, 25}};
    int beside = 0, crowded = 0;
    for (const QRect& work : works)
        for (const Puzzle& pz : puzzles)
            for (int ax = 0; ax <= 2; ++ax)
                for (int ay = 0; ay <= 2; ++ay) {
                    const PlayWindowParts play = playWindowAt(work, pz.columns, pz.rows, pz.depth, ax, ay);
                    const int mini = miniFittedCellSize(3, pz.columns, pz.rows, 36, work.size());
                    const QSize rowWindow = rowClueClientSize(pz.depth) + QSize(4, 4);
                    const QSize columnWindow = columnClueClientSize(pz.depth) + QSize(4, 4);
                    const struct {
                        const char* name;
                        QSize size;
                        QPoint preferred;
                    } companions[] = {
                        {"toolbox", kToolboxSize, toolboxDefaultPlace(play.frame)},
                        {"mini view", miniWindowSize(mini, pz.columns, pz.rows), miniDefaultPlace(play.frame, miniWindowSize(mini, pz.columns, pz.rows))},
                        {"row clues", rowWindow, rowClueDefaultPlace(play.frame, rowWindow, columnWindow)},
                        {"column clues", columnWindow, columnClueDefaultPlace(play.frame, rowWindow, columnWindow)},
                        {"mascot", kMascotRoom, mascotPlace(play.frame)},
                    };
                    std::vector<QRect> placed;
                    for (const auto& c : companions) {
                        const QRect r(placeCompanion(c.size, c.preferred, play, work, placed), c.size);
                        const auto covered = [&](const QRect& at) {
                            long long n = coveredWorkingParts(at, play);
                            for (const QRect& o : placed)
                                n += overlap(at, o);
                            return n;
                        };
                        SCOPED_TRACE(::testing::Message() << c.name << " " << pz.columns << "x" << pz.rows << " at "
                                                          << ax << "," << ay << " on " << work.width() << "x"
                                                          << work.height() << ": " << r.x() << "," << r.y());
                        const bool fits = work.width() >= c.size.width() && work.height() >= c.size.height();
                        if (fits)
                            EXPECT_TRUE(work.contains(r));
                        long long least = covered(r);
                        bool clearPlace = false;
                        for (int y = work.top(); y + c.size.height() <= work.bottom() + 1; y += 16)
                            for (int x = work.left(); x + c.size.width() <= work.right() + 1; x += 16) {
                                const QRect at(QPoint(x, y), c.size);
                                least = std::min(least, covered(at));
                                clearPlace = clearPlace || (covered(at) == 0 && overlap(at, play.frame) == 0);
                            }
                        EXPECT_EQ(covered(r), least);
                        // The title (its text as well as its buttons) stays in sight.
                        if (fits)
                            EXPECT_EQ(overlap(r, QRect(play.frame.topLeft(), QSize(play.frame.width(), 23))), 0);
                        if (clearPlace)
                            EXPECT_EQ(overlap(r, play.frame), 0);
                        beside += clearPlace;
                        crowded += !clearPlace;
                        placed.push_back(r);
                    }
                }
    // The table holds both: desktops with room beside the window and crowded ones.
    EXPECT_GT(beside, 100);
    EXPECT_GT(crowded, 20);
}

TEST(CompanionPlaces, PartsOfAScrolledPlayWindow)
{
    PlayPartsInput in;
    in.frame = QRect(100, 50, 800, 600);
    in.statusHeight = 20;
    in.view = QRect(107, 96, 769, 500);
    in.vBar = QRect(876, 96, 17, 500);
    in.puzzle = true;
    in.cellSize = 20;
    in.columns = in.rows = 50;
    in.rowClueDepth = in.columnClueDepth = 10;
    in.scroll = QPoint(0, 100);
    const PlayWindowParts p = playWindowParts(in);
    EXPECT_EQ(p.titleBar, QRect(100, 50, 800, 23));
    EXPECT_EQ(p.menuBar, QRect(107, 73, 786, 23));
    EXPECT_EQ(p.statusBar, QRect(107, 623, 786, 20));
    // The grid starts 10 cells right of the view's left and 10 cells less the scroll below its top.
    EXPECT_EQ(p.grid, QRect(307, 196, 569, 400));
    // The clues: the row clues down the left, the column clues' last 100 pixels at the top.
    EXPECT_EQ(p.rowClues, QRect(107, 96, 200, 500));
    EXPECT_EQ(p.columnClues, QRect(107, 96, 769, 100));
    EXPECT_EQ(p.vBar, in.vBar);
}

class CompanionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::BindEngineForWindows();
    }
    static void TearDownTestSuite() { DllRelease(); }

    void SetUp() override
    {
        menuTable().build(QStringLiteral("Zemlitta"), 5);
        SettingsStore& s = settings();
        for (const WindowPositionKeys& k : {WindowPosition::MiniHand, WindowPosition::MenuTool,
                                            WindowPosition::RowClueWindow, WindowPosition::ColumnClueWindow})
            s.clearWindowPosition(k);
        s.remove(Setting::MiniSize);
        program().flags.mini = true;
        program().flags.toolBox = true;
        window = std::make_unique<PlayWindow>();
        companions = std::make_unique<Companions>(*window);
        window->setServices(companions.get());
        window->move(600, 400);
        window->show();
    }
    void TearDown() override
    {
        window->closeWithoutQuestions();
        companions.reset();
        window.reset();
        puzzle().Reset();
    }
    void play(int width, int height)
    {
        test::loadPicture(puzzle(), width, height,
                          [width, height](int r, int c) { return test::ringsPicture(r, c, width, height); });
        window->StartPlay();
        QApplication::processEvents();
    }

    // The mascot beside the play window, wired to the companions as the program wires them; on
    // leaving scope the play window goes back to the companions alone and the mascot flag is restored.
    class MascotShown {
    public:
        MascotShown(PlayWindow& window, Companions& companions)
            : window_(window), companions_(companions), mascot(window)
        {
            mascot.setCompanionAreas([&companions] { return companions.openAreas(); });
            services_.setCompanions(&companions);
            services_.setMascot(&mascot);
            window.setServices(&services_);
            program().flags.mascot = true;
        }
        ~MascotShown()
        {
            window_.setServices(&companions_);
            program().flags.mascot = before_;
        }

    private:
        PlayWindow& window_;
        Companions& companions_;
        const bool before_ = program().flags.mascot;
        ProgramServices services_;

    public:
        Mascot mascot;
    };

    test::RecordingPresenter messages;
    std::unique_ptr<PlayWindow> window;
    std::unique_ptr<Companions> companions;
};

TEST_F(CompanionsTest, PlayOpensMiniViewAndToolboxAndTheMiniViewFollowsCells)
{
    settings().writeNumber(Setting::MiniSize, 4);
    play(5, 5);
    ASSERT_TRUE(companions->miniViewOpen());
    ASSERT_TRUE(companions->toolboxOpen());
    MiniView* mini = companions->miniView();
    EXPECT_EQ(mini->cellSize(), miniOpeningCellSize(4, 5, MiniView::titleWidth()));
    EXPECT_GE(mini->cellSize() * 5, MiniView::titleWidth() + 15);
    EXPECT_EQ(mini->size(), miniWindowSize(mini->cellSize(), 5, 5));

    // A cell turned black shows as a black block at once.
    companions->miniBlock(2, 3, true);
    const ZemDC* dc = mini->surface();
    const int c = mini->cellSize();
    const uint32_t pixel = dc->pixels[(kMiniPictureOrigin.y() + 3 * c + c / 2) * dc->stride + kMiniPictureOrigin.x() + 2 * c];
    EXPECT_EQ(pixel & 0xffffff, 0u);

    // The menu entry switches it off and stores the setting; the size the puzzle forced is
    // not stored over the player's.
    const int size = mini->cellSize();
    window->runCommand(Cmd::MiniView);
    EXPECT_FALSE(companions->miniViewOpen());
    EXPECT_FALSE(settings().readTruth(Setting::MenuMini, true));
    EXPECT_EQ(settings().readNumber(Setting::MiniSize, 0), 4);
    window->runCommand(Cmd::MiniView);
    EXPECT_TRUE(companions->miniViewOpen());
    EXPECT_TRUE(settings().readTruth(Setting::MenuMini, false));
    EXPECT_EQ(mini->cellSize(), size);
}

TEST_F(CompanionsTest, MiniViewGrowsToNineAndShrinksToItsSmallestSize)
{
    play(30, 20);
    MiniView* mini = companions->miniView();
    ASSERT_EQ(mini->cellSize(), 3);
    for (int i = 0; i < 5; ++i)
        window->runCommand(Cmd::MiniBigger);
    EXPECT_EQ(mini->cellSize(), 9); // bigger stops below 9
    EXPECT_EQ(mini->size(), miniWindowSize(9, 30, 20));
    for (int i = 0; i < 5; ++i)
        companions->companionCommand(Cmd::MiniSmaller);
    EXPECT_EQ(mini->cellSize(), miniSmallestCellSize(30, MiniView::titleWidth()));
}

TEST_F(CompanionsTest, AStoredMiniSizeBeyondTheMenusOpensAtNineInsideTheWorkArea)
{
    settings().writeText(Setting::MiniSize, QStringLiteral("2147483647"));
    play(40, 40);
    MiniView* mini = companions->miniView();
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->cellSize(), 9);
    EXPECT_EQ(mini->size(), miniWindowSize(9, 40, 40));
    EXPECT_TRUE(chrome::workArea().contains(mini->frameGeometry())) << mini->frameGeometry().x();
    companions->closeCompanions();
    EXPECT_EQ(settings().readNumber(Setting::MiniSize, 0), 9); // read back within what the commands reach
}

TEST_F(CompanionsTest, ZoomOpensClueWindowsAndADraggedWindowComesBackWhereItWas)
{
    play(10, 10);
    ASSERT_EQ(window->cellSize(), 20);
    EXPECT_FALSE(companions->clueWindowsOpen());
    window->ApplyZoom(false);
    ASSERT_EQ(window->cellSize(), 16);
    ASSERT_TRUE(companions->clueWindowsOpen());
    ClueWindow* row = companions->rowClueWindow();
    EXPECT_EQ(row->size(), row->outerSize(puzzle().rowClueDepth));

    // The guide over a cell draws that row's clues; leaving the grid clears them.
    companions->showClueWindowClues(0, 0);
    const ZemDC* dc = row->surface();
    bool ink = false;
    for (int i = 0; i < dc->width * dc->height && !ink; ++i)
        ink = (dc->pixels[(i / dc->width) * dc->stride + i % dc->width] & 0xffffff) != 0xffffff;
    EXPECT_TRUE(ink);

    // A drag stores the place; closing and reopening puts the window there again.
    row->move(123, 45);
    emit row->dragged();
    window->ApplyZoom(true);
    EXPECT_FALSE(companions->clueWindowsOpen());
    window->ApplyZoom(false);
    ASSERT_TRUE(companions->clueWindowsOpen());
    EXPECT_EQ(row->pos(), QPoint(123, 45));
    // A double click puts it back at its default place.
    emit row->defaultPlaceRequested();
    EXPECT_NE(row->pos(), QPoint(123, 45));
    EXPECT_FALSE(settings().readWindowPosition(WindowPosition::RowClueWindow).has_value());

    // With the play window at the top of the screen the default places, above it, are moved
    // into the work area.
    const QRect work = chrome::workArea();
    window->move(work.left() + 200, work.top());
    emit row->defaultPlaceRequested();
    EXPECT_TRUE(work.contains(row->frameGeometry())) << row->frameGeometry().y();
    EXPECT_TRUE(work.contains(companions->columnClueWindow()->frameGeometry()));
}

TEST_F(CompanionsTest, ClueWindowsShowTheStartCellsLinesUntilThePointerComes)
{
    const auto shown = [this] {
        const ZemDC* dc = companions->rowClueWindow()->surface();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < dc->height; ++y)
            pixels.insert(pixels.end(), dc->pixels + y * dc->stride, dc->pixels + y * dc->stride + dc->width);
        return pixels;
    };
    play(10, 10);
    window->ApplyZoom(false);
    ASSERT_TRUE(companions->clueWindowsOpen());
    const std::vector<uint32_t> opened = shown();
    companions->showClueWindowClues(0, 0);
    const std::vector<uint32_t> startCell = shown();
    companions->showClueWindowClues(4, 2);
    const std::vector<uint32_t> otherCell = shown();
    ASSERT_NE(startCell, otherCell); // rows 0 and 2 of the rings differ
    EXPECT_EQ(opened, startCell);
    companions->clearClueWindowClues();
    ASSERT_NE(shown(), startCell); // the pointer left the grid: blank

    // The next puzzle starts at its own top-left cell, not where the last one's pointer was.
    companions->showClueWindowClues(4, 2);
    play(10, 10);
    window->ApplyZoom(false);
    ASSERT_TRUE(companions->clueWindowsOpen());
    EXPECT_EQ(shown(), startCell);
}

TEST_F(CompanionsTest, ToolboxFollowsTheCommandsAndBlinksInTheFinishedView)
{
    play(5, 5);
    Toolbox* box = companions->toolbox();
    ASSERT_TRUE(box);
    // Outside a set, previous and next are disabled; save follows its command.
    EXPECT_EQ(box->lookOf(1), ButtonLook::Disabled);
    EXPECT_EQ(box->lookOf(2), ButtonLook::Disabled);
    EXPECT_EQ(box->lookOf(3) == ButtonLook::Disabled, !menuTable()[Cmd::Save].enabled);
    // In the finished view with next disabled (the last puzzle), the set button blinks.
    puzzle().finishedView = true;
    box->tick();
    EXPECT_EQ(box->blinkingButton(), 0);
    const ButtonLook first = box->lookOf(0);
    box->tick();
    EXPECT_NE(box->lookOf(0), first);
    // Hiding with the play window's minimise or roll-up.
    companions->hideCompanions();
    EXPECT_FALSE(companions->toolboxOpen());
    EXPECT_FALSE(companions->miniViewOpen());
}

// Minimising puts the companions away and stops the music; restoring brings back both (Qt
// sends no resize on a restore).
TEST_F(CompanionsTest, RestoreAfterMinimiseBringsBackTheCompanionsAndTheMusic)
{
    struct Player : LoopingSoundPlayer {
        void playLoop(const QString& file) override { loops << file; }
        void stopAll() override { ++stops; }
        QStringList loops;
        int stops = 0;
    } player;
    const bool soundBefore = program().flags.sound;
    program().flags.sound = true;
    SetLoopingSoundPlayer(&player);
    play(10, 10);
    ASSERT_TRUE(companions->toolboxOpen());
    ASSERT_TRUE(companions->miniViewOpen());
    ASSERT_FALSE(player.loops.isEmpty());
    window->showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(companions->toolboxOpen());
    EXPECT_FALSE(companions->miniViewOpen());
    EXPECT_GT(player.stops, 0);
    player.loops.clear();
    window->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(companions->toolboxOpen());
    EXPECT_TRUE(companions->miniViewOpen());
    ASSERT_EQ(player.loops.size(), 1);
    EXPECT_TRUE(player.loops[0].contains(QStringLiteral("play0"))); // the play phase's music
    SetLoopingSoundPlayer(nullptr);
    program().flags.sound = soundBefore;
}

// The mini view opens at the size the player chose; a size a narrow puzzle forces is not
// stored, and no puzzle opens it past a quarter of the work area.
TEST_F(CompanionsTest, MiniViewSizeIsThePlayersChoiceAndStaysWithinAQuarter)
{
    play(4, 4); // narrow: the title forces a bigger size
    MiniView* mini = companions->miniView();
    ASSERT_TRUE(mini);
    EXPECT_GT(mini->cellSize(), 3);
    window->runCommand(Cmd::MiniView); // closed by the player
    window->runCommand(Cmd::MiniView);
    EXPECT_FALSE(settings().contains(Setting::MiniSize));
    play(30, 20);
    EXPECT_EQ(mini->cellSize(), 3);
    companions->companionCommand(Cmd::MiniBigger); // the player's choice is kept
    EXPECT_EQ(settings().readNumber(Setting::MiniSize, 0), 5);
    play(20, 20);
    EXPECT_EQ(mini->cellSize(), 5);
    const QRect work = chrome::workArea();
    play(100, 100);
    EXPECT_LE(mini->width(), work.width() / 2);
    EXPECT_LE(mini->height(), work.height() / 2);
}

// Beside a small play window the companions stand clear of it; beside one that fills the
// screen they still lie in the work area. A bigger puzzle moves those at their default places.
TEST_F(CompanionsTest, CompanionsStandBesideThePlayWindow)
{
    for (const QSize puzzleSize : {QSize(10, 10), QSize(100, 100), QSize(8, 6)}) {
        play(puzzleSize.width(), puzzleSize.height());
        window->ApplyZoom(false); // the clue windows open too
        ASSERT_TRUE(companions->clueWindowsOpen());
        const PlayWindowParts parts = playWindowPartsOnScreen(*window);
        ASSERT_FALSE(parts.grid.isEmpty());
        const bool small = puzzleSize.width() < 100;
        std::vector<QRect> seen;
        for (QWidget* w : {static_cast<QWidget*>(companions->toolbox()), static_cast<QWidget*>(companions->miniView()),
                           static_cast<QWidget*>(companions->rowClueWindow()),
                           static_cast<QWidget*>(companions->columnClueWindow())}) {
            const QRect r(w->pos(), w->size());
            SCOPED_TRACE(::testing::Message() << puzzleSize.width() << " " << w->metaObject()->className());
            EXPECT_TRUE(chrome::workArea().contains(r));
            if (small) {
                EXPECT_FALSE(r.intersects(parts.frame));
                for (const QRect& other : seen)
                    EXPECT_FALSE(r.intersects(other));
            }
            seen.push_back(r);
        }
    }
}

// A play window that fills the screen keeps its frame when it zooms, but its grid and clues move:
// the companions at their default places are placed anew, as they would be for the new layout.
TEST_F(CompanionsTest, CompanionsFollowAZoomOfAWindowThatFillsTheScreen)
{
    play(100, 100);
    ASSERT_TRUE(companions->clueWindowsOpen());
    const QRect frame = window->frameGeometry();
    while (window->cellSize() > 10)
        window->ApplyZoom(false);
    ASSERT_EQ(window->frameGeometry(), frame) << "the window still fills the screen";
    const std::vector<QWidget*> all = {companions->toolbox(), companions->miniView(), companions->rowClueWindow(),
                                       companions->columnClueWindow()};
    std::vector<QPoint> afterZoom;
    for (QWidget* w : all)
        afterZoom.push_back(w->pos());
    companions->companionsToDefaultPlaces();
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(afterZoom[i], all[i]->pos()) << all[i]->metaObject()->className();
}

// The mascot comes up beside the play window clear of the companions and of the play window's
// working parts, and follows the play window when a puzzle sizes it.
TEST_F(CompanionsTest, MascotStandsClearOfTheCompanionsAndTheGrid)
{
    MascotShown shown(*window, *companions);
    Mascot& mascot = shown.mascot;
    window->firstFrameShown();
    for (const QSize puzzleSize : {QSize(10, 10), QSize(8, 6)}) {
        play(puzzleSize.width(), puzzleSize.height());
        ASSERT_TRUE(mascot.mascotOpen());
        const QRect at(mascot.window()->pos(), mascot.window()->size());
        const PlayWindowParts parts = playWindowPartsOnScreen(*window);
        EXPECT_EQ(coveredWorkingParts(at, parts), 0);
        EXPECT_FALSE(at.intersects(parts.frame));
        for (const QRect& other : companions->openAreas())
            EXPECT_FALSE(at.intersects(other));
    }
    window->showMinimized();
    EXPECT_FALSE(mascot.mascotOpen());
    window->showNormal();
    EXPECT_TRUE(mascot.mascotOpen());
}

// Where the play window fills the screen, companions stand over part of the grid. While the
// pointer is on such a part it is cut out of the companion, so the cells there take the clicks;
// the rest of the companion stays, and the part comes back when the pointer leaves it. The
// mascot's next frame keeps the gap.
TEST_F(CompanionsTest, ACompanionOverTheGridLeavesItToThePointer)
{
    MascotShown shown(*window, *companions);
    Mascot& mascot = shown.mascot;
    companions->alsoClearOfGrid([&mascot] { return static_cast<QWidget*>(mascot.window()); });
    window->firstFrameShown();
    play(100, 100);
    window->ApplyZoom(false);
    ASSERT_TRUE(companions->clueWindowsOpen());
    ASSERT_TRUE(mascot.mascotOpen());

    GridClearance& clearance = companions->gridClearance();
    const QRect grid = playWindowPartsOnScreen(*window).grid;
    std::vector<QWidget*> all = {companions->toolbox(), companions->miniView(), companions->rowClueWindow(),
                                 companions->columnClueWindow(), mascot.window()};
    // Toolbox and mini view stand over it by the placement rules; the player drags a clue
    // window and the mascot there.
    companions->rowClueWindow()->move(grid.topLeft() + QPoint(10, 10));
    mascot.window()->move(grid.center());
    // A point of the grid under no companion: the pointer resting there.
    QPoint open;
    for (int y = grid.top(); y <= grid.bottom() && open.isNull(); y += 7)
        for (int x = grid.left(); x <= grid.right() && open.isNull(); x += 7)
            if (std::none_of(all.begin(), all.end(), [&](QWidget* w) { return w->geometry().contains(QPoint(x, y)); }))
                open = QPoint(x, y);
    ASSERT_FALSE(open.isNull());

    int covering = 0;
    for (QWidget* w : all) {
        SCOPED_TRACE(w->metaObject()->className());
        const QRect at = w->geometry();
        const QRect covered = at.intersected(grid);
        if (covered.isEmpty())
            continue;
        ++covering;
        const QRegion before = w->mask();
        const QPoint on = covered.center();
        clearance.pointerAt(on);
        EXPECT_FALSE(w->mask().contains(on - at.topLeft()));
        EXPECT_TRUE(clearance.following());
        // Any part off the grid stays as it was.
        const QRegion rest = QRegion(at).subtracted(QRegion(grid)).translated(-at.topLeft());
        for (const QRect& r : rest)
            for (const QPoint& p : {r.topLeft(), r.center(), r.bottomRight()})
                EXPECT_EQ(w->mask().contains(p), before.isEmpty() || before.contains(p));
        // The other companions are whole.
        for (QWidget* other : all) {
            if (other != w && !other->geometry().intersected(grid).contains(on)) {
                EXPECT_TRUE(chrome::shapeGap(other).isEmpty()) << other->metaObject()->className();
            }
        }
        if (w == mascot.window()) {
            for (int i = 0; i < 20; ++i)
                mascot.tick();
            EXPECT_FALSE(w->mask().contains(on - at.topLeft()));
        }
        clearance.pointerAt(open);
        EXPECT_TRUE(chrome::shapeGap(w).isEmpty());
        if (w != mascot.window()) { // the mascot's own outline has moved on with its frames
            EXPECT_EQ(w->mask(), before);
        }
        EXPECT_FALSE(clearance.following());
    }
    EXPECT_EQ(covering, 4);

    // Minimising closes every gap.
    const QPoint on = companions->toolbox()->geometry().intersected(grid).center();
    clearance.pointerAt(on);
    window->showMinimized();
    for (QWidget* w : all)
        EXPECT_TRUE(chrome::shapeGap(w).isEmpty());
    window->showNormal();
}

} // namespace
} // namespace zem
