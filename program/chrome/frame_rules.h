// Rules of the skinned window frame: area layout, outline, placement in the work area,
// centring of dialogs, title elision and window shade.
// Plain functions over Qt value types; no widgets.
#pragma once

#include <QPolygon>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace zem::chrome {

constexpr int kFrameEdge = 7;       // left, right and bottom strips
constexpr int kTitleBarHeight = 23; // title bar (picTop)
constexpr int kMenuBarHeight = 23;  // menu bar (picMenu) under the title bar
constexpr int kShadeHeight = 30;    // a rolled-up window: title bar + bottom strip
constexpr int kTitleButtonSize = 15;
constexpr int kTitleClipStep = 15;  // DrawTitle clips 15 pixels per reserved button

// Areas of a W x H window. Title-button rectangles are relative to the title bar;
// every other rectangle is in window coordinates.
struct FrameLayout {
    QRect title;
    QRect closeButton;
    QRect minimiseButton; // empty when the window has none
    QRect left;
    QRect right;
    QRect bottom;
    QRect menu;           // empty when the window has no menu bar
    QRect leftTop, rightTop, leftBottom, rightBottom;
    QRect client;         // below the title (and menu) bar, inside the strips
};

// buttonY: 5 or 6 depending on the window.
FrameLayout frameLayout(QSize size, int buttonY, bool hasMinimise, bool hasMenu);

// The six-corner outline (0,3) (0,H) (W,H) (W,4) (W-4,0) (3,0).
QPolygon outlinePolygon(QSize size);

// PlaceInWorkArea: the rectangle moved as little as needed into the work area: left and top
// not before the work area's, then right and bottom not beyond it (the size is kept).
QRect placeInWorkArea(const QRect& wanted, const QRect& workArea);

// Top-left corner that centres a box of the given size over `over`.
QPoint centredOver(QSize size, const QRect& over);

// CentreDialog: centres over the clue-entry editor, else the drawing editor, else the play
// window (the first one given that is open), else over the work area.
QPoint centreDialogPosition(QSize dialog, std::optional<QRect> playWindow, std::optional<QRect> drawingEditor,
                            std::optional<QRect> clueEditor, const QRect& workArea);

// Width of the title text clip: the title width minus 15 pixels per reserved button, less the
// one-pixel text indent.
int titleClipWidth(int titleWidth, int reserve);

// The text as DrawTitle shows it in `width` pixels: whole, or cut and ended in "..." .
QString elideTitle(const QString& text, int width, const std::function<int(const QString&)>& textWidth);

// Window shade: remembers the height on rolling up and gives it back on unrolling.
class WindowShade {
public:
    bool rolledUp() const { return rolledUp_; }
    // Returns the new height of the window.
    int toggle(int currentHeight)
    {
        rolledUp_ = !rolledUp_;
        if (rolledUp_) {
            savedHeight_ = currentHeight;
            return kShadeHeight;
        }
        return savedHeight_;
    }
    int savedHeight() const { return savedHeight_; }

private:
    bool rolledUp_ = false;
    int savedHeight_ = 0;
};

} // namespace zem::chrome
