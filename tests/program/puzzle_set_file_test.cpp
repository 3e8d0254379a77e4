/*
 * Checks the puzzle set files: how their lines are cut into fields, the header and title rules,
 * the name and path helpers, and the nine CR LF lines written and parsed back, including Shift_JIS
 * input with LF-only lines. SetOpenTest then opens sets through ReadPuzzle, which loads the set's
 * current numbered puzzle into the shared puzzle() model and records the set in setPosition.
 * WriteSetFile writes a new current number back from that setPosition. Failures appear as one
 * presenter message and, when opening, one call of the return-to-main-menu hook, which the fixture
 * counts.
 */
#include "puzzle_fixtures.h"
#include "recording_presenter.h"

#include "puzzle/puzzle_file.h"
#include "puzzle/set_file.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zem;
using namespace zem::test;

TEST(SetFile, FieldsAreCutLikeTheOriginalReader)
{
    struct Case { const char* line; const char* field; };
    // Leading and trailing spaces are dropped and a field ends at the first comma unless it is
    // quoted, in which case the quoted text is kept whole with its commas.
    const Case cases[] = {{"  abc", "abc"},
                          {"title, with comma", "title"},
                          {"\"quoted, kept\" rest", "quoted, kept"},
                          {" 12", "12"},
                          {"", ""},
                          {"plain  ", "plain"}};
    for (const auto& c : cases)
        EXPECT_EQ(SetFileField(QString::fromUtf8(c.line)), QString::fromUtf8(c.field)) << c.line;
    EXPECT_EQ(SetFileNumber(QStringLiteral(" 12")), 12);
    // Only leading digits count: "7x" gives 7, and text with no leading digit gives 0.
    EXPECT_EQ(SetFileNumber(QStringLiteral("7x")), 7);
    EXPECT_EQ(SetFileNumber(QStringLiteral("abc")), 0);
}

TEST(SetFile, TitleAndHeaderRules)
{
    EXPECT_EQ(SetTitleFromHeader(QStringLiteral("Zemlitta Grid File Header Animals")), QStringLiteral("Animals"));
    // A header holding only the prefix gives an empty title.
    EXPECT_EQ(SetTitleFromHeader(QStringLiteral("Zemlitta Grid File Header ")), QString());
    EXPECT_EQ(SetHeaderForTitle(QStringLiteral("動物")), QStringLiteral("Zemlitta Grid File Header 動物"));
    PuzzleSetFile s;
    s.header = QStringLiteral("Zemlitta Grid File HeaderXyz"); // only 25 characters are compared
    EXPECT_TRUE(s.hasHeader());
    // 24 characters fall one short of the 25 compared, so this header fails.
    s.header = QStringLiteral("Zemlitta Grid File Heade");
    EXPECT_FALSE(s.hasHeader());
    // The set name takes a literal "###" before ".ps3", while a puzzle number is padded to three
    // digits: 6 becomes "006" and 123 stays as it is.
    EXPECT_EQ(SetFileName(QStringLiteral("anim")), QStringLiteral("anim###.ps3"));
    EXPECT_EQ(PuzzleFileName(QStringLiteral("anim"), 6), QStringLiteral("anim006.pz3"));
    EXPECT_EQ(PuzzleFileName(QStringLiteral("anim"), 123), QStringLiteral("anim123.pz3"));
    // The folder keeps its trailing slash so a file name can be appended directly; the kind is the
    // extension in lower case.
    EXPECT_EQ(FolderOfPath(QStringLiteral("/a/b/c.ps3")), QStringLiteral("/a/b/"));
    EXPECT_EQ(FileNameOfPath(QStringLiteral("/a/b/c.ps3")), QStringLiteral("c.ps3"));
    EXPECT_EQ(FileKindOfPath(QStringLiteral("/a/B.PS3")), QStringLiteral("ps3"));
    // A base name with path separators is refused and so is an empty one, while dots without a
    // separator are accepted.
    EXPECT_FALSE(IsSafeBaseName(QStringLiteral("../../etc/x")));
    EXPECT_FALSE(IsSafeBaseName(QString()));
    EXPECT_TRUE(IsSafeBaseName(QStringLiteral("動物..")));
}

TEST(SetFile, WritesNineCrLfLinesAndReadsThemBack)
{
    PuzzleSetFile s;
    s.header = QStringLiteral("Zemlitta Grid File Header どうぶつ");
    s.baseName = QStringLiteral("animal");
    s.currentNumber = 5;
    s.count = 12;
    const QByteArray bytes = EncodeSetFile(s);
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting on LF gives ten pieces because the final CR LF leaves an empty piece after the
    // ninth line.
    ASSERT_EQ(lines.size(), 10); // nine lines, each ended by CR LF
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_EQ(lines[1], QByteArray("[File Name]\r"));
    EXPECT_EQ(lines[3], QByteArray("[Current Number]\r"));
    // Numbers are written with a leading space, and SetFileField trims it when reading.
    EXPECT_EQ(lines[4], QByteArray(" 5\r"));
    EXPECT_EQ(lines[5], QByteArray("[Max Number]\r"));
    EXPECT_EQ(lines[6], QByteArray(" 12\r"));
    EXPECT_EQ(lines[7], QByteArray("\r"));
    EXPECT_EQ(SetFileFields(bytes).size(), 9);
    // Parsing the written bytes must give back an equal PuzzleSetFile.
    EXPECT_EQ(ParseSetFile(bytes), s);
}

TEST(SetFile, ReadsShiftJisAndLfOnlyFiles)
{
    QStringEncoder sjis("Shift_JIS");
    // The skip covers Qt builds without this codec; the test also shows that LF-only line ends are
    // accepted.
    if (!sjis.isValid())
        GTEST_SKIP() << "no Shift_JIS codec in this Qt";
    const QByteArray bytes = sjis.encode(QStringLiteral("Zemlitta Grid File Header 動物\n[File Name]\nどうぶつ\n"
                                                         "[Current Number]\n 3\n[Max Number]\n 9\n"));
    const PuzzleSetFile s = ParseSetFile(bytes);
    EXPECT_EQ(SetTitleFromHeader(s.header), QStringLiteral("動物"));
    EXPECT_EQ(s.baseName, QStringLiteral("どうぶつ"));
    EXPECT_EQ(s.currentNumber, 3);
    EXPECT_EQ(s.count, 9);
}

namespace {

class SetOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // puzzle() is a shared model, so each test starts from an empty one and TearDown clears it
        // again.
        puzzle() = PuzzleModel{};
        SetReturnToMainMenuHook([this] { ++returns; });
        // The folder name is non-ASCII so that opening and rewriting also cover such paths; the
        // trailing slash lets file names be appended directly.
        folder = dir.path() + QStringLiteral("/動物/");
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        SetReturnToMainMenuHook({});
        puzzle() = PuzzleModel{};
    }
    void writeSet(const QString& header, const QString& base, int current, int count)
    {
        PuzzleSetFile s{header, base, current, count};
        // The set file is always named after "anim", whatever base name it stores, so a stored
        // base can point at puzzles that do not exist.
        ASSERT_FALSE(WriteSetFileData(folder + SetFileName(QStringLiteral("anim")), s).failed());
    }
    void writePuzzle(int number, const QString& hint)
    {
        PuzzleModel m = samplePuzzle();
        m.hintComment = hint;
        PuzzleWriteArgs args;
        // Each puzzle is the sample with its own hint, which lets a test tell which numbered file
        // was loaded.
        args.isNew = true;
        args.solution = m.solutionGrid;
        QFile f(folder + PuzzleFileName(QStringLiteral("anim"), number));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodePuzzle(m, args, 0));
    }
    QString setPath() const { return folder + SetFileName(QStringLiteral("anim")); }

    QTemporaryDir dir;
    QString folder;
    RecordingPresenter messages;
    int returns = 0;
};

} // namespace

TEST_F(SetOpenTest, OpensTheCurrentPuzzleOfTheSet)
{
    writeSet(QStringLiteral("Zemlitta Grid File Header Animals"), QStringLiteral("anim"), 6, 12);
    writePuzzle(5, QStringLiteral("five"));
    writePuzzle(6, QStringLiteral("six"));
    // ReadPuzzle returns false on success and true on failure.
    ASSERT_FALSE(ReadPuzzle(setPath()));
    const PuzzleModel& m = puzzle();
    EXPECT_EQ(m.hintComment, QStringLiteral("six"));
    // Current number 6 selects anim006.pz3, formed from folderAndBase and the padded number.
    EXPECT_EQ(m.puzzlePath, folder + QStringLiteral("anim006.pz3"));
    EXPECT_TRUE(m.setPosition.inSet);
    EXPECT_EQ(m.setPosition.setFilePath, setPath());
    EXPECT_EQ(m.setPosition.folderAndBase, folder + QStringLiteral("anim"));
    EXPECT_EQ(m.setPosition.currentNumber, 6);
    EXPECT_EQ(m.setPosition.count, 12);
    EXPECT_EQ(m.setPosition.header, QStringLiteral("Zemlitta Grid File Header Animals"));
    EXPECT_EQ(m.setPosition.baseName, QStringLiteral("anim"));
    EXPECT_TRUE(messages.messages.empty());

    // Moving on rewrites the set file with the new number and keeps line 1 as it was.
    ASSERT_TRUE(WriteSetFile(setPath(), 5));
    PuzzleSetFile back;
    ASSERT_FALSE(ReadSetFile(setPath(), back).failed());
    EXPECT_EQ(back.currentNumber, 5);
    EXPECT_EQ(back.count, 12);
    EXPECT_EQ(back.header, QStringLiteral("Zemlitta Grid File Header Animals"));
    ASSERT_FALSE(ReadPuzzle(setPath()));
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("five"));

    // A plain puzzle file opened afterwards does not belong to the set.
    ASSERT_FALSE(ReadPuzzle(folder + QStringLiteral("anim006.pz3")));
    EXPECT_FALSE(puzzle().setPosition.inSet);
}

TEST_F(SetOpenTest, TitleWithCommasSurvivesOpeningAndRewriting)
{
    const QString header = QStringLiteral("Zemlitta Grid File Header 動物, 鳥, そして魚 (1,2)");
    writeSet(header, QStringLiteral("anim"), 1, 2);
    writePuzzle(1, QStringLiteral("one"));
    writePuzzle(2, QStringLiteral("two"));
    ASSERT_FALSE(ReadPuzzle(setPath()));
    EXPECT_EQ(puzzle().setPosition.header, header);

    ASSERT_TRUE(WriteSetFile(setPath(), 2));
    PuzzleSetFile back;
    ASSERT_FALSE(ReadSetFile(setPath(), back).failed());
    EXPECT_EQ(back.header, header);
    EXPECT_EQ(back.currentNumber, 2);
    EXPECT_EQ(SetTitleFromHeader(back.header), QStringLiteral("動物, 鳥, そして魚 (1,2)"));
}

TEST_F(SetOpenTest, BrokenSetsFailWithTheirNumbers)
{
    const QString kind = FileErrorMessage(FileError::make(FileErrorNumber::WrongKind));
    const QString missing = FileErrorMessage(FileError::make(FileErrorNumber::FileNotFound));
    struct Case { QString header; QString base; QString message; };
    // A wrong header and a base name with path parts are both rejected as WrongKind, while a base
    // whose puzzle file is absent gives FileNotFound.
    const Case cases[] = {
        {QStringLiteral("Some Other Header Animals"), QStringLiteral("anim"), kind},
        {QStringLiteral("Zemlitta Grid File Header Animals"), QStringLiteral("../../elsewhere/anim"), kind},
        {QStringLiteral("Zemlitta Grid File Header Animals"), QStringLiteral("nothere"), missing},
    };
    for (const auto& c : cases) {
        messages.messages.clear();
        returns = 0;
        writeSet(c.header, c.base, 1, 3);
        EXPECT_TRUE(ReadPuzzle(setPath()));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, c.message);
        // Each failed open shows exactly one message and returns to the main menu once.
        EXPECT_EQ(returns, 1);
    }
    messages.messages.clear();
    // A set path with no folder is refused as WrongKind before any reading takes place.
    EXPECT_TRUE(ReadPuzzle(QStringLiteral("anim###.ps3"))); // no folder in the path
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, kind);
    messages.messages.clear();
    EXPECT_TRUE(ReadPuzzle(folder + QStringLiteral("none###.ps3")));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, missing);
}

TEST_F(SetOpenTest, RewriteFailureIsReported)
{
    // setPosition is filled by hand in member order (inSet, set path, folder and base, current
    // number, count, header, base name), so no set needs to be opened first.
    puzzle().setPosition = {true, setPath(), folder + QStringLiteral("anim"), 1, 3,
                            QStringLiteral("Zemlitta Grid File Header A"), QStringLiteral("anim")};
    // A target folder that does not exist makes WriteSetFile return false and report PathNotFound.
    EXPECT_FALSE(WriteSetFile(dir.path() + QStringLiteral("/missing/anim###.ps3"), 2));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, FileErrorMessage(FileError::make(FileErrorNumber::PathNotFound)));
}
