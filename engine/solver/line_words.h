// Lines as bit words for the complete line pass (bit i = cell or position i): 64- and 128-bit
// integers for lines of up to 126 cells, and words of several 64-bit limbs for longer ones, with
// the few operations the pass needs written once for all of them.
#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zem::solver {

using Word128 = unsigned __int128;

// L limbs of 64 bits, the lowest first: a word for the table rows of a segment of up to
// 64 L - 2 cells.
template <int L>
struct Limbs {
    uint64_t limb[L];

    Limbs() = default;
    constexpr Limbs(uint64_t low) : limb{low} {} // the other limbs are zero

    friend Limbs operator&(const Limbs& a, const Limbs& b)
    {
        Limbs r;
        for (int i = 0; i < L; ++i)
            r.limb[i] = a.limb[i] & b.limb[i];
        return r;
    }
    friend Limbs operator|(const Limbs& a, const Limbs& b)
    {
        Limbs r;
        for (int i = 0; i < L; ++i)
            r.limb[i] = a.limb[i] | b.limb[i];
        return r;
    }
    friend Limbs operator^(const Limbs& a, const Limbs& b)
    {
        Limbs r;
        for (int i = 0; i < L; ++i)
            r.limb[i] = a.limb[i] ^ b.limb[i];
        return r;
    }
    Limbs operator~() const
    {
        Limbs r;
        for (int i = 0; i < L; ++i)
            r.limb[i] = ~limb[i];
        return r;
    }
    friend Limbs operator+(const Limbs& a, const Limbs& b)
    {
        Limbs r;
        unsigned long long carry = 0;
        for (int i = 0; i < L; ++i) {
            const uint64_t s = a.limb[i] + b.limb[i];
            const uint64_t t = s + carry;
            carry = (s < a.limb[i]) | (t < s);
            r.limb[i] = t;
        }
        return r;
    }
    // x - 1 (for clearing the lowest set bit).
    friend Limbs operator-(const Limbs& a, int one)
    {
        Limbs r = a;
        for (int i = 0; i < L; ++i) {
            const uint64_t old = r.limb[i];
            r.limb[i] = old - uint64_t(one);
            if (old >= uint64_t(one))
                break;
            one = 1;
        }
        return r;
    }
    Limbs operator<<(int s) const
    {
        Limbs r;
        const int whole = s >> 6, part = s & 63;
        for (int i = L - 1; i >= 0; --i) {
            const int from = i - whole;
            uint64_t v = from >= 0 ? limb[from] << part : 0;
            if (part != 0 && from >= 1)
                v |= limb[from - 1] >> (64 - part);
            r.limb[i] = v;
        }
        return r;
    }
    Limbs operator>>(int s) const
    {
        Limbs r;
        const int whole = s >> 6, part = s & 63;
        for (int i = 0; i < L; ++i) {
            const int from = i + whole;
            uint64_t v = from < L ? limb[from] >> part : 0;
            if (part != 0 && from + 1 < L)
                v |= limb[from + 1] << (64 - part);
            r.limb[i] = v;
        }
        return r;
    }
    Limbs& operator&=(const Limbs& b) { return *this = *this & b; }
    Limbs& operator|=(const Limbs& b) { return *this = *this | b; }
    friend bool operator==(const Limbs& a, const Limbs& b)
    {
        uint64_t d = 0;
        for (int i = 0; i < L; ++i)
            d |= a.limb[i] ^ b.limb[i];
        return d == 0;
    }
    friend bool operator!=(const Limbs& a, const Limbs& b) { return !(a == b); }
    explicit operator bool() const { return *this != Limbs(0); }
};

template <class Word>
constexpr int32_t kWordBits = int32_t(sizeof(Word) * 8);

// The lowest `count` bits.
template <class Word>
inline Word lowBits(int32_t count)
{
    if constexpr (sizeof(Word) <= 16) {
        return count <= 0 ? Word(0) : (count >= kWordBits<Word> ? ~Word(0) : (Word(1) << count) - 1);
    } else {
        Word r;
        for (int i = 0; i < kWordBits<Word> / 64; ++i) {
            const int32_t bits = std::clamp(count - 64 * i, 0, 64);
            r.limb[i] = bits == 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
        }
        return r;
    }
}

// Bit i of x.
template <class Word>
inline bool bitAt(const Word& x, int32_t i)
{
    if constexpr (sizeof(Word) <= 16)
        return ((x >> i) & 1) != 0;
    else
        return ((x.limb[i >> 6] >> (i & 63)) & 1) != 0;
}

// The lowest 64 bits.
template <class Word>
inline uint64_t low64(const Word& x)
{
    if constexpr (sizeof(Word) <= 16)
        return uint64_t(x);
    else
        return x.limb[0];
}

template <class Word>
inline Word128 low128(const Word& x)
{
    if constexpr (sizeof(Word) <= 16)
        return Word128(x);
    else
        return (Word128(x.limb[1]) << 64) | x.limb[0];
}

inline uint64_t reversed64(uint64_t x)
{
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
    return __builtin_bswap64(x);
}

inline uint64_t reversedWord(uint64_t x)
{
    return reversed64(x);
}

inline Word128 reversedWord(Word128 x)
{
    return (Word128(reversed64(uint64_t(x))) << 64) | reversed64(uint64_t(x >> 64));
}

template <int L>
inline Limbs<L> reversedWord(const Limbs<L>& x)
{
    Limbs<L> r;
    for (int i = 0; i < L; ++i)
        r.limb[i] = reversed64(x.limb[L - 1 - i]);
    return r;
}

// Position t goes to m - 1 - t (for t < m).
template <class Word>
inline Word reversed(const Word& x, int32_t m)
{
    return reversedWord(x) >> (kWordBits<Word> - m);
}

inline int32_t lowestBit(uint64_t x)
{
    return __builtin_ctzll(x);
}

inline int32_t lowestBit(Word128 x)
{
    const uint64_t low = uint64_t(x);
    return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(uint64_t(x >> 64));
}

template <int L>
inline int32_t lowestBit(const Limbs<L>& x)
{
    for (int i = 0; i < L; ++i)
        if (x.limb[i] != 0)
            return 64 * i + __builtin_ctzll(x.limb[i]);
    return 64 * L;
}

inline int32_t highestBit(Word128 x)
{
    const uint64_t high = uint64_t(x >> 64);
    return high != 0 ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(uint64_t(x));
}

template <int L>
inline int32_t highestBit(const Limbs<L>& x)
{
    for (int i = L - 1; i >= 0; --i)
        if (x.limb[i] != 0)
            return 64 * i + 63 - __builtin_clzll(x.limb[i]);
    return -1;
}

// Limb i (bits 64 i ... 64 i + 63) of a word.
template <class Word>
inline uint64_t limbAt(const Word& x, int32_t i)
{
    if constexpr (sizeof(Word) <= 8)
        return i == 0 ? uint64_t(x) : 0;
    else if constexpr (sizeof(Word) <= 16)
        return i == 0 ? uint64_t(x) : uint64_t(x >> 64);
    else
        return x.limb[i];
}

// The first position in [from, to) whose bit is `value`, or `to`; a limb at a time.
template <class Word>
inline int32_t nextBit(const Word& x, int32_t from, int32_t to, bool value)
{
    for (int32_t q = from >> 6; q * 64 < to; ++q) {
        uint64_t bits = value ? limbAt(x, q) : ~limbAt(x, q);
        if (q == from >> 6)
            bits &= ~uint64_t(0) << (from & 63);
        if (bits != 0)
            return std::min(to, q * 64 + __builtin_ctzll(bits));
    }
    return to;
}

// The last position in [to, from] whose bit is `value`, or to - 1.
template <class Word>
inline int32_t previousBit(const Word& x, int32_t from, int32_t to, bool value)
{
    for (int32_t q = from >> 6; q >= 0 && q * 64 + 63 >= to; --q) {
        uint64_t bits = value ? limbAt(x, q) : ~limbAt(x, q);
        if (q == from >> 6)
            bits &= ~uint64_t(0) >> (63 - (from & 63));
        if (bits != 0)
            return std::max(to - 1, q * 64 + 63 - __builtin_clzll(bits));
    }
    return to - 1;
}

// Every position reached from a seed by steps i - 1 -> i where `pass` has bit i. The first steps
// out of the seeds are added to `pass`: the carry runs through each run of pass bits from the
// first step to the run's end, clearing exactly those bits (later first steps in the same run
// stay set in the sum, and are in `first` anyway).
template <class Word>
inline Word carried(const Word& seeds, const Word& pass)
{
    const Word first = (seeds << 1) & pass;
    return seeds | first | (pass & ~(pass + first));
}

// x | x << 1 | ... | x << (count - 1).
template <class Word>
inline Word smeared(Word x, int32_t count)
{
    for (int32_t done = 1; done < count;) {
        const int32_t step = std::min(done, count - done);
        x |= x << step;
        done += step;
    }
    return x;
}

// The black and the white cells of a line of up to kWordBits<Word> cells (stride 1) as bits,
// sixteen cells at a time where SSE2 is there.
template <class Word>
inline void lineBits(const int16_t* cells, int32_t n, Word& black, Word& white)
{
    black = Word(0);
    white = Word(0);
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i blackValue = _mm_set1_epi16(-1);
    const __m128i whiteValue = _mm_set1_epi16(1);
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i + 8));
        const auto mask = [](__m128i x, __m128i y) {
            return uint64_t(uint32_t(_mm_movemask_epi8(_mm_packs_epi16(x, y))));
        };
        const uint64_t blacks = mask(_mm_cmpeq_epi16(a, blackValue), _mm_cmpeq_epi16(b, blackValue));
        const uint64_t whites = mask(_mm_cmpeq_epi16(a, whiteValue), _mm_cmpeq_epi16(b, whiteValue));
        if constexpr (sizeof(Word) <= 16) {
            black |= Word(blacks) << i;
            white |= Word(whites) << i;
        } else {
            black.limb[i >> 6] |= blacks << (i & 63);
            white.limb[i >> 6] |= whites << (i & 63);
        }
    }
    // The rest eight and then four cells at a time (a short line has no block of sixteen).
    const auto blocks = [&](__m128i a, int32_t at) {
        const auto mask = [](__m128i x) {
            return uint64_t(uint32_t(_mm_movemask_epi8(_mm_packs_epi16(x, _mm_setzero_si128()))));
        };
        const uint64_t blacks = mask(_mm_cmpeq_epi16(a, blackValue));
        const uint64_t whites = mask(_mm_cmpeq_epi16(a, whiteValue));
        if constexpr (sizeof(Word) <= 16) {
            black |= Word(blacks) << at;
            white |= Word(whites) << at;
        } else {
            black.limb[at >> 6] |= blacks << (at & 63);
            white.limb[at >> 6] |= whites << (at & 63);
        }
    };
    if (i + 8 <= n) {
        blocks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i)), i);
        i += 8;
    }
    if (i + 4 <= n) {
        // The upper half of the register is zero: no cell there.
        blocks(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cells + i)), i);
        i += 4;
    }
#endif
    for (; i < n; ++i) {
        if constexpr (sizeof(Word) <= 16) {
            black |= Word(cells[i] == -1) << i;
            white |= Word(cells[i] == 1) << i;
        } else {
            black.limb[i >> 6] |= uint64_t(cells[i] == -1) << (i & 63);
            white.limb[i >> 6] |= uint64_t(cells[i] == 1) << (i & 63);
        }
    }
}

} // namespace zem::solver
