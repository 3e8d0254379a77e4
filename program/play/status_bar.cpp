/*
 * Draws the play window's two-panel status bar in the title-sized UI font. The setters repaint
 * only when the text changes. paintEvent splits the bar at panel0Width, draws the engraved lines
 * and clips each panel's text to its own side.
 */
#include "play/status_bar.h"

#include "chrome/fonts.h"
#include "chrome/skin.h"

#include <QFontMetrics>
#include <QPainter>

namespace zem {

QFont playWindowFont()
{
    return chrome::uiFont(chrome::titleFontSize());
}

PlayStatusBar::PlayStatusBar(QWidget* parent) : QWidget(parent)
{
    setFont(playWindowFont());
    // paintEvent fills the whole rect, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int PlayStatusBar::preferredHeight() const
{
    return QFontMetrics(font()).height() + 7;
}

int PlayStatusBar::panel0Width() const
{
    return QFontMetrics(font()).horizontalAdvance(QStringLiteral(" 9999'59")) - 1;
}

void PlayStatusBar::setPanel0(const QString& text)
{
    if (text == panel0_)
        return;
    panel0_ = text;
    update();
}

void PlayStatusBar::setPanel1(const QString& text)
{
    if (text == panel1_)
        return;
    panel1_ = text;
    update();
}

void PlayStatusBar::paintEvent(QPaintEvent*)
{
    const chrome::Skin& skin = chrome::Skin::instance();
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), skin.background());
    const int split = panel0Width();
    // Engraved lines: the foreground colour with white one pixel below / right of it.
    p.setPen(skin.foreground());
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(split, 2, split, h - 2);
    p.setPen(Qt::white);
    p.drawLine(0, 1, w - 1, 1);
    p.drawLine(split + 1, 2, split + 1, h - 2);

    p.setPen(Qt::black);
    const QFontMetrics fm(font());
    // Both panels share a baseline 5 pixels below the top plus the font's ascent.
    const int baseline = 5 + fm.ascent();
    // The clip keeps a long panel 0 text from crossing the separator.
    p.setClipRect(0, 0, split, h);
    p.drawText(2, baseline, panel0_);
    p.setClipRect(split + 2, 0, w - split - 2, h);
    // Panel 1's text starts at split + 6 and is elided to leave 4 pixels at the right. With w 400
    // and split 60 it may be 330 pixels wide.
    p.drawText(split + 6, baseline, fm.elidedText(panel1_, Qt::ElideRight, w - split - 10));
}

} // namespace zem
