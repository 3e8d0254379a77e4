// Crash recovery: a play in progress is written a quiet second after a change, a record left by
// a crash is offered back at the next start, and a normal end of the play removes it. The
// puzzle file itself is never written by any of it.
#include "play/play_recovery.h"
#include "playing_support.h"
#include "puzzle/file_io.h"
#include "puzzle/recovery_file.h"

#include <QFile>

using namespace zem;
using namespace zem::test;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecoveryTest : public PlayingTest {
protected:
    void openDiagonal()
    {
        open(10, 10, [](int r, int c) { return r == c || r + c == 9; });
        record = dir.filePath(QStringLiteral("recovery.dat"));
        controller().recovery().setFilePath(record);
        puzzleBytes = bytesOf(path);
    }
    // The file a kill -9 leaves behind: the record as it was last written.
    QString crashCopy()
    {
        const QString copy = dir.filePath(QStringLiteral("left-by-a-crash.dat"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(record, copy));
        return copy;
    }
    void newStart()
    {
        window = std::make_unique<PlayWindow>();
        window->show();
        QApplication::processEvents();
        puzzle().Reset();
        controller().recovery().setFilePath(record);
        controller().setCompletionDialogs(&dialogs);
        presenter.messages.clear();
    }

    QString record;
    QByteArray puzzleBytes;
};

} // namespace

TEST_F(RecoveryTest, APlayIsWrittenAfterAQuietSecondAndComesBackAfterACrash)
{
    openDiagonal();
    click(cellPos(1, 1));
    click(cellPos(2, 1), Qt::RightButton);
    ASSERT_EQ(cell(1, 1), Cell::Black);
    ASSERT_EQ(cell(2, 1), Cell::White);
    EXPECT_FALSE(QFile::exists(record)) << "not while the player is still busy";
    processFor(PlayRecovery::kQuietMs + 400);
    ASSERT_TRUE(QFile::exists(record));
    EXPECT_EQ(bytesOf(path), puzzleBytes) << "the puzzle file is never written by the recovery";

    // Nothing new to write: the record stays as it is.
    EXPECT_FALSE(controller().recovery().writeIfChanged());

    // The program is killed here; the next start finds the record and offers it.
    const QString left = crashCopy();
    window.reset();
    newStart();
    presenter.answers = {MsgResult::Yes};
    OfferRecovery(*window, left);
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text, QStringLiteral("前回のプレイを復元しますか？"));
    ASSERT_TRUE(window->playing());
    EXPECT_EQ(puzzle().puzzlePath, path);
    EXPECT_EQ(cell(1, 1), Cell::Black);
    EXPECT_EQ(cell(2, 1), Cell::White);
    EXPECT_EQ(cell(3, 3), Cell::Undetermined);
    EXPECT_TRUE(puzzle().puzzleChanged) << "the restored cells are not in the puzzle file yet";
    EXPECT_FALSE(enabled(Cmd::Undo));
    EXPECT_EQ(bytesOf(path), puzzleBytes);

    // Back to the main menu normally: the record of the restored play goes.
    controller().recovery().setFilePath(left);
    window->ReturnToMainMenu();
    EXPECT_FALSE(QFile::exists(left));
}

TEST_F(RecoveryTest, NoRemovesTheRecordAndABadOneIsNeverOffered)
{
    openDiagonal();
    click(cellPos(4, 4));
    processFor(PlayRecovery::kQuietMs + 400);
    ASSERT_TRUE(QFile::exists(record));
    const QString left = crashCopy();
    window.reset();

    newStart();
    presenter.answers = {MsgResult::No};
    OfferRecovery(*window, left);
    EXPECT_EQ(presenter.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(window->playing());

    // A damaged record: no question, and the record goes.
    ASSERT_FALSE(WriteWholeFile(left, "ZemRec01 cut").failed());
    presenter.messages.clear();
    OfferRecovery(*window, left);
    EXPECT_TRUE(presenter.messages.empty());
    EXPECT_FALSE(QFile::exists(left));
}

TEST_F(RecoveryTest, ARecordOfAnotherPuzzleIsRefusedPlainly)
{
    openDiagonal();
    click(cellPos(4, 4));
    processFor(PlayRecovery::kQuietMs + 400);
    const QString left = crashCopy();
    window.reset();
    // The puzzle file now holds other clues.
    open(10, 10, [](int r, int) { return r % 2 == 0; });
    window.reset();
    newStart();
    presenter.answers = {MsgResult::Yes};
    OfferRecovery(*window, left);
    ASSERT_EQ(presenter.messages.size(), 2u);
    EXPECT_EQ(presenter.messages[1].text, QStringLiteral("前回のプレイを復元できませんでした。"));
    EXPECT_EQ(cell(4, 4), Cell::Undetermined);
    EXPECT_FALSE(QFile::exists(left));
}

TEST_F(RecoveryTest, SavingCompletingAndTheMainMenuRemoveTheRecord)
{
    openDiagonal();
    click(cellPos(0, 0));
    processFor(PlayRecovery::kQuietMs + 400);
    ASSERT_TRUE(QFile::exists(record));
    ASSERT_TRUE(window->savePuzzle());
    EXPECT_FALSE(QFile::exists(record)) << "the puzzle file holds the play now";
    processFor(PlayRecovery::kQuietMs + 400);
    EXPECT_FALSE(QFile::exists(record)) << "nothing changed since the save";

    click(cellPos(1, 1));
    processFor(PlayRecovery::kQuietMs + 400);
    ASSERT_TRUE(QFile::exists(record));
    window->ReturnToMainMenu();
    EXPECT_FALSE(QFile::exists(record));
}

TEST(RecoveryRecordFile, RoundTripAndDamage)
{
    RecoveryRecord r;
    r.openPath = QStringLiteral("/home/はな/パズル/動物/q###.ps3");
    r.setNumber = 7;
    r.puzzle = QByteArray("puzzle bytes");
    const QByteArray bytes = EncodeRecovery(r);
    const auto back = DecodeRecovery(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->openPath, r.openPath);
    EXPECT_EQ(back->setNumber, 7);
    EXPECT_EQ(back->puzzle, r.puzzle);
    for (qsizetype cut = 0; cut < bytes.size() - r.puzzle.size(); ++cut)
        EXPECT_FALSE(DecodeRecovery(bytes.left(cut))) << cut;
    QByteArray huge = bytes;
    huge[8] = '\xff';
    huge[11] = '\x7f';
    EXPECT_FALSE(DecodeRecovery(huge));
}
