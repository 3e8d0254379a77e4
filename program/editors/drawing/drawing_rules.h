// Window rules of the drawing editor: geometry, ScreenFit with its cell sizes, zoom steps,
// the availability of every command of its menus, and the keyboard's pointer moves.
#pragma once

#include "play/menu_table.h"

#include <QRect>

namespace zem {

// The grid's top-left corner in window pixels (left frame 7; title bar + menu bar 46).
constexpr int kDrawingOriginX = 7;
constexpr int kDrawingOriginY = 46;
constexpr int kDrawingMinWidth = 235;

// Cell under a window point (floor division; -1 left of or above the grid).
int drawingCellAt(double pixel, int origin, int cellSize);

// Window size for a grid: width * CellSize + 15 (at least 235) by height * CellSize + 54.
QSize drawingWindowSize(int width, int height, int cellSize);

// Cell sizes: 20, 16, 12, 10, then every whole number down to 4.
int drawingZoomIn(int cellSize);  // 10 -> 12 -> 16 -> 20; below 10 adds 1
int drawingZoomOut(int cellSize); // 20 -> 16 -> 12 -> 10; below 10 subtracts 1 (not below 4)
int snapCellSize(int cellSize);   // 17 ... 19 -> 16, 13 ... 15 -> 12, 11 -> 10

bool drawingFits(int width, int height, int cellSize, const QRect& work);

struct ScreenFitResult {
    bool ok = false;
    int cellSize = 0;
};
// The cell size for a grid: the candidate (snapped) when it fits, else the first of 20 ... 10
// that fits (snapped); not ok when none does.
ScreenFitResult screenFit(int width, int height, int candidate, const QRect& work);

// What the availability rules look at.
struct DrawingMenuState {
    int editState = 0;            // 4 while a range is dragged
    bool verifying = false;       // VerificationRunning: cleared by the stop command at once
    bool solverRunning = false;   // the solver is still on the stack (until a stopped run has unwound)
    bool colourMode = false;
    bool gridTooLarge = false;
    bool rolledUp = false;        // window shade
    bool drawingChanged = false;
    bool clipboardHasBitmap = false;
    bool toolUndoAvailable = false;
    int cellSize = 20;
    int width = 0, height = 0;
    QRect workArea;
    bool useContradiction = true; // ticks
    bool miniShown = false;
    bool toolBoxShown = false;
};

// Sets enabled and ticked of entries 50 ... 57, 60 ... 66, 70 ... 77 and the entry 50 caption.
void applyDrawingMenuRules(MenuTable& table, const DrawingMenuState& s);
// The edit pop-up: paste and merge paste only with something in the clipboard.
void applyEditPopupRules(MenuTable& table, bool clipboardFull);

// Command indices of the drawing editor's entries.
namespace DrawCmd {
enum : int {
    New = 50, Open = 51, Save = 52, SaveAs = 53, ImportPicture = 54, PastePicture = 55, ReturnToMenu = 56,
    Exit = 57,
    Size = 60, MonoMode = 61, ColourMode = 62, Overlay = 63, Invert = 64, ZoomIn = 65, ZoomOut = 66,
    Comment = 70, Information = 71, VerifyStart = 72, VerifyStop = 73, UseContradiction = 74, MiniView = 75,
    ToolBox = 76, ToolUndo = 77,
    Cut = 130, Copy = 131, Paste = 132, MergePaste = 133,
};
}

// The miniature view's context menu (group 4), shared with the play window.
namespace MiniCmd {
enum : int { Bigger = 40, Smaller = 41, Export = 42 };
}

// A path whose file name has no extension gets ".<extension>"; any other path is kept as it is.
QString withDefaultExtension(const QString& path, const QString& extension);

// The neighbouring cell for an arrow key (dx, dy), kept inside the grid.
QPoint neighbourCell(QPoint cell, int dx, int dy, int width, int height);
// Window point of a cell's centre: 7 + c * CellSize + CellSize / 2 (and 46 + ... for rows).
QPoint cellCentre(QPoint cell, int cellSize);

} // namespace zem
