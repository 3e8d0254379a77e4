// The game's grader as the generator calls it.
#pragma once

#include "generator/puzzle_generator.h"

namespace zem::gen {

// Grades clues with the game's grader (rounds of whole-grid line deduction, first-glance
// share, trials) and hands the generator the figures it needs.
GradeFunction gameGradeFunction();

// The puzzle level (1 ... 5) the game's level rule gives a graded puzzle of width x height.
int32_t gameLevel(const GradeFigures& grade, int32_t width, int32_t height);

} // namespace zem::gen
