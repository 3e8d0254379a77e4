#include "play/play_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

namespace zem {

PlayArea::PlayArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    hBar_ = new QScrollBar(Qt::Horizontal, this);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {hBar_, vBar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setRange(0, 0);
        bar->setPageStep(1); // a page request moves by one pixel
        bar->hide();
    }
}

int PlayArea::barExtent() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, hBar_);
}

void PlayArea::setBarRanges(int hMax, int hStep, int vMax, int vStep)
{
    hBar_->setRange(0, hMax);
    hBar_->setSingleStep(std::max(1, hStep));
    vBar_->setRange(0, vMax);
    vBar_->setSingleStep(std::max(1, vStep));
    hBar_->setVisible(hMax > 0);
    vBar_->setVisible(vMax > 0);
    layoutBars();
}

void PlayArea::layoutBars()
{
    const int e = barExtent();
    const bool h = hBar_->maximum() > 0;
    const bool v = vBar_->maximum() > 0;
    const int vw = width() - (v ? e : 0);
    const int vh = height() - (h ? e : 0);
    if (h)
        hBar_->setGeometry(0, height() - e, std::max(0, vw), e);
    if (v)
        vBar_->setGeometry(width() - e, 0, e, std::max(0, vh));
    const QSize viewport(std::max(1, vw), std::max(1, vh));
    if (viewport != image_.size()) {
        image_ = QImage(viewport, QImage::Format_RGB32);
        image_.fill(Qt::white);
        dc_.pixels = reinterpret_cast<uint32_t*>(image_.bits());
        dc_.width = image_.width();
        dc_.height = image_.height();
        dc_.stride = static_cast<int32_t>(image_.bytesPerLine() / 4);
        emit resized();
    }
}

void PlayArea::clearWhite()
{
    image_.fill(Qt::white);
}

void PlayArea::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), image_, e->rect());
    // The corner between two scroll bars.
    if (hBar_->isVisible() && vBar_->isVisible())
        p.fillRect(QRect(vBar_->x(), hBar_->y(), vBar_->width(), hBar_->height()), palette().window());
}

void PlayArea::resizeEvent(QResizeEvent*)
{
    layoutBars();
}

void PlayArea::mouseMoveEvent(QMouseEvent* e)
{
    emit pointerMoved(e->position().toPoint(), e->buttons());
}

void PlayArea::mousePressEvent(QMouseEvent* e)
{
    emit pointerPressed(e->position().toPoint(), e->button());
}

void PlayArea::mouseReleaseEvent(QMouseEvent* e)
{
    emit pointerReleased(e->position().toPoint(), e->button());
}

void PlayArea::leaveEvent(QEvent*)
{
    emit pointerLeft();
}

void PlayArea::wheelEvent(QWheelEvent* e)
{
    const QPoint d = e->angleDelta();
    const int delta = d.y() != 0 ? d.y() : d.x();
    const Qt::KeyboardModifiers m = e->modifiers();
    emit wheelTurned(delta, m & Qt::ControlModifier, m & Qt::ShiftModifier);
    e->accept();
}

} // namespace zem
