// Clues derived from a 104-stride picture, with the editor's depth rules.
#include "solving/clue_derivation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zem {
namespace {

// A 104 x 104 picture from text rows ('#' black), with junk beyond the used area.
std::vector<int16_t> picture(const std::vector<std::string>& rows)
{
    std::vector<int16_t> p(size_t(kPictureStride) * kPictureStride, -1); // all black outside
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            p[r * kPictureStride + c] = rows[r][c] == '#' ? -1 : 0;
    return p;
}

TEST(ClueDerivation, RunsGoIntoSlotsFromTheLeftAndTop)
{
    const auto p = picture({
        "##.#.",
        ".....",
        "#####",
    });
    const DerivedClues d = deriveClues(p.data(), 5, 3);
    EXPECT_EQ(d.rowClueDepth, 2);
    EXPECT_EQ(d.columnClueDepth, 2);
    EXPECT_EQ(d.mostRowRuns, 2);
    // Rows, slot-major: slot 0 of rows 0..2, then slot 1.
    EXPECT_EQ(d.rowClues, (std::vector<int16_t>{2, 0, 5, 1, 0, 0}));
    // Columns: 1,1 / 1,1 / 1 / 1,1 / 1.
    EXPECT_EQ(d.columnClues, (std::vector<int16_t>{1, 1, 1, 1, 1, 1, 1, 0, 1, 0}));
    // Cells beyond the area (all black here) play no part.
}

TEST(ClueDerivation, DepthMinimums)
{
    struct Case {
        int width, height;
        std::vector<std::string> rows;
        int rowDepth, columnDepth, mostRowRuns;
    };
    const Case cases[] = {
        // 10 columns: at least 5 row slots; columns keep their own count.
        {10, 2, {"#.#.......", "#........."}, 5, 1, 2},
        // 15 columns: no minimum beyond the largest count.
        {15, 1, {"#.#............"}, 2, 1, 2},
        // All white: depth 1 and all-zero clues.
        {4, 3, {"....", "....", "...."}, 1, 1, 0},
        // A column of alternating cells gives column depth 3.
        {1, 5, {"#", ".", "#", ".", "#"}, 1, 3, 1},
    };
    for (const Case& c : cases) {
        const auto p = picture(c.rows);
        const DerivedClues d = deriveClues(p.data(), c.width, c.height);
        EXPECT_EQ(d.rowClueDepth, c.rowDepth) << c.width;
        EXPECT_EQ(d.columnClueDepth, c.columnDepth) << c.width;
        EXPECT_EQ(d.mostRowRuns, c.mostRowRuns) << c.width;
        EXPECT_EQ(d.rowClues.size(), size_t(c.rowDepth * c.height));
        EXPECT_EQ(d.columnClues.size(), size_t(c.columnDepth * c.width));
        if (c.mostRowRuns == 0) {
            for (int16_t v : d.rowClues)
                EXPECT_EQ(v, 0);
        }
    }
}

TEST(ClueDerivation, PackedListsMatchDerivedOnes)
{
    const auto p = picture({"#.##.#####", "..........", "##########"});
    const DerivedClues d = deriveClues(p.data(), 10, 3);
    const DerivedClues q = packClues(10, 3, {{1, 2, 5}, {}, {10}},
                                     {{1, 1}, {1}, {1, 1}, {1, 1}, {1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    EXPECT_EQ(q.rowClueDepth, 5);
    EXPECT_EQ(q.rowClues, d.rowClues);
    EXPECT_EQ(q.columnClues, d.columnClues);
    EXPECT_EQ(q.columnClueDepth, d.columnClueDepth);
}

} // namespace
} // namespace zem
