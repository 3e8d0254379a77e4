/*
 * A skinned message box: the constructor turns the style number into buttons, icon, focus and a
 * first result, measures the text and captions with the interface font and lays them out. Every
 * answer, whether a button, Esc, the close button, an access letter or a window close, ends in
 * pressButton or closeEvent, which set result_ and emit finished. exec shows the box
 * application-modal and runs a local event loop until finished, and installChrome installs the
 * fonts, the Qt texts and a presenter that opens these boxes.
 */
#include "chrome/message_box.h"

#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/qt_texts.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace zem::chrome {

MsgBoxEx::MsgBoxEx(const QString& text, const QString& title, int style, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , choice_(messageChoice(style))
    , style_(style)
{
    // Kept alive on close because exec reads result_ after its loop ends, and present holds the
    // box on the stack.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (style & 0x1000) // system-modal (the hint's 4160): kept above every other window
        setWindowFlag(Qt::WindowStaysOnTopHint);
    setWallpaperShown(true);
    setTitle(title.isEmpty() ? QApplication::applicationName() : title);

    const QFont font = uiFont();
    const QFontMetrics fm(font);
    const QStringList lines = messageLines(text);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("lblMessage"));
    label_->setFont(font);
    label_->setTextFormat(Qt::PlainText); // shown literally: no "&" marks, no markup
    label_->setText(lines.join(QLatin1Char('\n')));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    MessageMetrics m;
    for (const QString& line : lines)
        m.lineWidths.push_back(fm.horizontalAdvance(line));
    m.lineHeight = fm.lineSpacing();
    for (const MessageButton& b : choice_.buttons) {
        QString shown = b.caption;
        // The "&" is dropped before measuring, so the width matches a caption shown without its
        // mark.
        shown.remove(QLatin1Char('&'));
        m.captionWidths.push_back(fm.horizontalAdvance(shown));
    }
    plan_ = layoutMessage(m);

    // plan_.buttons follows the order of captionWidths, so rectangle i belongs to button i.
    for (size_t i = 0; i < choice_.buttons.size(); ++i) {
        auto* b = new VelButton(choice_.buttons[i].caption, this);
        b->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        b->setFont(font);
        b->setGeometry(plan_.buttons[i]);
        const int index = static_cast<int>(i);
        // The index is copied into each lambda, so every button answers with its own result.
        connect(b, &VelButton::clicked, this, [this, index] { pressButton(index); });
        buttons_.push_back(b);
    }
    for (size_t i = 1; i < buttons_.size(); ++i)
        setTabOrder(buttons_[i - 1], buttons_[i]);

    resize(plan_.window);
    label_->setGeometry(plan_.label.adjusted(0, 0, 2, 0)); // a little slack for rounding of glyph widths
    // Until a button is pressed, the result is the first result, the same one a close would give.
    result_ = choice_.firstResult;
    applySkin(this);
}

void MsgBoxEx::pressButton(int index)
{
    // Out-of-range indexes are ignored and leave the box open.
    if (index < 0 || index >= buttonCount())
        return;
    result_ = choice_.buttons[static_cast<size_t>(index)].result;
    answered_ = true;
    close();
}

void MsgBoxEx::closeButtonPressed() { pressButton(0); }

void MsgBoxEx::closeEvent(QCloseEvent* e)
{
    if (!answered_) {
        // Alt+F4 and the window manager's close answer like the first button.
        result_ = choice_.firstResult;
        answered_ = true;
    }
    SkinnedWindow::closeEvent(e);
    // finished follows every close, answered or not, and it is what ends exec's loop.
    emit finished(result_);
}

void MsgBoxEx::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        pressButton(0); // Esc works the first button, like its close button
        return;
    }
    const QString typed = e->text();
    // Ctrl and Meta combinations pass on to the window; a letter typed with Shift or Alt can still
    // pick a button.
    if (typed.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const int index = buttonForLetter(choice_.buttons, typed.at(0));
        if (index >= 0) {
            pressButton(index);
            return;
        }
    }
    SkinnedWindow::keyPressEvent(e);
}

void MsgBoxEx::mousePressEvent(QMouseEvent* e)
{
    SkinnedWindow::mousePressEvent(e);
    // A press on the title bar or the background leaves the focus on the last focused button.
    if (QWidget* f = focusWidget())
        f->setFocus();
}

void MsgBoxEx::paintClient(QPainter& p, const QRect& area)
{
    SkinnedWindow::paintClient(p, area);
    if (choice_.icon < 1 || choice_.icon > pic::kMessageIconCount)
        return;
    const QImage& icons = Skin::instance().messageIcons();
    if (icons.isNull())
        return;
    const int s = pic::kMessageIconSize;
    p.drawImage(kMessageIconPos, icons, QRect((choice_.icon - 1) * s, 0, s, s));
}

void MsgBoxEx::showEvent(QShowEvent* e)
{
    SkinnedWindow::showEvent(e);
    // Only a show made by the program moves the focus, so a spontaneous show from the window
    // system keeps the user's current focus.
    if (!e->spontaneous() && !buttons_.empty())
        buttons_[static_cast<size_t>(choice_.focus)]->setFocus();
}

int MsgBoxEx::exec()
{
    ModalDialogScope modal;
    // The beep comes before the box is placed and shown.
    if (style_ > 15 && Skin::instance().soundEnabled())
        QApplication::beep();
    setWindowModality(Qt::ApplicationModal);
    CentreDialog(this);
    QEventLoop loop;
    connect(this, &MsgBoxEx::finished, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    // If show left the box hidden, no loop is started, so exec does not wait on a box that is not
    // shown and returns the first result.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    return result_;
}

int SkinnedMessagePresenter::present(const QString& text, const QString& title, int style)
{
    // A new box is made for each message and destroyed when present returns.
    MsgBoxEx box(text, title, style, dialogOwner());
    return box.exec();
}

void installChrome()
{
    // One presenter serves the whole program; calling installChrome again registers the same
    // object again.
    static SkinnedMessagePresenter presenter;
    installJapaneseFonts();
    installQtTexts();
    setMessagePresenter(&presenter);
}

} // namespace zem::chrome
