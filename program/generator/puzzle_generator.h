// Random puzzles that are proved and graded: from a size, a difficulty and a seed text, the
// generator grows a picture of connected shapes (a random field smoothed by cellular-automaton
// steps, sometimes mirrored left to right), proves that its clues have exactly one solution
// reachable by line logic (with trials only for the hardest difficulty), mends a picture that
// line logic leaves undecided at a few of its open cells (where two solutions differ, if
// ambiguous), and keeps it only when the grader puts it in the band asked for. One pass proves
// and grades: the grader's rounds of line deduction, when they complete the grid, are the
// proof; the game's search by trials runs only where they stop short, for the hardest
// difficulty. Plain C++ without widgets.
//
// The same size, difficulty and seed give the same puzzle everywhere: the random numbers are the
// generator's own, every bound on work counts solver steps (never time), and no floating point
// decides anything.
//
// Like the verification, generating binds the engine to arrays of its own: the caller binds the
// engine again before its next use, and never runs two generators at once.
#pragma once

#include "generator/grade_bands.h"
#include "solving/clue_derivation.h"
#include "solving/grade.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem::gen {

constexpr int32_t kMinSide = 5;
constexpr int32_t kMaxSide = 50;
constexpr size_t kMaxSeedLength = 24;

struct GenerationRequest {
    int32_t width = 15;
    int32_t height = 15;
    int difficulty = kDefaultDifficulty; // 1 ... 4
    std::string seed;                     // see normaliseSeed; empty: not allowed (draw one first)
};

enum class RequestProblem {
    None,
    BadSize,       // a side outside 5 ... 50
    BadDifficulty, // outside 1 ... 4
    EmptySeed,
    BadSeed,       // too long, or a character outside A-Z, a-z, 0-9, '-', '_'
};

// The seed as the generator uses it: surrounding spaces dropped, letters in upper case (a seed
// read aloud to a friend works whatever the case). Valid seeds are 1 ... 24 characters of
// A-Z, 0-9, '-' and '_'.
std::string normaliseSeed(const std::string& text);
RequestProblem checkRequest(const GenerationRequest& request);
// The message for a problem (UTF-8, as the game and zemgen show it); empty for None.
std::string requestProblemText(RequestProblem problem);

// A fresh seed of eight characters without look-alikes (no 0/O, 1/I), from the system's
// entropy source: what a request without a seed uses, printed so it can be given again.
std::string drawSeed();

// The grader, as the generator calls it on every proved picture's clues. `proof` is the game's
// grade as the proof measured it on the way (rounds of line deduction, and the trials where
// line logic stopped short), without the technique statistics.
using GradeFunction = std::function<GradeFigures(const DerivedClues&, const Grade& proof)>;

// What a caller watches while a puzzle is made. keepGoing is asked often (at least every few
// milliseconds of work): returning false stops the generation. progress reports the attempts
// made and the attempts allowed.
struct GenerationHooks {
    std::function<bool()> keepGoing;
    std::function<void(int attempt, int attemptsAllowed)> progress;
};

enum class GenerationStatus {
    Done,      // a proved puzzle of the difficulty asked for
    Cancelled, // keepGoing said stop
    GaveUp,    // no attempt within the bound gave such a puzzle (or the request is bad)
};

struct GeneratedPuzzle {
    GenerationStatus status = GenerationStatus::GaveUp;
    GenerationRequest request;      // with the seed normalised
    std::vector<int16_t> picture;   // height x width, row-major: -1 black, 1 white
    DerivedClues clues;
    GradeFigures grade;
    int attempts = 0;               // pictures tried, the kept one included
    int mendedCells = 0;            // cells of the kept picture changed after proving failed
};

// Attempts allowed for a request: more for small grids, whose attempts are cheap and whose
// hard grades are rare, and never fewer than 2000 (a hard 50 x 50 can take a thousand).
int attemptsAllowed(const GenerationRequest& request);

GeneratedPuzzle generatePuzzle(const GenerationRequest& request, const GradeFunction& grade,
                               const GenerationHooks& hooks = {});

// Pieces of the generator, for its tests and benchmarks.
namespace detail {
// The picture of one attempt before any proving (height x width, -1 black / 1 white), or an
// empty vector when the attempt's picture breaks the fill or blank-line rules.
std::vector<int16_t> attemptPicture(const GenerationRequest& request, int attempt);
// Whether a picture keeps the rules: fill 35 ... 65 %, no all-white row or column.
bool pictureAcceptable(const std::vector<int16_t>& picture, int32_t width, int32_t height);
} // namespace detail

} // namespace zem::gen
