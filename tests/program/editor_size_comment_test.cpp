// The size and comment dialogs of the puzzle editors: their rules as plain functions, and the
// dialogs driven offscreen through their boxes and buttons.
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"

#include "chrome/vel_button.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "records/player_list.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zem {
namespace {

// Sends a press and then a release straight to the widget with sendEvent. The widget's handlers
// therefore run before the call returns, so the test can check the box's text on the next line
// without running an event loop.
void typeKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

// Each digit gets its own key code from Qt::Key_0 to Qt::Key_9, and every other character is sent
// as Qt::Key_A, with the character itself as the event text. Typing "4a" sends Key_4 with "4" and
// then Key_A with "a", so a box that filters out non-digits refuses the second key either way.
void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text)
        typeKey(w, c.unicode() >= '0' && c.unicode() <= '9' ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A, QString(c));
}

// Shows a dialog as the active window, so focus changes reach its boxes offscreen too.
void showActive(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
}

// Runs `action` on the first visible top-level window of type T once a modal loop runs.
template <typename T>
void whenShown(std::function<void(T*)> action)
{
    // The zero-delay timer only fires once control reaches an event loop. Here that is the modal
    // loop that RunSizeDialog or RunCommentDialog starts, so the dialog exists and is visible by
    // then. Because of this, whenShown must be called before the blocking Run call.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                action(t);
                return;
            }
        // Reached only when no visible window of type T was found. The test gets a non-fatal
        // failure and carries on.
        ADD_FAILURE() << "no dialog was shown";
    });
}

TEST(SizeRules, LeavingASizeBoxRoundsUpToFiveAndClamps)
{
    // Worked cases: "23" rounds up to the next multiple of five, 25, and "11" rounds up to 15. "7"
    // gives 10, which is also the smallest size. "96" rounds to 100, "120" is clamped down to 100,
    // and an exact multiple such as "25" stays as it is. Empty or non-numeric text gives the
    // minimum, 10.
    const struct {
        const char* typed;
        int expected;
    } cases[] = {{"23", 25}, {"7", 10}, {"120", 100}, {"", 10}, {"25", 25}, {"96", 100}, {"11", 15}, {"abc", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(SizeOnLeaving(QString::fromLatin1(c.typed)), c.expected) << c.typed;
}

TEST(SizeRules, DepthsScrollValuesAndKeys)
{
    // Depths are clamped to 1..30 with no rounding to five: "0" becomes 1, "31" becomes 30, and
    // "12" stays 12.
    EXPECT_EQ(DepthOnLeaving(QStringLiteral("0")), 1);
    EXPECT_EQ(DepthOnLeaving(QStringLiteral("31")), 30);
    EXPECT_EQ(DepthOnLeaving(QStringLiteral("12")), 12);
    // Unlike SizeOnLeaving, a scroll value rounds down to a multiple of five: 33 gives 30.
    EXPECT_EQ(SizeFromScrollValue(33), 30);
    EXPECT_EQ(SizeFromScrollValue(100), 100);

    // Only digits and Backspace; a full box takes a digit only over a selection.
    EXPECT_EQ(SizeBoxKey(QLatin1Char('5'), false, 2, 0, 3), SizeKey::Accept);
    // Judging by these cases, the last three arguments are the current length, the selected length
    // and the limit. With 3 of 3 digits and nothing selected a digit is refused, but with one
    // character selected it replaces that character. With a limit of 2, a box that already holds 2
    // digits is full.
    EXPECT_EQ(SizeBoxKey(QLatin1Char('5'), false, 3, 0, 3), SizeKey::Refuse);
    EXPECT_EQ(SizeBoxKey(QLatin1Char('5'), false, 3, 1, 3), SizeKey::Accept);
    EXPECT_EQ(SizeBoxKey(QLatin1Char('5'), false, 2, 0, 2), SizeKey::Refuse);
    EXPECT_EQ(SizeBoxKey(QLatin1Char('a'), false, 0, 0, 3), SizeKey::Refuse);
    EXPECT_EQ(SizeBoxKey(QLatin1Char('-'), false, 0, 0, 3), SizeKey::Refuse);
    // Backspace comes as a null character with the flag set, and it is accepted even when the box
    // is full.
    EXPECT_EQ(SizeBoxKey(QChar(), true, 3, 0, 3), SizeKey::Accept);
}

TEST(SizeRules, OkAvailability)
{
    // Each case reads as width, height, row depth, column depth, and whether the form includes the
    // clue depths.
    const auto ok = [](const char* w, const char* h, const char* rd, const char* cd, bool full) {
        return SizeOkAvailable(QString::fromLatin1(w), QString::fromLatin1(h), QString::fromLatin1(rd),
                               QString::fromLatin1(cd), full);
    };
    EXPECT_TRUE(ok("25", "25", "7", "7", true));
    // A width of 9 is under the minimum of 10, so OK is off, even though leaving the box would
    // turn it into 10.
    EXPECT_FALSE(ok("9", "25", "7", "7", true));
    EXPECT_FALSE(ok("25", "105", "7", "7", false));
    // Depths outside 1..30, such as 0 here and 31 below, block OK only when the clue-depth form is
    // in use.
    EXPECT_FALSE(ok("25", "25", "0", "7", true));
    EXPECT_FALSE(ok("25", "25", "7", "31", true));
    // In the size-only form the element counts play no part.
    EXPECT_TRUE(ok("25", "25", "0", "31", false));
}

TEST(SizeRules, StartValuesAndOkOnTheModel)
{
    PuzzleModel m;
    // A default PuzzleModel opens the dialog at 25 by 25 with depth 7 on both sides. After the
    // fields change, the start values follow them.
    EXPECT_EQ(SizeDialogStart(m), (PuzzleSize{25, 25, 7, 7}));
    m.width = 40;
    m.height = 30;
    m.rowClueDepth = 12;
    m.columnClueDepth = 9;
    EXPECT_EQ(SizeDialogStart(m), (PuzzleSize{40, 30, 12, 9}));

    // Builds a model holding a path, three texts, a level, a hall-of-fame name and the cleared
    // flag, so both kinds of OK start from the same state.
    const auto filled = [] {
        PuzzleModel p;
        p.puzzlePath = QStringLiteral("/tmp/a.pz3");
        p.hintComment = QStringLiteral("ヒント");
        p.answerComment = QStringLiteral("答え");
        p.authorName = QStringLiteral("作者");
        p.level = 3;
        p.hallOfFame[0].name = QStringLiteral("誰か");
        p.clearedFlag = true;
        return p;
    };
    PuzzleModel fresh = filled();
    // With false, OK starts a new puzzle: the path, the three texts and the level are cleared, and
    // the first hall-of-fame row goes back to EMPTY_RECORD_NAME.
    ApplySizeDialogOk(fresh, false);
    EXPECT_TRUE(fresh.puzzlePath.isEmpty());
    EXPECT_TRUE(fresh.hintComment.isEmpty() && fresh.answerComment.isEmpty() && fresh.authorName.isEmpty());
    EXPECT_EQ(fresh.level, 0);
    EXPECT_EQ(fresh.hallOfFame[0].name, EMPTY_RECORD_NAME);
    EXPECT_FALSE(fresh.clearedFlag);

    PuzzleModel kept = filled();
    // With true, the path, texts and level survive. The hall of fame and the cleared flag are
    // still reset.
    ApplySizeDialogOk(kept, true);
    EXPECT_EQ(kept.hintComment, QStringLiteral("ヒント"));
    EXPECT_EQ(kept.authorName, QStringLiteral("作者"));
    EXPECT_EQ(kept.level, 3);
    EXPECT_EQ(kept.puzzlePath, QStringLiteral("/tmp/a.pz3"));
    EXPECT_EQ(kept.hallOfFame[0].name, EMPTY_RECORD_NAME);
    EXPECT_FALSE(kept.clearedFlag);
}

TEST(SizeDialogWindow, TypingLeavingAndTheScrollBars)
{
    SizeDialog d(SizeForm::WithClueDepths, false, PuzzleSize{});
    showActive(&d);
    QLineEdit* x = d.widthBox();
    x->setFocus();
    // Selecting everything makes the first digit replace the start value, so the box then holds
    // exactly "23".
    x->selectAll();
    typeText(x, QStringLiteral("23"));
    EXPECT_EQ(x->text(), QStringLiteral("23"));
    typeText(x, QStringLiteral("4a"));  // a letter is refused
    EXPECT_EQ(x->text(), QStringLiteral("234"));
    // The box already holds three digits and nothing is selected, so SizeBoxKey refuses the digit.
    typeText(x, QStringLiteral("5")); // a fourth digit is refused
    EXPECT_EQ(x->text(), QStringLiteral("234"));
    typeKey(x, Qt::Key_Backspace);
    EXPECT_EQ(x->text(), QStringLiteral("23"));
    // Moving focus away triggers the rounding: 23 becomes 25, and the width scroll bar moves to
    // match.
    d.heightBox()->setFocus(); // leaving rounds up
    EXPECT_EQ(x->text(), QStringLiteral("25"));
    EXPECT_EQ(d.widthBar()->value(), 25);

    x->setFocus();
    x->selectAll();
    typeText(x, QStringLiteral("9"));
    // OK availability follows the raw text while typing, so 9 keeps OK off until leaving the box
    // turns it into 10.
    EXPECT_FALSE(d.okButton()->isEnabled()); // 9 before leaving the box
    d.heightBox()->setFocus();
    EXPECT_EQ(x->text(), QStringLiteral("10"));
    EXPECT_TRUE(d.okButton()->isEnabled());

    // Setting the bar's value stands in for dragging it. 33 is shown as 30, and focus stays in the
    // width box.
    d.widthBar()->setValue(33); // dragging shows the multiple of 5 below
    EXPECT_EQ(x->text(), QStringLiteral("30"));
    EXPECT_EQ(d.focusWidget(), x);

    QLineEdit* h = d.rowDepthBox();
    h->setFocus();
    h->selectAll();
    // A row depth of 0 turns OK off until leaving the box raises it to 1.
    typeText(h, QStringLiteral("0"));
    EXPECT_FALSE(d.okButton()->isEnabled());
    d.heightBox()->setFocus();
    EXPECT_EQ(h->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.okButton()->isEnabled());
    d.close();
}

TEST(SizeDialogWindow, OkGivesTheValuesAndTheSizeOnlyFormHidesTheCounts)
{
    // The size-only form hides the depth controls. The 0 written into the row depth box therefore
    // does not block OK, matching SizeOkAvailable with the last argument false.
    SizeDialog d(SizeForm::SizeOnly, false, PuzzleSize{40, 30, 5, 5});
    showActive(&d);
    EXPECT_FALSE(d.rowDepthBox()->isVisible());
    EXPECT_FALSE(d.columnDepthBar()->isVisible());
    d.rowDepthBox()->setText(QStringLiteral("0")); // plays no part in this form
    QLineEdit* y = d.heightBox();
    y->setFocus();
    y->selectAll();
    typeText(y, QStringLiteral("52"));
    d.okButton()->click(); // the box being typed in is left first
    ASSERT_TRUE(d.result().confirmed);
    EXPECT_EQ(d.result().size.width, 40);
    // The typed 52 is rounded up to 55 before the result is taken. The width keeps its start value
    // of 40.
    EXPECT_EQ(d.result().size.height, 55);
    EXPECT_FALSE(d.isVisible());

    SizeDialog c(SizeForm::WithClueDepths, true, PuzzleSize{});
    c.show();
    // Cancel leaves the result unconfirmed, whatever the boxes hold.
    c.cancelButton()->click();
    EXPECT_FALSE(c.result().confirmed);
}

TEST(SizeDialogWindow, RunKeepsOrClearsTheTexts)
{
    // puzzle() is state shared by the whole program. The test copies it here and writes it back at
    // the end, so later tests never see the changed width or texts.
    PuzzleModel saved = puzzle();
    puzzle().hintComment = QStringLiteral("前のヒント");
    puzzle().width = 20;
    whenShown<SizeDialog>([](SizeDialog* d) { d->accept(); });
    // Keeping the texts: the hint survives, and the model's width of 20 comes back as the start
    // value that was accepted.
    SizeDialogResult r = RunSizeDialog(SizeForm::SizeOnly, true);
    EXPECT_TRUE(r.confirmed);
    EXPECT_EQ(r.size.width, 20);
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("前のヒント"));

    whenShown<SizeDialog>([](SizeDialog* d) { d->accept(); });
    // Without keeping, OK clears the hint, as ApplySizeDialogOk(…, false) did above.
    r = RunSizeDialog(SizeForm::WithClueDepths, false);
    EXPECT_TRUE(r.confirmed);
    EXPECT_TRUE(puzzle().hintComment.isEmpty());

    puzzle().hintComment = QStringLiteral("残る");
    // Alt+F4 closes the dialog without confirming, so the hint set just before is left in the
    // model.
    whenShown<SizeDialog>([](SizeDialog* d) { typeKey(d, Qt::Key_F4, {}, Qt::AltModifier); });
    r = RunSizeDialog(SizeForm::WithClueDepths, false);
    EXPECT_FALSE(r.confirmed);
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("残る"));
    puzzle() = saved;
}

TEST(CommentRules, OkAvailabilityAuthorListAndEnterOrder)
{
    // OK needs both a hint and an answer, unless the third argument says the puzzle already had a
    // hint.
    EXPECT_FALSE(CommentOkAvailable({}, {}, false));
    EXPECT_FALSE(CommentOkAvailable(QStringLiteral("a"), {}, false));
    EXPECT_FALSE(CommentOkAvailable({}, QStringLiteral("b"), false));
    EXPECT_TRUE(CommentOkAvailable(QStringLiteral("a"), QStringLiteral("b"), false));
    EXPECT_TRUE(CommentOkAvailable({}, {}, true)); // the puzzle already had a hint

    // The puzzle's own author wins. An empty author falls back to the last author given, here
    // "前回".
    EXPECT_EQ(AuthorStartText({}, QStringLiteral("前回")), QStringLiteral("前回"));
    EXPECT_EQ(AuthorStartText(QStringLiteral("作者"), QStringLiteral("前回")), QStringLiteral("作者"));
    // The current author moves to the front and the rest keep their order. An empty current author
    // leaves the list unchanged.
    EXPECT_EQ(AuthorChoices(QStringLiteral("B"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(AuthorChoices({}, {QStringLiteral("A")}), QStringList{QStringLiteral("A")});
    EXPECT_EQ(AuthorCaption(AppModes::ClueEditor), QStringLiteral("入力者(&S)"));
    EXPECT_EQ(AuthorCaption(AppModes::DrawEditor), QStringLiteral("作成者(&S)"));

    // Enter walks Hint, Answer, Author, Level. In Level, it presses OK only when the second
    // argument says OK is available; otherwise it goes back to the hint.
    EXPECT_EQ(CommentEnterIn(CommentField::Hint, false), CommentEnter::FocusAnswer);
    EXPECT_EQ(CommentEnterIn(CommentField::Answer, false), CommentEnter::FocusAuthor);
    EXPECT_EQ(CommentEnterIn(CommentField::Author, true), CommentEnter::FocusLevel);
    EXPECT_EQ(CommentEnterIn(CommentField::Level, true), CommentEnter::PressOk);
    EXPECT_EQ(CommentEnterIn(CommentField::Level, false), CommentEnter::FocusHint);

    PuzzleModel m;
    // A 20-character author is cut to its first 16 characters. The returned text is what was
    // stored, and it matches authorName.
    const QString stored = ApplyCommentOk(m, {QStringLiteral("h"), QStringLiteral("a"),
                                              QStringLiteral("12345678901234567890"), 4});
    EXPECT_EQ(stored, QStringLiteral("1234567890123456"));
    EXPECT_EQ(m.authorName, stored);
    EXPECT_EQ(m.level, 4);
    EXPECT_EQ(m.hintComment, QStringLiteral("h"));
}

TEST(CommentDialogWindow, EnterWalksTheFieldsAndOkWaitsForBothComments)
{
    // The dialog starts with empty values, one earlier author "A", and no earlier hint, so OK
    // starts disabled.
    CommentDialog d({}, {QStringLiteral("A")}, false, AuthorCaption(AppModes::ClueEditor));
    showActive(&d);
    EXPECT_EQ(d.authorLabel()->text(), QStringLiteral("入力者(&S)"));
    EXPECT_EQ(d.hintBox()->maxLength(), 30);
    EXPECT_FALSE(d.okButton()->isEnabled());
    d.hintBox()->setText(QStringLiteral("ねこ"));
    EXPECT_FALSE(d.okButton()->isEnabled());
    typeKey(d.hintBox(), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.answerBox());
    typeKey(d.answerBox(), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.authorBox());
    typeKey(d.authorBox(), Qt::Key_Return); // the combo box gets the key, not its line edit
    EXPECT_EQ(d.focusWidget(), d.levelBox());
    typeKey(d.levelBox(), Qt::Key_Return); // OK unavailable: back to the hint
    EXPECT_EQ(d.focusWidget(), d.hintBox());
    EXPECT_TRUE(d.isVisible());
    // With both comments filled, OK is enabled, so Enter in the level box now confirms and closes
    // the dialog.
    d.answerBox()->setText(QStringLiteral("ねこです"));
    EXPECT_TRUE(d.okButton()->isEnabled());
    d.levelBox()->setFocus();
    typeKey(d.levelBox(), Qt::Key_Return);
    EXPECT_TRUE(d.confirmed());
    EXPECT_FALSE(d.isVisible());
}

TEST(CommentDialogWindow, RunWritesTheModelAndTheLastAuthor)
{
    PuzzleModel saved = puzzle();
    // StarMaker holds the last author given. With the puzzle's author cleared, the combo box
    // starts from this value, as AuthorStartText chose above.
    settings().writeText(Setting::StarMaker, QStringLiteral("前の人"));
    puzzle().hintComment.clear();
    puzzle().answerComment.clear();
    puzzle().authorName.clear();
    puzzle().appMode = AppModes::DrawEditor;
    whenShown<CommentDialog>([](CommentDialog* d) {
        EXPECT_EQ(d->authorBox()->currentText(), QStringLiteral("前の人"));
        EXPECT_EQ(d->authorLabel()->text(), QStringLiteral("作成者(&S)"));
        d->hintBox()->setText(QStringLiteral("ヒント"));
        d->answerBox()->setText(QStringLiteral("答え"));
        // Twenty letters are typed. Both the puzzle's author and the StarMaker setting keep only
        // the first 16.
        d->authorBox()->setEditText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        d->levelBox()->setCurrentIndex(2);
        d->okButton()->click();
    });
    EXPECT_TRUE(RunCommentDialog());
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("ヒント"));
    EXPECT_EQ(puzzle().authorName, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(puzzle().level, 2);
    EXPECT_EQ(settings().readText(Setting::StarMaker), QStringLiteral("ABCDEFGHIJKLMNOP"));

    // F3 closes without changes.
    whenShown<CommentDialog>([](CommentDialog* d) {
        d->hintBox()->setText(QStringLiteral("別の"));
        // F3 closes the dialog like Cancel: RunCommentDialog returns false, and the hint typed
        // just before is not written.
        typeKey(d->hintBox(), Qt::Key_F3);
    });
    EXPECT_FALSE(RunCommentDialog());
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("ヒント"));
    puzzle() = saved;
}

} // namespace
} // namespace zem
