#include "companions/clue_window.h"

#include "companions/companion_rules.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace zem {

ClueWindow::ClueWindow(bool rowWindow, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , row_(rowWindow)
    , owner_(owner)
{
    setObjectName(rowWindow ? QStringLiteral("frmYokoYouso") : QStringLiteral("frmTateYouso"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(rowWindow ? QCoreApplication::translate("Companions", "横の数字")
                             : QCoreApplication::translate("Companions", "縦の数字"));
}

QSize ClueWindow::outerSize(int depth) const
{
    const QSize client = row_ ? companions::rowClueClientSize(depth) : companions::columnClueClientSize(depth);
    return client + QSize(2 * kFrame, 2 * kFrame);
}

void ClueWindow::setDepth(int depth)
{
    const QSize client = row_ ? companions::rowClueClientSize(depth) : companions::columnClueClientSize(depth);
    if (surface_.size() != client) {
        surface_ = QImage(client, QImage::Format_RGB32);
        dc_ = ZemDC{reinterpret_cast<uint32_t*>(surface_.bits()), surface_.width(), surface_.height(),
                    static_cast<int32_t>(surface_.bytesPerLine() / 4)};
    }
    surface_.fill(Qt::white);
    setFixedSize(outerSize(depth));
    update();
}

void ClueWindow::clear()
{
    surface_.fill(Qt::white);
    update();
}

void ClueWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A thin raised dialog frame: light top-left, dark bottom-right.
    const QRect r = rect();
    p.fillRect(r, QColor(212, 208, 200));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawImage(QPoint(kFrame, kFrame), surface_);
}

void ClueWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        dragOffset_ = e->globalPosition().toPoint() - pos();
    }
}

void ClueWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_)
        move(e->globalPosition().toPoint() - dragOffset_);
}

void ClueWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragging_ && e->button() == Qt::LeftButton) {
        dragging_ = false;
        emit dragged();
        if (owner_)
            owner_->activateWindow();
    }
}

void ClueWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        dragging_ = false;
        emit defaultPlaceRequested();
    }
}

} // namespace zem
