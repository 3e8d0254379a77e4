// Error numbers of failed file operations and their one common report (FileErrorReport).
// 50, 61, 71 and 75 have fixed meanings; the others follow the classic runtime numbering so
// that a number in a message means the same thing wherever it appears.
#pragma once

#include <QString>

class QFileDevice;

namespace zem {

namespace FileErrorNumber {
constexpr int None = 0;
constexpr int OutOfMemory = 7;    // the data does not fit in memory
constexpr int WrongKind = 50;     // not a file of the expected kind (signature, header, path form)
constexpr int BadFileName = 52;   // empty or unusable file name
constexpr int FileNotFound = 53;  // the file does not exist
constexpr int NotRegularFile = 54; // a FIFO, device or socket where a file was expected
constexpr int DeviceIo = 57;      // the device reported an input/output error
constexpr int DiskFull = 61;      // no space left, quota exceeded, file size limit
constexpr int PastEnd = 62;       // the file ends before all its fields were read
constexpr int NotReady = 71;      // no medium, device gone
constexpr int AccessDenied = 75;  // permission denied, read-only file system, path is a folder
constexpr int PathNotFound = 76;  // a folder of the path does not exist
constexpr int Other = 51;         // any other system error (its description tells which)
} // namespace FileErrorNumber

struct FileError {
    int number = FileErrorNumber::None;
    QString description; // the system's description; filled in for every non-zero number

    bool failed() const { return number != FileErrorNumber::None; }
    static FileError none() { return {}; }
    static FileError make(int number); // with the standard description of the number
};

// Maps an errno value to a FileError. ENOENT gives 53 when the file's folder exists, else 76.
FileError FileErrorFromErrno(int err, const QString& path = {});
// Maps the failure of a Qt file device. `savedErrno` is errno taken right after the failing call
// (0 when unknown); the device's error text and kind fill in when errno is not conclusive.
FileError FileErrorFromDevice(const QFileDevice& device, int savedErrno, const QString& path = {});

// Standard Japanese description of an error number (empty for 0).
QString FileErrorDescription(int number);
// The message FileErrorReport shows for an error (empty for 0).
QString FileErrorMessage(const FileError& error);

// Shows the report of a failed file operation in the error style; nothing for error 0.
void FileErrorReport(const FileError& error);
void FileErrorReport(int number);

} // namespace zem
