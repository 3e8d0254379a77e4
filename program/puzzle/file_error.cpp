#include "puzzle/file_error.h"

#include "chrome/messages.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace zem {

namespace N = FileErrorNumber;

QString FileErrorDescription(int number)
{
    switch (number) {
    case N::None: return {};
    case N::OutOfMemory: return QStringLiteral("メモリが不足しています。");
    case N::WrongKind: return QStringLiteral("ファイルの形式が正しくありません。");
    case N::Other: return QStringLiteral("システムエラーが発生しました。");
    case N::BadFileName: return QStringLiteral("ファイル名が正しくありません。");
    case N::FileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case N::NotRegularFile: return QStringLiteral("通常のファイルではありません。");
    case N::DeviceIo: return QStringLiteral("デバイス I/O エラーです。");
    case N::DiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case N::PastEnd: return QStringLiteral("ファイルの終わりを越えて読み込もうとしました。");
    case N::NotReady: return QStringLiteral("ディスクの準備ができていません。");
    case N::AccessDenied: return QStringLiteral("パスまたはファイルへのアクセスが拒否されました。");
    case N::PathNotFound: return QStringLiteral("パスが見つかりません。");
    default: return QStringLiteral("不明なエラーです。");
    }
}

FileError FileError::make(int number)
{
    return {number, FileErrorDescription(number)};
}

FileError FileErrorFromErrno(int err, const QString& path)
{
    switch (err) {
    case 0: return FileError::make(N::DeviceIo);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError::make(N::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return FileError::make(N::AccessDenied);
    case ENOENT: {
        if (!path.isEmpty()) {
            const QFileInfo info(path);
            if (!info.absoluteDir().exists())
                return FileError::make(N::PathNotFound);
        }
        return FileError::make(N::FileNotFound);
    }
    case ENOTDIR: return FileError::make(N::PathNotFound);
    case ENAMETOOLONG: return FileError::make(N::BadFileName);
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return FileError::make(N::NotReady);
    case EIO: return FileError::make(N::DeviceIo);
    case ENOMEM: return FileError::make(N::OutOfMemory);
    default: return {N::Other, QString::fromLocal8Bit(std::strerror(err))};
    }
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
    switch (error.number) {
    case N::None: return {};
    case N::DiskFull:
    case N::NotReady: return QStringLiteral("空き容量が不足しているか、書き込み禁止デバイスです。");
    case N::AccessDenied:
        return QStringLiteral("書き込み禁止デバイスやファイルが読取専用などで書き込みができませんでした。\r\n"
                              "WindowsNT/2000 の場合は書き込み権限があるか確認してください。");
    default: {
        const QString description = error.description.isEmpty() ? FileErrorDescription(error.number) : error.description;
        return QStringLiteral("エラーが発生しました。\r\r") + QStringLiteral("エラー番号  ") + QString::number(error.number)
            + QStringLiteral("\r\r") + description;
    }
    }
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
