#include "chrome/picture_file.h"

#include "puzzle/file_io.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace zem::chrome {

namespace {

constexpr uint32_t kRgbPlain = 0; // no compression
constexpr uint32_t kBitFields = 3; // channel masks given
// The game's own pictures are at most a few hundred pixels a side; anything far beyond is not
// one of them and is not decoded.
constexpr int64_t kLargestSide = kLargestPictureSide;

uint16_t u16(const uchar* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t u32(const uchar* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
int32_t i32(const uchar* p) { return int32_t(u32(p)); }

} // namespace

QImage decodeUncompressedBmp(QByteArrayView file)
{
    const auto* d = reinterpret_cast<const uchar*>(file.data());
    const int64_t size = file.size();
    if (size < 54 || d[0] != 'B' || d[1] != 'M')
        return {};
    const uint32_t pixelOffset = u32(d + 10);
    const uint32_t headerSize = u32(d + 14);
    if (headerSize < 40 || 14 + int64_t(headerSize) > size)
        return {};
    const int32_t width = i32(d + 18);
    const int32_t rawHeight = i32(d + 22);
    const uint16_t bits = u16(d + 28);
    const uint32_t compression = u32(d + 30);
    const bool topDown = rawHeight < 0;
    const int64_t height = topDown ? -int64_t(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || u16(d + 26) != 1)
        return {};

    bool alpha = false;
    if (compression == kBitFields) {
        // The masks follow a 40-byte header, or are part of a longer one; alpha only in the latter.
        if (bits != 32 || 14 + 40 + 12 > size)
            return {};
        const uchar* m = d + 14 + 40;
        if (u32(m) != 0x00FF0000u || u32(m + 4) != 0x0000FF00u || u32(m + 8) != 0x000000FFu)
            return {};
        if (headerSize >= 56) {
            const uint32_t alphaMask = u32(m + 12);
            if (alphaMask != 0 && alphaMask != 0xFF000000u)
                return {};
            alpha = alphaMask != 0;
        }
    } else if (compression != kRgbPlain || (bits != 24 && bits != 32)) {
        return {};
    }

    const int64_t rowBytes = ((int64_t(width) * bits + 31) / 32) * 4;
    const int64_t masksAfterHeader = compression == kBitFields && headerSize == 40 ? 12 : 0;
    if (pixelOffset < 14 + headerSize + masksAfterHeader || int64_t(pixelOffset) + rowBytes * height > size)
        return {};

    QImage image(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int64_t y = 0; y < height; ++y) {
        const uchar* src = d + pixelOffset + rowBytes * (topDown ? y : height - 1 - y);
        auto* dst = reinterpret_cast<uint32_t*>(image.scanLine(int(y)));
        if (bits == 32 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            std::memcpy(dst, src, size_t(width) * 4); // B, G, R, A in memory: QImage's own order
            if (!alpha)
                for (int32_t x = 0; x < width; ++x)
                    dst[x] |= 0xFF000000u;
        } else if (bits == 32) {
            for (int32_t x = 0; x < width; ++x, src += 4)
                dst[x] = (alpha ? uint32_t(src[3]) << 24 : 0xFF000000u) | (uint32_t(src[2]) << 16) |
                         (uint32_t(src[1]) << 8) | src[0];
        } else {
            int32_t x = 0;
            if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
                // Four pixels from three words: B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3.
                for (; x + 4 <= width; x += 4, src += 12) {
                    uint32_t w[3];
                    std::memcpy(w, src, 12);
                    dst[x] = 0xFF000000u | (w[0] & 0xFFFFFFu);
                    dst[x + 1] = 0xFF000000u | (w[0] >> 24) | ((w[1] & 0xFFFFu) << 8);
                    dst[x + 2] = 0xFF000000u | (w[1] >> 16) | ((w[2] & 0xFFu) << 16);
                    dst[x + 3] = 0xFF000000u | (w[2] >> 8);
                }
            }
            for (; x < width; ++x, src += 3)
                dst[x] = 0xFF000000u | (uint32_t(src[2]) << 16) | (uint32_t(src[1]) << 8) | src[0];
        }
    }
    return image;
}

QImage readPictureFile(const QString& path)
{
    // A regular file only: a FIFO in the data folder must not block the start.
    QFile file;
    if (OpenRegularFile(path, file).failed())
        return {};
    if (file.size() >= 54) {
        const qint64 size = file.size();
        if (const uchar* mapped = file.map(0, size)) {
            QImage image = decodeUncompressedBmp(QByteArrayView(mapped, size));
            file.unmap(const_cast<uchar*>(mapped));
            if (!image.isNull())
                return image;
        }
    }
    file.seek(0);
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kLargestSide || size.height() > kLargestSide))
        return {};
    return reader.read();
}

} // namespace zem::chrome
