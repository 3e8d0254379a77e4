#include "editors/clues/clue_editor_layout.h"

namespace zem {

namespace {
bool fits(const ClueShape& sh, int s, int workWidth, int workHeight, int topExtra)
{
    return (sh.width + sh.rowClueDepth) * s + 15 <= workWidth &&
           (sh.height + sh.columnClueDepth) * s + 54 + topExtra <= workHeight;
}

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
} // namespace

std::optional<int> ClueEditorCellSize(const ClueShape& shape, int workWidth, int workHeight)
{
    if (fits(shape, 20, workWidth, workHeight, 0))
        return 20;
    for (int s = 20; s >= 10; --s) {
        if (!fits(shape, s, workWidth, workHeight, 1))
            continue;
        if (s >= 17 && s <= 19)
            return 16;
        if (s >= 13 && s <= 15)
            return 12;
        if (s == 11)
            return 10;
        return s;
    }
    return std::nullopt;
}

QSize ClueEditorWindowSize(const ClueShape& shape, int cellSize)
{
    return {(shape.width + shape.rowClueDepth) * cellSize + 15, (shape.height + shape.columnClueDepth) * cellSize + 54};
}

int EntryBoxWidth(const ClueShape& shape, int cellSize)
{
    const int room = ClueEditorWindowSize(shape, cellSize).width() - shape.rowClueDepth * cellSize - 25;
    return room < kEntryBoxWidth ? room : kEntryBoxWidth;
}

QPoint EntryBoxPosition(const ClueShape& shape, int cellSize, LinePosition at, int boxHeight)
{
    const int s = cellSize;
    if (at.side == ClueSide::Rows)
        return {shape.rowClueDepth * s + 12, 47 + (shape.columnClueDepth + at.line) * s - (boxHeight - s) / 2};
    const int windowWidth = ClueEditorWindowSize(shape, s).width();
    const int boxWidth = EntryBoxWidth(shape, s);
    int x = kClueDisplayLeft + (shape.rowClueDepth + at.line) * s;
    if (x + boxWidth > windowWidth - 20)
        x = windowWidth - boxWidth - 13;
    return {x, shape.columnClueDepth * s + 51};
}

std::optional<LinePosition> LineAtPoint(const ClueShape& shape, int cellSize, QPoint p)
{
    const int column = floorDiv(p.x() - kClueDisplayLeft, cellSize);
    const int row = floorDiv(p.y() - kClueDisplayTop, cellSize);
    if (column >= 0 && column < shape.rowClueDepth && row >= shape.columnClueDepth &&
        row < shape.columnClueDepth + shape.height)
        return LinePosition{ClueSide::Rows, row - shape.columnClueDepth};
    if (row >= 0 && row < shape.columnClueDepth && column >= shape.rowClueDepth &&
        column < shape.rowClueDepth + shape.width)
        return LinePosition{ClueSide::Columns, column - shape.rowClueDepth};
    return std::nullopt;
}

QPoint ClueCell(const ClueShape& shape, LinePosition line, int slot, int lastSlot)
{
    if (line.side == ClueSide::Rows)
        return {shape.rowClueDepth - (lastSlot + 1) + slot, shape.columnClueDepth + line.line};
    return {shape.rowClueDepth + line.line, shape.columnClueDepth - (lastSlot + 1) + slot};
}

QPoint LineClueCell(const ClueShape& shape, LinePosition line, int index)
{
    if (line.side == ClueSide::Rows)
        return {index, shape.columnClueDepth + line.line};
    return {shape.rowClueDepth + line.line, index};
}

} // namespace zem
