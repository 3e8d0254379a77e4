// The second solution next to a known one, against the independent brute-force count: what it
// returns is always another solution of the same clues, and clues with one solution give none.
#include "solving/solution_switch.h"
#include "solving/verification.h"
#include "solving_support.h"

#include <gtest/gtest.h>

namespace zem {
namespace {

// The picture as a solved grid: -1 black, 1 white.
std::vector<int16_t> solvedGrid(const std::vector<int16_t>& picture)
{
    std::vector<int16_t> grid(picture.size());
    for (size_t i = 0; i < picture.size(); ++i)
        grid[i] = picture[i] == -1 ? int16_t(-1) : int16_t(1);
    return grid;
}

int differences(const std::vector<int16_t>& a, const std::vector<int16_t>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += (a[i] == -1) != (b[i] == -1);
    return n;
}

TEST(SolutionSwitch, TableOfPictures)
{
    struct Case {
        std::vector<std::string> rows;
        bool switchable;
    };
    const Case cases[] = {
        {{"#.", ".#"}, true},               // the two diagonals
        {{"##.", ".##"}, true},             // two runs of two, each shifted by one
        {{"#...", "...#"}, true},           // runs of one moved within their gaps
        {{"#.", "##"}, false},              // unique
        {{"###", "#.#", "###"}, false},     // unique
        {{"#", "."}, false},                // one column
        // 64 cells a side, with a row black from end to end above the switch.
        {{std::string(64, '#'), std::string(64, '.'), "#." + std::string(62, '.'), ".#" + std::string(62, '.')}, true},
        // Wider than 64 cells: the shifts and moves within a gap alone.
        {{"#." + std::string(68, '.'), ".#" + std::string(68, '.')}, true},
        {{"##" + std::string(68, '.'), "#." + std::string(68, '.')}, false},
    };
    for (const Case& c : cases) {
        const int w = int(c.rows.front().size()), h = int(c.rows.size());
        const auto picture = test::pictureFromText(c.rows);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        const std::vector<int16_t> other = switchedSolution(solvedGrid(picture), clues);
        EXPECT_EQ(!other.empty(), c.switchable) << c.rows.front();
        if (!other.empty()) {
            EXPECT_TRUE(gridMatchesClues(other, clues)) << c.rows.front();
            EXPECT_EQ(differences(other, solvedGrid(picture)), 4) << c.rows.front();
        }
    }
}

TEST(SolutionSwitch, AgreesWithBruteForceOnRandomPictures)
{
    const double shares[] = {0.3, 0.45, 0.6};
    int found = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        const int w = 2 + int(seed % 7), h = 2 + int((seed / 7) % 7);
        const auto picture = test::randomPicture(w, h, shares[seed % 3], 52000 + seed);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        const test::SolutionCounter brute(clues, 2);
        const std::vector<int16_t> grid = solvedGrid(picture);
        const std::vector<int16_t> other = switchedSolution(grid, clues);
        if (other.empty())
            continue;
        ++found;
        ASSERT_EQ(brute.count(), 2) << "seed " << seed;
        ASSERT_TRUE(gridMatchesClues(other, clues)) << "seed " << seed;
        ASSERT_EQ(differences(other, grid), 4) << "seed " << seed;
    }
    EXPECT_GT(found, 0); // the pictures hold switches to find
}

// Whether any two rows and two columns cross in black-white over white-black cells that may be
// swapped without changing a clue, by trying every such crossing.
bool anySwitch(const std::vector<int16_t>& grid, const DerivedClues& clues)
{
    const int w = clues.width, h = clues.height;
    for (int r1 = 0; r1 < h; ++r1)
        for (int r2 = r1 + 1; r2 < h; ++r2)
            for (int c1 = 0; c1 < w; ++c1)
                for (int c2 = c1 + 1; c2 < w; ++c2) {
                    const bool a = grid[size_t(r1 * w + c1)] == -1, b = grid[size_t(r1 * w + c2)] == -1;
                    const bool c = grid[size_t(r2 * w + c1)] == -1, d = grid[size_t(r2 * w + c2)] == -1;
                    if (a != d || b != c || a == b)
                        continue;
                    std::vector<int16_t> other = grid;
                    for (int r : {r1, r2})
                        for (int col : {c1, c2})
                            other[size_t(r * w + col)] = other[size_t(r * w + col)] == -1 ? int16_t(1) : int16_t(-1);
                    if (gridMatchesClues(other, clues))
                        return true;
                }
    return false;
}

// Every switch the pictures hold is found, on grids up to 12 x 12 with runs of every length.
TEST(SolutionSwitch, FindsASwitchWheneverOneExists)
{
    int withSwitch = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const int w = 2 + int(seed % 11), h = 2 + int((seed / 11) % 11);
        const auto picture = test::randomPicture(w, h, 0.3 + 0.1 * double(seed % 5), 61000 + seed);
        const DerivedClues clues = test::cluesOf(picture, w, h);
        const std::vector<int16_t> grid = solvedGrid(picture);
        const bool exists = anySwitch(grid, clues);
        withSwitch += exists;
        ASSERT_EQ(!switchedSolution(grid, clues).empty(), exists) << "seed " << seed;
    }
    EXPECT_GT(withSwitch, 40);
}

} // namespace
} // namespace zem
