// The readers of puzzles from elsewhere: ".non" in both dialects and the web library's XML.
#include "puzzle/puzzle_import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zem {
namespace {

using Lines = std::vector<std::vector<int>>;

// Parses and then validates. Both are EXPECT checks, so the puzzle is returned even on failure and
// the caller's checks show what was read.
ImportedPuzzle parseNon(const char* text)
{
    ImportedPuzzle p;
    QString error;
    EXPECT_TRUE(parseNonText(QByteArray(text), p, &error)) << error.toStdString();
    EXPECT_TRUE(validateImported(p, &error)) << error.toStdString();
    return p;
}

TEST(ImportNon, ReadsTheSharedBenchPuzzleWithItsGoalAndTexts)
{
    ImportedPuzzle p;
    QString error;
    // The directory comes from the ZEM_BENCH_PUZZLE_DIR macro that the build defines.
    ASSERT_TRUE(readImportedPuzzle(QStringLiteral(ZEM_BENCH_PUZZLE_DIR "/webpbn-00001-dancer.non"), p, &error))
        << error.toStdString();
    EXPECT_EQ(p.width, 5);
    EXPECT_EQ(p.height, 10);
    EXPECT_EQ(p.rowClues[1], (std::vector<int>{2, 1}));
    EXPECT_EQ(p.columnClues[2], (std::vector<int>{7}));
    ASSERT_EQ(p.goal.size(), 50u);
    // The goal is row-major over width 5: index 1 is row 0, column 1.
    EXPECT_EQ(p.goal[1], 1);
    EXPECT_EQ(p.goal[0], 0);
    EXPECT_EQ(p.title, QStringLiteral("Dancer"));
    EXPECT_EQ(p.author, QStringLiteral("Jan Wolter"));
    EXPECT_EQ(p.copyright, QStringLiteral("© Copyright 2004 by Jan Wolter"));
}

TEST(ImportNon, EveryBenchPuzzleReadsAndAgreesWithItsGoal)
{
    const QDir dir(QStringLiteral(ZEM_BENCH_PUZZLE_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.non")}, QDir::Files);
    // Fewer than 10 files means the bench directory is missing or wrong, and the loop below would
    // prove nothing.
    ASSERT_GE(files.size(), 10) << "bench puzzles (*.non) missing in " << ZEM_BENCH_PUZZLE_DIR;
    for (const QString& f : files) {
        ImportedPuzzle p;
        QString error;
        EXPECT_TRUE(readImportedPuzzle(dir.filePath(f), p, &error)) << error.toStdString();
        EXPECT_FALSE(p.goal.empty()) << f.toStdString();
    }
}

TEST(ImportNon, BothDialectsOfLinesWithoutClues)
{
    // Original dialect: blank lines are spacing, "0" is an empty line; sizes as "rows h".
    const ImportedPuzzle a = parseNon("title \"Caf&eacute;\"\r\ncolumns 3\r\nrows 2\r\n\r\nrows\r\n\r\n"
                                      "3\r\n\r\n0\r\ncolumns\r\n1\r\n1\r\n1\r\n");
    EXPECT_EQ(a.width, 3);
    EXPECT_EQ(a.rowClues, (Lines{{3}, {}}));
    EXPECT_EQ(a.columnClues, (Lines{{1}, {1}, {1}}));
    EXPECT_EQ(a.title, QStringLiteral("Café"));
    // With no goal line the goal stays empty; it is not filled with zeros.
    EXPECT_TRUE(a.goal.empty());

    // Later dialect: a blank line is a line without clues, also as the last line of a block.
    const ImportedPuzzle b = parseNon("width 2\nheight 3\nrows\n\n2\n\n\ncolumns\n1\n1\ngoal \"001100\"\n");
    EXPECT_EQ(b.rowClues, (Lines{{}, {2}, {}}));
    EXPECT_EQ(b.goal, (std::vector<int8_t>{0, 0, 1, 1, 0, 0}));

    // Clues separated by spaces, a goal on the lines below its keyword, unknown properties.
    const ImportedPuzzle c = parseNon("catalogue x\nlicense CC-BY\nwidth 3\nheight 2\nrows\n1 1\n3\n"
                                      "columns\n2\n1\n2\ngoal\n101\n111\n");
    EXPECT_EQ(c.rowClues, (Lines{{1, 1}, {3}}));
    EXPECT_EQ(c.goal.size(), 6u);
}

// One malformed input for a table test, with a label that is streamed when a case fails.
struct BadFile {
    const char* name;
    const char* text;
    const char* mention; // a piece the message must contain
};

TEST(ImportNon, MalformedFilesNameTheLine)
{
    const BadFile cases[] = {
        {"no width", "height 2\nrows\n1\n1\n", "width がありません"},
        {"rows before height", "width 2\nrows\n1\n1\nheight 2\n", "2 行目"},
        {"unreadable clue", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1 ?\n", "8 行目"},
        {"colour clue", "width 2\nheight 2\nrows\n1a\n1\ncolumns\n1\n1\n", "4 行目"},
        {"too few row lines", "width 2\nheight 3\nrows\n1\ncolumns\n1\n1\n", "3 行目"},
        {"too many row lines", "width 2\nheight 1\nrows\n1\n1\ncolumns\n1\n1\n", "5 行目"},
        {"bad width", "width -4\nheight 2\n", "1 行目"},
        {"huge width", "width 99999999999\nheight 2\n", "1 行目"},
        {"width twice", "width 2\nwidth 3\n", "2 行目"},
        {"huge clue", "width 2\nheight 1\nrows\n1001\ncolumns\n1\n1\n", "4 行目"},
        {"short goal", "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n\ngoal \"1\"\n", "9 行目"},
        {"two colours in goal", "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\ngoal \"ab\"\n", "8 行目"},
        {"stray clue line", "width 1\nheight 1\n5\n", "3 行目"},
        {"negative row clue", "width 2\nheight 2\nrows\n1\n-1\ncolumns\n1\n1\n", "5 行目: 手がかり「-1」が読めません"},
        {"negative column clue", "width 2\nheight 1\nrows\n2\ncolumns\n-1\n1\n", "6 行目: 手がかり「-1」が読めません"},
    };
    // Only the parse is checked here; these files never reach validation.
    for (const BadFile& c : cases) {
        ImportedPuzzle p;
        QString error;
        EXPECT_FALSE(parseNonText(QByteArray(c.text), p, &error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mention))) << c.name << ": " << error.toStdString();
    }
}

TEST(ImportValidation, RejectsCluesThatCannotMakeAPuzzle)
{
    // These parse but cannot be a puzzle. In order: 2,2 needs 2+1+2 = 5 cells in a row of 3; the
    // rows total 3 but the columns 2; the goal fills column 1, whose clue is 0; and 1,1,1 needs 5
    // cells in a column of 2.
    const BadFile cases[] = {
        {"clue longer than its row", "width 3\nheight 1\nrows\n2,2\ncolumns\n1\n1\n1\n", "上から 1 行目"},
        {"unequal totals", "width 2\nheight 2\nrows\n2\n1\ncolumns\n1\n1\n", "合計"},
        {"goal against clues", "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"01\"\n", "左から 1 列目の手がかりと合いません"},
        {"column too long", "width 1\nheight 2\nrows\n1\n1\ncolumns\n1,1,1\n", "左から 1 列目"},
    };
    for (const BadFile& c : cases) {
        ImportedPuzzle p;
        QString error;
        ASSERT_TRUE(parseNonText(QByteArray(c.text), p, &error)) << c.name << error.toStdString();
        EXPECT_FALSE(validateImported(p, &error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mention))) << c.name << ": " << error.toStdString();
    }
}

// Only the absence of a crash is tested for the truncations; their results are ignored.
TEST(ImportNon, ArbitraryBytesNeverCrash)
{
    // Truncations of a good file and bytes of every value.
    QFile f(QStringLiteral(ZEM_BENCH_PUZZLE_DIR "/webpbn-00027-bucks.non"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "cannot read " << f.fileName().toStdString();
    const QByteArray good = f.readAll();
    // Cutting every 7 bytes stops inside keywords, numbers and the goal at many different points.
    for (qsizetype n = 0; n < good.size(); n += 7) {
        ImportedPuzzle p;
        QString error;
        if (parseNonText(good.left(n), p, &error))
            validateImported(p, &error);
    }
    QByteArray noise;
    // 131 is odd, so i*131+17 runs through all 256 byte values in every 256 steps, and each value
    // appears 16 times in the 4096 bytes.
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 131 + 17) & 0xFF));
    ImportedPuzzle p;
    QString error;
    EXPECT_FALSE(parseNonText(noise, p, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A 3 x 3 set whose second puzzle must be ignored. Its "saved" image is all '.', so only a read of
// the "goal" image gives the filled cells checked below.
const char* kXmlSample = R"(<?xml version="1.0"?>
<!DOCTYPE pbn SYSTEM "http://webpbn.com/pbn-0.3.dtd">
<puzzleset>
<source>webpbn.com</source>
<puzzle type="grid" defaultcolor="black">
<title>Small &amp; plain</title>
<author>Someone</author>
<copyright>&copy; 2024 Someone</copyright>
<color name="white" char=".">fff</color>
<color name="black" char="X">000</color>
<clues type="columns">
<line><count>2</count></line>
<line></line>
<line><count>1</count><count>1</count></line>
</clues>
<clues type="rows">
<line><count>1</count><count>1</count></line>
<line><count>1</count></line>
<line><count>1</count></line>
</clues>
<solution type="saved"><image>|...||...||...|</image></solution>
<solution type="goal">
<image>
|X.X|
|X..|
|..X|
</image>
</solution>
</puzzle>
<puzzle><title>Second</title></puzzle>
</puzzleset>
)";

TEST(ImportXml, ReadsTheFirstPuzzleOfASet)
{
    ImportedPuzzle p;
    QString error;
    ASSERT_TRUE(parsePbnXml(QByteArray(kXmlSample), p, &error)) << error.toStdString();
    EXPECT_TRUE(validateImported(p, &error)) << error.toStdString();
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 3);
    EXPECT_EQ(p.columnClues, (Lines{{2}, {}, {1, 1}}));
    EXPECT_EQ(p.rowClues, (Lines{{1, 1}, {1}, {1}}));
    // The goal rows "X.X", "X.." and "..X" are read with 'X' as 1, as declared by the colour with
    // char "X".
    EXPECT_EQ(p.goal, (std::vector<int8_t>{1, 0, 1, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(p.title, QStringLiteral("Small & plain"));
    EXPECT_EQ(p.author, QStringLiteral("Someone"));
    EXPECT_EQ(p.copyright, QStringLiteral("© 2024 Someone"));
}

TEST(ImportXml, MalformedFilesNameTheElementAndLine)
{
    // Some mentions are a line number and others an element, a colour or a puzzle type; each must
    // appear in the message.
    const BadFile cases[] = {
        {"broken tag", "<puzzleset>\n<puzzle>\n<clues type=\"rows\">\n<line><count>1</line>\n</clues>",
         "4 行目"},
        {"not a puzzle", "<html><body/></html>", "<html>"},
        {"colour count",
         "<puzzle>\n<clues type=\"rows\"><line>\n<count color=\"red\">1</count></line></clues>\n</puzzle>",
         "3 行目"},
        {"triddler", "<puzzleset><puzzle type=\"triddler\"/></puzzleset>", "triddler"},
        {"no columns", "<puzzle><clues type=\"rows\"><line><count>1</count></line></clues></puzzle>",
         "columns"},
        {"bad count",
         "<puzzle>\n<clues type=\"rows\">\n<line><count>one</count></line></clues></puzzle>", "<count>"},
        {"wide image",
         "<puzzle><clues type=\"rows\"><line><count>1</count></line></clues>\n"
         "<clues type=\"columns\"><line><count>1</count></line></clues>\n"
         "<solution><image>|XX|</image></solution></puzzle>",
         "<image>"},
        {"colour in image",
         "<puzzle><color name=\"red\" char=\"r\">f00</color>"
         "<clues type=\"rows\"><line><count>1</count></line></clues>"
         "<clues type=\"columns\"><line><count>1</count></line></clues>\n"
         "<solution><image>|r|</image></solution></puzzle>",
         "red"},
        {"empty set", "<puzzleset><title>x</title></puzzleset>", "<puzzle>"},
        {"empty file", "", "XML"},
    };
    for (const BadFile& c : cases) {
        ImportedPuzzle p;
        QString error;
        EXPECT_FALSE(parsePbnXml(QByteArray(c.text), p, &error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mention))) << c.name << ": " << error.toStdString();
    }
}

TEST(ImportFiles, PathsAndMissingFiles)
{
    // Extensions match whatever their case. The path of the ".pz3" keeps the directory and the
    // base name's case and changes only the extension.
    EXPECT_TRUE(isImportPath(QStringLiteral("/a/b/Cat.NON")));
    EXPECT_TRUE(isImportPath(QStringLiteral("x.xml")));
    EXPECT_FALSE(isImportPath(QStringLiteral("x.pz3")));
    EXPECT_EQ(importedPuzzlePath(QStringLiteral("/p/cat.non")), QStringLiteral("/p/cat.pz3"));
    EXPECT_EQ(importedPuzzlePath(QStringLiteral("/p/Set.XML")), QStringLiteral("/p/Set.pz3"));

    QTemporaryDir dir;
    ImportedPuzzle p;
    QString error;
    EXPECT_FALSE(readImportedPuzzle(dir.filePath(QStringLiteral("missing.non")), p, &error));
    // The error starts with the file name alone and a colon, not the full temporary path.
    EXPECT_TRUE(error.startsWith(QStringLiteral("missing.non: "))) << error.toStdString();

    const QString xmlPath = dir.filePath(QStringLiteral("one.xml"));
    QFile out(xmlPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kXmlSample);
    out.close();
    // The same entry point that reads ".non" reads the XML sample from a ".xml" path.
    EXPECT_TRUE(readImportedPuzzle(xmlPath, p, &error)) << error.toStdString();
    EXPECT_EQ(p.width, 3);
}

} // namespace
} // namespace zem
