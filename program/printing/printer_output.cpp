#include "printing/printer_output.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QCoreApplication>

#include <cmath>

namespace zem {

namespace {
constexpr int kPdfResolution = 300;       // dots per inch of the PDF output's "printer pixels"
constexpr double kPdfMarginMm = 10.0;     // a usual printer's unprintable border
constexpr int kFontTwips = 9 * kTwipsPerPoint;
const QString kPrinterFace = QStringLiteral("IPAGothic");

int toTwips(double points) { return int(std::lround(points * kTwipsPerPoint)); }
} // namespace

std::vector<PrintOutput> AvailableOutputs()
{
    std::vector<PrintOutput> outputs;
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    for (const QString& name : names) {
        PrintOutput o;
        o.printerName = name;
        o.isDefault = name == defaultName;
        o.label = o.isDefault ? QCoreApplication::translate("PrintDialog", "%1 (既定のプリンタ)").arg(name) : name;
        if (o.isDefault)
            outputs.insert(outputs.begin(), o);
        else
            outputs.push_back(o);
    }
    PrintOutput pdf;
    pdf.pdf = true;
    pdf.label = PdfOutputLabel();
    outputs.push_back(pdf);
    return outputs;
}

std::unique_ptr<QPrinter> MakePrinter(const PrintOutput& output)
{
    if (!output.pdf) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(output.printerName);
        if (!info.isNull())
            return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(kPdfResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                            QPageLayout::Millimeter);
    return printer;
}

std::optional<PageGeometry> ReadPageGeometry(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    if (!layout.isValid())
        return std::nullopt;
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    PageGeometry g;
    g.landscape = layout.orientation() == QPageLayout::Landscape;
    g.page = QSize(toTwips(full.width()), toTwips(full.height()));
    g.printable = QRect(toTwips(paint.left()), toTwips(paint.top()), toTwips(paint.width()), toTwips(paint.height()));
    if (!g.isValid())
        return std::nullopt;
    return g;
}

QString ChoosePrinterFace(const QStringList& japaneseFaces, const QStringList& fixedPitchFaces)
{
    if (japaneseFaces.contains(kPrinterFace))
        return kPrinterFace;
    for (const QString& face : japaneseFaces)
        if (fixedPitchFaces.contains(face))
            return face;
    return japaneseFaces.value(0);
}

namespace {
// The installed faces are read once: the list does not change while the program runs.
const QString& installedPrinterFace()
{
    static const QString face = [] {
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        QStringList fixed;
        for (const QString& f : japanese)
            if (QFontDatabase::isFixedPitch(f))
                fixed << f;
        return ChoosePrinterFace(japanese, fixed);
    }();
    return face;
}
} // namespace

QFont PrinterFont()
{
    const QString& face = installedPrinterFace();
    QFont font(face.isEmpty() ? kPrinterFace : face);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setFixedPitch(true);
    font.setPixelSize(kFontTwips);
    return font;
}

bool PrinterFontAvailable() { return !installedPrinterFace().isEmpty(); }

double FullWidthDigitWidth(const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(QChar(char16_t(0xFF18)));
}

void PaintPrintout(QPainter& painter, const Printout& printout, QPoint pageOffset, double twipsPerPixel,
                   const QFont& font, int wrapWidth)
{
    painter.save();
    painter.translate(pageOffset);
    painter.setRenderHint(QPainter::Antialiasing, false);

    for (const QRect& box : printout.boxes)
        painter.fillRect(box, QColor(64, 64, 64));

    const QPen dotted(Qt::black, twipsPerPixel, Qt::DotLine, Qt::FlatCap);
    const QPen thin(Qt::black, twipsPerPixel, Qt::SolidLine, Qt::FlatCap);
    const QPen thick(Qt::black, 5 * twipsPerPixel, Qt::SolidLine, Qt::SquareCap);
    for (const PrintLine& l : printout.lines) {
        painter.setPen(l.style == PrintLineStyle::Dotted ? dotted : l.style == PrintLineStyle::Thin ? thin : thick);
        painter.drawLine(l.line);
    }

    // Clue digits follow the printout's scale (print to fit); the comment keeps the font's size.
    QFont clueFont = font;
    if (printout.clueScale != 1.0) {
        if (font.pixelSize() > 0)
            clueFont.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * printout.clueScale))));
        else
            clueFont.setPointSizeF(font.pointSizeF() * printout.clueScale);
    }
    painter.setPen(Qt::black);
    constexpr int kFar = 1 << 20;
    for (const PrintText& t : printout.texts) {
        painter.setFont(t.comment ? font : clueFont);
        if (t.comment)
            painter.drawText(QRect(t.topLeft, QSize(std::max(wrapWidth, 1), kFar)),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, t.text);
        else
            painter.drawText(QRect(t.topLeft, QSize(kFar, kFar)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             t.text);
    }
    painter.restore();
}

QSize CommentSize(const Printout& printout, const QFont& font, int wrapWidth)
{
    for (const PrintText& t : printout.texts)
        if (t.comment)
            return QFontMetrics(font)
                .boundingRect(QRect(0, 0, std::max(wrapWidth, 1), 1 << 20), Qt::AlignLeft | Qt::TextWrapAnywhere, t.text)
                .size();
    return {};
}

int CommentHeight(const QString& comment, const QFont& font, int wrapWidth)
{
    if (comment.isEmpty())
        return 0;
    QString text = comment; // as the printout carries it
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Printout only;
    only.texts.push_back({QPoint(), text, true});
    return CommentSize(only, font, wrapWidth).height();
}

std::vector<PrintSheet> SheetsFor(const Printout& printout, QPoint pageOffset, const QFont& font, QSize printable)
{
    const int wrap = printable.width() - pageOffset.x();
    return PrintSheets(printout, pageOffset, printable, CommentSize(printout, font, wrap));
}

bool PrintOnPrinter(QPrinter& printer, const Printout& printout, QPoint pageOffset, const QFont& font,
                    QSize printable)
{
    const std::vector<PrintSheet> sheets = SheetsFor(printout, pageOffset, font, printable);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double dpi = printer.resolution();
    painter.scale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.translate(-sheets[i].shift);
        painter.setClipRect(sheets[i].clip);
        PaintPrintout(painter, printout, pageOffset, kTwipsPerInch / dpi, font, printable.width() - pageOffset.x());
        painter.restore();
    }
    return painter.end();
}

} // namespace zem
