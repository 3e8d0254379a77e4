#include "editors/drawing/drawing_picture.h"

#include <QLocale>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zem {

CellRange CellRange::normalised() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// ---------------------------------------------------------------------------------------------
// FillScratch

void FillScratch::reset(int width, int height)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(size_t(width_) * size_t(height_), 0);
}

void FillScratch::set(int c, int r)
{
    if (c >= 0 && r >= 0 && c < width_ && r < height_)
        pixels_[idx(c, r)] = 1;
}

void FillScratch::box(const CellRange& range)
{
    const CellRange n = range.normalised();
    for (int c = n.left; c <= n.right; ++c) {
        set(c, n.top);
        set(c, n.bottom);
    }
    for (int r = n.top; r <= n.bottom; ++r) {
        set(n.left, r);
        set(n.right, r);
    }
}

void FillScratch::filledBox(const CellRange& range)
{
    const CellRange n = range.normalised();
    for (int r = n.top; r <= n.bottom; ++r)
        for (int c = n.left; c <= n.right; ++c)
            set(c, r);
}

void FillScratch::line(int c0, int r0, int c1, int r1)
{
    // Bresenham; like the platform's line primitive the end point is not drawn.
    const int dx = std::abs(c1 - c0), dy = -std::abs(r1 - r0);
    const int sx = c0 < c1 ? 1 : -1, sy = r0 < r1 ? 1 : -1;
    int err = dx + dy;
    int c = c0, r = r0;
    while (c != c1 || r != r1) {
        set(c, r);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            c += sx;
        }
        if (e2 <= dx) {
            err += dx;
            r += sy;
        }
    }
}

void FillScratch::lineBothWays(const CellRange& range)
{
    line(range.left, range.top, range.right, range.bottom);
    line(range.right, range.bottom, range.left, range.top);
    set(range.left, range.top);
}

void FillScratch::ellipse(const CellRange& range)
{
    const CellRange n = range.normalised();
    // Cell centres tested against the ellipse inscribed in the range's outer edges; a cell
    // inside with a 4-neighbour outside is on the outline.
    const double cx = (n.left + n.right + 1) / 2.0, cy = (n.top + n.bottom + 1) / 2.0;
    const double a = n.columns() / 2.0, b = n.rows() / 2.0;
    auto inside = [&](int c, int r) {
        if (c < n.left || c > n.right || r < n.top || r > n.bottom)
            return false;
        const double x = (c + 0.5 - cx) / a, y = (r + 0.5 - cy) / b;
        return x * x + y * y <= 1.0 + 1e-9;
    };
    for (int r = n.top; r <= n.bottom; ++r)
        for (int c = n.left; c <= n.right; ++c)
            if (inside(c, r) && (!inside(c - 1, r) || !inside(c + 1, r) || !inside(c, r - 1) || !inside(c, r + 1)))
                set(c, r);
}

std::vector<uint8_t> regionAround(int width, int height, int c, int r, const std::function<int(int, int)>& value)
{
    std::vector<uint8_t> region(size_t(width) * size_t(height), 0);
    if (c < 0 || r < 0 || c >= width || r >= height)
        return region;
    const int target = value(c, r);
    std::vector<std::pair<int, int>> stack{{c, r}};
    region[size_t(r) * width + c] = 1;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& p : next) {
            const int nx = p[0], ny = p[1];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                continue;
            uint8_t& seen = region[size_t(ny) * width + nx];
            if (seen || value(nx, ny) != target)
                continue;
            seen = 1;
            stack.push_back({nx, ny});
        }
    }
    return region;
}

// ---------------------------------------------------------------------------------------------
// DrawingPicture

DrawingPicture::DrawingPicture() : mono_(kCells, 0), color_(kCells, 0) {}

void DrawingPicture::setSize(int width, int height)
{
    width_ = std::clamp(width, 0, int(kStride));
    height_ = std::clamp(height, 0, int(kStride));
}

void DrawingPicture::clear()
{
    std::fill(mono_.begin(), mono_.end(), int16_t(0));
    std::fill(color_.begin(), color_.end(), int16_t(0));
}

bool DrawingPicture::setMono(int c, int r, int16_t value)
{
    if (!inside(c, r))
        return false;
    int16_t& cell = mono_[size_t(r) * kStride + size_t(c)];
    if (cell == value)
        return false;
    cell = value;
    return true;
}

bool DrawingPicture::setColor(int c, int r, int16_t index)
{
    if (!inside(c, r))
        return false;
    int16_t& cell = color_[size_t(r) * kStride + size_t(c)];
    if (cell == index)
        return false;
    cell = index;
    return true;
}

void DrawingPicture::invert()
{
    for (int16_t& v : mono_)
        v = v != 0 ? 0 : -1;
}

void DrawingPicture::copy(const CellRange& range, EditClipboard& clip) const
{
    const CellRange n = range.normalised();
    clip.rows = n.rows();
    clip.columns = n.columns();
    clip.cells.assign(size_t(clip.rows) * size_t(clip.columns), 0);
    for (int r = 0; r < clip.rows; ++r)
        for (int c = 0; c < clip.columns; ++c)
            clip.cells[size_t(r) * clip.columns + c] = mono(n.left + c, n.top + r);
    clip.full = true;
}

void DrawingPicture::cut(const CellRange& range, EditClipboard& clip)
{
    copy(range, clip);
    const CellRange n = range.normalised();
    for (int r = n.top; r <= n.bottom; ++r)
        for (int c = n.left; c <= n.right; ++c)
            setMono(c, r, 0);
}

void DrawingPicture::paste(const CellRange& range, const EditClipboard& clip)
{
    const CellRange n = range.normalised();
    for (int r = n.top; r <= n.bottom; ++r)
        for (int c = n.left; c <= n.right; ++c) {
            const int i = r - n.top, j = c - n.left;
            const bool within = i < clip.rows && j < clip.columns;
            setMono(c, r, within ? clip.cells[size_t(i) * clip.columns + j] : int16_t(0));
        }
}

void DrawingPicture::mergePaste(const CellRange& range, const EditClipboard& clip)
{
    const CellRange n = range.normalised();
    for (int r = n.top; r <= n.bottom; ++r)
        for (int c = n.left; c <= n.right; ++c) {
            const int i = r - n.top, j = c - n.left;
            if (i >= clip.rows || j >= clip.columns)
                setMono(c, r, 0);
            else if (clip.cells[size_t(i) * clip.columns + j] != 0)
                setMono(c, r, -1);
        }
}

bool DrawingPicture::applyRangeTool(DrawingTool tool, const CellRange& range, bool leftButton, FillScratch& scratch)
{
    scratch.reset(width_, height_);
    switch (tool) {
    case DrawingTool::Box: scratch.box(range); break;
    case DrawingTool::FilledBox: scratch.filledBox(range); break;
    case DrawingTool::Line: scratch.lineBothWays(range); break;
    case DrawingTool::Ellipse: scratch.ellipse(range); break;
    default: return false;
    }
    const CellRange n = range.normalised();
    const int16_t value = leftButton ? -1 : 0;
    bool changed = false;
    for (int r = n.top; r <= n.bottom; ++r)
        for (int c = n.left; c <= n.right; ++c)
            if (scratch.at(c, r))
                changed |= setMono(c, r, value);
    return changed;
}

bool DrawingPicture::fillMono(int c, int r, bool leftButton)
{
    if (!inside(c, r))
        return false;
    // Left fills a white region with black: a black pressed cell has no white region.
    const bool pressedBlack = mono(c, r) == -1;
    bool changed = false;
    std::vector<uint8_t> region;
    if (pressedBlack != leftButton)
        region = regionAround(width_, height_, c, r, [this](int x, int y) { return mono(x, y) == -1 ? 1 : 0; });
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const bool black = region.empty() || !region[size_t(y) * width_ + x] ? mono(x, y) == -1 : leftButton;
            changed |= setMono(x, y, black ? -1 : 0);
        }
    return changed;
}

bool DrawingPicture::fillColor(int c, int r, int16_t index)
{
    if (!inside(c, r))
        return false;
    const auto region = regionAround(width_, height_, c, r, [this](int x, int y) { return int(color(x, y)); });
    bool changed = false;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (region[size_t(y) * width_ + x])
                changed |= setColor(x, y, index);
    return changed;
}

bool DrawingPicture::seedColorsFromMono()
{
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c)
            if (color(c, r) != 0)
                return false;
    bool changed = false;
    for (int i = 0; i < kCells; ++i)
        if (mono_[size_t(i)] == -1 && color_[size_t(i)] != 1) {
            color_[size_t(i)] = 1;
            changed = true;
        }
    return changed;
}

bool DrawingPicture::overlay(int16_t index, bool clearing)
{
    bool changed = false;
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c) {
            if (mono(c, r) == -1)
                changed |= setColor(c, r, index);
            else if (clearing)
                changed |= setColor(c, r, 0);
        }
    return changed;
}

int DrawingPicture::blackCount() const
{
    int n = 0;
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c)
            n += mono(c, r) == -1;
    return n;
}

// ---------------------------------------------------------------------------------------------
// ToolUndo

void ToolUndo::snapshot(const DrawingPicture& picture, const QString& name)
{
    const QString n = name.isEmpty() ? QCoreApplication::translate("DrawingEditor", "ツール作業") : name;
    caption_ = QCoreApplication::translate("DrawingEditor", "%1のやり直し(&U) ").arg(n);
    available_ = n != QCoreApplication::translate("DrawingEditor", "ツール作業");
    mono_.assign(picture.monoData(), picture.monoData() + DrawingPicture::kCells);
    color_.assign(picture.colorData(), picture.colorData() + DrawingPicture::kCells);
}

bool ToolUndo::undo(DrawingPicture& picture)
{
    if (!available_ || mono_.size() != size_t(DrawingPicture::kCells))
        return false;
    std::copy(mono_.begin(), mono_.end(), picture.monoData());
    std::copy(color_.begin(), color_.end(), picture.colorData());
    snapshot(picture, QCoreApplication::translate("DrawingEditor", "ツール作業"));
    return true;
}

QString ToolUndo::nameFor(DrawingTool tool)
{
    switch (tool) {
    case DrawingTool::Box: return QCoreApplication::translate("DrawingEditor", "箱");
    case DrawingTool::FilledBox: return QCoreApplication::translate("DrawingEditor", "箱塗りつぶし");
    case DrawingTool::Line: return QCoreApplication::translate("DrawingEditor", "直線");
    case DrawingTool::Ellipse: return QCoreApplication::translate("DrawingEditor", "楕円");
    case DrawingTool::Fill: return QCoreApplication::translate("DrawingEditor", "塗りつぶし");
    default: return QCoreApplication::translate("DrawingEditor", "ツール作業");
    }
}

QString drawingInformationText(const DrawingPicture& picture)
{
    const int w = picture.width(), h = picture.height();
    const DerivedClues clues = deriveClues(picture.monoData(), std::max(1, w), std::max(1, h));
    const double ratio = w > 0 && h > 0 ? double(picture.blackCount()) / (double(w) * h) : 0.0;
    // " ##0.00%": a leading space, at least one integer digit, two decimals.
    const QString percent = QStringLiteral(" ") + QString::number(ratio * 100.0, 'f', 2) + QLatin1Char('%');
    return QCoreApplication::translate("DrawingEditor", "横: %1 マス\r縦: %2 マス\r\r黒マス率:%3\r要素数  横：%4   縦：%5")
        .arg(w)
        .arg(h)
        .arg(percent)
        .arg(clues.mostRowRuns)
        .arg(clues.mostColumnRuns);
}

} // namespace zem
