// Program-wide placement services: the work area, PlaceInWorkArea, CentreDialog over the open
// main window, and the count of open modal dialogs.
#pragma once

#include <QRect>

class QWidget;

namespace zem {
struct WindowPositionKeys;
}

namespace zem::chrome {

// The desktop work area in pixels (the primary screen's available geometry; the whole
// 640 x 480 screen from (0, 0) when no screen reports one).
QRect workArea();

// Moves and sizes the window after moving the rectangle as little as needed into the work area.
void PlaceInWorkArea(QWidget* window, int left, int top, int width, int height);

// Shows a window of the play window's or an editor's. A window manager minimises such windows
// with their owner and may leave them marked minimised; shown so, some managers minimise the
// whole group again, the owner too. The window is shown in its normal state.
void ShowNormalSatellite(QWidget* window);

// Puts a window at its position stored in the settings (twips), moved into the work area;
// false, with the window left where it is, when no position is stored (the caller then uses
// the window's default place). For every window that remembers where the user dragged it.
bool RestoreWindowPosition(QWidget* window, const WindowPositionKeys& keys);

// The main windows that dialogs centre over. Each main window registers itself when created;
// a window counts while it is visible.
enum class MainWindowRole { Play, DrawingEditor, ClueEditor };
void registerMainWindow(MainWindowRole role, QWidget* window);
QWidget* registeredMainWindow(MainWindowRole role);
// The window dialogs centre over: the clue-entry editor, else the drawing editor, else the
// play window, whichever is open; nullptr when none is.
QWidget* dialogOwner();

// CentreDialog: centres the dialog over dialogOwner(), or on the work area.
void CentreDialog(QWidget* dialog);

// Modal-dialog counter. While above 0 the tool box ignores clicks and keys and the mini view
// opens no pop-up menu.
int modalDialogCount();
class ModalDialogScope {
public:
    ModalDialogScope();
    ~ModalDialogScope();
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;
};

} // namespace zem::chrome
