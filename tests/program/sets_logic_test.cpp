// Puzzle sets through the list and navigation logic: stepping through a set, the entries of
// both list modes, the list's position and keys, the drop rule and the bundled-set copy.
#include "sets/puzzle_sets.h"
#include "puzzle/file_error.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"

#include "puzzle_fixtures.h"
#include "recording_presenter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zem;
using namespace zem::test;

namespace {

// Each test gets a temporary puzzle root whose name holds non-ASCII characters. The shared puzzle
// model is reset before and after the test, so no state leaks between tests. An empty
// return-to-main-menu hook is installed, then cleared in TearDown. RecordingPresenter collects
// every message the code under test shows.
class SetsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // puzzle() is shared by all the code under test, and tests check its fields directly.
        puzzle() = PuzzleModel{};
        SetReturnToMainMenuHook([] {});
        root = dir.path() + QStringLiteral("/パズル");
        QDir().mkpath(root);
    }
    void TearDown() override
    {
        SetReturnToMainMenuHook({});
        puzzle() = PuzzleModel{};
    }
    // A set folder with `count` puzzles titled "p1", "p2", ...; puzzle n solved by the players in masks[n].
    QString makeSet(const QString& folderName, const QString& header, int current, int count,
                    const std::vector<uint16_t>& masks = {})
    {
        // The folder path keeps a trailing slash, because the set and puzzle file names are
        // appended straight to it.
        const QString folder = root + u'/' + folderName + u'/';
        QDir().mkpath(folder);
        EXPECT_FALSE(WriteSetFileData(folder + SetFileName(QStringLiteral("q")),
                                      PuzzleSetFile{header, QStringLiteral("q"), current, count})
                         .failed());
        // Puzzles are numbered from 1, so masks[n - 1] belongs to puzzle n. Puzzles past the end
        // of masks get no solved marks.
        for (int n = 1; n <= count; ++n) {
            PuzzleModel m = samplePuzzle();
            // The hint comment is what the list later reads back as each puzzle's title.
            m.hintComment = QStringLiteral("p%1").arg(n);
            m.solvedByMask = n <= int(masks.size()) ? masks[size_t(n - 1)] : 0;
            PuzzleWriteArgs args;
            args.isNew = false; // a new file would drop the solved marks
            // n % 6 gives levels 1 to 5 for puzzles 1 to 5, and 0 for puzzle 6 and for 12.
            args.level = n % 6;
            args.cells = m.cellGrid;
            args.solution = m.solutionGrid;
            // PuzzleFileName pads the number to three digits, for example q006.pz3.
            QFile f(folder + PuzzleFileName(QStringLiteral("q"), n));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(EncodePuzzle(m, args, 0));
        }
        return folder + SetFileName(QStringLiteral("q"));
    }
    // Set files use CRLF line ends. The tests read index 4 as the current number and index 6 as
    // the count.
    static QStringList setFileLines(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    }

    // The temporary folder and everything written into it are removed when the fixture is
    // destroyed.
    QTemporaryDir dir;
    QString root;
    RecordingPresenter messages;
};

} // namespace

TEST_F(SetsFolder, NextOnFiveOfTwelveRewritesLineFiveAndOpensSix)
{
    // The set starts at puzzle 5 of 12.
    const QString setPath = makeSet(QStringLiteral("animals"), QStringLiteral("Zemlitta Grid File Header Animals"), 5, 12);
    // As the asserts use it, ReadPuzzle returns a false value on success. Given a set file, it
    // opens the set's current puzzle.
    ASSERT_FALSE(ReadPuzzle(setPath));
    ASSERT_EQ(puzzle().hintComment, QStringLiteral("p5"));
    // Marking the puzzle changed lets the test confirm StepInSet clears the flag.
    puzzle().puzzleChanged = true;

    // StepInSet rewrites the current number in the set file and returns the path and number to
    // open. The caller then calls ReadPuzzle itself.
    const SetStep next = StepInSet(1);
    EXPECT_EQ(next.setFilePath, setPath);
    EXPECT_EQ(next.number, 6);
    EXPECT_FALSE(puzzle().puzzleChanged);
    const QStringList lines = setFileLines(setPath);
    ASSERT_GE(lines.size(), 9);
    // Numbers are written with a leading space. The header and count lines stay as they were.
    EXPECT_EQ(lines[4], QStringLiteral(" 6"));
    EXPECT_EQ(lines[6], QStringLiteral(" 12"));
    EXPECT_EQ(lines[0], QStringLiteral("Zemlitta Grid File Header Animals"));
    // Only this read moves the model to puzzle 6. StepInSet alone does not change currentNumber.
    ASSERT_FALSE(ReadPuzzle(next.setFilePath, next.number));
    EXPECT_TRUE(puzzle().puzzlePath.endsWith(QStringLiteral("/q006.pz3")));
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("p6"));
    EXPECT_EQ(puzzle().setPosition.currentNumber, 6);

    // And back again.
    const SetStep back = StepInSet(-1);
    ASSERT_FALSE(ReadPuzzle(back.setFilePath, back.number));
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("p5"));
    // Stepping back writes " 5" again, and neither step shows a message.
    EXPECT_EQ(setFileLines(setPath)[4], QStringLiteral(" 5"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SetsFolder, NoStepPastEitherEndOrOutsideASet)
{
    // The set is already at its last puzzle, 12 of 12.
    const QString setPath = makeSet(QStringLiteral("s"), QStringLiteral("Zemlitta Grid File Header S"), 12, 12);
    ASSERT_FALSE(ReadPuzzle(setPath));
    EXPECT_TRUE(StepInSet(1).isEmpty());
    EXPECT_EQ(setFileLines(setPath)[4], QStringLiteral(" 12"));
    // Opening a numbered puzzle file directly leaves the model outside any set, so both directions
    // then return an empty step.
    ASSERT_FALSE(ReadPuzzle(puzzle().setPosition.folderAndBase + QStringLiteral("001.pz3")));
    EXPECT_FALSE(puzzle().setPosition.inSet);
    EXPECT_TRUE(StepInSet(-1).isEmpty());
    EXPECT_TRUE(StepInSet(1).isEmpty());
}

TEST_F(SetsFolder, StepGoesOnWhenTheSetFileCannotBeRewritten)
{
    const QString setPath = makeSet(QStringLiteral("s"), QStringLiteral("Zemlitta Grid File Header S"), 2, 3);
    ASSERT_FALSE(ReadPuzzle(setPath));
    // Writing the set file fails (its path names a missing folder): the step still opens
    // puzzle 3, although the set file on disk still says 2.
    puzzle().setPosition.setFilePath = root + QStringLiteral("/s/gone/q###.ps3");
    const SetStep next = StepInSet(1);
    // The failed write shows exactly one message, yet a step is still returned.
    EXPECT_EQ(messages.messages.size(), 1u);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(setFileLines(setPath)[4], QStringLiteral(" 2"));
    EXPECT_EQ(next.number, 3);
    EXPECT_EQ(puzzle().setPosition.currentNumber, 2); // nothing moves before the read
    ASSERT_FALSE(ReadPuzzle(next.setFilePath, next.number));
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("p3"));
    EXPECT_EQ(puzzle().setPosition.currentNumber, 3);
}

TEST_F(SetsFolder, SetModeTitlesAndInvalidSets)
{
    // Folder names start with letters so the scan order is known. The set titles are taken from
    // the headers.
    makeSet(QStringLiteral("a-animals"), QStringLiteral("Zemlitta Grid File Header Animals"), 1, 1);
    makeSet(QStringLiteral("b-comma"), QStringLiteral("Zemlitta Grid File Header Cats, dogs"), 1, 1);
    // "Zemlitta Grid File Header " is 26 characters. A title is the text after those 26, ending at
    // the first comma. A header of 26 characters or fewer makes the set invalid, as does a folder
    // with no set file.
    makeSet(QStringLiteral("c-short"), QStringLiteral("Zemlitta Grid File Header"), 1, 1);
    makeSet(QStringLiteral("d-exact"), QStringLiteral("Zemlitta Grid File Header "), 1, 1); // 26 characters
    QDir().mkpath(root + QStringLiteral("/e-empty"));
    makeSet(QStringLiteral("f-again"), QStringLiteral("Zemlitta Grid File Header Animals"), 1, 1);

    // One entry is made per subfolder, in folder-name order, as the indexes below show.
    const std::vector<PuzzleListEntry> e = ScanPuzzleSets(root);
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].title, QStringLiteral("Animals"));
    EXPECT_TRUE(e[0].valid);
    EXPECT_EQ(e[1].title, QStringLiteral("Cats"));
    // An invalid entry gets the shared invalid title, is marked not valid and has no set file
    // path, so it cannot be opened.
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(e[size_t(i)].title, InvalidSetTitle()) << i;
        EXPECT_FALSE(e[size_t(i)].valid) << i;
        EXPECT_TRUE(e[size_t(i)].setFilePath.isEmpty()) << i;
    }
    // The last entry with the remembered name is selected; an unknown name selects the first.
    EXPECT_EQ(SelectedSetIndex(e, QStringLiteral("Animals")), 5);
    EXPECT_EQ(SelectedSetIndex(e, QStringLiteral("Cats")), 1);
    EXPECT_EQ(SelectedSetIndex(e, QStringLiteral("Birds")), 0);
    // A root that does not exist gives no entries at all.
    EXPECT_TRUE(ScanPuzzleSets(root + QStringLiteral("/none")).empty());
}

TEST_F(SetsFolder, PuzzleModeReadsTitlesAndSolvedMarks)
{
    // The masks apply to puzzles 1 to 3, which become entries 0 to 2.
    const QString setPath = makeSet(QStringLiteral("s"), QStringLiteral("Zemlitta Grid File Header S"), 12, 12,
                                    {0, 0b0101, 0b1000});
    // Puzzle 4 is deleted and puzzle 5 is overwritten with bytes that cannot be read as a puzzle.
    QFile::remove(root + QStringLiteral("/s/q004.pz3"));
    QFile broken(root + QStringLiteral("/s/q005.pz3"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a puzzle");
    broken.close();

    // ReadPuzzleEntries takes the folder plus base name and a count. It returns one entry per
    // number even when a file is missing or unreadable.
    const std::vector<PuzzleListEntry> e = ReadPuzzleEntries(root + QStringLiteral("/s/q"), 12);
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e[0].title, QStringLiteral("p1"));
    EXPECT_EQ(e[1].solvedByMask, 0b0101);
    EXPECT_EQ(e[2].solvedByMask, 0b1000);
    EXPECT_EQ(e[11].title, QStringLiteral("p12"));
    for (int i : {3, 4}) { // missing and unreadable: no title, no marks
        EXPECT_TRUE(e[size_t(i)].title.isEmpty());
        EXPECT_EQ(e[size_t(i)].solvedByMask, 0);
        EXPECT_TRUE(PuzzleEntryFacts(e[size_t(i)]).isEmpty());
    }
}

// QuickStart offers a generated puzzle once every bundled puzzle is solved, by any player.
TEST_F(SetsFolder, EveryBundledPuzzleSolved)
{
    // Only the bundled folder's subfolder names matter here. Each one is checked against the set
    // of the same name under root, so the user's own set is never looked at.
    const QString bundled = dir.path() + QStringLiteral("/bundled");
    for (const char* name : {"a", "b"})
        QDir().mkpath(bundled + u'/' + QString::fromLatin1(name));
    // Any bit counts as solved, so 0b0100 marks a puzzle solved just as 1 does.
    makeSet(QStringLiteral("a"), QStringLiteral("Zemlitta Grid File Header A"), 1, 3, {1, 0b0100, 1});
    makeSet(QStringLiteral("b"), QStringLiteral("Zemlitta Grid File Header B"), 1, 2, {1, 0});
    // A set of the player's own does not count.
    makeSet(QStringLiteral("own"), QStringLiteral("Zemlitta Grid File Header Own"), 1, 1, {0});
    EXPECT_FALSE(EveryBundledPuzzleSolved(bundled, root)); // b's second puzzle is open
    // Rewriting set b solves its second puzzle by another player, and every bundled puzzle now
    // counts as solved.
    makeSet(QStringLiteral("b"), QStringLiteral("Zemlitta Grid File Header B"), 1, 2, {1, 0b1000});
    EXPECT_TRUE(EveryBundledPuzzleSolved(bundled, root));
    QFile::remove(root + QStringLiteral("/a/q002.pz3")); // a copy that is missing is not solved
    EXPECT_FALSE(EveryBundledPuzzleSolved(bundled, root));
    // A bundled folder that does not exist gives false, not true.
    EXPECT_FALSE(EveryBundledPuzzleSolved(dir.path() + QStringLiteral("/none"), root));
}

TEST_F(SetsFolder, PuzzleModeShowsSizeAndLevelBesideTheTitle)
{
    // Seven puzzles give levels 1 to 5, then 0 for puzzle 6. Puzzle 7 is about to be cut short.
    makeSet(QStringLiteral("s"), QStringLiteral("Zemlitta Grid File Header S"), 1, 7);
    // A file cut short after its texts still shows its title, without size or level.
    QFile cut(root + QStringLiteral("/s/q007.pz3"));
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Dropping the last 10 bytes keeps the texts, so the title is still read, but the size and
    // level are lost. Such an entry shows width 0, empty facts and a tooltip holding only the
    // title.
    ASSERT_TRUE(cut.resize(cut.size() - 10));
    cut.close();

    const std::vector<PuzzleListEntry> e = ReadPuzzleEntries(root + QStringLiteral("/s/q"), 7);
    ASSERT_EQ(e.size(), 7u);
    for (int n = 1; n <= 5; ++n) {
        // The sample puzzle is 4 wide and 3 high, and puzzle n has level n here.
        EXPECT_EQ(e[size_t(n - 1)].width, 4) << n;
        EXPECT_EQ(e[size_t(n - 1)].height, 3) << n;
        EXPECT_EQ(e[size_t(n - 1)].level, n) << n;
    }
    EXPECT_EQ(PuzzleEntryFacts(e[1]), QStringLiteral("4×3 易"));
    EXPECT_EQ(PuzzleEntryFacts(e[4]), QStringLiteral("4×3 激難"));
    // Puzzle 6 has level 0, so only the size is shown.
    EXPECT_EQ(PuzzleEntryFacts(e[5]), QStringLiteral("4×3")); // level 0: not set, not shown
    EXPECT_EQ(PuzzleEntryTooltip(e[2]), QStringLiteral("p3\n大きさ：4 × 3　レベル：★★★☆☆ 標準"));
    EXPECT_EQ(e[6].title, QStringLiteral("p7"));
    EXPECT_EQ(e[6].width, 0);
    EXPECT_TRUE(PuzzleEntryFacts(e[6]).isEmpty());
    EXPECT_EQ(PuzzleEntryTooltip(e[6]), QStringLiteral("p7"));
}

TEST(SetsList, TwelvePuzzlesAtNumberTwelveShowTopTwoAndTheLastRow)
{
    // The list shows ten rows, 0 to 9, and showNumber is 1-based. In these cases top becomes
    // max(0, index - 9). Number 12 is index 11, so top is 2 and row is 9. Number 10 gives top 0,
    // number 11 gives top 1, and number 3 gives top 0 with row 2.
    PuzzleListPosition pos(12);
    pos.showNumber(12);
    EXPECT_EQ(pos.top(), 2);
    EXPECT_EQ(pos.row(), 9);
    EXPECT_FALSE(pos.canDown());
    pos.showNumber(10);
    EXPECT_EQ(pos.top(), 0);
    EXPECT_EQ(pos.row(), 9);
    pos.showNumber(11);
    EXPECT_EQ(pos.top(), 1);
    EXPECT_EQ(pos.row(), 9);
    pos.showNumber(3);
    EXPECT_EQ(pos.top(), 0);
    EXPECT_EQ(pos.row(), 2);
}

TEST(SetsList, PageKeys)
{
    // Each case is the count, the starting top, an unused row, the key (true for Page Down) and
    // the expected top.
    struct Case { int count, top, row; bool down; int wantTop; };
    // The page keys move top by five, clamped between 0 and count - 10, and keep row 9. For 30
    // entries, top 17 would reach 22, so it clamps to 20.
    const Case cases[] = {
        {30, 0, 0, true, 5},    // plenty below: five down
        {30, 15, 3, true, 20},  // exactly 15 left from top: count - 10 = top + 5
        {30, 17, 3, true, 20},  // fewer than 16 left: to count - 10
        {30, 20, 3, true, 20},  // at the end: nothing
        {9, 0, 3, true, 0},     // fewer than ten entries: nothing
        {10, 0, 3, true, 0},    // ten entries fit: at the end already
        {30, 20, 3, false, 15}, // up by five
        {30, 6, 3, false, 1},
        {30, 5, 3, false, 0},   // below 6: to 0
        {30, 2, 3, false, 0},
    };
    for (const Case& c : cases) {
        PuzzleListPosition pos(c.count);
        // showIndex(top + 9) places the wanted top with the selection on row 9.
        pos.showIndex(c.top + 9); // top = c.top, row 9
        // Cases where top + 9 lies past the last entry cannot be set up this way and are skipped.
        if (c.top + 9 >= c.count)
            continue;
        ASSERT_EQ(pos.top(), c.top);
        if (c.down)
            pos.pageDown();
        else
            pos.pageUp();
        EXPECT_EQ(pos.top(), c.wantTop) << c.count << " " << c.top << " " << c.down;
        EXPECT_EQ(pos.row(), 9);
    }
}

TEST(SetsList, HomeAndEndGoToTheFirstAndLastEntry)
{
    PuzzleListPosition pos(30);
    pos.showIndex(14);
    // End selects the last entry, 29, with top at count - 10 = 20 and the selection on row 9. Home
    // returns to entry 0 with top 0.
    pos.end();
    EXPECT_EQ(pos.selected(), 29);
    EXPECT_EQ(pos.top(), 20);
    EXPECT_EQ(pos.row(), 9);
    pos.home();
    EXPECT_EQ(pos.selected(), 0);
    EXPECT_EQ(pos.top(), 0);
    PuzzleListPosition shortList(4);
    // With four entries, End leaves top at 0 and selects row 3.
    shortList.end();
    EXPECT_EQ(shortList.top(), 0);
    EXPECT_EQ(shortList.row(), 3);
    // An empty list keeps selection 0 for both End and Home.
    PuzzleListPosition empty(0);
    empty.end();
    empty.home();
    EXPECT_EQ(empty.selected(), 0);
}

TEST(SetsList, ArrowsScrollAtTheEdgesAndStopAtTheEnds)
{
    PuzzleListPosition pos(12);
    pos.showIndex(0);
    EXPECT_FALSE(pos.canUp());
    // Up at entry 0 does nothing. Down moves the row until row 9 is reached; after that each step
    // scrolls top by one.
    pos.up();
    EXPECT_EQ(pos.selected(), 0);
    for (int i = 0; i < 9; ++i)
        pos.down();
    EXPECT_EQ(pos.top(), 0);
    EXPECT_EQ(pos.row(), 9);
    pos.down(); // bottom row: the list scrolls
    EXPECT_EQ(pos.top(), 1);
    EXPECT_EQ(pos.row(), 9);
    pos.down();
    // With 12 entries, entry 11 is the last, and top stops at 2.
    pos.down(); // past the last entry: nothing
    EXPECT_EQ(pos.selected(), 11);
    EXPECT_EQ(pos.top(), 2);
    for (int i = 0; i < 9; ++i)
        pos.up();
    EXPECT_EQ(pos.row(), 0);
    pos.up(); // top row: the list scrolls
    EXPECT_EQ(pos.top(), 1);
    EXPECT_EQ(pos.row(), 0);

    // Rows past the last entry of a short list cannot be picked; dragging scrolls one step.
    PuzzleListPosition shortList(4);
    // Row 6 of a four-entry list has no entry, so it is refused.
    EXPECT_FALSE(shortList.selectRow(6));
    EXPECT_TRUE(shortList.selectRow(3));
    EXPECT_EQ(shortList.selected(), 3);
    PuzzleListPosition longList(14);
    // Each drag scrolls top by one, up to count - 10 = 4 for 14 entries. Dragging down leaves the
    // selection on row 9, which is entry 4 + 9 = 13. Dragging up puts it on row 0.
    longList.dragScroll(1);
    longList.dragScroll(1);
    EXPECT_EQ(longList.top(), 2);
    longList.dragScroll(1);
    longList.dragScroll(1);
    longList.dragScroll(1); // 14 entries: top stops at 4
    EXPECT_EQ(longList.top(), 4);
    EXPECT_EQ(longList.selected(), 13);
    longList.dragScroll(-1);
    EXPECT_EQ(longList.top(), 3);
    EXPECT_EQ(longList.row(), 0);
}

TEST(SetsDrop, OnlyOneExistingPuzzleOrSetFile)
{
    QTemporaryDir dir;
    // Opening the file for writing creates it empty, and the file closes when the QFile goes out
    // of scope.
    auto touch = [&](const QString& name) {
        QFile f(dir.path() + u'/' + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    const QString pz3 = touch(QStringLiteral("a001.pz3"));
    const QString ps3 = touch(QStringLiteral("a###.PS3"));
    const QString mo3 = touch(QStringLiteral("drawing.mo3"));
    const QString non = touch(QStringLiteral("cat.non"));
    const QString xml = touch(QStringLiteral("library.XML"));
    const QString txt = touch(QStringLiteral("notes.txt"));
    QDir().mkpath(dir.path() + QStringLiteral("/folder.pz3"));
    struct Case { QStringList paths; bool accepted; };
    // Only a list of one existing regular file is accepted. Its extension must be pz3, ps3, non or
    // xml, in any letter case. A directory named like a puzzle, a missing path and an empty list
    // or path are all refused.
    const Case cases[] = {
        {{pz3}, true},
        {{ps3}, true},
        {{pz3, ps3}, false},                                 // two files
        {{mo3}, false},                                      // a drawing
        {{non}, true},                                       // imported formats
        {{xml}, true},
        {{txt}, false},
        {{dir.path() + QStringLiteral("/gone.pz3")}, false}, // missing
        {{dir.path() + QStringLiteral("/folder.pz3")}, false},
        {{}, false},
        {{QString()}, false},                                // not a local file
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptsDroppedFiles(c.paths), c.accepted) << c.paths.join(u';').toStdString();
}

TEST(SetsBundled, CopiesMissingSetsAndKeepsTheUsersProgress)
{
    QTemporaryDir dir;
    // Each bundled set folder holds a single set file, and the user folder does not exist before
    // the first copy.
    const QString bundled = dir.path() + QStringLiteral("/data/パズル");
    const QString user = dir.path() + QStringLiteral("/user/パズル");
    for (const char* set : {"01-a", "02-b"}) {
        QDir().mkpath(bundled + u'/' + QString::fromLatin1(set));
        QFile f(bundled + u'/' + QString::fromLatin1(set) + QStringLiteral("/x###.ps3"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bundled");
    }
    // The first call copies both sets and, as the later checks show, creates the user folder.
    EXPECT_EQ(CopyBundledSets(bundled, user).copied, 2);
    QFile progress(user + QStringLiteral("/01-a/x###.ps3"));
    ASSERT_TRUE(progress.open(QIODevice::WriteOnly | QIODevice::Truncate));
    progress.write("played");
    progress.close();
    // Deleting 02-b while 01-a holds changed contents checks that only missing sets are copied
    // again. A set already in place is left as it is.
    QDir(user + QStringLiteral("/02-b")).removeRecursively();

    EXPECT_EQ(CopyBundledSets(bundled, user).copied, 1); // only the missing one
    QFile kept(user + QStringLiteral("/01-a/x###.ps3"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("played"));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/02-b/x###.ps3")));
    // A bundled folder that does not exist copies nothing.
    EXPECT_EQ(CopyBundledSets(dir.path() + QStringLiteral("/nothing"), user).copied, 0);
}
