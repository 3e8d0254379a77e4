// The program side of the line solver: technique passes, and the search by trial and
// contradiction over single cells ("背理法"). Plain C++ without widgets: the window that
// runs it supplies an event pump and reacts to the outcome.
//
// The driver works on arrays that its caller owns and has bound to the engine (cell
// array, ShadowGrid, clues, LineFlags and the three flags); it keeps only the search
// bookkeeping. Every cell it decides is forced by the clues: a trial assumes one cell,
// runs the techniques until they settle and is undone; only a trial that ends in a
// contradiction decides the cell, to the opposite value.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

// The caller's arrays, already bound to the engine. All pointers stay valid for the
// driver's life.
struct SolverArrays {
    int32_t width = 0;
    int32_t height = 0;
    int16_t* cells = nullptr;             // the bound cell array, height x width
    int16_t* rowFlags = nullptr;          // bound row LineFlags (height)
    int16_t* columnFlags = nullptr;       // bound column LineFlags (width)
    int16_t* rowShadowFlags = nullptr;    // copies taken with the snapshot (height)
    int16_t* columnShadowFlags = nullptr; // (width)
    int32_t* quietFlag = nullptr;         // the three bound flags
    int32_t* changedFlag = nullptr;
    int32_t* contradictionFlag = nullptr;
};

// Search memory that outlives one verification: the drawing editor keeps it for the
// life of its window, so the black trials of the next verification start where the
// last one stopped.
struct SearchMemory {
    int blackStep = 0; // 0 when the window is created; 1 ... 7 afterwards
};

// One pass of line logic: the eight techniques in their order, then the complete line pass
// on the lines they left unchanged. Stops at a contradiction.
void linePass(const int32_t* contradictionFlag);

class SolverDriver {
public:
    enum class SearchOutcome {
        Decided, // one cell was decided by contradiction
        Failed,  // no cell can be decided this way; StopRequested is set
        Stopped, // StopRequested was found set
    };

    SolverDriver(const SolverArrays& arrays, SearchMemory& memory);

    // Whether passes and decisions draw their cells (QuietFlag 0) and trials show the
    // highlight of their cell. Without drawing every pass runs with QuietFlag -1 and
    // nothing is drawn at all, which is what a run without a window needs.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }

    // Whether a technique pass runs the eight techniques before the complete line pass (the
    // default), or settles with the complete pass alone. Both end at the same cells (the fixed
    // point of line logic), so trials and decisions are the same; only the per-technique
    // statistics differ, and a drawing run shows the techniques' steps.
    void setTechniques(bool techniques) { techniques_ = techniques; }
    bool techniques() const { return techniques_; }
    // Called at the start of every iteration inside a trial: where the window lets
    // pending events (its stop command) through.
    void setEventPump(std::function<void()> pump) { eventPump_ = std::move(pump); }
    // Called once when the search fails, before StopRequested is set (the window shows
    // "パズルとして成立しませんでした。").
    void setFailureHandler(std::function<void()> handler) { failureHandler_ = std::move(handler); }

    // Prepares a new verification: WhiteMode 1, StopRequested cleared, both mark arrays
    // empty, DecidedSinceReset cleared, counters zero. BlackStep is kept.
    void reset();

    void requestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

    // One pass of the eight techniques on the whole grid, then the complete line pass (or the
    // complete pass alone to its end, see setTechniques).
    void techniquePass();
    // Every row and every column LineFlag is -1.
    bool allLinesComplete() const;

    // One trial of cell (x, y) as value (-1 black, 1 white). The caller has taken the
    // snapshot before and restores it after (MotoMoto). Returns true when the trial
    // ended in a contradiction.
    bool tryCell(int32_t x, int32_t y, int32_t value);

    // Decides at most one cell by contradiction and returns.
    SearchOutcome contradictionSearch();

    // Bookkeeping, readable by the window and by tests.
    int blackStep() const { return memory_.blackStep; }
    int whiteMode() const { return whiteMode_; }
    bool decidedSinceReset() const { return decidedSinceReset_; }
    const std::vector<int16_t>& impliedBlackMarks() const { return impliedBlackMarks_; }
    const std::vector<int16_t>& triedMarks() const { return triedMarks_; }
    bool scanDone(int index) const { return scanDone_[index] != 0; }

    // Counters since reset().
    int64_t trials() const { return trials_; }
    int64_t decisions() const { return decisions_; }
    // Time spent in the event pump and the failure handler, to subtract from a run's
    // wall-clock time.
    int64_t callbackNanoseconds() const { return callbackNanoseconds_; }

    // Bound on the work of the search (cells of the lines the solver visits, counted from
    // reset()); 0: none. Past it the search gives up: it fails as when no cell can be decided,
    // and gaveUp() tells the two apart.
    void setWorkLimit(uint64_t cells) { workLimit_ = cells; }
    uint64_t workLimit() const { return workLimit_; }
    bool gaveUp() const { return gaveUp_; }

    // Complete pictures that trials reach without a contradiction are solutions of the clues
    // (once `check` confirms them): with a checker set, the search keeps the first two that
    // differ and, when it has them, ends as failed at once, since no cell on which they differ
    // can ever be decided. A drawing run shows the whole search and sets none.
    void setSolutionCheck(std::function<bool(const std::vector<int16_t>&)> check) { solutionCheck_ = std::move(check); }
    // With a checker set: a second solution next to the first one kept (empty when none is
    // found), asked once the first is kept; a checked one ends the search as two found would.
    void setNeighbourSolution(std::function<std::vector<int16_t>(const std::vector<int16_t>&)> neighbour)
    {
        neighbourSolution_ = std::move(neighbour);
    }
    // Quick descents for complete pictures: from the current cells, the first
    // open cell is set (black on the first descent; on the second, against the picture the first
    // reached) and line logic settles, again and again until the grid is complete or a cell
    // contradicts both ways; then everything is undone. The pictures reached are kept as the
    // trials keep theirs (a checker must be set), so clues with several solutions that differ
    // widely are told apart without further trials, and a later trial that completes a picture
    // different from the first ends the search at once. Decides no cell. With a checker set, the
    // search descends once by itself, when as many trials in a row as there were open cells
    // decided nothing: puzzles whose trials keep deciding never pay for it.
    void descend(int descents = 2);
    int64_t descentSteps() const { return descentSteps_; }

    // With a checker set: a search for solutions of the clues from the current cells, asked once,
    // between two trials, when kSeekAfterFruitless trials in a row decided nothing and the search
    // was entered with kSeekMinOpenCells open cells or more. Puzzles that trials solve decide a cell
    // every few trials and never ask it; clues with several solutions keep failing for thousands of
    // trials, and their two solutions are found far sooner this way (with fewer open cells the
    // trials end before the search would pay for itself). What it returns is checked and kept as
    // the trials keep theirs.
    void setSolutionSeek(std::function<std::vector<std::vector<int16_t>>()> seek) { solutionSeek_ = std::move(seek); }
    static constexpr int64_t kSeekAfterFruitless = 16;
    static constexpr int64_t kSeekMinOpenCells = 64;
    // Whether the seek was asked since reset(), and whether the two solutions kept came from it.
    bool seekAsked() const { return seekAsked_; }
    bool solutionsBySeek() const { return solutionsBySeek_; }

    // The solutions kept (at most two, different from each other).
    const std::vector<std::vector<int16_t>>& solutionsFound() const { return solutionsFound_; }
    bool twoSolutionsFound() const { return solutionsFound_.size() >= 2; }

    // Test hook: lets the search be entered at a chosen WhiteMode.
    void setWhiteModeForTest(int mode) { whiteMode_ = mode; }

private:
    enum class Pick { First, Last };
    struct Scan {
        bool rows;      // rows top to bottom (or bottom to top), else columns
        bool backwards; // lines in reverse order
        Pick pick;      // leftmost/topmost (First) or rightmost/bottommost (Last) cell
        int family;     // ScanDone index 1 ... 4
    };
    enum class TrialResult { Decided, Nothing, TwoSolutions };

    static const Scan kBlackSteps[8];
    static const Scan kWhiteModes[5];
    static const Scan kSweeps[4];

    int32_t lineCount(bool rows) const { return rows ? a_.height : a_.width; }
    bool lineOpen(bool rows, int32_t line) const;
    // Index of the chosen cell of a line that satisfies want(), or -1.
    template <typename Want>
    int32_t pickCell(bool rows, int32_t line, Pick pick, Want want) const;
    TrialResult trialAndDecision(int32_t cell, int32_t value);
    // Keeps the complete picture a trial has reached when it is a new solution.
    void keepSolution();
    // Keeps `grid` when it is a solution different from the one kept.
    void keepGrid(std::vector<int16_t> grid);
    bool overBudget();
    SearchOutcome giveUp();
    void pump();
    void fail();

    SolverArrays a_;
    SearchMemory& memory_;
    bool drawing_ = false;
    bool techniques_ = true;
    std::function<void()> eventPump_;
    std::function<void()> failureHandler_;

    std::vector<int16_t> impliedBlackMarks_;
    std::vector<int16_t> triedMarks_;
    int16_t scanDone_[5] = {};
    int whiteMode_ = 1;
    bool runCompletion_ = false;
    bool decidedSinceReset_ = false;
    bool stopRequested_ = false;

    int64_t trials_ = 0;
    int64_t decisions_ = 0;
    int64_t callbackNanoseconds_ = 0;

    std::function<bool(const std::vector<int16_t>&)> solutionCheck_;
    std::function<std::vector<int16_t>(const std::vector<int16_t>&)> neighbourSolution_;
    std::vector<std::vector<int16_t>> solutionsFound_;
    std::function<std::vector<std::vector<int16_t>>()> solutionSeek_;
    bool seekAsked_ = false;       // since reset()
    bool solutionsBySeek_ = false;
    bool trialCompleted_ = false; // the last trial ended in a complete picture
    int64_t descentSteps_ = 0;    // cells set by descend()
    bool descended_ = false;      // the search has descended by itself
    int64_t fruitlessTrials_ = 0; // trials since the last decision
    int64_t openCells_ = 0;       // open cells when the search was last entered

    uint64_t workLimit_ = kDefaultWorkLimit;
    uint64_t workStart_ = 0;
    bool gaveUp_ = false;

public:
    // The default bound: enough for every published puzzle that single-cell trials solve
    // (they stay far below it: a 100 x 100 picture that needs 40 000 trials spends some 10
    // million cells), small enough that no input keeps the search busy for more than a second
    // or two.
    static constexpr uint64_t kDefaultWorkLimit = 100'000'000;
};

} // namespace zem
