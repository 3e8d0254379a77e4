/*
 * Runs one verification of a clue set. Fresh arrays are bound to the engine and a SolverDriver is
 * built over them. Technique passes repeat until the grid is complete, contradicts, is stopped or
 * stalls; a stall runs one contradiction search, which decides at most one cell, and the passes
 * resume. gridMatchesClues compares a grid's black runs with the clues, both as the driver's
 * solution checker and as the report's final check. Time spent in hooks, driver callbacks and the
 * seek is measured with a steady clock and kept apart from solver time.
 */
#include "solving/verification.h"

#include "solving/solution_count.h"
#include "solving/solution_switch.h"

#include "zemcore.h"

#include <chrono>

namespace zem {

namespace {

int64_t nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether the runs of one line equal its clue list (`clue` its first slot, `clueStep` apart,
// `depth` slots; a slot past the line's runs holds 0).
bool lineMatches(const int16_t* first, int32_t count, size_t step, const int16_t* clue, size_t clueStep, int32_t depth)
{
    // Clue slot k sits at clue[k * clueStep], so for row r of a slot-major array the caller passes
    // rowClues.data() + r with step h.
    int32_t slot = 0;
    for (int32_t i = 0; i < count;) {
        // Only -1 counts as black: open cells (0) end a run just as white ones do.
        if (first[size_t(i) * step] != -1) {
            ++i;
            continue;
        }
        const int32_t start = i;
        while (i < count && first[size_t(i) * step] == -1)
            ++i;
        // With clue 2,1, the line B B W B gives run 2 against slot 0 and run 1 against slot 1;
        // slot then equals depth 2, so the final check passes.
        if (slot >= depth || clue[size_t(slot) * clueStep] != i - start)
            return false;
        ++slot;
    }
    // No clue may be left over.
    return slot >= depth || clue[size_t(slot) * clueStep] == 0;
}

// The same for a line of at most 64 cells given as a word of its black cells (bit i: cell i), its
// runs read off with bit scans instead of a branch per cell.
bool runsMatch(uint64_t bits, const int16_t* clue, size_t clueStep, int32_t depth)
{
    int32_t slot = 0;
    while (bits != 0) {
        // start is the lowest set bit; the run's length is the count of trailing ones of the
        // shifted word, read as trailing zeros of its complement. Example: 0b0111000 gives start 3
        // and length 3.
        const int start = __builtin_ctzll(bits);
        const uint64_t from = bits >> start;
        // ~from is 0 only when every bit from start upward is set; the trailing-zero count of 0 is
        // undefined, so that case takes 64 - start.
        const int length = ~from == 0 ? 64 - start : __builtin_ctzll(~from);
        if (slot >= depth || clue[size_t(slot) * clueStep] != length)
            return false;
        ++slot;
        // Clears the run and all bits below it. A shift by 64 is undefined, so a run reaching bit
        // 63 ends the loop directly.
        bits = start + length >= 64 ? 0 : bits & (~uint64_t(0) << (start + length));
    }
    return slot >= depth || clue[size_t(slot) * clueStep] == 0;
}

} // namespace

bool gridMatchesClues(const std::vector<int16_t>& grid, const DerivedClues& clues)
{
    const int32_t w = clues.width, h = clues.height;
    if (grid.size() != size_t(w) * size_t(h))
        return false;
    // Clue arrays shorter than depth times line count would be read past their end, so they fail
    // here.
    if (clues.rowClues.size() < size_t(clues.rowClueDepth) * size_t(h) ||
        clues.columnClues.size() < size_t(clues.columnClueDepth) * size_t(w))
        return false;
    // The word path needs every line to fit in 64 bits. Columns are built while rows are scanned,
    // so the grid is read once.
    if (w <= 64 && h <= 64) {
        uint64_t columns[64] = {};
        for (int32_t r = 0; r < h; ++r) {
            const int16_t* cells = grid.data() + size_t(r) * w;
            uint64_t row = 0;
            for (int32_t c = 0; c < w; ++c) {
                const uint64_t black = cells[c] == -1;
                row |= black << c;
                columns[c] |= black << r;
            }
            if (!runsMatch(row, clues.rowClues.data() + r, size_t(h), clues.rowClueDepth))
                return false;
        }
        for (int32_t c = 0; c < w; ++c)
            if (!runsMatch(columns[c], clues.columnClues.data() + c, size_t(w), clues.columnClueDepth))
                return false;
        return true;
    }
    // Lines longer than 64 cells are checked cell by cell.
    for (int32_t r = 0; r < h; ++r)
        if (!lineMatches(grid.data() + size_t(r) * w, w, 1, clues.rowClues.data() + r, size_t(h), clues.rowClueDepth))
            return false;
    for (int32_t c = 0; c < w; ++c)
        if (!lineMatches(grid.data() + c, h, size_t(w), clues.columnClues.data() + c, size_t(w), clues.columnClueDepth))
            return false;
    return true;
}

Verification::Verification(SearchMemory& memory) : memory_(memory) {}

Verification::~Verification() = default;

void Verification::setClues(const DerivedClues& clues)
{
    clues_ = clues;
}

void Verification::requestStop()
{
    // Only a running verification with a driver passes the stop on; otherwise the call does
    // nothing.
    if (driver_ && running_)
        driver_->requestStop();
}

void Verification::bind()
{
    // Hands the engine this object's grid, shadow, clues and flags. It must be called again after
    // anything that binds other arrays.
    InitTable(clues_.width, clues_.height, clues_.rowClueDepth, clues_.columnClueDepth, options_.cellSize, grid_.data(),
              0, shadow_.data());
    SetPointer(&quietFlag_, &changedFlag_, &contradictionFlag_);
    Set_YT_Pointer(rowClues_.data(), columnClues_.data(), rowFlags_.data(), columnFlags_.data());
}

VerificationReport Verification::run()
{
    VerificationReport report;
    const int32_t w = clues_.width, h = clues_.height;
    // Empty dimensions return the default report, without binding anything.
    if (w < 1 || h < 1)
        return report;
    running_ = true;

    // Fresh arrays for every run; they stay bound to the engine afterwards.
    const size_t cells = size_t(w) * size_t(h);
    grid_.assign(cells, 0);
    shadow_.assign(cells, 0);
    rowClues_ = clues_.rowClues;
    columnClues_ = clues_.columnClues;
    rowFlags_.assign(size_t(h), 0);
    columnFlags_.assign(size_t(w), 0);
    rowShadowFlags_.assign(size_t(h), 0);
    columnShadowFlags_.assign(size_t(w), 0);
    quietFlag_ = changedFlag_ = contradictionFlag_ = 0;

    SolverArrays arrays;
    arrays.width = w;
    arrays.height = h;
    arrays.cells = grid_.data();
    arrays.rowFlags = rowFlags_.data();
    arrays.columnFlags = columnFlags_.data();
    arrays.rowShadowFlags = rowShadowFlags_.data();
    arrays.columnShadowFlags = columnShadowFlags_.data();
    arrays.quietFlag = &quietFlag_;
    arrays.changedFlag = &changedFlag_;
    arrays.contradictionFlag = &contradictionFlag_;
    // A new driver per run, but memory_ is shared, so its blackStep carries over to the next run.
    driver_ = std::make_unique<SolverDriver>(arrays, memory_);
    seekNanoseconds_ = 0;
    SolverDriver& driver = *driver_;
    driver.setDrawing(options_.drawing);
    // A drawing run always uses the techniques, since it shows their steps.
    driver.setTechniques(options_.techniques || options_.drawing);
    driver.setEventPump(eventPump_);
    driver.setFailureHandler(failureHandler_);
    driver.setWorkLimit(options_.workLimit);
    // Only runs without drawing check solutions, so they can end early on two solutions.
    if (options_.stopAtTwoSolutions && !options_.drawing) {
        driver.setSolutionCheck([this](const std::vector<int16_t>& grid) { return gridMatchesClues(grid, clues_); });
        driver.setNeighbourSolution([this](const std::vector<int16_t>& grid) { return switchedSolution(grid, clues_); });
        if (options_.seekSolutions)
            driver.setSolutionSeek([this] {
                // The seek binds arrays of its own: the trials' are bound again after it.
                const int64_t seekStart = nowNanoseconds();
                SolutionCountWatch watch;
                seekSolutions(clues_, grid_, &watch);
                bind();
                seekNanoseconds_ += nowNanoseconds() - seekStart;
                return std::move(watch.solutions);
            });
    }

    const int64_t start = nowNanoseconds();
    int64_t hookNanoseconds = 0;

    bind();

    quietFlag_ = options_.drawing ? 0 : -1;
    if (boundHook_) {
        const int64_t hookStart = nowNanoseconds();
        boundHook_();
        hookNanoseconds += nowNanoseconds() - hookStart;
    }
    ZeroInit();

    for (;;) {
        driver.techniquePass();
        ++report.passes;
        if (passHook_) {
            const int64_t hookStart = nowNanoseconds();
            passHook_();
            hookNanoseconds += nowNanoseconds() - hookStart;
        }
        // Drawn pictures always have a solution; clues from a file need not.
        if (contradictionFlag_ != 0) {
            report.verdict = VerificationVerdict::Contradictory;
            break;
        }
        if (driver.stopRequested()) {
            report.verdict = VerificationVerdict::Stopped;
            break;
        }
        if (driver.allLinesComplete()) {
            report.verdict = driver.decisions() > 0 ? VerificationVerdict::SolvedWithTrials
                                                    : VerificationVerdict::SolvedByLines;
            break;
        }
        // A pass that changed cells is repeated before any search; only a pass that changes
        // nothing reaches the search.
        if (changedFlag_ != 0)
            continue;
        if (!options_.useContradiction) {
            report.verdict = VerificationVerdict::NeedsTrials;
            break;
        }
        const SolverDriver::SearchOutcome outcome = driver.contradictionSearch();
        // Failed covers both no decidable cell and giving up (budget or two solutions);
        // report.gaveUp separates them.
        if (outcome == SolverDriver::SearchOutcome::Failed) {
            report.verdict = VerificationVerdict::NotSolvable;
            break;
        }
        if (driver.stopRequested()) {
            report.verdict = VerificationVerdict::Stopped;
            break;
        }
    }

    // The seek runs inside the driver's calls, so it stays included here and is also reported
    // alone as seekNanoseconds.
    report.solverNanoseconds =
        nowNanoseconds() - start - hookNanoseconds - driver.callbackNanoseconds();
    report.trials = driver.trials();
    report.gaveUp = report.verdict == VerificationVerdict::NotSolvable && driver.gaveUp();
    report.cellsByTrials = driver.decisions();
    report.solutionsFound = driver.solutionsFound();
    report.solutionsBySeek = driver.solutionsBySeek();
    report.seekNanoseconds = seekNanoseconds_;
    int64_t decided = 0;
    for (int16_t v : grid_)
        decided += v != 0;
    // Cells not decided by trials count as decided by passes: 100 decided cells with 3 trial
    // decisions give 97.
    report.cellsByPasses = decided - report.cellsByTrials;
    // Only solved verdicts are checked against the clues; any other verdict reports false.
    report.gridMatchesClues = isSolved(report.verdict) && gridMatchesClues(grid_, clues_);
    running_ = false;
    return report;
}

} // namespace zem
