// The help: shown in the user's web browser, or, when no browser can be started, in a window of
// the game that reads the same HTML page.
#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace zem {

// Whether a web browser can be started for a local page: the BROWSER variable names a program on
// PATH, the desktop names a handler for HTML pages, or one of the usual browsers is on PATH.
// `findProgram` resolves a program name on PATH (empty when absent); `defaultHtmlHandler` gives
// the desktop file that opens HTML pages (empty when none).
struct BrowserProbe {
    QString browserVariable;
    std::function<QString(const QString&)> findProgram;
    std::function<QString()> defaultHtmlHandler;
};
bool BrowserAvailable(const BrowserProbe& probe);
BrowserProbe SystemBrowserProbe();

// Opens `page` (a local HTML file with an optional fragment) in the browser, else in the game's
// help window (one window, raised and moved to the fragment when already open).
void ShowHelp(const QUrl& page, QWidget* parent);

// The game's help window, when it is open (tests).
QWidget* HelpWindowIfOpen();

} // namespace zem
