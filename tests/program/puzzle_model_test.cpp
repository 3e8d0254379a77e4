/*
 * Checks PuzzleModel's block sizes and index orders, its clue sums and colour test, the hall of
 * fame and Reset, the level text helpers and the six-bit text codec. The index checks pin the
 * memory layout that the puzzle file format writes block by block. Row clues and column clues are
 * slot-major, while the grids and row clue marks are row-major. The codec tests fix output
 * lengths, the symbol set and how decoding treats short or foreign input.
 */
#include "puzzle/puzzle_model.h"
#include "puzzle/six_bit_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace zem;

TEST(PuzzleModel, AllocateGivesZeroBlocksInTheirMemoryOrders)
{
    PuzzleModel m;
    // The grid is filled with 7s first to show that Allocate both resizes an existing block and
    // clears its old content.
    m.cellGrid.assign(3, 7);
    m.Allocate(5, 3, 4, 2);
    EXPECT_EQ(m.rowClues.size(), 4u * 3);
    EXPECT_EQ(m.columnClues.size(), 2u * 5);
    EXPECT_EQ(m.cellGrid.size(), 15u);
    EXPECT_EQ(m.solutionGrid.size(), 15u);
    EXPECT_EQ(m.rowClueMarks.size(), 3u * 4);
    EXPECT_EQ(m.columnClueMarks.size(), 2u * 5);
    for (auto* v : {&m.rowClues, &m.columnClues, &m.cellGrid, &m.solutionGrid, &m.rowClueMarks, &m.columnClueMarks})
        for (int16_t x : *v)
            ASSERT_EQ(x, 0);

    // Slot-major clues, row-major grids and row marks, slot-major column marks.
    m.rowClue(2, 1) = 11;
    // rowClue(slot, row) lands at slot * height + row: 2 * 3 + 1 = 7.
    EXPECT_EQ(m.rowClues[2 * 3 + 1], 11);
    m.columnClue(1, 4) = 12;
    EXPECT_EQ(m.columnClues[1 * 5 + 4], 12);
    m.cell(2, 3) = Cell::Black;
    // Cell::Black is stored as -1; index row * width + column = 2 * 5 + 3 = 13.
    EXPECT_EQ(m.cellGrid[2 * 5 + 3], -1);
    m.rowClueMark(1, 3) = ClueMark::ByPlayer;
    // rowClueMark(row, slot) is row-major over rowDepth: 1 * 4 + 3 = 7, with ByPlayer stored as -1
    // and ByCheck as 1.
    EXPECT_EQ(m.rowClueMarks[1 * 4 + 3], -1);
    m.columnClueMark(1, 2) = ClueMark::ByCheck;
    EXPECT_EQ(m.columnClueMarks[1 * 5 + 2], 1);

    // Line flags are a separate allocation with one entry per row (3) and one per column (5).
    m.AllocateLineFlags();
    EXPECT_EQ(m.rowLineFlags.size(), 3u);
    EXPECT_EQ(m.columnLineFlags.size(), 5u);
}

TEST(PuzzleModel, ClueSumsAndColourPuzzle)
{
    PuzzleModel m;
    m.Allocate(2, 2, 2, 1);
    m.rowClue(0, 0) = 2;
    m.rowClue(0, 1) = 1;
    m.columnClue(0, 0) = 2;
    m.columnClue(0, 1) = 2;
    // ClueTotal sums only the row clues (2 + 1 = 3), while ColumnClueSum sums the column clues (2
    // + 2 = 4).
    EXPECT_EQ(m.ClueTotal(), 3);
    EXPECT_EQ(m.ColumnClueSum(), 4);
    m.solution(1, 1) = 1;
    // Solution values of 0 and 1 alone do not make a colour puzzle; the first value of 2 does.
    EXPECT_FALSE(m.ComputeColourPuzzle());
    m.solution(0, 1) = 2;
    EXPECT_TRUE(m.ComputeColourPuzzle());
}

TEST(PuzzleModel, HallOfFameEntriesAndClearing)
{
    PuzzleModel m;
    EXPECT_FALSE(m.HallOfFameHasEntries());
    // A record time other than EMPTY_RECORD_TIME in any slot counts, even when an earlier slot is
    // empty.
    m.hallOfFame[1].time = 12345; // slot 0 empty, slot 1 filled
    EXPECT_TRUE(m.HallOfFameHasEntries());
    m.hallOfFame[1].time = EMPTY_RECORD_TIME;
    // A name other than the default also counts, even with an empty time.
    m.hallOfFame[2].name = QStringLiteral("太郎");
    EXPECT_TRUE(m.HallOfFameHasEntries());
    m.hallOfFame[2].comment = QStringLiteral("速い");
    m.solvedByMask = 5;
    // Clearing puts the default name back in each record, empties the comments and zeroes
    // solvedByMask.
    m.ClearHallOfFame();
    EXPECT_FALSE(m.HallOfFameHasEntries());
    EXPECT_EQ(m.solvedByMask, 0);
    EXPECT_EQ(m.hallOfFame[2].name, QStringLiteral("未登録"));
    EXPECT_TRUE(m.hallOfFame[2].comment.isEmpty());
}

TEST(PuzzleModel, ResetEmptiesTheOpenPuzzleState)
{
    PuzzleModel m;
    m.puzzlePath = QStringLiteral("/tmp/a.pz3");
    m.authorName = QStringLiteral("作者");
    m.setPosition.inSet = true;
    m.setPosition.count = 4;
    m.finishedView = true;
    m.puzzleChanged = true;
    m.title = QStringLiteral("ヒント");
    // Reset clears the path, author, set position and both flags, and sets the title back to
    // "Zemlitta".
    m.Reset();
    EXPECT_TRUE(m.puzzlePath.isEmpty());
    EXPECT_TRUE(m.authorName.isEmpty());
    EXPECT_EQ(m.setPosition, SetPosition{});
    EXPECT_FALSE(m.finishedView);
    EXPECT_FALSE(m.puzzleChanged);
    EXPECT_EQ(m.title, QStringLiteral("Zemlitta"));
}

TEST(PuzzleModel, LevelNamesEntriesAndStars)
{
    const char16_t* names[] = {u"未設定", u"激易", u"易", u"標準", u"難", u"激難"};
    const char16_t* entries[] = {u"0：未設定", u"1：非常に易しい", u"2：易しい", u"3：標準", u"4：難しい", u"5：非常に難しい"};
    for (int level = 0; level <= 5; ++level) {
        EXPECT_EQ(LevelName(level), QString::fromUtf16(names[level]));
        EXPECT_EQ(LevelListEntry(level), QString::fromUtf16(entries[level]));
    }
    EXPECT_EQ(LevelStars(0), QStringLiteral("☆☆☆☆☆"));
    EXPECT_EQ(LevelStars(2), QStringLiteral("★★☆☆☆"));
    EXPECT_EQ(LevelStars(5), QStringLiteral("★★★★★"));
    // Levels outside 0 to 5 get the same five empty stars as level 0.
    EXPECT_EQ(LevelStars(9), QStringLiteral("☆☆☆☆☆"));
    // A negative author value picks the first label and 0 picks the second.
    EXPECT_EQ(AuthorLabel(-1), QStringLiteral("作成者："));
    EXPECT_EQ(AuthorLabel(0), QStringLiteral("入力者："));
}

TEST(SixBitText, AlphabetHasSixtyFourDistinctPrintableSymbols)
{
    std::set<char> seen;
    for (int i = 0; i < 64; ++i) {
        const char c = SIX_BIT_ALPHABET[i];
        // Each symbol must lie strictly between space and DEL, and a set size of 64 shows that no
        // symbol repeats.
        EXPECT_TRUE(c > 32 && c < 127) << i;
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(SixBitText, EncodedLengths)
{
    EXPECT_EQ(SixBitEncode(QString()).size(), 0);
    // Text is encoded as UTF-16 bytes at six bits per symbol, rounded up: "A" is 16 bits giving 3
    // symbols, "ABC" is 48 bits giving 8, and 8 bytes give 64 / 6 rounded up, which is 11.
    EXPECT_EQ(SixBitEncode(QStringLiteral("A")).size(), 3);
    EXPECT_EQ(SixBitEncode(QStringLiteral("ABC")).size(), 8);
    EXPECT_EQ(SixBitEncode(QStringLiteral("あいうえ")).size(), SixBitEncodedLength(8)); // 8 bytes -> 11
    EXPECT_EQ(SixBitEncodedLength(8), 11);
    // "A" = bytes 41 00: symbols 1, 0 and the top bits of 0x41 (1) in bits 5-4.
    EXPECT_EQ(SixBitEncode(QStringLiteral("A")), QByteArray("EZQ"));
}

TEST(SixBitText, RoundTripsAnyUtf16)
{
    // The cases cover odd and even byte counts, a surrogate pair, U+FFFF and a leading NUL
    // character.
    const QString texts[] = {QStringLiteral("x"), QStringLiteral("ab"), QStringLiteral("未登録"),
                             QStringLiteral("タイトルバーに表示されるコメント"), QStringLiteral("emoji 😀 and ÿ\u00FF\uFFFF"),
                             QString(QChar(0)) + QStringLiteral("nul")};
    for (const auto& t : texts) {
        const QByteArray enc = SixBitEncode(t);
        for (char c : enc)
            ASSERT_NE(std::strchr(SIX_BIT_ALPHABET, c), nullptr);
        EXPECT_EQ(SixBitDecode(enc), t);
    }
}

TEST(SixBitText, DecodingToleratesStrangeInput)
{
    // Symbols outside the alphabet count as 0; a lone last symbol is ignored.
    EXPECT_EQ(SixBitDecode("EZQ"), QStringLiteral("A"));
    EXPECT_EQ(SixBitDecode("EZQE"), QString(QChar(1))); // four symbols: bytes 01 00 50, the odd byte dropped
    // A single symbol carries fewer than eight bits, so no byte is produced.
    EXPECT_EQ(SixBitDecode("E"), QString());
    // Both foreign bytes decode as symbol 0, leaving one character whose code is 1.
    EXPECT_EQ(SixBitDecode("E\x01\x7F").size(), 1);
    EXPECT_EQ(SixBitDecode("E\x01\x7F")[0].unicode(), 1);
}
