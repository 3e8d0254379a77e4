// Import of puzzles made elsewhere: Steve Simpson's ".non" text format and the XML format
// of the large web puzzle library (black-and-white puzzles only). The readers fill a
// neutral record; a malformed file gets a message that names the line or element.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace zem {

// Largest width or height an imported puzzle may have, and the largest clue: the puzzle
// file keeps clues as 8-bit values.
constexpr int kImportMaxSide = 1000;
constexpr int kImportMaxClue = 255;

struct ImportedPuzzle {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<std::vector<int>> rowClues;    // per row, runs from the left (no zeros)
    std::vector<std::vector<int>> columnClues; // per column, runs from the top
    std::vector<int8_t> goal; // height x width, 1 black, 0 white; empty when the file has none
    QString title;
    QString author;
    QString copyright;
};

// Whether a path names a file kind the importer reads (last three characters "non" or
// "xml", in any case).
bool isImportPath(const QString& path);
// The puzzle-file path of an imported puzzle: the same path ending in "pz3".
QString importedPuzzlePath(const QString& path);

// The parsers. On failure they return false and set *error to a message naming the line
// (".non") or the element and its line (XML). They check the syntax only.
bool parseNonText(const QByteArray& data, ImportedPuzzle& out, QString* error);
bool parsePbnXml(const QByteArray& data, ImportedPuzzle& out, QString* error);

// The checks every imported puzzle must pass: sizes, clue values, clues that fit their
// lines, equal clue totals of rows and columns, a goal that agrees with the clues.
bool validateImported(const ImportedPuzzle& puzzle, QString* error);

// Reads, parses and validates a ".non" or ".xml" file. The error names the file.
bool readImportedPuzzle(const QString& path, ImportedPuzzle& out, QString* error);

} // namespace zem
