// Showing frame-by-frame work while it runs: the engine calls present() at every wait and
// sleep, and the program's registered callback repaints the area synchronously.
#pragma once

#include <chrono>
#include <cstdint>

namespace zem {

// Hands the whole DrawTarget (or an area of it) to the program's present callback, if any.
void present();
void present(int32_t x, int32_t y, int32_t width, int32_t height);

// Presents, then sleeps for ms milliseconds.
void sleepMs(int32_t ms);
// Presents, then sleeps until the given moment (returns at once when it has passed).
void waitUntil(std::chrono::steady_clock::time_point moment);

// Tests and benchmarks switch the sleeping off so that effects run at full speed; the frames
// are still presented.
void setSleepEnabled(bool enabled);

} // namespace zem
