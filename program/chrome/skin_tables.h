// Skin colours and the geometry of the skin pictures. Header-only so that the picture
// generator (tools/skingen) and the program read the same numbers.
#pragma once

#include <array>

namespace zem::chrome {

struct Rgb {
    int r, g, b;
};

struct SkinColourSet {
    Rgb background;     // dialogs, labels, picture areas, check boxes, frames, option buttons
    Rgb foreground;     // unavailable captions, highlights, selection bars
    Rgb darkForeground; // title text
};

constexpr int kSkinCount = 5;

constexpr std::array<SkinColourSet, kSkinCount> kSkinColours{{
    {{230, 240, 251}, {90, 156, 228}, {39, 92, 146}},
    {{251, 230, 240}, {228, 90, 156}, {146, 39, 92}},
    {{250, 251, 230}, {224, 228, 90}, {145, 146, 39}},
    {{230, 251, 231}, {90, 228, 93}, {39, 146, 40}},
    {{241, 230, 251}, {162, 90, 228}, {93, 39, 146}},
}};

// Picture geometry (pixels). File names: resource/<Name><SkinIndex>.bmp for the per-skin
// pictures, resource/<Name>.bmp or .png for the shared ones.
namespace pic {
// Corners: LeftTop, RightTop (7 x 23), LeftBottom, RightBottom (7 x 7).
constexpr int kCornerWidth = 7;
constexpr int kTopCornerHeight = 23;
constexpr int kBottomCornerHeight = 7;

// TopBottom: 398 wide; title bar rows 0..22, bottom strip rows 24..30, menu bar rows 31..53.
constexpr int kStripWidth = 398;
constexpr int kTopBottomHeight = 54;
constexpr int kTitleRow = 0;
constexpr int kTitleHeight = 23;
constexpr int kBottomRow = 24;
constexpr int kBottomHeight = 7;
constexpr int kMenuBarRow = 31;
constexpr int kMenuBarHeight = 23;

// LeftRight: 262 high; left strip columns 0..6, right strip columns 7..13.
constexpr int kSideHeight = 262;
constexpr int kSideWidth = 7;
constexpr int kLeftColumn = 0;
constexpr int kRightColumn = 7;

// Button: title buttons, 15 x 15 cells. Columns: normal, pressed, hovered.
// Rows: dialog minimise, main-window minimise, close.
constexpr int kTitleButtonSize = 15;
constexpr int kTitleButtonNormalX = 0;
constexpr int kTitleButtonPressedX = 15;
constexpr int kTitleButtonHoveredX = 30;
constexpr int kDialogMinimiseY = 15;
constexpr int kMainMinimiseY = 30;
constexpr int kCloseY = 45;
constexpr int kTitleButtonsWidth = 45;
constexpr int kTitleButtonsHeight = 60;

// CmdBtn: push buttons, 70 x 25 cells side by side.
constexpr int kPushWidth = 70;
constexpr int kPushHeight = 25;
constexpr int kPushPressedX = 0;
constexpr int kPushUnavailableX = 70;
constexpr int kPushHoveredX = 140;
constexpr int kPushNormalX = 210;

// Menu: menu-bar titles, 71 x 23 cells. Column k = title k: 0 ... 3 the play window's four
// menus (F, E, P, H), 4 ... 6 the editors' three (F, E, P). Rows: normal, hovered, open.
constexpr int kMenuTitleWidth = 71;
constexpr int kMenuTitleHeight = 23;
constexpr int kMenuTitleCount = 7;
constexpr int kMenuTitleNormalY = 0;
constexpr int kMenuTitleHoveredY = 23;
constexpr int kMenuTitleOpenY = 46;
constexpr int kFirstEditorMenuTitle = 4;

// MenuIcon.png: 16 x 16 icons side by side, icon i at x = 16 i; 0 is empty; 1 is the tick.
constexpr int kMenuIconSize = 16;
constexpr int kMenuIconCount = 42;
constexpr int kTickIcon = 1;

// MsgIcon.bmp: four 41 x 41 icons side by side (stop, question, exclamation, information),
// their masks in the row below (black = opaque, white = transparent, grey = partly covered).
constexpr int kMessageIconSize = 41;
constexpr int kMessageIconCount = 4;

// WallPaper.bmp (shared): five columns of 94 pixels, one per skin, and four rows of
// 100 pixels, four variants of the pattern.
constexpr int kWallpaperTileWidth = 94;
constexpr int kWallpaperTileHeight = 100;
constexpr int kWallpaperVariants = 4;
} // namespace pic

} // namespace zem::chrome
