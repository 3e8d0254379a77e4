// Tool box and colour-mode rules of the drawing editor: which tool is available in which
// mode, the prompts shown in the title, the 16-colour palette with its nearest-colour rule,
// and the colours of the three mouse buttons.
#pragma once

#include "editors/drawing/drawing_picture.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

namespace zem {

constexpr int kToolCount = 8;

// Row and column of a tool in the tool box (two rows of four).
inline int toolRow(DrawingTool t) { return int(t) / 4; }
inline int toolColumn(DrawingTool t) { return int(t) % 4; }
// Tool at a point of the tool box window, or -1 (25 x 25 squares from (7, 23)).
int toolAt(int x, int y);

bool toolAvailable(DrawingTool tool, bool colourMode);
bool isRangeTool(DrawingTool tool); // edit, box, filled box, line, ellipse

// The title while the tool is chosen; `hint` is the HintComment (the pen's prompt).
QString toolPrompt(DrawingTool tool, bool colourMode, const QString& hint);
// The title while a range is dragged with a range tool.
QString rangePrompt(DrawingTool tool);

// "（カラーモード）" and the editor's own title "マウスによる作成", in the interface's language.
QString ColourModeSuffix();
QString DefaultEditorTitle();

// The title outside any tool prompt: HintComment or the default, with the colour suffix.
QString editorTitle(const QString& hint, bool colourMode);

// DrawingPalette: RGB of index 0 ... 15 (index i sits at row i / 4, column i % 4 of the palette).
QColor paletteColour(int index);
// NearestPaletteIndex: smallest |dR| + |dG| + |dB|, the lower index on a tie; outside colour
// mode anything but 0 becomes 1.
int nearestPaletteIndex(QColor colour, bool colourMode = true);

// The colours of the mouse buttons: slot 0 left (primary), 1 middle, 2 right.
struct ButtonColors {
    std::array<int, 3> slot{1, 2, 0};
    // As read from the three stored values: all 0 means the first-time colours 1, 2, 0.
    static ButtonColors fromStored(int left, int middle, int right);
};
// Slot of a pressed button: 2 (right) -> 2, 4 (middle) -> 1, anything else -> 0.
int slotForButton(int button);

// Palette window: colour index under a press in the colour area, or -1.
int paletteIndexAt(int x, int y);
// Which slot a palette box shows: boxes 0, 1, 2 from the left; swapped buttons exchange the outer two.
int slotShownInBox(int box, bool swappedButtons);

// ColorTileStrip row for a cell size (tiles of 19, 15, 11, 9 pixels).
int colourTileRow(int cellSize);

} // namespace zem
