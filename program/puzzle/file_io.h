// Whole-file reads and writes with the program's error numbers. Writes go through a save file
// (a temporary beside the target, renamed over it on success), so a failed or interrupted
// write leaves the previous file exactly as it was.
#pragma once

#include "puzzle/file_error.h"

#include <QByteArray>
#include <QString>

namespace zem {

// Reads at most `maxBytes` from the start of the file (formats that ignore trailing bytes
// never need more, and a huge or endless file cannot exhaust memory).
FileError ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& out);
FileError WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace zem
