// The puzzle readers without Qt (the ones the command-line verifier links): ".non" and the web
// library's XML with their exact messages, whole-file reads and their errors, and the
// verification input of a ".pz3".
#include "puzzle_fixtures.h"

#include "puzzle/file_read.h"
#include "puzzle/import_record.h"
#include "solving/verification_input.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zem {
namespace {

using Lines = std::vector<std::vector<int>>;

// One row of a table-driven test: name labels any failure, bytes is fed to the parser, and
// expected is the title or the full error text, depending on the test that uses it.
struct TextCase {
    const char* name;
    std::string bytes;
    const char* expected; // the title of a good file, or the whole message of a bad one
};

// Every case is the same 1×1 puzzle with a single row clue and a single column clue of 1, so only
// the title's decoding differs. Each parse must give row clues {{1}} and clues that pass
// validateImportedClues.
TEST(NonRecord, GoodFilesAndTheirTitles)
{
    // The cases cover a byte that is not valid UTF-8 (0xE9), a byte-order mark with CR-only line
    // ends, U+3000 spaces around the title, and hex, named and unknown character references. An
    // unknown reference such as &bogus; stays as literal text.
    const TextCase cases[] = {
        {"Latin-1 when not UTF-8", "title \"Caf\xE9\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n", "Café"},
        {"byte-order mark and CR line ends", "\xEF\xBB\xBFwidth 1\rheight 1\rtitle x\rrows\r1\rcolumns\r1\r", "x"},
        {"ideographic spaces trimmed", "title \xE3\x80\x80ねこ\xE3\x80\x80\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n", "ねこ"},
        {"character references", "title \"&#x732B; &amp; &eacute;&bogus;\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n",
         "猫 & é&bogus;"},
    };
    for (const TextCase& c : cases) {
        ImportedRecord p;
        std::string error;
        // ASSERT ends the test on the first failed parse, since the title and clue checks would
        // mean nothing on a record that was not filled.
        ASSERT_TRUE(parseNonRecord(c.bytes, p, &error)) << c.name << ": " << error;
        EXPECT_EQ(p.title, c.expected) << c.name;
        EXPECT_EQ(p.rowClues, (Lines{{1}})) << c.name;
        EXPECT_TRUE(validateImportedClues(p, &error)) << c.name << ": " << error;
    }
}

TEST(NonRecord, MessagesOfMalformedFiles)
{
    const TextCase cases[] = {
        {"size twice", "width 2\nwidth 3\n", "2 行目: width が二度あります。"},
        {"size out of range", "height 0\n", "1 行目: height の値「0」が正しくありません（1 … 1000）。"},
        {"clues before the size", "width 2\nrows\n1\n", "2 行目: rows より前に height が必要です。"},
        {"colour clue in Japanese", "width 1\nheight 1\nrows\n1あ\ncolumns\n1\n",
         "4 行目: 色つきの手がかり「1あ」には対応していません。"},
        {"punctuation after a clue", "width 1\nheight 1\nrows\n1、\ncolumns\n1\n", "4 行目: 手がかり「1、」が読めません。"},
        {"too few lines", "width 1\nheight 3\nrows\n1\ncolumns\n1\n", "3 行目: rows の手がかりの行が 3 行ありません（1 行だけです）。"},
        {"clue too large", "width 1\nheight 1\nrows\n1234567890\n", "4 行目: 手がかり 1234567890 は大きすぎます（1000 まで）。"},
        {"no columns", "width 1\nheight 1\nrows\n1\n", "columns の手がかりがありません。"},
        {"goal of the wrong size", "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\ngoal 111\n",
         "8 行目: goal のマスの数 3 が 2 × 1 = 2 と違います。"},
    };
    // A fresh record and error string for each case keep one case's output from leaking into the
    // next.
    for (const TextCase& c : cases) {
        ImportedRecord p;
        std::string error;
        EXPECT_FALSE(parseNonRecord(c.bytes, p, &error)) << c.name;
        EXPECT_EQ(error, c.expected) << c.name;
    }
}

// Builds a 1×1 puzzle set. head goes before the root element, for a DOCTYPE or an XML declaration.
// inside is placed first in <puzzle>, usually as its <title>. Row and column clues of 1 and the
// one-cell image "|X|" make the goal {1}, and "Set" is the set's own title.
std::string xmlPuzzle(const std::string& head, const std::string& inside)
{
    return head + "<puzzleset><title>Set</title><puzzle>" + inside +
           "<clues type=\"rows\"><line><count>1</count></line></clues>\n"
           "<clues type=\"columns\"><line><count>1</count></line></clues>\n"
           "<solution><image>|X|</image></solution></puzzle></puzzleset>";
}

// Every case comes from xmlPuzzle, so the goal is always {1}. Only the title's path through DTD
// entities, nested markup, a declared Shift_JIS encoding or CDATA differs.
TEST(PuzzleXmlRecord, TitlesThroughEntitiesEncodingsAndNesting)
{
    const TextCase cases[] = {
        {"the set's title when the puzzle has none", xmlPuzzle("", ""), "Set"},
        {"HTML entities of an external DTD", xmlPuzzle("<!DOCTYPE pbn SYSTEM \"pbn-0.3.dtd\">", "<title>&eacute;t&eacute;&#8230;</title>"),
         "été…"},
        {"nested elements and blanks simplified", xmlPuzzle("", "<title>\n  A <i>b</i>\t c  </title>"), "A b c"},
        {"Shift_JIS", xmlPuzzle("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "<title>\x82\xCB\x82\xB1</title>"), "ねこ"},
        {"CDATA", xmlPuzzle("", "<title><![CDATA[<&>]]></title>"), "<&>"},
    };
    for (const TextCase& c : cases) {
        ImportedRecord p;
        std::string error;
        ASSERT_TRUE(parsePuzzleXmlRecord(c.bytes, p, &error)) << c.name << ": " << error;
        EXPECT_EQ(p.title, c.expected) << c.name;
        EXPECT_EQ(p.goal, (std::vector<int8_t>{1})) << c.name;
    }
}

TEST(PuzzleXmlRecord, MessagesNameTheElementAndLine)
{
    const TextCase cases[] = {
        {"colour count", "<puzzle>\n<clues type=\"rows\"><line>\n<count color=\"red\">1</count></line></clues>\n</puzzle>",
         "3 行目: <count color=\"red\">: 色つきの手がかりには対応していません。"},
        {"count with an element inside", "<puzzle>\n<clues type=\"rows\"><line><count>1<b/></count></line></clues></puzzle>",
         "2 行目: XML として読めません: Expected character data."},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-none\"?><puzzle/>",
         "1 行目: XML として読めません: Encoding x-none is unsupported"},
        {"unsupported kind", "<puzzleset>\n<puzzle type=\"triddler\">", "2 行目: <puzzle type=\"triddler\"> の形には対応していません。"},
        {"wide image row", xmlPuzzle("", "").replace(xmlPuzzle("", "").find("|X|"), 3, "\n|XX|"),
         "3 行目: <image> の 1 行目のマスの数 2 が幅 1 と違います。"},
        {"unknown image character", xmlPuzzle("", "").replace(xmlPuzzle("", "").find("|X|"), 3, "|猫|"),
         "3 行目: <image>: 文字「猫」の色が <color> にありません。"},
        {"not a puzzle", "<html/>", "1 行目: <html> はパズルの XML ではありません（<puzzleset> か <puzzle> が必要です）。"},
        {"broken end tag", "<puzzle>\n<title>x</titel>", "2 行目: XML として読めません: Opening and ending tag mismatch."},
    };
    for (const TextCase& c : cases) {
        ImportedRecord p;
        std::string error;
        EXPECT_FALSE(parsePuzzleXmlRecord(c.bytes, p, &error)) << c.name;
        EXPECT_EQ(error, c.expected) << c.name;
    }
}

// Each test gets its own QTemporaryDir, which is deleted with the fixture. write creates or
// overwrites a file in binary mode, so no line ends are translated. The temporary ofstream closes
// at the end of the statement, so the file is complete before its path is returned.
class ReaderFiles : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    std::string write(const char* name, const std::string& bytes) const
    {
        const std::string p = path(name);
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    QTemporaryDir dir;
};

TEST_F(ReaderFiles, WholeFileReadsAndTheirErrors)
{
    std::string bytes;
    // The limit of 4 is not a failure: the read stops after four bytes of the ten-byte file.
    EXPECT_FALSE(readFileBytes(write("ten.txt", "0123456789"), 4, bytes).failed());
    EXPECT_EQ(bytes, "0123"); // never more than asked for

    const std::string fifo = path("pipe.non");
    // Opening a FIFO for reading blocks until a writer appears. This case would hang if the reader
    // opened it rather than refusing it as not a regular file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Failure {
        std::string path;
        int number;
        // Only the folder case expects its own text. The others expect fileErrorDescriptionText of
        // their number.
        std::string description; // the number's standard text when empty
    };
    const Failure failures[] = {
        {path("missing.non"), FileErrorNumber::FileNotFound},
        {path("no-folder/missing.non"), FileErrorNumber::PathNotFound},
        {dir.path().toStdString(), FileErrorNumber::NotRegularFile, FolderNotFileText()},
        {fifo, FileErrorNumber::NotRegularFile},
        {"", FileErrorNumber::BadFileName},
    };
    for (const Failure& f : failures) {
        const FileFailure failure = readFileBytes(f.path, 100, bytes);
        EXPECT_EQ(failure.number, f.number) << f.path;
        EXPECT_EQ(failure.description, !f.description.empty() ? f.description : fileErrorDescriptionText(f.number)) << f.path;
        // bytes still held "0123" from the earlier read, so this shows that every failure empties
        // the output.
        EXPECT_TRUE(bytes.empty());
    }
    // The message joins a header, the error number (53 for FileNotFound) and its description with
    // pairs of CRs.
    EXPECT_EQ(fileFailureMessage(FileFailure::make(FileErrorNumber::FileNotFound)),
              "エラーが発生しました。\r\rエラー番号  53\r\rファイルが見つかりません。");
}

// readImportedRecord prefixes every failure with the file's name alone, not its folder. This holds
// whether the read, the parse or the clue check fails. In "sums.non", the row clues total 1 but
// the column clues total 0.
TEST_F(ReaderFiles, ImportedFilesNameThemselvesInErrors)
{
    ImportedRecord p;
    std::string error;
    EXPECT_FALSE(readImportedRecord(path("missing.non"), p, &error));
    EXPECT_EQ(error, "missing.non: ファイルを読めません（ファイルが見つかりません。）。");
    EXPECT_FALSE(readImportedRecord(write("bad.xml", "<puzzle>"), p, &error));
    EXPECT_EQ(error, "bad.xml: 1 行目: XML として読めません: Premature end of document.");
    EXPECT_FALSE(readImportedRecord(write("sums.non", "width 1\nheight 1\nrows\n1\ncolumns\n0\n"), p, &error));
    EXPECT_EQ(error, "sums.non: 縦と横の手がかりの合計が違います（横 1、縦 0）。");

    const std::string big = path("big.non");
    std::ofstream(big).close();
    // truncate grows the empty file to one byte past kImportMaxFileBytes without writing data. The
    // refusal therefore comes from the size alone.
    ASSERT_EQ(::truncate(big.c_str(), kImportMaxFileBytes + 1), 0);
    EXPECT_FALSE(readImportedRecord(big, p, &error));
    EXPECT_EQ(error, "big.non: ファイルが大きすぎます。");
}

// The sample puzzle is encoded and written as "cat.PZ3", and it loads, so the upper-case extension
// is accepted. The answer comment becomes the title, and its emoji lies outside the Basic
// Multilingual Plane. The 12-cell solution with width 4 comes back cell for cell.
TEST_F(ReaderFiles, VerificationInputOfAPuzzleFile)
{
    PuzzleModel m = test::samplePuzzle();
    m.answerComment = QStringLiteral("ねこ 😺");
    PuzzleWriteArgs args;
    args.solution = m.solutionGrid;
    const QByteArray encoded = EncodePuzzle(m, args, 0);
    const std::string bytes(encoded.constData(), size_t(encoded.size()));

    VerificationInput input;
    std::string error;
    ASSERT_TRUE(loadVerificationInput(write("cat.PZ3", bytes), input, &error)) << error;
    EXPECT_EQ(input.title, "ねこ 😺");
    EXPECT_EQ(input.clues.width, 4);
    EXPECT_EQ(input.solution, (std::vector<int8_t>{1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0}));

    // The cases cover a file one byte short, the right bytes behind a foreign header, the right
    // bytes under a ".txt" name, and a missing file. In the last one, the CRs of the line-162
    // message appear as single spaces, so "\r\r" becomes two spaces.
    const std::pair<std::string, const char*> failures[] = {
        {write("short.pz3", bytes.substr(0, bytes.size() - 1)), "short.pz3: ファイルが途中で終わっています。"},
        {write("other.pz3", "GIF89a" + bytes), "other.pz3: パズルファイルではありません。"},
        {write("cat.txt", bytes), "cat.txt: 利用可能なファイル形式ではありません。"},
        {path("gone.pz3"), "gone.pz3: エラーが発生しました。  エラー番号  53  ファイルが見つかりません。"},
    };
    for (const auto& [file, message] : failures) {
        EXPECT_FALSE(loadVerificationInput(file, input, &error)) << file;
        EXPECT_EQ(error, message);
    }
}

} // namespace
} // namespace zem
