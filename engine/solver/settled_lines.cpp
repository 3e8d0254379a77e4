// A table of settled short lines in pairs of slots, a newer result replacing the older of the
// two in its pair. It starts small and grows as results are kept, so that a puzzle with a few trials
// touches a few pages of memory and a long count gets room.
#include "solver/settled_lines.h"

#include <algorithm>
#include <cstdlib>

namespace zem::solver {
namespace {

// 48 bytes: the key, and the result with "no fit" in the top bit of forcedBlack (lines have at
// most 62 cells). A slot whose line is 0 is empty (a bound grid's generation is never 0).
struct Slot {
    SettledKey key;
    uint64_t forcedBlack;
    uint64_t forcedWhite;
};
constexpr uint64_t kNoFit = uint64_t(1) << 63;
static_assert(kLongestSettledLine <= 62, "the top bits of a line's words are free");

constexpr uint32_t kFirstSlotBits = 8; // at least 1: slots come in pairs
// At most 4096 slots (192 KB): a larger table held few more of the lines met again and cost more
// in cache misses and first touches of its pages than it saved.
constexpr uint32_t kMostSlotBits = 12;

Slot* gSlots = nullptr;
uint32_t gSlotBits = 0;
uint64_t gSlotMask = 0;
uint64_t gKept = 0; // results kept since the table was last sized
bool gNoMemory = false;

inline Slot* slotIn(Slot* slots, uint64_t mask, const SettledKey& key)
{
    uint64_t h = (key.black * 0x9e3779b97f4a7c15ull) ^ (key.white * 0xc2b2ae3d27d4eb4full) ^ key.line ^ key.clues;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    return slots + ((h >> 32) & mask & ~uint64_t(1));
}

inline bool sameKey(const Slot& s, const SettledKey& key)
{
    return s.key.line != 0 && s.key.black == key.black && s.key.white == key.white && s.key.line == key.line &&
           s.key.clues == key.clues;
}

// Keeps a result in its pair of slots: in the first, the one there before moving to the second.
inline void keepIn(Slot* pair, const SettledKey& key, const SettledResult& result)
{
    if (!sameKey(pair[0], key))
        pair[1] = pair[0];
    pair[0].key = key;
    pair[0].forcedBlack = result.forcedBlack | (result.noFit ? kNoFit : 0);
    pair[0].forcedWhite = result.forcedWhite;
}

// A table of 2^bits slots in place of the present one, holding what that one held; false when
// there is no memory.
bool sizeTable(uint32_t bits)
{
    // calloc: large tables come as zeroed pages that the system maps only when first written.
    Slot* slots = static_cast<Slot*>(std::calloc(size_t(1) << bits, sizeof(Slot)));
    if (!slots)
        return false;
    const uint64_t mask = (uint64_t(1) << bits) - 1;
    if (gSlots) {
        for (uint64_t i = 0; i <= gSlotMask; ++i)
            if (gSlots[i].key.line != 0) {
                Slot* pair = slotIn(slots, mask, gSlots[i].key);
                if (pair[0].key.line != 0)
                    pair[1] = pair[0];
                pair[0] = gSlots[i];
            }
    }
    std::free(gSlots);
    gSlots = slots;
    gSlotBits = bits;
    gSlotMask = mask;
    gKept = 0;
    return true;
}

inline Slot* slotOf(const SettledKey& key)
{
    return slotIn(gSlots, gSlotMask, key);
}

} // namespace

bool findSettled(const SettledKey& key, SettledResult& result)
{
    if (!gSlots)
        return false;
    const Slot* pair = slotOf(key);
    for (int i = 0; i < 2; ++i) {
        if (sameKey(pair[i], key)) {
            result.forcedBlack = pair[i].forcedBlack & ~kNoFit;
            result.forcedWhite = pair[i].forcedWhite;
            result.noFit = (pair[i].forcedBlack & kNoFit) != 0;
            return true;
        }
    }
    return false;
}

void keepSettled(const SettledKey& key, const SettledResult& result)
{
    if (gNoMemory)
        return;
    // Grown once it has taken twice as many results as it has slots: many have been replaced.
    if (!gSlots || (gSlotBits < kMostSlotBits && gKept > 2 * (gSlotMask + 1))) {
        if (!sizeTable(gSlots ? std::min(gSlotBits + 2, kMostSlotBits) : kFirstSlotBits)) {
            if (!gSlots) {
                gNoMemory = true;
                return;
            }
            gSlotBits = kMostSlotBits; // no room to grow: keep the table there is
        }
    }
    ++gKept;
    keepIn(slotOf(key), key, result);
}

} // namespace zem::solver
