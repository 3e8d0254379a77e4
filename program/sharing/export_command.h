// "エクスポート": the open puzzle written for other programs, as a ".non" or an XML file.
#pragma once

#include <QString>

class QWidget;

namespace zem {

// Asks for the file (the kind follows its extension, or the chosen filter when it has none) and
// writes the open puzzle there. Returns the path written, or an empty string when the user
// cancelled or the write failed (the failure has been reported).
QString ExportOpenPuzzle(QWidget* owner);

} // namespace zem
