// Runs a skinned window as a modal dialog: counted as an open modal dialog, application-modal,
// centred over the open main window, and returning once the window has closed (hidden).
#pragma once

class QWidget;

namespace zem {

void RunModal(QWidget* window);

} // namespace zem
