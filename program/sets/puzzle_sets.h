// Puzzle sets and the puzzle list, without any window: the bundled sets copied into the user's
// puzzle folder, the entries of the list in both modes, the list's position and keys, the drop
// rule and the step to the next or previous puzzle of a set.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zem {

inline QString PuzzleFolderMissingText() { return QCoreApplication::translate("PuzzleList", "パズルフォルダが見つかりません。"); }
inline QString SetListCaption() { return QCoreApplication::translate("PuzzleList", "パズルセットを選択して [選択] ボタンをクリックしてください。"); }
inline QString PuzzleListCaption() { return QCoreApplication::translate("PuzzleList", "パズルを選択して [選択] ボタンをクリックしてください。"); }

// Copies the bundled sets into the user's puzzle folder file by file, on every start: each file
// a set folder lacks is copied (an interrupted earlier copy is completed), a file that exists is
// never replaced (it holds the player's progress), except an empty one, which holds nothing.
// Each file is written whole or not at all.
struct BundledCopyResult {
    bool folderMade = true; // false when the puzzle folder itself cannot be made
    int copied = 0;         // files copied this time
    QStringList failed;     // files that could not be copied, relative to the puzzle folder
};
BundledCopyResult CopyBundledSets(const QString& bundledFolder, const QString& puzzleFolder);
// The one message about what could not be copied; empty when everything is in place.
QString BundledCopyReport(const BundledCopyResult& result, const QString& puzzleFolder);

struct PuzzleListEntry {
    QString title;             // as the files hold it (the set's title is matched with the setting)
    QString shownTitle;        // as the list shows it: English for a bundled set in English mode
    uint16_t solvedByMask = 0; // puzzle mode: bit p-1 set when player p solved it
    QString setFilePath;       // set mode: the set file, empty for an invalid set
    bool valid = true;         // set mode: false for a folder without a usable set file
    bool pending = false;      // puzzle mode: not read yet (the list reads the rows it shows)
    int width = 0, height = 0; // puzzle mode: the puzzle's size, 0 when unknown
    int level = 0;             // puzzle mode: 0 ... 5 (0: not set or unknown)
};

// What the puzzle list shows of a puzzle beside its title: its size and, when set, its level
// ("15×15 標準"); empty when the size is unknown. The tooltip spells both out.
QString PuzzleEntryFacts(const PuzzleListEntry& entry);
QString PuzzleEntryTooltip(const PuzzleListEntry& entry);

// Set mode: one entry per subfolder of the puzzle folder (sorted by name), titled from the
// first "*.ps3" file's first line.
std::vector<PuzzleListEntry> ScanPuzzleSets(const QString& puzzleFolder);
// The entry whose title is `name` (the last of several), else 0.
int SelectedSetIndex(const std::vector<PuzzleListEntry>& entries, const QString& name);
// Puzzle mode: number n (1-based) read from the start of folderAndBase + "%03d.pz3"; an
// unreadable file gives an entry without title and marks.
PuzzleListEntry ReadPuzzleEntry(const QString& folderAndBase, int number);
// Numbers 1 .. count (at most MAX_SET_COUNT), each read with ReadPuzzleEntry.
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
    void home();     // the first entry, at the top row
    void end();      // the last entry, at the bottom row (or its row when all fit)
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

// Whether every puzzle of the bundled sets (the subfolders of `bundledFolder`) is solved, by any
// player, in the user's copy of them in `puzzleFolder`. False when there are no bundled sets
// or a copy is missing or unreadable.
bool EveryBundledPuzzleSolved(const QString& bundledFolder, const QString& puzzleFolder);

// Next (+1) or previous (-1) puzzle of the open set: the set file is rewritten with the new
// number (a failure is reported and the step goes on) and the set file and number to read are
// returned; ReadPuzzle(setFilePath, number) then opens that puzzle even when the rewrite failed.
// The model's position changes only when that read succeeds. Empty when the step is not
// possible (not in a set, at its end).
struct SetStep {
    QString setFilePath;
    int32_t number = 0;
    bool isEmpty() const { return setFilePath.isEmpty(); }
};
SetStep StepInSet(int delta);

} // namespace zem
