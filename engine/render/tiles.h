// Cell and glyph drawing shared by the rendering exports, the play-input engine, the solver's
// cell writes and the effects. Everything reads the current binding (core/state.h) and draws
// through the raster layer, so nothing lands outside a surface.
#pragma once

#include "core/state.h"

#include <cstdint>

namespace zem::render {

// x of each tile group within a TileSheet row; the size is picked by TileColumn inside a group,
// except the highlight blank, which is read at x 216 for every size.
enum TileGroup : int32_t {
    kBlackTile = 0,
    kBlackHighlightTile = 54,
    kCrossTile = 108,
    kCrossHighlightTile = 162,
    kHighlightBlank = 216,
};

// The large tile sheet of cell sizes 24, 28 and 32: 12 rows of 31 pixels (TileRow as in
// TileSheet), each with the four tile groups 81 pixels apart, every group holding the tile in
// the sizes 31, 27 and 23 at x 0, 31 and 58 (top-aligned), and the highlight blank, 31 pixels
// wide, at x 324.
constexpr int32_t kLargeTileRowHeight = 31;
constexpr int32_t kLargeGroupPitch = 81;
constexpr int32_t kLargeHighlightBlank = 324;
// x of the tile size for a large cell size within a group, or -1 for any other cell size.
constexpr int32_t largeTileColumn(int32_t cellSize)
{
    return cellSize == 32 ? 0 : cellSize == 28 ? 31 : cellSize == 24 ? 58 : -1;
}
// Whether tiles are read from the large tile sheet: a large cell size with that sheet bound.
inline bool largeTiles()
{
    const auto& b = binding();
    return b.largeTileSheet != nullptr && largeTileColumn(b.cellSize) >= 0;
}

// Side of a drawn cell or clue square: CellSize - 1.
inline int32_t cellSide() { return binding().cellSize - 1; }

// Top-left pixel in DrawTarget of grid cell (column, row) in the play layout (clue areas first).
inline int32_t gridCellX(int32_t column)
{
    const auto& b = binding();
    return b.offsetX + (b.rowClueDepth + column) * b.cellSize + 1;
}
inline int32_t gridCellY(int32_t row)
{
    const auto& b = binding();
    return b.offsetY + (b.columnClueDepth + row) * b.cellSize + 1;
}
// Top-left pixel of area cell (x, y), counted from the corner of the whole drawing.
inline int32_t areaCellX(int32_t x) { return binding().offsetX + x * binding().cellSize + 1; }
inline int32_t areaCellY(int32_t y) { return binding().offsetY + y * binding().cellSize + 1; }
// Grid cells placed at the drawing's origin (the drawing editor's layout, ClueAreaOffset 0).
inline int32_t originCellX(int32_t column) { return areaCellX(column); }
inline int32_t originCellY(int32_t row) { return areaCellY(row); }
// Cell position the solver uses: after the clue areas when ClueAreaOffset is set.
inline int32_t solverCellX(int32_t column)
{
    return binding().clueAreaOffset ? gridCellX(column) : originCellX(column);
}
inline int32_t solverCellY(int32_t row)
{
    return binding().clueAreaOffset ? gridCellY(row) : originCellY(row);
}

// Where a tile group's tile of the bound cell size is read: TileSheet, or the large tile sheet.
struct TileSource {
    const ZemDC* sheet;
    int32_t x, y;
};
TileSource tileSource(int32_t group);
// A (CellSize - 1) square of TileSheet (tile group, TileColumn, TileRow) onto DrawTarget.
void putTile(int32_t px, int32_t py, int32_t group);
// A solid white (CellSize - 1) square.
void putWhite(int32_t px, int32_t py);
// A cell by its code as the highlight pass shows it: -1 black, 0 white (highlight blank when
// highlighted), 1 cross; other codes draw nothing.
void putCell(int32_t px, int32_t py, int32_t code, bool highlight);
// A cell by its code as plain input shows it: -1 black tile, 1 cross tile, anything else white.
void putPlainCell(int32_t px, int32_t py, int32_t code);
// The background of an empty clue position: the green scratch square when highlighted, else white.
void putClueBackground(int32_t px, int32_t py, bool highlight);
// Exclusive-or of the green scratch square onto a cell (the solver's trial highlight).
void xorScratchSquare(int32_t px, int32_t py);

// Glyph of a clue value from a glyph sheet of glyph size g: quadrant by marked/highlight,
// glyph column value div 10, glyph row value mod 10; side is the copied square's side.
// Values outside 0 ... 99 have no glyph: they are drawn as small block digits in the
// quadrant's colours (see drawBlockNumber), never read from the sheet.
void putGlyph(ZemDC* target, const ZemDC* sheet, int32_t glyphSize, int32_t side,
              int32_t px, int32_t py, int32_t value, bool marked, bool highlight);
// The same from GlyphSheet into DrawTarget with side min(CellSize - 1, GlyphSize); `red` draws
// it as a contradicting clue (see redden).
void putClueGlyph(int32_t px, int32_t py, int32_t value, bool marked, bool highlight, bool red = false);

// A contradicting clue's look: the glyph square just drawn at (px, py) in the quadrant's
// colours gets red digits (plain and highlighted clues) or a red ground (marked clues).
constexpr uint32_t kRedInk = 0xFFD80000u;
constexpr uint32_t kRedGround = 0xFFB00000u;
void redden(ZemDC* target, int32_t px, int32_t py, int32_t side, bool marked, bool highlight);

// Writes value with built-in bitmap digits (3 x 7, 4 x 7 or 5 x 8, the largest that fits three
// digits with gaps), centred on a side x side square filled with the background; used for clues
// of 100 and more. Nothing is drawn outside the square.
void drawBlockNumber(ZemDC* target, int32_t px, int32_t py, int32_t side, int32_t value,
                     uint32_t foreground, uint32_t background);

// Colours of the four glyph quadrants (foreground, background), as the generated sheets use them.
struct QuadrantColours {
    uint32_t foreground;
    uint32_t background;
};
QuadrantColours quadrantColours(bool marked, bool highlight);

} // namespace zem::render
