/*
 * Keeps a registry of the three main windows and a count of open modal dialogs, and uses them with
 * the primary screen's work area to place, restore and centre windows. Registered windows are held
 * in QPointer, so a destroyed window reads as null. A window counts for centring and for
 * dialogOwner only while it is visible. The placement rules themselves are placeInWorkArea and
 * centreDialogPosition; this file feeds them live geometry.
 */
#include "chrome/placement.h"

#include "chrome/frame_rules.h"
#include "puzzle/settings.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <array>
#include <optional>

namespace zem::chrome {

namespace {
// Indexed by MainWindowRole's value, Play 0 to ClueEditor 2.
std::array<QPointer<QWidget>, 3> g_mainWindows;
// Changed only by ModalDialogScope's constructor and destructor.
int g_modalCount = 0;

std::optional<QRect> openGeometry(MainWindowRole role)
{
    QWidget* w = g_mainWindows[static_cast<int>(role)];
    if (!w || !w->isVisible())
        return std::nullopt;
    // The frame geometry includes the window's frame, not just its client area.
    return w->frameGeometry();
}
} // namespace

QRect workArea()
{
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        if (r.isValid() && !r.isEmpty())
            return r;
    }
    // Fallback when no primary screen exists or it reports an empty area.
    return QRect(0, 0, 640, 480);
}

void PlaceInWorkArea(QWidget* window, int left, int top, int width, int height)
{
    if (!window)
        return;
    const QRect r = placeInWorkArea(QRect(left, top, width, height), workArea());
    window->setGeometry(r);
}

bool RestoreWindowPosition(QWidget* window, const WindowPositionKeys& keys)
{
    if (!window)
        return false;
    // The window's current size and the work area go along, so a stored position comes back
    // already fitted inside.
    const auto position = settings().readWindowPositionInside(keys, window->size(), workArea());
    if (!position)
        return false;
    window->move(*position);
    return true;
}

void registerMainWindow(MainWindowRole role, QWidget* window) { g_mainWindows[static_cast<int>(role)] = window; }

QWidget* registeredMainWindow(MainWindowRole role) { return g_mainWindows[static_cast<int>(role)]; }

QWidget* dialogOwner()
{
    // The order sets the priority, so with the drawing editor and play window both visible, the
    // drawing editor owns dialogs.
    for (MainWindowRole role : {MainWindowRole::ClueEditor, MainWindowRole::DrawingEditor, MainWindowRole::Play}) {
        if (openGeometry(role))
            return g_mainWindows[static_cast<int>(role)];
    }
    return nullptr;
}

void CentreDialog(QWidget* dialog)
{
    if (!dialog)
        return;
    // Every main window's geometry is passed, with std::nullopt for any that is closed or hidden.
    const QPoint p = centreDialogPosition(dialog->size(), openGeometry(MainWindowRole::Play),
                                          openGeometry(MainWindowRole::DrawingEditor),
                                          openGeometry(MainWindowRole::ClueEditor), workArea());
    dialog->move(p);
}

void ShowNormalSatellite(QWidget* window)
{
    // Only the minimised flag is cleared; other state flags such as maximised stay.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

int modalDialogCount() { return g_modalCount; }
// The count rises for the lifetime of each scope object, so nested dialogs stack, e.g. two open
// scopes give 2.
ModalDialogScope::ModalDialogScope() { ++g_modalCount; }
ModalDialogScope::~ModalDialogScope() { --g_modalCount; }

} // namespace zem::chrome
