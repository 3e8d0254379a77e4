// chromeshots [--lang ja|en] <folder>: renders the skinned chrome offscreen and saves PNG pictures of it.
#include "chrome/messages.h"
#include "chrome/fonts.h"
#include "chrome/frame_rules.h"
#include "chrome/message_box.h"
#include "chrome/placement.h"
#include "chrome/scroller.h"
#include "chrome/skin.h"
#include "chrome/skinned_window.h"
#include "chrome/vel_button.h"
#include "language/language.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace zem;
using namespace zem::chrome;

namespace {

// The output folder, set once in main before anything is saved; save puts it in front of each file
// name.
QString g_dir;

// The window as the screen shows it: cut to its outline, over a neutral desktop.
QImage shot(QWidget* w)
{
    // Showing the window and handling the pending events lets it lay out and paint before grab
    // copies it.
    w->show();
    QApplication::processEvents();
    const QPixmap px = w->grab();
    // The 8-pixel desktop margin on each side gives room to see the window's outline.
    QImage out(px.width() + 16, px.height() + 16, QImage::Format_RGB32);
    out.fill(QColor(88, 96, 110));
    QPainter p(&out);
    p.translate(8, 8);
    // Only top-level windows are clipped to the polygon outlinePolygon gives for their size; child
    // widgets are drawn whole.
    if (w->isWindow())
        p.setClipRegion(QRegion(outlinePolygon(w->size())));
    p.drawPixmap(0, 0, px);
    return out;
}

void save(const QImage& img, const QString& name)
{
    const QString path = g_dir + QLatin1Char('/') + name;
    // Only pictures that were written are listed on stdout; a failed save prints nothing.
    if (img.save(path))
        std::printf("%s\n", qPrintable(path));
}

// A main-kind skinned window whose menu bar shows four skin menu titles and whose client area is
// plain white.
class DemoMain : public SkinnedWindow {
public:
    DemoMain()
        : SkinnedWindow(Kind::Main)
    {
    }

protected:
    void paintMenuBar(QPainter& p, const QRect& area) override
    {
        SkinnedWindow::paintMenuBar(p, area);
        // The titles sit 75 pixels apart; the second argument to menuTitle is 1 for title 1, 2 for
        // title 2 and 0 for titles 0 and 3.
        for (int g = 0; g < 4; ++g)
            p.drawImage(area.left() + 75 * g, area.top(), Skin::instance().menuTitle(g, g == 1 ? 1 : g == 2 ? 2 : 0));
    }
    void paintClient(QPainter& p, const QRect& area) override { p.fillRect(area, Qt::white); }
};

// On a real display (for example Xvfb): a skinned main window with a message box over it,
// captured from the screen, so that the window outline and stacking show as the user sees them.
int screenShot()
{
    Skin::instance().select(3);
    DemoMain w;
    w.setTitle(QStringLiteral("Zemlitta"));
    w.setGeometry(40, 40, 480, 360);
    registerMainWindow(MainWindowRole::Play, &w);
    w.show();
    // The inner timer is armed before Ask, so it fires while the box is up. It grabs a 600 x 480
    // area from the screen's top-left, then presses button 0 on each MsgBoxEx top-level window;
    // quit ends exec once Ask returns.
    QTimer::singleShot(400, [&] {
        QTimer::singleShot(600, [] {
            if (QScreen* screen = QGuiApplication::primaryScreen())
                save(screen->grabWindow(0, 0, 0, 600, 480).toImage(), QStringLiteral("screen_xvfb.png"));
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<MsgBoxEx*>(top))
                    box->pressButton(0);
        });
        Ask(QStringLiteral("メインメニューへ戻ります。"), 49);
        QApplication::quit();
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform is only a default, so setting QT_QPA_PLATFORM to a real display lets
    // --screen capture it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zemlitta"));
    // "--lang en" takes the pictures of the English interface.
    const LanguageOption language = TakeLanguageOption(app.arguments().mid(1));
    if (language.error != LanguageOption::Error::None) {
        std::fprintf(stderr, "chromeshots: %s\n", qPrintable(LanguageOptionMessage(language)));
        return 2;
    }
    installTranslations(language.language.value_or(UiLanguage::Japanese));
    installChrome();
    // The first argument left after the language option is the folder, "screenshots" when none is
    // given.
    g_dir = language.rest.isEmpty() ? QStringLiteral("screenshots") : language.rest.front();
    QDir().mkpath(g_dir);
    // --screen is only recognised as the second leftover argument, after the folder.
    if (language.rest.size() > 1 && language.rest[1] == QLatin1String("--screen"))
        return screenShot();

    for (int s = 0; s < kSkinCount; ++s) {
        Skin::instance().select(s);
        // A main window with a long title, menu bar and a scrolled drawing area.
        DemoMain w;
        w.setTitle(QStringLiteral("Zemlitta - とても長いタイトルのパズル：春の花畑と小さな家と遠くの山並み"));
        w.resize(420, 300);
        auto* area = new QLabel(&w);
        // The label fills the client area except its bottom 20 pixels.
        area->setGeometry(w.clientRect().adjusted(0, 0, 0, -20));
        area->setAutoFillBackground(true);
        Scroller sc;
        sc.Create(area);
        sc.setStyle(1);
        sc.setMax(0, 300);
        sc.setMax(1, 500);
        sc.setSmallChange(1, 20);
        sc.setValue(1, 120);
        sc.setValue(0, 40);
        const QImage main = shot(&w);
        save(main, QStringLiteral("window_skin%1.png").arg(s));
        if (s == 0) { // the four corners, eight times enlarged
            // Four 192-pixel tiles (24 pixels times 8) with 10-pixel gaps make 4 * 192 + 30 = 798
            // pixels of width.
            QImage zoom(4 * 24 * 8 + 30, 24 * 8, QImage::Format_RGB32);
            zoom.fill(Qt::black);
            QPainter zp(&zoom);
            const int W = main.width(), H = main.height();
            // Each 24 x 24 square starts 4 pixels in from an edge of the shot, so with its 8-pixel
            // margin it holds 4 pixels of desktop and 20 of window.
            const QRect corners[] = {{4, 4, 24, 24}, {W - 28, 4, 24, 24}, {4, H - 28, 24, 24}, {W - 28, H - 28, 24, 24}};
            for (int i = 0; i < 4; ++i)
                zp.drawImage(QRect(i * (24 * 8 + 10), 0, 24 * 8, 24 * 8), main, corners[i]);
            zp.end();
            save(zoom, QStringLiteral("corners_skin0.png"));
        }
        // The same window is shot a second time after toggleShade.
        w.toggleShade();
        save(shot(&w), QStringLiteral("window_shade_skin%1.png").arg(s));
        w.hide();

        // A dialog with push buttons in each look.
        SkinnedWindow d(SkinnedWindow::Kind::Dialog);
        d.setTitle(QStringLiteral("ボタンの見本"));
        d.setWallpaperShown(true);
        d.resize(360, 110);
        auto* b1 = new VelButton(QStringLiteral("OK"), &d);
        b1->setGeometry(20, 40, 80, 25);
        auto* b2 = new VelButton(QStringLiteral("キャンセル"), &d);
        b2->setGeometry(106, 40, 80, 25);
        b2->setEnabled(false);
        auto* b3 = new VelButton(QStringLiteral("標準(&N)"), &d);
        b3->setGeometry(192, 40, 80, 25);
        auto* b4 = new VelButton(QStringLiteral("プレイヤ設定(&P)..."), &d);
        b4->setGeometry(20, 72, 140, 25);
        d.show();
        // Focus is set after show, so the OK button is captured in its focused look.
        b1->setFocus();
        save(shot(&d), QStringLiteral("dialog_buttons_skin%1.png").arg(s));
        d.hide();
    }

    // Every message-box style, in skin 0 and a few in the other skins.
    struct Case { const char* name; const char* text; const char* title; int style; int skin; };
    const Case cases[] = {
        {"msg_ok_info", "パズルを一時保存しました。", "", 64, 0},
        {"msg_ok_warning", "コメントは登録されていません。", "", 48, 1},
        {"msg_ok_error", "プリンタのエラーです。\rプリンタが設定されていない可能性があります。\rコントロールパネルで設定してください。", "", 16, 2},
        {"msg_okcancel_excl", "メインメニューへ戻ります。", "", 49, 3},
        {"msg_okcancel_info", "「Zemlitta」を終了します。", "", 65, 4},
        {"msg_yesnocancel", "パズルが変更されています。\r保存しますか？", "", 51, 0},
        {"msg_yesno_question", "このパズルを削除しますか？", "", 36, 1},
        {"msg_yesno_focus_no", "上書きしますか？ (いいえにフォーカス)", "", 36 + 256, 2},
        {"msg_hint_4160", "この行は左端から 3 マスが黒で確定します。", "手がかり", 4160, 0},
        {"msg_titled", "レベル：★★★   ふつう\r\n\r\nヒント：花が咲いています。\r\n\r\n作成者：山田", "作成者のコメント", 64, 3},
        {"msg_none_amp", "A & B の値 (記号 & はそのまま)", "", 0, 4},
    };
    for (const Case& c : cases) {
        Skin::instance().select(c.skin);
        // The style number goes to MsgBoxEx unchanged; each case picks the skin it is drawn in.
        MsgBoxEx box(QString::fromUtf8(c.text), QString::fromUtf8(c.title), c.style);
        box.show();
        QApplication::processEvents();
        save(shot(&box), QString::fromUtf8(c.name) + QStringLiteral(".png"));
        box.hide();
    }

    // The raw pictures of skin 0, enlarged.
    Skin::instance().select(0);
    const Skin& sk = Skin::instance();
    const QImage parts[] = {sk.topBottom(), sk.leftRight(), sk.titleButtons(), sk.pushButtons(), sk.menuTitles(),
                            sk.menuIcons(), sk.messageIcons(), sk.wallpaper()};
    // The scale is at most 4 and fits 1400 by 300 pixels, never below 1: an image 350 wide and 40
    // high gets 4, one 700 wide gets 2, and one wider than 1400 gets 1.
    auto scaleOf = [](const QImage& img) { return std::max(1, std::min({4, 1400 / img.width(), 300 / img.height()})); };
    // The sheet height is an 8-pixel margin plus each scaled picture and an 8-pixel gap, matching
    // the layout loop below.
    int total = 8;
    for (const QImage& img : parts)
        total += img.height() * scaleOf(img) + 8;
    QImage sheet(1420, total, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    int y = 0;
    for (const QImage& img : parts) {
        const int scale = scaleOf(img);
        // Each picture is drawn 4 pixels in from the left and from its slot's top, and the next
        // slot begins 8 pixels below it.
        p.drawImage(QRect(4, y + 4, img.width() * scale, img.height() * scale), img);
        y += img.height() * scale + 8;
    }
    p.end();
    save(sheet, QStringLiteral("pictures_skin0.png"));
    return 0;
}
