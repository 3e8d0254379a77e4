/*
 * Checks how puzzle files are written and read, each test driving the real reader and writer
 * against files in a fresh temporary folder. The fixture resets the program-wide model and
 * installs a clock and a return-to-main-menu hook, so each test can fix elapsed time and count
 * menu returns. Messages shown to the user are captured by a recording presenter and checked for
 * exact text and icon. ReadPuzzle returns false on success and true on failure; when it fails it
 * leaves the previous model as it was. The last test feeds randomly damaged bytes to ParsePuzzle
 * and checks the invariants of every file it accepts.
 */
#include "puzzle_fixtures.h"
#include "recording_presenter.h"

#include "puzzle/file_io.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/set_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <random>
#include <sys/resource.h>

using namespace zem;
using namespace zem::test;

namespace {

// Shared fixture: a temporary folder, captured messages, a counter of main-menu returns and a
// settable clock value that the reader and writer see through the hooks.
class PuzzleFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every helper writes into this folder, so without a valid folder no test can run.
        ASSERT_TRUE(dir.isValid());
        puzzle() = PuzzleModel{};
        // The hooks capture this fixture; TearDown must clear them before the fixture is
        // destroyed, or a later test would call into a dead object.
        SetReturnToMainMenuHook([this] { ++returnsToMainMenu; });
        // The writer and reader take the time from this lambda, so changing now inside a test
        // changes the elapsed time stored or read back.
        SetPuzzleClock([this] { return now; });
    }
    void TearDown() override
    {
        // Empty functions uninstall both hooks; the model is reset again so no test leaks its
        // puzzle into the next.
        SetReturnToMainMenuHook({});
        SetPuzzleClock({});
        puzzle() = PuzzleModel{};
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        // Truncates any existing file of that name, so a loop can reuse one name for every case.
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readBytes(const QString& name) const
    {
        QFile f(path(name));
        // An unreadable or missing file gives an empty array, which the comparisons then treat as
        // different content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Saves the program-wide model as the play window does (not new, its own grids).
    bool saveModel(const QString& name, int playerNumber = -1, int32_t startTick = 0)
    {
        const PuzzleModel& m = puzzle();
        // The false argument marks the save as not new, so the cells, marks and records of the
        // model are written. The mark arrays are passed as raw pointers into the model's vectors.
        return WritePuzzle(path(name), false, m.cellGrid, m.solutionGrid, m.rowClueMarks.data(),
                           m.columnClueMarks.data(), m.level, m.authorIsMaker, startTick, playerNumber);
    }

    QTemporaryDir dir;
    RecordingPresenter messages;
    int returnsToMainMenu = 0;
    // A non-zero start for the clock, so an elapsed time of zero can be told apart from the clock
    // value itself.
    int32_t now = 100000;
};

} // namespace

TEST_F(PuzzleFileTest, EveryFieldSurvivesAWriteAndARead)
{
    PuzzleModel m = samplePuzzle();
    m.cell(0, 0) = Cell::Black;
    m.cell(1, 2) = Cell::White;
    m.rowClueMark(0, 1) = ClueMark::ByPlayer;
    m.rowClueMark(2, 0) = ClueMark::ByCheck;
    m.columnClueMark(1, 3) = ClueMark::ByPlayer;
    // A non-zero solution value other than 1 makes the loaded puzzle count as a colour puzzle.
    m.solution(0, 0) = 7; // a colour puzzle
    m.hintComment = QStringLiteral("ねこ");
    m.answerComment = QStringLiteral("黒猫です");
    m.authorName = QStringLiteral("作者A");
    m.contestPass = QStringLiteral("pass-123");
    m.contestExpiry = 45123.5;
    m.authorIsMaker = -1;
    m.level = 4;
    m.solvedByMask = 0b0101;
    m.hallOfFame[0] = {QStringLiteral("一郎"), 61000, QStringLiteral("やった")};
    m.hallOfFame[1] = {QStringLiteral("二郎"), 95000, QString()};
    puzzle() = m;
    // Elapsed time is the clock minus the start tick: 250000 - 200000 = 50000, the value checked
    // after reading.
    now = 250000;
    ASSERT_TRUE(saveModel(QStringLiteral("all.pz3"), -1, 200000));
    EXPECT_TRUE(messages.messages.empty());

    puzzle() = PuzzleModel{};
    // Clearing the model first makes every matching field below come from the file, not from what
    // was left in memory.
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("all.pz3"))));
    const PuzzleModel& r = puzzle();
    EXPECT_EQ(r.width, 4);
    EXPECT_EQ(r.height, 3);
    EXPECT_EQ(r.rowClueDepth, 2);
    EXPECT_EQ(r.columnClueDepth, 2);
    EXPECT_EQ(r.rowClues, m.rowClues);
    EXPECT_EQ(r.columnClues, m.columnClues);
    EXPECT_EQ(r.cellGrid, m.cellGrid);
    EXPECT_EQ(r.solutionGrid, m.solutionGrid);
    EXPECT_EQ(r.rowClueMarks, m.rowClueMarks);
    EXPECT_EQ(r.columnClueMarks, m.columnClueMarks);
    EXPECT_EQ(r.hintComment, m.hintComment);
    EXPECT_EQ(r.answerComment, m.answerComment);
    EXPECT_EQ(r.authorName, m.authorName);
    EXPECT_EQ(r.contestPass, m.contestPass);
    EXPECT_EQ(r.contestExpiry, 45123.5);
    EXPECT_EQ(r.authorIsMaker, -1);
    EXPECT_EQ(r.level, 4);
    EXPECT_EQ(r.solvedByMask, 0b0101);
    EXPECT_EQ(r.hallOfFame, m.hallOfFame);
    EXPECT_EQ(r.elapsedTime, 50000);
    EXPECT_TRUE(r.colourPuzzle);
    // Seven filled solution cells in the sample give a clue total of 7.
    EXPECT_EQ(r.clueTotal, 7);
    EXPECT_EQ(r.puzzlePath, path(QStringLiteral("all.pz3")));
    EXPECT_FALSE(r.setPosition.inSet);
    // With a hint comment present the title is taken from it.
    EXPECT_EQ(r.title, QStringLiteral("ねこ"));
    // A fresh load counts as unchanged, so no save prompt follows at once.
    EXPECT_FALSE(r.puzzleChanged);
    EXPECT_EQ(returnsToMainMenu, 0);
}

TEST_F(PuzzleFileTest, AnExpiryThatIsNoDateReadsAsNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double stored, read;
    } cases[] = {{nan, 0}, {inf, 0}, {-inf, 0}, {2958466, 0}, {-657435, 0}, {2958465, 2958465}, {-657434, -657434}};
    for (const auto& c : cases) {
        PuzzleModel m = samplePuzzle();
        m.contestExpiry = c.stored;
        puzzle() = m;
        ASSERT_TRUE(saveModel(QStringLiteral("expiry.pz3"), -1, 0));
        puzzle() = PuzzleModel{};
        ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("expiry.pz3"))));
        EXPECT_EQ(puzzle().contestExpiry, c.read) << "stored " << c.stored;
    }
}

TEST_F(PuzzleFileTest, TitleIsTheApplicationTitleWithoutHintAndKindIgnoresCase)
{
    puzzle() = samplePuzzle();
    ASSERT_TRUE(saveModel(QStringLiteral("UPPER.PZ3")));
    puzzle().title = QStringLiteral("old");
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("UPPER.PZ3"))));
    // Without a hint comment the title is the application title, and the upper-case .PZ3 extension
    // is still accepted as a puzzle file.
    EXPECT_EQ(puzzle().title, QStringLiteral("Zemlitta"));
}

TEST_F(PuzzleFileTest, StatusWordSetsTheTwoFlags)
{
    // Clue total of this 1 x 1 puzzle is 1.
    struct Case { uint32_t status; bool cleared; bool hint; };
    // The status word holds the clue total XORed with a flag constant. Only the value made with
    // the actual total (1) sets a flag. 0 XOR the cleared constant, or an unrelated number, sets
    // neither flag.
    const Case cases[] = {{1u ^ STATUS_CLEARED, true, false},
                          {1u ^ STATUS_CLEARED_HINT, true, true},
                          {1u ^ STATUS_HINT, false, true},
                          {0u ^ STATUS_CLEARED, false, false},
                          {12345u, false, false}};
    for (const auto& c : cases) {
        writeBytes(QStringLiteral("s.pz3"), rawPuzzleFile(1, 1, 1, 1, {1}, {1}, c.status));
        ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("s.pz3"))));
        EXPECT_EQ(puzzle().clearedFlag, c.cleared) << c.status;
        EXPECT_EQ(puzzle().hintUsedFlag, c.hint) << c.status;
    }
}

TEST_F(PuzzleFileTest, SaveStoresNonZeroCellCountSoHintFlagIsNotKept)
{
    // A 2 x 1 puzzle with row depth 1 and column depth 2, so its clue total is 2; the status word
    // marks the hint as used.
    writeBytes(QStringLiteral("h.pz3"), rawPuzzleFile(2, 1, 1, 2, {2}, {1, 1, 0, 0}, 2u ^ STATUS_HINT));
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("h.pz3"))));
    ASSERT_TRUE(puzzle().hintUsedFlag);
    puzzle().cell(0, 0) = Cell::Black;
    puzzle().cell(0, 1) = Cell::White; // two non-zero cells
    // The writer stores the count of non-zero cells (two here) XORed with the cleared constant,
    // whatever the hint flag was.
    ASSERT_TRUE(saveModel(QStringLiteral("h.pz3")));
    const QByteArray saved = readBytes(QStringLiteral("h.pz3"));
    uint32_t status;
    // The status follows the 22-byte header, one row clue (2 bytes) and four column clues (8
    // bytes), so it starts at byte 32.
    std::memcpy(&status, saved.constData() + 22 + 2 * 1 + 2 * 4, 4);
    EXPECT_EQ(status, 2u ^ STATUS_CLEARED);
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("h.pz3"))));
    // The hint flag is lost, and the count of two equals the clue total, so the file reads as
    // cleared.
    EXPECT_FALSE(puzzle().hintUsedFlag);
    EXPECT_TRUE(puzzle().clearedFlag); // two non-zero cells = clue total 2
}

TEST_F(PuzzleFileTest, CluesAreCleanedOnLoad)
{
    // 3 x 1: row clues 300 (read as 44), 2000 (dropped), 5; column sums must match the result.
    // Row: slots [300, 2000, 5] -> [44, 5, 0]. Columns: 44, 5, 0 in slot 0 (column 2 gets 2000 -> 0).
    writeBytes(QStringLiteral("c.pz3"), rawPuzzleFile(3, 1, 3, 1, {300, 2000, 5}, {44, 5, 2000}, 0));
    // The row clue 2000 is dropped and the 5 behind it moves up into slot 1, keeping the clues
    // packed. 300 keeps only its low byte, 44. The column clue 2000 becomes 0, so both sides sum
    // to 49 and the sum check passes.
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("c.pz3"))));
    const PuzzleModel& m = puzzle();
    EXPECT_EQ(m.rowClues, (std::vector<int16_t>{44, 5, 0}));
    EXPECT_EQ(m.columnClues, (std::vector<int16_t>{44, 5, 0}));
    EXPECT_EQ(m.clueTotal, 49);
}

TEST_F(PuzzleFileTest, SumMismatchReturnsToMainMenuAndFails)
{
    puzzle() = samplePuzzle();
    const auto before = puzzle().rowClues;
    // Rows sum to 50, columns to 49.
    writeBytes(QStringLiteral("m.pz3"), rawPuzzleFile(2, 1, 2, 1, {25, 25}, {25, 24}, 0));
    // True means failure: rows sum to 50 and columns to 49, so the load is refused after one stop
    // message.
    EXPECT_TRUE(ReadPuzzle(path(QStringLiteral("m.pz3"))));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("縦と横の合計が違う不正なファイルです。"));
    EXPECT_EQ(messages.messages[0].style, MsgStyle::IconStop);
    EXPECT_EQ(returnsToMainMenu, 1);
    // The model still holds the sample puzzle, so nothing read from the rejected file was copied
    // in.
    EXPECT_EQ(puzzle().rowClues, before); // no partial puzzle is taken over
}

TEST_F(PuzzleFileTest, TenColumnsWidenRowCluesToFiveAndDropRowMarks)
{
    // Clues are stored slot-major, index = slot * height + row. With height 2, rows[0] is slot 0
    // of row 0 and rows[2] is slot 1 of row 0.
    std::vector<int16_t> rows(3 * 2, 0), columns(1 * 10, 0);
    rows[0] = 1; // slot 0 of row 0
    rows[2] = 1; // slot 1 of row 0
    columns[0] = 1;
    columns[5] = 1;
    writeBytes(QStringLiteral("w.pz3"), rawPuzzleFile(10, 2, 3, 1, rows, columns, 0, ClueMark::ByPlayer));
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("w.pz3"))));
    const PuzzleModel& m = puzzle();
    // Ten columns widen the row clue depth from 3 to 5: 5 slots x 2 rows = 10 entries. The clues
    // stay in slots 0 and 1 and the new slots are zero.
    EXPECT_EQ(m.rowClueDepth, 5);
    ASSERT_EQ(m.rowClues.size(), 10u);
    EXPECT_EQ(m.rowClue(0, 0), 1);
    EXPECT_EQ(m.rowClue(1, 0), 1);
    for (int slot = 2; slot < 5; ++slot)
        EXPECT_EQ(m.rowClue(slot, 0), 0);
    ASSERT_EQ(m.rowClueMarks.size(), 10u);
    for (int16_t v : m.rowClueMarks)
        EXPECT_EQ(v, 0);

    // Other widths keep their depth and their marks.
    writeBytes(QStringLiteral("n.pz3"), rawPuzzleFile(9, 1, 3, 1, {1, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0,
                                                       ClueMark::ByPlayer));
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("n.pz3"))));
    EXPECT_EQ(puzzle().rowClueDepth, 3);
    // A width of 9 keeps depth 3, and the marks written by the player come back as -1.
    EXPECT_EQ(puzzle().rowClueMarks, (std::vector<int16_t>{-1, -1, -1}));
}

TEST_F(PuzzleFileTest, FinishedViewIsWrittenUnplayedWithRecordsKept)
{
    PuzzleModel m = samplePuzzle();
    m.cell(0, 0) = Cell::Black;
    m.rowClueMark(0, 0) = ClueMark::ByCheck;
    m.columnClueMark(0, 0) = ClueMark::ByPlayer;
    m.hallOfFame[0] = {QStringLiteral("花子"), 30000, QStringLiteral("一番")};
    m.solvedByMask = 0b0001;
    m.finishedView = true;
    puzzle() = m;
    // Player number 3 is passed while finishedView is set. The file gets a clean grid, zero
    // elapsed time and the records.
    ASSERT_TRUE(saveModel(QStringLiteral("f.pz3"), 3, 0));
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("f.pz3"))));
    const PuzzleModel& r = puzzle();
    EXPECT_EQ(r.elapsedTime, 0);
    EXPECT_EQ(r.cellGrid, std::vector<int16_t>(12, 0));
    EXPECT_EQ(r.rowClueMarks, std::vector<int16_t>(6, 0));
    EXPECT_EQ(r.columnClueMarks, std::vector<int16_t>(8, 0));
    EXPECT_EQ(r.solutionGrid, m.solutionGrid);
    EXPECT_EQ(r.hallOfFame, m.hallOfFame);
    // Player 3 adds bit 2 to the stored mask: 0b0001 | 0b0100 = 0b0101.
    EXPECT_EQ(r.solvedByMask, 0b0101); // player 3 added
    EXPECT_EQ(m.solvedByMask, 0b0001); // the writer never changes the model
}

TEST_F(PuzzleFileTest, SolvedMaskByPlayerNumber)
{
    puzzle() = samplePuzzle();
    puzzle().solvedByMask = 0b0010;
    struct Case { int player; uint16_t mask; };
    // A player of -1 leaves the mask as it is, and -1000 gives 0. Players 1 and 4 set bits 0 and 3
    // on top of 0b0010.
    for (const Case c : {Case{-1, 0b0010}, Case{-1000, 0}, Case{1, 0b0011}, Case{4, 0b1010}}) {
        ASSERT_TRUE(saveModel(QStringLiteral("p.pz3"), c.player));
        const QByteArray b = readBytes(QStringLiteral("p.pz3"));
        // The solved mask is the little-endian 16-bit word at bytes 4 and 5, right after the
        // 4-byte magic.
        EXPECT_EQ(uint16_t(uint8_t(b[4]) | uint8_t(b[5]) << 8), c.mask) << c.player;
    }
}

TEST_F(PuzzleFileTest, NewPuzzleHasNoProgressNoRecordsAndItsSolution)
{
    PuzzleModel m = samplePuzzle();
    m.hallOfFame[0] = {QStringLiteral("x"), 1, QStringLiteral("y")};
    m.solvedByMask = 3;
    m.hintComment = QStringLiteral("新作");
    puzzle() = m;
    // The drawing editor's picture is 104 cells wide: cells and solution come with that stride.
    std::vector<int16_t> picture(104 * 104, 0), colours(104 * 104, 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            picture[r * 104 + c] = m.solution(r, c) ? Cell::Black : 0;
            colours[r * 104 + c] = m.solution(r, c) ? 9 : 0;
        }
    picture[50 * 104 + 50] = Cell::Black; // outside the puzzle: not counted, not written
    // The true argument makes a new puzzle. Null mark pointers are accepted, and player -1 with
    // start tick 0 gives no solver and no elapsed time.
    ASSERT_TRUE(WritePuzzle(path(QStringLiteral("new.pz3")), true, GridRef(picture.data(), 104),
                            GridRef(colours.data(), 104), nullptr, nullptr, 2, -1, 0, -1));
    ASSERT_FALSE(ReadPuzzle(path(QStringLiteral("new.pz3"))));
    const PuzzleModel& r = puzzle();
    EXPECT_EQ(r.solvedByMask, 0);
    EXPECT_FALSE(r.HallOfFameHasEntries());
    EXPECT_EQ(r.elapsedTime, 0);
    EXPECT_EQ(r.cellGrid, std::vector<int16_t>(12, 0));
    for (int rr = 0; rr < 3; ++rr)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(r.solution(rr, c), m.solution(rr, c) ? 9 : 0);
    EXPECT_TRUE(r.colourPuzzle);
    // Only the seven black cells inside the 4 x 3 area are counted. The stray cell at (50, 50) is
    // left out, so the count equals the clue total and the status reads as cleared.
    EXPECT_TRUE(r.clearedFlag); // 7 black cells counted = clue total 7
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.authorIsMaker, -1);
    EXPECT_EQ(r.hintComment, QStringLiteral("新作"));
}

TEST_F(PuzzleFileTest, WrongKindsWriteNothingAndReadWithWarnings)
{
    puzzle() = samplePuzzle();
    // A drawing-input (.mo3) name is refused before any file is created, and no message is shown.
    EXPECT_FALSE(saveModel(QStringLiteral("d.mo3")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("d.mo3"))));
    EXPECT_TRUE(messages.messages.empty());

    writeBytes(QStringLiteral("d.mo3"), "x");
    EXPECT_TRUE(ReadPuzzle(path(QStringLiteral("d.mo3"))));
    // d.txt was never written: the extension decides the refusal before any open is tried, so no
    // file-not-found message appears.
    EXPECT_TRUE(ReadPuzzle(path(QStringLiteral("d.txt"))));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("マウスでお絵描き入力によるファイルは起動時に選択できません。"));
    EXPECT_EQ(messages.messages[0].style, MsgStyle::IconExclamation);
    EXPECT_EQ(messages.messages[1].text, QStringLiteral("利用可能なファイル形式ではありません。"));
    EXPECT_EQ(returnsToMainMenu, 0);
    // Neither refusal returns to the main menu or touches the loaded puzzle.
    EXPECT_EQ(puzzle().width, 4); // previous puzzle untouched
}

// Each malformed file: the message shown and whether the window went back to the main menu.
TEST_F(PuzzleFileTest, MalformedFilesAreReportedNeverLoaded)
{
    const QByteArray good = rawPuzzleFile(2, 2, 1, 1, {1, 1}, {1, 1}, 0);
    auto header = [](int32_t w, int32_t h, int32_t rd, int32_t cd) {
        // Builds only the 22-byte header: magic, a zero 16-bit mask, then width, height and both
        // clue depths as 32-bit values.
        return RawPuzzle().u32(PUZZLE_MAGIC).u16(0).i32(w).i32(h).i32(rd).i32(cd).bytes;
    };
    const QString bad = QStringLiteral("不正なファイルです。");
    const QString past = FileErrorMessage(FileError::make(FileErrorNumber::PastEnd));
    const QString kind = FileErrorMessage(FileError::make(FileErrorNumber::WrongKind));
    struct Case { const char* name; QByteArray bytes; QString message; bool mainMenu; };
    QByteArray hugeText = good;
    // Bytes 52 and 53 of this small file hold the length of its first text. Setting both to 0xFF
    // claims 65535 bytes that the file does not contain.
    hugeText[52] = char(0xFF); // first text count -> 0xFFFF bytes that are not there
    hugeText[53] = char(0xFF);
    // Truncated or unrecognised files give the past-end or wrong-kind message and go back to the
    // main menu. Dimensions that are zero, negative or over the limit give the generic bad-file
    // message and stay in place.
    const Case cases[] = {
        {"empty", QByteArray(), past, true},
        {"three bytes", QByteArray("\x89\x42\x72", 3), past, true},
        {"wrong signature", QByteArray("PK\x03\x04 not a puzzle at all......"), kind, true},
        {"header cut short", header(2, 2, 1, 1).left(15), past, true},
        {"zero width", header(0, 2, 1, 1) + QByteArray(200, '\0'), bad, false},
        {"negative height", header(2, -3, 1, 1) + QByteArray(200, '\0'), bad, false},
        {"zero clue depth", header(2, 2, 0, 1) + QByteArray(200, '\0'), bad, false},
        {"width over limit", header(MAX_PUZZLE_DIMENSION + 1, 1, 1, 1) + QByteArray(200, '\0'), bad, false},
        {"huge dims short file", header(1000, 1000, 1000, 1000), past, true},
        {"arrays cut", good.left(30), past, true},
        {"text count past end", hugeText, past, true},
        {"cut before expiry", good.left(good.size() - 1), past, true},
    };
    puzzle() = samplePuzzle();
    const PuzzleModel before = puzzle();
    for (const auto& c : cases) {
        messages.messages.clear();
        returnsToMainMenu = 0;
        writeBytes(QStringLiteral("bad.pz3"), c.bytes);
        EXPECT_TRUE(ReadPuzzle(path(QStringLiteral("bad.pz3")))) << c.name;
        ASSERT_EQ(messages.messages.size(), 1u) << c.name;
        EXPECT_EQ(messages.messages[0].text, c.message) << c.name;
        EXPECT_EQ(messages.messages[0].style, MsgStyle::IconStop) << c.name;
        EXPECT_EQ(returnsToMainMenu, c.mainMenu ? 1 : 0) << c.name;
        // The model is compared after every case, so a reader that half-filled it before failing
        // would show up here.
        EXPECT_EQ(puzzle().rowClues, before.rowClues) << c.name;
        EXPECT_EQ(puzzle().width, before.width) << c.name;
    }
    // The good file itself loads.
    writeBytes(QStringLiteral("good.pz3"), good);
    // Loading the good file shows that the failures above come from the damage, not from the base
    // bytes.
    EXPECT_FALSE(ReadPuzzle(path(QStringLiteral("good.pz3"))));
}

TEST_F(PuzzleFileTest, MissingFilesAndFoldersCarryTheirNumbers)
{
    // A folder that carries a puzzle extension, used to check that directories get their own
    // error.
    QDir(dir.path()).mkdir(QStringLiteral("folder.pz3"));
    FileError folder = FileError::make(FileErrorNumber::NotRegularFile);
    // The expected folder error uses its own description text in place of the default text for
    // that number.
    folder.description = QString::fromStdString(FolderNotFileText());
    const std::pair<QString, FileError> cases[] = {
        {path(QStringLiteral("none.pz3")), FileError::make(FileErrorNumber::FileNotFound)},
        {path(QStringLiteral("no/such/dir/x.pz3")), FileError::make(FileErrorNumber::PathNotFound)},
        // A folder is named as such, not taken for a write-protected file.
        {path(QStringLiteral("folder.pz3")), folder}};
    for (const auto& [file, error] : cases) {
        messages.messages.clear();
        EXPECT_TRUE(ReadPuzzle(file));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, FileErrorMessage(error)) << file.toStdString();
        // None of these cases may show the write-protection text, which is the only text here that
        // names WindowsNT.
        EXPECT_FALSE(messages.messages[0].text.contains(QStringLiteral("WindowsNT")));
    }
}

TEST(FileErrorReportText, FixedTextsByNumber)
{
    // Number 0 means no error and maps to an empty text.
    EXPECT_EQ(FileErrorMessage(FileError::make(0)), QString());
    EXPECT_EQ(FileErrorMessage(FileError::make(61)), QStringLiteral("空き容量が不足しているか、書き込み禁止デバイスです。"));
    // Numbers 61 and 71 share the same full-disk or write-protected-device text.
    EXPECT_EQ(FileErrorMessage(FileError::make(71)), FileErrorMessage(FileError::make(61)));
    EXPECT_EQ(FileErrorMessage(FileError::make(75)),
              QStringLiteral("書き込み禁止デバイスやファイルが読取専用などで書き込みができませんでした。\r\n"
                             "WindowsNT/2000 の場合は書き込み権限があるか確認してください。"));
    // A number without a fixed text gets the generic form, with the number and its description
    // separated by carriage returns.
    EXPECT_EQ(FileErrorMessage(FileError::make(53)),
              QStringLiteral("エラーが発生しました。\r\rエラー番号  53\r\rファイルが見つかりません。"));
    // Full-disk and quota errors map to 61, a missing medium to 71, and permission or read-only
    // errors to 75.
    EXPECT_EQ(FileErrorFromErrno(ENOSPC).number, 61);
    EXPECT_EQ(FileErrorFromErrno(EDQUOT).number, 61);
    EXPECT_EQ(FileErrorFromErrno(ENOMEDIUM).number, 71);
    EXPECT_EQ(FileErrorFromErrno(EACCES).number, 75);
    EXPECT_EQ(FileErrorFromErrno(EROFS).number, 75);
    const FileError other = FileErrorFromErrno(EXDEV);
    // An errno with no mapping gets the Other number but still carries a non-empty description.
    EXPECT_EQ(other.number, FileErrorNumber::Other);
    EXPECT_FALSE(other.description.isEmpty());

    test::RecordingPresenter messages;
    // Reporting number 0 shows nothing; a real number shows one message with the stop icon.
    FileErrorReport(0);
    EXPECT_TRUE(messages.messages.empty());
    FileErrorReport(61);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].style, MsgStyle::IconStop);
}

TEST_F(PuzzleFileTest, SaveIntoAMissingFolderFailsAndReports)
{
    puzzle() = samplePuzzle();
    // The folder gone does not exist, so the save fails with the path-not-found text and no file
    // appears.
    EXPECT_FALSE(saveModel(QStringLiteral("gone/x.pz3")));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, FileErrorMessage(FileError::make(FileErrorNumber::PathNotFound)));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("gone/x.pz3"))));
}

// A save that runs out of room (here: a file-size limit, as on a full disk) leaves the
// previous file byte for byte and reports a full disk.
TEST_F(PuzzleFileTest, FailedSaveLeavesThePreviousFileIntact)
{
    puzzle() = samplePuzzle();
    ASSERT_TRUE(saveModel(QStringLiteral("keep.pz3")));
    const QByteArray before = readBytes(QStringLiteral("keep.pz3"));

    PuzzleModel big;
    // A 200 x 200 puzzle is far larger than the 4096-byte size limit set below, so the write must
    // fail partway through.
    big.Allocate(200, 200, 10, 10);
    big.hintComment = QStringLiteral("大きい");
    puzzle() = big;

    struct rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ makes the oversized write fail with an error code instead of ending the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = saveModel(QStringLiteral("keep.pz3"));
    // The limit and the signal handler are restored before any assertion, so a failing check
    // cannot leave later tests under the size limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.messages.size(), 1u);
    // The size-limit failure is reported with the same text as a full disk, number 61.
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("空き容量が不足しているか、書き込み禁止デバイスです。"));
    EXPECT_EQ(readBytes(QStringLiteral("keep.pz3")), before);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.pz3")});
}

// Random damage to valid files: the parser never crashes, and whatever it accepts is a
// puzzle every other part can use safely.
TEST(PuzzleParseMutation, DamagedFilesNeverBreakTheParser)
{
    PuzzleModel m = samplePuzzle();
    m.hintComment = QStringLiteral("ヒント");
    m.hallOfFame[0] = {QStringLiteral("名前"), 1000, QStringLiteral("c")};
    PuzzleWriteArgs args;
    args.cells = m.cellGrid;
    args.solution = m.solutionGrid;
    // Two seeds: a full encoded sample with texts and a record, and a ten-column raw file that
    // takes the row-depth widening path.
    const QByteArray seeds[] = {EncodePuzzle(m, args, 0), rawPuzzleFile(10, 2, 3, 1, {1, 0, 1, 0, 0, 0},
                                                                       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, 0)};
    // A fixed seed makes every run try the same damaged files, so a failure can be reproduced.
    std::mt19937 rng(20261213);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray b = seeds[round % 2];
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // On an empty array the position is 0, so only truncation and insertion can still
            // change it.
            const int at = b.isEmpty() ? 0 : int(rng() % b.size());
            switch (rng() % 5) {
            // The five kinds of damage: flip one bit, replace a byte, truncate, insert a byte, or
            // overwrite four bytes when they fit.
            case 0: if (!b.isEmpty()) b[at] = char(b[at] ^ (1 << (rng() % 8))); break;
            case 1: if (!b.isEmpty()) b[at] = char(rng()); break;
            case 2: b.truncate(at); break;
            case 3: b.insert(at, char(rng())); break;
            case 4: if (at + 4 <= b.size()) { const uint32_t v = rng(); std::memcpy(b.data() + at, &v, 4); } break;
            }
        }
        PuzzleModel out;
        // ParsePuzzle fills a local model and leaves the program-wide one alone; rejected inputs
        // are skipped and only accepted ones are checked.
        if (ParsePuzzle(b, out) != PuzzleParse::Ok)
            continue;
        ++accepted;
        ASSERT_GE(out.width, 1);
        ASSERT_LE(out.width, MAX_PUZZLE_DIMENSION);
        ASSERT_EQ(out.rowClues.size(), size_t(out.rowClueDepth) * out.height);
        ASSERT_EQ(out.rowClueMarks.size(), size_t(out.rowClueDepth) * out.height);
        ASSERT_EQ(out.cellGrid.size(), out.gridSize());
        for (int r = 0; r < out.height; ++r) {
            bool ended = false;
            for (int k = 0; k < out.rowClueDepth; ++k) {
                const int v = out.rowClue(k, r);
                ASSERT_GE(v, 0);
                ASSERT_LE(v, 255);
                // Once a zero slot appears in a row, every later slot must be zero too, which is
                // the packing that the load-time clue cleanup produces.
                ASSERT_FALSE(ended && v != 0) << "clues must stay packed";
                ended = ended || v == 0;
            }
        }
        for (int16_t v : out.cellGrid)
            ASSERT_TRUE(v >= -1 && v <= 1);
        for (int16_t v : out.solutionGrid)
            ASSERT_TRUE(v >= 0 && v <= 15);
        ASSERT_TRUE(out.level >= 0 && out.level <= 5);
        // Even a damaged file that is accepted must have row and column sums that agree, as the
        // reader's sum check requires.
        ASSERT_EQ(out.ClueTotal(), out.ColumnClueSum());
    }
    // At least one damaged file must still parse, or the invariant checks above would never run.
    EXPECT_GT(accepted, 0); // the mutations also reach the accepting paths
}
