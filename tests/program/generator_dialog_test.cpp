// The random-puzzle dialog: sizes offered and typed, a bad seed refused with its message, a
// puzzle made and handed back, キャンセル stopping the work while the dialog stays, and closing
// the window mid-run stopping it too.
#include "generator/random_puzzle_dialog.h"

#include "chrome/vel_button.h"
#include "generator/generated_puzzle.h"
#include "recording_presenter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace zem {
namespace {

TEST(RandomPuzzleDialog, SizeChoicesAndTypedSides)
{
    RandomPuzzleDialog dialog;
    QComboBox* sizes = dialog.sizeChoice();
    QStringList offered;
    for (int i = 0; i < sizes->count(); ++i)
        offered << sizes->itemText(i);
    EXPECT_EQ(offered, (QStringList{"5 × 5", "10 × 10", "15 × 15", "20 × 20", "25 × 25", "30 × 30", "その他"}));
    // The dialog opens on 15 × 15.
    EXPECT_EQ(sizes->currentText(), QStringLiteral("15 × 15"));
    sizes->setCurrentIndex(5);
    // Qt emits activated only on user interaction, not on setCurrentIndex, so the test emits it by
    // hand.
    emit sizes->activated(5);
    EXPECT_EQ(dialog.request().width, 30);
    EXPECT_EQ(dialog.request().height, 30);
    dialog.widthBox()->setValue(12);
    // A typed side that no longer matches the chosen entry switches the choice to その他.
    EXPECT_EQ(sizes->currentText(), QStringLiteral("その他"));
    dialog.heightBox()->setValue(99); // held to the range
    EXPECT_EQ(dialog.request().height, 50);
    dialog.widthBox()->setValue(50);
    // 50 × 50 is not among the offered sizes, so the choice stays その他.
    EXPECT_EQ(sizes->currentText(), QStringLiteral("その他"));
    dialog.widthBox()->setValue(10);
    dialog.heightBox()->setValue(10);
    // Typed sides that match an offered size select that entry again.
    EXPECT_EQ(sizes->currentText(), QStringLiteral("10 × 10"));

    QStringList difficulties;
    for (int i = 0; i < dialog.difficultyChoice()->count(); ++i)
        difficulties << dialog.difficultyChoice()->itemText(i);
    EXPECT_EQ(difficulties, (QStringList{"易しい", "普通", "難しい", "激難"}));
    EXPECT_EQ(dialog.request().difficulty, 2);
}

TEST(RandomPuzzleDialog, BadSeedIsRefusedWithItsMessage)
{
    test::RecordingPresenter messages;
    RandomPuzzleDialog dialog;
    int graded = 0;
    // The comma operator counts each call and then returns empty figures; a count of 0 shows the
    // bad seed was refused before any generation began.
    dialog.setGradeFunction([&](const DerivedClues&, const Grade&) { return ++graded, gen::GradeFigures{}; });
    dialog.seedBox()->setText(QStringLiteral("ねこ"));
    dialog.start();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("英字・数字")));
    EXPECT_EQ(graded, 0);
    EXPECT_FALSE(dialog.result().has_value());
}

TEST(RandomPuzzleDialog, MakesThePuzzleAskedFor)
{
    RandomPuzzleDialog dialog;
    dialog.show();
    dialog.widthBox()->setValue(10);
    dialog.heightBox()->setValue(10);
    dialog.difficultyChoice()->setCurrentIndex(0);
    dialog.seedBox()->setText(QStringLiteral("friend"));
    dialog.startButton()->click();
    ASSERT_TRUE(dialog.result().has_value());
    // A successful run hides the dialog.
    EXPECT_FALSE(dialog.isVisible());
    const gen::GeneratedPuzzle& made = *dialog.result();
    EXPECT_EQ(made.status, gen::GenerationStatus::Done);
    // The seed appears in the title upper-cased: "friend" becomes FRIEND.
    EXPECT_EQ(gen::generatedPuzzleTitle(made), QStringLiteral("ランダム問題 10×10 易しい シード:FRIEND"));
}

// The next dialog of the run opens on the size and difficulty of the last puzzle made (the seed
// is drawn afresh); a dialog cancelled without a puzzle changes nothing.
TEST(RandomPuzzleDialog, OpensOnTheLastSizeAndDifficultyMade)
{
    {
        RandomPuzzleDialog dialog;
        dialog.widthBox()->setValue(12);
        dialog.heightBox()->setValue(9);
        dialog.difficultyChoice()->setCurrentIndex(2);
        dialog.seedBox()->setText(QStringLiteral("again"));
        dialog.start();
        ASSERT_TRUE(dialog.result().has_value());
    }
    {
        RandomPuzzleDialog dialog;
        dialog.widthBox()->setValue(30);
        dialog.heightBox()->setValue(30);
        dialog.difficultyChoice()->setCurrentIndex(0);
        // Cancelling without a puzzle leaves the remembered size and difficulty as the first
        // dialog set them.
        dialog.cancel();
    }
    RandomPuzzleDialog next;
    EXPECT_EQ(next.request().width, 12);
    EXPECT_EQ(next.request().height, 9);
    EXPECT_EQ(next.request().difficulty, 3);
    EXPECT_TRUE(next.request().seed.empty());
    EXPECT_EQ(next.sizeChoice()->currentText(), QStringLiteral("その他"));
}

TEST(RandomPuzzleDialog, EmptySeedDrawsOne)
{
    RandomPuzzleDialog dialog;
    dialog.widthBox()->setValue(5);
    dialog.heightBox()->setValue(5);
    dialog.start();
    ASSERT_TRUE(dialog.result().has_value());
    // An empty seed box yields a drawn seed of eight characters.
    EXPECT_EQ(dialog.result()->request.seed.size(), 8u);
}

// A grader that never accepts keeps the generator at work until it is stopped.
gen::GradeFunction neverAccepts()
{
    return [](const DerivedClues&, const Grade&) { return gen::GradeFigures{}; };
}

TEST(RandomPuzzleDialog, CancelStopsTheWorkAndTheDialogStays)
{
    RandomPuzzleDialog dialog;
    dialog.setGradeFunction(neverAccepts());
    dialog.show();
    dialog.widthBox()->setValue(40);
    dialog.heightBox()->setValue(40);
    bool sawBusy = false;
    // start() does not return until the work ends, so this 30 ms timer fires while the generator
    // is still running.
    QTimer::singleShot(30, &dialog, [&] {
        // Busy means: running, a progress bar with maximum 0 (Qt's busy indicator), and the start
        // button disabled.
        sawBusy = dialog.running() && dialog.progressBar()->maximum() == 0 && !dialog.startButton()->isEnabled();
        dialog.cancelButton()->click();
    });
    dialog.start();
    EXPECT_TRUE(sawBusy);
    EXPECT_FALSE(dialog.running());
    EXPECT_FALSE(dialog.result().has_value());
    EXPECT_TRUE(dialog.isVisible());
    // After the first キャンセル the dialog stays open with this status and the start button enabled
    // again.
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("中止しました。"));
    EXPECT_TRUE(dialog.startButton()->isEnabled());
    // A second キャンセル closes it.
    dialog.cancelButton()->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(RandomPuzzleDialog, ClosingTheWindowMidRunStopsAndCloses)
{
    RandomPuzzleDialog dialog;
    dialog.setGradeFunction(neverAccepts());
    dialog.show();
    dialog.widthBox()->setValue(40);
    dialog.heightBox()->setValue(40);
    // Closing mid-run must both stop the work, so start() returns, and hide the window, without
    // producing a puzzle.
    QTimer::singleShot(30, &dialog, [&] { dialog.close(); });
    dialog.start();
    EXPECT_FALSE(dialog.running());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.result().has_value());
}

} // namespace
} // namespace zem
