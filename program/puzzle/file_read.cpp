#include "puzzle/file_read.h"

#include "puzzle/reader_text.h"
#include "puzzle/utf8_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zem {

namespace N = FileErrorNumber;

std::string fileErrorDescriptionText(int number)
{
    switch (number) {
    case N::None: return {};
    case N::OutOfMemory: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "メモリが不足しています。"));
    case N::WrongKind: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "ファイルの形式が正しくありません。"));
    case N::Other: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "システムエラーが発生しました。"));
    case N::BadFileName: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "ファイル名が正しくありません。"));
    case N::FileNotFound: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "ファイルが見つかりません。"));
    case N::NotRegularFile: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "通常のファイルではありません。"));
    case N::DeviceIo: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "デバイス I/O エラーです。"));
    case N::DiskFull: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "ディスクの空き容量が不足しています。"));
    case N::PastEnd: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "ファイルの終わりを越えて読み込もうとしました。"));
    case N::NotReady: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "ディスクの準備ができていません。"));
    case N::AccessDenied: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "パスまたはファイルへのアクセスが拒否されました。"));
    case N::PathNotFound: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "パスが見つかりません。"));
    default: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "不明なエラーです。"));
    }
}

FileFailure FileFailure::make(int number)
{
    return {number, fileErrorDescriptionText(number)};
}

namespace {

// Whether the folder that would hold the path exists (relative paths from the working folder).
bool folderOfPathExists(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/")
                                                                                          : path.substr(0, slash);
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

FileFailure fileFailureFromErrno(int err, const std::string& path)
{
    switch (err) {
    case 0: return FileFailure::make(N::DeviceIo);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileFailure::make(N::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return FileFailure::make(N::AccessDenied);
    case ENOENT:
        return FileFailure::make(!path.empty() && !folderOfPathExists(path) ? N::PathNotFound : N::FileNotFound);
    case ENOTDIR: return FileFailure::make(N::PathNotFound);
    case ENAMETOOLONG: return FileFailure::make(N::BadFileName);
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return FileFailure::make(N::NotReady);
    case EIO: return FileFailure::make(N::DeviceIo);
    case ENOMEM: return FileFailure::make(N::OutOfMemory);
    default: return {N::Other, std::strerror(err)};
    }
}

std::string fileFailureMessage(const FileFailure& failure)
{
    switch (failure.number) {
    case N::None: return {};
    case N::DiskFull:
    case N::NotReady: return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "空き容量が不足しているか、書き込み禁止デバイスです。"));
    case N::AccessDenied:
        return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "書き込み禁止デバイスやファイルが読取専用などで書き込みができませんでした。\r\n"
                                                                        "WindowsNT/2000 の場合は書き込み権限があるか確認してください。"));
    default: {
        const std::string description =
            failure.description.empty() ? fileErrorDescriptionText(failure.number) : failure.description;
        return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "エラーが発生しました。\r\rエラー番号  %1\r\r%2"),
                          {std::to_string(failure.number), description});
    }
    }
}

std::string FolderNotFileText()
{
    return ReaderText("FileErrors", QT_TRANSLATE_NOOP("FileErrors", "ファイルではなくフォルダです。開くファイルを選んでください。"));
}

int openRegularFileDescriptor(const std::string& path, FileFailure& failure)
{
    failure = {};
    if (path.empty()) {
        failure = FileFailure::make(N::BadFileName);
        return -1;
    }
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer;
    // the kind is then checked on the open descriptor, which no rename can swap.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        failure = fileFailureFromErrno(errno, path);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        failure = fileFailureFromErrno(err, path);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        failure = FileFailure::make(N::NotRegularFile);
        if (S_ISDIR(st.st_mode))
            failure.description = FolderNotFileText();
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

FileFailure readFileBytes(const std::string& path, size_t maxBytes, std::string& out)
{
    out.clear();
    FileFailure failure;
    const int fd = openRegularFileDescriptor(path, failure);
    if (fd < 0)
        return failure;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        out.reserve(std::min<size_t>(size_t(st.st_size), maxBytes));
    char buffer[65536];
    while (out.size() < maxBytes) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - out.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failure = fileFailureFromErrno(errno, path);
            out.clear();
            break;
        }
        if (n == 0)
            break;
        out.append(buffer, size_t(n));
    }
    ::close(fd);
    return failure;
}

std::string fileNameOfPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string fileKindOfPath(const std::string& path)
{
    return asciiLower(path.size() <= 3 ? path : path.substr(path.size() - 3));
}

} // namespace zem
