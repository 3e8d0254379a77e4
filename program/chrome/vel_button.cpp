/*
 * A skinned push button. The look reported by its PushButtonLogic selects one 70 x 25 cell of the
 * skin's push picture, which is stretched over the control with its 8-pixel ends kept. Mouse
 * presses and moves, Space, enabling and the pointer position all go to the logic, and clicked is
 * emitted only when release, spaceRelease or accessKey says so. The "&" letter of the caption is
 * grabbed as a window shortcut, and its Shortcut event goes through click(). Return and Enter
 * click the focused button, and the arrow keys move the focus.
 */
#include "chrome/vel_button.h"

#include "chrome/fonts.h"
#include "chrome/skin.h"

#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace zem::chrome {

VelButton::VelButton(const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // Starts 80 x 25: a picture cell plus 10 pixels.
    resize(pic::kPushWidth + 10, pic::kPushHeight);
    setCaption(caption);
}

void VelButton::setCaption(const QString& caption)
{
    caption_ = caption;
    grabAccessKey();
    update();
}

void VelButton::grabAccessKey()
{
    // The previous access key is released first, so a new caption does not keep the old letter
    // active.
    if (shortcutId_) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    // A caption with no "&" gets no shortcut, and shortcutId_ stays 0.
    if (!key.isEmpty())
        shortcutId_ = grabShortcut(key, Qt::WindowShortcut);
}

QSize VelButton::sizeHint() const
{
    const QFontMetrics fm(font());
    QString shown = caption_;
    shown.remove(QLatin1Char('&'));
    // Text width without "&" plus 26, at least 80: text 40 wide gives 80, text 70 wide gives 96.
    return QSize(std::max(80, fm.horizontalAdvance(shown) + 26), pic::kPushHeight);
}

// Reads the cursor directly for events that carry no mouse position, such as key releases and
// enable changes.
bool VelButton::pointerOver() const { return isVisible() && rect().contains(mapFromGlobal(QCursor::pos())); }

void VelButton::click()
{
    // Emits only when the logic's accessKey() allows it.
    if (logic_.accessKey())
        emit clicked();
}

bool VelButton::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        auto* se = static_cast<QShortcutEvent*>(e);
        // Shortcut events for other ids go on to QWidget.
        if (se->shortcutId() == shortcutId_) {
            click();
            return true;
        }
    }
    return QWidget::event(e);
}

void VelButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Skin& skin = Skin::instance();
    int column = pic::kPushNormalX;
    switch (logic_.look()) {
    case PushButtonLogic::Look::Pressed: column = pic::kPushPressedX; break;
    case PushButtonLogic::Look::Unavailable: column = pic::kPushUnavailableX; break;
    case PushButtonLogic::Look::Hovered: column = pic::kPushHoveredX; break;
    case PushButtonLogic::Look::Normal: column = pic::kPushNormalX; break;
    }
    const QImage& pic = skin.pushButtons();
    if (pic.isNull()) {
        p.fillRect(rect(), skin.background());
        p.setPen(skin.foreground());
        // The outline is pulled in one pixel so its right and bottom edges stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        // Stretched over the control; the rounded ends keep their width so they do not smear.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // For a width of 80, each end takes 8 pixels and the middle 54 source pixels stretch to
        // 64. A width of 10 gives ends of 5 and no middle.
        const int cap = std::min(8, width() / 2);
        const QRect src(column, 0, pic::kPushWidth, pic::kPushHeight);
        p.drawImage(QRect(0, 0, cap, height()), pic, QRect(src.left(), 0, cap, src.height()));
        p.drawImage(QRect(cap, 0, width() - 2 * cap, height()), pic,
                    QRect(src.left() + cap, 0, src.width() - 2 * cap, src.height()));
        p.drawImage(QRect(width() - cap, 0, cap, height()), pic,
                    QRect(src.left() + src.width() - cap, 0, cap, src.height()));
    }

    p.setFont(font());
    const QFontMetrics fm(font());
    const bool pressed = logic_.look() == PushButtonLogic::Look::Pressed;
    const int shift = pressed ? 1 : 0;
    // Centred, then 2 pixels lower, and pressed text moves 1 more down and right: height 25 and
    // font height 15 give top 7, or 8 when pressed.
    const int top = (height() - fm.height()) / 2 + 2 + shift;
    // An unavailable caption is drawn in the skin's foreground colour.
    p.setPen(logic_.enabled() ? QColor(Qt::black) : skin.foreground());
    p.drawText(QRect(shift, top, width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
               caption_);
    if (hasFocus()) {
        QPen pen(QColor(40, 40, 40));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // Inset 5 pixels left, top and right and 3 at the bottom; the corner points are inclusive,
        // hence the -1.
        p.drawRect(QRect(QPoint(5, 5), QPoint(width() - 5 - 1, height() - 3 - 1)));
    }
}

void VelButton::mousePressEvent(QMouseEvent* e)
{
    logic_.press(e->button() == Qt::LeftButton);
    update();
}

// The second press of a double click arrives here and counts as a press.
void VelButton::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void VelButton::mouseMoveEvent(QMouseEvent* e)
{
    logic_.move(rect().contains(e->position().toPoint()));
    update();
}

void VelButton::mouseReleaseEvent(QMouseEvent* e)
{
    const bool clicked = logic_.release(e->button() == Qt::LeftButton, rect().contains(e->position().toPoint()));
    update();
    if (clicked)
        emit this->clicked();
}

void VelButton::enterEvent(QEnterEvent* e)
{
    // Hover starts as the pointer enters, before any move event.
    logic_.move(true);
    update();
    QWidget::enterEvent(e);
}

void VelButton::leaveEvent(QEvent* e)
{
    logic_.leave();
    update();
    QWidget::leaveEvent(e);
}

void VelButton::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Space:
        // Auto-repeat of a held Space does not press again.
        if (!e->isAutoRepeat())
            logic_.spacePress();
        update();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Goes through click(), so the logic's accessKey() decides.
        click(); // the focused button answers Enter, as users expect of a dialog
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Moves the focus back along the focus chain; Right and Down move it forward.
        focusNextPrevChild(false);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void VelButton::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        // The logic is told whether the mouse pointer is over the button as Space comes up.
        const bool clicked = logic_.spaceRelease(pointerOver());
        update();
        if (clicked)
            emit this->clicked();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void VelButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        // The pointer position lets the logic choose between the normal and hovered look after
        // enabling.
        logic_.setEnabled(isEnabled(), pointerOver());
        update();
    }
    QWidget::changeEvent(e);
}

void VelButton::focusInEvent(QFocusEvent* e)
{
    // Focus changes repaint the button to show or hide the focus rectangle.
    update();
    QWidget::focusInEvent(e);
}

void VelButton::focusOutEvent(QFocusEvent* e)
{
    update();
    QWidget::focusOutEvent(e);
}

} // namespace zem::chrome
