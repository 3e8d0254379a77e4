// zemartgen OUTDIR CONTACT.png
//
// Draws the pictures the engine copies cells and clue numbers from, in their fixed layouts:
//   glyph90/110/150/190.png  four quadrants of 10 x 10 glyphs (plain, marked, highlighted,
//                            marked and highlighted); number n at glyph column n / 10, row n % 10
//   glyph230/270/310.png     the same for the large cell sizes 24, 28 and 32
//   tiles.png                235 x 294: 12 tile rows of 19 pixels, five groups per row
//   tileslarge.png           355 x 372: 12 tile rows of 31 pixels, the tiles of the large sizes
//   colortiles.png           304 x 54: one column per palette index 1 ... 15, four sizes
//   toolbuttons.png          200 x 75: the drawing editor's eight tool buttons in three looks
// and a contact sheet with all of them enlarged. The output depends only on the code and the
// fonts, so every build draws the same pixels.
#include "artkit.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

// The colours are opaque, so `rgb()` gives exactly these values when written with setPixel.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 255, 0);            // highlight of clue numbers, as the scratch square
const QColor kPaleGreen(228, 255, 228);    // highlight of cells
// The tile sizes in order of their offsets within a group.
constexpr int kTileSizes[4] = {19, 15, 11, 9};
// Running sums of kTileSizes: 0, 19, 19 + 15 = 34, 34 + 11 = 45. With the last 9 pixels a group is
// 54 wide, which is the group pitch used in tileSheet.
constexpr int kTileOffsets[4] = {0, 19, 34, 45};
// The large tile sheet: sizes 31, 27 and 23 in groups 81 pixels apart, rows of 31 pixels.
constexpr int kLargeTileSizes[3] = {31, 27, 23};
// Running sums of kLargeTileSizes: 0, 31, 31 + 27 = 58. Adding 23 gives 81, which equals
// kLargeGroupPitch.
constexpr int kLargeTileOffsets[3] = {0, 31, 58};
constexpr int kLargeGroupPitch = 81;
// Equal to the largest large tile, so each row holds one tile height.
constexpr int kLargeRowHeight = 31;

// Set once in main before any drawing. drawOutlineDigit and contactSheet read it.
QString g_fontFamily;

// ---------------------------------------------------------------------------------------------
// Glyphs

// Outline digits for 15 and 19 pixels: every digit is mapped from the font's "0" box onto a
// fixed pixel box, so one- and two-digit numbers get even heights and crisp baselines.
void drawOutlineDigit(QPainter& p, const QRectF& box, int digit, const QColor& ink)
{
    // The text is laid out at 100 pixels without hinting, then scaled, so its shape does not
    // depend on hinting at the target size.
    QFont font(g_fontFamily);
    font.setPixelSize(100);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(font);
    // The box is measured from the baseline like the path at (0, 0), so both share one origin.
    const QRectF ref = fm.tightBoundingRect(QStringLiteral("0"));
    QPainterPath path;
    path.addText(0, 0, font, QString::number(digit));
    // Applied to a point in reverse order: shift the "0" box to the origin, scale it to the box
    // size, move it to the box corner. Every digit gets the same transform, so the digits keep
    // their sizes relative to "0".
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / ref.width(), box.height() / ref.height());
    t.translate(-ref.left(), -ref.top());
    p.fillPath(t.map(path), ink);
}

// Paints a g × g square of paper at (gx, gy) pixel by pixel, then the number. Sizes 9 and 11 use
// artkit's bitmap digits at fixed offsets. All other sizes use antialiased outline digits.
void drawNumber(QImage& img, int gx, int gy, int g, int n, const QColor& ink, const QColor& paper)
{
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x)
            img.setPixel(gx + x, gy + y, paper.rgb());
    const int tens = n / 10, ones = n % 10;
    const QRgb inkRgb = ink.rgb();
    // 9 px, one digit: 4 wide at +2 leaves 2 left and 3 right. Two digits: 3 wide at +1 and +5
    // leave a 1-pixel gap and 1 pixel at each side.
    if (g == 9) {
        if (n < 10) {
            artkit::drawPixelDigit(img, gx + 2, gy + 1, artkit::font4x7(), ones, inkRgb);
        } else {
            artkit::drawPixelDigit(img, gx + 1, gy + 1, artkit::font3x7(), tens, inkRgb);
            artkit::drawPixelDigit(img, gx + 5, gy + 1, artkit::font3x7(), ones, inkRgb);
        }
        return;
    }
    // 11 px, one digit: 5 wide at +3 leaves 3 each side. Two digits: 4 wide at +1 and +6 leave a
    // 1-pixel gap and 1 pixel at each side.
    if (g == 11) {
        if (n < 10) {
            artkit::drawPixelDigit(img, gx + 3, gy + 1, artkit::font5x8(), ones, inkRgb);
        } else {
            artkit::drawPixelDigit(img, gx + 1, gy + 2, artkit::font4x7(), tens, inkRgb);
            artkit::drawPixelDigit(img, gx + 6, gy + 2, artkit::font4x7(), ones, inkRgb);
        }
        return;
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Clipping to the square keeps antialiased edges out of the neighbouring glyph.
    p.setClipRect(gx, gy, g, g);
    // Digit boxes: height, single-digit width, two-digit width, top; the large glyphs keep the
    // 19-pixel proportions, so two-digit numbers leave the same share of the square free at the
    // sides (the gap to the neighbouring clue).
    double h = 10, w1 = 7, w2 = 6, top = 2.5, gap = 0.8;
    // For g = 19: h = 13, w1 = 9, w2 = 7.5, top = 3, gap = 1. For g = 31: h = 21, w1 ≈ 14.7, w2 ≈
    // 12.2, top = 5, gap ≈ 1.6.
    if (g >= 19) {
        h = std::round(g * 13.0 / 19);
        w1 = g * 9.0 / 19;
        w2 = g * 7.5 / 19;
        top = std::round((g - h) / 2);
        gap = g / 19.0;
    }
    if (n < 10) {
        drawOutlineDigit(p, QRectF(gx + (g - w1) / 2.0, gy + top, w1, h), ones, ink);
    } else {
        // Centres the pair, whose width is 2·w2 + gap. For g = 19 that is 16, so left = gx + 1.5.
        const double left = gx + (g - (2 * w2 + gap)) / 2.0;
        drawOutlineDigit(p, QRectF(left, gy + top, w2, h), tens, ink);
        drawOutlineDigit(p, QRectF(left + w2 + gap, gy + top, w2, h), ones, ink);
    }
}

// Each quadrant is 10g square, and number n goes to column n / 10, row n % 10. For example, 37
// goes at (3g, 7g) inside its quadrant.
QImage glyphSheet(int g)
{
    const bool large = g == 19; // with the sample strip below
    // The 19-pixel sheet is 381 × 399 instead of 380 × 380, so drawSampleStrip has room at y =
    // 380.
    QImage img(large ? 381 : 20 * g, large ? 399 : 20 * g, QImage::Format_RGB32);
    img.fill(kWhite);
    struct Quadrant { int qx, qy; QColor ink, paper; };
    // Quadrants: black on white; white on black; black on green; green on black.
    const Quadrant quadrants[4] = {
        {0, 0, kBlack, kWhite},
        {10 * g, 0, kWhite, kBlack},
        {0, 10 * g, kBlack, kGreen},
        {10 * g, 10 * g, kGreen, kBlack},
    };
    for (const Quadrant& q : quadrants)
        for (int n = 0; n < 100; ++n)
            drawNumber(img, q.qx + g * (n / 10), q.qy + g * (n % 10), g, n, q.ink, q.paper);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Tiles

enum class Kind { Glass, Bevel, Heart, WaterDot, RedDot, Star, Pyramid, Spiral };

// The look of one tile row: the shape of its filled cell and its colours.
struct TileStyle {
    Kind kind;
    QColor colour;     // main colour of the filled cell
    QColor crossInk;   // colour of the cross of a white cell
};

// Rows 0 to 10 have their own cases. Row 11, and any higher row, falls to the spiral default.
TileStyle tileStyle(int row)
{
    switch (row) {
    case 0: return {Kind::Glass, QColor(62, 132, 214), QColor(120, 150, 190)};   // light blue glass
    case 1: return {Kind::Glass, QColor(222, 92, 152), QColor(196, 130, 160)};   // pink glass
    case 2: return {Kind::Glass, QColor(222, 168, 24), QColor(190, 160, 90)};    // yellow glass
    case 3: return {Kind::Glass, QColor(52, 160, 78), QColor(110, 165, 120)};    // green glass
    case 4: return {Kind::Glass, QColor(132, 84, 196), QColor(160, 130, 190)};   // purple glass
    case 5: return {Kind::Bevel, QColor(58, 60, 70), QColor(130, 130, 140)};     // dark beveled tile
    case 6: return {Kind::Heart, QColor(226, 40, 72), QColor(200, 130, 140)};    // heart
    case 7: return {Kind::WaterDot, QColor(40, 160, 226), QColor(120, 160, 190)}; // water-blue dot
    case 8: return {Kind::RedDot, QColor(214, 32, 32), QColor(190, 130, 130)};    // red dot
    case 9: return {Kind::Star, QColor(236, 170, 16), QColor(180, 160, 110)};     // star
    case 10: return {Kind::Pyramid, QColor(96, 112, 150), QColor(130, 140, 160)}; // pyramid
    default: return {Kind::Spiral, QColor(40, 110, 120), QColor(110, 150, 150)};  // spiral
    }
}

// Ten vertices alternate between the outer radius and 0.45 of it, 36° apart, starting straight up.
// The centre sits 5% of the height below the rectangle's centre.
QPainterPath starPath(const QRectF& r)
{
    QPainterPath path;
    const QPointF c = r.center() + QPointF(0, r.height() * 0.05);
    const double outer = r.width() / 2.0, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 ? inner : outer;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Four cubic segments: from the bottom tip up the left lobe to the notch at 28% height, then
// mirrored down the right. Control points just outside the rectangle (−0.05, 1.05) let the lobes
// swell to its edges.
QPainterPath heartPath(const QRectF& r)
{
    QPainterPath path;
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    path.moveTo(x + w / 2, y + h * 0.98);
    path.cubicTo(x - w * 0.05, y + h * 0.55, x + w * 0.02, y + h * 0.02, x + w * 0.28, y + h * 0.06);
    path.cubicTo(x + w * 0.42, y + h * 0.08, x + w / 2, y + h * 0.22, x + w / 2, y + h * 0.28);
    path.cubicTo(x + w / 2, y + h * 0.22, x + w * 0.58, y + h * 0.08, x + w * 0.72, y + h * 0.06);
    path.cubicTo(x + w * 0.98, y + h * 0.02, x + w * 1.05, y + h * 0.55, x + w / 2, y + h * 0.98);
    return path;
}

// A glossy sheen over the upper half of a shape.
void gloss(QPainter& p, const QPainterPath& shape, const QRectF& r, int alpha)
{
    // The clip keeps the sheen inside the shape. The gradient fades from `alpha` at the top to
    // clear at 55% of the height. restore() drops the clip again.
    p.save();
    p.setClipPath(shape);
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.55));
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.55), g);
    p.restore();
}

// The `s >= 15` tests split 19 and 15 from 11 and 9. Every large size (23 to 31) takes the `s >=
// 15` branch.
void drawFilled(QPainter& p, int x, int y, int s, const TileStyle& st)
{
    const QRectF cell(x, y, s, s);
    const QColor c = st.colour;
    switch (st.kind) {
    case Kind::Glass: {
        // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays inside the
        // cell.
        const QRectF r = cell.adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = s >= 15 ? 3.0 : 1.6;
        QPainterPath shape;
        shape.addRoundedRect(r, radius, radius);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(135));
        g.setColorAt(0.5, c);
        g.setColorAt(1, c.darker(150));
        p.fillPath(shape, g);
        gloss(p, shape, r.adjusted(1, 1, -1, 0), 150);
        p.setPen(QPen(c.darker(170), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        break;
    }
    case Kind::Bevel: {
        p.fillRect(cell, c);
        const int b = s >= 15 ? 2 : 1;
        QPolygonF light, dark;
        // Light covers the top and left strips and dark the bottom and right. They meet on the
        // diagonals at the top-right and bottom-left corners. Dark is drawn second, so it wins on
        // the shared edges.
        light << cell.topLeft() << cell.topRight() << QPointF(x + s - b, y + b) << QPointF(x + b, y + b)
              << QPointF(x + b, y + s - b) << cell.bottomLeft();
        dark << cell.bottomRight() << cell.topRight() << QPointF(x + s - b, y + b) << QPointF(x + s - b, y + s - b)
             << QPointF(x + b, y + s - b) << cell.bottomLeft();
        p.setPen(Qt::NoPen);
        p.setBrush(c.lighter(190));
        p.drawPolygon(light);
        p.setBrush(c.darker(160));
        p.drawPolygon(dark);
        break;
    }
    case Kind::Heart: {
        const QRectF r = cell.adjusted(0.5, 1.0, -0.5, -0.5);
        const QPainterPath shape = heartPath(r);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(125));
        g.setColorAt(1, c.darker(130));
        p.fillPath(shape, g);
        gloss(p, shape, r, 110);
        break;
    }
    case Kind::WaterDot:
    case Kind::RedDot: {
        const QRectF r = cell.adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addEllipse(r);
        // The focus at the upper left puts the brightest spot there, like a lit sphere.
        QRadialGradient g(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3), r.width() * 0.75);
        g.setColorAt(0, c.lighter(170));
        g.setColorAt(0.45, c);
        g.setColorAt(1, c.darker(160));
        p.fillPath(shape, g);
        break;
    }
    case Kind::Star: {
        // The star is 0.3 px larger on each side, so its points reach the cell edges.
        const QRectF r = cell.adjusted(-0.3, -0.3, 0.3, 0.3);
        const QPainterPath shape = starPath(r);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(130));
        g.setColorAt(1, c.darker(125));
        p.fillPath(shape, g);
        p.setPen(QPen(c.darker(190), s >= 15 ? 0.9 : 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        break;
    }
    case Kind::Pyramid: {
        // Four triangles meet at the centre and are shaded from the top (lightest) to the bottom
        // (darkest), giving a raised look.
        const QPointF tl = cell.topLeft(), tr = cell.topRight(), bl = cell.bottomLeft(), br = cell.bottomRight();
        const QPointF ctr = cell.center();
        p.setPen(Qt::NoPen);
        p.setBrush(c.lighter(170)); p.drawPolygon(QPolygonF{tl, tr, ctr});
        p.setBrush(c.lighter(125)); p.drawPolygon(QPolygonF{tl, bl, ctr});
        p.setBrush(c.darker(115)); p.drawPolygon(QPolygonF{tr, br, ctr});
        p.setBrush(c.darker(160)); p.drawPolygon(QPolygonF{bl, br, ctr});
        break;
    }
    case Kind::Spiral: {
        const QRectF r = cell.adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(r, s >= 15 ? 2.5 : 1.2, s >= 15 ? 2.5 : 1.2);
        p.fillPath(shape, c);
        QPainterPath spiral;
        const QPointF ctr = r.center();
        // The radius grows linearly from 0 to 0.42 of the width over 121 points, so the spiral
        // makes `turns` turns.
        const double turns = s >= 15 ? 2.6 : 1.6, maxR = r.width() * 0.42;
        for (int i = 0; i <= 120; ++i) {
            const double t = i / 120.0, a = t * turns * 2 * M_PI;
            const QPointF pt(ctr.x() + maxR * t * std::cos(a), ctr.y() + maxR * t * std::sin(a));
            i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
        }
        p.save();
        // The clip keeps the round-capped pen inside the rounded square.
        p.setClipPath(shape);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.lighter(230), s >= 15 ? 1.4 : 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
        p.restore();
        break;
    }
    }
}

// The inset is 27% of the size. For s = 19 the strokes run from 5.13 to 13.87 on both axes.
void drawCross(QPainter& p, int x, int y, int s, const QColor& ink)
{
    const double inset = s * 0.27;
    const double w = s >= 15 ? 1.8 : (s >= 11 ? 1.4 : 1.2);
    p.setPen(QPen(ink.darker(135), w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + inset, y + inset), QPointF(x + s - inset, y + s - inset));
    p.drawLine(QPointF(x + s - inset, y + inset), QPointF(x + inset, y + s - inset));
}

// The width is 4 groups × 54 = 216, plus the 19-pixel blank at x = 216, which makes 235.
QImage tileSheet()
{
    QImage img(235, 294, QImage::Format_RGB32);
    img.fill(kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < 12; ++row) {
        const TileStyle st = tileStyle(row);
        const int y = row * 19;
        for (int size = 0; size < 4; ++size) {
            const int s = kTileSizes[size], dx = kTileOffsets[size];
            // black, black highlighted, cross, cross highlighted
            for (int group = 0; group < 4; ++group) {
                // The group pitch 54 equals the summed tile sizes, so the four sizes of one group
                // sit edge to edge.
                const int x = group * 54 + dx;
                // Group order: 0 filled, 1 filled highlighted, 2 cross, 3 cross highlighted.
                const bool highlighted = group % 2 == 1;
                // The background comes first, so antialiased edges blend onto white or pale green.
                p.fillRect(QRect(x, y, s, s), highlighted ? kPaleGreen : kWhite);
                if (group < 2)
                    drawFilled(p, x, y, s, st);
                else
                    drawCross(p, x, y, s, st.crossInk);
            }
        }
        // One pale-green 19-pixel square per row, after the last group.
        p.fillRect(QRect(216, y, 19, 19), kPaleGreen); // highlight blank, one size for all
    }
    return img;
}

// The tiles of the large cell sizes, drawn by the same hand as the small ones.
QImage largeTileSheet()
{
    // 4 × 81 + 31 = 355 wide and 12 × 31 = 372 tall. The blank gets one full row height after the
    // groups.
    QImage img(4 * kLargeGroupPitch + kLargeRowHeight, 12 * kLargeRowHeight, QImage::Format_RGB32);
    img.fill(kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < 12; ++row) {
        const TileStyle st = tileStyle(row);
        const int y = row * kLargeRowHeight;
        for (int size = 0; size < 3; ++size) {
            const int s = kLargeTileSizes[size], dx = kLargeTileOffsets[size];
            for (int group = 0; group < 4; ++group) {
                const int x = group * kLargeGroupPitch + dx;
                const bool highlighted = group % 2 == 1;
                p.fillRect(QRect(x, y, s, s), highlighted ? kPaleGreen : kWhite);
                if (group < 2)
                    drawFilled(p, x, y, s, st);
                else
                    drawCross(p, x, y, s, st.crossInk);
            }
        }
        p.fillRect(QRect(4 * kLargeGroupPitch, y, kLargeRowHeight, kLargeRowHeight), kPaleGreen);
    }
    return img;
}

// The drawing editor's palette, indices 1 ... 15 (0 is white and has no tile).
const QColor kPalette[16] = {
    {255, 255, 255}, {82, 82, 82}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0},
    {255, 0, 255}, {0, 255, 255}, {0, 132, 0}, {0, 0, 132}, {132, 0, 0}, {198, 198, 198},
    {132, 132, 132}, {181, 181, 0}, {255, 189, 156}, {0, 255, 132},
};

// Flat palette colour with a one-pixel bevel, so the inside of every tile is the exact palette
// colour (the eyedropper and the miniature view read it from there).
QImage colourTileStrip()
{
    // Palette index v takes column 19·(v − 1), and its four sizes stack down at kTileOffsets. For
    // example, v = 3 at 11 px sits at (38, 34). The height 54 is the sum of the sizes.
    QImage img(304, 54, QImage::Format_RGB32);
    img.fill(kWhite);
    for (int v = 1; v <= 15; ++v) {
        const QColor c = kPalette[v];
        for (int size = 0; size < 4; ++size) {
            const int s = kTileSizes[size], x0 = 19 * (v - 1), y0 = kTileOffsets[size];
            for (int y = 0; y < s; ++y)
                for (int x = 0; x < s; ++x) {
                    QColor px = c;
                    // Bright colours get a smaller lightening factor. The dark test comes second,
                    // so the top-right and bottom-left corner pixels end up dark.
                    if (x == 0 || y == 0)
                        px = c.lighter(c.value() > 200 ? 108 : 140);
                    if (x == s - 1 || y == s - 1)
                        px = c.darker(140);
                    img.setPixel(x0 + x, y0 + y, px.rgb());
                }
        }
    }
    return img;
}

// The drawing editor's tool buttons: eight 25 x 25 pictures side by side (pen, edit, box,
// filled box, line, ellipse, fill, eyedropper) in three rows: normal, chosen, unavailable.
QImage toolButtonStrip()
{
    // 8 tools × 25 = 200 wide, 3 looks × 25 = 75 tall.
    QImage img(200, 75, QImage::Format_RGB32);
    img.fill(QColor(236, 236, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int look = 0; look < 3; ++look) {
        const QColor face = look == 1 ? QColor(200, 214, 240) : QColor(240, 240, 244);
        const QColor ink = look == 2 ? QColor(170, 170, 176) : QColor(30, 30, 40);
        const QColor accent = look == 2 ? QColor(190, 190, 196) : QColor(40, 110, 220);
        for (int t = 0; t < 8; ++t) {
            const QRectF cell(25 * t, 25 * look, 25, 25);
            p.setPen(Qt::NoPen);
            QLinearGradient g(cell.topLeft(), cell.bottomLeft());
            g.setColorAt(0, face.lighter(look == 1 ? 100 : 106));
            g.setColorAt(1, face.darker(look == 1 ? 112 : 104));
            p.setBrush(g);
            p.drawRect(cell);
            // Bevel: raised for normal and unavailable, sunken for the chosen tool.
            const QColor light(255, 255, 255), dark(120, 120, 130);
            // Half-pixel offsets put the 1-pixel bevel lines on pixel centres along the cell
            // border.
            p.setPen(look == 1 ? dark : light);
            p.drawLine(cell.topLeft() + QPointF(0.5, 0.5), cell.topRight() + QPointF(-0.5, 0.5));
            p.drawLine(cell.topLeft() + QPointF(0.5, 0.5), cell.bottomLeft() + QPointF(0.5, -0.5));
            p.setPen(look == 1 ? light : dark);
            p.drawLine(cell.bottomLeft() + QPointF(0.5, -0.5), cell.bottomRight() + QPointF(-0.5, -0.5));
            p.drawLine(cell.topRight() + QPointF(-0.5, 0.5), cell.bottomRight() + QPointF(-0.5, -0.5));
            // A 13 × 13 box inset 6 pixels holds each tool's picture.
            const QRectF in = cell.adjusted(6, 6, -6, -6);
            QPen pen(ink, 1.6);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            switch (t) {
            case 0: { // pen: a pencil
                QPainterPath body;
                body.moveTo(in.left() + 1, in.bottom() - 1);
                body.lineTo(in.left() + 3, in.bottom() - 5);
                body.lineTo(in.right() - 2, in.top());
                body.lineTo(in.right(), in.top() + 2);
                body.lineTo(in.left() + 5, in.bottom() - 3);
                body.closeSubpath();
                p.setBrush(accent);
                p.drawPath(body);
                break;
            }
            case 1: { // edit: dashed selection with scissors-like cross
                QPen dash(ink, 1.2, Qt::DashLine);
                p.setPen(dash);
                p.drawRect(in.adjusted(0, 0, -1, -1));
                p.setPen(pen);
                p.drawLine(in.center() + QPointF(-3, -3), in.center() + QPointF(3, 3));
                p.drawLine(in.center() + QPointF(3, -3), in.center() + QPointF(-3, 3));
                break;
            }
            case 2: p.drawRect(in.adjusted(0, 1, -1, -1)); break;
            case 3:
                p.setBrush(accent);
                p.drawRect(in.adjusted(0, 1, -1, -1));
                break;
            case 4: p.drawLine(in.bottomLeft(), in.topRight()); break;
            case 5: p.drawEllipse(in.adjusted(-1, 1, 1, -1)); break;
            case 6: { // fill: a tipped bucket with a drop
                QPolygonF bucket({in.topLeft() + QPointF(1, 4), in.topLeft() + QPointF(8, 0),
                                  in.topLeft() + QPointF(12, 7), in.topLeft() + QPointF(5, 11)});
                p.drawPolygon(bucket);
                p.setBrush(accent);
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(in.right() - 1, in.bottom() - 2), 2.2, 2.6);
                break;
            }
            case 7: { // eyedropper
                p.drawLine(in.bottomLeft() + QPointF(1, -1), in.center() + QPointF(2, -2));
                p.setBrush(accent);
                p.drawEllipse(QPointF(in.right() - 3, in.top() + 3), 3, 3);
                break;
            }
            }
        }
    }
    return img;
}

// The strip below the 19-pixel glyphs shows sample tiles; the engine never reads it.
void drawSampleStrip(QImage& glyphs, const QImage& tiles)
{
    // Copies the first 19-pixel tile of each of the 12 rows, then the 19-pixel tile of groups 1 to
    // 3 from row 0 and the blank at 216. The 16 samples end at x = 304, within 381.
    QPainter p(&glyphs);
    int x = 0;
    for (int row = 0; row < 12 && x + 19 <= 381; ++row, x += 19)
        p.drawImage(QPoint(x, 380), tiles, QRect(0, row * 19, 19, 19));
    for (int group : {54, 108, 162, 216})
        if (x + 19 <= 381) {
            p.drawImage(QPoint(x, 380), tiles, QRect(group, 0, 19, 19));
            x += 19;
        }
}

// Two passes: the first places each picture at twice its size in rows, the second draws the labels
// and pictures.
QImage contactSheet(const QList<QPair<QString, QImage>>& pictures)
{
    const int scale = 2, pad = 16, label = 18;
    int width = pad, height = 0, rowWidth = pad, rowHeight = 0;
    QList<QPoint> places;
    int y = pad;
    for (const auto& [name, img] : pictures) {
        const QSize s = img.size() * scale;
        // A row wraps once it would pass 1700 px. A row that is still empty (rowWidth == pad)
        // always takes the picture, so an over-wide one gets a row to itself.
        if (rowWidth + s.width() + pad > 1700 && rowWidth > pad) {
            y += rowHeight + label + pad;
            rowWidth = pad;
            rowHeight = 0;
        }
        // The 18 px above each picture holds its label. The text baseline is 5 px above the image.
        places << QPoint(rowWidth, y + label);
        rowWidth += s.width() + pad;
        rowHeight = std::max(rowHeight, s.height());
        width = std::max(width, rowWidth);
    }
    // The last row has not been added to y yet, so its height is added here.
    height = y + rowHeight + label + pad;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 238, 242));
    QPainter p(&sheet);
    QFont font(g_fontFamily);
    font.setPixelSize(13);
    p.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        const auto& [name, img] = pictures[i];
        p.setPen(QColor(40, 40, 60));
        p.drawText(places[i] + QPoint(0, -5), QStringLiteral("%1  (%2 x %3)").arg(name).arg(img.width()).arg(img.height()));
        p.drawImage(QRect(places[i], img.size() * scale), img);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the tool run without a display. An explicit QT_QPA_PLATFORM is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exactly two arguments are needed, otherwise the tool exits with 2.
    if (argc != 3) {
        std::fprintf(stderr, "usage: zemartgen OUTDIR CONTACT.png\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString contact = QString::fromLocal8Bit(argv[2]);

    // A bold sans face with clear digits; IPAGothic is the fallback that is always installed.
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"}) {
        // addApplicationFont returns a negative id on failure. The first file that loads and names
        // a family is used.
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
            g_fontFamily = QFontDatabase::applicationFontFamilies(id).first();
            break;
        }
    }
    // With neither file loaded, the generic "Sans" name is left to font matching.
    if (g_fontFamily.isEmpty())
        g_fontFamily = QStringLiteral("Sans");

    // The tiles are drawn first because the sample strip copies from them.
    const QImage tiles = tileSheet();
    QImage g190 = glyphSheet(19);
    // The strip must be drawn before g190 goes into the list. QImage copies share data and detach
    // on write, so a later strip would not reach the saved glyph190.
    drawSampleStrip(g190, tiles);
    const QList<QPair<QString, QImage>> pictures = {
        {QStringLiteral("glyph90"), glyphSheet(9)},
        {QStringLiteral("glyph110"), glyphSheet(11)},
        {QStringLiteral("glyph150"), glyphSheet(15)},
        {QStringLiteral("glyph190"), g190},
        {QStringLiteral("glyph230"), glyphSheet(23)},
        {QStringLiteral("glyph270"), glyphSheet(27)},
        {QStringLiteral("glyph310"), glyphSheet(31)},
        {QStringLiteral("tiles"), tiles},
        {QStringLiteral("tileslarge"), largeTileSheet()},
        {QStringLiteral("colortiles"), colourTileStrip()},
        {QStringLiteral("toolbuttons"), toolButtonStrip()},
    };
    bool ok = true;
    for (const auto& [name, img] : pictures)
        ok = artkit::savePicture(img, outDir + QLatin1Char('/') + name + QStringLiteral(".png"), "zemartgen") && ok;
    // The contact sheet is laid out from the same list, so it shows exactly the saved pictures.
    ok = artkit::savePicture(contactSheet(pictures), contact, "zemartgen") && ok;
    // Exit code 1 means at least one write failed.
    return ok ? 0 : 1;
}
