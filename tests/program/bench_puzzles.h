// The bench puzzles kept in tests/data/bench. A file that is missing or unreadable fails the
// calling test with its path, so a test never runs on empty data.
#pragma once

#include "solving/verification_input.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace zem::test {

inline QString benchPuzzlePath(const char* fileName)
{
    return QDir(QStringLiteral(ZEM_BENCH_PUZZLE_DIR)).filePath(QString::fromUtf8(fileName));
}

// Use as ASSERT_TRUE(loadBenchPuzzle("webpbn-00006-cat.non", input)).
inline ::testing::AssertionResult loadBenchPuzzle(const char* fileName, VerificationInput& input)
{
    const QString path = benchPuzzlePath(fileName);
    QString error;
    if (loadVerificationInput(path, input, &error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cannot load bench puzzle " << path.toStdString() << ": "
                                         << error.toStdString();
}

// The ".non" files of the bench folder; use as ASSERT_TRUE(benchPuzzleFiles(files)), which fails
// naming the folder when it holds none.
inline ::testing::AssertionResult benchPuzzleFiles(QStringList& files)
{
    const QDir dir(QStringLiteral(ZEM_BENCH_PUZZLE_DIR));
    files.clear();
    for (const QString& f : dir.entryList({QStringLiteral("*.non")}, QDir::Files, QDir::Name))
        files << dir.filePath(f);
    if (!files.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no bench puzzles (*.non) in " << ZEM_BENCH_PUZZLE_DIR;
}

} // namespace zem::test
