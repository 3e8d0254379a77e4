// What the play window hands on to other subsystems: the start sound, the mascot, the companion
// windows (mini view, toolbox, clue windows) and the completion effects. The window calls these
// at the moments its own sequences name. The application installs one ProgramServices
// (app/program_services.h) that forwards each group to the subsystem serving it; a subsystem
// implements this interface for its own group only. Unserved moments do nothing.
#pragma once

#include "sound/sound_service.h"
#include "zemcore.h"

#include <QPoint>

namespace zem {

class PlayServices {
public:
    virtual ~PlayServices() = default;

    // Sound: the "START" sound played to its end when play starts (sound on only).
    virtual void playStartSound() { PlayStartJingle(); }

    // Mascot: activity signal, idle state, and showing or hiding its window.
    virtual void mascotActivity() {}
    virtual void mascotIdle() {}
    virtual void showMascot(bool /*show*/) {}
    // The play clock's idle check, its full-minute signal, and the completion signal.
    virtual void mascotIdleCheck() {}
    virtual void mascotMinute() {}
    virtual void mascotCompleted() {}

    // Companion windows of the play window.
    virtual void openCompanionsForPlay() {}   // toolbox, mini view, clue windows by their settings
    virtual void closeCompanions() {}         // mini view, toolbox, clue windows
    virtual void hideCompanions() {}          // minimised or rolled up
    virtual void companionsToDefaultPlaces() {}
    // The companion windows were placed or opened: the mascot keeps clear of them.
    virtual void companionsPlaced() {}
    // The play window came to the front: the windows it owns stay in front of it.
    virtual void raiseCompanions() {}
    virtual bool clueWindowsOpen() const { return false; }
    virtual bool miniViewOpen() const { return false; }
    virtual bool toolboxOpen() const { return false; }
    virtual bool mascotOpen() const { return false; }
    virtual void paintMiniView() {}
    // The mini view's surface and pixels per cell (undo and redo draw the changed block there),
    // one block drawn by the play input, and the note that the surface was drawn on.
    virtual ZemDC* miniViewSurface() { return nullptr; }
    virtual int miniCellSize() const { return 0; }
    virtual void miniBlock(int /*column*/, int /*row*/, bool /*black*/) {}
    virtual void miniViewDrawn() {}
    // Completion: the clue windows close, the toolbox's save button shows its disabled look.
    virtual void closeClueWindows() {}
    virtual void toolboxSaveLook(bool /*enabled*/) {}
    // The guide reached a grid cell (the clue windows show its row's and column's clues) or left the grid.
    virtual void showClueWindowClues(int /*column*/, int /*row*/) {}
    virtual void clearClueWindowClues() {}
    // The commands of the companion windows (their on/off entries and the mini view's context
    // menu); false when nobody serves the command.
    virtual bool companionCommand(int /*index*/) { return false; }

    // The completion effects, run synchronously after the solved picture has blinked.
    virtual void completionEffects() {}
};

} // namespace zem
