#include "puzzle/puzzle_format.h"

#include "puzzle/six_bit_text.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace zem {

namespace {

// Bounds-checked little-endian reader over the file's bytes.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView data)
        : p_(reinterpret_cast<const uint8_t*>(data.data())), n_(data.size())
    {
    }
    bool has(qsizetype k) const { return k >= 0 && n_ - pos_ >= k; }
    qsizetype remaining() const { return n_ - pos_; }
    void seek(qsizetype at) { pos_ = at; }

    bool u16(uint16_t& v)
    {
        if (!has(2))
            return false;
        v = uint16_t(p_[pos_] | p_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    bool i16(int16_t& v)
    {
        uint16_t u;
        if (!u16(u))
            return false;
        v = static_cast<int16_t>(u);
        return true;
    }
    bool u32(uint32_t& v)
    {
        if (!has(4))
            return false;
        v = uint32_t(p_[pos_]) | uint32_t(p_[pos_ + 1]) << 8 | uint32_t(p_[pos_ + 2]) << 16 | uint32_t(p_[pos_ + 3]) << 24;
        pos_ += 4;
        return true;
    }
    bool i32(int32_t& v)
    {
        uint32_t u;
        if (!u32(u))
            return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool f64(double& v)
    {
        if (!has(8))
            return false;
        uint64_t u = 0;
        for (int k = 7; k >= 0; --k)
            u = u << 8 | p_[pos_ + k];
        std::memcpy(&v, &u, sizeof v);
        pos_ += 8;
        return true;
    }
    // Reads `count` i16 values into an already sized block.
    bool i16Block(int16_t* dst, size_t count)
    {
        if (!has(qsizetype(count) * 2))
            return false;
        for (size_t k = 0; k < count; ++k)
            dst[k] = static_cast<int16_t>(uint16_t(p_[pos_ + 2 * k] | p_[pos_ + 2 * k + 1] << 8));
        pos_ += qsizetype(count) * 2;
        return true;
    }
    bool text(QString& out)
    {
        uint16_t count;
        if (!u16(count) || !has(count))
            return false;
        out = SixBitDecode(QByteArrayView(reinterpret_cast<const char*>(p_ + pos_), count));
        pos_ += count;
        return true;
    }

private:
    const uint8_t* p_;
    qsizetype n_;
    qsizetype pos_ = 0;
};

bool dimensionOk(int32_t d) { return d >= 1 && d <= MAX_PUZZLE_DIMENSION; }

// Cleans one clue line: values up to 1024 keep their low 8 bits, larger ones are dropped, and
// the remaining clues are packed towards slot 0 (a hole left by a dropped or zeroed value
// would otherwise break the packed order every clue reader relies on). A value that fits its
// line is kept whole, so the long clues of lines wider than 255 cells survive a save.
void cleanLine(int16_t* base, int32_t depth, int32_t stride, int32_t lineLength)
{
    int32_t write = 0;
    for (int32_t k = 0; k < depth; ++k) {
        const int16_t raw = base[size_t(k) * stride];
        const int16_t v = raw >= 1 && raw <= lineLength ? raw
                          : raw > 1024                  ? int16_t(0)
                                                        : static_cast<int16_t>(raw & 0xFF);
        if (v != 0)
            base[size_t(write++) * stride] = v;
    }
    for (; write < depth; ++write)
        base[size_t(write) * stride] = 0;
}

void keepCodes(std::vector<int16_t>& values, int16_t lo, int16_t hi)
{
    for (auto& v : values)
        if (v < lo || v > hi)
            v = 0;
}

} // namespace

PuzzleParse ParsePuzzle(QByteArrayView data, PuzzleModel& out, const PuzzleParseOptions& options)
{
    ByteReader in(data);
    uint32_t magic;
    if (!in.u32(magic))
        return PuzzleParse::Truncated;
    if (magic != PUZZLE_MAGIC)
        return PuzzleParse::WrongKind;
    uint16_t mask;
    int32_t width, height, rowDepth, columnDepth;
    if (!in.u16(mask) || !in.i32(width) || !in.i32(height) || !in.i32(rowDepth) || !in.i32(columnDepth))
        return PuzzleParse::Truncated;
    if (!dimensionOk(width) || !dimensionOk(height) || !dimensionOk(rowDepth) || !dimensionOk(columnDepth))
        return PuzzleParse::BadDimensions;

    // Everything the dimensions imply must be in the data before anything is allocated:
    // the fixed fields, every array and the ten text counts (the texts may add more).
    const int64_t grid = int64_t(width) * height;
    const int64_t rowSlots = int64_t(rowDepth) * height;
    const int64_t columnSlots = int64_t(columnDepth) * width;
    const int64_t minimum = PuzzleTextRecordOffset(rowSlots, columnSlots) + 10 * 2
        + 2 * (grid + rowSlots + columnSlots + grid) + 4 + 8;
    if (data.size() < minimum)
        return PuzzleParse::Truncated;

    out.solvedByMask = mask;
    out.Allocate(width, height, rowDepth, columnDepth);
    out.clearedFlag = false;
    out.hintUsedFlag = false;
    out.elapsedTime = 0;
    in.i16Block(out.rowClues.data(), out.rowClues.size());
    in.i16Block(out.columnClues.data(), out.columnClues.size());

    for (int32_t r = 0; r < height; ++r)
        cleanLine(out.rowClues.data() + r, rowDepth, height, width);
    for (int32_t c = 0; c < width; ++c)
        cleanLine(out.columnClues.data() + c, columnDepth, width, height);
    out.clueTotal = out.ClueTotal();

    uint32_t status;
    int32_t times[3];
    if (!in.u32(status) || !in.i16(out.authorIsMaker) || !in.i32(out.elapsedTime) || !in.i32(times[0])
        || !in.i32(times[1]) || !in.i32(times[2]))
        return PuzzleParse::Truncated;
    const uint32_t total = static_cast<uint32_t>(out.clueTotal);
    out.clearedFlag = status == (total ^ STATUS_CLEARED) || status == (total ^ STATUS_CLEARED_HINT);
    out.hintUsedFlag = status == (total ^ STATUS_CLEARED_HINT) || status == (total ^ STATUS_HINT);

    for (int k = 0; k < 3; ++k)
        out.hallOfFame[k].time = times[k];
    for (int k = 0; k < 3; ++k)
        if (!in.text(out.hallOfFame[k].name))
            return PuzzleParse::Truncated;
    for (int k = 0; k < 3; ++k)
        if (!in.text(out.hallOfFame[k].comment))
            return PuzzleParse::Truncated;
    if (!in.text(out.hintComment) || !in.text(out.answerComment) || !in.text(out.authorName)
        || !in.text(out.contestPass))
        return PuzzleParse::Truncated;

    if (!in.i16Block(out.cellGrid.data(), out.cellGrid.size())
        || !in.i16Block(out.rowClueMarks.data(), out.rowClueMarks.size())
        || !in.i16Block(out.columnClueMarks.data(), out.columnClueMarks.size())
        || !in.i16Block(out.solutionGrid.data(), out.solutionGrid.size()) || !in.i32(out.level)
        || !in.f64(out.contestExpiry))
        return PuzzleParse::Truncated;

    // Everything downstream (engine tiles, palette, level list) indexes by these codes.
    keepCodes(out.cellGrid, -1, 1);
    keepCodes(out.rowClueMarks, -1, 1);
    keepCodes(out.columnClueMarks, -1, 1);
    keepCodes(out.solutionGrid, 0, 15);
    if (out.level < 0 || out.level > 5)
        out.level = 0;
    out.colourPuzzle = out.ComputeColourPuzzle();

    if (options.requireMatchingSums && out.ClueTotal() != out.ColumnClueSum())
        return PuzzleParse::SumMismatch;

    // A 10-column puzzle always shows at least five row-clue columns. Slot-major order means the
    // new slots are simply appended; the row marks of the old layout no longer fit and are dropped.
    if (options.widenTenColumns && width == 10 && rowDepth < 5) {
        out.rowClueDepth = 5;
        out.rowClues.resize(size_t(5) * height, 0);
        out.rowClueMarks.assign(size_t(height) * 5, 0);
    }
    return PuzzleParse::Ok;
}

bool ReadPuzzleSummary(QByteArrayView data, PuzzleSummary& out)
{
    ByteReader in(data);
    uint32_t magic;
    uint16_t mask;
    int32_t width, height, rowDepth, columnDepth;
    if (!in.u32(magic) || magic != PUZZLE_MAGIC || !in.u16(mask) || !in.i32(width) || !in.i32(height)
        || !in.i32(rowDepth) || !in.i32(columnDepth))
        return false;
    if (!dimensionOk(width) || !dimensionOk(height) || !dimensionOk(rowDepth) || !dimensionOk(columnDepth))
        return false;
    const qint64 offset = PuzzleTextRecordOffset(int64_t(rowDepth) * height, int64_t(columnDepth) * width);
    if (data.size() < offset)
        return false;
    in.seek(offset);
    QString skipped;
    for (int k = 0; k < 6; ++k)
        if (!in.text(skipped))
            return false;
    if (!in.text(out.hintComment))
        return false;
    out.solvedByMask = mask;
    return true;
}

namespace {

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
    void f64(double v)
    {
        uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        char b[8];
        for (int k = 0; k < 8; ++k)
            b[k] = char(u >> (8 * k) & 0xFF);
        bytes_.append(b, 8);
    }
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
        const int32_t stride = g.stride > 0 ? g.stride : width;
        if (!g.data || stride == width) {
            block(g.data, size_t(width) * height);
            return;
        }
        for (int32_t r = 0; r < height; ++r)
            block(g.data + size_t(r) * stride, size_t(width));
    }
    void text(const QString& t)
    {
        const QByteArray enc = SixBitEncode(t.left(SIX_BIT_MAX_CHARS));
        u16(static_cast<uint16_t>(enc.size()));
        bytes_.append(enc);
    }
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

} // namespace

QByteArray EncodePuzzle(const PuzzleModel& model, const PuzzleWriteArgs& args, int32_t nowTick)
{
    const int32_t w = model.width;
    const int32_t h = model.height;
    const size_t grid = size_t(w) * size_t(h);

    uint32_t nonZero = 0;
    if (args.cells.data) {
        const int32_t stride = args.cells.stride > 0 ? args.cells.stride : w;
        for (int32_t r = 0; r < h; ++r)
            for (int32_t c = 0; c < w; ++c)
                nonZero += args.cells.data[size_t(r) * stride + c] != 0;
    }

    uint16_t mask = model.solvedByMask;
    if (args.isNew || args.playerNumber == -1000)
        mask = 0;
    else if (args.playerNumber >= 1 && args.playerNumber <= 4)
        mask = static_cast<uint16_t>(mask | (1u << (args.playerNumber - 1)));

    const bool fresh = args.isNew || model.finishedView; // progress, marks and time are not kept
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
    out.i32(fresh ? 0 : static_cast<int32_t>(static_cast<uint32_t>(nowTick) - static_cast<uint32_t>(args.startTick)));
    const std::array<HallOfFameSlot, 3> emptyHall{};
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
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

} // namespace zem
