// A clue window: the clue list of the row (or the column) under the pointer, for when the
// play window's clue areas are zoomed or scrolled out of sight. A borderless window with a thin
// frame; the engine draws the clues into its client surface.
#pragma once

#include "zemcore.h"

#include <QImage>
#include <QWidget>

namespace zem {

class ClueWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrame = 2; // thin frame on every side

    ClueWindow(bool rowWindow, QWidget* owner);
    bool isRowWindow() const { return row_; }
    // Sizes the client for `depth` clue squares and clears it.
    void setDepth(int depth);
    QSize outerSize(int depth) const;
    ZemDC* surface() { return &dc_; }
    // Blanks the clues (the pointer left the grid).
    void clear();

signals:
    // A left drag moved the window (store its place); a double click asks for the default place.
    void dragged();
    void defaultPlaceRequested();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool row_;
    QWidget* owner_;
    QImage surface_;
    ZemDC dc_{};
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace zem
