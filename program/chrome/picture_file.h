// Reading the program's own pictures quickly. The pictures of the first screen are uncompressed
// BMP files; they are copied row by row straight into a QImage, without the format probing and
// plugin loading of QImageReader. Any other file (compressed, paletted, PNG ...) goes through
// QImage as usual.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace zem::chrome {

// The largest side of a picture read here (the game's own are a few hundred pixels).
constexpr int kLargestPictureSide = 4096;

// The picture at `path`: Format_RGB32 for an opaque uncompressed BMP, Format_ARGB32 for one with
// an alpha mask, whatever QImage makes of anything else; a null image when it cannot be read,
// is not a regular file or is larger than kLargestPictureSide a side.
QImage readPictureFile(const QString& path);

// The fast path alone, over the bytes of a whole file: a null image when they are not an
// uncompressed 24- or 32-bit BMP with the usual channel layout, or are cut short.
QImage decodeUncompressedBmp(QByteArrayView file);

} // namespace zem::chrome
