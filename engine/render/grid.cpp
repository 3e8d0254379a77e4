// Drawing of the play area: cells, clue numbers, grid lines, the highlight of the row and
// column under the mouse, the clue windows and the miniature view.
#include "core/state.h"
#include "raster/raster.h"
#include "render/tiles.h"

#include <algorithm>
#include <vector>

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

inline bool rowRed(const EngineBinding& b, int32_t row)
{
    return b.rowRedFlags && b.rowRedFlags[row] != 0;
}
inline bool columnRed(const EngineBinding& b, int32_t column)
{
    return b.columnRedFlags && b.columnRedFlags[column] != 0;
}

bool inGrid(const EngineBinding& b, int32_t column, int32_t row)
{
    return column >= 0 && row >= 0 && column < b.width && row < b.height;
}

// Number of clues of a line as the placement counts them: last non-zero slot + 1, 0 for none.
template <typename SlotAt>
int32_t clueCount(int32_t depth, SlotAt slotAt)
{
    for (int32_t k = depth - 1; k >= 0; --k)
        if (slotAt(k) != 0)
            return k + 1;
    return 0;
}

// What a full repaint leaves at clue position q of a line. The repaint walks the slots k in
// order: a non-zero slot puts its glyph at D - n + k, a zero slot whitens D - 1 - k; so the
// square shows whichever of those two writes came last (for packed lists only one applies).
struct ClueSquare {
    enum Kind : uint8_t { Untouched, White, Glyph } kind;
    int32_t value;
};
template <typename SlotAt>
ClueSquare plainClueAt(int32_t q, int32_t depth, int32_t count, SlotAt slotAt)
{
    if (count == 0)
        return q == depth - 1 ? ClueSquare{ClueSquare::Glyph, 0} : ClueSquare{ClueSquare::White, 0};
    const int32_t kg = q - (depth - count);
    const int32_t kw = depth - 1 - q;
    const bool glyph = kg >= 0 && kg < depth && slotAt(kg) != 0;
    const bool white = kw >= 0 && kw < depth && slotAt(kw) == 0;
    if (glyph && (!white || kg > kw))
        return {ClueSquare::Glyph, slotAt(kg)};
    if (white)
        return {ClueSquare::White, 0};
    return {ClueSquare::Untouched, 0};
}

void drawClueSquare(int32_t px, int32_t py, const ClueSquare& sq, bool marked, bool red)
{
    if (sq.kind == ClueSquare::Glyph)
        putClueGlyph(px, py, sq.value, marked, false, red);
    else if (sq.kind == ClueSquare::White)
        putWhite(px, py);
}

// Scratch lists reused by every repaint (the engine runs on one thread).
std::vector<int32_t>& columnCounts()
{
    static std::vector<int32_t> v;
    return v;
}
std::vector<raster::VerticalLine>& verticalLineList()
{
    static std::vector<raster::VerticalLine> v;
    return v;
}

class GridLines;
void drawLinesOfBand(const GridLines& lines, int32_t band);

// Column clues, row by row of the column-clue area (the squares are disjoint, so the order
// only matters for speed: the target is filled band by band).
void drawColumnClueArea(const int16_t* marks, const GridLines& lines)
{
    const auto& b = binding();
    const int32_t depth = b.columnClueDepth;
    if (!b.columnClues) {
        for (int32_t p = 0; p < depth; ++p)
            drawLinesOfBand(lines, p);
        return;
    }
    auto& counts = columnCounts();
    counts.resize(static_cast<size_t>(std::max(b.width, 0)));
    for (int32_t c = 0; c < b.width; ++c)
        counts[c] = clueCount(depth, [&](int32_t k) { return columnClue(b, k, c); });
    for (int32_t p = 0; p < depth; ++p) {
        const int32_t py = areaCellY(p);
        for (int32_t c = 0; c < b.width; ++c) {
            const ClueSquare sq = plainClueAt(p, depth, counts[c], [&](int32_t k) { return columnClue(b, k, c); });
            drawClueSquare(gridCellX(c), py, sq, sq.kind == ClueSquare::Glyph && columnMark(marks, b, p, c),
                           columnRed(b, c));
        }
        drawLinesOfBand(lines, p);
    }
}

void drawRowClues(int32_t row, const int16_t* marks)
{
    const auto& b = binding();
    if (!b.rowClues)
        return;
    const int32_t depth = b.rowClueDepth;
    auto slotAt = [&](int32_t k) { return rowClue(b, k, row); };
    const int32_t count = clueCount(depth, slotAt);
    const int32_t py = gridCellY(row);
    const bool red = rowRed(b, row);
    for (int32_t p = 0; p < depth; ++p) {
        const ClueSquare sq = plainClueAt(p, depth, count, slotAt);
        drawClueSquare(areaCellX(p), py, sq, sq.kind == ClueSquare::Glyph && rowMark(marks, b, row, p), red);
    }
}

// Black tiles and cross tiles of one row; undetermined cells stay as the caller cleared them.
void drawCellRow(int32_t row, const int16_t* cells)
{
    const auto& b = binding();
    const int16_t* line = cells + static_cast<int64_t>(row) * b.width;
    const int32_t py = gridCellY(row);
    for (int32_t c = 0; c < b.width; ++c) {
        if (line[c] == -1)
            putTile(gridCellX(c), py, kBlackTile);
        else if (line[c] == 1)
            putTile(gridCellX(c), py, kCrossTile);
    }
}

// Colour tiles of one row: palette index v from the strip's column v - 1, 0 as solid white.
void drawColourRow(int32_t row, const ZemDC* colourTiles, const int16_t* colours)
{
    const auto& b = binding();
    const int16_t* line = colours + static_cast<int64_t>(row) * b.width;
    const int32_t py = gridCellY(row), side = b.cellSize - 1;
    for (int32_t c = 0; c < b.width; ++c) {
        const int16_t v = line[c];
        if (v == 0)
            putWhite(gridCellX(c), py);
        else if (v >= 1 && v <= 15 && largeTiles()) // the 19-pixel tile, enlarged
            raster::stretchBlt(b.drawTarget, gridCellX(c), py, side, side, colourTiles, 19 * (v - 1), 0, 19, 19,
                               Rop::Copy);
        else if (v >= 1 && v <= 15) // the strip holds tiles for indices 1 ... 15 only
            raster::bitBlt(b.drawTarget, gridCellX(c), py, side, side, colourTiles, 19 * (v - 1), b.tileColumn,
                           Rop::Copy);
    }
}

// Dotted lines between cells, then a solid black line every five grid lines; the outer grid
// lines are solid only when the size is a multiple of five. The corner above the row clues
// and left of the column clues gets no lines. Lines never touch the cell and clue squares, so
// they are drawn band by band together with the squares, while those rows are in the cache;
// where lines cross, the pixels come out as drawing dotted horizontals, dotted verticals, thick
// horizontals and thick verticals one after the other would leave them.
class GridLines {
public:
    GridLines()
    {
        const auto& b = binding();
        const auto& own = owned();
        cs_ = b.cellSize;
        ox_ = b.offsetX;
        oy_ = b.offsetY;
        rd_ = b.rowClueDepth;
        cd_ = b.columnClueDepth;
        right_ = ox_ + (rd_ + b.width) * cs_;
        bottom_ = oy_ + (cd_ + b.height) * cs_;
        dotted_ = own.dotPenExists;
        dot_ = raster::Pen{raster::Pen::Dot, raster::pixelFromColorRef(own.dotPenColour)};
        auto& verticals = verticalLineList();
        verticals.clear();
        if (dotted_)
            for (int32_t j = 0; j <= rd_ + b.width; ++j) {
                const int32_t x = ox_ + j * cs_;
                if (j < rd_)
                    verticals.push_back({x, oy_ + cd_ * cs_, bottom_, dot_});
                else if ((j - rd_) % 5 != 0)
                    verticals.push_back({x, oy_, bottom_ + 1, dot_});
            }
        for (int32_t j = rd_; j <= rd_ + b.width; j += 5)
            verticals.push_back({ox_ + j * cs_, oy_, bottom_ + 1, kThick});
    }

    // Grid line i (0 ... ColumnClueDepth + height) and the vertical lines down to the next one.
    void drawBand(int32_t i) const
    {
        ZemDC* dc = binding().drawTarget;
        const int32_t y = oy_ + i * cs_;
        const bool thick = i >= cd_ && (i - cd_) % 5 == 0;
        if (dotted_ && !thick)
            raster::line(dc, i < cd_ ? ox_ + rd_ * cs_ : ox_, y, right_, y, dot_);
        const auto& verticals = verticalLineList();
        const int32_t end = i == cd_ + binding().height ? bottom_ + 1 : y + cs_;
        raster::verticalLines(dc, verticals.data(), static_cast<int>(verticals.size()), y, end);
        if (thick)
            raster::line(dc, ox_, y, right_, y, kThick);
    }

private:
    static constexpr raster::Pen kThick{raster::Pen::Solid, raster::kBlack};
    int32_t cs_, ox_, oy_, rd_, cd_, right_, bottom_;
    bool dotted_;
    raster::Pen dot_;
};

void drawLinesOfBand(const GridLines& lines, int32_t band) { lines.drawBand(band); }

// The whole play area band by band: each band of the column-clue area, then per grid row its
// clues and cells, each followed by the grid lines of those rows.
template <typename DrawCells>
void repaint(const int16_t* rowMarks, const int16_t* columnMarks, DrawCells drawCells)
{
    const auto& b = binding();
    const GridLines lines;
    drawColumnClueArea(columnMarks, lines);
    for (int32_t r = 0; r < b.height; ++r) {
        drawRowClues(r, rowMarks);
        drawCells(r);
        lines.drawBand(b.columnClueDepth + r);
    }
    lines.drawBand(b.columnClueDepth + b.height);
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
    const bool red = rowRed(b, row);
    int32_t p = depth - 1;
    for (int32_t k = depth - 1; k >= 0; --k) {
        const int16_t v = rowClue(b, k, row);
        if (v != 0) {
            putClueGlyph(areaCellX(p), py, v, rowMark(b.rowClueMarks, b, row, p), h, red);
            --p;
        }
    }
    if (p == depth - 1 && depth > 0) {
        putClueGlyph(areaCellX(p), py, 0, rowMark(b.rowClueMarks, b, row, p), h, red);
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
    const bool red = columnRed(b, column);
    int32_t p = depth - 1;
    for (int32_t k = depth - 1; k >= 0; --k) {
        const int16_t v = columnClue(b, k, column);
        if (v != 0) {
            putClueGlyph(px, areaCellY(p), v, columnMark(b.columnClueMarks, b, p, column), h, red);
            --p;
        }
    }
    if (p == depth - 1 && depth > 0) {
        putClueGlyph(px, areaCellY(p), 0, columnMark(b.columnClueMarks, b, p, column), h, red);
        --p;
    }
    for (; p >= 0; --p)
        putClueBackground(px, areaCellY(p), h);
}

// One clue window: `depth` squares of 19 pixels on a 20-pixel pitch along (stepX, stepY).
template <typename ClueAt, typename MarkAt>
void drawClueWindow(ZemDC* window, int32_t x0, int32_t y0, int32_t stepX, int32_t stepY,
                    int32_t depth, bool red, ClueAt clueAt, MarkAt markAt)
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
        if (red)
            redden(window, x0 + stepX * p, y0 + stepY * p, 19, markAt(p), false);
    }
}

} // namespace

extern "C" {

ZEMAPI void cPutNumber3VB(int16_t* rowClueMarks, int16_t* columnClueMarks)
{
    const auto& b = binding();
    const bool quiet = b.quietFlag && *b.quietFlag == -1;
    const int16_t* cells = quiet ? b.shadowGrid : b.cellGrid;
    repaint(rowClueMarks, columnClueMarks, [&](int32_t r) {
        if (cells)
            drawCellRow(r, cells);
    });
}

ZEMAPI void cPutNumber3VB_Col(ZemDC* colourTiles, int16_t* colourGrid,
                              int16_t* rowClueMarks, int16_t* columnClueMarks)
{
    repaint(rowClueMarks, columnClueMarks, [&](int32_t r) {
        if (colourGrid)
            drawColourRow(r, colourTiles, colourGrid);
    });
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
    // The unit's line, for its red look: a row-clue unit belongs to its row, a column-clue unit
    // to its column.
    const auto& b = binding();
    bool red = false;
    if (x < b.rowClueDepth && y >= b.columnClueDepth && y - b.columnClueDepth < b.height)
        red = rowRed(b, y - b.columnClueDepth);
    else if (y < b.columnClueDepth && x >= b.rowClueDepth && x - b.rowClueDepth < b.width)
        red = columnRed(b, x - b.rowClueDepth);
    putClueGlyph(areaCellX(x), areaCellY(y), value, marked != 0, highlight != 0, red);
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
            b.rowClueWindow, 0, 0, 20, 0, b.rowClueDepth, rowRed(b, row),
            [&](int32_t k) { return rowClue(b, k, row); },
            [&](int32_t p) { return rowMark(b.rowClueMarks, b, row, p); });
    if (b.columnClues && column >= 0 && column < b.width)
        drawClueWindow(
            b.columnClueWindow, b.columnWindowX, 0, 0, 20, b.columnClueDepth, columnRed(b, column),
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
    if (!raster::usable(dc) || !b.cellGrid || s <= 0 || b.width <= 0)
        return;
    const int64_t stride = editorLayout ? 104 : b.width;
    const int64_t right = 7 + int64_t(b.width) * s;
    const bool rowsInside = right <= dc->width;
    for (int32_t r = 0; r < b.height; ++r) {
        const int16_t* cells = b.cellGrid + r * stride;
        const int64_t y = 23 + int64_t(r) * s;
        if (y >= dc->height)
            break;
        if (rowsInside) {
            // The whole row lies inside the surface: write it straight.
            uint32_t* row = dc->pixels + y * dc->stride + 7;
            for (int32_t c = 0; c < b.width; ++c, row += s)
                std::fill_n(row, s, cells[c] == -1 ? raster::kBlack : raster::kWhite);
        } else {
            for (int32_t c = 0; c < b.width; ++c)
                raster::fillRect(dc, 7 + c * s, int(y), s, 1, cells[c] == -1 ? raster::kBlack : raster::kWhite);
        }
        for (int32_t i = 1; i < s; ++i)
            raster::bitBlt(dc, 7, int(y) + i, b.width * s, 1, dc, 7, int(y), Rop::Copy);
    }
}

}
