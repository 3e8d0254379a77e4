// zemthumbnail [-s SIZE] INPUT OUTPUT: writes the thumbnail of a puzzle, puzzle set or drawing
// as a PNG of at most SIZE x SIZE pixels (default 256), as file managers ask thumbnailers to.
// Exit status 0 with a thumbnail written, 1 when the file has none (not a file of the game, too
// large, unreadable), 2 for bad usage. Whatever the input, it ends within a second: reads and
// pictures are bounded, and a watchdog ends it should anything still take too long.
#include "puzzle/file_io.h"
#include "puzzle/pz3_fields.h"
#include "sharing/thumbnail.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int kNoThumbnail = 1;
constexpr int kUsage = 2;
constexpr int kWatchdogMs = 900;

extern "C" void onWatchdog(int)
{
    static const char message[] = "zemthumbnail: gave up after the time allowed\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(kNoThumbnail);
}

void startWatchdog()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onWatchdog;
    sigaction(SIGALRM, &action, nullptr);
    itimerval timer{};
    timer.it_value.tv_sec = kWatchdogMs / 1000;
    timer.it_value.tv_usec = (kWatchdogMs % 1000) * 1000;
    setitimer(ITIMER_REAL, &timer, nullptr);
}

QByteArray readBounded(const QString& path)
{
    QByteArray bytes;
    if (zem::ReadWholeFile(path, zem::MAX_PUZZLE_FILE_BYTES, bytes).failed())
        return {};
    return bytes;
}

int usage()
{
    std::fprintf(stderr, "usage: zemthumbnail [-s SIZE] INPUT OUTPUT\n");
    return kUsage;
}

} // namespace

int main(int argc, char** argv)
{
    startWatchdog();
    int size = 256;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-s") == 0) {
        char* end = nullptr;
        const long value = std::strtol(argv[2], &end, 10);
        if (!*argv[2] || *end || value < 1)
            return usage();
        size = int(std::min<long>(value, zem::kThumbnailMaxSize));
        first = 3;
    }
    if (argc - first != 2)
        return usage();
    QCoreApplication app(argc, argv); // the data folder is found beside the program
    const QString input = QFile::decodeName(argv[first]);
    const QString output = QFile::decodeName(argv[first + 1]);

    const QImage thumbnail = zem::fileThumbnail(readBounded(input), input, size, readBounded);
    if (thumbnail.isNull()) {
        std::fprintf(stderr, "zemthumbnail: %s: no thumbnail for this file\n", argv[first]);
        return kNoThumbnail;
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || !thumbnail.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "zemthumbnail: cannot write %s\n", argv[first + 1]);
        return kNoThumbnail;
    }
    return 0;
}
