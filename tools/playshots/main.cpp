// Writes pictures of the play window into a folder: the main menu, a 30 x 30 puzzle at every
// zoom and in every skin, a 100 x 100 puzzle with scroll bars, an open pop-up menu.
// Usage: playshots [--lang ja|en] <output folder>
#include "chrome/message_box.h"
#include "chrome/skin.h"
#include "language/language.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "play/popup_menu.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle_factory.h"
#include "zemcore.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <cstdio>

using namespace zem;

namespace {

// Set once in main before the first picture is taken; save() builds every output path from it.
QString outDir;

// Runs five rounds of event processing with a 20 ms wait each, about 100 ms in all, so that queued
// layout and paint events have reached the widgets before they are grabbed.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// Grabs the widget. When a visible pop-up is passed, both images are painted onto one canvas. The
// picture is written as <outDir>/<name>.png and the path is logged.
void save(QWidget* w, const QString& name, QWidget* popup = nullptr)
{
    settle();
    QImage shot = w->grab().toImage();
    if (popup && popup->isVisible()) {
        // The pop-up is a window of its own: put it where it stands over the play window.
        const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0));
        // The union of the window image and the pop-up's rectangle can stretch past the window.
        // Example: a 640 x 480 shot with a 100 x 80 pop-up at (600, 450) needs (0, 0) to (700,
        // 530).
        const QRect needed = QRect(QPoint(0, 0), shot.size()).united(QRect(at, popup->size()));
        QImage canvas(needed.size(), QImage::Format_ARGB32);
        // Fills the parts of the canvas that neither image covers.
        canvas.fill(QColor(40, 40, 40));
        QPainter p(&canvas);
        // Offsetting by -needed.topLeft() moves a union that starts above or left of the window
        // onto the canvas origin.
        p.drawImage(-needed.topLeft(), shot);
        p.drawImage(at - needed.topLeft(), popup->grab().toImage());
        p.end();
        shot = canvas;
    }
    const QString path = outDir + QLatin1Char('/') + name + QStringLiteral(".png");
    shot.save(path);
    qInfo("%s", qPrintable(path));
}

// Sets the chrome skin and hands the tile sheet to Set_hDC_Masu with the same index, keeping the
// two in step.
void selectSkin(int skin)
{
    chrome::Skin::instance().select(skin);
    Set_hDC_Masu(EnginePictures::instance().tileSheet(), skin);
}

// Turns a puzzle cell into the pixel at its centre in the drawing area: the clue depths shift the
// grid, and the scroll offset is taken off. Example: with rowClueDepth 8, column 7 and a cell size
// of 20, x = (8 + 7) * 20 + 10 = 310, minus the horizontal scroll.
void hover(PlayWindow& w, int column, int row)
{
    const PuzzleModel& m = puzzle();
    const int cs = w.cellSize();
    w.drawingAreaPointerMoved(QPoint((m.rowClueDepth + column) * cs + cs / 2 - w.scrollOffset().x(),
                                     (m.columnClueDepth + row) * cs + cs / 2 - w.scrollOffset().y()));
}

// Fills the first height / 2 rows (15 of 30): the solution's black cells become Black, other cells
// with (r + c) % 3 == 0 become White, and the rest stay Undetermined.
void markSome(PuzzleModel& m)
{
    // A game in progress: the upper half solved, some crosses, a ticked clue.
    for (int r = 0; r < m.height / 2; ++r)
        for (int c = 0; c < m.width; ++c)
            m.cell(r, c) = m.solution(r, c) ? Cell::Black : ((r + c) % 3 == 0 ? Cell::White : Cell::Undetermined);
    // Marks every clue slot of row 0 as ByCheck when that row's first clue is non-zero.
    for (int x = 0; x < m.rowClueDepth; ++x)
        if (m.rowClue(0, 0) != 0)
            m.rowClueMark(0, x) = ClueMark::ByCheck;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application and organisation names are set before any other setup.
    QApplication app(argc, argv);
    QApplication::setApplicationName(APPLICATION_TITLE);
    QApplication::setOrganizationName(APPLICATION_TITLE);
    // "--lang en" takes the pictures of the English interface.
    const LanguageOption language = TakeLanguageOption(app.arguments().mid(1));
    // A bad language option prints its message and ends with status 2 before anything is written.
    if (language.error != LanguageOption::Error::None) {
        std::fprintf(stderr, "playshots: %s\n", qPrintable(LanguageOptionMessage(language)));
        return 2;
    }
    // Without --lang, the Japanese interface is used.
    installTranslations(language.language.value_or(UiLanguage::Japanese));
    // The first argument left after the language option is the output folder; without one,
    // "screenshots" is used.
    outDir = language.rest.isEmpty() ? QStringLiteral("screenshots") : language.rest.front();
    // mkpath also creates any missing parent folders.
    QDir().mkpath(outDir);
    chrome::installChrome();
    DllInit();
    // The pictures are loaded before selectSkin and Set_hDC190, which read the tile sheet and the
    // large glyph sheet from them.
    EnginePictures::instance().load();
    SetDotPen(12632256);
    Set_gMove(-1);
    menuTable().build(APPLICATION_TITLE, 5);
    Set_hDC190(EnginePictures::instance().largeGlyphSheet());
    selectSkin(0);

    // Sample puzzle files for trying the program from the command line.
    {
        // Both samples share isNew and level 3; only the solution changes between the two writes.
        PuzzleModel& m = puzzle();
        test::loadPicture(m, 30, 30, [](int r, int c) { return test::ringsPicture(r, c, 30, 30); },
                          QStringLiteral("年輪"));
        PuzzleWriteArgs args;
        args.isNew = true;
        args.solution = GridRef(m.solutionGrid);
        args.level = 3;
        WritePuzzle(outDir + QStringLiteral("/sample30.pz3"), args);
        test::loadPicture(m, 100, 100, test::randomPicture(100, 7), QStringLiteral("百マス"));
        // The solution is assigned again after the second load, so the second file is written from
        // the 100 x 100 grid.
        args.solution = GridRef(m.solutionGrid);
        WritePuzzle(outDir + QStringLiteral("/sample100.pz3"), args);
    }

    PlayWindow w;
    w.setCrossBeam(true);
    w.show();
    // This picture is taken before any puzzle is started.
    save(&w, QStringLiteral("mainmenu"));

    // The same global model that w plays is reloaded for each picture.
    PuzzleModel& m = puzzle();
    const auto rings30 = [](int r, int c) { return test::ringsPicture(r, c, 30, 30); };
    // For each of the five skins, the puzzle is reloaded and marked again before StartPlay, so
    // every skin starts from the same game state.
    for (int skin = 0; skin < 5; ++skin) {
        selectSkin(skin);
        test::loadPicture(m, 30, 30, rings30, QStringLiteral("年輪"));
        markSome(m);
        w.StartPlay();
        hover(w, 7, 4);
        // The first picture is named "cell20" by hand; the zoomed ones below take their name from
        // the real cellSize().
        save(&w, QStringLiteral("puzzle30_skin%1_cell20").arg(skin));
        for (int zoom = 0; zoom < 3; ++zoom) {
            w.runCommand(Cmd::Smaller);
            // Each zoom changes the cell size, so the pointer is moved again to stay over the same
            // cell.
            hover(w, 7, 4);
            save(&w, QStringLiteral("puzzle30_skin%1_cell%2").arg(skin).arg(w.cellSize()));
        }
    }

    selectSkin(0);
    test::loadPicture(m, 100, 100, test::randomPicture(100, 7), QStringLiteral("百マス"));
    markSome(m);
    w.StartPlay();
    // The view is scrolled by 400 horizontally and 300 vertically; hover() takes the scroll offset
    // into account.
    w.scroller()->setValue(chrome::HorizontalBar, 400);
    w.scroller()->setValue(chrome::VerticalBar, 300);
    hover(w, 30, 25);
    save(&w, QStringLiteral("puzzle100_scrolled"));

    test::loadPicture(m, 30, 30, rings30, QStringLiteral("年輪"));
    w.StartPlay();
    // settle() runs before openPopup() so that the menu has opened; if no pop-up is returned, no
    // picture is taken.
    w.ShowMenu(1);
    settle();
    if (PopupMenu* p = w.openPopup()) {
        // Three Down presses move the highlight, so the picture shows a selected item.
        p->handleKey(Qt::Key_Down, {});
        p->handleKey(Qt::Key_Down, {});
        p->handleKey(Qt::Key_Down, {});
        save(&w, QStringLiteral("popup_group1"), p);
        // Each pop-up is closed before the next group's menu is opened.
        p->close();
    }
    w.ShowMenu(2);
    settle();
    if (PopupMenu* p = w.openPopup()) {
        p->handleKey(Qt::Key_Down, {});
        save(&w, QStringLiteral("popup_group2"), p);
        p->close();
    }
    w.ReturnToMainMenu();
    w.hide();
    // Pairs with the DllInit call at start-up.
    DllRelease();
    return 0;
}
