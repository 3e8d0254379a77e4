// Layout arithmetic of the play window: computed size, scroll ranges, zoom steps, pop-ups.
#include "chrome/scroller_logic.h"
#include "play/play_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zem;

namespace {

struct QSizeLike {
    int w, h;
};

WindowSizeInput input(int w, int h, int rcd, int ccd, int cs, int workW, int workH)
{
    WindowSizeInput in;
    in.width = w;
    in.height = h;
    in.rowClueDepth = rcd;
    in.columnClueDepth = ccd;
    in.cellSize = cs;
    in.statusHeight = 22;
    in.workWidth = workW;
    in.workHeight = workH;
    in.hBarHeight = 16;
    in.vBarWidth = 16;
    return in;
}

} // namespace

TEST(PlayLayout, SmallPuzzleIsRaisedToTheMinimumWidth)
{
    const WindowSize s = computeWindowSize(input(5, 5, 3, 3, 20, 1024, 768));
    // (5 + 3) * 20 + 15 = 175, raised to 310; height follows the puzzle.
    EXPECT_EQ(s.W, 310);
    EXPECT_EQ(s.H, (5 + 3) * 20 + 54 + 22);
    EXPECT_FALSE(s.hBar);
    EXPECT_FALSE(s.vBar);
    EXPECT_EQ(s.hMax, 0);
    EXPECT_EQ(s.vMax, 0);
}

TEST(PlayLayout, HundredByHundredGetsBothBarsAndFillsTheWorkArea)
{
    const WindowSize s = computeWindowSize(input(100, 100, 20, 20, 20, 1024, 768));
    EXPECT_TRUE(s.hBar);
    EXPECT_TRUE(s.vBar);
    EXPECT_EQ(s.W, 1024);
    EXPECT_EQ(s.H, 768);
    // The ranges are the excess of the whole window (bars included) over the work area.
    EXPECT_EQ(s.hMax, 120 * 20 + 15 + 16 - 1024);
    EXPECT_EQ(s.vMax, 120 * 20 + 54 + 22 + 16 - 768);
    EXPECT_EQ(s.hStep, 20);
    EXPECT_EQ(s.vStep, 20);
}

TEST(PlayLayout, VerticalBarCanPushTheWidthOverAndAddTheHorizontalBar)
{
    // Width fits by 10 pixels until the vertical bar (16) is added.
    WindowSizeInput in = input(10, 60, 5, 5, 20, 0, 700);
    in.workWidth = (10 + 5) * 20 + 15 + 10;
    const WindowSize s = computeWindowSize(in);
    EXPECT_TRUE(s.vBar);
    EXPECT_TRUE(s.hBar);
    EXPECT_EQ(s.W, in.workWidth);
    EXPECT_EQ(s.hMax, 6);
    EXPECT_EQ(s.vMax, (60 + 5) * 20 + 54 + 22 + 16 - 700);

    // Only the vertical bar when the width still fits with it.
    in.workWidth += 10;
    const WindowSize t = computeWindowSize(in);
    EXPECT_TRUE(t.vBar);
    EXPECT_FALSE(t.hBar);
    EXPECT_EQ(t.hMax, 0);
    EXPECT_EQ(t.W, (10 + 5) * 20 + 15 + 16);
}

TEST(PlayLayout, ZoomStepsAndTheirEnds)
{
    struct Case { int from, bigger, smaller; };
    const Case cases[] = {{20, 20, 16}, {16, 20, 12}, {12, 16, 10}, {10, 12, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(zoomBigger(c.from), c.bigger) << c.from;
        EXPECT_EQ(zoomSmaller(c.from), c.smaller) << c.from;
    }
    // Sizes between the steps snap to the steps.
    EXPECT_EQ(zoomBigger(13), 16);
    EXPECT_EQ(zoomSmaller(18), 16);
    EXPECT_EQ(zoomSmaller(9), 9);
}

TEST(PlayLayout, LargeSizesAreOfferedWhileTheWindowFitsTheWorkArea)
{
    // Down from the large sizes: 32 -> 28 -> 24 -> 20, then the usual steps.
    EXPECT_EQ(zoomSmaller(32), 28);
    EXPECT_EQ(zoomSmaller(28), 24);
    EXPECT_EQ(zoomSmaller(24), 20);
    EXPECT_EQ(zoomBigger(20), 20); // the plain step ends at 20
    EXPECT_EQ(largerCellSize(20), 24);
    EXPECT_EQ(largerCellSize(32), 32);

    // A 5 x 5 on a 1600 x 1000 work area: every large size fits.
    struct Case { int cellSize, offered; };
    for (const Case c : {Case{10, 12}, Case{16, 20}, Case{20, 24}, Case{24, 28}, Case{28, 32}, Case{32, 32}})
        EXPECT_EQ(zoomBiggerOffered(input(5, 5, 3, 3, c.cellSize, 1600, 1000)), c.offered) << c.cellSize;

    // 30 x 25 with clue depths 10: (40 * 24 + 15, 35 * 24 + 76) = (975, 916) fits, at 28 the
    // height (1056) does not.
    EXPECT_EQ(zoomBiggerOffered(input(30, 25, 10, 10, 20, 1600, 1000)), 24);
    EXPECT_EQ(zoomBiggerOffered(input(30, 25, 10, 10, 24, 1600, 1000)), 24);
    // A puzzle that scrolls at 20 gets no large size; below 20 the steps stay as they were.
    EXPECT_EQ(zoomBiggerOffered(input(100, 100, 20, 20, 20, 1600, 1000)), 20);
    EXPECT_EQ(zoomBiggerOffered(input(100, 100, 20, 20, 16, 1600, 1000)), 20);
}

TEST(PlayLayout, AreasOfTheWindow)
{
    const PlayAreas a = playAreas(400, 300, 22, 60);
    EXPECT_EQ(a.title, (IntRect{7, 0, 386, 23}));
    EXPECT_EQ(a.closeButton, (IntRect{386 - 15, 6, 15, 15}));
    EXPECT_EQ(a.minimiseButton, (IntRect{386 - 31, 6, 15, 15}));
    EXPECT_EQ(a.menuBar, (IntRect{7, 23, 386, 23}));
    EXPECT_EQ(a.drawing, (IntRect{7, 46, 386, 300 - 46 - 22 - 7}));
    EXPECT_EQ(a.status, (IntRect{7, 300 - 7 - 22, 386, 22}));
    EXPECT_EQ(a.panel1.x, 60);
    EXPECT_EQ(a.panel1.w, 386 - 60);
}

TEST(PlayLayout, PlaceInWorkAreaMovesAsLittleAsNeeded)
{
    const IntRect work{0, 0, 1024, 768};
    EXPECT_EQ(placeInWorkArea(work, 100, 50, 300, 200), (IntRect{100, 50, 300, 200}));
    EXPECT_EQ(placeInWorkArea(work, 900, 700, 300, 200), (IntRect{724, 568, 300, 200}));
    EXPECT_EQ(placeInWorkArea(work, -20, -5, 300, 200), (IntRect{0, 0, 300, 200}));
}

TEST(PlayLayout, PopupSizeAndPlacement)
{
    const PopupGeometry g = popupGeometry(16, 150, 50, 8);
    EXPECT_EQ(g.rowHeight, 22);
    EXPECT_EQ(g.iconTop, 2);
    EXPECT_EQ(g.shortcutX, 174);
    EXPECT_EQ(g.width, 232);
    EXPECT_EQ(g.height, 8 * 22 + 4);
    EXPECT_EQ(popupGeometry(12, 10, 0, 1).iconTop, 0); // (18 - 18) / 2 = 0
    EXPECT_EQ(popupGeometry(14, 10, 0, 1).iconTop, 0); // 1 is treated as 0

    const IntRect work{0, 0, 800, 600};
    int x = 700, y = 500;
    placePopup(work, 200, 180, x, y);
    EXPECT_EQ(x, 600);           // moved left to end at the right edge
    EXPECT_EQ(y, 500 - 180 - 23); // moved above
    x = -10;
    y = 10;
    placePopup(work, 200, 180, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
}

TEST(PlayLayout, MenuTitles)
{
    EXPECT_EQ(menuTitleAt(0, 5), 0);
    EXPECT_EQ(menuTitleAt(80, 5), 1);
    EXPECT_EQ(menuTitleAt(299, 5), 3);
    EXPECT_EQ(menuTitleAt(300, 5), -1);
}

namespace {

// Every cell size the zoom steps reach, from the smallest up, the large sizes included.
std::set<int> zoomSizes()
{
    std::set<int> sizes;
    int cs = 20;
    while (zoomSmaller(cs) != cs)
        cs = zoomSmaller(cs);
    for (;;) {
        sizes.insert(cs);
        int next = zoomBigger(cs);
        if (next == cs)
            next = largerCellSize(cs);
        if (next == cs)
            return sizes;
        cs = next;
    }
}

// Repeats a scroller action until the value stops moving; returns where it stopped.
template <class Action>
int untilStill(chrome::ScrollerLogic& s, int bar, Action act)
{
    for (int i = 0; i < 100000; ++i) {
        const int before = s.value(bar);
        act();
        if (s.value(bar) == before)
            break;
    }
    return s.value(bar);
}

// Checks that each means of scrolling reaches the far end `top` of one bar and comes back to 0,
// and that the far end shows the picture's last pixel. Returns a failure text, or empty.
std::string reachesBothEnds(int bar, int picture, int view, int top, int page, int cs)
{
    using chrome::ScrollRequest;
    const bool shift = bar == chrome::HorizontalBar;
    auto fresh = [&] {
        chrome::ScrollerLogic s;
        s.setRange(bar, top, page, cs);
        return s;
    };
    if (top > 0 && top + view < picture)
        return "the far end leaves the last cells out of view";
    if (top > 0 && top + view > picture)
        return "the far end scrolls past the picture";
    if (top == 0 && picture > view)
        return "no scrolling, yet the picture is larger than the view";
    {
        chrome::ScrollerLogic s = fresh();
        if (s.topValue(bar) != top)
            return "the thumb's range ends at " + std::to_string(s.topValue(bar));
        s.request(bar, ScrollRequest::ThumbTrack, s.topValue(bar));
        if (s.value(bar) != top)
            return "thumb";
        s.request(bar, ScrollRequest::ThumbTrack, 0);
        if (s.value(bar) != 0)
            return "thumb back";
    }
    {
        chrome::ScrollerLogic s = fresh();
        if (untilStill(s, bar, [&] { s.wheel(-120, false, shift); }) != top)
            return "wheel";
        if (untilStill(s, bar, [&] { s.wheel(120, false, shift); }) != 0)
            return "wheel back";
    }
    {
        chrome::ScrollerLogic s = fresh();
        if (untilStill(s, bar, [&] { s.request(bar, ScrollRequest::LineDown); }) != top)
            return "arrow";
        if (untilStill(s, bar, [&] { s.request(bar, ScrollRequest::LineUp); }) != 0)
            return "arrow back";
    }
    {
        chrome::ScrollerLogic s = fresh();
        if (untilStill(s, bar, [&] { s.request(bar, ScrollRequest::PageDown); }) != top)
            return "track";
        if (untilStill(s, bar, [&] { s.request(bar, ScrollRequest::PageUp); }) != 0)
            return "track back";
    }
    // Cursor keys: the view follows the cursor from the first cell unit to the last.
    if (view > cs) {
        int offset = 0;
        const int units = (picture - 1) / cs;
        for (int u = 0; u < units; ++u) {
            offset = offsetShowing(u * cs, cs + 1, view, offset, top);
            if (u * cs < offset || u * cs + cs + 1 > offset + view)
                return "cursor key at unit " + std::to_string(u);
        }
    }
    return {};
}

} // namespace

// Every cell of every puzzle from 5 x 5 to 100 x 100, at every cell size, on small and large
// desktops, in the window the size computation gives and in smaller ones (a window manager
// may not grant the full size): the last row and column scroll into view by the wheel, the
// arrows, the track, the thumb and the cursor keys, and the first ones come back.
TEST(PlayLayout, EveryCellCanBeScrolledIntoView)
{
    const int sizes[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100};
    const QSizeLike works[] = {{640, 480}, {800, 600}, {1024, 768}, {1366, 728}, {1600, 1000}, {1920, 1050}};
    const int statusHeight = 22;
    int scrolled = 0;
    for (int cs : zoomSizes())
        for (int w : sizes)
            for (int h : sizes)
                for (bool shallow : {true, false}) {
                    const int rcd = shallow ? 2 : (w + 1) / 2;
                    const int ccd = shallow ? 2 : (h + 1) / 2;
                    for (const QSizeLike& work : works) {
                        WindowSizeInput in = input(w, h, rcd, ccd, cs, work.w, work.h);
                        in.statusHeight = statusHeight;
                        in.hBarHeight = in.vBarWidth = 17;
                        const WindowSize s = computeWindowSize(in);
                        const PlayAreas a = playAreas(s.W, s.H, statusHeight, 60);
                        const int picW = pictureWidth(w, rcd, cs), picH = pictureHeight(h, ccd, cs);
                        // The window as computed, then as a window manager might cut it down.
                        const QSizeLike areas[] = {{a.drawing.w, a.drawing.h},
                                                   {a.drawing.w - 100, a.drawing.h - 100},
                                                   {a.drawing.w / 3, a.drawing.h / 3}};
                        for (int i = 0; i < 3; ++i) {
                            const QSizeLike area = areas[i];
                            if (area.w <= 0 || area.h <= 0)
                                continue;
                            const ViewScroll v = viewScroll(picW, picH, area.w, area.h, 17, cs);
                            const auto where = [&] {
                                return std::to_string(w) + "x" + std::to_string(h) + " depth " +
                                       std::to_string(rcd) + "/" + std::to_string(ccd) + " cell " +
                                       std::to_string(cs) + " work " + std::to_string(work.w) + "x" +
                                       std::to_string(work.h) + " area " + std::to_string(area.w) + "x" +
                                       std::to_string(area.h);
                            };
                            if (i == 0) {
                                // The size computation foresaw these bars and ranges.
                                ASSERT_EQ(v.hBar, s.hBar) << where();
                                ASSERT_EQ(v.vBar, s.vBar) << where();
                                ASSERT_EQ(v.hTop, s.hMax) << where();
                                ASSERT_EQ(v.vTop, s.vMax) << where();
                            }
                            const std::string h1 =
                                reachesBothEnds(chrome::HorizontalBar, picW, v.viewW, v.hTop, v.hPage, cs);
                            ASSERT_EQ(h1, "") << "columns, " << where();
                            const std::string v1 =
                                reachesBothEnds(chrome::VerticalBar, picH, v.viewH, v.vTop, v.vPage, cs);
                            ASSERT_EQ(v1, "") << "rows, " << where();
                            scrolled += v.vTop > 0;
                        }
                    }
                }
    EXPECT_GT(scrolled, 1000); // the table does exercise scrolling
}

TEST(PlayLayout, ScrollRangeKeepsTheOffsetWhereTheNewRangeAllows)
{
    chrome::ScrollerLogic s;
    s.setRange(chrome::VerticalBar, 300, 900, 20);
    s.request(chrome::VerticalBar, chrome::ScrollRequest::ThumbTrack, 250);
    ASSERT_EQ(s.value(chrome::VerticalBar), 250);
    // A bigger page with the same far end keeps the offset (no clamp through a narrowed range).
    s.setRange(chrome::VerticalBar, 300, 1200, 20);
    EXPECT_EQ(s.value(chrome::VerticalBar), 250);
    EXPECT_TRUE(s.barVisible(chrome::VerticalBar));
    // A shorter range pulls it back to its new end; no range hides the bar.
    s.setRange(chrome::VerticalBar, 100, 1200, 20);
    EXPECT_EQ(s.value(chrome::VerticalBar), 100);
    s.setRange(chrome::VerticalBar, 0, 1200, 20);
    EXPECT_EQ(s.value(chrome::VerticalBar), 0);
    EXPECT_FALSE(s.barVisible(chrome::VerticalBar));
}
