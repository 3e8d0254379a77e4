// The picture effects of the version window, as frames drawn from the splash picture onto the
// window's surface. Each effect is a sequence of steps; `frame` draws step i and `pause` is
// called after it (the window shows the frame there).
#pragma once

#include <QImage>

#include <functional>
#include <vector>

namespace zem::screens {

constexpr int kSplashWidth = 320;
constexpr int kSplashHeight = 240;

enum class SplashEffect { Interlace, Wave, Swirl, Tiles };

// The random choice of the version window: r (0 ... 29) = 0 Tiles, 1 ... 10 Interlace,
// 11 ... 20 Wave, 21 ... 29 Swirl with strength 5.
SplashEffect SplashEffectForDraw(int r);

// Interlace step i (0, 2, ... 320): even rows of the picture with their left edge at i - 320,
// odd rows at 320 - i, on black.
void InterlaceFrame(QImage& screen, const QImage& picture, int i);

// Wave: the horizontal shift of row y at step i (0 ... 79), rounded half to even.
int WaveShift(int y, int i);
void WaveFrame(QImage& screen, const QImage& picture, int i);

// Swirl: 65 x 49 blocks of 5 x 5 pixels, each with a radius 0 ... 149 and an angle 0 ... 359
// drawn from `randomBelow`; step by step every angle grows by 10 degrees and the blocks spiral
// in to their places, reached at step 50.
class Swirl {
public:
    static constexpr int kColumns = 65, kRows = 49, kBlock = 5;
    explicit Swirl(const std::function<int(int)>& randomBelow);
    // First step of strength s: 40 - 8 s (strength 0 is the fixed start, 40).
    static int firstStep(int strength) { return 40 - 8 * strength; }
    static constexpr int kLastStep = 50;
    // Advances every angle by 10 degrees and draws step i.
    void frame(QImage& screen, const QImage& picture, int i);
    // Where block (column, row) lands at step i with the current angles.
    QPoint blockPosition(int column, int row, int i) const;

private:
    std::vector<int> radius_, angle_;
};

// Tiles: pass p (0 ... 24) of the translucent blit over the 4 x 3 tiles of 80 x 80: passes
// 0 ... 15 blend each tile with the small picture at (0, 160) or (240, 160) of the source (by
// the parity of pass + tile column + tile row) at weight 222, passes 16 ... 24 with the tile's
// own place at weight 200.
constexpr int kTilePasses = 25;
void TilesPass(QImage& screen, const QImage& picture, int pass);

} // namespace zem::screens
