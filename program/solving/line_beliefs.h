// How likely each cell is to be black, by belief propagation between the rows and the columns:
// each line weighs all its placements by what the crossing lines believe of its cells (a
// forward-backward sum over its automaton) and tells each cell how likely it is black by the line's
// own account; the two accounts of a cell together are its belief. On random pictures, where line
// logic decides no cell, the beliefs settle on most of a solution: the clause search tries the
// confident cells first.
#pragma once

#include "solving/clue_derivation.h"

#include <vector>

namespace zem {

// Beliefs (0 ... 1, height x width) after at most `rounds` exchanges between rows and columns,
// fewer when they settle. Cells of a line whose clue does not fit get 0.5.
std::vector<double> lineBeliefs(const DerivedClues& clues, int rounds = 100);

} // namespace zem
