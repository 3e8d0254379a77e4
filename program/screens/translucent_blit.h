// A translucent copy of a picture onto another, with the picture's background left out: the
// colour of the source rectangle's top-left pixel is the key, and key-coloured pixels that
// reach the rectangle's border through key-coloured pixels are transparent; key-coloured areas
// enclosed by other colours stay opaque.
#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace zem::screens {

// One byte per pixel of the w x h rectangle at (sx, sy) of source, row by row: 1 where the
// pixel is transparent. The rectangle must lie inside the source.
std::vector<uint8_t> BorderKeyMask(const QImage& source, int sx, int sy, int w, int h);

// Blends the w x h rectangle of source at (sx, sy) onto target at (x, y): each colour byte
// becomes src + ((dst - src) * weight) / 256 (truncating towards zero), so weight 256 keeps the
// target and 0 gives the source; transparent pixels leave the target as it is. Both pictures are
// RGB32; the rectangles are clipped to both.
void TranslucentBlit(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy, int weight);

} // namespace zem::screens
