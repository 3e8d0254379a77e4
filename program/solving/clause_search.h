// A verdict on clue lists by a search that learns from its contradictions: every line's clue
// becomes boolean variables for where each of its runs may start (in order, with a gap between
// runs), tied to the line's cells, and a conflict-driven clause-learning satisfiability solver
// looks for a grid that fits every line, trying first the cells that belief propagation between
// rows and columns is confident of. After a first solution, a clause
// that asks for a grid different from it in some cell is added and the search goes on: none means
// the solution is unique, another is a second solution. The probing count
// (solution_count.h) tells small puzzles apart faster; this search is what decides big random
// grids, where line logic decides little and probing has too many cells to choose from.
#pragma once

#include "solving/clue_derivation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

enum class ClauseVerdict {
    Unique,   // exactly one solution
    Several,  // two different solutions found (both kept)
    None,     // the clues have no solution
    Unknown,  // the search reached its bound, was stopped, or the grid is too large to encode
};

struct ClauseSearchResult {
    ClauseVerdict verdict = ClauseVerdict::Unknown;
    // The solutions found (height x width, -1 black, 1 white): one for Unique, two for Several;
    // an Unknown verdict may hold one (the clues have at least that one).
    std::vector<std::vector<int16_t>> solutions;
    int64_t conflicts = 0;    // contradictions met (each teaches the solver a clause)
    int64_t variables = 0;    // cells and run starts encoded
    int64_t clauses = 0;      // clauses of the encoding, without the learnt ones
    int64_t conflictBound = 0; // the bound the search ran with (0: none)
    bool fromKnownSolution = false; // the known solution stood in for the first search
    bool gaveUp = false;      // Unknown because the bound on conflicts was reached
    bool stopped = false;     // Unknown because the watcher asked to stop
    bool tooLarge = false;    // Unknown because the encoding would pass the bound on its variables
};

// The default bound on a search's conflicts (both solver calls together) does not depend on the
// machine's speed but on the encoding's size: a conflict costs about a sweep over the variables
// (some 0.6 to 0.8 ms on a 100 x 100 random grid of 140 000 variables), so this much work divided
// by the variables, at most kClauseSearchConflicts and at least kClauseSearchFewestConflicts, ends
// a search that finds nothing after a similar time at most sizes (about 10 700 conflicts at
// 100 x 100, some 8 s). Random pictures of 75 x 75 need a few hundred.
constexpr int64_t kClauseSearchWork = 1'500'000'000;
constexpr int64_t kClauseSearchConflicts = 200'000;
constexpr int64_t kClauseSearchFewestConflicts = 1'000;
int64_t clauseSearchConflictBound(int64_t variables);

// Past this many variables (cells and the run starts the known cells leave open) the encoding is
// not built: the solver holds some 500 bytes per variable (1.35 GB for the 2.6 million of a
// 400 x 400 picture at 70 % that line logic leaves open), so this bounds its memory near 1.5 GB.
// Random pictures of 200 x 200 at 50 % need about a million; a grid past the bound gives up at once.
constexpr int64_t kClauseSearchMaxVariables = 3'000'000;

// From this many cells on (50 x 50) a verdict tries the clause search before the probing count:
// on big grids that line logic leaves open, probing has too many cells to choose from and the count
// ends at its bound.
constexpr int64_t kClauseSearchFirstCells = 2500;

struct ClauseSearchOptions {
    int64_t conflictLimit = -1; // -1: clauseSearchConflictBound of the encoding; 0: no bound
    // Whether the first solver calls assume the cells the line beliefs (line_beliefs.h) are
    // confident of; without them the search learns from the clues alone, which on big random
    // grids takes far longer.
    bool guided = true;
    // A grid known to satisfy the clues (the drawing's own picture, the solution a puzzle file
    // carries): the search then only looks for a different one, which is far easier than
    // finding a first. Ignored unless it satisfies the clues and agrees with `start`.
    std::vector<int16_t> knownSolution;
    // Past this many variables (cells and run starts left open by `start`) the encoding is not
    // built and the search ends Unknown and tooLarge at once.
    int64_t maxVariables = kClauseSearchMaxVariables;
    // Asked now and then while the solver runs (at most every few milliseconds) with the
    // conflicts so far; false stops the search, which then ends Unknown.
    std::function<bool(int64_t conflicts)> keepGoing;
};

// Decides whether `clues` have no, one or several solutions, starting from `start` (cells known to
// hold in every solution, -1 black, 1 white, 0 open; empty = nothing known).
ClauseSearchResult clauseSearch(const DerivedClues& clues, const std::vector<int16_t>& start = {},
                                const ClauseSearchOptions& options = {});

} // namespace zem
