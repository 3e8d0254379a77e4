/*
 * Keeps a 0 or 1 flag for each row and column of the bound puzzle in two vectors whose buffers are
 * handed to the engine through Set_Aka_Pointer. The engine's cLineFits decides each flag. bind
 * must come first; recheckAll and recheckCell then update the flags and report whether any
 * changed.
 */
#include "play/red_clues.h"

#include "zemcore.h"

namespace zem {

namespace {

// 1 when the line cannot be completed any more, else 0; true when that changed the flag.
bool recheck(int16_t& flag, int32_t isRow, int32_t index)
{
    const int16_t red = cLineFits(isRow, index) == 0 ? 1 : 0;
    if (red == flag)
        return false;
    flag = red;
    return true;
}

} // namespace

void RedClues::bind(bool on, int width, int height)
{
    // A puzzle with no width or no height counts as switched off.
    on_ = on && width > 0 && height > 0;
    if (!on_) {
        Set_Aka_Pointer(nullptr, nullptr);
        return;
    }
    rows_.assign(static_cast<size_t>(height), 0);
    columns_.assign(static_cast<size_t>(width), 0);
    // assign may reallocate, so the buffers are registered again after it.
    Set_Aka_Pointer(rows_.data(), columns_.data());
    recheckAll();
}

bool RedClues::recheckAll()
{
    if (!on_)
        return false;
    bool changed = false;
    for (size_t r = 0; r < rows_.size(); ++r)
        changed |= recheck(rows_[r], -1, static_cast<int32_t>(r));
    for (size_t c = 0; c < columns_.size(); ++c)
        changed |= recheck(columns_[c], 0, static_cast<int32_t>(c));
    return changed;
}

bool RedClues::recheckCell(int column, int row)
{
    if (!on_ || row < 0 || column < 0 || static_cast<size_t>(row) >= rows_.size() ||
        static_cast<size_t>(column) >= columns_.size())
        return false;
    // Both flags are computed before they are combined, so the column is checked even when the row
    // changed.
    const bool rowChanged = recheck(rows_[static_cast<size_t>(row)], -1, row);
    const bool columnChanged = recheck(columns_[static_cast<size_t>(column)], 0, column);
    return rowChanged || columnChanged;
}

} // namespace zem
