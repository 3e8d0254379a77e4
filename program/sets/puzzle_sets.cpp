/*
 * Keeps the puzzle list's data apart from any window. CopyBundledSets walks each bundled set
 * folder recursively through copyMissing and collects the failures, which BundledCopyReport turns
 * into one message. ScanPuzzleSets builds set-mode entries from each subfolder's first set file.
 * ReadPuzzleEntry and ReadPuzzleEntries build puzzle-mode entries and fall back to the partial
 * header read of readSummary when a full parse fails; EveryBundledPuzzleSolved reuses that read.
 * PuzzleListPosition keeps a ten-row window (top_) and a selected row (row_) over count_ entries,
 * and StepInSet moves the open set's number through the shared puzzle model.
 */
#include "sets/puzzle_sets.h"

#include "puzzle/file_io.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/pz3_fields.h"
#include "puzzle/set_file.h"
#include "sets/set_english.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

#include <algorithm>

namespace zem {

namespace {

// Copies what `to` lacks of `from`, folder by folder and file by file.
void copyMissing(const QString& from, const QString& to, const QString& relative, BundledCopyResult& result)
{
    // A folder that cannot be made is reported once, with a trailing slash, and nothing below it
    // is tried.
    if (!QDir().mkpath(to)) {
        result.failed << relative + u'/';
        return;
    }
    const QDir source(from);
    // Folders and files come in name order, and relative names grow by one level on each
    // recursion, so a file two folders deep is reported as "set/sub/file".
    for (const QFileInfo& info : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString target = to + u'/' + info.fileName();
        const QString name = relative + u'/' + info.fileName();
        if (info.isDir()) {
            copyMissing(info.filePath(), target, name, result);
            continue;
        }
        // A target that exists, or is a symlink even when dangling, is left alone; only a regular
        // empty file is overwritten. Example: a 0-byte leftover of an interrupted copy is copied
        // again, while a 1-byte file is kept.
        const QFileInfo existing(target);
        if ((existing.exists() || existing.isSymLink()) && !(existing.isFile() && existing.size() == 0))
            continue;
        // The whole source is read, capped at MAX_PUZZLE_FILE_BYTES, before the target is written,
        // so a failed read leaves the target untouched; either failure adds the file to failed and
        // the walk goes on.
        QByteArray bytes;
        if (ReadWholeFile(info.filePath(), MAX_PUZZLE_FILE_BYTES, bytes).failed() ||
            WriteWholeFile(target, bytes).failed()) {
            result.failed << name;
            continue;
        }
        ++result.copied;
    }
}

// The start of a puzzle file up to and including its HintComment; files are small, so one read
// of a few kilobytes usually holds it, and a second read fetches the rest when the clues are long.
bool readSummary(const QString& path, PuzzleSummary& out)
{
    QFile file;
    if (OpenRegularFile(path, file).failed())
        return false;
    // The first 4096 bytes are tried first; a file giving fewer than 20 bytes is rejected without
    // parsing.
    QByteArray head = file.read(4096);
    if (head.size() < 20)
        return false;
    if (ReadPuzzleSummary(head, out))
        return true;
    // Longer clue lists or texts: read up to the text record plus its seven leading texts.
    head += file.read(std::min<qint64>(MAX_PUZZLE_FILE_BYTES, qint64(2) << 20));
    // The second read appends up to min(MAX_PUZZLE_FILE_BYTES, 2 << 20 = 2097152) more bytes, and
    // the whole head is parsed again from its start.
    return ReadPuzzleSummary(head, out);
}

} // namespace

BundledCopyResult CopyBundledSets(const QString& bundledFolder, const QString& puzzleFolder)
{
    BundledCopyResult result;
    // Without the puzzle folder nothing is copied and folderMade turns false, which
    // BundledCopyReport reports on its own.
    if (!QDir().mkpath(puzzleFolder)) {
        result.folderMade = false;
        return result;
    }
    const QDir bundled(bundledFolder);
    // A missing bundled folder is no failure: the result keeps folderMade true, with nothing
    // copied and nothing failed.
    if (!bundled.exists())
        return result;
    // Only subfolders are copied; loose files directly in the bundled folder are ignored. Each
    // set's relative name starts as its folder name.
    for (const QFileInfo& set : bundled.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        copyMissing(set.filePath(), puzzleFolder + u'/' + set.fileName(), set.fileName(), result);
    return result;
}

QString BundledCopyReport(const BundledCopyResult& result, const QString& puzzleFolder)
{
    // The folder failure is reported in place of any file list, since no file was tried then.
    if (!result.folderMade)
        return QCoreApplication::translate("PuzzleList", "パズルフォルダを作成できませんでした。\r\n") + puzzleFolder;
    if (result.failed.isEmpty())
        return {};
    // Eight names, then a count of the rest; a single one left over is named instead, so the
    // count is never 1 (which English would have to word apart).
    constexpr int kListed = 8;
    // Example: 9 failures list all 9 names; 10 failures list 8 names and then a count of 2.
    const int listed = result.failed.size() <= kListed + 1 ? int(result.failed.size()) : kListed;
    QString text = QCoreApplication::translate("PuzzleList", "付属のパズルの一部をパズルフォルダにコピーできませんでした。\r\n") +
                   QCoreApplication::translate("PuzzleList", "空き容量を確保すると、次回の起動時に残りをコピーします。\r\n\r\n");
    for (int i = 0; i < listed; ++i)
        text += result.failed[i] + QStringLiteral("\r\n");
    if (result.failed.size() > listed)
        text += QCoreApplication::translate("PuzzleList", "ほか %1 個のファイル\r\n").arg(result.failed.size() - listed);
    // trimmed() drops the final line break, so the message ends on its last name or on the count.
    return text.trimmed();
}

std::vector<PuzzleListEntry> ScanPuzzleSets(const QString& puzzleFolder)
{
    std::vector<PuzzleListEntry> entries;
    const QDir root(puzzleFolder);
    for (const QFileInfo& folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        PuzzleListEntry e;
        // When a folder has several set files, only the first *.ps3 by name counts; the header is
        // its first field within the first 4096 bytes.
        const QStringList sets = QDir(folder.filePath()).entryList({QStringLiteral("*.ps3")}, QDir::Files, QDir::Name);
        QString header;
        if (!sets.isEmpty()) {
            e.setFilePath = folder.filePath() + u'/' + sets.first();
            QFile file;
            if (!OpenRegularFile(e.setFilePath, file).failed()) {
                const QStringList fields = SetFileFields(file.read(4096));
                header = fields.value(0);
            }
        }
        e.title = SetTitleFromHeader(header);
        // A folder without a set file, an unreadable one or an empty title becomes an invalid
        // entry; clearing setFilePath before ShownSetTitle makes the English lookup return
        // nothing, so the invalid title is shown as it is.
        if (e.title.isEmpty()) {
            e.title = InvalidSetTitle();
            e.valid = false;
            e.setFilePath.clear();
        }
        e.shownTitle = ShownSetTitle(e.setFilePath, e.title);
        entries.push_back(e);
    }
    return entries;
}

int SelectedSetIndex(const std::vector<PuzzleListEntry>& entries, const QString& name)
{
    // Starts at 0, so an unknown name selects the first entry; the loop keeps overwriting, so the
    // last match wins.
    int found = 0;
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[size_t(i)].title == name)
            found = i;
    return found;
}

PuzzleListEntry ReadPuzzleEntry(const QString& folderAndBase, int number)
{
    PuzzleListEntry e;
    // Example: number 7 reads folderAndBase + "007.pz3"; the field width 3 is a minimum, so 1000
    // becomes "1000".
    const QString path = folderAndBase + QStringLiteral("%1.pz3").arg(number, 3, 10, QLatin1Char('0'));
    // The whole file gives the size and the level too (the level is its last field); a file
    // damaged past its text record still shows its title and marks.
    QByteArray bytes;
    PuzzleFields fields;
    PuzzleParseOptions options;
    // The full parse is tried with both options off; on success it fills every field, including
    // the size and the level.
    options.requireMatchingSums = false;
    options.widenTenColumns = false;
    if (!ReadWholeFile(path, MAX_PUZZLE_FILE_BYTES, bytes).failed() &&
        ParsePuzzleFields(std::string_view(bytes.constData(), size_t(bytes.size())), fields, options) ==
            PuzzleParse::Ok) {
        const std::u16string& hint = fields.texts[PuzzleTextSlot::HintComment];
        e.title = QString::fromUtf16(hint.data(), qsizetype(hint.size()));
        e.shownTitle = ShownPuzzleHint(path, e.title);
        e.solvedByMask = fields.solvedByMask;
        e.width = fields.width;
        e.height = fields.height;
        e.level = fields.level;
        return e;
    }
    // In the fallback only the title and the solved marks come from the summary, so width, height
    // and level stay 0 and PuzzleEntryFacts shows nothing for this entry.
    PuzzleSummary s;
    if (readSummary(path, s)) {
        e.title = s.hintComment;
        e.shownTitle = ShownPuzzleHint(path, e.title);
        e.solvedByMask = s.solvedByMask;
    }
    return e;
}

QString PuzzleEntryFacts(const PuzzleListEntry& entry)
{
    // An unknown size (0) gives an empty text, and levels outside 1 to 5 are left off, so a 15×15
    // puzzle with level 0 reads just "15×15".
    if (entry.width <= 0 || entry.height <= 0)
        return {};
    QString text = QStringLiteral("%1×%2").arg(entry.width).arg(entry.height);
    if (entry.level >= 1 && entry.level <= 5)
        text += QLatin1Char(' ') + LevelName(entry.level);
    return text;
}

QString PuzzleEntryTooltip(const PuzzleListEntry& entry)
{
    // Without a size the tooltip is only the shown title; otherwise the size and level line
    // follows it, after a line break only when the title is not empty.
    if (entry.width <= 0 || entry.height <= 0)
        return entry.shownTitle;
    QString text = entry.shownTitle.isEmpty() ? QString() : entry.shownTitle + QLatin1Char('\n');
    text += QCoreApplication::translate("PuzzleList", "大きさ：%1 × %2　レベル：%3 %4")
                .arg(entry.width)
                .arg(entry.height)
                .arg(LevelStars(entry.level), LevelName(entry.level));
    return text;
}

std::vector<PuzzleListEntry> ReadPuzzleEntries(const QString& folderAndBase, int count)
{
    // A negative count gives an empty list, and counts above MAX_SET_COUNT are cut to it. Each
    // number costs one file read.
    count = std::clamp(count, 0, MAX_SET_COUNT);
    std::vector<PuzzleListEntry> entries;
    entries.reserve(size_t(count));
    for (int n = 1; n <= count; ++n)
        entries.push_back(ReadPuzzleEntry(folderAndBase, n));
    return entries;
}

void PuzzleListPosition::showIndex(int index)
{
    // The index is clamped into the list; with count_ 0 the upper bound is max(0, -1) = 0, so the
    // position becomes 0, 0. Example: count_ 25 and index 14 give top_ 5 and row_ 9, while index 4
    // gives top_ 0 and row_ 4.
    index = std::clamp(index, 0, std::max(0, count_ - 1));
    if (index >= kRows) {
        top_ = index - (kRows - 1);
        row_ = kRows - 1;
    } else {
        top_ = 0;
        row_ = index;
    }
}

void PuzzleListPosition::up()
{
    if (!canUp())
        return;
    // The selection moves within the visible rows first; only at row 0 does the window scroll,
    // which keeps the selection on the top row.
    if (row_ > 0)
        --row_;
    else
        --top_;
}

void PuzzleListPosition::down()
{
    if (!canDown())
        return;
    if (row_ < kRows - 1)
        ++row_;
    else
        ++top_;
}

void PuzzleListPosition::home()
{
    showIndex(0);
}

void PuzzleListPosition::end()
{
    // With count_ 0 this passes -1, which showIndex clamps to 0.
    showIndex(count_ - 1);
}

void PuzzleListPosition::pageUp()
{
    // row_ is kept, so the selection moves with the window. Example: top_ 5 gives 0, and top_ 6
    // gives 1.
    top_ = top_ < 6 ? 0 : top_ - 5;
}

void PuzzleListPosition::pageDown()
{
    // Nothing happens when all entries fit or when the last entry is already visible.
    if (count_ < kRows || top_ + kRows >= count_)
        return;
    // Example with count_ 30: top_ 12 leaves 18 entries, so top_ becomes 17; top_ 15 leaves 15, so
    // top_ becomes 20 and the last ten rows are shown.
    top_ = count_ - top_ < 16 ? count_ - kRows : top_ + 5;
}

bool PuzzleListPosition::selectRow(int r)
{
    // Returns true only when the selection actually changed. Rows outside the window, rows past
    // the last entry and the row already selected give false.
    if (r < 0 || r >= kRows || top_ + r >= count_ || r == row_)
        return false;
    row_ = r;
    return true;
}

void PuzzleListPosition::dragScroll(int direction)
{
    // Each call scrolls by one and pins the selection to the edge row it moves toward; at either
    // end of the list nothing changes.
    if (direction < 0 && top_ > 0) {
        --top_;
        row_ = 0;
    } else if (direction > 0 && top_ + kRows < count_) {
        ++top_;
        row_ = kRows - 1;
    }
}

bool AcceptsDroppedFiles(const QStringList& localPaths)
{
    if (localPaths.size() != 1)
        return false;
    // Exactly one path is needed. A folder or a missing path is refused even when its kind
    // matches.
    const QString kind = FileKindOfPath(localPaths.first());
    // Puzzle and set files, and the two exchange formats that the reader imports.
    static const QStringList kinds{QStringLiteral("ps3"), QStringLiteral("pz3"), QStringLiteral("non"),
                                   QStringLiteral("xml")};
    if (!kinds.contains(kind))
        return false;
    const QFileInfo info(localPaths.first());
    return info.exists() && info.isFile();
}

bool EveryBundledPuzzleSolved(const QString& bundledFolder, const QString& puzzleFolder)
{
    // The set names come from the bundled folder, but each set is checked in the user's puzzle
    // folder, so a bundled set the player removed makes the result false.
    const QStringList sets = QDir(bundledFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (sets.isEmpty())
        return false;
    for (const QString& name : sets) {
        const QDir folder(QDir(puzzleFolder).filePath(name));
        const QStringList setFiles = folder.entryList({QStringLiteral("*.ps3")}, QDir::Files, QDir::Name);
        PuzzleSetFile set;
        // A set without a set file, with an unreadable one or with a count below 1 ends the check
        // with false.
        if (setFiles.isEmpty() || ReadSetFile(folder.filePath(setFiles.first()), set).failed() || set.count < 1)
            return false;
        const QString folderAndBase = folder.path() + u'/' + set.baseName;
        // Only the summary of each puzzle is read, and numbers stop at MAX_SET_COUNT; one
        // unreadable file, or one puzzle with no bit set in solvedByMask, gives false.
        for (int n = 1; n <= std::min(set.count, MAX_SET_COUNT); ++n) {
            PuzzleSummary summary;
            if (!readSummary(folderAndBase + QStringLiteral("%1.pz3").arg(n, 3, 10, QLatin1Char('0')), summary) ||
                summary.solvedByMask == 0)
                return false;
        }
    }
    return true;
}

SetStep StepInSet(int delta)
{
    PuzzleModel& m = puzzle();
    const SetPosition& pos = m.setPosition;
    const int next = pos.currentNumber + delta;
    // No step is taken outside a set or past either end: from number 1, delta -1 gives 0 and
    // returns an empty SetStep.
    if (!pos.inSet || next < 1 || next > pos.count)
        return {};
    m.puzzleChanged = false;
    // The step goes on whether or not the set file could be rewritten (reported inside).
    WriteSetFile(pos.setFilePath, next);
    // The returned path is built from folderAndBase with "###.ps3" appended, not taken from
    // pos.setFilePath; the number is the new one.
    return {pos.folderAndBase + QStringLiteral("###.ps3"), next};
}

} // namespace zem
