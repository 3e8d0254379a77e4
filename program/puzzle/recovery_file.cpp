/*
 * Builds, frames and restores the crash-recovery record. RecoveryFor picks the path to reopen and
 * encodes the model's current play as puzzle bytes. EncodeRecovery and DecodeRecovery frame that
 * as a magic, a length-prefixed UTF-8 path, a set number and the puzzle bytes, little-endian.
 * ReadRecoveryFile bounds the read by the largest record. ApplyRecovery parses the stored bytes
 * and copies cells, marks and time only into a model of the same puzzle.
 */
#include "puzzle/recovery_file.h"

#include "puzzle/file_io.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/settings.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace zem {

namespace {
constexpr char kMagic[8] = {'Z', 'e', 'm', 'R', 'e', 'c', '0', '1'};
// A path of the file system at most; the puzzle at most a puzzle file.
constexpr qsizetype kMaxPathBytes = 64 * 1024;
// The largest well-formed record: the magic, the two 4-byte fields, the longest path and the
// largest puzzle file; reads stop there.
constexpr qint64 kMaxRecoveryBytes = sizeof(kMagic) + 8 + kMaxPathBytes + MAX_PUZZLE_FILE_BYTES;
} // namespace

QString RecoveryFilePath()
{
    return QFileInfo(SettingsFilePath()).absolutePath() + QStringLiteral("/recovery.dat");
}

RecoveryRecord RecoveryFor(const PuzzleModel& m, int32_t startTick, int32_t nowTick)
{
    RecoveryRecord r;
    // An imported puzzle is reopened from its import source, and a set puzzle through its set file
    // plus its number; only otherwise is the puzzle file itself named.
    if (!m.importedFrom.isEmpty())
        r.openPath = m.importedFrom;
    else if (m.setPosition.inSet) {
        r.openPath = m.setPosition.setFilePath;
        r.setNumber = m.setPosition.currentNumber;
    } else
        r.openPath = m.puzzlePath;
    PuzzleWriteArgs args;
    args.cells = GridRef(m.cellGrid);
    args.solution = GridRef(m.solutionGrid);
    args.rowMarks = m.rowClueMarks.data();
    args.columnMarks = m.columnClueMarks.data();
    args.level = m.level;
    args.authorIsMaker = m.authorIsMaker;
    args.startTick = startTick;
    r.puzzle = EncodePuzzle(m, args, nowTick);
    return r;
}

QByteArray EncodeRecovery(const RecoveryRecord& record)
{
    const QByteArray path = record.openPath.toUtf8();
    QByteArray out(kMagic, sizeof(kMagic));
    char b[4];
    qToLittleEndian(quint32(path.size()), b);
    out.append(b, 4).append(path);
    qToLittleEndian(qint32(record.setNumber), b);
    out.append(b, 4).append(record.puzzle);
    return out;
}

std::optional<RecoveryRecord> DecodeRecovery(QByteArrayView bytes)
{
    if (bytes.size() < qsizetype(sizeof(kMagic)) + 8 || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        return std::nullopt;
    qsizetype at = sizeof(kMagic);
    const quint32 pathBytes = qFromLittleEndian<quint32>(bytes.data() + at);
    at += 4;
    // An empty or oversized path is refused, and so are bytes too short to hold the path plus the
    // set number after it.
    if (pathBytes == 0 || pathBytes > kMaxPathBytes || bytes.size() - at < qsizetype(pathBytes) + 4)
        return std::nullopt;
    RecoveryRecord r;
    r.openPath = QString::fromUtf8(bytes.sliced(at, pathBytes));
    at += pathBytes;
    r.setNumber = qFromLittleEndian<qint32>(bytes.data() + at);
    at += 4;
    // Negative set numbers are refused; everything after the number, however long, is the puzzle.
    if (r.setNumber < 0)
        return std::nullopt;
    r.puzzle = bytes.sliced(at).toByteArray();
    if (r.puzzle.isEmpty())
        return std::nullopt;
    return r;
}

FileError WriteRecoveryFile(const QString& path, const RecoveryRecord& record)
{
    return WriteWholeFile(path, EncodeRecovery(record));
}

std::optional<RecoveryRecord> ReadRecoveryFile(const QString& path)
{
    QByteArray bytes;
    if (ReadWholeFile(path, kMaxRecoveryBytes, bytes).failed())
        return std::nullopt;
    return DecodeRecovery(bytes);
}

bool ApplyRecovery(const RecoveryRecord& record, PuzzleModel& model)
{
    PuzzleModel saved;
    if (ParsePuzzle(record.puzzle, saved) != PuzzleParse::Ok)
        return false;
    // The sizes must match exactly because the copies below write into the model's existing
    // storage and check no bounds of their own.
    if (saved.width != model.width || saved.height != model.height || saved.rowClueDepth != model.rowClueDepth
        || saved.columnClueDepth != model.columnClueDepth || saved.rowClues != model.rowClues
        || saved.columnClues != model.columnClues || saved.cellGrid.size() != model.cellGrid.size()
        || saved.rowClueMarks.size() != model.rowClueMarks.size()
        || saved.columnClueMarks.size() != model.columnClueMarks.size())
        return false;
    // Copied in place: the engine is bound to these arrays.
    std::copy(saved.cellGrid.begin(), saved.cellGrid.end(), model.cellGrid.begin());
    std::copy(saved.rowClueMarks.begin(), saved.rowClueMarks.end(), model.rowClueMarks.begin());
    std::copy(saved.columnClueMarks.begin(), saved.columnClueMarks.end(), model.columnClueMarks.begin());
    model.elapsedTime = saved.elapsedTime;
    return true;
}

} // namespace zem
