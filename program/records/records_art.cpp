/*
 * Builds the records' pictures and paints player icons. MaskedPicture turns an image and the mask
 * stored below it on the same sheet into one picture with transparency. fromFolder does this for
 * the icon sheet and the figure sheet, and instance keeps a single copy built on its first call.
 * icon and figure cut 16- and 32-pixel cells out of those pictures. DrawSolvedPlayers places each
 * player's square with SolvedPlayerPlace and draws it through DrawPlayerIcon.
 */
#include "records/records_art.h"

#include "chrome/skin.h"
#include "records/player_list.h"

#include <QPainter>

namespace zem {

QImage MaskedPicture(const QImage& sheet, const QRect& cell, int maskOffset)
{
    // The mask rows reach down to cell.bottom() + maskOffset, so the whole cell and its mask must
    // lie inside the sheet; otherwise a null picture comes back, which icon, figure and the has*
    // checks treat as missing. Example: the icon cell ends at row 79, and 79 + 80 = 159 fits a
    // sheet 160 high.
    if (sheet.isNull() || cell.bottom() + maskOffset >= sheet.height() || cell.right() >= sheet.width())
        return {};
    QImage out(cell.size(), QImage::Format_ARGB32);
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb mask = sheet.pixel(cell.x() + x, cell.y() + maskOffset + y);
            const QRgb image = sheet.pixel(cell.x() + x, cell.y() + y);
            // A mask grey of 128 or more counts as white: the image colour is kept and made fully
            // opaque. Anything darker becomes fully transparent.
            out.setPixel(x, y, qGray(mask) >= 128 ? (image | 0xFF000000u) : 0u);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

RecordsArt RecordsArt::fromFolder(const QString& resourceFolder)
{
    RecordsArt art;
    const QImage icons(resourceFolder + QStringLiteral("/PlayerIcon.bmp"));
    // 160 by 160 holds the 160 by 80 images plus their masks 80 rows below.
    if (icons.width() >= 160 && icons.height() >= 160)
        art.icons_ = MaskedPicture(icons, QRect(0, 0, 160, 80), kIconMaskOffset);
    const QImage figures(resourceFolder + QStringLiteral("/StarFigure.bmp"));
    // Six cells in one row: three figures with two frames each.
    if (figures.width() >= 6 * kFigureSize && figures.height() >= 2 * kFigureSize)
        art.figures_ = MaskedPicture(figures, QRect(0, 0, 6 * kFigureSize, kFigureSize), kFigureMaskOffset);
    return art;
}

const RecordsArt& RecordsArt::instance()
{
    // A function-local static, so the files are read on the first call only.
    static const RecordsArt art = fromFolder(chrome::dataFolder() + QStringLiteral("/resource"));
    return art;
}

QImage RecordsArt::icon(int k) const
{
    if (icons_.isNull() || k < 0 || k >= kPlayerIconCount)
        return {};
    // Ten icons per row. Example: k = 23 is column 3, row 2, the cell at (48, 32).
    return icons_.copy(kIconSize * (k % 10), kIconSize * (k / 10), kIconSize, kIconSize);
}

QImage RecordsArt::figure(int f, int frame) const
{
    if (figures_.isNull() || f < 0 || f > 2 || frame < 0 || frame > 1)
        return {};
    // The two frames of a figure sit side by side. Example: f = 1, frame 1 is cell 3, at x = 96.
    return figures_.copy(kFigureSize * (2 * f + frame), 0, kFigureSize, kFigureSize);
}

void DrawPlayerIcon(QPainter& p, const QRect& target, int k)
{
    const QImage icon = RecordsArt::instance().icon(k);
    if (icon.isNull())
        return;
    // When the target is a whole multiple of 16 in both directions, scaling is by whole factors,
    // so smoothing stays off and the pixels stay sharp.
    const bool exact = target.width() % kIconSize == 0 && target.height() % kIconSize == 0;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    p.drawImage(target, icon);
    p.restore();
}

QRect SolvedPlayerPlace(const QRect& row, int playerNumber)
{
    // Players count from 1, and each higher number sits 16 pixels further right. The last player
    // is 16 + 3 = 19 pixels from the right edge.
    const int fromRight = kIconSize * (kPlayerCount + 1 - playerNumber) + 3;
    // row.right() + 1 is the pixel just past the row. The square is centred vertically; for
    // example, a row 24 high puts it 4 pixels below the top.
    return QRect(row.right() + 1 - fromRight, row.top() + (row.height() - kIconSize) / 2, kIconSize, kIconSize);
}

void DrawSolvedPlayers(QPainter& p, const QRect& row, uint16_t solvedByMask, const QColor& emptyColour)
{
    for (int n = 1; n <= kPlayerCount; ++n) {
        const QRect place = SolvedPlayerPlace(row, n);
        // Places without the player's bit are filled with the colour, so a place left by an
        // earlier row's icon is always covered.
        if (PlayerSolved(solvedByMask, n))
            DrawPlayerIcon(p, place, players().iconOf(n));
        else
            p.fillRect(place, emptyColour);
    }
}

} // namespace zem
