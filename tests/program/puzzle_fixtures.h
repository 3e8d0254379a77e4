// Small puzzles and raw puzzle-file bytes for the puzzle tests.
#pragma once

#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/six_bit_text.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstring>

#include <vector>

namespace zem::test {

// A 4 x 3 puzzle whose clues follow from its picture:
//   row 0: # # . #    -> 2 1
//   row 1: . # # #    -> 3
//   row 2: # . . .    -> 1
inline PuzzleModel samplePuzzle()
{
    // Allocate takes width, height, row clue depth and column clue depth; two slots per line is
    // enough because no row or column of this picture has more than two runs (row 0 gives 2 1,
    // column 0 gives 1 1).
    PuzzleModel m;
    m.Allocate(4, 3, 2, 2);
    const int pic[3][4] = {{1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 0, 0}};
    for (int r = 0; r < 3; ++r) {
        int slot = 0, run = 0;
        // The loop runs one past the last column so that this extra step closes a run that reaches
        // the right edge; row 1's run of 3 is written only at c = 4.
        for (int c = 0; c <= 4; ++c) {
            if (c < 4 && pic[r][c]) { ++run; continue; }
            // Slots fill from 0 in the order the runs appear, so row 0 gets slot 0 = 2 and slot 1
            // = 1, and unused slots stay 0 from Allocate.
            if (run) { m.rowClue(slot++, r) = int16_t(run); run = 0; }
        }
    }
    for (int c = 0; c < 4; ++c) {
        int slot = 0, run = 0;
        for (int r = 0; r <= 3; ++r) {
            if (r < 3 && pic[r][c]) { ++run; continue; }
            if (run) { m.columnClue(slot++, c) = int16_t(run); run = 0; }
        }
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m.solution(r, c) = int16_t(pic[r][c]);
    // The cached total comes from ClueTotal, which sums the row clues: 2 + 1 + 3 + 1 = 7 for this
    // picture.
    m.clueTotal = m.ClueTotal();
    return m;
}

// Little-endian byte builder for hand-made (and broken) puzzle files.
struct RawPuzzle {
    // Bytes pile up in call order, and every multi-byte value goes in low byte first.
    QByteArray bytes;
    RawPuzzle& u16(uint16_t v) { bytes.append(char(v & 0xFF)).append(char(v >> 8)); return *this; }
    RawPuzzle& i16(int16_t v) { return u16(uint16_t(v)); }
    RawPuzzle& u32(uint32_t v) { u16(uint16_t(v & 0xFFFF)); return u16(uint16_t(v >> 16)); }
    RawPuzzle& i32(int32_t v) { return u32(uint32_t(v)); }
    // memcpy copies the double's bit pattern into an integer without a pointer cast; the low 32
    // bits are written first.
    RawPuzzle& f64(double v) { uint64_t u; std::memcpy(&u, &v, 8); u32(uint32_t(u)); return u32(uint32_t(u >> 32)); }
    RawPuzzle& i16s(const std::vector<int16_t>& vs) { for (auto v : vs) i16(v); return *this; }
    // The count is in 16-bit values, so zeros(5) appends 10 bytes.
    RawPuzzle& zeros(int count) { bytes.append(QByteArray(count * 2, '\0')); return *this; }
    // The length prefix counts encoded symbols, not characters: "A" encodes to 3 symbols, so the
    // prefix is 3, and an empty string writes only a prefix of 0.
    RawPuzzle& text(const QString& t) { const QByteArray e = SixBitEncode(t); u16(uint16_t(e.size())); bytes.append(e); return *this; }
};

// A complete file: header, given clues (slot-major) and status, empty texts, zero grids.
inline QByteArray rawPuzzleFile(int32_t w, int32_t h, int32_t rowDepth, int32_t columnDepth,
                                const std::vector<int16_t>& rowClues, const std::vector<int16_t>& columnClues,
                                uint32_t status, int16_t rowMarkValue = 0)
{
    // Nothing checks that rowClues holds h * rowDepth values or columnClues holds w * columnDepth
    // values, so vectors of the wrong length shift every later field.
    RawPuzzle p;
    p.u32(PUZZLE_MAGIC).u16(0).i32(w).i32(h).i32(rowDepth).i32(columnDepth);
    p.i16s(rowClues).i16s(columnClues);
    p.u32(status).i16(0).i32(0).i32(EMPTY_RECORD_TIME).i32(EMPTY_RECORD_TIME).i32(EMPTY_RECORD_TIME);
    for (int k = 0; k < 10; ++k)
        p.text(k < 3 ? EMPTY_RECORD_NAME : QString());
    p.zeros(w * h);
    // Row marks are laid out one line after another, h * rowDepth values, all set to rowMarkValue
    // so a test can plant one chosen value there.
    for (int k = 0; k < h * rowDepth; ++k)
        p.i16(rowMarkValue);
    // After the column marks comes a second w * h grid of zeros, then a trailing 32-bit zero and
    // the 64-bit pattern of 0.0.
    p.zeros(columnDepth * w).zeros(w * h);
    p.i32(0).f64(0);
    return p.bytes;
}

} // namespace zem::test
