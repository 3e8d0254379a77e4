// Small drawing helpers shared by the art generators: colours, round-capped pens, paths,
// outlined text, shadows, the bitmap digits and saving a picture. Everything is deterministic,
// so the generated pictures are the same on every build.
#pragma once

#include "render/digit_font.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <initializer_list>

namespace artkit {

// 0xRRGGBB as a colour.
QColor rgb(unsigned v);
// Linear blend of two colours, t clamped to 0 ... 1 (0 gives a, 1 gives b).
QColor mix(const QColor& a, const QColor& b, double t);
// A solid pen with round caps and joins, as every generator draws its outlines.
QPen roundPen(const QColor& colour, qreal width = 1.0);

// Fills a path and outlines it (no outline when `line` is invalid).
void fillAndStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, qreal width = 0.8);
// Outlines a path only.
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width);

QPainterPath circle(qreal cx, qreal cy, qreal r);
QPainterPath ellipse(qreal x, qreal y, qreal w, qreal h);
// A rectangle, rounded when radius > 0.
QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0);
QPainterPath polygon(std::initializer_list<QPointF> points);
// A star of `points` tips around c, the first tip at rotationDeg (-90 points up).
QPainterPath star(QPointF c, qreal outer, qreal inner, int points = 5, qreal rotationDeg = -90);
// A heart filling r, its tip at the bottom centre.
QPainterPath heart(const QRectF& r);

QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b);
QRadialGradient shine(QPointF centre, qreal radius, const QColor& light, const QColor& dark);

// The Japanese proportional Gothic face at a pixel size, antialiased.
QFont gothicFont(double px, bool bold = true);
// Text laid out in r by `flags`, drawn as an outline of `width` under a filled face.
void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& fill,
                  const QColor& outline, double width);
// A soft shadow along a path: `blur` widening strokes of fading alpha.
void softShadow(QPainter& p, const QPainterPath& path, int blur, const QColor& colour);

// Bitmap digits shared with the engine (3 x 7, 4 x 7, 5 x 8).
using PixelFont = zem::render::DigitFont;
inline const PixelFont& font3x7() { return zem::render::kFont3x7; }
inline const PixelFont& font4x7() { return zem::render::kFont4x7; }
inline const PixelFont& font5x8() { return zem::render::kFont5x8; }
// Sets the ink pixels of one bitmap digit with its top-left corner at (x, y).
void drawPixelDigit(QImage& img, int x, int y, const PixelFont& font, int digit, QRgb ink);

// Saves a picture, creating its folder; on failure says so on stderr as `tool` and returns false.
// The format follows the file name (PNG, BMP ...).
bool savePicture(const QImage& image, const QString& path, const char* tool);

// Saves a picture as an uncompressed 32-bit BMP, which the game copies instead of decoding: B, G,
// R and straight alpha per pixel (the channels named by masks) when `withAlpha`, else B, G, R
// and an unused byte.
bool saveUncompressedBmp(const QImage& image, const QString& path, const char* tool, bool withAlpha);

} // namespace artkit
