// The message box: buttons, icons and focus per style, letter keys, closing rules, result
// codes, geometry, and the presenter that replaces the plain box.
#include "chrome/file_dialogs.h"
#include "chrome/messages.h"
#include "chrome/message_box.h"
#include "chrome/message_layout.h"
#include "chrome/placement.h"
#include "chrome/qt_texts.h"
#include "chrome/vel_button.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zem;
using namespace zem::chrome;

namespace {
QStringList captionsOf(const MessageChoice& c)
{
    QStringList out;
    for (const auto& b : c.buttons)
        out << b.caption;
    return out;
}
std::vector<int> resultsOf(const MessageChoice& c)
{
    std::vector<int> out;
    for (const auto& b : c.buttons)
        out.push_back(b.result);
    return out;
}
} // namespace

TEST(ChromeMessage, ButtonSetsIconsAndFocusPerStyle)
{
    // Each case holds the style passed to messageChoice, the expected captions and result codes in
    // button order, the expected icon code and the index of the button that should take focus.
    struct Case {
        int style;
        QStringList captions;
        std::vector<int> results;
        int icon, focus;
    } cases[] = {
        {0, {"OK"}, {1}, 0, 0},
        {16, {"OK"}, {1}, 1, 0},
        {48, {"OK"}, {1}, 3, 0},
        {64, {"OK"}, {1}, 4, 0},
        {49, {"OK", "キャンセル"}, {1, 2}, 3, 0},
        {65, {"OK", "キャンセル"}, {1, 2}, 4, 0},
        {51, {"はい(&Y)", "いいえ(&N)", "キャンセル"}, {6, 7, 2}, 3, 0},
        {36, {"はい(&Y)", "いいえ(&N)"}, {6, 7}, 2, 0},
        {36 + 256, {"はい(&Y)", "いいえ(&N)"}, {6, 7}, 2, 1},
        {51 + 512, {"はい(&Y)", "いいえ(&N)", "キャンセル"}, {6, 7, 2}, 3, 2},
        {64 + 512, {"OK"}, {1}, 4, 0}, // a focus bit past the buttons stays on the first
        {4160, {"次の手がかり(&N)", "ゲームへ戻る(&R)"}, {0, 1}, 4, 0},
    };
    // Each case also checks that firstResult equals the first button's result, the answer that the
    // closing tests below expect when the box is shut without a choice.
    for (const Case& c : cases) {
        const MessageChoice m = messageChoice(c.style);
        EXPECT_EQ(captionsOf(m), c.captions) << c.style;
        EXPECT_EQ(resultsOf(m), c.results) << c.style;
        EXPECT_EQ(m.icon, c.icon) << c.style;
        EXPECT_EQ(m.focus, c.focus) << c.style;
        EXPECT_EQ(m.firstResult, c.results.front()) << c.style;
    }
}

TEST(ChromeMessage, LetterKeys)
{
    // Only a letter marked with "&" in a caption counts, in upper or lower case alike, so "OK"
    // answers nothing to 'o' and キャンセル answers nothing to 'C'.
    const auto yesNoCancel = messageChoice(51).buttons;
    EXPECT_EQ(buttonForLetter(yesNoCancel, QLatin1Char('N')), 1);
    EXPECT_EQ(buttonForLetter(yesNoCancel, QLatin1Char('n')), 1);
    EXPECT_EQ(buttonForLetter(yesNoCancel, QLatin1Char('y')), 0);
    EXPECT_EQ(buttonForLetter(yesNoCancel, QLatin1Char('C')), -1); // キャンセル has no letter
    const auto hint = messageChoice(4160).buttons;
    EXPECT_EQ(buttonForLetter(hint, QLatin1Char('r')), 1);
    EXPECT_EQ(buttonForLetter(messageChoice(0).buttons, QLatin1Char('o')), -1);
}

TEST(ChromeMessage, LinesSplitAtCarriageReturns)
{
    // A "\r\n" pair counts as one break, so "a\r\n\r\nb" gives three lines ("a", "", "b"), not
    // four or five.
    EXPECT_EQ(messageLines(QStringLiteral("a\rb")), QStringList({"a", "b"}));
    EXPECT_EQ(messageLines(QStringLiteral("a\r\n\r\nb")), QStringList({"a", "", "b"}));
    EXPECT_EQ(messageLines(QStringLiteral("one")), QStringList({"one"}));
}

TEST(ChromeMessage, GeometryOfOneLine)
{
    // Worked numbers: the label starts at (64, 40) with the measured width 100. The single button
    // is 80 wide, and its top is the label's top 40 plus height 12 plus a 24 gap, giving 76. The
    // window is 64 + 100 + 20 = 184 wide and 76 + 25 + 14 = 115 high, and the button is centred at
    // (184 - 80) / 2 = 52.
    MessageMetrics m;
    m.lineWidths = {100};
    m.lineHeight = 12;
    m.captionWidths = {14}; // "OK"
    const MessageGeometry g = layoutMessage(m);
    EXPECT_EQ(g.label, QRect(64, 40, 100, 12));
    ASSERT_EQ(g.buttons.size(), 1u);
    EXPECT_EQ(g.buttons[0].width(), 80);
    EXPECT_EQ(g.buttons[0].top(), 40 + 12 + 24);
    EXPECT_EQ(g.window.width(), 184); // label 64 + 100 + 20
    EXPECT_EQ(g.window.height(), 76 + 25 + 14);
    EXPECT_EQ(g.buttons[0].left(), (184 - 80) / 2);
}

TEST(ChromeMessage, TwoLinesGiveAHigherLabelAndALowerWindow)
{
    // Both layouts share a line height of 13 and one "OK" button, so every difference comes from
    // the second line alone.
    MessageMetrics one, two;
    one.lineWidths = {200};
    two.lineWidths = {200, 150};
    one.lineHeight = two.lineHeight = 13;
    one.captionWidths = two.captionWidths = {14};
    const MessageGeometry g1 = layoutMessage(one);
    const MessageGeometry g2 = layoutMessage(two);
    EXPECT_EQ(g2.label.top(), g1.label.top() - 6);
    // The label's height grows from 13 to 2 × 13 = 26, while the label's top rises by 6, so a
    // 13-pixel line adds only a net change of 13 - 6 - 8 = -1 to the window height.
    EXPECT_EQ(g2.label.height(), 26);
    // One more line of 13 pixels, less the 6 the label moved up and the 8 the buttons save.
    EXPECT_EQ(g2.window.height(), g1.window.height() + 13 - 6 - 8);
    // QRect::bottom() is top + height - 1, hence the + 1; with two lines the gap below the label
    // shrinks from 24 to 16.
    EXPECT_EQ(g2.buttons[0].top(), g2.label.bottom() + 1 + 24 - 8);
}

TEST(ChromeMessage, WidthFromButtonsAndMinimum)
{
    // Captions of 40, 50 and 54 pixels all fit the 80-pixel minimum. Buttons are 6 apart with
    // 24-pixel margins, so the lefts step by 86 (24, 110, 196) and the width is 24 + 240 + 12 + 24
    // = 300.
    MessageMetrics m;
    m.lineWidths = {10};
    m.lineHeight = 12;
    m.captionWidths = {40, 50, 54};
    const MessageGeometry three = layoutMessage(m);
    EXPECT_EQ(three.window.width(), 24 + 3 * 80 + 2 * 6 + 24);
    EXPECT_EQ(three.buttons[0].left(), 24);
    EXPECT_EQ(three.buttons[1].left(), 24 + 86);
    EXPECT_EQ(three.buttons[2].left(), 24 + 172);

    m.captionWidths = {14};
    // One short button and a 10-pixel line would give far less than 152, so the window falls back
    // to this floor.
    EXPECT_EQ(layoutMessage(m).window.width(), 152); // never below its first width

    m.captionWidths = {200, 14}; // a long caption widens its button and the window
    const MessageGeometry wide = layoutMessage(m);
    // A 200-pixel caption makes a 226-pixel button, while the short second caption keeps 80, so
    // the window is 24 + 226 + 6 + 80 + 24 = 360 wide.
    EXPECT_EQ(wide.buttons[0].width(), 226);
    EXPECT_EQ(wide.window.width(), 24 + 226 + 6 + 80 + 24);
}

TEST(ChromeMessage, BoxFollowsItsPlan)
{
    // An empty title falls back to "Zemlitta"; the two-line text raises the label by the same 6
    // pixels seen in the layout test.
    MsgBoxEx box(QStringLiteral("一行目\r二行目は & を含む"), QString(), 51);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Zemlitta"));
    EXPECT_EQ(box.size(), box.geometryPlan().window);
    EXPECT_EQ(box.label()->pos(), QPoint(64, 34));
    // Each "\r" becomes "\n" in the label, and "&" stays as text instead of marking a mnemonic.
    EXPECT_EQ(box.label()->text(), QStringLiteral("一行目\n二行目は & を含む")); // literal "&"
    ASSERT_EQ(box.buttonCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(box.button(i)->geometry(), box.geometryPlan().buttons[static_cast<size_t>(i)]);
    EXPECT_EQ(box.button(0)->width(), 80);
    const QFontMetrics fm(box.label()->font());
    // The plan's label width is the advance of the wider line, measured with the label's own font,
    // which here is the second line.
    EXPECT_EQ(box.geometryPlan().label.width(), fm.horizontalAdvance(QStringLiteral("二行目は & を含む")));
    EXPECT_EQ(box.result(), MsgResult::Yes); // preset to the first button
}

namespace {
// Only a KeyPress is sent, with no release, and sendEvent delivers it at once, so the box has
// reacted before the next expectation runs.
void typeKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
}
// The open message box: the active modal window, or else any visible box (so that a test can
// never hang on a box it cannot find).
QWidget* openBox()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    // The qobject_cast keeps other visible top-level windows, such as the ones the centring test
    // shows, from being mistaken for the box.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<MsgBoxEx*>(w) && w->isVisible())
            return w;
    return nullptr;
}
} // namespace

TEST(ChromeMessage, KeysAndClosingGiveTheRightResult)
{
    {
        // Each block scopes its own box, so it is destroyed before the next one is built.
        MsgBoxEx box(QStringLiteral("保存しますか？"), QString(), 51);
        box.show();
        typeKey(&box, Qt::Key_N, QStringLiteral("n"));
        EXPECT_EQ(box.result(), MsgResult::No);
        EXPECT_FALSE(box.isVisible());
    }
    {
        MsgBoxEx box(QStringLiteral("保存しますか？"), QString(), 51);
        box.show();
        typeKey(box.button(2), Qt::Key_Y, QStringLiteral("Y")); // the letter reaches the box through the button
        EXPECT_EQ(box.result(), MsgResult::Yes);
    }
    {
        MsgBoxEx box(QStringLiteral("戻りますか？"), QString(), 49);
        box.show();
        // With style 49 the buttons are OK and キャンセル, and Escape still answers Ok, the first
        // button's result rather than Cancel.
        typeKey(&box, Qt::Key_Escape, {});
        EXPECT_EQ(box.result(), MsgResult::Ok);
    }
    {
        MsgBoxEx box(QStringLiteral("手がかり"), QString(), 4160);
        box.show();
        typeKey(&box, Qt::Key_R, QStringLiteral("r"));
        // Style 4160's buttons return 0 and 1, so the answer is compared as a plain int rather
        // than a MsgResult.
        EXPECT_EQ(box.result(), 1);
    }
    {
        // Alt+F4 (or the window manager's close) answers like the first button.
        MsgBoxEx box(QStringLiteral("削除しますか？"), QString(), 36 + 256);
        box.show();
        // Focus is moved to the second button first, so the Yes answer shows that closing ignores
        // focus.
        box.button(1)->setFocus();
        typeKey(&box, Qt::Key_F4, {}, Qt::AltModifier);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), MsgResult::Yes);
    }
}

TEST(ChromeMessage, CloseButtonPressesTheFirstButton)
{
    // For each style, a first box records what its second button answers. A fresh box is then
    // closed through its title-bar button, and its result must equal firstResult and differ from
    // that second answer.
    for (int style : {36, 49, 51}) {
        MsgBoxEx box(QStringLiteral("質問"), QString(), style);
        box.show();
        box.button(1)->click(); // first try the second button's answer ...
        const int second = box.result();
        MsgBoxEx again(QStringLiteral("質問"), QString(), style);
        again.show();
        TitleButton* close = again.closeButton();
        // The press and release both land at (7, 7) inside the close button; the release reports
        // no buttons held, as a real release would.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 7), close->mapToGlobal(QPointF(7, 7)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(7, 7), close->mapToGlobal(QPointF(7, 7)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(close, &press);
        QApplication::sendEvent(close, &release);
        EXPECT_FALSE(again.isVisible()) << style;
        EXPECT_EQ(again.result(), messageChoice(style).firstResult) << style;
        EXPECT_NE(again.result(), second) << style;
    }
}

TEST(ChromeMessage, FocusBitChoosesTheFocusedButton)
{
    // The table gives focus index 1 for 36 + 256, and show() must put focus on that button rather
    // than the first.
    MsgBoxEx box(QStringLiteral("上書きしますか？"), QString(), 36 + 256);
    box.show();
    EXPECT_EQ(box.focusWidget(), box.button(1));
}

TEST(ChromeMessage, PresenterAnswersThroughTheSkinnedBoxAndCountsAsModal)
{
    // The presenter lives on the stack, so it is uninstalled before the test ends to keep later
    // Ask calls from reaching a destroyed object.
    SkinnedMessagePresenter presenter;
    setMessagePresenter(&presenter);
    int countInside = -1;
    // Ask blocks in the box's modal loop; this zero-delay timer runs inside that loop, records the
    // modal count, checks that the open box is a MsgBoxEx and answers with N.
    QTimer::singleShot(0, [&] {
        countInside = modalDialogCount();
        QWidget* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box, QApplication::activeModalWidget());
        EXPECT_NE(qobject_cast<MsgBoxEx*>(box), nullptr);
        typeKey(box, Qt::Key_N, QStringLiteral("N"));
    });
    const int before = modalDialogCount();
    EXPECT_EQ(Ask(QStringLiteral("保存しますか？"), 51), MsgResult::No);
    // The count is one higher only while the box is open and returns to its earlier value once Ask
    // returns.
    EXPECT_EQ(countInside, before + 1);
    EXPECT_EQ(modalDialogCount(), before);
    setMessagePresenter(nullptr);
}

TEST(ChromeMessage, BoxIsCentredOverTheOpenEditor)
{
    QWidget play, editor;
    play.setGeometry(0, 0, 600, 500);
    // The editor overlaps the play window and lies away from it, so a box centred on the play
    // window or the screen would fail.
    editor.setGeometry(400, 300, 500, 400);
    registerMainWindow(MainWindowRole::Play, &play);
    registerMainWindow(MainWindowRole::DrawingEditor, &editor);
    play.show();
    editor.show();
    QPoint where;
    QTimer::singleShot(0, [&] {
        QWidget* box = openBox();
        ASSERT_NE(box, nullptr);
        where = box->geometry().center();
        typeKey(box, Qt::Key_Escape, {});
    });
    SkinnedMessagePresenter presenter;
    presenter.present(QStringLiteral("エディタの上に"), QString(), 48);
    // A tolerance of one pixel allows for integer halving when the box is centred.
    EXPECT_LE(std::abs(where.x() - editor.geometry().center().x()), 1);
    EXPECT_LE(std::abs(where.y() - editor.geometry().center().y()), 1);
    // Both roles are cleared because the registered widgets are stack locals that die with the
    // test.
    registerMainWindow(MainWindowRole::Play, nullptr);
    registerMainWindow(MainWindowRole::DrawingEditor, nullptr);
}

// Qt's own dialogs (file, colour, font pickers) speak Japanese like the rest of the game.
TEST(QtTexts, StandardDialogTextsAreJapanese)
{
    chrome::installQtTexts(UiLanguage::Japanese);
    // Calling twice checks that the installed texts stay the same after a repeated call.
    chrome::installQtTexts(UiLanguage::Japanese); // a second call adds nothing
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    // Only a change from the English source is required here, not any particular wording.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    // The file list's type column, which Qt's translation leaves in English.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              QStringLiteral("フォルダ"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"), QStringLiteral("ドライブ"));
}

// A filter label that names its own patterns is shown alone, not followed by them again.
TEST(FileDialogs, LabelsThatNameTheirPatternsHideTheDetails)
{
    // Every filter between ";;" separators must name its own patterns, so one plain filter in the
    // list makes the whole answer false, and an empty string is false as well.
    EXPECT_TRUE(filterLabelsNameTheirPatterns(QStringLiteral("Zemlitta(*.pz3; *.ps3) (*.pz3 *.ps3)")));
    EXPECT_TRUE(filterLabelsNameTheirPatterns(
        QStringLiteral("Zemlitta(*.pz3; *.ps3) (*.pz3 *.ps3);;他の形式のパズル(*.non; *.xml) (*.non *.xml)")));
    EXPECT_FALSE(filterLabelsNameTheirPatterns(QStringLiteral("サムネイル画像 (*.bmp)")));
    EXPECT_FALSE(filterLabelsNameTheirPatterns(
        QStringLiteral("Zemlitta(*.pz3; *.ps3) (*.pz3 *.ps3);;他の形式のパズル (*.non *.xml)")));
    EXPECT_FALSE(filterLabelsNameTheirPatterns(QString()));
}
