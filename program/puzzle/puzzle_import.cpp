#include "puzzle/puzzle_import.h"

#include "puzzle/file_io.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "solving/clue_derivation.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QCoreApplication>

namespace zem {

namespace {

// XML files in other encodings than UTF-8, UTF-16 and Latin-1 decode with Qt's codecs.
TextDecoding decodeWithQt(std::string_view encoding, std::string_view bytes, std::string& utf8)
{
    QStringDecoder decoder(std::string(encoding).c_str());
    if (!decoder.isValid())
        return TextDecoding::Unsupported;
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError())
        return TextDecoding::Malformed;
    utf8 = text.toStdString();
    return TextDecoding::Ok;
}

std::string_view viewOf(const QByteArray& data)
{
    return std::string_view(data.constData(), size_t(data.size()));
}

// The record's texts as the game keeps them.
void takeRecord(ImportedRecord&& record, ImportedPuzzle& out)
{
    static_cast<ImportedClues&>(out) = std::move(static_cast<ImportedClues&>(record));
    out.title = QString::fromStdString(record.title);
    out.author = QString::fromStdString(record.author);
    out.copyright = QString::fromStdString(record.copyright);
}

bool finish(bool ok, ImportedRecord&& record, const std::string& message, ImportedPuzzle& out, QString* error)
{
    takeRecord(std::move(record), out);
    if (!ok && error)
        *error = QString::fromStdString(message);
    return ok;
}

} // namespace

bool parseNonText(const QByteArray& data, ImportedPuzzle& out, QString* error)
{
    ImportedRecord record;
    std::string message;
    const bool ok = parseNonRecord(viewOf(data), record, &message);
    return finish(ok, std::move(record), message, out, error);
}

bool parsePbnXml(const QByteArray& data, ImportedPuzzle& out, QString* error)
{
    ImportedRecord record;
    std::string message;
    const bool ok = parsePuzzleXmlRecord(viewOf(data), record, &message, decodeWithQt);
    return finish(ok, std::move(record), message, out, error);
}

bool validateImported(const ImportedPuzzle& puzzle, QString* error)
{
    std::string message;
    if (validateImportedClues(puzzle, &message))
        return true;
    if (error)
        *error = QString::fromStdString(message);
    return false;
}

bool readImportedPuzzle(const QString& path, ImportedPuzzle& out, QString* error)
{
    ImportedRecord record;
    std::string message;
    const bool ok = readImportedRecord(QFile::encodeName(path).toStdString(), record, &message, decodeWithQt);
    return finish(ok, std::move(record), message, out, error);
}

bool isImportPath(const QString& path)
{
    return isImportFilePath(path.right(3).toStdString());
}

QString importedPuzzlePath(const QString& path)
{
    return path.left(path.size() - 3) + QStringLiteral("pz3");
}

QString importedPuzzlePath(const QString& path, int k)
{
    if (k <= 1)
        return importedPuzzlePath(path);
    QString stem = path.left(path.size() - 3);
    if (stem.endsWith(u'.'))
        stem.chop(1);
    return stem + QStringLiteral("-%1.pz3").arg(k);
}

namespace {

std::vector<std::vector<int16_t>> clueLines(const std::vector<int16_t>& clues, int32_t lines, int32_t depth)
{
    std::vector<std::vector<int16_t>> out(size_t(std::max(0, lines)));
    for (int32_t slot = 0; slot < depth; ++slot)
        for (int32_t i = 0; i < lines; ++i) {
            const int16_t v = clues[size_t(slot) * size_t(lines) + size_t(i)];
            if (v != 0)
                out[size_t(i)].push_back(v);
        }
    return out;
}

// A path names something already there (a dangling link counts: writing would follow it).
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool SameClues(const PuzzleModel& a, const PuzzleModel& b)
{
    return a.width == b.width && a.height == b.height &&
           clueLines(a.rowClues, a.height, a.rowClueDepth) == clueLines(b.rowClues, b.height, b.rowClueDepth) &&
           clueLines(a.columnClues, a.width, a.columnClueDepth) ==
               clueLines(b.columnClues, b.width, b.columnClueDepth);
}

ImportTarget ChooseImportTarget(const QString& importPath, const PuzzleModel& imported)
{
    for (int k = 1; k <= kImportMaxCandidates; ++k) {
        const QString candidate = importedPuzzlePath(importPath, k);
        if (!taken(candidate))
            return {candidate, false};
        QByteArray bytes;
        if (ReadWholeFile(candidate, MAX_PUZZLE_FILE_BYTES, bytes).failed())
            continue;
        PuzzleModel existing;
        if (ParsePuzzle(bytes, existing) == PuzzleParse::Ok && SameClues(existing, imported))
            return {candidate, true};
    }
    return {};
}

QString FirstFreeImportPath(const QString& importPath)
{
    for (int k = 1; k <= kImportMaxCandidates; ++k) {
        const QString candidate = importedPuzzlePath(importPath, k);
        if (!taken(candidate))
            return candidate;
    }
    return {};
}

void fillModelFromImport(const ImportedPuzzle& p, PuzzleModel& model)
{
    const DerivedClues clues = packClues(p.width, p.height, p.rowClues, p.columnClues);
    model.Allocate(p.width, p.height, clues.rowClueDepth, clues.columnClueDepth);
    model.rowClues = clues.rowClues;
    model.columnClues = clues.columnClues;
    if (!p.goal.empty())
        for (size_t i = 0; i < p.goal.size(); ++i)
            model.solutionGrid[i] = p.goal[i] ? 1 : 0;
    model.hintComment.clear();
    model.answerComment = p.title.left(kImportMaxCommentLength);
    model.authorName = p.author.left(kImportMaxAuthorLength);
    model.authorIsMaker = -1;
    model.level = 0;
    model.contestPass.clear();
    model.contestExpiry = 0;
    model.elapsedTime = 0;
    model.hallOfFame = {};
    model.solvedByMask = 0;
    model.clearedFlag = false;
    model.hintUsedFlag = false;
    model.colourPuzzle = false;
    model.clueTotal = model.ClueTotal();
}

bool importPuzzleBytes(const QByteArray& data, const QString& kind, PuzzleModel& model, QString* error)
{
    QString scratch;
    if (!error)
        error = &scratch;
    ImportedPuzzle p;
    const QString k = kind.toLower();
    bool parsed = false;
    if (k == QLatin1String("xml"))
        parsed = parsePbnXml(data, p, error);
    else if (k == QLatin1String("non"))
        parsed = parseNonText(data, p, error);
    else
        *error = QCoreApplication::translate("PuzzleFile", "利用可能なファイル形式ではありません。");
    if (!parsed || !validateImported(p, error))
        return false;
    fillModelFromImport(p, model);
    return true;
}

} // namespace zem
