// Writes pictures of the main menu screen and the puzzle list into a folder:
// mainmenu, mainmenu_hover_play, mainmenu_pressed_draw, demo01, demo_wipe_half, list_sets,
// list_puzzles. Usage: setshots <output folder>
#include "chrome/message_box.h"
#include "chrome/skin.h"
#include "menu/animated_menu_screen.h"
#include "play/engine_pictures.h"
#include "menu/menu_art.h"
#include "menu/menu_demo.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "sets/puzzle_list_window.h"
#include "sets/puzzle_sets.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "puzzle/startup.h"
#include "puzzle_factory.h"
#include "zemcore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace zem;

namespace {

// Output folder for every picture, set once in main from the first argument before any save call
// uses it.
QString outDir;

// Runs the event loop five times so that pending show, layout and paint events are delivered
// before a widget is grabbed.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Saves a grab of the widget as outDir/name.png and prints that path. For example, name "mainmenu"
// with the default folder gives "screenshots/mainmenu.png".
void save(QWidget* w, const QString& name)
{
    settle();
    const QString path = outDir + u'/' + name + QStringLiteral(".png");
    w->grab().save(path);
    qInfo("%s", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QStandardPaths::setTestModeEnabled(true); // the puzzle folder of a throw-away user
    QApplication app(argc, argv);
    QApplication::setApplicationName(APPLICATION_TITLE);
    QApplication::setOrganizationName(APPLICATION_TITLE);
    // With no argument, the pictures go to a "screenshots" folder relative to the working
    // directory.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outDir);
    program().dataFolder = DataFolder();
    chrome::installChrome();
    DllInit();
    EnginePictures::instance().load();
    menuTable().build(APPLICATION_TITLE, 5);
    chrome::Skin::instance().select(0);

    // The user's puzzle folder: the bundled sets, or two small sets made here when none are built.
    const QString root = PuzzleFolder();
    // The folder is emptied first so every run starts from the same content, and the copy count
    // alone decides whether the fallback sets are made.
    QDir(root).removeRecursively();
    // The fallback runs when the copy reports zero or a negative count.
    if (CopyBundledSets(DataFolder() + QStringLiteral("パズル"), root).copied <= 0) {
        for (const QString& title : {QStringLiteral("はじめてのお絵かきロジック"), QStringLiteral("どうぶつ")}) {
            const QString folder = root + u'/' + title + u'/';
            QDir().mkpath(folder);
            // The 14 given here matches the 14 puzzles written by the loop below.
            WriteSetFileData(folder + SetFileName(QStringLiteral("s")),
                             PuzzleSetFile{SetHeaderForTitle(title), QStringLiteral("s"), 12, 14});
            PuzzleModel& m = puzzle();
            for (int n = 1; n <= 14; ++n) {
                // Each puzzle is a 10 x 10 random picture seeded with its number n. Puzzle 3 gets
                // a long comment; the others get a short numbered one.
                test::loadPicture(m, 10, 10, test::randomPicture(10, uint32_t(n)),
                                  n == 3 ? QStringLiteral("とても長いヒントのコメントは右の端で省略記号になって切られます")
                                         : QStringLiteral("パズル その%1").arg(n));
                // Because n runs from 1 to 14, n % 16 gives each puzzle a different mask value
                // from 1 to 14.
                m.solvedByMask = uint16_t(n % 16);
                PuzzleWriteArgs args;
                args.cells = GridRef(m.cellGrid);
                args.solution = GridRef(m.solutionGrid);
                QFile f(folder + PuzzleFileName(QStringLiteral("s"), n));
                f.open(QIODevice::WriteOnly);
                f.write(EncodePuzzle(m, args, 0));
            }
            // Resets the shared model so that the next set, and the windows opened later, do not
            // start from the last puzzle written.
            puzzle() = PuzzleModel{};
        }
        // Adds a folder that holds no set file, so it sits in the list next to the valid sets.
        QDir().mkpath(root + QStringLiteral("/zz-broken"));
    }

    PlayWindow w;
    w.show();
    save(&w, QStringLiteral("mainmenu"));
    // Moves the pointer over the centre of button 0 so the next grab shows the hover look. The
    // move to (240, 20) afterwards takes it off the button again.
    w.drawingAreaPointerMoved(menuart::buttonHitArea(0).center());
    w.Repaint();
    save(&w, QStringLiteral("mainmenu_hover_play"));
    w.drawingAreaPointerMoved(QPoint(240, 20));

    // A standalone screen for the demo (the window's own runs on its idle timer).
    AnimatedMenuScreen screen(DataFolder());
    QImage surface(480, 360, QImage::Format_RGB32);
    AnimatedMenuScreen::Host host;
    host.surface = [&] { return &surface; };
    host.windowActive = [] { return true; };
    screen.setHost(host);
    // A zero wipe pause lets the single idleTick below advance the demo without waiting.
    screen.setWipePauseMs(0);
    screen.enter();
    // The press on button 1 is painted before the release, so the picture shows the pressed look.
    screen.pointerMoved(menuart::buttonHitArea(1).center());
    screen.pointerPressed(menuart::buttonHitArea(1).center(), true);
    screen.paint(surface);
    surface.save(outDir + QStringLiteral("/mainmenu_pressed_draw.png"));
    screen.pointerReleased(QPoint(0, 0), true);
    screen.idleTick();
    screen.paint(surface);
    surface.save(outDir + QStringLiteral("/demo01.png"));
    // Half of wipe 8 over demo 1: the next picture's rows meeting from both sides.
    const QImage next(menuart::demoPicturePath(DataFolder(), 2));
    if (!next.isNull()) {
        QImage half = surface;
        // Applies the first half of wipe 8's steps to a copy of demo 1. For example, if wipeSteps
        // returns 40, steps 1 to 20 are drawn. The next picture is converted to RGB32 to match the
        // surface.
        for (int step = 1; step <= wipeSteps(8, 480, 360) / 2; ++step)
            drawWipeStep(half, next.convertToFormat(QImage::Format_RGB32), 8, step);
        half.save(outDir + QStringLiteral("/demo_wipe_half.png"));
    }

    PuzzleListWindow sets(&w);
    sets.showSets(root);
    sets.show();
    // Selects the entry at index 1 in the set list. After the first grab, choose() opens it and
    // pageDown() moves through its puzzles.
    sets.position().showIndex(1);
    sets.refresh();
    save(&sets, QStringLiteral("list_sets"));
    sets.choose();
    sets.position().pageDown();
    sets.refresh();
    save(&sets, QStringLiteral("list_puzzles"));
    sets.hide();

    // Closes the window without prompts, then calls DllRelease to pair with the DllInit call at
    // start-up.
    w.closeWithoutQuestions();
    DllRelease();
    return 0;
}
