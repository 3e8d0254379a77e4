// Pictures of the records dialogs: the 50 player icons (resource/PlayerIcon.bmp) and the
// hall-of-fame figures (resource/StarFigure.bmp), both read from the data folder once and kept
// as pictures whose transparency comes from their masks.
//
// Callers that paint icons (the puzzle list, the player dialogs) call RecordsArt::instance()
// when they are created, so that the files are read then and never inside a paint handler.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>

class QPainter;

namespace zem {

class RecordsArt {
public:
    static const RecordsArt& instance();
    // Reads the pictures from another resource folder (tests, tools).
    static RecordsArt fromFolder(const QString& resourceFolder);

    // Icon k (0 ... 49), 16 x 16 with the mask as transparency; null outside the range or when
    // the picture is missing.
    QImage icon(int k) const;
    // Figure f (0 crown, 1 helmet, 2 turban), frame 0 or 1; 32 x 32 with transparency.
    QImage figure(int f, int frame) const;
    bool hasIcons() const { return !icons_.isNull(); }
    bool hasFigures() const { return !figures_.isNull(); }

private:
    QImage icons_;   // 160 x 80, transparent outside the shapes
    QImage figures_; // 192 x 32
};

// The sheets' layouts, as the generator writes them.
constexpr int kIconSize = 16;
constexpr int kIconMaskOffset = 80; // masks sit 80 pixels below the images
constexpr int kFigureSize = 32;
constexpr int kFigureMaskOffset = 32;

// A picture whose white-on-black mask lies `maskOffset` pixels below it, turned into one picture
// with transparency: covered where the mask is white. Equivalent to OR-ing the mask onto the
// background and AND-ing the image over it.
QImage MaskedPicture(const QImage& sheet, const QRect& cell, int maskOffset);

// Draws icon k stretched into `target` (smooth only when not an exact multiple of 16).
void DrawPlayerIcon(QPainter& p, const QRect& target, int k);

// ---- The puzzle list's solved marks

// The 16 x 16 place of player n (1 ... 4) in a puzzle-list row: 64, 48, 32 or 16 pixels plus 3
// from the row's right edge, centred vertically.
QRect SolvedPlayerPlace(const QRect& row, int playerNumber);
// Draws the four places of a row: the player's icon (from players()) where its bit is set in
// the puzzle's SolvedByMask, else an empty square in `emptyColour` (the skin background).
void DrawSolvedPlayers(QPainter& p, const QRect& row, uint16_t solvedByMask, const QColor& emptyColour);

} // namespace zem
