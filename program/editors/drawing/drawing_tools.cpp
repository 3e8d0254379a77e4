#include "editors/drawing/drawing_tools.h"

#include <algorithm>
#include <cstdlib>
#include <QCoreApplication>

namespace zem {

namespace {

struct PaletteEntry {
    int r, g, b;
    int row, column;
};

constexpr PaletteEntry kPalette[16] = {
    {255, 255, 255, 0, 0}, {82, 82, 82, 0, 1},  {255, 0, 0, 0, 2},     {0, 255, 0, 0, 3},
    {0, 0, 255, 1, 0},     {255, 255, 0, 1, 1}, {255, 0, 255, 1, 2},   {0, 255, 255, 1, 3},
    {0, 132, 0, 2, 0},     {0, 0, 132, 2, 1},   {132, 0, 0, 2, 2},     {198, 198, 198, 2, 3},
    {132, 132, 132, 3, 0}, {181, 181, 0, 3, 1}, {255, 189, 156, 3, 2}, {0, 255, 132, 3, 3},
};

} // namespace

int toolAt(int x, int y)
{
    const int dx = x - 7, dy = y - 23;
    if (dx < 0 || dy < 0 || dx >= 100 || dy >= 50)
        return -1;
    return (dy / 25) * 4 + dx / 25;
}

bool toolAvailable(DrawingTool tool, bool colourMode)
{
    switch (tool) {
    case DrawingTool::Pen:
    case DrawingTool::Fill: return true;
    case DrawingTool::Eyedropper: return colourMode;
    default: return !colourMode;
    }
}

bool isRangeTool(DrawingTool tool)
{
    return tool >= DrawingTool::Edit && tool <= DrawingTool::Ellipse;
}

QString editorTitle(const QString& hint, bool colourMode)
{
    const QString base = hint.isEmpty() ? DefaultEditorTitle() : hint;
    return colourMode ? base + ColourModeSuffix() : base;
}

QString ColourModeSuffix() { return QCoreApplication::translate("DrawingEditor", "（カラーモード）"); }
QString DefaultEditorTitle() { return QCoreApplication::translate("DrawingEditor", "マウスによる作成"); }

QString toolPrompt(DrawingTool tool, bool colourMode, const QString& hint)
{
    switch (tool) {
    case DrawingTool::Pen: return editorTitle(hint, colourMode);
    case DrawingTool::Edit: return QCoreApplication::translate("DrawingEditor", "編集 - ドラッグで始点終点を指定");
    case DrawingTool::Box: return QCoreApplication::translate("DrawingEditor", "箱 - ドラッグで箱の大きさを指定");
    case DrawingTool::FilledBox: return QCoreApplication::translate("DrawingEditor", "箱塗りつぶし - ドラッグで箱の大きさを指定");
    case DrawingTool::Line: return QCoreApplication::translate("DrawingEditor", "直線 - ドラッグで始点終点を指定");
    case DrawingTool::Ellipse: return QCoreApplication::translate("DrawingEditor", "楕円 - ドラッグで楕円の大きさを指定");
    case DrawingTool::Fill:
        return QCoreApplication::translate("DrawingEditor", "塗りつぶし - 塗りつぶし点を選択") + (colourMode ? ColourModeSuffix() : QString());
    case DrawingTool::Eyedropper: return QCoreApplication::translate("DrawingEditor", "スポイトモード（カラーモード）");
    }
    return DefaultEditorTitle();
}

QString rangePrompt(DrawingTool tool)
{
    switch (tool) {
    case DrawingTool::Edit: return QCoreApplication::translate("DrawingEditor", "編集 - 範囲を指定中...");
    case DrawingTool::Box: return QCoreApplication::translate("DrawingEditor", "箱 - 範囲を指定中...");
    case DrawingTool::FilledBox: return QCoreApplication::translate("DrawingEditor", "箱塗りつぶし - 範囲を指定中...");
    case DrawingTool::Line: return QCoreApplication::translate("DrawingEditor", "直線 - 範囲を指定中...");
    case DrawingTool::Ellipse: return QCoreApplication::translate("DrawingEditor", "楕円 - 範囲を指定中...");
    default: return DefaultEditorTitle();
    }
}

QColor paletteColour(int index)
{
    if (index < 0 || index > 15)
        index = 0;
    const PaletteEntry& e = kPalette[index];
    return QColor(e.r, e.g, e.b);
}

int nearestPaletteIndex(QColor colour, bool colourMode)
{
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const PaletteEntry& e = kPalette[i];
        const int d = std::abs(colour.red() - e.r) + std::abs(colour.green() - e.g) + std::abs(colour.blue() - e.b);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return colourMode || best == 0 ? best : 1;
}

ButtonColors ButtonColors::fromStored(int left, int middle, int right)
{
    auto valid = [](int v) { return v >= 0 && v <= 15 ? v : 0; };
    ButtonColors b;
    b.slot = {valid(left), valid(middle), valid(right)};
    if (b.slot[0] == 0 && b.slot[1] == 0 && b.slot[2] == 0)
        b.slot = {1, 2, 0};
    return b;
}

int slotForButton(int button)
{
    return button == 2 ? 2 : (button == 4 ? 1 : 0);
}

int paletteIndexAt(int x, int y)
{
    const int dx = x - 7;
    if (dx < 100 || dx > 179 || y < 23)
        return -1;
    const int dy = std::min(y - 23, 79);
    return (x - 107) / 20 + 4 * (dy / 20);
}

int slotShownInBox(int box, bool swappedButtons)
{
    if (!swappedButtons)
        return box;
    return box == 0 ? 2 : (box == 2 ? 0 : 1);
}

int colourTileRow(int cellSize)
{
    if (cellSize >= 17)
        return 0;
    if (cellSize >= 13)
        return 19;
    if (cellSize >= 11)
        return 34;
    return 45;
}

} // namespace zem
