/*
 * Picks and plays the animation that runs over a solved puzzle. ChooseCompletionEffects turns the
 * grid's cell count and shape, plus numbers drawn from `random`, into an ordered list of effects.
 * PlayCompletionEffect makes the engine call for each effect. RunCompletionEffects wraps the run:
 * it scrolls to the origin, shows the wait cursor, routes the engine's frame output to the drawing
 * area through two callbacks for as long as the effects play, then tidies the clue windows and a
 * colour puzzle's picture. CompletionEffectsService runs this for its window with RandomSingle.
 */
#include "play/completion_effects.h"

#include "chrome/scroller.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/startup.h"
#include "zemcore.h"

#include <QApplication>
#include <QRegion>
#include <QCursor>
#include <QThread>

namespace zem {

std::vector<CompletionEffect> ChooseCompletionEffects(int width, int height, const std::function<float()>& random)
{
    using E = CompletionEffect;
    // The product is taken in long before multiplying. A 40 x 40 grid gives 1600, the smallest
    // count of the first tier.
    const long n = long(width) * height;
    // Each call is one fresh draw; the comparisons are single precision on both sides.
    const auto above = [&](float threshold) { return random() > threshold; };
    const auto below = [&](float threshold) { return random() < threshold; };
    // From 1600 cells up, a square grid always gets Rand. A non-square one gets Rand when the draw
    // is above 0.5, else CrossLine. For example, 50 x 40 with a draw of 0.3 gives CrossLine.
    if (n >= 1600) {
        // Both sides are evaluated, so the draw happens for square grids too.
        const bool draw = above(0.5f);
        return {width == height || draw ? E::Rand : E::CrossLine};
    }
    // Grids of 250 to 1599 cells. A first draw above 0.4 takes the random branch; otherwise the
    // shape alone decides.
    if (n >= 250) {
        if (above(0.4f)) {
            // This number is drawn before the width test. An odd width still uses it up, and with
            // width 15 even a draw of 0.9 falls through to the next comparison.
            const bool draw = above(0.3f);
            if (draw && width % 2 == 0)
                return {E::OpenSide};
            // Each test below draws a fresh number. RectMini comes on a draw under 0.5, then
            // DownDown on a second draw over 0.5, else DoubleSlide.
            if (below(0.5f))
                return {E::RectMini};
            if (above(0.5f))
                return {E::DownDown};
            return {E::DoubleSlide};
        }
        if (width == height)
            return {E::Naname};
        // A tall grid (width < height) gets Slide and a wide one gets SlideT.
        return {width < height ? E::Slide : E::SlideT};
    }
    // Under 250 cells, a draw above 0.65 plays three effects one after another. Otherwise square
    // grids get Naname and the rest get RevRev.
    if (above(0.65f))
        return {E::Move, E::SlideT, E::Slide};
    if (width == height)
        return {E::Naname};
    return {E::RevRev};
}

const char* CompletionEffectName(CompletionEffect effect)
{
    switch (effect) {
    case CompletionEffect::Move: return "cMove";
    case CompletionEffect::Slide: return "cSlide";
    case CompletionEffect::SlideT: return "cSlideT";
    case CompletionEffect::Rand: return "cRand";
    case CompletionEffect::CrossLine: return "CrossLine";
    case CompletionEffect::DownDown: return "DownDown";
    case CompletionEffect::DoubleSlide: return "cDoubleSlide";
    case CompletionEffect::OpenSide: return "OpenSide";
    case CompletionEffect::Naname: return "cNaname";
    case CompletionEffect::RectMini: return "RectMini";
    case CompletionEffect::RevRev: return "cRevRev";
    }
    return "";
}

void PlayCompletionEffect(CompletionEffect effect)
{
    switch (effect) {
    case CompletionEffect::Move: cMove(); break;
    case CompletionEffect::Slide: cSlide(); break;
    case CompletionEffect::SlideT: cSlideT(); break;
    case CompletionEffect::Rand: cRand(); break;
    case CompletionEffect::CrossLine: CrossLine(); break;
    case CompletionEffect::DownDown: DownDown(); break;
    case CompletionEffect::DoubleSlide: cDoubleSlide(); break;
    case CompletionEffect::OpenSide: OpenSide(); break;
    case CompletionEffect::Naname: cNaname(); break;
    case CompletionEffect::RectMini: RectMini(); break;
    // RevRev is the only effect given an argument.
    case CompletionEffect::RevRev: cRevRev(5); break;
    }
}

namespace {

// The engine's frames go straight to the screen: the area is repainted before the wait starts.
void presentOnArea(void* user, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // repaint paints at once rather than queueing, so each frame is on screen before the engine
    // moves on to the next.
    static_cast<PlayArea*>(user)->repaint(x, y, width, height);
}

// A frame of scattered areas is repainted in one go.
void presentAreasOnArea(void* user, const int32_t* areas, int32_t count)
{
    QRegion region;
    // `areas` holds `count` quadruples of x, y, width, height. They are joined into one region so
    // a single repaint covers the whole frame.
    for (int32_t i = 0; i < count; ++i)
        region += QRect(areas[4 * i], areas[4 * i + 1], areas[4 * i + 2], areas[4 * i + 3]);
    static_cast<PlayArea*>(user)->repaint(region);
}

} // namespace

void RunCompletionEffects(PlayWindow& window, const std::function<float()>& random)
{
    PuzzleModel& m = puzzle();
    chrome::Scroller* bars = window.scroller();
    const QPoint offset = window.scrollOffset();
    // Each bar is reset only when it is off zero. The bar's value and the window's scroll are both
    // set so the two agree.
    for (int bar : {chrome::HorizontalBar, chrome::VerticalBar}) {
        if ((bar == chrome::HorizontalBar ? offset.x() : offset.y()) != 0) {
            bars->setValue(bar, 0);
            window.Scroll(bar, 0);
        }
    }
    // The wait cursor stays until restoreOverrideCursor at the end of this function, so the two
    // calls must stay paired.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PlayArea* area = window.drawingArea();
    // The scrolled picture is painted before the callbacks are installed, so the first effect
    // starts from what is on screen.
    area->repaint();
    ZemSetPresentCallback(presentOnArea, area);
    ZemSetPresentAreasCallback(presentAreasOnArea, area);
    for (CompletionEffect effect : ChooseCompletionEffects(m.width, m.height, random))
        PlayCompletionEffect(effect);
    // The callbacks are removed once the effects return, so the engine holds the area pointer only
    // during the run.
    ZemSetPresentAreasCallback(nullptr, nullptr);
    ZemSetPresentCallback(nullptr, nullptr);

    PlayServices& services = window.services();
    if (services.clueWindowsOpen())
        services.closeClueWindows();
    // Only colour puzzles get the 200 ms pause, the full window repaint and, when it is open, the
    // mini view's repaint.
    if (m.colourPuzzle) {
        QThread::msleep(200);
        window.Repaint();
        if (services.miniViewOpen())
            services.paintMiniView();
    }
    QApplication::restoreOverrideCursor();
}

void CompletionEffectsService::completionEffects() { RunCompletionEffects(window_, RandomSingle); }

} // namespace zem
