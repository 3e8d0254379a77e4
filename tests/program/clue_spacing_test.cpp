// Clue numbers at every cell size, drawn by the engine from the generated glyph sheets: within
// a two-digit number the digits sit close, between neighbouring numbers of a line there is a
// clearly wider gap, so "12 6" never reads as "126"; the large sizes draw their own tiles.
#include "engine_setup.h"
#include "play/play_layout.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace zem::test {
namespace {

struct Gaps {
    int insideNumber = 0;   // widest ink-free run of columns inside "12"
    int betweenNumbers = 0; // ink-free columns between "12" and "6"
    int inkRuns = 0;
};

// Draws a one-row puzzle whose row clues are 12 and 6 at `cellSize` and measures the row-clue
// band: a column holds ink where any pixel is dark (the dotted grid lines are light grey).
Gaps measure(int cellSize, QImage* shot)
{
    const int width = 20, depth = 2;
    std::vector<int16_t> cells(width, 0), rowClues = {12, 6}, columnClues(width, 0), rowFlags(1, 0),
        columnFlags(width, 0), rowMarks(depth, 0), columnMarks(width, 0);
    for (int c = 0; c < width; ++c)
        columnClues[size_t(c)] = (c < 12 || c > 12) ? 1 : 0;
    QImage img((depth + width) * cellSize + 1, (1 + 1) * cellSize + 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    ZemDC target{reinterpret_cast<uint32_t*>(img.bits()), img.width(), img.height(),
                 int32_t(img.bytesPerLine() / 4)};
    InitTable(width, 1, depth, 1, cellSize, cells.data(), 1, cells.data());
    Set_YT_Pointer(rowClues.data(), columnClues.data(), rowFlags.data(), columnFlags.data());
    SetCHECHE(rowMarks.data(), columnMarks.data());
    Set_hDC(&target);
    SetOffset(0, 0);
    SetBitmap(cellSize);
    Set_hDCVB(EnginePictures::instance().glyphSheetFor(cellSize));
    cPutNumber3VB(rowMarks.data(), columnMarks.data());
    if (shot)
        *shot = img.copy();

    const int top = cellSize + 1, bottom = 2 * cellSize - 1;
    std::vector<bool> ink(size_t(depth * cellSize), false);
    for (int x = 0; x < depth * cellSize; ++x)
        for (int y = top; y < bottom; ++y)
            if (qGray(img.pixel(x, y)) < 110)
                ink[size_t(x)] = true;
    // Runs of ink columns, left to right: the digits 1, 2 and 6 (a digit may not split).
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < int(ink.size()); ++x)
        if (ink[size_t(x)] && (x == 0 || !ink[size_t(x - 1)]))
            runs.emplace_back(x, x);
        else if (ink[size_t(x)])
            runs.back().second = x;
    Gaps g;
    g.inkRuns = int(runs.size());
    if (runs.size() == 3) {
        g.insideNumber = runs[1].first - runs[0].second - 1;
        g.betweenNumbers = runs[2].first - runs[1].second - 1;
    }
    return g;
}

TEST(ClueSpacing, NeighbouringNumbersStayApartAtEveryCellSize)
{
    BindEngineForWindows();
    const QString out = qEnvironmentVariable("ZEM_CLUE_SHOTS"); // a folder for the pictures, when set
    for (int cellSize : {10, 12, 16, 20, 24, 28, 32}) {
        SCOPED_TRACE(cellSize);
        QImage shot;
        const Gaps g = measure(cellSize, &shot);
        if (!out.isEmpty())
            shot.save(out + QStringLiteral("/clues%1.png").arg(cellSize));
        ASSERT_EQ(g.inkRuns, 3) << "the digits 1, 2 and 6 as separate columns of ink";
        RecordProperty(("gaps" + std::to_string(cellSize)).c_str(),
                       std::to_string(g.insideNumber) + "/" + std::to_string(g.betweenNumbers));
        EXPECT_GE(g.betweenNumbers, 3);
        EXPECT_GE(g.betweenNumbers, 2 * std::max(g.insideNumber, 1)) << "inside " << g.insideNumber
                                                                     << ", between " << g.betweenNumbers;
    }
}

} // namespace
} // namespace zem::test
