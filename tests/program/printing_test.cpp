// Printing: the layout arithmetic and printout plan, the preview with its drag and fit test,
// the dialog's questions and settings, and real PDF output read back with poppler's tools.
#include "printing/pdf_file.h"
#include "printing/print_dialog.h"
#include "printing/print_layout.h"
#include "printing/printer_output.h"

#include "playing_support.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle_factory.h"
#include "recording_presenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace zem {
namespace {

PrintPuzzle puzzleFrom(int width, int height, const test::Picture& black, const QString& comment = {})
{
    PuzzleModel m;
    test::loadPicture(m, width, height, black, comment);
    // The player's cells: the picture itself.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            m.cell(r, c) = black(r, c) ? Cell::Black : Cell::White;
    return PrintPuzzle::fromModel(m);
}

// 7 x 12 with a diagonal pattern: every row and column has clues.
PrintPuzzle twelveRows(const QString& comment = {})
{
    return puzzleFrom(7, 12, [](int r, int c) { return (r + c) % 3 == 0; }, comment);
}

const PrintMetrics kMetrics = PrintMetrics::fromDigitWidth(180); // IPAGothic at 9 points

// ---------------------------------------------------------------- layout and plan

TEST(PrintLayout, ScaleFollowsTheDigitWidth)
{
    EXPECT_EQ(kMetrics.digitWidth, 180);
    EXPECT_EQ(kMetrics.inset, 18);
    EXPECT_EQ(kMetrics.previewPitch, 216);
    EXPECT_EQ(kMetrics.pitch, 216);
    const PrintMetrics odd = PrintMetrics::fromDigitWidth(167.4); // r 17, g 201, a 167 + 34
    EXPECT_EQ(odd.inset, 17);
    EXPECT_EQ(odd.previewPitch, 201);
    EXPECT_EQ(odd.pitch, 201);
}

TEST(PrintLayout, CluesPrintFullWidthBelowTenAndHalfWidthAbove)
{
    const struct { int value; const char16_t* text; } cases[] = {
        {0, u"０"}, {7, u"７"}, {9, u"９"}, {10, u"10"}, {12, u"12"}, {99, u"99"}, {100, u"100"}};
    for (const auto& c : cases)
        EXPECT_EQ(ClueText(c.value), QString::fromUtf16(c.text)) << c.value;
}

TEST(PrintLayout, TwelveRowsHaveThickLinesAtZeroFiveAndTenAndAThinBottom)
{
    const PrintPuzzle p = twelveRows();
    const Printout out = BuildPrintout(p, kMetrics, {});
    const int a = kMetrics.pitch;
    std::vector<int> thickRows, thinRows;
    for (const PrintLine& l : out.lines) {
        if (l.line.y1() != l.line.y2() || l.style == PrintLineStyle::Dotted)
            continue;
        EXPECT_EQ(l.line.x1(), 0);
        EXPECT_EQ(l.line.x2(), (p.rowClueDepth + p.width) * a);
        const int row = l.line.y1() / a - p.columnClueDepth;
        (l.style == PrintLineStyle::Thick ? thickRows : thinRows).push_back(row);
    }
    EXPECT_EQ(thickRows, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(thinRows, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12}));
    // Dotted lines: one per clue row above the grid and one per clue column left of it.
    const auto dotted = std::count_if(out.lines.begin(), out.lines.end(),
                                      [](const PrintLine& l) { return l.style == PrintLineStyle::Dotted; });
    EXPECT_EQ(dotted, p.columnClueDepth + p.rowClueDepth);
}

TEST(PrintLayout, CluesSitAgainstTheGridAndEmptyLinesShowZero)
{
    // Row 0: 12 cells (clue 12); row 1: 3, gap, 2 (clues 3 2); row 2: nothing.
    const PrintPuzzle p = puzzleFrom(14, 3, [](int r, int c) {
        return (r == 0 && c < 12) || (r == 1 && (c < 3 || c == 5 || c == 6));
    });
    ASSERT_EQ(p.rowClueDepth, 2);
    const Printout out = BuildPrintout(p, kMetrics, {});
    const int a = 216, r = 18, top = p.columnClueDepth * a;
    auto textAt = [&](QPoint at) {
        for (const PrintText& t : out.texts)
            if (t.topLeft == at)
                return t.text;
        return QStringLiteral("(none)");
    };
    EXPECT_EQ(textAt(QPoint(r + a, r + top)), QStringLiteral("12"));
    EXPECT_EQ(textAt(QPoint(r, r + top + a)), QStringLiteral("３"));
    EXPECT_EQ(textAt(QPoint(r + a, r + top + a)), QStringLiteral("２"));
    EXPECT_EQ(textAt(QPoint(r + a, r + top + 2 * a)), QStringLiteral("０"));
    EXPECT_EQ(textAt(QPoint(r, r + top + 2 * a)), QStringLiteral("(none)"));
    // Column 13 is empty: "０" in the bottom clue cell.
    EXPECT_EQ(textAt(QPoint(r + (2 + 13) * a, r + (p.columnClueDepth - 1) * a)), QStringLiteral("０"));
}

TEST(PrintLayout, OptionsAddCellBoxesAndTheComment)
{
    const PrintPuzzle p = twelveRows(QStringLiteral("斜めの縞"));
    const int blacks = int(std::count(p.cells.begin(), p.cells.end(), Cell::Black));
    ASSERT_GT(blacks, 0);
    auto commentCount = [](const Printout& o) {
        return std::count_if(o.texts.begin(), o.texts.end(), [](const PrintText& t) { return t.comment; });
    };
    const Printout plain = BuildPrintout(p, kMetrics, {false, false});
    EXPECT_TRUE(plain.boxes.empty());
    EXPECT_EQ(commentCount(plain), 0);
    const Printout full = BuildPrintout(p, kMetrics, {true, true});
    EXPECT_EQ(int(full.boxes.size()), blacks);
    EXPECT_EQ(full.boxes.front(), QRect(p.rowClueDepth * 216, p.columnClueDepth * 216, 216, 216)); // cell (0, 0)
    ASSERT_EQ(commentCount(full), 1);
    const PrintText& comment = full.texts.back();
    EXPECT_EQ(comment.text, QStringLiteral("斜めの縞"));
    EXPECT_EQ(comment.topLeft, QPoint(0, (p.columnClueDepth + 12) * 216 + 108));
    // Line breaks typed as CR LF or CR print as line breaks.
    const PrintPuzzle twoLines = twelveRows(QStringLiteral("一行目\r\n二行目\r三行目"));
    EXPECT_EQ(BuildPrintout(twoLines, kMetrics, {false, true}).texts.back().text,
              QStringLiteral("一行目\n二行目\n三行目"));
}

TEST(PrintLayout, ABigPrintoutGoesOnFurtherSheetsWithoutBlankOnes)
{
    const PrintPuzzle p = puzzleFrom(40, 40, test::randomPicture(40, 3));
    const Printout out = BuildPrintout(p, kMetrics, {true, false});
    const QSize extent = PuzzleExtent(p, kMetrics.pitch);
    // Fits: one sheet, unclipped.
    const auto one = PrintSheets(out, QPoint(0, 0), extent, {});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].clip.contains(QRect(QPoint(-5000, -5000), extent + QSize(10000, 10000))));

    // Sheets of 1000 twips: the sheets lying wholly in the clue areas' empty top-left corner
    // (except the first) are left out.
    ASSERT_GT(p.rowClueDepth * 216, 2000);
    ASSERT_GT(p.columnClueDepth * 216, 2000);
    const auto sheets = PrintSheets(out, QPoint(0, 0), QSize(1000, 1000), {});
    const int columns = (extent.width() + 999) / 1000, rows = (extent.height() + 999) / 1000;
    const int blankColumns = p.rowClueDepth * 216 / 1000, blankRows = p.columnClueDepth * 216 / 1000;
    EXPECT_EQ(int(sheets.size()), columns * rows - (blankColumns * blankRows - 1));
    auto has = [&](QPoint shift) {
        return std::any_of(sheets.begin(), sheets.end(), [&](const PrintSheet& s) { return s.shift == shift; });
    };
    EXPECT_TRUE(has({0, 0}));
    EXPECT_FALSE(has({1000, 0}));
    EXPECT_FALSE(has({0, 1000}));
    EXPECT_FALSE(has({1000, 1000}));
    EXPECT_TRUE(has({blankColumns * 1000, 0}));
    EXPECT_TRUE(has({0, blankRows * 1000}));
    EXPECT_TRUE(has({(columns - 1) * 1000, (rows - 1) * 1000}));
    // Inner sheets print exactly their own part; the comment adds a row of sheets when it
    // runs past the last one.
    for (const PrintSheet& s : sheets) {
        if (s.shift.x() > 0 && s.shift.y() > 0 && s.shift.x() < (columns - 1) * 1000 && s.shift.y() < (rows - 1) * 1000) {
            EXPECT_EQ(s.clip, QRect(s.shift, QSize(1000, 1000)));
        }
    }
    const Printout withComment = BuildPrintout(puzzleFrom(40, 40, test::randomPicture(40, 3), QStringLiteral("注")),
                                               kMetrics, {true, true});
    const QSize tall(1000, (rows - 1) * 1000 + 1000 + 2000);
    const auto more = PrintSheets(withComment, QPoint(0, 0), QSize(1000, 1000), tall);
    EXPECT_GT(more.size(), sheets.size());
}

// ---------------------------------------------------------------- preview and fit

TEST(PrintPreview, DoesNotFitInEitherOrientation)
{
    const PrintPuzzle p = twelveRows(); // extent (rcd + 7) x (ccd + 12) cells of 216 twips
    const QSize extent = PuzzleExtent(p, 216);
    PageGeometry portrait;
    portrait.page = QSize(12000, 16000);
    portrait.printable = QRect(500, 400, 11000, 15000);
    PageGeometry landscape;
    landscape.landscape = true;
    landscape.page = QSize(16000, 12000);
    landscape.printable = QRect(400, 500, 15000, 11000);
    const int roomX = 11000 - extent.width(), roomY = 15000 - extent.height();
    const struct { const PageGeometry* page; QPoint dragged; bool expected; } cases[] = {
        {&portrait, {0, 0}, false},
        {&portrait, {roomX, roomY}, false},     // touching the printable area's far corner
        {&portrait, {-1, 0}, true},             // still on the sheet, left of the printable area
        {&portrait, {0, -10}, true},
        {&portrait, {roomX + 1, 0}, true},
        {&portrait, {0, roomY + 1}, true},
        {&landscape, {0, 0}, false},
        {&landscape, {-500, 300}, false},       // dragged left and down: lower and right on the page
        {&landscape, {1, 0}, true},             // dragged right: above the page's top
        {&landscape, {0, -1}, true},            // dragged up: left of the page's left edge
        {&landscape, {-(11000 - extent.height()) - 1, 0}, true},
        {&landscape, {0, 15000 - extent.width() + 1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoesNotFit(p, 216, *c.page, c.dragged), c.expected)
            << (c.page->landscape ? "landscape " : "portrait ") << c.dragged.x() << "," << c.dragged.y();
        EXPECT_EQ(BuildPreview(p, 216, *c.page, c.dragged).doesNotFit, c.expected);
    }
}

TEST(PrintPreview, LinesFollowTheOffsetAndTurnForLandscape)
{
    const PrintPuzzle p = twelveRows();
    const int g = 216;
    PageGeometry portrait;
    portrait.page = QSize(12000, 16000);
    portrait.printable = QRect(500, 400, 11000, 15000);
    const PreviewPicture up = BuildPreview(p, g, portrait, QPoint(100, 200));
    EXPECT_EQ(up.box, QSize(12000, 16000));
    EXPECT_EQ(up.printable, portrait.printable);
    // Three horizontal thick lines (rows 0, 5, 10), then two vertical (columns 0, 5).
    ASSERT_EQ(up.lines.size(), 5u);
    EXPECT_EQ(up.lines[0], QLine(600, 600 + p.columnClueDepth * g, 600 + (p.rowClueDepth + 7) * g, 600 + p.columnClueDepth * g));
    EXPECT_EQ(up.lines[2].y1(), 600 + (p.columnClueDepth + 10) * g);
    EXPECT_EQ(up.lines[4], QLine(600 + (p.rowClueDepth + 5) * g, 600, 600 + (p.rowClueDepth + 5) * g, 600 + (p.columnClueDepth + 12) * g));

    PageGeometry landscape;
    landscape.landscape = true;
    landscape.page = QSize(16000, 12000);
    landscape.printable = QRect(400, 500, 15000, 11000);
    const QPoint dragged(-300, 700);
    const PreviewPicture turned = BuildPreview(p, g, landscape, dragged);
    EXPECT_EQ(turned.box, QSize(12000, 16000));
    const int right = 12000 - 500, top = 400; // R and T of the printable area in the box
    EXPECT_EQ(turned.printable, QRect(12000 - 11500, 400, 11000, 15000));
    ASSERT_EQ(turned.lines.size(), 5u);
    // A horizontal printed line at printer y = q becomes the preview's vertical x = R + ox - q.
    const int q = p.columnClueDepth * g;
    EXPECT_EQ(turned.lines[0].x1(), right + dragged.x() - q);
    EXPECT_EQ(turned.lines[0].x2(), right + dragged.x() - q);
    EXPECT_EQ(turned.lines[0].y1(), top + dragged.y());
    // A vertical printed line at printer x = s becomes the horizontal y = T + oy + s.
    const int s = (p.rowClueDepth + 5) * g;
    EXPECT_EQ(turned.lines[4].y1(), top + dragged.y() + s);
    EXPECT_EQ(turned.lines[4].y2(), top + dragged.y() + s);
    EXPECT_EQ(PageOffset(dragged, true), QPoint(700, 300));
}

TEST(PrintPreview, DragMovesByTheDistanceSinceThePreviousMove)
{
    PreviewDrag drag;
    EXPECT_EQ(drag.moveTo({50, 50}), QPoint()); // not pressed
    drag.press();
    EXPECT_EQ(drag.moveTo({100, 100}), QPoint()); // the first move only records
    EXPECT_EQ(drag.moveTo({130, 90}), QPoint(30, -10));
    EXPECT_EQ(drag.moveTo({100, 100}), QPoint(-30, 10));
    drag.release();
    EXPECT_EQ(drag.moveTo({0, 0}), QPoint());
}

// ---------------------------------------------------------------- PDF read-back

class PdfTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString pdfPath(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    static std::unique_ptr<QPrinter> pdfPrinter(const QString& path, bool landscape = false)
    {
        PrintOutput pdf;
        pdf.pdf = true;
        auto printer = MakePrinter(pdf);
        printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer->setOutputFileName(path);
        return printer;
    }

    // Prints the puzzle at the dragged offset on an A4 PDF; returns the page geometry.
    static PageGeometry print(const PrintPuzzle& p, const QString& path, PrintOptions options,
                              QPoint dragged = {}, bool landscape = false)
    {
        auto printer = pdfPrinter(path, landscape);
        const auto page = ReadPageGeometry(*printer);
        EXPECT_TRUE(page.has_value());
        PrintPlacement placement(p);
        placement.setMetrics(PrintMetrics::fromDigitWidth(FullWidthDigitWidth(PrinterFont())));
        placement.setPage(*page);
        placement.setOffset(dragged);
        EXPECT_TRUE(PrintOnPrinter(*printer, placement.printout(options), placement.pageOffset(), PrinterFont(),
                                   page->printable.size()));
        return *page;
    }

    // Page 1 in grey at `dpi`, through pdftoppm.
    static QImage raster(const QString& pdf, int dpi)
    {
        const QString prefix = pdf + QStringLiteral(".r");
        QProcess run;
        run.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
        EXPECT_TRUE(run.waitForFinished(60000)) << "pdftoppm (poppler-utils) is needed: scripts/setup.sh";
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    }

    struct Word {
        QString text;
        QRectF box; // points
    };
    // The page's words with their boxes, through pdftotext -bbox.
    static std::vector<Word> words(const QString& pdf)
    {
        QProcess run;
        run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.waitForFinished(60000));
        const QString html = QString::fromUtf8(run.readAllStandardOutput());
        static const QRegularExpression re(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        std::vector<Word> out;
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        return out;
    }

    // Dark runs down the pixel column x between y0 and y1: (first y, length) each.
    static std::vector<std::pair<int, int>> darkRuns(const QImage& img, int x, int y0, int y1)
    {
        std::vector<std::pair<int, int>> runs;
        for (int y = y0; y <= y1; ++y) {
            const bool dark = qGray(img.pixel(x, y)) < 160;
            if (dark && (runs.empty() || runs.back().first + runs.back().second != y))
                runs.emplace_back(y, 1);
            else if (dark)
                ++runs.back().second;
        }
        return runs;
    }

    QTemporaryDir dir;
};

TEST_F(PdfTest, TwelveRowsPrintThickLinesAtRowsZeroFiveAndTen)
{
    const PrintPuzzle p = twelveRows();
    const QString pdf = pdfPath("twelve.pdf");
    const PageGeometry page = print(p, pdf, {false, false});
    const int dpi = 288; // 5 twips a pixel: thin lines 1 pixel, thick ones 5
    const QImage img = raster(pdf, dpi);
    ASSERT_FALSE(img.isNull());
    auto px = [](double twips) { return int(std::lround(twips / 5)); };
    const int a = 216;
    const int x = px(page.printable.left() + (p.rowClueDepth + 0.5) * a); // middle of grid column 0
    const int gridTop = page.printable.top() + p.columnClueDepth * a;
    const auto runs = darkRuns(img, x, px(gridTop - 40), px(gridTop + 12 * a + 40));
    ASSERT_EQ(runs.size(), 13u) << "one line per grid boundary";
    for (int row = 0; row <= 12; ++row) {
        const auto [y, length] = runs[size_t(row)];
        EXPECT_NEAR(y + length / 2.0, px(gridTop + row * a), 2.0) << "row " << row;
        if (row % 5 == 0)
            EXPECT_GE(length, 4) << "thick at row " << row;
        else
            EXPECT_LE(length, 2) << "thin at row " << row;
    }
}

TEST_F(PdfTest, SevenPrintsFullWidthAndTwelveAsTwoHalfWidthDigits)
{
    const PrintPuzzle p = puzzleFrom(14, 3, [](int r, int c) { return (r == 0 && c < 12) || (r == 1 && c < 7); });
    const QString pdf = pdfPath("digits.pdf");
    const PageGeometry page = print(p, pdf, {false, false});
    const double left = page.printable.left() / 20.0, top = page.printable.top() / 20.0; // points
    const double a = 216 / 20.0;
    const auto all = words(pdf);
    auto find = [&](const QString& text, double cellX, double cellY) -> const Word* {
        for (const Word& w : all)
            if (w.text == text && std::abs(w.box.left() - (left + cellX)) < 3 && std::abs(w.box.top() - (top + cellY)) < 4)
                return &w;
        return nullptr;
    };
    const double rowY = p.columnClueDepth * a;
    const Word* twelve = find(QStringLiteral("12"), 0.9, rowY + 0.9);
    ASSERT_NE(twelve, nullptr) << "\"12\" in the row-clue cell of row 0";
    const Word* seven = find(QStringLiteral("７"), 0.9, rowY + a + 0.9);
    ASSERT_NE(seven, nullptr) << "full-width \"７\" in the row-clue cell of row 1";
    // Both are one full width (9 points) wide: "７" one full-width digit, "12" two half-width ones.
    EXPECT_NEAR(seven->box.width(), 9.0, 0.3);
    EXPECT_NEAR(twelve->box.width(), 9.0, 0.3);
    EXPECT_NE(find(QStringLiteral("０"), 0.9, rowY + 2 * a + 0.9), nullptr) << "row 2 has no clues";
}

TEST_F(PdfTest, BothBoxesOffPrintOnlyCluesAndLines)
{
    const PrintPuzzle p = twelveRows(QStringLiteral("ななめ"));
    const int a = 216;
    // Cell (0, 0) is black in the cell copy.
    ASSERT_EQ(p.cells[0], Cell::Black);
    for (const bool on : {false, true}) {
        const QString pdf = pdfPath(on ? "on.pdf" : "off.pdf");
        const PageGeometry page = print(p, pdf, {on, on});
        const QImage img = raster(pdf, 72);
        const QPoint cellMiddle(int(std::lround((page.printable.left() + (p.rowClueDepth + 0.5) * a) / 20.0)),
                                int(std::lround((page.printable.top() + (p.columnClueDepth + 0.5) * a) / 20.0)));
        const int grey = qGray(img.pixel(cellMiddle));
        bool hasComment = false;
        for (const Word& w : words(pdf)) {
            hasComment = hasComment || w.text.contains(QStringLiteral("ななめ"));
            static const QRegularExpression digits(QStringLiteral("^[0-9０-９]+$"));
            if (!on) { // clue digits only (neighbouring clues read as one word)
                EXPECT_TRUE(digits.match(w.text).hasMatch()) << w.text.toStdString();
            }
        }
        EXPECT_EQ(hasComment, on);
        if (on) {
            EXPECT_NEAR(grey, 64, 12) << "dark grey cell";
        } else {
            EXPECT_GT(grey, 240) << "white cell";
        }
    }
}

TEST_F(PdfTest, AHundredByHundredPuzzleTakesSeveralFilledSheets)
{
    const PrintPuzzle p = puzzleFrom(100, 100, test::randomPicture(100, 7), QStringLiteral("百マス"));
    const QString pdf = pdfPath("hundred.pdf");
    const PageGeometry page = print(p, pdf, {true, true});
    PrintPlacement placement(p);
    const auto sheets = SheetsFor(placement.printout({true, true}), {}, PrinterFont(), page.printable.size());
    ASSERT_GT(sheets.size(), 1u);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(sheets.size()))))
        << text.toStdString();
    // Every sheet carries part of the puzzle: dark pixels in its printable area.
    for (size_t i = 1; i <= sheets.size(); ++i) {
        QProcess run;
        const QString prefix = pdf + QStringLiteral(".p%1").arg(i);
        run.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
                                               QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"),
                                               QString::number(i), QStringLiteral("-singlefile"), pdf, prefix});
        ASSERT_TRUE(run.waitForFinished(60000));
        const QImage img(prefix + QStringLiteral(".pgm"));
        ASSERT_FALSE(img.isNull());
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                dark += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(dark, 20) << "sheet " << i;
    }
}

TEST_F(PdfTest, LandscapePageTurnsTheDraggedOffset)
{
    const PrintPuzzle p = twelveRows();
    const QString pdf = pdfPath("landscape.pdf");
    const QPoint dragged(-1000, 2000); // preview: left and down = page: right 2000, down 1000
    const PageGeometry page = print(p, pdf, {false, false}, dragged, true);
    EXPECT_TRUE(page.landscape);
    EXPECT_GT(page.page.width(), page.page.height());
    const QImage img = raster(pdf, 72);
    EXPECT_GT(img.width(), img.height());
    const double a = 216 / 20.0;
    for (const Word& w : words(pdf)) {
        // Every clue lies inside the puzzle, which starts 2000 twips right and 1000 down.
        EXPECT_GE(w.box.left(), (page.printable.left() + 2000) / 20.0) << w.text.toStdString();
        EXPECT_GE(w.box.top(), (page.printable.top() + 1000) / 20.0) << w.text.toStdString();
        EXPECT_LE(w.box.right(), (page.printable.left() + 2000) / 20.0 + (p.rowClueDepth + 7) * a);
    }
}

// Print to fit, read back from the PDF: the puzzle's box (its outermost dark pixels) fills the
// printable width or height to within a cell, is centred on the other axis, and the comment
// stays inside the area at its own size; in both orientations, for a small and a big puzzle.
TEST_F(PdfTest, FitFillsThePrintableAreaAndCentresThePuzzle)
{
    struct Case {
        const char* name;
        int width, height;
        bool landscape;
        QString comment;
        double minScale, maxScale; // small puzzles grow, a big one shrinks
    };
    const Case cases[] = {
        {"ten", 10, 10, false, {}, 2.0, 10.0},
        {"wide", 30, 8, false, {}, 1.0, 2.0},
        {"tall-comment", 10, 25, false, QStringLiteral("コメントの行"), 1.0, 3.0},
        {"ten-landscape", 10, 10, true, {}, 1.5, 10.0},
        {"hundred", 100, 100, false, {}, 0.1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintPuzzle p = puzzleFrom(c.width, c.height, test::randomPicture(c.width, 11), c.comment);
        const QString pdf = pdfPath((std::string(c.name) + ".pdf").c_str());
        auto printer = pdfPrinter(pdf, c.landscape);
        const auto page = ReadPageGeometry(*printer);
        ASSERT_TRUE(page.has_value());
        const QFont font = PrinterFont();
        PrintPlacement placement(p);
        const PrintMetrics metrics = PrintMetrics::fromDigitWidth(FullWidthDigitWidth(font));
        placement.setMetrics(metrics);
        placement.setPage(*page);
        placement.setOffset(QPoint(-5000, 700)); // a dragged offset is not used while fitted
        const bool withComment = !c.comment.isEmpty();
        placement.setFit(true, withComment ? std::function<int(int)>([&](int wrap) {
            return CommentHeight(p.comment, font, wrap);
        })
                                           : std::function<int(int)>());
        const FitLayout fit = placement.fitLayout();
        const Printout printout = placement.printout({false, withComment});
        ASSERT_EQ(SheetsFor(printout, placement.pageOffset(), font, page->printable.size()).size(), 1u);
        ASSERT_TRUE(PrintOnPrinter(*printer, printout, placement.pageOffset(), font, page->printable.size()));

        const QImage img = raster(pdf, 72); // 20 twips a pixel
        ASSERT_FALSE(img.isNull());
        const QRect area(QPoint(int(std::lround(page->printable.left() / 20.0)),
                                int(std::lround(page->printable.top() / 20.0))),
                         QSize(int(page->printable.width() / 20.0), int(page->printable.height() / 20.0)));
        // The puzzle's box: dark pixels above the comment (the comment lies below the grid).
        const int gridBottom = area.top() + int(std::lround((placement.pageOffset().y() +
                                                             (p.columnClueDepth + p.height) * fit.pitch) / 20.0));
        QRect box;
        for (int y = 0; y < img.height() && y <= gridBottom + 3; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        ASSERT_FALSE(box.isEmpty());
        const double cell = fit.pitch / 20.0;
        EXPECT_GT(fit.scale, c.minScale);
        EXPECT_LT(fit.scale, c.maxScale);
        // With a comment, what fills the height is the grid, half a cell and the comment's line.
        double commentBottom = 0;
        for (const Word& w : words(pdf)) {
            if (!w.text.contains(QStringLiteral("コメント")))
                continue;
            commentBottom = std::max(commentBottom, w.box.bottom());
            EXPECT_GT(w.box.top(), gridBottom);
            EXPECT_NEAR(w.box.height(), 9.0, 2.5); // 9 points: the comment is not scaled
        }
        EXPECT_EQ(commentBottom > 0, withComment);
        const int used = withComment ? int(std::lround(commentBottom)) - box.top() : box.height();
        const bool fillsWidth = std::abs(box.width() - area.width()) <= cell;
        const bool fillsHeight = std::abs(used - area.height()) <= cell + (withComment ? 6 : 0);
        EXPECT_TRUE(fillsWidth || fillsHeight) << "box " << box.width() << "x" << used << " area "
                                               << area.width() << "x" << area.height() << " cell " << cell;
        EXPECT_TRUE(area.adjusted(-3, -3, 3, 3).contains(box));
        EXPECT_LE(commentBottom, area.bottom() + 2);
        // Centred across: the margins left and right differ by at most a few pixels.
        EXPECT_NEAR(box.left() - area.left(), area.right() - box.right(), 4.0);
        if (!withComment) {
            EXPECT_NEAR(box.top() - area.top(), area.bottom() - box.bottom(), 4.0);
        }
    }
}

// ---------------------------------------------------------------- dialog

class PrintDialogTest : public PdfTest {
protected:
    static std::vector<PrintOutput> pdfOnly() { return {PrintOutput{{}, true, false, PdfOutputLabel()}}; }
    // A dialog on this test's own settings file (tests run in parallel processes).
    std::unique_ptr<PrintDialog> dialog()
    {
        auto d = std::make_unique<PrintDialog>(twelveRows(), pdfOnly());
        d->setSettingsStore(store);
        return d;
    }

    SettingsStore store{dir.filePath(QStringLiteral("settings.conf"))};

    test::RecordingPresenter messages;
};

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(PrintDialogTest, OpensFromTheSettingsWithTitleLabelsAndThePdfOutput)
{
    store.writeNumber(Setting::PrinterChkMasu, 1);
    store.writeNumber(Setting::PrinterChkComment, 0);
    store.writeNumber(Setting::PrinterOffsetX, 300);
    store.writeNumber(Setting::PrinterOffsetY, 400);
    auto dp = dialog();
    PrintDialog& d = *dp;
    EXPECT_TRUE(d.open());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(d.cellStatesBox()->isChecked());
    EXPECT_FALSE(d.commentBox()->isChecked());
    EXPECT_EQ(d.placement().offset(), QPoint(300, 400));
    EXPECT_EQ(d.title(), QStringLiteral("Zemlitta 印刷 - 用紙縦置き (PDFファイル)"));
    EXPECT_FALSE(d.noPrinterLabel()->isHidden());
    EXPECT_EQ(d.noPrinterLabel()->text(), NoPrinterNote());
    EXPECT_EQ(d.previewBox()->toolTip(), QStringLiteral("ドラッグで移動"));
    EXPECT_EQ(d.cellStatesBox()->text(), QStringLiteral("黒マス、白マスの状態も印刷する(&M)"));
    EXPECT_EQ(d.commentBox()->text(), QStringLiteral("コメントを印刷する(&C)"));
    // Turning the paper changes the title and the preview box's picture.
    const QSize upright = d.previewBox()->picture().box;
    d.printer()->setPageOrientation(QPageLayout::Landscape);
    d.reloadPage();
    EXPECT_EQ(d.title(), QStringLiteral("Zemlitta 印刷 - 用紙横置き (PDFファイル)"));
    EXPECT_TRUE(d.placement().page().landscape);
    EXPECT_EQ(d.previewBox()->picture().box, upright); // the turned sheet still stands upright
    EXPECT_EQ(PrintDialogTitle(false, PrintOutput{QStringLiteral("lp0"), false, true, {}}),
              QStringLiteral("Zemlitta 印刷 - 用紙縦置き (プリンタ: lp0)"));
}

TEST_F(PrintDialogTest, UnreadableSettingWarnsAndTheOpeningGoesOn)
{
    store.writeText(Setting::PrinterOffsetX, QStringLiteral("abc"));
    store.writeNumber(Setting::PrinterOffsetY, 250);
    auto dp = dialog();
    PrintDialog& d = *dp;
    d.open();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, PrinterSetupWarning());
    EXPECT_EQ(messages.messages[0].style, MsgStyle::IconExclamation);
    EXPECT_EQ(d.placement().offset(), QPoint(0, 250));
    EXPECT_TRUE(d.placement().page().isValid());
}

TEST_F(PrintDialogTest, DragToANegativeOffsetAsksTheYesNoQuestionAndDoubleClickResets)
{
    auto dp = dialog();
    PrintDialog& d = *dp;
    d.open();
    PrintPreviewBox* box = d.previewBox();
    const QSize boxTwips = box->picture().box;
    ASSERT_FALSE(boxTwips.isEmpty());
    mouse(box, QEvent::MouseButtonPress, {100, 100});
    mouse(box, QEvent::MouseMove, {100, 100});  // records only
    mouse(box, QEvent::MouseMove, {90, 95});    // left and up
    mouse(box, QEvent::MouseButtonRelease, {90, 95}, Qt::NoButton);
    const QPoint offset = d.placement().offset();
    EXPECT_EQ(offset, box->toBoxTwips(QPointF(90, 95)) - box->toBoxTwips(QPointF(100, 100)));
    EXPECT_LT(offset.x(), 0);
    EXPECT_TRUE(d.placement().doesNotFit());
    EXPECT_TRUE(box->picture().doesNotFit);

    // No: the dialog stays with the offset kept and nothing written.
    int chooserCalls = 0;
    const QString pdf = pdfPath("dragged.pdf");
    d.setPdfPathChooser([&](const QString&) { ++chooserCalls; return pdf; });
    messages.answers = {MsgResult::No};
    EXPECT_FALSE(d.startPrinting());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, DoesNotFitQuestion());
    EXPECT_EQ(messages.messages[0].style, MsgStyle::YesNo | MsgStyle::IconQuestion);
    EXPECT_EQ(d.placement().offset(), offset);
    EXPECT_EQ(chooserCalls, 0);
    EXPECT_FALSE(store.contains(Setting::PrinterChkMasu));

    // A double click puts the puzzle back at the printable area's corner; now it fits and
    // the plain start question comes; the printout's grid starts at the corner.
    mouse(box, QEvent::MouseButtonDblClick, {50, 50});
    EXPECT_EQ(d.placement().offset(), QPoint(0, 0));
    EXPECT_FALSE(d.placement().doesNotFit());
    d.cellStatesBox()->setChecked(true);
    messages.messages.clear();
    EXPECT_TRUE(d.startPrinting());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, StartPrintQuestion());
    EXPECT_EQ(messages.messages[0].style, MsgStyle::OkCancel | MsgStyle::IconExclamation);
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_TRUE(d.printed());
    EXPECT_EQ(store.readNumber(Setting::PrinterChkMasu, -1), 1);
    EXPECT_EQ(store.readNumber(Setting::PrinterChkComment, -1), 1);

    const QImage img = raster(pdf, 72);
    const PageGeometry& page = d.placement().page();
    const double a = d.placement().metrics().pitch / 20.0;
    // Dark grey cell (0, 0) sits right at the grid's corner measured from the printable corner.
    const QPoint cell(int(std::lround(page.printable.left() / 20.0 + (twelveRows().rowClueDepth + 0.5) * a)),
                      int(std::lround(page.printable.top() / 20.0 + (twelveRows().columnClueDepth + 0.5) * a)));
    EXPECT_NEAR(qGray(img.pixel(cell)), 64, 12);
}

TEST_F(PrintDialogTest, APuzzleSplitOverSheetsAsksThePlainStartUnlessPartIsCutOff)
{
    // A 40 x 40 puzzle runs past the printable area's right and bottom edges, and further sheets
    // carry it whole: the plain start question. Dragged left of or above the area, part of it is
    // cut off whatever the sheets: the does-not-fit question.
    PrintDialog d(puzzleFrom(40, 40, test::randomPicture(40, 3)), pdfOnly());
    d.setSettingsStore(store);
    d.open();
    const struct {
        QPoint dragged;
        QString question;
    } cases[] = {
        {{0, 0}, StartPrintQuestion()},
        {{-400, 0}, DoesNotFitQuestion()},
        {{0, -400}, DoesNotFitQuestion()},
    };
    for (const auto& c : cases) {
        d.placement().setOffset(c.dragged);
        EXPECT_TRUE(d.placement().doesNotFit());
        EXPECT_GT(d.sheetCount(), 1);
        messages.messages.clear();
        messages.answers = {MsgResult::Cancel};
        EXPECT_FALSE(d.startPrinting());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, c.question) << c.dragged.x() << "," << c.dragged.y();
    }
}

TEST_F(PrintDialogTest, FitBoxIsOffUntilAskedStoredWithThePrintSettingsAndShownInThePreview)
{
    auto dp = dialog();
    PrintDialog& d = *dp;
    d.open();
    EXPECT_EQ(d.fitBox()->text(), QStringLiteral("用紙に合わせて拡大(&F)"));
    EXPECT_FALSE(d.fitBox()->isChecked());
    EXPECT_FALSE(d.placement().fit());
    EXPECT_FALSE(d.previewBox()->showsPrintout()); // the thick lines alone, as before
    const std::vector<QLine> plainLines = d.previewBox()->picture().lines;

    d.fitBox()->setChecked(true);
    EXPECT_TRUE(d.placement().fit());
    EXPECT_TRUE(d.previewBox()->showsPrintout());
    EXPECT_GT(d.placement().fitLayout().scale, 1.5);
    // The preview's lines follow the fitted puzzle: wider apart than at the plain scale.
    const std::vector<QLine> fitLines = d.previewBox()->picture().lines;
    ASSERT_FALSE(fitLines.empty());
    ASSERT_FALSE(plainLines.empty());
    EXPECT_GT(fitLines.front().dx() + fitLines.front().dy(), plainLines.front().dx() + plainLines.front().dy());
    // A drag does not move a fitted puzzle; the dragged offset is kept for later.
    PrintPreviewBox* box = d.previewBox();
    const QPoint before = d.placement().offset();
    mouse(box, QEvent::MouseButtonPress, {100, 100});
    mouse(box, QEvent::MouseMove, {100, 100});
    mouse(box, QEvent::MouseMove, {20, 20});
    mouse(box, QEvent::MouseButtonRelease, {20, 20}, Qt::NoButton);
    EXPECT_EQ(d.placement().offset(), before);
    EXPECT_FALSE(d.placement().doesNotFit());

    d.setPdfPathChooser([&](const QString&) { return pdfPath("fit.pdf"); });
    messages.answers = {MsgResult::Ok};
    EXPECT_TRUE(d.startPrinting());
    EXPECT_EQ(store.readNumber(Setting::PrinterChkFit, -1), 1);

    // The next dialog opens with the box as stored.
    auto again = dialog();
    again->open();
    EXPECT_TRUE(again->fitBox()->isChecked());
    EXPECT_TRUE(again->placement().fit());
}

TEST_F(PrintDialogTest, FittedPreviewDrawsThePrintoutInsideThePrintableAreaInBothOrientations)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto dp = dialog();
        PrintDialog& d = *dp;
        d.open();
        d.printer()->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        d.reloadPage();
        d.fitBox()->setChecked(true);
        PrintPreviewBox* box = d.previewBox();
        const QImage shot = box->grab().toImage();
        // The printable area in the box's pixels, and the dark pixels the printout left.
        const PreviewPicture& pic = box->picture();
        const double sx = double(box->width()) / pic.box.width(), sy = double(box->height()) / pic.box.height();
        const QRect area(int(pic.printable.left() * sx), int(pic.printable.top() * sy),
                         int(pic.printable.width() * sx), int(pic.printable.height() * sy));
        QRect ink;
        for (int y = 1; y < shot.height() - 1; ++y) // the box's own frame left out
            for (int x = 1; x < shot.width() - 1; ++x)
                if (qGray(shot.pixel(x, y)) < 100)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        // Thick lines on the area's edges reach a little past it, as on paper.
        EXPECT_TRUE(area.adjusted(-4, -4, 4, 4).contains(ink)) << "ink " << ink.x() << "," << ink.y() << " "
                                                               << ink.width() << "x" << ink.height() << " area "
                                                               << area.x() << "," << area.y() << " " << area.width()
                                                               << "x" << area.height();
        // Fitted: it spans most of the area one way or the other.
        EXPECT_TRUE(ink.width() > 0.85 * area.width() || ink.height() > 0.85 * area.height());
    }
}

TEST_F(PrintDialogTest, CancelledStartAndFailedPrintKeepTheDialog)
{
    auto dp = dialog();
    PrintDialog& d = *dp;
    d.open();
    messages.answers = {MsgResult::Cancel};
    EXPECT_FALSE(d.startPrinting());
    EXPECT_FALSE(store.contains(Setting::PrinterChkComment));

    // A PDF that cannot be written: the reason, the dialog stays, settings were written.
    d.setPdfPathChooser([&](const QString&) { return dir.filePath(QStringLiteral("no/such/folder/x.pdf")); });
    messages.messages.clear();
    EXPECT_FALSE(d.startPrinting());
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, PdfSaveFailureMessage(FileError::make(FileErrorNumber::PathNotFound), false));
    EXPECT_EQ(messages.messages[1].style, MsgStyle::IconStop);
    EXPECT_FALSE(d.printed());

    // No file chosen: back to the dialog without printing.
    d.setPdfPathChooser([](const QString&) { return QString(); });
    messages.messages.clear();
    EXPECT_FALSE(d.startPrinting());
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(PrintDialogTest, WithoutAPrintSystemOnlyThePdfFileIsOffered)
{
    // The test machine runs no print server: the query answers at once with no queues.
    const std::vector<PrintOutput> outputs = AvailableOutputs();
    ASSERT_FALSE(outputs.empty());
    EXPECT_TRUE(outputs.back().pdf);
    if (outputs.size() > 1)
        GTEST_SKIP() << "a print queue exists on this machine";
    PrintDialog d(twelveRows(), outputs);
    d.setSettingsStore(store);
    EXPECT_TRUE(d.open());
    EXPECT_TRUE(d.output().pdf);
    EXPECT_FALSE(d.noPrinterLabel()->isHidden());
    EXPECT_TRUE(d.title().endsWith(QStringLiteral("(PDFファイル)")));
}

// ---------------------------------------------------------------- the play window's command

using PrintFromPlay = test::PlayingTest;

TEST_F(PrintFromPlay, CtrlPPrintsTheCellsAsTheyWereWhenTheCommandStarted)
{
    open(6, 6, [](int r, int c) { return r == c; });
    click(cellPos(2, 2));
    ASSERT_EQ(cell(2, 2), Cell::Black);
    ASSERT_TRUE(enabled(Cmd::Print));
    const QString pdf = dir.filePath(QStringLiteral("played.pdf"));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<PrintDialog*>(w); d && d->isVisible()) {
                shown = true;
                EXPECT_EQ(d->placement().puzzle().cells, puzzle().cellGrid);
                EXPECT_TRUE(d->title().startsWith(QStringLiteral("Zemlitta 印刷 - 用紙")));
                d->setPdfPathChooser([&](const QString& suggested) {
                    EXPECT_TRUE(suggested.endsWith(QStringLiteral("puzzle.pdf"))) << suggested.toStdString();
                    return pdf;
                });
                d->startPrinting();
                return;
            }
        ADD_FAILURE() << "no print dialog";
    });
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(texts().contains(StartPrintQuestion()));
}

// Without IPAGothic the printout takes another installed Japanese face, a fixed-pitch one
// first, and only with no Japanese face at all is there nothing to print with.
TEST(PrinterFace, FallsBackToAnyInstalledJapaneseFace)
{
    const QStringList fixed{QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic")};
    EXPECT_EQ(ChoosePrinterFace({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}, fixed),
              QStringLiteral("IPAGothic"));
    EXPECT_EQ(ChoosePrinterFace({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans Mono CJK JP")}, fixed),
              QStringLiteral("Noto Sans Mono CJK JP"));
    EXPECT_EQ(ChoosePrinterFace({QStringLiteral("Takao PGothic")}, fixed), QStringLiteral("Takao PGothic"));
    EXPECT_EQ(ChoosePrinterFace({}, fixed), QString());
    // The build machine has a Japanese face: no warning is due, and the font is that face.
    EXPECT_TRUE(PrinterFontAvailable());
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::Japanese).contains(PrinterFont().family()));
}

} // namespace
} // namespace zem
