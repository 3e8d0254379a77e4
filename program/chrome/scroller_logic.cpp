/*
 * Keeps each bar's value inside its range, turns bar requests and wheel notches into new values,
 * and reports each move through the onScroll and onChange callbacks. Every path that moves a value
 * ends in notify. notify records the value it reported, so onChange fires only for a real move.
 * WheelAccumulator sums partial wheel deltas into whole notches before they reach wheel.
 */
#include "chrome/scroller_logic.h"

#include <algorithm>
#include <cstdlib>

namespace zem::chrome {

int ScrollerLogic::topValue(int bar) const
{
    const Bar& b = bars_[bar];
    // With Min 0, Max 109 and a page of 10 the top value is 100. The outer max keeps the result at
    // or above Min, which std::clamp in clamp needs.
    return std::max(b.min, b.max - std::max(0, b.page - 1));
}

int ScrollerLogic::clamp(int bar, int v) const
{
    return std::clamp(v, bars_[bar].min, topValue(bar));
}

void ScrollerLogic::notify(int bar)
{
    Bar& b = bars_[bar];
    // onScroll fires on every call, but onChange only when the value left the one recorded at the
    // last notification.
    const bool changed = b.value != b.recorded;
    if (onScroll)
        onScroll(bar);
    if (changed && onChange)
        onChange(bar);
    b.recorded = b.value;
}

void ScrollerLogic::setMin(int bar, int v)
{
    Bar& b = bars_[bar];
    b.min = v;
    if (b.max < b.min)
        b.max = b.min;
    b.value = clamp(bar, b.value);
    notify(bar);
}

void ScrollerLogic::setMax(int bar, int v)
{
    Bar& b = bars_[bar];
    b.max = v;
    if (b.min > b.max)
        b.min = b.max;
    b.value = clamp(bar, b.value);
    notify(bar);
}

void ScrollerLogic::setValue(int bar, int v)
{
    Bar& b = bars_[bar];
    const int before = b.value;
    b.value = clamp(bar, v);
    // Compares the requested value, not the clamped one, so a request beyond the range that clamps
    // back to the current value still notifies.
    if (before != v)
        notify(bar);
}

void ScrollerLogic::setSmallChange(int bar, int v)
{
    if (v > 1)
        bars_[bar].smallChange = v;
}

void ScrollerLogic::setLargeChange(int bar, int v)
{
    if (v < 2)
        return;
    Bar& b = bars_[bar];
    b.largeChange = v;
    b.page = v;
    // The page changes the top value, so the value is clamped again, but no notification is sent.
    b.value = clamp(bar, b.value);
}

void ScrollerLogic::setRange(int bar, int top, int page, int step)
{
    Bar& b = bars_[bar];
    if (page >= 2) {
        b.largeChange = page;
        b.page = page;
    }
    // Top 100 with a page of 10 gives Max 109, so the top value is 100. Top 0 makes Max 0, and
    // with Min 0 barVisible is then false.
    b.max = top > 0 ? top + std::max(0, b.page - 1) : 0;
    if (b.min > b.max)
        b.min = b.max;
    if (top > 0 && step > 1)
        b.smallChange = step;
    b.value = clamp(bar, b.value);
    notify(bar);
}

void ScrollerLogic::request(int bar, ScrollRequest r, int trackPosition)
{
    const Bar& b = bars_[bar];
    int next = b.value;
    switch (r) {
    case ScrollRequest::LineUp: next = std::max(b.min, b.value - b.smallChange); break;
    case ScrollRequest::LineDown: next = std::min(b.max, b.value + b.smallChange); break;
    case ScrollRequest::PageUp: next = std::max(b.min, b.value - b.largeChange); break;
    case ScrollRequest::PageDown: next = std::min(b.max, b.value + b.largeChange); break;
    case ScrollRequest::ThumbTrack: next = trackPosition; break;
    case ScrollRequest::EndScroll: notify(bar); return;
    default: return; // thumb position, top, bottom: no new value, no notification
    }
    // Line and page steps are bounded by Max, not by the top value, so clamp brings them back:
    // with Max 109, top 100 and value 98, LineDown by 5 gives 103 and then 100.
    bars_[bar].value = clamp(bar, next);
    notify(bar);
}

void ScrollerLogic::wheel(int delta, bool ctrl, bool shift)
{
    if (onWheel)
        onWheel();
    // onWheel has already fired for every event; only a delta of exactly one notch zooms or
    // scrolls.
    if (delta != -120 && delta != 120)
        return;
    if (ctrl) {
        if (onZoom)
            onZoom(delta < 0);
        return;
    }
    const int bar = shift ? HorizontalBar : VerticalBar;
    const Bar& b = bars_[bar];
    // A negative delta, a notch towards the user, moves forward by one small step; a positive one
    // moves back.
    const int next = delta < 0 ? std::min(b.max, b.value + b.smallChange) : std::max(b.min, b.value - b.smallChange);
    bars_[bar].value = clamp(bar, next);
    notify(bar);
}

int WheelAccumulator::add(int delta)
{
    if (delta == 0)
        return 0;
    if (std::abs(delta) > 120) {
        pending_ = 0;
        return 0;
    }
    if (std::abs(delta) == 120) {
        pending_ = 0;
        return delta;
    }
    // While pending is 0 a negative delta also passes this test, which only resets a zero.
    if ((pending_ < 0) != (delta < 0))
        pending_ = 0; // direction reversed: start a new notch
    pending_ += delta;
    // Deltas of 40, 40, 40 return 120 on the third, leaving 0. With 60 pending, a delta of -30
    // drops the 60 and keeps -30.
    if (std::abs(pending_) >= 120) {
        const int notch = pending_ < 0 ? -120 : 120;
        pending_ -= notch;
        return notch;
    }
    return 0;
}

} // namespace zem::chrome
