// The editor's quality bar for the bundled puzzles, where a number can check it: the figures of
// one picture (fill, blank and full lines, stray cells, mirror symmetry), the grade band its set
// declares, the order of a set, and what must differ across the collection (subjects, outlines)
// and what it must carry (colour pictures). The content test and the set review tool both use it.
#pragma once

#include "picture_source.h"

#include <QStringList>

namespace zem::content {

struct PictureFigures {
    double fill = 0.0;       // share of black cells
    int lines = 0;           // rows + columns
    int whiteLines = 0;      // lines without a black cell
    int blackLines = 0;      // lines all black
    int isolatedCells = 0;   // black cells without a black neighbour (of eight)
    bool mirrorSymmetric = false; // equal to its left-right mirror image
};

PictureFigures MeasurePicture(const SourcePicture& picture);

// The limits of the bar.
constexpr double kMinFill = 0.25, kMaxFill = 0.60; // 5 x 5 pictures excepted
constexpr double kMaxWhiteLineShare = 0.10;
constexpr int kMaxBlackLines = 2;
constexpr int kMaxIsolatedCells = 2;               // an eye, a star
constexpr double kMaxOutlineOverlap = 0.70;
constexpr int kOutlineSize = 32;                   // the common size outlines are compared at
constexpr double kMinColourShare = 1.0 / 3.0;

// What is wrong with one picture against the bar and its set's band (empty: nothing).
QStringList PictureProblems(const SourcePicture& picture, const SetBand& band);
// The set as a whole: its pictures' problems, their order (level, then rounds, then size), the
// number needing trials and the share of mirror-symmetric pictures.
QStringList SetProblems(const SourceSet& set);
// Across the sets held to the bar: no answer twice, no two outlines overlapping 70 % or more
// (5 x 5 pictures excepted), and at least a third with a colour picture.
QStringList CollectionProblems(const std::vector<SourceSet>& sets);

// Overlap (intersection over union) of the two pictures' filled outlines, both scaled to
// kOutlineSize x kOutlineSize.
double OutlineOverlap(const SourcePicture& a, const SourcePicture& b);

} // namespace zem::content
