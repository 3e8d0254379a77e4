// The mascot's animation rules and its outline files.
#include "mascot/mascot_logic.h"

#include <QByteArray>
#include <QVector>

#include <gtest/gtest.h>

namespace zem {
namespace {

// open(1000, …) counts as activity at 1000 ms. idleCheck at exactly 1000 + kMascotSleepAfterMs
// keeps it awake, and one millisecond later puts it to sleep, so only a gap strictly greater than
// the limit sends it to sleep.
TEST(MascotLogic, SleepsAfterNinetySecondsAndAClickWakesIt)
{
    MascotLogic m;
    m.open(1000, false);
    m.idleCheck(1000 + kMascotSleepAfterMs); // exactly 90 s: still awake
    EXPECT_EQ(m.tick(false, false).state, MascotState::Idle);
    m.idleCheck(1001 + kMascotSleepAfterMs);
    EXPECT_EQ(m.tick(false, false).state, MascotState::Sleeping);
    // A minute while asleep is ignored.
    m.minute();
    EXPECT_EQ(m.tick(false, false).state, MascotState::Sleeping);
    // Activity wakes it: idle while playing, cheering in the finished view.
    m.activity(200000, false);
    EXPECT_EQ(m.tick(false, false).state, MascotState::Idle);
    // 400000 is 200000 ms after the last activity, well past the limit, so the mascot is asleep
    // again before the finished-view activity wakes it into Cheering.
    m.idleCheck(400000);
    m.tick(false, true);
    m.activity(400001, true);
    EXPECT_EQ(m.tick(false, true).state, MascotState::Cheering);
}

// A minute arriving while the mascot is dragged is dropped: wanted() stays Idle, so the clock does
// not play after release. An undragged minute switches to Clock at once, reported through
// stateChanged.
TEST(MascotLogic, MinuteWhileDraggedIsRefusedAndTheClockRunsItsTicks)
{
    MascotLogic m;
    m.open(0, false);
    m.minute();
    const MascotLogic::Tick dragged = m.tick(true, false);
    EXPECT_EQ(dragged.state, MascotState::Idle);
    EXPECT_EQ(m.wanted(), MascotState::Idle); // refused, not postponed

    m.minute();
    int clockTicks = 0;
    MascotLogic::Tick t = m.tick(false, false);
    EXPECT_TRUE(t.stateChanged);
    // The cap of 50 ends the loop if the clock never returns to Idle, so the count check fails
    // instead of hanging.
    while (t.state == MascotState::Clock && clockTicks < 50) {
        ++clockTicks;
        t = m.tick(false, false);
    }
    EXPECT_EQ(t.state, MascotState::Idle);
    EXPECT_EQ(clockTicks, 11); // counter 9 ... 19; back after painting the frame past 18
}

// Each ten-frame hop rises 5, 3 and 2 pixels and then comes back. The running sum of moveY is 0
// after every tenth frame and never drops below -10.
TEST(MascotLogic, CheeringHopsReturnToTheStartingHeightEveryTenFrames)
{
    MascotLogic m;
    m.open(0, true);
    int y = 0;
    int lowest = 0;
    for (int i = 0; i < 30; ++i) {
        const MascotLogic::Tick t = m.tick(false, true);
        ASSERT_EQ(t.state, MascotState::Cheering);
        y += t.moveY;
        lowest = std::min(lowest, y);
        if ((i + 1) % 10 == 0) {
            EXPECT_EQ(y, 0) << "after " << i + 1 << " frames";
        }
    }
    EXPECT_EQ(lowest, -10); // up 5, 3 and 2 pixels
}

// After falling asleep, twelve ticks walk the sleeping steps and show each step's outline. The
// animation runs at 1500 ms per frame.
TEST(MascotLogic, SleepingAndClockFramesUseTheirOutlines)
{
    MascotLogic m;
    m.open(0, false);
    m.idleCheck(kMascotSleepAfterMs + 1);
    QStringList outlines;
    for (int i = 0; i < 12; ++i)
        outlines << m.tick(false, false).outline;
    // Steps 1 ... 11, then 0: nemuri4, 3, 4, 0, 4, 3, 4, 0, 1, 2, 4, 3.
    EXPECT_EQ(outlines.join(QLatin1Char(' ')),
              QStringLiteral("nemuri4.rgn nemuri3.rgn nemuri4.rgn nemuri0.rgn nemuri4.rgn nemuri3.rgn nemuri4.rgn "
                             "nemuri0.rgn nemuri1.rgn nemuri2.rgn nemuri4.rgn nemuri3.rgn"));
    EXPECT_EQ(m.intervalMs(), 1500);
}

// Serialises an outline file: a record count, then four int32 values per record. All values are
// written as little-endian bytes whatever the host's byte order.
QByteArray outlineBytes(const QVector<std::array<int32_t, 4>>& records)
{
    QByteArray b;
    auto put = [&b](int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((uint32_t(v) >> (8 * i)) & 0xff));
    };
    put(int32_t(records.size()));
    for (const auto& r : records)
        for (int32_t v : r)
            put(v);
    return b;
}

// The place is left + width − 101 across and top − 101 down. For QRect(100, 300, 600, 400), that
// gives (599, 199). The height never changes it.
TEST(MascotPlace, AboveThePlayWindowsRightEdge)
{
    EXPECT_EQ(mascotPlace(QRect(100, 300, 600, 400)), QPoint(700 - 101, 199));
    EXPECT_EQ(mascotPlace(QRect(100, 300, 250, 250)), QPoint(350 - 101, 199));
}

// Three records give two rectangles because the last record is dropped. The four values read as
// left, top, right and bottom, with right exclusive and bottom inclusive. For example, {2, 3, 10,
// 3} gives width 10 − 2 = 8 and height 3 − 3 + 1 = 1.
TEST(MascotOutline, LastRecordIsUnusedAndBottomRowsAreIncluded)
{
    QVector<QRect> rects;
    ASSERT_TRUE(parseMascotOutline(outlineBytes({{2, 3, 10, 3}, {0, 4, 5, 6}, {0, 0, 50, 50}}), &rects));
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[0], QRect(2, 3, 8, 1));
    EXPECT_EQ(rects[1], QRect(0, 4, 5, 3));
    // Damaged files: too short, a count past the end, a negative count.
    EXPECT_FALSE(parseMascotOutline(QByteArray("\x01\x00", 2), &rects));
    QByteArray cut = outlineBytes({{0, 0, 1, 1}, {0, 0, 1, 1}});
    cut.chop(1);
    EXPECT_FALSE(parseMascotOutline(cut, &rects));
    EXPECT_FALSE(parseMascotOutline(outlineBytes({}).replace(0, 4, QByteArray("\xff\xff\xff\xff", 4)), &rects));
}

// Exactly kMaxMascotOutlineRecords records are accepted, and one more is refused with rects left
// empty. The 65534-record file carries its full payload, so its refusal comes from the count. A
// corner at the int32 extremes is refused, while kMaxMascotOutlineExtent itself is accepted.
TEST(MascotOutline, FilesFarBeyondTheGamesOwnAreRefused)
{
    // The game's own outlines have about a hundred records inside a small frame.
    QVector<std::array<int32_t, 4>> many;
    for (int i = 0; i < kMaxMascotOutlineRecords; ++i)
        many.push_back({i % 60, i / 60, i % 60 + 2, i / 60});
    QVector<QRect> rects;
    EXPECT_TRUE(parseMascotOutline(outlineBytes(many), &rects));
    EXPECT_EQ(rects.size(), kMaxMascotOutlineRecords - 1);
    many.push_back({0, 0, 1, 1});
    EXPECT_FALSE(parseMascotOutline(outlineBytes(many), &rects));
    EXPECT_TRUE(rects.isEmpty());
    // 65534 records: refused from the count alone.
    QByteArray huge = outlineBytes({});
    huge.replace(0, 4, QByteArray("\xfe\xff\x00\x00", 4));
    huge.append(QByteArray(65534 * 16, '\0'));
    EXPECT_FALSE(parseMascotOutline(huge, &rects));
    // Corners far outside any frame.
    EXPECT_FALSE(parseMascotOutline(outlineBytes({{0, 0, 2147483647, 5}, {0, 0, 1, 1}}), &rects));
    EXPECT_FALSE(parseMascotOutline(outlineBytes({{-2147483647 - 1, 0, 5, 5}, {0, 0, 1, 1}}), &rects));
    EXPECT_TRUE(parseMascotOutline(outlineBytes({{0, 0, kMaxMascotOutlineExtent, 5}, {0, 0, 1, 1}}), &rects));
}

} // namespace
} // namespace zem
