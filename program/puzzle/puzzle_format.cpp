/*
 * Converts between puzzle bytes and the PuzzleModel. Reading hands a string_view to
 * ParsePuzzleFields and copies the resulting fields and UTF-16 texts into the model. Writing
 * appends each field little-endian through ByteWriter, in the order the reader expects.
 * EncodeNewPuzzle is EncodePuzzle with arguments that drop all progress. TickCount supplies the
 * millisecond clock whose differences give the elapsed time.
 */
#include "puzzle/puzzle_format.h"

#include "puzzle/six_bit_text.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace zem {

PuzzleParse ParsePuzzle(QByteArrayView data, PuzzleModel& out, const PuzzleParseOptions& options)
{
    PuzzleFields fields;
    const PuzzleParse result = ParsePuzzleFields(std::string_view(data.data(), size_t(data.size())), fields, options);
    // The model is filled whenever the fields were allocated, even when the result is not Ok.
    // Otherwise it is left untouched, and the parse result is returned either way.
    if (!fields.allocated)
        return result;
    out.solvedByMask = fields.solvedByMask;
    out.Allocate(fields.width, fields.height, fields.rowClueDepth, fields.columnClueDepth);
    out.rowClues = fields.rowClues;
    out.columnClues = fields.columnClues;
    out.cellGrid = fields.cellGrid;
    out.rowClueMarks = fields.rowClueMarks;
    out.columnClueMarks = fields.columnClueMarks;
    out.solutionGrid = fields.solutionGrid;
    out.clueTotal = fields.clueTotal;
    out.clearedFlag = fields.clearedFlag;
    out.hintUsedFlag = fields.hintUsedFlag;
    out.authorIsMaker = fields.authorIsMaker;
    out.elapsedTime = fields.elapsedTime;
    auto text = [&fields](int slot) {
        const std::u16string& units = fields.texts[size_t(slot)];
        return QString::fromUtf16(units.data(), qsizetype(units.size()));
    };
    // Three hall-of-fame slots; names and comments sit at consecutive text slots starting from
    // HallName and HallComment.
    for (int k = 0; k < 3; ++k) {
        out.hallOfFame[size_t(k)].time = fields.hallTimes[size_t(k)];
        out.hallOfFame[size_t(k)].name = text(PuzzleTextSlot::HallName + k);
        out.hallOfFame[size_t(k)].comment = text(PuzzleTextSlot::HallComment + k);
    }
    out.hintComment = text(PuzzleTextSlot::HintComment);
    out.answerComment = text(PuzzleTextSlot::AnswerComment);
    out.authorName = text(PuzzleTextSlot::AuthorName);
    out.contestPass = text(PuzzleTextSlot::ContestPass);
    out.level = fields.level;
    out.contestExpiry = fields.contestExpiry;
    out.colourPuzzle = fields.colourPuzzle;
    return result;
}

// On false, hintComment is left unchanged.
bool ReadPuzzleSummary(QByteArrayView data, PuzzleSummary& out)
{
    std::u16string hint;
    if (!ReadPuzzleSummaryFields(std::string_view(data.data(), size_t(data.size())), out.solvedByMask, hint))
        return false;
    out.hintComment = QString::fromUtf16(hint.data(), qsizetype(hint.size()));
    return true;
}

namespace {

// Integers go out low byte first; for example, u16(0x1234) appends 0x34 then 0x12. Signed values
// are written as their two's-complement bit pattern.
class ByteWriter {
public:
    explicit ByteWriter(qsizetype reserve) { bytes_.reserve(reserve); }
    void u16(uint16_t v)
    {
        char b[2] = {char(v & 0xFF), char(v >> 8)};
        bytes_.append(b, 2);
    }
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void u32(uint32_t v)
    {
        char b[4] = {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
        bytes_.append(b, 4);
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    // The double's IEEE bit pattern is copied with memcpy and written low byte first.
    void f64(double v)
    {
        uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        char b[8];
        for (int k = 0; k < 8; ++k)
            b[k] = char(u >> (8 * k) & 0xFF);
        bytes_.append(b, 8);
    }
    // Grows the array once and fills it in place. A null source writes count zero words.
    void block(const int16_t* src, size_t count)
    {
        const qsizetype at = bytes_.size();
        bytes_.resize(at + qsizetype(count) * 2);
        char* d = bytes_.data() + at;
        if (!src) {
            std::memset(d, 0, count * 2);
            return;
        }
        for (size_t k = 0; k < count; ++k) {
            const auto u = static_cast<uint16_t>(src[k]);
            d[2 * k] = char(u & 0xFF);
            d[2 * k + 1] = char(u >> 8);
        }
    }
    // A grid of height x width from a strided source (null source = zeros).
    void grid(GridRef g, int32_t width, int32_t height)
    {
        // A stride of zero or less means packed rows. Packed or null data is one block; otherwise
        // each row is copied separately, skipping the padding.
        const int32_t stride = g.stride > 0 ? g.stride : width;
        if (!g.data || stride == width) {
            block(g.data, size_t(width) * height);
            return;
        }
        for (int32_t r = 0; r < height; ++r)
            block(g.data + size_t(r) * stride, size_t(width));
    }
    // The text is cut to SIX_BIT_MAX_CHARS characters before encoding and is preceded by its
    // encoded byte length as 16 bits.
    void text(const QString& t)
    {
        const QByteArray enc = SixBitEncode(t.left(SIX_BIT_MAX_CHARS));
        u16(static_cast<uint16_t>(enc.size()));
        bytes_.append(enc);
    }
    // Moves the bytes out; the writer is empty afterwards.
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

} // namespace

QByteArray EncodeNewPuzzle(const PuzzleModel& model)
{
    // The empty grid's StatusWord keeps the puzzle from being taken as already cleared.
    const std::vector<int16_t> noCells(model.gridSize(), 0);
    PuzzleWriteArgs args;
    args.isNew = true;
    args.cells = GridRef(noCells);
    args.solution = GridRef(model.solutionGrid);
    args.level = model.level;
    args.authorIsMaker = model.authorIsMaker;
    // -1000 clears the solved mask in EncodePuzzle. Tick 0 does not matter because isNew writes a
    // time of zero.
    args.playerNumber = -1000;
    return EncodePuzzle(model, args, 0);
}

QByteArray EncodePuzzle(const PuzzleModel& model, const PuzzleWriteArgs& args, int32_t nowTick)
{
    const int32_t w = model.width;
    const int32_t h = model.height;
    const size_t grid = size_t(w) * size_t(h);

    // Counts filled cells; the count is stored XORed with STATUS_CLEARED as the status word. Null
    // cells give a count of 0.
    uint32_t nonZero = 0;
    if (args.cells.data) {
        const int32_t stride = args.cells.stride > 0 ? args.cells.stride : w;
        for (int32_t r = 0; r < h; ++r)
            for (int32_t c = 0; c < w; ++c)
                nonZero += args.cells.data[size_t(r) * stride + c] != 0;
    }

    // The mask is cleared for a new puzzle or player -1000. Players 1 to 4 set bit number-1, so
    // player 3 adds 4. Any other number keeps the mask.
    uint16_t mask = model.solvedByMask;
    if (args.isNew || args.playerNumber == -1000)
        mask = 0;
    else if (args.playerNumber >= 1 && args.playerNumber <= 4)
        mask = static_cast<uint16_t>(mask | (1u << (args.playerNumber - 1)));

    const bool fresh = args.isNew || model.finishedView; // progress, marks and time are not kept
    // Only a capacity estimate; appends grow past it if needed.
    ByteWriter out(qsizetype(44 + 2 * (model.rowClues.size() + model.columnClues.size() + 2 * grid
                                        + model.rowClueMarks.size() + model.columnClueMarks.size()) + 200));
    out.u32(PUZZLE_MAGIC);
    out.u16(mask);
    out.i32(w);
    out.i32(h);
    out.i32(model.rowClueDepth);
    out.i32(model.columnClueDepth);
    out.block(model.rowClues.data(), size_t(model.rowClueDepth) * h);
    out.block(model.columnClues.data(), size_t(model.columnClueDepth) * w);
    out.u32(nonZero ^ STATUS_CLEARED);
    out.i16(args.authorIsMaker);
    // Subtracting as unsigned keeps the difference right across a wrap of the tick: start -16
    // (0xFFFFFFF0) and now 16 give 32.
    out.i32(fresh ? 0 : static_cast<int32_t>(static_cast<uint32_t>(nowTick) - static_cast<uint32_t>(args.startTick)));
    const std::array<HallOfFameSlot, 3> emptyHall{};
    // A new puzzle writes three empty hall-of-fame slots.
    const auto& hall = args.isNew ? emptyHall : model.hallOfFame;
    for (const auto& slot : hall)
        out.i32(slot.time);
    for (const auto& slot : hall)
        out.text(slot.name);
    for (const auto& slot : hall)
        out.text(slot.comment);
    out.text(model.hintComment);
    out.text(model.answerComment);
    out.text(model.authorName);
    out.text(model.contestPass);
    // A fresh save writes zeros for cells and both mark blocks; the solution grid is written in
    // either case.
    if (fresh) {
        out.block(nullptr, grid);
        out.block(nullptr, size_t(h) * model.rowClueDepth);
        out.block(nullptr, size_t(model.columnClueDepth) * w);
    } else {
        out.grid(args.cells, w, h);
        out.block(args.rowMarks, size_t(h) * model.rowClueDepth);
        out.block(args.columnMarks, size_t(model.columnClueDepth) * w);
    }
    out.grid(args.solution, w, h);
    out.i32(args.level);
    out.f64(model.contestExpiry);
    return out.take();
}

int32_t TickCount()
{
    // steady_clock milliseconds truncated to their low 32 bits, so the value wraps after about
    // 49.7 days and only differences are meaningful.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

} // namespace zem
