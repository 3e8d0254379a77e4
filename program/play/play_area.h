// picMain, the play window's drawing area: a back buffer (QImage, Format_RGB32) wrapped in a
// ZemDC that the engine draws into. The scroll bars along its right and bottom edges belong
// to the window's scroller; the buffer covers what they leave free.
#pragma once

#include "zemcore.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace zem {

class PlayArea : public QWidget {
    Q_OBJECT
public:
    explicit PlayArea(QWidget* parent);

    // The surface the engine draws into. Its address stays the same for the life of the
    // area; its pixels move when the viewport changes size (bind it again then).
    ZemDC* dc() { return &dc_; }
    QImage& image() { return image_; }
    QSize viewportSize() const { return image_.size(); }

    // The part of the area the scroll bars leave free (area coordinates).
    std::function<QRect()> viewport;
    // Re-reads the viewport and reallocates the buffer when its size changed; emits resized().
    void updateViewport();

    void clearWhite();

signals:
    void resized();
    void pointerMoved(QPoint pos, Qt::MouseButtons buttons);
    // `buttons` are the buttons down after the event (Qt's logical buttons).
    void pointerPressed(QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void pointerReleased(QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void pointerDoubleClicked(QPoint pos, Qt::MouseButton button);
    void pointerLeft();
    // Once, at the end of the first paint: what the first frame does not need may follow.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QImage image_;
    ZemDC dc_{};
    bool painted_ = false;
};

} // namespace zem
