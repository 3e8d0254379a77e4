// Opening ".non" and ".xml" files wherever a puzzle is opened (ReadPuzzle): the model is
// filled as a new puzzle whose save goes to a ".pz3" beside the original.
#include "recording_presenter.h"

#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_model.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zem {
namespace {

// Fixture for tests that drive ReadPuzzle through the shared model returned by puzzle(): each test
// gets its own temporary directory, a recorder for the messages shown, and a count of returns to
// the main menu.
class ImportReadPuzzleTest : public ::testing::Test {
protected:
    // The model is global, so it is reset here and again in TearDown; without that, a puzzle left
    // by one test would make another test's checks pass or fail.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        puzzle() = PuzzleModel{};
        SetReturnToMainMenuHook([this] { ++returnsToMainMenu; });
    }
    // The hook's lambda captures this, so it is removed before the fixture is destroyed and the
    // hook cannot outlive it.
    void TearDown() override
    {
        SetReturnToMainMenuHook({});
        puzzle() = PuzzleModel{};
    }
    // A failed open is only an EXPECT, so the path is still returned and the test goes on to fail
    // at the read instead.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    // QTemporaryDir deletes its directory with the fixture, so the files written and saved by a
    // test do not reach the next one.
    QTemporaryDir dir;
    // Holds every message the code under test shows; a successful open must leave it empty.
    test::RecordingPresenter messages;
    int returnsToMainMenu = 0;
};

// A 10 x 2 puzzle: row 0 is one block of 10 and row 1 is 1,1; columns 0 and 9 are 2 and the rest
// are 1. The goal is read row by row: ten 1s, then "1000000001". The title runs past 30 characters
// and the author past 16, so the truncations below can be seen.
const QByteArray kTenWide =
    "title \"A long title that goes well beyond thirty characters\"\n"
    "by \"An author with a long name\"\n"
    "width 10\nheight 2\n"
    "rows\n10\n1,1\n"
    "columns\n2\n1\n1\n1\n1\n1\n1\n1\n1\n2\n"
    "goal \"11111111111000000001\"\n";

TEST_F(ImportReadPuzzleTest, NonFileOpensAsANewPuzzleSavedBesideIt)
{
    const QString original = write(QStringLiteral("Ten.non"), kTenWide);
    // ReadPuzzle returns false on success; the malformed-file test expects true on failure.
    ASSERT_FALSE(ReadPuzzle(original));
    EXPECT_TRUE(messages.messages.empty());
    const PuzzleModel& m = puzzle();
    EXPECT_EQ(m.width, 10);
    EXPECT_EQ(m.height, 2);
    EXPECT_EQ(m.rowClueDepth, 5); // 10 columns: at least 5 row-clue slots
    EXPECT_EQ(m.columnClueDepth, 1);
    // The first argument is the clue slot and the second is the row: row 1 holds 1,1 and its slot
    // 2 is padded with 0.
    EXPECT_EQ(m.rowClue(0, 1), 1);
    EXPECT_EQ(m.rowClue(1, 1), 1);
    EXPECT_EQ(m.rowClue(2, 1), 0);
    EXPECT_EQ(m.columnClue(0, 0), 2);
    // The row comes first here: row 1, column 9 is the last character of the goal, which is '1'.
    EXPECT_EQ(m.solution(1, 9), 1);
    EXPECT_EQ(m.solution(1, 1), 0);
    // 12 is 10 filled cells in row 0 plus 1 + 1 in row 1.
    EXPECT_EQ(m.clueTotal, 12);
    // Truncated to 30 characters ("...well be"), and the author to 16 ("An author with a").
    EXPECT_EQ(m.answerComment, QStringLiteral("A long title that goes well be"));
    EXPECT_EQ(m.authorName, QStringLiteral("An author with a"));
    EXPECT_NE(m.authorIsMaker, 0);
    EXPECT_EQ(m.puzzlePath, dir.filePath(QStringLiteral("Ten.pz3")));
    EXPECT_FALSE(m.setPosition.inSet);
    EXPECT_FALSE(m.colourPuzzle);
    EXPECT_EQ(m.rowClueMarks.size(), size_t(10)); // height x RowClueDepth, all zero

    // A save goes to the ".pz3"; the original stays as it was, and the ".pz3" reads back.
    ASSERT_TRUE(WritePuzzle(m.puzzlePath, false, m.cellGrid, m.solutionGrid, m.rowClueMarks.data(),
                            m.columnClueMarks.data(), m.level, m.authorIsMaker, 0, -1));
    // Saving writes only to the ".pz3", so the ".non" still holds exactly the bytes written.
    QFile f(original);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kTenWide);
    // The clues are copied before the model is reset, then compared with what the ".pz3" gives
    // back.
    const std::vector<int16_t> clues = m.rowClues;
    puzzle() = PuzzleModel{};
    ASSERT_FALSE(ReadPuzzle(dir.filePath(QStringLiteral("Ten.pz3"))));
    EXPECT_EQ(puzzle().rowClues, clues);
}

TEST_F(ImportReadPuzzleTest, XmlFileOpensToo)
{
    const QString p = write(QStringLiteral("small.XML"),
                            "<puzzleset><puzzle><title>T</title>"
                            "<clues type=\"columns\"><line><count>1</count></line><line/></clues>"
                            "<clues type=\"rows\"><line><count>1</count></line></clues>"
                            "</puzzle></puzzleset>");
    ASSERT_FALSE(ReadPuzzle(p));
    // The width comes from the two column lines (the second is empty) and the height from the one
    // row line.
    EXPECT_EQ(puzzle().width, 2);
    EXPECT_EQ(puzzle().height, 1);
    EXPECT_EQ(puzzle().answerComment, QStringLiteral("T"));
    EXPECT_EQ(puzzle().puzzlePath, dir.filePath(QStringLiteral("small.pz3")));
    // No goal: an all-zero SolutionGrid, as for clues typed in.
    EXPECT_EQ(puzzle().solutionGrid, (std::vector<int16_t>{0, 0}));
}

TEST_F(ImportReadPuzzleTest, MalformedFileIsReportedWithItsLineAndLeavesNothingHalfRead)
{
    const QString p = write(QStringLiteral("bad.non"), "width 3\nheight 1\nrows\n1,x\ncolumns\n1\n0\n0\n");
    EXPECT_TRUE(ReadPuzzle(p));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("bad.non")));
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("4 行目")));
    EXPECT_EQ(messages.messages[0].style & 0x70, 16); // error style
    // A failed open returns to the main menu once and leaves the reset model untouched, width 0.
    EXPECT_EQ(returnsToMainMenu, 1);
    EXPECT_EQ(puzzle().width, 0);

    // A missing file is a file error like any other.
    messages.messages.clear();
    // A missing file is reported through the same single message, with no separate path.
    EXPECT_TRUE(ReadPuzzle(dir.filePath(QStringLiteral("none.xml"))));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("53")));
}

// Builds the save arguments from the model as it stands at the call: the cell and solution grids,
// both clue-mark arrays and the maker flag. The other fields keep their defaults.
PuzzleWriteArgs saveArgs()
{
    const PuzzleModel& m = puzzle();
    PuzzleWriteArgs a;
    a.cells = GridRef(m.cellGrid);
    a.solution = GridRef(m.solutionGrid);
    a.rowMarks = m.rowClueMarks.data();
    a.columnMarks = m.columnClueMarks.data();
    a.authorIsMaker = m.authorIsMaker;
    return a;
}

// Returns an empty array when the file cannot be opened, so a file that is missing never equals
// expected non-empty bytes.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ImportReadPuzzleTest, OpenedTwiceTheProgressComesBackFromItsPz3)
{
    const QString original = write(QStringLiteral("Ten.non"), kTenWide);
    ASSERT_FALSE(ReadPuzzle(original));
    EXPECT_EQ(puzzle().importedFrom, original);
    // The cell is changed so that reopening the ".non" can be shown to bring back saved progress
    // rather than a fresh grid.
    puzzle().cell(0, 3) = -1;
    QString created;
    // The first save creates the ".pz3", reports its path through created, and clears
    // importedFrom.
    ASSERT_TRUE(SaveOpenPuzzle(saveArgs(), &created));
    EXPECT_EQ(created, dir.filePath(QStringLiteral("Ten.pz3")));
    EXPECT_TRUE(puzzle().importedFrom.isEmpty());
    // Later saves go to the same file and say nothing about it.
    created.clear();
    ASSERT_TRUE(SaveOpenPuzzle(saveArgs(), &created));
    EXPECT_TRUE(created.isEmpty());

    puzzle() = PuzzleModel{};
    // Reopening the ".non" loads its ".pz3" instead of re-importing, and shows no message.
    ASSERT_FALSE(ReadPuzzle(original));
    EXPECT_EQ(puzzle().puzzlePath, dir.filePath(QStringLiteral("Ten.pz3")));
    EXPECT_TRUE(puzzle().importedFrom.isEmpty());
    EXPECT_EQ(puzzle().cell(0, 3), -1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ImportReadPuzzleTest, AnUnrelatedPz3OfTheSameNameIsNeverOverwritten)
{
    // "Ten.pz3" and "Ten-2.pz3" hold other puzzles (one of them a record the player keeps).
    const QString original = write(QStringLiteral("Ten.non"), kTenWide);
    // The 2 x 1 XML puzzle is imported and saved first, so "Ten.pz3" holds a puzzle that is not
    // "Ten.non".
    write(QStringLiteral("Ten.xml"),
                                   "<puzzleset><puzzle><clues type=\"columns\"><line><count>1</count></line>"
                                   "<line/></clues><clues type=\"rows\"><line><count>1</count></line></clues>"
                                   "</puzzle></puzzleset>");
    ASSERT_FALSE(ReadPuzzle(dir.filePath(QStringLiteral("Ten.xml"))));
    ASSERT_TRUE(SaveOpenPuzzle(saveArgs()));
    const QByteArray unrelated = bytesOf(dir.filePath(QStringLiteral("Ten.pz3")));
    write(QStringLiteral("Ten-2.pz3"), "not a puzzle at all");

    puzzle() = PuzzleModel{};
    ASSERT_FALSE(ReadPuzzle(original));
    // "Ten.pz3" holds another puzzle and "Ten-2.pz3" is not a puzzle, so the open picks "-3";
    // nothing is written until the save.
    EXPECT_EQ(puzzle().puzzlePath, dir.filePath(QStringLiteral("Ten-3.pz3")));
    EXPECT_EQ(puzzle().width, 10);
    // Someone makes Ten-3.pz3 before the first save: the save takes the next free name.
    write(QStringLiteral("Ten-3.pz3"), "made meanwhile");
    QString created;
    ASSERT_TRUE(SaveOpenPuzzle(saveArgs(), &created));
    // The name is checked again at save time, and since "-3" now exists the next number is taken.
    EXPECT_EQ(created, dir.filePath(QStringLiteral("Ten-4.pz3")));
    EXPECT_EQ(puzzle().puzzlePath, created);
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("Ten.pz3"))), unrelated);
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("Ten-2.pz3"))), QByteArray("not a puzzle at all"));
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("Ten-3.pz3"))), QByteArray("made meanwhile"));
    EXPECT_EQ(bytesOf(original), kTenWide);

    // Opened again, the import finds its own file among the others.
    puzzle() = PuzzleModel{};
    // Among "Ten.pz3", "-2" and "-3", only "-4" is taken as this import's file.
    ASSERT_FALSE(ReadPuzzle(original));
    EXPECT_EQ(puzzle().puzzlePath, dir.filePath(QStringLiteral("Ten-4.pz3")));
    EXPECT_TRUE(puzzle().importedFrom.isEmpty());
}

TEST_F(ImportReadPuzzleTest, CluesUpToTheLargestLineAreTaken)
{
    // 300 wide: one row filled whole, as published puzzles of that size have.
    QByteArray non = "width 300\nheight 1\nrows\n300\ncolumns\n";
    // One clue of 1 for each of the 300 columns.
    for (int c = 0; c < 300; ++c)
        non += "1\n";
    const QString p = write(QStringLiteral("wide.non"), non);
    // On failure the first message shown is streamed, so its text is in the test output.
    ASSERT_FALSE(ReadPuzzle(p)) << (messages.messages.empty() ? "" : messages.messages[0].text.toStdString());
    EXPECT_EQ(puzzle().rowClue(0, 0), 300);
    // Saved and read back, the clue stays whole.
    ASSERT_TRUE(SaveOpenPuzzle(saveArgs()));
    puzzle() = PuzzleModel{};
    // Reading the ".pz3" back checks that a clue of 300 is neither truncated nor rejected when
    // saved.
    ASSERT_FALSE(ReadPuzzle(dir.filePath(QStringLiteral("wide.pz3"))));
    EXPECT_EQ(puzzle().rowClue(0, 0), 300);
}

} // namespace
} // namespace zem
