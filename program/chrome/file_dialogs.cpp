/*
 * Runs the file-open or file-save dialog inside a modal scope or, when a test chooser is
 * installed, asks that chooser instead. The chooser lives in one function-local static, so
 * setFileChooserForTest and chooseFile share it for the program's lifetime.
 */
#include "chrome/file_dialogs.h"

#include "chrome/placement.h"

#include <QFileDialog>

namespace zem {

namespace {
FileChooser& chooser()
{
    // Empty until a test installs one; an empty std::function tests false, so chooseFile then
    // opens the real dialog.
    static FileChooser c;
    return c;
}
} // namespace

void setFileChooserForTest(FileChooser c) { chooser() = std::move(c); }

bool filterLabelsNameTheirPatterns(const QString& filter)
{
    const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    for (const QString& f : filters) {
        const int patterns = f.trimmed().lastIndexOf(u'(');
        // A label passes only if text precedes its last "(" and that text ends in ")": "A(*.a)
        // (*.a)" passes, "A (*.a)" fails because "A" does not end in ")".
        if (patterns <= 0 || !f.left(patterns).trimmed().endsWith(u')'))
            return false;
    }
    // An empty filter string gives false, so the dialog keeps its details.
    return !filters.isEmpty();
}

QString chooseFile(QWidget* owner, FileDialogKind kind, const QString& title, const QString& initial,
                   const QString& filter, QString* selectedFilter)
{
    // The scope also covers the test chooser, so the modal count is the same either way.
    chrome::ModalDialogScope modal;
    if (chooser())
        return chooser()(kind, initial, filter);
    QFileDialog dialog(owner, title, initial, filter);
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before overwriting
    }
    if (filterLabelsNameTheirPatterns(filter))
        dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    // The first selected file, or an empty string when the list is empty.
    return dialog.selectedFiles().value(0);
}

} // namespace zem
