// Opening and saving the program-wide puzzle: ReadPuzzle and WritePuzzle with their messages.
// The byte format itself is in puzzle_format.h.
#pragma once

#include "puzzle/puzzle_format.h"

#include <QString>

#include <functional>

namespace zem {

// Opens a puzzle file (".pz3") or a puzzle-set file (".ps3", which opens the set's current
// puzzle) into puzzle(). Returns true when it FAILED; every failure has been reported.
// The file kind is told by the last three characters of the path, in any case. Puzzles from
// elsewhere (".non", ".xml", puzzle_import.h) open as new puzzles whose PuzzlePath is the same
// path ending in ".pz3"; a malformed one is reported with its line or element.
// On success: the whole puzzle is replaced, PuzzlePath is the puzzle file read, SetPosition
// says whether it came through a set, PuzzleChanged is false and the title is set; the caller
// then starts play (and binds the engine again: the arrays were reallocated).
// On failure the model's puzzle, PuzzlePath included, is left as it was; for a damaged or
// unreadable file the return-to-main-menu hook runs first (not for a wrong file kind or bad
// dimensions). Only regular files are read.
// A set file whose count is outside 1 .. 999 is refused. `setNumber` > 0 opens that puzzle of
// a set instead of the number the set file holds (the file may not have been rewritten).
// An import's ".pz3" never replaces an existing file (ChooseImportTarget, puzzle_import.h).
[[nodiscard]] bool ReadPuzzle(const QString& path, int32_t setNumber = 0);

// Saves the open puzzle to PuzzlePath with WritePuzzle. The first save of an imported puzzle
// creates its ".pz3", taking the next free name if a file of that name appeared meanwhile, and
// sets *createdPath to where it went (untouched otherwise).
bool SaveOpenPuzzle(const PuzzleWriteArgs& args, QString* createdPath = nullptr);

// Saves the model to `path` with the writer's arguments (see PuzzleWriteArgs). Returns true on
// success. A path not ending in "pz3" returns false without writing or reporting anything;
// a failed write is reported through FileErrorReport and leaves any previous file unchanged.
// The model is never changed.
bool WritePuzzle(const QString& path, const PuzzleWriteArgs& args);
// The same with the argument order of the original routine.
bool WritePuzzle(const QString& path, bool isNew, GridRef cells, GridRef solution, const int16_t* rowMarks,
                 const int16_t* columnMarks, int32_t level, int16_t authorIsMaker, int32_t startTick,
                 int playerNumber);

// What ReadPuzzle calls to return to the main menu before it reports a damaged file.
// The play window installs its own; the default resets the model and sets AppMode 0.
// An empty function restores the default.
void SetReturnToMainMenuHook(std::function<void()> hook);
// The clock WritePuzzle uses for ElapsedTime (default TickCount); tests install a fixed one.
void SetPuzzleClock(std::function<int32_t()> clock);

} // namespace zem
