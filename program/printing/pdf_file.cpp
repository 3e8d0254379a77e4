/*
 * Writes a print job to a PDF through a hidden temporary file in the target's folder.
 * PrintToPdfFile creates that file and lets the caller's print function write it through the
 * printer. It then fsyncs the file, reads it back, checks it with PdfLooksWhole, copies the
 * permissions and renames it over the target. Any failure removes the temporary file and returns a
 * FileError, and whyPrintFailed tells a full disk from other device errors.
 */
#include "printing/pdf_file.h"

#include "puzzle/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zem {

namespace {
// A page or two of the disk: the printer writes in pieces, so a disk with less than this free
// after a failed print is taken as full.
constexpr unsigned long long kNearlyFullBytes = 64 * 1024;

FileError whyPrintFailed(const QString& folder)
{
    struct statvfs fs {};
    // Free space for unprivileged writers is f_bavail blocks of f_frsize bytes. For example, 10
    // blocks of 4096 bytes (40960) is below 65536, so the error is DiskFull.
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) == 0
        && (unsigned long long)fs.f_bavail * fs.f_frsize < kNearlyFullBytes)
        return FileError::make(FileErrorNumber::DiskFull);
    return FileError::make(FileErrorNumber::DeviceIo);
}

// Permissions of the new file: those of the file it replaces, else the usual ones for the user.
void setUsualPermissions(const QString& temporary, const QString& target)
{
    struct stat st {};
    mode_t mode;
    if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
        // All permission bits of the replaced file, special bits included, carry over.
        mode = st.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is restored at once. A mask of 022 gives
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(QFile::encodeName(temporary).constData(), mode);
}
} // namespace

bool PdfLooksWhole(const QByteArray& bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return false;
    // Trimmed so that a trailing newline after the end marker still passes.
    const QByteArray end = bytes.trimmed();
    if (!end.endsWith("%%EOF"))
        return false;
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0)
        return false;
    bool ok = false;
    // Takes the digits between "startxref" (9 characters) and the closing "%%EOF" (5 characters).
    // For "startxref\n1234\n%%EOF" this gives "1234", which must point at "xref" before the
    // startxref keyword.
    const qlonglong offset = end.mid(at + 9, end.size() - 5 - at - 9).trimmed().toLongLong(&ok);
    return ok && offset > 0 && offset < at && bytes.mid(offset, 4) == "xref";
}

FileError PrintToPdfFile(QPrinter& printer, const QString& path, const std::function<bool()>& print)
{
    const QFileInfo target(path);
    if (target.isDir())
        return FileError::make(FileErrorNumber::AccessDenied);
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        return FileError::make(FileErrorNumber::PathNotFound);
    QString temporaryPath;
    {
        // The same folder keeps the final rename on one file system. The block closes the file so
        // the printer can write it by name.
        QTemporaryFile temporary(QDir(folder).filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
        temporary.setAutoRemove(false);
        // Cleared so that the errno read after a failed open belongs to that open.
        errno = 0;
        if (!temporary.open())
            return FileErrorFromDevice(temporary, errno, path);
        temporaryPath = temporary.fileName();
    }
    auto fail = [&temporaryPath](const FileError& error) {
        QFile::remove(temporaryPath);
        return error;
    };

    printer.setOutputFileName(temporaryPath);
    if (!print())
        return fail(whyPrintFailed(folder));

    // The printer does not report failed writes: the file must reach the disk and be whole.
    QFile written;
    if (const FileError error = OpenRegularFile(temporaryPath, written); error.failed())
        return fail(error);
    // Errors meaning the file system cannot sync this file are not treated as failures.
    if (::fsync(written.handle()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return fail(FileErrorFromErrno(errno, path));
    const QByteArray bytes = written.readAll();
    written.close();
    if (!PdfLooksWhole(bytes))
        return fail(whyPrintFailed(folder));

    setUsualPermissions(temporaryPath, path);
    // The target is replaced only now, after every check has passed.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(FileErrorFromErrno(errno, path));
    return {};
}

QString PdfSaveFailureMessage(const FileError& error, bool oldFileKept)
{
    QString text = QCoreApplication::translate("PrintDialog", "PDFファイルを保存できませんでした。");
    if (oldFileKept)
        text += QCoreApplication::translate("PrintDialog", "同じ名前の前のファイルはそのまま残っています。");
    const QString reason = error.description.isEmpty() ? FileErrorDescription(error.number) : error.description;
    if (!reason.isEmpty())
        text += QStringLiteral("\r\r") + reason;
    return text;
}

} // namespace zem
