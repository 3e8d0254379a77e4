// Whole-file reads and writes with the program's error numbers. Every file the program writes
// goes through WriteWholeFile: a save file (a temporary beside the target, renamed over it only
// when every byte reached the disk), so a failed, short or interrupted write leaves the previous
// file exactly as it was. A tool that writes a batch of files it can make again may write them
// unsynced and sync once at the end. Reads open regular files only, so a FIFO or device never blocks.
#pragma once

#include "puzzle/file_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

namespace zem {

// Opens a regular file (or a link to one) for reading into `file`. Anything else (a folder, a
// FIFO, a device) is refused with FileErrorNumber::NotRegularFile without waiting for a writer.
FileError OpenRegularFile(const QString& path, QFile& file);

// Reads at most `maxBytes` from the start of the file (formats that ignore trailing bytes
// never need more, and a huge or endless file cannot exhaust memory).
FileError ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& out);
// Replaces the file with `bytes`. Succeeds only when all bytes were written and flushed to the
// disk; otherwise the old file (or no file) stays and the error says why (61 for a full disk).
FileError WriteWholeFile(const QString& path, const QByteArray& bytes);
// The same for a batch of files that SyncWrittenFiles makes durable at its end: the bytes go to
// a temporary beside the target, renamed over it once all of them were written, without waiting
// for the disk at each file (which costs more than making a small file). Until the sync, a
// crash of the system may leave such a file empty.
FileError WriteWholeFileUnsynced(const QString& path, const QByteArray& bytes);
// Waits until these files and the folders that hold them are on the disk (only they: other
// programs' writes are not waited for); the error is the first failure the system reports then
// (a full disk found late), with the path it concerns in `failedPath` when given.
FileError SyncWrittenFiles(const QStringList& paths, QString* failedPath = nullptr);

} // namespace zem
