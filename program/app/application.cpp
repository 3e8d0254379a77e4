#include "app/application.h"

#include "chrome/message_box.h"
#include "editors/dialog_providers.h"
#include "zemcore.h"

#include <QApplication>
#include <QWidget>

namespace zem {

int runApplication(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zemlitta"));
    QApplication::setOrganizationName(QStringLiteral("Zemlitta"));
    chrome::installChrome(); // skinned message box and Japanese fonts from here on
    DllInit();
    registerDialogProviders();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zemlitta"));
    window.resize(640, 480);
    window.show();
    const int rc = app.exec();
    DllRelease();
    return rc;
}

} // namespace zem
