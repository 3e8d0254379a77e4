// Drawing files: the byte layout and round trip, damaged and rejected files, and the drawing
// editor's open and save commands, and a finished puzzle exported as a drawing.
#include "chrome/file_dialogs.h"
#include "editors/drawing/drawing_rules.h"
#include "editors/drawing/drawing_window.h"
#include "pictures/finished_drawing.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "puzzle/drawing_file.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle_factory.h"
#include "recording_presenter.h"
#include "zemcore.h"
#include "drawing_editor_support.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

namespace zem {
namespace {

// Every cell of both pictures differs from its neighbours, the cells outside 37 x 23 included.
DrawingFileData sampleDrawing()
{
    // Sample values alternate along each row: mono is black (-1) when i is a multiple of 3, and
    // colour cycles through 0..15 in steps of 5 (i = 1 gives 5, i = 2 gives 10).
    DrawingFileData d;
    d.width = 37;
    d.height = 23;
    for (int i = 0; i < kDrawingCells; ++i) {
        d.mono[size_t(i)] = (i * 7 % 3 == 0) ? -1 : 0;
        d.color[size_t(i)] = int16_t(i * 5 % 16);
    }
    d.hintComment = QStringLiteral("ねこ");
    d.answerComment = QStringLiteral("猫の絵です。\r\n二行目");
    d.authorName = QStringLiteral("作者A");
    d.contestPass = QStringLiteral("pass-123");
    d.makerFlag = -1;
    d.level = 4;
    d.contestExpiry = 46000.25;
    return d;
}

// Reads a little-endian int16 at a byte offset, matching how the drawing file stores each cell.
int16_t i16At(const QByteArray& b, int offset) { return qFromLittleEndian<int16_t>(b.constData() + offset); }

// The layout checked below is an 8-byte header (width, height as int32), then 104 x 104 int16 mono
// cells ending at 21640, then the same number of colour cells ending at 43272.
TEST(DrawingFile, LayoutAndByteForByteRoundTrip)
{
    test::RecordingPresenter messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cat.MO3"));
    const DrawingFileData d = sampleDrawing();
    ASSERT_TRUE(WriteDrawing(d, path));
    QByteArray bytes;
    // The 1 << 20 argument caps the read at 1 MiB, well above the size of one drawing file.
    ASSERT_FALSE(ReadWholeFile(path, 1 << 20, bytes).failed());
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData()), 37);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bytes.constData() + 4), 23);
    // Index 104 * 50 + 70 is row 50, column 70, far outside the 37 x 23 size, so cells beyond the
    // shown area are stored too.
    EXPECT_EQ(i16At(bytes, 8 + 2 * (104 * 50 + 70)), d.mono[104 * 50 + 70]); // outside the size
    // Index 104 * 103 + 103 is the very last colour cell, so the colour block runs to offset
    // 43272.
    EXPECT_EQ(i16At(bytes, 21640 + 2 * (104 * 103 + 103)), d.color[104 * 104 - 1]);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(i16At(bytes, 43272 + 2 * k), 0) << "hall-of-fame text " << k << " is empty";

    DrawingFileData back;
    ASSERT_TRUE(ReadDrawing(path, back));
    EXPECT_EQ(back.mono, d.mono);
    EXPECT_EQ(back.color, d.color);
    EXPECT_EQ(back.hintComment, d.hintComment);
    EXPECT_EQ(back.answerComment, d.answerComment);
    EXPECT_EQ(back.authorName, d.authorName);
    EXPECT_EQ(back.contestPass, d.contestPass);
    EXPECT_EQ(back.makerFlag, -1);
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.contestExpiry, 46000.25);
    // Re-encoding what was read gives the same bytes, so parsing loses nothing the encoder writes.
    EXPECT_EQ(EncodeDrawing(back), bytes);
    EXPECT_TRUE(messages.messages.empty());

    // Another extension is neither written nor read, and nothing is reported.
    EXPECT_FALSE(WriteDrawing(d, dir.filePath(QStringLiteral("cat.pz3"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cat.pz3"))));
    EXPECT_FALSE(ReadDrawing(dir.filePath(QStringLiteral("cat.bmp")), back));
    EXPECT_TRUE(messages.messages.empty());
}

TEST(DrawingFile, DamagedFilesAreReportedAndLeaveTheTargetAlone)
{
    test::RecordingPresenter messages;
    QTemporaryDir dir;
    const QByteArray whole = EncodeDrawing(sampleDrawing());
    // Cuts fall in the empty file, inside the header, exactly at the end of the mono block, inside
    // the first text field, and one byte short of the whole.
    const qsizetype cuts[] = {0, 6, 21640, 43272 + 3, whole.size() - 1};
    for (qsizetype cut : cuts) {
        const QString path = dir.filePath(QStringLiteral("cut%1.mo3").arg(cut));
        ASSERT_FALSE(WriteWholeFile(path, whole.left(cut)).failed());
        DrawingFileData out;
        // A value that no successful read would produce, so any partial copy into the target would
        // show.
        out.width = 55;
        messages.messages.clear();
        // Every cut must fail, keep the target as it was, and report once with a non-empty text.
        EXPECT_FALSE(ReadDrawing(path, out)) << cut;
        EXPECT_EQ(out.width, 55) << cut;
        ASSERT_EQ(messages.messages.size(), 1u) << cut;
        EXPECT_FALSE(messages.messages[0].text.isEmpty());
    }
    // A failed write reports and keeps no file.
    messages.messages.clear();
    // The folder "no" does not exist, so the write fails and is reported once.
    EXPECT_FALSE(WriteDrawing(sampleDrawing(), dir.filePath(QStringLiteral("no/such.mo3"))));
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST(DrawingFile, LevelMakerAndExpiryOutsideTheirRangesAreReadAsThePuzzleReaderWould)
{
    struct Case {
        int16_t maker;
        int32_t level;
        double expiry;
        int16_t wantMaker;
        int32_t wantLevel;
        double wantExpiry;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // As the expectations show, any non-zero maker flag reads as -1, a level outside 0..5 reads as
    // 0, and a non-finite, huge or negative expiry reads as 0.
    const Case cases[] = {
        {32767, 2147483647, nan, -1, 0, 0},
        {-32768, -1, inf, -1, 0, 0},
        {0, 6, -inf, 0, 0, 0},
        {1, 5, 1e300, -1, 5, 0},
        {-1, 0, -1e9, -1, 0, 0},
        {0, 3, 46000.5, 0, 3, 46000.5},
    };
    for (const Case& c : cases) {
        DrawingFileData d = sampleDrawing();
        d.makerFlag = c.maker;
        d.level = c.level;
        d.contestExpiry = c.expiry;
        DrawingFileData back;
        // ParseDrawing works on bytes in memory, so no file is written for these cases.
        ASSERT_TRUE(ParseDrawing(EncodeDrawing(d), back)) << c.level;
        EXPECT_EQ(back.makerFlag, c.wantMaker) << c.maker;
        EXPECT_EQ(back.level, c.wantLevel) << c.level;
        EXPECT_EQ(back.contestExpiry, c.wantExpiry) << c.expiry;
    }
}

TEST(DrawingFile, FinishedPuzzleBecomesADrawingWithMakerFlagZero)
{
    PuzzleModel m;
    // A 12 x 11 puzzle whose answer is the diagonal r == c, with a hint comment.
    test::loadPicture(m, 12, 11, [](int r, int c) { return r == c; }, QStringLiteral("ヒント"));
    for (int r = 0; r < 11; ++r)
        m.cell(r, r) = Cell::Black;
    m.cell(0, 5) = Cell::White;
    // Colour 7 for the answer cell at row 3, column 3; it should appear at index 104 * 3 + 3.
    m.solution(3, 3) = 7;
    m.level = 2;
    const DrawingFileData d = drawingFromFinishedPuzzle(m);
    EXPECT_EQ(d.width, 12);
    EXPECT_EQ(d.height, 11);
    EXPECT_EQ(d.mono[0], -1);
    EXPECT_EQ(d.mono[5], 0); // a cell marked white is white
    EXPECT_EQ(d.mono[104 * 3 + 3], -1);
    EXPECT_EQ(d.color[104 * 3 + 3], 7);
    // Column 50 is outside the 12-wide puzzle, so its colour stays 0.
    EXPECT_EQ(d.color[104 * 3 + 50], 0);
    EXPECT_EQ(d.makerFlag, 0);
    EXPECT_EQ(d.level, 2);
    EXPECT_EQ(d.hintComment, QStringLiteral("ヒント"));
}

class DrawingFileEditorTest : public test::DrawingEditorFixture<> {
protected:
    // Each test in this group starts with an editor on an empty 15 x 12 puzzle.
    void SetUp() override { openEditor(15, 12); }
    void click(int c, int r, int button = 1)
    {
        const int cs = window->cellSize();
        // The grid starts at x 7, y 46 in the window; aiming at the cell centre keeps the point
        // inside it at any cell size.
        const QPoint p(7 + c * cs + cs / 2, 46 + r * cs + cs / 2);
        // Buttons use Qt's values: 1 is the left button, which blackens, and 2 the right, which
        // whitens.
        window->pressAt(p, button);
        window->releaseAt(p, button);
    }
};

TEST_F(DrawingFileEditorTest, SaveAsWritesTheDrawingAndThePuzzleAndOpenReadsItBack)
{
    click(1, 1);
    click(14, 11);
    puzzle().hintComment = QStringLiteral("ひよこ");
    const QString path = dir.filePath(QStringLiteral("chick.mo3"));
    choose(path);
    // Save As writes the .mo3 drawing and a .pz3 puzzle next to it, and records the path.
    window->runCommand(DrawCmd::SaveAs);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(window->drawingChanged());
    EXPECT_EQ(puzzle().puzzlePath, path);
    EXPECT_EQ(settings().readText(Setting::FileMouseSave), path);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("chick.pz3"))));
    QByteArray saved;
    ASSERT_FALSE(ReadWholeFile(path, 1 << 20, saved).failed());

    // A new drawing, then the file opened again: same pictures, texts and size, unchanged.
    window->runCommand(DrawCmd::New);
    EXPECT_EQ(window->picture().mono(1, 1), 0);
    window->runCommand(DrawCmd::Open);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(window->picture().width(), 15);
    EXPECT_EQ(window->picture().height(), 12);
    EXPECT_EQ(window->picture().mono(1, 1), -1);
    EXPECT_EQ(window->picture().mono(14, 11), -1);
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("ひよこ"));
    EXPECT_EQ(window->editorTitleText(), QStringLiteral("ひよこ"));
    EXPECT_EQ(puzzle().puzzlePath, path);
    EXPECT_FALSE(window->drawingChanged());
    // Opening a file leaves no tool step to undo.
    EXPECT_FALSE(window->toolUndo().available());
    EXPECT_EQ(settings().readText(Setting::FileMouse), path);

    // Saved again after an edit that was taken back: the same bytes.
    ASSERT_TRUE(QFile::remove(path));
    click(5, 5);
    // The right click whitens the cell the left click blackened, so the picture is back as saved
    // but still counts as changed.
    click(5, 5, 2);
    ASSERT_TRUE(window->drawingChanged());
    window->runCommand(DrawCmd::Save);
    QByteArray again;
    ASSERT_FALSE(ReadWholeFile(path, 1 << 20, again).failed());
    EXPECT_EQ(again, saved);
}

TEST_F(DrawingFileEditorTest, DialogsTakeNoDropsAndANameWithoutExtensionIsSavedAsADrawing)
{
    click(3, 3);
    QStringList dropsWhileOpen;
    const QString house = dir.filePath(QStringLiteral("house"));
    // The chooser records the dialog kind and whether drops are accepted while it is open. Save
    // gets a name without extension; both opens get an empty answer, which cancels them.
    setFileChooserForTest([&](FileDialogKind kind, const QString&, const QString&) {
        dropsWhileOpen << QStringLiteral("%1:%2").arg(kind == FileDialogKind::Save ? "save" : "open").arg(window->acceptDrops());
        return kind == FileDialogKind::Save ? house : QString();
    });
    window->runCommand(DrawCmd::SaveAs);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(QFile::exists(house + QStringLiteral(".mo3")));
    EXPECT_TRUE(QFile::exists(house + QStringLiteral(".pz3")));
    EXPECT_EQ(puzzle().puzzlePath, house + QStringLiteral(".mo3"));
    EXPECT_FALSE(window->drawingChanged());
    window->runCommand(DrawCmd::Open);
    window->runCommand(DrawCmd::ImportPicture);
    // Import Picture also opens a dialog, hence the second open entry.
    EXPECT_EQ(dropsWhileOpen, (QStringList{QStringLiteral("save:0"), QStringLiteral("open:0"), QStringLiteral("open:0")}));
    // Drops are accepted again once every dialog has closed.
    EXPECT_TRUE(window->acceptDrops());
}

TEST_F(DrawingFileEditorTest, RejectedFilesChangeNothing)
{
    // Blackens column 2, row 3 and marks the drawing changed, which expectUntouched checks after
    // each rejection.
    click(2, 3);
    const QString hint = puzzle().hintComment;
    auto expectUntouched = [&](const char* what) {
        EXPECT_EQ(window->picture().mono(2, 3), -1) << what;
        EXPECT_EQ(window->picture().width(), 15) << what;
        EXPECT_TRUE(window->drawingChanged()) << what;
        EXPECT_TRUE(puzzle().puzzlePath.isEmpty()) << what;
    };
    // Nine columns: the size check rejects it.
    DrawingFileData narrow = sampleDrawing();
    narrow.width = 9;
    narrow.height = 20;
    const QString narrowPath = dir.filePath(QStringLiteral("narrow.mo3"));
    ASSERT_TRUE(WriteDrawing(narrow, narrowPath));
    choose(narrowPath);
    // Because the drawing is changed, Open first asks a question; the queued Ok lets it go on to
    // the dialog.
    messages.answers = {MsgResult::Ok};
    window->runCommand(DrawCmd::Open);
    ASSERT_EQ(messages.messages.size(), 2u); // the question, then the rejection
    EXPECT_EQ(messages.messages[1].text, QStringLiteral("不正なファイルです。"));
    expectUntouched("9 x 20");

    // A damaged file: reported, nothing changes.
    const QString damaged = dir.filePath(QStringLiteral("damaged.mo3"));
    // Cut at 30000 bytes, inside the colour block, so the read fails after the header looked
    // valid.
    ASSERT_FALSE(WriteWholeFile(damaged, EncodeDrawing(sampleDrawing()).left(30000)).failed());
    choose(damaged);
    messages.messages.clear();
    messages.answers = {MsgResult::Ok};
    window->runCommand(DrawCmd::Open);
    EXPECT_EQ(messages.messages.size(), 2u);
    expectUntouched("damaged");

    // Neither a drawing nor a picture.
    choose(dir.filePath(QStringLiteral("notes.txt")));
    messages.messages.clear();
    messages.answers = {MsgResult::Ok};
    window->runCommand(DrawCmd::Open);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, QStringLiteral("読み込み可能なフォーマットでありません。"));
    expectUntouched("text file");

    // Cancelling the question ends the command before the dialog.
    bool asked = false;
    // Records whether the file dialog was reached at all.
    setFileChooserForTest([&](FileDialogKind, const QString&, const QString&) { asked = true; return QString(); });
    messages.answers = {MsgResult::Cancel};
    window->runCommand(DrawCmd::Open);
    EXPECT_FALSE(asked);

    // Saving under another extension writes nothing.
    const QString wrong = dir.filePath(QStringLiteral("picture.pz3"));
    // Save As refuses a .pz3 name with one message and writes nothing; the drawing stays changed
    // and unsaved.
    choose(wrong);
    messages.messages.clear();
    window->runCommand(DrawCmd::SaveAs);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("不正なファイルです。"));
    EXPECT_FALSE(QFile::exists(wrong));
    expectUntouched("save as .pz3");
    EXPECT_EQ(puzzle().hintComment, hint);
}

} // namespace
} // namespace zem
