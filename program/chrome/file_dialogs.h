// The common file-open and file-save dialogs, counted as modal dialogs while they are open.
// Tests install a chooser that answers in place of the user.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zem {

enum class FileDialogKind { Open, Save };

// Returns the chosen path, or an empty string when the user cancelled. `filter` uses Qt's form
// ("サムネイル画像 (*.bmp)"); the save dialog asks before overwriting. With several filters
// (";;" between them), `selectedFilter` names the one shown first and receives the user's choice.
QString chooseFile(QWidget* owner, FileDialogKind kind, const QString& title, const QString& initial,
                   const QString& filter, QString* selectedFilter = nullptr);

// Whether every filter of a ";;" list names its patterns in its own label, as
// "Zemlitta(*.pz3; *.ps3) (*.pz3 *.ps3)" does: the dialog then shows the labels alone, so the
// patterns are not listed twice.
bool filterLabelsNameTheirPatterns(const QString& filter);

// Replaces the dialogs (an empty function restores them). The chooser gets the kind, the initial
// path and the filter.
using FileChooser = std::function<QString(FileDialogKind, const QString& initial, const QString& filter)>;
void setFileChooserForTest(FileChooser chooser);

} // namespace zem
