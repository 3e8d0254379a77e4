// The mascot's animation: its four states, the frame and outline each timer tick shows, the
// intervals, the cheering hops, and the signals of the play window. Plain logic; the window
// only applies what a tick returns.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

namespace zem {

enum class MascotState { Idle = 0, Cheering = 1, Sleeping = 2, Clock = 3 };

inline constexpr int kMascotSleepAfterMs = 90000;

// Where a state's frames are and how big they are.
QSize mascotFrameSize(MascotState state);
// Where the mascot would open: 101 pixels left of the play window's right edge and 101 above
// its top (the placement of the companions keeps it clear of the play window's working parts).
QPoint mascotPlace(const QRect& playFrame);
// The room the mascot needs in every state: the widest and tallest frame, with the cheering
// hops above it; the window stands kMascotHopRoom pixels below the room's top.
inline constexpr QSize kMascotRoom{96, 110};
inline constexpr int kMascotHopRoom = 10;
// The rectangle of frame `frame` of a state in its picture (the cheering frames have their own
// picture; the others share the animation picture).
QRect mascotFrameRect(MascotState state, int frame);

class MascotLogic {
public:
    // What one tick shows.
    struct Tick {
        MascotState state = MascotState::Idle;
        int frame = 0;          // frame index within the state's frames
        QString outline;        // outline file name, e.g. "furi3.rgn"
        int intervalMs = 100;   // the timer's interval from now on
        int moveY = 0;          // vertical move of the window (cheering hops), pixels
        bool stateChanged = false; // the frame size changed with the state
    };

    // Opening: LastActivity = now; the state is cheering in the finished view, else idle.
    void open(int64_t nowMs, bool finishedView);

    // Signals of the play window.
    void activity(int64_t nowMs, bool finishedView);
    void idleCheck(int64_t nowMs);
    void minute();
    void completed() { wanted_ = MascotState::Cheering; }
    void returnedToMainMenu() { wanted_ = MascotState::Idle; }

    // One timer tick. `dragging` refuses the clock state while the mascot is dragged.
    Tick tick(bool dragging, bool finishedView);

    MascotState wanted() const { return wanted_; }
    MascotState shown() const { return shown_; }
    int intervalMs() const { return interval_; }

private:
    MascotState wanted_ = MascotState::Idle; // MascotState, as set by the signals
    MascotState shown_ = MascotState::Idle;
    int counter_ = 0;
    int interval_ = 100;
    int clockOutline_ = 0; // outline kept by clock frames 6 and 7
    int64_t lastActivity_ = 0;
};

// Reads an outline file: i32 n, then n records of four i32 (left, top, right, bottom),
// little-endian. The outline is the union of the rectangles (left, top) ... (right, bottom + 1)
// of the records 0 ... n - 2; the last record is not used. False for a damaged file, and for
// one of more than kMaxMascotOutlineRecords records or with a corner beyond
// kMaxMascotOutlineExtent (the game's own have about a hundred, inside a frame of a few hundred
// pixels; a region of many thousands of pieces would take minutes to build).
constexpr int32_t kMaxMascotOutlineRecords = 1024;
constexpr int32_t kMaxMascotOutlineExtent = 4096;
constexpr qint64 kMaxMascotOutlineBytes = 4 + qint64(kMaxMascotOutlineRecords) * 16;
bool parseMascotOutline(const QByteArray& bytes, QVector<QRect>* rects);

} // namespace zem
