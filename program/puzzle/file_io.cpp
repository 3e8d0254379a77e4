#include "puzzle/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zem {

FileError OpenRegularFile(const QString& path, QFile& file)
{
    FileFailure failure;
    const int fd = openRegularFileDescriptor(QFile::encodeName(path).toStdString(), failure);
    if (fd < 0)
        return FileError::from(failure);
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
    std::string bytes;
    const FileFailure failure =
        readFileBytes(QFile::encodeName(path).toStdString(), size_t(std::max<qint64>(maxBytes, 0)), bytes);
    if (failure.failed())
        return FileError::from(failure);
    out = QByteArray(bytes.data(), qsizetype(bytes.size()));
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

FileError WriteWholeFileUnsynced(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return FileError::make(FileErrorNumber::BadFileName);
    if (QFileInfo(path).isDir())
        return FileError::make(FileErrorNumber::AccessDenied);
    const std::string target = QFile::encodeName(path).toStdString();
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return FileErrorFromErrno(errno, path);
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return FileErrorFromErrno(err != 0 ? err : EIO, path);
    };
    // A new file gets the usual permissions (mkostemp makes it private).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0)
        return fail(errno);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        written += n;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return FileErrorFromErrno(err, path);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return FileErrorFromErrno(err, path);
    }
    return {};
}

FileError SyncWrittenFiles(const QStringList& paths, QString* failedPath)
{
    // One sync a file and a folder: after the first the rest mostly find their data written.
    FileError first;
    QStringList folders;
    auto sync = [&first, failedPath](const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const int result = fd < 0 ? -1 : ::fsync(fd);
        const int err = errno;
        if (fd >= 0)
            ::close(fd);
        if (result != 0 && err != EINVAL && err != EROFS && err != ENOTSUP && !first.failed()) {
            first = FileErrorFromErrno(err, path);
            if (failedPath)
                *failedPath = path;
        }
    };
    for (const QString& path : paths) {
        sync(path);
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString& folder : folders)
        sync(folder);
    return first;
}

} // namespace zem
