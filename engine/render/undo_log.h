// The play history of cell changes: a fixed log of 80000 single-cell changes with an undo
// position and a redo limit. The engine owns exactly one; HandMouseMove appends to it and
// HandUnDo / HandToTo walk it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zem {

// Kinds of change, each with its fixed before and after cell codes.
enum ChangeKind : uint8_t {
    kUnknownToBlack = 0, // 0 -> -1
    kWhiteToBlack = 1,   // 1 -> -1
    kUnknownToWhite = 2, // 0 -> 1
    kBlackToWhite = 3,   // -1 -> 1
    kBlackToUnknown = 4, // -1 -> 0
    kWhiteToUnknown = 5, // 1 -> 0
};

// Cell code before (from) and after (to) a change of the given kind (0 ... 5).
int16_t changeFrom(int kind);
int16_t changeTo(int kind);

// The kind of change a request makes to a cell, or -1 when it changes nothing.
// mode: 1 black, 2 white, 3 undetermined; cell: the cell's current code.
int changeKindFor(int32_t mode, int16_t cell);

// One recorded change; column and row are kept whole, so any grid up to 65535 lines is exact.
struct UndoEntry {
    uint16_t column = 0;
    uint16_t row = 0;
    uint8_t kind = 0;
    bool strokeStart = false; // the first change of a drag (or of a press)
};

class UndoLog {
public:
    static constexpr int32_t kCapacity = 80000;
    static constexpr int32_t kDropped = 30000;              // oldest entries dropped when full
    static constexpr int32_t kKept = kCapacity - kDropped; // 50000

    // Empty history: nothing to undo, nothing to redo.
    void reset();

    // When the log is full, keeps only the newest kKept entries; position and redo limit become kKept.
    void makeRoom();

    // Appends a change at the undo position; everything that could have been redone is gone.
    // Call makeRoom() first.
    void append(const UndoEntry& entry);

    // Steps back over the newest entry in effect; nullptr when there is none.
    const UndoEntry* stepBack();
    // Steps forward over the next undone entry; nullptr when nothing can be redone.
    const UndoEntry* stepForward();

    // The next appended change begins a new stroke (a press that starts a drag).
    void beginStroke() { strokeBegins_ = true; }
    // Changes from the undo position back to the start of their stroke; 0 when none.
    int32_t strokeBehind() const;
    // Changes from the undo position on to the end of the next undone stroke; 0 when none.
    int32_t strokeAhead() const;

    int32_t position() const { return position_; }
    int32_t redoLimit() const { return redoLimit_; }
    const UndoEntry& at(int32_t index) const { return entries_[static_cast<std::size_t>(index)]; }

private:
    std::array<UndoEntry, kCapacity> entries_{};
    int32_t position_ = 0;
    int32_t redoLimit_ = -1;
    bool strokeBegins_ = true;
};

// The engine's play history.
UndoLog& undoLog();

} // namespace zem
