// Geometry and rules of the play window's companions: the mini view, the two clue windows and
// the toolbox. Plain arithmetic, so tests call it without windows.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zem::companions {

// ---- Mini view --------------------------------------------------------------------------
inline constexpr QPoint kMiniPictureOrigin{7, 23};
inline constexpr int kMiniLargestCellSize = 9;

// The smallest odd size m >= 1 whose picture (m x columns) is at least the title width + 15.
int miniSmallestCellSize(int columns, int titleWidth);
// The cell size the mini view opens with: the stored size made odd (an even one raised by
// one), then raised by 2 while the picture is narrower than the title width + 15.
int miniOpeningCellSize(int storedSize, int columns, int titleWidth);
// "サイズを大きく" while below 9 and the bigger window still within a quarter of the work area;
// "サイズを小さく" while at least the smallest size + 2.
bool miniCanGrow(int cellSize, int columns, int rows, QSize work);
bool miniCanShrink(int cellSize, int columns, int titleWidth);
// The window: (c x columns + 14) x (c x rows + 30).
QSize miniWindowSize(int cellSize, int columns, int rows);
// Whether a window of that size lies within a quarter of the work area (half its width and
// half its height).
bool withinQuarter(QSize window, QSize work);
// The cell size the mini view opens with for a puzzle: the opening size of the player's size,
// made smaller (by 2, not below 1) while the window would be larger than a quarter of the work
// area.
int miniFittedCellSize(int playerSize, int columns, int rows, int titleWidth, QSize work);
// Default place: just left of the play window, level with its top.
QPoint miniDefaultPlace(const QRect& playFrame, const QSize& miniSize);
// Where a colour cell's block is taken from in the colour-tile picture.
QPoint colourTileSource(int paletteIndex);

// ---- Clue windows -----------------------------------------------------------------------
// Open exactly while a puzzle plays, not in the finished view, and the grid is zoomed below 20
// pixels or scrolls (the large sizes show big clue numbers of their own).
bool clueWindowsWanted(bool playing, bool finishedView, int cellSize, bool canScroll);
// Client areas: the row window shows RowClueDepth squares in a row, the column window
// ColumnClueDepth squares in a column, on a 20-pixel pitch.
QSize rowClueClientSize(int rowClueDepth);
QSize columnClueClientSize(int columnClueDepth);
// Default places, from the play window's frame and the two windows' outer sizes: the row window
// just above the play window with its right edge one column-window width left of the play
// window's left edge; the column window with its right edge at that left edge and its top one
// row-window height plus its own height, less 2, above the play window's top.
QPoint rowClueDefaultPlace(const QRect& playFrame, const QSize& rowWindow, const QSize& columnWindow);
QPoint columnClueDefaultPlace(const QRect& playFrame, const QSize& rowWindow, const QSize& columnWindow);

// ---- Toolbox ----------------------------------------------------------------------------
inline constexpr QSize kToolboxSize{282, 105};
inline constexpr int kToolboxButtons = 5;
// The toolbox picture is shown at this offset; one row of it per look.
inline constexpr QPoint kToolboxPictureOrigin{7, 23};
inline constexpr int kToolboxLookHeight = 75;
enum class ButtonLook { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

// Button i's 49 x 49 area in window coordinates.
QRect toolboxButtonRect(int button);
// The button under a window point, or -1.
int toolboxButtonAt(QPoint windowPoint);
// Button i's piece of the toolbox picture in a look (x = 53 i + 3, 53 wide; button 0 from 0, 56 wide).
QRect toolboxPicturePiece(int button, ButtonLook look);
// Default place: at the play window's left, 105 pixels above its top (where the work area has
// no room for it there, the placement finds it another, companion_places.h).
QPoint toolboxDefaultPlace(const QRect& playFrame);
// The button that blinks in the finished view: next, or the set button when next is disabled;
// -1 outside the finished view.
int toolboxBlinkingButton(bool finishedView, bool nextEnabled);

} // namespace zem::companions
