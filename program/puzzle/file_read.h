// The program's file error numbers and their texts, and whole-file reads with plain system
// calls, for every reader that runs without Qt (the command-line verifier links only these).
// The game's FileError (file_error.h) carries the same numbers and texts.
#pragma once

#include <cstddef>
#include <string>

namespace zem {

// 50, 61, 71 and 75 have fixed meanings; the others follow the classic runtime numbering so
// that a number in a message means the same thing wherever it appears.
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

// A failed file operation: its number and the system's description (UTF-8).
struct FileFailure {
    int number = FileErrorNumber::None;
    std::string description;

    bool failed() const { return number != FileErrorNumber::None; }
    static FileFailure make(int number); // with the standard description of the number
};

// The description of an error number, UTF-8 (empty for 0), in the interface's language.
std::string fileErrorDescriptionText(int number);
// Maps an errno value. ENOENT gives 53 when the file's folder exists, else 76.
FileFailure fileFailureFromErrno(int err, const std::string& path = {});
// The message the error report shows (CR line breaks as the message box takes them).
std::string fileFailureMessage(const FileFailure& failure);

// The description of a folder given where a file is to be read.
std::string FolderNotFileText(); // "ファイルではなくフォルダです。開くファイルを選んでください。"

// Opens a regular file (or a link to one) for reading and returns its descriptor, or -1 with
// `failure` set. Anything else (a folder, a FIFO, a device) is refused with NotRegularFile
// (a folder says so in its description) without waiting for a writer.
int openRegularFileDescriptor(const std::string& path, FileFailure& failure);
// Reads at most `maxBytes` from the start of a regular file (formats that ignore trailing
// bytes never need more, and a huge or endless file cannot exhaust memory).
FileFailure readFileBytes(const std::string& path, size_t maxBytes, std::string& out);

// The part of a path after its last '/'.
std::string fileNameOfPath(const std::string& path);
// The last three characters of a path in lower case ("pz3", "non", "xml" ...).
std::string fileKindOfPath(const std::string& path);

} // namespace zem
