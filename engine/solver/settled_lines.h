// What the complete line pass wrote on short lines, kept by line and cells: a trial or a probe
// meets the same line in the same cells again and again (four visits in five on a domino
// puzzle's count), and the pass' result depends on nothing else, so a kept one is written back
// instead of working the tables out anew.
#pragma once

#include <cstdint>

namespace zem::solver {

// Lines of up to this many cells are kept (their cells fit one word).
constexpr int32_t kLongestSettledLine = 62;

struct SettledKey {
    uint64_t line = 0;  // binding generation, line length, axis and index
    uint64_t clues = 0; // a digest of the line's clues, against clues changed in place
    uint64_t black = 0; // the line's cells when the pass settled it (bit i = cell i)
    uint64_t white = 0;
};

struct SettledResult {
    uint64_t forcedBlack = 0; // the cells the pass wrote
    uint64_t forcedWhite = 0;
    bool noFit = false; // no arrangement fitted: the pass raised a contradiction, writing nothing
};

// The kept result for the key; false when none is kept.
bool findSettled(const SettledKey& key, SettledResult& result);
// Keeps a result, over whatever was kept in its place.
void keepSettled(const SettledKey& key, const SettledResult& result);

} // namespace zem::solver
