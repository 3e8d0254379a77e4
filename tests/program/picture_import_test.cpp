// Pictures into the drawing editor: the threshold, the reduction, bad pictures, the drop rules,
// the import dialog, and the import commands of the editor.
#include "chrome/file_dialogs.h"
#include "chrome/vel_button.h"
#include "editors/drawing/drawing_rules.h"
#include "editors/drawing/drawing_window.h"
#include "pictures/picture_import.h"
#include "pictures/picture_preview.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "puzzle/drawing_file.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "recording_presenter.h"
#include "zemcore.h"
#include "drawing_editor_support.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>
#include <QtEndian>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace zem {
namespace {

// Only the low 24 bits are compared, so the alpha byte never matters; any pixel short of full
// white in red, green and blue counts as not white.
bool whiteAt(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }

// The cases pin the cut-off at its edges. On channel 0 at 128, a grey summing 383 turns white and
// one summing 381 stays black. On channels 1 to 3 at 128, the one non-zero value shown at 127
// turns white, while 126 stays black. Threshold 0 turns pure black white, and threshold 255 leaves
// 254 grey black.
TEST(PictureImport, ThresholdPerChannel)
{
    // colour fills a one-pixel picture, channel and threshold go straight to thresholdPicture, and
    // white is the expected outcome at that pixel.
    struct Case {
        QColor colour;
        int channel, threshold;
        bool white;
    };
    const Case cases[] = {
        {QColor(127, 127, 127), 0, 128, false}, // sum 381 < 383
        {QColor(128, 128, 127), 0, 128, true},  // sum 383
        {QColor(127, 0, 0), 1, 128, true},
        {QColor(126, 255, 255), 1, 128, false},
        {QColor(0, 127, 0), 2, 128, true},
        {QColor(255, 255, 126), 3, 128, false},
        {QColor(0, 0, 0), 0, 0, true},          // threshold 0: all white
        {QColor(254, 254, 254), 0, 255, false}, // 255 keeps only the brightest
        {QColor(255, 255, 255), 0, 255, true},
    };
    for (const Case& c : cases) {
        // A fresh 1 x 1 picture per case, so pixel (0, 0) is the whole result.
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(c.colour);
        EXPECT_EQ(whiteAt(thresholdPicture(one, c.channel, c.threshold), 0, 0), c.white)
            << c.colour.name().toStdString() << " channel " << c.channel << " at " << c.threshold;
    }
}

TEST(PictureImport, APictureIsSqueezedToOnePixelPerCell)
{
    // 200 x 100 in blocks of 10 x 5 pixels, black where the block's column and row add up odd.
    QImage wide(200, 100, QImage::Format_RGB32);
    // x / 10 runs 0..19 and y / 5 runs 0..19, so each 10 x 5 block is one cell of the 20 x 20
    // target. For example, block (0, 0) sums to 0, which is even, so it is white.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            wide.setPixel(x, y, ((x / 10 + y / 5) % 2) ? 0xFF000000 : 0xFFFFFFFF);
    // Every block is a single flat colour, so the reduced pixel for a block can only be that
    // colour, whatever mixing the reduction does inside it.
    const QImage reduced = reducePicture(wide, 20, 20);
    ASSERT_EQ(reduced.size(), QSize(20, 20));
    const QImage cells = thresholdPicture(reduced, 0, 128);
    // Cell (c, r) is white exactly when c + r is even: (0, 0) white, (1, 0) black, (1, 1) white.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            EXPECT_EQ(whiteAt(cells, c, r), (c + r) % 2 == 0) << c << "," << r;
}

// A bare 54-byte header: a 14-byte file header, then a 40-byte info header. The pixel-data offset
// goes at 10, the info size at 14, width and height at 18 and 22, one plane at 26 and 24 bits per
// pixel at 28. The file size stays zero and no pixel bytes follow, so only the stated dimensions
// differ between callers.
QByteArray bmpHeader(int32_t width, int32_t height)
{
    QByteArray b(54, char(0));
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<uint32_t>(54, b.data() + 10);
    qToLittleEndian<uint32_t>(40, b.data() + 14);
    qToLittleEndian<int32_t>(width, b.data() + 18);
    qToLittleEndian<int32_t>(height, b.data() + 22);
    qToLittleEndian<uint16_t>(1, b.data() + 26);
    qToLittleEndian<uint16_t>(24, b.data() + 28);
    return b;
}

TEST(PictureImport, BadPicturesAreReportedAndGiveNothing)
{
    test::RecordingPresenter messages;
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each name is a different failure. garbage has no picture at all. empty claims 0 x 0, and
    // huge claims 100000 x 100000, far past the 6000 x 6000 accepted below. The emf file holds
    // only 'x' bytes, and missing.gif is never written because its bytes are empty.
    const Case cases[] = {
        {"garbage.bmp", QByteArray("this is not a picture")},
        {"empty.bmp", bmpHeader(0, 0)},
        {"huge.bmp", bmpHeader(100000, 100000)},
        {"drawing.emf", QByteArray(200, 'x')},
        {"missing.gif", QByteArray()},
        // Not regular files: read at once as nothing, never waited on.
        {"fifo.bmp", QByteArray("fifo")},
        {"fifo.png", QByteArray("fifo")},
        {"folder.gif", QByteArray("folder")},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // The markers fifo and folder pick a special file kind in place of writing the bytes.
        if (c.bytes == "fifo") {
            // A named pipe readable and writable by the owner; it has no writer, so a plain
            // blocking read would wait on it.
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (c.bytes == "folder") {
            ASSERT_TRUE(QDir().mkpath(path));
        } else if (!c.bytes.isEmpty()) {
            ASSERT_FALSE(WriteWholeFile(path, c.bytes).failed());
        }
        // Cleared per case so the count of one below belongs to this picture alone.
        messages.messages.clear();
        QElapsedTimer clock;
        clock.start();
        // Every case must give a null picture and exactly one non-empty message.
        EXPECT_TRUE(loadPictureFile(path).isNull()) << c.name;
        ASSERT_EQ(messages.messages.size(), 1u) << c.name;
        EXPECT_FALSE(messages.messages[0].text.isEmpty());
    }
    // The reason stands on a line of its own, not run on after the first sentence.
    messages.messages.clear();
    loadPictureFile(dir.filePath(QStringLiteral("garbage.bmp")));
    ASSERT_EQ(messages.messages.size(), 1u);
    // The first sentence must end in CRLF, so what follows starts on its own line.
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("画像を読み込めません。\r\n")))
        << messages.messages[0].text.toStdString();
    messages.messages.clear();
    loadPictureFile(dir.filePath(QStringLiteral("drawing.emf")));
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("emf"))) << "the missing reader is named plainly";
    // checkedPicture passes a null picture on as null.
    EXPECT_TRUE(checkedPicture(QImage()).isNull());
}

TEST(PictureImport, APictureWithinTheGamesLimitIsNotRefusedByQtsOwn)
{
    // 6000 x 6000 is within the game's limit of pixels, beyond Qt's default decoding budget.
    test::RecordingPresenter messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    {
        // 36,000,000 pixels at 8 bytes each comes to 288,000,000 bytes. The block scope frees this
        // copy before the file is read back.
        QImage big(6000, 6000, QImage::Format_RGBA64);
        big.fill(Qt::white);
        ASSERT_TRUE(big.save(path, "PNG", 100));
    }
    // It must come back at full size with no message shown.
    const QImage read = loadPictureFile(path);
    EXPECT_EQ(read.size(), QSize(6000, 6000));
    EXPECT_TRUE(messages.messages.empty());
}

TEST(PictureImport, DropRules)
{
    QTemporaryDir dir;
    // Each file holds one byte; only its name and its existence matter to the rules below.
    auto make = [&](const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        WriteWholeFile(path, QByteArray("x"));
        return QUrl::fromLocalFile(path);
    };
    const QUrl jpeg = make("photo.JPEG"), png = make("photo.png"), drawing = make("cat.mo3"), text = make("a.txt");
    // The second argument is colour mode. An upper-case JPEG extension is taken in mono mode.
    EXPECT_TRUE(dropAcceptable({jpeg}, false));
    EXPECT_FALSE(dropAcceptable({png}, false));
    EXPECT_FALSE(dropAcceptable({jpeg}, true)) << "no pictures in colour mode";
    EXPECT_TRUE(dropAcceptable({drawing}, true));
    EXPECT_FALSE(dropAcceptable({text}, false));
    // Two files at once are refused, even though each alone is acceptable in some mode.
    EXPECT_FALSE(dropAcceptable({jpeg, drawing}, false));
    // A path to a file that does not exist is refused.
    EXPECT_FALSE(dropAcceptable({QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.bmp")))}, false));
    // Extension matching ignores case, as A.BMP shows.
    for (const char* p : {"a.bmp", "a.rle", "a.emf", "a.ico", "a.cur", "a.gif", "a.jpg", "a.jpeg", "A.BMP"})
        EXPECT_TRUE(isPicturePath(QString::fromLatin1(p))) << p;
    EXPECT_FALSE(isPicturePath(QStringLiteral("a.png")));
    EXPECT_TRUE(isImportablePath(QStringLiteral("a.png")));
}

TEST(PictureImport, PreviewFollowsTheScrollBarAndTheColourChoice)
{
    // Pixels 0 and 1 sit on the channel-0 edge from ThresholdPerChannel (sums 381 and 383). Pixels
    // 2 and 3 differ only in red and blue.
    QImage source(4, 1, QImage::Format_RGB32);
    source.setPixelColor(0, 0, QColor(127, 127, 127));
    source.setPixelColor(1, 0, QColor(128, 128, 127));
    source.setPixelColor(2, 0, QColor(200, 0, 0));
    source.setPixelColor(3, 0, QColor(0, 0, 200));
    PicturePreview dialog(nullptr, source, 4, 1, QStringLiteral("画像の読み込み"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("画像の読み込み"));
    // The threshold starts at 128, and its text is padded with a leading space.
    EXPECT_EQ(dialog.threshold(), 128);
    EXPECT_EQ(dialog.thresholdText(), QStringLiteral(" 128"));
    EXPECT_FALSE(whiteAt(dialog.result(), 0, 0));
    EXPECT_TRUE(whiteAt(dialog.result(), 1, 0));
    // On red, pixel 2 (red 200) turns white and pixel 3 (red 0) stays black.
    dialog.setChannel(1); // red
    EXPECT_TRUE(whiteAt(dialog.result(), 2, 0));
    EXPECT_FALSE(whiteAt(dialog.result(), 3, 0));
    // At 0 even pixel 3, with no red, turns white.
    dialog.setThreshold(0);
    EXPECT_EQ(dialog.thresholdText(), QStringLiteral(" 0"));
    EXPECT_TRUE(whiteAt(dialog.result(), 3, 0));
}

// The skinned dialog answers OK, キャンセル, Enter, Escape and its close box, modally.
TEST(PictureImport, PreviewDialogAnswers)
{
    QImage source(2, 2, QImage::Format_RGB32);
    source.fill(Qt::black);
    PicturePreview dialog(nullptr, source, 2, 2, QStringLiteral("画像の読み込み"));
    // The dialog's size is fixed by the two constants and does not follow the 2 x 2 source.
    EXPECT_EQ(dialog.size(), QSize(PicturePreview::kWidth, PicturePreview::kHeight));
    // The zero-delay timer fires only once exec has started its modal loop, so act runs inside it.
    // exec's return is then read as accepted (true) or rejected (false).
    const auto answer = [&](const std::function<void()>& act) {
        QTimer::singleShot(0, &dialog, act);
        return dialog.exec();
    };
    EXPECT_TRUE(answer([&] { dialog.okButton()->click(); }));
    EXPECT_FALSE(answer([&] { dialog.cancelButton()->click(); }));
    // A synthetic key press sent straight to the dialog; offscreen there is no keyboard focus to
    // rely on.
    const auto key = [&](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &e);
    };
    // Return accepts like OK; Escape and the close box reject like the cancel button.
    EXPECT_TRUE(answer([&] { key(Qt::Key_Return); }));
    EXPECT_FALSE(answer([&] { key(Qt::Key_Escape); }));
    EXPECT_FALSE(answer([&] { dialog.close(); }));
    // After the last exec returns, the dialog is hidden again.
    EXPECT_FALSE(dialog.isVisible());
}

// The window with its drag-and-drop handlers in reach (offscreen there is no real drag).
class DropWindow : public DrawingWindow {
public:
    using DrawingWindow::dragEnterEvent;
    using DrawingWindow::dropEvent;
};

class PictureImportEditorTest : public test::DrawingEditorFixture<DropWindow> {
protected:
    void SetUp() override
    {
        // A 10 x 10 drawing against a 40 x 20 picture gives 4 x 2 pixels per cell. The black left
        // 20 pixels are therefore columns 0 to 4.
        openEditor(10, 10);
        // A picture whose left half is black: 40 x 20 pixels.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.setPixel(x, y, 0xFF000000);
        // The .jpeg name is one dropAcceptable takes in mono mode.
        picturePath = dir.filePath(QStringLiteral("half.jpeg"));
        ASSERT_TRUE(picture.save(picturePath, "JPEG", 100));
    }
    void answerPreview(bool answer)
    {
        // The preview is answered by this callback in place of a modal loop. It records the title
        // the dialog was given.
        window->setPreviewAnswerForTest([this, answer](PicturePreview& p) {
            previewTitle = p.windowTitle();
            return answer;
        });
    }
    // dropEvent is called directly, since offscreen there is no real drag; the position is
    // arbitrary.
    void drop(const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDropEvent event(QPointF(50, 80), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        window->dropEvent(&event);
    }
    bool offered(const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent event(QPoint(50, 80), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The event starts ignored, so isAccepted reports only what dragEnterEvent decided.
        event.ignore();
        window->dragEnterEvent(&event);
        return event.isAccepted();
    }
    void waitForDrop()
    {
        QElapsedTimer t;
        t.start();
        // The drop is carried out later from the event loop. This runs events in slices of 20 ms
        // until nothing is pending, giving up after 3000 ms.
        while (window->dropPending() && t.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QString picturePath;
    QString previewTitle;
};

TEST_F(PictureImportEditorTest, ImportTurnsThePictureIntoCellsAndKeepsTheFileName)
{
    // A path set beforehand, to show that an import from the command leaves it alone.
    puzzle().puzzlePath = dir.filePath(QStringLiteral("kept.mo3"));
    // A colour cell set beforehand, to show that the import resets the colour picture.
    window->picture().setColor(7, 7, 5);
    choose(picturePath);
    answerPreview(true);
    window->runCommand(DrawCmd::ImportPicture);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(previewTitle, QStringLiteral("画像の読み込み"));
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(window->picture().mono(c, r), c < 5 ? -1 : 0) << c << "," << r;
    EXPECT_EQ(window->picture().color(7, 7), 0) << "the colour picture starts again";
    EXPECT_TRUE(window->drawingChanged());
    EXPECT_EQ(puzzle().puzzlePath, dir.filePath(QStringLiteral("kept.mo3")));
    // The imported picture's full path is stored in the setting.
    EXPECT_EQ(settings().readText(Setting::FileMouseBMP), picturePath);
}

TEST(PictureImport, TheDialogOpensWherePicturesAreKept)
{
    // The order tested is this: the last picture's folder if it still exists, else the pictures
    // folder if it exists, else home. Home is never created, so it is returned unchecked.
    QTemporaryDir root;
    const QString last = root.filePath(QStringLiteral("last"));
    const QString pictures = root.filePath(QStringLiteral("Pictures"));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(last) && QDir().mkpath(pictures));
    const struct {
        QString lastPicture, picturesFolder, expected;
    } cases[] = {
        {last + QStringLiteral("/a.png"), pictures, last},                    // the last folder used
        {last + QStringLiteral("/gone.png"), pictures, last},                 // the file went, the folder stays
        {root.filePath(QStringLiteral("gone/a.png")), pictures, pictures},    // the folder went too
        {QString(), pictures, pictures},                                      // nothing imported yet
        {QString(), root.filePath(QStringLiteral("NoPictures")), home},       // no Pictures folder
        {QString(), QString(), home},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureDialogFolder(c.lastPicture, c.picturesFolder, home), c.expected) << c.lastPicture.toStdString();
}

TEST_F(PictureImportEditorTest, TheNextImportOpensInTheLastPicturesFolder)
{
    QString initial;
    // The chooser records the folder the dialog would open in and always returns the test picture.
    setFileChooserForTest([&](FileDialogKind, const QString& start, const QString&) {
        initial = start;
        return picturePath;
    });
    answerPreview(true);
    window->runCommand(DrawCmd::ImportPicture);
    // The first import has no stored picture path, so it must not open in the test folder.
    EXPECT_NE(initial, dir.path()); // the test's settings hold no picture yet
    // The first import changed the drawing, so the second asks before replacing it; Ok lets it go
    // on.
    messages.answers = {MsgResult::Ok}; // the drawing is lost to the next picture
    window->runCommand(DrawCmd::ImportPicture);
    // Now the stored picture sits in dir, so the dialog opens there.
    EXPECT_EQ(initial, dir.path());
}

TEST_F(PictureImportEditorTest, CancelAndBadPicturesChangeNothing)
{
    choose(picturePath);
    // A cancelled preview must leave the drawing both empty and unchanged.
    answerPreview(false);
    window->runCommand(DrawCmd::ImportPicture);
    EXPECT_EQ(window->picture().blackCount(), 0);
    EXPECT_FALSE(window->drawingChanged());

    const QString bad = dir.filePath(QStringLiteral("bad.gif"));
    // The GIF header followed by junk, so the picture fails on decoding.
    ASSERT_FALSE(WriteWholeFile(bad, QByteArray("GIF89a broken")).failed());
    choose(bad);
    answerPreview(true);
    window->runCommand(DrawCmd::ImportPicture);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(window->picture().blackCount(), 0);
    EXPECT_FALSE(window->drawingChanged());

    // A drawing file's name given to the picture command draws this fixed message.
    choose(dir.filePath(QStringLiteral("cat.mo3")));
    messages.messages.clear();
    window->runCommand(DrawCmd::ImportPicture);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("読み込み可能画像ファイルではありません。"));

    // A FIFO chosen as a picture or as a drawing in the dialog: refused at once.
    for (const char* name : {"pipe.bmp", "pipe.mo3"}) {
        const QString fifo = dir.filePath(QString::fromLatin1(name));
        // One pipe per name, readable and writable by the owner, with no writer.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const int command : {int(DrawCmd::ImportPicture), int(DrawCmd::Open)}) {
            // A drawing-named file under the picture command is already covered above, so pipe.mo3
            // is tried only with Open.
            if (command == int(DrawCmd::ImportPicture) && QByteArray(name).endsWith("mo3"))
                continue;
            choose(fifo);
            answerPreview(true);
            messages.messages.clear();
            window->runCommand(command);
            // Exactly one message, and the command returns; a wait on the pipe would hang here.
            EXPECT_EQ(messages.messages.size(), 1u) << name << " " << command;
            EXPECT_EQ(window->picture().blackCount(), 0);
        }
    }
}

TEST_F(PictureImportEditorTest, DroppedPictureImportsThroughTheTimerAndClearsTheFileName)
{
    // Unlike the command, a dropped picture clears this path (checked at the end of this block).
    puzzle().puzzlePath = dir.filePath(QStringLiteral("old.mo3"));
    answerPreview(true);
    EXPECT_TRUE(offered(picturePath));
    drop(picturePath);
    // The drop only schedules the work: drops are switched off and the drawing stays untouched
    // until the timer fires.
    EXPECT_TRUE(window->dropPending());
    EXPECT_FALSE(window->acceptDrops()) << "no drops while one waits";
    EXPECT_EQ(window->picture().blackCount(), 0) << "nothing happens before the timer";
    waitForDrop();
    EXPECT_TRUE(window->acceptDrops());
    // Cell (0, 0) lies in the picture's black half.
    EXPECT_EQ(window->picture().mono(0, 0), -1);
    EXPECT_TRUE(puzzle().puzzlePath.isEmpty());

    // A changed drawing asks first (full-width parenthesis here); キャンセル keeps it.
    messages.answers = {MsgResult::Cancel};
    // Marking a cell changes the drawing, so the next drop asks first; the Cancel queued above
    // answers it.
    window->picture().setMono(9, 9, -1);
    drop(picturePath);
    waitForDrop();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.endsWith(QStringLiteral("（コメントなどは失われません）")));
    EXPECT_EQ(window->picture().mono(9, 9), -1);

    // In colour mode a picture is refused while dragging; a drawing file is still offered.
    window->runCommand(DrawCmd::ColourMode);
    EXPECT_FALSE(offered(picturePath));
    window->runCommand(DrawCmd::MonoMode);

    // A dropped drawing file opens.
    DrawingFileData d;
    d.width = 12;
    d.height = 10;
    d.mono[3] = -1;
    const QString drawing = dir.filePath(QStringLiteral("dropped.mo3"));
    ASSERT_TRUE(WriteDrawing(d, drawing));
    // The drawing is still changed from before, so the question comes again; Ok lets the file
    // open.
    messages.answers = {MsgResult::Ok};
    drop(drawing);
    waitForDrop();
    EXPECT_EQ(window->picture().width(), 12);
    EXPECT_EQ(window->picture().mono(3, 0), -1);
    // Opening a dropped drawing takes its path as the puzzle path.
    EXPECT_EQ(puzzle().puzzlePath, drawing);
}

} // namespace
} // namespace zem
