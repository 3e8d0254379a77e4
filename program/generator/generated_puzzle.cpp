/*
 * Turns a generated picture and its clues into what the game stores: title, file name, a
 * PuzzleModel encoded as .pz3 bytes, and .non text. placeGeneratedPuzzle names the file from the
 * request, keeps an existing file whose clues match and otherwise writes new bytes through
 * saveGeneratedFile; syncGeneratedFiles finishes batches written with syncLater.
 */
#include "generator/generated_puzzle.h"

#include "generator/game_grader.h"

#include "puzzle/file_io.h"
#include "puzzle/puzzle_format.h"

#include <QDir>
#include <QCoreApplication>


#include <algorithm>

namespace zem::gen {

QString generatedPuzzleTitle(const GeneratedPuzzle& puzzle)
{
    const GenerationRequest& r = puzzle.request;
    return QCoreApplication::translate("RandomPuzzle", "ランダム問題 %1×%2 %3 シード:%4")
        .arg(r.width)
        .arg(r.height)
        .arg(QCoreApplication::translate("RandomPuzzle", difficultyName(r.difficulty).c_str()), QString::fromStdString(r.seed));
}

QString generatedPuzzleFileName(const GenerationRequest& request)
{
    return QStringLiteral("random-%1x%2-%3-%4.pz3")
        .arg(request.width)
        .arg(request.height)
        .arg(request.difficulty)
        .arg(QString::fromStdString(normaliseSeed(request.seed)));
}

int32_t generatedPuzzleLevel(const GeneratedPuzzle& puzzle)
{
    // Clamped so that a level below 1 from gameLevel is never written.
    return std::max(1, gameLevel(puzzle.grade, puzzle.request.width, puzzle.request.height));
}

PuzzleModel generatedPuzzleModel(const GeneratedPuzzle& puzzle)
{
    const DerivedClues& clues = puzzle.clues;
    PuzzleModel model;
    model.Allocate(clues.width, clues.height, clues.rowClueDepth, clues.columnClueDepth);
    model.rowClues = clues.rowClues;
    model.columnClues = clues.columnClues;
    for (int32_t r = 0; r < clues.height; ++r)
        for (int32_t c = 0; c < clues.width; ++c)
            model.solution(r, c) = puzzle.picture[size_t(r) * clues.width + c] == -1 ? 1 : 0;
    model.hintComment = generatedPuzzleTitle(puzzle);
    model.authorIsMaker = 1;
    model.level = generatedPuzzleLevel(puzzle);
    model.clueTotal = model.ClueTotal();
    model.title = model.hintComment;
    return model;
}

QByteArray generatedPuzzleBytes(const GeneratedPuzzle& puzzle)
{
    return EncodeNewPuzzle(generatedPuzzleModel(puzzle));
}

QByteArray generatedPuzzleNonText(const GeneratedPuzzle& puzzle)
{
    const DerivedClues& clues = puzzle.clues;
    QByteArray out;
    out += "title \"" + generatedPuzzleTitle(puzzle).toUtf8() + "\"\n";
    out += "width " + QByteArray::number(clues.width) + "\n";
    out += "height " + QByteArray::number(clues.height) + "\n";
    auto line = [&](bool row, int32_t index) {
        QByteArray text;
        const int32_t depth = row ? clues.rowClueDepth : clues.columnClueDepth;
        for (int k = 0; k < depth; ++k) {
            const int v = row ? rowClue(clues, k, index) : columnClue(clues, k, index);
            // Entries of 0 are skipped, so a row with 0,0,3,1 at depth 4 writes "3,1", and a line
            // with none writes "0".
            if (v == 0)
                continue;
            if (!text.isEmpty())
                text += ',';
            text += QByteArray::number(v);
        }
        return (text.isEmpty() ? QByteArray("0") : text) + "\n";
    };
    out += "\nrows\n";
    for (int32_t r = 0; r < clues.height; ++r)
        out += line(true, r);
    out += "\ncolumns\n";
    for (int32_t c = 0; c < clues.width; ++c)
        out += line(false, c);
    out += "\ngoal \"";
    // The goal line is the picture row-major, 1 for black and 0 for white.
    for (int16_t v : puzzle.picture)
        out += v == -1 ? '1' : '0';
    out += "\"\n";
    return out;
}

bool placeGeneratedPuzzle(const QString& folder, const GeneratedPuzzle& puzzle, QString& path, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = QCoreApplication::translate("RandomPuzzle", "%1: フォルダを作成できません。").arg(folder);
        return false;
    }
    path = QDir(folder).filePath(generatedPuzzleFileName(puzzle.request));
    QByteArray existing;
    PuzzleModel model;
    // A read or parse failure, or any difference in size or clues, falls through to a rewrite;
    // only a matching file is kept with its progress.
    if (!ReadWholeFile(path, MAX_PUZZLE_FILE_BYTES, existing).failed() &&
        ParsePuzzle(existing, model) == PuzzleParse::Ok && model.width == puzzle.clues.width &&
        model.height == puzzle.clues.height && model.rowClues == puzzle.clues.rowClues &&
        model.columnClues == puzzle.clues.columnClues)
        return true;
    return saveGeneratedFile(path, generatedPuzzleBytes(puzzle), error);
}

bool saveGeneratedFile(const QString& path, const QByteArray& bytes, QString& error, bool syncLater)
{
    const FileError failure = syncLater ? WriteWholeFileUnsynced(path, bytes) : WriteWholeFile(path, bytes);
    if (failure.failed())
        error = path + QStringLiteral(": ") + FileErrorMessage(failure);
    return !failure.failed();
}

bool syncGeneratedFiles(const QStringList& paths, QString& error)
{
    QString path;
    // SyncWrittenFiles puts the failing file into path, which then leads the message.
    const FileError failure = SyncWrittenFiles(paths, &path);
    if (failure.failed())
        error = path + QStringLiteral(": ") + FileErrorMessage(failure);
    return !failure.failed();
}

} // namespace zem::gen
