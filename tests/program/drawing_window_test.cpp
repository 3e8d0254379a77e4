// The drawing editor's window offscreen: pen input, tools through the mouse, saving a puzzle
// file, colour mode and the verification with its explanation.
#include "chrome/file_dialogs.h"
#include "chrome/window_shape.h"
#include "editors/drawing/drawing_window.h"
#include "editors/drawing/tool_windows.h"
#include "play/engine_pictures.h"
#include "play/menu_bar.h"
#include "play/menu_table.h"
#include "play/popup_menu.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "recording_presenter.h"
#include "zemcore.h"
#include "engine_setup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace zem {
namespace {

// Fixture for the drawing window: each test opens a fresh window on the shared puzzle model,
// drives it through the window's press, move and release calls or through real Qt events, and
// reads back the picture, the title text and the messages the recording presenter caught.
class DrawingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Binding the engine for windows happens once per process; the static initialiser keeps
        // later tests from binding it again.
        static bool once = [] {
            test::BindEngineForWindows();
            return true;
        }();
        (void)once;
        menuTable().build(APPLICATION_TITLE, 5);
        // The tests treat this setting as the switch for trials during verification, so every test
        // runs with trials unless it writes false.
        settings().writeTruth(Setting::MouseHairi, true);
        // The tool box starts hidden; only the test that writes true expects to see it.
        settings().writeTruth(Setting::MenuTool, false);
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that delete the window themselves set it
        // to null first.
        delete window;
        puzzle().Reset();
    }

    void open(int width, int height)
    {
        PuzzleModel& m = puzzle();
        // The model is shared between tests, so it is reset before the size is set and the window
        // is built from it.
        m.Reset();
        // As the size dialog leaves them for a new drawing.
        m.hintComment.clear();
        m.answerComment.clear();
        m.width = width;
        m.height = height;
        window = new DrawingWindow;
        // The fixture owns the window and deletes it in TearDown; deleting on close as well would
        // free it twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        // Events are processed after showing so the first paint has reached the back buffer before
        // a test reads pixels.
        QApplication::processEvents();
        // Messages from opening are dropped, so each test counts only the messages its own actions
        // produced.
        presenter.messages.clear();
    }

    // Window point at the centre of a cell.
    QPoint at(int c, int r) const
    {
        const int cs = window->cellSize();
        // The grid starts at window pixel (7, 46); with 20-pixel cells, cell (2, 3) maps to
        // (7+40+10, 46+60+10) = (57, 116), its centre.
        return {7 + c * cs + cs / 2, 46 + r * cs + cs / 2};
    }
    void click(int c, int r, int button = 1)
    {
        // The integer button is a mask as the tests use it: 1 left, 2 right, 4 middle.
        window->pressAt(at(c, r), button);
        window->releaseAt(at(c, r), button);
    }
    void drag(QPoint from, QPoint to, int button = 1)
    {
        // A single move from start to end, with nothing in between, so a drag may skip cells.
        window->pressAt(at(from.x(), from.y()), button);
        window->moveTo(at(to.x(), to.y()), button);
        window->releaseAt(at(to.x(), to.y()), button);
    }
    int16_t mono(int c, int r) { return window->picture().mono(c, r); }

    test::RecordingPresenter presenter;
    DrawingWindow* window = nullptr;
    QTemporaryDir dir;
};

TEST_F(DrawingWindowTest, OpensBoundToItsGridWithTheDefaultTitle)
{
    open(15, 10);
    EXPECT_EQ(window->cellSize(), 20);
    // 15 columns and 10 rows of 20 pixels give 300 by 200; the window adds 15 pixels across and 54
    // down, so 315 by 254.
    EXPECT_EQ(window->size(), QSize(315, 254));
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成"));
    EXPECT_FALSE(window->drawingChanged());
    EXPECT_EQ(puzzle().authorIsMaker, -1);
    // The engine painted the white cells as crosses inside the grid and a 5-cell line.
    const QImage& img = window->backBuffer();
    // x = 7+100 lies on the boundary after the fifth column, in row 0's middle, where the thicker
    // five-cell line is drawn black.
    EXPECT_EQ(img.pixelColor(7 + 100, 46 + 10), QColor(Qt::black));
}

TEST_F(DrawingWindowTest, PenPaintsBlackWithLeftAndWhiteWithRightOrMiddle)
{
    open(10, 10);
    click(2, 3);
    EXPECT_EQ(mono(2, 3), -1);
    EXPECT_TRUE(window->drawingChanged());
    // The cell's pixels were painted black by the engine.
    EXPECT_NE(window->backBuffer().pixelColor(at(2, 3)), QColor(Qt::white));
    // Button 4 is the middle button, which whitens the cell like the right one.
    click(2, 3, 4);
    EXPECT_EQ(mono(2, 3), 0);
    // A left drag across a row blackens every cell it passes, even when it jumps.
    drag({0, 5}, {9, 5});
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(mono(c, 5), -1) << c;
    // A right drag from column 9 back to 4 whitens 4 to 9 and leaves 3 black.
    drag({9, 5}, {4, 5}, 2);
    EXPECT_EQ(mono(3, 5), -1);
    EXPECT_EQ(mono(4, 5), 0);
    // A press a pixel left of or above the grid is ignored.
    window->pressAt({6, 50}, 1);
    window->releaseAt({6, 50}, 1);
    // y = 45 is one pixel above the grid's first row at 46.
    window->pressAt({10, 45}, 1);
    window->releaseAt({10, 45}, 1);
    EXPECT_EQ(mono(0, 0), 0);
}

TEST_F(DrawingWindowTest, MiniatureViewFollowsThePenAndTheCommand)
{
    settings().writeTruth(Setting::MenuMini, true);
    settings().writeNumber(Setting::MiniSize, 3);
    open(10, 10);
    QApplication::processEvents();
    MiniView* mini = window->miniView();
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(mini->isVisible());
    // Ten columns of 3 pixels would be narrower than the title: the view opens larger.
    const int s = mini->cellSize();
    // An odd cell size, and wide enough that ten cells are at least the title width plus 15, which
    // 3 pixels per cell is not.
    EXPECT_EQ(s % 2, 1);
    EXPECT_GE(s * 10, MiniView::titleWidth() + 15);
    auto pixel = [mini, s](int c, int r) {
        const ZemDC* dc = mini->surface();
        // The picture starts at (7, 23) on the mini view's surface; sampling one pixel inside the
        // cell's corner avoids its edge, and the mask drops the top byte so only the colour is
        // compared.
        return dc->pixels[size_t(23 + r * s + 1) * size_t(dc->stride) + size_t(7 + c * s + 1)] & 0xFFFFFFu;
    };
    click(4, 2);
    EXPECT_EQ(pixel(4, 2), 0u);
    EXPECT_EQ(pixel(5, 2), 0xFFFFFFu);
    window->runCommand(DrawCmd::MiniView);
    // The command hides the view and writes the setting back as false.
    EXPECT_FALSE(mini->isVisible());
    EXPECT_FALSE(settings().readTruth(Setting::MenuMini, true));
}

// A drawing as large as the screen leaves the mini view no free place beside it: it stands
// over the grid's right edge. While the pointer is on that part it is cut out of the mini view,
// so the cells there take the pen; the rest stays, and the part comes back when the pointer leaves.
TEST_F(DrawingWindowTest, MiniatureViewOverTheGridLeavesItToThePointer)
{
    settings().writeTruth(Setting::MenuMini, true);
    settings().writeNumber(Setting::MiniSize, 3);
    settings().clearWindowPosition(WindowPosition::MiniMouse);
    settings().clearWindowPosition(WindowPosition::Mouse);
    open(50, 50);
    QApplication::processEvents();
    MiniView* mini = window->miniView();
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(mini->isVisible());
    const int cs = window->cellSize();
    // The grid's top-left corner in global coordinates is cell (0, 0)'s centre minus half a cell.
    const QRect grid(window->mapToGlobal(at(0, 0) - QPoint(cs / 2, cs / 2)), QSize(50 * cs, 50 * cs));
    const QRect covered = mini->geometry().intersected(grid);
    ASSERT_FALSE(covered.isEmpty()) << "the screen leaves room beside the drawing";
    // A point three pixels in from the mini view's bottom-right corner, checked to lie outside the
    // grid, should stay in the mask while the pointer is elsewhere.
    const QPoint off = mini->geometry().bottomRight() - QPoint(3, 3);
    ASSERT_FALSE(grid.contains(off));

    companions::GridClearance& clearance = window->gridClearance();
    const QPoint on = covered.center();
    // With the pointer on the covered part, that part is cut out of the mask while the rest of the
    // view keeps it.
    clearance.pointerAt(on);
    EXPECT_FALSE(mini->mask().contains(on - mini->pos()));
    EXPECT_TRUE(mini->mask().contains(off - mini->pos()));
    EXPECT_TRUE(clearance.following());
    // Moving the pointer away from the covered part restores the full shape and stops the
    // clearance following the pointer.
    clearance.pointerAt(grid.topLeft());
    EXPECT_TRUE(chrome::shapeGap(mini).isEmpty());
    EXPECT_FALSE(clearance.following());
}

TEST_F(DrawingWindowTest, MiniatureViewContextMenuExportsTheDrawingAsABitmap)
{
    settings().writeTruth(Setting::MenuMini, true);
    settings().writeNumber(Setting::MiniSize, 3);
    open(10, 10);
    QApplication::processEvents();
    MiniView* mini = window->miniView();
    ASSERT_NE(mini, nullptr);
    click(0, 0);
    click(9, 9);
    // A right click inside the picture opens group 4 with the export offered.
    const QPointF inside(7 + 5, 23 + 5);
    QMouseEvent press(QEvent::MouseButtonPress, inside, mini->mapToGlobal(inside), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(mini, &press);
    QApplication::processEvents();
    PopupMenu* popup = nullptr;
    for (PopupMenu* p : window->findChildren<PopupMenu*>())
        if (p->isVisible())
            popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->group(), 4);
    // Entry 42 is the export this group offers; it must be enabled, not only listed.
    EXPECT_TRUE(menuTable().isEnabled(42));
    popup->close();

    const QString path = dir.filePath(QStringLiteral("mini.bmp"));
    QString proposed;
    // The chooser stands in for the file dialog: it records the proposed name and returns the path
    // without asking.
    setFileChooserForTest([&](FileDialogKind, const QString& initial, const QString&) {
        proposed = initial;
        return path;
    });
    window->runCommand(42);
    setFileChooserForTest({});
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("サムネイル.bmp"))) << proposed.toStdString();
    EXPECT_TRUE(presenter.messages.empty());
    const QImage written(path);
    ASSERT_FALSE(written.isNull());
    const int s = mini->cellSize();
    // The bitmap holds only the picture, at the view's cell size: ten cells of s pixels each way,
    // without the view's frame or title.
    EXPECT_EQ(written.size(), QSize(10 * s, 10 * s));
    EXPECT_EQ(written.pixelColor(1, 1), QColor(Qt::black));
    // The two corner cells clicked above come out black, and the middle cell (5, 5), never
    // clicked, stays white.
    EXPECT_EQ(written.pixelColor(10 * s - 2, 10 * s - 2), QColor(Qt::black));
    EXPECT_EQ(written.pixelColor(5 * s, 5 * s), QColor(Qt::white));

    // Bigger grows the view by two pixels per cell.
    window->runCommand(40);
    // Growing by two keeps the cell size odd, as the view requires.
    EXPECT_EQ(mini->cellSize(), s + 2);
}

TEST_F(DrawingWindowTest, EveryMenuIsReachableAtTheSmallestWidth)
{
    open(10, 10);
    // By the 315 = 15*20 + 15 of the earlier test, ten columns would give 215, so 235 is the
    // window's smallest width.
    ASSERT_EQ(window->width(), 235);
    auto* bar = window->findChild<PlayMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const struct {
        int group;
        Qt::Key key;
    } menus[] = {{5, Qt::Key_F}, {6, Qt::Key_E}, {7, Qt::Key_P}};
    for (const auto& m : menus) {
        // The whole title lies on the bar, and a click anywhere on it finds its menu.
        const int left = 75 * (m.group - 5);
        EXPECT_LE(left + 71, bar->width()) << m.group;
        for (int x : {left + 1, left + 35, left + 70})
            EXPECT_EQ(bar->groupAt(x, 11), m.group) << x;
        // Alt with the title's letter opens that group's menu; the visible popup among the
        // window's children is the one that opened.
        QKeyEvent alt(QEvent::KeyPress, m.key, Qt::AltModifier);
        QApplication::sendEvent(window, &alt);
        QApplication::processEvents();
        PopupMenu* open = nullptr;
        for (PopupMenu* p : window->findChildren<PopupMenu*>())
            if (p->isVisible())
                open = p;
        ASSERT_NE(open, nullptr) << m.group;
        EXPECT_EQ(open->group(), m.group);
        open->close();
        QApplication::processEvents();
    }
}

TEST_F(DrawingWindowTest, TitleReturnsToTheDefaultAfterEveryRangeTool)
{
    open(10, 10);
    for (DrawingTool tool : {DrawingTool::Edit, DrawingTool::Box, DrawingTool::FilledBox, DrawingTool::Line,
                             DrawingTool::Ellipse}) {
        window->chooseTool(tool);
        // Choosing the entry in advance lets the edit tool finish on release instead of waiting at
        // its pop-up menu.
        window->setEditChoiceForTest(DrawCmd::Copy);
        ASSERT_NE(window->editorTitleText(), QStringLiteral("マウスによる作成"));
        drag({1, 1}, {4, 3});
        // Edit state 0 is the idle state; a range tool holds state 4 while its range is being
        // chosen.
        EXPECT_EQ(window->editState(), 0);
        EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成")) << int(tool);
        EXPECT_EQ(window->tool(), tool); // the tool stays chosen
        // A press and release on one cell with the edit tool ends the same way.
        click(6, 6);
        EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成")) << int(tool);
    }
}

TEST_F(DrawingWindowTest, ColourDragWithBothButtonsPaintsTheLeftButtonsColour)
{
    settings().writeNumber(Setting::PalCol0, 3);
    settings().writeNumber(Setting::PalCol1, 7);
    settings().writeNumber(Setting::PalCol2, 12);
    open(10, 10);
    window->runCommand(DrawCmd::ColourMode);
    ASSERT_TRUE(window->colourMode());
    const struct {
        int held;
        int colour;
    } cases[] = {{1, 3}, {2, 12}, {4, 7}, {1 | 2, 3}, {1 | 4, 3}, {2 | 4, 3}};
    int row = 0;
    for (const auto& k : cases) {
        // The press uses one button of the held set, left before right before middle; the move
        // then reports the whole mask.
        window->pressAt(at(0, row), k.held & 1 ? 1 : (k.held & 2 ? 2 : 4));
        window->moveTo(at(5, row), k.held);
        // All three buttons are released so that none stays held when the next row is drawn.
        window->releaseAt(at(5, row), 1);
        window->releaseAt(at(5, row), 2);
        window->releaseAt(at(5, row), 4);
        // Each case draws on its own row, so a colour left over from an earlier case cannot match
        // by accident.
        EXPECT_EQ(window->picture().color(5, row), k.colour) << k.held;
        ++row;
    }
}

TEST_F(DrawingWindowTest, DraggingOverBlackCellsChangesNothing)
{
    open(10, 10);
    window->picture().setMono(1, 1, -1);
    window->picture().setMono(2, 1, -1);
    drag({1, 1}, {2, 1});
    // Blackening already black cells changes no value, and the changed flag stays clear.
    EXPECT_FALSE(window->drawingChanged());
}

TEST_F(DrawingWindowTest, RangeToolsFillAndUndoThroughTheMouse)
{
    open(10, 10);
    window->chooseTool(DrawingTool::FilledBox);
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("箱塗りつぶし - ドラッグで箱の大きさを指定"));
    window->pressAt(at(1, 1), 1);
    EXPECT_EQ(window->editState(), 4);
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("箱塗りつぶし - 範囲を指定中..."));
    window->moveTo(at(3, 2), 1);
    // y = 46+40+5 falls in row 2 and x = 507 lies far right of ten 20-pixel columns, so the box
    // ends at column 9, row 2, and fills columns 1 to 9 of rows 1 and 2.
    window->releaseAt({7 + 500, 46 + 2 * 20 + 5}, 1); // released beyond the grid: clamped
    EXPECT_EQ(window->editState(), 0);
    EXPECT_EQ(mono(9, 2), -1);
    EXPECT_EQ(mono(1, 1), -1);
    EXPECT_EQ(mono(0, 1), 0);
    EXPECT_TRUE(window->toolUndo().available());
    menuTable().build(APPLICATION_TITLE, 5);
    window->SetMenuEnabled();
    // The undo entry's caption names the tool that would be undone.
    EXPECT_EQ(menuTable()[77].caption, QStringLiteral("箱塗りつぶしのやり直し(&U) "));
    window->runCommand(DrawCmd::Invert);
    // Undo goes back to the picture before the box, so the invert done after it is gone too: cell
    // (0, 0) is white again.
    window->runCommand(DrawCmd::ToolUndo);
    EXPECT_EQ(mono(9, 2), 0);
    EXPECT_EQ(mono(0, 0), 0);
    EXPECT_FALSE(window->toolUndo().available());

    // A pen stroke after a tool makes undo unavailable.
    window->chooseTool(DrawingTool::Fill);
    // On the all-white grid a fill from (0, 0) reaches every cell, so (5, 5) turns black.
    click(0, 0);
    EXPECT_EQ(mono(5, 5), -1);
    EXPECT_TRUE(window->toolUndo().available());
    window->chooseTool(DrawingTool::Pen);
    // The right-button pen stroke ends the tool's undo.
    click(0, 0, 2);
    EXPECT_FALSE(window->toolUndo().available());
}

TEST_F(DrawingWindowTest, EditToolCopiesAndPastesTheDraggedRange)
{
    open(10, 10);
    window->picture().setMono(0, 0, -1);
    window->chooseTool(DrawingTool::Edit);
    window->setEditChoiceForTest(DrawCmd::Copy);
    drag({0, 0}, {1, 1});
    EXPECT_TRUE(window->clipboard().full);
    EXPECT_EQ(window->editState(), 0);
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成")); // the edit has ended
    window->setEditChoiceForTest(DrawCmd::Paste);
    // The copied 2 by 2 block has only its top-left cell black, so pasting at (5, 5) blackens (5,
    // 5) and leaves (6, 6) white.
    drag({5, 5}, {7, 7});
    EXPECT_EQ(mono(5, 5), -1);
    EXPECT_EQ(mono(6, 6), 0);
    // Start and end on the same cell: nothing happens.
    window->setEditChoiceForTest(DrawCmd::Cut);
    // A range that starts and ends on one cell does not cut, so (0, 0) keeps its black.
    click(0, 0);
    EXPECT_EQ(mono(0, 0), -1);
}

TEST_F(DrawingWindowTest, SavedPuzzleCarriesTheDerivedCluesAsANewPuzzle)
{
    struct Case {
        int width;
        bool draw;
        int rowDepth;
    } cases[] = {{10, true, 5}, {15, true, 2}, {10, false, 5}, {15, false, 1}};
    for (const Case& k : cases) {
        open(k.width, 10);
        if (k.draw) {
            click(0, 0);
            click(2, 0);
            click(4, 4);
        } else {
            click(0, 0);
            // Painting the cell and whitening it again marks the drawing as changed while leaving
            // no black cell.
            click(0, 0, 2); // changed, but all white
        }
        const QString drawing = dir.filePath(QStringLiteral("drawn%1%2.mo3").arg(k.width).arg(k.draw));
        // Saving the drawing under the .mo3 name also writes the puzzle under the same name with
        // .pz3, which is read back here.
        const QString path = dir.filePath(QStringLiteral("drawn%1%2.pz3").arg(k.width).arg(k.draw));
        window->setSavePathForTest(drawing);
        window->runCommand(DrawCmd::Save);
        EXPECT_FALSE(window->drawingChanged());
        // The window goes before reading so the read fills the model without the window, and the
        // null pointer keeps TearDown and the next open from deleting it twice.
        delete window;
        window = nullptr;
        // Reading reports false on success.
        ASSERT_FALSE(ReadPuzzle(path));
        const PuzzleModel& m = puzzle();
        EXPECT_EQ(m.width, k.width);
        EXPECT_EQ(m.rowClueDepth, k.rowDepth) << k.width << k.draw;
        if (k.draw) {
            // Row 0's two separate cells give it two clues of 1 each.
            EXPECT_EQ(m.rowClue(0, 0), 1);
            EXPECT_EQ(m.rowClue(1, 0), 1);
            EXPECT_EQ(m.solution(0, 0), 0); // no colour picture was painted
        } else {
            EXPECT_EQ(m.columnClueDepth, 1);
            EXPECT_EQ(m.ClueTotal(), 0);
        }
        // A saved drawing is a new puzzle, so it carries no hall of fame entries.
        EXPECT_FALSE(m.HallOfFameHasEntries());
    }
}

TEST_F(DrawingWindowTest, ColourModeSeedsColoursPaintsAndPicksWithTheEyedropper)
{
    settings().writeNumber(Setting::PalCol0, 0);
    settings().writeNumber(Setting::PalCol1, 0);
    settings().writeNumber(Setting::PalCol2, 0);
    open(10, 10);
    click(1, 1);
    window->runCommand(DrawCmd::ColourMode);
    ASSERT_TRUE(window->colourMode());
    // Switching to colour mode seeds each black cell with colour 1.
    EXPECT_EQ(window->picture().color(1, 1), 1);
    // With all three palette settings at 0, the slots are seeded as 1 for left, 2 for middle and 0
    // for right.
    EXPECT_EQ(window->buttonColors().slot, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成（カラーモード）"));
    click(3, 3, 4); // middle: colour 2
    EXPECT_EQ(window->picture().color(3, 3), 2);
    EXPECT_EQ(mono(3, 3), 0); // colour painting leaves the puzzle alone
    // Range tools are unavailable; the eyedropper takes the shown colour for the right button.
    window->chooseTool(DrawingTool::Box);
    // Range tools are refused in colour mode, so the pen stays chosen.
    EXPECT_EQ(window->tool(), DrawingTool::Pen);
    window->chooseTool(DrawingTool::Eyedropper);
    click(3, 3, 2);
    // The eyedropper used with the right button stores the cell's colour in the right button's
    // slot and hands back the pen.
    EXPECT_EQ(window->buttonColors().slot[2], 2);
    EXPECT_EQ(window->tool(), DrawingTool::Pen);
    window->runCommand(DrawCmd::MonoMode);
    EXPECT_FALSE(window->colourMode());
    // Leaving colour mode writes the slots back to the palette settings.
    EXPECT_EQ(settings().readNumber(Setting::PalCol2, -1), 2);
}

TEST_F(DrawingWindowTest, VerificationOfAnAllWhitePictureSucceedsAtOnce)
{
    open(15, 10);
    window->runCommand(DrawCmd::VerifyStart);
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].title, QStringLiteral("パズル検証の結果"));
    EXPECT_EQ(presenter.messages[0].text,
              QStringLiteral("パズルとして成立しました。\r\rサイズ  横：15   縦：10\r要素数  横：0   縦：0"));
    // The run has ended by the time the verdict is back, and the editor's title is restored.
    EXPECT_FALSE(window->verifying());
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成"));
}

TEST_F(DrawingWindowTest, TwoDiagonalCellsFailWithASecondSolutionShownOnTheGrid)
{
    // Both settings find the second solution; only the message's opening line differs.
    for (bool trials : {true, false}) {
        settings().writeTruth(Setting::MouseHairi, trials);
        open(10, 10);
        click(0, 0);
        click(1, 1);
        window->runCommand(DrawCmd::VerifyStart);
        ASSERT_EQ(presenter.messages.size(), 1u);
        const QString expected = trials ? QStringLiteral("パズルとして成立しませんでした。")
                                        : QStringLiteral("背理法なしで解くことはできませんでした。");
        EXPECT_TRUE(presenter.messages[0].text.startsWith(expected)) << presenter.messages[0].text.toStdString();
        EXPECT_TRUE(presenter.messages[0].text.contains(QStringLiteral("別解があります")));
        // The other diagonal differs in all four corner cells; they stay marked until an edit.
        const auto& diff = window->differingCells();
        // One entry per cell, indexed row times 10 plus column, so 0, 1, 10 and 11 are the four
        // cells of the top-left 2 by 2 square.
        ASSERT_EQ(diff.size(), 100u);
        EXPECT_EQ(diff[0] + diff[1] + diff[10] + diff[11], 4);
        EXPECT_EQ(std::count(diff.begin(), diff.end(), 1), 4);
        EXPECT_EQ(mono(0, 0), -1); // the drawing is untouched
        EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成"));
        click(5, 5);
        // Any edit clears the marks.
        EXPECT_TRUE(window->differingCells().empty());
        // Each pass opens a new window, so the old one is deleted here, not left to TearDown.
        delete window;
        window = nullptr;
    }
}

TEST_F(DrawingWindowTest, FailureWithOneSolutionSaysSoAndMarksNothing)
{
    // One solution, but line logic alone gets stuck on it.
    const char* rows[] = {"..#..##...", ".###.#..#.", "..##......", "#..#####..", "##..###...",
                          "#..#.##...", "###..####.", "#..##..#..", "#...##.##.", ".#..####.."};
    settings().writeTruth(Setting::MouseHairi, false);
    open(10, 10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (rows[r][c] == '#')
                window->picture().setMono(c, r, -1);
    window->runCommand(DrawCmd::VerifyStart);
    ASSERT_EQ(presenter.messages.size(), 1u);
    // Without trials the verdict says the single solution exists but line logic alone stops on it.
    EXPECT_EQ(presenter.messages[0].text, QStringLiteral("背理法なしで解くことはできませんでした。\r\r"
                                                         "解は一つです。背理法を使えば解ける可能性があります。"));
    EXPECT_TRUE(window->differingCells().empty());
    // With trials it is a puzzle.
    settings().writeTruth(Setting::MouseHairi, true);
    // The command starts a verification that may use trials now that the setting allows them.
    window->runCommand(DrawCmd::UseContradiction);
    window->runCommand(DrawCmd::VerifyStart);
    ASSERT_EQ(presenter.messages.size(), 2u);
    EXPECT_TRUE(presenter.messages[1].text.startsWith(QStringLiteral("パズルとして成立しました。")));
}

TEST_F(DrawingWindowTest, VerificationOfALineSolvablePictureSucceeds)
{
    settings().writeTruth(Setting::MenuTool, true);
    open(10, 10);
    QApplication::processEvents();
    ASSERT_TRUE(window->toolBox()->isVisible());
    bool toolBoxShownDuringRun = true;
    // The title changes when the run starts, so this records whether the tool box was hidden while
    // verifying.
    QObject::connect(window, &DrawingWindow::titleTextChanged, window, [&] {
        if (window->verifying())
            toolBoxShownDuringRun = window->toolBox()->isVisible();
    });
    window->chooseTool(DrawingTool::FilledBox);
    // A filled box from (2, 2) to (6, 7) leaves one run in every row and column it touches, which
    // line logic alone solves.
    drag({2, 2}, {6, 7});
    window->runCommand(DrawCmd::VerifyStart);
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text,
              QStringLiteral("パズルとして成立しました。\r\rサイズ  横：10   縦：10\r要素数  横：1   縦：1"));
    EXPECT_FALSE(toolBoxShownDuringRun);
    QApplication::processEvents();
    // The tool box is shown again only once the queued events after the run are processed.
    EXPECT_TRUE(window->toolBox()->isVisible());
}

TEST_F(DrawingWindowTest, StopCommandEndsAVerificationAtItsNextStepAndRestoresTheEditor)
{
    open(10, 10);
    click(0, 0);
    click(1, 1);
    // The stop arrives with the first events the search lets through.
    QTimer::singleShot(0, window, [this] {
        EXPECT_TRUE(window->verifying());
        EXPECT_EQ(window->editorTitleText(), QStringLiteral("パズル検証中..."));
        window->runCommand(DrawCmd::VerifyStop);
    });
    window->runCommand(DrawCmd::VerifyStart);
    // A stopped run shows no verdict at all.
    EXPECT_TRUE(presenter.messages.empty());
    EXPECT_FALSE(window->verifying());
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成"));
    window->SetMenuEnabled();
    EXPECT_TRUE(menuTable().isEnabled(DrawCmd::VerifyStart));
    EXPECT_FALSE(menuTable().isEnabled(DrawCmd::VerifyStop));
    // The grid shows the drawing again.
    EXPECT_NE(window->backBuffer().pixelColor(at(0, 0)), QColor(Qt::white));
}

TEST_F(DrawingWindowTest, LeaveCheckWhileChangedOffersToSaveAndStaysWhenCancelled)
{
    open(10, 10);
    bool returned = false;
    window->returnToMainMenu = [&returned] { returned = true; };
    click(4, 4);
    // Cancel to the save question leaves the editor open without asking anything more.
    presenter.answers = {MsgResult::Cancel};
    window->runCommand(DrawCmd::ReturnToMenu);
    EXPECT_FALSE(returned);
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text, QStringLiteral("パズルは変更されています。\r\r変更を保存しますか？"));
    // いいえ goes on to the return question; OK returns to the main menu.
    presenter.answers = {MsgResult::No, MsgResult::Ok};
    window->runCommand(DrawCmd::ReturnToMenu);
    EXPECT_TRUE(returned);
    EXPECT_EQ(puzzle().appMode, AppModes::PlayWindow);
}

TEST_F(DrawingWindowTest, EditPopUpRunsTheChosenEntryAfterEndingTheRange)
{
    open(10, 10);
    window->picture().setMono(0, 0, -1);
    window->chooseTool(DrawingTool::Edit);
    // Without a preset entry, the edit tool stops at state 4 after the drag and opens its pop-up
    // menu.
    drag({0, 0}, {1, 1});
    QApplication::processEvents();
    auto* popup = window->findChild<PopupMenu*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(window->editState(), 4);
    // A click on the second row, "コピー(&C)".
    const QPoint row(popup->width() / 2, 2 + popup->geometryInfo().rowHeight * 3 / 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(row), popup->mapToGlobal(QPointF(row)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(row), popup->mapToGlobal(QPointF(row)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &release);
    QApplication::processEvents();
    // Choosing the entry ends the range first and then runs the copy, so the clipboard fills and
    // the state returns to idle.
    EXPECT_EQ(window->editState(), 0);
    EXPECT_TRUE(window->clipboard().full);
}

} // namespace
} // namespace zem
