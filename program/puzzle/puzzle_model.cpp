#include "puzzle/puzzle_model.h"

#include <algorithm>
#include <numeric>
#include <QCoreApplication>

namespace zem {

void PuzzleModel::Reset()
{
    puzzlePath.clear();
    importedFrom.clear();
    authorName.clear();
    setPosition = SetPosition{};
    finishedView = false;
    puzzleChanged = false;
    title = APPLICATION_TITLE;
}

void PuzzleModel::Allocate(int32_t newWidth, int32_t newHeight, int32_t newRowClueDepth, int32_t newColumnClueDepth)
{
    width = newWidth;
    height = newHeight;
    rowClueDepth = newRowClueDepth;
    columnClueDepth = newColumnClueDepth;
    const size_t grid = size_t(width) * size_t(height);
    // assign() keeps one block per array; clear first so the contents are all zero.
    rowClues.assign(size_t(rowClueDepth) * size_t(height), 0);
    columnClues.assign(size_t(columnClueDepth) * size_t(width), 0);
    cellGrid.assign(grid, 0);
    solutionGrid.assign(grid, 0);
    rowClueMarks.assign(size_t(height) * size_t(rowClueDepth), 0);
    columnClueMarks.assign(size_t(columnClueDepth) * size_t(width), 0);
}

void PuzzleModel::AllocateLineFlags()
{
    rowLineFlags.assign(size_t(std::max(height, 0)), 0);
    columnLineFlags.assign(size_t(std::max(width, 0)), 0);
}

int32_t PuzzleModel::ClueTotal() const
{
    return std::accumulate(rowClues.begin(), rowClues.end(), int32_t{0});
}

int32_t PuzzleModel::ColumnClueSum() const
{
    return std::accumulate(columnClues.begin(), columnClues.end(), int32_t{0});
}

bool PuzzleModel::HallOfFameHasEntries() const
{
    return std::any_of(hallOfFame.begin(), hallOfFame.end(), [](const HallOfFameSlot& s) { return !s.isEmpty(); });
}

void PuzzleModel::ClearHallOfFame()
{
    hallOfFame.fill(HallOfFameSlot{});
    solvedByMask = 0;
}

bool PuzzleModel::ComputeColourPuzzle() const
{
    return std::any_of(solutionGrid.begin(), solutionGrid.end(), [](int16_t v) { return v > 1; });
}

QString PuzzleModel::TitleForHint() const
{
    return hintComment.isEmpty() ? APPLICATION_TITLE : hintComment;
}

PuzzleModel& puzzle()
{
    static PuzzleModel model;
    return model;
}

namespace {
int clampLevel(int level) { return level >= 0 && level <= 5 ? level : 0; }
} // namespace

QString LevelName(int level)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("PuzzleFile", "未設定"), QT_TRANSLATE_NOOP("PuzzleFile", "激易"),
        QT_TRANSLATE_NOOP("PuzzleFile", "易"),     QT_TRANSLATE_NOOP("PuzzleFile", "標準"),
        QT_TRANSLATE_NOOP("PuzzleFile", "難"),     QT_TRANSLATE_NOOP("PuzzleFile", "激難")};
    return QCoreApplication::translate("PuzzleFile", names[clampLevel(level)]);
}

QString LevelListEntry(int level)
{
    static const char* const entries[] = {
        QT_TRANSLATE_NOOP("PuzzleFile", "0：未設定"), QT_TRANSLATE_NOOP("PuzzleFile", "1：非常に易しい"),
        QT_TRANSLATE_NOOP("PuzzleFile", "2：易しい"), QT_TRANSLATE_NOOP("PuzzleFile", "3：標準"),
        QT_TRANSLATE_NOOP("PuzzleFile", "4：難しい"), QT_TRANSLATE_NOOP("PuzzleFile", "5：非常に難しい")};
    return QCoreApplication::translate("PuzzleFile", entries[clampLevel(level)]);
}

QString LevelStars(int level)
{
    const int n = clampLevel(level);
    return QString(n, QChar(u'★')) + QString(5 - n, QChar(u'☆'));
}

QString AuthorLabel(int16_t authorIsMaker)
{
    return authorIsMaker != 0 ? QCoreApplication::translate("PuzzleFile", "作成者：") : QCoreApplication::translate("PuzzleFile", "入力者：");
}

} // namespace zem
