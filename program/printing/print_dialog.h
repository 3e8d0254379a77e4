// The print dialog: a preview of the page on which the puzzle can be dragged, the two print
// options, the output (a print queue or a PDF file), and the print command of the play window.
#pragma once

#include "chrome/skinned_window.h"
#include "printing/print_layout.h"
#include "printing/printer_output.h"

#include <functional>
#include <memory>
#include <QCoreApplication>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;

namespace zem {

class SettingsStore;

namespace chrome {
class VelButton;
}

inline QString PrinterMissingError() { return QCoreApplication::translate("PrintDialog", "プリンタのエラーです。\rプリンタが設定されていない可能性があります。\rコントロールパネルで設定してください。"); }
inline QString PrinterSetupWarning() { return QCoreApplication::translate("PrintDialog", "プリンタの設定で失敗した箇所があります。"); }
inline QString PrintFailedError() { return QCoreApplication::translate("PrintDialog", "プリンターのエラーが発生しました。"); }
inline QString DoesNotFitQuestion() { return QCoreApplication::translate("PrintDialog", "プリンタの印刷可能範囲内にパズルが収まっていません。\r\nプリンタドライバによっては不正な印字をする可能性があります。"
    "\r\n\r\nそれでも印刷を開始しまか？"); }
inline QString StartPrintQuestion() { return QCoreApplication::translate("PrintDialog", "印刷を開始します。"); }
inline QString NoPrinterNote() { return QCoreApplication::translate("PrintDialog", "プリンタが見つかりません。PDFファイルに保存できます。"); }

// The note shown when the printout takes more than one sheet.
QString SheetsNote(int sheets);

// Title: the application's title, the orientation, and the output in use.
QString PrintDialogTitle(bool landscape, const PrintOutput& output);

// The white preview box: shows the page, its printable area and the puzzle's thick lines;
// a drag moves the puzzle, a double click puts it back to the corner.
class PrintPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit PrintPreviewBox(QWidget* parent = nullptr);
    void setPicture(const PreviewPicture& picture);
    const PreviewPicture& picture() const { return picture_; }
    // Print to fit: the printout itself drawn where it prints, its clues as they print (none:
    // the thick lines alone). A fitted puzzle is not dragged.
    struct Printed {
        Printout printout;
        QPoint pageOffset;
        QFont font;
        int wrapWidth = 0;
        bool landscape = false;
    };
    void setPrinted(std::optional<Printed> printed);
    bool showsPrintout() const { return printed_.has_value(); }
    // A point of the widget in the box's twips.
    QPoint toBoxTwips(QPointF pixel) const;

signals:
    void moved(QPoint deltaTwips);
    void resetRequested();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    PreviewPicture picture_;
    std::optional<Printed> printed_;
    PreviewDrag drag_;
};

class PrintDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // Asks for the PDF file's path, starting from a suggestion; empty = cancelled.
    using PdfPathChooser = std::function<QString(const QString& suggested)>;

    PrintDialog(PrintPuzzle puzzle, std::vector<PrintOutput> outputs, QWidget* parent = nullptr);
    ~PrintDialog() override;

    // The opening: settings, printer font, the page of the first output; a step that fails
    // shows the setup warning and the next step goes on. False when the first output's
    // printer cannot be used at all (the dialog then offers the PDF file).
    bool open();

    // Switches to output `index` of the list and reads its page. False when its printer is unusable.
    bool selectOutput(int index);
    const PrintOutput& output() const { return outputs_[size_t(current_)]; }
    int outputCount() const { return int(outputs_.size()); }

    // The "印刷開始(&P)" button: the question, the printout, and closing. True when printed.
    bool startPrinting();
    void cancel();
    bool printed() const { return printed_; }

    void setPdfPathChooser(PdfPathChooser chooser) { chooser_ = std::move(chooser); }
    // Where the options are read from and written to; the program's settings unless set.
    void setSettingsStore(SettingsStore& store) { store_ = &store; }
    void setSuggestedPdfPath(const QString& path) { suggestedPdf_ = path; }

    PrintPlacement& placement() { return placement_; }
    PrintOptions options() const;
    QPrinter* printer() const { return printer_.get(); }
    PrintPreviewBox* previewBox() const { return picPreview_; }
    QCheckBox* cellStatesBox() const { return chkMasu_; }
    QCheckBox* commentBox() const { return chkComment_; }
    QCheckBox* fitBox() const { return chkFit_; }
    QComboBox* outputBox() const { return cboPrinter_; }
    QLabel* noPrinterLabel() const { return lblNoPrinter_; }
    QLabel* sheetsLabel() const { return lblSheets_; }
    // Sheets the printout takes as the dialog stands.
    int sheetCount() const;
    chrome::VelButton* printButton() const { return cmdPrint_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

    // Repaints the preview and the title after the offset changed.
    void refresh();
    // Reads the printer's page again (after its paper or orientation changed) and repaints.
    void reloadPage();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void readSettings();
    void readPage();
    void pageSetup();

    PrintPlacement placement_;
    SettingsStore* store_ = nullptr;
    std::vector<PrintOutput> outputs_;
    int current_ = 0;
    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    PdfPathChooser chooser_;
    QString suggestedPdf_;
    bool printed_ = false;

    QLabel* lblHow_ = nullptr; // the drag hint, hidden while the puzzle is fitted
    PrintPreviewBox* picPreview_ = nullptr;
    QCheckBox* chkMasu_ = nullptr;
    QCheckBox* chkComment_ = nullptr;
    QCheckBox* chkFit_ = nullptr;
    QComboBox* cboPrinter_ = nullptr;
    QLabel* lblNoPrinter_ = nullptr;
    QLabel* lblSheets_ = nullptr;
    chrome::VelButton* cmdPageSetup_ = nullptr;
    chrome::VelButton* cmdPrint_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
};

// The play window's print command: copies the open puzzle and its cells, opens the dialog
// modally and drops the copy afterwards. A failure on the way shows the printer error.
void PrintOpenPuzzle(QWidget* parent = nullptr);

} // namespace zem
