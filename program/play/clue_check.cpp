#include "play/clue_check.h"

namespace zem {

bool LineMatches(const int16_t* cells, int count, int step, const int16_t* clues, int depth, int clueStep)
{
    int slot = 0;
    int run = 0;
    for (int i = 0; i <= count; ++i) {
        const bool black = i < count && cells[size_t(i) * size_t(step)] == Cell::Black;
        if (black) {
            ++run;
            continue;
        }
        if (run == 0)
            continue;
        // A run ended: it must be the next clue of the list.
        if (slot >= depth || clues[size_t(slot) * size_t(clueStep)] != run)
            return false;
        ++slot;
        run = 0;
    }
    // Every clue must have been used.
    return slot >= depth || clues[size_t(slot) * size_t(clueStep)] == 0;
}

int RowClueCount(const PuzzleModel& m, int row)
{
    int n = 0;
    while (n < m.rowClueDepth && m.rowClue(n, row) != 0)
        ++n;
    return n;
}

int ColumnClueCount(const PuzzleModel& m, int column)
{
    int n = 0;
    while (n < m.columnClueDepth && m.columnClue(n, column) != 0)
        ++n;
    return n;
}

bool RowMatches(const PuzzleModel& m, int row)
{
    return LineMatches(&m.cellGrid[size_t(row) * m.width], m.width, 1, &m.rowClues[size_t(row)], m.rowClueDepth,
                       m.height);
}

bool ColumnMatches(const PuzzleModel& m, int column)
{
    return LineMatches(&m.cellGrid[size_t(column)], m.height, m.width, &m.columnClues[size_t(column)],
                       m.columnClueDepth, m.width);
}

bool PuzzleSolved(const PuzzleModel& m)
{
    if (m.width <= 0 || m.height <= 0 || m.cellGrid.size() < m.gridSize())
        return false;
    for (int r = 0; r < m.height; ++r)
        if (!RowMatches(m, r))
            return false;
    for (int c = 0; c < m.width; ++c)
        if (!ColumnMatches(m, c))
            return false;
    return true;
}

namespace {

// Sets marks[first + i*step] for i < depth: 1 on the last n positions when ticked, 0 everywhere
// when not. Returns whether any value changed.
bool applyMarks(int16_t* marks, int depth, size_t step, int clueCount, bool ticked)
{
    bool changed = false;
    if (ticked) {
        for (int x = depth - clueCount; x < depth; ++x) {
            int16_t& mark = marks[size_t(x) * step];
            if (mark != ClueMark::ByCheck) {
                mark = ClueMark::ByCheck;
                changed = true;
            }
        }
    } else {
        for (int x = 0; x < depth; ++x) {
            int16_t& mark = marks[size_t(x) * step];
            if (mark != ClueMark::None) {
                mark = ClueMark::None;
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace

bool AutoCheckRow(PuzzleModel& m, int row)
{
    const int n = RowClueCount(m, row);
    const bool ticked = n > 0 && RowMatches(m, row);
    return applyMarks(&m.rowClueMarks[size_t(row) * m.rowClueDepth], m.rowClueDepth, 1, n, ticked);
}

bool AutoCheckColumn(PuzzleModel& m, int column)
{
    const int n = ColumnClueCount(m, column);
    const bool ticked = n > 0 && ColumnMatches(m, column);
    return applyMarks(&m.columnClueMarks[size_t(column)], m.columnClueDepth, size_t(m.width), n, ticked);
}

bool AutoCheckCell(PuzzleModel& m, int column, int row)
{
    const bool rowChanged = AutoCheckRow(m, row);
    const bool columnChanged = AutoCheckColumn(m, column);
    return rowChanged || columnChanged;
}

void AutoCheckAll(PuzzleModel& m)
{
    for (int c = 0; c < m.width; ++c)
        AutoCheckColumn(m, c);
    for (int r = 0; r < m.height; ++r)
        AutoCheckRow(m, r);
}

} // namespace zem
