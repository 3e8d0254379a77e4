// The binary puzzle file (".pz3") read into plain fields, without Qt: the one parser of the
// format. ParsePuzzle (puzzle_format.h) fills the game's PuzzleModel from these fields; the
// command-line verifier uses them directly.
//
// Layout, little-endian, no gaps (R = RowClueDepth*height, C = ColumnClueDepth*width,
// G = width*height): u32 magic 0x51724289, u16 SolvedByMask, i32 width, height, RowClueDepth,
// ColumnClueDepth, i16[R] RowClues, i16[C] ColumnClues, u32 StatusWord, i16 AuthorIsMaker,
// i32 ElapsedTime, i32[3] hall-of-fame times, text record (ten u16-counted SixBitText strings:
// names 0-2, comments 0-2, HintComment, AnswerComment, AuthorName, ContestPass), i16[G] CellGrid,
// i16[height*RowClueDepth] RowClueMarks, i16[ColumnClueDepth*width] ColumnClueMarks,
// i16[G] SolutionGrid, i32 Level, f64 ContestExpiry. Trailing bytes are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

constexpr uint32_t PUZZLE_MAGIC = 0x51724289u;

// StatusWord = T xor constant, T the ClueTotal (reader) or the count of non-zero cells (writer).
// A: cleared; B: cleared with a hint; C: hint used.
constexpr uint32_t STATUS_CLEARED = 0x3A5C96E1u;      // A
constexpr uint32_t STATUS_CLEARED_HINT = 0x5E17C24Bu; // B
constexpr uint32_t STATUS_HINT = 0x6B9D0F37u;         // C

// Dimensions above this are refused like dimensions below 1. Large enough for any puzzle a
// person plays; it bounds what a damaged file can make the reader allocate (a few MB).
constexpr int32_t MAX_PUZZLE_DIMENSION = 1000;
// No valid file within the dimension limit needs more bytes than this; bytes past it are
// never looked at, so the reader reads at most this much.
constexpr int64_t MAX_PUZZLE_FILE_BYTES = 16 * 1024 * 1024;

// Offset of the text record, as the puzzle list needs it.
constexpr int64_t PuzzleTextRecordOffset(int64_t rowSlots, int64_t columnSlots)
{
    return 44 + 2 * rowSlots + 2 * columnSlots;
}

enum class PuzzleParse {
    Ok,
    WrongKind,     // not the puzzle signature (error 50)
    BadDimensions, // a dimension below 1 or above MAX_PUZZLE_DIMENSION ("不正なファイルです。")
    Truncated,     // the data ends early (error 62)
    SumMismatch,   // row and column clue sums differ ("縦と横の合計が違う不正なファイルです。")
};

// What the reader checks beyond the format. Play needs both; the clue-entry editor opens
// puzzles whose totals differ (its Save asks about them) and keeps the depths of the file.
struct PuzzleParseOptions {
    bool requireMatchingSums = true; // SumMismatch when row and column totals differ
    bool widenTenColumns = true;     // a 10-column puzzle gets at least five row-clue slots
};

// Where each of the ten texts of the text record sits.
namespace PuzzleTextSlot {
constexpr int HallName = 0;    // 0 .. 2
constexpr int HallComment = 3; // 3 .. 5
constexpr int HintComment = 6;
constexpr int AnswerComment = 7;
constexpr int AuthorName = 8;
constexpr int ContestPass = 9;
constexpr int Count = 10;
} // namespace PuzzleTextSlot

// Every field of a puzzle file, with the arrays in the model's layouts (puzzle_model.h).
struct PuzzleFields {
    bool allocated = false; // the dimensions were good and the arrays are sized
    uint16_t solvedByMask = 0;
    int32_t width = 0, height = 0, rowClueDepth = 0, columnClueDepth = 0;
    std::vector<int16_t> rowClues, columnClues, cellGrid, rowClueMarks, columnClueMarks, solutionGrid;
    int32_t clueTotal = 0;
    bool clearedFlag = false;
    bool hintUsedFlag = false;
    int16_t authorIsMaker = 0;
    int32_t elapsedTime = 0;
    std::array<int32_t, 3> hallTimes{};
    std::array<std::u16string, PuzzleTextSlot::Count> texts; // UTF-16, as SixBitText holds them
    int32_t level = 0;
    double contestExpiry = 0;
    bool colourPuzzle = false;
};

// A contest expiry (days since 30 December 1899) that is no date at all, not a number or outside
// 1 January 100 ... 31 December 9999, reads as none (0).
double ContestExpiryOrNone(double days);

// Parses a whole puzzle file. Applies the loader's rules: clue cleaning (values up to 1024 keep
// their low 8 bits, larger ones are dropped, the rest packed towards slot 0), the status flags,
// codes out of range zeroed, a level outside 0-5 read as 0, an expiry that is no date read as
// none, the 10-column widening. On any result
// but Ok the fields hold no usable puzzle (SumMismatch: everything but the widening is filled).
PuzzleParse ParsePuzzleFields(std::string_view data, PuzzleFields& out, const PuzzleParseOptions& options = {});

// The SolvedByMask and HintComment at the start of a puzzle file as the puzzle list reads them.
bool ReadPuzzleSummaryFields(std::string_view data, uint16_t& solvedByMask, std::u16string& hintComment);

} // namespace zem
