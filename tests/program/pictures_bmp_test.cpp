// The mini view's 16-colour BMP export: row sizes, proposed names, the byte layout, and the
// command with its dialog and messages.
#include "chrome/file_dialogs.h"
#include "companions/companions.h"
#include "editors/drawing/drawing_tools.h"
#include "pictures/bmp_export.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle_factory.h"
#include "recording_presenter.h"
#include "zemcore.h"
#include "engine_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zem {
namespace {

uint32_t u32At(const QByteArray& b, int offset)
{
    // Each byte goes through uint8_t so a negative char does not sign-extend. The top byte is
    // widened to uint32_t before the shift of 24, so it cannot land in an int's sign bit.
    return uint8_t(b[offset]) | uint8_t(b[offset + 1]) << 8 | uint8_t(b[offset + 2]) << 16 | uint32_t(uint8_t(b[offset + 3])) << 24;
}

TEST(BmpExport, RowSizesFollowTheHalfWidthRule)
{
    struct Case {
        int width, rowSize;
    };
    // Two pixels go in each byte and the row is then padded to a multiple of 4. For example, 33
    // pixels need 17 bytes, padded to 20; 10 pixels need 5, padded to 8.
    const Case cases[] = {{32, 16}, {33, 20}, {34, 20}, {1, 4}, {8, 4}, {10, 8}, {39, 20}, {40, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(bmpRowSize(c.width), c.rowSize) << c.width;
        EXPECT_GE(bmpRowSize(c.width) * 2, c.width) << "a row holds every pixel: " << c.width;
    }
}

TEST(BmpExport, ProposedNamesTakeThePuzzleNameAndTheStoredFolder)
{
    // With the flag set, 2 goes before the extension. A stored value ending in a slash is used as
    // the folder itself.
    EXPECT_EQ(proposedBmpPath(QStringLiteral("/p/cat.mo3"), true, QStringLiteral("/x/out/")), QStringLiteral("/x/out/cat2.bmp"));
    // A stored file path gives its folder, and the puzzle's extension is replaced by bmp.
    EXPECT_EQ(proposedBmpPath(QStringLiteral("/p/cat.pz3"), false, QStringLiteral("/x/last.bmp")), QStringLiteral("/x/cat.bmp"));
    // Without a puzzle path a fixed name is proposed, and the flag still adds 2.
    EXPECT_EQ(proposedBmpPath(QString(), false, QStringLiteral("/x/")), QStringLiteral("/x/サムネイル.bmp"));
    EXPECT_EQ(proposedBmpPath(QString(), true, QStringLiteral("/x/")), QStringLiteral("/x/サムネイル2.bmp"));
}

// A 33 x 2 picture area at (7, 23): black, then a red pixel, the rest white; bottom row all white.
QImage sample()
{
    // 14 and 30 pixels of white margin around the 33 x 2 area, so the area spans x 7..39 and rows
    // 23 and 24.
    QImage image(33 + 14, 2 + 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(7, 23, Qt::black);
    image.setPixelColor(8, 23, QColor(255, 0, 0));
    image.setPixelColor(39, 23, Qt::black); // x = 7 + 32: the odd last pixel of the row
    return image;
}

TEST(BmpExport, LayoutIsBottomUpWithTwoPixelsPerByte)
{
    const QImage image = sample();
    const QRect area(7, 23, 33, 2);
    const QByteArray mono = encodeBmp4(image, area, false);
    // 118 bytes of headers and palette (14 + 40 + 16 entries of 4 bytes), then two rows of 20
    // bytes.
    ASSERT_EQ(mono.size(), 118 + 2 * 20);
    EXPECT_EQ(mono.left(2), QByteArray("BM"));
    // Field 2 is the whole file size: 118 + 40 = 158. Field 10 is where the pixels start.
    EXPECT_EQ(u32At(mono, 2), 158u);
    EXPECT_EQ(u32At(mono, 10), 118u);
    EXPECT_EQ(u32At(mono, 14), 40u);
    EXPECT_EQ(u32At(mono, 18), 33u);
    // A positive height marks the rows as stored bottom-up.
    EXPECT_EQ(u32At(mono, 22), 2u);
    EXPECT_EQ(uint8_t(mono[28]), 4);
    // Field 34 is the pixel-data size: 2 rows of 20 bytes.
    EXPECT_EQ(u32At(mono, 34), 40u);
    // Entry 1 is pure black outside colour mode, the palette's own colour in it.
    EXPECT_EQ(u32At(mono, 54 + 4), 0u);
    const QByteArray colour = encodeBmp4(image, area, true);
    const QColor one = paletteColour(1);
    EXPECT_EQ(u32At(colour, 54 + 4), uint32_t(one.blue() | one.green() << 8 | one.red() << 16));

    const int white = nearestPaletteIndex(Qt::white, false);
    // One byte holds two pixels, the left one in the high nibble.
    const int whiteByte = white << 4 | white;
    // Row 0 is the picture's bottom row (all white); row 1 its top row.
    EXPECT_EQ(uint8_t(mono[118]), whiteByte);
    const int top = 118 + 20;
    // Pixels x = 7 (black) and x = 8 (red) share the first byte of the top row.
    EXPECT_EQ(uint8_t(mono[top]), 0x11) << "black and red both become entry 1 outside colour mode";
    // Byte 16 holds pixel 32 (x = 39, black) in its high nibble; nothing follows it in the row.
    EXPECT_EQ(uint8_t(mono[top + 16]), 0x10) << "the odd last pixel fills only the high half";
    // Bytes 17 to 19 pad the row to 20.
    EXPECT_EQ(uint8_t(mono[top + 17]), 0) << "padding";
    // In colour mode the red pixel, in the low nibble, gets its own nearest palette entry.
    EXPECT_EQ(uint8_t(colour[top]) & 0x0F, nearestPaletteIndex(QColor(255, 0, 0), true));

    // Any BMP reader sees the same picture.
    QImage read;
    ASSERT_TRUE(read.loadFromData(mono, "BMP"));
    ASSERT_EQ(read.size(), QSize(33, 2));
    // Qt's reader returns rows top-down, so (0, 0) is the black pixel at x = 7, row 23.
    EXPECT_EQ(read.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(read.pixelColor(32, 0), QColor(0, 0, 0));
    EXPECT_EQ(read.pixelColor(5, 1), paletteColour(white));
}

// The file's folder does not exist, so opening it for writing fails.
TEST(BmpExport, AFailedWriteIsReportedAndKeepsNoPartialFile)
{
    test::RecordingPresenter messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/out.bmp"));
    EXPECT_FALSE(WriteBmp(path, sample(), QRect(7, 23, 33, 2), false));
    ASSERT_EQ(messages.messages.size(), 1u);
    // A heading line ended by CRLF, followed by more text giving the reason.
    EXPECT_TRUE(messages.messages[0].text.startsWith(QStringLiteral("画像書き込みエラー\r\n")));
    EXPECT_GT(messages.messages[0].text.size(), QStringLiteral("画像書き込みエラー\r\n").size());
    EXPECT_FALSE(QFile::exists(path));
}

class MiniExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The engine is bound once for the whole suite and released after its last test.
        test::BindEngineForWindows();
    }
    static void TearDownTestSuite() { DllRelease(); }
    void SetUp() override
    {
        menuTable().build(QStringLiteral("Zemlitta"), 5);
        // Removed so that no mini size stored by another test carries over.
        settings().remove(Setting::MiniSize);
        // With this flag on, the companions open the mini view, which the tests require.
        program().flags.mini = true;
        window = std::make_unique<PlayWindow>();
        companions = std::make_unique<Companions>(*window);
        window->setServices(companions.get());
        window->show();
        // A 20 x 10 puzzle whose answer is the diagonal r == c.
        test::loadPicture(puzzle(), 20, 10, [](int r, int c) { return r == c; });
        // The proposed name below is built from this path.
        puzzle().puzzlePath = dir.filePath(QStringLiteral("cat.pz3"));
        window->StartPlay();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The chooser is cleared so that no lambda holding the test's locals outlives the test.
        setFileChooserForTest({});
        window->closeWithoutQuestions();
        // The companions are destroyed before the window they were built on, and the shared puzzle
        // is reset last.
        companions.reset();
        window.reset();
        puzzle().Reset();
    }
    QTemporaryDir dir;
    test::RecordingPresenter messages;
    std::unique_ptr<PlayWindow> window;
    std::unique_ptr<Companions> companions;
};

TEST_F(MiniExportTest, ExportWritesTheMiniPictureUnderTheChosenName)
{
    ASSERT_TRUE(companions->miniViewOpen());
    // Only the player's cells are drawn, not the answer's diagonal, so cell (1, 1) stays white.
    puzzle().cell(0, 0) = Cell::Black; // the player's cells are what the mini view shows
    puzzle().cell(9, 9) = Cell::Black;
    settings().writeText(Setting::FileBMP, dir.path() + QLatin1Char('/'));
    QString offered, filter;
    const QString target = dir.filePath(QStringLiteral("out.BMP"));
    // The chooser must be a save dialog. The upper-case .BMP it returns must still be accepted.
    setFileChooserForTest([&](FileDialogKind kind, const QString& initial, const QString& f) {
        EXPECT_EQ(kind, FileDialogKind::Save);
        offered = initial;
        filter = f;
        return target;
    });
    ASSERT_TRUE(companions->companionCommand(Cmd::MiniExport));
    // cat.pz3 gives cat.bmp in the stored folder, with no 2 added.
    EXPECT_EQ(offered, dir.filePath(QStringLiteral("cat.bmp")));
    EXPECT_TRUE(filter.contains(QStringLiteral("*.bmp")));
    EXPECT_EQ(settings().readText(Setting::FileBMP), target);
    EXPECT_TRUE(messages.messages.empty());
    QImage written(target, "BMP");
    MiniView* mini = companions->miniView();
    // Pixels per cell; the written picture covers the whole 20 x 10 grid at this scale.
    const int c = mini->cellSize();
    ASSERT_EQ(written.size(), QSize(20 * c, 10 * c));
    EXPECT_EQ(written.pixelColor(c / 2, c / 2), QColor(0, 0, 0));           // cell (0, 0) is black
    EXPECT_EQ(written.pixelColor(c + c / 2, c / 2), QColor(255, 255, 255)); // cell (1, 0) white
    // One pixel in from the top-left corner of cell (9, 9).
    EXPECT_EQ(written.pixelColor(9 * c + 1, 9 * c + 1), QColor(0, 0, 0));   // cell (9, 9)
}

TEST_F(MiniExportTest, AnotherExtensionIsRefusedAndCancelWritesNothing)
{
    const QString target = dir.filePath(QStringLiteral("out.png"));
    setFileChooserForTest([&](FileDialogKind, const QString&, const QString&) { return target; });
    // A png name draws one message about the extension and writes nothing.
    companions->companionCommand(Cmd::MiniExport);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("拡張子は [bmp]でないといけません。"));
    EXPECT_FALSE(QFile::exists(target));

    // An empty answer acts as Cancel: no new message and no file in the folder.
    setFileChooserForTest([&](FileDialogKind, const QString&, const QString&) { return QString(); });
    companions->companionCommand(Cmd::MiniExport);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

} // namespace
} // namespace zem
