// Drawing files (".mo3"): both 104 x 104 pictures of the drawing editor at full size with the
// puzzle's texts, level and contest expiry. Little-endian, no signature; the kind is told by the
// last three characters of the path.
#pragma once

#include "puzzle/file_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace zem {

constexpr int kDrawingStride = 104;
constexpr int kDrawingCells = kDrawingStride * kDrawingStride;
constexpr int kDrawingMinSize = 10;
constexpr int kDrawingMaxSize = 100;

// True when the path's last three characters, in any case, are "mo3".
bool isDrawingPath(const QString& path);

// Everything a drawing file holds.
struct DrawingFileData {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int16_t> mono = std::vector<int16_t>(kDrawingCells, 0);  // -1 black, 0 white
    std::vector<int16_t> color = std::vector<int16_t>(kDrawingCells, 0); // palette index 0 ... 15
    QString hintComment, answerComment, authorName, contestPass;
    int16_t makerFlag = -1; // -1 made in the drawing editor, 0 exported from a finished puzzle
    int32_t level = 0;
    double contestExpiry = 0;

    bool sizeValid() const
    {
        return width >= kDrawingMinSize && width <= kDrawingMaxSize && height >= kDrawingMinSize &&
               height <= kDrawingMaxSize;
    }
};

QByteArray EncodeDrawing(const DrawingFileData& d);
// False when the data ends before the last field. Picture values outside their ranges are read
// as white (mono) or colour 0, so a damaged file cannot reach the painters with them; a level
// outside 0 ... 5 as 0, any non-zero maker flag as -1, an expiry that is not a date as 0.
bool ParseDrawing(QByteArrayView bytes, DrawingFileData& out);

// Writes the drawing whole: a failed write is reported (FileErrorReport) and leaves any earlier
// file unchanged. A path not ending in "mo3" returns false without writing or reporting.
bool WriteDrawing(const DrawingFileData& d, const QString& path);
// Reads a drawing file; a failure (unreadable, cut short) is reported and `out` is untouched.
// A path not ending in "mo3" returns false without reading or reporting.
bool ReadDrawing(const QString& path, DrawingFileData& out);

} // namespace zem
