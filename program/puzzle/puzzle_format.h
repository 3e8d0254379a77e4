// The binary puzzle file (".pz3"): parsing from bytes and encoding to bytes. No messages and no
// file access here, so tests, tools and the fuzzer can call it directly; ReadPuzzle and
// WritePuzzle (puzzle_file.h) wrap it with files and reports.
//
// Layout, little-endian, no gaps (R = RowClueDepth*height, C = ColumnClueDepth*width,
// G = width*height): u32 magic 0x51724289, u16 SolvedByMask, i32 width, height, RowClueDepth,
// ColumnClueDepth, i16[R] RowClues, i16[C] ColumnClues, u32 StatusWord, i16 AuthorIsMaker,
// i32 ElapsedTime, i32[3] hall-of-fame times, text record (ten u16-counted SixBitText strings:
// names 0-2, comments 0-2, HintComment, AnswerComment, AuthorName, ContestPass), i16[G] CellGrid,
// i16[height*RowClueDepth] RowClueMarks, i16[ColumnClueDepth*width] ColumnClueMarks,
// i16[G] SolutionGrid, i32 Level, f64 ContestExpiry. Trailing bytes are ignored.
#pragma once

#include "puzzle/puzzle_model.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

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
constexpr qint64 MAX_PUZZLE_FILE_BYTES = 16 * 1024 * 1024;

// Offset of the text record, as the puzzle list needs it.
constexpr qint64 PuzzleTextRecordOffset(int64_t rowSlots, int64_t columnSlots)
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

// Parses a whole puzzle file into `out`, which should be a fresh model: it fills every puzzle
// field (dimensions, arrays, texts, values, flags, ColourPuzzle, ClueTotal) and leaves the
// open-puzzle state (path, set position, AppMode ...) alone. On any result but Ok, `out` holds
// no usable puzzle. Applies the loader's rules: clue cleaning, the status flags, the 10-column
// widening, and codes outside their ranges (cells, marks, palette, level) read as 0.
PuzzleParse ParsePuzzle(QByteArrayView data, PuzzleModel& out, const PuzzleParseOptions& options = {});

// The start of a puzzle file as the puzzle list reads it.
struct PuzzleSummary {
    uint16_t solvedByMask = 0;
    QString hintComment;
};
bool ReadPuzzleSummary(QByteArrayView data, PuzzleSummary& out);

// A reference to a grid of height x width cells with its own row stride
// (the drawing editor's pictures are 104 cells wide whatever the puzzle's width).
struct GridRef {
    const int16_t* data = nullptr;
    int32_t stride = 0; // cells per row; 0 = the puzzle's width
    GridRef() = default;
    GridRef(const std::vector<int16_t>& v) : data(v.data()) {}
    GridRef(const int16_t* d, int32_t s = 0) : data(d), stride(s) {}
};

struct PuzzleWriteArgs {
    bool isNew = false;
    GridRef cells;                        // counted for the StatusWord; written unless new/finished
    GridRef solution;                     // null = all zero
    const int16_t* rowMarks = nullptr;    // height x RowClueDepth; null = all zero
    const int16_t* columnMarks = nullptr; // ColumnClueDepth x width; null = all zero
    int32_t level = 0;
    int16_t authorIsMaker = 0;
    int32_t startTick = 0;                // ElapsedTime = now - startTick
    int playerNumber = -1;                // -1 keep mask, -1000 clear it, 1..4 add that player
};

// Encodes the model (dimensions, clues, texts, hall of fame, FinishedView) with the writer's
// arguments into the bytes of a puzzle file. `nowTick` is the clock in milliseconds.
QByteArray EncodePuzzle(const PuzzleModel& model, const PuzzleWriteArgs& args, int32_t nowTick);

// Milliseconds of a monotonic clock (since system start), wrapping like a 32-bit tick count.
// startTick values and ElapsedTime are differences of this clock.
int32_t TickCount();

} // namespace zem
