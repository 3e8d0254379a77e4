#include "companions/companion_rules.h"

#include <algorithm>

namespace zem::companions {

int miniSmallestCellSize(int columns, int titleWidth)
{
    const int need = titleWidth + 15;
    int m = 1;
    while (columns > 0 && m * columns < need)
        m += 2;
    return m;
}

int miniOpeningCellSize(int storedSize, int columns, int titleWidth)
{
    int c = std::max(1, storedSize);
    if (c % 2 == 0)
        ++c;
    while (columns > 0 && c * columns < titleWidth + 15)
        c += 2;
    return c;
}

bool miniCanGrow(int cellSize, int columns, int rows, QSize work)
{
    return cellSize < kMiniLargestCellSize && withinQuarter(miniWindowSize(cellSize + 2, columns, rows), work);
}

bool withinQuarter(QSize window, QSize work)
{
    return window.width() <= work.width() / 2 && window.height() <= work.height() / 2;
}

int miniFittedCellSize(int playerSize, int columns, int rows, int titleWidth, QSize work)
{
    int c = miniOpeningCellSize(playerSize, columns, titleWidth);
    while (c > 1 && !withinQuarter(miniWindowSize(c, columns, rows), work))
        c -= 2;
    return c;
}

bool miniCanShrink(int cellSize, int columns, int titleWidth)
{
    return cellSize >= miniSmallestCellSize(columns, titleWidth) + 2;
}

QSize miniWindowSize(int cellSize, int columns, int rows)
{
    return {cellSize * columns + 14, cellSize * rows + 30};
}

QPoint miniDefaultPlace(const QRect& playFrame, const QSize& miniSize)
{
    return {playFrame.left() - miniSize.width(), playFrame.top()};
}

QPoint colourTileSource(int paletteIndex) { return {19 * paletteIndex - 14, 5}; }

bool clueWindowsWanted(bool playing, bool finishedView, int cellSize, bool canScroll)
{
    return playing && !finishedView && (cellSize < 20 || canScroll);
}

QSize rowClueClientSize(int rowClueDepth) { return {std::max(1, rowClueDepth * 20 - 1), 19}; }
QSize columnClueClientSize(int columnClueDepth) { return {19, std::max(1, columnClueDepth * 20)}; }

QPoint rowClueDefaultPlace(const QRect& playFrame, const QSize& rowWindow, const QSize& columnWindow)
{
    return {playFrame.left() - columnWindow.width() - rowWindow.width(), playFrame.top() - rowWindow.height()};
}

QPoint columnClueDefaultPlace(const QRect& playFrame, const QSize& rowWindow, const QSize& columnWindow)
{
    return {playFrame.left() - columnWindow.width(), playFrame.top() - (rowWindow.height() + columnWindow.height() - 2)};
}

QRect toolboxButtonRect(int button) { return {53 * button + 11, 24, 49, 49}; }

int toolboxButtonAt(QPoint windowPoint)
{
    for (int i = 0; i < kToolboxButtons; ++i)
        if (toolboxButtonRect(i).contains(windowPoint))
            return i;
    return -1;
}

QRect toolboxPicturePiece(int button, ButtonLook look)
{
    const int y = static_cast<int>(look) * kToolboxLookHeight;
    return button == 0 ? QRect(0, y, 56, kToolboxLookHeight) : QRect(53 * button + 3, y, 53, kToolboxLookHeight);
}

QPoint toolboxDefaultPlace(const QRect& playFrame) { return {playFrame.left(), playFrame.top() - kToolboxSize.height()}; }

int toolboxBlinkingButton(bool finishedView, bool nextEnabled)
{
    if (!finishedView)
        return -1;
    return nextEnabled ? 2 : 0;
}

} // namespace zem::companions
