// The mini view's picture as a 16-colour (4-bit) uncompressed BMP file: the row size, the
// proposed file name, the encoding and the write with its error message.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

namespace zem {

// Bytes per pixel row for a width: half the width (rounded down), kept as it is when the width
// is even and the half a multiple of 4, else rounded down to a multiple of 4 and 4 added.
int bmpRowSize(int width);

// The proposed path: the puzzle file's name without its four-character extension (or
// "サムネイル"), "2" in colour mode, ".bmp", in the folder named by the stored BMP value (a
// folder, or the last file written, whose folder is taken).
QString proposedBmpPath(const QString& puzzlePath, bool colourMode, const QString& storedBmp);

// The file's bytes for `area` of `image`, bottom row first. Each pixel becomes the nearest
// drawing-palette index; with `keepColours` false entry 1 is pure black and every non-white
// colour maps to it.
QByteArray encodeBmp4(const QImage& image, const QRect& area, bool keepColours);

// Writes the file whole (a failed write keeps any earlier file). On failure shows
// "画像書き込みエラー" with the system's description and returns false.
bool WriteBmp(const QString& path, const QImage& image, const QRect& area, bool keepColours);

} // namespace zem
