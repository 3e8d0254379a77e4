// Drawing of the play area: cells, clue numbers, grid lines, the highlight of the row and
// column under the mouse, the clue windows and the miniature view.
#include "core/state.h"
#include "raster/raster.h"
#include "render/tiles.h"

#include <algorithm>

namespace {

using namespace zem;
using namespace zem::render;
using raster::Rop;

inline int16_t rowClue(const EngineBinding& b, int32_t slot, int32_t row)
{
    return b.rowClues[static_cast<int64_t>(slot) * b.height + row];
}
inline int16_t columnClue(const EngineBinding& b, int32_t slot, int32_t column)
{
    return b.columnClues[static_cast<int64_t>(slot) * b.width + column];
}
inline bool rowMark(const int16_t* marks, const EngineBinding& b, int32_t row, int32_t position)
{
    return marks && marks[static_cast<int64_t>(row) * b.rowClueDepth + position] != 0;
}
inline bool columnMark(const int16_t* marks, const EngineBinding& b, int32_t position, int32_t column)
{
    return marks && marks[static_cast<int64_t>(position) * b.width + column] != 0;
}

bool inGrid(const EngineBinding& b, int32_t column, int32_t row)
{
    return column >= 0 && row >= 0 && column < b.width && row < b.height;
}

// The cells of a full repaint: all blacks, then all crosses; undetermined cells stay as cleared.
void drawAllCells(const int16_t* cells)
{
    const auto& b = binding();
    if (!cells)
        return;
    for (int code : {-1, 1}) {
        const int32_t group = code == -1 ? kBlackTile : kCrossTile;
        for (int32_t r = 0; r < b.height; ++r) {
            const int16_t* row = cells + static_cast<int64_t>(r) * b.width;
            const int32_t py = gridCellY(r);
            for (int32_t c = 0; c < b.width; ++c)
                if (row[c] == code)
                    putTile(gridCellX(c), py, group);
        }
    }
}

// Row clues of one row as a full repaint shows them: aligned to the grid, empty positions white.
void drawRowCluesPlain(int32_t row, const int16_t* marks)
{
    const auto& b = binding();
    const int32_t depth = b.rowClueDepth;
    const int32_t py = gridCellY(row);
    int32_t last = -1;
    for (int32_t k = depth - 1; k >= 0; --k)
        if (rowClue(b, k, row) != 0) {
            last = k;
            break;
        }
    if (last < 0) {
        for (int32_t p = 0; p + 1 < depth; ++p)
            putWhite(areaCellX(p), py);
        if (depth > 0)
            putClueGlyph(areaCellX(depth - 1), py, 0, rowMark(marks, b, row, depth - 1), false);
        return;
    }
    const int32_t count = last + 1;
    for (int32_t k = 0; k < depth; ++k) {
        const int16_t v = rowClue(b, k, row);
        if (v != 0) {
            const int32_t p = depth - count + k;
            putClueGlyph(areaCellX(p), py, v, rowMark(marks, b, row, p), false);
        } else {
            putWhite(areaCellX(depth - 1 - k), py);
        }
    }
}

void drawColumnCluesPlain(int32_t column, const int16_t* marks)
{
    const auto& b = binding();
    const int32_t depth = b.columnClueDepth;
    const int32_t px = gridCellX(column);
    int32_t last = -1;
    for (int32_t k = depth - 1; k >= 0; --k)
        if (columnClue(b, k, column) != 0) {
            last = k;
            break;
        }
    if (last < 0) {
        for (int32_t p = 0; p + 1 < depth; ++p)
            putWhite(px, areaCellY(p));
        if (depth > 0)
            putClueGlyph(px, areaCellY(depth - 1), 0, columnMark(marks, b, depth - 1, column), false);
        return;
    }
    const int32_t count = last + 1;
    for (int32_t k = 0; k < depth; ++k) {
        const int16_t v = columnClue(b, k, column);
        if (v != 0) {
            const int32_t p = depth - count + k;
            putClueGlyph(px, areaCellY(p), v, columnMark(marks, b, p, column), false);
        } else {
            putWhite(px, areaCellY(depth - 1 - k));
        }
    }
}

// Dotted lines between cells, then a solid black line every five grid lines; the outer grid
// lines are solid only when the size is a multiple of five. The corner above the row clues
// and left of the column clues gets no lines.
void drawGridLines()
{
    const auto& b = binding();
    const auto& own = owned();
    ZemDC* dc = b.drawTarget;
    const int32_t cs = b.cellSize, ox = b.offsetX, oy = b.offsetY;
    const int32_t rd = b.rowClueDepth, cd = b.columnClueDepth;
    const int32_t right = ox + (rd + b.width) * cs;
    const int32_t bottom = oy + (cd + b.height) * cs;

    if (own.dotPenExists) {
        const raster::Pen dot{raster::Pen::Dot, raster::pixelFromColorRef(own.dotPenColour)};
        for (int32_t i = 0; i <= cd + b.height; ++i) {
            const int32_t y = oy + i * cs;
            if (i < cd)
                raster::line(dc, ox + rd * cs, y, right, y, dot);
            else if ((i - cd) % 5 != 0)
                raster::line(dc, ox, y, right, y, dot);
        }
        for (int32_t j = 0; j <= rd + b.width; ++j) {
            const int32_t x = ox + j * cs;
            if (j < rd)
                raster::line(dc, x, oy + cd * cs, x, bottom, dot);
            else if ((j - rd) % 5 != 0)
                raster::line(dc, x, oy, x, bottom + 1, dot);
        }
    }

    const raster::Pen thick{raster::Pen::Solid, raster::kBlack};
    for (int32_t i = cd; i <= cd + b.height; i += 5)
        raster::line(dc, ox, oy + i * cs, right, oy + i * cs, thick);
    for (int32_t j = rd; j <= rd + b.width; j += 5)
        raster::line(dc, ox + j * cs, oy, ox + j * cs, bottom + 1, thick);
}

void drawClueAreas(const int16_t* rowMarks, const int16_t* columnMarks)
{
    const auto& b = binding();
    if (b.rowClues)
        for (int32_t r = 0; r < b.height; ++r)
            drawRowCluesPlain(r, rowMarks);
    if (b.columnClues)
        for (int32_t c = 0; c < b.width; ++c)
            drawColumnCluesPlain(c, columnMarks);
}

// Clues of one row for the line highlight: packed to the right, each from the quadrant of its
// mark and h; the positions left of them get the highlight background or white.
void drawRowCluesHighlight(int32_t row, bool h)
{
    const auto& b = binding();
    if (!b.rowClues)
        return;
    const int32_t depth = b.rowClueDepth;
    const int32_t py = gridCellY(row);
    int32_t p = depth - 1;
    for (int32_t k = depth - 1; k >= 0; --k) {
        const int16_t v = rowClue(b, k, row);
        if (v != 0) {
            putClueGlyph(areaCellX(p), py, v, rowMark(b.rowClueMarks, b, row, p), h);
            --p;
        }
    }
    if (p == depth - 1 && depth > 0) {
        putClueGlyph(areaCellX(p), py, 0, rowMark(b.rowClueMarks, b, row, p), h);
        --p;
    }
    for (; p >= 0; --p)
        putClueBackground(areaCellX(p), py, h);
}

void drawColumnCluesHighlight(int32_t column, bool h)
{
    const auto& b = binding();
    if (!b.columnClues)
        return;
    const int32_t depth = b.columnClueDepth;
    const int32_t px = gridCellX(column);
    int32_t p = depth - 1;
    for (int32_t k = depth - 1; k >= 0; --k) {
        const int16_t v = columnClue(b, k, column);
        if (v != 0) {
            putClueGlyph(px, areaCellY(p), v, columnMark(b.columnClueMarks, b, p, column), h);
            --p;
        }
    }
    if (p == depth - 1 && depth > 0) {
        putClueGlyph(px, areaCellY(p), 0, columnMark(b.columnClueMarks, b, p, column), h);
        --p;
    }
    for (; p >= 0; --p)
        putClueBackground(px, areaCellY(p), h);
}

// One clue window: `depth` squares of 19 pixels on a 20-pixel pitch along (stepX, stepY).
template <typename ClueAt, typename MarkAt>
void drawClueWindow(ZemDC* window, int32_t x0, int32_t y0, int32_t stepX, int32_t stepY,
                    int32_t depth, ClueAt clueAt, MarkAt markAt)
{
    const auto& b = binding();
    int32_t last = 0;
    for (int32_t k = depth - 1; k >= 1; --k)
        if (clueAt(k) != 0) {
            last = k;
            break;
        }
    const int32_t count = last + 1;
    for (int32_t p = 0; p <= depth - count; ++p)
        raster::fillRect(window, x0 + stepX * p, y0 + stepY * p, 19, 19, raster::kWhite);
    for (int32_t k = 0; k < count && k < depth; ++k) {
        const int32_t p = depth - count + k;
        putGlyph(window, b.largeGlyphSheet, 19, 19, x0 + stepX * p, y0 + stepY * p, clueAt(k),
                 markAt(p), false);
    }
}

} // namespace

extern "C" {

ZEMAPI void cPutNumber3VB(int16_t* rowClueMarks, int16_t* columnClueMarks)
{
    const auto& b = binding();
    const bool quiet = b.quietFlag && *b.quietFlag == -1;
    drawAllCells(quiet ? b.shadowGrid : b.cellGrid);
    drawClueAreas(rowClueMarks, columnClueMarks);
    drawGridLines();
}

ZEMAPI void cPutNumber3VB_Col(ZemDC* colourTiles, int16_t* colourGrid,
                              int16_t* rowClueMarks, int16_t* columnClueMarks)
{
    const auto& b = binding();
    if (colourGrid) {
        const int32_t side = b.cellSize - 1;
        for (int32_t r = 0; r < b.height; ++r) {
            const int16_t* row = colourGrid + static_cast<int64_t>(r) * b.width;
            const int32_t py = gridCellY(r);
            for (int32_t c = 0; c < b.width; ++c) {
                const int16_t v = row[c];
                if (v == 0)
                    putWhite(gridCellX(c), py);
                else if (v >= 1 && v <= 15) // the strip holds tiles for indices 1 ... 15 only
                    raster::bitBlt(b.drawTarget, gridCellX(c), py, side, side, colourTiles,
                                   19 * (v - 1), b.tileColumn, Rop::Copy);
            }
        }
    }
    drawClueAreas(rowClueMarks, columnClueMarks);
    drawGridLines();
}

ZEMAPI void PutBlock3(int32_t column, int32_t row, int32_t highlight)
{
    const auto& b = binding();
    if (!b.crossBeam || !b.cellGrid || !inGrid(b, column, row))
        return;
    putCell(gridCellX(column), gridCellY(row), b.cellGrid[static_cast<int64_t>(row) * b.width + column],
            highlight != 0);
}

ZEMAPI void mmPut(int32_t column, int32_t row, int32_t highlight)
{
    const auto& b = binding();
    if (!inGrid(b, column, row))
        return;
    const bool h = highlight != 0;
    drawRowCluesHighlight(row, h);
    drawColumnCluesHighlight(column, h);
    if (b.crossBeam) {
        for (int32_t c = 0; c < b.width; ++c)
            PutBlock3(c, row, highlight);
        for (int32_t r = 0; r < b.height; ++r)
            PutBlock3(column, r, highlight);
    }
}

ZEMAPI void mmPut2(int32_t column, int32_t row, int32_t highlightedColumn, int32_t highlightedRow)
{
    const auto& b = binding();
    if (!inGrid(b, column, row))
        return;
    drawRowCluesHighlight(row, row == highlightedRow);
    drawColumnCluesHighlight(column, column == highlightedColumn);
}

ZEMAPI void mmPutOne(int32_t x, int32_t y, int32_t value, int32_t marked, int32_t highlight)
{
    putClueGlyph(areaCellX(x), areaCellY(y), value, marked != 0, highlight != 0);
}

ZEMAPI void mmGreenOneSide(int32_t line, int32_t isRow)
{
    const auto& b = binding();
    const int32_t side = std::min(b.cellSize - 1, b.glyphSize);
    if (isRow) {
        if (line < 0 || line >= b.height)
            return;
        for (int32_t p = 0; p < b.rowClueDepth; ++p)
            raster::bitBlt(b.drawTarget, areaCellX(p), gridCellY(line), side, side, b.glyphSheet, 0, 0, Rop::And);
    } else {
        if (line < 0 || line >= b.width)
            return;
        for (int32_t p = 0; p < b.columnClueDepth; ++p)
            raster::bitBlt(b.drawTarget, gridCellX(line), areaCellY(p), side, side, b.glyphSheet, 0, 0, Rop::And);
    }
}

ZEMAPI void YousoPutPut(int32_t column, int32_t row)
{
    const auto& b = binding();
    if (b.rowClues && row >= 0 && row < b.height)
        drawClueWindow(
            b.rowClueWindow, 0, 0, 20, 0, b.rowClueDepth,
            [&](int32_t k) { return rowClue(b, k, row); },
            [&](int32_t p) { return rowMark(b.rowClueMarks, b, row, p); });
    if (b.columnClues && column >= 0 && column < b.width)
        drawClueWindow(
            b.columnClueWindow, b.columnWindowX, 0, 0, 20, b.columnClueDepth,
            [&](int32_t k) { return columnClue(b, k, column); },
            [&](int32_t p) { return columnMark(b.columnClueMarks, b, p, column); });
}

ZEMAPI void PutBlock2(int32_t column, int32_t row, int32_t value)
{
    putTile(originCellX(column), originCellY(row), value == -1 ? kBlackTile : kCrossTile);
}

// One pixel row per cell row is filled cell by cell and then copied down the square.
ZEMAPI void MiniPaint(ZemDC* dc, int32_t pixelsPerCell, int32_t editorLayout)
{
    const auto& b = binding();
    const int32_t s = pixelsPerCell;
    if (!raster::usable(dc) || !b.cellGrid || s <= 0)
        return;
    const int64_t stride = editorLayout ? 104 : b.width;
    for (int32_t r = 0; r < b.height; ++r) {
        const int16_t* cells = b.cellGrid + r * stride;
        const int32_t y = 23 + r * s;
        int32_t c = 0;
        while (c < b.width) {
            // A run of equal colour becomes one fill.
            const bool black = cells[c] == -1;
            int32_t end = c + 1;
            while (end < b.width && (cells[end] == -1) == black)
                ++end;
            raster::fillRect(dc, 7 + c * s, y, (end - c) * s, 1, black ? raster::kBlack : raster::kWhite);
            c = end;
        }
        for (int32_t i = 1; i < s; ++i)
            raster::bitBlt(dc, 7, y + i, b.width * s, 1, dc, 7, y, Rop::Copy);
    }
}

}
