// The puzzle verification without its window: derives nothing itself, but takes clue
// lists, solves them from scratch with the solver driver and tells whether they make a
// puzzle (exactly one solution, found by line logic, or by line logic and trials).
// The drawing editor runs it on screen; zemsolve, the tests and the benchmarks run it
// without drawing.
#pragma once

#include "solving/clue_derivation.h"
#include "solving/solver_driver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QString; // the message texts below are the game's (verification_text.cpp)

namespace zem {

enum class VerificationVerdict {
    SolvedByLines,   // line logic alone completed the grid
    SolvedWithTrials,// line logic with trials by contradiction completed it
    NeedsTrials,     // line logic got stuck and trials were not allowed
    NotSolvable,     // even trials decide no further cell: several solutions, or deeper reasoning needed
    Contradictory,   // the clues contradict themselves: they have no solution at all
    Stopped,         // the stop request ended the run
};

inline bool isSolved(VerificationVerdict v)
{
    return v == VerificationVerdict::SolvedByLines || v == VerificationVerdict::SolvedWithTrials;
}

struct VerificationOptions {
    bool useContradiction = true; // trials allowed
    bool drawing = false;         // draw cells and the trial highlight (the window has bound a target)
    int32_t cellSize = 20;        // bound with the grid; matters only when drawing
    uint64_t workLimit = SolverDriver::kDefaultWorkLimit; // bound on the search's work; 0: none
    // Whether the passes outside trials run the eight techniques before the complete line pass,
    // as the drawing editor shows them. Without them every pass settles with the complete pass
    // alone: the same cells, trials and verdict, in a fraction of the time, but nothing is
    // known of which technique found what. A drawing run always uses the techniques.
    bool techniques = true;
    // Whether the trials keep the complete pictures they reach and end the search as soon as two
    // different ones prove several solutions (the verdict is the same, reached sooner). A drawing
    // run always shows the whole search.
    bool stopAtTwoSolutions = true;
    // With stopAtTwoSolutions: once the trials have run a while without deciding a cell, a short
    // search guided by the rows' and columns' beliefs looks for two different solutions
    // (solution_count.h, seekSolutions); two found end the search as the trials' own would, the
    // trials left unrun. Trials that keep deciding never pay for it.
    bool seekSolutions = true;
};

struct VerificationReport {
    VerificationVerdict verdict = VerificationVerdict::Stopped;
    int64_t cellsByPasses = 0;  // cells determined by ZeroInit and the technique passes
    int64_t cellsByTrials = 0;  // cells decided by contradiction
    int64_t trials = 0;         // trials run
    int64_t passes = 0;         // technique passes outside trials
    int64_t solverNanoseconds = 0; // time inside the run, without the window's callbacks
    // For a solved grid: whether every row and column of the final grid matches its clues
    // (checked independently of the engine).
    bool gridMatchesClues = false;
    // NotSolvable because the search spent its bounded work, not because it ran out of cells.
    bool gaveUp = false;
    // Solutions the trials reached (height x width, -1 black, 1 white), each checked against the
    // clues: two of them (they differ) prove a NotSolvable verdict to be several solutions.
    std::vector<std::vector<int16_t>> solutionsFound;
    bool severalSolutions() const { return solutionsFound.size() >= 2; }
    // The two solutions came from the search for them among the trials (the trials left are not run).
    bool solutionsBySeek = false;
    int64_t seekNanoseconds = 0; // time in that search (part of solverNanoseconds)
};

class Verification {
public:
    explicit Verification(SearchMemory& memory);
    ~Verification();

    // The clues to solve; copied. Width and height at least 1.
    void setClues(const DerivedClues& clues);
    const DerivedClues& clues() const { return clues_; }

    VerificationOptions& options() { return options_; }

    // Inside trials: lets the window process pending events (its stop command).
    void setEventPump(std::function<void()> pump) { eventPump_ = std::move(pump); }
    // When the search fails (the window shows "パズルとして成立しませんでした。").
    void setFailureHandler(std::function<void()> handler) { failureHandler_ = std::move(handler); }
    // After the engine has been bound to the new arrays and before ZeroInit: the window
    // clears its drawing area and shows the empty grid there (NormalReDraw).
    void setBoundHook(std::function<void()> hook) { boundHook_ = std::move(hook); }
    // After every technique pass outside trials: the window shows what the pass drew.
    void setPassHook(std::function<void()> hook) { passHook_ = std::move(hook); }

    // Runs the verification to its end. Binds the engine to this object's arrays, which
    // stay allocated (and bound) until the next run or destruction.
    VerificationReport run();

    // The stop command: ends a running verification at its next check.
    void requestStop();
    bool running() const { return running_; }

    // The grid the solver worked on (height x width): after a run, the cells decided.
    const std::vector<int16_t>& grid() const { return grid_; }
    // The driver of the current or last run (null before the first run).
    const SolverDriver* driver() const { return driver_.get(); }

private:
    // Binds the engine to this object's arrays.
    void bind();

    SearchMemory& memory_;
    DerivedClues clues_;
    VerificationOptions options_;
    std::function<void()> eventPump_;
    std::function<void()> failureHandler_;
    std::function<void()> boundHook_;
    std::function<void()> passHook_;
    bool running_ = false;
    bool stopBeforeDriver_ = false;

    std::vector<int16_t> grid_;
    std::vector<int16_t> shadow_;
    std::vector<int16_t> rowClues_;
    std::vector<int16_t> columnClues_;
    std::vector<int16_t> rowFlags_, columnFlags_;
    std::vector<int16_t> rowShadowFlags_, columnShadowFlags_;
    int32_t quietFlag_ = 0;
    int32_t changedFlag_ = 0;
    int32_t contradictionFlag_ = 0;
    int64_t seekNanoseconds_ = 0; // the run's time in the search for two solutions
    std::unique_ptr<SolverDriver> driver_;
};

// Whether a complete grid (black -1, anything else white) agrees with the clues.
bool gridMatchesClues(const std::vector<int16_t>& grid, const DerivedClues& clues);

// The message texts of the verification (CR line breaks as the message box shows them).
QString verificationSuccessText(const DerivedClues& clues);
QString verificationFailureText(VerificationVerdict verdict);

} // namespace zem
