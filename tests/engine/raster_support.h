// Test surfaces for the raster layer: a ZemDC that views the middle of a larger buffer, so that
// any write outside the surface lands in a guard band the tests can check.
#pragma once

#include "zemcore.h"

#include <cstdint>
#include <vector>

namespace zemtest {

constexpr uint32_t kGuard = 0x5A5A5A5Au;

struct Surface {
    static constexpr int kBand = 8;
    int width, height;
    std::vector<uint32_t> buffer;
    ZemDC dc{};

    Surface(int w, int h, uint32_t fill = 0xFFFFFFFFu)
        : width(w), height(h), buffer(size_t(w + 2 * kBand) * (h + 2 * kBand), kGuard)
    {
        const int stride = w + 2 * kBand;
        dc = ZemDC{buffer.data() + kBand * stride + kBand, w, h, stride};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(x, y) = fill;
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    uint32_t& at(int x, int y) { return dc.pixels[y * dc.stride + x]; }
    uint32_t rgb(int x, int y) { return at(x, y) & 0xFFFFFFu; }

    // True when every pixel outside the surface still holds the guard value.
    bool guardIntact() const
    {
        const int stride = width + 2 * kBand;
        for (int y = 0; y < height + 2 * kBand; ++y)
            for (int x = 0; x < stride; ++x) {
                const bool inside = x >= kBand && x < kBand + width && y >= kBand && y < kBand + height;
                if (!inside && buffer[size_t(y) * stride + x] != kGuard)
                    return false;
            }
        return true;
    }
};

} // namespace zemtest
