// A table of settled short lines, one entry per slot, a newer result replacing an older one in
// its slot. It starts small and grows (starting empty again) as results are kept, so that a
// puzzle with a few trials touches a few pages of memory and a long count gets room.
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

constexpr uint32_t kFirstSlotBits = 8;
constexpr uint32_t kMostSlotBits = 15;

Slot* gSlots = nullptr;
uint32_t gSlotBits = 0;
uint64_t gSlotMask = 0;
uint64_t gKept = 0; // results kept since the table was last sized
bool gNoMemory = false;

// A table of 2^bits empty slots in place of the present one; false when there is no memory.
bool sizeTable(uint32_t bits)
{
    // calloc: large tables come as zeroed pages that the system maps only when first written.
    Slot* slots = static_cast<Slot*>(std::calloc(size_t(1) << bits, sizeof(Slot)));
    if (!slots)
        return false;
    std::free(gSlots);
    gSlots = slots;
    gSlotBits = bits;
    gSlotMask = (uint64_t(1) << bits) - 1;
    gKept = 0;
    return true;
}

inline Slot* slotOf(const SettledKey& key)
{
    uint64_t h = (key.black * 0x9e3779b97f4a7c15ull) ^ (key.white * 0xc2b2ae3d27d4eb4full) ^ key.line ^ key.clues;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    return gSlots + ((h >> 32) & gSlotMask);
}

} // namespace

bool findSettled(const SettledKey& key, SettledResult& result)
{
    if (!gSlots)
        return false;
    const Slot& s = *slotOf(key);
    if (!s.used || s.key.black != key.black || s.key.white != key.white || s.key.line != key.line ||
        s.key.clues != key.clues)
        return false;
    result = s.result;
    return true;
}

void keepSettled(const SettledKey& key, const SettledResult& result)
{
    if (gNoMemory)
        return;
    // Grown once it has taken twice as many results as it has slots: most have been replaced.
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
    Slot& s = *slotOf(key);
    s.key = key;
    s.result = result;
    s.used = true;
}

} // namespace zem::solver
