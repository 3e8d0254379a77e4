// Layout arithmetic of the play window: its areas, the computed window size with scroll
// ranges, the zoom steps, and the geometry of the pop-up menus. All in pixels.
#pragma once

#include <algorithm>

namespace zem {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const IntRect&) const = default;
};

// Chrome above the drawing area (title 23 + menu bar 23) and the frame edge.
constexpr int kTitleHeight = 23;
constexpr int kMenuBarHeight = 23;
constexpr int kDrawTop = kTitleHeight + kMenuBarHeight; // 46
constexpr int kEdge = 7;
constexpr int kChromeHeight = 54;                        // above and below the drawing area, + 1
constexpr int kMinWindowWidth = 310;
constexpr int kMainMenuWidth = 494;
constexpr int kMainMenuDrawHeight = 406;                 // + status height + 7
constexpr int kRolledUpHeight = 30;

// Cell sizes run 10 -> 12 -> 16 -> 20 and back.
int zoomBigger(int cellSize);  // unchanged at 20
int zoomSmaller(int cellSize); // unchanged at 10 or less; the large sizes step 32 -> 28 -> 24 -> 20

// The large cell sizes above 20 for big screens: 24, 28 and 32.
constexpr int kLargestCellSize = 32;
bool isLargeCellSize(int cellSize);
// The large size after `cellSize` (24 after 20, 28 after 24, 32 after 28); cellSize otherwise.
int largerCellSize(int cellSize);

struct PlayAreas {
    IntRect title, minimiseButton, closeButton, menuBar, drawing, status, panel0, panel1;
};

// Areas of a window of W x H. panel0Width is the width of " 9999'59" minus 1.
PlayAreas playAreas(int W, int H, int statusHeight, int panel0Width);

// The window's six-corner outline as polygon points (x0, y0, x1, y1, ...).
void playOutline(int W, int H, int out[12]);

struct WindowSizeInput {
    int width = 0, height = 0;              // columns and rows
    int rowClueDepth = 0, columnClueDepth = 0;
    int cellSize = 20;
    int statusHeight = 0;
    int workWidth = 0, workHeight = 0;      // the desktop work area
    int hBarHeight = 0, vBarWidth = 0;      // the scroll bars' thickness
};

struct WindowSize {
    int W = 0, H = 0;
    bool hBar = false, vBar = false;
    int hMax = 0, vMax = 0;                 // scroll ranges 0 ... max
    int hStep = 1, vStep = 1;               // small steps (CellSize where a bar is shown)
};

WindowSize computeWindowSize(const WindowSizeInput& in);

// The size the bigger-cells command offers from in.cellSize: the steps up to 20, then the large
// sizes as long as the window at that size fits the work area without scroll bars; in.cellSize
// when there is none.
int zoomBiggerOffered(const WindowSizeInput& in);

// Size of the whole drawing (clue areas included) in pixels, with the closing grid line.
inline int pictureWidth(int width, int rowClueDepth, int cellSize) { return (width + rowClueDepth) * cellSize + 1; }
inline int pictureHeight(int height, int columnClueDepth, int cellSize) { return (height + columnClueDepth) * cellSize + 1; }

// What a click on a scroll bar's track moves: the visible extent less one cell, so that one
// cell of the old view stays in sight.
inline int pageStep(int visibleExtent, int cellSize) { return std::max(2, visibleExtent - cellSize); }

// Scrolling of the drawing area for the picture it really shows: which bars the area needs
// (a bar takes `barExtent` pixels from the other direction), what they leave free, the
// highest offsets (the picture's last pixel at the view's far edge) and the track steps.
struct ViewScroll {
    bool hBar = false, vBar = false;
    int viewW = 0, viewH = 0;
    int hTop = 0, vTop = 0;
    int hPage = 2, vPage = 2;
};
ViewScroll viewScroll(int pictureW, int pictureH, int areaW, int areaH, int barExtent, int cellSize);

// The offset that brings [start, start + length) into a view of `view` pixels now at
// `offset`, moving as little as possible and never past 0 ... top.
int offsetShowing(int start, int length, int view, int offset, int top);

// Main-menu size of the window.
inline int mainMenuHeight(int statusHeight) { return kMainMenuDrawHeight + statusHeight + 7; }

// Moves a rectangle as little as needed to lie inside the work area: left/top first,
// then right/bottom (so a rectangle larger than the area keeps its right/bottom inside).
IntRect placeInWorkArea(const IntRect& work, int left, int top, int width, int height);

// Pop-up menu geometry.
struct PopupGeometry {
    int rowHeight = 0;
    int iconTop = 0;        // icon offset inside a row
    int captionX = 24;
    int shortcutX = 0;
    int width = 0, height = 0;
};
// textHeight: the height of "重"; widest caption and shortcut in pixels; rows shown.
PopupGeometry popupGeometry(int textHeight, int widestCaption, int widestShortcut, int rows);

// Where a pop-up of w x h goes: wanted (x, y), then kept inside the work area.
void placePopup(const IntRect& work, int w, int h, int& x, int& y);

// The menu-bar title under x (0 ... 299 in bar coordinates), or -1.
int menuTitleAt(int x, int y);
constexpr int kMenuTitleWidth = 71;
constexpr int kMenuTitlePitch = 75;

} // namespace zem
