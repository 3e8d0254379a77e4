// Turns the bundled set sources into the files the game reads: for each set a folder holding
// base + "###.ps3" (current number 1) and base + "001.pz3" ... written as new, unplayed puzzles.
#pragma once

#include "picture_source.h"

#include "puzzle/puzzle_model.h"

namespace zem::content {

// The model of one bundled puzzle: clues derived from the picture, its colour picture (or the
// picture) as its solution, its texts and level, nothing played.
PuzzleModel ModelForPicture(const SourcePicture& picture);

// Writes every set into outRoot/<set folder>/, replacing puzzle and set files left there by
// an earlier build, and removes the set folders of sets no longer in the sources. Returns
// false with `error` set on the first failure.
bool WriteSets(const std::vector<SourceSet>& sets, const QString& outRoot, QString& error);

} // namespace zem::content
