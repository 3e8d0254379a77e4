// The binary puzzle file (".pz3") for the game: parsing into the model and encoding to bytes.
// No messages and no file access here, so tests, tools and the fuzzer can call it directly;
// ReadPuzzle and WritePuzzle (puzzle_file.h) wrap it with files and reports. The layout and
// the one parser of the format are in pz3_fields.h.
#pragma once

#include "puzzle/puzzle_model.h"
#include "puzzle/pz3_fields.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace zem {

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

// A new, unplayed puzzle file of `model` and its solution: no progress, no marks, no hall of fame.
QByteArray EncodeNewPuzzle(const PuzzleModel& model);

// Milliseconds of a monotonic clock (since system start), wrapping like a 32-bit tick count.
// startTick values and ElapsedTime are differences of this clock.
int32_t TickCount();

} // namespace zem
