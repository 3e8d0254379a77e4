#include "solving/verification_input.h"

#include "puzzle/puzzle_import.h"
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
    if (error)
        *error = QStringLiteral("%1: 利用可能なファイル形式ではありません。").arg(path);
    return false;
}

} // namespace zem
