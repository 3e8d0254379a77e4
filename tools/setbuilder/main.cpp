// setbuilder SOURCES OUTPUT: builds the bundled puzzle sets. SOURCES holds one folder per set
// (set.txt and text pictures, see resources/puzzles/README.md); OUTPUT receives one folder per
// set with its set file and numbered puzzle files. Exit status 0 on success, 1 on a bad source
// or a failed write (the message names the file and line).
#include "set_builder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: setbuilder SOURCES OUTPUT\n", stderr);
        return 2;
    }
    std::vector<zem::content::SourceSet> sets;
    QString error;
    if (!zem::content::ReadSourceSets(args[1], sets, error) || !zem::content::WriteSets(sets, args[2], error)) {
        std::fprintf(stderr, "setbuilder: %s\n", error.toUtf8().constData());
        return 1;
    }
    size_t puzzles = 0;
    for (const auto& set : sets)
        puzzles += set.pictures.size();
    std::printf("setbuilder: %zu sets, %zu puzzles\n", sets.size(), puzzles);
    return 0;
}
