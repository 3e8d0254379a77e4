// Player icons and hall-of-fame figures.
//
// PlayerIcon.bmp, 160 x 160: icon k (0 ... 49) has its colour image at (16 (k mod 10),
// 16 (k div 10)) on white, and its mask 80 pixels lower (white shape on black). An icon is
// drawn by OR-ing the mask onto the background and AND-ing the image over it.
//
// StarFigure.bmp, 192 x 64: figure f (0 crown, 1 helmet, 2 turban), frame a (0, 1) at
// x = 32 (2 f + a), y = 0, 32 x 32, on white; masks in the same layout 32 pixels lower.
//
// Every shape is drawn at four times the size with antialiasing, reduced by averaging, and the
// mask keeps the pixels that are mostly covered. Usage: zemicongen <resource folder> [contact.png]
#include "artkit.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

using namespace artkit;

namespace {

// Draws fifty 16 x 16 player icons and six 32 x 32 figures as QPainter vector paths in unit
// coordinates, then packs them into the two BMP sheets in the layout the header gives. render()
// paints one drawing function at kSuper times the size and averages each kSuper x kSuper block
// down to one pixel. place() then writes the unpremultiplied colour on white and a black-and-white
// mask at an offset. kIcons and kIconNames run in step by index, and the index fixes the sheet
// position. main saves both sheets and can build a contact sheet through masked(). With kSuper 4,
// a 16-unit icon is drawn on 64 x 64 pixels.
constexpr int kSuper = 4;

// Digits 0 ... 4 as strokes in a box (for the number badges and the coins).
QPainterPath digit(int d, const QRectF& b)
{
    // P maps fractions of the box to points, with (0, 0) at its top-left and (1, 1) at its
    // bottom-right: in the badge box (5.2, 4.2, 5.6, 7.6), P(0.58, 1) is (8.448, 11.8). Control
    // points with fractions below 0 or above 1, as in 2 and 3, bulge slightly past the box.
    auto P = [&](qreal fx, qreal fy) { return QPointF(b.x() + fx * b.width(), b.y() + fy * b.height()); };
    QPainterPath path;
    // Only 0 to 4 have shapes; any other value falls to default and returns an empty path, which
    // strokes to nothing. Every shape but 0 is an open path meant for stroking.
    switch (d) {
    case 0:
        path.addEllipse(QRectF(P(0.08, 0), P(0.92, 1)));
        break;
    case 1:
        path.moveTo(P(0.22, 0.24));
        path.lineTo(P(0.58, 0));
        path.lineTo(P(0.58, 1));
        break;
    case 2:
        path.moveTo(P(0.1, 0.25));
        path.cubicTo(P(0.15, -0.08), P(0.9, -0.08), P(0.88, 0.28));
        path.cubicTo(P(0.86, 0.52), P(0.3, 0.7), P(0.08, 1));
        path.lineTo(P(0.94, 1));
        break;
    case 3:
        path.moveTo(P(0.1, 0.12));
        path.cubicTo(P(0.4, -0.06), P(0.95, 0), P(0.85, 0.27));
        path.cubicTo(P(0.78, 0.45), P(0.5, 0.47), P(0.38, 0.47));
        path.cubicTo(P(0.75, 0.47), P(1.0, 0.6), P(0.88, 0.82));
        path.cubicTo(P(0.75, 1.05), P(0.25, 1.02), P(0.08, 0.86));
        break;
    case 4:
        path.moveTo(P(0.68, 1));
        path.lineTo(P(0.68, 0));
        path.lineTo(P(0.05, 0.7));
        path.lineTo(P(0.98, 0.7));
        break;
    default:
        break;
    }
    return path;
}

// ---------------------------------------------------------------- the fifty icons (16 x 16 units)

void badge(QPainter& p, int n, unsigned light, unsigned dark)
{
    // The outline colour is the dark colour passed through darker(150), which divides its
    // brightness by 1.5.
    fillAndStroke(p, rect(1.5, 1.5, 13, 13, 3.5), vertical(1.5, 14.5, rgb(light), rgb(dark)), rgb(dark).darker(150), 0.9);
    // A translucent white pill over the top of the badge gives it a highlight.
    stroke(p, rect(3, 2.6, 10, 4.5, 2.2), QColor(255, 255, 255, 70), 0.01);
    p.fillPath(rect(3, 2.6, 10, 4.5, 2.2), QColor(255, 255, 255, 60));
    // The digit is stroked 1.8 units wide in white; under render's scale of kSuper that is 7.2
    // pixels before reduction.
    stroke(p, digit(n, QRectF(5.2, 4.2, 5.6, 7.6)), Qt::white, 1.8);
}

void meltingTriangle(QPainter& p)
{
    // Drips are rectangles hanging below the base, each ending in a circle, all united with the
    // triangle so one fill and one outline cover the whole shape; the middle drip is the longest.
    QPainterPath path = polygon({{8, 1.2}, {14.8, 10.2}, {1.2, 10.2}});
    path = path.united(rect(3.2, 9, 1.8, 3.2)).united(circle(4.1, 12.3, 0.9));
    path = path.united(rect(7.9, 9, 2.0, 4.6)).united(circle(8.9, 13.8, 1.0));
    path = path.united(rect(11.9, 9, 1.4, 2.2)).united(circle(12.6, 11.3, 0.7));
    fillAndStroke(p, path, vertical(1, 15, rgb(0xffe35c), rgb(0xff9b1f)), rgb(0xb85c00));
    // A translucent white sliver near the apex, drawn after the outline so it stays on top.
    p.fillPath(polygon({{8, 3.2}, {9.2, 4.9}, {7.4, 6.2}}), QColor(255, 255, 255, 150));
}

void fluffyCross(QPainter& p)
{
    QPainterPath path;
    // Seven circles run along each diagonal, (3.3, 3.3) to (12.7, 12.7) and (12.7, 3.3) to (3.3,
    // 12.7), all united into one outline. The radius is 2.4 at the ends (t = 0 or 1) and 1.9 at i
    // = 3, where both diagonals put a circle at (8, 8), so the arms widen toward their tips.
    for (int i = 0; i <= 6; ++i) {
        const qreal t = i / 6.0;
        const qreal r = 1.9 + 0.5 * std::abs(t - 0.5) * 2;
        path = path.united(circle(3.3 + 9.4 * t, 3.3 + 9.4 * t, r));
        path = path.united(circle(12.7 - 9.4 * t, 3.3 + 9.4 * t, r));
    }
    fillAndStroke(p, path, shine({6, 6}, 9, rgb(0xffd6ea), rgb(0xff8cc0)), rgb(0xc74384));
}

void crayon(QPainter& p)
{
    // The crayon is drawn along the x axis in a frame centred on (8, 8) and turned -45 degrees, so
    // its tip at x 7.2 ends up at the upper right; restore() returns the painter to the unit
    // canvas for whatever is drawn afterwards.
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    QPainterPath body = rect(-6.8, -2.3, 10.3, 4.6, 1.2);
    fillAndStroke(p, body, vertical(-2.3, 2.3, rgb(0xff6b6b), rgb(0xc21f1f)), rgb(0x7a1010));
    // The wrapper band covers the middle of the body, and the two strokes below mark lines across
    // it at x -3.2 and 0.
    fillAndStroke(p, rect(-4.2, -2.3, 5.2, 4.6), vertical(-2.3, 2.3, rgb(0xffffff), rgb(0xf0d6b0)), rgb(0x7a1010));
    stroke(p, [] { QPainterPath l; l.moveTo(-3.2, -2.3); l.lineTo(-3.2, 2.3); l.moveTo(0, -2.3); l.lineTo(0, 2.3); return l; }(),
           rgb(0xc21f1f), 0.6);
    // The tip triangle starts at x 3.5, where the rounded body ends (-6.8 + 10.3).
    fillAndStroke(p, polygon({{3.5, -2.3}, {7.2, 0}, {3.5, 2.3}}), rgb(0xd62828), rgb(0x7a1010));
    p.restore();
}

void cactus(QPainter& p)
{
    // The pot is drawn first so the cactus, whose column reaches y 12.2, overlaps the pot's rim at
    // 11.6.
    fillAndStroke(p, polygon({{3.8, 11.6}, {12.2, 11.6}, {11, 15.6}, {5, 15.6}}), vertical(11, 16, rgb(0xe08a4f), rgb(0xa5521f)), rgb(0x6b3311));
    QPainterPath c = rect(6, 2.2, 4, 10, 2);
    // Each arm is a rounded upright united with a short horizontal piece that joins it to the
    // column, so the outline runs around arms and column as one shape.
    c = c.united(rect(2.3, 4.8, 2.6, 4.8, 1.3)).united(rect(3.2, 7.6, 4, 2.2, 1));
    c = c.united(rect(11.1, 3.4, 2.6, 4.4, 1.3)).united(rect(9, 6.2, 3.6, 2.2, 1));
    fillAndStroke(p, c, vertical(2, 12, rgb(0x6fd06f), rgb(0x2e8b3a)), rgb(0x1b5a25));
    stroke(p, [] { QPainterPath l; l.moveTo(8, 3.6); l.lineTo(8, 11); return l; }(), rgb(0x1f6e2c), 0.5);
    // The flower is filled with no pen; the brush and pen set here stay on the painter, which
    // render() discards after the drawing function returns.
    p.setBrush(rgb(0xff6fa8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(8, 2.2), 1.3, 1.1);
}

void scissors(QPainter& p)
{
    // The two blades mirror each other about x 8 and cross, so the pivot dot drawn last at (8,
    // 8.6) sits where they overlap.
    fillAndStroke(p, polygon({{7.2, 9.5}, {4.2, 1.2}, {5.4, 1.3}, {9.4, 9}}), vertical(1, 10, rgb(0xf2f4f8), rgb(0x9aa3b5)), rgb(0x3c4250));
    fillAndStroke(p, polygon({{8.8, 9.5}, {11.8, 1.2}, {10.6, 1.3}, {6.6, 9}}), vertical(1, 10, rgb(0xf2f4f8), rgb(0x9aa3b5)), rgb(0x3c4250));
    // The handles are stroked rings rather than filled discs.
    stroke(p, circle(5.0, 12.4, 2.2), rgb(0xd93030), 1.5);
    stroke(p, circle(11.0, 12.4, 2.2), rgb(0xd93030), 1.5);
    p.setBrush(rgb(0x3c4250));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(8, 8.6), 0.8, 0.8);
}

void silkHat(QPainter& p)
{
    // The brim goes down first and the crown covers its back half; the top ellipse, band and
    // highlight stripe follow in that order.
    fillAndStroke(p, ellipse(1.2, 11.2, 13.6, 3.6), rgb(0x2a2a33), rgb(0x000000));
    fillAndStroke(p, polygon({{3.8, 2.2}, {12.2, 2.2}, {11.6, 12.6}, {4.4, 12.6}}), vertical(2, 13, rgb(0x4a4a58), rgb(0x1a1a20)), rgb(0x000000));
    fillAndStroke(p, ellipse(3.8, 1.3, 8.4, 2), rgb(0x55556a), rgb(0x000000), 0.6);
    p.fillRect(QRectF(4.2, 9.2, 7.6, 1.8), rgb(0xd8353b));
    p.fillRect(QRectF(5.2, 3.6, 0.8, 5), QColor(255, 255, 255, 70));
}

void sideHeart(QPainter& p)
{
    // The gradient runs across x 5 to 11, about the width of the narrow heart box at x 4.8 to
    // 11.2, so the shading changes across the heart's width rather than its height.
    QLinearGradient g(5, 0, 11, 0);
    g.setColorAt(0, rgb(0xff8a9a));
    g.setColorAt(0.5, rgb(0xe8283f));
    g.setColorAt(1, rgb(0x9a0f22));
    fillAndStroke(p, heart(QRectF(4.8, 1.5, 6.4, 13.2)), g, rgb(0x6e0a18));
}

void trebleClef(QPainter& p)
{
    QPainterPath path;
    // One open path traced from the inner curl outward, up to the top loop and down the stem,
    // stroked 1.25 wide; the ball at the stem's foot is filled separately.
    path.moveTo(8.3, 10.4);
    path.cubicTo(6.6, 10.3, 6.7, 8.0, 8.5, 7.9);
    path.cubicTo(11.0, 7.8, 11.3, 12.0, 8.4, 12.4);
    path.cubicTo(4.8, 12.8, 3.9, 8.9, 6.6, 6.9);
    path.cubicTo(8.6, 5.3, 10.6, 3.6, 9.8, 1.9);
    path.cubicTo(9.2, 0.7, 7.5, 1.5, 7.7, 4.0);
    path.lineTo(8.9, 14.1);
    path.cubicTo(9.0, 15.6, 6.6, 15.7, 6.5, 14.4);
    stroke(p, path, rgb(0x1d1d2b), 1.25);
    p.setBrush(rgb(0x1d1d2b));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(6.9, 14.2), 1.0, 1.0);
}

void flower(QPainter& p)
{
    // Stem and leaf come first, so the petals and centre cover the stem's top at y 9.
    stroke(p, [] { QPainterPath l; l.moveTo(8, 9); l.cubicTo(8, 12, 7.5, 13.5, 8, 15.6); return l; }(), rgb(0x2f8a32), 1.2);
    fillAndStroke(p, [] { QPainterPath l; l.moveTo(8, 13); l.cubicTo(10, 10.5, 12.5, 11, 13, 11.5); l.cubicTo(12, 13.5, 9.5, 13.5, 8, 13); return l; }(),
          rgb(0x4cb84c), rgb(0x1f6a2a), 0.6);
    // Five petals sit 72 degrees apart, starting straight up at -90 degrees, each centred 3.1
    // units from (8, 6.6): i = 1 gives angle -18 degrees and a centre of about (10.95, 5.64). They
    // share one shine centre, so the shading runs continuously across all of them.
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(-90 + i * 72.0);
        fillAndStroke(p, circle(8 + 3.1 * std::cos(a), 6.6 + 3.1 * std::sin(a), 2.5), shine({8, 6.6}, 6, rgb(0xffd0e4), rgb(0xff5fa0)),
              rgb(0xb8306e), 0.6);
    }
    fillAndStroke(p, circle(8, 6.6, 1.9), shine({7.4, 6}, 2.2, rgb(0xfff4a0), rgb(0xf0b400)), rgb(0xa07000), 0.5);
}

void teachersCircle(QPainter& p)
{
    QPainterPath path;
    // 61 points sweep 390 degrees starting at -70, so the end passes the start by 30 degrees.
    // Meanwhile the radius grows from 4.7 to 5.2, so the overlapping end runs outside the start; x
    // is stretched by 1.05 and y by 0.92.
    for (int i = 0; i <= 60; ++i) {
        const qreal t = i / 60.0;
        const qreal a = qDegreesToRadians(-70 + 390 * t);
        const qreal r = 4.7 + 0.5 * t;
        const QPointF pt(8 + r * std::cos(a) * 1.05, 8.2 + r * std::sin(a) * 0.92);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    stroke(p, path, rgb(0xe0201b), 1.5);
}

void extinguisher(QPainter& p)
{
    // The hose curves from the valve at the top down the right side to the nozzle near (12.8,
    // 11.5), and is drawn before the body.
    stroke(p, [] { QPainterPath l; l.moveTo(9.8, 3.6); l.cubicTo(13.5, 4.2, 13.2, 8, 12.8, 11.5); return l; }(), rgb(0x222222), 1.0);
    fillAndStroke(p, rect(12.1, 11.2, 1.5, 2.6, 0.5), rgb(0x333333), rgb(0x000000), 0.4);
    QLinearGradient g(5, 0, 11, 0);
    g.setColorAt(0, rgb(0xff7a6a));
    g.setColorAt(0.4, rgb(0xe3261b));
    g.setColorAt(1, rgb(0x9c130b));
    fillAndStroke(p, rect(4.8, 4.2, 6.4, 11.4, 2.6), g, rgb(0x650b05));
    fillAndStroke(p, rect(6.6, 2.0, 2.8, 2.6, 0.6), rgb(0x3a3a3a), rgb(0x000000), 0.5);
    stroke(p, [] { QPainterPath l; l.moveTo(8, 2.1); l.lineTo(12.4, 1.2); return l; }(), rgb(0x222222), 0.9);
    // A white label with two short bars drawn over it.
    fillAndStroke(p, rect(5.9, 8.0, 4.2, 3.4, 0.4), rgb(0xffffff), rgb(0x650b05), 0.4);
    p.fillRect(QRectF(6.6, 9.0, 2.8, 0.6), rgb(0xe3261b));
    p.fillRect(QRectF(6.6, 10.1, 2.0, 0.5), rgb(0x444444));
}

void crab(QPainter& p)
{
    const QColor line = rgb(0x861a0c);
    const QColor fill = rgb(0xe8462e);
    QPainterPath legs;
    // Three legs a side fan out: leg i starts 0.9 i lower on the body and ends 1.3 i lower, so i =
    // 2 runs from (5, 12.8) to (1.5, 14.8).
    for (int i = 0; i < 3; ++i) {
        legs.moveTo(5, 11 + i * 0.9);
        legs.lineTo(1.5, 12.2 + i * 1.3);
        legs.moveTo(11, 11 + i * 0.9);
        legs.lineTo(14.5, 12.2 + i * 1.3);
    }
    stroke(p, legs, line, 0.8);
    QPainterPath arms;
    arms.moveTo(5, 9.5);
    arms.lineTo(3, 6.5);
    arms.moveTo(11, 9.5);
    arms.lineTo(13, 6.5);
    stroke(p, arms, line, 1.0);
    // side is -1 then 1, putting the claws at x 2.7 and 13.3. Each is a disc with a triangular
    // notch cut from its centre up past its top, which opens the pincer.
    for (int side = -1; side <= 1; side += 2) {
        const qreal cx = 8 + side * 5.3;
        QPainterPath claw = circle(cx, 4.6, 2.3).subtracted(polygon({{cx, 4.6}, {cx - 1.2, 1.6}, {cx + 1.2, 1.6}}));
        fillAndStroke(p, claw, fill, line, 0.7);
    }
    // The body goes on after legs and arms, covering their inner ends.
    fillAndStroke(p, ellipse(3, 7.6, 10, 6.4), shine({7, 9}, 6, rgb(0xff8a70), fill), line);
    // Eye stalks rise from the body's top edge to eyes at x 6.2 and 9.8, each a white disc with a
    // smaller dark pupil.
    for (int side = -1; side <= 1; side += 2) {
        stroke(p, [&] { QPainterPath l; l.moveTo(8 + side * 1.6, 8.2); l.lineTo(8 + side * 1.8, 6.4); return l; }(), line, 0.6);
        fillAndStroke(p, circle(8 + side * 1.8, 6.0, 1.0), Qt::white, line, 0.4);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8 + side * 1.8, 6.0), 0.45, 0.45);
    }
    stroke(p, [] { QPainterPath l; l.moveTo(6.6, 11.2); l.quadTo(8, 12.2, 9.4, 11.2); return l; }(), line, 0.5);
}

void lips(QPainter& p)
{
    QPainterPath outer;
    outer.moveTo(1.3, 8);
    // The upper lip is two curves meeting in the dip at (8, 5.9); the lower lip is one curve back
    // to the left corner.
    outer.cubicTo(4, 4.2, 6.6, 4.3, 8, 5.9);
    outer.cubicTo(9.4, 4.3, 12, 4.2, 14.7, 8);
    outer.cubicTo(12, 12.8, 4, 12.8, 1.3, 8);
    fillAndStroke(p, outer, vertical(4, 12, rgb(0xff5c86), rgb(0xc0123e)), rgb(0x7a0622));
    // The line between the lips is stroked separately, over the fill.
    stroke(p, [] { QPainterPath l; l.moveTo(1.6, 8); l.cubicTo(5, 9, 11, 9, 14.4, 8); return l; }(), rgb(0x7a0622), 0.7);
    p.setBrush(QColor(255, 255, 255, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(9.5, 10.2), 1.4, 0.6);
}

void coin(QPainter& p, unsigned light, unsigned mid, unsigned dark, std::initializer_list<int> digits, qreal width)
{
    fillAndStroke(p, circle(8, 8, 6.7), shine({6, 5.5}, 9, rgb(light), rgb(mid)), rgb(dark), 0.8);
    stroke(p, circle(8, 8, 5.4), rgb(dark), 0.5);
    // Digits share `width` units centred on x 8, each slot width / n wide with 12% margins. For
    // {1, 0, 0} and width 8.4 the slots are 2.8 wide, and the first digit box starts at x 4.136
    // and is 2.128 wide, inside the ring of radius 5.4.
    const int n = int(digits.size());
    const qreal w = width / n;
    int i = 0;
    for (int d : digits) {
        stroke(p, digit(d, QRectF(8 - width / 2 + i * w + w * 0.12, 5.6, w * 0.76, 4.8)), rgb(dark), 0.8);
        ++i;
    }
}

void flag(QPainter& p)
{
    // The pole is stroked first; the cloth starts 0.5 units right of it, and the knob is drawn
    // last, on the pole's top.
    stroke(p, [] { QPainterPath l; l.moveTo(3.4, 2); l.lineTo(3.4, 15.6); return l; }(), rgb(0x6b4a2a), 1.1);
    QPainterPath f;
    f.moveTo(3.9, 2.4);
    f.cubicTo(7, 0.8, 10, 4.2, 14.6, 2.6);
    f.lineTo(14.6, 9.2);
    f.cubicTo(10, 10.8, 7, 7.4, 3.9, 9.0);
    f.closeSubpath();
    QLinearGradient g(4, 0, 15, 0);
    g.setColorAt(0, rgb(0xff5a4a));
    g.setColorAt(0.5, rgb(0xe32c22));
    g.setColorAt(1, rgb(0xff6a5a));
    fillAndStroke(p, f, g, rgb(0x8a130b), 0.7);
    fillAndStroke(p, circle(3.4, 1.7, 1.0), rgb(0xffd040), rgb(0x8a6000), 0.4);
}

void embossedStar(QPainter& p)
{
    fillAndStroke(p, circle(8, 8, 7), shine({6, 5}, 10, rgb(0x6e9bff), rgb(0x1d3f9e)), rgb(0x0f2260));
    // A translucent shadow copy of the star, 0.5 right of and 0.6 below the main star, gives the
    // raised look.
    p.fillPath(star({8.5, 8.9}, 5.6, 2.4), QColor(0, 0, 40, 140));
    QLinearGradient g(4, 3, 12, 13);
    g.setColorAt(0, rgb(0xfffbd0));
    g.setColorAt(0.5, rgb(0xffd83a));
    g.setColorAt(1, rgb(0xc98a00));
    fillAndStroke(p, star({8, 8.3}, 5.6, 2.4), g, rgb(0x7a5200), 0.5);
}

void paintBrush(QPainter& p)
{
    fillAndStroke(p, rect(6.5, 0.8, 3, 6.6, 1.4), vertical(1, 7, rgb(0xd29a5c), rgb(0x9a6230)), rgb(0x5a3410), 0.6);
    fillAndStroke(p, rect(4.3, 7, 7.4, 2.4, 0.4), vertical(7, 9.4, rgb(0xf0f0f4), rgb(0x8d93a3)), rgb(0x3c4250), 0.6);
    QPainterPath bristles = polygon({{4.4, 9.4}, {11.6, 9.4}, {12.4, 15.4}, {3.6, 15.4}});
    fillAndStroke(p, bristles, vertical(9, 15.5, rgb(0xf6e2b0), rgb(0xc8a060)), rgb(0x6e5020), 0.6);
    p.fillRect(QRectF(3.8, 13.6, 8.4, 1.8), rgb(0x3a8de0));
    QPainterPath lines;
    // Bristle lines fall at x 5.6, 7.1, 8.6 and 10.1, and the loop stops before 11. Each lower end
    // leans away from x 8 by 12% of its distance, so 5.6 ends at 5.312.
    for (qreal x = 5.6; x < 11; x += 1.5) {
        lines.moveTo(x, 10);
        lines.lineTo(x + (x - 8) * 0.12, 13.5);
    }
    stroke(p, lines, rgb(0xa07a38), 0.35);
}

void strangeMark(QPainter& p)
{
    QPainterPath spiral;
    // 81 points run over 3.4 pi radians around (7, 7.6), with the radius growing linearly as r =
    // 0.6 + 1.8225 th / pi, reaching about 6.8 at the end. A straight tail then runs to (14.8,
    // 14.8), and three dots are scattered around it.
    for (int i = 0; i <= 80; ++i) {
        const qreal th = i / 80.0 * 3.4 * M_PI;
        const qreal r = 0.6 + 1.35 * th / M_PI * 1.35;
        const QPointF pt(7 + r * std::cos(th), 7.6 + r * std::sin(th));
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    spiral.lineTo(14.8, 14.8);
    stroke(p, spiral, rgb(0x8a2be2), 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x2bb673));
    p.drawEllipse(QPointF(13.6, 2.4), 1.2, 1.2);
    p.drawEllipse(QPointF(2.2, 14.0), 1.1, 1.1);
    p.setBrush(rgb(0xff8c00));
    p.drawEllipse(QPointF(14.4, 7.0), 0.9, 0.9);
}

void clock(QPainter& p)
{
    fillAndStroke(p, circle(8, 8, 7.0), shine({6, 6}, 9, rgb(0xffffff), rgb(0xdfe6f0)), rgb(0x2a2f3a), 1.2);
    QPainterPath ticks;
    // i takes 0, 3, 6 and 9, so only four ticks are drawn, at the quarter hours. Sin for x and
    // minus cos for y measure each angle clockwise from straight up, so i = 3 puts a tick from x
    // 13 to 13.9 on the centre line.
    for (int i = 0; i < 12; i += 3) {
        const qreal a = qDegreesToRadians(i * 30.0);
        ticks.moveTo(8 + 5.0 * std::sin(a), 8 - 5.0 * std::cos(a));
        ticks.lineTo(8 + 5.9 * std::sin(a), 8 - 5.9 * std::cos(a));
    }
    stroke(p, ticks, rgb(0x2a2f3a), 0.7);
    // Two hands share the centre; a thinner third hand in another colour points to the lower
    // right.
    stroke(p, [] { QPainterPath l; l.moveTo(8, 8); l.lineTo(8, 3.4); l.moveTo(8, 8); l.lineTo(4.6, 6.2); return l; }(), rgb(0x1a1a22), 1.0);
    stroke(p, [] { QPainterPath l; l.moveTo(8, 8); l.lineTo(11.2, 11.6); return l; }(), rgb(0xe02a2a), 0.5);
}

void questionMark(QPainter& p)
{
    QPainterPath q;
    q.moveTo(4.6, 5.4);
    q.cubicTo(4.4, 1.2, 11.6, 1.0, 11.4, 5.0);
    q.cubicTo(11.3, 7.4, 8.0, 7.6, 8.0, 10.4);
    // Stroked twice, wide then narrow, so a rim of the wide stroke outlines the narrow one; the
    // dot is a filled circle.
    stroke(p, q, rgb(0x1b4fa8), 3.0);
    stroke(p, q, rgb(0x4a8cff), 1.8);
    fillAndStroke(p, circle(8, 13.7, 1.45), rgb(0x4a8cff), rgb(0x1b4fa8), 0.6);
}

void squareButton(QPainter& p)
{
    fillAndStroke(p, rect(1.3, 1.3, 13.4, 13.4, 1.2), rgb(0xb9bcc4), rgb(0x3a3d45), 0.7);
    // The two bevels are hexagons sharing the corners (14.2, 1.8) and (1.8, 14.2), one along the
    // top and left edges, the other along the right and bottom. The face drawn last covers their
    // inner parts from 3.8 to 12.2.
    p.fillPath(polygon({{1.8, 1.8}, {14.2, 1.8}, {12.2, 3.8}, {3.8, 3.8}, {3.8, 12.2}, {1.8, 14.2}}), rgb(0xf4f5f8));
    p.fillPath(polygon({{14.2, 1.8}, {14.2, 14.2}, {1.8, 14.2}, {3.8, 12.2}, {12.2, 12.2}, {12.2, 3.8}}), rgb(0x70747e));
    p.fillPath(rect(3.8, 3.8, 8.4, 8.4), vertical(3.8, 12.2, rgb(0xe2e5ec), rgb(0xaeb3be)));
}

void raisedCircle(QPainter& p)
{
    // An outer disc with its shine centred lower right comes first. A smaller disc offset up and
    // left follows, passed an invalid QColor and width 0 for its outline, then a white glint.
    fillAndStroke(p, circle(8, 8, 7), shine({8.8, 9.2}, 8, rgb(0x1f7a2e), rgb(0x0b3a14)), rgb(0x082a0e), 0.6);
    fillAndStroke(p, circle(7.6, 7.6, 5.6), shine({5.8, 5.6}, 7, rgb(0xc8ffb8), rgb(0x38b04a)), QColor(), 0);
    p.setBrush(QColor(255, 255, 255, 190));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(5.8, 5.2), 1.6, 1.0);
}

void bomb(QPainter& p)
{
    // Fuse and spark come before the ball; the cap, turned and drawn after the ball, covers the
    // fuse's lower end at (10.5, 5.2).
    stroke(p, [] { QPainterPath l; l.moveTo(10.5, 5.2); l.cubicTo(11.2, 3.4, 12.4, 3.6, 12.6, 2.6); return l; }(), rgb(0x8a6a3a), 0.9);
    fillAndStroke(p, star({13.2, 2.2}, 2.6, 1.0, 6, 0), rgb(0xffb020), rgb(0xe04000), 0.4);
    p.setBrush(rgb(0xfff6a0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(13.2, 2.2), 0.7, 0.7);
    fillAndStroke(p, circle(7, 10, 5.4), shine({5.2, 8}, 7, rgb(0x6a6a78), rgb(0x101014)), rgb(0x000000), 0.6);
    // The cap is turned 40 degrees about its own centre at (9.8, 5.8); save and restore keep the
    // turn from reaching the glint.
    p.save();
    p.translate(9.8, 5.8);
    p.rotate(40);
    fillAndStroke(p, rect(-1.4, -1.1, 2.8, 2.2, 0.3), rgb(0x55555f), rgb(0x000000), 0.4);
    p.restore();
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4.9, 8.0), 1.2, 0.8);
}

void diamondSuit(QPainter& p)
{
    QPainterPath d;
    // Four quadratic curves pass through the top, right, bottom and left points, with control
    // points pulled toward the centre so the sides curve inward.
    d.moveTo(8, 1);
    d.quadTo(10.2, 5.4, 13.8, 8);
    d.quadTo(10.2, 10.6, 8, 15);
    d.quadTo(5.8, 10.6, 2.2, 8);
    d.quadTo(5.8, 5.4, 8, 1);
    fillAndStroke(p, d, vertical(1, 15, rgb(0xff5a5a), rgb(0xc8101a)), rgb(0x7a0008), 0.7);
}

// Traced from the top point down the left lobe, into the stem's left edge, across the foot at y
// 15, and back up the right side to the start, so the fill closes on itself.
QPainterPath spadePath()
{
    QPainterPath s;
    s.moveTo(8, 1.2);
    s.cubicTo(5.4, 5, 1.4, 6.6, 1.8, 10);
    s.cubicTo(2.2, 12.8, 6, 13, 7.2, 11);
    s.lineTo(6.0, 15);
    s.lineTo(10.0, 15);
    s.lineTo(8.8, 11);
    s.cubicTo(10, 13, 13.8, 12.8, 14.2, 10);
    s.cubicTo(14.6, 6.6, 10.6, 5, 8, 1.2);
    return s;
}

void spade(QPainter& p) { fillAndStroke(p, spadePath(), vertical(1, 15, rgb(0x50505c), rgb(0x0a0a10)), rgb(0x000000), 0.6); }

void bumpyCircle(QPainter& p)
{
    QPainterPath path;
    // 181 samples cover a full turn; r = 6 + 0.9 cos(9 th) gives nine bumps between radius 5.1 and
    // 6.9. The last sample repeats the first, and closeSubpath seals it.
    for (int i = 0; i <= 180; ++i) {
        const qreal th = i / 180.0 * 2 * M_PI;
        const qreal r = 6.0 + 0.9 * std::cos(9 * th);
        const QPointF pt(8 + r * std::cos(th), 8 + r * std::sin(th));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    fillAndStroke(p, path, shine({6, 6}, 9, rgb(0xffd9a0), rgb(0xf08a1a)), rgb(0x8a4a00), 0.7);
    p.setBrush(QColor(255, 255, 255, 120));
    p.setPen(Qt::NoPen);
    // A translucent white disc lightens the middle.
    p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
}

void sprout(QPainter& p)
{
    // Soil goes down first. The stem's foot at y 13 sits on it, and the two leaves meet at the
    // stem's top near (8, 7.5).
    fillAndStroke(p, ellipse(1.6, 12, 12.8, 4.4), vertical(12, 16, rgb(0xa8743f), rgb(0x6b4419)), rgb(0x4a2a08), 0.6);
    stroke(p, [] { QPainterPath l; l.moveTo(8, 13); l.cubicTo(8, 10.5, 7.6, 9, 8, 7.4); return l; }(), rgb(0x2f8a32), 1.1);
    QPainterPath left;
    left.moveTo(7.9, 8);
    left.cubicTo(6.5, 4.4, 3.2, 3.8, 1.6, 4.8);
    left.cubicTo(2.4, 8.2, 5.6, 9.0, 7.9, 8);
    QPainterPath right;
    right.moveTo(8.1, 7.5);
    right.cubicTo(9.4, 3.6, 12.6, 2.4, 14.6, 3.2);
    right.cubicTo(13.8, 6.8, 10.6, 8.2, 8.1, 7.5);
    fillAndStroke(p, left, vertical(3, 9, rgb(0x9be36a), rgb(0x3f9f3a)), rgb(0x1f6a2a), 0.6);
    fillAndStroke(p, right, vertical(3, 9, rgb(0x9be36a), rgb(0x3f9f3a)), rgb(0x1f6a2a), 0.6);
}

void strangeArrow(QPainter& p)
{
    QPainterPath path;
    path.moveTo(1.4, 13.6);
    path.cubicTo(4.8, 15.8, 6.2, 8.2, 3.6, 8.6);
    path.cubicTo(1.4, 9.0, 4.8, 3.4, 7.6, 7.0);
    path.cubicTo(9.6, 9.6, 9.0, 4.0, 11.6, 4.2);
    // The curve is stroked twice, wide then narrow, for an outlined line; the head triangle is
    // filled apart from it, around the curve's end at (11.6, 4.2).
    stroke(p, path, rgb(0x0a7c86), 2.4);
    stroke(p, path, rgb(0x26c6d4), 1.2);
    fillAndStroke(p, polygon({{15.2, 1.2}, {14.2, 7.0}, {9.6, 3.6}}), rgb(0x26c6d4), rgb(0x0a7c86), 0.7);
}

void exclamation(QPainter& p)
{
    QPainterPath bar;
    // The bar is rounded at its top by one cubic and tapers to 1.8 units wide at y 10.6, above the
    // dot at 13.6.
    bar.moveTo(6.2, 2.6);
    bar.cubicTo(6.2, 0.6, 9.8, 0.6, 9.8, 2.6);
    bar.lineTo(8.9, 10.6);
    bar.lineTo(7.1, 10.6);
    bar.closeSubpath();
    fillAndStroke(p, bar, vertical(1, 11, rgb(0xff6a5a), rgb(0xd0201a)), rgb(0x7a0a05), 0.7);
    fillAndStroke(p, circle(8, 13.6, 1.6), rgb(0xe8342a), rgb(0x7a0a05), 0.7);
}

void singingWoman(QPainter& p)
{
    // Hair goes first as a backdrop, then the shape along the bottom edge, the face, fringe,
    // closed-eye arcs and open mouth, each covering the one before.
    QPainterPath hair;
    hair.moveTo(1.8, 15.6);
    hair.cubicTo(0.6, 9, 1.6, 2.0, 7, 1.8);
    hair.cubicTo(12.4, 2.0, 13.2, 9, 12.2, 15.6);
    hair.closeSubpath();
    fillAndStroke(p, hair, vertical(2, 16, rgb(0x7a4a2a), rgb(0x3a1e0c)), rgb(0x2a1406), 0.6);
    fillAndStroke(p, polygon({{3.2, 15.8}, {4.4, 12.8}, {9.6, 12.8}, {10.8, 15.8}}), rgb(0xff7ab0), rgb(0xa02a60), 0.5);
    fillAndStroke(p, ellipse(3.6, 4.2, 6.8, 8.2), rgb(0xffdcbc), rgb(0x9a6a48), 0.5);
    QPainterPath bangs;
    bangs.moveTo(3.4, 7);
    bangs.cubicTo(4.2, 3.2, 9.8, 3.2, 10.6, 7);
    bangs.cubicTo(8.6, 5.2, 5.6, 5.4, 3.4, 7);
    p.fillPath(bangs, rgb(0x5a321a));
    QPainterPath eyes;
    eyes.moveTo(4.8, 8.0);
    eyes.quadTo(5.5, 7.3, 6.2, 8.0);
    eyes.moveTo(7.8, 8.0);
    eyes.quadTo(8.5, 7.3, 9.2, 8.0);
    stroke(p, eyes, rgb(0x2a1406), 0.5);
    fillAndStroke(p, ellipse(6.2, 9.4, 1.6, 1.9), rgb(0xd0203a), rgb(0x7a0a18), 0.3);
    // A note shape at the top right: a stem from (14.6, 1.0) with a short hook, and a filled oval
    // head at (13.6, 5.8).
    stroke(p, [] { QPainterPath l; l.moveTo(14.6, 1.0); l.lineTo(14.6, 5.6); l.lineTo(15.6, 6.4); return l; }(), rgb(0x1d3f9e), 0.7);
    p.setBrush(rgb(0x1d3f9e));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(13.6, 5.8), 1.2, 0.95);
}

void ironRing(QPainter& p)
{
    // Subtracting the inner disc leaves a real hole, so it stays transparent, shows white in the
    // image and is left uncovered in the mask.
    QPainterPath ring = circle(8, 8, 6.8).subtracted(circle(8, 8, 3.0));
    QLinearGradient g(2, 2, 14, 14);
    g.setColorAt(0, rgb(0xf2f4f8));
    g.setColorAt(0.45, rgb(0x9aa0ac));
    g.setColorAt(0.55, rgb(0xc4c8d2));
    g.setColorAt(1, rgb(0x4a4e58));
    fillAndStroke(p, ring, g, rgb(0x22252c), 0.7);
    QPainterPath rivets;
    // Four rivets sit at 45, 135, 225 and 315 degrees on radius 4.9, midway between the ring's
    // edges at 3.0 and 6.8.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(45 + i * 90.0);
        rivets.addEllipse(QPointF(8 + 4.9 * std::cos(a), 8 + 4.9 * std::sin(a)), 0.6, 0.6);
    }
    p.fillPath(rivets, rgb(0x3a3e48));
}

void standingMan(QPainter& p)
{
    const QColor skin = rgb(0xffd0a8);
    // Legs come first. Each arm is one polyline out to an elbow at x 2.8 or 13.2 and back in
    // toward the waist. It is stroked wide in an outline colour, then narrower in skin, so it
    // looks outlined.
    stroke(p, [] { QPainterPath l; l.moveTo(7.0, 10); l.lineTo(3.8, 15.2); l.moveTo(9.0, 10); l.lineTo(12.2, 15.2); return l; }(), rgb(0x2a3a6a), 1.7);
    QPainterPath arms;
    arms.moveTo(6.0, 6.2);
    arms.lineTo(2.8, 8.2);
    arms.lineTo(5.9, 9.6);
    arms.moveTo(10.0, 6.2);
    arms.lineTo(13.2, 8.2);
    arms.lineTo(10.1, 9.6);
    stroke(p, arms, rgb(0x8a5a30), 1.9);
    stroke(p, arms, skin, 1.1);
    // The torso covers the arms' inner ends; the belt goes over it, then the head and hair.
    fillAndStroke(p, polygon({{5.8, 5.2}, {10.2, 5.2}, {9.8, 10.6}, {6.2, 10.6}}), vertical(5, 11, rgb(0x4a9af0), rgb(0x1d5ab0)), rgb(0x0f2f6a), 0.6);
    p.fillRect(QRectF(6.1, 9.4, 3.8, 0.9), rgb(0x5a3a1a));
    fillAndStroke(p, circle(8, 3.0, 2.2), skin, rgb(0x8a5a30), 0.6);
    p.fillPath([] { QPainterPath h; h.moveTo(5.8, 2.8); h.cubicTo(6, 0.4, 10, 0.4, 10.2, 2.8); h.cubicTo(9, 1.8, 7, 1.8, 5.8, 2.8); return h; }(), rgb(0x222222));
    stroke(p, [] { QPainterPath l; l.moveTo(3.4, 15.3); l.lineTo(2.2, 15.3); l.moveTo(12.6, 15.3); l.lineTo(13.8, 15.3); return l; }(), rgb(0x222222), 1.0);
}

void whale(QPainter& p)
{
    // The spout is one stem and two arcs from its top, stroked twice, wide then narrow, like the
    // arrow's outline.
    QPainterPath spout;
    spout.moveTo(5.6, 6.6);
    spout.cubicTo(5.4, 4.4, 5.8, 3.2, 5.8, 2.4);
    spout.moveTo(5.8, 2.6);
    spout.cubicTo(4.8, 1.2, 3.4, 1.4, 2.6, 2.6);
    spout.moveTo(5.8, 2.6);
    spout.cubicTo(6.8, 1.2, 8.2, 1.4, 9.0, 2.6);
    stroke(p, spout, rgb(0x2a8ad8), 1.6);
    stroke(p, spout, rgb(0xa8e0ff), 0.8);
    QPainterPath body;
    // The body outline runs from the head along the back, out to tail points at (15.4, 5.6) and
    // (15.6, 11.0), and back along the belly.
    body.moveTo(1.2, 10.6);
    body.cubicTo(1.0, 6.6, 7.4, 5.8, 10.6, 8.8);
    body.cubicTo(11.6, 9.6, 12.6, 9.0, 13.2, 7.0);
    body.lineTo(15.4, 5.6);
    body.lineTo(14.4, 8.6);
    body.lineTo(15.6, 11.0);
    body.lineTo(13.2, 10.0);
    body.cubicTo(12.2, 13.8, 8.0, 14.8, 4.8, 14.4);
    body.cubicTo(2.4, 14.2, 1.2, 12.8, 1.2, 10.6);
    body.closeSubpath();
    fillAndStroke(p, body, vertical(6, 15, rgb(0x5aa8f0), rgb(0x1a5aa8)), rgb(0x0a2a5a), 0.7);
    QPainterPath belly;
    belly.moveTo(1.6, 11.6);
    belly.cubicTo(4, 13.6, 8.4, 13.6, 11.6, 11.2);
    stroke(p, belly, rgb(0xd8eeff), 0.7);
    // The eye is filled with no pen, so no outline goes round it.
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(3.6, 10.0), 0.6, 0.6);
}

void heartSuit(QPainter& p)
{
    // A translucent white glint near the heart's upper left.
    fillAndStroke(p, heart(QRectF(1.5, 2.2, 13, 12.2)), shine({5.5, 5.5}, 10, rgb(0xff8a9a), rgb(0xd8102a)), rgb(0x7a0612), 0.7);
    p.setBrush(QColor(255, 255, 255, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4.8, 5.4), 1.3, 0.9);
}

void club(QPainter& p)
{
    // Three discs of radius 3.1 and a trapezoid stem are united so one outline covers the whole
    // club.
    QPainterPath c = circle(8, 4.4, 3.1).united(circle(4.3, 9.0, 3.1)).united(circle(11.7, 9.0, 3.1));
    c = c.united(polygon({{7.2, 8}, {8.8, 8}, {10.2, 15.2}, {5.8, 15.2}}));
    fillAndStroke(p, c, vertical(1, 15, rgb(0x50505c), rgb(0x0a0a10)), rgb(0x000000), 0.6);
}

void rose(QPainter& p)
{
    // Stem and two leaves come first. Then comes the bloom, whose lower edge at y 10.6 covers the
    // stem's top at 9.5, and last the swirl lines over the bloom.
    stroke(p, [] { QPainterPath l; l.moveTo(8, 9.5); l.cubicTo(8.4, 12, 7.6, 13.6, 8, 15.6); return l; }(), rgb(0x2f7a2a), 1.1);
    fillAndStroke(p, [] { QPainterPath l; l.moveTo(8, 12.6); l.cubicTo(5.8, 10, 3.2, 10.8, 2.6, 11.4); l.cubicTo(3.8, 13.6, 6.4, 13.6, 8, 12.6); return l; }(),
          rgb(0x4caa3c), rgb(0x1f5a1a), 0.5);
    fillAndStroke(p, [] { QPainterPath l; l.moveTo(8.1, 11.4); l.cubicTo(10.2, 9.2, 12.8, 9.8, 13.4, 10.4); l.cubicTo(12.2, 12.4, 9.6, 12.4, 8.1, 11.4); return l; }(),
          rgb(0x4caa3c), rgb(0x1f5a1a), 0.5);
    QPainterPath bloom;
    bloom.moveTo(3.4, 4.6);
    bloom.cubicTo(3.0, 9.6, 6.2, 10.6, 8, 10.6);
    bloom.cubicTo(9.8, 10.6, 13.0, 9.6, 12.6, 4.6);
    bloom.cubicTo(11.2, 1.2, 4.8, 1.2, 3.4, 4.6);
    fillAndStroke(p, bloom, shine({7, 5}, 7, rgb(0xff6a7a), rgb(0xb80a24)), rgb(0x5a0010), 0.6);
    QPainterPath swirl;
    swirl.moveTo(8, 5.6);
    swirl.cubicTo(9.4, 5.2, 9.6, 7.4, 8.0, 7.6);
    swirl.cubicTo(6.0, 7.8, 5.8, 4.4, 8.2, 4.0);
    swirl.cubicTo(10.8, 3.8, 11.4, 8.2, 8.2, 8.8);
    swirl.moveTo(4.4, 6.0);
    swirl.cubicTo(4.6, 8.4, 6.4, 9.4, 8.0, 9.4);
    stroke(p, swirl, rgb(0x6a0010), 0.55);
}

void magicCircle(QPainter& p)
{
    fillAndStroke(p, circle(8, 8, 7.2), QColor(230, 215, 255), rgb(0x5a1fa8), 0.8);
    stroke(p, circle(8, 8, 6.0), rgb(0x7a3be0), 0.5);
    // The local path is named star, which hides the star() helper inside this function.
    QPainterPath star;
    // Pentagram: vertex (i * 2 % 5) visits 0, 2, 4, 1, 3 and, at i = 5, 0 again, the vertices
    // being 72 degrees apart from straight up, so every line skips a vertex and the figure closes.
    for (int i = 0; i <= 5; ++i) {
        const qreal a = qDegreesToRadians(-90 + (i * 2 % 5) * 72.0);
        const QPointF pt(8 + 6.0 * std::cos(a), 8 + 6.0 * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    stroke(p, star, rgb(0x7a3be0), 0.7);
    p.setBrush(rgb(0xffd83a));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(8, 8), 0.9, 0.9);
}

void moon(QPainter& p)
{
    // The crescent is a disc with a second disc, centred 3.2 right and 2.2 up, cut away; two short
    // curves draw the face on the remaining left side.
    QPainterPath m = circle(8, 8, 6.6).subtracted(circle(11.2, 5.8, 5.6));
    fillAndStroke(p, m, shine({4, 9}, 8, rgb(0xfff6b0), rgb(0xf2c21a)), rgb(0x9a7400), 0.7);
    stroke(p, [] { QPainterPath l; l.moveTo(3.4, 8.4); l.quadTo(4.2, 9.2, 5.0, 8.6); return l; }(), rgb(0x7a5a00), 0.5);
    stroke(p, [] { QPainterPath l; l.moveTo(4.4, 11.6); l.quadTo(5.8, 12.4, 6.8, 11.4); return l; }(), rgb(0x7a5a00), 0.5);
    p.setBrush(rgb(0xfff6b0));
    p.setPen(Qt::NoPen);
    p.drawPath(::star({13.2, 11.8}, 1.8, 0.7));
}

void sun(QPainter& p)
{
    QPainterPath rays;
    // Eight rays sit 45 degrees apart: each tip lies at radius 7.6, and its two base corners lie
    // at radius 4.6, 14 degrees to either side. The face disc of radius 4.9 drawn next covers the
    // bases.
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        const qreal b = qDegreesToRadians(i * 45.0 + 14);
        const qreal c = qDegreesToRadians(i * 45.0 - 14);
        rays.addPolygon(QPolygonF({QPointF(8 + 7.6 * std::cos(a), 8 + 7.6 * std::sin(a)), QPointF(8 + 4.6 * std::cos(b), 8 + 4.6 * std::sin(b)),
                                   QPointF(8 + 4.6 * std::cos(c), 8 + 4.6 * std::sin(c))}));
        rays.closeSubpath();
    }
    fillAndStroke(p, rays, rgb(0xff9a1a), rgb(0xb85a00), 0.5);
    fillAndStroke(p, circle(8, 8, 4.9), shine({6.6, 6.6}, 6, rgb(0xfff2a0), rgb(0xffb81a)), rgb(0xb85a00), 0.6);
    p.setBrush(rgb(0x5a3000));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(6.4, 7.2), 0.6, 0.7);
    p.drawEllipse(QPointF(9.6, 7.2), 0.6, 0.7);
    stroke(p, [] { QPainterPath l; l.moveTo(6.0, 9.2); l.quadTo(8, 11.2, 10.0, 9.2); return l; }(), rgb(0x5a3000), 0.6);
    // Translucent cheeks go on last, over the face.
    p.setBrush(QColor(255, 110, 90, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(5.2, 9.0), 0.8, 0.5);
    p.drawEllipse(QPointF(10.8, 9.0), 0.8, 0.5);
}

void tanuki(QPainter& p)
{
    const QColor line = rgb(0x3a2410);
    // Ears come first so the face ellipse covers their lower parts.
    fillAndStroke(p, circle(3.6, 3.8, 2.0), rgb(0x6a4422), line, 0.6);
    fillAndStroke(p, circle(12.4, 3.8, 2.0), rgb(0x6a4422), line, 0.6);
    fillAndStroke(p, ellipse(1.6, 3.4, 12.8, 11.6), shine({7, 6}, 9, rgb(0xd8a66a), rgb(0xa26a32)), line, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x4a2e14));
    // Each eye patch is an ellipse turned about its own centre, -20 degrees on the left and 20 on
    // the right, so both slant with their inner ends higher; save and restore undo each turn.
    p.save();
    p.translate(5.2, 8.4);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 2.3, 1.6);
    p.restore();
    p.save();
    p.translate(10.8, 8.4);
    p.rotate(20);
    p.drawEllipse(QPointF(0, 0), 2.3, 1.6);
    p.restore();
    // White eyes sit on the patches with pupils nudged toward the middle, then come the muzzle
    // disc and the nose.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(5.4, 8.2), 0.8, 0.8);
    p.drawEllipse(QPointF(10.6, 8.2), 0.8, 0.8);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(5.6, 8.3), 0.45, 0.45);
    p.drawEllipse(QPointF(10.4, 8.3), 0.45, 0.45);
    p.setBrush(rgb(0xfff2e0));
    p.drawEllipse(QPointF(8, 11.6), 3.0, 2.4);
    p.setBrush(rgb(0x1a1008));
    p.drawEllipse(QPointF(8, 10.6), 1.0, 0.7);
}

void postBox(QPainter& p)
{
    // The base is drawn first; the body, from y 14.2 up, overlaps its top edge at 14.0.
    fillAndStroke(p, rect(3.4, 14.0, 9.2, 1.8, 0.4), rgb(0x444a52), rgb(0x1a1c20), 0.5);
    QPainterPath body;
    body.moveTo(4, 14.2);
    body.lineTo(4, 5.2);
    // One cubic arches the top between x 4 and 12.
    body.cubicTo(4, 0.6, 12, 0.6, 12, 5.2);
    body.lineTo(12, 14.2);
    body.closeSubpath();
    QLinearGradient g(4, 0, 12, 0);
    g.setColorAt(0, rgb(0xff6a5a));
    g.setColorAt(0.45, rgb(0xe3261b));
    g.setColorAt(1, rgb(0x9c130b));
    fillAndStroke(p, body, g, rgb(0x5a0a05), 0.7);
    // A dark bar across the upper body, then a plate below it with three short strokes.
    p.fillRect(QRectF(5.2, 5.0, 5.6, 1.0), rgb(0x2a0a05));
    fillAndStroke(p, rect(5.8, 7.8, 4.4, 3.2, 0.3), rgb(0xffffff), rgb(0x5a0a05), 0.4);
    stroke(p, [] { QPainterPath l; l.moveTo(6.8, 8.6); l.lineTo(9.2, 8.6); l.moveTo(6.8, 9.4); l.lineTo(9.2, 9.4); l.moveTo(8, 9.4); l.lineTo(8, 10.6); return l; }(), rgb(0xe3261b), 0.45);
}

void fish(QPainter& p)
{
    QPainterPath body;
    // One outline covers body and forked tail: it curves to (12, 7.2), out to the tail points
    // (15.2, 4.0) and (15.2, 12.0) via the notch at (14.2, 8.0), and back.
    body.moveTo(1.2, 8);
    body.cubicTo(3.4, 3.2, 9.4, 3.0, 12.0, 7.2);
    body.lineTo(15.2, 4.0);
    body.lineTo(14.2, 8.0);
    body.lineTo(15.2, 12.0);
    body.lineTo(12.0, 8.8);
    body.cubicTo(9.4, 13.0, 3.4, 12.8, 1.2, 8);
    body.closeSubpath();
    fillAndStroke(p, body, vertical(3.5, 12.5, rgb(0x7ac4ff), rgb(0x1a6ac8)), rgb(0x0a2a5a), 0.7);
    stroke(p, [] { QPainterPath l; l.moveTo(5.6, 5.2); l.quadTo(4.4, 8, 5.6, 10.8); return l; }(), rgb(0x0a3a7a), 0.5);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(3.6, 7.2), 1.0, 1.0);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(3.5, 7.2), 0.5, 0.5);
    // Two small arcs on the body stand for scales.
    QPainterPath scales;
    scales.moveTo(7.5, 6.4);
    scales.quadTo(8.3, 7.2, 7.5, 8.0);
    scales.moveTo(9.2, 6.6);
    scales.quadTo(10.0, 7.4, 9.2, 8.2);
    stroke(p, scales, rgb(0xd8f0ff), 0.45);
}

void bowTie(QPainter& p)
{
    QPainterPath left;
    left.moveTo(7, 6.8);
    left.cubicTo(4.6, 4.6, 2.2, 3.2, 1.4, 4.4);
    left.cubicTo(0.6, 6.6, 0.6, 9.4, 1.4, 11.6);
    left.cubicTo(2.2, 12.8, 4.6, 11.4, 7, 9.2);
    left.closeSubpath();
    // QTransform(-1, 0, 0, 1, 16, 0) maps x to 16 - x, mirroring the left wing across x = 8 so
    // both wings have the same shape; the point (7, 6.8) becomes (9, 6.8).
    QTransform mirror(-1, 0, 0, 1, 16, 0);
    const QPainterPath right = mirror.map(left);
    const QBrush fill = vertical(3, 13, rgb(0xff5a6a), rgb(0xb8102a));
    fillAndStroke(p, left, fill, rgb(0x5a0010), 0.7);
    fillAndStroke(p, right, fill, rgb(0x5a0010), 0.7);
    p.setBrush(QColor(255, 255, 255, 210));
    p.setPen(Qt::NoPen);
    // Three dots on each wing, at positions mirrored about x 8.
    for (QPointF d : {QPointF(3.0, 6.2), QPointF(4.4, 9.4), QPointF(2.4, 9.8), QPointF(13.0, 6.2), QPointF(11.6, 9.4), QPointF(13.6, 9.8)})
        p.drawEllipse(d, 0.55, 0.55);
    // The knot is drawn last, over the wings' inner ends at x 7 and 9.
    fillAndStroke(p, rect(6.4, 6.0, 3.2, 4.0, 1.0), vertical(6, 10, rgb(0xe83a4a), rgb(0x8a0a1a)), rgb(0x5a0010), 0.6);
}

void rainBoot(QPainter& p)
{
    QPainterPath boot;
    // The boot outline runs down the shaft, out along the toe and back along the sole; sole and
    // cuff bands and a highlight stripe are drawn over it.
    boot.moveTo(4.4, 1.4);
    boot.lineTo(10.4, 1.4);
    boot.lineTo(10.2, 9.4);
    boot.cubicTo(13.6, 9.6, 15.0, 11.0, 15.0, 13.0);
    boot.lineTo(15.0, 14.8);
    boot.lineTo(3.8, 14.8);
    boot.lineTo(4.0, 9.0);
    boot.closeSubpath();
    fillAndStroke(p, boot, vertical(1, 15, rgb(0xffe56a), rgb(0xf0a80a)), rgb(0x7a5000), 0.7);
    p.fillRect(QRectF(4.0, 13.4, 10.8, 1.4), rgb(0x6a4a1a));
    p.fillRect(QRectF(4.3, 1.5, 6.0, 1.4), rgb(0xf0a80a));
    p.fillRect(QRectF(5.4, 3.6, 0.9, 6.4), QColor(255, 255, 255, 150));
}

void bubbles(QPainter& p)
{
    // Each bubble is a shaded disc with a white glint arc on a circle of 0.65 r, sweeping 70
    // degrees from 100 in Qt's counter-clockwise angles, which puts it in the upper left. The
    // glint is at least 0.5 wide, so for r 1.6 it is 0.5 rather than 0.352.
    auto bubble = [&](qreal x, qreal y, qreal r) {
        fillAndStroke(p, circle(x, y, r), shine({x + r * 0.3, y + r * 0.3}, r * 1.2, QColor(235, 248, 255), QColor(160, 215, 250)), rgb(0x2a86c8), 0.6);
        QPainterPath glint;
        glint.arcMoveTo(QRectF(x - r * 0.65, y - r * 0.65, r * 1.3, r * 1.3), 100);
        glint.arcTo(QRectF(x - r * 0.65, y - r * 0.65, r * 1.3, r * 1.3), 100, 70);
        stroke(p, glint, Qt::white, std::max(0.5, r * 0.22));
    };
    // Four bubbles of radius 4.6, 2.7, 2.0 and 1.6 spread over the canvas without touching one
    // another.
    bubble(6.0, 9.6, 4.6);
    bubble(12.2, 4.6, 2.7);
    bubble(12.6, 12.6, 2.0);
    bubble(3.6, 2.9, 1.6);
}

// Icon k of the sheet, in the same order as kIconNames. Entries 0 to 3 are the numbered badges,
// and 17 and 18 are the coins with digits {1, 0} and {1, 0, 0}. The lambdas supply the extra
// arguments for functions that take more than a painter.
const std::function<void(QPainter&)> kIcons[50] = {
    [](QPainter& p) { badge(p, 1, 0x6aa8ff, 0x1d5ad0); },
    [](QPainter& p) { badge(p, 2, 0xff8a7a, 0xd0302a); },
    [](QPainter& p) { badge(p, 3, 0x7adc7a, 0x259a3a); },
    [](QPainter& p) { badge(p, 4, 0xffc060, 0xe07a10); },
    meltingTriangle,
    fluffyCross,
    crayon,
    cactus,
    scissors,
    silkHat,
    sideHeart,
    trebleClef,
    flower,
    teachersCircle,
    extinguisher,
    crab,
    lips,
    [](QPainter& p) { coin(p, 0xf6b888, 0xc8783a, 0x6a3410, {1, 0}, 6.4); },
    [](QPainter& p) { coin(p, 0xffffff, 0xb4b8c4, 0x4a4e5a, {1, 0, 0}, 8.4); },
    flag,
    embossedStar,
    paintBrush,
    strangeMark,
    clock,
    questionMark,
    squareButton,
    raisedCircle,
    bomb,
    diamondSuit,
    spade,
    bumpyCircle,
    sprout,
    strangeArrow,
    exclamation,
    singingWoman,
    ironRing,
    standingMan,
    whale,
    heartSuit,
    club,
    rose,
    magicCircle,
    moon,
    sun,
    tanuki,
    postBox,
    fish,
    bowTie,
    rainBoot,
    bubbles,
};

// ---------------------------------------------------------------- hall-of-fame figures (32 x 32 units)

void figure(QPainter& p, int kind, int frame)
{
    // Frame 1 is the hop pose: head raised 1.5 units, hands up by the head, eyes closed in arcs,
    // mouth open and two stars added. Any other frame is the resting pose.
    const bool hop = frame == 1;
    const qreal dy = hop ? -1.5 : 0.0;
    const QColor skin = rgb(0xffdcb8);
    const QColor line = rgb(0x7a4a28);

    // Hands: resting at the sides, or raised in a cheer.
    const QPointF lh = hop ? QPointF(3.6, 9.0) : QPointF(4.4, 25.0);
    const QPointF rh = hop ? QPointF(28.4, 9.0) : QPointF(27.6, 25.0);
    fillAndStroke(p, circle(lh.x(), lh.y(), 2.8), skin, line, 1.0);
    fillAndStroke(p, circle(rh.x(), rh.y(), 2.8), skin, line, 1.0);

    // The head centre is (16, 20) at rest and (16, 18.5) in the hop; radius 10 puts the face's top
    // at 10 or 8.5.
    const QPointF c(16, 20 + dy);
    // The face disc's shine is centred 3 units up and left of the head centre.
    fillAndStroke(p, circle(c.x(), c.y(), 10), shine({c.x() - 3, c.y() - 3}, 13, rgb(0xfff0e0), skin), line, 1.1);
    // Face: open eyes and a smile, or happy closed eyes and an open mouth.
    if (!hop) {
        p.setBrush(rgb(0x2a1a10));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(c.x() - 3.6, c.y() + 0.5), 1.2, 1.6);
        p.drawEllipse(QPointF(c.x() + 3.6, c.y() + 0.5), 1.2, 1.6);
        stroke(p, [&] { QPainterPath l; l.moveTo(c.x() - 3, c.y() + 4.4); l.quadTo(c.x(), c.y() + 6.8, c.x() + 3, c.y() + 4.4); return l; }(), rgb(0x8a2a1a), 1.0);
    } else {
        QPainterPath eyes;
        eyes.moveTo(c.x() - 5.0, c.y() + 1.2);
        eyes.quadTo(c.x() - 3.6, c.y() - 1.2, c.x() - 2.2, c.y() + 1.2);
        eyes.moveTo(c.x() + 2.2, c.y() + 1.2);
        eyes.quadTo(c.x() + 3.6, c.y() - 1.2, c.x() + 5.0, c.y() + 1.2);
        stroke(p, eyes, rgb(0x2a1a10), 1.1);
        QPainterPath mouth;
        mouth.moveTo(c.x() - 3, c.y() + 3.6);
        mouth.quadTo(c.x(), c.y() + 9.2, c.x() + 3, c.y() + 3.6);
        mouth.closeSubpath();
        fillAndStroke(p, mouth, rgb(0xd8403a), rgb(0x8a2a1a), 0.7);
    }
    // Translucent cheeks are drawn in both frames, after the face.
    p.setBrush(QColor(255, 120, 120, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x() - 6.4, c.y() + 3.2), 1.8, 1.1);
    p.drawEllipse(QPointF(c.x() + 6.4, c.y() + 3.2), 1.8, 1.1);

    // Headwear uses absolute x values and y values relative to top, so it rises with the head. In
    // the hop top is 8.5, and the crown's middle spike peaks at y 1.3, still inside the 32-unit
    // canvas.
    const qreal top = c.y() - 10; // top of the head
    // 0 is the crown, 1 the helmet, and every other kind draws the turban.
    switch (kind) {
    case 0: { // crown
        QPainterPath crown;
        // The crown outline has spikes at x 7.6, 16 and 24.4, the middle one highest at top - 7.2,
        // with valleys at top - 1.8. Its lower edge sits 4.2 below the head's top, so it overlaps
        // the head.
        crown.moveTo(8.4, top + 4.2);
        crown.lineTo(7.6, top - 5.6);
        crown.lineTo(11.8, top - 1.8);
        crown.lineTo(16.0, top - 7.2);
        crown.lineTo(20.2, top - 1.8);
        crown.lineTo(24.4, top - 5.6);
        crown.lineTo(23.6, top + 4.2);
        crown.closeSubpath();
        fillAndStroke(p, crown, vertical(top - 8, top + 4, rgb(0xfff2a0), rgb(0xe0a000)), rgb(0x7a5000), 1.0);
        p.fillRect(QRectF(8.6, top + 1.4, 14.8, 1.2), rgb(0xc88a00));
        fillAndStroke(p, circle(16, top + 0.2, 1.5), rgb(0xe0203a), rgb(0x6a0010), 0.6);
        fillAndStroke(p, circle(11.6, top + 0.8, 1.0), rgb(0x2a6ae0), rgb(0x0a2a6a), 0.5);
        fillAndStroke(p, circle(20.4, top + 0.8, 1.0), rgb(0x2ab04a), rgb(0x0a4a1a), 0.5);
        // A small ball on each spike tip, reusing the outline's vertex coordinates.
        for (QPointF t : {QPointF(7.6, top - 5.6), QPointF(16.0, top - 7.2), QPointF(24.4, top - 5.6)})
            fillAndStroke(p, circle(t.x(), t.y(), 1.1), rgb(0xfff6c0), rgb(0x7a5000), 0.5);
        break;
    }
    case 1: { // helmet
        QPainterPath dome;
        dome.moveTo(5.0, top + 5.6);
        // One cubic between x 5 and 27 makes the dome; the brim, a crest down the middle and a
        // glint follow.
        dome.cubicTo(5.0, top - 5.6, 27.0, top - 5.6, 27.0, top + 5.6);
        dome.closeSubpath();
        QLinearGradient g(6, 0, 26, 0);
        g.setColorAt(0, rgb(0xe8f0ff));
        g.setColorAt(0.4, rgb(0x8aa8d8));
        g.setColorAt(1, rgb(0x3a5a98));
        fillAndStroke(p, dome, g, rgb(0x1a2a5a), 1.0);
        fillAndStroke(p, rect(3.4, top + 4.4, 25.2, 3.0, 1.4), vertical(top + 4, top + 8, rgb(0xb8c8e8), rgb(0x4a6aa8)), rgb(0x1a2a5a), 0.8);
        fillAndStroke(p, rect(14.6, top - 3.6, 2.8, 8.0, 1.2), vertical(top - 4, top + 4, rgb(0xff6a5a), rgb(0xb81a10)), rgb(0x5a0a05), 0.6);
        p.setBrush(QColor(255, 255, 255, 170));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(10.0, top - 0.6), 2.0, 1.2);
        break;
    }
    default: { // turban
        QPainterPath wrap;
        wrap.moveTo(5.4, top + 5.2);
        // The wrap bulges above the head and has a lower edge that curves below its corners. Two
        // fold lines, a curving stroke rising to the right and a diamond at the front are drawn
        // over it.
        wrap.cubicTo(3.4, top - 6.8, 28.6, top - 6.8, 26.6, top + 5.2);
        wrap.cubicTo(20, top + 7.2, 12, top + 7.2, 5.4, top + 5.2);
        fillAndStroke(p, wrap, shine({12, top - 2}, 14, rgb(0xffffff), rgb(0xb8a8e0)), rgb(0x4a3a7a), 1.0);
        QPainterPath folds;
        folds.moveTo(6.6, top + 1.8);
        folds.cubicTo(12, top - 2.4, 20, top + 2.4, 25.4, top - 0.6);
        folds.moveTo(7.8, top - 1.8);
        folds.cubicTo(13, top - 4.6, 19, top - 0.6, 23.4, top - 3.4);
        stroke(p, folds, rgb(0x7a6aaa), 0.7);
        stroke(p, [&] { QPainterPath l; l.moveTo(16, top - 2); l.cubicTo(17, top - 7, 20, top - 9, 22.6, top - 9.4); return l; }(), rgb(0x1a8a5a), 1.6);
        fillAndStroke(p, polygon({{16, top - 3.0}, {18.2, top - 0.4}, {16, top + 2.2}, {13.8, top - 0.4}}), vertical(top - 3, top + 2, rgb(0xff7a8a), rgb(0xb8102a)),
              rgb(0x5a0010), 0.6);
        break;
    }
    }
    // Stars are added only in the hop frame, two of them near the top.
    if (hop) {
        p.setBrush(rgb(0xffd21a));
        p.setPen(QPen(rgb(0xb88a00), 0.5));
        p.drawPath(star({28.6, 3.2}, 2.8, 1.1));
        p.drawPath(star({9.0, 3.0}, 2.0, 0.8));
    }
}

// ---------------------------------------------------------------- rasterising

// Draws `draw` on a size x size unit canvas at kSuper times the resolution and reduces it.
// Returns the premultiplied ARGB picture at size x size.
QImage render(int size, const std::function<void(QPainter&)>& draw)
{
    QImage big(size * kSuper, size * kSuper, QImage::Format_ARGB32_Premultiplied);
    // Transparent start: samples the drawing never touches keep alpha 0 and end up white in the
    // image and black in the mask.
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling by kSuper lets drawing functions work in sheet units: a point at (8, 8) lands on
        // big's pixel (32, 32).
        p.scale(kSuper, kSuper);
        draw(p);
    }
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sums the kSuper x kSuper block of samples; with 16 samples of at most 255, each
            // total stays at or below 4080.
            int a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSuper; ++sy) {
                const QRgb* line = reinterpret_cast<const QRgb*>(big.constScanLine(y * kSuper + sy));
                for (int sx = 0; sx < kSuper; ++sx) {
                    const QRgb px = line[x * kSuper + sx];
                    a += qAlpha(px);
                    r += qRed(px);
                    g += qGreen(px);
                    b += qBlue(px);
                }
            }
            // Averaging premultiplied values weights each sample's colour by its coverage.
            // Division truncates: a block with 8 of 16 samples opaque gives alpha 2040 / 16 = 127.
            constexpr int n = kSuper * kSuper;
            out.setPixel(x, y, qRgba(r / n, g / n, b / n, a / n));
        }
    }
    return out;
}

// Writes one small picture and its mask into the sheet: image at `at` on white, mask at
// `at + maskOffset`, white where the pixel is mostly covered.
void place(QImage& sheet, const QImage& picture, QPoint at, QPoint maskOffset)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb px = picture.pixel(x, y);
            const int a = qAlpha(px);
            // The coverage threshold is alpha 100 of 255, about 39%: the half-covered block (127)
            // counts as covered, a quarter-covered one (63) does not. The test also keeps a from
            // being 0 in the division below.
            const bool covered = a >= 100;
            QRgb colour = qRgb(255, 255, 255);
            if (covered) {
                // Unpremultiplied colour, so edge pixels keep their hue instead of fading to white.
                colour = qRgb(qMin(255, qRed(px) * 255 / a), qMin(255, qGreen(px) * 255 / a), qMin(255, qBlue(px) * 255 / a));
            }
            // Uncovered pixels are white in the image and black in the mask. A covered
            // premultiplied pixel with red 60 and alpha 120 gets red 60 * 255 / 120 = 127; qMin
            // keeps rounding from going past 255.
            sheet.setPixel(at.x() + x, at.y() + y, colour);
            sheet.setPixel(at.x() + maskOffset.x() + x, at.y() + maskOffset.y() + y, covered ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
}

// The masked look of one cell of a sheet, as the program draws it over a background.
QImage masked(const QImage& sheet, QRect cell, QPoint maskOffset, QColor background)
{
    // A mask red channel above 127 picks the image pixel; anything else takes the background. For
    // the pure black-and-white masks that place() writes, this equals OR-ing the mask onto the
    // background and AND-ing the image, since uncovered image pixels are white.
    QImage out(cell.size(), QImage::Format_RGB32);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const bool shape = qRed(sheet.pixel(cell.x() + maskOffset.x() + x, cell.y() + maskOffset.y() + y)) > 127;
            out.setPixel(x, y, shape ? sheet.pixel(cell.x() + x, cell.y() + y) : background.rgb());
        }
    return out;
}

// Captions for the contact sheet, in the same order as kIcons; main reads them with
// QString::fromUtf8, so the source must keep them UTF-8 encoded.
const char* const kIconNames[50] = {
    "1", "2", "3", "4", "溶けそうな三角", "ふわふわした×", "クレヨン", "サボテン", "はさみ", "シルクハット",
    "横から見たハート", "ト音記号", "花", "先生の小さな○", "消火器", "カニ", "くちびる", "10円玉", "100円玉", "旗",
    "丸に浮き出した星", "ハケ", "変なマーク", "時計", "ハテナ", "四角いボタン", "もりあがった○", "爆弾", "トランプのダイヤ", "スペード",
    "デコボコした○", "植物の芽", "変な矢印", "びっくりマーク", "歌う女性", "鉄の○", "仁王立ちの男", "潮吹きクジラ", "ハート", "クラブ",
    "バラ", "魔法陣", "お月さま", "太陽さん", "たぬき", "ポスト", "さかな", "蝶ネクタイ", "長靴", "泡",
};

} // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication exists before any QPainter or QFont use; without a folder argument the run
    // stops with exit code 2.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zemicongen <resource folder> [contact.png]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    QImage icons(160, 160, QImage::Format_RGB32);
    icons.fill(Qt::white);
    // Icon k goes to column k mod 10 and row k div 10 of 16-pixel cells, with its mask 80 pixels
    // lower: k = 23 lands at (48, 32) and its mask at (48, 112). The fifty icons and their masks
    // fill all 160 x 160 pixels.
    for (int k = 0; k < 50; ++k)
        place(icons, render(16, kIcons[k]), QPoint(16 * (k % 10), 16 * (k / 10)), QPoint(0, 80));

    QImage figures(192, 64, QImage::Format_RGB32);
    figures.fill(Qt::white);
    // Figure f, frame a goes to column 2f + a, with its mask 32 pixels lower: the turban's hop
    // frame (f = 2, a = 1) lands at x 160.
    for (int f = 0; f < 3; ++f)
        for (int a = 0; a < 2; ++a)
            place(figures, render(32, [f, a](QPainter& p) { figure(p, f, a); }), QPoint(32 * (2 * f + a), 0), QPoint(0, 32));

    // The second save is tried only if the first succeeds; either failure ends the run with exit
    // code 1, before any contact sheet.
    if (!savePicture(icons, folder + QStringLiteral("/PlayerIcon.bmp"), "zemicongen") || !savePicture(figures, folder + QStringLiteral("/StarFigure.bmp"), "zemicongen"))
        return 1;

    if (argc >= 3) {
        // Contact sheet: every icon at 1x and 6x over a skin-like background with its name,
        // and the figures at 1x and 4x.
        constexpr int cellW = 150, cellH = 130;
        // Ten 150 x 130 cells across and five down, plus 190 pixels below for the figures: 1500 x
        // 840 in all, with the figure row starting at y 660.
        QImage sheet(10 * cellW, 5 * cellH + 190, QImage::Format_RGB32);
        sheet.fill(QColor(230, 240, 251));
        QPainter p(&sheet);
        // The font is requested by family name; Qt picks another family when that one is not
        // installed.
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(13);
        p.setFont(font);
        for (int k = 0; k < 50; ++k) {
            const QPoint at(cellW * (k % 10), cellH * (k / 10));
            // The icon is rebuilt from the saved sheet's image and mask over the same colour as
            // the sheet fill, so it shows as the program would draw it.
            const QImage one = masked(icons, QRect(16 * (k % 10), 16 * (k / 10), 16, 16), QPoint(0, 80), QColor(230, 240, 251));
            p.drawImage(at + QPoint(8, 8), one);
            // With no SmoothPixmapTransform hint set, the 96 x 96 copy is scaled by nearest
            // neighbour, so each icon pixel becomes a 6 x 6 block.
            p.drawImage(QRect(at + QPoint(36, 8), QSize(96, 96)), one);
            p.setPen(Qt::black);
            p.drawText(QRect(at.x(), at.y() + 106, cellW, 20), Qt::AlignCenter, QString::fromUtf8(kIconNames[k]));
        }
        for (int i = 0; i < 6; ++i) {
            const QImage one = masked(figures, QRect(32 * i, 0, 32, 32), QPoint(0, 32), QColor(230, 240, 251));
            // Figures sit 170 pixels apart, each at 1x and at 4x (128 x 128); the last 4x copy
            // ends at x 1028, inside the 1500-wide sheet.
            p.drawImage(QPoint(10 + 170 * i, 5 * cellH + 10), one);
            p.drawImage(QRect(QPoint(50 + 170 * i, 5 * cellH + 10), QSize(128, 128)), one);
        }
        // end() finishes painting before the sheet is saved.
        p.end();
        if (!savePicture(sheet, QString::fromLocal8Bit(argv[2]), "zemicongen"))
            return 1;
    }
    return 0;
}
