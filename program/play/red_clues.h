// Clues drawn red on request: the rows and columns whose clues can no longer be met by any
// arrangement that keeps the player's black and white cells. The engine's line-fit check
// (the complete line pass's tables) decides; the engine draws the flagged lines' clues red.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem {

class RedClues {
public:
    // Switched on: flags every line of the bound puzzle and hands the flags to the engine.
    // Switched off: the engine draws no clue red. Call after the puzzle's grid and clues are
    // bound (InitTable forgets the flags) and again whenever they are bound anew.
    void bind(bool on, int width, int height);
    bool on() const { return on_; }

    // Every line checked again (after a change of many cells). True when any flag changed.
    bool recheckAll();
    // The row and the column of one changed cell. True when either flag changed.
    bool recheckCell(int column, int row);

    bool rowRed(int row) const { return on_ && rows_[static_cast<size_t>(row)] != 0; }
    bool columnRed(int column) const { return on_ && columns_[static_cast<size_t>(column)] != 0; }

private:
    bool on_ = false;
    std::vector<int16_t> rows_;
    std::vector<int16_t> columns_;
};

} // namespace zem
