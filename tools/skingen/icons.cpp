// The shared icon pictures: 16 x 16 menu icons by index and the four message-box icons.
#include "art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace skingen {

using namespace zem::chrome;

namespace {

// Colours shared by every icon; the icons are drawn in 16 x 16 local coordinates.
const QColor ink(60, 64, 80);
const QColor paper(255, 255, 255);
const QColor blue(70, 130, 210);
const QColor lightBlue(170, 205, 245);
const QColor green(60, 170, 90);
const QColor red(215, 60, 70);
const QColor yellow(250, 205, 70);
const QColor orange(240, 150, 60);
const QColor brown(190, 140, 80);
const QColor grey(150, 155, 165);

// Every icon stroke goes through artkit::roundPen, with a default width of 1.
QPen pen(const QColor& c, double w = 1.0) { return artkit::roundPen(c, w); }

// A white sheet with an ink outline. Callers pass half-pixel rectangles so the 1-pixel outline
// lands on whole pixels.
void sheet(QPainter& g, const QRectF& r)
{
    g.setPen(pen(ink));
    g.setBrush(paper);
    g.drawRect(r);
}

// Draws the back of the folder with its tab, then a tinted front flap slanted over it. The flap's
// right corner reaches 15.5, just inside the 16-pixel cell.
void folder(QPainter& g, const QColor& tint)
{
    g.setPen(pen(QColor(150, 110, 40)));
    g.setBrush(QColor(240, 200, 110));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6.5, 3.5);
    back.lineTo(7.5, 5.0);
    back.lineTo(14.5, 5.0);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    g.drawPath(back);
    g.setBrush(tint);
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(3.5, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13.5, 13.5);
    front.closeSubpath();
    g.drawPath(front);
}

// Draws the shaft, then a filled head whose tip sits 1.5 past `to`, with a base 3 back and a
// half-width of 3. From (8.5, 8) to (13.5, 8): u = (1, 0) and n = (0, 1), so the head is (15, 8),
// (10.5, 11), (10.5, 5). A zero-length arrow stops before the division and draws no head.
void arrow(QPainter& g, QPointF from, QPointF to, const QColor& c, double w = 1.8)
{
    g.setPen(pen(c, w));
    g.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to + u * 1.5 << to - u * 3.0 + n * 3.0 << to - u * 3.0 - n * 3.0;
    g.setPen(Qt::NoPen);
    g.setBrush(c);
    g.drawPolygon(head);
}

// The two directions are mirrored about x = 8: 13 ↔ 3, 4 ↔ 12, 1.5 ↔ 14.5 and 6.5 ↔ 9.5.
void curvedArrow(QPainter& g, bool left)
{
    g.setBrush(Qt::NoBrush);
    g.setPen(pen(blue, 2.0));
    QPainterPath path;
    if (left) {
        path.moveTo(13, 12);
        path.cubicTo(13, 5, 8, 4, 4, 6.5);
    } else {
        path.moveTo(3, 12);
        path.cubicTo(3, 5, 8, 4, 12, 6.5);
    }
    g.drawPath(path);
    QPolygonF head;
    if (left)
        head << QPointF(1.5, 7.5) << QPointF(6.5, 3.0) << QPointF(6.5, 10.0);
    else
        head << QPointF(14.5, 7.5) << QPointF(9.5, 3.0) << QPointF(9.5, 10.0);
    g.setPen(Qt::NoPen);
    g.setBrush(blue);
    g.drawPolygon(head);
}

// The body, then the white label at the top and the grey shutter at the bottom, all within a
// 13-pixel square.
void floppy(QPainter& g)
{
    g.setPen(pen(QColor(30, 60, 120)));
    g.setBrush(blue);
    g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    g.setBrush(paper);
    g.drawRect(QRectF(4.5, 1.5, 7, 5));
    g.setBrush(QColor(220, 225, 235));
    g.drawRect(QRectF(3.5, 9.5, 9, 5));
}

// Cell size comes from the width only: step = r.width() / n. Only the top-left 4 x 4 cells can be
// filled, following `pattern`. The outline is drawn again last so the grey lines do not cover it.
void grid(QPainter& g, const QRectF& r, int n, bool filled)
{
    g.setPen(pen(ink));
    g.setBrush(paper);
    g.drawRect(r);
    const double step = r.width() / n;
    if (filled) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(50, 50, 60));
        const int pattern[4][4] = {{0, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 0}};
        for (int y = 0; y < n && y < 4; ++y)
            for (int x = 0; x < n && x < 4; ++x)
                if (pattern[y][x])
                    g.drawRect(QRectF(r.left() + x * step, r.top() + y * step, step, step));
    }
    g.setPen(pen(grey, 0.8));
    for (int i = 1; i < n; ++i) {
        g.drawLine(QPointF(r.left() + i * step, r.top()), QPointF(r.left() + i * step, r.bottom()));
        g.drawLine(QPointF(r.left(), r.top() + i * step), QPointF(r.right(), r.top() + i * step));
    }
    g.setPen(pen(ink));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
}

// Draws a glass disc with a handle and a horizontal stroke. plus adds the vertical stroke that
// turns it into a plus sign.
void magnifier(QPainter& g, bool plus)
{
    g.setPen(pen(ink, 1.2));
    QRadialGradient glass(QPointF(5.5, 5.5), 6);
    glass.setColorAt(0, paper);
    glass.setColorAt(1, lightBlue);
    g.setBrush(glass);
    g.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    g.setPen(pen(brown, 2.6));
    g.drawLine(QPointF(10.2, 10.2), QPointF(14.5, 14.5));
    g.setPen(pen(ink, 1.5));
    g.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    if (plus)
        g.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

// Ten points starting at the top (-π/2), 36° apart, alternating between radius r and 0.45 r.
void star(QPainter& g, QPointF c, double r, const QColor& fill)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        poly << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    g.setPen(pen(QColor(170, 120, 20)));
    g.setBrush(fill);
    g.drawPolygon(poly);
}

// Index 0 and any index without a case draw nothing, so their cells stay transparent.
void drawMenuIcon(QPainter& g, int index)
{
    switch (index) {
    case 1: // tick
        g.setPen(pen(QColor(30, 120, 60), 2.4));
        g.setBrush(Qt::NoBrush);
        g.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    case 2: // print
        sheet(g, QRectF(4.5, 1.5, 7, 5));
        g.setPen(pen(ink));
        g.setBrush(QColor(200, 205, 215));
        g.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        sheet(g, QRectF(4.5, 10.5, 7, 4));
        g.setPen(Qt::NoPen);
        g.setBrush(green);
        g.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
        break;
    case 3: { // options: gear
        g.setPen(pen(ink));
        g.setBrush(grey);
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            gear.addRect(QRectF(-1.5, -7, 3, 3));
            (void)a;
        }
        g.save();
        // Each tooth is drawn at the top, then the painter turns 45°, giving eight teeth around
        // (8, 8). The body disc and hole are drawn after the teeth so they cover the teeth's inner
        // ends.
        g.translate(8, 8);
        for (int i = 0; i < 8; ++i) {
            g.drawRect(QRectF(-1.5, -7.2, 3, 3));
            g.rotate(45);
        }
        g.drawEllipse(QPointF(0, 0), 5, 5);
        g.setBrush(paper);
        g.drawEllipse(QPointF(0, 0), 2, 2);
        g.restore();
        break;
    }
    case 4: // picture
        g.setPen(pen(ink));
        g.setBrush(lightBlue);
        g.drawRect(QRectF(1.5, 2.5, 13, 11));
        g.setPen(Qt::NoPen);
        g.setBrush(green);
        g.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6.5, 7), QPointF(10, 11), QPointF(12, 9), QPointF(14, 13)}));
        g.setBrush(yellow);
        g.drawEllipse(QPointF(11, 5.5), 1.6, 1.6);
        break;
    case 5: // sound: speaker
        g.setPen(pen(ink));
        g.setBrush(grey);
        g.drawPolygon(QPolygonF({QPointF(1.5, 6), QPointF(4.5, 6), QPointF(8.5, 2.5), QPointF(8.5, 13.5), QPointF(4.5, 10),
                                 QPointF(1.5, 10)}));
        g.setBrush(Qt::NoBrush);
        g.setPen(pen(blue, 1.3));
        // drawArc angles are in sixteenths of a degree: a start of -60° and a span of 120° draw
        // two arcs on the speaker's right side.
        g.drawArc(QRectF(6, 4.5, 6, 7), -60 * 16, 120 * 16);
        g.drawArc(QRectF(6, 2, 9, 12), -60 * 16, 120 * 16);
        break;
    case 6: // sound: notes
        g.setPen(pen(QColor(120, 60, 160), 1.4));
        g.drawLine(QPointF(6, 12), QPointF(6, 3));
        g.drawLine(QPointF(13, 10.5), QPointF(13, 1.5));
        g.setPen(pen(QColor(120, 60, 160), 2.2));
        g.drawLine(QPointF(6, 3), QPointF(13, 1.5));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(120, 60, 160));
        g.drawEllipse(QPointF(4.2, 12.5), 2.3, 1.8);
        g.drawEllipse(QPointF(11.2, 11), 2.3, 1.8);
        break;
    case 7: // web: globe
        g.setPen(pen(QColor(30, 80, 150)));
        g.setBrush(lightBlue);
        g.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QPointF(8, 8), 3, 6.5);
        g.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        g.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
        break;
    case 8: // exit: door and arrow
        g.setPen(pen(ink));
        g.setBrush(brown);
        g.drawRect(QRectF(2.5, 1.5, 7, 13));
        g.setPen(Qt::NoPen);
        g.setBrush(yellow);
        g.drawEllipse(QPointF(8, 8), 0.9, 0.9);
        arrow(g, QPointF(8.5, 8), QPointF(13.5, 8), red);
        break;
    case 9: // restart: blank sheet with a turn arrow
        sheet(g, QRectF(2.5, 1.5, 9, 13));
        g.setPen(pen(green, 1.6));
        g.setBrush(Qt::NoBrush);
        // The arc starts at 90° and spans 270°, leaving a quarter open where the arrow head sits
        // at about (10.5 to 13, 5.5 to 9).
        g.drawArc(QRectF(7, 7, 7, 7), 90 * 16, 270 * 16);
        g.setPen(Qt::NoPen);
        g.setBrush(green);
        g.drawPolygon(QPolygonF({QPointF(10.5, 5.5), QPointF(13, 7), QPointF(10.5, 9)}));
        break;
    case 10: { // stop
        QPolygonF oct;
        for (int i = 0; i < 8; ++i) {
            // Starting at π/8 puts flat edges at the top and bottom of the octagon.
            const double a = M_PI / 8 + i * M_PI / 4;
            oct << QPointF(8 + 6.8 * std::cos(a), 8 + 6.8 * std::sin(a));
        }
        g.setPen(pen(QColor(140, 20, 30)));
        g.setBrush(red);
        g.drawPolygon(oct);
        g.setPen(pen(paper, 2));
        g.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        break;
    }
    case 11: curvedArrow(g, true); break;
    case 12: curvedArrow(g, false); break;
    case 13: // help: book with a question mark
        g.setPen(pen(QColor(30, 60, 120)));
        g.setBrush(blue);
        g.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1, 1);
        g.setBrush(paper);
        g.drawRect(QRectF(4.5, 12.5, 9, 2));
        g.setPen(pen(paper, 1.6));
        g.setBrush(Qt::NoBrush);
        // A span from 0 to 180° draws the upper half of the question mark's curve.
        g.drawArc(QRectF(6, 3.5, 4.5, 4), 0, 180 * 16);
        g.drawLine(QPointF(10.5, 5.5), QPointF(8.3, 8));
        g.drawPoint(QPointF(8.3, 10.2));
        break;
    case 14: // restore: box with an arrow out of it
        g.setPen(pen(ink));
        g.setBrush(brown);
        g.drawRect(QRectF(2.5, 8.5, 11, 6));
        arrow(g, QPointF(8, 11), QPointF(8, 2.5), green, 2.0);
        break;
    case 15: grid(g, QRectF(2.5, 2.5, 11, 11), 3, false); break;
    case 16: // temporary save: two sheets
        sheet(g, QRectF(1.5, 1.5, 8, 10));
        sheet(g, QRectF(6.5, 4.5, 8, 10));
        g.setPen(pen(blue));
        for (int y = 7; y <= 12; y += 2)
            g.drawLine(QPointF(8.5, y + 0.5), QPointF(12.5, y + 0.5));
        break;
    case 17: // e-mail: envelope
        g.setPen(pen(ink));
        g.setBrush(paper);
        g.drawRect(QRectF(1.5, 3.5, 13, 9));
        g.setBrush(Qt::NoBrush);
        g.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
        break;
    case 18: // hall of fame, information: star medal
        g.setPen(pen(red, 2));
        g.drawLine(QPointF(5, 1), QPointF(7, 6));
        g.drawLine(QPointF(11, 1), QPointF(9, 6));
        star(g, QPointF(8, 10), 5.6, yellow);
        break;
    case 19: { // hint: light bulb
        QRadialGradient glow(QPointF(7, 5), 6);
        glow.setColorAt(0, QColor(255, 250, 200));
        glow.setColorAt(1, yellow);
        g.setPen(pen(QColor(170, 120, 20)));
        g.setBrush(glow);
        g.drawEllipse(QPointF(8, 6), 4.8, 4.8);
        g.setBrush(grey);
        g.setPen(pen(ink));
        g.drawRect(QRectF(5.5, 10.5, 5, 4));
        g.drawLine(QPointF(5.5, 12.5), QPointF(10.5, 12.5));
        break;
    }
    case 20: // quick start: play button
        g.setPen(pen(QColor(20, 110, 50)));
        g.setBrush(green);
        g.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        g.setPen(Qt::NoPen);
        g.setBrush(paper);
        g.drawPolygon(QPolygonF({QPointF(6, 4.5), QPointF(11.5, 8), QPointF(6, 11.5)}));
        break;
    case 21: // drawing: pencil
        g.save();
        g.translate(8, 8);
        g.rotate(45);
        g.setPen(pen(ink));
        g.setBrush(yellow);
        g.drawRect(QRectF(-2, -7, 4, 10));
        g.setBrush(QColor(240, 150, 170));
        g.drawRect(QRectF(-2, -8.5, 4, 1.5));
        g.setBrush(QColor(240, 215, 170));
        g.drawPolygon(QPolygonF({QPointF(-2, 3), QPointF(2, 3), QPointF(0, 7)}));
        g.restore();
        break;
    case 22: { // clue entry: numbered keys
        g.setPen(pen(ink));
        g.setBrush(QColor(230, 232, 240));
        g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        QFont f;
        f.setFamilies({QStringLiteral("IPAGothic")});
        f.setPixelSize(7);
        f.setBold(true);
        g.setFont(f);
        g.setPen(blue);
        g.drawText(QRectF(1, 1, 7, 7), Qt::AlignCenter, QStringLiteral("1"));
        g.drawText(QRectF(8, 1, 7, 7), Qt::AlignCenter, QStringLiteral("2"));
        g.drawText(QRectF(1, 8, 7, 7), Qt::AlignCenter, QStringLiteral("3"));
        g.drawText(QRectF(8, 8, 7, 7), Qt::AlignCenter, QStringLiteral("4"));
        break;
    }
    case 23: // main menu: house
        g.setPen(pen(ink));
        g.setBrush(paper);
        g.drawRect(QRectF(3.5, 7.5, 9, 7));
        g.setBrush(red);
        g.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 1.5), QPointF(15, 8)}));
        g.setBrush(brown);
        g.drawRect(QRectF(6.5, 10.5, 3, 4));
        break;
    case 24: // comment: speech bubble
        g.setPen(pen(QColor(30, 80, 150)));
        g.setBrush(paper);
        g.drawRoundedRect(QRectF(1.5, 2.5, 13, 8.5), 3, 3);
        g.drawPolygon(QPolygonF({QPointF(4, 10.8), QPointF(4, 14.5), QPointF(8, 10.8)}));
        g.setPen(Qt::NoPen);
        g.drawRect(QRectF(4.5, 9.5, 3, 1.5));
        g.setPen(pen(blue));
        g.drawLine(QPointF(4, 5.5), QPointF(12, 5.5));
        g.drawLine(QPointF(4, 8), QPointF(10, 8));
        break;
    case 25: // list
        sheet(g, QRectF(1.5, 1.5, 13, 13));
        for (int i = 0; i < 4; ++i) {
            g.setPen(Qt::NoPen);
            g.setBrush(blue);
            g.drawRect(QRectF(3.5, 3.5 + i * 2.8, 1.6, 1.6));
            g.setPen(pen(ink, 0.9));
            g.drawLine(QPointF(6.5, 4.3 + i * 2.8), QPointF(12.5, 4.3 + i * 2.8));
        }
        break;
    case 26: // previous
        g.setPen(pen(QColor(20, 110, 50)));
        g.setBrush(green);
        g.drawPolygon(QPolygonF({QPointF(12.5, 2.5), QPointF(12.5, 13.5), QPointF(4.5, 8)}));
        g.drawRect(QRectF(2.5, 2.5, 1.5, 11));
        break;
    case 27: // next
        g.setPen(pen(QColor(20, 110, 50)));
        g.setBrush(green);
        g.drawPolygon(QPolygonF({QPointF(3.5, 2.5), QPointF(3.5, 13.5), QPointF(11.5, 8)}));
        g.drawRect(QRectF(12, 2.5, 1.5, 11));
        break;
    case 28: magnifier(g, true); break;
    case 29: magnifier(g, false); break;
    case 30: // open a clue file: folder with numbers
        folder(g, QColor(250, 220, 140));
        g.setPen(pen(blue, 1.2));
        g.drawLine(QPointF(7, 9.5), QPointF(7, 12.5));
        g.drawLine(QPointF(9.5, 9.5), QPointF(11.5, 9.5));
        g.drawLine(QPointF(11.5, 9.5), QPointF(9.5, 12.5));
        g.drawLine(QPointF(9.5, 12.5), QPointF(11.5, 12.5));
        break;
    case 31: // load a picture: folder with a picture
        folder(g, QColor(250, 220, 140));
        g.setPen(pen(ink));
        g.setBrush(lightBlue);
        g.drawRect(QRectF(8.5, 1.5, 6, 5));
        g.setPen(Qt::NoPen);
        g.setBrush(green);
        g.drawPolygon(QPolygonF({QPointF(9, 6), QPointF(11, 3.5), QPointF(14, 6)}));
        break;
    case 32: folder(g, QColor(250, 220, 140)); break;
    case 33: floppy(g); break;
    case 34: // save as: floppy and pencil
        floppy(g);
        g.save();
        g.translate(11.5, 10);
        g.rotate(45);
        g.setPen(pen(ink, 0.8));
        g.setBrush(yellow);
        g.drawRect(QRectF(-1.5, -5, 3, 7));
        g.setBrush(QColor(240, 215, 170));
        g.drawPolygon(QPolygonF({QPointF(-1.5, 2), QPointF(1.5, 2), QPointF(0, 5)}));
        g.restore();
        break;
    case 35: // insert
        grid(g, QRectF(1.5, 5.5, 10, 5), 4, false);
        g.setPen(pen(green, 2));
        g.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 7.5));
        g.drawLine(QPointF(9.5, 4.5), QPointF(15.5, 4.5));
        break;
    case 36: // delete
        grid(g, QRectF(1.5, 5.5, 10, 5), 4, false);
        g.setPen(pen(red, 2));
        g.drawLine(QPointF(9.5, 3.5), QPointF(15, 3.5));
        break;
    case 37: // overlay: two grids
        grid(g, QRectF(1.5, 1.5, 9, 9), 3, false);
        // The second grid is drawn at 80% opacity over the first, and the opacity is reset so the
        // next icons are unaffected.
        g.setOpacity(0.8);
        grid(g, QRectF(5.5, 5.5, 9, 9), 3, true);
        g.setOpacity(1.0);
        break;
    case 38: // invert
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 40, 50));
        g.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(14.5, 1.5), QPointF(1.5, 14.5)}));
        g.setBrush(paper);
        g.drawPolygon(QPolygonF({QPointF(14.5, 1.5), QPointF(14.5, 14.5), QPointF(1.5, 14.5)}));
        g.setPen(pen(ink));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(1.5, 1.5, 13, 13));
        break;
    case 39: grid(g, QRectF(1.5, 1.5, 13, 13), 4, true); break;
    case 40: grid(g, QRectF(1.5, 1.5, 13, 13), 4, false); break;
    case 41: // size change
        g.setPen(pen(ink));
        g.setBrush(lightBlue);
        g.drawRect(QRectF(4.5, 4.5, 7, 7));
        arrow(g, QPointF(6, 6), QPointF(2, 2), blue, 1.3);
        arrow(g, QPointF(10, 10), QPointF(14, 14), blue, 1.3);
        break;
    default: break;
    }
}

} // namespace

// Builds a strip of kMenuIconCount cells, with icon i at x = i * s. Cell 0 is never drawn and
// stays transparent. The clip keeps each icon inside its own cell, and the translation gives it 0
// ... s local coordinates.
QImage menuIcons()
{
    const int s = pic::kMenuIconSize;
    QImage img(s * pic::kMenuIconCount, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 1; i < pic::kMenuIconCount; ++i) {
        g.save();
        g.setClipRect(QRect(i * s, 0, s, s));
        g.translate(i * s, 0);
        drawMenuIcon(g, i);
        g.restore();
    }
    return img;
}

QImage messageIcons()
{
    const int s = pic::kMessageIconSize;
    // Plain ARGB32 rather than premultiplied, so pixel() below returns colour channels that are
    // not scaled by alpha.
    QImage icons(s * pic::kMessageIconCount, s, QImage::Format_ARGB32);
    icons.fill(Qt::transparent);
    {
        QPainter g(&icons);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::TextAntialiasing);
        QFont f;
        f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
        f.setBold(true);
        f.setPixelSize(26);
        g.setFont(f);
        const QPointF c(s / 2.0, s / 2.0);
        // Draws a shaded disc in cell i: a shadow offset (1.5, 2), a radial face lit from up-left,
        // an outline 30% darker and a glassy highlight. The translation is undone by restore, so
        // each glyph drawn after a disc uses absolute x, for example s for "?" and 3 * s for "i".
        auto disc = [&](int i, const QColor& light, const QColor& dark) {
            g.save();
            g.translate(i * s, 0);
            // soft shadow
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0, 0, 0, 40));
            g.drawEllipse(c + QPointF(1.5, 2), 18, 18);
            QRadialGradient face(c + QPointF(-6, -7), 24);
            face.setColorAt(0, light);
            face.setColorAt(1, dark);
            g.setPen(QPen(dark.darker(130), 1.2));
            g.setBrush(face);
            g.drawEllipse(c, 18, 18);
            // glassy highlight
            QLinearGradient shine(QPointF(0, 3), QPointF(0, 20));
            shine.setColorAt(0, QColor(255, 255, 255, 170));
            shine.setColorAt(1, QColor(255, 255, 255, 0));
            g.setPen(Qt::NoPen);
            g.setBrush(shine);
            g.drawEllipse(QRectF(9, 4, 23, 14));
            g.restore();
        };
        // 1 stop: red disc with a white cross
        disc(0, QColor(255, 140, 140), QColor(200, 30, 40));
        // The cross belongs to cell 0, so it needs no x offset.
        g.setPen(QPen(Qt::white, 4.2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(13.5, 13.5), QPointF(27.5, 27.5));
        g.drawLine(QPointF(27.5, 13.5), QPointF(13.5, 27.5));
        // 2 question: blue disc with "?"
        disc(1, QColor(170, 210, 255), QColor(40, 100, 200));
        g.setPen(Qt::white);
        g.drawText(QRectF(s, 1, s, s), Qt::AlignCenter, QStringLiteral("?"));
        // 3 exclamation: amber triangle with "!"
        {
            // The triangle uses its own translate to cell 2, so its coordinates are local to that
            // cell; the shadow is the same path moved by (1.5, 2).
            g.save();
            g.translate(2 * s, 0);
            QPainterPath tri;
            tri.moveTo(20.5, 3);
            tri.lineTo(38.5, 36);
            tri.lineTo(2.5, 36);
            tri.closeSubpath();
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0, 0, 0, 40));
            g.drawPath(tri.translated(1.5, 2));
            QLinearGradient face(QPointF(0, 3), QPointF(0, 36));
            face.setColorAt(0, QColor(255, 235, 140));
            face.setColorAt(1, QColor(245, 175, 30));
            g.setPen(QPen(QColor(170, 110, 10), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.setBrush(face);
            g.drawPath(tri);
            g.setPen(QPen(QColor(70, 50, 10), 4, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(20.5, 14), QPointF(20.5, 25));
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(70, 50, 10));
            g.drawEllipse(QPointF(20.5, 31), 2.4, 2.4);
            g.restore();
        }
        // 4 information: blue disc with "i"
        disc(3, QColor(180, 225, 255), QColor(30, 120, 210));
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(3 * s + 20.5, 12), 2.8, 2.8);
        g.drawRoundedRect(QRectF(3 * s + 18, 17, 5, 14), 1.5, 1.5);
    }
    // Colour row (transparent parts white) over the mask row (black = covered).
    QImage out(icons.width(), 2 * s, QImage::Format_RGB32);
    // Converts each pixel into the colour row and the mask row below it. A fully transparent pixel
    // becomes white colour over a white mask. An opaque one keeps its colour over a black mask. A
    // pixel with alpha 200 keeps its colour, with mask grey 55.
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < icons.width(); ++x) {
            const QRgb px = icons.pixel(x, y);
            const int a = qAlpha(px);
            out.setPixel(x, y, a == 0 ? qRgb(255, 255, 255) : qRgb(qRed(px), qGreen(px), qBlue(px)));
            out.setPixel(x, y + s, qRgb(255 - a, 255 - a, 255 - a));
        }
    return out;
}

} // namespace skingen
