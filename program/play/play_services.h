// What the play window hands on to parts of the program that join it later: the start sound, the mascot,
// the companion windows (mini view, toolbox, clue windows), the play input on the grid and the
// completion test. The window calls these at the moments its own sequences name; each later
// part installs its implementation with PlayWindow::setServices. Until then nothing happens
// at these moments: there is no sound, no mascot and no companion window to serve.
#pragma once

#include <QPoint>

namespace zem {

class PlayServices {
public:
    virtual ~PlayServices() = default;

    // Sound: the "START" sound played to its end when play starts (sound on only).
    virtual void playStartSound() {}

    // Mascot: activity signal, idle state, and showing or hiding its window.
    virtual void mascotActivity() {}
    virtual void mascotIdle() {}
    virtual void showMascot(bool /*show*/) {}

    // Companion windows of the play window.
    virtual void openCompanionsForPlay() {}   // toolbox, mini view, clue windows by their settings
    virtual void closeCompanions() {}         // mini view, toolbox, clue windows
    virtual void hideCompanions() {}          // minimised or rolled up
    virtual void companionsToDefaultPlaces() {}
    virtual bool clueWindowsOpen() const { return false; }
    virtual bool miniViewOpen() const { return false; }
    virtual bool toolboxOpen() const { return false; }
    virtual bool mascotOpen() const { return false; }
    virtual void paintMiniView() {}

    // Play input on the drawing area (cells and clue marks), in drawing-area pixels.
    virtual void pointerPressed(QPoint /*pos*/, int /*button*/) {}
    virtual void pointerReleased(QPoint /*pos*/, int /*button*/) {}
    virtual void pointerDoubleClicked(QPoint /*pos*/) {}
    virtual void pointerDragged(QPoint /*pos*/, int /*buttons*/) {}

    // Once a second while playing, after the time text was shown: the completion test.
    virtual void clockTicked(int /*elapsedMs*/) {}
};

} // namespace zem
