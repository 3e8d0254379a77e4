// The puzzle-list window: set mode to puzzle mode, keys, buttons' states, choosing and the
// delayed close, and the play window's set commands (Next through the command table).
#include "chrome/vel_button.h"
#include "play/menu_table.h"
#include "play/play_window.h"
#include "sets/puzzle_list_window.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "puzzle/settings.h"

#include "puzzle_fixtures.h"
#include "recording_presenter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

using namespace zem;
using namespace zem::test;

namespace {

// Each test gets its own temporary folder holding a root with a non-ASCII name. The shared puzzle
// model is reset before and after each test, and the tests count the user messages gathered in
// messages.
class ListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting the global model keeps one test's puzzle from leaking into the next.
        puzzle() = PuzzleModel{};
        root = dir.path() + QStringLiteral("/パズル");
    }
    void TearDown() override { puzzle() = PuzzleModel{}; }
    // Writes a set file with base name "k" and puzzle files numbered 1 to count. Each puzzle's
    // hint comment is "N 番", so a test can tell which puzzle is loaded. Returns the set file's
    // path.
    QString makeSet(const QString& name, const QString& title, int current, int count)
    {
        const QString folder = root + u'/' + name + u'/';
        QDir().mkpath(folder);
        // EXPECT is used rather than ASSERT because gtest allows ASSERT only in functions that
        // return void, and this helper returns a path.
        EXPECT_FALSE(WriteSetFileData(folder + SetFileName(QStringLiteral("k")),
                                      PuzzleSetFile{SetHeaderForTitle(title), QStringLiteral("k"), current, count})
                         .failed());
        for (int n = 1; n <= count; ++n) {
            PuzzleModel m = samplePuzzle();
            m.hintComment = QStringLiteral("%1 番").arg(n);
            PuzzleWriteArgs args;
            args.isNew = true;
            args.solution = m.solutionGrid;
            QFile f(folder + PuzzleFileName(QStringLiteral("k"), n));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(EncodePuzzle(m, args, 0));
        }
        return folder + SetFileName(QStringLiteral("k"));
    }
    // Sends only a key press straight to the widget, with no release.
    static void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }

    QTemporaryDir dir;
    QString root;
    RecordingPresenter messages;
};

} // namespace

TEST_F(ListWindow, SetModeThenPuzzleModeThenChoose)
{
    makeSet(QStringLiteral("a"), QStringLiteral("Animals"), 1, 3);
    const QString setPath = makeSet(QStringLiteral("b"), QStringLiteral("Birds"), 12, 12);
    // This folder has no set file. It still shows as a third entry, but it cannot be chosen.
    QDir().mkpath(root + QStringLiteral("/c-broken"));
    // The stored name "Birds" makes the list open with entry 1 selected.
    settings().writeText(Setting::PuzzleSetName, QStringLiteral("Birds"));

    PuzzleListWindow list;
    list.showSets(root);
    EXPECT_EQ(list.title(), QStringLiteral("パズルセットの選択"));
    EXPECT_EQ(list.captionText(), SetListCaption());
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.position().selected(), 1);
    EXPECT_TRUE(list.chooseButton()->isEnabled());
    key(&list, Qt::Key_Down); // the invalid set cannot be chosen
    EXPECT_EQ(list.position().selected(), 2);
    EXPECT_FALSE(list.chooseButton()->isEnabled());
    // At the last entry the down button is disabled as well.
    EXPECT_FALSE(list.downButton()->isEnabled());
    key(&list, Qt::Key_Up);
    EXPECT_TRUE(list.upButton()->isEnabled());

    // Choosing Birds keeps its name in the settings and switches the window to puzzle mode.
    list.choose();
    EXPECT_EQ(settings().readText(Setting::PuzzleSetName), QStringLiteral("Birds"));
    EXPECT_EQ(list.mode(), PuzzleListWindow::Mode::Puzzles);
    EXPECT_EQ(list.title(), QStringLiteral("パズルの選択"));
    EXPECT_EQ(list.captionText(), PuzzleListCaption());
    EXPECT_EQ(list.set().folderAndBase, root + QStringLiteral("/b/k"));
    // Top 2 plus row 9 gives index 11, which is puzzle 12, the set's current number.
    EXPECT_EQ(list.position().top(), 2); // number 12 of 12
    EXPECT_EQ(list.position().row(), 9);
    EXPECT_EQ(list.entries()[11].title, QStringLiteral("12 番"));
    EXPECT_FALSE(list.chosen());

    // PageUp moves the top to 0. The Up key then selects index 8, so PageUp had left the selection
    // at index 9, the same row 9.
    key(&list, Qt::Key_PageUp);
    EXPECT_EQ(list.position().top(), 0);
    key(&list, Qt::Key_Up);
    EXPECT_EQ(list.position().selected(), 8);
    // Choosing index 8 sets the current number to 9, both in memory and in the set file, and
    // leaves the header unchanged.
    list.choose();
    EXPECT_TRUE(list.chosen());
    EXPECT_TRUE(list.closing());
    EXPECT_EQ(list.set().currentNumber, 9);
    PuzzleSetFile back;
    ASSERT_FALSE(ReadSetFile(setPath, back).failed());
    EXPECT_EQ(back.currentNumber, 9);
    EXPECT_EQ(back.header, SetHeaderForTitle(QStringLiteral("Birds")));

    // The window closes by itself a quarter of a second later.
    bool finished = false;
    QObject::connect(&list, &PuzzleListWindow::finished, [&] { finished = true; });
    QElapsedTimer t;
    t.start();
    // Events are processed for up to 2 s. Needing at least 150 ms shows the close was delayed and
    // did not happen at once.
    while (!finished && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(finished);
    EXPECT_GE(t.elapsed(), 150);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ListWindow, WheelOverTheListMovesTheSelectionAndScrolls)
{
    const QString setPath = makeSet(QStringLiteral("a"), QStringLiteral("Animals"), 1, 14);
    PuzzleSetFile set;
    ASSERT_FALSE(ReadSetFile(setPath, set).failed());
    // The position is built by hand from the set file as the play side would hold it. With current
    // number 1 the selection starts at index 0.
    SetPosition pos;
    pos.inSet = true;
    pos.setFilePath = setPath;
    pos.folderAndBase = root + QStringLiteral("/a/k");
    pos.header = set.header;
    pos.baseName = set.baseName;
    pos.currentNumber = 1;
    pos.count = 14;
    PuzzleListWindow list;
    list.showPuzzles(pos);
    // The window is shown so that listArea has its laid-out size when the wheel's position is
    // taken from it.
    list.show();
    ASSERT_EQ(list.position().selected(), 0);

    // The wheel over the list.
    auto wheel = [&](int delta) {
        const QPointF at(list.listArea()->width() / 2.0, list.listArea()->height() / 2.0);
        // The vertical angle delta is the second value of the delta point; in Qt, 120 is one
        // notch.
        QWheelEvent e(at, list.listArea()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.listArea(), &e);
    };
    for (int i = 0; i < 11; ++i)
        wheel(-120); // towards the user: down the list
    EXPECT_EQ(list.position().selected(), 11);
    // Eleven notches down select index 11, and the list scrolls to top 2 to keep it in view.
    EXPECT_EQ(list.position().top(), 2); // scrolled to keep the selection in view
    wheel(120);
    EXPECT_EQ(list.position().selected(), 10);
    // A fine-grained wheel moves once its steps make a notch.
    wheel(60);
    EXPECT_EQ(list.position().selected(), 10);
    wheel(60);
    EXPECT_EQ(list.position().selected(), 9);
    for (int i = 0; i < 20; ++i)
        wheel(-120);
    // Twenty notches from index 9 would go past the end, but the selection stops at index 13.
    EXPECT_EQ(list.position().selected(), 13); // stops at the last entry
}

TEST_F(ListWindow, PlayWindowStepsThroughTheSet)
{
    const QString setPath = makeSet(QStringLiteral("s"), QStringLiteral("Steps"), 5, 12);
    // The command table is built with the application title before the play window is created, as
    // in the refused-file test.
    menuTable().build(APPLICATION_TITLE, 5);
    PlayWindow w;
    // Opening the set path loads the set's current puzzle, number 5.
    ASSERT_TRUE(w.openPuzzlePath(setPath));
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("5 番"));
    w.runCommand(Cmd::NextPuzzle);
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("6 番"));
    // The puzzle file's name is the base name followed by a three-digit, zero-padded number.
    EXPECT_TRUE(puzzle().puzzlePath.endsWith(QStringLiteral("k006.pz3")));
    EXPECT_TRUE(w.playing());
    // Two steps back from 6 reach 4, and the set file then records 4 as current.
    w.runCommand(Cmd::PreviousPuzzle);
    w.runCommand(Cmd::PreviousPuzzle);
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("4 番"));
    PuzzleSetFile back;
    ASSERT_FALSE(ReadSetFile(setPath, back).failed());
    EXPECT_EQ(back.currentNumber, 4);

    // A refused drop leaves the open puzzle's path alone.
    const QString before = puzzle().puzzlePath;
    // Dropping a file that does not exist returns false and leaves the puzzle's path unchanged.
    EXPECT_FALSE(w.dropFile(dir.path() + QStringLiteral("/gone.pz3")));
    EXPECT_EQ(puzzle().puzzlePath, before);
    w.closeWithoutQuestions();
}

namespace {
// Keeps processing events until ms have passed, so that delayed opens run before the checks that
// follow.
void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}
// Gives an empty array if the file cannot be opened, so a comparison with the refused bytes then
// fails.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST_F(ListWindow, ARefusedFileNeverBecomesTheSaveTarget)
{
    const QString setPath = makeSet(QStringLiteral("s"), QStringLiteral("Steps"), 5, 12);
    // Puzzles 6 and 9 of the set, and a loose file, have dimensions the reader refuses; that
    // refusal keeps the puzzle on screen playing.
    const QByteArray refused = rawPuzzleFile(0, 3, 1, 1, {}, {}, 0);
    for (const QString& name : {QStringLiteral("s/k006.pz3"), QStringLiteral("s/k009.pz3"), QStringLiteral("bad.pz3")}) {
        QFile f(root + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(refused);
    }
    const QString bad = root + QStringLiteral("/bad.pz3");
    menuTable().build(APPLICATION_TITLE, 5);
    PlayWindow w;
    ASSERT_TRUE(w.openPuzzlePath(setPath));
    const QString played = puzzle().puzzlePath;
    ASSERT_TRUE(played.endsWith(QStringLiteral("k005.pz3")));

    // Each entry pairs a label for failure messages with one way of opening a refused file.
    struct Path {
        const char* name;
        std::function<void()> open;
    };
    const Path paths[] = {
        {"open dialog", [&] { w.openPuzzlePath(bad); }},
        {"command line", [&] { w.setPendingOpenPath(bad); waitMs(300); }},
        {"drop", [&] { w.dropFile(bad); waitMs(300); }},
        {"set list", [&] { w.setPendingOpenPath(setPath, 9); waitMs(300); }},
        {"next", [&] { w.runCommand(Cmd::NextPuzzle); }},
    };
    for (const Path& p : paths) {
        messages.messages.clear();
        p.open();
        // Every way shows exactly one message and keeps puzzle 5 loaded and playing.
        EXPECT_EQ(messages.messages.size(), 1u) << p.name;
        EXPECT_EQ(puzzle().puzzlePath, played) << p.name;
        EXPECT_EQ(puzzle().setPosition.currentNumber, 5) << p.name;
        EXPECT_TRUE(w.playing()) << p.name;
    }

    // The save goes to the puzzle on screen; the refused files stay as they were.
    puzzle().cell(0, 0) = -1;
    // The cell is changed and the puzzle marked as changed, so Save writes the puzzle file.
    puzzle().puzzleChanged = true;
    messages.messages.clear();
    w.runCommand(Cmd::Save);
    EXPECT_TRUE(messages.messages.empty());
    // Both refused files stay byte for byte as written. The played file reads back with the
    // changed cell.
    EXPECT_EQ(bytesOf(bad), refused);
    EXPECT_EQ(bytesOf(root + QStringLiteral("/s/k009.pz3")), refused);
    PuzzleModel saved;
    ASSERT_EQ(ParsePuzzle(bytesOf(played), saved), PuzzleParse::Ok);
    EXPECT_EQ(saved.cell(0, 0), -1);
    w.closeWithoutQuestions();
}

TEST_F(ListWindow, SetCountsBeyondTheNamePatternAreRefusedAndLongListsReadLazily)
{
    struct Case {
        int32_t count;
        bool opens;
    };
    // Only 999 opens; 0, 1000 and the largest int32_t value are refused.
    const Case cases[] = {{0, false}, {999, true}, {1000, false}, {2147483647, false}};
    for (const Case& c : cases) {
        // Only puzzle 1 exists: the count alone decides.
        const QString name = QStringLiteral("n%1").arg(c.count);
        // makeSet writes only puzzle 1. The set file is then rewritten with the case's count, so
        // only the count differs between cases.
        const QString setPath = makeSet(name, QStringLiteral("Count %1").arg(c.count), 1, 1);
        ASSERT_FALSE(WriteSetFileData(setPath, PuzzleSetFile{SetHeaderForTitle(QStringLiteral("Count %1").arg(c.count)),
                                                            QStringLiteral("k"), 1, c.count})
                         .failed());
        messages.messages.clear();
        // ReadPuzzle returns true when the set is refused and false when it opens.
        EXPECT_EQ(ReadPuzzle(setPath), !c.opens) << c.count;
        if (!c.opens) {
            ASSERT_EQ(messages.messages.size(), 1u) << c.count;
            // A refusal shows one message, and it contains this error-number text.
            EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("エラー番号  50"))) << c.count;
            continue;
        }
        EXPECT_EQ(puzzle().setPosition.count, 999);

        // The list opens at once and reads only the rows it shows.
        PuzzleListWindow list;
        list.showPuzzles(puzzle().setPosition);
        ASSERT_EQ(list.entries().size(), 999u);
        // Entry 0 is read at once. Entry 1 has no puzzle file, so its title stays empty.
        EXPECT_FALSE(list.entries()[0].pending);
        EXPECT_EQ(list.entries()[0].title, QStringLiteral("1 番"));
        EXPECT_TRUE(list.entries()[1].title.isEmpty()); // missing puzzle files: no title
        // Entry 10 is still waiting to be read. After one PageDown, entry 14 has been read and
        // entry 15 has not.
        EXPECT_TRUE(list.entries()[10].pending);
        key(&list, Qt::Key_PageDown);
        EXPECT_FALSE(list.entries()[14].pending);
        EXPECT_TRUE(list.entries()[15].pending);
    }

    // Choosing the huge set in the set list is refused with the same message.
    PuzzleListWindow sets;
    // The stored name picks the set whose count is the largest int32_t value, so choose() acts on
    // that set.
    settings().writeText(Setting::PuzzleSetName, QStringLiteral("Count 2147483647"));
    sets.showSets(root);
    messages.messages.clear();
    sets.choose();
    // After the refusal the window stays in set mode.
    EXPECT_EQ(sets.mode(), PuzzleListWindow::Mode::Sets);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("エラー番号  50")));
    // The 999-puzzle set loaded above is cleared from the shared model.
    puzzle().Reset();
}
