// Starts of each clue as a word of offsets from its packed start. Going from clue j - 1 to clue j,
// the cells between them are the gap j; in gap j's word, bit u is cell P_j - 1 + u: the cell after
// clue j - 1 when it starts at offset u, and the cell before clue j when it starts there. The
// starts of clue j that fit with the clues before it are those reached from a fitting start of
// clue j - 1 over open gap cells (a carry upwards), where clue j itself fits; those that also fit
// with the clues after it are reached the same way downwards from the end.
#include "solver/slack_words.h"

#include "solver/line_words.h"

#include <algorithm>

namespace zem::solver {
namespace {

inline uint64_t low(int32_t count)
{
    return count >= 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1;
}

// Bits of cells [pos, pos + 64).
inline uint64_t bitsAt(const uint64_t* a, int32_t pos)
{
    const int32_t b = pos + 64;
    const int32_t q = b >> 6;
    return uint64_t(((Word128(a[q + 1]) << 64) | a[q]) >> (b & 63));
}

inline void orAt(uint64_t* a, int32_t pos, uint64_t x)
{
    const int32_t b = pos + 64;
    const int32_t q = b >> 6, r = b & 63;
    a[q] |= x << r;
    if (r != 0)
        a[q + 1] |= x >> (64 - r);
}

inline void setRange(uint64_t* a, int32_t from, int32_t to)
{
    for (int32_t pos = from; pos < to; pos += 64)
        orAt(a, pos, low(to - pos));
}

inline bool anyIn(const uint64_t* a, int32_t from, int32_t to)
{
    for (int32_t pos = from; pos < to; pos += 64)
        if (bitsAt(a, pos) & low(to - pos))
            return true;
    return false;
}

// Every position reached from a seed by steps i + 1 -> i where `pass` has bit i.
inline uint64_t carriedDown(uint64_t seeds, uint64_t pass)
{
    return reversed64(carried<uint64_t>(reversed64(seeds), reversed64(pass)));
}

// Bit t (0 <= t <= s): clue c starting at cell p + t would cover a white cell.
inline uint64_t coversWhite(const uint64_t* white, int32_t p, int32_t c, int32_t s)
{
    if (c <= s) { // the cells [p, p + s + c) fit 128 bits: smear each white over the c starts it bars
        Word128 w = (Word128(bitsAt(white, p + 64)) << 64) | bitsAt(white, p);
        w &= lowBits<Word128>(s + c);
        for (int32_t done = 1; done < c;) {
            const int32_t step = std::min(done, c - done);
            w |= w >> step;
            done += step;
        }
        return uint64_t(w);
    }
    // A longer clue covers [p + s, p + c) at every start; a white before that bars the starts up
    // to it, one after it the starts past it.
    if (anyIn(white, p + s, p + c))
        return ~uint64_t(0);
    uint64_t bars = 0;
    if (const uint64_t before = bitsAt(white, p) & low(s))
        bars |= low(64 - __builtin_clzll(before));
    if (const uint64_t after = bitsAt(white, p + c) & low(s))
        bars |= ~low(__builtin_ctzll(after) + 1);
    return bars;
}

} // namespace

bool slackSettle(const uint64_t* notBlack, const uint64_t* white, int32_t n, const int32_t* clue, int32_t k,
                 int32_t slack, uint64_t* canBlack, uint64_t* canWhite, uint64_t* work)
{
    const int32_t limbs = slackLimbs(n);
    std::fill(canBlack, canBlack + limbs, uint64_t(0));
    std::fill(canWhite, canWhite + limbs, uint64_t(0));
    const int32_t s = slack;
    const uint64_t all = low(s + 1);
    uint64_t* fits = work;             // fits[j]: starts of clue j that fit with the clues before it
    uint64_t* gaps = work + k + 1;     // gaps[j]: gap j's cells that are not black
    uint64_t* reached = work + 2 * k + 2; // reached[j]: gap j's cells that the clues before it leave open
    // Before the first clue stands a clue that ends at offset 0 (cell -1, white).
    uint64_t reach = 1;
    int32_t p = 0;
    for (int32_t j = 0; j < k; ++j) {
        const int32_t c = clue[j];
        const uint64_t gap = bitsAt(notBlack, p - 1) & all;
        const uint64_t sits = gap & bitsAt(notBlack, p + c) & ~coversWhite(white, p, c, s);
        reached[j] = carried<uint64_t>(reach & gap, gap);
        reach = reached[j] & sits;
        fits[j] = reach;
        gaps[j] = gap;
        p += c + 1;
    }
    // After the last clue stands one that starts at offset s (cell n, white).
    gaps[k] = bitsAt(notBlack, p - 1) & all;
    reached[k] = carried<uint64_t>(reach & gaps[k], gaps[k]);
    if (((reached[k] >> s) & 1) == 0)
        return false;
    uint64_t next = uint64_t(1) << s; // the starts of clue j that fit both ways
    for (int32_t j = k; j >= 0; --j) {
        const uint64_t gap = gaps[j];
        const uint64_t down = carriedDown(next & gap, gap);
        const uint64_t starts = j > 0 ? fits[j - 1] & down : 1; // of clue j - 1
        if (starts == 0) // cannot happen once the end is reached
            return false;
        // A cell of the gap is white in an arrangement when the clues before it reach it and
        // the clues after it can start from it.
        orAt(canWhite, p - 1, reached[j] & down);
        if (j == 0)
            break;
        const int32_t c = clue[j - 1];
        p -= c + 1;
        if (c > s) { // starts at most s apart: their cells run without a break
            setRange(canBlack, p + __builtin_ctzll(starts), p + 63 - __builtin_clzll(starts) + c);
        } else {
            const Word128 cells = smeared<Word128>(Word128(starts), c);
            orAt(canBlack, p, uint64_t(cells));
            orAt(canBlack, p + 64, uint64_t(cells >> 64));
        }
        next = starts;
    }
    return true;
}

} // namespace zem::solver
