#include "editors/clues/clue_launch.h"

#include "editors/clues/clue_entry_window.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

namespace zem {

bool openClueEntryEditor(PlayWindow* playWindow)
{
    QPointer<PlayWindow> play(playWindow);
    ClueEditorHost host;
    host.returnToMainMenu = [play] {
        if (!play)
            return;
        // The play window binds the engine to its own surface again, then shows its main menu.
        SetOffset(0, 0);
        Set_hDC(play->drawingArea()->dc());
        puzzle().appMode = AppModes::PlayWindow;
        play->show();
        play->ReturnToMainMenu();
        play->activateWindow();
    };
    host.confirmExit = [play](QWidget*) {
        if (!play)
            return true;
        // The play window is hidden, and a hidden window gets no close request from close():
        // its close handler (the exit question and the shutdown) is called with the event itself.
        puzzle().appMode = AppModes::PlayWindow;
        QCloseEvent request;
        QCoreApplication::sendEvent(play, &request);
        if (!request.isAccepted())
            puzzle().appMode = AppModes::ClueEditor;
        return request.isAccepted();
    };
    // The editor is up before the play window gives way, so the program always has a window.
    ClueEntryWindow* editor = OpenClueEditor(host, {});
    if (!editor)
        return false;
    playWindow->close();
    return true;
}

} // namespace zem
