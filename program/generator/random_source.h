// The generator's own random numbers: a fixed hash of the seed text and a fixed generator
// (splitmix64 to seed, xoshiro256** to draw), with integer-only helpers, so that the same seed
// gives the same puzzle with every compiler, library and machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace zem::gen {

// One step of splitmix64: advances `state` and returns a well-mixed 64-bit value.
inline uint64_t splitMix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// FNV-1a over the bytes of a text, then mixed once more: the seed number of a seed text.
inline uint64_t hashSeedText(std::string_view text)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return splitMix64(h);
}

// xoshiro256**: small, fast and the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed)
    {
        for (uint64_t& word : s_)
            word = splitMix64(seed);
    }

    uint64_t next()
    {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // A value in 0 ... bound - 1 (bound >= 1), without modulo bias.
    uint32_t below(uint32_t bound)
    {
        const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % bound);
        for (;;) {
            const uint64_t v = next() >> 32;
            if (v < limit)
                return uint32_t(v % bound);
        }
    }

    // A value in lo ... hi (inclusive).
    int32_t between(int32_t lo, int32_t hi) { return lo + int32_t(below(uint32_t(hi - lo + 1))); }

    // True with probability percent / 100.
    bool percent(uint32_t percent) { return below(100) < percent; }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

} // namespace zem::gen
