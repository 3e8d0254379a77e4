/*
 * Sets the enabled and ticked flags of one play-menu group. Within a group the rules run in order,
 * and a later rule overrides an earlier one on the same entry. An optional ToolboxFollow copies
 * some results at set points for the toolbox's buttons. RollUpMemory runs the same rules a second
 * time, on a copy with rolledUp false, to find the entries that are off only because of the
 * roll-up, and turns them back on in restore.
 */
#include "play/menu_rules.h"

#include "play/play_layout.h"

#include <algorithm>

namespace zem {

void applyPlayMenuRules(MenuTable& t, int group, const PlayMenuState& s, ToolboxFollow* follow)
{
    // This changes only `enabled`; ticks are set directly on the table.
    auto set = [&t](int i, bool on) { t[i].enabled = on; };
    switch (group) {
    case 0:
        set(Cmd::Save, s.puzzlePathSet && !s.finishedView);
        if (!s.playing) {
            set(Cmd::Save, false);
            set(Cmd::Print, false);
        }
        set(Cmd::ReturnToMenu, s.playing);
        set(Cmd::Export, s.playing && !s.rolledUp);
        if (s.finishedView)
            set(Cmd::Open, true);
        // The toolbox copies Save after its last rule in this group.
        if (follow && s.toolboxOpen)
            follow->save = t[Cmd::Save].enabled;
        if (s.rolledUp) {
            set(Cmd::Open, false);
            set(Cmd::Print, false);
        }
        set(Cmd::ClueEntry, !s.playing);
        set(Cmd::Drawing, !s.playing);
        set(Cmd::QuickStart, true);
        set(Cmd::RandomPuzzle, true);
        set(Cmd::Exit, true);
        break;
    case 1: {
        set(Cmd::SoundSettings, s.soundOn);
        // Smaller stays on unless the cells are already 10, or the smaller size times (clue depth
        // + width) would not exceed 294. For example, if zoomSmaller gives 12, depth 5 and width
        // 20 give 12 × 25 = 300 > 294, so it stays on.
        const int smaller = zoomSmaller(s.cellSize);
        set(Cmd::Smaller, s.cellSize != 10 && smaller * (s.rowClueDepth + s.width) > 294);
        set(Cmd::Bigger, s.biggerCellSize > 0 ? s.biggerCellSize != s.cellSize : s.cellSize != 20);
        set(Cmd::Options, true);
        if (!s.playing) {
            for (int i : {Cmd::Bigger, Cmd::Smaller, Cmd::TempSave, Cmd::TempRestore})
                set(i, false);
        }
        if (s.finishedView) {
            set(Cmd::TempSave, false);
            set(Cmd::TempRestore, false);
        }
        if (!s.playing || s.finishedView) {
            set(Cmd::Undo, false);
            set(Cmd::Redo, false);
        }
        if (s.rolledUp) {
            for (int i : {Cmd::Bigger, Cmd::Smaller, Cmd::TempSave, Cmd::TempRestore, Cmd::Undo, Cmd::Redo})
                set(i, false);
        }
        break;
    }
    case 2:
        // In a set, Previous is off at number 1 and Next is off at the last number. A set of one
        // turns both off.
        if (s.inSet) {
            set(Cmd::PreviousPuzzle, s.setNumber != 1);
            set(Cmd::NextPuzzle, s.setNumber != s.setCount);
            set(Cmd::PuzzleList, true);
        } else {
            set(Cmd::PreviousPuzzle, false);
            set(Cmd::NextPuzzle, false);
            set(Cmd::PuzzleList, false);
        }
        set(Cmd::Comment, !s.hintCommentEmpty);
        set(Cmd::HallOfFame, true);
        if (s.playing) {
            set(Cmd::Toolbox, true);
            t[Cmd::Toolbox].ticked = s.toolboxOpen;
            set(Cmd::MiniView, true);
            t[Cmd::MiniView].ticked = s.miniViewOpen;
        } else {
            for (int i : {Cmd::Comment, Cmd::HallOfFame, Cmd::MiniView, Cmd::Toolbox})
                set(i, false);
        }
        set(Cmd::Mascot, true);
        t[Cmd::Mascot].ticked = s.mascotOpen;
        set(Cmd::RedClues, true);
        t[Cmd::RedClues].ticked = s.redClues;
        set(Cmd::Restart, s.playing && !s.finishedView);
        set(Cmd::Hint, s.playing && !s.finishedView);
        // The toolbox copies Previous and Next before the rolled-up rule can turn them off.
        if (follow && s.toolboxOpen) {
            follow->previous = t[Cmd::PreviousPuzzle].enabled;
            follow->next = t[Cmd::NextPuzzle].enabled;
        }
        // The entry count narrows Hall of Fame only while it is still on, that is, while playing.
        if (t[Cmd::HallOfFame].enabled)
            set(Cmd::HallOfFame, s.hallOfFameHasEntries);
        if (s.rolledUp) {
            for (int i : {Cmd::Restart, Cmd::Hint, Cmd::NextPuzzle, Cmd::PreviousPuzzle, Cmd::PuzzleList,
                          Cmd::MiniView, Cmd::Toolbox, Cmd::Mascot})
                set(i, false);
        }
        break;
    default:
        break; // group 3 and the others: no rule
    }
}

void RollUpMemory::apply(MenuTable& t, int group, const PlayMenuState& s, ToolboxFollow* follow)
{
    if (!s.rolledUp) {
        applyPlayMenuRules(t, group, s, follow);
        return;
    }
    // The table is copied before the real run, so the unrolled pass starts from the same states.
    MenuTable unrolled = t;
    PlayMenuState open = s;
    open.rolledUp = false;
    // No follow is passed here, so only the real run feeds the toolbox.
    applyPlayMenuRules(unrolled, group, open);
    applyPlayMenuRules(t, group, s, follow);
    // Only the group's own range is compared, for example 20 ... 29 for group 2. Added entries
    // such as 140 are not compared.
    for (int i = 10 * group; i < 10 * group + 10 && i < MenuTable::kEntries; ++i)
        if (unrolled.isEnabled(i) && !t.isEnabled(i) &&
            std::find(turnedOff_.begin(), turnedOff_.end(), i) == turnedOff_.end())
            turnedOff_.push_back(i);
}

void RollUpMemory::restore(MenuTable& t)
{
    // Every remembered entry is turned on, and the list is emptied for the next roll-up.
    for (int i : turnedOff_)
        t.setEnabled(i, true);
    turnedOff_.clear();
}

} // namespace zem
