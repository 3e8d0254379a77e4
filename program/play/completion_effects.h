// The animation over a completed puzzle: which of the engine's effects plays, and the run of it
// on the play area with every frame put on screen while the window waits.
#pragma once

#include "play/play_services.h"

#include <functional>
#include <vector>

namespace zem {

class PlayWindow;

enum class CompletionEffect {
    Move, Slide, SlideT, Rand, CrossLine, DownDown, DoubleSlide, OpenSide, Naname, RectMini, RevRev
};

// The effects to play, in order, for a width x height puzzle. Every comparison draws its own
// number from `random` (uniform in [0, 1)), in the order the rule reads, and compares it in
// single precision. Small grids may get a chain of three.
std::vector<CompletionEffect> ChooseCompletionEffects(int width, int height, const std::function<float()>& random);

// The engine export's name, for logs and tests.
const char* CompletionEffectName(CompletionEffect effect);

// Calls the engine's effect (the inversion blink with 5 cycles) on the current binding.
void PlayCompletionEffect(CompletionEffect effect);

// The completion's effect step on the play window: the picture scrolled to its top-left corner,
// the hourglass, the chosen effects with their frames shown on the drawing area, the clue
// windows closed, a colour puzzle's colour picture back on screen, the normal pointer.
void RunCompletionEffects(PlayWindow& window, const std::function<float()>& random);

// The effects group of the play window's services: the completion's animation with the
// program's random numbers.
class CompletionEffectsService final : public PlayServices {
public:
    explicit CompletionEffectsService(PlayWindow& window) : window_(window) {}
    void completionEffects() override;

private:
    PlayWindow& window_;
};

} // namespace zem
