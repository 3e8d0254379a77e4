#include "companions/toolbox.h"

#include "language/language.h"
#include "chrome/placement.h"
#include "chrome/picture_file.h"
#include "chrome/skin.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace zem {

using companions::ButtonLook;

Toolbox::Toolbox(QWidget* owner) : chrome::SkinnedWindow(Kind::Satellite, owner)
{
    setObjectName(QStringLiteral("frmTool"));
    setTitle(QCoreApplication::translate("Companions", "ツールボックス"));
    setWindowTitle(QCoreApplication::translate("Companions", "ツールボックス"));
    setFocusOwner(owner);
    setMouseTracking(true);
    resize(companions::kToolboxSize);
    picture_ = chrome::readPictureFile(LocalisedFile(chrome::dataFolder() + QStringLiteral("/resource/ToolBox.bmp"))).convertToFormat(QImage::Format_RGB32);
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &Toolbox::tick);
    timer_.start();
}

QString Toolbox::tooltipOf(int button)
{
    static const char* const tips[companions::kToolboxButtons] = {
        QT_TRANSLATE_NOOP("Companions", "パズルセットを開きます"), QT_TRANSLATE_NOOP("Companions", "前のパズルに戻ります"),
        QT_TRANSLATE_NOOP("Companions", "次のパズルにチャレンジ"), QT_TRANSLATE_NOOP("Companions", "現在の状態を保存します"),
        QT_TRANSLATE_NOOP("Companions", "メインメニューへ戻ります")};
    return button >= 0 && button < companions::kToolboxButtons ? QCoreApplication::translate("Companions", tips[button])
                                                               : QString();
}

ButtonLook Toolbox::lookOf(int button) const
{
    if (disabled_[size_t(button)])
        return ButtonLook::Disabled;
    if (pressed_ == button && hover_ == button)
        return ButtonLook::Pressed;
    if (hover_ == button || (blinkButton_ == button && blinkOn_))
        return ButtonLook::Highlighted;
    return ButtonLook::Normal;
}

void Toolbox::refresh()
{
    bool changed = false;
    for (int i = 0; i < companions::kToolboxButtons; ++i) {
        const bool d = disabledAt(i);
        changed |= d != disabled_[size_t(i)];
        disabled_[size_t(i)] = d;
    }
    const int blink = companions::toolboxBlinkingButton(finishedView(), !disabled_[2]);
    if (blink != blinkButton_) {
        blinkButton_ = blink;
        blinkOn_ = false;
        changed = true;
    }
    if (changed)
        update();
}

void Toolbox::tick()
{
    refresh();
    if (blinkButton_ >= 0) {
        blinkOn_ = !blinkOn_;
        update(companions::toolboxButtonRect(blinkButton_));
    }
    // A hover ends when the pointer has left the window.
    if (hover_ >= 0 && !rect().contains(mapFromGlobal(QCursor::pos())))
        setHover(-1);
}

void Toolbox::setHover(int button)
{
    if (button == hover_)
        return;
    hover_ = button;
    update();
}

void Toolbox::paintClient(QPainter& p, const QRect& area)
{
    chrome::SkinnedWindow::paintClient(p, area);
    if (picture_.isNull())
        return;
    for (int i = 0; i < companions::kToolboxButtons; ++i) {
        const QRect piece = companions::toolboxPicturePiece(i, lookOf(i));
        const QPoint at(piece.x() + companions::kToolboxPictureOrigin.x(), companions::kToolboxPictureOrigin.y());
        p.drawImage(at, picture_, piece);
    }
}

void Toolbox::mousePressEvent(QMouseEvent* e)
{
    const int button = companions::toolboxButtonAt(e->position().toPoint());
    if (button < 0) {
        chrome::SkinnedWindow::mousePressEvent(e);
        return;
    }
    if (e->button() != Qt::LeftButton || chrome::modalDialogCount() > 0 || disabled_[size_t(button)])
        return;
    pressed_ = button;
    hover_ = button;
    update();
}

void Toolbox::mouseMoveEvent(QMouseEvent* e)
{
    const int button = companions::toolboxButtonAt(e->position().toPoint());
    setHover(button >= 0 && !disabled_[size_t(button)] ? button : -1);
    chrome::SkinnedWindow::mouseMoveEvent(e);
}

void Toolbox::mouseReleaseEvent(QMouseEvent* e)
{
    const int pressed = pressed_;
    pressed_ = -1;
    if (pressed < 0) {
        chrome::SkinnedWindow::mouseReleaseEvent(e);
        return;
    }
    update();
    // A button acts when pressed and released on its own area, with no modal dialog open.
    if (e->button() == Qt::LeftButton && companions::toolboxButtonAt(e->position().toPoint()) == pressed &&
        chrome::modalDialogCount() == 0 && !disabled_[size_t(pressed)])
        emit buttonActivated(pressed);
}

void Toolbox::leaveEvent(QEvent* e)
{
    setHover(-1);
    chrome::SkinnedWindow::leaveEvent(e);
}

bool Toolbox::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int button = companions::toolboxButtonAt(help->pos());
        if (button >= 0)
            QToolTip::showText(help->globalPos(), tooltipOf(button), this);
        else
            QToolTip::hideText();
        return true;
    }
    return chrome::SkinnedWindow::event(e);
}

void Toolbox::closeButtonPressed() { close(); }

void Toolbox::closeEvent(QCloseEvent* e)
{
    // The program only hides the toolbox; a close is the user's and switches it off.
    emit closedByUser();
    e->accept();
}

} // namespace zem
