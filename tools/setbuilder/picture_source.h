// The hand-written sources of the bundled puzzle sets (resources/puzzles/): one folder per set
// with a "set.txt" (title and base name) and one text picture per puzzle. The format is
// described in resources/puzzles/README.md. Plain reading and checking, no files written.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zem::content {

// Limits of the texts a puzzle carries (as the comment dialog enforces them).
constexpr int kMaxCommentLength = 30;
constexpr int kMaxAuthorLength = 16;

struct SourcePicture {
    QString path;        // the text file it came from
    QString hint;        // HintComment: the window title while playing
    QString answer;      // AnswerComment: shown on completion
    QString author;      // AuthorName
    int32_t level = 0;   // 1 ... 5
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> cells; // height x width, row-major, 1 black, 0 white
    bool black(int r, int c) const { return cells[size_t(r) * width + c] != 0; }
};

struct SourceSet {
    QString folder;   // the set's folder name (also its folder under "パズル")
    QString title;    // shown in the puzzle list
    QString baseName; // puzzle files are baseName + "001.pz3" ...
    std::vector<SourcePicture> pictures; // in file-name order
};

// Reads one picture file. On failure returns false and sets `error` to "path:line: reason".
bool ReadSourcePicture(const QString& path, SourcePicture& out, QString& error);
// Reads one set folder (set.txt and every other "*.txt", sorted by name).
bool ReadSourceSet(const QString& folderPath, SourceSet& out, QString& error);
// Reads every set folder (a folder holding "set.txt") below `root`, sorted by folder name.
bool ReadSourceSets(const QString& root, std::vector<SourceSet>& out, QString& error);

// Run lengths of one line of a picture.
std::vector<int> RunsOfRow(const SourcePicture& p, int r);
std::vector<int> RunsOfColumn(const SourcePicture& p, int c);

} // namespace zem::content
