/*
 * Holds the bitmaps the engine copies from, as RGB32 QImages, each with a ZemDC describing its
 * pixels, in one process-wide instance. load reads the 19-pixel glyph sheet and the tile sheet;
 * the other glyph sheets, the large tiles and the colour tiles are read by whichever accessor
 * first needs them. A missing file becomes a white image of the expected size, so every surface
 * has pixels once it is read. bindToEngine hands the engine the addresses of the ZemDC fields, and
 * wrap rewrites those fields in place, so the engine sees later loads without being bound again.
 */
#include "play/engine_pictures.h"

#include "chrome/skin.h"

#include <QFileInfo>

namespace zem {

namespace {

constexpr int kSheets = 7;
// These two tables run in parallel: each resource number is ten times its glyph size, for example
// 150 for 15.
constexpr int kGlyphResources[kSheets] = {90, 110, 150, 190, 230, 270, 310};
constexpr int kGlyphSizes[kSheets] = {9, 11, 15, 19, 23, 27, 31};
const QSize kLargeTileSheetSize(355, 372);

// A file that cannot be read gives a white image of `fallback` size. Every image is converted to
// RGB32 so its pixels are the 32-bit words wrap expects.
QImage readRgb32(const QString& path, QSize fallback)
{
    QImage img(path);
    if (img.isNull()) {
        img = QImage(fallback, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void EnginePictures::Picture::wrap()
{
    // The pointer is valid only while `image` keeps its current data, so each assignment to an
    // image below is followed by wrap.
    dc.pixels = reinterpret_cast<uint32_t*>(image.bits());
    dc.width = image.width();
    dc.height = image.height();
    // The stride is counted in pixels. For example, a 180-pixel RGB32 row has 720 bytes per line,
    // which gives 180.
    dc.stride = static_cast<int32_t>(image.bytesPerLine() / 4);
}

EnginePictures& EnginePictures::instance()
{
    // The instance is built on the first call and lives until the program ends.
    static EnginePictures pictures;
    return pictures;
}

int EnginePictures::glyphResourceFor(int cellSize)
{
    // The sizes 24, 28 and 32 give 230, 270 and 310. Other sizes fall into bands, for example 26 →
    // 190, 17 → 150, 13 → 110, 11 → 90.
    if (cellSize == 24 || cellSize == 28 || cellSize == 32)
        return 10 * (cellSize - 1);
    if (cellSize > 17)
        return 190;
    if (cellSize >= 14)
        return 150;
    if (cellSize >= 12)
        return 110;
    return 90;
}

QString EnginePictures::folder()
{
    return chrome::dataFolder() + QLatin1Char('/');
}

bool EnginePictures::loadSheet(int i)
{
    Picture& sheet = sheets_[size_t(i)];
    // A sheet already read returns true without checking its file again.
    if (!sheet.image.isNull())
        return true;
    const int g = kGlyphSizes[i];
    // This size is used only for the white fallback. It gives 381 x 399 for the 19-pixel sheet,
    // and 180 x 180 for 9 (20 × 9).
    const QSize size = g == 19 ? QSize(381, 399) : QSize(20 * g, 20 * g);
    const QString path = folder() + QStringLiteral("glyph%1.png").arg(kGlyphResources[i]);
    sheet.image = readRgb32(path, size);
    sheet.wrap();
    // The result reports whether the file exists; the sheet itself is always usable, possibly as
    // the white fallback.
    return QFileInfo::exists(path);
}

bool EnginePictures::load()
{
    // Start-up needs the tiles and the 19-pixel glyphs (CellSize 20, the clue windows); the
    // smaller glyph sheets and the colour tiles are read when first asked for.
    bool all = loadSheet(3);
    const QString tilePath = folder() + QStringLiteral("tiles.png");
    // The tile sheet is read even when the glyph sheet was missing; `all` just records both
    // checks.
    all = all && QFileInfo::exists(tilePath);
    tiles_.image = readRgb32(tilePath, QSize(235, 294));
    tiles_.wrap();
    // This is set even when files are missing, so the accessors do not call load again.
    loaded_ = true;
    return all;
}

void EnginePictures::loadLargeTiles()
{
    if (!largeTiles_.image.isNull())
        return;
    largeTiles_.image = readRgb32(folder() + QStringLiteral("tileslarge.png"), kLargeTileSheetSize);
    largeTiles_.wrap();
}

void EnginePictures::bindToEngine(int cellStyle)
{
    Set_hDC_Masu(&tiles_.dc, cellStyle);
    Set_hDC190(&sheets_[3].dc);
    // The large tiles are read with the first glyph sheet of a large size; until then the
    // engine draws nothing from them (no cell is that large before).
    Set_hDC_MasuL(&largeTiles_.dc);
}

ZemDC* EnginePictures::glyphSheetFor(int cellSize)
{
    if (!loaded_)
        load();
    const int res = glyphResourceFor(cellSize);
    // Only 24, 28 and 32 map above 190, so only those sizes read the large tiles.
    if (res > 190)
        loadLargeTiles();
    // Every value glyphResourceFor returns appears in kGlyphResources, so the loop finds a sheet
    // and reads it if needed.
    for (int i = 0; i < kSheets; ++i)
        if (kGlyphResources[i] == res) {
            loadSheet(i);
            return &sheets_[size_t(i)].dc;
        }
    return &sheets_[3].dc;
}

ZemDC* EnginePictures::glyphSurfaceFor(int cellSize)
{
    // This looks up the same sheet as glyphSheetFor but never reads it. An unread sheet still has
    // its zero-initialised ZemDC.
    const int res = glyphResourceFor(cellSize);
    for (int i = 0; i < kSheets; ++i)
        if (kGlyphResources[i] == res)
            return &sheets_[size_t(i)].dc;
    return &sheets_[3].dc;
}

// This returns the 19-pixel sheet (index 3), which load reads.
ZemDC* EnginePictures::largeGlyphSheet()
{
    if (!loaded_)
        load();
    return &sheets_[3].dc;
}

ZemDC* EnginePictures::tileSheet()
{
    if (!loaded_)
        load();
    return &tiles_.dc;
}

ZemDC* EnginePictures::colourTiles()
{
    // The colour tiles are read once, on first request, with a 304 x 54 white fallback.
    if (colourTiles_.image.isNull()) {
        colourTiles_.image = readRgb32(folder() + QStringLiteral("colortiles.png"), QSize(304, 54));
        colourTiles_.wrap();
    }
    return &colourTiles_.dc;
}

} // namespace zem
