// A small bound puzzle with synthetic pictures for the rendering tests. Every pixel of the
// synthetic glyph and tile sheets encodes its own position, so a pixel of the target tells
// exactly which sheet pixel was copied there.
#pragma once

#include "zemcore.h"
#include "core/state.h"
#include "raster_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zemtest {

constexpr uint32_t kBackdrop = 0xFF808080u; // a target colour no drawing produces
constexpr uint32_t kDotColour = 0xFF3060C0u; // the pixel of the bound dotted pen
constexpr uint32_t kWhitePx = 0xFFFFFFFFu;
constexpr uint32_t kBlackPx = 0xFF000000u;
constexpr uint32_t kGreenPx = 0xFF00FF00u;

inline uint32_t encode(int x, int y) { return 0xFF000000u | uint32_t(x + 1) << 12 | uint32_t(y + 1); }
// The sheet position a target pixel was copied from, if it was.
struct SheetPos {
    int x, y;
    bool operator==(const SheetPos&) const = default;
};
inline std::optional<SheetPos> decode(uint32_t px)
{
    if (px == kBackdrop || px == kWhitePx || px == kBlackPx || px == kGreenPx || px == kDotColour)
        return std::nullopt;
    return SheetPos{int((px >> 12) & 0xFFF) - 1, int(px & 0xFFF) - 1};
}
inline std::ostream& operator<<(std::ostream& os, const SheetPos& p) { return os << "(" << p.x << "," << p.y << ")"; }

inline void fillEncoded(Surface& s)
{
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            s.at(x, y) = encode(x, y);
}

struct RenderFixture : ::testing::Test {
    int width = 12, height = 10, rowDepth = 4, columnDepth = 3, cellSize = 20;
    std::vector<int16_t> cells, shadow, rowClues, columnClues, rowMarks, columnMarks, rowFlags, columnFlags;
    int32_t quiet = 0, changed = 0, contradiction = 0;
    std::unique_ptr<Surface> target, glyphs, largeGlyphs, tiles, rowWindow, columnWindow;

    void SetUp() override { DllInit(); }
    void TearDown() override
    {
        if (target) {
            EXPECT_TRUE(target->guardIntact()) << "drawing left the target surface";
        }
        DllRelease();
        zem::binding() = zem::EngineBinding{};
    }

    // Binds a puzzle of the fixture's size; the target holds the whole drawing at `offset`.
    void bind(int offsetX = 0, int offsetY = 0, int targetW = -1, int targetH = -1)
    {
        const size_t n = size_t(width) * height;
        cells.assign(n, 0);
        shadow.assign(n, 0);
        rowClues.assign(size_t(rowDepth) * height, 0);
        columnClues.assign(size_t(columnDepth) * width, 0);
        rowMarks.assign(size_t(rowDepth) * height, 0);
        columnMarks.assign(size_t(columnDepth) * width, 0);
        rowFlags.assign(height, 0);
        columnFlags.assign(width, 0);
        if (targetW < 0)
            targetW = (rowDepth + width) * cellSize + 1 + offsetX;
        if (targetH < 0)
            targetH = (columnDepth + height) * cellSize + 2 + offsetY;
        target = std::make_unique<Surface>(targetW, targetH, kBackdrop);
        SetBitmap(cellSize);
        const int g = zem::binding().glyphSize;
        glyphs = std::make_unique<Surface>(20 * g, 20 * g);
        fillEncoded(*glyphs);
        largeGlyphs = std::make_unique<Surface>(381, 399);
        fillEncoded(*largeGlyphs);
        tiles = std::make_unique<Surface>(235, 294);
        fillEncoded(*tiles);
        rowWindow = std::make_unique<Surface>(20 * rowDepth, 19, kBackdrop);
        columnWindow = std::make_unique<Surface>(40, 20 * columnDepth, kBackdrop);

        InitTable(width, height, rowDepth, columnDepth, cellSize, cells.data(), 1, shadow.data());
        Set_YT_Pointer(rowClues.data(), columnClues.data(), rowFlags.data(), columnFlags.data());
        SetCHECHE(rowMarks.data(), columnMarks.data());
        SetPointer(&quiet, &changed, &contradiction);
        Set_hDC(&target->dc);
        Set_hDCVB(&glyphs->dc);
        Set_hDC190(&largeGlyphs->dc);
        Set_hDC_Masu(&tiles->dc, 2);
        SetOffset(offsetX, offsetY);
        SetYousoPutValue(&rowWindow->dc, &columnWindow->dc, 10);
        // 0x00BBGGRR of kDotColour
        SetDotPen(int32_t(((kDotColour & 0xFF) << 16) | (kDotColour & 0xFF00) | ((kDotColour >> 16) & 0xFF)));
    }

    int16_t& cell(int c, int r) { return cells[size_t(r) * width + c]; }
    int16_t& rowClue(int slot, int r) { return rowClues[size_t(slot) * height + r]; }
    int16_t& columnClue(int slot, int c) { return columnClues[size_t(slot) * width + c]; }
    int16_t& rowMark(int r, int p) { return rowMarks[size_t(r) * rowDepth + p]; }
    int16_t& columnMark(int p, int c) { return columnMarks[size_t(p) * width + c]; }

    int ox() const { return zem::binding().offsetX; }
    int oy() const { return zem::binding().offsetY; }
    // Top-left pixels of a grid cell and of clue positions.
    int cellX(int c) const { return ox() + (rowDepth + c) * cellSize + 1; }
    int cellY(int r) const { return oy() + (columnDepth + r) * cellSize + 1; }
    int areaX(int p) const { return ox() + p * cellSize + 1; }
    int areaY(int p) const { return oy() + p * cellSize + 1; }

    uint32_t px(int x, int y) { return target->at(x, y); }

    // The sheet pixel copied to the top-left of the square at (x, y), and a check that the whole
    // side x side square is that copy, one to one.
    std::optional<SheetPos> squareSource(Surface& s, int x, int y, int side)
    {
        const auto origin = decode(s.at(x, y));
        if (!origin)
            return std::nullopt;
        for (int dy = 0; dy < side; ++dy)
            for (int dx = 0; dx < side; ++dx) {
                const auto p = decode(s.at(x + dx, y + dy));
                if (!p || p->x != origin->x + dx || p->y != origin->y + dy)
                    return std::nullopt;
            }
        return origin;
    }
    std::optional<SheetPos> cellSource(int x, int y) { return squareSource(*target, x, y, cellSize - 1); }
    bool squareIs(Surface& s, int x, int y, int side, uint32_t value)
    {
        for (int dy = 0; dy < side; ++dy)
            for (int dx = 0; dx < side; ++dx)
                if (s.at(x + dx, y + dy) != value)
                    return false;
        return true;
    }
    bool squareIs(int x, int y, uint32_t value) { return squareIs(*target, x, y, cellSize - 1, value); }
};

} // namespace zemtest
