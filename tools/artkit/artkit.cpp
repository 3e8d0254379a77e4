/*
 * Provides the small drawing kit the art generators share, from building colours, pens, shape
 * paths and gradients to painting outlined text, stacked-stroke shadows and bitmap digits, and
 * then writing the finished picture to disk. Each helper works on its own, so a generator calls
 * them in any order on one QPainter. The path builders return a fresh QPainterPath that
 * fillAndStroke, stroke or softShadow then paints. The two savers end a run: savePicture leaves
 * the encoding to QImage, while saveUncompressedBmp lays out the BMP headers and pixel rows byte
 * by byte.
 */
#include "artkit.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artkit {

// Bits above the lowest 24 are dropped; for example 0x336699 gives red 51, green 102 and blue 153.
QColor rgb(unsigned v) { return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255); }

// The inputs' alpha is ignored and the result is opaque; for example t = 0.25 from black to white
// gives qRound(63.75) = 64 in each channel.
QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor(qRound(a.red() * (1 - t) + b.red() * t), qRound(a.green() * (1 - t) + b.green() * t),
                  qRound(a.blue() * (1 - t) + b.blue() * t));
}

QPen roundPen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void fillAndStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, qreal width)
{
    // An invalid line colour switches the pen off, so only the fill is painted.
    p.setPen(line.isValid() ? roundPen(line, width) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width)
{
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QPainterPath circle(qreal cx, qreal cy, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

QPainterPath ellipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closing the subpath joins the last point back to the first, so the outline has no gap.
    path.closeSubpath();
    return path;
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotationDeg)
{
    QPolygonF poly;
    // The loop places 2 * points vertices 180 / points degrees apart, even ones on the outer
    // radius and odd ones on the inner; with 5 points that is a 36-degree step, the first tip at
    // -90 and the first notch at -54.
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = qDegreesToRadians(rotationDeg + i * 180.0 / points);
        const qreal r = (i % 2) ? inner : outer;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath heart(const QRectF& r)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainterPath path;
    // The curves start at the bottom-centre tip, rise through the left lobe to a dip at half width
    // and 0.22 of the height, then mirror through the right lobe back to the tip.
    path.moveTo(x + w / 2, y + h);
    path.cubicTo(x + w * 0.1, y + h * 0.68, x - w * 0.05, y + h * 0.3, x + w * 0.22, y + h * 0.08);
    path.cubicTo(x + w * 0.36, y - h * 0.04, x + w * 0.48, y + h * 0.08, x + w / 2, y + h * 0.22);
    path.cubicTo(x + w * 0.52, y + h * 0.08, x + w * 0.64, y - h * 0.04, x + w * 0.78, y + h * 0.08);
    path.cubicTo(x + w * 1.05, y + h * 0.3, x + w * 0.9, y + h * 0.68, x + w / 2, y + h);
    path.closeSubpath();
    return path;
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b)
{
    // Both ends share x = 0, so only y matters: colour a at `top` and colour b at `bottom`, in the
    // painter's logical coordinates.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QRadialGradient shine(QPointF centre, qreal radius, const QColor& light, const QColor& dark)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    return g;
}

QFont gothicFont(double px, bool bold)
{
    QFont f(QStringLiteral("IPAPGothic"));
    // The size is truncated to whole pixels, so 12.9 becomes 12.
    f.setPixelSize(int(px));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& fill,
                  const QColor& outline, double width)
{
    QPainterPath path;
    const QFontMetricsF fm(p.font());
    // boundingRect gives where `flags` would place the text inside r, and addText wants a
    // baseline, so the ascent is added to that rectangle's top.
    const QRectF b = fm.boundingRect(r, flags, text);
    path.addText(b.left(), b.top() + fm.ascent(), p.font(), text);
    // The outline is stroked first and the fill is painted over it, so the fill covers the inner
    // half of the stroke and only about width / 2 of outline shows outside the glyphs.
    stroke(p, path, outline, width);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void softShadow(QPainter& p, const QPainterPath& path, int blur, const QColor& colour)
{
    // The widest and faintest stroke goes first and narrower, stronger ones overlap it, so alpha
    // builds up near the path. For blur 3 and an opaque colour the widths are 6, 4 and 2 with
    // alphas 0.045, 0.09 and 0.135; blur 0 or less draws nothing.
    for (int i = blur; i > 0; --i) {
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * 0.18 * (1.0 - double(i) / (blur + 1)));
        stroke(p, path, c, i * 2);
    }
}

void drawPixelDigit(QImage& img, int x, int y, const PixelFont& font, int digit, QRgb ink)
{
    for (int r = 0; r < font.height; ++r)
        for (int c = 0; c < font.width; ++c)
            if (font.digits[digit][r][c] == '#')
                img.setPixel(x + c, y + r, ink);
}

bool savePicture(const QImage& image, const QString& path, const char* tool)
{
    // mkpath's result is not checked; a folder that cannot be made surfaces as the save failure
    // below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
        return false;
    }
    return true;
}

bool saveUncompressedBmp(const QImage& image, const QString& path, const char* tool, bool withAlpha)
{
    // ARGB32 holds straight alpha, which is what the BMP masks below describe.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    // File header, then a version-4 picture header (which carries the alpha mask) or the plain one.
    const int header = 14 + (withAlpha ? 108 : 40);
    const quint32 pixelBytes = quint32(w) * quint32(h) * 4;
    // The header starts zero-filled, so any field not written below, including the rest of the
    // version-4 header, stays zero.
    QByteArray out(header, '\0');
    auto put16 = [&out](int at, quint16 v) { qToLittleEndian(v, out.data() + at); };
    auto put32 = [&out](int at, quint32 v) { qToLittleEndian(v, out.data() + at); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, header + pixelBytes);
    put32(10, quint32(header));
    put32(14, quint32(header - 14));
    put32(18, quint32(w));
    put32(22, quint32(h)); // rows from the bottom up, as most readers expect
    put16(26, 1);
    put16(28, 32);
    put32(30, withAlpha ? 3 : 0); // channels given by masks, or plain
    put32(34, pixelBytes);
    put32(38, 2835); // 72 dpi
    put32(42, 2835);
    if (withAlpha) {
        // These masks pick red, green, blue and alpha out of each little-endian 32-bit pixel,
        // matching the B, G, R, A byte order written in the loop.
        put32(54, 0x00FF0000u);
        put32(58, 0x0000FF00u);
        put32(62, 0x000000FFu);
        put32(66, 0xFF000000u);
        put32(70, 0x73524742u); // sRGB
    }
    // Reserving the full size up front stops the per-pixel appends from reallocating.
    out.reserve(int(header + pixelBytes));
    // Rows are written from the last scan line to the first to match the positive height set
    // above.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const char px[4] = {char(qBlue(row[x])), char(qGreen(row[x])), char(qRed(row[x])),
                                char(withAlpha ? qAlpha(row[x]) : 255)};
            out.append(px, 4);
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
        return false;
    }
    return true;
}

} // namespace artkit
