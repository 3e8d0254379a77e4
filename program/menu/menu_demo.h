// The main menu's rules without a window: which pose and look the animation counter picks,
// the demo's order of pictures and its timer intervals, the tips, and the nine wipes that
// bring a demo picture in, one 4-pixel step at a time.
#pragma once

#include <QImage>
#include <QString>

namespace zem {

// The animation counter counts 75 ms ticks and wraps to 0 after 15 399 999.
constexpr int kMenuAnimationMs = 75;
constexpr int kMenuCounterWrap = 15399999;
inline int nextMenuCounter(int counter) { return counter >= kMenuCounterWrap ? 0 : counter + 1; }
// Figure pose 0 .. 2 from counter mod 14 (0-5 first, 6 and 13 second, 7-12 third).
int figurePoseFor(int counter);
// Button look 0 .. 2 from counter mod 11 (0-2 first, 3 and 10 second, 4-9 third).
int buttonLookFor(int counter);

// The idle timer: 60 s on the main menu, shorter between some demo pictures.
constexpr int kIdleIntervalMs = 60000;
class DemoSequence {
public:
    int number() const { return number_; } // 0: the demo is off
    bool running() const { return number_ != 0; }
    // One idle tick: the next picture number, 18 wraps to 1.
    int advance();
    // The idle timer's interval after the picture just shown; 0 keeps the current one.
    int intervalAfter() const;
    void stop() { number_ = 0; }

private:
    int number_ = 0;
};

// The 23 tips; `title` is the application's title.
constexpr int kTipCount = 23;
QString menuTip(int index, const QString& title);

// Wipes: 0 in from the bottom, 1 down from the top, 2 in from the left, 3 in from the right,
// 4 uncovered downwards, 5 uncovered upwards, 6 uncovered from the left, 7 from the right,
// 8 even rows from the left and odd rows from the right.
constexpr int kWipeCount = 9;
constexpr int kWipeStep = 4;
// The number of steps a wipe takes over a picture of this size; its last step shows it whole.
int wipeSteps(int kind, int width, int height);
// Draws step `step` (1 .. wipeSteps) of a wipe of `picture` onto `target` at (0, 0).
void drawWipeStep(QImage& target, const QImage& picture, int kind, int step);

} // namespace zem
