// The hint's two silent runs on a player's cells.
#include "solving/hint_runs.h"
#include "solving/verification_input.h"
#include "bench_puzzles.h"
#include "solving_support.h"

#include "zemcore.h"

#include <gtest/gtest.h>

namespace zem {
namespace {

// Ties a player's grid to the solver: the solver is given addresses of this object's own members,
// so a PlayerGrid has to stay where it was built, since a copy's buffers would differ from the
// ones the solver holds.
struct PlayerGrid {
    PlayerGrid(const DerivedClues& c, std::vector<int16_t> player) : clues(c), cells(std::move(player))
    {
        shadow = cells;
        rows = c.rowClues;
        columns = c.columnClues;
        // One flag per row and per column, all starting at zero; the shadow flag vectors start as
        // copies of them.
        rowFlags.assign(size_t(c.height), 0);
        columnFlags.assign(size_t(c.width), 0);
        rowShadow = rowFlags;
        columnShadow = columnFlags;
        InitTable(c.width, c.height, c.rowClueDepth, c.columnClueDepth, 20, cells.data(), 1, cells.data());
        // The solver writes its three counters here, and the tests read contradiction back after a
        // run.
        SetPointer(&quiet, &changed, &contradiction);
        Set_YT_Pointer(rows.data(), columns.data(), rowFlags.data(), columnFlags.data());
        // The same buffers again, bundled for hintErrorTest and hintNextStep.
        arrays = {c.width, c.height, cells.data(), rowFlags.data(), columnFlags.data(),
                  rowShadow.data(), columnShadow.data(), &quiet, &changed, &contradiction};
    }
    DerivedClues clues;
    std::vector<int16_t> cells, shadow, rows, columns, rowFlags, columnFlags, rowShadow, columnShadow;
    int32_t quiet = 0, changed = 0, contradiction = 0;
    SolverArrays arrays;
};


TEST(HintRuns, ErrorTestFindsAWrongBlackCellAndIgnoresAnOldContradiction)
{
    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-00006-cat.non", input));
    const int w = input.clues.width;
    // The top row holds the single clue 2; the player has filled all of it.
    ASSERT_EQ(input.clues.rowClues[0], 2);
    std::vector<int16_t> wrong(input.solution.size(), 0);
    // Cells use -1 for black, 1 for white and 0 for open; this marks every top-row cell black.
    for (int c = 0; c < w; ++c)
        wrong[size_t(c)] = -1;
    PlayerGrid bad(input.clues, wrong);
    EXPECT_TRUE(hintErrorTest(bad.arrays));

    // Correct cells with a contradiction left over from an earlier hint: no error.
    std::vector<int16_t> right(input.solution.size(), 0);
    // Only every third cell is given, each copied from the solution, so no given cell is wrong.
    for (size_t i = 0; i < right.size(); i += 3)
        right[i] = input.solution[i] ? -1 : 1;
    PlayerGrid good(input.clues, right);
    // The -1 stands for an earlier hint's contradiction, which the error test must not report as a
    // wrong cell.
    good.contradiction = -1;
    EXPECT_FALSE(hintErrorTest(good.arrays));
}

TEST(HintRuns, NextStepDecidesCorrectCellsOrNothing)
{
    VerificationInput input;
    ASSERT_TRUE(test::loadBenchPuzzle("webpbn-00006-cat.non", input));
    PlayerGrid fresh(input.clues, std::vector<int16_t>(input.solution.size(), 0));
    ASSERT_TRUE(hintNextStep(fresh.arrays));
    EXPECT_EQ(fresh.contradiction, 0);
    int decided = 0;
    for (size_t i = 0; i < fresh.cells.size(); ++i) {
        if (fresh.cells[i] != 0) {
            ++decided;
            // A cell the step decides black (-1) must be black (1) in the solution, and a cell it
            // decides white must be white there.
            EXPECT_EQ(fresh.cells[i] == -1, input.solution[i] == 1) << i;
        }
    }
    EXPECT_GT(decided, 0);

    // Both diagonals fit: nothing to tell without trials.
    const DerivedClues two = test::cluesOf(test::pictureFromText({"#.", ".#"}), 2, 2);
    PlayerGrid stuck(two, std::vector<int16_t>(4, 0));
    EXPECT_FALSE(hintNextStep(stuck.arrays));
    // Nothing may be written when no step is found.
    EXPECT_EQ(stuck.cells, std::vector<int16_t>(4, 0));
}

} // namespace
} // namespace zem
