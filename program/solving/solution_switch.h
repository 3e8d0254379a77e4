// A second solution next to a known one: the commonest way clues fail to fix their picture is a
// 2 x 2 "switch", two rows and two columns crossing in cells black-white over white-black that
// may be swapped without changing any clue. Random pictures hide such switches behind line
// logic and single-cell trials, where a search needs many branchings to reach them; next to one
// complete solution they are found by looking at its runs alone.
#pragma once

#include "solving/clue_derivation.h"

#include <cstdint>
#include <vector>

namespace zem {

// A solution of the clues that differs from `solution` (height x width, -1 black, anything else
// white; it must satisfy the clues) in the four cells of one switch, or an empty vector when
// no switch is found. On grids of at most 64 x 64 every switch is found; on bigger ones those whose
// lines shift a run by one cell or move a run of one cell within its gap. Costs about one pass over
// the cells and the runs of each line.
std::vector<int16_t> switchedSolution(const std::vector<int16_t>& solution, const DerivedClues& clues);

} // namespace zem
