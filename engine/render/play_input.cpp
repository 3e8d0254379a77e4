// Play input: applies one cell request, draws the changed cell and records it in the
// undo log; undo and redo walk the log back and forth. Also the plain cell snapshot
// used by the hint command.
#include "core/state.h"
#include "render/input_draw.h"
#include "render/tiles.h"
#include "render/undo_log.h"

#include <cstring>

namespace {

// Cell (column, row) of the bound grid, or nullptr when it lies outside the bound size.
int16_t* boundCell(int32_t column, int32_t row)
{
    const auto& b = zem::binding();
    if (b.cellGrid == nullptr || column < 0 || row < 0 || column >= b.width || row >= b.height)
        return nullptr;
    return b.cellGrid + static_cast<size_t>(row) * static_cast<size_t>(b.width) + static_cast<size_t>(column);
}

// Puts a logged cell into the given state and redraws it. A cell on the highlighted column or
// row is drawn highlighted when CrossBeam is on; otherwise (and always with CrossBeam off, so
// the screen never keeps a stale cell) it is drawn plainly.
void replayEntry(const zem::UndoEntry& entry, int16_t code, ZemDC* miniView, int32_t pixelsPerCell,
                 int32_t* column, int32_t* row)
{
    const int32_t c = entry.column;
    const int32_t r = entry.row;
    // An entry recorded for a larger grid than the one bound now is stepped over without
    // touching memory: the log outlives bindings until HandInit empties it.
    if (int16_t* cell = boundCell(c, r)) {
        *cell = code;
        const bool onHighlightedLine = (column != nullptr && *column == c) || (row != nullptr && *row == r);
        if (onHighlightedLine && zem::binding().crossBeam != 0)
            PutBlock3(c, r, -1);
        else
            zem::render::putPlainCell(zem::render::gridCellX(c), zem::render::gridCellY(r), code);
        if (miniView != nullptr)
            zem::drawMiniSquare(miniView, pixelsPerCell, c, r, code == -1);
    }
    if (column != nullptr)
        *column = c;
    if (row != nullptr)
        *row = r;
}

} // namespace

extern "C" {

ZEMAPI void HandInit(void) { zem::undoLog().reset(); }

ZEMAPI int32_t HandMouseMove(int32_t mode, int32_t x, int32_t y)
{
    const auto& b = zem::binding();
    // 64-bit arithmetic so extreme positions cannot wrap into the grid.
    const int64_t column = static_cast<int64_t>(x) - b.rowClueDepth;
    const int64_t row = static_cast<int64_t>(y) - b.columnClueDepth;
    if (column < 0 || row < 0 || column >= b.width || row >= b.height || b.cellGrid == nullptr)
        return 0;

    auto& log = zem::undoLog();
    log.makeRoom(); // a full log drops its oldest changes even when this request changes nothing

    const int32_t c = static_cast<int32_t>(column);
    const int32_t r = static_cast<int32_t>(row);
    int16_t* cell = boundCell(c, r);
    const int kind = zem::changeKindFor(mode, *cell);
    if (kind < 0)
        return 0;

    log.append(zem::UndoEntry{static_cast<uint16_t>(c), static_cast<uint16_t>(r), static_cast<uint8_t>(kind)});
    const int16_t code = zem::changeTo(kind);
    zem::render::putPlainCell(zem::render::gridCellX(c), zem::render::gridCellY(r), code);
    *cell = code;
    if (b.crossBeam != 0)
        PutBlock3(c, r, -1); // the cell lies under the mouse
    return 1;
}

ZEMAPI int32_t HandUnDo(ZemDC* miniView, int32_t pixelsPerCell, int32_t* column, int32_t* row)
{
    auto& log = zem::undoLog();
    const zem::UndoEntry* entry = log.stepBack();
    if (entry == nullptr)
        return -1;
    replayEntry(*entry, zem::changeFrom(entry->kind), miniView, pixelsPerCell, column, row);
    return log.position() == 0 ? 10 : 0;
}

ZEMAPI int32_t HandToTo(ZemDC* miniView, int32_t pixelsPerCell, int32_t* column, int32_t* row)
{
    auto& log = zem::undoLog();
    const zem::UndoEntry* entry = log.stepForward();
    if (entry == nullptr)
        return -1;
    replayEntry(*entry, zem::changeTo(entry->kind), miniView, pixelsPerCell, column, row);
    return log.position() == log.redoLimit() ? 10 : 0;
}

ZEMAPI void HandStroke(void) { zem::undoLog().beginStroke(); }

ZEMAPI int32_t HandStrokeUnDoCount(void) { return zem::undoLog().strokeBehind(); }

ZEMAPI int32_t HandStrokeToToCount(void) { return zem::undoLog().strokeAhead(); }

ZEMAPI void StokChe(int16_t* snapshot)
{
    const auto& b = zem::binding();
    if (snapshot == nullptr || b.cellGrid == nullptr || b.width <= 0 || b.height <= 0)
        return;
    std::memcpy(snapshot, b.cellGrid, static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * sizeof(int16_t));
}

ZEMAPI void CheMoto(const int16_t* snapshot)
{
    const auto& b = zem::binding();
    if (snapshot == nullptr || b.cellGrid == nullptr || b.width <= 0 || b.height <= 0)
        return;
    std::memcpy(b.cellGrid, snapshot, static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * sizeof(int16_t));
}

ZEMAPI void PutCheck(int32_t x, int32_t y)
{
    const auto& b = zem::binding();
    const int32_t side = b.cellSize - 1;
    zem::invertSquare(b.drawTarget, int64_t{x} * b.cellSize + 1, int64_t{y} * b.cellSize + 1, side);
}

} // extern "C"
