/*
 * Chooses and shows the farewell shown at exit. ExitText picks the sentence. ExitScreen sizes
 * itself to the text's width, centres itself on the work area, and paints the wallpaper, the
 * picture, the text and a raised border. ShowExitScreen paints the screen at once, then runs a
 * local event loop for holdMs that ignores user input, and closes it.
 */
#include "screens/exit_screen.h"

#include "chrome/fonts.h"
#include "chrome/picture_file.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/startup.h"

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace zem::screens {

QString ExitText(const QString& title, int dayOfWeek, const std::function<int(int)>& randomBelow)
{
    // Each text is translated, then %1 is replaced with the title.
    const auto text = [&title](const char* source) { return QCoreApplication::translate("ExitScreen", source).arg(title); };
    const QString standard = text(QT_TRANSLATE_NOOP("ExitScreen", "「%1」は終了処理をしています..."));
    // Nine of the ten values give the standard text; only a draw of 0 goes on to the weekday
    // texts.
    if (randomBelow(10) != 0)
        return standard;
    // The coin is drawn only in that case. Example: draws 0 and then 1 on day 7 give the second
    // Sunday text.
    const bool heads = randomBelow(2) == 0;
    const auto pick = [&](const char* headsText, const char* tailsText) {
        const char* chosen = heads ? headsText : tailsText;
        // A missing tails text falls back to the standard one. So days 2, 3, 4 and 6 show their
        // own text only when the coin lands heads.
        return chosen ? text(chosen) : standard;
    };
    switch (dayOfWeek) {
    case 7:
        return pick(QT_TRANSLATE_NOOP("ExitScreen", "「%1」はおもしろかったですか？"),
                    QT_TRANSLATE_NOOP("ExitScreen", "「%1」は老化現象防止に役立つソフトです。"));
    case 1:
        return pick(QT_TRANSLATE_NOOP("ExitScreen", "「%1」は大人気なんですよ。"),
                    QT_TRANSLATE_NOOP("ExitScreen", "「%1」は若い女性に大人気です。"));
    case 2: return pick(QT_TRANSLATE_NOOP("ExitScreen", "「%1」はハマってしまうゲームなんです。"), nullptr);
    case 3: return pick(QT_TRANSLATE_NOOP("ExitScreen", "「%1」の虜になってしまいましたか？"), nullptr);
    case 4: return pick(QT_TRANSLATE_NOOP("ExitScreen", "「%1」の中毒になってしまいましたか？"), nullptr);
    case 6: return pick(QT_TRANSLATE_NOOP("ExitScreen", "「%1」の中毒レベルアップ!!"), nullptr);
    default: return standard; // Friday
    }
}

// 35 covers the picture (3 + 32) and 12 is the right margin. Example: a text 200 wide gives a
// window of 247 by 38.
QSize ExitScreenSize(int textWidth) { return {35 + textWidth + 12, 38}; }

namespace {
QFont exitFont() { return chrome::uiFont(); }
} // namespace

ExitScreen::ExitScreen(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), text_(text)
{
    setWindowTitle(APPLICATION_TITLE);
    // Chosen once, so every repaint uses the same wallpaper.
    wallpaperVariant_ = RandomBelow(chrome::pic::kWallpaperVariants);
    picture_ = chrome::readPictureFile(chrome::dataFolder() + QStringLiteral("/resource/Finish.bmp"));
    const QSize size = ExitScreenSize(QFontMetrics(exitFont()).horizontalAdvance(text_));
    setFixedSize(size);
    const QRect work = chrome::workArea();
    // The screen is centred on the work area; integer halves round any odd pixel toward the top
    // left.
    move(work.left() + (work.width() - size.width()) / 2, work.top() + (work.height() - size.height()) / 2);
}

void ExitScreen::paintEvent(QPaintEvent*)
{
    chrome::Skin& skin = chrome::Skin::instance();
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), skin.background());
    if (skin.wallpaperEnabled())
        chrome::paintWallpaper(p, rect(), wallpaperVariant_);
    if (!picture_.isNull())
        p.drawImage(QRect(3, 3, 32, 32), picture_);
    p.setFont(exitFont());
    p.setPen(Qt::black);
    // The text starts at x 40, just right of the picture, which spans x 3 to 35.
    p.drawText(QRect(40, 0, w - 40, h), Qt::AlignLeft | Qt::AlignVCenter, text_);
    // Raised border: white top and left, black bottom and right with the skin colour inside.
    p.setPen(Qt::white);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(Qt::black);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    // An inner line one pixel inside the black edges, along the bottom and right.
    p.setPen(skin.foreground());
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
}

void ShowExitScreen(int holdMs)
{
    ExitScreen screen(ExitText(APPLICATION_TITLE, QDate::currentDate().dayOfWeek(), RandomBelow));
    screen.show();
    screen.raise();
    // repaint paints synchronously, so the text is on screen before the wait begins.
    screen.repaint();
    QEventLoop loop;
    QTimer::singleShot(holdMs, &loop, &QEventLoop::quit);
    // Timers and paint events still run during the wait; clicks and keys are not processed.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    screen.close();
}

} // namespace zem::screens
