#include "puzzle/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zem {

FileError OpenRegularFile(const QString& path, QFile& file)
{
    if (path.isEmpty())
        return FileError::make(FileErrorNumber::BadFileName);
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer;
    // the kind is then checked on the open descriptor, which no rename can swap.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileErrorFromErrno(errno, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return FileErrorFromErrno(err, path);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return FileError::make(FileErrorNumber::AccessDenied);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileError::make(FileErrorNumber::NotRegularFile);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileErrorFromDevice(file, 0, path);
    }
    return {};
}

FileError ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& out)
{
    out.clear();
    QFile file;
    const FileError opened = OpenRegularFile(path, file);
    if (opened.failed())
        return opened;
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
    // Unbuffered: every write reaches the system at once and its failure (a full disk) is seen
    // here. A buffered save file only meets the error while committing, and then still renames
    // the empty temporary file over the target.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileErrorFromDevice(file, errno, path);
    auto fail = [&file, &path](int err) {
        const FileError error = err != 0 ? FileErrorFromErrno(err, path) : FileErrorFromDevice(file, 0, path);
        file.cancelWriting();
        return error.failed() ? error : FileError::make(FileErrorNumber::DeviceIo);
    };
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return fail(errno != 0 ? errno : ENOSPC);
        written += n;
    }
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(errno);
    // Some file systems report a lack of space only when the data goes to the disk.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return fail(errno);
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0 || st.st_size != bytes.size())
        return fail(ENOSPC);
    errno = 0;
    if (!file.commit())
        return FileErrorFromDevice(file, errno, path);
    return {};
}

} // namespace zem
