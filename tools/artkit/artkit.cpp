#include "artkit.h"

#include <QDir>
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

QColor rgb(unsigned v) { return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255); }

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor(qRound(a.red() * (1 - t) + b.red() * t), qRound(a.green() * (1 - t) + b.green() * t),
                  qRound(a.blue() * (1 - t) + b.blue() * t));
}

QPen roundPen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void fillAndStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, qreal width)
{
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
    path.closeSubpath();
    return path;
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotationDeg)
{
    QPolygonF poly;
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
    const QRectF b = fm.boundingRect(r, flags, text);
    path.addText(b.left(), b.top() + fm.ascent(), p.font(), text);
    stroke(p, path, outline, width);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void softShadow(QPainter& p, const QPainterPath& path, int blur, const QColor& colour)
{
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
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
        return false;
    }
    return true;
}

} // namespace artkit
