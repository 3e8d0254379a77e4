#include "chrome/file_dialogs.h"

#include "chrome/placement.h"

#include <QFileDialog>

namespace zem {

namespace {
FileChooser& chooser()
{
    static FileChooser c;
    return c;
}
} // namespace

void setFileChooserForTest(FileChooser c) { chooser() = std::move(c); }

QString chooseFile(QWidget* owner, FileDialogKind kind, const QString& title, const QString& initial,
                   const QString& filter, QString* selectedFilter)
{
    chrome::ModalDialogScope modal;
    if (chooser())
        return chooser()(kind, initial, filter);
    if (kind == FileDialogKind::Open)
        return QFileDialog::getOpenFileName(owner, title, initial, filter, selectedFilter);
    return QFileDialog::getSaveFileName(owner, title, initial, filter, selectedFilter);
}

} // namespace zem
