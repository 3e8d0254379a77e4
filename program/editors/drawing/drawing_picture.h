// The drawing editor's two pictures and what changes them: the black-and-white MonoGrid that
// defines the puzzle, the colour picture ColorGrid shown on completion, the edit clipboard,
// the range and fill tools, the one-step tool undo. Plain C++; the window paints what it says.
#pragma once

#include "solving/clue_derivation.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

// A rectangle of cells, corners included. normalised(): left <= right, top <= bottom.
struct CellRange {
    int left = 0, top = 0, right = 0, bottom = 0;
    CellRange normalised() const;
    int columns() const { return right - left + 1; }
    int rows() const { return bottom - top + 1; }
};

// The range tools' shapes, one pixel per cell, on a width x height scratch (true = black).
class FillScratch {
public:
    void reset(int width, int height); // all white
    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int c, int r) const { return c >= 0 && r >= 0 && c < width_ && r < height_ && pixels_[idx(c, r)]; }
    void set(int c, int r);

    // Rectangle outline / filled rectangle between two corner cells (any order).
    void box(const CellRange& range);
    void filledBox(const CellRange& range);
    // The line primitive: from (c0, r0) towards (c1, r1), the end point left out.
    void line(int c0, int r0, int c1, int r1);
    // Line both ways: start to end, end to start, plus the start cell; both ends included.
    void lineBothWays(const CellRange& range);
    // One-pixel outline of the ellipse inscribed in the normalised range (a single cell for
    // a one-cell range).
    void ellipse(const CellRange& range);

private:
    size_t idx(int c, int r) const { return size_t(r) * size_t(width_) + size_t(c); }
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

// Cells of the 4-connected region of equal values around (c, r) in a width x height block
// read through value(c, r); true where the region is. Diagonal contacts do not connect.
std::vector<uint8_t> regionAround(int width, int height, int c, int r, const std::function<int(int, int)>& value);

struct EditClipboard {
    int rows = 0, columns = 0;
    std::vector<int16_t> cells; // rows x columns, row-major
    bool full = false;
};

enum class DrawingTool { Pen = 0, Edit, Box, FilledBox, Line, Ellipse, Fill, Eyedropper };

class DrawingPicture {
public:
    static constexpr int kStride = kPictureStride; // 104
    static constexpr int kCells = kStride * kStride;

    DrawingPicture();

    int width() const { return width_; }
    int height() const { return height_; }
    // The shown size; cells outside keep their values.
    void setSize(int width, int height);

    // Both pictures all white (New puzzle, before a drawing file is read).
    void clear();

    int16_t* monoData() { return mono_.data(); }
    const int16_t* monoData() const { return mono_.data(); }
    int16_t* colorData() { return color_.data(); }
    const int16_t* colorData() const { return color_.data(); }
    int16_t mono(int c, int r) const { return mono_[size_t(r) * kStride + size_t(c)]; }
    int16_t color(int c, int r) const { return color_[size_t(r) * kStride + size_t(c)]; }
    bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < width_ && r < height_; }

    // The pen: a cell takes -1 (black) or 0 (white); false when it already had that value.
    bool setMono(int c, int r, int16_t value);
    // Colour painting: false when the cell already had that index.
    bool setColor(int c, int r, int16_t index);

    // All 104 x 104 cells: non-zero becomes 0, zero becomes -1 (what the engine's cRev does).
    void invert();

    // Edit tool. Cut and copy replace the clipboard; cut whitens the range. Paste and merge
    // paste write the range from the clipboard; cells beyond its extent become white.
    void copy(const CellRange& range, EditClipboard& clip) const;
    void cut(const CellRange& range, EditClipboard& clip);
    void paste(const CellRange& range, const EditClipboard& clip);
    void mergePaste(const CellRange& range, const EditClipboard& clip);

    // Range tools 2 ... 5: draws the shape on the scratch and writes the black pixels of the
    // normalised range as black (left button) or white. True when a cell changed.
    bool applyRangeTool(DrawingTool tool, const CellRange& range, bool leftButton, FillScratch& scratch);
    // Fill in black-and-white mode: left fills the white region around (c, r) with black, any
    // other button the black region with white. True when a cell changed.
    bool fillMono(int c, int r, bool leftButton);
    // Fill in colour mode: the region of the cell's colour takes `index`.
    bool fillColor(int c, int r, int16_t index);

    // Entering colour mode: when no shown ColorGrid cell is set, black cells become colour 1.
    bool seedColorsFromMono();
    // Overlay: shown black cells take `index`; with `clearing`, shown white cells lose their colour.
    bool overlay(int16_t index, bool clearing);

    // Counts for the information message.
    int blackCount() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<int16_t> mono_;
    std::vector<int16_t> color_;
};

// One copy of both pictures taken before a tool operation, and the caption of its undo entry.
class ToolUndo {
public:
    // The snapshot: `name` empty or "ツール作業" makes undo unavailable.
    void snapshot(const DrawingPicture& picture, const QString& name);
    // Puts the copy back; false when nothing to undo. Takes the "ツール作業" snapshot after.
    bool undo(DrawingPicture& picture);
    void makeUnavailable() { available_ = false; }
    bool available() const { return available_; }
    QString caption() const { return caption_; }

    static QString nameFor(DrawingTool tool); // "箱", "箱塗りつぶし", "直線", "楕円", "塗りつぶし"

private:
    std::vector<int16_t> mono_, color_;
    QString caption_ = QCoreApplication::translate("DrawingEditor", "ツール作業　元に戻す(&U)");
    bool available_ = false;
};

// The information message's text.
QString drawingInformationText(const DrawingPicture& picture);

} // namespace zem
