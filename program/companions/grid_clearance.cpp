#include "companions/grid_clearance.h"

#include "chrome/window_shape.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace zem::companions {

QRegion gridGap(const QRect& companion, const QRect& grid, QPoint pointer)
{
    const QRect covered = companion.intersected(grid);
    if (covered.isEmpty() || !covered.contains(pointer))
        return {};
    return QRegion(covered.translated(-companion.topLeft()));
}

GridClearance::GridClearance(std::function<QRect()> grid, std::function<std::vector<QWidget*>()> windows)
    : grid_(std::move(grid)), windows_(std::move(windows))
{
    // Often enough that the pointer rarely reaches a cell under a companion before it clears.
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, [this] { pointerAt(QCursor::pos()); });
    qApp->installEventFilter(this);
}

GridClearance::~GridClearance() = default;

void GridClearance::pointerAt(QPoint pointer)
{
    const QRect grid = grid_();
    bool follow = false;
    for (QWidget* w : windows_()) {
        if (!w || !w->isVisible()) {
            if (w && !chrome::shapeGap(w).isEmpty())
                chrome::setShapeGap(w, {});
            continue;
        }
        const QRect at(w->pos(), w->size());
        const QRegion gap = gridGap(at, grid, pointer);
        chrome::setShapeGap(w, gap);
        follow = follow || at.contains(pointer);
    }
    if (follow && !timer_.isActive())
        timer_.start();
    else if (!follow)
        timer_.stop();
}

void GridClearance::clear()
{
    timer_.stop();
    for (QWidget* w : windows_())
        if (w)
            chrome::setShapeGap(w, {});
}

bool GridClearance::eventFilter(QObject* watched, QEvent* e)
{
    // The pointer came onto a companion: clear the grid at once if it came onto the covering
    // part, and follow it from there.
    if (e->type() == QEvent::Enter && watched->isWidgetType()) {
        const std::vector<QWidget*> windows = windows_();
        if (std::find(windows.begin(), windows.end(), watched) != windows.end())
            pointerAt(QCursor::pos());
    }
    return false;
}

} // namespace zem::companions
