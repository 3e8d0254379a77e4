/*
 * Draws the pictures of one skin from its three-colour palette: the window frame strips and
 * corners, the title-bar buttons, the push buttons and the menu-bar titles, plus one wallpaper
 * sheet covering every skin. A few row functions give the colour at a given title or menu row, or
 * at a given distance from the outer edge. Strips and corners are built from the same functions,
 * so their shades line up where they meet. Each picture starts as an RGB32 image filled by blank,
 * then gets per-pixel writes or antialiased QPainter drawing. Sizes and positions come from the
 * pic constants.
 */
#include "art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace skingen {

using namespace zem::chrome;

// Turns a table colour into an opaque QColor.
QColor rgb(Rgb c) { return QColor(c.r, c.g, c.b); }

Palette paletteOf(int skin)
{
    // skin must be a valid index into kSkinColours; the value is cast and used without a range
    // check.
    const SkinColourSet& s = kSkinColours[static_cast<size_t>(skin)];
    return {rgb(s.background), rgb(s.foreground), rgb(s.darkForeground)};
}

namespace {

const QColor white(255, 255, 255);

// The default fill is black, so any pixel a picture does not paint stays black.
QImage blank(int w, int h, const QColor& fill = QColor(0, 0, 0))
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Colour of the title bar at row y (0 ... 22): a glassy band with a bright upper half.
QColor titleRow(const Palette& p, int y)
{
    // Rows 0 and 22 are the darker border lines, and row 1 is the bright highlight. For rows 2 to
    // 21, t = (y - 1) / 21. Row 11 gives t ≈ 0.476, still in the upper band (36% to 62% white).
    // Row 12 gives t ≈ 0.524, in the lower band, which starts at only 12% white. That jump is the
    // glassy step.
    if (y == 0)
        return mix(p.fg, p.dark, 0.55);
    if (y == 22)
        return mix(p.fg, p.dark, 0.45);
    if (y == 1)
        return mix(p.fg, white, 0.75);
    const double t = (y - 1) / 21.0;
    if (t < 0.48)
        return mix(mix(p.fg, white, 0.62), mix(p.fg, white, 0.36), t / 0.48);
    return mix(mix(p.fg, white, 0.12), mix(p.fg, p.dark, 0.08), (t - 0.48) / 0.52);
}

// Colour of a 7-pixel strip at distance d from the window's outer edge.
QColor edge(const Palette& p, int d)
{
    // d 0 is the outermost outline, darkened 55%. Shade 1 is the brightest, and shades 2 to 4 fade
    // towards the foreground colour. Shade 5 is slightly darker, and every distance of 6 or more
    // is 38% dark.
    switch (d) {
    case 0: return mix(p.fg, p.dark, 0.55);
    case 1: return mix(p.fg, white, 0.55);
    case 2: return mix(p.fg, white, 0.32);
    case 3: return mix(p.fg, white, 0.18);
    case 4: return mix(p.fg, white, 0.06);
    case 5: return mix(p.fg, p.dark, 0.08);
    default: return mix(p.fg, p.dark, 0.38);
    }
}

// Text on a coloured face: white on the darker skins, the dark foreground on the light ones.
QColor textOn(const QColor& face, const Palette& p)
{
    // Rec. 601 luma weights. A face of (200, 200, 200) gives 200, which is above 150, so the text
    // is the darkened dark colour. A face of (100, 120, 200) gives about 123, so the text is
    // white.
    const double luminance = 0.299 * face.red() + 0.587 * face.green() + 0.114 * face.blue();
    return luminance > 150 ? mix(p.dark, QColor(0, 0, 0), 0.25) : white;
}

// Menu bar background at row y (0 ... 22).
QColor menuRow(const Palette& p, int y)
{
    // Row 0 is white and row 22 is the darker bottom line. Rows 1 to 21 blend from 70% white
    // towards the plain background, reaching it at row 21.
    if (y == 22)
        return mix(p.bg, p.fg, 0.45);
    if (y == 0)
        return white;
    return mix(mix(p.bg, white, 0.7), p.bg, y / 21.0);
}

} // namespace

QImage topBottom(const Palette& p)
{
    // The image is filled with the foreground colour, so rows outside the three bands keep that
    // colour.
    QImage img = blank(pic::kStripWidth, pic::kTopBottomHeight, p.fg);
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < pic::kTitleHeight; ++y)
            img.setPixelColor(x, pic::kTitleRow + y, titleRow(p, y));
        for (int y = 0; y < pic::kBottomHeight; ++y)
            img.setPixelColor(x, pic::kBottomRow + y, edge(p, pic::kBottomHeight - 1 - y));
        for (int y = 0; y < pic::kMenuBarHeight; ++y)
            img.setPixelColor(x, pic::kMenuBarRow + y, menuRow(p, y));
    }
    img.setPixelColor(0, 23, p.fg); // unused separator row
    return img;
}

QImage leftRight(const Palette& p)
{
    // Holds the left and right strips side by side. The right strip is mirrored so that each
    // strip's outline falls on its own outer column.
    QImage img = blank(2 * pic::kSideWidth, pic::kSideHeight);
    for (int y = 0; y < img.height(); ++y)
        for (int d = 0; d < pic::kSideWidth; ++d) {
            img.setPixelColor(pic::kLeftColumn + d, y, edge(p, d));
            img.setPixelColor(pic::kRightColumn + pic::kSideWidth - 1 - d, y, edge(p, d));
        }
    return img;
}

// Top corners: the title bar's rows with the outer strip's two edge shades and the cut
// corner of the outline. `cut` = pixels with distance to the corner below it are outside.
static QImage topCorner(const Palette& p, bool left)
{
    const int w = pic::kCornerWidth;
    QImage img = blank(w, pic::kTopCornerHeight);
    // The left corner cuts along dx + y = 3 and the right corner along dx + y = 4, so the two cuts
    // differ by one pixel.
    const int cut = left ? 3 : 4;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = left ? x : w - 1 - x; // distance from the outer side
            QColor c = titleRow(p, y);
            // Column 0 takes the outline colour. Column 1 is lightened on rows 1 to 21, matching
            // the bright second shade of the side strips.
            if (dx == 0)
                c = edge(p, 0);
            else if (dx == 1 && y > 0 && y < 22)
                c = mix(c, white, 0.35);
            // For the left corner (cut 3), pixel (2, 1) has diag 3 and takes the outline. Pixel
            // (1, 3) has diag 4 and is lightened. Every pixel with diag below 3, such as (1, 1),
            // is outline-coloured.
            const int diag = dx + y;
            if (diag < cut)
                c = edge(p, 0);       // outside the outline: never shown
            else if (diag == cut)
                c = edge(p, 0);       // the cut edge
            else if (diag == cut + 1 && y > 0)
                c = mix(c, white, 0.45);
            img.setPixelColor(x, y, c);
        }
    return img;
}

QImage leftTop(const Palette& p) { return topCorner(p, true); }
QImage rightTop(const Palette& p) { return topCorner(p, false); }

static QImage bottomCorner(const Palette& p, bool left)
{
    const int w = pic::kCornerWidth;
    QImage img = blank(w, pic::kBottomCornerHeight);
    // Only the top w rows are painted; any rows beyond them keep blank's black.
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = left ? x : w - 1 - x;
            // dy is the distance from the bottom. Taking the smaller of dx and dy lets both outer
            // sides share the strip shading. With w = 7 on the left, pixel (1, 5) gives dx = 1 and
            // dy = 1, so it takes shade 1.
            const int dy = w - 1 - y;
            img.setPixelColor(x, y, edge(p, std::min(dx, dy)));
        }
    return img;
}

QImage leftBottom(const Palette& p) { return bottomCorner(p, true); }
QImage rightBottom(const Palette& p) { return bottomCorner(p, false); }

QImage titleButtons(const Palette& p)
{
    using namespace pic;
    QImage img = blank(kTitleButtonsWidth, kTitleButtonsHeight);
    // Background of every cell: the title bar rows the buttons stand on (y 5 ... 19).
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, titleRow(p, 5 + y % kTitleButtonSize));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    struct Row { int y; int kind; }; // 0 dialog minimise, 1 main minimise, 2 close
    // Four rows are drawn. The row at y 0 repeats kind 1, the main minimise glyph, ahead of the
    // three rows placed by the pic constants.
    const Row rows[] = {{0, 1}, {kDialogMinimiseY, 0}, {kMainMinimiseY, 1}, {kCloseY, 2}};
    for (const Row& r : rows) {
        for (int look = 0; look < 3; ++look) { // normal, pressed, hovered
            // The looks run across each row, one cell per look. The 0.5 offsets put the 1-pixel
            // pen on pixel centres so the outline stays sharp.
            const QRectF box(look * kTitleButtonSize + 0.5, r.y + 0.5, kTitleButtonSize - 1.0, kTitleButtonSize - 1.0);
            QLinearGradient face(box.topLeft(), box.bottomLeft());
            QColor border = mix(p.fg, p.dark, 0.6);
            QColor glyph = p.dark;
            if (look == 0) {
                face.setColorAt(0, mix(p.fg, white, 0.85));
                face.setColorAt(0.5, mix(p.fg, white, 0.55));
                face.setColorAt(1, mix(p.fg, white, 0.3));
            } else if (look == 2) {
                face.setColorAt(0, white);
                face.setColorAt(0.5, mix(p.bg, white, 0.6));
                face.setColorAt(1, mix(p.fg, white, 0.6));
                border = p.dark;
                if (r.kind == 2)
                    glyph = QColor(200, 40, 60);
            } else {
                face.setColorAt(0, mix(p.fg, p.dark, 0.45));
                face.setColorAt(1, mix(p.fg, p.dark, 0.15));
                border = mix(p.dark, QColor(0, 0, 0), 0.2);
                glyph = textOn(mix(p.fg, p.dark, 0.3), p);
            }
            g.setPen(QPen(border, 1));
            g.setBrush(face);
            g.drawRoundedRect(box, 3, 3);
            // The pressed look moves the glyph half a pixel down and to the right.
            const double off = look == 1 ? 0.5 : 0.0;
            const QPointF c = box.center() + QPointF(off, off);
            g.setPen(QPen(glyph, 1.8, Qt::SolidLine, Qt::RoundCap));
            if (r.kind == 2) {
                g.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
                g.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
            } else {
                // The minimise glyph is a horizontal bar 3 pixels below the centre of the cell.
                g.drawLine(c + QPointF(-3.5, 3), c + QPointF(3.5, 3));
            }
        }
    }
    return img;
}

QImage pushButtons(const Palette& p)
{
    using namespace pic;
    QImage img = blank(4 * kPushWidth, kPushHeight, p.bg);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const int xs[] = {kPushPressedX, kPushUnavailableX, kPushHoveredX, kPushNormalX};
    for (int k = 0; k < 4; ++k) {
        // Each look is placed at its x from the pic constants rather than at k times the width, so
        // the order in the image follows those constants.
        const QRectF box(xs[k] + 0.5, 0.5, kPushWidth - 1.0, kPushHeight - 1.0);
        QLinearGradient face(box.topLeft(), box.bottomLeft());
        QColor border = mix(p.fg, p.dark, 0.35);
        bool shine = true;
        switch (k) {
        case 0: // pressed
            face.setColorAt(0, mix(p.bg, p.fg, 0.55));
            face.setColorAt(1, mix(p.bg, p.fg, 0.2));
            border = p.dark;
            shine = false;
            break;
        case 1: // unavailable
            face.setColorAt(0, mix(p.bg, white, 0.5));
            face.setColorAt(1, mix(p.bg, white, 0.2));
            border = mix(p.bg, p.fg, 0.4);
            shine = false;
            break;
        case 2: // hovered
            face.setColorAt(0, white);
            face.setColorAt(0.45, mix(p.bg, white, 0.35));
            face.setColorAt(0.55, mix(p.bg, p.fg, 0.22));
            face.setColorAt(1, mix(p.bg, p.fg, 0.4));
            border = mix(p.fg, p.dark, 0.5);
            break;
        default: // normal
            face.setColorAt(0, white);
            face.setColorAt(0.45, mix(p.bg, white, 0.55));
            face.setColorAt(0.55, p.bg);
            face.setColorAt(1, mix(p.bg, p.fg, 0.18));
            break;
        }
        g.setPen(QPen(border, 1));
        g.setBrush(face);
        g.drawRoundedRect(box, 5, 5);
        // Only the normal and hovered looks get the inner white outline, at alpha 200.
        if (shine) {
            g.setPen(QPen(QColor(255, 255, 255, 200), 1));
            g.setBrush(Qt::NoBrush);
            g.drawRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
        }
        if (k == 2) { // a soft glow along the bottom edge of the hovered look
            g.setPen(QPen(QColor(p.fg.red(), p.fg.green(), p.fg.blue(), 150), 1));
            g.drawLine(QPointF(box.left() + 4, box.bottom() - 1.5), QPointF(box.right() - 4, box.bottom() - 1.5));
        }
    }
    return img;
}

QImage menuTitles(const Palette& p, bool english)
{
    using namespace pic;
    // One column per title and three looks stacked in each column. The background repeats the menu
    // rows in every cell.
    QImage img = blank(kMenuTitleCount * kMenuTitleWidth, 3 * kMenuTitleHeight);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, menuRow(p, y % kMenuTitleHeight));
    // Seven titles, in which the last three repeat the first three; the English table keeps the
    // same order.
    const QString japanese[kMenuTitleCount] = {
        QStringLiteral("ファイル(F)"), QStringLiteral("編集(E)"), QStringLiteral("パズル(P)"), QStringLiteral("ヘルプ(H)"),
        QStringLiteral("ファイル(F)"), QStringLiteral("編集(E)"), QStringLiteral("パズル(P)"),
    };
    const QString inEnglish[kMenuTitleCount] = {
        QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Puzzle"), QStringLiteral("Help"),
        QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Puzzle"),
    };
    const QString* titles = english ? inEnglish : japanese;
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    // The families are tried in order, and Qt falls back to another font if neither is installed.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    font.setPixelSize(12);
    g.setFont(font);
    for (int t = 0; t < kMenuTitleCount; ++t) {
        for (int look = 0; look < 3; ++look) {
            const QRectF cell(t * kMenuTitleWidth, look * kMenuTitleHeight, kMenuTitleWidth, kMenuTitleHeight);
            const QRectF pill = cell.adjusted(2.5, 2.5, -2.5, -3.5);
            QColor text = p.dark;
            if (look == 1) {
                QLinearGradient face(pill.topLeft(), pill.bottomLeft());
                face.setColorAt(0, white);
                face.setColorAt(1, mix(p.bg, p.fg, 0.25));
                g.setPen(QPen(mix(p.fg, white, 0.2), 1));
                g.setBrush(face);
                g.drawRoundedRect(pill, 5, 5);
            } else if (look == 2) {
                QLinearGradient face(pill.topLeft(), pill.bottomLeft());
                face.setColorAt(0, mix(p.fg, p.dark, 0.35));
                face.setColorAt(1, mix(p.fg, white, 0.1));
                g.setPen(QPen(p.dark, 1));
                g.setBrush(face);
                g.drawRoundedRect(pill, 5, 5);
                text = textOn(mix(p.fg, p.dark, 0.15), p);
            }
            g.setPen(text);
            // The pressed look draws its text one pixel lower than the other two looks.
            g.drawText(cell.adjusted(0, look == 2 ? 1 : 0, 0, -1), Qt::AlignCenter, titles[t]);
        }
    }
    return img;
}

QImage wallpaper()
{
    using namespace pic;
    const int tw = kWallpaperTileWidth;
    const int th = kWallpaperTileHeight;
    // One column per skin and one row per variant; each tile is drawn with that skin's palette.
    QImage img = blank(kSkinCount * tw, kWallpaperVariants * th);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < kSkinCount; ++s) {
        const Palette p = paletteOf(s);
        const QColor base = mix(p.bg, white, 0.35);
        const QColor soft = mix(p.bg, p.fg, 0.10);
        const QColor softer = mix(p.bg, white, 0.75);
        for (int v = 0; v < kWallpaperVariants; ++v) {
            const QRect tile(s * tw, v * th, tw, th);
            g.save();
            // The clip keeps the wrapped copies inside the tile, and the translation lets each
            // motif use tile-local coordinates.
            g.setClipRect(tile);
            g.translate(tile.topLeft());
            g.fillRect(QRect(0, 0, tw, th), base);
            // Every motif is drawn at its place and at the wrapped places, so tiles join seamlessly.
            auto wrapped = [&](auto draw) {
                // Draws the motif nine times, at offsets of -tw, 0 and tw across and -th, 0 and th
                // down. A shape crossing one edge of the tile therefore reappears at the opposite
                // edge.
                for (int oy = -th; oy <= th; oy += th)
                    for (int ox = -tw; ox <= tw; ox += tw)
                        draw(ox, oy);
            };
            switch (v) {
            case 0: // polka dots on a half-offset lattice
                wrapped([&](int ox, int oy) {
                    g.setPen(Qt::NoPen);
                    for (int j = 0; j < 4; ++j)
                        for (int i = 0; i < 2; ++i) {
                            // Two columns 47 apart and four rows 25 apart, with odd rows shifted
                            // by 23.5, make a lattice spanning 94 x 100 pixels.
                            const double x = ox + i * 47 + (j % 2) * 23.5 + 12;
                            const double y = oy + j * 25 + 12;
                            g.setBrush(soft);
                            g.drawEllipse(QPointF(x, y), 4.2, 4.2);
                            g.setBrush(softer);
                            g.drawEllipse(QPointF(x - 1.2, y - 1.2), 1.4, 1.4);
                        }
                });
                break;
            case 1: // soft gingham
                // The gingham bands are not wrapped. Each band starts at a multiple of 47 across
                // or 25 down, at alpha 16, so bands that cross show darker.
                for (int x = 0; x < tw; x += 47)
                    g.fillRect(QRectF(x + 8, 0, 16, th), QColor(p.fg.red(), p.fg.green(), p.fg.blue(), 16));
                for (int y = 0; y < th; y += 25)
                    g.fillRect(QRectF(0, y + 5, tw, 10), QColor(p.fg.red(), p.fg.green(), p.fg.blue(), 16));
                g.setPen(QPen(softer, 1));
                for (int x = 0; x < tw; x += 47)
                    g.drawLine(QPointF(x + 16.5, 0), QPointF(x + 16.5, th));
                break;
            case 2: // little flowers
                wrapped([&](int ox, int oy) {
                    for (int j = 0; j < 2; ++j)
                        for (int i = 0; i < 2; ++i) {
                            const QPointF c(ox + i * 47 + (j % 2) * 23.5 + 20, oy + j * 50 + 22);
                            g.setPen(Qt::NoPen);
                            g.setBrush(mix(p.bg, p.fg, 0.16));
                            for (int k = 0; k < 5; ++k) {
                                // Five petals 72° apart, with each flower turned a further 0.3
                                // radians for each step of i + j.
                                const double a = k * 2 * M_PI / 5 + (i + j) * 0.3;
                                g.drawEllipse(c + QPointF(std::cos(a) * 4.2, std::sin(a) * 4.2), 3.0, 3.0);
                            }
                            g.setBrush(white);
                            g.drawEllipse(c, 2.0, 2.0);
                        }
                });
                break;
            default: // gentle waves
                g.setBrush(Qt::NoBrush);
                g.setPen(QPen(soft, 2.0));
                for (int row = 0; row < 4; ++row) {
                    QPainterPath path;
                    const double y0 = row * 25 + 12;
                    path.moveTo(-2, y0);
                    for (int x = -2; x <= tw + 2; ++x)
                        path.lineTo(x, y0 + 3.5 * std::sin(x * 2 * M_PI / tw * 2 + row));
                    g.drawPath(path);
                }
                break;
            }
            g.restore();
        }
    }
    return img;
}

} // namespace skingen
