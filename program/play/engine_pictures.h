// The pictures the engine copies from: the glyph sheets of the four sizes (resources 90, 110,
// 150, 190) and of the large cell sizes (230, 270, 310), the cell-tile pictures and the colour
// tiles. Loaded once at start-up; each is kept as a QImage
// (Format_RGB32) with a ZemDC over its pixels, alive until the program ends.
#pragma once

#include "zemcore.h"

#include <QImage>
#include <QString>

#include <array>

namespace zem {

class EnginePictures {
public:
    static EnginePictures& instance();

    // Loads the pictures start-up needs; the others follow on first use. A missing picture
    // stays a white surface of its size (drawing then shows blanks, start-up goes on).
    // Returns false when any was missing.
    bool load();
    bool loaded() const { return loaded_; }
    void ensureLoaded()
    {
        if (!loaded_)
            load();
    }
    // Hands the engine the tile sheet (in a cell style) and the large glyphs without reading
    // them: their surfaces are filled in place by load(). Until then the engine copies nothing
    // from them; every drawing path asks for a glyph sheet first, which loads them.
    void bindToEngine(int cellStyle);

    // The glyph sheet for a cell size: 190 above 17, 150 for 14 ... 17, 110 for 12 ... 13, 90
    // below; the large sizes 24, 28 and 32 have 230, 270 and 310 (and read the large tiles).
    ZemDC* glyphSheetFor(int cellSize);
    // The same surface without reading it (blank until it is read), for binding ahead of use.
    ZemDC* glyphSurfaceFor(int cellSize);
    ZemDC* largeGlyphSheet();
    ZemDC* tileSheet();
    // The colour tiles of finished colour puzzles (palette index v in column v - 1).
    ZemDC* colourTiles();

    static int glyphResourceFor(int cellSize);

private:
    static QString folder();
    bool loadSheet(int index);
    struct Picture {
        QImage image;
        ZemDC dc{};
        void wrap();
    };
    void loadLargeTiles();
    std::array<Picture, 7> sheets_; // 90, 110, 150, 190, 230, 270, 310
    Picture tiles_;
    Picture largeTiles_;
    Picture colourTiles_;
    bool loaded_ = false;
};

} // namespace zem
