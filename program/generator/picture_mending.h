// Where a picture whose clues line logic leaves undecided can be mended: the cells where the
// picture and another solution of its clues differ. The picture is one solution, so another one
// is looked for by descents from line logic's fixed point: an undecided cell takes the value the
// picture does not have, then each further undecided cell the picture's value where line logic
// allows it (the other one where not), line logic after each step, until the grid is complete
// or a cell can take neither value. Changing the picture at such a cell changes the clues where
// the two solutions part. Plain C++ without widgets.
#pragma once

#include "solving/clue_derivation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zem::gen {

struct OtherSolution {
    std::vector<size_t> differing; // cells (row-major) where it differs from the picture; empty: none found
    bool cancelled = false;        // keepGoing said stop
};

// Looks for a solution of `clues` other than `picture` (-1 black, 1 white), starting from the
// cells line logic decided (`decided`: -1, 1, or 0 undecided). The descents start at undecided
// cells in the order `startOrder` gives (indices into the undecided cells, taken modulo their
// number), and the work is bounded in solver steps, so that the answer is the same on every
// machine. Binds the engine to arrays of its own.
OtherSolution findOtherSolution(const DerivedClues& clues, const std::vector<int16_t>& picture,
                                const std::vector<int16_t>& decided, const std::vector<uint32_t>& startOrder,
                                const std::function<bool()>& keepGoing);

} // namespace zem::gen
