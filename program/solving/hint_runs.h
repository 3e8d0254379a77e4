// The two silent solver runs of the hint command, on the player's cells as bound to the
// engine. They change the bound cells; the hint takes a snapshot before and puts it back.
#pragma once

#include "solving/solver_driver.h"

namespace zem {

// Error test: clears the LineFlags and the flags, ZeroInit, then the eight techniques
// once each while no contradiction is found. Returns true when the cells contradict the
// clues (the player's cells are certainly wrong).
bool hintErrorTest(const SolverArrays& arrays);

// Next step (after the caller put the snapshot back): clears the LineFlags and the flags,
// ZeroInit, then the techniques in order only while none has decided a cell yet, and the
// complete line pass when none has. Returns
// true when cells were decided; a contradiction is left in ContradictionFlag.
bool hintNextStep(const SolverArrays& arrays);

} // namespace zem
