// libFuzzer target: the puzzle-file parser and the puzzle list's summary reader on any bytes.
// Besides not crashing, an accepted file must give a puzzle the rest of the program can trust.
#include "puzzle/puzzle_format.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    zem::PuzzleModel model;
    if (zem::ParsePuzzle(bytes, model) == zem::PuzzleParse::Ok) {
        const bool sane = model.width >= 1 && model.width <= zem::MAX_PUZZLE_DIMENSION && model.height >= 1
            && model.rowClues.size() == size_t(model.rowClueDepth) * model.height
            && model.columnClues.size() == size_t(model.columnClueDepth) * model.width
            && model.cellGrid.size() == model.gridSize() && model.solutionGrid.size() == model.gridSize()
            && model.rowClueMarks.size() == size_t(model.height) * model.rowClueDepth
            && model.columnClueMarks.size() == size_t(model.columnClueDepth) * model.width
            && model.ClueTotal() == model.ColumnClueSum() && model.level >= 0 && model.level <= 5;
        if (!sane)
            std::abort();
        for (int16_t v : model.rowClues)
            if (v < 0 || v > 255)
                std::abort();
    }
    zem::PuzzleSummary summary;
    zem::ReadPuzzleSummary(bytes, summary);
    return 0;
}
