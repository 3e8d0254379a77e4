/*
 * Draws the splash transitions frame by frame. SplashEffectForDraw maps a random draw to an
 * effect. InterlaceFrame and WaveFrame redraw the whole screen from the picture for step i. Swirl
 * keeps a random radius and angle for each block, and frame turns every angle on each call, so the
 * result depends on how many frames were drawn and not only on i. TilesPass blends tiles
 * translucently over what the screen already holds.
 */
#include "screens/splash_effects.h"

#include "screens/translucent_blit.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace zem::screens {

namespace {

double sinDegrees(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double cosDegrees(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

// Nearest whole number, halves to the even neighbour (the default rounding mode).
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

// Row y of the picture copied onto row y of the screen with its left edge at x.
void copyRow(QImage& screen, const QImage& picture, int y, int x)
{
    // Rows outside either image are skipped.
    if (y < 0 || y >= screen.height() || y >= picture.height())
        return;
    auto* out = reinterpret_cast<QRgb*>(screen.scanLine(y));
    const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    // x may be negative or push the row past the right edge; the loop only writes columns that
    // land on the screen.
    for (int px = std::max(0, x); px < std::min(screen.width(), x + picture.width()); ++px)
        out[px] = in[px - x];
}

} // namespace

SplashEffect SplashEffectForDraw(int r)
{
    // Draw 0 gives Tiles, 1 to 10 Interlace, 11 to 20 Wave, and anything above 20 Swirl. A
    // negative draw also gives Interlace.
    if (r == 0)
        return SplashEffect::Tiles;
    if (r <= 10)
        return SplashEffect::Interlace;
    if (r <= 20)
        return SplashEffect::Wave;
    return SplashEffect::Swirl;
}

void InterlaceFrame(QImage& screen, const QImage& picture, int i)
{
    screen.fill(Qt::black);
    for (int y = 0; y < picture.height(); ++y)
        copyRow(screen, picture, y, y % 2 == 0 ? i - kSplashWidth : kSplashWidth - i);
}

int WaveShift(int y, int i)
{
    // The swing shrinks by half a pixel per step. Example: y = 1, i = 0 gives an angle of -10
    // degrees and a shift of round(40 × -0.1736) = -7.
    const double amplitude = 40.0 - i / 2.0;
    const double angle = y % 2 == 0 ? 10.0 * y + 10.0 * i : -10.0 * y - 10.0 * i;
    return roundHalfEven(amplitude * sinDegrees(angle));
}

void WaveFrame(QImage& screen, const QImage& picture, int i)
{
    screen.fill(Qt::black);
    for (int y = 0; y < picture.height(); ++y)
        copyRow(screen, picture, y, WaveShift(y, i));
}

Swirl::Swirl(const std::function<int(int)>& randomBelow)
{
    radius_.reserve(kColumns * kRows);
    angle_.reserve(kColumns * kRows);
    for (int b = 0; b < kColumns * kRows; ++b) {
        // Each block gets a radius of 0 to 149 and an angle of 0 to 359.
        radius_.push_back(randomBelow(150));
        angle_.push_back(randomBelow(360));
    }
}

QPoint Swirl::blockPosition(int column, int row, int i) const
{
    const int b = row * kColumns + column;
    // The reach shrinks linearly from the full radius at step 0 to zero at kLastStep, where every
    // block sits at its place in the grid.
    const double reach = radius_[b] * (kLastStep - i) / double(kLastStep);
    return {roundHalfEven(kBlock * column + reach * cosDegrees(angle_[b])),
            roundHalfEven(kBlock * row + reach * sinDegrees(angle_[b]))};
}

void Swirl::frame(QImage& screen, const QImage& picture, int i)
{
    // Every call turns each block's angle by 10 degrees, wrapping at 360.
    for (int& a : angle_)
        a = (a + 10) % 360;
    screen.fill(Qt::black);
    QPainter p(&screen);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            p.drawImage(blockPosition(column, row, i), picture,
                        QRect(kBlock * column, kBlock * row, kBlock, kBlock));
}

void TilesPass(QImage& screen, const QImage& picture, int pass)
{
    constexpr int kTile = 80;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const int x = column * kTile, y = row * kTile;
            if (pass < 16) {
                const bool left = (pass + column + row) % 2 == 1;
                // For the first 16 passes the tiles take one of two source cells in a
                // checkerboard, and the choice flips with each pass.
                TranslucentBlit(screen, x, y, kTile, kTile, picture, left ? 0 : 240, 160, 222);
            } else {
                // From pass 16 on, each tile blends in the matching part of the picture.
                TranslucentBlit(screen, x, y, kTile, kTile, picture, x, y, 200);
            }
        }
}

} // namespace zem::screens
