/*
 * Keeps the program's present callbacks and the frame clock in file-level globals that the exports
 * set and the zem functions read. A whole-target present sends the bound DrawTarget's full size;
 * an area list goes to the areas callback in one call or, when only the plain callback is set, is
 * split into single presents. The frame clock starts as the steady clock and becomes the program's
 * pair of functions only when both are given.
 */
#include "render/present.h"

#include "core/state.h"

#include <thread>

namespace {

ZemPresentCallback g_callback = nullptr;
void* g_user = nullptr;
ZemPresentAreasCallback g_areasCallback = nullptr;
void* g_areasUser = nullptr;
bool g_sleepEnabled = true;

class SteadyClock final : public zem::FrameClock {
public:
    double nowMs() override
    {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepUntilMs(double moment) override
    {
        // A moment already passed gives a gap of zero or less, so there is no sleep.
        const double left = moment - nowMs();
        if (left > 0)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    }
};

SteadyClock g_steadyClock;
zem::FrameClock* g_clock = &g_steadyClock;

// A clock the program hands over through the export.
class CallbackClock final : public zem::FrameClock {
public:
    ZemClockNow now = nullptr;
    ZemClockSleepUntil sleepUntil = nullptr;
    void* user = nullptr;
    double nowMs() override { return now(user); }
    void sleepUntilMs(double moment) override { sleepUntil(user, moment); }
};
CallbackClock g_callbackClock;

} // namespace

extern "C" ZEMAPI void ZemSetPresentCallback(ZemPresentCallback callback, void* user)
{
    g_callback = callback;
    g_user = user;
}

extern "C" ZEMAPI void ZemSetPresentAreasCallback(ZemPresentAreasCallback callback, void* user)
{
    g_areasCallback = callback;
    g_areasUser = user;
}

extern "C" ZEMAPI void ZemSetFrameClock(ZemClockNow now, ZemClockSleepUntil sleepUntil, void* user)
{
    g_callbackClock.now = now;
    g_callbackClock.sleepUntil = sleepUntil;
    g_callbackClock.user = user;
    // If either function is null the steady clock is used, so CallbackClock never calls through a
    // null pointer.
    zem::setFrameClock(now && sleepUntil ? &g_callbackClock : nullptr);
}

namespace zem {

void present(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (g_callback)
        g_callback(g_user, x, y, width, height);
}

void presentAreas(const int32_t* areas, int32_t count)
{
    if (count <= 0)
        return;
    if (g_areasCallback) {
        g_areasCallback(g_areasUser, areas, count);
        return;
    }
    // Each quadruple becomes its own present call; with count 2, areas[0..3] are presented, then
    // areas[4..7].
    for (int32_t i = 0; i < count; ++i)
        present(areas[4 * i], areas[4 * i + 1], areas[4 * i + 2], areas[4 * i + 3]);
}

void present()
{
    const ZemDC* target = binding().drawTarget;
    // With no target bound, nothing is presented.
    if (target)
        present(0, 0, target->width, target->height);
}

void sleepMs(int32_t ms)
{
    present();
    if (g_sleepEnabled && ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void waitUntil(std::chrono::steady_clock::time_point moment)
{
    present();
    if (g_sleepEnabled)
        std::this_thread::sleep_until(moment);
}

void setSleepEnabled(bool enabled) { g_sleepEnabled = enabled; }

void setFrameClock(FrameClock* clock) { g_clock = clock ? clock : &g_steadyClock; }

double frameNowMs() { return g_clock->nowMs(); }

void frameSleepUntilMs(double moment)
{
    if (g_sleepEnabled)
        g_clock->sleepUntilMs(moment);
}

} // namespace zem
