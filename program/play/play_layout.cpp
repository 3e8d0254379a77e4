#include "play/play_layout.h"

#include <algorithm>

namespace zem {

int zoomBigger(int cs)
{
    if (cs >= 20)
        return cs;
    int n = cs + 1;
    if (n >= 17 && n <= 19)
        n = 20;
    else if (n >= 13 && n <= 15)
        n = 16;
    else if (n == 11)
        n = 12;
    return n;
}

bool isLargeCellSize(int cs)
{
    return cs == 24 || cs == 28 || cs == 32;
}

int largerCellSize(int cs)
{
    return cs == 20 ? 24 : cs == 24 ? 28 : cs == 28 ? 32 : cs;
}

int zoomSmaller(int cs)
{
    if (isLargeCellSize(cs))
        return cs - 4;
    if (cs <= 10)
        return cs;
    int n = cs - 1;
    if (n >= 17 && n <= 19)
        n = 16;
    else if (n >= 13 && n <= 15)
        n = 12;
    else if (n == 11)
        n = 10;
    return n;
}

PlayAreas playAreas(int W, int H, int statusHeight, int panel0Width)
{
    PlayAreas a;
    const int inner = std::max(0, W - 2 * kEdge);
    a.title = {kEdge, 0, inner, kTitleHeight};
    a.minimiseButton = {inner - 31, 6, 15, 15};
    a.closeButton = {inner - 15, 6, 15, 15};
    a.menuBar = {kEdge, kTitleHeight, inner, kMenuBarHeight};
    a.drawing = {kEdge, kDrawTop, inner, std::max(0, H - kDrawTop - statusHeight - kEdge)};
    a.status = {kEdge, H - kEdge - statusHeight, inner, statusHeight};
    a.panel0 = {0, 0, panel0Width, statusHeight};
    a.panel1 = {panel0Width, 0, std::max(0, inner - panel0Width), statusHeight};
    return a;
}

void playOutline(int W, int H, int out[12])
{
    const int pts[12] = {0, 3, 0, H, W, H, W, 4, W - 4, 0, 3, 0};
    std::copy(pts, pts + 12, out);
}

WindowSize computeWindowSize(const WindowSizeInput& in)
{
    WindowSize r;
    int W = (in.width + in.rowClueDepth) * in.cellSize + 15;
    int H = (in.height + in.columnClueDepth) * in.cellSize + kChromeHeight + in.statusHeight;
    bool hBar = false;
    if (W > in.workWidth) {
        hBar = true;
        H += in.hBarHeight;
    }
    bool vBar = false;
    if (H > in.workHeight) {
        vBar = true;
        W += in.vBarWidth;
        if (!hBar && W > in.workWidth) {
            hBar = true;
            H += in.hBarHeight;
        }
    }
    if (W > in.workWidth) {
        r.hMax = W - in.workWidth;
        r.hStep = in.cellSize;
        W = in.workWidth;
    }
    if (H > in.workHeight) {
        r.vMax = H - in.workHeight;
        r.vStep = in.cellSize;
        H = in.workHeight;
    }
    r.hBar = hBar;
    r.vBar = vBar;
    r.W = std::max(W, kMinWindowWidth);
    r.H = H;
    return r;
}

ViewScroll viewScroll(int pictureW, int pictureH, int areaW, int areaH, int barExtent, int cellSize)
{
    ViewScroll v;
    v.hBar = pictureW > areaW;
    v.vBar = pictureH > areaH - (v.hBar ? barExtent : 0);
    if (v.vBar && !v.hBar)
        v.hBar = pictureW > areaW - barExtent;
    v.viewW = std::max(0, areaW - (v.vBar ? barExtent : 0));
    v.viewH = std::max(0, areaH - (v.hBar ? barExtent : 0));
    if (v.hBar)
        v.hTop = std::max(0, pictureW - v.viewW);
    if (v.vBar)
        v.vTop = std::max(0, pictureH - v.viewH);
    v.hPage = pageStep(v.viewW, cellSize);
    v.vPage = pageStep(v.viewH, cellSize);
    return v;
}

int offsetShowing(int start, int length, int view, int offset, int top)
{
    int wanted = offset;
    if (start < offset)
        wanted = start;
    else if (start + length > offset + view)
        wanted = start + length - view;
    return std::clamp(wanted, 0, std::max(0, top));
}

IntRect placeInWorkArea(const IntRect& work, int left, int top, int width, int height)
{
    int x = std::max(left, work.x);
    int y = std::max(top, work.y);
    if (x + width > work.x + work.w)
        x = work.x + work.w - width;
    if (y + height > work.y + work.h)
        y = work.y + work.h - height;
    return {x, y, width, height};
}

PopupGeometry popupGeometry(int textHeight, int widestCaption, int widestShortcut, int rows)
{
    PopupGeometry g;
    g.rowHeight = textHeight + 6;
    const int iconTop = (g.rowHeight - 18) / 2;
    g.iconTop = iconTop <= 1 ? 0 : iconTop;
    g.captionX = 24;
    g.shortcutX = widestCaption + 24;
    g.width = widestCaption + widestShortcut + 32;
    g.height = rows * g.rowHeight + 4;
    return g;
}

void placePopup(const IntRect& work, int w, int h, int& x, int& y)
{
    if (x + w > work.x + work.w)
        x = work.x + work.w - w;
    if (y + h > work.y + work.h)
        y -= h + 23;
    if (x < work.x)
        x = work.x;
}

int menuTitleAt(int x, int y)
{
    if (x < 0 || x >= 300 || y < 0 || y >= kMenuBarHeight)
        return -1;
    return x / kMenuTitlePitch; // the four titles share the bar's first 300 pixels
}

} // namespace zem

namespace zem {

int zoomBiggerOffered(const WindowSizeInput& in)
{
    if (in.cellSize < 20)
        return zoomBigger(in.cellSize);
    const int next = largerCellSize(in.cellSize);
    if (next == in.cellSize)
        return in.cellSize;
    WindowSizeInput at = in;
    at.cellSize = next;
    const WindowSize size = computeWindowSize(at);
    return size.hBar || size.vBar ? in.cellSize : next;
}

} // namespace zem
