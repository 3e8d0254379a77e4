#include "generator/grade_bands.h"

#include <QtGlobal>

#include <algorithm>

namespace zem::gen {

GradeBand gradeBand(int difficulty, int32_t width, int32_t height)
{
    // Round bands by the mean side s: 易しい up to easyMax, 普通 up to normalMax, 難しい above.
    // A long, narrow grid settles in few rounds: its size counts as at most twice its short side.
    const int32_t s = std::min((width + height) / 2, 2 * std::min(width, height));
    const int32_t easyMax = std::max(3, s / 3);
    const int32_t normalMax = std::max(easyMax + 2, (s * 2) / 3);
    switch (difficulty) {
    case 1: return {false, 0, easyMax};
    case 2: return {false, easyMax + 1, normalMax};
    case 3: return {false, normalMax + 1, 0};
    case 4: return {true, easyMax + 1, 0};
    default: return {false, 1, 1};
    }
}

bool matchesDifficulty(const GradeFigures& grade, int difficulty, int32_t width, int32_t height)
{
    if (difficulty < 1 || difficulty > 4 || !grade.solved)
        return false;
    const GradeBand band = gradeBand(difficulty, width, height);
    if (grade.needsTrials != band.trials)
        return false;
    return grade.rounds >= band.minRounds && (band.maxRounds == 0 || grade.rounds <= band.maxRounds);
}

std::string difficultyName(int difficulty)
{
    switch (difficulty) {
    case 1: return QT_TRANSLATE_NOOP("RandomPuzzle", "易しい");
    case 2: return QT_TRANSLATE_NOOP("RandomPuzzle", "普通");
    case 3: return QT_TRANSLATE_NOOP("RandomPuzzle", "難しい");
    case 4: return QT_TRANSLATE_NOOP("RandomPuzzle", "激難");
    default: return {};
    }
}

} // namespace zem::gen
