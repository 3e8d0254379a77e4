// Showing frame-by-frame work while it runs: the engine calls present() at every wait and
// sleep, and the program's registered callback repaints the area synchronously.
#pragma once

#include <chrono>
#include <cstdint>

namespace zem {

// Hands the whole DrawTarget (or an area of it) to the program's present callback, if any.
void present();
void present(int32_t x, int32_t y, int32_t width, int32_t height);
// Hands several areas (x, y, width, height quadruples) on as one frame.
void presentAreas(const int32_t* areas, int32_t count);

// Presents, then sleeps for ms milliseconds.
void sleepMs(int32_t ms);
// Presents, then sleeps until the given moment (returns at once when it has passed).
void waitUntil(std::chrono::steady_clock::time_point moment);

// Tests and benchmarks switch the sleeping off so that effects run at full speed; the frames
// are still presented.
void setSleepEnabled(bool enabled);

// The clock behind the frame waits, in milliseconds. The real one reads the steady clock and
// sleeps; tests install a virtual clock that jumps to each moment, benchmarks one that measures.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double nowMs() = 0;
    // Returns at (or after) the moment; returns at once when it has passed.
    virtual void sleepUntilMs(double moment) = 0;
};
// nullptr puts the real clock back.
void setFrameClock(FrameClock* clock);
// Now, on the current frame clock.
double frameNowMs();
// Sleeps until the moment on the current frame clock, without presenting (the caller has).
// With sleeping switched off it returns at once.
void frameSleepUntilMs(double moment);

} // namespace zem
