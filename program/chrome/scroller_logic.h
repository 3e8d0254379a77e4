// Rules of the scroller: ranges, steps and values of the two bars, the bar requests, the
// Scroll/Change notifications and the mouse wheel. Plain C++; the widgets call it.
#pragma once

#include <array>
#include <functional>

namespace zem::chrome {

enum ScrollBarIndex { HorizontalBar = 0, VerticalBar = 1 };

// Requests of a scroll bar (the system's request codes).
enum class ScrollRequest {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Top = 6,
    Bottom = 7,
    EndScroll = 8,
};

class ScrollerLogic {
public:
    // Orientation codes: which bars are shown.
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;
    static constexpr int kBoth = 3;

    std::function<void(int bar)> onScroll; // every notification
    std::function<void(int bar)> onChange; // a notification whose value differs from the last
    // Ctrl+wheel: bigger = true for a notch towards the user.
    std::function<void(bool bigger)> onZoom;
    // Any wheel event, before it acts (the play window selects its zoom menu group).
    std::function<void()> onWheel;

    int min(int bar) const { return bars_[bar].min; }
    int max(int bar) const { return bars_[bar].max; }
    int value(int bar) const { return bars_[bar].value; }
    int smallChange(int bar) const { return bars_[bar].smallChange; }
    int largeChange(int bar) const { return bars_[bar].largeChange; }
    int pageSize(int bar) const { return bars_[bar].page; }
    // Highest value the bar can take: Max, less the page size beyond one.
    int topValue(int bar) const;
    // A bar is shown while its range is not empty.
    bool barVisible(int bar) const { return bars_[bar].max > bars_[bar].min; }

    void setMin(int bar, int v);
    void setMax(int bar, int v);
    void setValue(int bar, int v);
    void setSmallChange(int bar, int v);
    void setLargeChange(int bar, int v);

    // Sets a bar to scroll over 0 ... top with a page of `page` and a small step of `step`:
    // the page first, then a Max widened by the page so that the highest value is `top`
    // (top 0 hides the bar). The value stays where the new range allows; one notification.
    void setRange(int bar, int top, int page, int step);

    // A request of a bar; trackPosition is the thumb position for ThumbTrack.
    void request(int bar, ScrollRequest r, int trackPosition = 0);

    // One wheel event; delta as reported (120 per notch); ctrl/shift as held.
    void wheel(int delta, bool ctrl, bool shift);

private:
    struct Bar {
        int min = 0, max = 0, value = 0;
        int smallChange = 1, largeChange = 1;
        int page = 0;     // set only through LargeChange
        int recorded = 0; // value at the last notification
    };
    void notify(int bar);
    int clamp(int bar, int v) const;
    std::array<Bar, 2> bars_{};
};

// Adds up wheel deltas into notches of 120. Small steps (touchpads, high-resolution wheels)
// are summed until a notch is complete; a whole notch passes at once; a delta of more than
// one notch in a single event is dropped, as the scroller ignores it.
class WheelAccumulator {
public:
    // Returns the notches to act on: -120, +120 or 0.
    int add(int delta);
    void reset() { pending_ = 0; }
    int pending() const { return pending_; }

private:
    int pending_ = 0;
};

} // namespace zem::chrome
