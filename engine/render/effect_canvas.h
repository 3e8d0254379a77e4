// What every completion effect draws with: the bound CellGrid, a cell's tiles in the play
// layout, and frame waits that show exactly the area drawn since the previous frame.
#pragma once

#include "core/state.h"
#include "render/tiles.h"

#include <cstdint>

namespace zem::effects {

class Canvas {
public:
    Canvas();

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t cellSize() const { return binding().cellSize; }
    int16_t& cell(int32_t column, int32_t row) { return cells_[int64_t(row) * width_ + column]; }
    int16_t& cellAt(int64_t index) { return cells_[index]; }

    // Cell (column, row) of the grid on screen: a tile group, its own tile (black for -1, the
    // cross for anything else) or the value's tile, and the blank (the scratch bitmap's white).
    void tile(int32_t column, int32_t row, int32_t group);
    void ownTile(int32_t column, int32_t row, int32_t value)
    {
        tile(column, row, value == -1 ? render::kBlackTile : render::kCrossTile);
    }
    void own(int32_t column, int32_t row) { ownTile(column, row, cell(column, row)); }
    void blank(int32_t column, int32_t row);
    // A part of the tile group's square: side pixels from its top-left corner, drawn at
    // (grid line + inset) in both directions.
    void partialTile(int32_t column, int32_t row, int32_t group, int32_t inset);
    // Marks a pixel area of DrawTarget as drawn (for what the canvas does not draw itself).
    void touch(int32_t x, int32_t y, int32_t w, int32_t h);

    // Pixel position of a cell's left and top grid lines.
    int32_t lineX(int32_t column) const { return render::gridCellX(column) - 1; }
    int32_t lineY(int32_t row) const { return render::gridCellY(row) - 1; }

    // The start of a step, on the frame clock.
    static double now();
    // Shows what was drawn, then waits until ms after the step's start.
    void waitUntil(double stepStart, int32_t ms);
    // Shows what was drawn, then sleeps ms.
    void sleep(int32_t ms);
    // The 1 ms sleeps present only once 10 ms have passed since the last present, with all that
    // was drawn meanwhile: a screen shows no more than that, and a repaint costs more than 1 ms.
    // Every wait of 10 ms or more presents.
    static constexpr double kDisplayFrameMs = 10;
    // Shows what was drawn without waiting.
    void show();

private:
    void touchCell(int32_t column, int32_t row);
    // Presents unless the wait is a short one and the last present recent.
    void showBefore(int32_t waitMs);

    double lastShown_ = -1e300;
    int16_t* cells_;
    int32_t width_, height_;
    // What was drawn since the last frame, as a few rectangles: an area next to or over one
    // of them joins it, so rows and blocks of cells stay one rectangle, while scattered cells
    // (the random dissolve) are shown by themselves instead of by their bounding box. When
    // the list is full a new area joins the rectangle it enlarges least.
    struct Area {
        int32_t left, top, right, bottom;
    };
    static constexpr int kMaxAreas = 64;
    Area areas_[kMaxAreas];
    int32_t areaCount_ = 0;
    int32_t lastArea_ = 0;
};

// The library's own generator for the random dissolve: a 32-bit linear congruential state that
// starts at 1 when the library is loaded; each draw returns bits 16 ... 30 (0 ... 32767).
int32_t libraryRandom();
void setLibraryRandomState(uint32_t state); // tests only
uint32_t libraryRandomState();

} // namespace zem::effects
