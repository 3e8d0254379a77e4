/*
 * Converts between the game's Grade and the generator's GradeFigures: the returned lambda copies
 * the proof's figures and adds the first-glance share, and gameLevel rebuilds a Grade for
 * puzzleLevel.
 */
#include "generator/game_grader.h"

#include "solving/grade.h"

namespace zem::gen {

GradeFunction gameGradeFunction()
{
    return [](const DerivedClues& clues, const Grade& grade) {
        GradeFigures figures;
        figures.solved = grade.solved();
        figures.needsTrials = grade.needsTrials;
        figures.rounds = grade.rounds;
        figures.trials = grade.trials;
        const int64_t cells = int64_t(clues.width) * clues.height;
        // Integer percent, rounded down: 37 cells of a 10 × 10 grid give 37; an empty grid gives 0
        // instead of dividing by zero.
        figures.firstGlancePercent = cells > 0 ? int32_t(grade.firstGlanceCells * 100 / cells) : 0;
        return figures;
    };
}

int32_t gameLevel(const GradeFigures& figures, int32_t width, int32_t height)
{
    Grade grade;
    grade.verdict = !figures.solved ? VerificationVerdict::NotSolvable
                    : figures.needsTrials ? VerificationVerdict::SolvedWithTrials
                                          : VerificationVerdict::SolvedByLines;
    grade.needsTrials = figures.needsTrials;
    grade.rounds = figures.rounds;
    grade.trials = figures.trials;
    return puzzleLevel(grade, width, height);
}

} // namespace zem::gen
