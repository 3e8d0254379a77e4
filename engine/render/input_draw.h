// Drawing of the play input and editor exports that the shared cell helpers (render/tiles.h)
// do not cover. Every call is clipped to its surface.
#pragma once

#include "zemcore.h"

#include <cstdint>

namespace zem {

// Miniature view square of side s at (7 + column*s, 23 + row*s): black or white.
void drawMiniSquare(ZemDC* dc, int32_t s, int32_t column, int32_t row, bool black);

// Inverts the colour of every pixel of the side x side square whose top-left pixel is (x, y).
void invertSquare(ZemDC* dc, int64_t x, int64_t y, int32_t side);

} // namespace zem
