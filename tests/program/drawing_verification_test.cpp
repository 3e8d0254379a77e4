// The drawing editor's verification while the user keeps working at the window: edits, keys,
// the window shade and the stop command arrive during the run, and neither the drawing nor the
// verdict may change.
#include "drawing_editor_support.h"

#include "editors/drawing/drawing_rules.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <vector>

namespace zem {
namespace {

class DrawingVerificationTest : public test::DrawingEditorFixture<> {
protected:
    QPoint at(int c, int r) const
    {
        const int cs = window->cellSize();
        return {7 + c * cs + cs / 2, 46 + r * cs + cs / 2};
    }
    // Two diagonal cells drawn with the filled box, so that tool undo would take the second away.
    void drawTwoDiagonalCellsWithATool()
    {
        window->chooseTool(DrawingTool::FilledBox);
        for (int i = 0; i < 2; ++i) {
            window->pressAt(at(i, i), 1);
            window->releaseAt(at(i, i), 1);
        }
        window->chooseTool(DrawingTool::Pen);
        ASSERT_TRUE(window->toolUndo().available());
    }
    std::vector<int16_t> mono() const
    {
        const DrawingPicture& p = window->picture();
        return {p.monoData(), p.monoData() + DrawingPicture::kCells};
    }
    std::vector<int16_t> colours() const
    {
        const DrawingPicture& p = window->picture();
        return {p.colorData(), p.colorData() + DrawingPicture::kCells};
    }
    void sendKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(window, &release);
    }
    // A real click of the canvas on a cell.
    void clickCanvas(int c, int r, Qt::MouseButton button)
    {
        auto* canvas = window->findChild<DrawingCanvas*>();
        ASSERT_NE(canvas, nullptr);
        const QPointF local = QPointF(at(c, r) - canvas->pos());
        QMouseEvent press(QEvent::MouseButtonPress, local, canvas->mapToGlobal(local), button, button, Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, canvas->mapToGlobal(local), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(canvas, &release);
    }
    // Everything a user could do to the drawing, by keys, mouse, menu entries and the shade.
    void pokeAtTheWindow()
    {
        sendKey(Qt::Key_Z, Qt::ControlModifier);          // tool undo
        sendKey(Qt::Key_W, Qt::ControlModifier);          // invert
        sendKey(Qt::Key_Home);                            // new puzzle
        sendKey(Qt::Key_F5);                              // colour mode
        sendKey(Qt::Key_B, Qt::ControlModifier);          // zoom
        sendKey(Qt::Key_T, Qt::ControlModifier);          // a second verification
        sendKey(Qt::Key_Q, Qt::NoModifier, QStringLiteral("q")); // keyboard pen
        clickCanvas(5, 5, Qt::LeftButton);
        clickCanvas(0, 0, Qt::RightButton);
        for (int entry : {DrawCmd::ToolUndo, DrawCmd::Invert, DrawCmd::New, DrawCmd::ColourMode, DrawCmd::Size,
                          DrawCmd::VerifyStart})
            window->runCommand(entry);
        window->chooseTool(DrawingTool::Fill);
        window->pressAt(at(7, 7), 1);
        window->releaseAt(at(7, 7), 1);
        // Rolled up and down again, and repainted.
        window->toggleShade();
        QApplication::processEvents();
        window->toggleShade();
        QApplication::processEvents();
        window->Repaint();
    }
};

TEST_F(DrawingVerificationTest, EditsKeysAndTheShadeDuringTheRunChangeNeitherTheDrawingNorTheVerdict)
{
    settings().writeTruth(Setting::MouseHairi, true);
    openEditor(10, 10);
    drawTwoDiagonalCellsWithATool();

    window->runCommand(DrawCmd::VerifyStart);
    ASSERT_EQ(messages.messages.size(), 1u);
    const QString undisturbed = messages.messages[0].text;
    ASSERT_TRUE(undisturbed.contains(QStringLiteral("別解があります"))) << undisturbed.toStdString();
    const std::vector<uint8_t> marked = window->differingCells();
    messages.messages.clear();

    const std::vector<int16_t> monoBefore = mono(), coloursBefore = colours();
    int poked = 0;
    // Again while the verdict is shown: the run is over, the editor not yet restored.
    messages.onPresent = [&](const test::RecordedMessage&) {
        EXPECT_TRUE(window->verifying());
        EXPECT_EQ(window->editorTitleText(), QStringLiteral("パズル検証中..."));
        pokeAtTheWindow();
    };
    QTimer::singleShot(0, window, [&] {
        ++poked;
        EXPECT_TRUE(window->verifying());
        EXPECT_TRUE(window->solverRunning());
        pokeAtTheWindow();
        EXPECT_TRUE(window->verifying()); // nothing ended the run
    });
    window->runCommand(DrawCmd::VerifyStart);
    EXPECT_EQ(poked, 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, undisturbed);
    EXPECT_EQ(window->differingCells(), marked);
    EXPECT_EQ(mono(), monoBefore);
    EXPECT_EQ(colours(), coloursBefore);
    EXPECT_FALSE(window->colourMode());
    EXPECT_EQ(window->cellSize(), 20);
    EXPECT_TRUE(window->toolUndo().available()); // not spent during the run
    EXPECT_EQ(window->tool(), DrawingTool::Pen);
    EXPECT_FALSE(window->solverRunning());

    // Afterwards the editor works again: undo takes the second box away.
    window->runCommand(DrawCmd::ToolUndo);
    EXPECT_EQ(window->picture().mono(1, 1), 0);
    EXPECT_EQ(window->picture().mono(0, 0), -1);
}

TEST_F(DrawingVerificationTest, StopEndsVerificationRunningAtOnceAndNothingElseRunsUntilTheRunHasEnded)
{
    settings().writeTruth(Setting::MouseHairi, true);
    openEditor(10, 10);
    drawTwoDiagonalCellsWithATool();
    const std::vector<int16_t> monoBefore = mono();
    bool stopAvailableAfterStop = true;
    bool startAvailableBeforeEnd = true;
    QTimer::singleShot(0, window, [&] {
        sendKey(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(window->verifying());
        EXPECT_TRUE(window->solverRunning());
        window->SetMenuEnabled();
        stopAvailableAfterStop = menuTable().isEnabled(DrawCmd::VerifyStop);
        startAvailableBeforeEnd = menuTable().isEnabled(DrawCmd::VerifyStart);
        // The same burst of events goes on after the stop.
        pokeAtTheWindow();
        window->runCommand(DrawCmd::Exit);
    });
    window->runCommand(DrawCmd::VerifyStart);
    EXPECT_FALSE(stopAvailableAfterStop);
    EXPECT_FALSE(startAvailableBeforeEnd);
    // No verdict for a stopped run, and the exit (unavailable until the run has ended) did nothing.
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mono(), monoBefore);
    EXPECT_FALSE(window->solverRunning());
    window->SetMenuEnabled();
    EXPECT_TRUE(menuTable().isEnabled(DrawCmd::VerifyStart));
    EXPECT_TRUE(menuTable().isEnabled(DrawCmd::ToolUndo));
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("マウスによる作成"));
}

} // namespace
} // namespace zem
