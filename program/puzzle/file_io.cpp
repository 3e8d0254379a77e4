#include "puzzle/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace zem {

FileError ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& out)
{
    out.clear();
    if (path.isEmpty())
        return FileError::make(FileErrorNumber::BadFileName);
    const QFileInfo info(path);
    if (info.isDir())
        return FileError::make(FileErrorNumber::AccessDenied);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return FileErrorFromDevice(file, errno, path);
    errno = 0;
    out = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        const FileError error = FileErrorFromDevice(file, errno, path);
        out.clear();
        return error;
    }
    return {};
}

FileError WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return FileError::make(FileErrorNumber::BadFileName);
    if (QFileInfo(path).isDir())
        return FileError::make(FileErrorNumber::AccessDenied);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileErrorFromDevice(file, errno, path);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const FileError error = FileErrorFromDevice(file, errno, path);
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return FileErrorFromDevice(file, errno, path);
    return {};
}

} // namespace zem
