// picMain, the play window's drawing area: a back buffer (QImage, Format_RGB32) wrapped in a
// ZemDC that the engine draws into, and the two scroll bars along its right and bottom edges.
#pragma once

#include "zemcore.h"

#include <QImage>
#include <QScrollBar>
#include <QWidget>

namespace zem {

class PlayArea : public QWidget {
    Q_OBJECT
public:
    explicit PlayArea(QWidget* parent);

    // The surface the engine draws into. Its address stays the same for the life of the
    // area; its pixels move when the viewport is resized (bind it again then).
    ZemDC* dc() { return &dc_; }
    QImage& image() { return image_; }
    // The part of the area not covered by the scroll bars.
    QSize viewportSize() const { return image_.size(); }

    QScrollBar* horizontalBar() const { return hBar_; }
    QScrollBar* verticalBar() const { return vBar_; }
    // Thickness of the bars, for the window size computation.
    int barExtent() const;
    // Ranges 0 ... max and small steps; a bar with max 0 is hidden.
    void setBarRanges(int hMax, int hStep, int vMax, int vStep);

    void clearWhite();

signals:
    void resized();
    void pointerMoved(QPoint pos, Qt::MouseButtons buttons);
    void pointerPressed(QPoint pos, Qt::MouseButton button);
    void pointerReleased(QPoint pos, Qt::MouseButton button);
    void pointerLeft();
    void wheelTurned(int delta, bool ctrl, bool shift);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    void layoutBars();

    QImage image_;
    ZemDC dc_{};
    QScrollBar* hBar_;
    QScrollBar* vBar_;
};

} // namespace zem
