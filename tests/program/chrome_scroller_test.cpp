// The scroller: Min/Max/Value/steps, bar requests with their Scroll and Change events, the
// wheel with Ctrl and Shift, touchpad steps added up into notches, and the bars on a window.
#include "chrome/scroller.h"
#include "chrome/scroller_logic.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace zem::chrome;

namespace {
struct Recorder {
    std::vector<std::pair<char, int>> events; // ('S' scroll / 'C' change, value)
    std::vector<bool> zooms;
    void attach(ScrollerLogic& s)
    {
        s.onScroll = [this, &s](int bar) { events.push_back({'S', s.value(bar)}); };
        s.onChange = [this, &s](int bar) { events.push_back({'C', s.value(bar)}); };
        s.onZoom = [this](bool bigger) { zooms.push_back(bigger); };
    }
};
using Ev = std::vector<std::pair<char, int>>;

// The play window's set-up: Max = excess, SmallChange = CellSize, no LargeChange.
void playSetup(ScrollerLogic& s, int maxH, int maxV, int cell)
{
    s.setMax(0, maxH);
    s.setMax(1, maxV);
    s.setSmallChange(0, cell);
    s.setSmallChange(1, cell);
}
} // namespace

TEST(ChromeScroller, ArrowAtTheEndScrollsWithoutChange)
{
    ScrollerLogic s;
    playSetup(s, 45, 100, 20);
    Recorder r;
    r.attach(s);
    s.request(0, ScrollRequest::LineDown);
    s.request(0, ScrollRequest::LineDown);
    s.request(0, ScrollRequest::LineDown);
    s.request(0, ScrollRequest::LineDown); // already at Max
    s.request(0, ScrollRequest::EndScroll);
    EXPECT_EQ(r.events, (Ev{{'S', 20}, {'C', 20}, {'S', 40}, {'C', 40}, {'S', 45}, {'C', 45}, {'S', 45}, {'S', 45}}));
    r.events.clear();
    s.request(0, ScrollRequest::LineUp);
    s.request(0, ScrollRequest::PageUp); // LargeChange 1: one pixel
    EXPECT_EQ(r.events, (Ev{{'S', 25}, {'C', 25}, {'S', 24}, {'C', 24}}));
    EXPECT_EQ(s.value(1), 0); // the other bar is untouched
}

TEST(ChromeScroller, ThumbTrackFollowsAndEndScrollRepeats)
{
    ScrollerLogic s;
    playSetup(s, 0, 300, 16);
    Recorder r;
    r.attach(s);
    s.request(1, ScrollRequest::ThumbTrack, 50);
    s.request(1, ScrollRequest::ThumbTrack, 120);
    s.request(1, ScrollRequest::ThumbTrack, 999); // beyond the range: clamped
    s.request(1, ScrollRequest::ThumbPosition, 7);
    s.request(1, ScrollRequest::Top);
    s.request(1, ScrollRequest::Bottom);
    s.request(1, ScrollRequest::EndScroll);
    EXPECT_EQ(r.events, (Ev{{'S', 50}, {'C', 50}, {'S', 120}, {'C', 120}, {'S', 300}, {'C', 300}, {'S', 300}}));
}

TEST(ChromeScroller, PropertyWrites)
{
    ScrollerLogic s;
    Recorder r;
    r.attach(s);
    s.setMax(1, 100);
    EXPECT_EQ(r.events, (Ev{{'S', 0}}));
    s.setValue(1, 60);
    s.setValue(1, 60); // same value: no notification
    EXPECT_EQ(r.events, (Ev{{'S', 0}, {'S', 60}, {'C', 60}}));
    r.events.clear();
    s.setMax(1, 0); // the range shrinks under the value: the value follows and notifies
    EXPECT_EQ(s.value(1), 0);
    EXPECT_EQ(r.events, (Ev{{'S', 0}, {'C', 0}}));
    EXPECT_FALSE(s.barVisible(1));

    s.setSmallChange(1, 16);
    s.setSmallChange(1, 1); // 1 or less keeps the previous step
    EXPECT_EQ(s.smallChange(1), 16);
    s.setLargeChange(1, 1); // below 2 keeps the step and the page
    EXPECT_EQ(s.largeChange(1), 1);
    EXPECT_EQ(s.pageSize(1), 0);
    s.setMax(1, 100);
    s.setLargeChange(1, 10);
    EXPECT_EQ(s.pageSize(1), 10);
    EXPECT_EQ(s.topValue(1), 91); // a page of 10 ends at Max
    s.setLargeChange(1, 1);
    EXPECT_EQ(s.largeChange(1), 10);
    s.setValue(1, 95);
    EXPECT_EQ(s.value(1), 91);
}

TEST(ChromeScroller, WheelRules)
{
    ScrollerLogic s;
    playSetup(s, 100, 100, 20);
    Recorder r;
    r.attach(s);
    int wheels = 0;
    s.onWheel = [&] { ++wheels; };
    s.wheel(-120, false, false); // towards the user: down
    EXPECT_EQ(s.value(1), 20);
    s.wheel(120, false, false);
    s.wheel(120, false, false); // at Min already: Scroll, no Change
    EXPECT_EQ(s.value(1), 0);
    EXPECT_EQ(r.events, (Ev{{'S', 20}, {'C', 20}, {'S', 0}, {'C', 0}, {'S', 0}}));
    s.wheel(-120, false, true); // Shift: the horizontal bar
    EXPECT_EQ(s.value(0), 20);
    EXPECT_EQ(s.value(1), 0);
    r.events.clear();
    s.wheel(240, false, false); // two notches at once do nothing
    s.wheel(-60, false, false);
    EXPECT_TRUE(r.events.empty());
    s.wheel(-120, true, false); // Ctrl: zoom, no scrolling
    s.wheel(120, true, true);
    EXPECT_EQ(r.zooms, (std::vector<bool>{true, false}));
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(wheels, 8); // every wheel event is announced first
}

TEST(ChromeScroller, TouchpadStepsAddUpToNotches)
{
    WheelAccumulator acc;
    int notches = 0;
    for (int i = 0; i < 7; ++i)
        notches += acc.add(-15) != 0;
    EXPECT_EQ(notches, 0);
    EXPECT_EQ(acc.add(-15), -120); // the eighth small step completes a notch
    EXPECT_EQ(acc.pending(), 0);

    EXPECT_EQ(acc.add(100), 0);
    EXPECT_EQ(acc.add(100), 120);
    EXPECT_EQ(acc.pending(), 80); // the rest carries into the next notch
    EXPECT_EQ(acc.add(40), 120);
    EXPECT_EQ(acc.add(-50), 0); // turning back starts afresh
    EXPECT_EQ(acc.pending(), -50);
    EXPECT_EQ(acc.add(120), 120); // a whole notch passes at once
    EXPECT_EQ(acc.add(-240), 0);  // a burst of two notches is dropped
    EXPECT_EQ(acc.add(0), 0);
}

TEST(ChromeScroller, BarsOnAWindow)
{
    QWidget area;
    area.resize(300, 200);
    Scroller sc;
    EXPECT_TRUE(sc.Create(&area));
    QWidget other;
    EXPECT_FALSE(sc.Create(&other)); // a second Create leaves it bound to the first window
    EXPECT_EQ(sc.area(), &area);
    sc.setStyle(1);
    sc.setMax(0, 0);
    sc.setMax(1, 0);
    area.show();
    EXPECT_FALSE(sc.barShown(0));
    EXPECT_EQ(sc.viewportRect(), area.rect());
    sc.setMax(1, 400);
    sc.setSmallChange(1, 20);
    EXPECT_TRUE(sc.barShown(1));
    EXPECT_TRUE(sc.bar(1)->isVisible());
    EXPECT_FALSE(sc.bar(0)->isVisible());
    EXPECT_EQ(sc.viewportRect(), QRect(0, 0, 300 - kScrollBarExtent, 200));
    EXPECT_EQ(sc.bar(1)->geometry(), QRect(300 - kScrollBarExtent, 0, kScrollBarExtent, 200));

    std::vector<int> changes;
    QObject::connect(&sc, &Scroller::Change, [&](int bar) { changes.push_back(sc.Value(bar)); });
    bool bigger = false;
    QObject::connect(&sc, &Scroller::zoomRequested, [&](bool b) { bigger = b; });

    // A touchpad's small steps over the area scroll once they make a notch.
    auto wheel = [&](int dy, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(10, 10), area.mapToGlobal(QPointF(10, 10)), QPoint(0, dy * 2), QPoint(0, dy), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&area, &e);
    };
    for (int i = 0; i < 3; ++i)
        wheel(-40, Qt::NoModifier);
    EXPECT_EQ(changes, std::vector<int>{20});
    EXPECT_EQ(sc.bar(1)->value(), 20);
    wheel(-120, Qt::ControlModifier);
    EXPECT_TRUE(bigger);

    // The bar's own arrow request goes through the same rules.
    sc.bar(1)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(sc.Value(1), 40);
    EXPECT_EQ(sc.bar(1)->value(), 40);
    sc.bar(1)->triggerAction(QAbstractSlider::SliderToMaximum); // no new value
    EXPECT_EQ(sc.Value(1), 40);
    EXPECT_EQ(sc.bar(1)->value(), 40);
    EXPECT_EQ(changes, (std::vector<int>{20, 40}));

    // Orientation: only the chosen bars are shown.
    sc.setMax(0, 50);
    EXPECT_TRUE(sc.bar(0)->isVisible());
    sc.setOrientation(1);
    EXPECT_FALSE(sc.bar(0)->isVisible());
    EXPECT_TRUE(sc.bar(1)->isVisible());
    sc.setOrientation(2); // not a bar code: ignored
    EXPECT_EQ(sc.Orientation(), 1);
    sc.setOrientation(3);
    EXPECT_TRUE(sc.bar(0)->isVisible());
    EXPECT_EQ(sc.viewportRect(), QRect(0, 0, 300 - kScrollBarExtent, 200 - kScrollBarExtent));
}
