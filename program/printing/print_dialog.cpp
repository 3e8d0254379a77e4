/*
 * Runs the print dialog: a preview box on the left, and settings, output choice and buttons on the
 * right, with the puzzle's placement on the page kept in placement_. The outputs are the given
 * printers plus a PDF entry kept last. open reads the stored settings and font metrics, then
 * selects the first usable output, which reads its page and calls refresh. Every change of
 * checkbox, page, offset or output calls refresh again to rebuild the title, preview and sheet
 * note. startPrinting asks for confirmation, picks a PDF path when needed, stores the checkboxes
 * and prints, closing the dialog on success.
 */
#include "printing/print_dialog.h"

#include "printing/pdf_file.h"

#include "chrome/fonts.h"
#include "chrome/messages.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "records/modal_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QCoreApplication>

#include <cmath>

namespace zem {

namespace {
// Layout of the dialog (pixels).
constexpr int kLeft = 18;
constexpr int kPreviewTop = 56;
constexpr int kPreviewWidth = 226; // an upright A4 sheet
constexpr int kPreviewHeight = 320;
// The right column starts 18 pixels after the preview: 18 + 226 + 18 = 262. The whole dialog is
// 540 by 414.
constexpr int kRight = kLeft + kPreviewWidth + 18;
constexpr int kRightWidth = 260;
constexpr int kWidth = kRight + kRightWidth + 18;
// The buttons are 25 pixels high, so their bottom meets the preview's bottom at 376.
constexpr int kButtonTop = kPreviewTop + kPreviewHeight - 25;
constexpr int kHeight = kPreviewTop + kPreviewHeight + 38;

} // namespace

QString PrintDialogTitle(bool landscape, const PrintOutput& output)
{
    // There are four titles, by orientation and by PDF or printer; only the printer titles name
    // the printer.
    if (output.pdf)
        return landscape ? QCoreApplication::translate("PrintDialog", "%1 印刷 - 用紙横置き (PDFファイル)").arg(APPLICATION_TITLE)
                         : QCoreApplication::translate("PrintDialog", "%1 印刷 - 用紙縦置き (PDFファイル)").arg(APPLICATION_TITLE);
    return landscape ? QCoreApplication::translate("PrintDialog", "%1 印刷 - 用紙横置き (プリンタ: %2)").arg(APPLICATION_TITLE, output.printerName)
                     : QCoreApplication::translate("PrintDialog", "%1 印刷 - 用紙縦置き (プリンタ: %2)").arg(APPLICATION_TITLE, output.printerName);
}

QString SheetsNote(int sheets)
{
    return QCoreApplication::translate("PrintDialog", "パズルが用紙に収まらないため、%1 枚の用紙に分けて印刷します。").arg(sheets);
}

// ---------------------------------------------------------------- preview box

PrintPreviewBox::PrintPreviewBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picPreview"));
    setToolTip(QCoreApplication::translate("PrintDialog", "ドラッグで移動"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrintPreviewBox::setPicture(const PreviewPicture& picture)
{
    picture_ = picture;
    update();
}

void PrintPreviewBox::setPrinted(std::optional<Printed> printed)
{
    printed_ = std::move(printed);
    // The tooltip invites dragging, which a fitted printout does not allow.
    if (printed_)
        setToolTip(QString());
    else
        setToolTip(QCoreApplication::translate("PrintDialog", "ドラッグで移動"));
    update();
}

QPoint PrintPreviewBox::toBoxTwips(QPointF pixel) const
{
    // A zero-sized widget would divide by zero, so the origin is returned instead.
    if (width() <= 0 || height() <= 0)
        return {};
    // Pixels are scaled to box twips. With a box 2260 twips wide drawn 226 pixels wide, x 10 gives
    // 100.
    return QPoint(int(std::lround(pixel.x() * picture_.box.width() / width())),
                  int(std::lround(pixel.y() * picture_.box.height() / height())));
}

void PrintPreviewBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Without a page box only the white background is drawn.
    if (picture_.box.isEmpty())
        return;
    p.save();
    // After this scaling the painter works in box twips.
    p.scale(double(width()) / picture_.box.width(), double(height()) / picture_.box.height());
    QPen area(QColor(128, 128, 128), 0, Qt::DashLine);
    // A cosmetic pen stays one pixel wide whatever the scale.
    area.setCosmetic(true);
    p.setPen(area);
    p.drawRect(picture_.printable);
    // The puzzle turns red while it does not fit the printable area.
    if (printed_) {
        // The printout in page twips from the printable area's corner; a landscape sheet is
        // shown turned a quarter turn clockwise, its x axis running down from the area's top
        // right corner.
        const QRect area = picture_.printable;
        if (printed_->landscape) {
            p.translate(area.left() + area.width(), area.top());
            p.rotate(90);
        } else {
            p.translate(area.topLeft());
        }
        // max guards against a zero width. Half a pixel, expressed in twips, is passed to
        // PaintPrintout.
        const double twipsPerPixel = double(picture_.box.width()) / std::max(1, width());
        PaintPrintout(p, printed_->printout, printed_->pageOffset, 0.5 * twipsPerPixel, printed_->font,
                      printed_->wrapWidth);
        // Restored before the frame, so the frame is drawn in widget pixels.
        p.restore();
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // Red when the placed puzzle does not fit, black otherwise.
    QPen lines(picture_.doesNotFit ? QColor(208, 0, 0) : QColor(0, 0, 0), 1);
    lines.setCosmetic(true);
    p.setPen(lines);
    for (const QLine& l : picture_.lines)
        p.drawLine(l);
    p.restore();
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PrintPreviewBox::mousePressEvent(QMouseEvent*)
{
    if (printed_)
        return; // a fitted puzzle stays centred
    // Drag state starts here; mouseMoveEvent turns pointer movement into twip deltas sent through
    // moved.
    drag_.press();
    setCursor(Qt::SizeAllCursor);
}

void PrintPreviewBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint delta = drag_.moveTo(toBoxTwips(e->position()));
    if (!delta.isNull())
        emit moved(delta);
}

void PrintPreviewBox::mouseReleaseEvent(QMouseEvent*)
{
    drag_.release();
    unsetCursor();
}

void PrintPreviewBox::mouseDoubleClickEvent(QMouseEvent*)
{
    // A double-click asks for the offset reset only when the printout is not fitted.
    if (printed_)
        return;
    emit resetRequested();
}

// ---------------------------------------------------------------- dialog

PrintDialog::PrintDialog(PrintPuzzle puzzle, std::vector<PrintOutput> outputs, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , placement_(std::move(puzzle))
    , outputs_(std::move(outputs))
    , font_(PrinterFont())
{
    // A PDF entry is appended unless the list already ends with one, so the PDF file is always the
    // last output.
    if (outputs_.empty() || !outputs_.back().pdf) {
        PrintOutput pdf;
        pdf.pdf = true;
        pdf.label = PdfOutputLabel();
        outputs_.push_back(pdf);
    }
    setObjectName(QStringLiteral("frmPrint"));
    setWallpaperShown(true);
    setFont(chrome::uiFont());
    // One text line plus 4 pixels; the layout below is built from this height.
    const int line = QFontMetrics(font()).height() + 4;

    auto* lblHow = new QLabel(QCoreApplication::translate("PrintDialog", "ドラッグで表示位置を変更できます。"), this);
    lblHow_ = lblHow;
    lblHow->setGeometry(kLeft, kPreviewTop - line - 2, kPreviewWidth + 40, line);
    picPreview_ = new PrintPreviewBox(this);
    picPreview_->setGeometry(kLeft, kPreviewTop, kPreviewWidth, kPreviewHeight);
    auto* lblPreview = new QLabel(QCoreApplication::translate("PrintDialog", "プレビュー"), this);
    lblPreview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPreview->setGeometry(kLeft, kPreviewTop + kPreviewHeight + 4, kPreviewWidth, line);
    // Translucent so the wallpaper shows behind the labels.
    for (QLabel* l : {lblHow, lblPreview})
        l->setAttribute(Qt::WA_TranslucentBackground);

    auto* frame = new QGroupBox(QCoreApplication::translate("PrintDialog", "設定(&S)"), this);
    frame->setObjectName(QStringLiteral("fraSettings"));
    // A 24-pixel top part plus three checkbox rows, each one line high with 6 pixels between them.
    frame->setGeometry(kRight, kPreviewTop, kRightWidth, 24 + 3 * (line + 6));
    chkMasu_ = new QCheckBox(QCoreApplication::translate("PrintDialog", "黒マス、白マスの状態も印刷する(&M)"), frame);
    chkMasu_->setObjectName(QStringLiteral("chkMasu"));
    chkMasu_->setGeometry(12, 22, kRightWidth - 20, line);
    chkComment_ = new QCheckBox(QCoreApplication::translate("PrintDialog", "コメントを印刷する(&C)"), frame);
    chkComment_->setObjectName(QStringLiteral("chkComment"));
    chkComment_->setGeometry(12, 22 + line + 6, kRightWidth - 20, line);
    chkFit_ = new QCheckBox(QCoreApplication::translate("PrintDialog", "用紙に合わせて拡大(&F)"), frame);
    chkFit_->setObjectName(QStringLiteral("chkFit"));
    chkFit_->setGeometry(12, 22 + 2 * (line + 6), kRightWidth - 20, line);

    // The output controls start 14 pixels below the settings frame.
    const int outputTop = frame->geometry().bottom() + 14;
    auto* lblOutput = new QLabel(QCoreApplication::translate("PrintDialog", "出力先(&O)"), this);
    lblOutput->setAttribute(Qt::WA_TranslucentBackground);
    lblOutput->setGeometry(kRight, outputTop, kRightWidth, line);
    cboPrinter_ = new QComboBox(this);
    cboPrinter_->setObjectName(QStringLiteral("cboPrinter"));
    cboPrinter_->setGeometry(kRight, outputTop + line, kRightWidth, line + 6);
    for (const PrintOutput& o : outputs_)
        cboPrinter_->addItem(o.label);
    lblOutput->setBuddy(cboPrinter_);
    lblNoPrinter_ = new QLabel(NoPrinterNote(), this);
    lblNoPrinter_->setObjectName(QStringLiteral("lblNoPrinter"));
    lblNoPrinter_->setWordWrap(true);
    lblNoPrinter_->setAttribute(Qt::WA_TranslucentBackground);
    lblNoPrinter_->setGeometry(kRight, outputTop + 2 * line + 10, kRightWidth, 2 * line);
    // When the PDF entry is the only output, no printer was found.
    lblNoPrinter_->setVisible(outputs_.size() == 1);
    lblSheets_ = new QLabel(this);
    lblSheets_->setObjectName(QStringLiteral("lblSheets"));
    lblSheets_->setWordWrap(true);
    lblSheets_->setAttribute(Qt::WA_TranslucentBackground);
    lblSheets_->setGeometry(kRight, outputTop + 4 * line + 50, kRightWidth, 3 * line);
    cmdPageSetup_ = new chrome::VelButton(QCoreApplication::translate("PrintDialog", "用紙の設定(&U)..."), this);
    cmdPageSetup_->setObjectName(QStringLiteral("cmdPageSetup"));
    // The page setup button sits above the sheets note, which starts 34 pixels lower.
    cmdPageSetup_->setGeometry(kRight, outputTop + 4 * line + 16, 130, 25);

    cmdPrint_ = new chrome::VelButton(QCoreApplication::translate("PrintDialog", "印刷開始(&P)"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    // Print and Cancel are 100 pixels each with 8 between, ending at the right column's right
    // edge.
    cmdPrint_->setGeometry(kRight + kRightWidth - 2 * 100 - 8, kButtonTop, 100, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("PrintDialog", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(kRight + kRightWidth - 100, kButtonTop, 100, 25);
    resize(kWidth, kHeight);

    // startPrinting asks chooser_ for the PDF path; the file dialog runs inside a
    // ModalDialogScope.
    chooser_ = [this](const QString& suggested) {
        chrome::ModalDialogScope modal;
        return QFileDialog::getSaveFileName(this, QCoreApplication::translate("PrintDialog", "PDFファイルに保存"), suggested,
                                            QCoreApplication::translate("PrintDialog", "PDFファイル (*.pdf)"));
    };

    // Each drag step shifts the placement by the twip delta and then redraws everything.
    connect(picPreview_, &PrintPreviewBox::moved, this, [this](QPoint d) {
        placement_.moveBy(d);
        refresh();
    });
    connect(picPreview_, &PrintPreviewBox::resetRequested, this, [this] {
        placement_.resetOffset();
        refresh();
    });
    // On failure, printer_ and current_ keep the previous output and its page.
    connect(cboPrinter_, &QComboBox::activated, this, [this](int i) {
        if (!selectOutput(i))
            ShowError(PrinterMissingError());
    });
    for (QCheckBox* box : {chkMasu_, chkComment_, chkFit_})
        connect(box, &QCheckBox::toggled, this, &PrintDialog::refresh);
    connect(cmdPageSetup_, &chrome::VelButton::clicked, this, &PrintDialog::pageSetup);
    connect(cmdPrint_, &chrome::VelButton::clicked, this, &PrintDialog::startPrinting);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &PrintDialog::cancel);
    // Applied only after all child widgets exist.
    chrome::applySkin(this);
}

PrintDialog::~PrintDialog() = default;

PrintOptions PrintDialog::options() const
{
    // The fit box is not part of PrintOptions; refresh hands it to placement_.setFit instead.
    return {chkMasu_->isChecked(), chkComment_->isChecked()};
}

void PrintDialog::readSettings()
{
    // Uses store_ when it is set, else the program's settings.
    const SettingsStore& s = store_ ? *store_ : settings();
    bool failed = false;
    // A missing key gives its default without a warning. A value ParseSettingNumber rejects also
    // gives the default, and raises a single warning after all keys are read.
    auto number = [&](SettingKey key, int32_t fallback) {
        if (!s.contains(key))
            return fallback;
        const auto v = ParseSettingNumber(s.readText(key));
        failed = failed || !v;
        return v.value_or(fallback);
    };
    placement_.setOffset(QPoint(number(Setting::PrinterOffsetX, SettingDefault::OffsetX),
                                number(Setting::PrinterOffsetY, SettingDefault::OffsetY)));
    chkMasu_->setChecked(number(Setting::PrinterChkMasu, SettingDefault::ChkMasu) != 0);
    chkComment_->setChecked(number(Setting::PrinterChkComment, SettingDefault::ChkComment) != 0);
    chkFit_->setChecked(number(Setting::PrinterChkFit, SettingDefault::ChkFit) != 0);
    if (failed)
        ShowWarning(PrinterSetupWarning());
}

void PrintDialog::readPage()
{
    std::optional<PageGeometry> page;
    // Without a printer, or when its page cannot be read, a fallback page is used.
    if (printer_)
        page = ReadPageGeometry(*printer_);
    if (!page) {
        ShowWarning(PrinterSetupWarning());
        // The fallback is landscape only for a printer set to landscape.
        page = PageGeometry::fallback(printer_ && printer_->pageLayout().orientation() == QPageLayout::Landscape);
    }
    placement_.setPage(*page);
}

bool PrintDialog::selectOutput(int index)
{
    if (index < 0 || index >= int(outputs_.size()))
        return false;
    // The new printer is checked before it replaces printer_, so a failure leaves the current
    // output in use.
    std::unique_ptr<QPrinter> printer = MakePrinter(outputs_[size_t(index)]);
    if (!printer || !printer->isValid())
        return false;
    printer_ = std::move(printer);
    current_ = index;
    // Keeps the combo box in step when the output is chosen by code.
    cboPrinter_->setCurrentIndex(index);
    // The page is read before refresh, which lays out on it.
    readPage();
    refresh();
    return true;
}

bool PrintDialog::open()
{
    readSettings();
    if (!PrinterFontAvailable())
        ShowWarning(PrinterSetupWarning());
    // The placement's metrics come from the printer font's full-width digit. A width of 0 or less
    // keeps the existing metrics and warns.
    const double w = FullWidthDigitWidth(font_);
    if (w > 0)
        placement_.setMetrics(PrintMetrics::fromDigitWidth(w));
    else
        ShowWarning(PrinterSetupWarning());
    // Returning false tells the caller no printer could be used, though the dialog still works
    // with the last output.
    if (selectOutput(0))
        return true;
    selectOutput(int(outputs_.size()) - 1); // the PDF file always works
    return false;
}

int PrintDialog::sheetCount() const
{
    // Counts the pages SheetsFor splits the printout into, at the current offset and printable
    // size.
    return int(SheetsFor(placement_.printout(options()), placement_.pageOffset(), font_,
                         placement_.page().printable.size())
                   .size());
}

void PrintDialog::refresh()
{
    setTitle(PrintDialogTitle(placement_.page().landscape, output()));
    const PrintOptions opts = options();
    std::function<int(int)> commentHeight;
    // With comment printing off, or with an empty comment, setFit gets an empty function.
    if (opts.comment && !placement_.puzzle().comment.isEmpty())
        commentHeight = [this](int wrap) { return CommentHeight(placement_.puzzle().comment, font_, wrap); };
    placement_.setFit(chkFit_->isChecked(), commentHeight);
    picPreview_->setPicture(placement_.preview());
    // When fitted, the preview draws the real printout; otherwise it draws the placement's lines
    // and allows dragging.
    if (placement_.fit()) {
        PrintPreviewBox::Printed printed;
        printed.printout = placement_.printout(opts);
        printed.pageOffset = placement_.pageOffset();
        printed.font = font_;
        // The comment wraps within the printable width that remains right of the horizontal
        // offset: 10000 wide with offset x 1500 gives 8500.
        printed.wrapWidth = placement_.page().printable.width() - printed.pageOffset.x();
        printed.landscape = placement_.page().landscape;
        picPreview_->setPrinted(std::move(printed));
    } else {
        picPreview_->setPrinted(std::nullopt);
    }
    // The drag hint is hidden while fitted, since the printout cannot be moved then.
    lblHow_->setVisible(!placement_.fit());
    const int sheets = sheetCount();
    // A single sheet clears the note.
    lblSheets_->setText(sheets > 1 ? SheetsNote(sheets) : QString());
}

void PrintDialog::pageSetup()
{
    if (!printer_)
        return;
    {
        chrome::ModalDialogScope modal;
        QPageSetupDialog dialog(printer_.get(), this);
        // Cancelling leaves the page as it was; only acceptance reads it again.
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    reloadPage();
}

void PrintDialog::reloadPage()
{
    readPage();
    refresh();
}

bool PrintDialog::startPrinting()
{
    // A puzzle that needs the does-not-fit warning gets a Yes/No question; otherwise an OK/Cancel
    // confirmation is shown. Either refusal returns false without printing.
    if (placement_.warnsDoesNotFit(sheetCount())) {
        if (Ask(DoesNotFitQuestion(), MsgStyle::YesNo | MsgStyle::IconQuestion) != MsgResult::Yes)
            return false;
    } else if (Ask(StartPrintQuestion(), MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok) {
        return false;
    }
    if (!printer_)
        return false;
    QString pdfPath;
    if (output().pdf) {
        // An empty path, from cancelling or from a missing chooser, stops here.
        pdfPath = chooser_ ? chooser_(suggestedPdf_) : QString();
        if (pdfPath.isEmpty())
            return false;
        // ".pdf" is added only when there is no suffix: "puzzle" becomes "puzzle.pdf", while
        // "puzzle.v2" stays as it is.
        if (QFileInfo(pdfPath).suffix().isEmpty())
            pdfPath += QStringLiteral(".pdf");
    }

    // Only the three checkboxes are stored, and before printing, so they are kept even when
    // printing fails.
    SettingsStore& s = store_ ? *store_ : settings();
    s.writeNumber(Setting::PrinterChkMasu, chkMasu_->isChecked() ? 1 : 0);
    s.writeNumber(Setting::PrinterChkComment, chkComment_->isChecked() ? 1 : 0);
    s.writeNumber(Setting::PrinterChkFit, chkFit_->isChecked() ? 1 : 0);
    s.sync();

    // Restored in both branches before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto print = [this] {
        return PrintOnPrinter(*printer_, placement_.printout(options()), placement_.pageOffset(), font_,
                              placement_.page().printable.size());
    };
    if (!pdfPath.isEmpty()) {
        // A PDF replaces the file of that name only once it is whole on the disk.
        const bool existed = QFileInfo::exists(pdfPath);
        const FileError error = PrintToPdfFile(*printer_, pdfPath, print);
        QApplication::restoreOverrideCursor();
        if (error.failed()) {
            ShowError(PdfSaveFailureMessage(error, existed));
            return false;
        }
    } else {
        const bool ok = print();
        QApplication::restoreOverrideCursor();
        if (!ok) {
            ShowError(PrintFailedError());
            return false;
        }
    }
    // printed_ is set only after a successful print.
    printed_ = true;
    close();
    return true;
}

void PrintDialog::cancel()
{
    close();
}

void PrintDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------- command

namespace {
QString suggestedPdfPath(const PuzzleModel& m)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no usable documents folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // completeBaseName drops only the last suffix: "a.b.c" gives "a.b".
    QString base = QFileInfo(m.puzzlePath).completeBaseName();
    if (base.isEmpty())
        base = QCoreApplication::translate("PrintDialog", "パズル");
    return QDir(folder).filePath(base + QStringLiteral(".pdf"));
}
} // namespace

void PrintOpenPuzzle(QWidget* parent)
{
    try {
        const PuzzleModel& m = puzzle();
        // A puzzle without a full cell grid is refused with the same message as a missing printer.
        if (m.width <= 0 || m.height <= 0 || m.cellGrid.size() != m.gridSize()) {
            ShowError(PrinterMissingError());
            return;
        }
        PrintDialog dialog(PrintPuzzle::fromModel(m), AvailableOutputs(), parent ? parent : chrome::dialogOwner());
        dialog.setSuggestedPdfPath(suggestedPdfPath(m));
        // Even when open fails, the dialog is still run with the last output selected.
        if (!dialog.open())
            ShowError(PrinterMissingError());
        RunModal(&dialog);
    } catch (const std::exception&) {
        ShowError(PrinterMissingError());
    }
}

} // namespace zem
