// The complete line pass for a segment of more than one word whose clues leave little room: with the clues packed
// from the left, clue j starts at P_j; in every arrangement it starts at P_j + t with
// 0 <= t <= slack, and t never falls from one clue to the next. With a slack of at most 63 the
// starts of each clue are one 64-bit word, so a segment of any length costs a few word operations
// per clue instead of its slack per clue.
#pragma once

#include <cstdint>

namespace zem::solver {

constexpr int32_t kMostSlackInWord = 63;

// Cell bits of a segment of n cells: bit pos + 64 of the limbs for cell pos, so that the cells
// just outside it can be read too (as white). slackLimbs(n) limbs hold a segment and its margins.
inline int32_t slackLimbs(int32_t n)
{
    return n / 64 + 6;
}

// For the cells [0, n) given as notBlack and white bits (the margins outside them white and not
// black) and the k >= 1 clues from `clue` with the given slack (0 ... kMostSlackInWord): the cells
// that are black in some arrangement into canBlack, the cells that are white in some arrangement
// into canWhite (both laid out like the cells, cleared here). False when no arrangement fits.
// `work` holds 3 (k + 1) words.
bool slackSettle(const uint64_t* notBlack, const uint64_t* white, int32_t n, const int32_t* clue, int32_t k,
                 int32_t slack, uint64_t* canBlack, uint64_t* canWhite, uint64_t* work);

} // namespace zem::solver
