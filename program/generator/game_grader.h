// The game's grader as the generator calls it.
#pragma once

#include "generator/puzzle_generator.h"

namespace zem::gen {

// The game's grade of a proved picture (rounds of whole-grid line deduction, first-glance share,
// trials), as the proof measured it with the grader's own round count and the game's search,
// turned into the figures the generator needs.
GradeFunction gameGradeFunction();

// The puzzle level (1 ... 5) the game's level rule gives a graded puzzle of width x height.
int32_t gameLevel(const GradeFigures& grade, int32_t width, int32_t height);

} // namespace zem::gen
