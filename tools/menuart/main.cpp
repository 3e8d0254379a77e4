// menuart: draws the main menu's pictures.
//   menuart <output folder> [contact sheet]
// Output: title.bmp (480 x 360), back.bmp (the sprite sheet in the layout of play/menu_art.h, with
// transparency), first.bmp (the first frame of the screen, composed), all uncompressed,
// and demo01.png ... demo18.png, the demo's own pictures shown as finished puzzles.
// Deterministic: every run gives the same pictures.
#include "menu/menu_art.h"

#include "artkit.h"
#include "demo_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace zem::menuart;
using artkit::outlinedText;
using artkit::softShadow;

namespace {

// Wraps artkit::gothicFont so every caption and clue defaults to bold; the title's letter mask
// calls gothicFont directly because it needs a non-antialiased copy.
QFont font(double px, bool bold = true) { return artkit::gothicFont(px, bold); }

// ---- Puzzle pictures ----------------------------------------------------------------------

struct Picture {
    QString setTitle;
    QString hint;
    QString answer;
    // Every row must have the same length as the first, because width() reads only rows[0] and
    // black() indexes without bounds checks.
    std::vector<QString> rows; // '#' black, '.' white
    // An empty picture has width 0 and height 0.
    int width() const { return rows.empty() ? 0 : int(rows[0].size()); }
    int height() const { return int(rows.size()); }
    // Only '#' counts as black; any other character reads as white. Both r and c must be in range.
    bool black(int r, int c) const { return rows[size_t(r)][c] == u'#'; }
};

// Lists the lengths of black runs along one row (row true: index is the row, walking columns) or
// one column, in order. The loop runs one step past the end with b forced false, so a run touching
// the far edge is still flushed. For example, ".##.###" gives {2, 3}, and an all-white line gives
// an empty vector.
std::vector<int> runs(const Picture& p, bool row, int index)
{
    std::vector<int> out;
    const int n = row ? p.width() : p.height();
    int run = 0;
    for (int i = 0; i <= n; ++i) {
        const bool b = i < n && (row ? p.black(index, i) : p.black(i, index));
        if (b) {
            ++run;
        } else if (run) {
            out.push_back(run);
            run = 0;
        }
    }
    return out;
}

// ---- Shared drawing helpers ----------------------------------------------------------------

void glossyCell(QPainter& p, const QRectF& r, QColor base)
{
    // A vertical gradient runs from 40% lighter at the top to 25% darker at the bottom. The corner
    // radius is 22% of the width, but never under 1 px.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(125));
    const double radius = std::max(1.0, r.width() * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // The white shine stripe is added only to cells at least 6 px wide, so tiny cells stay flat
    // colour.
    if (r.width() >= 6) {
        QColor shine(255, 255, 255, 90);
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(r.x() + r.width() * 0.15, r.y() + r.height() * 0.1, r.width() * 0.7, r.height() * 0.3),
                          radius * 0.6, radius * 0.6);
    }
}

// ---- Title picture --------------------------------------------------------------------------

void drawBackdrop(QPainter& p, QColor top, QColor bottom)
{
    // Fills the whole screen with a top-to-bottom gradient, then draws faint white grid lines
    // every 12 px across it.
    QLinearGradient sky(0, 0, 0, kScreenHeight);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, kScreenWidth, kScreenHeight), sky);
    // Faint squared paper.
    p.setPen(QColor(255, 255, 255, 70));
    for (int x = 0; x < kScreenWidth; x += 12)
        p.drawLine(x, 0, x, kScreenHeight);
    for (int y = 0; y < kScreenHeight; y += 12)
        p.drawLine(0, y, kScreenWidth, y);
}

// English pictures shrink a caption's font until it fits its box (the Japanese ones are drawn
// at their sizes as they always were).
void fitFont(QPainter& p, double px, const QString& text, double width, bool english)
{
    // English text shrinks by 0.5 px steps until its advance fits the width, or until px reaches
    // 8, so very long text can still overflow at 8 px. Japanese text is set at px whatever its
    // width.
    QFont f = font(px);
    if (english)
        while (px > 8 && QFontMetricsF(f).horizontalAdvance(text) > width) {
            px -= 0.5;
            f = font(px);
        }
    p.setFont(f);
}

// Paints back to front onto an opaque RGB32 screen: backdrop, rays, hills, name plate, subtitle,
// heart puzzle, pencil, sparkles. Each later layer covers the earlier ones.
QImage drawTitle(bool english)
{
    QImage img(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackdrop(p, QColor(255, 246, 226), QColor(214, 238, 250));

    // Sun rays behind the centre.
    p.save();
    // The rays fan out from (240, 190). There are 16 wedges, one every 22.5°, each 8° wide. Their
    // length of 320 beats the farthest corner distance (to (0, 0), about 306), so every wedge
    // reaches the screen edge.
    p.translate(240, 190);
    for (int i = 0; i < 16; ++i) {
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(320 * std::cos((i * 22.5 - 4) * M_PI / 180), 320 * std::sin((i * 22.5 - 4) * M_PI / 180));
        ray.lineTo(320 * std::cos((i * 22.5 + 4) * M_PI / 180), 320 * std::sin((i * 22.5 + 4) * M_PI / 180));
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 255, 255, 60));
    }
    p.restore();

    // Rolling hills along the bottom, behind the buttons.
    QPainterPath hill1;
    // The back hill is filled first and the front hill is painted over it. Both paths close down
    // to the bottom corners, so nothing below them shows.
    hill1.moveTo(0, 300);
    hill1.cubicTo(120, 262, 220, 300, 300, 286);
    hill1.cubicTo(380, 272, 430, 262, 480, 276);
    hill1.lineTo(480, 360);
    hill1.lineTo(0, 360);
    hill1.closeSubpath();
    QLinearGradient g1(0, 260, 0, 360);
    g1.setColorAt(0, QColor(160, 214, 132));
    g1.setColorAt(1, QColor(98, 170, 96));
    p.fillPath(hill1, g1);
    QPainterPath hill2;
    hill2.moveTo(0, 330);
    hill2.cubicTo(160, 300, 320, 340, 480, 312);
    hill2.lineTo(480, 360);
    hill2.lineTo(0, 360);
    hill2.closeSubpath();
    p.fillPath(hill2, QColor(120, 190, 110));

    // The name, spelled in puzzle cells: the letters rasterised small, each pixel a glossy tile.
    QImage mask(100, 20, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // Antialiasing is off for the mask so each pixel is fully on or off. That makes the 128
        // threshold below give crisp letter shapes.
        QPainter m(&mask);
        QFont f = artkit::gothicFont(17);
        f.setStyleStrategy(QFont::NoAntialias);
        m.setFont(f);
        m.setPen(Qt::white);
        m.drawText(QRect(0, 0, 100, 20), Qt::AlignCenter, QStringLiteral("Zemlitta"));
    }
    // Finds the bounding box of the lit pixels in the 100 × 20 mask. The start values lie outside
    // the mask so the first lit pixel sets all four bounds.
    int minX = 100, maxX = -1, minY = 20, maxY = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            if (qGray(mask.pixel(x, y)) > 128) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
    // Each mask pixel becomes a 5 px tile. ox centres the tiles horizontally, and oy centres them
    // within the band from y = 12 to y = 72. For example, a word 80 pixels wide is 400 px, so ox =
    // (480 − 400) / 2 = 40.
    const int cell = 5;
    const int cols = maxX - minX + 1, rows = maxY - minY + 1;
    const int ox = (kScreenWidth - cols * cell) / 2, oy = 12 + (60 - rows * cell) / 2;
    QPainterPath plate;
    // The plate extends 14 px past the tiles on each side and 10 px above and below.
    plate.addRoundedRect(QRectF(ox - 14, oy - 10, cols * cell + 28, rows * cell + 20), 14, 14);
    softShadow(p, plate.translated(0, 3), 6, QColor(60, 60, 90));
    p.fillPath(plate, QColor(255, 255, 255, 215));
    p.setPen(QPen(QColor(236, 170, 80), 2));
    p.drawPath(plate);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // Shrinking each tile by 0.6 px leaves a thin gap between neighbours.
            const QRectF r(ox + x * cell, oy + y * cell, cell - 0.6, cell - 0.6);
            if (qGray(mask.pixel(minX + x, minY + y)) > 128) {
                // The hue sweeps from 330° by up to 160° across the columns and wraps at 360, so
                // column 0 is 330° and the last column is near 130°. The std::max guards the
                // division when cols is 0.
                const QColor c = QColor::fromHsv((330 + x * 160 / std::max(1, cols)) % 360, 170, 235);
                glossyCell(p, r, c);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(232, 236, 244));
                // Unlit cells inside the box show as small pale squares, inset 1.6 px, like empty
                // puzzle cells.
                p.drawRect(r.adjusted(1.6, 1.6, -1.6, -1.6));
            }
        }

    // The subtitle.
    const QString subtitle = english ? QStringLiteral("Picture Logic") : QStringLiteral("お絵かきロジック");
    // The fit width is the 138 px box minus an 8 px margin for the 4 px outline.
    fitFont(p, 17, subtitle, 138 - 8, english);
    outlinedText(p, QRectF(171, 84, 138, 24), Qt::AlignCenter, subtitle,
                 QColor(200, 80, 60), Qt::white, 4);

    // A small puzzle being solved in the middle: a heart with its clues, some cells still open.
    const char* heart[] = {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
    // These must match the heart array: 7 characters per row and 6 rows. c is the cell size in
    // pixels.
    const int hw = 7, hh = 6, c = 13;
    const int clueW = 26, clueH = 28;
    // Centres the grid plus its 26 px clue column on x = 240, then moves right past the clues.
    // This gives gx = 240 − 117 / 2 + 26 = 208 and gy = 144, the grid's top-left corner.
    const int gx = 240 - (hw * c + clueW) / 2 + clueW, gy = 116 + clueH;
    QPainterPath board;
    // The board covers the clue bands as well as the grid, with an 8 px margin.
    board.addRoundedRect(QRectF(gx - clueW - 8, gy - clueH - 8, hw * c + clueW + 16, hh * c + clueH + 16), 8, 8);
    softShadow(p, board.translated(0, 3), 5, QColor(40, 40, 80));
    p.fillPath(board, Qt::white);
    p.setPen(QPen(QColor(120, 150, 200), 1.5));
    p.drawPath(board);
    p.setFont(font(9, false));
    p.setPen(QColor(60, 60, 90));
    // Row clues use the same sentinel step as runs(). They are joined by spaces and right-aligned
    // against the grid, so row 0 ".##.##." shows "2 2".
    for (int r = 0; r < hh; ++r) {
        QStringList nums;
        int run = 0;
        for (int x = 0; x <= hw; ++x) {
            if (x < hw && heart[r][x] == '#') { ++run; continue; }
            if (run) { nums << QString::number(run); run = 0; }
        }
        p.drawText(QRect(gx - clueW - 2, gy + r * c, clueW, c), Qt::AlignRight | Qt::AlignVCenter, nums.join(u' '));
    }
    // Column clues are joined by newlines and bottom-aligned, so they stack upward from the grid.
    // Column 0 has black only in rows 1 and 2, so it shows "2".
    for (int x = 0; x < hw; ++x) {
        QStringList nums;
        int run = 0;
        for (int r = 0; r <= hh; ++r) {
            if (r < hh && heart[r][x] == '#') { ++run; continue; }
            if (run) { nums << QString::number(run); run = 0; }
        }
        p.drawText(QRect(gx + x * c, gy - clueH - 2, c, clueH), Qt::AlignHCenter | Qt::AlignBottom, nums.join(u'\n'));
    }
    // A 1 marks a cell still left blank, which makes the puzzle look half solved. The others show
    // a pink tile for '#' or a cross for '.'.
    const bool open[6][7] = {{0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 1},
                             {0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}};
    for (int r = 0; r < hh; ++r)
        for (int x = 0; x < hw; ++x) {
            const QRectF cr(gx + x * c + 1, gy + r * c + 1, c - 2, c - 2);
            if (open[r][x])
                continue;
            if (heart[r][x] == '#') {
                glossyCell(p, cr, QColor(236, 84, 110));
            } else {
                p.setPen(QPen(QColor(150, 160, 190), 1.2));
                p.drawLine(cr.topLeft() + QPointF(3, 3), cr.bottomRight() - QPointF(3, 3));
                p.drawLine(cr.topRight() + QPointF(-3, 3), cr.bottomLeft() + QPointF(3, -3));
            }
        }
    // The grid lines are drawn after the tiles so they stay visible over them.
    p.setPen(QPen(QColor(90, 100, 130), 1));
    for (int x = 0; x <= hw; ++x)
        p.drawLine(QPointF(gx + x * c, gy), QPointF(gx + x * c, gy + hh * c));
    for (int r = 0; r <= hh; ++r)
        p.drawLine(QPointF(gx, gy + r * c), QPointF(gx + hw * c, gy + r * c));

    // A pencil resting on the board.
    p.save();
    // The pencil is anchored at the grid's bottom-right corner and turned by −38°. Its body runs
    // along +x and its tip points back along −x, toward the grid.
    p.translate(gx + hw * c - 4, gy + hh * c - 2);
    p.rotate(-38);
    p.setPen(QPen(QColor(120, 90, 40), 1));
    p.setBrush(QColor(255, 205, 70));
    p.drawRect(QRectF(0, -4, 40, 8));
    p.setBrush(QColor(240, 150, 160));
    p.drawRoundedRect(QRectF(40, -4, 8, 8), 2, 2);
    QPainterPath tip;
    tip.moveTo(0, -4);
    tip.lineTo(-10, 0);
    tip.lineTo(0, 4);
    tip.closeSubpath();
    p.setBrush(QColor(245, 225, 190));
    p.drawPath(tip);
    p.restore();

    // A few sparkles.
    auto sparkle = [&](QPointF c0, double s, QColor col) {
        QPainterPath star;
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            const double rr = (i % 2 == 0) ? s : s * 0.3;
            const QPointF pt = c0 + QPointF(rr * std::cos(a), rr * std::sin(a));
            if (i == 0) star.moveTo(pt); else star.lineTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, col);
    };
    sparkle({182, 118}, 7, QColor(255, 200, 60));
    sparkle({300, 236}, 6, QColor(255, 140, 170));
    sparkle({296, 120}, 5, QColor(120, 190, 255));
    sparkle({190, 246}, 5, QColor(140, 220, 140));
    return img;
}

// ---- Figures --------------------------------------------------------------------------------

// One figure in one pose, drawn into its own transparent picture of the place's size.
// Figure 0: a round pencil-sprite with a paintbrush; figure 1: a cat holding a puzzle sheet.
QImage drawFigure(int figure, int pose)
{
    // The canvas is exactly figurePlace's size and starts transparent, so drawSheet can copy it
    // into the figure's sprite slot unchanged.
    const QRect place = figurePlace(figure);
    QImage img(place.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = place.width(), H = place.height();
    const bool hover = pose == Hover, pressed = pose == Pressed;
    // Negative y is up here: Idle1 lifts the figure 3 px and Idle2 lifts it 6 px. The ground
    // shadow's half-width is 48 − bob, so it is 51 or 54 px in those poses.
    const double bob = pose == Idle1 ? -3 : pose == Idle2 ? -6 : 0;
    // Drawn a little smaller than the sprite allows, so that the grown hover pose keeps the
    // beret's knob and the cat's ears inside it.
    const double scale = (figure == 1 ? 0.92 : 0.96) * (hover ? 1.07 : 1.0);
    const double squash = pressed ? 0.93 : 1.0;

    // Ground shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 40, 70));
    p.drawEllipse(QPointF(W / 2, H - 10), 48 - bob, 8);

    // The origin moves to the bottom centre, 12 px above the edge, and body coordinates below grow
    // upward as negative y. Pressed stretches x by 1.05 and squashes y to 0.93. The bob is applied
    // after scaling, so it is in scaled units.
    p.translate(W / 2, H - 12);
    p.scale(scale * (pressed ? 1.05 : 1.0), scale * squash);
    p.translate(0, bob);

    const QColor body = figure == 0 ? QColor(255, 176, 96) : QColor(250, 250, 246);
    const QColor bodyDark = figure == 0 ? QColor(214, 120, 56) : QColor(190, 190, 196);
    const QColor accent = figure == 0 ? QColor(90, 150, 230) : QColor(240, 120, 140);

    // Feet.
    p.setBrush(bodyDark);
    p.drawEllipse(QPointF(-24, -6), 16, 9);
    p.drawEllipse(QPointF(24, -6), 16, 9);

    // Body.
    QPainterPath torso;
    torso.addEllipse(QPointF(0, -62), 52, 56);
    QRadialGradient bodyGrad(QPointF(-18, -86), 90);
    bodyGrad.setColorAt(0, body.lighter(118));
    bodyGrad.setColorAt(1, body.darker(108));
    p.setBrush(bodyGrad);
    p.setPen(QPen(bodyDark, 2.5));
    p.drawPath(torso);
    // Belly with a small grid motif.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(0, -48), 30, 28);
    // The nine characters are read as a 3 × 3 grid, row by row. A '#' becomes a glossy accent
    // cell; anything else becomes a pale inset square.
    const char* belly = figure == 0 ? "#.#.###.#" : ".#.###.#.";
    for (int i = 0; i < 9; ++i) {
        const QRectF r(-13 + (i % 3) * 9, -60 + (i / 3) * 9, 8, 8);
        if (belly[i] == '#')
            glossyCell(p, r, accent);
        else {
            p.setBrush(QColor(220, 226, 236));
            p.drawRect(r.adjusted(2, 2, -2, -2));
        }
    }

    // Head.
    const QPointF head(0, -140);
    // The ears, and the beret's back with its knob, are painted before the head so the head covers
    // their bases. The beret's front rim is drawn again over the head below.
    if (figure == 1) { // ears
        p.setPen(QPen(bodyDark, 2.5));
        p.setBrush(body);
        for (int s : {-1, 1}) {
            QPainterPath ear;
            ear.moveTo(head + QPointF(s * 20, -30));
            ear.lineTo(head + QPointF(s * 44, -62 - (hover ? 6 : 0)));
            ear.lineTo(head + QPointF(s * 48, -14));
            ear.closeSubpath();
            p.drawPath(ear);
            QPainterPath inner;
            inner.moveTo(head + QPointF(s * 26, -30));
            inner.lineTo(head + QPointF(s * 42, -52 - (hover ? 6 : 0)));
            inner.lineTo(head + QPointF(s * 43, -22));
            inner.closeSubpath();
            p.fillPath(inner, QColor(250, 170, 180));
        }
    } else { // a painter's beret
        p.setPen(QPen(QColor(160, 40, 60), 2));
        p.setBrush(QColor(220, 60, 80));
        p.drawEllipse(head + QPointF(6, -40), 44, 16);
        p.drawEllipse(head + QPointF(18, -58), 4, 6);
    }
    QRadialGradient headGrad(head + QPointF(-16, -18), 70);
    headGrad.setColorAt(0, body.lighter(120));
    headGrad.setColorAt(1, body.darker(106));
    p.setPen(QPen(bodyDark, 2.5));
    p.setBrush(headGrad);
    p.drawEllipse(head, 50, 42);
    if (figure == 0) { // beret on top of the head, drawn again over it
        p.setPen(QPen(QColor(160, 40, 60), 2));
        p.setBrush(QColor(220, 60, 80));
        QPainterPath beret;
        beret.addEllipse(head + QPointF(6, -38), 42, 14);
        p.drawPath(beret);
    }

    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 150, 150));
    p.drawEllipse(head + QPointF(-30, 12), 9, 6);
    p.drawEllipse(head + QPointF(30, 12), 9, 6);
    const QColor ink(50, 40, 50);
    if (pressed) { // happy closed eyes
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half of the
        // ellipse, an arched closed eye.
        p.drawArc(QRectF(head.x() - 26, head.y() - 6, 16, 12), 0, 180 * 16);
        p.drawArc(QRectF(head.x() + 10, head.y() - 6, 16, 12), 0, 180 * 16);
    } else if (pose == Idle1) { // a blink
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head + QPointF(-24, 0), head + QPointF(-12, 0));
        p.drawLine(head + QPointF(12, 0), head + QPointF(24, 0));
    } else {
        const double eye = hover ? 8 : 7;
        p.setBrush(ink);
        p.drawEllipse(head + QPointF(-18, -2), eye * 0.8, eye);
        p.drawEllipse(head + QPointF(18, -2), eye * 0.8, eye);
        p.setBrush(Qt::white);
        p.drawEllipse(head + QPointF(-16, -5), 2.5, 2.5);
        p.drawEllipse(head + QPointF(20, -5), 2.5, 2.5);
    }
    p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Hover and pressed get a filled open mouth. Other poses get a 140° arc starting at 200°, a
    // small smile.
    p.setBrush(hover || pressed ? QColor(230, 80, 90) : Qt::transparent);
    if (hover || pressed) {
        QPainterPath mouth;
        mouth.moveTo(head + QPointF(-9, 14));
        mouth.quadTo(head + QPointF(0, 30), head + QPointF(9, 14));
        mouth.closeSubpath();
        p.drawPath(mouth);
    } else {
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(head.x() - 8, head.y() + 6, 16, 12), 200 * 16, 140 * 16);
    }
    if (figure == 1) { // whiskers
        p.setPen(QPen(QColor(120, 110, 120), 1.5));
        for (int s : {-1, 1})
            for (int k = -1; k <= 1; ++k)
                p.drawLine(head + QPointF(s * 34, 8 + k * 5), head + QPointF(s * 58, 4 + k * 9));
    }

    // Arms: the outer arm waves with the pose, the inner one holds the tool.
    const double outer = figure == 0 ? -1 : 1; // side of the waving arm (away from the centre)
    // There is one arm angle per pose value, so pose must be 0 to 4 to index this array.
    const double raise[] = {10, 40, 75, 95, 20};
    const double angle = raise[pose] * M_PI / 180;
    // Short enough that the hand stays inside the sprite in every pose, grown ones included.
    const QPointF shoulder(outer * 40, -82);
    // The hand sits 24·cos from the shoulder horizontally and −30·sin + 16 vertically. At 10° that
    // is about (±23.6, 10.8), hanging low; at 95° it is about (∓2.1, −13.9), raised above the
    // shoulder.
    const QPointF hand = shoulder + QPointF(outer * 24 * std::cos(angle), -30 * std::sin(angle) + 16);
    // Each arm is stroked twice, a 14 px dark line under a 10 px body-colour line. This leaves a 2
    // px outline on each side.
    p.setPen(QPen(bodyDark, 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(QPen(body, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(QPen(bodyDark, 2));
    p.setBrush(body);
    p.drawEllipse(hand, 9, 9);

    const QPointF shoulder2(-outer * 40, -80);
    const QPointF hand2 = shoulder2 + QPointF(-outer * 6, 22);
    p.setPen(QPen(bodyDark, 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder2, hand2);
    p.setPen(QPen(body, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder2, hand2);
    if (figure == 0) { // a paintbrush
        p.save();
        p.translate(hand2);
        // The brush leans away from the waving side by 20°, and by another 10° in Idle2.
        p.rotate(-outer * 20 - (pose == Idle2 ? 10 : 0));
        p.setPen(QPen(QColor(120, 80, 40), 1));
        p.setBrush(QColor(170, 110, 60));
        p.drawRoundedRect(QRectF(-3, -44, 6, 44), 3, 3);
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(-4, -52, 8, 9));
        p.setBrush(accent);
        QPainterPath tuft;
        tuft.moveTo(-4, -52);
        tuft.quadTo(0, -72, 4, -52);
        p.drawPath(tuft);
        p.restore();
    } else { // a puzzle sheet
        p.save();
        p.translate(hand2 + QPointF(-outer * 6, -10));
        p.rotate(-outer * 10);
        p.setPen(QPen(QColor(120, 130, 160), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-18, -18, 36, 36));
        // Bit i of the mask fills the cell in column i % 4 and row i / 4 of the 4 × 4 sheet grid.
        for (int i = 0; i < 16; ++i)
            if ((0x6FF6 >> i) & 1)
                p.fillRect(QRectF(-14 + (i % 4) * 7, -14 + (i / 4) * 7, 6, 6), accent);
        p.restore();
    }
    p.setPen(QPen(bodyDark, 2));
    p.setBrush(body);
    p.drawEllipse(hand2, 9, 9);

    if (hover || pressed) { // sparkles around the happy figure
        // Resetting the transform puts the sparkles in plain sprite pixels, unaffected by scale or
        // bob. Odd i sit near the right edge and even i near the left: (16, 22), (W − 21, 48),
        // (24, 74), (W − 27, 100). Their hues are 40°, 120°, 200° and 280°.
        p.resetTransform();
        for (int i = 0; i < 4; ++i) {
            const QPointF c0(i % 2 ? W - 18 - i * 3 : 16 + i * 4, 22 + i * 26);
            QPainterPath star;
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4;
                const double rr = (k % 2 == 0) ? 7 : 2.2;
                const QPointF pt = c0 + QPointF(rr * std::cos(a), rr * std::sin(a));
                if (k == 0) star.moveTo(pt); else star.lineTo(pt);
            }
            star.closeSubpath();
            p.fillPath(star, QColor::fromHsv((40 + i * 80) % 360, 160, 255));
        }
    }
    return img;
}

// ---- Buttons --------------------------------------------------------------------------------

QImage drawButton(int button, int look, bool english)
{
    // button indexes the four-entry colour and caption arrays, so it must be 0 to 3. The canvas
    // has buttonPlace's size, so the result drops straight into its sprite slot.
    const QRect place = buttonPlace(button);
    QImage img(place.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bases[] = {QColor(250, 120, 70), QColor(60, 178, 140), QColor(130, 130, 200), QColor(214, 150, 40)};
    const QString japanese[] = {QStringLiteral("とりあえず遊ぶ"), QStringLiteral("お絵描き入力"), QStringLiteral("終了"),
                                QStringLiteral("ランダム問題")};
    const QString inEnglish[] = {QStringLiteral("Quick Play"), QStringLiteral("Draw a Puzzle"), QStringLiteral("Exit"),
                                 QStringLiteral("Random Puzzle")};
    const QString* captions = english ? inEnglish : japanese;
    QColor base = bases[button];
    const bool hover = look == Hover, pressed = look == Pressed;
    if (hover)
        base = base.lighter(118);
    if (pressed)
        base = base.darker(118);
    // The pill is inset 3 px. When not pressed it leaves 5 px at the bottom for the drop shadow.
    // Pressed moves it down 2 px and drops the shadow, so it looks pushed in. A radius of half the
    // height gives fully round ends.
    const QRectF r = QRectF(img.rect()).adjusted(3, 3, -3, pressed ? -3 : -5).translated(0, pressed ? 2 : 0);
    const double radius = r.height() / 2;
    QPainterPath pill;
    pill.addRoundedRect(r, radius, radius);
    if (!pressed) {
        QPainterPath shadow;
        shadow.addRoundedRect(r.translated(0, 3), radius, radius);
        p.fillPath(shadow, QColor(0, 0, 0, 50));
    }
    if (hover) {
        // Three translucent strokes of width 6.6, 4.4 and 2.2 px overlap, so the glow is brightest
        // near the edge. The fill drawn next covers their inner halves.
        for (int i = 3; i > 0; --i) {
            p.setPen(QPen(QColor(255, 240, 150, 70), i * 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(pill);
        }
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(pressed ? 105 : 145));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(125));
    p.setPen(QPen(base.darker(150), 2));
    p.setBrush(g);
    p.drawPath(pill);
    // Gloss on the upper half.
    QPainterPath gloss;
    gloss.addRoundedRect(QRectF(r.x() + 8, r.y() + 3, r.width() - 16, r.height() * 0.42), radius * 0.6, radius * 0.6);
    p.fillPath(gloss, QColor(255, 255, 255, pressed ? 40 : 95));
    // A shimmer that travels across with the idle looks.
    if (look == Idle1 || look == Idle2) {
        p.save();
        p.setClipPath(pill);
        const double x = r.x() + r.width() * (look == Idle1 ? 0.3 : 0.62);
        QPainterPath band;
        band.moveTo(x, r.top());
        band.lineTo(x + 14, r.top());
        band.lineTo(x - 2, r.bottom());
        band.lineTo(x - 16, r.bottom());
        band.closeSubpath();
        p.fillPath(band, QColor(255, 255, 255, 85));
        p.restore();
    }
    // Icon dots on the left: three cells of a puzzle.
    const double cy = r.center().y();
    for (int i = 0; i < 3; ++i) {
        // i = 0 is at (0, 0), i = 1 at (8, 0) drawn fainter, and i = 2 at (0, 8). Together they
        // form an L of three cells inside the left rounded end.
        const QRectF cell(r.x() + radius * 0.55 + (i % 2) * 8, cy - 8 + (i / 2) * 8, 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, i == 1 ? 120 : 230));
        p.drawRoundedRect(cell, 1.5, 1.5);
    }
    // The text box starts after the rounded end that holds the icon. Exit starts at 17 px, Random
    // Puzzle at 14 and the others at 16, before any English shrinking.
    const QRectF textRect = r.adjusted(radius * 0.9, 0, -8, 0);
    fitFont(p, button == 2 ? 17 : button == 3 ? 14 : 16, captions[button], textRect.width() - 4, english);
    outlinedText(p, textRect, Qt::AlignCenter, captions[button], Qt::white, base.darker(170), 3.5);
    return img;
}

QImage drawSheet(bool english)
{
    // Draws every figure pose and every button look as separate pictures and places each at its
    // sprite rectangle's top-left. The layout functions decide where everything lands. Buttons use
    // PoseCount looks, the same count as figure poses.
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int figure = 0; figure < 2; ++figure)
        for (int pose = 0; pose < PoseCount; ++pose)
            p.drawImage(figureSprite(figure, pose).topLeft(), drawFigure(figure, pose));
    for (int button = 0; button < kButtons; ++button)
        for (int look = 0; look < PoseCount; ++look)
            p.drawImage(buttonSprite(button, look).topLeft(), drawButton(button, look, english));
    return sheet;
}

// ---- Demo pictures --------------------------------------------------------------------------

QImage drawDemo(const Picture& pic, int number, bool english)
{
    QImage img(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue steps 47° per picture number, so picture 8 gets 376 % 360 = 16°.
    const int hue = (number * 47) % 360;
    drawBackdrop(p, QColor::fromHsv(hue, 40, 255), QColor::fromHsv((hue + 40) % 360, 70, 235));

    const int W = pic.width(), H = pic.height();
    // The depth is the largest number of clues in any row or column, at least 1. It sets how many
    // cells wide the clue bands are.
    int rowDepth = 1, columnDepth = 1;
    for (int r = 0; r < H; ++r)
        rowDepth = std::max<int>(rowDepth, int(runs(pic, true, r).size()));
    for (int c = 0; c < W; ++c)
        columnDepth = std::max<int>(columnDepth, int(runs(pic, false, c).size()));
    const int areaW = 440, areaH = 262, areaTop = 50;
    // The cell size is chosen so the grid plus its clue bands fit in 440 × 262. A 20 × 20 picture
    // with depth 5 gets min(440 / 25, 262 / 25) = 10. Below 8 px the clues are dropped and the
    // cell is refitted to the grid alone, but never under 2 px.
    int cell = std::min(areaW / (W + rowDepth), areaH / (H + columnDepth));
    const bool clues = cell >= 8;
    if (!clues)
        cell = std::max(2, std::min(areaW / W, areaH / H));
    const int clueW = clues ? rowDepth * cell : 0, clueH = clues ? columnDepth * cell : 0;
    const int totalW = W * cell + clueW, totalH = H * cell + clueH;
    // The picture is centred horizontally on the screen and vertically within the area starting at
    // y = 50, then moved past the clue bands. Continuing the 20 × 20 example: gx = (480 − 250) / 2
    // + 50 = 165 and gy = 50 + 6 + 50 = 106.
    const int gx = (kScreenWidth - totalW) / 2 + clueW, gy = areaTop + (areaH - totalH) / 2 + clueH;

    QPainterPath board;
    board.addRoundedRect(QRectF(gx - clueW - 8, gy - clueH - 8, totalW + 16, totalH + 16), 10, 10);
    softShadow(p, board.translated(0, 3), 6, QColor(40, 40, 80));
    p.fillPath(board, Qt::white);
    p.setPen(QPen(QColor::fromHsv(hue, 120, 200), 2));
    p.drawPath(board);

    const QColor ink = QColor::fromHsv((hue + 200) % 360, 150, 150);
    if (clues) {
        // The clue font is 72% of the cell size, but at least 6 px.
        p.setFont(font(std::max(6.0, cell * 0.72), false));
        p.setPen(QColor(60, 60, 90));
        for (int r = 0; r < H; ++r) {
            const std::vector<int> rs = runs(pic, true, r);
            // The k-th of n clues sits n − k cells before the grid edge, so the last clue touches
            // the grid. Column clues are placed the same way above the grid.
            for (size_t k = 0; k < rs.size(); ++k)
                p.drawText(QRect(gx - int(rs.size() - k) * cell, gy + r * cell, cell, cell), Qt::AlignCenter,
                           QString::number(rs[k]));
        }
        for (int c = 0; c < W; ++c) {
            const std::vector<int> cs = runs(pic, false, c);
            for (size_t k = 0; k < cs.size(); ++k)
                p.drawText(QRect(gx + c * cell, gy - int(cs.size() - k) * cell, cell, cell), Qt::AlignCenter,
                           QString::number(cs[k]));
        }
    }
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            if (pic.black(r, c)) {
                // Cells of 6 px or more get the glossy look; smaller ones are filled flat so the
                // look doesn't turn to mush.
                const QRectF cr(gx + c * cell + 0.5, gy + r * cell + 0.5, cell - 1, cell - 1);
                if (cell >= 6)
                    glossyCell(p, cr, ink);
                else
                    p.fillRect(cr, ink);
            }
    // Grid lines appear only at 5 px or more. Every fifth line is redrawn darker over the light
    // ones, as in printed puzzles.
    if (cell >= 5) {
        p.setPen(QPen(QColor(200, 205, 220), 1));
        for (int c = 0; c <= W; ++c)
            p.drawLine(QPointF(gx + c * cell, gy), QPointF(gx + c * cell, gy + H * cell));
        for (int r = 0; r <= H; ++r)
            p.drawLine(QPointF(gx, gy + r * cell), QPointF(gx + W * cell, gy + r * cell));
        p.setPen(QPen(QColor(110, 120, 150), 1));
        for (int c = 0; c <= W; c += 5)
            p.drawLine(QPointF(gx + c * cell, gy), QPointF(gx + c * cell, gy + H * cell));
        for (int r = 0; r <= H; r += 5)
            p.drawLine(QPointF(gx, gy + r * cell), QPointF(gx + W * cell, gy + r * cell));
    }

    // Caption: the set above, the answer below.
    p.setFont(font(15));
    // The set title goes at the top. Below the grid go the size, as width × height, and the
    // answer, in curly quotes in English or corner brackets in Japanese.
    outlinedText(p, QRectF(0, 8, kScreenWidth, 30), Qt::AlignCenter, pic.setTitle, QColor::fromHsv(hue, 200, 170),
                 Qt::white, 4);
    p.setFont(font(20));
    outlinedText(p, QRectF(0, 318, kScreenWidth, 36), Qt::AlignCenter,
                 (english ? QStringLiteral("%1 × %2  \u201c%3\u201d") : QStringLiteral("%1 × %2  「%3」"))
                     .arg(W)
                     .arg(H)
                     .arg(pic.answer),
                 Qt::white,
                 QColor::fromHsv(hue, 200, 140), 5);
    return img;
}

// The demo pictures' names in English.
QString englishName(const QString& japanese)
{
    // Looks up a name by exact UTF-8 match, one entry at a time. A miss prints a warning and
    // returns an empty string, which main counts as a failure.
    static const struct {
        const char* japanese;
        const char* english;
    } names[] = {
        {"かぎ", "Key"},           {"うずまき", "Spiral"},       {"いかり", "Anchor"},
        {"おうかん", "Crown"},     {"ダイヤ柄", "Diamonds"},     {"ききゅう", "Hot-air balloon"},
        {"とうだい", "Lighthouse"}, {"まと", "Target"},           {"じどうしゃ", "Car"},
        {"ひこうき", "Aeroplane"}, {"なみ", "Waves"},            {"めざまし時計", "Alarm clock"},
        {"てがみ", "Letter"},      {"いちまつ", "Checkerboard"}, {"ソフトクリーム", "Ice cream"},
        {"サボテン", "Cactus"},    {"ロボット", "Robot"},        {"トロフィー", "Trophy"},
    };
    for (const auto& n : names)
        if (japanese == QString::fromUtf8(n.japanese))
            return QString::fromUtf8(n.english);
    std::fprintf(stderr, "menuart: no English name for %s\n", qPrintable(japanese));
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // The application object is created first because QPainter text and fonts need it.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: menuart <output folder> [contact sheet]\n");
        // Exit code 2 means a usage error; 1 is kept for failed writes.
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The folder is created with any parents. A failure here is not checked and shows up later as
    // failed saves.
    QDir().mkpath(out);

    // Each later step is written as "step && ok" so the step runs first and every file is still
    // attempted after an earlier failure. Swapping the operands would skip the remaining writes.
    bool ok = true;
    QImage title, sheet;
    std::vector<QImage> demos;
    // The Japanese pictures, then the English ones (the same names with "_en" before the
    // extension), which the game shows in English.
    for (const bool english : {false, true}) {
        const QString suffix = english ? QStringLiteral("_en") : QString();
        std::vector<Picture> pictures;
        for (const demoart::DemoPicture& d : demoart::demoPictures()) {
            const QString answer = english ? englishName(d.name) : d.name;
            ok = !answer.isEmpty() && ok;
            // Every demo gets the same set title and an empty hint. Only the answer and the rows
            // come from the demo data.
            pictures.push_back(Picture{english ? QStringLiteral("Picture Logic") : QStringLiteral("お絵かきロジック"),
                                       QString(), answer, d.rows});
        }
        const QImage languageTitle = drawTitle(english);
        const QImage languageSheet = drawSheet(english);
        // The title and the sheet make the first screen of the game: uncompressed, so that
        // start-up copies them instead of decoding them.
        const QString sheetPath = out + QStringLiteral("/back") + suffix + QStringLiteral(".bmp");
        ok = languageTitle.convertToFormat(QImage::Format_RGB32)
                 .save(out + QStringLiteral("/title") + suffix + QStringLiteral(".bmp"), "BMP") &&
             artkit::saveUncompressedBmp(languageSheet, sheetPath, "menuart", true) && ok;
        // The first frame composed as the screen composes it (title, then the figures and
        // buttons in their first idle look from the sheet as the game reads it), so start-up
        // shows one picture.
        QImage first = languageTitle.convertToFormat(QImage::Format_RGB32);
        {
            // The sheet is read back from the file just written, so the composed first frame
            // matches what the game will load from disk, not the in-memory copy.
            const QImage readSheet = QImage(sheetPath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter c(&first);
            for (int f = 0; f < 2; ++f)
                c.drawImage(figurePlace(f).topLeft(), readSheet, figureSprite(f, Idle0));
            for (int b = 0; b < kButtons; ++b)
                c.drawImage(buttonPlace(b).topLeft(), readSheet, buttonSprite(b, Idle0));
        }
        ok = artkit::saveUncompressedBmp(first, out + QStringLiteral("/first") + suffix + QStringLiteral(".bmp"),
                                         "menuart", false) &&
             ok;
        std::vector<QImage> languageDemos;
        for (int n = 1; n <= kDemoPictures; ++n) {
            // Pictures are numbered from 1. If there are fewer pictures than kDemoPictures, the
            // modulo cycles through them again. The number also sets the backdrop hue.
            languageDemos.push_back(drawDemo(pictures[size_t(n - 1) % pictures.size()], n, english));
            // The number is zero-padded to two digits before the suffix, so picture 3 in English
            // becomes demo03_en.png.
            ok = languageDemos.back().save(out + QStringLiteral("/demo%1").arg(n, 2, 10, QLatin1Char('0')) + suffix +
                                           QStringLiteral(".png")) &&
                 ok;
        }
        // Only the Japanese title, sheet and demos are kept for the contact sheet.
        if (!english) { // the contact sheet shows the Japanese pictures
            title = languageTitle;
            sheet = languageSheet;
            demos = std::move(languageDemos);
        }
    }
    // Removes files that other names replaced. The results are ignored, since usually the files
    // aren't there.
    for (const char* old : {"/title.png", "/back.png"}) // earlier builds wrote these
        QFile::remove(out + QLatin1String(old));

    // The contact sheet is 4 screens wide and 5 high, plus 20 px. The composed title goes at the
    // top left and the sprite sheet to its right on grey. The demos are at half size, 8 per row,
    // from two screens down, so demo 9 (i = 9) lands at (240, 900).
    if (argc > 2) {
        // Contact sheet: the title with the idle composition, the sheet and the demos, for looking at.
        QImage contact(kScreenWidth * 4, kScreenHeight * 5 + 20, QImage::Format_RGB32);
        contact.fill(Qt::white);
        QPainter p(&contact);
        QImage composed = title;
        {
            QPainter c(&composed);
            for (int f = 0; f < 2; ++f)
                c.drawImage(figurePlace(f).topLeft(), sheet, figureSprite(f, Idle0));
            for (int b = 0; b < kButtons; ++b)
                c.drawImage(buttonPlace(b).topLeft(), sheet, buttonSprite(b, Idle0));
        }
        p.drawImage(0, 0, composed);
        p.fillRect(QRect(kScreenWidth, 0, kSheetWidth, kSheetHeight), QColor(200, 200, 200));
        p.drawImage(kScreenWidth, 0, sheet);
        for (int i = 0; i < kDemoPictures; ++i)
            p.drawImage((i % 8) * (kScreenWidth / 2), kScreenHeight * 2 + (i / 8) * (kScreenHeight / 2),
                        demos[size_t(i)].scaled(kScreenWidth / 2, kScreenHeight / 2, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
        // Painting is ended before saving so all drawing has reached the image. The contact
        // sheet's save result does not affect ok or the exit code.
        p.end();
        QDir().mkpath(QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath());
        contact.save(QString::fromLocal8Bit(argv[2]));
    }
    // Reached only after every file has been attempted; any failed write or missing English name
    // gives exit code 1.
    if (!ok) {
        std::fprintf(stderr, "menuart: could not write the pictures\n");
        return 1;
    }
    return 0;
}
