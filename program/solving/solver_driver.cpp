#include "solving/solver_driver.h"

#include "zemcore.h"

#include <algorithm>
#include <chrono>

namespace zem {

namespace {

using Technique = void (*)();
// The order in which every pass and every trial runs the techniques.
constexpr Technique kTechniques[] = {
    MoreHalf, cYousoSu, cHashiKara, cTwoYou, cMaxElement, cMinElement, cNoMid, cMoreMoreHalf,
};

uint64_t workDone()
{
    ZemSolverStats stats;
    GetSolverStats(&stats);
    return stats.cellsVisited;
}

int64_t nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void linePass(const int32_t* contradictionFlag)
{
    for (Technique technique : kTechniques) {
        if (*contradictionFlag != 0)
            return;
        technique();
    }
    if (*contradictionFlag == 0)
        cLineSolve();
}

// Phase 1: the scan of each BlackStep (index 0 unused).
const SolverDriver::Scan SolverDriver::kBlackSteps[8] = {
    {true, false, Pick::First, 0},
    {true, false, Pick::First, 1},  // rows top to bottom, leftmost
    {true, true, Pick::Last, 4},    // rows bottom to top, rightmost
    {false, false, Pick::Last, 3},  // columns left to right, bottommost
    {true, false, Pick::Last, 1},   // rows top to bottom, rightmost
    {true, true, Pick::First, 4},   // rows bottom to top, leftmost
    {false, false, Pick::First, 3}, // columns left to right, topmost
    {false, true, Pick::Last, 2},   // columns right to left, bottommost
};

// Phase 2: the scan of each WhiteMode (index 0 unused); the next mode is mode % 4 + 1.
const SolverDriver::Scan SolverDriver::kWhiteModes[5] = {
    {true, false, Pick::First, 0},
    {true, false, Pick::First, 1},  // rows, leftmost
    {false, false, Pick::Last, 4},  // columns, bottommost
    {true, false, Pick::Last, 2},   // rows, rightmost
    {false, false, Pick::First, 3}, // columns, topmost
};

// Phases 3 and 4: the four sub-scans of a sweep.
const SolverDriver::Scan SolverDriver::kSweeps[4] = {
    {true, false, Pick::First, 0},
    {true, false, Pick::Last, 0},
    {false, false, Pick::First, 0},
    {false, false, Pick::Last, 0},
};

SolverDriver::SolverDriver(const SolverArrays& arrays, SearchMemory& memory)
    : a_(arrays), memory_(memory)
{
    reset();
}

void SolverDriver::reset()
{
    const size_t cells = size_t(a_.width) * size_t(a_.height);
    impliedBlackMarks_.assign(cells, 0);
    triedMarks_.assign(cells, 0);
    std::fill(std::begin(scanDone_), std::end(scanDone_), int16_t(0));
    whiteMode_ = 1;
    runCompletion_ = false;
    decidedSinceReset_ = false;
    stopRequested_ = false;
    trials_ = 0;
    decisions_ = 0;
    callbackNanoseconds_ = 0;
    gaveUp_ = false;
    solutionsFound_.clear();
    seekAsked_ = false;
    solutionsBySeek_ = false;
    trialCompleted_ = false;
    descentSteps_ = 0;
    descended_ = false;
    fruitlessTrials_ = 0;
    workStart_ = workDone();
}

bool SolverDriver::overBudget()
{
    if (!gaveUp_ && workLimit_ > 0 && workDone() - workStart_ > workLimit_)
        gaveUp_ = true;
    return gaveUp_;
}

void SolverDriver::techniquePass()
{
    *a_.quietFlag = drawing_ ? 0 : -1;
    *a_.contradictionFlag = 0;
    *a_.changedFlag = 0;
    if (techniques_)
        linePass(a_.contradictionFlag);
    else
        cLineSettle();
}

bool SolverDriver::allLinesComplete() const
{
    for (int32_t r = 0; r < a_.height; ++r)
        if (a_.rowFlags[r] != -1)
            return false;
    for (int32_t c = 0; c < a_.width; ++c)
        if (a_.columnFlags[c] != -1)
            return false;
    return true;
}

void SolverDriver::pump()
{
    if (!eventPump_)
        return;
    const int64_t start = nowNanoseconds();
    eventPump_();
    callbackNanoseconds_ += nowNanoseconds() - start;
}

void SolverDriver::fail()
{
    if (failureHandler_) {
        const int64_t start = nowNanoseconds();
        failureHandler_();
        callbackNanoseconds_ += nowNanoseconds() - start;
    }
    stopRequested_ = true;
}

bool SolverDriver::tryCell(int32_t x, int32_t y, int32_t value)
{
    ++trials_;
    PutBlock(x, y, value);
    if (drawing_)
        cHairi(x, y, 0, -1);
    if (runCompletion_ && value == -1)
        S_Hashi(x, y);
    *a_.contradictionFlag = 0;
    for (;;) {
        *a_.changedFlag = 0;
        pump();
        // Only the trial's end state counts (it is undone), and the complete pass alone reaches
        // the same one as the techniques would: the cells of the line logic's fixed point, or
        // its contradiction.
        cLineSettle();
        // The highlight stays: the decision's PutBlock redraws the cell.
        if (*a_.contradictionFlag != 0)
            return true;
        if (allLinesComplete()) {
            trialCompleted_ = true;
            break; // a complete picture without contradiction decides nothing
        }
        if (overBudget())
            break; // the search gives up; this trial proves nothing
        if (*a_.changedFlag != 0)
            continue;
        cShoukyoCheckReturn();
        if (*a_.contradictionFlag != 0)
            return true;
        break;
    }
    if (drawing_)
        cHairi(x, y, 0, 0);
    return false;
}

SolverDriver::SearchOutcome SolverDriver::giveUp()
{
    fail();
    return SearchOutcome::Failed;
}

bool SolverDriver::lineOpen(bool rows, int32_t line) const
{
    return (rows ? a_.rowFlags[line] : a_.columnFlags[line]) != -1;
}

template <typename Want>
int32_t SolverDriver::pickCell(bool rows, int32_t line, Pick pick, Want want) const
{
    const int32_t length = rows ? a_.width : a_.height;
    const int32_t base = rows ? line * a_.width : line;
    const int32_t step = rows ? 1 : a_.width;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t position = pick == Pick::First ? i : length - 1 - i;
        const int32_t cell = base + position * step;
        if (want(cell))
            return cell;
    }
    return -1;
}

SolverDriver::TrialResult SolverDriver::trialAndDecision(int32_t cell, int32_t value)
{
    if (solutionCheck_ && !descended_ && fruitlessTrials_ >= openCells_) {
        // A long run of trials without a decision: perhaps the clues have several solutions.
        descended_ = true;
        descend();
        if (twoSolutionsFound())
            return TrialResult::TwoSolutions;
    }
    if (solutionCheck_ && solutionSeek_ && !seekAsked_ && openCells_ >= kSeekMinOpenCells &&
        fruitlessTrials_ >= kSeekAfterFruitless && !overBudget()) {
        // A run of trials without a decision: a search for solutions sees several far sooner.
        const int32_t quiet = *a_.quietFlag;
        seekAsked_ = true;
        for (std::vector<int16_t>& grid : solutionSeek_())
            keepGrid(std::move(grid));
        *a_.quietFlag = quiet;
        *a_.contradictionFlag = 0;
        if (twoSolutionsFound()) {
            solutionsBySeek_ = true;
            return TrialResult::TwoSolutions;
        }
    }
    const int32_t x = cell % a_.width;
    const int32_t y = cell / a_.width;
    // The trial's cells go on the trail and are undone from it: the cost is the cells the
    // trial changed, not the grid. Cells left black by a consistent trial are marked.
    TrailOpen();
    trialCompleted_ = false;
    tryCell(x, y, value);
    if (trialCompleted_ && *a_.contradictionFlag == 0)
        keepSolution();
    TrailUndo(impliedBlackMarks_.data());
    if (*a_.contradictionFlag != 0) {
        decidedSinceReset_ = true;
        *a_.quietFlag = drawing_ ? 0 : -1;
        *a_.contradictionFlag = 0;
        PutBlock(x, y, -value);
        ++decisions_;
        fruitlessTrials_ = 0;
        return TrialResult::Decided;
    }
    ++fruitlessTrials_;
    triedMarks_[cell] = int16_t(value == -1 ? -1 : 1);
    return twoSolutionsFound() ? TrialResult::TwoSolutions : TrialResult::Nothing;
}

void SolverDriver::keepSolution()
{
    if (!solutionCheck_ || solutionsFound_.size() >= 2)
        return;
    keepGrid(std::vector<int16_t>(a_.cells, a_.cells + size_t(a_.width) * size_t(a_.height)));
}

void SolverDriver::keepGrid(std::vector<int16_t> grid)
{
    if (!solutionCheck_ || solutionsFound_.size() >= 2 || grid.size() != size_t(a_.width) * size_t(a_.height))
        return;
    if (!solutionsFound_.empty() && solutionsFound_.front() == grid)
        return;
    if (!solutionCheck_(grid))
        return;
    solutionsFound_.push_back(std::move(grid));
    if (solutionsFound_.size() == 1 && neighbourSolution_) {
        std::vector<int16_t> other = neighbourSolution_(solutionsFound_.front());
        if (!other.empty() && other != solutionsFound_.front() && solutionCheck_(other))
            solutionsFound_.push_back(std::move(other));
    }
}

void SolverDriver::descend(int descents)
{
    if (!solutionCheck_)
        return;
    const size_t n = size_t(a_.width) * size_t(a_.height);
    const int32_t quiet = *a_.quietFlag;
    *a_.quietFlag = -1;
    const int32_t base = TrailDepth();
    for (int d = 0; d < descents && solutionsFound_.size() < 2 && !overBudget(); ++d) {
        // The second descent leans against the first picture: where it can, it differs.
        const std::vector<int16_t>* against = solutionsFound_.empty() ? nullptr : &solutionsFound_.front();
        TrailOpen();
        size_t c = 0;
        for (;;) {
            while (c < n && a_.cells[c] != 0)
                ++c;
            if (c == n) {
                keepSolution();
                break;
            }
            const int16_t first = against && (*against)[c] == -1 ? int16_t(1) : int16_t(-1);
            bool placed = false;
            for (int16_t value : {first, int16_t(-first)}) {
                ++descentSteps_;
                TrailOpen();
                *a_.contradictionFlag = 0;
                PutBlock(int32_t(c % size_t(a_.width)), int32_t(c / size_t(a_.width)), value);
                if (*a_.contradictionFlag == 0)
                    cLineSettle();
                if (*a_.contradictionFlag == 0) {
                    placed = true;
                    break;
                }
                TrailUndo(nullptr);
            }
            if (!placed || overBudget())
                break;
        }
        while (TrailDepth() > base)
            TrailUndo(nullptr);
        *a_.contradictionFlag = 0;
        if (!against && solutionsFound_.empty())
            break; // the first descent met a dead end: a second would only wander further
    }
    *a_.quietFlag = quiet;
}

SolverDriver::SearchOutcome SolverDriver::contradictionSearch()
{
    runCompletion_ = true;
    *a_.quietFlag = -1;
    StokStok(a_.rowFlags, a_.rowShadowFlags, a_.columnFlags, a_.columnShadowFlags);
    const int16_t* cells = a_.cells;
    openCells_ = std::count(cells, cells + size_t(a_.width) * size_t(a_.height), int16_t(0));

    while (!stopRequested_) {
        // Phase 1: black trials on the first undetermined cell of each line, scan by scan.
        std::fill(scanDone_ + 1, scanDone_ + 5, int16_t(0));
        while (!(scanDone_[1] && scanDone_[2] && scanDone_[3] && scanDone_[4])) {
            if (stopRequested_)
                return SearchOutcome::Stopped;
            memory_.blackStep = memory_.blackStep >= 7 || memory_.blackStep < 1
                                    ? 1
                                    : memory_.blackStep + 1;
            const Scan& scan = kBlackSteps[memory_.blackStep];
            if (scanDone_[scan.family])
                continue;
            bool tried = false;
            const int32_t lines = lineCount(scan.rows);
            for (int32_t i = 0; i < lines && !tried; ++i) {
                const int32_t line = scan.backwards ? lines - 1 - i : i;
                if (!lineOpen(scan.rows, line))
                    continue;
                const int32_t cell =
                    pickCell(scan.rows, line, scan.pick, [&](int32_t c) { return cells[c] == 0; });
                if (cell < 0 || impliedBlackMarks_[cell] != 0 || triedMarks_[cell] != 0)
                    continue;
                if (overBudget())
                    return giveUp();
                const TrialResult result = trialAndDecision(cell, -1);
                if (result == TrialResult::Decided)
                    return SearchOutcome::Decided;
                if (result == TrialResult::TwoSolutions)
                    return giveUp();
                tried = true; // on with the next step; the rest of this scan waits
            }
            if (!tried)
                scanDone_[scan.family] = 1;
        }

        runCompletion_ = false;
        std::fill(scanDone_ + 1, scanDone_ + 5, int16_t(0));

        // Phase 2: white trials on the first undetermined cell of each line, mode by mode.
        while (!(scanDone_[1] && scanDone_[2] && scanDone_[3] && scanDone_[4])) {
            if (stopRequested_)
                return SearchOutcome::Stopped;
            const int mode = whiteMode_ >= 1 && whiteMode_ <= 4 ? whiteMode_ : 1;
            const Scan& scan = kWhiteModes[mode];
            if (!scanDone_[scan.family]) {
                const int32_t lines = lineCount(scan.rows);
                for (int32_t line = 0; line < lines; ++line) {
                    if (stopRequested_)
                        return SearchOutcome::Stopped;
                    if (!lineOpen(scan.rows, line))
                        continue;
                    const int32_t cell = pickCell(scan.rows, line, scan.pick,
                                                  [&](int32_t c) { return cells[c] == 0; });
                    if (cell < 0 || triedMarks_[cell] == 1)
                        continue;
                    if (overBudget())
                        return giveUp();
                    const TrialResult result = trialAndDecision(cell, 1);
                    if (result == TrialResult::Decided) {
                        whiteMode_ = mode % 4 + 1;
                        return SearchOutcome::Decided;
                    }
                    if (result == TrialResult::TwoSolutions)
                        return giveUp();
                }
                scanDone_[scan.family] = 1;
            }
            whiteMode_ = mode % 4 + 1;
        }

        // Phase 3: black trials on every cell not tried yet; phase 4: white trials on the
        // cells tried only black. Each repeats its sweep until a sweep makes no trial.
        for (int phase = 3; phase <= 4; ++phase) {
            const int16_t wantTried = phase == 3 ? 0 : -1;
            const int32_t value = phase == 3 ? -1 : 1;
            do {
                if (stopRequested_)
                    return SearchOutcome::Stopped;
                scanDone_[0] = 0;
                for (const Scan& scan : kSweeps) {
                    const int32_t lines = lineCount(scan.rows);
                    for (int32_t line = 0; line < lines; ++line) {
                        if (!lineOpen(scan.rows, line))
                            continue;
                        const int32_t cell =
                            pickCell(scan.rows, line, scan.pick, [&](int32_t c) {
                                return cells[c] == 0 && triedMarks_[c] == wantTried;
                            });
                        if (cell < 0)
                            continue;
                        scanDone_[0] = 1;
                        if (overBudget())
                            return giveUp();
                        const TrialResult result = trialAndDecision(cell, value);
                        if (result == TrialResult::Decided)
                            return SearchOutcome::Decided;
                        if (result == TrialResult::TwoSolutions)
                            return giveUp();
                    }
                }
            } while (scanDone_[0] != 0);
        }

        // End of a cycle: start over with fresh marks if anything was decided since they
        // were last cleared, otherwise the clues cannot be solved this way.
        if (!decidedSinceReset_) {
            fail();
            return SearchOutcome::Failed;
        }
        std::fill(impliedBlackMarks_.begin(), impliedBlackMarks_.end(), int16_t(0));
        std::fill(triedMarks_.begin(), triedMarks_.end(), int16_t(0));
        decidedSinceReset_ = false;
    }
    return SearchOutcome::Stopped;
}

} // namespace zem
