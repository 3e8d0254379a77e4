/*
 * Works out what kind of game file some bytes are and draws a thumbnail no larger than size x
 * size. fileThumbnail finds the kind from the first 64 bytes or the path. Puzzle bytes are parsed
 * and drawn by the engine. A set file is validated, and its current puzzle is read through the
 * caller's reader from the set's folder and then drawn the same way. A drawing is painted directly
 * as blocks of colour. Both pictures are scaled down only when they come out larger than the size
 * asked for.
 */
#include "sharing/thumbnail.h"

#include "editors/drawing/drawing_tools.h"
#include "play/engine_pictures.h"
#include "puzzle/drawing_file.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "zemcore.h"

#include <QtEndian>

#include <algorithm>

namespace zem {

namespace {

constexpr int kCellSizes[] = {20, 16, 12, 10}; // the engine's glyph sheets, largest first

QImage fitted(const QImage& image, int size, Qt::TransformationMode mode)
{
    // A picture already within size x size comes back unchanged, so small grids are never enlarged
    // or blurred.
    if (image.width() <= size && image.height() <= size)
        return image;
    return image.scaled(size, size, Qt::KeepAspectRatio, mode);
}

} // namespace

ThumbnailKind thumbnailKindOf(const QByteArray& head, const QString& path)
{
    // The signature is the first four bytes read little-endian; a head shorter than that cannot be
    // a puzzle.
    if (head.size() >= 4 && qFromLittleEndian<quint32>(head.constData()) == PUZZLE_MAGIC)
        return ThumbnailKind::Puzzle;
    // The header may follow a byte-order mark.
    if (head.left(3 + SET_FILE_HEADER.size()).contains(SET_FILE_HEADER.toLatin1()))
        return ThumbnailKind::PuzzleSet;
    if (isDrawingPath(path))
        return ThumbnailKind::Drawing;
    return ThumbnailKind::Unknown;
}

QImage puzzleThumbnail(const PuzzleModel& source, int size)
{
    size = std::clamp(size, kThumbnailMinSize, kThumbnailMaxSize);
    const qint64 columns = qint64(source.rowClueDepth) + source.width;
    const qint64 rows = qint64(source.columnClueDepth) + source.height;
    // The check counts 100 pixels per cell, the area at the smallest 10-pixel cell, so any puzzle
    // that passes still fits kThumbnailMaxPixels at every cell size.
    if (source.width < 1 || source.height < 1 || columns * rows * 100 > kThumbnailMaxPixels)
        return {};
    // Picks the largest glyph size whose longer side plus the 2-pixel border fits. For size 256
    // with 30 columns and rows, the sides come to 602, 482, 362 and 302, so it falls back to 10
    // and fitted scales the result down.
    int cellSize = kCellSizes[std::size(kCellSizes) - 1];
    for (int candidate : kCellSizes)
        if (std::max(columns, rows) * candidate + 2 <= size) {
            cellSize = candidate;
            break;
        }

    // Only the clues: every cell undetermined, no player's marks.
    PuzzleModel m;
    // A fresh model is filled from the source, so the engine can never draw the source's cells or
    // marks.
    m.Allocate(source.width, source.height, source.rowClueDepth, source.columnClueDepth);
    m.rowClues = source.rowClues;
    m.columnClues = source.columnClues;
    m.AllocateLineFlags();

    QImage target(int(columns * cellSize + 2), int(rows * cellSize + 2), QImage::Format_RGB32);
    target.fill(Qt::white);
    ZemDC targetDc{reinterpret_cast<uint32_t*>(target.bits()), target.width(), target.height(),
                   int32_t(target.bytesPerLine() / 4)};
    EnginePictures& pictures = EnginePictures::instance();
    int32_t quiet = 0, changed = 0, contradiction = 0;
    DllInit();
    Set_hDC190(pictures.largeGlyphSheet());
    Set_hDC_Masu(pictures.tileSheet(), 0);
    SetDotPen(0x808080);
    Set_gMove(0);
    SetOffset(0, 0);
    Set_hDC(&targetDc);
    InitTable(m.width, m.height, m.rowClueDepth, m.columnClueDepth, cellSize, m.cellGrid.data(), 1,
              m.cellGrid.data());
    SetCHECHE(m.rowClueMarks.data(), m.columnClueMarks.data());
    SetBitmap(cellSize);
    Set_hDCVB(pictures.glyphSheetFor(cellSize));
    Set_YT_Pointer(m.rowClues.data(), m.columnClues.data(), m.rowLineFlags.data(), m.columnLineFlags.data());
    SetPointer(&quiet, &changed, &contradiction);
    cPutNumber3VB(m.rowClueMarks.data(), m.columnClueMarks.data());
    DllRelease();
    return fitted(target, size, Qt::SmoothTransformation);
}

QImage drawingThumbnail(const QByteArray& bytes, int size)
{
    size = std::clamp(size, kThumbnailMinSize, kThumbnailMaxSize);
    DrawingFileData d;
    if (!ParseDrawing(bytes, d) || !d.sizeValid())
        return {};
    bool coloured = false;
    for (int r = 0; r < d.height && !coloured; ++r)
        for (int c = 0; c < d.width && !coloured; ++c)
            coloured = d.color[size_t(r) * kDrawingStride + size_t(c)] != 0;
    // Square cells as large as fit, so the picture stays crisp.
    const int cell = std::max(1, size / std::max(d.width, d.height));
    QImage image(d.width * cell, d.height * cell, QImage::Format_RGB32);
    for (int r = 0; r < d.height; ++r)
        for (int c = 0; c < d.width; ++c) {
            const size_t at = size_t(r) * kDrawingStride + size_t(c);
            // Colour indices are used when any cell has one; otherwise mono -1 is black and every
            // other value white.
            const QRgb rgb = coloured ? paletteColour(d.color[at]).rgb()
                                      : (d.mono[at] == -1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            for (int y = 0; y < cell; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(r * cell + y));
                std::fill(line + c * cell, line + (c + 1) * cell, rgb);
            }
        }
    return fitted(image, size, Qt::FastTransformation);
}

QImage fileThumbnail(const QByteArray& bytes, const QString& path, int size, const ThumbnailFileReader& read)
{
    QByteArray puzzleBytes;
    switch (thumbnailKindOf(bytes.left(64), path)) {
    case ThumbnailKind::Puzzle:
        puzzleBytes = bytes;
        break;
    case ThumbnailKind::PuzzleSet: {
        // The set's current puzzle, beside the set file, as the game would open it.
        PuzzleSetFile set = ParseSetFile(bytes);
        // Without a reader there is no way to fetch the puzzle, so the set gets no thumbnail.
        if (ValidateSetFile(set).failed() || !read)
            return {};
        puzzleBytes = read(FolderOfPath(path) + PuzzleFileName(set.baseName, set.currentNumber));
        break;
    }
    case ThumbnailKind::Drawing:
        return drawingThumbnail(bytes, size);
    case ThumbnailKind::Unknown:
        return {};
    }
    PuzzleModel model;
    // The set's puzzle goes through this same parse, so bytes the reader could not supply give no
    // thumbnail.
    if (ParsePuzzle(puzzleBytes, model) != PuzzleParse::Ok)
        return {};
    return puzzleThumbnail(model, size);
}

} // namespace zem
