/*
 * Paints a strip of menu titles and reports clicks on them. The bar shows `count_` groups starting
 * at `firstGroup_`, and tracks the hovered group and the group whose pop-up is open. Mouse events
 * map positions to groups through groupAt, update the hover and emit openRequested. The owner
 * reports the shown pop-up back with setOpenGroup. Painting picks each title's look from these two
 * states.
 */
#include "play/menu_bar.h"

#include "chrome/skin.h"
#include "play/play_layout.h"

#include <QMouseEvent>
#include <QPainter>

namespace zem {

PlayMenuBar::PlayMenuBar(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent fills the whole rectangle, so the widget needs no background painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayMenuBar::setTitles(int firstGroup, int firstSkinTitle, int count, int hoverEnd)
{
    firstGroup_ = firstGroup;
    firstSkinTitle_ = firstSkinTitle;
    count_ = count;
    hoverEnd_ = hoverEnd;
    update();
}

int PlayMenuBar::groupAt(int x, int y) const
{
    // Points from hoverEnd_ rightward belong to no title. The default of 300 covers four titles at
    // the 75-pixel pitch.
    if (x >= hoverEnd_)
        return -1;
    const int title = menuTitleAt(x, y);
    // menuTitleAt gives a title position; adding firstGroup_ turns it into a group, for example
    // position 1 with firstGroup_ 5 → 6.
    return title >= 0 && title < count_ ? firstGroup_ + title : -1;
}

void PlayMenuBar::setOpenGroup(int group)
{
    if (group == open_)
        return;
    open_ = group;
    update();
}

void PlayMenuBar::clearHover()
{
    if (hovered_ < 0)
        return;
    hovered_ = -1;
    // While a pop-up is open the hover does not change any look, so no repaint is needed.
    if (open_ < 0)
        update();
}

void PlayMenuBar::paintEvent(QPaintEvent*)
{
    const chrome::Skin& skin = chrome::Skin::instance();
    QPainter p(this);
    p.fillRect(rect(), skin.background());
    chrome::tileHorizontally(p, rect(), skin.topBottom(), chrome::pic::kMenuBarRow, chrome::pic::kMenuBarHeight);
    for (int i = 0; i < count_; ++i) {
        const int g = firstGroup_ + i;
        // The open group gets look 2. The hovered group gets look 1 only while no pop-up is open.
        // Every other title gets look 0.
        const int look = g == open_ ? 2 : (g == hovered_ && open_ < 0 ? 1 : 0);
        const QImage title = skin.menuTitle(firstSkinTitle_ + i, look);
        if (!title.isNull())
            p.drawImage(kMenuTitlePitch * i, 0, title);
    }
}

void PlayMenuBar::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int g = groupAt(pos.x(), pos.y());
    // The bar is repainted only when the pointer moves onto another group or off all groups.
    if (g != hovered_) {
        hovered_ = g;
        update();
    }
}

void PlayMenuBar::mousePressEvent(QMouseEvent* e)
{
    // The bar records whether the last press was a left press, which the double-click handler
    // checks.
    leftPressed_ = e->button() == Qt::LeftButton;
    if (!leftPressed_)
        return;
    const QPoint pos = e->position().toPoint();
    const int g = groupAt(pos.x(), pos.y());
    if (g >= 0)
        emit openRequested(g);
}

void PlayMenuBar::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click after a left press opens the title's pop-up again.
    if (e->button() != Qt::LeftButton || !leftPressed_)
        return;
    const QPoint pos = e->position().toPoint();
    const int g = groupAt(pos.x(), pos.y());
    if (g >= 0)
        emit openRequested(g);
}

void PlayMenuBar::leaveEvent(QEvent*)
{
    clearHover();
}

} // namespace zem
