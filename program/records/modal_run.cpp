#include "records/modal_run.h"

#include "chrome/placement.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace zem {

namespace {
// Ends the loop when the window hides (closed by a button, the close box or Alt+F4).
class HideWatcher final : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};
} // namespace

void RunModal(QWidget* window)
{
    chrome::ModalDialogScope modal;
    window->setWindowModality(Qt::ApplicationModal);
    chrome::CentreDialog(window);
    QEventLoop loop;
    HideWatcher watcher(loop);
    window->installEventFilter(&watcher);
    window->show();
    window->raise();
    window->activateWindow();
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    window->removeEventFilter(&watcher);
}

} // namespace zem
