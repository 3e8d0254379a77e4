// The records windows driven offscreen: the hall of fame with its clear and rewrite, the entry
// dialog, the player settings and icon dialogs, and the solved marks of the puzzle list.
#include "records/hall_of_fame.h"
#include "records/player_settings.h"
#include "records/records_art.h"
#include "records/star_entry.h"

#include "chrome/vel_button.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/settings.h"
#include "puzzle_fixtures.h"
#include "recording_presenter.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zem {
namespace {

// Sends the press and then the release straight to `w`, so handlers that act on either one see the
// key. `text` carries the typed character, for example "c" for Qt::Key_C, for widgets that look at
// the text rather than the key code.
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

// Runs `action` on the first visible top-level window of type T once a modal loop is running.
template <typename T>
void whenShown(std::function<void(T*)> action)
{
    // The zero-delay timer runs only once an event loop is spinning. So a test calls whenShown
    // first and then the function that opens the modal window, and the action runs inside that
    // window's own loop. The action gets the first visible top-level of type T.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                action(t);
                return;
            }
        // When the timer fires with no visible window of type T, a failure is recorded and no
        // action runs.
        ADD_FAILURE() << "no window was shown";
    });
}

// Times are in milliseconds, as the display checks show: 75000 is 75 seconds, shown as " 1分 15秒".
HallOfFameSlot entry(const char* name, int32_t time, const char* comment)
{
    return {QString::fromUtf8(name), time, QString::fromUtf8(comment)};
}

// ---------------------------------------------------------------- hall of fame

class HallOfFameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Slot 0 gets a record so the window has something to show and clear. The mask 0b0101
        // marks players 1 and 3 as solved, so a clear can be seen to reset it to 0.
        model = test::samplePuzzle();
        model.hallOfFame[0] = entry("たろう", 75000, "かんたん");
        model.solvedByMask = 0b0101;
    }
    PuzzleModel model;
    // Records every message the windows show and, through `answers`, supplies what each one
    // returns; tests inspect `messages.messages` after acting.
    test::RecordingPresenter messages;
};

TEST_F(HallOfFameTest, ShowsNamesTimesAndCommentsAndClearsOnOk)
{
    // The window works on `model` by reference: the clear below changes the fixture's model
    // itself, and the test checks that afterwards.
    HallOfFameWindow w(model);
    EXPECT_EQ(w.title(), QStringLiteral("歴代スター"));
    EXPECT_EQ(w.nameLabel(0)->text(), QStringLiteral("たろう"));
    EXPECT_EQ(w.timeLabel(0)->text(), QStringLiteral(" 1分 15秒"));
    EXPECT_EQ(w.commentLabel(0)->text(), QStringLiteral("かんたん"));
    // An empty slot shows the placeholder name and the largest time, 9999 minutes 59 seconds.
    EXPECT_EQ(w.nameLabel(2)->text(), QStringLiteral("未登録"));
    EXPECT_EQ(w.timeLabel(2)->text(), QStringLiteral(" 9999分 59秒"));
    EXPECT_TRUE(w.clearButton()->isEnabled());

    // No answer is queued, and the test expects the clear to go ahead after exactly one question.
    w.clearButton()->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("歴代スターをクリアします。"));
    EXPECT_EQ(messages.messages[0].style, 49);
    EXPECT_TRUE(w.cleared());
    // Once every slot is empty the clear button is disabled, as it is for a window opened on empty
    // records.
    EXPECT_FALSE(w.clearButton()->isEnabled());
    EXPECT_EQ(model.solvedByMask, 0);
    for (const HallOfFameSlot& s : model.hallOfFame)
        EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(w.nameLabel(0)->text(), QStringLiteral("未登録"));
    EXPECT_EQ(w.timeLabel(0)->text(), QStringLiteral(" 9999分 59秒"));
    EXPECT_TRUE(w.commentLabel(0)->text().isEmpty());
}

TEST_F(HallOfFameTest, CKeyAsksAndCancelKeepsEverything)
{
    const PuzzleModel before = model;
    HallOfFameWindow w(model);
    // The queued answer is used by the first question only.
    messages.answers = {2}; // キャンセル
    pressKey(&w, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("歴代スターをクリアします。"));
    EXPECT_FALSE(w.cleared());
    EXPECT_TRUE(w.clearButton()->isEnabled());
    EXPECT_EQ(model.hallOfFame, before.hallOfFame);
    EXPECT_EQ(model.solvedByMask, before.solvedByMask);
    EXPECT_EQ(w.nameLabel(0)->text(), QStringLiteral("たろう"));

    // The C key reaches the window also while a button has the focus.
    pressKey(w.okButton(), Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    // A second message proves the key asked again instead of being swallowed by the focused
    // button.
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(w.cleared());
}

TEST_F(HallOfFameTest, EmptyRecordsDisableClearAndTheCKeyAsksNothing)
{
    model.hallOfFame = HallOfFame{};
    HallOfFameWindow w(model);
    EXPECT_FALSE(w.clearButton()->isEnabled());
    // Both ways of asking for a clear stay silent when there is nothing to clear.
    pressKey(&w, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    w.requestClear();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(w.cleared());
}

TEST_F(HallOfFameTest, OkAndAltF4Close)
{
    HallOfFameWindow w(model);
    w.show();
    ASSERT_TRUE(w.isVisible());
    w.okButton()->click();
    EXPECT_FALSE(w.isVisible());
    w.show();
    // Alt+F4 is sent to the window as an ordinary key event, so closing here depends on the
    // window's own key handling.
    pressKey(&w, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(HallOfFameTest, FiguresAlternateWhileShown)
{
    HallOfFameWindow w(model);
    w.show();
    const int first = w.figureFrame();
    QElapsedTimer clock;
    clock.start();
    // The animation advances only while events are processed. The loop pumps them in 20 ms slices
    // for up to 3 seconds, and the check after it fails if the frame never changed.
    while (w.figureFrame() == first && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(w.figureFrame(), first);
    // The three figures stand beside their frames without overlapping.
    EXPECT_FALSE(w.figureRect(0).intersects(w.figureRect(1)));
    EXPECT_FALSE(w.figureRect(1).intersects(w.figureRect(2)));
    // Figure 2 lies furthest along, so its staying inside the window shows that all three fit.
    EXPECT_TRUE(w.rect().contains(w.figureRect(2)));
    w.close();
}

TEST_F(HallOfFameTest, ClearedRecordsAreWrittenToThePuzzleFileOnClose)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.pz3"));
    // ShowHallOfFame works on the global puzzle() rather than a passed model. The test swaps in
    // the fixture's model with a temporary path and restores the global at the end.
    PuzzleModel& global = puzzle();
    const PuzzleModel saved = global;
    global = model;
    global.puzzlePath = path;
    PuzzleWriteArgs args;
    args.cells = GridRef(global.cellGrid);
    args.solution = GridRef(global.solutionGrid);
    args.startTick = TickCount();
    // The puzzle file must already exist with the records in it, so that reading it back after the
    // clear shows the rewrite.
    ASSERT_TRUE(WritePuzzle(path, args));

    // Queued before ShowHallOfFame blocks in its modal loop. The action clears through the C key
    // and then closes with OK.
    whenShown<HallOfFameWindow>([](HallOfFameWindow* w) {
        EXPECT_TRUE(w->clearButton()->isEnabled());
        pressKey(w, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        EXPECT_FALSE(w->clearButton()->isEnabled());
        w->okButton()->click();
    });
    // A true result goes with the cleared case here, and a false one with the uncleared case in
    // the next test.
    EXPECT_TRUE(ShowHallOfFame(TickCount()));

    // Reads the file back into puzzle(), so the checks below see what was written, not the
    // in-memory model.
    ASSERT_FALSE(ReadPuzzle(path));
    EXPECT_EQ(puzzle().solvedByMask, 0);
    for (const HallOfFameSlot& s : puzzle().hallOfFame)
        EXPECT_TRUE(s.isEmpty());
    global = saved;
}

TEST_F(HallOfFameTest, ClosingWithoutClearingLeavesTheFileAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.pz3"));
    PuzzleModel& global = puzzle();
    const PuzzleModel saved = global;
    global = model;
    global.puzzlePath = path;
    // No file is written first. Only closing with Alt+F4 happens, so the window has nothing to
    // save.
    whenShown<HallOfFameWindow>([](HallOfFameWindow* w) { pressKey(w, Qt::Key_F4, Qt::AltModifier); });
    EXPECT_FALSE(ShowHallOfFame(TickCount()));
    // The file never existed and closing without a clear did not create it.
    EXPECT_FALSE(QFile::exists(path));
    global = saved;
}

// ---------------------------------------------------------------- entry dialog

class EntryDialogTest : public ::testing::Test {
protected:
    test::RecordingPresenter messages;
};

TEST_F(EntryDialogTest, EmptyPreviousNameAndNoPlayersStartEmptyWithOkDisabled)
{
    // All four stored names are empty, so the name list ends up with no entries at all.
    StarEntryDialog d(RankPrompt(1), QString(), {QString(), QString(), QString(), QString()});
    EXPECT_EQ(d.title(), QStringLiteral("歴代スター入力"));
    EXPECT_EQ(d.promptLabel()->text(), QStringLiteral("おめでとうございます！ あなたは歴代 No.1 です。"));
    EXPECT_TRUE(d.nameBox()->currentText().isEmpty());
    EXPECT_EQ(d.nameBox()->count(), 0);
    EXPECT_FALSE(d.okButton()->isEnabled());
    EXPECT_TRUE(d.commentEdit()->isEnabled());
    // Enter with an empty name moves to the comment; Enter there (OK unavailable) goes back.
    pressKey(d.nameEdit(), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.commentEdit());
    pressKey(d.commentEdit(), Qt::Key_Return);
    // The name box can be editable, so focus may land on the box or on its line edit; either
    // counts.
    EXPECT_TRUE(d.focusWidget() == d.nameBox() || d.focusWidget() == d.nameEdit());

    // OK follows the name text live: enabled once it has any text, disabled again when cleared.
    d.nameEdit()->insert(QStringLiteral("はなこ"));
    EXPECT_TRUE(d.okButton()->isEnabled());
    d.nameEdit()->clear();
    EXPECT_FALSE(d.okButton()->isEnabled());
}

TEST_F(EntryDialogTest, NameListAndStartingName)
{
    // The list holds the previous name first, then the other players in slot order, skipping empty
    // and repeated names. From たろう, "", じろう, さぶろう with previous name じろう, that gives じろう, たろう,
    // さぶろう.
    StarEntryDialog d(RankPrompt(3), QStringLiteral("じろう"),
                      {QStringLiteral("たろう"), QString(), QStringLiteral("じろう"), QStringLiteral("さぶろう")});
    EXPECT_EQ(d.nameBox()->currentText(), QStringLiteral("じろう"));
    ASSERT_EQ(d.nameBox()->count(), 3);
    EXPECT_EQ(d.nameBox()->itemText(0), QStringLiteral("じろう"));
    EXPECT_EQ(d.nameBox()->itemText(1), QStringLiteral("たろう"));
    EXPECT_EQ(d.nameBox()->itemText(2), QStringLiteral("さぶろう"));
    EXPECT_TRUE(d.okButton()->isEnabled());
}

TEST_F(EntryDialogTest, TwentyCharacterNameComesBackAsSixteenWithTheComment)
{
    StarEntryDialog d(RankPrompt(2), QString(), {});
    const QString twenty = QStringLiteral("あいうえおかきくけこさしすせそたちつてと");
    d.nameEdit()->insert(twenty);
    d.commentEdit()->insert(QStringLiteral("一言"));
    pressKey(d.nameEdit(), Qt::Key_Return); // to the comment
    pressKey(d.commentEdit(), Qt::Key_Return); // OK
    // Only the first 16 of the 20 characters come back in the result.
    EXPECT_EQ(d.result().name, twenty.left(16));
    EXPECT_EQ(d.result().comment, QStringLiteral("一言"));
}

TEST_F(EntryDialogTest, FootprintPromptDisablesTheCommentAndEnterConfirms)
{
    // A footprint prompt has no comment, so Enter in the name confirms at once instead of moving
    // on.
    StarEntryDialog d(FootprintPrompt(), QStringLiteral("たろう"), {});
    EXPECT_FALSE(d.commentEdit()->isEnabled());
    pressKey(d.nameEdit(), Qt::Key_Return);
    EXPECT_EQ(d.result().name, QStringLiteral("たろう"));
    EXPECT_TRUE(d.result().comment.isEmpty());

    StarEntryDialog empty(FootprintPrompt(), QString(), {});
    empty.show();
    // With an empty name OK is unavailable, so Enter neither closes the dialog nor fills the
    // result.
    pressKey(empty.nameEdit(), Qt::Key_Return); // OK unavailable: nothing happens
    EXPECT_TRUE(empty.isVisible());
    EXPECT_TRUE(empty.result().name.isEmpty());
    empty.close();
}

TEST_F(EntryDialogTest, CancelCloseBoxAndAltF4ReturnNoName)
{
    // Each way of leaving gets a fresh dialog. Even with a starting name, every way leaves an
    // empty name in the result, which is how "no entry" is signalled.
    for (int way = 0; way < 3; ++way) {
        StarEntryDialog d(RankPrompt(1), QStringLiteral("たろう"), {});
        d.show();
        if (way == 0)
            d.cancelButton()->click();
        else if (way == 1)
            d.close();
        else
            pressKey(&d, Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(d.isVisible()) << way;
        EXPECT_TRUE(d.result().name.isEmpty()) << way;
    }
}

TEST_F(EntryDialogTest, AskEntryUsesTheStoredNameAndAcceptEntryNameRemembersIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points player saves at a temporary file, so AcceptEntryName's write does not touch the real
    // one.
    SetPlayerFilePath(dir.filePath(QStringLiteral("AllUsers.ini")));
    const PlayerList savedPlayers = players();
    players() = PlayerList{};
    players().entries[0].name = QStringLiteral("いちばん");
    players().applyDefaultIcons();
    settings().remove(Setting::StarPrevName);
    // With the stored setting removed, the previous name falls back to the first player's name.
    EXPECT_EQ(StoredPreviousName(), QStringLiteral("いちばん")); // default: the first player's name

    // A new name takes the first free slot: slot 1 holds いちばん, so にばん becomes player 2. It also
    // becomes the stored previous name.
    EXPECT_EQ(AcceptEntryName(QStringLiteral("にばん")), 2);
    EXPECT_EQ(StoredPreviousName(), QStringLiteral("にばん"));
    EXPECT_EQ(players().nameOf(2), QStringLiteral("にばん"));

    whenShown<StarEntryDialog>([](StarEntryDialog* d) {
        EXPECT_EQ(d->nameBox()->currentText(), QStringLiteral("にばん"));
        // Two names now: the previous one first, then いちばん.
        EXPECT_EQ(d->nameBox()->count(), 2);
        d->commentEdit()->insert(QStringLiteral("はやい"));
        d->okButton()->click();
    });
    // AskEntry opens the dialog modally with the stored previous name and the player names; the
    // queued action fills it in and confirms.
    const EntryResult r = AskEntry(RankPrompt(1));
    EXPECT_EQ(r.name, QStringLiteral("にばん"));
    EXPECT_EQ(r.comment, QStringLiteral("はやい"));

    // Undoes the stored setting, the player list and the file path, so later tests start from the
    // defaults.
    settings().remove(Setting::StarPrevName);
    players() = savedPlayers;
    SetPlayerFilePath({});
}

// ---------------------------------------------------------------- player settings and icons

class PlayerDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("AllUsers.ini"));
        // The path names a file that does not exist yet; tests check for its absence to prove
        // nothing was written.
        SetPlayerFilePath(path);
        saved = players();
        players() = PlayerList{};
        players().entries[0].name = QStringLiteral("たろう");
        players().entries[1].name = QStringLiteral("はなこ");
        // With default icons, each player's icon equals the slot index: 0 to 3.
        players().applyDefaultIcons();
    }
    void TearDown() override
    {
        players() = saved;
        SetPlayerFilePath({});
    }
    QTemporaryDir dir;
    QString path;
    PlayerList saved;
    test::RecordingPresenter messages;
};

TEST_F(PlayerDialogTest, DuplicateNamesDisableOkUntilOneIsCleared)
{
    PlayerSettingsDialog d;
    EXPECT_EQ(d.title(), QStringLiteral("プレイヤ設定"));
    EXPECT_EQ(d.nameEdit(0)->text(), QStringLiteral("たろう"));
    EXPECT_TRUE(d.okButton()->isEnabled());
    // A non-empty name repeated in another field disables OK.
    d.nameEdit(3)->setText(QStringLiteral("たろう"));
    EXPECT_FALSE(d.okButton()->isEnabled());
    // Calling accept() directly is refused too, not only the disabled button.
    d.accept(); // refused while names repeat
    EXPECT_FALSE(d.accepted());
    // Enter in the last field with OK unavailable goes back to the first field.
    pressKey(d.nameEdit(3), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.nameEdit(0));
    // Clearing field 0 leaves field 3 as the only たろう, which removes the repeat.
    d.nameEdit(0)->clear();
    EXPECT_TRUE(d.okButton()->isEnabled());
    // Two empty fields do not count as a repeat.
    d.nameEdit(2)->clear(); // empty names may repeat
    EXPECT_TRUE(d.okButton()->isEnabled());
}

TEST_F(PlayerDialogTest, EnterMovesThroughTheFieldsAndConfirmsInTheLast)
{
    PlayerSettingsDialog d;
    d.show();
    pressKey(d.nameEdit(0), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.nameEdit(1));
    // Fields are 0-based here while players are numbered from 1: field 3 is player 4.
    pressKey(d.nameEdit(2), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.nameEdit(3));
    d.nameEdit(3)->setText(QStringLiteral("よんばん"));
    // Enter in the last field with OK available confirms and copies the names into players().
    pressKey(d.nameEdit(3), Qt::Key_Return);
    EXPECT_TRUE(d.accepted());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(players().nameOf(4), QStringLiteral("よんばん"));
}

TEST_F(PlayerDialogTest, IconOnlyChangeShowsTheNoteAndSaves)
{
    PlayerSettingsDialog d;
    int asked = -1;
    // The chooser stands in for the icon dialog. It gets the player's name and current icon, and
    // returns the new icon, or nothing when cancelled.
    d.setIconChooser([&](const QString& name, int icon) -> std::optional<int> {
        EXPECT_EQ(name, QStringLiteral("はなこ"));
        asked = icon;
        return 20;
    });
    pressKey(&d, Qt::Key_2, Qt::AltModifier); // Alt+2 presses the second icon button
    // The second button belongs to field 1, whose default icon is 1.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(d.icon(1), 20);
    EXPECT_EQ(players().iconOf(2), 1); // nothing copied before OK
    d.okButton()->click();
    // After OK, exactly one note is shown, and the new icon is in players().
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("ここでの設定は「お好み設定」で\r\n「キャンセル」を選択しても取り消されません。"));
    EXPECT_EQ(messages.messages[0].style, 64);
    EXPECT_EQ(players().iconOf(2), 20);
    players() = PlayerList{};
    // Emptying the in-memory list and loading again proves that the icon and the unchanged names
    // reached the file.
    ASSERT_FALSE(LoadPlayers().failed());
    EXPECT_EQ(players().iconOf(2), 20);
    EXPECT_EQ(players().nameOf(1), QStringLiteral("たろう"));
}

// None of the three ways of leaving shows a message or writes the file: OK with no change, Cancel
// after changes, and a cancelled icon choice.
TEST_F(PlayerDialogTest, NoChangeOrCancelWritesNothing)
{
    {
        PlayerSettingsDialog d;
        d.okButton()->click();
        EXPECT_TRUE(d.accepted());
    }
    {
        PlayerSettingsDialog d;
        d.nameEdit(0)->setText(QStringLiteral("べつじん"));
        d.setIconChooser([](const QString&, int) { return std::optional<int>(33); });
        d.chooseIcon(0);
        d.cancelButton()->click();
        EXPECT_FALSE(d.accepted());
    }
    {
        PlayerSettingsDialog d;
        d.setIconChooser([](const QString&, int) { return std::optional<int>(); }); // icon dialog cancelled
        d.chooseIcon(3);
        // A cancelled choice keeps the current icon: field 3's default icon, 3.
        EXPECT_EQ(d.icon(3), 3);
    }
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(players().nameOf(1), QStringLiteral("たろう"));
    EXPECT_EQ(players().iconOf(1), 0);
}

TEST_F(PlayerDialogTest, IconDialogSelectsByClickAndConfirmsByDoubleClick)
{
    IconDialog d(QStringLiteral("たろう"), 7);
    EXPECT_EQ(d.title(), QStringLiteral("アイコン設定 - たろう"));
    EXPECT_EQ(d.selectedLabel()->text(), QStringLiteral("選択されたアイコン： サボテン"));
    // Cells start after a 2-pixel margin and run ten to a row. A point at column 5, row 1 is icon
    // 1*10+5 = 15; column 2, row 4 is icon 42.
    const int c = d.area()->cellSize();
    auto click = [&](QEvent::Type type, QPoint p) {
        // The event carries both the local point and its global position, mapped from the area.
        QMouseEvent e(type, QPointF(p), d.area()->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(d.area(), &e);
    };
    click(QEvent::MouseButtonPress, QPoint(2 + 5 * c + 3, 2 + 1 * c + 3)); // icon 15
    EXPECT_EQ(d.area()->current(), 15);
    EXPECT_EQ(d.selectedLabel()->text(), QStringLiteral("選択されたアイコン： カニ"));
    // (1,1) lies in the margin before the first cell, so the press changes nothing.
    click(QEvent::MouseButtonPress, QPoint(1, 1)); // outside the grid: ignored
    EXPECT_EQ(d.area()->current(), 15);
    EXPECT_FALSE(d.result().has_value());
    // A double click both selects and confirms, so the result is set without pressing OK.
    click(QEvent::MouseButtonDblClick, QPoint(2 + 2 * c + 1, 2 + 4 * c + 1)); // icon 42
    ASSERT_TRUE(d.result().has_value());
    EXPECT_EQ(*d.result(), 42);

    IconDialog cancelled(QStringLiteral("x"), 0);
    // A selection made before cancelling is not reported.
    cancelled.area()->setCurrent(9);
    cancelled.cancelButton()->click();
    EXPECT_FALSE(cancelled.result().has_value());
}

TEST_F(PlayerDialogTest, SolvedPlayersShowTheirIconsAndTheOthersEmptySquares)
{
    // The icon art must be loaded, or the comparison with the crab icon below means nothing.
    ASSERT_TRUE(RecordsArt::instance().hasIcons());
    players().entries[1].icon = 15; // player 2: the crab
    const QRect row(0, 0, 300, 20);
    // Squares are 16 by 16 at y = 2, laid side by side from the right: player n starts at width −
    // 19 − 16·(4 − n). That puts player 1 at 233 and player 4 at 281.
    EXPECT_EQ(SolvedPlayerPlace(row, 1), QRect(300 - 67, 2, 16, 16));
    EXPECT_EQ(SolvedPlayerPlace(row, 4), QRect(300 - 19, 2, 16, 16));

    QImage img(300, 20, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        // The mask 0b0010 marks only player 2 as solved; the other three get squares filled with
        // the given colour.
        DrawSolvedPlayers(p, row, 0b0010, QColor(230, 240, 251));
    }
    const QImage crab = RecordsArt::instance().icon(15);
    const QRect place2 = SolvedPlayerPlace(row, 2);
    int same = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(crab.pixel(x, y)) == 255 && img.pixel(place2.x() + x, y + place2.y()) == crab.pixel(x, y))
                ++same;
    EXPECT_GT(same, 60); // the crab's covered pixels are there
    for (int n : {1, 3, 4}) {
        const QRect place = SolvedPlayerPlace(row, n);
        // The centre of an unsolved player's square shows the fill colour.
        EXPECT_EQ(img.pixel(place.center()), QColor(230, 240, 251).rgb()) << n;
    }
}

} // namespace
} // namespace zem
