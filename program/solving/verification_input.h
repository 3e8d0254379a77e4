// What the verifier needs from a puzzle file of any kind the program reads: the clue
// lists packed as the verification takes them and, when the file carries one, the
// black-and-white solution to check the solver's cells against.
#pragma once

#include "solving/clue_derivation.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zem {

struct VerificationInput {
    DerivedClues clues;
    std::vector<int8_t> solution; // height x width, 1 black, 0 white; empty when none
    QString title;
};

// Reads a ".pz3", ".non" or ".xml" file. A ".pz3" file's SolutionGrid counts as the
// solution only when it is a black-and-white picture whose clues are the file's clues.
bool loadVerificationInput(const QString& path, VerificationInput& out, QString* error);

// The solution as the clues' own picture when they agree, else empty.
std::vector<int8_t> usableSolution(const DerivedClues& clues, const std::vector<int8_t>& picture);

} // namespace zem
