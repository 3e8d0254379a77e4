/*
 * Turns a puzzle copy, the printer's digit width and its page into drawing data in twips.
 * PrintPuzzle::fromModel copies the puzzle, PrintMetrics sets the pitches, and PageGeometry gives
 * the sheet, with an A4 page when none is known. PrintPlacement::preview passes these to
 * BuildPreview, using the dragged offset or, while fitted, the offset and pitch from
 * FitToPrintable. PrintPlacement::printout sends the same data to BuildPrintout, and PrintSheets
 * cuts that printout into printable-area-sized sheets.
 */
#include "printing/print_layout.h"

#include "puzzle/puzzle_model.h"
#include "sets/set_english.h"

#include <algorithm>
#include <cmath>

namespace zem {

PrintPuzzle PrintPuzzle::fromModel(const PuzzleModel& model)
{
    PrintPuzzle p;
    p.width = model.width;
    p.height = model.height;
    p.rowClueDepth = model.rowClueDepth;
    p.columnClueDepth = model.columnClueDepth;
    p.rowClues = model.rowClues;
    p.columnClues = model.columnClues;
    p.cells = model.cellGrid;
    p.comment = ShownHint(model);
    return p;
}

int PrintPuzzle::rowClueCount(int r) const
{
    int n = 0;
    // Counting stops at the first 0 or at the depth: with depth 3 and slots 2, 1, 0 the count is
    // 2, and a line whose slot 0 holds 0 counts none.
    while (n < rowClueDepth && rowClue(n, r) != 0)
        ++n;
    return n;
}

int PrintPuzzle::columnClueCount(int c) const
{
    int n = 0;
    while (n < columnClueDepth && columnClue(n, c) != 0)
        ++n;
    return n;
}

PrintMetrics PrintMetrics::fromDigitWidth(double twips)
{
    PrintMetrics m;
    // Each value is rounded on its own, so the pitch and the preview pitch can differ: 175 twips
    // gives inset lround(17.5) = 18, preview pitch 210 and pitch 175 + 36 = 211.
    m.digitWidth = int(std::lround(twips));
    m.inset = int(std::lround(0.1 * twips));
    m.previewPitch = int(std::lround(1.2 * twips));
    m.pitch = m.digitWidth + 2 * m.inset;
    return m;
}

PageGeometry PageGeometry::fallback(bool landscape)
{
    // 210 x 297 mm and 10 mm margins, in twips (1 mm = 1440 / 25.4 twips).
    const int shortSide = 11906, longSide = 16838, margin = 567;
    PageGeometry g;
    g.landscape = landscape;
    g.page = landscape ? QSize(longSide, shortSide) : QSize(shortSide, longSide);
    // The margin is taken off every side: portrait gives a printable area of 10772 x 15704 twips
    // at (567, 567).
    g.printable = QRect(margin, margin, g.page.width() - 2 * margin, g.page.height() - 2 * margin);
    return g;
}

QPoint PageOffset(QPoint dragged, bool landscape)
{
    // The inverse of the preview's turn, where page (x, y) shows at box (pageHeight - y, x). A box
    // drag of (100, 50) therefore moves the page offset by (50, -100).
    return landscape ? QPoint(dragged.y(), -dragged.x()) : dragged;
}

QSize PuzzleExtent(const PrintPuzzle& puzzle, int pitch)
{
    // Counts the clue slots as cells too: a 10 x 10 grid with three slots on each side at pitch
    // 216 is 13 * 216 = 2808 twips each way.
    return QSize((puzzle.rowClueDepth + puzzle.width) * pitch, (puzzle.columnClueDepth + puzzle.height) * pitch);
}

bool DoesNotFit(const PrintPuzzle& puzzle, int previewPitch, const PageGeometry& page, QPoint dragged)
{
    // The offset is measured from the printable area's corner, so only the area's size is
    // compared, and a puzzle that ends exactly on its far edge still fits.
    const QPoint at = PageOffset(dragged, page.landscape);
    const QSize extent = PuzzleExtent(puzzle, previewPitch);
    return at.x() < 0 || at.y() < 0 || at.x() + extent.width() > page.printable.width() ||
           at.y() + extent.height() > page.printable.height();
}

PreviewPicture BuildPreview(const PrintPuzzle& puzzle, int g, const PageGeometry& page, QPoint dragged)
{
    PreviewPicture pic;
    pic.doesNotFit = DoesNotFit(puzzle, g, page, dragged);

    // The thick lines on the page, in page twips.
    const QPoint origin = page.printable.topLeft() + PageOffset(dragged, page.landscape);
    const QSize extent = PuzzleExtent(puzzle, g);
    std::vector<QLine> onPage;
    // A line is drawn at every fifth grid row while 5k is at most the height. A height of 12 gives
    // lines at rows 0, 5 and 10 and none at the bottom edge, and each line runs across the clue
    // area too.
    for (int k = 0; 5 * k <= puzzle.height; ++k) {
        const int y = origin.y() + (puzzle.columnClueDepth + 5 * k) * g;
        onPage.emplace_back(origin.x(), y, origin.x() + extent.width(), y);
    }
    for (int k = 0; 5 * k <= puzzle.width; ++k) {
        const int x = origin.x() + (puzzle.rowClueDepth + 5 * k) * g;
        onPage.emplace_back(x, origin.y(), x, origin.y() + extent.height());
    }

    // Upright pages show as they are; only landscape needs the turn below.
    if (!page.landscape) {
        pic.box = page.page;
        pic.printable = page.printable;
        pic.lines = std::move(onPage);
        return pic;
    }
    // Turned a quarter turn clockwise: page (x, y) shows at box (pageHeight - y, x).
    const int pageHeight = page.page.height();
    auto turn = [pageHeight](QPoint p) { return QPoint(pageHeight - p.y(), p.x()); };
    pic.box = QSize(page.page.height(), page.page.width());
    const QRect& pr = page.printable;
    // The printable area's bottom on the page becomes its left side in the box. The A4 landscape
    // fallback (567, 567, 15704, 10772) shows as (11906 - 11339 = 567, 567, 10772, 15704).
    pic.printable = QRect(pageHeight - (pr.top() + pr.height()), pr.left(), pr.height(), pr.width());
    pic.lines.reserve(onPage.size());
    for (const QLine& l : onPage)
        pic.lines.emplace_back(turn(l.p1()), turn(l.p2()));
    return pic;
}

QPoint PreviewDrag::moveTo(QPoint boxTwips)
{
    if (!active_)
        return {};
    // The first move after a press only records its position, so the offset does not jump by the
    // distance from the press point.
    if (!last_) {
        last_ = boxTwips;
        return {};
    }
    const QPoint delta = boxTwips - *last_;
    last_ = boxTwips;
    return delta;
}

QString ClueText(int value)
{
    // U+FF10 is the full-width zero, so 0 to 9 map to one full-width digit each. Other values,
    // negatives included, use ordinary digits.
    if (value >= 0 && value <= 9)
        return QString(QChar(char16_t(0xFF10 + value)));
    return QString::number(value);
}

Printout BuildPrintout(const PrintPuzzle& puzzle, const PrintMetrics& metrics, const PrintOptions& options)
{
    Printout out;
    // A scale of 0 or below, or exactly 1, prints at the metrics as they are. When scaled, the
    // pitch never drops below 1 twip, and clueScale follows the rounded pitch: pitch 216 at 0.5
    // gives a = 108, r = 9 and clueScale 0.5.
    const bool scaled = options.scale > 0 && options.scale != 1.0;
    const int a = scaled ? std::max(1, int(std::lround(metrics.pitch * options.scale))) : metrics.pitch;
    const int r = scaled ? int(std::lround(metrics.inset * options.scale)) : metrics.inset;
    out.clueScale = scaled && metrics.pitch > 0 ? double(a) / metrics.pitch : 1.0;
    const int rcd = puzzle.rowClueDepth, ccd = puzzle.columnClueDepth;
    const int right = (rcd + puzzle.width) * a;
    const int bottom = (ccd + puzzle.height) * a;

    if (options.cellStates) {
        for (int row = 0; row < puzzle.height; ++row)
            for (int col = 0; col < puzzle.width; ++col)
                if (puzzle.cells[size_t(row) * size_t(puzzle.width) + size_t(col)] == Cell::Black)
                    out.boxes.emplace_back((rcd + col) * a, (ccd + row) * a, a, a);
    }

    // Clues aligned to the grid; a line without clues shows "０" next to the grid.
    for (int row = 0; row < puzzle.height; ++row) {
        const int n = puzzle.rowClueCount(row);
        // Clues are aligned right against the grid. With three slots and two clues, slot k goes to
        // column 3 - 2 + k, that is columns 1 and 2, and an empty line's "０" goes into column 2.
        const int y = r + (ccd + row) * a;
        if (n == 0)
            out.texts.push_back({QPoint(r + (rcd - 1) * a, y), ClueText(0)});
        for (int k = 0; k < n; ++k)
            out.texts.push_back({QPoint(r + (rcd - n + k) * a, y), ClueText(puzzle.rowClue(k, row))});
    }
    for (int col = 0; col < puzzle.width; ++col) {
        const int n = puzzle.columnClueCount(col);
        const int x = r + (rcd + col) * a;
        if (n == 0)
            out.texts.push_back({QPoint(x, r + (ccd - 1) * a), ClueText(0)});
        for (int k = 0; k < n; ++k)
            out.texts.push_back({QPoint(x, r + (ccd - n + k) * a), ClueText(puzzle.columnClue(k, col))});
    }

    // Dotted lines between the clue slots.
    for (int i = 0; i < ccd; ++i)
        out.lines.push_back({QLine(rcd * a, i * a, right, i * a), PrintLineStyle::Dotted});
    // The dotted lines lie only within each clue area. The line at the grid's own edge is left to
    // the grid loops, which draw it thick.
    for (int i = 0; i < rcd; ++i)
        out.lines.push_back({QLine(i * a, ccd * a, i * a, bottom), PrintLineStyle::Dotted});
    // Grid lines over the whole puzzle; every fifth from the grid's first is thick.
    for (int i = ccd; i <= ccd + puzzle.height; ++i)
        out.lines.push_back({QLine(0, i * a, right, i * a),
                             (i - ccd) % 5 == 0 ? PrintLineStyle::Thick : PrintLineStyle::Thin});
    // Grid lines start at 0, so they also cross the clue areas. The last one is thick only when
    // the width is a multiple of 5.
    for (int i = rcd; i <= rcd + puzzle.width; ++i)
        out.lines.push_back({QLine(i * a, 0, i * a, bottom),
                             (i - rcd) % 5 == 0 ? PrintLineStyle::Thick : PrintLineStyle::Thin});

    if (options.comment && !puzzle.comment.isEmpty()) {
        // Line breaks typed in a Windows-style text box arrive as CR LF (or a lone CR).
        QString comment = puzzle.comment;
        comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Set half a pitch below the grid; the comment flag makes the painter wrap it.
        out.texts.push_back({QPoint(0, bottom + a / 2), comment, true});
    }
    return out;
}

FitLayout FitToPrintable(const PrintPuzzle& puzzle, const PrintMetrics& metrics, QSize printable,
                         const std::function<int(int)>& commentHeight)
{
    FitLayout fit;
    const int a = metrics.pitch;
    const int columns = puzzle.rowClueDepth + puzzle.width, rows = puzzle.columnClueDepth + puzzle.height;
    const int pw = printable.width(), ph = printable.height();
    // For an empty puzzle or an empty area, the unscaled pitch is returned with scale 1 and a zero
    // offset.
    if (a <= 0 || columns <= 0 || rows <= 0 || pw <= 0 || ph <= 0) {
        fit.pitch = a;
        return fit;
    }
    // A negative height is treated as 0, and the wrap width never falls below 1.
    auto heightAt = [&](int wrap) { return commentHeight ? std::max(0, commentHeight(std::max(wrap, 1))) : 0; };
    // The comment wraps at the printable width less the left margin, which depends on the pitch:
    // a few rounds settle it (a narrower wrap only makes the comment taller, the pitch smaller).
    int comment = heightAt(pw);
    int pitch = 1;
    // At most four rounds. Each round takes the smaller of the two pitches that fit, keeps rows +
    // 0.5 pitches and the comment within the height, then wraps again at the width left after
    // centring. It ends once that wrap is no taller. For example, width 10000 over 20 columns and
    // height 15000 over 20 rows with no comment give pitch 500.
    for (int round = 0; round < 4; ++round) {
        // Below the grid: half a pitch of space, then the comment.
        const double byWidth = double(pw) / columns;
        const double byHeight = comment > 0 ? (ph - comment) / (rows + 0.5) : double(ph) / rows;
        pitch = std::max(1, int(std::floor(std::min(byWidth, byHeight))));
        const int left = (pw - columns * pitch) / 2;
        const int wider = heightAt(pw - left);
        if (wider <= comment)
            break;
        comment = wider;
    }
    // The full height is used to centre vertically, but the offset is clamped at 0 so the top
    // never starts above the area.
    const int total = rows * pitch + (comment > 0 ? pitch / 2 + comment : 0);
    fit.pitch = pitch;
    // Scale against the unscaled pitch: 500 / 216 is about 2.31. BuildPrintout later rounds the
    // pitch and inset at this scale.
    fit.scale = double(pitch) / a;
    fit.pageOffset = QPoint((pw - columns * pitch) / 2, std::max(0, (ph - total) / 2));
    return fit;
}

PreviewPicture PrintPlacement::preview() const
{
    if (!fit_)
        return BuildPreview(puzzle_, metrics_.previewPitch, page_, offset_);
    const FitLayout f = fitLayout();
    // The dragged offset that lands on the fitted page offset (landscape turns it back).
    const QPoint p = f.pageOffset;
    // For landscape, page (px, py) goes in as dragged (-py, px), which PageOffset turns back into
    // (px, py).
    PreviewPicture picture = BuildPreview(puzzle_, f.pitch, page_, page_.landscape ? QPoint(-p.y(), p.x()) : p);
    picture.doesNotFit = false; // fitted to the printable area by construction
    return picture;
}

std::vector<PrintSheet> PrintSheets(const Printout& printout, QPoint pageOffset, QSize printable, QSize commentSize)
{
    // What the printout covers, in printable-area coordinates, and how far it reaches (a line
    // lying on the printable area's far edge still counts as inside, as in the fit test).
    std::vector<QRect> parts;
    // Starting at 1 keeps the sheet counts at 1 or more even for an empty printout.
    int right = 1, bottom = 1;
    auto add = [&](QRect r, int farX, int farY) {
        parts.push_back(r.translated(pageOffset));
        right = std::max(right, farX + pageOffset.x());
        bottom = std::max(bottom, farY + pageOffset.y());
    };
    for (const PrintLine& l : printout.lines) {
        const QRect r = QRect(l.line.p1(), l.line.p2()).normalized();
        // A line's far end is its larger coordinate. One ending exactly at the printable width
        // gives right == w, which is still a single column.
        add(r, std::max(l.line.x1(), l.line.x2()), std::max(l.line.y1(), l.line.y2()));
    }
    for (const QRect& b : printout.boxes)
        add(b, b.left() + b.width(), b.top() + b.height());
    for (const PrintText& t : printout.texts)
        if (t.comment && !commentSize.isEmpty())
            add(QRect(t.topLeft, commentSize), t.topLeft.x() + commentSize.width(), t.topLeft.y() + commentSize.height());
    const int w = std::max(1, printable.width()), h = std::max(1, printable.height());
    // Rounding-up division: a reach of 25000 over a width of 10772 gives 3 columns.
    const int columns = std::max(1, (right + w - 1) / w), rows = std::max(1, (bottom + h - 1) / h);
    constexpr int kFar = 1 << 28;

    std::vector<PrintSheet> sheets;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const QPoint shift(i * w, j * h);
            // Clips on the outer sheets stretch to kFar, so parts left of or above the first sheet
            // print on the first row or column, and parts past the reach print on the last.
            const int left = i == 0 ? -kFar : shift.x(), top = j == 0 ? -kFar : shift.y();
            const int rightEdge = i == columns - 1 ? kFar : shift.x() + w;
            const int bottomEdge = j == rows - 1 ? kFar : shift.y() + h;
            // QRect's corner-point constructor includes both corners, hence the -1 on the far
            // edges.
            const QRect clip(QPoint(left, top), QPoint(rightEdge - 1, bottomEdge - 1));
            const bool used = std::any_of(parts.begin(), parts.end(), [&](const QRect& r) { return r.intersects(clip); });
            // Sheets that no part touches are skipped, but the first sheet is always kept.
            if (used || (i == 0 && j == 0))
                sheets.push_back({shift, clip});
        }
    }
    return sheets;
}

} // namespace zem
