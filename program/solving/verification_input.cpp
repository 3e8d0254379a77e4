#include "solving/verification_input.h"

#include "puzzle/file_error.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/set_file.h"

#include <algorithm>
#include "solving/verification.h"

namespace zem {

std::vector<int8_t> usableSolution(const DerivedClues& clues, const std::vector<int8_t>& picture)
{
    if (picture.size() != size_t(clues.width) * size_t(clues.height))
        return {};
    std::vector<int16_t> grid(picture.size());
    for (size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] != 0 && picture[i] != 1)
            return {};
        grid[i] = picture[i] ? -1 : 1;
    }
    return gridMatchesClues(grid, clues) ? picture : std::vector<int8_t>{};
}

bool loadVerificationInput(const QString& path, VerificationInput& out, QString* error)
{
    out = VerificationInput();
    if (isImportPath(path)) {
        ImportedPuzzle p;
        if (!readImportedPuzzle(path, p, error))
            return false;
        out.clues = packClues(p.width, p.height, p.rowClues, p.columnClues);
        out.solution = p.goal;
        out.title = p.title;
        return true;
    }
    QString scratch;
    if (!error)
        error = &scratch;
    const QString name = FileNameOfPath(path);
    if (FileKindOfPath(path) != u"pz3") {
        *error = QStringLiteral("%1: 利用可能なファイル形式ではありません。").arg(name);
        return false;
    }
    QByteArray bytes;
    const FileError readError = ReadWholeFile(path, MAX_PUZZLE_FILE_BYTES, bytes);
    if (readError.failed()) {
        *error = QStringLiteral("%1: %2").arg(name, FileErrorMessage(readError).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        return false;
    }
    PuzzleModel model;
    switch (ParsePuzzle(bytes, model)) {
    case PuzzleParse::Ok:
        break;
    case PuzzleParse::WrongKind:
        *error = QStringLiteral("%1: パズルファイルではありません。").arg(name);
        return false;
    case PuzzleParse::Truncated:
        *error = QStringLiteral("%1: ファイルが途中で終わっています。").arg(name);
        return false;
    case PuzzleParse::BadDimensions:
        *error = QStringLiteral("%1: 不正なファイルです。").arg(name);
        return false;
    case PuzzleParse::SumMismatch:
        *error = QStringLiteral("%1: 縦と横の合計が違う不正なファイルです。").arg(name);
        return false;
    }
    // The lists as the file holds them, packed towards slot 0 (a damaged file may leave gaps).
    std::vector<std::vector<int>> rows(size_t(model.height)), columns(size_t(model.width));
    for (int32_t r = 0; r < model.height; ++r)
        for (int32_t k = 0; k < model.rowClueDepth; ++k)
            if (model.rowClue(k, r) > 0)
                rows[size_t(r)].push_back(model.rowClue(k, r));
    for (int32_t c = 0; c < model.width; ++c)
        for (int32_t k = 0; k < model.columnClueDepth; ++k)
            if (model.columnClue(k, c) > 0)
                columns[size_t(c)].push_back(model.columnClue(k, c));
    out.clues = packClues(model.width, model.height, rows, columns);
    const DerivedClues& clues = out.clues;
    std::vector<int8_t> picture(model.solutionGrid.size());
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = int8_t(std::clamp<int>(model.solutionGrid[i], -1, 2));
    out.solution = usableSolution(clues, picture);
    out.title = model.answerComment.isEmpty() ? model.hintComment : model.answerComment;
    return true;
}

} // namespace zem
