// The options command of the play window: the play clock's display paused while the dialog is
// open, the dialog, then OK's after-work or the cancel's undo. The play window hands in what
// only it can do; the engine calls (dotted pen, tile row) are made here.
#pragma once

#include <functional>

class QWidget;

namespace zem {

struct OptionsHost {
    std::function<bool()> clockRunning;
    std::function<void(bool run)> setClockRunning;
    std::function<void()> repaintPlayArea;  // the play area cleared white and drawn again
    std::function<void(bool on)> setCrossBeam;
    std::function<void()> recheckAllLines;  // the automatic check over every column and row
    std::function<int()> soundPhase;        // 1 title, 2 play, 3 completed
};

// Runs the command; `owner` is the play window.
void RunOptionsCommand(QWidget* owner, const OptionsHost& host);

} // namespace zem
