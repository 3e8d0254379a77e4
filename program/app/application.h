// Program entry: start-up sequence, main window, shutdown.
#pragma once

namespace zem {

struct StartOptions {
    // Ends the program once the play window has been painted for the first time
    // (start-up benchmark).
    bool quitAfterFirstPaint = false;
};

int runApplication(int argc, char* argv[], const StartOptions& options = {});

} // namespace zem
