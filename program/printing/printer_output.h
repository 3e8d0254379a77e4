// The printer side of printing: the outputs on offer (the system's print queues through Qt
// Print Support, and a PDF file), the printer for an output, its page in twips, the printer
// font, and the printout painted in twips on any paint device.
#pragma once

#include "printing/print_layout.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace zem {

// One output of the dialog's list: a print queue by name, or a PDF file.
struct PrintOutput {
    QString printerName; // empty for the PDF file
    bool pdf = false;
    bool isDefault = false;
    QString label;       // as listed in the dialog
};

inline QString PdfOutputLabel() { return QCoreApplication::translate("PrintDialog", "PDFファイルに保存"); }

// The system's print queues (the default first) followed by the PDF file. Without a print
// system this is just the PDF file; the query returns at once when no print server answers.
std::vector<PrintOutput> AvailableOutputs();

// A printer for the output: the queue at its best resolution, or a PDF writer on A4 at
// 300 dpi with 10 mm margins. The caller sets the PDF's file name before printing.
std::unique_ptr<QPrinter> MakePrinter(const PrintOutput& output);

// The printer's sheet and printable area in twips; nothing when it reports no usable page.
std::optional<PageGeometry> ReadPageGeometry(const QPrinter& printer);

// The printer face among the installed Japanese faces: IPAGothic, else the first fixed-pitch
// one, else the first one; empty when there is none.
QString ChoosePrinterFace(const QStringList& japaneseFaces, const QStringList& fixedPitchFaces);
// The printer font: that face (IPAGothic where installed) at 9 points, sized in twips (180).
QFont PrinterFont();
// Whether a Japanese face is installed for the printout (no warning is due then).
bool PrinterFontAvailable();
// Width of the full-width "８" in the font, in the font's units (twips for PrinterFont()).
double FullWidthDigitWidth(const QFont& font);

// Paints the printout: `painter` works in twips with (0, 0) at the printable area's top-left
// corner; `pageOffset` moves the puzzle, `twipsPerPixel` sizes the 1- and 5-pixel lines and
// `wrapWidth` is where the comment wraps (twips from the comment's start).
void PaintPrintout(QPainter& painter, const Printout& printout, QPoint pageOffset, double twipsPerPixel,
                   const QFont& font, int wrapWidth);

// The size the printout's comment takes when wrapped at `wrapWidth` (empty without one).
QSize CommentSize(const Printout& printout, const QFont& font, int wrapWidth);
// The height a comment text takes in the font when wrapped at `wrapWidth` (0 for none).
int CommentHeight(const QString& comment, const QFont& font, int wrapWidth);
// The sheets the printout takes at the page offset on a printable area of `printable` twips.
std::vector<PrintSheet> SheetsFor(const Printout& printout, QPoint pageOffset, const QFont& font, QSize printable);

// Prints the printout on the printer, on as many sheets as it takes (a PDF printer needs its
// output file name set). False when the printer could not start or finish the document.
bool PrintOnPrinter(QPrinter& printer, const Printout& printout, QPoint pageOffset, const QFont& font,
                    QSize printable);

} // namespace zem
