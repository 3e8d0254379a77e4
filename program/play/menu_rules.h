// The enabling rules of the play window's menu groups 0 ... 3. Each call applies the rules of
// one group only, in their order; an entry no rule of the group touches keeps its state.
#pragma once

#include "play/menu_table.h"

#include <vector>

namespace zem {

// What the rules look at, gathered by the play window from itself and the puzzle model.
struct PlayMenuState {
    bool playing = false;
    bool finishedView = false;
    bool puzzlePathSet = false;
    bool rolledUp = false;        // pblnMacMode
    bool soundOn = true;
    int cellSize = 20;
    int biggerCellSize = 0;       // what the bigger-cells command offers; 0: the steps up to 20
    int width = 0;                // columns of the puzzle
    int rowClueDepth = 0;
    bool inSet = false;
    int setNumber = 0;            // current number in the set, 1-based
    int setCount = 0;
    bool hintCommentEmpty = true;
    bool hallOfFameHasEntries = false;
    bool miniViewOpen = false;
    bool toolboxOpen = false;
    bool mascotOpen = false;
    bool redClues = false;        // the red-clue setting
};

// What the toolbox's buttons follow after the rules ran (the toolbox itself comes later).
struct ToolboxFollow {
    bool save = false;
    bool previous = false;
    bool next = false;
};

void applyPlayMenuRules(MenuTable& table, int group, const PlayMenuState& s, ToolboxFollow* follow = nullptr);

// The entries that the rules turned off only because the window is rolled up. Some of them
// (open, print, the temporary save, undo and redo) no rule turns on again, so rolling down
// gives them back the state they had.
class RollUpMemory {
public:
    // Applies the group's rules; while rolled up, remembers the entries that the same rules
    // would have left on for an unrolled window.
    void apply(MenuTable& table, int group, const PlayMenuState& s, ToolboxFollow* follow = nullptr);
    // Rolling down: the remembered entries are on again.
    void restore(MenuTable& table);
    bool empty() const { return turnedOff_.empty(); }

private:
    std::vector<int> turnedOff_;
};

} // namespace zem
