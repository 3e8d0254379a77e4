#include "sets/puzzle_sets.h"

#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zem {

namespace {

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    const QDir source(from);
    for (const QFileInfo& info : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + info.fileName();
        if (info.isDir())
            ok = copyFolder(info.filePath(), target) && ok;
        else if (!QFileInfo::exists(target))
            ok = QFile::copy(info.filePath(), target) && ok;
    }
    return ok;
}

// The start of a puzzle file up to and including its HintComment; files are small, so one read
// of a few kilobytes usually holds it, and a second read fetches the rest when the clues are long.
bool readSummary(const QString& path, PuzzleSummary& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(4096);
    if (head.size() < 20)
        return false;
    if (ReadPuzzleSummary(head, out))
        return true;
    // Longer clue lists or texts: read up to the text record plus its seven leading texts.
    head += file.read(std::min<qint64>(MAX_PUZZLE_FILE_BYTES, qint64(2) << 20));
    return ReadPuzzleSummary(head, out);
}

} // namespace

int CopyBundledSets(const QString& bundledFolder, const QString& puzzleFolder)
{
    if (!QDir().mkpath(puzzleFolder))
        return -1;
    const QDir bundled(bundledFolder);
    if (!bundled.exists())
        return 0;
    int copied = 0;
    for (const QFileInfo& set : bundled.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString target = puzzleFolder + u'/' + set.fileName();
        if (QFileInfo::exists(target))
            continue;
        if (copyFolder(set.filePath(), target))
            ++copied;
    }
    return copied;
}

std::vector<PuzzleListEntry> ScanPuzzleSets(const QString& puzzleFolder)
{
    std::vector<PuzzleListEntry> entries;
    const QDir root(puzzleFolder);
    for (const QFileInfo& folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        PuzzleListEntry e;
        const QStringList sets = QDir(folder.filePath()).entryList({QStringLiteral("*.ps3")}, QDir::Files, QDir::Name);
        QString header;
        if (!sets.isEmpty()) {
            e.setFilePath = folder.filePath() + u'/' + sets.first();
            QFile file(e.setFilePath);
            if (file.open(QIODevice::ReadOnly)) {
                const QStringList fields = SetFileFields(file.read(4096));
                header = fields.value(0);
            }
        }
        e.title = SetTitleFromHeader(header);
        if (e.title.isEmpty()) {
            e.title = INVALID_SET_TITLE;
            e.valid = false;
            e.setFilePath.clear();
        }
        entries.push_back(e);
    }
    return entries;
}

int SelectedSetIndex(const std::vector<PuzzleListEntry>& entries, const QString& name)
{
    int found = 0;
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[size_t(i)].title == name)
            found = i;
    return found;
}

std::vector<PuzzleListEntry> ReadPuzzleEntries(const QString& folderAndBase, int count)
{
    std::vector<PuzzleListEntry> entries;
    entries.reserve(size_t(std::max(0, count)));
    for (int n = 1; n <= count; ++n) {
        PuzzleListEntry e;
        PuzzleSummary s;
        if (readSummary(folderAndBase + QStringLiteral("%1.pz3").arg(n, 3, 10, QLatin1Char('0')), s)) {
            e.title = s.hintComment;
            e.solvedByMask = s.solvedByMask;
        }
        entries.push_back(e);
    }
    return entries;
}

void PuzzleListPosition::showIndex(int index)
{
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

void PuzzleListPosition::pageUp()
{
    top_ = top_ < 6 ? 0 : top_ - 5;
}

void PuzzleListPosition::pageDown()
{
    if (count_ < kRows || top_ + kRows >= count_)
        return;
    top_ = count_ - top_ < 16 ? count_ - kRows : top_ + 5;
}

bool PuzzleListPosition::selectRow(int r)
{
    if (r < 0 || r >= kRows || top_ + r >= count_ || r == row_)
        return false;
    row_ = r;
    return true;
}

void PuzzleListPosition::dragScroll(int direction)
{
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
    const QString kind = FileKindOfPath(localPaths.first());
    // Puzzle and set files, and the two exchange formats that the reader imports.
    static const QStringList kinds{QStringLiteral("ps3"), QStringLiteral("pz3"), QStringLiteral("non"),
                                   QStringLiteral("xml")};
    if (!kinds.contains(kind))
        return false;
    const QFileInfo info(localPaths.first());
    return info.exists() && info.isFile();
}

QString StepInSet(int delta)
{
    PuzzleModel& m = puzzle();
    SetPosition& pos = m.setPosition;
    const int next = pos.currentNumber + delta;
    if (!pos.inSet || next < 1 || next > pos.count)
        return {};
    m.puzzleChanged = false;
    pos.currentNumber = next;
    // The step goes on whether or not the set file could be rewritten (reported inside).
    WriteSetFile(pos.setFilePath, next);
    return pos.folderAndBase + QStringLiteral("###.ps3");
}

} // namespace zem
