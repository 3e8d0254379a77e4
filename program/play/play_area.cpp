/*
 * Keeps the play drawing area's back buffer and the ZemDC that points into it in step, and turns
 * Qt's paint and pointer events into the area's signals. The buffer starts as 1×1 white pixels, so
 * dc_ never points at nothing. updateViewport swaps in a buffer of the viewport's size and rebinds
 * every ZemDC field. paintEvent copies the exposed part of the buffer to the screen and reports
 * the first paint once.
 */
#include "play/play_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace zem {

PlayArea::PlayArea(QWidget* parent) : QWidget(parent)
{
    // The buffer supplies every pixel drawn, so Qt need not clear the background before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events then arrive with no button held as well.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Qt::white);
    // The stride counts 32-bit pixels, not bytes, so bytesPerLine is divided by 4.
    dc_ = {reinterpret_cast<uint32_t*>(image_.bits()), 1, 1, static_cast<int32_t>(image_.bytesPerLine() / 4)};
}

void PlayArea::updateViewport()
{
    // With no viewport function the whole widget is used; a zero width or height is raised to 1 so
    // the buffer always has pixels.
    const QRect r = viewport ? viewport() : rect();
    const QSize size(std::max(1, r.width()), std::max(1, r.height()));
    // With an unchanged size the pixels stay where they are, dc_ needs no rebinding and resized()
    // is not emitted.
    if (size == image_.size())
        return;
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
    dc_.pixels = reinterpret_cast<uint32_t*>(image_.bits());
    dc_.width = image_.width();
    dc_.height = image_.height();
    dc_.stride = static_cast<int32_t>(image_.bytesPerLine() / 4);
    emit resized();
}

void PlayArea::clearWhite()
{
    image_.fill(Qt::white);
}

void PlayArea::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Only the part of the exposed rectangle that the buffer covers is copied.
    const QRect r = e->rect() & QRect(QPoint(0, 0), image_.size());
    if (!r.isEmpty())
        p.drawImage(r.topLeft(), image_, r);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void PlayArea::resizeEvent(QResizeEvent*)
{
    updateViewport();
}

void PlayArea::mouseMoveEvent(QMouseEvent* e)
{
    emit pointerMoved(e->position().toPoint(), e->buttons());
}

void PlayArea::mousePressEvent(QMouseEvent* e)
{
    emit pointerPressed(e->position().toPoint(), e->button(), e->buttons());
}

void PlayArea::mouseReleaseEvent(QMouseEvent* e)
{
    emit pointerReleased(e->position().toPoint(), e->button(), e->buttons());
}

void PlayArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit pointerDoubleClicked(e->position().toPoint(), e->button());
}

void PlayArea::leaveEvent(QEvent*)
{
    emit pointerLeft();
}

} // namespace zem
