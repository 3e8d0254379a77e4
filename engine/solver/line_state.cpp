// The changed-line queue, the trail of trials and the solver counters.
//
// Lines are numbered rows first (0 .. height-1), then columns (height .. height+width-1). Each
// line has a version that grows whenever a technique changes one of its cells; `seen` is the
// version the last complete pass saw, so a line whose version still equals it was left unchanged
// by the techniques in between. Each line also carries a state stamp, a value never used before
// that it takes at every change of its cells (an undo puts the old stamp back with the old
// cells): a technique that left a line unchanged at some stamp has nothing to do there while the
// stamp stays. The queue is a bit set per axis, walked in line order.
#include "solver/line_state.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zem::solver {
namespace {

struct CellEntry {
    int32_t index;
    int16_t old;
};

struct LineEntry {
    uint64_t state;
    int32_t line;
    uint32_t version;
    uint32_t seen;
    uint32_t stamp;
    int16_t flag;
    uint8_t pending;
};

struct Level {
    size_t cells;
    size_t lines;
    uint32_t stamp;
};

struct State {
    uint32_t generation = ~0u;
    const int16_t* grid = nullptr;
    int32_t width = -1;
    int32_t height = -1;
    std::vector<uint32_t> version;
    std::vector<uint32_t> seen;
    std::vector<uint32_t> stamp; // trail level that last saved the line
    std::vector<uint64_t> state; // state stamp of each line
    std::vector<uint64_t> quiet; // per technique and line: the state stamp it left unchanged
    uint32_t quietGeneration = ~0u; // the binding `quiet` was cleared for
    uint64_t nextState = 1;
    std::vector<uint64_t> rowBits;
    std::vector<uint64_t> columnBits;
    std::vector<CellEntry> cellTrail;
    std::vector<LineEntry> lineTrail;
    std::vector<Level> levels;
    uint32_t nextStamp = 1;
};

State gState;
ZemSolverStats gStats{};
int32_t gSource = kSourceCaller;

inline int32_t lineId(Axis axis, int32_t index)
{
    return axis == Axis::Row ? index : gState.height + index;
}

inline std::vector<uint64_t>& bitsOf(Axis axis)
{
    return axis == Axis::Row ? gState.rowBits : gState.columnBits;
}

inline void setBit(std::vector<uint64_t>& bits, int32_t i, bool on)
{
    const uint64_t m = uint64_t(1) << (i & 63);
    if (on)
        bits[size_t(i) >> 6] |= m;
    else
        bits[size_t(i) >> 6] &= ~m;
}

inline bool bit(const std::vector<uint64_t>& bits, int32_t i)
{
    return (bits[size_t(i) >> 6] >> (i & 63)) & 1u;
}

int16_t* flagOf(int32_t line)
{
    const auto& b = binding();
    return line < gState.height ? b.rowLineFlags + line : b.columnLineFlags + (line - gState.height);
}

bool pendingOf(int32_t line)
{
    return line < gState.height ? bit(gState.rowBits, line) : bit(gState.columnBits, line - gState.height);
}

void setPending(int32_t line, bool on)
{
    if (line < gState.height)
        setBit(gState.rowBits, line, on);
    else
        setBit(gState.columnBits, line - gState.height, on);
}

// Saves a line's state on the innermost trail before its first change there.
inline void touch(int32_t line)
{
    State& s = gState;
    if (s.levels.empty())
        return;
    const uint32_t stamp = s.levels.back().stamp;
    if (s.stamp[size_t(line)] == stamp)
        return;
    s.lineTrail.push_back({s.state[size_t(line)], line, s.version[size_t(line)], s.seen[size_t(line)], s.stamp[size_t(line)],
                           *flagOf(line), uint8_t(pendingOf(line))});
    s.stamp[size_t(line)] = stamp;
}

void fillBits(std::vector<uint64_t>& bits, int32_t count)
{
    std::fill(bits.begin(), bits.end(), ~uint64_t(0));
    if (count & 63)
        bits.back() = (uint64_t(1) << (count & 63)) - 1;
}

} // namespace

SourceScope::SourceScope(int32_t source) : outer_(gSource)
{
    gSource = source;
}

SourceScope::~SourceScope()
{
    gSource = outer_;
}

void syncLineState()
{
    const auto& b = binding();
    State& s = gState;
    if (s.generation == b.generation && s.grid == b.cellGrid && s.width == b.width && s.height == b.height)
        return;
    s.generation = b.generation;
    s.grid = b.cellGrid;
    s.width = b.width < 0 ? 0 : b.width;
    s.height = b.height < 0 ? 0 : b.height;
    const size_t lines = size_t(s.width) + size_t(s.height);
    s.version.assign(lines, 0);
    s.seen.assign(lines, 0);
    s.stamp.assign(lines, 0);
    s.state.assign(lines, 0);
    s.quietGeneration = ~0u; // the techniques clear their stamps when they first run on it
    s.rowBits.assign((size_t(s.height) + 63) / 64 + 1, 0);
    s.columnBits.assign((size_t(s.width) + 63) / 64 + 1, 0);
    s.cellTrail.clear();
    s.lineTrail.clear();
    s.levels.clear();
    forgetLines();
}

void reserveTechniqueState()
{
    State& s = gState;
    if (s.quietGeneration == s.generation)
        return;
    s.quietGeneration = s.generation;
    s.quiet.assign(s.version.size() * kTechniqueCount, 0);
}

void forgetLines()
{
    State& s = gState;
    for (size_t i = 0; i < s.version.size(); ++i) {
        s.version[i] = s.version[i] + 1;
        s.seen[i] = s.version[i];
        s.state[i] = ++s.nextState;
    }
    fillBits(s.rowBits, s.height);
    fillBits(s.columnBits, s.width);
    // Whatever a trail recorded no longer describes the grid.
    s.cellTrail.clear();
    s.lineTrail.clear();
    s.levels.clear();
    std::fill(s.stamp.begin(), s.stamp.end(), 0u);
}

bool linePending(Axis axis, int32_t index)
{
    return bit(bitsOf(axis), index);
}

int32_t nextPendingLine(Axis axis, int32_t from)
{
    const std::vector<uint64_t>& bits = bitsOf(axis);
    const int32_t end = axis == Axis::Row ? gState.height : gState.width;
    if (from >= end)
        return end;
    size_t word = size_t(from) >> 6;
    uint64_t w = bits[word] & (~uint64_t(0) << (from & 63));
    for (;;) {
        if (w != 0) {
            const int32_t i = int32_t(word * 64 + size_t(__builtin_ctzll(w)));
            return i < end ? i : end;
        }
        ++word;
        if (word * 64 >= size_t(end))
            return end;
        w = bits[word];
    }
}

bool lineChangedSinceComplete(Axis axis, int32_t index)
{
    const size_t id = size_t(lineId(axis, index));
    return gState.version[id] != gState.seen[id];
}

void settleLine(Axis axis, int32_t index)
{
    const int32_t id = lineId(axis, index);
    touch(id);
    gState.seen[size_t(id)] = gState.version[size_t(id)];
    setBit(bitsOf(axis), index, false);
    ++gStats.linesSettled;
}

void endCompletePass()
{
    State& s = gState;
    for (Axis axis : {Axis::Row, Axis::Column}) {
        for (int32_t i = nextPendingLine(axis, 0), end = axis == Axis::Row ? s.height : s.width; i < end;
             i = nextPendingLine(axis, i + 1)) {
            const int32_t id = lineId(axis, i);
            if (s.seen[size_t(id)] != s.version[size_t(id)]) {
                touch(id);
                s.seen[size_t(id)] = s.version[size_t(id)];
            }
        }
    }
}

void cellWritten(int32_t x, int32_t y, int16_t oldValue)
{
    State& s = gState;
    const int32_t row = y;
    const int32_t column = s.height + x;
    if (!s.levels.empty()) {
        s.cellTrail.push_back({y * s.width + x, oldValue});
        touch(row);
        touch(column);
    }
    if (gSource >= kSourceTechnique && gSource < kSourceTechnique + kTechniqueCount) {
        ++s.version[size_t(row)];
        ++s.version[size_t(column)];
    }
    const uint64_t fresh = ++s.nextState;
    s.state[size_t(row)] = fresh;
    s.state[size_t(column)] = fresh;
    setBit(s.rowBits, y, true);
    setBit(s.columnBits, x, true);
}

uint64_t lineStateStamp(Axis axis, int32_t index)
{
    return gState.state[size_t(lineId(axis, index))];
}

bool techniqueQuiet(int32_t technique, Axis axis, int32_t index)
{
    const size_t id = size_t(lineId(axis, index));
    return gState.quiet[size_t(technique) * gState.state.size() + id] == gState.state[id];
}

void setTechniqueQuiet(int32_t technique, Axis axis, int32_t index, uint64_t stateStamp)
{
    gState.quiet[size_t(technique) * gState.state.size() + size_t(lineId(axis, index))] = stateStamp;
}

bool trailOpen()
{
    return !gState.levels.empty();
}

void writeLineFlag(Axis axis, int32_t index, int16_t value)
{
    const int32_t id = lineId(axis, index);
    int16_t* flag = flagOf(id);
    if (*flag == value)
        return;
    touch(id);
    *flag = value;
}

void countLineLook(const Line& ln, bool tables)
{
    ++gStats.linesLooked;
    if (tables)
        gStats.cellsVisited += uint64_t(ln.n);
}

void countLineVisit(const Line& ln)
{
    ++gStats.linesVisited;
    gStats.cellsVisited += uint64_t(ln.n);
}

void countCell()
{
    ++gStats.cells[gSource];
}

void countCompletePass()
{
    ++gStats.completePasses;
}

} // namespace zem::solver

using namespace zem;
using namespace zem::solver;

extern "C" {

ZEMAPI void TrailOpen(void)
{
    reserveWork();
    State& s = gState;
    const size_t lines = s.version.size();
    // Room for every cell of the grid and every line of the new level, so that the level's writes
    // do not allocate (a run without trials never needs the trail).
    const size_t cells = size_t(s.width) * size_t(s.height);
    if (s.cellTrail.capacity() < cells)
        s.cellTrail.reserve(cells);
    if (s.lineTrail.capacity() < s.lineTrail.size() + lines)
        s.lineTrail.reserve((s.lineTrail.size() + lines) * 2);
    s.levels.push_back({s.cellTrail.size(), s.lineTrail.size(), s.nextStamp++});
    if (s.nextStamp == 0)
        s.nextStamp = 1;
}

ZEMAPI void TrailUndo(int16_t* marks)
{
    State& s = gState;
    if (s.levels.empty())
        return;
    const auto& b = binding();
    const Level level = s.levels.back();
    s.levels.pop_back();
    const bool keepMarks = marks != nullptr && (b.contradictionFlag == nullptr || *b.contradictionFlag == 0);
    for (size_t i = s.cellTrail.size(); i > level.cells; --i) {
        const CellEntry& e = s.cellTrail[i - 1];
        if (keepMarks && b.cellGrid[e.index] == -1)
            marks[e.index] = 1;
        b.cellGrid[e.index] = e.old;
    }
    s.cellTrail.resize(level.cells);
    for (size_t i = s.lineTrail.size(); i > level.lines; --i) {
        const LineEntry& e = s.lineTrail[i - 1];
        s.version[size_t(e.line)] = e.version;
        s.state[size_t(e.line)] = e.state;
        s.seen[size_t(e.line)] = e.seen;
        s.stamp[size_t(e.line)] = e.stamp;
        *flagOf(e.line) = e.flag;
        setPending(e.line, e.pending != 0);
    }
    s.lineTrail.resize(level.lines);
    ++gCellEpoch;
}

ZEMAPI int32_t TrailDepth(void)
{
    return int32_t(gState.levels.size());
}

ZEMAPI int32_t TrailCells(int32_t* cells, int32_t capacity)
{
    const State& s = gState;
    if (s.levels.empty())
        return 0;
    const size_t first = s.levels.back().cells;
    const size_t count = s.cellTrail.size() - first;
    for (size_t i = 0; i < count && i < size_t(std::max(capacity, 0)); ++i)
        cells[i] = s.cellTrail[first + i].index;
    return int32_t(count);
}

ZEMAPI void GetSolverStats(ZemSolverStats* stats)
{
    if (stats)
        std::memcpy(stats, &gStats, sizeof gStats);
}

ZEMAPI void ResetSolverStats(void)
{
    gStats = ZemSolverStats{};
}

} // extern "C"
