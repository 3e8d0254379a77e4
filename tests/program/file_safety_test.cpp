// Files on a full disk, FIFOs where a file is expected, and settings outside their ranges:
// every writer keeps the old file byte for byte and says so; no reader waits on a FIFO.
#include "puzzle/file_io.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "puzzle/settings.h"
#include "puzzle_fixtures.h"
#include "recording_presenter.h"
#include "small_disk.h"
#include "records/player_list.h"
#include "sets/puzzle_sets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zem;
using namespace zem::test;

namespace {

// The exact and only message each writer in the next test must show on a full disk; it is compared
// by equality, so any change to the wording needs a matching change here.
const QString kDiskFullMessage = QStringLiteral("空き容量が不足しているか、書き込み禁止デバイスです。");

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare equal.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT inside a void helper returns only from the helper, so a failed write here does not stop
// the calling test.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

PuzzleWriteArgs playArgs(const PuzzleModel& m)
{
    PuzzleWriteArgs args;
    args.cells = GridRef(m.cellGrid);
    args.solution = GridRef(m.solutionGrid);
    args.rowMarks = m.rowClueMarks.data();
    args.columnMarks = m.columnClueMarks.data();
    return args;
}

} // namespace

TEST_F(SmallDisk, WholeFileWriteFailsOnAFullDiskAndKeepsTheOldFile)
{
    const QString path = root + QStringLiteral("/keep.bin");
    // The synced writer and the one for batches that sync at their end.
    for (const bool synced : {true, false}) {
        // Chooses the writer per pass, so the same three cases run through both the synced and the
        // unsynced path.
        const auto write = [synced](const QString& p, const QByteArray& bytes) {
            return synced ? WriteWholeFile(p, bytes) : WriteWholeFileUnsynced(p, bytes);
        };
        // Restores the old contents on each outer pass; the second pass starts from the "new"
        // bytes written by the first.
        putFile(path, "old contents");
        // No room at all for a small or a large write, and a page left for a write of several pages.
        const std::pair<qint64, qsizetype> cases[] = {{0, 100}, {0, 5 * 4096}, {4096, 5 * 4096}};
        // fill(spare) leaves `spare` bytes free by way of a file named "filler", which is removed
        // at the end of each case so the next fill starts from a free disk.
        for (const auto& [spare, size] : cases) {
            fill(spare);
            const FileError error = write(path, QByteArray(size, 'n'));
            EXPECT_EQ(error.number, FileErrorNumber::DiskFull) << synced << " " << spare << " " << size;
            EXPECT_EQ(fileBytes(path), QByteArray("old contents")) << synced << " " << spare << " " << size;
            // Any temporary the writer created must be gone after the failure; only the filler and
            // the untouched target may remain.
            const QStringList left = QDir(root).entryList(QDir::Files);
            EXPECT_EQ(left, QStringList({QStringLiteral("filler"), QStringLiteral("keep.bin")})) << "no temporary left";
            QFile::remove(root + QStringLiteral("/filler"));
        }
        // With room again the same write goes through; a new file gets the permissions a save
        // file gets.
        EXPECT_FALSE(write(path, "new").failed());
        // The unsynced writer leaves syncing to the caller, so both variants are synced here
        // before the contents are checked.
        EXPECT_FALSE(SyncWrittenFiles({path}).failed());
        EXPECT_EQ(fileBytes(path), QByteArray("new"));
        const QString fresh = root + QStringLiteral("/fresh.bin"), saved = root + QStringLiteral("/saved.bin");
        ASSERT_FALSE(write(fresh, "x").failed());
        ASSERT_FALSE(WriteWholeFile(saved, "x").failed());
        // A file created by either writer must get the same mode as one from WriteWholeFile, not a
        // private temporary's mode.
        EXPECT_EQ(QFile::permissions(fresh), QFile::permissions(saved)) << synced;
        QFile::remove(fresh);
        QFile::remove(saved);
    }
}

TEST_F(SmallDisk, EveryWriterReportsTheFullDiskAndSaysNothingElse)
{
    // The puzzle being played.
    PuzzleModel& m = puzzle();
    m = samplePuzzle();
    m.cell(0, 0) = -1;
    const QString puzzlePath = root + QStringLiteral("/q001.pz3");
    // The expected old bytes are encoded from the unchanged sample, not from the altered model.
    const QByteArray puzzleBefore = EncodePuzzle(samplePuzzle(), playArgs(samplePuzzle()), 0);
    putFile(puzzlePath, puzzleBefore);
    m.puzzlePath = puzzlePath;

    // The set file Next rewrites.
    const QString setPath = root + QStringLiteral("/q###.ps3");
    const PuzzleSetFile set{QStringLiteral("Zemlitta Grid File Header S"), QStringLiteral("q"), 1, 3};
    ASSERT_FALSE(WriteSetFileData(setPath, set).failed());
    const QByteArray setBefore = fileBytes(setPath);
    m.setPosition.inSet = true;
    m.setPosition.setFilePath = setPath;
    m.setPosition.folderAndBase = root + QStringLiteral("/q");
    m.setPosition.currentNumber = 1;
    m.setPosition.count = 3;
    m.setPosition.header = set.header;
    m.setPosition.baseName = set.baseName;

    // The player file.
    const QString playersPath = root + QStringLiteral("/AllUsers.ini");
    SetPlayerFilePath(playersPath);
    players() = PlayerList{};
    players().addToFirstFree(QStringLiteral("はな"));
    ASSERT_TRUE(SavePlayers());
    const QByteArray playersBefore = fileBytes(playersPath);
    players().addToFirstFree(QStringLiteral("たろう"));

    // Called with no argument, leaving no room at all, unlike the partial fills of the first test.
    fill();
    messages.messages.clear();
    struct Writer {
        const char* name;
        std::function<bool()> write;
        QString path;
        QByteArray before;
    };
    const Writer writers[] = {
        {"puzzle save", [&] { return SaveOpenPuzzle(playArgs(m)); }, puzzlePath, puzzleBefore},
        {"completion save", [&] { PuzzleWriteArgs a = playArgs(m); a.playerNumber = 1; return WritePuzzle(puzzlePath, a); },
         puzzlePath, puzzleBefore},
        {"set file rewrite", [&] { return WriteSetFile(setPath, 2); }, setPath, setBefore},
        {"player file", [] { return SavePlayers(); }, playersPath, playersBefore},
    };
    // Each writer must return false, leave its file byte for byte, and show exactly one message:
    // the disk-full text and nothing more.
    for (const Writer& w : writers) {
        messages.messages.clear();
        EXPECT_FALSE(w.write()) << w.name;
        EXPECT_EQ(fileBytes(w.path), w.before) << w.name;
        ASSERT_EQ(messages.messages.size(), 1u) << w.name;
        EXPECT_EQ(messages.messages[0].text, kDiskFullMessage) << w.name;
    }

    // Next on the full disk: the set file stays, the step still names puzzle 2.
    messages.messages.clear();
    // Stepping from puzzle 1 still yields puzzle 2 even though rewriting the set file fails; the
    // failure costs one message and leaves the set file unchanged.
    const SetStep step = StepInSet(1);
    EXPECT_EQ(step.number, 2);
    EXPECT_EQ(fileBytes(setPath), setBefore);
    EXPECT_EQ(messages.messages.size(), 1u);
    // Clears the player path and the puzzle so later tests do not inherit this test's global
    // state.
    SetPlayerFilePath({});
    puzzle().Reset();
}

TEST_F(SmallDisk, BundledCopyOnAFullDiskIsCompletedOnTheNextStart)
{
    const QString bundled = dir.path() + QStringLiteral("/bundled");
    QDir().mkpath(bundled + QStringLiteral("/01-a"));
    for (int n = 1; n <= 4; ++n)
        putFile(bundled + QStringLiteral("/01-a/a%1.pz3").arg(n, 3, 10, QLatin1Char('0')), QByteArray(8192, char('0' + n)));
    const QString user = root + QStringLiteral("/パズル");
    QDir().mkpath(user);
    // Leaves 2 × 8192 + 4096 = 20480 bytes free, enough for two of the 8192-byte files plus a
    // page, so not all four can be copied.
    fill(2 * 8192 + 4096);

    BundledCopyResult first = CopyBundledSets(bundled, user);
    EXPECT_GE(first.copied, 1);
    // Each of the four files is counted exactly once, as either copied or failed.
    EXPECT_EQ(first.copied + first.failed.size(), 4);
    EXPECT_FALSE(first.failed.isEmpty());
    const QString report = BundledCopyReport(first, user);
    EXPECT_TRUE(report.contains(first.failed.first())) << report.toStdString();
    // Every file that does exist in the user folder must be a full 8192 bytes, so a failed copy
    // leaves no partial file behind.
    for (const QString& name : QDir(user + QStringLiteral("/01-a")).entryList(QDir::Files))
        EXPECT_EQ(QFileInfo(user + QStringLiteral("/01-a/") + name).size(), 8192) << "no partial file";

    QFile::remove(root + QStringLiteral("/filler"));
    // With room again, only the files that failed are copied; the ones already there are skipped,
    // so copied equals the earlier failure count.
    const BundledCopyResult second = CopyBundledSets(bundled, user);
    EXPECT_EQ(second.copied, first.failed.size());
    EXPECT_TRUE(second.failed.isEmpty());
    // An empty report means there is nothing to tell the player once every file is in place.
    EXPECT_TRUE(BundledCopyReport(second, user).isEmpty());
    EXPECT_EQ(QDir(user + QStringLiteral("/01-a")).entryList(QDir::Files).size(), 4);
}

// The report names the files that failed, up to eight, and counts the rest; one left over is
// named too, so no count of one ("1 more files") is ever shown.
TEST(BundledSets, CopyReportNamesFilesAndCountsAtLeastTwoMore)
{
    const struct {
        int failed, named;
        const char* more; // the count line, or nullptr
    } cases[] = {{1, 1, nullptr}, {8, 8, nullptr}, {9, 9, nullptr}, {10, 8, "ほか 2 個のファイル"}, {20, 8, "ほか 12 個のファイル"}};
    for (const auto& c : cases) {
        BundledCopyResult result;
        for (int i = 1; i <= c.failed; ++i)
            result.failed << QStringLiteral("01-a/f%1.pz3").arg(i, 2, 10, QLatin1Char('0'));
        const QString report = BundledCopyReport(result, QStringLiteral("/p"));
        // Counts how many of the failed names appear anywhere in the report text.
        int named = 0;
        for (const QString& f : result.failed)
            named += report.contains(f) ? 1 : 0;
        EXPECT_EQ(named, c.named) << c.failed;
        // The "ほか" count line must appear exactly when the case expects one.
        EXPECT_EQ(report.contains(QStringLiteral("ほか")), c.more != nullptr) << c.failed;
        if (c.more)
            EXPECT_TRUE(report.contains(QString::fromUtf8(c.more))) << report.toStdString();
    }
}

TEST(BundledSets, AHalfCopiedSetIsCompletedWithoutTouchingTheUsersFiles)
{
    QTemporaryDir dir;
    const QString bundled = dir.path() + QStringLiteral("/bundled");
    const QString user = dir.path() + QStringLiteral("/user");
    QDir().mkpath(bundled + QStringLiteral("/01-a"));
    QDir().mkpath(bundled + QStringLiteral("/02-b"));
    // Each bundled file holds "bundled " plus its own relative path, so a check can tell which
    // source ended up at which destination.
    for (const char* name : {"01-a/a###.ps3", "01-a/a001.pz3", "01-a/a002.pz3", "01-a/a003.pz3", "02-b/b###.ps3"})
        putFile(bundled + u'/' + QString::fromLatin1(name), QByteArray("bundled ") + name);
    // The earlier copy stopped half way: the set file (with progress), one puzzle, an empty
    // file left by a failed write, and an empty folder.
    QDir().mkpath(user + QStringLiteral("/01-a"));
    QDir().mkpath(user + QStringLiteral("/02-b"));
    // The user's set file with progress and the played puzzle must survive, while the empty a002
    // left by a failed write is replaced.
    putFile(user + QStringLiteral("/01-a/a###.ps3"), "progress");
    putFile(user + QStringLiteral("/01-a/a001.pz3"), "played");
    putFile(user + QStringLiteral("/01-a/a002.pz3"), QByteArray());

    const BundledCopyResult result = CopyBundledSets(bundled, user);
    // Three copies are expected: a002 (empty before), a003 (missing) and b### in the empty 02-b
    // folder.
    EXPECT_EQ(result.copied, 3);
    EXPECT_TRUE(result.failed.isEmpty());
    EXPECT_EQ(fileBytes(user + QStringLiteral("/01-a/a###.ps3")), QByteArray("progress"));
    EXPECT_EQ(fileBytes(user + QStringLiteral("/01-a/a001.pz3")), QByteArray("played"));
    EXPECT_EQ(fileBytes(user + QStringLiteral("/01-a/a002.pz3")), QByteArray("bundled 01-a/a002.pz3"));
    EXPECT_EQ(fileBytes(user + QStringLiteral("/01-a/a003.pz3")), QByteArray("bundled 01-a/a003.pz3"));
    EXPECT_EQ(fileBytes(user + QStringLiteral("/02-b/b###.ps3")), QByteArray("bundled 02-b/b###.ps3"));
    // Nothing more to do on the start after.
    EXPECT_EQ(CopyBundledSets(bundled, user).copied, 0);
}

TEST(RegularFilesOnly, AFifoIsRefusedAtOnceByEveryReader)
{
    QTemporaryDir dir;
    RecordingPresenter messages;
    const QString fifo = dir.filePath(QStringLiteral("x.pz3"));
    // mkfifo returns 0 on success; a reader that opened this path would block until some writer
    // appeared, so each check here would hang rather than fail if a reader waited.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QByteArray bytes;
    EXPECT_EQ(ReadWholeFile(fifo, 1024, bytes).number, FileErrorNumber::NotRegularFile);
    // A directory is refused with the same error as a FIFO.
    EXPECT_EQ(ReadWholeFile(dir.path(), 1024, bytes).number, FileErrorNumber::NotRegularFile);

    // The refusal reaches the player as a single message saying the path is not a regular file.
    EXPECT_TRUE(ReadPuzzle(fifo));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("通常のファイルではありません。")));

    // A set whose puzzle and set file are FIFOs: the list shows an untitled entry, the set
    // list an invalid set; an import refuses it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("q001.pz3"))).constData(), 0600), 0);
    // The entry for number 1 of base "q" is the FIFO q001.pz3; it yields an empty title instead of
    // blocking.
    EXPECT_TRUE(ReadPuzzleEntry(dir.filePath(QStringLiteral("q")), 1).title.isEmpty());
    QDir().mkpath(dir.filePath(QStringLiteral("sets/s")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("sets/s/q###.ps3"))).constData(), 0600), 0);
    // The scan finds folder s, whose set file is a FIFO, and lists it as one invalid set.
    const std::vector<PuzzleListEntry> sets = ScanPuzzleSets(dir.filePath(QStringLiteral("sets")));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_FALSE(sets[0].valid);
    // A FIFO with another extension is also answered with exactly one message.
    const QString nonFifo = dir.filePath(QStringLiteral("y.non"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(nonFifo).constData(), 0600), 0);
    messages.messages.clear();
    EXPECT_TRUE(ReadPuzzle(nonFifo));
    EXPECT_EQ(messages.messages.size(), 1u);
    puzzle().Reset();
}

TEST(SettingsRanges, NumbersAreClampedToWhatTheOptionsOffer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("z.conf"));
    struct Case {
        SettingKey key;
        const char* stored;
        int32_t fallback;
        int32_t expected;
    };
    // The expectations fix the ranges: Masu 0–7, Frame 0–5, Cross2 0–0xFFFFFF (−1 gives 0, not the
    // fallback), MiniSize 1–9, PalCol1 at most 15, PrinterChkMasu at most 1, PrinterOffsetX at
    // most 28800.
    const Case cases[] = {
        {Setting::MenuMasu, "50", 0, 7},
        {Setting::MenuMasu, "2147483647", 0, 7},
        {Setting::MenuMasu, "-3", 0, 0},
        {Setting::MenuMasu, "4", 0, 4},
        {Setting::MenuFrame, "9", 0, 5},
        {Setting::MenuFrame, "-2147483648", 0, 0},
        {Setting::MenuCross2, "-1", 12632256, 0},
        {Setting::MenuCross2, "99999999", 12632256, 0xFFFFFF},
        {Setting::MiniSize, "0", 3, 1},
        {Setting::MiniSize, "2147483647", 3, 9},
        {Setting::MiniSize, "255", 3, 9},
        {Setting::PalCol1, "16", 0, 15},
        {Setting::PrinterChkMasu, "5", 0, 1},
        {Setting::PrinterOffsetX, "2147483647", 0, 28800},
        {Setting::MenuMasu, "abc", 0, 0}, // unreadable: the default
        {Setting::MenuMasu, "99999999999", 0, 0},
    };
    for (const Case& c : cases) {
        {
            // The inner block closes the QFile, flushing the one-key INI text
            // "[section]\nkey=value" before the store reads it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("[") + c.key.section + "]\n" + c.key.key + "=" + c.stored + "\n");
        }
        // A fresh store per case, so no value read in an earlier case carries over.
        const SettingsStore store(path);
        EXPECT_EQ(store.readNumber(c.key, c.fallback), c.expected) << c.key.section << '/' << c.key.key << '=' << c.stored;
    }
    // The values start-up reads come through the same clamp.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Menu]\nMasu=2147483647\nFrame=-7\nCross2=-5\n");
    }
    // Start-up reads go through the same clamp: 2147483647 becomes 7, and −7 and −5 become 0.
    const ProgramSettings p = ReadProgramSettings(SettingsStore(path));
    EXPECT_EQ(p.masu, 7);
    EXPECT_EQ(p.frame, 0);
    EXPECT_EQ(p.cross2, 0);
}

TEST(SettingsRanges, StoredWindowPositionsComeBackInsideTheWorkArea)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("z.conf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[MenuTool]\nLeft=2147483647\nTop=-2147483648\n"
                "[Tool]\nLeft=1500\nTop=3000\n"
                "[MiniHand]\nLeft=-150000\nTop=30000\n");
    }
    const SettingsStore store(path);
    const QRect work(0, 30, 1280, 970);
    const QSize size(200, 100);
    // The stored values are divided by 15 and then kept inside the work area: MenuTool's huge Left
    // becomes 1280 − 200 = 1080 and its minimum Top becomes the work top, 30.
    EXPECT_EQ(store.readWindowPositionInside(WindowPosition::MenuTool, size, work), QPoint(1080, 30));
    EXPECT_EQ(store.readWindowPositionInside(WindowPosition::Tool, size, work), QPoint(100, 200)); // twips / 15
    // MiniHand: −150000 / 15 = −10000 is held to 0, and 30000 / 15 = 2000 is held to 30 + 970 −
    // 100 = 900.
    EXPECT_EQ(store.readWindowPositionInside(WindowPosition::MiniHand, size, work), QPoint(0, 900));
    // Pal has nothing stored, so no position comes back at all rather than a default one.
    EXPECT_EQ(store.readWindowPositionInside(WindowPosition::Pal, size, work), std::nullopt);
}
