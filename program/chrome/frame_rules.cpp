/*
 * Computes the skinned frame's geometry as plain rectangles and points: frameLayout splits a
 * window into title, strips, corners, menu and client, outlinePolygon gives its cut-corner shape,
 * and the placement helpers fit or centre boxes in given rectangles. elideTitle shortens a title
 * to a pixel width through a width function the caller supplies, so it needs no font of its own.
 */
#include "chrome/frame_rules.h"

#include <algorithm>

namespace zem::chrome {

FrameLayout frameLayout(QSize size, int buttonY, bool hasMinimise, bool hasMenu)
{
    const int w = size.width();
    const int h = size.height();
    FrameLayout f;
    f.title = QRect(kFrameEdge, 0, w - 2 * kFrameEdge, kTitleBarHeight);
    const int tw = f.title.width();
    // Buttons are placed from the title's right end, close at tw - 15 and minimise 16 pixels
    // further left: for a 300-pixel window tw is 286, so close starts at 271 and minimise at 255.
    f.closeButton = QRect(tw - 15, buttonY, kTitleButtonSize, kTitleButtonSize);
    if (hasMinimise)
        f.minimiseButton = QRect(tw - 31, buttonY, kTitleButtonSize, kTitleButtonSize);
    // The side strips take the window height less 30, that is the 23-pixel title bar plus the
    // 7-pixel bottom strip.
    f.left = QRect(0, kTitleBarHeight, kFrameEdge, h - 30);
    f.right = QRect(w - kFrameEdge, kTitleBarHeight, kFrameEdge, h - 30);
    f.bottom = QRect(kFrameEdge, h - kFrameEdge, w - 2 * kFrameEdge, kFrameEdge);
    if (hasMenu)
        f.menu = QRect(kFrameEdge, kTitleBarHeight, w - 2 * kFrameEdge, kMenuBarHeight);
    f.leftTop = QRect(0, 0, kFrameEdge, kTitleBarHeight);
    f.rightTop = QRect(w - kFrameEdge, 0, kFrameEdge, kTitleBarHeight);
    f.leftBottom = QRect(0, h - kFrameEdge, kFrameEdge, kFrameEdge);
    f.rightBottom = QRect(w - kFrameEdge, h - kFrameEdge, kFrameEdge, kFrameEdge);
    const int top = kTitleBarHeight + (hasMenu ? kMenuBarHeight : 0);
    // The client height is clamped at 0, so a short window, such as a rolled-up one 30 pixels
    // high, never gets a negative height.
    f.client = QRect(kFrameEdge, top, w - 2 * kFrameEdge, std::max(0, h - kFrameEdge - top));
    return f;
}

QPolygon outlinePolygon(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    QPolygon p;
    // The top-left corner is cut by 3 pixels and the top-right by 4; both bottom corners stay
    // square.
    p << QPoint(0, 3) << QPoint(0, h) << QPoint(w, h) << QPoint(w, 4) << QPoint(w - 4, 0) << QPoint(3, 0);
    return p;
}

QRect placeInWorkArea(const QRect& wanted, const QRect& workArea)
{
    int left = wanted.left();
    int top = wanted.top();
    // Left and top are pulled in first, then the right and bottom checks win: in a work area 0 to
    // 1000, a 1200-wide box at left 50 ends at left -200.
    left = std::max(left, workArea.left());
    top = std::max(top, workArea.top());
    const int workRight = workArea.left() + workArea.width();
    const int workBottom = workArea.top() + workArea.height();
    if (left + wanted.width() > workRight)
        left = workRight - wanted.width();
    if (top + wanted.height() > workBottom)
        top = workBottom - wanted.height();
    return QRect(left, top, wanted.width(), wanted.height());
}

QPoint centredOver(QSize size, const QRect& over)
{
    // A 200-wide box over a 500-wide area at x 100 starts at 100 + 150 = 250; an odd difference
    // loses its half pixel.
    return QPoint(over.left() + (over.width() - size.width()) / 2, over.top() + (over.height() - size.height()) / 2);
}

QPoint centreDialogPosition(QSize dialog, std::optional<QRect> playWindow, std::optional<QRect> drawingEditor,
                            std::optional<QRect> clueEditor, const QRect& workArea)
{
    if (clueEditor)
        return centredOver(dialog, *clueEditor);
    if (drawingEditor)
        return centredOver(dialog, *drawingEditor);
    if (playWindow)
        return centredOver(dialog, *playWindow);
    return centredOver(dialog, workArea);
}

int titleClipWidth(int titleWidth, int reserve)
{
    // With two reserved buttons and a 286-pixel title: 286 - 30 - 1 = 255; the result never goes
    // below 0.
    return std::max(0, titleWidth - kTitleClipStep * reserve - 1);
}

QString elideTitle(const QString& text, int width, const std::function<int(const QString&)>& textWidth)
{
    // The whole text is measured first, so a title that fits gets no dots.
    if (textWidth(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    // Cut whole characters (never half a surrogate pair) until the text and the dots fit.
    QString cut = text;
    while (!cut.isEmpty()) {
        // Each round removes one character and measures again with the dots appended, so the work
        // grows with how much must be cut.
        int n = static_cast<int>(cut.size()) - 1;
        if (n > 0 && cut.at(n).isLowSurrogate() && cut.at(n - 1).isHighSurrogate())
            --n;
        cut.truncate(n);
        if (textWidth(cut + dots) <= width)
            return cut + dots;
    }
    // Returned when even one character with the dots is too wide; the dots alone may still exceed
    // width.
    return dots;
}

} // namespace zem::chrome
