// Geometry of the clue-entry editor: the cell size that lets the whole clue display fit the work
// area, the window size, where the entry box stands beside the current line, which line a point
// selects, and where each clue glyph of a line is drawn. Plain arithmetic, no widgets.
#pragma once

#include "editors/clues/clue_entry_rules.h"
#include "editors/dialogs/dialog_rules.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <QString>

#include <optional>

namespace zem {

// Window pixels of the display's top-left corner (left frame 7; title bar 23 + menu bar 23).
constexpr int kClueDisplayLeft = 7;
constexpr int kClueDisplayTop = 46;
constexpr int kEntryBoxWidth = 251;

struct ClueShape {
    int width = 0;
    int height = 0;
    int rowClueDepth = 0;
    int columnClueDepth = 0;
};

// The warning when no cell size lets the puzzle fit the screen.
inline QString ScreenTooSmallText() { return QCoreApplication::translate("ClueEditor", "画面サイズが狭いため、この大きさのパズルを開くことができません。"); }

inline ClueShape ShapeOf(const PuzzleSize& s) { return {s.width, s.height, s.rowClueDepth, s.columnClueDepth}; }

// The cell size for a shape on a work area of workWidth x workHeight pixels: 20 when the window
// fits at 20, else the first of 20 ... 10 that fits (one pixel stricter in height), snapped to
// 16, 12 or 10. Nothing when even 10 does not fit.
std::optional<int> ClueEditorCellSize(const ClueShape& shape, int workWidth, int workHeight);
// (width + RowClueDepth)·s + 15 by (height + ColumnClueDepth)·s + 54.
QSize ClueEditorWindowSize(const ClueShape& shape, int cellSize);
// The entry box's width: 251, or less when the window is narrow.
int EntryBoxWidth(const ClueShape& shape, int cellSize);
// Where the entry box stands for a line (window pixels), given its height.
QPoint EntryBoxPosition(const ClueShape& shape, int cellSize, LinePosition at, int boxHeight);

// The line a window point selects: a row from the row-clue area, a column from the column-clue
// area; nothing elsewhere (the grid, the corner, outside).
std::optional<LinePosition> LineAtPoint(const ClueShape& shape, int cellSize, QPoint windowPoint);

// Area cell (column, row) of clue slot `slot` in a line whose last clue is in slot `lastSlot`
// (-1 for a line without clues, which shows one "0" in the last clue cell).
QPoint ClueCell(const ClueShape& shape, LinePosition line, int slot, int lastSlot);
// The clue cells of a line, outermost first: the RowClueDepth (or ColumnClueDepth) cells
// beside or above it.
QPoint LineClueCell(const ClueShape& shape, LinePosition line, int index);

} // namespace zem
