#include "app/application.h"

#include "app/messages.h"
#include "app/startup.h"
#include "chrome/message_box.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "editors/dialog_providers.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "zemcore.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace zem {

namespace {

// Quits the event loop right after the first paint of a widget.
class FirstPaintWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool done_ = false;
};

} // namespace

int runApplication(int argc, char* argv[], const StartOptions& options)
{
    // Under Wayland the program asks for X11: it places its windows and the pointer itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(APPLICATION_TITLE);
    QApplication::setOrganizationName(APPLICATION_TITLE);

    // 3. The command line: one optional puzzle or set path.
    const CommandLine commandLine = parseCommandLine(QApplication::arguments().mid(1), QDir::currentPath());
    if (!commandLine.valid) {
        QMessageBox::critical(nullptr, APPLICATION_TITLE, QStringLiteral("不正なコマンドラインです"));
        return 1;
    }

    // 4.-5. Random generator; the skin and the cell style.
    chrome::installChrome();
    const StartupSettings settings = readStartupSettings();
    const int skinIndex = chooseSkin(settings.frame, QRandomGenerator::global()->bounded(5));
    chrome::Skin::instance().select(skinIndex);
    chrome::Skin::instance().setSoundEnabled(settings.sound);
    chrome::Skin::instance().setWallpaperEnabled(settings.wallPaper);

    // 6. The small-work-area warning (shown while the splash would be up).
    const QRect work = chrome::workArea();
    if (!settings.noSplash && (work.width() < 640 || work.height() < 440))
        ShowWarning(QStringLiteral("このゲームは 640x480以上のワークエリアがないと快適に遊ぶことができません。\r\n"
                                   "ウィンドウを閉じることができない場合は、Alt+F4で閉じてください。"));

    // 7.-9. The engine, the settings it needs, the command table, the glyph pictures.
    DllInit();
    registerDialogProviders();
    EnginePictures& pictures = EnginePictures::instance();
    pictures.load();
    Set_hDC_Masu(pictures.tileSheet(), cellStyle(settings.masu, skinIndex));
    SetDotPen(settings.cross2);
    Set_gMove(settings.move ? -1 : 0);
    menuTable().build(APPLICATION_TITLE, QRandomGenerator::global()->bounded(2) ? 6 : 5);
    Set_hDC190(pictures.largeGlyphSheet());

    // 10.-11. The play window on its main menu; a command-line path opens 200 ms after showing.
    auto* window = new PlayWindow;
    window->setCrossBeam(settings.move);
    if (!commandLine.path.isEmpty())
        window->setPendingOpenPath(commandLine.path);

    // 13. Colour depth.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() <= 8)
        QMessageBox::warning(nullptr, APPLICATION_TITLE,
                             QStringLiteral("256色以下の環境では色化けするなど正しく動作しません。"));

    FirstPaintWatcher watcher;
    if (options.quitAfterFirstPaint)
        window->drawingArea()->installEventFilter(&watcher);

    // 14. Show.
    window->show();
    window->activateWindow();
    const int rc = app.exec();

    // Shutdown: the engine is released, the current folder written, all sound stopped.
    if (!options.quitAfterFirstPaint)
        QSettings().setValue(QStringLiteral("Menu/Path"), QDir::currentPath());
    delete window;
    DllRelease();
    return rc;
}

} // namespace zem
