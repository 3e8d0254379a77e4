// Process-wide engine state: the binding the program hands over and what the engine owns.
// One binding at a time; every export reads whatever was bound last.
#pragma once

#include "zemcore.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem {

struct EngineBinding {
    int32_t width = 0;           // columns; row stride of the cell arrays
    int32_t height = 0;          // rows; slot stride of RowClues
    int32_t rowClueDepth = 0;    // cells of the row-clue area; stride of RowClueMarks
    int32_t columnClueDepth = 0; // cells of the column-clue area
    int32_t cellSize = 20;       // pixel pitch of a cell
    int16_t* cellGrid = nullptr;
    int32_t clueAreaOffset = 1;  // 1: solver draws cells after the clue areas, 0: at the origin
    int16_t* shadowGrid = nullptr;

    int16_t* rowClues = nullptr;        // (slot k, row r) at k*height + r
    int16_t* columnClues = nullptr;     // (slot k, column c) at k*width + c
    int16_t* rowLineFlags = nullptr;    // one per row
    int16_t* columnLineFlags = nullptr; // one per column

    int16_t* rowClueMarks = nullptr;    // (row r, position x) at r*rowClueDepth + x
    int16_t* columnClueMarks = nullptr; // (position y, column c) at y*width + c
    // Lines whose clues are drawn red (non-zero: the line contradicts its clues); null: none.
    int16_t* rowRedFlags = nullptr;    // one per row
    int16_t* columnRedFlags = nullptr; // one per column

    int32_t* quietFlag = nullptr;
    int32_t* changedFlag = nullptr;
    int32_t* contradictionFlag = nullptr;

    ZemDC* drawTarget = nullptr;
    ZemDC* glyphSheet = nullptr;
    ZemDC* largeGlyphSheet = nullptr;
    ZemDC* tileSheet = nullptr;
    int32_t tileRowY = 0; // TileRow * 19
    int32_t tileRow = 0;
    // The tile sheet of the large cell sizes 24, 28 and 32 (rows of 31 pixels, see tiles.h);
    // null: those sizes draw from TileSheet as any size above 20 does.
    ZemDC* largeTileSheet = nullptr;

    int32_t glyphSize = 19;  // glyph side of GlyphSheet, derived by SetBitmap
    int32_t tileColumn = 0;  // x of the tile size within a tile group: 0, 19, 34 or 45

    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t crossBeam = 0;

    ZemDC* rowClueWindow = nullptr;
    ZemDC* columnClueWindow = nullptr;
    int32_t columnWindowX = 0;

    uint32_t generation = 0; // grows whenever the grid or the clues are bound anew
};

// What the engine itself owns between DllInit and DllRelease.
struct EngineOwned {
    static constexpr int32_t kScratchWidth = 80;
    static constexpr int32_t kScratchHeight = 20;
    std::vector<uint32_t> scratchPixels;
    ZemDC scratch{};             // ScratchDC with ScratchBitmap selected
    bool dotPenExists = false;
    uint32_t dotPenColour = 0;   // 0x00BBGGRR as handed over
    int32_t dotPenId = 0;        // id SetDotPen hands back; grows with every new pen
    uint32_t customColours[16] = {};
};

// The one binding; constant-initialised, so it is there before any other static is.
extern EngineBinding gBinding;
inline EngineBinding& binding()
{
    return gBinding;
}
EngineOwned& owned();

} // namespace zem
