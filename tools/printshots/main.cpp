// Writes the print dialog as pictures and its printouts as PDF files into a folder: a 30 x 30
// and a 100 x 100 puzzle (half played, with a comment), each upright and turned, with and
// without cell states. Questions are answered with their first button and listed.
// Usage: printshots <output folder>
#include "chrome/message_box.h"
#include "chrome/messages.h"
#include "printing/print_dialog.h"
#include "puzzle/puzzle_model.h"
#include "puzzle_factory.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPrinter>
#include <QTest>

using namespace zem;

namespace {

// Answers every message without showing it and logs the text, with carriage returns turned into
// spaces so each message stays on one log line. Styles whose low four bits are 3 or 4 get Yes; all
// others get Ok.
class FirstButton final : public MessagePresenter {
public:
    int present(const QString& text, const QString&, int style) override
    {
        qInfo("message: %s", qPrintable(QString(text).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        return (style & 15) == 4 || (style & 15) == 3 ? MsgResult::Yes : MsgResult::Ok;
    }
};

// Sets the first height / 2 rows to match the solution exactly, Black or White; a 100 x 100 puzzle
// gets rows 0 to 49.
void halfPlayed(PuzzleModel& m)
{
    for (int r = 0; r < m.height / 2; ++r)
        for (int c = 0; c < m.width; ++c)
            m.cell(r, c) = m.solution(r, c) ? Cell::Black : Cell::White;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(APPLICATION_TITLE);
    QApplication::setOrganizationName(APPLICATION_TITLE);
    // The first argument is the output folder; without one, "printshots" is used.
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("printshots");
    QDir().mkpath(outDir);
    chrome::installChrome();
    FirstButton answers;
    // Installed for the whole run and removed before answers goes out of scope at the end of main.
    setMessagePresenter(&answers);

    struct Sample {
        int size;
        test::Picture picture;
        const char* comment;
    };
    const Sample samples[] = {
        {30, [](int r, int c) { return test::ringsPicture(r, c, 30, 30); }, "年輪のような模様です。中心から数えてみましょう。"},
        {100, test::randomPicture(100, 7), "百マス四方の大きなパズル"},
    };
    for (const Sample& s : samples) {
        PuzzleModel m;
        test::loadPicture(m, s.size, s.size, s.picture, QString::fromUtf8(s.comment));
        halfPlayed(m);
        // There are four combinations per sample, eight in all, each giving a PNG and a PDF. For
        // example, the names are "print30-landscape-cells" and "print100-portrait".
        for (const bool landscape : {false, true}) {
            for (const bool cells : {false, true}) {
                const QString name = QStringLiteral("print%1-%2%3").arg(s.size).arg(
                    landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
                    cells ? QStringLiteral("-cells") : QString());
                PrintDialog d(PrintPuzzle::fromModel(m), AvailableOutputs());
                d.open();
                // The orientation is set on the dialog's printer and reloadPage() follows, so the
                // preview shows the page as turned before the picture is taken.
                d.printer()->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
                d.reloadPage();
                d.cellStatesBox()->setChecked(cells);
                d.show();
                // Lets pending layout and paint events reach the dialog before it is grabbed.
                for (int i = 0; i < 5; ++i) {
                    QApplication::processEvents();
                    QTest::qWait(20);
                }
                d.grab().save(outDir + QLatin1Char('/') + name + QStringLiteral(".png"));
                const QString pdf = outDir + QLatin1Char('/') + name + QStringLiteral(".pdf");
                // The chooser ignores its argument and returns this iteration's PDF path, so
                // printing writes without asking. It captures pdf by reference, which stays valid
                // while d lives in this loop body.
                d.setPdfPathChooser([&](const QString&) { return pdf; });
                // Logs doesNotFit() as a number.
                qInfo("%s: does not fit %d", qPrintable(name), int(d.placement().doesNotFit()));
                d.startPrinting();
                qInfo("%s", qPrintable(pdf));
            }
        }
    }
    setMessagePresenter(nullptr);
    return 0;
}
