#include "pictures/picture_import.h"

#include "puzzle/drawing_file.h"
#include "puzzle/file_error.h"
#include "puzzle/file_io.h"
#include "chrome/messages.h"
#include "zemcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QCoreApplication>

namespace zem {

namespace {

ZemDC dcOf(QImage& image)
{
    return ZemDC{reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                 static_cast<int32_t>(image.bytesPerLine() / 4)};
}

void reportPictureError(const QString& detail)
{
    FileError error = FileError::make(FileErrorNumber::WrongKind);
    // The reason (often Qt's own English text) goes on a line of its own.
    error.description = QCoreApplication::translate("PictureImport", "画像を読み込めません。") + QStringLiteral("\r\n") + detail;
    FileErrorReport(error);
}

bool sizeAcceptable(QSize size)
{
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

} // namespace

bool isPicturePath(const QString& path)
{
    static const QStringList kinds = {QStringLiteral("bmp"), QStringLiteral("rle"), QStringLiteral("emf"),
                                      QStringLiteral("ico"), QStringLiteral("cur"), QStringLiteral("gif"),
                                      QStringLiteral("jpg"), QStringLiteral("peg")};
    return kinds.contains(path.right(3).toLower());
}

bool isImportablePath(const QString& path) { return isPicturePath(path) || path.right(3).toLower() == QStringLiteral("png"); }

QString pictureDialogFolder(const QString& lastPicture, const QString& picturesFolder, const QString& homeFolder)
{
    if (!lastPicture.isEmpty()) {
        const QFileInfo last(lastPicture);
        if (last.absoluteDir().exists())
            return last.absolutePath();
    }
    if (!picturesFolder.isEmpty() && QFileInfo(picturesFolder).isDir())
        return picturesFolder;
    return homeFolder;
}

QString pictureDialogFolder(const QString& lastPicture)
{
    return pictureDialogFolder(lastPicture, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                               QDir::homePath());
}

QImage loadPictureFile(const QString& path)
{
    if (path.right(3).toLower() == QStringLiteral("emf")) {
        reportPictureError(QCoreApplication::translate("PictureImport", "拡張メタファイル (.emf) を読み込む機能はこの環境にはありません。"));
        return {};
    }
    // Only a regular file: a FIFO chosen in the dialog would block the reader forever.
    QFile file;
    if (const FileError error = OpenRegularFile(path, file); error.failed()) {
        FileErrorReport(error);
        return {};
    }
    // Qt's own decoding limit (256 MB) is below what a picture within the game's limit needs
    // when it is decoded at 16 bits a channel.
    constexpr int kDecodeLimitMb = int(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;
    if (QImageReader::allocationLimit() < kDecodeLimitMb)
        QImageReader::setAllocationLimit(kDecodeLimitMb);
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        reportPictureError(reader.errorString());
        return {};
    }
    const QSize size = reader.size();
    if (size.isValid() && !sizeAcceptable(size)) {
        reportPictureError(QCoreApplication::translate("PictureImport", "画像の大きさ (%1 × %2) が扱える範囲を超えています。")
                               .arg(size.width())
                               .arg(size.height()));
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        reportPictureError(reader.errorString());
        return {};
    }
    return checkedPicture(image);
}

QImage checkedPicture(const QImage& picture)
{
    if (picture.isNull() || !sizeAcceptable(picture.size())) {
        reportPictureError(QCoreApplication::translate("PictureImport", "画像の大きさ (%1 × %2) が扱える範囲を超えています。")
                               .arg(picture.width())
                               .arg(picture.height()));
        return {};
    }
    // Transparent parts count as white, as on a white page.
    QImage plain(picture.size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    if (picture.hasAlphaChannel()) {
        QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            QRgb* out = reinterpret_cast<QRgb*>(plain.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb p = in[x];
                const int inv = 255 - qAlpha(p);
                out[x] = qRgb(qRed(p) + inv, qGreen(p) + inv, qBlue(p) + inv);
            }
        }
        return plain;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage reducePicture(const QImage& source, int width, int height)
{
    return source.convertToFormat(QImage::Format_RGB32)
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage thresholdPicture(const QImage& reduced, int channel, int threshold)
{
    QImage source = reduced.convertToFormat(QImage::Format_RGB32);
    QImage target(source.size(), QImage::Format_RGB32);
    target.fill(Qt::white);
    ZemDC s = dcOf(source);
    ZemDC t = dcOf(target);
    cPreView(&t, &s, channel, threshold, source.width(), source.height());
    return target;
}

bool dropAcceptable(const QList<QUrl>& urls, bool colourMode)
{
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return false;
    const QString path = urls.first().toLocalFile();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    if (isDrawingPath(path))
        return true;
    return isPicturePath(path) && !colourMode;
}

} // namespace zem
