// Puzzle sets and the puzzle list, without any window: the bundled sets copied into the user's
// puzzle folder, the entries of the list in both modes, the list's position and keys, the drop
// rule and the step to the next or previous puzzle of a set.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zem {

inline const QString PUZZLE_FOLDER_MISSING = QStringLiteral("パズルフォルダが見つかりません。");
inline const QString SET_LIST_CAPTION = QStringLiteral("パズルセットを選択して [選択] ボタンをクリックしてください。");
inline const QString PUZZLE_LIST_CAPTION = QStringLiteral("パズルを選択して [選択] ボタンをクリックしてください。");

// Copies every set folder of `bundledFolder` that `puzzleFolder` lacks (whole folders; a set
// the user already has keeps its progress). Creates `puzzleFolder` when needed. Returns the
// number of folders copied; -1 when the puzzle folder cannot be made.
int CopyBundledSets(const QString& bundledFolder, const QString& puzzleFolder);

struct PuzzleListEntry {
    QString title;
    uint16_t solvedByMask = 0; // puzzle mode: bit p-1 set when player p solved it
    QString setFilePath;       // set mode: the set file, empty for an invalid set
    bool valid = true;         // set mode: false for a folder without a usable set file
};

// Set mode: one entry per subfolder of the puzzle folder (sorted by name), titled from the
// first "*.ps3" file's first line.
std::vector<PuzzleListEntry> ScanPuzzleSets(const QString& puzzleFolder);
// The entry whose title is `name` (the last of several), else 0.
int SelectedSetIndex(const std::vector<PuzzleListEntry>& entries, const QString& name);
// Puzzle mode: numbers 1 .. count, each read from the start of folderAndBase + "%03d.pz3".
std::vector<PuzzleListEntry> ReadPuzzleEntries(const QString& folderAndBase, int count);

// The visible part of the list: ten rows from `top`, the selection at `row` among them.
class PuzzleListPosition {
public:
    static constexpr int kRows = 10;

    explicit PuzzleListPosition(int count = 0) : count_(count) {}
    int count() const { return count_; }
    int top() const { return top_; }
    int row() const { return row_; }
    int selected() const { return top_ + row_; }

    // Shows entry `index` (0-based): from index 10 on it is the bottom row.
    void showIndex(int index);
    // The current puzzle number (1-based) of puzzle mode.
    void showNumber(int number) { showIndex(number - 1); }

    bool canUp() const { return count_ > 0 && selected() > 0; }
    bool canDown() const { return count_ > 0 && selected() < count_ - 1; }
    void up();       // one up; at the top row the list scrolls by one
    void down();     // one down; at the bottom row the list scrolls by one
    void pageUp();   // top - 5, or 0 when top is below 6
    void pageDown(); // top + 5, or count - 10 when fewer than 16 entries remain from top
    // A press or drag on visible row r (ignored past the last entry).
    bool selectRow(int r);
    // Held button with the pointer above (-1) or below (+1) the list: one step of scrolling.
    void dragScroll(int direction);

private:
    int count_ = 0;
    int top_ = 0;
    int row_ = 0;
};

// A drag is taken only with exactly one file whose kind is "ps3" or "pz3" and that exists.
bool AcceptsDroppedFiles(const QStringList& localPaths);

// Next (+1) or previous (-1) puzzle of the open set: the model's number moves, the set file is
// rewritten with it (a failure is reported and the step goes on) and the set file's path to read
// is returned. Empty when the step is not possible (not in a set, at its end).
QString StepInSet(int delta);

} // namespace zem
