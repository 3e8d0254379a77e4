// The puzzle-set file (".ps3") and the path rules of a set folder.
//
// A set folder holds base + "###.ps3" and the puzzles base + "001.pz3", "002.pz3", ...
// The set file is text, one field per line, lines ending in CR LF (read with any line end):
//   1 "Zemlitta Grid File Header" + " " + title   (written back exactly as read)
//   2 "[File Name]"        3 base name
//   4 "[Current Number]"   5 " " + current number
//   6 "[Max Number]"       7 " " + count
//   8 empty                9 a notice, ignored by readers
// Reading a line as a field: leading spaces are skipped, the field ends at a comma or the end
// of the line, a field in double quotes loses them. Files are written in UTF-8 and read as
// UTF-8, or as Shift_JIS when the bytes are not valid UTF-8 (sets made on older systems).
#pragma once

#include "puzzle/file_error.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zem {

inline const QString SET_FILE_HEADER = QStringLiteral("Zemlitta Grid File Header");
inline const QString SET_FILE_NOTICE =
    QStringLiteral("このファイルは Zemlitta のパズルセットの進み具合を記録しています。手で書き換えないでください。");
inline QString InvalidSetTitle() { return QCoreApplication::translate("PuzzleList", "無効なパズルセット（選択できません）"); }

struct PuzzleSetFile {
    QString header;   // line 1 as read
    QString baseName; // line 3
    int32_t currentNumber = 0;
    int32_t count = 0;

    // Only the first 25 characters of line 1 are compared with the header text.
    bool hasHeader() const;
    bool operator==(const PuzzleSetFile&) const = default;
};

// The lines of a set file, each already cut to its field.
QStringList SetFileFields(QByteArrayView bytes);
// One line cut to its field (leading spaces, comma, quotes).
QString SetFileField(const QString& line);
// The number in a field as the set file holds it (" 12" -> 12; no digits -> 0).
int32_t SetFileNumber(const QString& field);
// Fills a set from the file's bytes; missing lines read as empty fields.
PuzzleSetFile ParseSetFile(QByteArrayView bytes);
QByteArray EncodeSetFile(const PuzzleSetFile& set);

// The set's title: everything after the 26th character of the header line; empty when the
// line has 26 characters or fewer (the puzzle list shows InvalidSetTitle() then).
QString SetTitleFromHeader(const QString& header);
// The header line for a new set with this title.
QString SetHeaderForTitle(const QString& title);

// The most puzzles a set can hold: the numbers the three digits of "###" can name.
constexpr int32_t MAX_SET_COUNT = 999;

// Reads a set file whole. Errors carry the numbers of FileErrorNumber.
FileError ReadSetFile(const QString& path, PuzzleSetFile& out);
// Whether a set read from a file can be opened: the header, a base name that stays in its
// folder and a count of 1 .. MAX_SET_COUNT; otherwise error 50 (the set file's message).
// A current number outside 1 .. count is brought to the nearer end.
FileError ValidateSetFile(PuzzleSetFile& set);
// Writes all nine lines through a save file: a failed write leaves the old file as it was.
FileError WriteSetFileData(const QString& path, const PuzzleSetFile& set);
// Rewrites the open set's file (the model's SetPosition) with a new current number;
// reports a failure through FileErrorReport and returns false.
bool WriteSetFile(const QString& setFilePath, int32_t currentNumber);

// Path rules (native '/' paths).
QString FolderOfPath(const QString& path);    // up to and including the last '/'
QString FileNameOfPath(const QString& path);  // after the last '/'
QString SetFileName(const QString& baseName); // base + "###.ps3"
QString PuzzleFileName(const QString& baseName, int32_t number); // base + "%03d" + ".pz3"
// A base name may not leave its folder: no '/', no NUL, not empty.
bool IsSafeBaseName(const QString& baseName);
// The file kind: the last three characters of the path in lower case ("pz3", "ps3", "mo3" ...).
QString FileKindOfPath(const QString& path);

} // namespace zem
