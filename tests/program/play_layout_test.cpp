// Layout arithmetic of the play window: computed size, scroll ranges, zoom steps, pop-ups.
#include "play/play_layout.h"

#include <gtest/gtest.h>

using namespace zem;

namespace {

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
