// Program entry: start-up sequence, main window, shutdown.
#pragma once

namespace zem {

int runApplication(int argc, char* argv[]);

} // namespace zem
