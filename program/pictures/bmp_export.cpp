#include "pictures/bmp_export.h"

#include "chrome/messages.h"
#include "editors/drawing/drawing_tools.h"
#include "puzzle/file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

namespace zem {

namespace {

void putU16(QByteArray& b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void putU32(QByteArray& b, uint32_t v)
{
    putU16(b, v & 0xFFFF);
    putU16(b, v >> 16);
}

constexpr int kHeaderBytes = 14 + 40 + 16 * 4; // 118

} // namespace

int bmpRowSize(int width)
{
    const int n = width / 2;
    if (width % 2 == 0 && n % 4 == 0)
        return n;
    return n - n % 4 + 4;
}

QString proposedBmpPath(const QString& puzzlePath, bool colourMode, const QString& storedBmp)
{
    QString base = QCoreApplication::translate("PictureImport", "サムネイル");
    if (!puzzlePath.isEmpty())
        base = QFileInfo(puzzlePath).fileName().chopped(qMin(4, int(QFileInfo(puzzlePath).fileName().size())));
    if (colourMode)
        base += QLatin1Char('2');
    base += QStringLiteral(".bmp");
    QString folder = storedBmp;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !QFileInfo(folder).isDir())
        folder = QFileInfo(folder).path();
    if (folder.isEmpty())
        return base;
    return QDir(folder).filePath(base);
}

QByteArray encodeBmp4(const QImage& image, const QRect& area, bool keepColours)
{
    const int w = area.width();
    const int h = area.height();
    const int rowSize = bmpRowSize(w);
    const uint32_t imageSize = uint32_t(h) * uint32_t(rowSize);
    QByteArray b;
    b.reserve(int(kHeaderBytes + imageSize));
    b.append("BM", 2);
    putU32(b, imageSize + kHeaderBytes);
    putU16(b, 0);
    putU16(b, 0);
    putU32(b, kHeaderBytes);
    putU32(b, 40);
    putU32(b, uint32_t(w));
    putU32(b, uint32_t(h));
    putU16(b, 1);
    putU16(b, 4);
    putU32(b, 0);
    putU32(b, imageSize);
    for (int i = 0; i < 4; ++i)
        putU32(b, 0);
    for (int i = 0; i < 16; ++i) {
        const QColor c = (i == 1 && !keepColours) ? QColor(0, 0, 0) : paletteColour(i);
        b.append(char(c.blue()));
        b.append(char(c.green()));
        b.append(char(c.red()));
        b.append(char(0));
    }
    auto index = [&](int x, int y) {
        if (!image.valid(x, y))
            return 0;
        return nearestPaletteIndex(image.pixelColor(x, y), keepColours) & 0x0F;
    };
    QByteArray row(rowSize, char(0));
    for (int i = 0; i < h; ++i) {
        const int y = area.top() + h - 1 - i;
        row.fill(char(0));
        for (int j = 0; 2 * j < w; ++j) {
            const int x = area.left() + 2 * j;
            int byte = index(x, y) << 4;
            if (2 * j + 1 < w)
                byte |= index(x + 1, y);
            row[j] = char(byte);
        }
        b.append(row);
    }
    return b;
}

bool WriteBmp(const QString& path, const QImage& image, const QRect& area, bool keepColours)
{
    const FileError error = WriteWholeFile(path, encodeBmp4(image, area, keepColours));
    if (!error.failed())
        return true;
    ShowError(QCoreApplication::translate("PictureImport", "画像書き込みエラー\r\n") + error.description);
    return false;
}

} // namespace zem
