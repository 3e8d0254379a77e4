// Export of the open puzzle into the two formats the importer reads, so that other programs can
// open it: Steve Simpson's ".non" text and the XML format of the large web puzzle library. Both
// carry the clues, the picture when the puzzle's solution agrees with its clues, and the texts.
#pragma once

#include "puzzle/import_record.h"

#include <QByteArray>
#include <QString>

namespace zem {

class PuzzleModel;

enum class ExportKind { Non, Xml };

// The kind a path names by its last three characters (any case); false for neither.
bool exportKindOfPath(const QString& path, ExportKind& kind);
// The file extension of a kind, without the dot.
const char* exportExtension(ExportKind kind);

// The puzzle as the importer's record: the clue lists line by line, the solution picture as the
// goal only when its runs give exactly these clues (a puzzle typed in from a magazine has none;
// of a colour picture, its coloured cells or else its cells of colour 1, black, are tried),
// AnswerComment as the title (the importer takes a title back as AnswerComment), AuthorName as
// the author. HintComment is kept beside it for the formats that have a place for it.
struct ExportRecord : ImportedRecord {
    std::string description; // UTF-8; written to the XML only
};
ExportRecord exportRecordOf(const PuzzleModel& model);

// The text of each format in UTF-8, lines ending in LF.
std::string encodeNonText(const ExportRecord& record);
std::string encodePuzzleXml(const ExportRecord& record);

QByteArray encodeExport(const PuzzleModel& model, ExportKind kind);

} // namespace zem
