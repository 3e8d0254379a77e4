// Binding exports: each stores what the program hands over; only SelObj draws.
#include "core/state.h"
#include "raster/raster.h"
#include "render/tiles.h"

extern "C" {

ZEMAPI void InitTable(int32_t width, int32_t height, int32_t rowClueDepth, int32_t columnClueDepth,
                      int32_t cellSize, int16_t* cellGrid, int32_t clueAreaOffset, int16_t* shadowGrid)
{
    auto& b = zem::binding();
    b.width = width;
    b.height = height;
    b.rowClueDepth = rowClueDepth;
    b.columnClueDepth = columnClueDepth;
    b.cellSize = cellSize;
    b.cellGrid = cellGrid;
    b.clueAreaOffset = clueAreaOffset;
    b.shadowGrid = shadowGrid;
    // Red flags belong to the grid they were bound with.
    b.rowRedFlags = nullptr;
    b.columnRedFlags = nullptr;
    ++b.generation;
}

ZEMAPI void Set_YT_Pointer(int16_t* rowClues, int16_t* columnClues,
                           int16_t* rowLineFlags, int16_t* columnLineFlags)
{
    auto& b = zem::binding();
    b.rowClues = rowClues;
    b.columnClues = columnClues;
    b.rowLineFlags = rowLineFlags;
    b.columnLineFlags = columnLineFlags;
    ++b.generation;
}

ZEMAPI void SetCHECHE(int16_t* rowClueMarks, int16_t* columnClueMarks)
{
    auto& b = zem::binding();
    b.rowClueMarks = rowClueMarks;
    b.columnClueMarks = columnClueMarks;
}

ZEMAPI void Set_Aka_Pointer(int16_t* rowRedFlags, int16_t* columnRedFlags)
{
    auto& b = zem::binding();
    b.rowRedFlags = rowRedFlags;
    b.columnRedFlags = columnRedFlags;
}

ZEMAPI void SetPointer(int32_t* quietFlag, int32_t* changedFlag, int32_t* contradictionFlag)
{
    auto& b = zem::binding();
    b.quietFlag = quietFlag;
    b.changedFlag = changedFlag;
    b.contradictionFlag = contradictionFlag;
}

ZEMAPI void SetYousoPutValue(ZemDC* rowClueWindow, ZemDC* columnClueWindow, int32_t columnWindowX)
{
    auto& b = zem::binding();
    b.rowClueWindow = rowClueWindow;
    b.columnClueWindow = columnClueWindow;
    b.columnWindowX = columnWindowX;
}

ZEMAPI void Set_hDC(ZemDC* drawTarget) { zem::binding().drawTarget = drawTarget; }
ZEMAPI void Set_hDCVB(ZemDC* glyphSheet) { zem::binding().glyphSheet = glyphSheet; }
ZEMAPI void Set_hDC190(ZemDC* largeGlyphSheet) { zem::binding().largeGlyphSheet = largeGlyphSheet; }

ZEMAPI void Set_hDC_Masu(ZemDC* tileSheet, int32_t tileRow)
{
    auto& b = zem::binding();
    b.tileSheet = tileSheet;
    b.tileRowY = tileRow * 19;
    b.tileRow = tileRow;
}

ZEMAPI void Set_hDC_MasuL(ZemDC* largeTileSheet) { zem::binding().largeTileSheet = largeTileSheet; }

ZEMAPI void SetOffset(int32_t x, int32_t y)
{
    auto& b = zem::binding();
    b.offsetX = x;
    b.offsetY = y;
}

ZEMAPI void Set_gMove(int32_t on) { zem::binding().crossBeam = on; }

ZEMAPI int32_t SetDotPen(int32_t colour)
{
    auto& own = zem::owned();
    own.dotPenColour = static_cast<uint32_t>(colour) & 0xFFFFFFu;
    own.dotPenExists = true;
    // A fresh id per pen, as a new pen handle would be; never 0 (the empty handle).
    if (++own.dotPenId <= 0)
        own.dotPenId = 1;
    return own.dotPenId;
}

// Glyph size and tile column for a cell size; the large sizes 24, 28 and 32 have glyphs and
// tiles of their own, other sizes above 20 keep the previous glyph size.
ZEMAPI void SetBitmap(int32_t cellSize)
{
    auto& b = zem::binding();
    b.cellSize = cellSize;
    if (const int32_t column = zem::render::largeTileColumn(cellSize); column >= 0) {
        b.glyphSize = cellSize - 1;
        b.tileColumn = column;
    } else if (cellSize <= 10) {
        b.glyphSize = 9;
        b.tileColumn = 45;
    } else if (cellSize == 11) {
        b.glyphSize = 9;
        b.tileColumn = 34;
    } else if (cellSize == 12) {
        b.glyphSize = 11;
        b.tileColumn = 34;
    } else if (cellSize == 13) {
        b.glyphSize = 11;
        b.tileColumn = 19;
    } else if (cellSize <= 16) {
        b.glyphSize = 15;
        b.tileColumn = 19;
    } else if (cellSize == 17) {
        b.glyphSize = 15;
        b.tileColumn = 0;
    } else if (cellSize <= 20) {
        b.glyphSize = 19;
        b.tileColumn = 0;
    } else {
        b.tileColumn = 0;
    }
}

// Paints the two 20 x 20 blocks of the scratch bitmap pixel by pixel: x 19..38 in colour A,
// then x 38..57 in colour B (column 38 ends in B).
ZEMAPI void SelObj(int32_t colourA, int32_t colourB, int32_t cellSize)
{
    zem::binding().cellSize = cellSize;
    ZemDC* scratch = &zem::owned().scratch;
    const uint32_t a = zem::raster::pixelFromColorRef(static_cast<uint32_t>(colourA));
    const uint32_t b = zem::raster::pixelFromColorRef(static_cast<uint32_t>(colourB));
    zem::raster::fillRect(scratch, 19, 0, 20, 20, a);
    zem::raster::fillRect(scratch, 38, 0, 20, 20, b);
}

ZEMAPI ZemDC* Get_hDC2(void)
{
    auto& own = zem::owned();
    return own.scratch.pixels ? &own.scratch : nullptr;
}

}
