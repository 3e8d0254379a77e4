// Layout arithmetic of printing, free of widgets and printers: the scale taken from the printer
// font, the page in twips, the preview's lines and its does-not-fit test, the drag of the
// preview, and the printout as a list of boxes, texts and lines in twips.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zem {

class PuzzleModel;

constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;

// What gets printed: the puzzle's shape, clues and comment, and a copy of the cells taken when
// the print command starts (later play does not change the printout).
struct PrintPuzzle {
    int width = 0;
    int height = 0;
    int rowClueDepth = 0;
    int columnClueDepth = 0;
    std::vector<int16_t> rowClues;    // rowClueDepth x height, slot-major (as the model)
    std::vector<int16_t> columnClues; // columnClueDepth x width, slot-major
    std::vector<int16_t> cells;       // height x width, row-major
    QString comment;

    static PrintPuzzle fromModel(const PuzzleModel& model);
    int rowClue(int slot, int r) const { return rowClues[size_t(slot) * size_t(height) + size_t(r)]; }
    int columnClue(int slot, int c) const { return columnClues[size_t(slot) * size_t(width) + size_t(c)]; }
    // Number of clues of a line: the slots before the first 0 (lists are packed towards slot 0).
    int rowClueCount(int r) const;
    int columnClueCount(int c) const;
};

// The scale set by the printer font: w = width of the full-width "８" in twips,
// inset r = 0.1 w and preview pitch g = 1.2 w rounded to whole twips, printed pitch a = w + 2r.
struct PrintMetrics {
    int digitWidth = 0; // w
    int inset = 0;      // r
    int previewPitch = 0; // g
    int pitch = 0;      // a

    static PrintMetrics fromDigitWidth(double twips);
};

// The page of the chosen printer, in twips: the whole sheet and the printable area on it, both
// in the orientation the printer prints (a landscape page is wider than high).
struct PageGeometry {
    QSize page;       // whole sheet
    QRect printable;  // printable area; its top-left corner is the printer's physical offset
    bool landscape = false;

    bool isValid() const { return page.width() > 0 && page.height() > 0 && !printable.isEmpty(); }
    // A4 with 10 mm margins: used when the printer cannot report its page.
    static PageGeometry fallback(bool landscape);
};

// The preview box's picture, in the box's own twips: the box stands for the whole sheet
// (portrait), or the sheet turned a quarter turn clockwise (landscape), so it is always upright.
struct PreviewPicture {
    QSize box;                   // box size in twips (page width x height, or turned)
    QRect printable;             // printable area in box twips
    std::vector<QLine> lines;    // the puzzle's thick lines in box twips
    bool doesNotFit = false;
};

// Where the puzzle's top-left corner lies on the page, measured from the printable area's
// top-left corner, for an offset dragged in the preview: landscape turns (ox, oy) into (oy, -ox).
QPoint PageOffset(QPoint dragged, bool landscape);

// Size of the puzzle (clue areas and grid) at pitch `pitch`, in twips.
QSize PuzzleExtent(const PrintPuzzle& puzzle, int pitch);

// True when the puzzle at pitch g and the dragged offset does not lie wholly inside the
// printable area of the page (in either orientation).
bool DoesNotFit(const PrintPuzzle& puzzle, int previewPitch, const PageGeometry& page, QPoint dragged);

// The preview: printable area, the thick lines (every fifth grid line from the first, while not
// past the last) and the does-not-fit flag.
PreviewPicture BuildPreview(const PrintPuzzle& puzzle, int previewPitch, const PageGeometry& page, QPoint dragged);

// Dragging on the preview: a press starts; the first move only records its position, each
// further move gives the distance since the previous one; a release ends.
class PreviewDrag {
public:
    void press() { active_ = true; last_.reset(); }
    // Position in box twips; returns how far the offset moves.
    QPoint moveTo(QPoint boxTwips);
    void release() { active_ = false; last_.reset(); }
    bool active() const { return active_; }

private:
    bool active_ = false;
    std::optional<QPoint> last_;
};

// ---- the printout

struct PrintText {
    QPoint topLeft; // twips, the top of the text line
    QString text;
    bool comment = false; // the hint comment, wrapped to the printable width
};

enum class PrintLineStyle { Dotted, Thin, Thick };

struct PrintLine {
    QLine line; // twips
    PrintLineStyle style = PrintLineStyle::Thin;
};

// Everything printed, in twips relative to the puzzle's top-left corner (the page offset is
// applied when painting). Boxes are dark grey RGB(64, 64, 64), filled without outline.
struct Printout {
    std::vector<QRect> boxes;
    std::vector<PrintText> texts;
    std::vector<PrintLine> lines;
    double clueScale = 1.0; // clue digits at this multiple of the printer font (print to fit)
};

struct PrintOptions {
    bool cellStates = false; // black cells as dark grey boxes
    bool comment = true;     // the hint comment below the grid
    // The metrics multiplied by this (print to fit): pitch and inset in whole twips, clue digits
    // in proportion; the comment keeps the printer font's size.
    double scale = 1.0;
};

// Print to fit: the puzzle scaled to fill the printable area's width or height and centred on
// it, with the comment (printed at the font's own size) below it inside the area too.
struct FitLayout {
    int pitch = 0;      // the scaled cell pitch, whole twips
    double scale = 1.0; // pitch / the unscaled pitch
    QPoint pageOffset;  // the puzzle's top-left corner from the printable area's
};
// `commentHeight(wrapWidth)`: the comment's height wrapped at that width in twips (0 for no
// comment); the comment wraps at the printable width less the left margin, as it prints.
FitLayout FitToPrintable(const PrintPuzzle& puzzle, const PrintMetrics& metrics, QSize printable,
                         const std::function<int(int wrapWidth)>& commentHeight);

// A clue as printed: 0 ... 9 one full-width digit, larger values their half-width digits.
QString ClueText(int value);

Printout BuildPrintout(const PrintPuzzle& puzzle, const PrintMetrics& metrics, const PrintOptions& options);

// A printout larger than the printable area goes on further sheets, each carrying the next
// printable-area-sized part to the right and below, so that a big puzzle can be put together.
struct PrintSheet {
    QPoint shift; // where the sheet's printable area starts, in twips from the first sheet's
    QRect clip;   // what the sheet prints, in the same coordinates
};

// The sheets for a printout placed at `pageOffset`; `commentSize` is the size the comment
// takes (empty without one). Sheets that would stay blank are left out; there is at least one.
// Whatever lies left of or above the first sheet's printable area stays on the first sheet.
std::vector<PrintSheet> PrintSheets(const Printout& printout, QPoint pageOffset, QSize printable, QSize commentSize);

// The state of one print dialog: the puzzle copy, the scale, the page and the dragged offset.
class PrintPlacement {
public:
    explicit PrintPlacement(PrintPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    const PrintPuzzle& puzzle() const { return puzzle_; }
    const PrintMetrics& metrics() const { return metrics_; }
    void setMetrics(const PrintMetrics& m) { metrics_ = m; }
    const PageGeometry& page() const { return page_; }
    void setPage(const PageGeometry& g) { page_ = g; }

    // The offset as dragged in the preview (twips); a double click puts it back to (0, 0).
    QPoint offset() const { return offset_; }
    void setOffset(QPoint o) { offset_ = o; }
    void moveBy(QPoint delta) { offset_ += delta; }
    void resetOffset() { offset_ = {}; }

    // Print to fit on or off; while on, the dragged offset is kept but not used.
    // `commentHeight` as for FitToPrintable (empty: no comment is printed).
    void setFit(bool on, std::function<int(int)> commentHeight = {})
    {
        fit_ = on;
        commentHeight_ = std::move(commentHeight);
    }
    bool fit() const { return fit_; }
    FitLayout fitLayout() const
    {
        return FitToPrintable(puzzle_, metrics_, page_.printable.size(), commentHeight_);
    }

    // The preview: the thick lines at the preview pitch; fitted, the lines at the printed
    // pitch where the puzzle prints.
    PreviewPicture preview() const;
    bool doesNotFit() const { return !fit_ && DoesNotFit(puzzle_, metrics_.previewPitch, page_, offset_); }
    // Whether printing on `sheets` sheets warns that the puzzle does not fit: not when further
    // sheets carry all of it (it only runs past the right or bottom edge of the first sheet).
    bool warnsDoesNotFit(int sheets) const
    {
        const QPoint at = pageOffset();
        return doesNotFit() && (sheets <= 1 || at.x() < 0 || at.y() < 0);
    }
    // The offset on the printed page.
    QPoint pageOffset() const { return fit_ ? fitLayout().pageOffset : PageOffset(offset_, page_.landscape); }
    Printout printout(PrintOptions options) const
    {
        if (fit_)
            options.scale = fitLayout().scale;
        return BuildPrintout(puzzle_, metrics_, options);
    }

private:
    bool fit_ = false;
    std::function<int(int)> commentHeight_;
    PrintPuzzle puzzle_;
    PrintMetrics metrics_ = PrintMetrics::fromDigitWidth(9 * kTwipsPerPoint);
    PageGeometry page_ = PageGeometry::fallback(false);
    QPoint offset_;
};

} // namespace zem
