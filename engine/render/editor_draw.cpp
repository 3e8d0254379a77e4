// Drawing support for the two puzzle editors: the drawing editor's repaint and verification
// view, inversion, the picture-import threshold and transfer, and the clue-entry editor's glyphs.
#include "core/state.h"
#include "raster/raster.h"
#include "render/tiles.h"

#include <algorithm>

namespace {

constexpr int32_t kMonoStride = 104; // the drawing editor's MonoGrid is always 104 x 104

// Cells and five-cell lines of the drawing editor's layout (no clue areas) from a cell array
// with the given row stride. drawOthersAsCross: every value but -1 is a cross (the drawing);
// otherwise only 1 is (the verification view, where 0 stays undrawn).
void drawEditorPicture(const int16_t* cells, int32_t stride, int32_t columns, int32_t rows, bool drawOthersAsCross)
{
    const auto& b = zem::binding();
    if (cells != nullptr) {
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c)
                if (cells[static_cast<size_t>(r) * stride + c] == -1)
                    PutBlock2(c, r, -1);
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c) {
                const int16_t v = cells[static_cast<size_t>(r) * stride + c];
                if (v != -1 && (drawOthersAsCross || v == 1))
                    PutBlock2(c, r, 1);
            }
    }

    // Solid black lines every fifth cell, the outer ones included when the size is a multiple of 5.
    const zem::raster::Pen black{zem::raster::Pen::Solid, zem::raster::kBlack};
    const int cs = b.cellSize;
    const int gridRight = b.width * cs;
    const int gridBottom = b.height * cs;
    if (cs <= 0)
        return;
    for (int y = 0; y <= gridBottom; y += 5 * cs)
        zem::raster::line(b.drawTarget, b.offsetX, b.offsetY + y, b.offsetX + gridRight, b.offsetY + y, black);
    for (int x = 0; x <= gridRight; x += 5 * cs)
        zem::raster::line(b.drawTarget, b.offsetX + x, b.offsetY, b.offsetX + x, b.offsetY + gridBottom + 1, black);
}

// Clue glyph copy shared by the clue-entry editor's two exports.
void copyGlyph(ZemDC* target, const ZemDC* glyphs, int x, int y, int32_t value, int32_t highlight)
{
    const auto& b = zem::binding();
    const int side = std::min(b.cellSize - 1, b.glyphSize);
    zem::render::putGlyph(target, glyphs, b.glyphSize, side, x, y, value, /*marked=*/false, highlight != 0);
}

} // namespace

extern "C" {

ZEMAPI void MouseReDraw(void)
{
    const auto& b = zem::binding();
    // The stride is fixed at 104, so a size beyond it would run past the MonoGrid.
    drawEditorPicture(b.cellGrid, kMonoStride, std::min(b.width, kMonoStride), std::min(b.height, kMonoStride), true);
}

ZEMAPI void NormalReDraw(void)
{
    const auto& b = zem::binding();
    const int16_t* cells = (b.quietFlag != nullptr && *b.quietFlag == -1) ? b.shadowGrid : b.cellGrid;
    drawEditorPicture(cells, b.width, b.width, b.height, false);
}

ZEMAPI void cRev(void)
{
    int16_t* cells = zem::binding().cellGrid;
    if (cells == nullptr)
        return;
    for (int32_t i = 0; i < kMonoStride * kMonoStride; ++i)
        cells[i] = cells[i] != 0 ? 0 : -1;
}

ZEMAPI void cLoadBitmapVB(int32_t x, int32_t y, int32_t value, int32_t highlight)
{
    const auto& b = zem::binding();
    const int64_t px = b.offsetX + int64_t{x} * b.cellSize + 1;
    const int64_t py = b.offsetY + int64_t{y} * b.cellSize + 1;
    if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX)
        return;
    copyGlyph(b.drawTarget, b.glyphSheet, static_cast<int>(px), static_cast<int>(py), value, highlight);
}

ZEMAPI void cLoadBitmapVBPreview(ZemDC* target, ZemDC* glyphs, int32_t x, int32_t y, int32_t value,
                                 int32_t highlight, int32_t inset)
{
    const auto& b = zem::binding();
    const int64_t px = int64_t{x} * b.cellSize - inset + 1;
    const int64_t py = int64_t{y} * b.cellSize - inset + 1;
    if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX)
        return;
    copyGlyph(target, glyphs, static_cast<int>(px), static_cast<int>(py), value, highlight);
}

ZEMAPI void cPreView(ZemDC* target, ZemDC* source, int32_t channel, int32_t threshold, int32_t width,
                     int32_t height)
{
    if (channel < 0 || channel > 3 || !zem::raster::usable(target))
        return;
    const int64_t limit = channel == 0 ? 3 * int64_t{threshold} - 1 : int64_t{threshold} - 1;
    // Pixels beyond the target could not be written anyway.
    const int32_t columns = std::min(width, target->width);
    const int32_t rows = std::min(height, target->height);
    for (int32_t x = 0; x < columns; ++x) {
        for (int32_t y = 0; y < rows; ++y) {
            // A pixel outside the source reads as white, like a failed read on the platform.
            const uint32_t p = zem::raster::getPixel(source, x, y).value_or(zem::raster::kWhite);
            const int64_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
            const int64_t tested = channel == 0 ? r + g + bl : channel == 1 ? r : channel == 2 ? g : bl;
            zem::raster::setPixel(target, x, y, tested >= limit ? zem::raster::kWhite : zem::raster::kBlack);
        }
    }
}

ZEMAPI void cTransBmp(ZemDC* source)
{
    const auto& b = zem::binding();
    if (b.cellGrid == nullptr)
        return;
    const int32_t columns = std::min(b.width, kMonoStride);
    const int32_t rows = std::min(b.height, kMonoStride);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            const auto p = zem::raster::getPixel(source, c, r);
            const bool black = p.has_value() && (*p & 0x00FFFFFFu) == 0;
            b.cellGrid[static_cast<size_t>(r) * kMonoStride + c] = black ? -1 : 0;
        }
}

} // extern "C"
