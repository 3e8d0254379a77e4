#include "editors/drawing/drawing_launch.h"

#include "chrome/messages.h"
#include "chrome/placement.h"
#include "editors/drawing/drawing_rules.h"
#include "editors/drawing/drawing_window.h"
#include "editors/drawing/size_and_comment.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"

#include <QPointer>
#include <QCoreApplication>

namespace zem {

bool openDrawingEditor(PlayWindow* playWindow)
{
    const DrawingSizeChoice choice = askDrawingSize(playWindow, false);
    if (!choice.confirmed)
        return false;
    if (!screenFit(choice.width, choice.height, 20, chrome::workArea()).ok) {
        ShowWarning(QCoreApplication::translate("DrawingEditor", "画面サイズが狭いため、この大きさのパズルを開くことができません。"));
        return false;
    }
    PuzzleModel& m = puzzle();
    m.width = choice.width;
    m.height = choice.height;
    m.appMode = AppModes::DrawEditor;

    auto* editor = new DrawingWindow;
    QPointer<PlayWindow> play(playWindow);
    editor->returnToMainMenu = [play] {
        if (!play)
            return;
        // The play window's binding moment: its own offset again, then the main menu.
        SetOffset(0, 0);
        Set_hDC(play->drawingArea()->dc());
        puzzle().appMode = AppModes::PlayWindow;
        play->show();
        play->ReturnToMainMenu();
        play->activateWindow();
    };
    editor->confirmExit = [play] {
        if (!play)
            return true;
        bool confirmed = false;
        const auto connection = QObject::connect(play, &PlayWindow::exitConfirmed, [&confirmed] { confirmed = true; });
        puzzle().appMode = AppModes::PlayWindow;
        play->requestExit();
        QObject::disconnect(connection);
        if (!confirmed)
            puzzle().appMode = AppModes::DrawEditor;
        return confirmed;
    };
    // The editor is up before the play window gives way, so the program never has no window.
    editor->show();
    editor->activateWindow();
    playWindow->close();
    return true;
}

} // namespace zem
