/*
 * Tracks what the pointer over the puzzle picture highlights and sends all drawing through a
 * GuideSink. move is called with each pointer position in picture units: over a grid cell it
 * highlights that cell's guide and shows its column and row in panel 1, over a clue it highlights
 * the clue and shows its number, elsewhere it clears both. The guide and clue positions are kept
 * between calls so the previous highlight can be drawn plain before a new one is drawn.
 * afterRepaint restores highlights after a full redraw, and reset forgets all state.
 */
#include "play/pointer_guide.h"

namespace zem {

QString signedNumberText(int n)
{
    // Non-negative numbers get a leading space where negatives carry their minus sign, so 7 gives
    // " 7" and -3 gives "-3".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

void PointerGuide::reset()
{
    unitX_ = unitY_ = kNone;
    hoverX_ = hoverY_ = kNone;
    guideColumn_ = guideRow_ = -1;
    crossBeamColumn_ = crossBeamRow_ = -1;
    clueX_ = clueY_ = -1;
    clueNumber_ = 0;
    panelHoldsNumber_ = false;
}

int PointerGuide::markAt(const GuidePuzzle& p, int x, int y) const
{
    // The row clue area lies left of the grid and below the column clues, e.g. with rowClueDepth 3
    // and columnClueDepth 2, unit (1, 4) reads mark (4 - 2) * 3 + 1 = 7. A null mark array, the
    // corner and the grid all give 0.
    if (x < p.rowClueDepth && y >= p.columnClueDepth)
        return p.rowClueMarks ? p.rowClueMarks[(y - p.columnClueDepth) * p.rowClueDepth + x] : 0;
    if (y < p.columnClueDepth && x >= p.rowClueDepth)
        return p.columnClueMarks ? p.columnClueMarks[y * p.width + (x - p.rowClueDepth)] : 0;
    return 0;
}

bool PointerGuide::clueAt(const GuidePuzzle& p, int x, int y, int& number) const
{
    // Each line's clues are packed from slot 0 and end at the first 0, then shown right-aligned in
    // depth positions: with depth 4 and two clues, positions 2 and 3 show slots 0 and 1, and
    // positions 0 and 1 show nothing.
    auto shownAt = [](const int16_t* clues, int stride, int line, int depth, int pos, int& value) {
        int n = 0;
        while (n < depth && clues[n * stride + line] != 0)
            ++n;
        if (n == 0) { // an empty line shows a single 0 in its last position
            value = 0;
            return pos == depth - 1;
        }
        const int slot = pos - (depth - n);
        if (slot < 0)
            return false;
        value = clues[slot * stride + line];
        return true;
    };
    if (x < p.rowClueDepth && y >= p.columnClueDepth && y < p.columnClueDepth + p.height)
        return shownAt(p.rowClues, p.height, y - p.columnClueDepth, p.rowClueDepth, x, number);
    if (y < p.columnClueDepth && x >= p.rowClueDepth && x < p.rowClueDepth + p.width)
        return shownAt(p.columnClues, p.width, x - p.rowClueDepth, p.columnClueDepth, y, number);
    return false;
}

void PointerGuide::unhighlightClue(const GuidePuzzle& p, GuideSink& sink)
{
    // Nothing is highlighted; clueX_ is -1 whenever no clue highlight is drawn.
    if (clueX_ < 0)
        return;
    sink.putClue(clueX_, clueY_, clueNumber_, markAt(p, clueX_, clueY_), false);
    clueX_ = clueY_ = -1;
}

void PointerGuide::removeGuide(GuideSink& sink)
{
    if (guideColumn_ >= 0 && guideRow_ >= 0)
        sink.putLine(guideColumn_, guideRow_, false);
    guideColumn_ = guideRow_ = -1;
    // Clearing the hover cell makes a later return to the same cell draw its guide again.
    hoverX_ = hoverY_ = kNone;
}

void PointerGuide::move(const GuidePuzzle& p, int x, int y, bool crossBeam, GuideSink& sink)
{
    // Moves within the same unit cost nothing; only a change of unit is handled.
    if (x == unitX_ && y == unitY_)
        return;
    unitX_ = x;
    unitY_ = y;
    if (clueX_ >= 0) {
        unhighlightClue(p, sink);
        sink.clearClueWindows();
    }
    const bool inColumns = x >= p.rowClueDepth && x < p.rowClueDepth + p.width;
    const bool inRows = y >= p.columnClueDepth && y < p.columnClueDepth + p.height;
    if (x >= 0 && y >= 0 && inColumns && inRows) {
        // This is reached after forgetUnit when the pointer is back on the hovered cell, whose
        // guide is still drawn.
        if (x == hoverX_ && y == hoverY_)
            return;
        const int column = x - p.rowClueDepth;
        const int row = y - p.columnClueDepth;
        // Coordinates are 1-based, e.g. column 2 and row 4 give " 3 - 5".
        sink.setPanel1(signedNumberText(column + 1) + QStringLiteral(" -") + signedNumberText(row + 1));
        panelHoldsNumber_ = false;
        sink.showClueWindows(column, row);
        // The previous guide is drawn plain before the new one is highlighted, so only one guide
        // shows at a time.
        if (guideColumn_ >= 0 && guideRow_ >= 0)
            sink.putLine(guideColumn_, guideRow_, false);
        sink.putLine(column, row, true);
        guideColumn_ = column;
        guideRow_ = row;
        hoverX_ = x;
        hoverY_ = y;
        crossBeamColumn_ = crossBeam ? column : -1;
        crossBeamRow_ = crossBeam ? row : -1;
        return;
    }

    int number = 0;
    // Negative units are ruled out first because clueAt checks only the upper edges of the clue
    // areas.
    const bool overClue = x >= 0 && y >= 0 && clueAt(p, x, y, number);
    if (overClue) {
        sink.setPanel1(signedNumberText(number));
        panelHoldsNumber_ = true;
    } else {
        sink.setPanel1(QString());
        panelHoldsNumber_ = false;
    }
    sink.clearClueWindows();
    crossBeamColumn_ = crossBeamRow_ = -1;
    removeGuide(sink);
    // Removing the guide redraws the clues of its row and column, so the clue under the pointer
    // is highlighted after it.
    if (overClue && panelHoldsNumber_) {
        sink.putClue(x, y, number, markAt(p, x, y), true);
        clueX_ = x;
        clueY_ = y;
        clueNumber_ = number;
    }
}

void PointerGuide::afterRepaint(const GuidePuzzle& p, bool crossBeam, GuideSink& sink)
{
    crossBeamColumn_ = crossBeamRow_ = -1;
    // Without CrossBeam the recorded guide and clue stay set but are not drawn again, so the
    // repaint leaves them plain.
    if (!crossBeam)
        return;
    if (guideColumn_ >= 0 && guideRow_ >= 0)
        sink.putLine(guideColumn_, guideRow_, true);
    if (clueX_ >= 0)
        sink.putClue(clueX_, clueY_, clueNumber_, markAt(p, clueX_, clueY_), true);
}

} // namespace zem
