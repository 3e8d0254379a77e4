/*
 * Shows help pages outside the game when that can work, and otherwise in one in-game window.
 * ShowHelp calls openExternalUrl directly when a URL opener is installed; otherwise it calls it
 * only after BrowserAvailable, fed by SystemBrowserProbe, finds a way to start a browser. If
 * nothing opens the page, it falls back to a single HelpWindow held in a static QPointer.
 * BrowserProbe carries its lookups as functions, so the availability rules run the same over real
 * PATH and xdg-mime queries or over substitutes.
 */
#include "play/help_window.h"

#include "chrome/skinned_window.h"
#include "play/url_opener.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>

namespace zem {

namespace {

// A skinned window holding the help page in a text browser; links inside the page follow,
// links to the web go to the user's programs as far as there are any.
class HelpWindow final : public chrome::SkinnedWindow {
public:
    HelpWindow()
        : SkinnedWindow(Kind::Dialog)
        , browser_(new QTextBrowser(this))
    {
        // With delete-on-close, the QPointer from helpWindow becomes null after the window closes,
        // so ShowHelp builds a new window next time.
        setAttribute(Qt::WA_DeleteOnClose);
        setTitle(QCoreApplication::translate("Help", "Zemlitta ヘルプ"));
        browser_->setOpenExternalLinks(false);
        browser_->setOpenLinks(true);
        // The browser follows local and relative links itself; this handler sends any other link
        // to openExternalUrl.
        QObject::connect(browser_, &QTextBrowser::anchorClicked, browser_, [this](const QUrl& url) {
            if (!url.isLocalFile() && !url.isRelative())
                openExternalUrl(url);
        });
        QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen, an 800 x 600 area is assumed.
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        // The window is at most 720 x 600 and leaves 40 pixels of the area free. For example, an
        // available 640 x 480 gives 600 x 440, and 1366 x 768 gives 720 x 600.
        resize(std::min(720, area.width() - 40), std::min(600, area.height() - 40));
        move(area.center() - rect().center());
    }

    void showPage(const QUrl& page)
    {
        // The fragment is stripped so that a link to another anchor in the current page only
        // scrolls and does not reload it.
        const QUrl document = page.adjusted(QUrl::RemoveFragment);
        if (browser_->source() != document)
            browser_->setSource(document);
        // A page without a fragment starts at the top even when it was already shown.
        if (!page.fragment().isEmpty())
            browser_->scrollToAnchor(page.fragment());
        else
            browser_->verticalScrollBar()->setValue(0);
    }

    QTextBrowser* browser() const { return browser_; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        SkinnedWindow::resizeEvent(e);
        // The browser is kept 2 pixels inside the client area and refitted on every resize.
        browser_->setGeometry(clientRect().adjusted(2, 2, -2, -2));
    }

private:
    QTextBrowser* browser_;
};

QPointer<HelpWindow>& helpWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

bool browserEnvironmentNamesAProgram(const BrowserProbe& probe)
{
    // BROWSER is a colon-separated list of commands, each possibly with arguments.
    for (const QString& entry : probe.browserVariable.split(u':', Qt::SkipEmptyParts)) {
        // Only the first word of each entry is looked up. For example, "firefox --new-window:lynx"
        // checks firefox, then lynx.
        const QString command = entry.trimmed().section(u' ', 0, 0);
        if (!command.isEmpty() && !probe.findProgram(command).isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool BrowserAvailable(const BrowserProbe& probe)
{
    if (browserEnvironmentNamesAProgram(probe))
        return true;
    // The desktop's opener is what starts a browser; without it nothing opens a page.
    if (probe.findProgram(QStringLiteral("xdg-open")).isEmpty())
        return false;
    // The desktop's handler is asked about only after xdg-open has been found.
    if (!probe.defaultHtmlHandler().isEmpty())
        return true;
    // Without a desktop choice the opener falls back to the usual graphical browsers.
    static const char* const kUsual[] = {"x-www-browser", "gnome-www-browser", "firefox", "firefox-esr",
                                         "chromium", "chromium-browser", "google-chrome", "epiphany",
                                         "konqueror", "falkon", "midori"};
    // Finding any one of these programs on PATH is enough.
    for (const char* name : kUsual)
        if (!probe.findProgram(QString::fromLatin1(name)).isEmpty())
            return true;
    return false;
}

BrowserProbe SystemBrowserProbe()
{
    BrowserProbe probe;
    probe.browserVariable = qEnvironmentVariable("BROWSER");
    probe.findProgram = [](const QString& name) { return QStandardPaths::findExecutable(name); };
    // This runs `xdg-mime query default text/html` and waits for it synchronously.
    probe.defaultHtmlHandler = [] {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty())
            return QString();
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
        // Past 3 seconds the query is killed, given 500 ms to end, and treated as having found no
        // handler.
        if (!query.waitForFinished(3000)) {
            query.kill();
            query.waitForFinished(500);
            return QString();
        }
        const QString desktopFile = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
        if (desktopFile.isEmpty())
            return QString();
        // A choice whose launcher is gone does not start anything.
        const QString found = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile);
        // The desktop file's name is returned, not the path where it was found.
        return found.isEmpty() ? QString() : desktopFile;
    };
    return probe;
}

void ShowHelp(const QUrl& page, QWidget* parent)
{
    // With an opener installed, only openExternalUrl's result decides. Otherwise the page is
    // opened only when a browser was found. Either failure falls through to the in-game window.
    if (UrlOpenerInstalled() ? openExternalUrl(page)
                             : BrowserAvailable(SystemBrowserProbe()) && openExternalUrl(page))
        return;
    QPointer<HelpWindow>& window = helpWindow();
    if (!window) {
        window = new HelpWindow;
        // The focus owner is set only when the window is created; a parent passed on later calls
        // is ignored.
        if (parent)
            window->setFocusOwner(parent);
    }
    // The page is set before showing. raise and activateWindow bring an already open window to the
    // front.
    window->showPage(page);
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget* HelpWindowIfOpen()
{
    // This is null while no help window exists.
    return helpWindow().data();
}

} // namespace zem
