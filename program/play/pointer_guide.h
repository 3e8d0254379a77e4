// What the pointer over the play area highlights: the guide (row and column of the cell under
// the pointer), the clue under it, and the texts of status panel 1. Plain logic; the drawing
// goes through a sink that the play window maps to the engine (mmPut, mmPutOne, YousoPutPut).
#pragma once

#include <QString>

#include <cstdint>

namespace zem {

// The number in the signed-number text form: a leading space for the sign ("7" -> " 7").
QString signedNumberText(int n);

struct GuidePuzzle {
    int width = 0, height = 0, rowClueDepth = 0, columnClueDepth = 0;
    const int16_t* rowClues = nullptr;        // (slot k, row r) at k*height + r
    const int16_t* columnClues = nullptr;     // (slot k, column c) at k*width + c
    const int16_t* rowClueMarks = nullptr;    // (row r, x) at r*rowClueDepth + x
    const int16_t* columnClueMarks = nullptr; // (y, column c) at y*width + c
};

class GuideSink {
public:
    virtual ~GuideSink() = default;
    virtual void putLine(int column, int row, bool highlight) = 0;                   // mmPut
    virtual void putClue(int x, int y, int number, int mark, bool highlight) = 0;  // mmPutOne
    virtual void showClueWindows(int column, int row) = 0;                          // YousoPutPut
    virtual void clearClueWindows() = 0;
    virtual void setPanel1(const QString& text) = 0;
};

class PointerGuide {
public:
    static constexpr int kNone = -100;

    // Forgets everything (start of play, return to the main menu).
    void reset();
    // Forgets the unit last seen so that the next move is handled even in the same unit
    // (after a zoom, when the cursor column is forgotten).
    void forgetUnit() { unitX_ = unitY_ = kNone; }

    // A pointer move to unit (x, y) of the drawing picture (clue areas included).
    void move(const GuidePuzzle& p, int x, int y, bool crossBeam, GuideSink& sink);

    // After a full repaint: the CrossBeam cell is dropped, and with CrossBeam on the guide and
    // the highlighted clue are drawn again.
    void afterRepaint(const GuidePuzzle& p, bool crossBeam, GuideSink& sink);

    int guideColumn() const { return guideColumn_; }
    int guideRow() const { return guideRow_; }
    int crossBeamColumn() const { return crossBeamColumn_; }
    int crossBeamRow() const { return crossBeamRow_; }
    void setCrossBeamCell(int column, int row) { crossBeamColumn_ = column; crossBeamRow_ = row; }
    int unitX() const { return unitX_; }
    int unitY() const { return unitY_; }
    bool clueHighlighted() const { return clueX_ >= 0; }
    int highlightedClueX() const { return clueX_; }
    int highlightedClueY() const { return clueY_; }

private:
    int markAt(const GuidePuzzle& p, int x, int y) const;
    void unhighlightClue(const GuidePuzzle& p, GuideSink& sink);
    void removeGuide(GuideSink& sink);
    // The clue shown at unit (x, y) of a clue area, or false when none is shown there.
    bool clueAt(const GuidePuzzle& p, int x, int y, int& number) const;

    int unitX_ = kNone, unitY_ = kNone;           // last unit seen
    int hoverX_ = kNone, hoverY_ = kNone;         // last hovered grid unit
    int guideColumn_ = -1, guideRow_ = -1;
    int crossBeamColumn_ = -1, crossBeamRow_ = -1;
    int clueX_ = -1, clueY_ = -1, clueNumber_ = 0;
    bool panelHoldsNumber_ = false;
};

} // namespace zem
