// Mini view, clue windows and toolbox: their size rules, and the windows following play.
#include "chrome/placement.h"
#include "companions/companion_rules.h"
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
    EXPECT_TRUE(miniCanGrow(7));
    EXPECT_FALSE(miniCanGrow(9));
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

    // Above the play window, or in the work area's bottom-right corner when there is no room
    // above it (it would cover the title and the menu bar).
    const QRect work(0, 0, 1280, 900);
    EXPECT_EQ(toolboxDefaultPlace(QRect(300, 200, 400, 400), work), QPoint(300, 95));
    EXPECT_EQ(toolboxDefaultPlace(QRect(300, 105, 400, 400), work), QPoint(300, 0));
    EXPECT_EQ(toolboxDefaultPlace(QRect(168, 0, 1112, 900), work), QPoint(1280 - 282, 900 - 105));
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

    // The menu entry switches it off and stores the size and the setting.
    const int size = mini->cellSize();
    window->runCommand(Cmd::MiniView);
    EXPECT_FALSE(companions->miniViewOpen());
    EXPECT_FALSE(settings().readTruth(Setting::MenuMini, true));
    EXPECT_EQ(settings().readText(Setting::MiniSize), QString::number(size)); // read back as at most 9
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
    EXPECT_EQ(settings().readText(Setting::MiniSize), QStringLiteral("9"));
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

} // namespace
} // namespace zem
