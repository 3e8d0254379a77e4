// Plain rules of playing: line match, the automatic check's marks, button codes and chord
// rules, the drag path, cursor-key moves, undo/redo results, the hint's wait and the
// temporary-save slot.
#include "play/clue_check.h"
#include "play/play_input.h"
#include "play/play_rules.h"
#include "play/play_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace zem {
namespace {

// Cells from a text: '#' black, 'x' white, '.' undetermined.
std::vector<int16_t> line(const char* text)
{
    std::vector<int16_t> v;
    for (const char* p = text; *p; ++p)
        v.push_back(*p == '#' ? Cell::Black : (*p == 'x' ? Cell::White : Cell::Undetermined));
    return v;
}

bool matches(const char* cells, std::vector<int16_t> clues)
{
    const std::vector<int16_t> v = line(cells);
    const int depth = int(clues.size());
    clues.push_back(0);
    return LineMatches(v.data(), int(v.size()), 1, clues.data(), depth, 1);
}

TEST(PlayingLineMatch, RunsMustEqualTheClueList)
{
    struct Case {
        const char* cells;
        std::vector<int16_t> clues;
        bool match;
    } cases[] = {
        {"##x#x#", {2, 1, 0}, false}, // three runs against two clues
        {"##x#xx", {2, 1, 0}, true},
        {"##.#..", {2, 1, 0}, true},  // undetermined counts as not filled
        {"#x##xx", {2, 1, 0}, false}, // order matters
        {"##x#x#", {2, 1, 1}, true},
        {"######", {6}, true},
        {"#####x", {6}, false},
        {"xxxxxx", {0, 0}, true},     // no clue, no black cell
        {"xx#xxx", {0, 0}, false},
        {"xxxxxx", {1, 0}, false},    // a clue without its run
        {"##x##.", {2, 2}, true},     // all slots used
    };
    for (const Case& c : cases)
        EXPECT_EQ(matches(c.cells, c.clues), c.match) << c.cells;
}

// 6 x 2 puzzle: row 0 clues "2 1", row 1 clue "1"; columns follow a picture.
PuzzleModel twoRowPuzzle()
{
    PuzzleModel m;
    m.Allocate(6, 2, 3, 2);
    m.rowClue(0, 0) = 2;
    m.rowClue(1, 0) = 1;
    m.rowClue(0, 1) = 1;
    // Picture: ##x#xx / xxxxx#  -> columns 1,1,0,1,0,1
    const char* pic[2] = {"##x#xx", "xxxxx#"};
    for (int c = 0; c < 6; ++c) {
        int slot = 0;
        for (int r = 0; r < 2; ++r)
            if (pic[r][c] == '#')
                m.columnClue(slot++, c) = 1;
    }
    return m;
}

void setRow(PuzzleModel& m, int r, const char* text)
{
    const std::vector<int16_t> v = line(text);
    for (int c = 0; c < m.width; ++c)
        m.cell(r, c) = v[size_t(c)];
}

TEST(PlayingLineMatch, ExtraRunKeepsThePuzzleUnsolvedAndClearsMarks)
{
    PuzzleModel m = twoRowPuzzle();
    setRow(m, 0, "##x#x#");
    setRow(m, 1, "xxxxx#");
    EXPECT_FALSE(RowMatches(m, 0));
    EXPECT_FALSE(PuzzleSolved(m));
    m.rowClueMark(0, 0) = ClueMark::ByPlayer; // left of the clues: cleared too when not matching
    EXPECT_TRUE(AutoCheckRow(m, 0));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(m.rowClueMark(0, x), 0);

    setRow(m, 0, "##x#xx");
    EXPECT_TRUE(PuzzleSolved(m));
    EXPECT_TRUE(AutoCheckRow(m, 0));
    // Two clues: the last two positions of the clue area are ticked by the check.
    EXPECT_EQ(m.rowClueMark(0, 0), 0);
    EXPECT_EQ(m.rowClueMark(0, 1), ClueMark::ByCheck);
    EXPECT_EQ(m.rowClueMark(0, 2), ClueMark::ByCheck);
    EXPECT_FALSE(AutoCheckRow(m, 0)); // nothing changes a second time
}

TEST(PlayingLineMatch, ColumnsAndEmptyLines)
{
    PuzzleModel m = twoRowPuzzle();
    // Column 2 has no clue: never ticked, satisfied only without black cells.
    EXPECT_TRUE(ColumnMatches(m, 2));
    EXPECT_FALSE(AutoCheckColumn(m, 2));
    m.columnClueMark(1, 2) = ClueMark::ByPlayer;
    EXPECT_TRUE(AutoCheckColumn(m, 2)); // a player's mark on a line that does not tick is cleared
    EXPECT_EQ(m.columnClueMark(1, 2), 0);
    m.cell(0, 0) = Cell::Black;
    EXPECT_TRUE(ColumnMatches(m, 0));
    EXPECT_TRUE(AutoCheckCell(m, 0, 0));
    EXPECT_EQ(m.columnClueMark(1, 0), ClueMark::ByCheck);
    EXPECT_EQ(m.columnClueMark(0, 0), 0);
}

TEST(PlayingInputRules, ButtonCodesAndSwappedButtons)
{
    EXPECT_EQ(PressCode(MouseBit::Left), 1);
    EXPECT_EQ(PressCode(MouseBit::Right), 2);
    EXPECT_EQ(PressCode(MouseBit::Middle), 3);
    EXPECT_EQ(DragCode(MouseBit::Left | MouseBit::Right), 3);
    EXPECT_EQ(DragCode(MouseBit::Middle), 3);
    EXPECT_EQ(DragCode(MouseBit::Middle | MouseBit::Left), 3);
    EXPECT_EQ(DragCode(0), 0);
    EXPECT_EQ(LogicalButtons(MouseBit::Right, true), MouseBit::Left);
    EXPECT_EQ(LogicalButtons(MouseBit::Left | MouseBit::Middle, true), MouseBit::Right | MouseBit::Middle);
    EXPECT_EQ(LogicalButtons(MouseBit::Right, false), MouseBit::Right);
}

TEST(PlayingInputRules, ChordTakeOverOrder)
{
    using namespace MouseBit;
    struct Case {
        int released, held, takeOver;
    } cases[] = {
        {Left, Right, Right},         {Left, Middle, Middle},  {Left, Right | Middle, Right},
        {Right, Middle, Middle},      {Right, Left, Left},     {Right, Left | Middle, Middle},
        {Middle, Right, Right},       {Middle, Left, Left},    {Middle, Left | Right, Right},
        {Left, 0, 0},                 {Right, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChordTakeOver(c.released, c.held), c.takeOver) << c.released << " " << c.held;
}

TEST(PlayingInputRules, PathReachesEveryUnitInOrder)
{
    std::vector<std::pair<int, int>> visited;
    auto record = [&](int x, int y) { visited.emplace_back(x, y); };
    ForEachUnitOnPath(2, 2, 7, 7, record);
    ASSERT_EQ(visited.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(visited[size_t(i)], std::make_pair(3 + i, 3 + i));

    visited.clear();
    ForEachUnitOnPath(10, 4, 3, 6, record);
    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.back(), std::make_pair(3, 6));
    std::pair<int, int> prev{10, 4};
    for (const auto& p : visited) {
        // Each unit touches the one before: nothing is skipped.
        EXPECT_LE(std::abs(p.first - prev.first), 1);
        EXPECT_LE(std::abs(p.second - prev.second), 1);
        prev = p;
    }
    EXPECT_EQ(visited.size(), 7u);

    visited.clear();
    ForEachUnitOnPath(4, 4, 4, 4, record);
    EXPECT_TRUE(visited.empty());
}

TEST(PlayingInputRules, CursorKeysStayOnThePicture)
{
    CursorMoveInput in;
    in.cellSize = 20;
    in.rowClueDepth = 3;
    in.columnClueDepth = 2;
    in.width = 5;
    in.height = 4;
    in.unitX = 3;
    in.unitY = 2;
    EXPECT_EQ(CursorKeyUnit(CursorKey::Left, in), QPoint(2, 2));
    EXPECT_EQ(CursorKeyUnit(CursorKey::Up, in), QPoint(3, 1));
    EXPECT_EQ(CursorKeyUnit(CursorKey::Right, in), QPoint(4, 2));
    EXPECT_EQ(CursorKeyUnit(CursorKey::Down, in), QPoint(3, 3));
    in.unitX = 0;
    in.unitY = 0;
    EXPECT_EQ(CursorKeyUnit(CursorKey::Left, in), QPoint(0, 0));
    EXPECT_EQ(CursorKeyUnit(CursorKey::Up, in), QPoint(0, 0));
    in.unitX = 7; // last unit of the picture
    in.unitY = 5;
    EXPECT_EQ(CursorKeyUnit(CursorKey::Right, in), QPoint(7, 5));
    EXPECT_EQ(CursorKeyUnit(CursorKey::Down, in), QPoint(7, 5));
    // Small cells: the top row cannot move up over the menu bar.
    in.cellSize = 10;
    in.unitY = 0;
    EXPECT_EQ(CursorKeyUnit(CursorKey::Up, in), QPoint(7, 0));
}

TEST(PlayingRules, UndoRedoResults)
{
    const StepOutcome none = StepOutcomeFor(-1);
    EXPECT_TRUE(none.warn);
    EXPECT_TRUE(none.disableSelf);
    EXPECT_FALSE(none.enableOpposite);
    const StepOutcome last = StepOutcomeFor(10);
    EXPECT_FALSE(last.warn);
    EXPECT_TRUE(last.disableSelf);
    EXPECT_TRUE(last.enableOpposite);
    const StepOutcome more = StepOutcomeFor(0);
    EXPECT_FALSE(more.warn);
    EXPECT_FALSE(more.disableSelf);
    EXPECT_TRUE(more.enableOpposite);
}

TEST(PlayingRules, HintWaitsFiveMinutes)
{
    EXPECT_TRUE(HintAllowed(1000, 0)); // no hint yet in this play
    EXPECT_FALSE(HintAllowed(1000 + 299999, 1000));
    EXPECT_TRUE(HintAllowed(1000 + 300000, 1000));
    // Across the wrap of the 32-bit clock.
    EXPECT_FALSE(HintAllowed(int32_t(0x80000000u + 100u), 0x7FFFFF00));
    EXPECT_EQ(HintCellText(12, 3, true), QStringLiteral("「 12 - 3 」 は 白マスです。"));
    EXPECT_EQ(HintCellText(1, 10, false), QStringLiteral("「 1 - 10 」 は 黒マスです。"));
}

TEST(PlayingRules, TimeText)
{
    EXPECT_EQ(ElapsedTimeText(0), QStringLiteral("0'00"));
    EXPECT_EQ(ElapsedTimeText(75000), QStringLiteral("1'15"));
    EXPECT_EQ(ElapsedTimeText(12 * 60000 + 5999), QStringLiteral("12'05"));
    EXPECT_EQ(ElapsedTimeText(10000 * 60000 + 1000), QStringLiteral("10000'01"));
    EXPECT_EQ(CompletionText(QStringLiteral("3'07")), QStringLiteral("おつかれさまです。\r所要時間は [ 3'07 ] です。"));
}

TEST(PlayingRules, TempSlotRestoresTheSaveEveryTime)
{
    PuzzleModel m = twoRowPuzzle();
    TempSaveSlot slot;
    slot.allocate(m);
    EXPECT_FALSE(slot.restore(m)); // nothing saved in this play
    setRow(m, 0, "##x...");
    m.rowClueMark(0, 2) = ClueMark::ByPlayer;
    slot.save(m);
    const std::vector<int16_t> savedCells = m.cellGrid;
    const int16_t* cellAddress = m.cellGrid.data();
    setRow(m, 0, "xxxxxx");
    m.rowClueMark(0, 2) = 0;
    ASSERT_TRUE(slot.restore(m));
    EXPECT_EQ(m.cellGrid, savedCells);
    EXPECT_EQ(m.rowClueMark(0, 2), ClueMark::ByPlayer);
    setRow(m, 1, "######");
    ASSERT_TRUE(slot.restore(m));
    EXPECT_EQ(m.cellGrid, savedCells);
    EXPECT_EQ(m.cellGrid.data(), cellAddress); // the engine's binding stays valid
}

TEST(PlayingRules, FinishCellsWhitensUndeterminedAndDropsMarks)
{
    PuzzleModel m = twoRowPuzzle();
    setRow(m, 0, "##.#..");
    m.rowClueMark(0, 1) = 1;
    m.columnClueMark(1, 3) = -1;
    FinishCells(m);
    for (int c = 0; c < 6; ++c)
        EXPECT_NE(m.cell(0, c), Cell::Undetermined);
    EXPECT_EQ(m.cell(0, 0), Cell::Black);
    EXPECT_EQ(m.cell(0, 2), Cell::White);
    EXPECT_EQ(m.rowClueMark(0, 1), 0);
    EXPECT_EQ(m.columnClueMark(1, 3), 0);
}

} // namespace
} // namespace zem
