// The generated player icons and hall-of-fame figures: sheet sizes, masks in place, and the
// images white wherever their masks are black, so that OR-ing the mask and AND-ing the image
// over any background shows exactly the shape.
#include "records/records_art.h"

#include "chrome/skin.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace zem {
namespace {

QString resourceFolder() { return chrome::dataFolder() + QStringLiteral("/resource"); }

// Checks one cell of a sheet; returns the number of covered pixels.
int checkCell(const QImage& sheet, const QRect& cell, int maskOffset)
{
    int covered = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb mask = sheet.pixel(cell.x() + x, cell.y() + maskOffset + y);
            const QRgb image = sheet.pixel(cell.x() + x, cell.y() + y);
            EXPECT_TRUE(mask == qRgb(0, 0, 0) || mask == qRgb(255, 255, 255)) << x << "," << y;
            if (mask == qRgb(255, 255, 255))
                ++covered;
            else
                EXPECT_EQ(image, qRgb(255, 255, 255)) << x << "," << y;
        }
    return covered;
}

TEST(RecordsArt, PlayerIconSheetHoldsFiftyMaskedIcons)
{
    const QImage sheet = QImage(resourceFolder() + QStringLiteral("/PlayerIcon.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(160, 160));
    QSet<QByteArray> distinct;
    for (int k = 0; k < 50; ++k) {
        SCOPED_TRACE(k);
        const QRect cell(16 * (k % 10), 16 * (k / 10), 16, 16);
        const int covered = checkCell(sheet, cell, kIconMaskOffset);
        EXPECT_GT(covered, 30);   // a visible shape
        EXPECT_LT(covered, 256);  // not a filled square: the background shows around it
        const QImage icon = sheet.copy(cell);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(icon.constBits()), int(icon.sizeInBytes())));
    }
    EXPECT_EQ(distinct.size(), 50);
}

TEST(RecordsArt, FigureSheetHoldsThreeFiguresInTwoDifferentFrames)
{
    const QImage sheet = QImage(resourceFolder() + QStringLiteral("/StarFigure.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(192, 64));
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const QRect a(32 * 2 * f, 0, 32, 32);
        const QRect b(32 * (2 * f + 1), 0, 32, 32);
        EXPECT_GT(checkCell(sheet, a, kFigureMaskOffset), 200);
        EXPECT_GT(checkCell(sheet, b, kFigureMaskOffset), 200);
        EXPECT_NE(sheet.copy(a), sheet.copy(b)); // the two frames alternate visibly
    }
}

TEST(RecordsArt, MaskedPictureIsOpaqueExactlyWhereTheMaskIsWhite)
{
    QImage sheet(2, 2, QImage::Format_RGB32);
    sheet.setPixel(0, 0, qRgb(200, 10, 10));
    sheet.setPixel(1, 0, qRgb(255, 255, 255));
    sheet.setPixel(0, 1, qRgb(255, 255, 255)); // mask: covered
    sheet.setPixel(1, 1, qRgb(0, 0, 0));       // mask: background
    const QImage m = MaskedPicture(sheet, QRect(0, 0, 2, 1), 1).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(m.pixel(0, 0), qRgba(200, 10, 10, 255));
    EXPECT_EQ(qAlpha(m.pixel(1, 0)), 0);
    EXPECT_TRUE(MaskedPicture(sheet, QRect(0, 0, 2, 2), 1).isNull()); // mask row past the sheet
}

} // namespace
} // namespace zem
