// A table of settled short lines in pairs of slots, a newer result replacing the older of the
// two in its pair. It starts small and grows as results are kept, so that a puzzle with a few trials
// touches a few pages of memory and a long count gets room.
#include "solver/settled_lines.h"

#include <algorithm>
#include <cstdlib>

namespace zem::solver {
namespace {

struct Slot {
    SettledKey key;
    SettledResult result;
    bool used = false;
};

constexpr uint32_t kFirstSlotBits = 8; // at least 1: slots come in pairs
constexpr uint32_t kMostSlotBits = 15;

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
    return s.used && s.key.black == key.black && s.key.white == key.white && s.key.line == key.line &&
           s.key.clues == key.clues;
}

// Keeps a result in its pair of slots: in the first, the one there before moving to the second.
inline void keepIn(Slot* pair, const SettledKey& key, const SettledResult& result)
{
    if (!sameKey(pair[0], key))
        pair[1] = pair[0];
    pair[0].key = key;
    pair[0].result = result;
    pair[0].used = true;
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
            if (gSlots[i].used)
                keepIn(slotIn(slots, mask, gSlots[i].key), gSlots[i].key, gSlots[i].result);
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
            result = pair[i].result;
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
