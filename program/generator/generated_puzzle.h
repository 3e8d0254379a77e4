// A generated puzzle as the game keeps it: its title (size, difficulty and seed, so that a
// player can pass the seed on), its puzzle model and file, and its ".non" text. Used by the
// in-game dialog and by zemgen.
#pragma once

#include "generator/puzzle_generator.h"
#include "puzzle/puzzle_model.h"

#include <QByteArray>
#include <QString>

namespace zem::gen {

// "ランダム問題 30×30 激難 シード:K7Q2M9XA"
QString generatedPuzzleTitle(const GeneratedPuzzle& puzzle);
// The file name a generated puzzle is kept under: "random-30x30-4-K7Q2M9XA.pz3". The same
// request always names the same file, so playing a seed again finds its records.
QString generatedPuzzleFileName(const GenerationRequest& request);
// The puzzle level (1 ... 5) written into the file: the game's level rule on its grade.
int32_t generatedPuzzleLevel(const GeneratedPuzzle& puzzle);

// A new, unplayed puzzle of the picture: clues, solution, title as its hint comment, level.
PuzzleModel generatedPuzzleModel(const GeneratedPuzzle& puzzle);
// The bytes of its ".pz3" file (empty progress, empty hall of fame).
QByteArray generatedPuzzleBytes(const GeneratedPuzzle& puzzle);
// The clues in Steve Simpson's ".non" text, with the picture as its goal line.
QByteArray generatedPuzzleNonText(const GeneratedPuzzle& puzzle);

// Puts the puzzle's file into `folder` (made when missing) and sets `path` to it. A file of the
// same name that already holds these clues is kept as it is, with the player's progress and
// records; anything else there is replaced. False with a message in `error`.
bool placeGeneratedPuzzle(const QString& folder, const GeneratedPuzzle& puzzle, QString& path, QString& error);

// Writes bytes to path whole (the previous file survives a failed write). Returns false with the
// file error's message in `error`. With `syncLater`, the write does not wait for the disk: the
// caller syncs the batch once it is written (syncGeneratedFiles).
bool saveGeneratedFile(const QString& path, const QByteArray& bytes, QString& error, bool syncLater = false);
bool syncGeneratedFiles(const QStringList& paths, QString& error);

} // namespace zem::gen
