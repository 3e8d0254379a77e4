// The settings file and printed PDFs on a full disk: the previous file stays byte for byte,
// no temporary is left behind, and the player is told (once, for the settings).
#include "printing/pdf_file.h"
#include "printing/print_dialog.h"
#include "printing/printer_output.h"
#include "puzzle/settings.h"
#include "puzzle_fixtures.h"
#include "small_disk.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QSettings>

#include <sys/stat.h>

using namespace zem;
using namespace zem::test;

namespace {

// Returns an empty array for a file that cannot be opened.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder)
{
    // Hidden and System are included so that a dot-named temporary left by a failed write would
    // still be listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A settings file of a few KB, as a player's grows: paths, options, window places.
void fillSettings(SettingsStore& s)
{
    s.writeTruth(Setting::MenuMini, false);
    s.writeNumber(Setting::MenuFrame, 3);
    const SettingKey paths[] = {Setting::FileMain,   Setting::FilePreNum, Setting::FilePreNumSave, Setting::FileMouse,
                                Setting::FileMouseSave, Setting::FileBMP, Setting::FileMouseBMP, Setting::SoundNew0,
                                Setting::SoundNew2, Setting::PuzzleSetName, Setting::StarMaker};
    for (const SettingKey& key : paths)
        s.writeText(key, QStringLiteral("/home/はな/パズル/ながいなまえのフォルダ/").repeated(16) + QString::fromLatin1(key.key));
    s.writeText(Setting::SoundNew1, QStringLiteral("/home/はな/音楽/ループ.wav"));
    for (const auto& keys : {WindowPosition::MiniHand, WindowPosition::RowClueWindow, WindowPosition::MenuTool})
        s.writeWindowPosition(keys, QPoint(120, 340));
}

} // namespace

TEST_F(SmallDisk, SettingsAreNeverEmptiedAndTheFailureIsToldOnce)
{
    const QString path = root + QStringLiteral("/Zemlitta/Zemlitta.conf");
    {
        SettingsStore s(path);
        fillSettings(s);
        ASSERT_TRUE(s.sync());
    }
    const QByteArray before = fileBytes(path);
    // 8192 + 1024 = 9216.
    ASSERT_GT(before.size(), 8192 + 1024); // larger than the room left in every case below

    // No room, one free page, two free pages: each smaller than the file.
    for (const qint64 spare : {qint64(0), qint64(4096), qint64(8192)}) {
        fill(spare);
        int reported = 0;
        FileError seen;
        {
            SettingsStore s(path);
            // Counts reports; despite two failed syncs, a deferred write and the write on
            // destruction, exactly one report is expected.
            s.setSaveFailureReporter([&](const FileError& e) {
                ++reported;
                seen = e;
            });
            // Reading still works while the disk is full.
            EXPECT_EQ(s.readNumber(Setting::MenuFrame, 0), 3);
            // Adds a long value so the file to be written is larger than before.
            s.writeText(Setting::MenuPath, QStringLiteral("/home/はな").repeated(100));
            EXPECT_FALSE(s.sync()) << spare;
            s.writeNumber(Setting::MenuFrame, 4);
            EXPECT_FALSE(s.sync()) << spare;
            QCoreApplication::processEvents(); // the deferred write fails too, silently
            EXPECT_EQ(fileBytes(path), before) << spare;
        } // and so does the write at the end
        EXPECT_EQ(fileBytes(path), before) << spare;
        EXPECT_EQ(reported, 1) << spare;
        EXPECT_EQ(seen.number, FileErrorNumber::DiskFull) << spare;
        // Only the settings file may remain in its folder; no temporary survives any of the
        // failures.
        EXPECT_EQ(filesIn(root + QStringLiteral("/Zemlitta")), QStringList{QStringLiteral("Zemlitta.conf")});
        // Frees the disk so the next spare size starts from the same state.
        unfill();
    }

    // The message says what happened, and why.
    const QString text = SettingsSaveFailureMessage(FileError::make(FileErrorNumber::DiskFull));
    EXPECT_TRUE(text.startsWith(QStringLiteral("設定を保存できませんでした。")));
    EXPECT_TRUE(text.contains(QStringLiteral("ディスクの空き容量が不足しています。")));

    // With room again, the change is written.
    SettingsStore s(path);
    s.writeNumber(Setting::MenuFrame, 5);
    // With room again the sync succeeds; the check at 430 shows that values written by
    // fillSettings were kept through the rewrite.
    EXPECT_TRUE(s.sync());
    EXPECT_EQ(SettingsStore(path).readNumber(Setting::MenuFrame, 0), 5);
    EXPECT_EQ(SettingsStore(path).readText(Setting::SoundNew1), QStringLiteral("/home/はな/音楽/ループ.wav"));
}

TEST(SettingsFile, EveryTextComesBackAsWrittenAndOtherKeysAreKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("z.conf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A foreign section and key that the store never writes; they must survive every rewrite,
        // and Qt's INI reader decodes %20 as a space and the backslash as a group separator.
        f.write("[Other%20Tool]\nsome\\key=\"kept, as it was\"\n[General]\nloose=1\n");
    }
    // Each text carries something INI files treat specially: commas, edge spaces, a leading @, =
    // and ;, control characters, backslashes, quotes, an empty string, and %-escapes.
    const QString texts[] = {
        QStringLiteral("動物, その他"), QStringLiteral(" leading and trailing "), QStringLiteral("@at the start"),
        QStringLiteral("a=b;c"), QStringLiteral("tab\tline\nfeed\rreturn"), QStringLiteral("C:\\folder\\x.pz3"),
        QStringLiteral("\"quoted\""), QString(), QString(QChar(1)) + QStringLiteral("0F"), QStringLiteral("%U1234 %41"),
    };
    {
        SettingsStore s(path);
        for (const QString& t : texts) {
            s.writeText(Setting::StarMaker, t);
            ASSERT_TRUE(s.sync());
            // The "missing" fallback lets the empty text be told apart from an absent key.
            EXPECT_EQ(SettingsStore(path).readText(Setting::StarMaker, QStringLiteral("missing")), t)
                << t.toStdString();
            // QSettings must read the same value, so the file stays in Qt's INI format.
            const QSettings qt(path, QSettings::IniFormat);
            EXPECT_EQ(qt.value(QStringLiteral("Star/Maker")).toString(), t) << t.toStdString();
        }
    }
    const QSettings qt(path, QSettings::IniFormat);
    EXPECT_EQ(qt.value(QStringLiteral("Other Tool/some/key")).toString(), QStringLiteral("kept, as it was"));
    EXPECT_EQ(qt.value(QStringLiteral("loose")).toString(), QStringLiteral("1"));
}

TEST(SettingsFile, AFifoInItsPlaceIsNotWaitedOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("z.conf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const SettingsStore s(path);
    // The fallback 2 comes back without blocking on the FIFO.
    EXPECT_EQ(s.readNumber(Setting::MenuFrame, 2), 2);
}

// ---------------------------------------------------------------- PDF

namespace {

std::unique_ptr<QPrinter> pdfPrinter()
{
    PrintOutput pdf;
    pdf.pdf = true;
    return MakePrinter(pdf);
}

// Returns false when the page geometry cannot be read; otherwise it lays out the sample puzzle
// with metrics taken from the printer font's full-width digit width and prints it on the given
// printer.
bool printSample(QPrinter& printer)
{
    const auto page = ReadPageGeometry(printer);
    if (!page)
        return false;
    PrintPlacement placement(PrintPuzzle::fromModel(samplePuzzle()));
    placement.setMetrics(PrintMetrics::fromDigitWidth(FullWidthDigitWidth(PrinterFont())));
    placement.setPage(*page);
    return PrintOnPrinter(printer, placement.printout({true, true}), placement.pageOffset(), PrinterFont(),
                          page->printable.size());
}

} // namespace

TEST_F(SmallDisk, APdfOnAFullDiskKeepsTheOldFile)
{
    const QString path = root + QStringLiteral("/puzzle.pdf");
    auto printer = pdfPrinter();
    ASSERT_FALSE(PrintToPdfFile(*printer, path, [&] { return printSample(*printer); }).failed());
    const QByteArray before = fileBytes(path);
    ASSERT_TRUE(PdfLooksWhole(before));
    // The usual permissions of a new file, not those of a private temporary.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // 0666 & ~mask is the mode an ordinary new file gets; with a mask of 022 that is 0644, where a
    // private temporary would be 0600.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    // Larger than one page, so even the 4096 bytes left free in the second case cannot hold it.
    ASSERT_GT(before.size(), 4096);
    for (const qint64 spare : {qint64(0), qint64(4096)}) {
        fill(spare);
        const FileError error = PrintToPdfFile(*printer, path, [&] { return printSample(*printer); });
        EXPECT_EQ(error.number, FileErrorNumber::DiskFull) << spare;
        EXPECT_EQ(fileBytes(path), before) << spare;
        // Only the filler and the old PDF remain; the partly written output is removed.
        EXPECT_EQ(filesIn(root), QStringList({QStringLiteral("filler"), QStringLiteral("puzzle.pdf")})) << spare;
        unfill();
    }
    // A print that fails by itself leaves nothing either.
    EXPECT_TRUE(PrintToPdfFile(*printer, path, [] { return false; }).failed());
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(filesIn(root), QStringList{QStringLiteral("puzzle.pdf")});
}

TEST_F(SmallDisk, ThePrintDialogSaysOnceThatThePdfWasNotSaved)
{
    const QString path = root + QStringLiteral("/puzzle.pdf");
    const QByteArray before = "%PDF-1.4 an older printout";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    SettingsStore store(dir.filePath(QStringLiteral("settings.conf")));
    PrintDialog dialog(PrintPuzzle::fromModel(samplePuzzle()), {PrintOutput{{}, true, false, PdfOutputLabel()}});
    dialog.setSettingsStore(store);
    ASSERT_TRUE(dialog.open());
    // Supplies the target path directly, with no file chooser shown.
    dialog.setPdfPathChooser([&](const QString&) { return path; });
    fill();
    messages.messages.clear();
    EXPECT_FALSE(dialog.startPrinting());
    EXPECT_EQ(fileBytes(path), before);
    ASSERT_EQ(messages.messages.size(), 2u); // the question to start, then the failure
    EXPECT_EQ(messages.messages[1].text,
              PdfSaveFailureMessage(FileError::make(FileErrorNumber::DiskFull), true));
    EXPECT_TRUE(messages.messages[1].text.contains(QStringLiteral("前のファイルはそのまま残っています")));
}

TEST(PdfFile, OnlyAWholeDocumentCounts)
{
    const QByteArray whole = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\nxref\n0 1\ntrailer\n<<>>\nstartxref\n29\n%%EOF\n";
    // The startxref value 29 points at this offset.
    ASSERT_EQ(whole.indexOf("xref"), 29);
    EXPECT_TRUE(PdfLooksWhole(whole));
    EXPECT_FALSE(PdfLooksWhole(whole.left(whole.size() - 7)));               // cut before the end marker
    // Removing 8 bytes at offset 10 moves xref to 21, while startxref still says 29.
    EXPECT_FALSE(PdfLooksWhole(QByteArray(whole).remove(10, 8)));              // a piece lost on the way
    EXPECT_FALSE(PdfLooksWhole(QByteArray(whole).replace("%PDF", "%XYZ")));
    EXPECT_FALSE(PdfLooksWhole(QByteArray()));
}
