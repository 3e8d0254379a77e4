// Companions that must stand over part of the grid (the play window fills the screen) leave
// that part to the grid while the pointer is on it: the covering part is cut out of the
// companion's shape, so the cells show through and clicks reach them, and it comes back when
// the pointer moves off it. The rest of the companion stays usable.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace zem::companions {

// The part a companion standing at `companion` (screen) leaves out, in its own coordinates:
// where it covers `grid` (screen, empty while nothing is played), while `pointer` is in that
// part; else nothing.
QRegion gridGap(const QRect& companion, const QRect& grid, QPoint pointer);

class GridClearance : public QObject {
public:
    // `grid`: the cells in view on the screen, empty while there is no play; `windows`: the
    // companion windows now (null entries and hidden windows are passed by).
    GridClearance(std::function<QRect()> grid, std::function<std::vector<QWidget*>()> windows);
    ~GridClearance() override;

    // Every companion's gap for the pointer at `pointer`; the pointer is followed while it is
    // over a companion or in a gap.
    void pointerAt(QPoint pointer);
    // Every gap closed and the pointer no longer followed (play ends, companions close).
    void clear();
    bool following() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<QRect()> grid_;
    std::function<std::vector<QWidget*>()> windows_;
    QTimer timer_;
};

} // namespace zem::companions
