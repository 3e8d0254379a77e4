/*
 * Shows one menu group as a frameless Qt pop-up whose rows come from PopupMenuLogic over the
 * shared MenuTable. The constructor sizes it from the widest caption and shortcut. popupAt places
 * it, saves the status panel text and starts a 10 ms timer that reads the global pointer. Hovering
 * a row selects it, and hovering another menu-bar title hands over to that title's group. Keys and
 * clicks go through PopupMenuLogic, whose returned action decides whether to select, run, switch
 * or close. Every close passes through finish and then hideEvent, which restores the panel text
 * and emits closed once.
 */
#include "play/popup_menu.h"

#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/skin.h"

#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

namespace zem {

int popupTextFlags() { return Qt::TextShowMnemonic | Qt::AlignVCenter | Qt::AlignLeft; }

PopupMenu::PopupMenu(MenuTable& table, int group, QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      table_(table), logic_(table, group)
{
    // Each close also destroys the widget, so a pop-up serves one opening and the next opening
    // needs a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // The mouse press that closes the pop-up from outside is not delivered again to the widget
    // under the pointer.
    setAttribute(Qt::WA_NoMouseReplay);
    // Chosen once per opening, in the range 0 to kWallpaperVariants minus one.
    wallpaperVariant_ = int(QRandomGenerator::global()->bounded(chrome::pic::kWallpaperVariants));
    setFont(chrome::uiFont());
    const QFontMetrics fm(font());
    int widestCaption = 0, widestShortcut = 0;
    for (int r = 0; r < logic_.rowCount(); ++r) {
        const MenuEntry& e = table_[logic_.entryAt(r)];
        // Measured with the "&" as the caption is written, which leaves a small gap before the shortcuts.
        widestCaption = std::max(widestCaption, fm.horizontalAdvance(e.caption));
        widestShortcut = std::max(widestShortcut, fm.horizontalAdvance(e.shortcut));
    }
    // The row height and the caption, shortcut and icon positions used by rowAt and paintEvent all
    // come from here, and the widget's size is fixed to it.
    geometry_ = popupGeometry(fm.height(), widestCaption, widestShortcut, logic_.rowCount());
    setFixedSize(geometry_.width, geometry_.height);
    // Polling the global pointer also sees it over the menu bar, outside the pop-up's own area.
    tracker_.setInterval(10);
    connect(&tracker_, &QTimer::timeout, this, &PopupMenu::track);
}

void PopupMenu::popupAt(const QPoint& globalPos)
{
    // Kept so the panel can be given back when a disabled row or no row is selected, and when the
    // pop-up hides.
    if (panelText)
        savedPanel_ = panelText();
    const QRect work = chrome::workArea();
    int x = globalPos.x(), y = globalPos.y();
    // placePopup hands back x and y shifted so that the pop-up's full width and height lie inside
    // the work area.
    placePopup({work.x(), work.y(), work.width(), work.height()}, width(), height(), x, y);
    move(x, y);
    // Recording the pointer now keeps the first timer tick from selecting the row under a pointer
    // that has not moved.
    lastPointer_ = QCursor::pos();
    show();
    raise();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
    tracker_.start();
}

int PopupMenu::rowAt(const QPoint& pos) const
{
    // A 3-pixel frame at left and right and 2 pixels at the top hold no row. With rowHeight 18 and
    // y 40, (40 - 2) / 18 gives row 2. A y below the last row gives -1.
    if (pos.x() < 3 || pos.x() >= width() - 3 || pos.y() < 2)
        return -1;
    const int row = (pos.y() - 2) / geometry_.rowHeight;
    return row < logic_.rowCount() ? row : -1;
}

void PopupMenu::selectRow(int row)
{
    // Selecting the current row again neither rewrites the panel nor repaints.
    if (row == logic_.selectedRow())
        return;
    logic_.select(row);
    const int entry = logic_.selectedEntry();
    if (setPanelText) {
        // An enabled entry shows its description. A disabled entry, or no selection (entry below
        // 0), shows the text saved on opening.
        if (entry >= 0 && table_[entry].enabled)
            setPanelText(table_[entry].description);
        else
            setPanelText(savedPanel_);
    }
    update();
}

void PopupMenu::track()
{
    const QPoint global = QCursor::pos();
    // An idle pointer changes nothing, so a row chosen by keys stays selected until the pointer
    // moves.
    if (global == lastPointer_)
        return;
    lastPointer_ = global;
    const QPoint local = mapFromGlobal(global);
    if (rect().contains(local)) {
        const int row = rowAt(local);
        // Over the frame, where rowAt gives -1, the previous selection stays.
        if (row >= 0)
            selectRow(row);
        return;
    }
    // Over another title of the menu bar: that title's pop-up replaces this one.
    if (titleAtGlobal) {
        const int g = titleAtGlobal(global);
        if (g >= 0 && g != group()) {
            const int target = g;
            // finish hides the pop-up first, so closed is emitted before switchGroup.
            finish(false);
            emit switchGroup(target);
        }
    }
}

void PopupMenu::handleKey(int key, const QString& text)
{
    // logic_.key may already move the selection. The Select case puts it back to `before` so that
    // selectRow sees a change, updates the panel and repaints, instead of returning early.
    const int before = logic_.selectedRow();
    const PopupAction a = logic_.key(key, text);
    switch (a.kind) {
    case PopupAction::Select: {
        const int row = logic_.selectedRow();
        logic_.select(before);
        selectRow(row);
        break;
    }
    case PopupAction::SwitchGroup: {
        const int target = a.value;
        finish(false);
        emit switchGroup(target);
        break;
    }
    case PopupAction::Run:
        run(a.value);
        break;
    case PopupAction::Close:
        finish(false);
        break;
    // Reaches closed as true, so its receiver can ignore the Alt release that follows.
    case PopupAction::CloseSwallowAlt:
        finish(true);
        break;
    case PopupAction::None:
        break;
    }
}

void PopupMenu::keyPressEvent(QKeyEvent* e)
{
    handleKey(e->key(), e->text());
}

void PopupMenu::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // As a Qt::Popup the widget also receives presses outside itself.
    if (!rect().contains(pos)) {
        finish(false); // a click outside the list closes the pop-up
        return;
    }
    // Remembered for mouseReleaseEvent, which acts only after a left press inside.
    if (e->button() == Qt::LeftButton)
        pressedInside_ = true;
    const int row = rowAt(pos);
    if (row < 0) {
        // Only the top and bottom 2-pixel borders close the pop-up; a press on the side frame is
        // ignored.
        if (pos.y() < 2 || pos.y() >= height() - 2)
            finish(false);
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    const PopupAction a = logic_.click(row);
    if (a.kind == PopupAction::Run)
        run(a.value);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !pressedInside_)
        return;
    pressedInside_ = false;
    // A release more than 3 pixels outside, after a press inside, closes the pop-up.
    if (!rect().adjusted(-3, -3, 3, 3).contains(e->position().toPoint()))
        finish(false);
}

void PopupMenu::run(int entry)
{
    // Closing first means closed is emitted before entryChosen.
    finish(false);
    emit entryChosen(entry);
}

void PopupMenu::finish(bool swallowAlt)
{
    // closing_ is set in hideEvent, so once the pop-up has hidden, later calls neither close again
    // nor change swallowAlt_.
    if (closing_)
        return;
    swallowAlt_ = swallowAlt;
    close();
}

void PopupMenu::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    tracker_.stop();
    // The guard keeps the panel restore and the closed signal to one per pop-up.
    if (closing_)
        return;
    closing_ = true;
    if (setPanelText)
        setPanelText(savedPanel_);
    emit closed(swallowAlt_);
}

void PopupMenu::paintEvent(QPaintEvent*)
{
    const chrome::Skin& skin = chrome::Skin::instance();
    QPainter p(this);
    p.fillRect(rect(), skin.background());
    if (skin.wallpaperEnabled())
        chrome::paintWallpaper(p, rect().adjusted(1, 1, -1, -1), wallpaperVariant_);
    p.setPen(skin.darkForeground());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int rh = geometry_.rowHeight;
    for (int r = 0; r < logic_.rowCount(); ++r) {
        const MenuEntry& e = table_[logic_.entryAt(r)];
        const int top = 2 + r * rh;
        const bool showTick = e.tickable && e.ticked;
        // A ticked, tickable entry shows the tick icon in place of its own icon.
        const int icon = showTick ? chrome::pic::kTickIcon : e.icon;
        const bool selected = r == logic_.selectedRow();
        if (selected) {
            // With an icon the bar starts at x 22, leaving the icon column unhighlighted. The bar
            // ends 2 pixels before the right edge.
            const int left = icon > 0 ? 22 : 2;
            p.fillRect(QRect(left, top, width() - 2 - left, rh), skin.foreground());
        }
        if (icon > 0) {
            const QImage img = skin.menuIcon(icon);
            if (!img.isNull())
                p.drawImage(4, top + geometry_.iconTop + 1, img);
        }
        const QRect captionRect(geometry_.captionX, top, geometry_.shortcutX - geometry_.captionX, rh);
        const QRect shortcutRect(geometry_.shortcutX, top, width() - geometry_.shortcutX - 4, rh);
        // An enabled selected row first gets a copy of its texts in the background colour, one
        // pixel down and right, beneath the black texts drawn after it.
        if (selected && e.enabled) {
            p.setPen(skin.background());
            p.drawText(captionRect.translated(1, 1), popupTextFlags(), e.caption);
            p.drawText(shortcutRect.translated(1, 1), popupTextFlags(), e.shortcut);
        }
        // Disabled captions take the foreground colour; on the selection bar (itself that
        // colour) they turn to the background colour so that they stay readable.
        p.setPen(e.enabled ? QColor(Qt::black) : (selected ? skin.background() : skin.foreground()));
        p.drawText(captionRect, popupTextFlags(), e.caption);
        p.drawText(shortcutRect, popupTextFlags(), e.shortcut);
    }
}

} // namespace zem
