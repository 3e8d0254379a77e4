#include "puzzle/pz3_fields.h"

#include "puzzle/six_bit_units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace zem {

double ContestExpiryOrNone(double days)
{
    constexpr double kEarliestDate = -657434; // 1 January 100
    constexpr double kLatestDate = 2958465;   // 31 December 9999
    return std::isfinite(days) && days >= kEarliestDate && days <= kLatestDate ? days : 0;
}

namespace {

// Bounds-checked little-endian reader over the file's bytes.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : p_(reinterpret_cast<const uint8_t*>(data.data())), n_(data.size()) {}
    bool has(size_t k) const { return n_ - pos_ >= k; }
    void seek(size_t at) { pos_ = at; }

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
            u = u << 8 | p_[pos_ + size_t(k)];
        std::memcpy(&v, &u, sizeof v);
        pos_ += 8;
        return true;
    }
    // Reads as many i16 values as the already sized block holds.
    bool i16Block(std::vector<int16_t>& dst)
    {
        if (!has(dst.size() * 2))
            return false;
        for (size_t k = 0; k < dst.size(); ++k)
            dst[k] = static_cast<int16_t>(uint16_t(p_[pos_ + 2 * k] | p_[pos_ + 2 * k + 1] << 8));
        pos_ += dst.size() * 2;
        return true;
    }
    bool text(std::u16string& out)
    {
        uint16_t count;
        if (!u16(count) || !has(count))
            return false;
        out = SixBitDecodeUnits(std::string_view(reinterpret_cast<const char*>(p_ + pos_), count));
        pos_ += count;
        return true;
    }

private:
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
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

int32_t sumOf(const std::vector<int16_t>& values)
{
    return std::accumulate(values.begin(), values.end(), int32_t{0});
}

} // namespace

PuzzleParse ParsePuzzleFields(std::string_view data, PuzzleFields& out, const PuzzleParseOptions& options)
{
    out = PuzzleFields();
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
    if (int64_t(data.size()) < minimum)
        return PuzzleParse::Truncated;

    out.allocated = true;
    out.solvedByMask = mask;
    out.width = width;
    out.height = height;
    out.rowClueDepth = rowDepth;
    out.columnClueDepth = columnDepth;
    out.rowClues.assign(size_t(rowSlots), 0);
    out.columnClues.assign(size_t(columnSlots), 0);
    out.cellGrid.assign(size_t(grid), 0);
    out.solutionGrid.assign(size_t(grid), 0);
    out.rowClueMarks.assign(size_t(rowSlots), 0);
    out.columnClueMarks.assign(size_t(columnSlots), 0);
    in.i16Block(out.rowClues);
    in.i16Block(out.columnClues);

    for (int32_t r = 0; r < height; ++r)
        cleanLine(out.rowClues.data() + r, rowDepth, height, width);
    for (int32_t c = 0; c < width; ++c)
        cleanLine(out.columnClues.data() + c, columnDepth, width, height);
    out.clueTotal = sumOf(out.rowClues);

    uint32_t status;
    if (!in.u32(status) || !in.i16(out.authorIsMaker) || !in.i32(out.elapsedTime) || !in.i32(out.hallTimes[0])
        || !in.i32(out.hallTimes[1]) || !in.i32(out.hallTimes[2]))
        return PuzzleParse::Truncated;
    const uint32_t total = static_cast<uint32_t>(out.clueTotal);
    out.clearedFlag = status == (total ^ STATUS_CLEARED) || status == (total ^ STATUS_CLEARED_HINT);
    out.hintUsedFlag = status == (total ^ STATUS_CLEARED_HINT) || status == (total ^ STATUS_HINT);

    for (std::u16string& text : out.texts)
        if (!in.text(text))
            return PuzzleParse::Truncated;

    if (!in.i16Block(out.cellGrid) || !in.i16Block(out.rowClueMarks) || !in.i16Block(out.columnClueMarks)
        || !in.i16Block(out.solutionGrid) || !in.i32(out.level) || !in.f64(out.contestExpiry))
        return PuzzleParse::Truncated;

    // Everything downstream (engine tiles, palette, level list) indexes by these codes.
    keepCodes(out.cellGrid, -1, 1);
    keepCodes(out.rowClueMarks, -1, 1);
    keepCodes(out.columnClueMarks, -1, 1);
    keepCodes(out.solutionGrid, 0, 15);
    if (out.level < 0 || out.level > 5)
        out.level = 0;
    out.contestExpiry = ContestExpiryOrNone(out.contestExpiry);
    out.colourPuzzle = std::any_of(out.solutionGrid.begin(), out.solutionGrid.end(), [](int16_t v) { return v > 1; });

    if (options.requireMatchingSums && out.clueTotal != sumOf(out.columnClues))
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

bool ReadPuzzleSummaryFields(std::string_view data, uint16_t& solvedByMask, std::u16string& hintComment)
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
    const int64_t offset = PuzzleTextRecordOffset(int64_t(rowDepth) * height, int64_t(columnDepth) * width);
    if (int64_t(data.size()) < offset)
        return false;
    in.seek(size_t(offset));
    std::u16string skipped;
    for (int k = 0; k < PuzzleTextSlot::HintComment; ++k)
        if (!in.text(skipped))
            return false;
    if (!in.text(hintComment))
        return false;
    solvedByMask = mask;
    return true;
}

} // namespace zem
