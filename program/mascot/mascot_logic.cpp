/*
 * Turns the play window's signals into the mascot's state and into the frame each timer tick
 * shows. The signal methods only set wanted_; tick moves shown_ to it, resetting the counter and
 * interval on a change, then derives the frame, outline, interval and hop from the counter, so
 * only the last signal before a tick counts. Frame places in the pictures and the outline file
 * format are fixed here too.
 */
#include "mascot/mascot_logic.h"

#include <QByteArray>
#include <QVector>
#include <QtEndian>

namespace zem {

// A play frame spanning x 100 ... 899 with top 200 gives (799, 99).
QPoint mascotPlace(const QRect& playFrame) { return {playFrame.right() + 1 - 101, playFrame.top() - 101}; }

QSize mascotFrameSize(MascotState state)
{
    switch (state) {
    case MascotState::Idle: return {69, 89};
    case MascotState::Cheering: return {96, 99};
    case MascotState::Sleeping: return {75, 95};
    case MascotState::Clock: return {94, 100};
    }
    return {69, 89};
}

QRect mascotFrameRect(MascotState state, int frame)
{
    const QSize s = mascotFrameSize(state);
    switch (state) {
    case MascotState::Idle: return {frame * 69, 0, s.width(), s.height()};
    case MascotState::Cheering: return {frame * 96, 0, s.width(), s.height()};
    case MascotState::Sleeping: return {frame * 75, 368, s.width(), s.height()};
    // Clock frames sit five to a row, 0-4 at y 463 and 5-9 at y 563: frame 7 is at (188, 563).
    case MascotState::Clock: return {(frame % 5) * 94, frame < 5 ? 463 : 563, s.width(), s.height()};
    }
    return {};
}

namespace {

int startInterval(MascotState state)
{
    switch (state) {
    case MascotState::Idle: return 100;
    case MascotState::Cheering: return 200;
    case MascotState::Sleeping: return 400;
    case MascotState::Clock: return 150;
    }
    return 100;
}

} // namespace

void MascotLogic::open(int64_t nowMs, bool finishedView)
{
    lastActivity_ = nowMs;
    // Both are set, so the first tick sees no change.
    wanted_ = shown_ = finishedView ? MascotState::Cheering : MascotState::Idle;
    counter_ = 0;
    interval_ = startInterval(shown_);
}

void MascotLogic::activity(int64_t nowMs, bool finishedView)
{
    lastActivity_ = nowMs;
    // Activity leaves a running clock alone; otherwise it wakes a sleeping mascot.
    if (wanted_ != MascotState::Clock)
        wanted_ = finishedView ? MascotState::Cheering : MascotState::Idle;
}

void MascotLogic::idleCheck(int64_t nowMs)
{
    // Only a gap longer than 90 000 ms puts the mascot to sleep; exactly 90 000 ms does not.
    if (nowMs - lastActivity_ > kMascotSleepAfterMs)
        wanted_ = MascotState::Sleeping;
}

void MascotLogic::minute()
{
    // A sleeping mascot ignores the minute.
    if (wanted_ != MascotState::Sleeping)
        wanted_ = MascotState::Clock;
}

MascotLogic::Tick MascotLogic::tick(bool dragging, bool finishedView)
{
    Tick t;
    if (wanted_ != shown_) {
        // A clock wanted while the mascot is dragged is dropped, not deferred, so that minute is
        // lost.
        if (wanted_ == MascotState::Clock && dragging) {
            wanted_ = shown_; // refused while dragged
        } else {
            shown_ = wanted_;
            interval_ = startInterval(shown_);
            // The clock counter starts at 8, so its first tick is counter 9, frame 9; the other
            // states start at tick 1.
            counter_ = shown_ == MascotState::Clock ? 8 : 0;
            t.stateChanged = true;
        }
    }
    ++counter_;
    t.state = shown_;
    switch (shown_) {
    case MascotState::Idle: {
        // Counters 1 ... 8 give frames 1, 2, 3, 4, 3, 2, 1, 0: a swing through frames 0-4.
        static const int order[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        t.frame = order[counter_ % 8];
        t.outline = QStringLiteral("furi%1.rgn").arg(t.frame);
        break;
    }
    case MascotState::Cheering: {
        t.frame = counter_ % 10;
        static const int moves[10] = {0, -5, -3, -2, 0, 2, 3, 5, 0, 0};
        t.moveY = moves[t.frame];
        // Frames 1-7 run at 200 ms, and frames 8 and 9 at 400 ms.
        if (t.frame == 0)
            interval_ = 200;
        else if (t.frame == 8)
            interval_ = 400;
        t.outline = QStringLiteral("yatta%1.rgn").arg(t.frame);
        break;
    }
    case MascotState::Sleeping: {
        // Steps 2, 4, 6 and 8 set no interval and keep the 400 ms of the step before.
        const int step = counter_ % 12;
        switch (step) {
        case 0: t.frame = 3; interval_ = 1500; break;
        case 2: case 6: t.frame = 3; break;
        case 1: case 3: case 5: case 7: case 11: t.frame = 4; interval_ = 400; break;
        case 4: case 8: t.frame = 0; break;
        case 9: t.frame = 1; interval_ = 2000; break;
        case 10: t.frame = 2; interval_ = 100; break;
        }
        t.outline = QStringLiteral("nemuri%1.rgn").arg(t.frame);
        break;
    }
    case MascotState::Clock: {
        t.frame = counter_ % 10;
        // Frames 6 and 7 match no branch, so they keep outline 5 and its 500 ms.
        if (t.frame <= 5) {
            clockOutline_ = t.frame;
            if (t.frame == 5)
                interval_ = 500;
        } else if (t.frame == 8) {
            clockOutline_ = 6;
            interval_ = 250;
        } else if (t.frame == 9) {
            clockOutline_ = 7;
        }
        t.outline = QStringLiteral("timer%1.rgn").arg(clockOutline_);
        // The clock runs for the ticks 9 ... 18, then the mascot goes back.
        if (counter_ > 18)
            wanted_ = finishedView ? MascotState::Cheering : MascotState::Idle;
        break;
    }
    }
    t.intervalMs = interval_;
    return t;
}

bool parseMascotOutline(const QByteArray& bytes, QVector<QRect>* rects)
{
    rects->clear();
    if (bytes.size() < 4)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const int32_t n = qFromLittleEndian<int32_t>(p);
    // n = 3 needs at least 4 + 48 = 52 bytes; the product is taken in 64 bits.
    if (n < 0 || n > kMaxMascotOutlineRecords || int64_t(bytes.size()) < 4 + int64_t(n) * 16)
        return false;
    auto inside = [](int32_t v) { return v >= -kMaxMascotOutlineExtent && v <= kMaxMascotOutlineExtent; };
    // An n of 0 or 1 gives an empty outline that still counts as valid.
    for (int32_t i = 0; i + 1 < n; ++i) {
        const uchar* r = p + 4 + i * 16;
        const int32_t left = qFromLittleEndian<int32_t>(r), top = qFromLittleEndian<int32_t>(r + 4);
        const int32_t right = qFromLittleEndian<int32_t>(r + 8), bottom = qFromLittleEndian<int32_t>(r + 12);
        if (!inside(left) || !inside(top) || !inside(right) || !inside(bottom)) {
            rects->clear();
            return false;
        }
        // Records with no width, or with bottom above top, are skipped; (0, 0, 10, 5) becomes a
        // 10×6 rectangle.
        if (right > left && bottom >= top)
            rects->append(QRect(QPoint(left, top), QPoint(right - 1, bottom))); // bottom row included
    }
    return true;
}

} // namespace zem
