// Thumbnails of the game's files for file managers: a puzzle (or the current puzzle of a puzzle
// set) as its unsolved grid with the clues, drawn by the engine, never showing the answer; a
// drawing as its picture. Every size is bounded, so any input ends quickly.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

namespace zem {

class PuzzleModel;

enum class ThumbnailKind { Unknown, Puzzle, PuzzleSet, Drawing };

// The kind of a file from its first bytes (a puzzle's signature, a set file's header), else
// from its name's last three characters ("mo3" for a drawing; drawings have no signature).
ThumbnailKind thumbnailKindOf(const QByteArray& head, const QString& path);

// Largest picture, in pixels, drawn before scaling down: puzzles whose clue areas and grid need
// more even at the smallest cell size get no thumbnail.
constexpr qint64 kThumbnailMaxPixels = 4096LL * 4096LL;
// Sizes a file manager may ask for (the freedesktop sizes go from 128 to 1024).
constexpr int kThumbnailMinSize = 16;
constexpr int kThumbnailMaxSize = 1024;

// The puzzle's clues and an empty grid, through the engine, scaled to fit size x size. A null
// image when the puzzle is too large to draw. The engine's pictures come from EnginePictures.
QImage puzzleThumbnail(const PuzzleModel& model, int size);
// A drawing file's picture (the colour picture when it has one), cells as square blocks scaled
// to fit size x size. A null image for bytes that are no drawing of a valid size.
QImage drawingThumbnail(const QByteArray& bytes, int size);

// Reads a file (at most the bytes its format can need) for the thumbnail; empty on failure.
using ThumbnailFileReader = std::function<QByteArray(const QString& path)>;
// The thumbnail of a file's bytes: a set file's current puzzle is read through `read`.
// A null image when the bytes are no file of the game or cannot be drawn.
QImage fileThumbnail(const QByteArray& bytes, const QString& path, int size, const ThumbnailFileReader& read);

} // namespace zem
