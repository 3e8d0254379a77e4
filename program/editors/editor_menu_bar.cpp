/*
 * Paints the skin's bar with three title pictures, keeps which title the pointer is over and which
 * one the owner marked open, and reports left presses on a title through openRequested; the owner
 * answers with setOpenTitle.
 */
#include "editors/editor_menu_bar.h"

#include "chrome/skin.h"
#include "play/play_layout.h"

#include <QMouseEvent>
#include <QPainter>

namespace zem {

EditorMenuBar::EditorMenuBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picMenu"));
    // Tracking delivers move events with no button held, so the hover look follows the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int EditorMenuBar::titleAt(QPoint pos)
{
    // The pointer over x 1 ... 224 is over one of the three titles.
    if (pos.x() < 1 || pos.x() > kMenuTitlePitch * kTitles - 1 || pos.y() < 0 || pos.y() >= kMenuBarHeight)
        return -1;
    // Plain division by the pitch: x = 2 × kMenuTitlePitch + 10 gives title 2, and points from 3 ×
    // pitch on were turned away above.
    return pos.x() / kMenuTitlePitch;
}

void EditorMenuBar::setOpenTitle(int title)
{
    if (title == open_)
        return;
    open_ = title;
    update();
}

void EditorMenuBar::clearHover()
{
    if (hovered_ < 0)
        return;
    hovered_ = -1;
    update();
}

void EditorMenuBar::paintEvent(QPaintEvent*)
{
    const chrome::Skin& skin = chrome::Skin::instance();
    QPainter p(this);
    p.fillRect(rect(), skin.background());
    chrome::tileHorizontally(p, rect(), skin.topBottom(), chrome::pic::kMenuBarRow, chrome::pic::kMenuBarHeight);
    for (int t = 0; t < kTitles; ++t) {
        // The open look wins over the hovered one, and hover shows only while no pop-up is open.
        const int look = t == open_ ? 2 : (t == hovered_ && open_ < 0 ? 1 : 0);
        const QImage title = skin.menuTitle(kFirstTitlePicture + t, look);
        if (!title.isNull())
            p.drawImage(kMenuTitlePitch * t, 0, title);
    }
}

void EditorMenuBar::mouseMoveEvent(QMouseEvent* e)
{
    const int t = titleAt(e->position().toPoint());
    if (t != hovered_) {
        hovered_ = t;
        update();
    }
}

void EditorMenuBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int t = titleAt(e->position().toPoint());
    if (t >= 0)
        emit openRequested(t);
}

// A quick second click arrives as a double click; treating it as a press keeps it opening the
// title.
void EditorMenuBar::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void EditorMenuBar::leaveEvent(QEvent*) { clearHover(); }

} // namespace zem
