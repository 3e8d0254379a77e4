// Shared set-up for the play-input and editor-drawing tests: a bound puzzle, a draw target
// with a guard band around it, and a tile sheet whose tile groups have distinct flat colours
// so a drawn cell can be told by one colour.
#pragma once

#include "zemcore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zemtest {

constexpr uint32_t kBackground = 0xFF123456u; // untouched target pixel
constexpr uint32_t kGuard = 0xFFABCDEFu;      // pixels beyond a surface's width
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kBlackTile = 0xFF000080u;
constexpr uint32_t kBlackHighlightTile = 0xFF008000u;
constexpr uint32_t kCrossTile = 0xFF800000u;
constexpr uint32_t kCrossHighlightTile = 0xFF808000u;
constexpr uint32_t kHighlightBlank = 0xFF00C0C0u;

// A surface whose rows carry `guard` extra pixels beyond its width, all set to kGuard.
struct Surface {
    std::vector<uint32_t> pixels;
    ZemDC dc{};
    int guard = 0;

    Surface(int width, int height, uint32_t fill = kBackground, int guardPixels = 4) : guard(guardPixels)
    {
        const int stride = width + guard;
        pixels.assign(static_cast<size_t>(stride) * height, kGuard);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * stride + x] = fill;
        dc = ZemDC{pixels.data(), width, height, stride};
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * dc.stride + x]; }
    void set(int x, int y, uint32_t p) { pixels[static_cast<size_t>(y) * dc.stride + x] = p; }
    void fill(uint32_t p)
    {
        for (int y = 0; y < dc.height; ++y)
            for (int x = 0; x < dc.width; ++x)
                set(x, y, p);
    }
    // True when every pixel of the w x h block at (x, y) is p.
    bool blockIs(int x, int y, int w, int h, uint32_t p) const
    {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if (at(xx, yy) != p)
                    return false;
        return true;
    }
    bool guardIntact() const
    {
        for (int y = 0; y < dc.height; ++y)
            for (int x = dc.width; x < dc.stride; ++x)
                if (at(x, y) != kGuard)
                    return false;
        return true;
    }
};

// TileSheet of 235 x 294 with each tile group a flat colour (every size, every row).
inline Surface makeTileSheet()
{
    Surface s(235, 294, kWhite, 0);
    for (int y = 0; y < 294; ++y)
        for (int x = 0; x < 235; ++x) {
            uint32_t p = kHighlightBlank;
            if (x < 54) p = kBlackTile;
            else if (x < 108) p = kBlackHighlightTile;
            else if (x < 162) p = kCrossTile;
            else if (x < 216) p = kCrossHighlightTile;
            s.set(x, y, p);
        }
    return s;
}

// Colour of a plain cell look for a cell code.
inline uint32_t plainLook(int16_t code)
{
    return code == -1 ? kBlackTile : code == 1 ? kCrossTile : kWhite;
}
inline uint32_t highlightLook(int16_t code)
{
    return code == -1 ? kBlackHighlightTile : code == 1 ? kCrossHighlightTile : kHighlightBlank;
}

// A play-window binding: width x height grid after clue areas of rowDepth x columnDepth cells.
class PlayBinding {
public:
    static constexpr int16_t kCanary = 0x5A5A;
    static constexpr int kCanaryCells = 64;

    int width, height, rowDepth, columnDepth, cellSize, offsetX, offsetY;
    // The grid sits between two bands of canary cells, so a stray write shows.
    std::vector<int16_t> storage;
    Surface target;
    Surface tiles = makeTileSheet();

    PlayBinding(int w, int h, int rd = 2, int cd = 3, int cs = 10, int ox = 0, int oy = 0)
        : width(w), height(h), rowDepth(rd), columnDepth(cd), cellSize(cs), offsetX(ox), offsetY(oy),
          storage(static_cast<size_t>(w) * h + 2 * kCanaryCells, kCanary),
          target((rd + w) * cs + 1 + ox, (cd + h) * cs + 1 + oy)
    {
        std::fill(storage.begin() + kCanaryCells, storage.end() - kCanaryCells, int16_t{0});
        bind();
    }
    void bind(int crossBeam = 0)
    {
        InitTable(width, height, rowDepth, columnDepth, cellSize, grid(), 1, grid());
        SetBitmap(cellSize);
        Set_hDC(&target.dc);
        Set_hDC_Masu(&tiles.dc, 0);
        SetOffset(offsetX, offsetY);
        Set_gMove(crossBeam);
        HandInit();
    }
    int16_t* grid() { return storage.data() + kCanaryCells; }
    int16_t& cell(int c, int r) { return grid()[static_cast<size_t>(r) * width + c]; }
    int32_t unitX(int c) const { return rowDepth + c; }
    int32_t unitY(int r) const { return columnDepth + r; }
    int cellX(int c) const { return offsetX + (rowDepth + c) * cellSize + 1; }
    int cellY(int r) const { return offsetY + (columnDepth + r) * cellSize + 1; }
    // True when the whole square of cell (c, r) shows one colour.
    bool cellShows(int c, int r, uint32_t p) const
    {
        return target.blockIs(cellX(c), cellY(r), cellSize - 1, cellSize - 1, p);
    }
    bool canariesIntact() const
    {
        for (int i = 0; i < kCanaryCells; ++i)
            if (storage[i] != kCanary || storage[storage.size() - 1 - i] != kCanary)
                return false;
        return true;
    }
};

} // namespace zemtest
