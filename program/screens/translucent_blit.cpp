/*
 * Builds a transparency mask by flood-filling the key colour inward from the rectangle's border,
 * then blends the source rectangle onto the target pixel by pixel, skipping masked pixels.
 * TranslucentBlit builds the mask over the clipped area only, so the key is the top-left pixel of
 * what remains after clipping, not of the requested rectangle.
 */
#include "screens/translucent_blit.h"

#include <algorithm>

namespace zem::screens {

std::vector<uint8_t> BorderKeyMask(const QImage& source, int sx, int sy, int w, int h)
{
    // The size is clamped at zero, so a non-positive width or height returns an empty vector.
    std::vector<uint8_t> mask(size_t(std::max(w, 0)) * std::max(h, 0), 0);
    if (w <= 0 || h <= 0)
        return mask;
    // Alpha is masked off, so pixels that differ only in alpha match the key.
    const auto pixel = [&](int x, int y) { return source.pixel(sx + x, sy + y) & 0xFFFFFFu; };
    const QRgb key = pixel(0, 0);
    // Flood fill (4-connected) from every key-coloured border pixel.
    std::vector<int> stack;
    // Marks only unmarked key-coloured pixels, so each pixel enters the stack at most once and the
    // fill terminates.
    const auto seed = [&](int x, int y) {
        uint8_t& m = mask[size_t(y) * w + x];
        if (m == 0 && pixel(x, y) == key) {
            m = 1;
            stack.push_back(y * w + x);
        }
    };
    // Corner pixels are seeded twice; the mark check makes the repeat harmless.
    for (int x = 0; x < w; ++x) {
        seed(x, 0);
        seed(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        seed(0, y);
        seed(w - 1, y);
    }
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        // Stack entries are row-major indices, decoded back with % and / by w.
        const int x = at % w, y = at / w;
        if (x > 0)
            seed(x - 1, y);
        if (x + 1 < w)
            seed(x + 1, y);
        if (y > 0)
            seed(x, y - 1);
        if (y + 1 < h)
            seed(x, y + 1);
    }
    return mask;
}

void TranslucentBlit(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy, int weight)
{
    // Clip the rectangle to both pictures, moving both origins together.
    const QRect wanted(x, y, w, h);
    QRect area = wanted & target.rect();
    area &= source.rect().translated(x - sx, y - sy);
    if (area.isEmpty())
        return;
    // The source origin moves by as much as clipping moved the target origin, so the pixels stay
    // paired.
    const int srcX = sx + (area.x() - x), srcY = sy + (area.y() - y);
    const std::vector<uint8_t> mask = BorderKeyMask(source, srcX, srcY, area.width(), area.height());
    // Division truncates toward zero: dst 0, src 255 and weight 222 give 255 + (-56610 / 256) =
    // 255 - 221 = 34.
    const auto blend = [weight](int dst, int src) { return src + ((dst - src) * weight) / 256; };
    for (int row = 0; row < area.height(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(area.y() + row)) + area.x();
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(srcY + row)) + srcX;
        const uint8_t* transparent = mask.data() + size_t(row) * area.width();
        for (int col = 0; col < area.width(); ++col) {
            if (transparent[col])
                continue;
            const QRgb d = out[col], s = in[col];
            out[col] = qRgb(blend(qRed(d), qRed(s)), blend(qGreen(d), qGreen(s)), blend(qBlue(d), qBlue(s)));
        }
    }
}

} // namespace zem::screens
