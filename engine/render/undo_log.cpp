/*
 * Gives each change kind its before and after cell codes and picks the kind a black, white or
 * undetermined request makes to a cell. UndoLog keeps entries in a fixed array: entries before
 * position_ are in effect, and those from position_ up to redoLimit_ can be redone. append writes
 * at position_ and cuts redo off there, so makeRoom must run first to keep position_ below
 * kCapacity. Stroke counts walk the strokeStart flags.
 */
#include "render/undo_log.h"

#include <algorithm>

namespace zem {

namespace {
// Indexed by ChangeKind, so kind 3 maps -1 to 1; kind must be 0 ... 5.
constexpr int16_t kFrom[6] = {0, 1, 0, -1, -1, 1};
constexpr int16_t kTo[6] = {-1, -1, 1, 1, 0, 0};
} // namespace

int16_t changeFrom(int kind) { return kFrom[kind]; }
int16_t changeTo(int kind) { return kTo[kind]; }

int changeKindFor(int32_t mode, int16_t cell)
{
    switch (mode) {
    case 1: // black
        if (cell == 0) return kUnknownToBlack;
        if (cell == 1) return kWhiteToBlack;
        return -1;
    case 2: // white
        if (cell == 0) return kUnknownToWhite;
        if (cell == -1) return kBlackToWhite;
        return -1;
    case 3: // undetermined
        if (cell == -1) return kBlackToUnknown;
        if (cell == 1) return kWhiteToUnknown;
        return -1;
    default:
        return -1;
    }
}

void UndoLog::reset()
{
    position_ = 0;
    redoLimit_ = -1;
    strokeBegins_ = true;
}

void UndoLog::makeRoom()
{
    if (position_ < kCapacity)
        return;
    // A full log has position_ at 80000; the newest 50000 move to the front.
    std::copy(entries_.begin() + kDropped, entries_.end(), entries_.begin());
    position_ = kKept;
    redoLimit_ = kKept;
}

void UndoLog::append(const UndoEntry& entry)
{
    UndoEntry& e = entries_[static_cast<size_t>(position_)];
    e = entry;
    e.strokeStart = strokeBegins_;
    strokeBegins_ = false;
    ++position_;
    redoLimit_ = position_;
}

const UndoEntry* UndoLog::stepBack()
{
    if (position_ <= 0)
        return nullptr;
    --position_;
    return &entries_[static_cast<size_t>(position_)];
}

const UndoEntry* UndoLog::stepForward()
{
    if (position_ >= redoLimit_)
        return nullptr;
    const UndoEntry* entry = &entries_[static_cast<size_t>(position_)];
    ++position_;
    return entry;
}

int32_t UndoLog::strokeBehind() const
{
    // The oldest entry kept counts as a stroke's start (its stroke may have been dropped in part).
    int32_t i = position_;
    while (i > 0) {
        --i;
        if (entries_[static_cast<size_t>(i)].strokeStart)
            break;
    }
    // With position_ 5 and a start at entry 3, this returns 2; with no start, it returns
    // position_.
    return position_ - i;
}

int32_t UndoLog::strokeAhead() const
{
    if (position_ >= redoLimit_)
        return 0;
    // The entry at position_ opens the next stroke, so the scan starts one past it.
    int32_t i = position_ + 1;
    while (i < redoLimit_ && !entries_[static_cast<size_t>(i)].strokeStart)
        ++i;
    return i - position_;
}

UndoLog& undoLog()
{
    static UndoLog log;
    return log;
}

} // namespace zem
