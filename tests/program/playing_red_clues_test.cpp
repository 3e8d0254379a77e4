// Clues drawn red on request: the switch in the puzzle menu, its setting, the lines it flags
// after clicks, drags, stroke undo and redo, restart, and the red it leaves in the window's image.
#include "playing_support.h"

#include "puzzle/settings.h"
#include "records/record_rules.h"

namespace zem::test {
namespace {

// Row r is black from column 0 to r (a staircase): row r's clue is r + 1.
const Picture kStairs = [](int r, int c) { return c <= r; };

class RedCluesTest : public PlayingTest {
protected:
    void SetUp() override
    {
        PlayingTest::SetUp();
        program().flags.redClues = false;
        settings().remove(Setting::MenuRedClues);
    }
    void TearDown() override
    {
        program().flags.redClues = false;
        settings().remove(Setting::MenuRedClues);
        PlayingTest::TearDown();
    }

    // Pixels of the drawing area's image that read as red, over the clue squares of row r
    // (or column c).
    int redPixels(bool row, int index)
    {
        const PuzzleModel& m = puzzle();
        const int cs = window->cellSize();
        const QPoint scroll = window->scrollOffset();
        const QImage& img = area()->image();
        QRect r = row ? QRect(0, (m.columnClueDepth + index) * cs, m.rowClueDepth * cs, cs)
                      : QRect((m.rowClueDepth + index) * cs, 0, cs, m.columnClueDepth * cs);
        r.translate(-scroll);
        int n = 0;
        for (int y = std::max(0, r.top()); y <= r.bottom() && y < img.height(); ++y)
            for (int x = std::max(0, r.left()); x <= r.right() && x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                n += qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
            }
        return n;
    }
};

TEST_F(RedCluesTest, SwitchSettingLinesAndPixelsFollowThePlayersCells)
{
    open(6, 6, kStairs);
    // Row 1 (clue 2) gets black cells 0 and 2: two runs for one clue.
    click(cellPos(0, 1));
    click(cellPos(2, 1));
    EXPECT_FALSE(controller().redClues().on()); // off until asked for
    EXPECT_EQ(redPixels(true, 1), 0);

    window->runCommand(Cmd::RedClues);
    EXPECT_TRUE(menuTable()[Cmd::RedClues].ticked);
    EXPECT_TRUE(settings().readTruth(Setting::MenuRedClues, false));
    EXPECT_TRUE(controller().redClues().rowRed(1));
    EXPECT_GT(redPixels(true, 1), 5);
    for (int i = 0; i < 6; ++i) {
        if (i != 1) {
            EXPECT_FALSE(controller().redClues().rowRed(i)) << i;
            EXPECT_EQ(redPixels(true, i), 0) << i;
        }
        EXPECT_FALSE(controller().redClues().columnRed(i)) << i; // each column can still be met
        EXPECT_EQ(redPixels(false, i), 0) << i;
    }

    // Ctrl+Z takes back the second click: the row fits again; Ctrl+Y makes it red again.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(controller().redClues().rowRed(1));
    EXPECT_EQ(redPixels(true, 1), 0);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(controller().redClues().rowRed(1));
    EXPECT_GT(redPixels(true, 1), 5);

    // A right drag up column 0 makes its top cells white: column 0 (clue 6) contradicts, and
    // row 1, whose black cell 0 turned white, can be met again.
    press(cellPos(0, 2), Qt::RightButton);
    move(cellPos(0, 0), Qt::RightButton);
    release(cellPos(0, 0), Qt::RightButton);
    EXPECT_TRUE(controller().redClues().columnRed(0));
    EXPECT_GT(redPixels(false, 0), 5);
    EXPECT_FALSE(controller().redClues().rowRed(1));
    EXPECT_EQ(redPixels(true, 1), 0);
    key(Qt::Key_Z, Qt::ControlModifier); // the whole drag
    EXPECT_FALSE(controller().redClues().columnRed(0));
    EXPECT_EQ(redPixels(false, 0), 0);
    EXPECT_TRUE(controller().redClues().rowRed(1));

    // A repaint keeps the look; restart clears every line.
    window->Repaint();
    EXPECT_GT(redPixels(true, 1), 5);
    presenter.answers = {MsgResult::Ok};
    key(Qt::Key_Home);
    EXPECT_FALSE(controller().redClues().rowRed(1));
    EXPECT_EQ(redPixels(true, 1), 0);

    // Switched off: nothing red, the setting stored off; a new play starts as stored.
    click(cellPos(0, 1));
    click(cellPos(2, 1));
    EXPECT_GT(redPixels(true, 1), 5);
    window->runCommand(Cmd::RedClues);
    EXPECT_FALSE(menuTable()[Cmd::RedClues].ticked);
    EXPECT_FALSE(settings().readTruth(Setting::MenuRedClues, true));
    EXPECT_EQ(redPixels(true, 1), 0);
    EXPECT_FALSE(controller().redClues().on());
    window.reset();
    program().flags.redClues = true; // as read from the settings at start-up
    openFile();
    EXPECT_TRUE(controller().redClues().on());
}

TEST_F(RedCluesTest, ATickedClueTurnsRedOnItsGround)
{
    program().flags.redClues = true;
    program().flags.autoCheck = false; // the automatic check would take the player's tick away
    open(6, 6, kStairs);
    ASSERT_TRUE(controller().redClues().on());
    PuzzleModel& m = puzzle();
    const int last = m.rowClueDepth - 1;
    // The player ticks row 0's clue by hand, then breaks the row.
    click(unitPos(last, m.columnClueDepth));
    ASSERT_EQ(m.rowClueMark(0, last), ClueMark::ByPlayer);
    click(cellPos(1, 0));
    click(cellPos(3, 0));
    EXPECT_TRUE(controller().redClues().rowRed(0));
    EXPECT_GT(redPixels(true, 0), 20); // the ground of the ticked square is red
}

TEST_F(RedCluesTest, APuzzleSolvedWithRedCluesOnStillEntersTheHallOfFame)
{
    program().flags.redClues = true;
    open(4, 4, kStairs);
    PuzzleModel& m = puzzle();
    // A run of two in row 0 (clue 1) shows it red; both clicks taken back, the puzzle is solved.
    click(cellPos(3, 0));
    click(cellPos(2, 0));
    ASSERT_TRUE(controller().redClues().rowRed(0));
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(controller().redClues().rowRed(0));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c <= r; ++c)
            click(cellPos(c, r));
    dialogs.entryName = QStringLiteral("赤ペン");
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());
    controller().clockTick(30000);
    ASSERT_TRUE(m.finishedView);
    EXPECT_EQ(dialogs.prompts, QStringList{RankPrompt(1)});
    EXPECT_EQ(m.hallOfFame[0].name, QStringLiteral("赤ペン"));
}

} // namespace
} // namespace zem::test
