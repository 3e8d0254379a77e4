// Program entry: start-up sequence, main window, shutdown.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zem {

struct StartOptions {
    // Ends the program once the play window has been painted for the first time
    // (start-up benchmark).
    bool quitAfterFirstPaint = false;
};

int runApplication(int argc, char* argv[], const StartOptions& options = {});

// What the main window does with a path handed over by a second start (or any other "open
// this as if it were dropped" request). The play window installs its drop handling here;
// until then the path is kept as PendingOpenPath.
void SetOpenRequestHandler(std::function<void(const QString& path)> handler);
void RequestOpen(const QString& path);

// Brings a main window to the front, restoring it when minimised.
void RaiseWindow(QWidget* window);

// The two start-up messages shown in the system's own message box (caption "Zemlitta").
void ShowSystemError(const QString& text);
void ShowSystemWarning(const QString& text);

} // namespace zem
