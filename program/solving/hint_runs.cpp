#include "solving/hint_runs.h"

#include "zemcore.h"

#include <algorithm>

namespace zem {

namespace {

using Technique = void (*)();
constexpr Technique kTechniques[] = {
    MoreHalf, cYousoSu, cHashiKara, cTwoYou, cMaxElement, cMinElement, cNoMid, cMoreMoreHalf,
};

void prepare(const SolverArrays& a)
{
    std::fill(a.rowFlags, a.rowFlags + a.height, int16_t(0));
    std::fill(a.columnFlags, a.columnFlags + a.width, int16_t(0));
    *a.changedFlag = 0;
    // A contradiction left over from an earlier run must not count for this one.
    *a.contradictionFlag = 0;
    *a.quietFlag = -1;
    ZeroInit();
}

} // namespace

bool hintErrorTest(const SolverArrays& a)
{
    prepare(a);
    for (Technique technique : kTechniques) {
        if (*a.contradictionFlag != 0)
            break;
        technique();
    }
    return *a.contradictionFlag != 0;
}

bool hintNextStep(const SolverArrays& a)
{
    prepare(a);
    for (Technique technique : kTechniques) {
        if (*a.changedFlag != 0 || *a.contradictionFlag != 0)
            break;
        technique();
    }
    // What the eight techniques miss, the complete line pass finds.
    if (*a.changedFlag == 0 && *a.contradictionFlag == 0)
        cLineSolve();
    return *a.changedFlag != 0;
}

} // namespace zem
