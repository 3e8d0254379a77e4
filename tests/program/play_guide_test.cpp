// The pointer guide: panel texts, which lines and clues are drawn highlighted.
#include "play/pointer_guide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zem;

namespace {

struct Recorder final : GuideSink {
    std::vector<std::string> calls;
    QString panel = QStringLiteral("unset");
    void putLine(int c, int r, bool h) override
    {
        calls.push_back("line " + std::to_string(c) + "," + std::to_string(r) + (h ? " on" : " off"));
    }
    // The mark m is the entry of the matching marks array, so it shows which mark the guide looked
    // up for that clue.
    void putClue(int x, int y, int n, int m, bool h) override
    {
        calls.push_back("clue " + std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(n) + " m" +
                        std::to_string(m) + (h ? " on" : " off"));
    }
    void showClueWindows(int, int) override {}
    void clearClueWindows() override {}
    void setPanel1(const QString& t) override { panel = t; }
};

// 3 x 2 puzzle, RowClueDepth 2, ColumnClueDepth 1.
// Row 0: 1 1; row 1: no clue. Columns: 1, 0, 2? (kept simple: 1, 1, 1).
struct Fixture {
    int16_t rowClues[2 * 2] = {1, 0, /* slot 1 */ 1, 0};
    int16_t columnClues[1 * 3] = {1, 1, 1};
    // The -1 comes back as "m-1" when the clue of row 0 at x 1 is highlighted.
    int16_t rowMarks[2 * 2] = {0, -1, 0, 0};
    // Column 2's mark 1 comes back as "m1" on the column clue at (4, 0).
    int16_t columnMarks[1 * 3] = {0, 0, 1};
    // The GuidePuzzle points into this fixture's arrays, so the fixture must outlive every puzzle
    // returned.
    GuidePuzzle p()
    {
        GuidePuzzle g;
        g.width = 3;
        g.height = 2;
        g.rowClueDepth = 2;
        g.columnClueDepth = 1;
        g.rowClues = rowClues;
        g.columnClues = columnClues;
        g.rowClueMarks = rowMarks;
        g.columnClueMarks = columnMarks;
        return g;
    }
};

} // namespace

// A non-negative number gets a leading space where a negative has its minus, so single digits
// always fill two characters.
TEST(PlayGuide, SignedNumberText)
{
    EXPECT_EQ(signedNumberText(7), QStringLiteral(" 7"));
    EXPECT_EQ(signedNumberText(0), QStringLiteral(" 0"));
    EXPECT_EQ(signedNumberText(-3), QStringLiteral("-3"));
}

// The row clues take x 0 and 1 and the column clues take y 0, so (2, 1) is grid column 0, row 0.
// The panel shows the column and row counted from 1.
TEST(PlayGuide, GridCellMovesTheGuideAndSetsPanelText)
{
    Fixture f;
    PointerGuide g;
    Recorder r;
    g.move(f.p(), 2, 1, true, r); // grid column 0, row 0
    EXPECT_EQ(r.panel, QStringLiteral(" 1 - 1"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"line 0,0 on"}));
    EXPECT_EQ(g.crossBeamColumn(), 0);
    r.calls.clear();
    g.move(f.p(), 2, 1, true, r); // same unit: nothing
    EXPECT_TRUE(r.calls.empty());
    g.move(f.p(), 4, 2, false, r); // column 2, row 1
    EXPECT_EQ(r.panel, QStringLiteral(" 3 - 2"));
    // The old line is switched off before the new one is switched on.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"line 0,0 off", "line 2,1 on"}));
    EXPECT_EQ(g.crossBeamColumn(), -1); // CrossBeam off records no cell
}

// Moving from the grid onto a clue removes the line first. A clue's highlight is switched off
// before the next one is put on. Empty clue places light nothing and clear the panel.
TEST(PlayGuide, CluesAreHighlightedWithTheirMarksAndTheGuideRemoved)
{
    Fixture f;
    PointerGuide g;
    Recorder r;
    g.move(f.p(), 2, 1, true, r);
    r.calls.clear();
    g.move(f.p(), 1, 1, true, r); // row 0, second clue (slot 1 = 1), marked -1
    EXPECT_EQ(r.panel, QStringLiteral(" 1"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"line 0,0 off", "clue 1,1=1 m-1 on"}));
    r.calls.clear();
    g.move(f.p(), 0, 2, true, r); // empty row 1: left of its "0"
    EXPECT_EQ(r.panel, QString());
    EXPECT_EQ(r.calls, (std::vector<std::string>{"clue 1,1=1 m-1 off"}));
    r.calls.clear();
    g.move(f.p(), 1, 2, true, r); // the "0" of the empty row
    EXPECT_EQ(r.panel, QStringLiteral(" 0"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"clue 1,2=0 m0 on"}));
    r.calls.clear();
    g.move(f.p(), 4, 0, true, r); // column clue of column 2, marked by the check
    EXPECT_EQ(r.calls, (std::vector<std::string>{"clue 1,2=0 m0 off", "clue 4,0=1 m1 on"}));
    r.calls.clear();
    g.move(f.p(), 0, 0, true, r); // the empty corner
    EXPECT_EQ(r.panel, QString());
    EXPECT_EQ(r.calls, (std::vector<std::string>{"clue 4,0=1 m1 off"}));
}

// (3, 2) is grid column 1, row 1. A repaint without CrossBeam draws nothing and clears the
// recorded column. With CrossBeam it draws that unit's line again.
TEST(PlayGuide, RepaintRedrawsTheGuideOnlyWithCrossBeam)
{
    Fixture f;
    PointerGuide g;
    Recorder r;
    g.move(f.p(), 3, 2, true, r);
    r.calls.clear();
    g.afterRepaint(f.p(), false, r);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(g.crossBeamColumn(), -1);
    g.afterRepaint(f.p(), true, r);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"line 1,1 on"}));
}
