#include "puzzle/file_error.h"

#include "chrome/messages.h"
#include "puzzle/reader_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace zem {

namespace N = FileErrorNumber;

namespace {
// The readers without Qt ask the game's catalogues for their messages.
std::string translateReaderText(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}
const bool kReaderTextsTranslated = (SetReaderTranslator(&translateReaderText), true);
} // namespace

QString FileErrorDescription(int number)
{
    return QString::fromStdString(fileErrorDescriptionText(number));
}

FileError FileError::make(int number)
{
    return {number, FileErrorDescription(number)};
}

FileError FileError::from(const FileFailure& failure)
{
    return {failure.number, QString::fromUtf8(failure.description)};
}

FileError FileErrorFromErrno(int err, const QString& path)
{
    return FileError::from(fileFailureFromErrno(err, QFile::encodeName(path).toStdString()));
}

FileError FileErrorFromDevice(const QFileDevice& device, int savedErrno, const QString& path)
{
    const QString text = device.errorString();
    auto mentions = [&text](int err) { return text.contains(QString::fromLocal8Bit(std::strerror(err))); };
    if (savedErrno != 0 && mentions(savedErrno))
        return FileErrorFromErrno(savedErrno, path);
    // Qt puts the system's description into its error text; find which errno it came from.
    static const int candidates[] = {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, EISDIR, ETXTBSY, ENOENT,
                                     ENOTDIR, ENAMETOOLONG, ENXIO, ENODEV, ENOMEDIUM, EIO, ENOMEM};
    for (int err : candidates)
        if (mentions(err))
            return FileErrorFromErrno(err, path);
    if (savedErrno != 0)
        return FileErrorFromErrno(savedErrno, path);
    switch (device.error()) {
    case QFileDevice::ResourceError: return FileError::make(N::DiskFull);
    case QFileDevice::PermissionsError: return FileError::make(N::AccessDenied);
    case QFileDevice::ReadError:
    case QFileDevice::WriteError: return FileError::make(N::DeviceIo);
    default: return {N::Other, text.isEmpty() ? FileErrorDescription(N::Other) : text};
    }
}

QString FileErrorMessage(const FileError& error)
{
    return QString::fromUtf8(fileFailureMessage({error.number, error.description.toStdString()}));
}

void FileErrorReport(const FileError& error)
{
    if (!error.failed())
        return;
    ShowError(FileErrorMessage(error));
}

void FileErrorReport(int number)
{
    FileErrorReport(FileError::make(number));
}

} // namespace zem
