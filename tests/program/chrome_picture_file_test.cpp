// Reading uncompressed BMP pictures without QImageReader: the same pixels as Qt's own reader for
// every layout the fast path takes, Qt's answer for anything else, and no reading past the end of
// a damaged file.
#include "chrome/picture_file.h"
#include "menu/menu_art.h"
#include "puzzle/startup.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zem;

namespace {

// A picture with a different colour (and, where asked, alpha) in every pixel.
QImage pattern(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x * y + 11) % 256, alpha ? (x * 29 + y * 7) % 256 : 255));
    return img;
}

// A BMP file written field by field: 24 or 32 bits, plain or with channel masks (in a
// version-4 header, with alpha, when `v4`), rows bottom-up or top-down.
QByteArray bmp(const QImage& img, int bits, bool masks, bool v4, bool topDown)
{
    const int w = img.width(), h = img.height();
    const int headerSize = v4 ? 108 : 40;
    const int maskBytes = masks && !v4 ? 12 : 0;
    const int offset = 14 + headerSize + maskBytes;
    const int rowBytes = ((w * bits + 31) / 32) * 4;
    QByteArray out(offset + rowBytes * h, '\0');
    auto put16 = [&out](int at, quint16 v) { qToLittleEndian(v, out.data() + at); };
    auto put32 = [&out](int at, quint32 v) { qToLittleEndian(v, out.data() + at); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, quint32(out.size()));
    put32(10, quint32(offset));
    put32(14, quint32(headerSize));
    put32(18, quint32(w));
    put32(22, quint32(topDown ? -h : h));
    put16(26, 1);
    put16(28, quint16(bits));
    put32(30, masks ? 3 : 0);
    if (masks) {
        put32(54, 0x00FF0000u);
        put32(58, 0x0000FF00u);
        put32(62, 0x000000FFu);
        if (v4)
            put32(66, 0xFF000000u);
    }
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + offset + rowBytes * (topDown ? y : h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            char* px = row + x * (bits / 8);
            px[0] = char(qBlue(p));
            px[1] = char(qGreen(p));
            px[2] = char(qRed(p));
            if (bits == 32)
                px[3] = char(qAlpha(p));
        }
    }
    return out;
}

QImage qtReads(const QByteArray& file) { return QImage::fromData(file, "BMP"); }

} // namespace

TEST(PictureFile, UncompressedLayoutsGiveQtsPixels)
{
    struct Case {
        int bits;
        bool masks, v4, topDown, alpha;
    };
    const Case cases[] = {
        {24, false, false, false, false}, {24, false, false, true, false}, {32, false, false, false, false},
        {32, false, false, true, false},  {32, true, false, false, false}, {32, true, true, false, true},
        {32, true, true, true, true},
    };
    // Widths 1 ... 9 cover every row padding of 24-bit rows and the four-pixel steps.
    for (const Case& c : cases)
        for (int w : {1, 2, 3, 4, 5, 7, 9, 64}) {
            const QImage source = pattern(w, 5, c.alpha);
            const QByteArray file = bmp(source, c.bits, c.masks, c.v4, c.topDown);
            const QImage fast = chrome::decodeUncompressedBmp(file);
            ASSERT_FALSE(fast.isNull()) << c.bits << " bits, width " << w;
            EXPECT_EQ(fast.format(), c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            EXPECT_EQ(fast, qtReads(file).convertToFormat(fast.format())) << c.bits << " bits, width " << w;
            EXPECT_EQ(fast, source.convertToFormat(fast.format())) << c.bits << " bits, width " << w;
        }

    // What Qt itself writes (24-bit, bottom-up) reads back as written.
    const QImage opaque = pattern(13, 6, false);
    QByteArray written;
    QBuffer buffer(&written);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && opaque.save(&buffer, "BMP"));
    EXPECT_EQ(chrome::decodeUncompressedBmp(written), opaque);
}

TEST(PictureFile, OtherFilesGoThroughQtAndDamagedOnesAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A paletted BMP and a PNG: not for the fast path, read by Qt all the same.
    QImage indexed = pattern(6, 4, false).convertToFormat(QImage::Format_Indexed8);
    const QString indexedPath = dir.filePath(QStringLiteral("indexed.bmp"));
    const QString pngPath = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(indexed.save(indexedPath, "BMP") && pattern(6, 4, true).save(pngPath, "PNG"));
    QFile f(indexedPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chrome::decodeUncompressedBmp(f.readAll()).isNull());
    for (const QString& path : {indexedPath, pngPath}) {
        const QImage read = chrome::readPictureFile(path);
        ASSERT_FALSE(read.isNull()) << qPrintable(path);
        EXPECT_EQ(read, QImage(path)) << qPrintable(path);
    }
    EXPECT_TRUE(chrome::readPictureFile(dir.filePath(QStringLiteral("missing.bmp"))).isNull());

    // Damaged files: cut short, absurd sizes, unknown masks, a pixel offset inside the header.
    const QByteArray good = bmp(pattern(8, 8, false), 24, false, false, false);
    ASSERT_FALSE(chrome::decodeUncompressedBmp(good).isNull());
    auto damaged = [&good](int at, quint32 value) {
        QByteArray d = good;
        qToLittleEndian(value, d.data() + at);
        return d;
    };
    const QByteArray bad[] = {
        good.left(good.size() - 1),      good.left(40),          QByteArray("BM"),
        damaged(18, 0),                  damaged(18, 0x7FFFFFFF), damaged(22, 0x80000000u),
        damaged(22, 1u << 20),           damaged(28, 16),        damaged(30, 1),
        damaged(10, 20),                 damaged(14, 12),        damaged(10, 0xFFFFFFF0u),
    };
    for (size_t i = 0; i < std::size(bad); ++i)
        EXPECT_TRUE(chrome::decodeUncompressedBmp(bad[i]).isNull()) << "case " << i;
    QByteArray oddMasks = bmp(pattern(4, 4, true), 32, true, true, false);
    qToLittleEndian(quint32(0x000000FF), oddMasks.data() + 54); // red and blue swapped
    qToLittleEndian(quint32(0x00FF0000), oddMasks.data() + 62);
    EXPECT_TRUE(chrome::decodeUncompressedBmp(oddMasks).isNull());
}

TEST(PictureFile, HugePicturesAndFifosAreNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Whole files (sparse on the disk) whose headers claim sides far beyond the game's pictures.
    const QByteArray good = bmp(pattern(8, 8, false), 24, false, false, false);
    for (const quint32 side : {quint32(32768), quint32(chrome::kLargestPictureSide + 1)}) {
        QByteArray header = good.left(54);
        qToLittleEndian(side, header.data() + 18);
        qToLittleEndian(side, header.data() + 22);
        const QString path = dir.filePath(QStringLiteral("huge%1.bmp").arg(side));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(header);
        ASSERT_TRUE(f.resize(54 + qint64(side) * ((side * 3 + 3) / 4 * 4)));
        f.close();
        EXPECT_TRUE(chrome::readPictureFile(path).isNull()) << side;
    }
    // The same size as a PNG header, for Qt's reader.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(pattern(4, 4, false).save(&buffer, "PNG"));
    }
    qToBigEndian(quint32(32768), png.data() + 16);
    qToBigEndian(quint32(32768), png.data() + 20);
    const QString pngPath = dir.filePath(QStringLiteral("huge.png"));
    {
        QFile f(pngPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    EXPECT_TRUE(chrome::readPictureFile(pngPath).isNull());
    const QString fifo = dir.filePath(QStringLiteral("fifo.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(chrome::readPictureFile(fifo).isNull());
}

TEST(PictureFile, GeneratedMenuPicturesTakeTheFastPath)
{
    const QString folder = DataFolder();
    for (const QString& path : {menuart::titlePicturePath(folder), menuart::spriteSheetPath(folder),
                                menuart::firstFramePath(folder)}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "generated at build time: " << qPrintable(path);
        const QImage fast = chrome::decodeUncompressedBmp(f.readAll());
        ASSERT_FALSE(fast.isNull()) << qPrintable(path);
        EXPECT_EQ(fast, QImage(path).convertToFormat(fast.format())) << qPrintable(path);
    }
    EXPECT_TRUE(chrome::readPictureFile(menuart::spriteSheetPath(folder)).hasAlphaChannel());
}
