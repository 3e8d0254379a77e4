// The one puzzle the program holds at a time, shared by every window, the editors and the engine.
// Each array is one contiguous block of 16-bit cells in the memory order the engine and the
// puzzle file use; the engine binds the address of element 0, so a reallocation (Allocate,
// a new puzzle) must be followed by binding the engine again.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace zem {

// Cell codes of CellGrid (program and engine alike).
namespace Cell {
constexpr int16_t Black = -1;
constexpr int16_t White = 1; // marked empty by the player
constexpr int16_t Undetermined = 0;
} // namespace Cell

// Clue-mark codes of RowClueMarks / ColumnClueMarks.
namespace ClueMark {
constexpr int16_t ByPlayer = -1;
constexpr int16_t ByCheck = 1;
constexpr int16_t None = 0;
} // namespace ClueMark

// Which main window holds the program.
namespace AppModes {
constexpr int MainMenu = 0;    // play window, set on every return to the main menu
constexpr int PlayWindow = 1;  // play window after a handled close or an editor's hand-back
constexpr int ClueEditor = 2;  // clue-entry editor
constexpr int DrawEditor = 3;  // drawing editor
} // namespace AppModes

constexpr int32_t EMPTY_RECORD_TIME = 599999999;
inline const QString EMPTY_RECORD_NAME = QStringLiteral("未登録");
inline const QString APPLICATION_TITLE = QStringLiteral("Zemlitta");

struct HallOfFameSlot {
    QString name = QStringLiteral("未登録");
    int32_t time = EMPTY_RECORD_TIME; // milliseconds
    QString comment;

    bool isEmpty() const { return name == EMPTY_RECORD_NAME && time == EMPTY_RECORD_TIME; }
    bool operator==(const HallOfFameSlot&) const = default;
};

// Where the open puzzle sits in its puzzle set, when it came through one.
struct SetPosition {
    bool inSet = false;
    QString setFilePath;   // full path of the ".ps3" file
    QString folderAndBase; // set folder + base name; puzzle n is folderAndBase + "%03d" + ".pz3"
    int32_t currentNumber = 0;
    int32_t count = 0;
    QString header;        // line 1 of the set file exactly as read
    QString baseName;      // line 3 of the set file

    bool operator==(const SetPosition&) const = default;
};

class PuzzleModel {
public:
    // Dimensions; each at least 1 once a puzzle is loaded (0 while empty).
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowClueDepth = 0;    // clue slots per row
    int32_t columnClueDepth = 0; // clue slots per column

    // Arrays (see index helpers below for the orders).
    std::vector<int16_t> rowClues;        // rowClueDepth x height, slot-major: k*height + r
    std::vector<int16_t> columnClues;     // columnClueDepth x width, slot-major: k*width + c
    std::vector<int16_t> cellGrid;        // height x width, row-major: r*width + c
    std::vector<int16_t> solutionGrid;    // height x width, row-major, palette index 0..15
    std::vector<int16_t> rowClueMarks;    // height x rowClueDepth, row-major: r*rowClueDepth + x
    std::vector<int16_t> columnClueMarks; // columnClueDepth x width: y*width + c
    std::vector<int16_t> rowLineFlags;    // one per row, solver bookkeeping
    std::vector<int16_t> columnLineFlags; // one per column

    // Texts and values.
    QString hintComment;   // shown as the window title while playing
    QString answerComment; // shown when the puzzle is completed
    QString authorName;
    int16_t authorIsMaker = 0; // non-zero: "作成者：", zero: "入力者："
    int32_t level = 0;         // 0..5 (a file may carry other values; display helpers clamp)
    QString contestPass;
    double contestExpiry = 0;  // days since 1899-12-30; 0 = none
    int32_t elapsedTime = 0;   // milliseconds
    std::array<HallOfFameSlot, 3> hallOfFame;
    uint16_t solvedByMask = 0; // bit n-1: player n solved it
    bool clearedFlag = false;
    bool hintUsedFlag = false;
    bool colourPuzzle = false; // any SolutionGrid value > 1; worked out on load
    int32_t clueTotal = 0;     // sum of RowClues, worked out on load

    // State of the open puzzle.
    QString puzzlePath;        // empty on the main menu
    // The ".non" or ".xml" file an imported puzzle came from while its ".pz3" (puzzlePath) has
    // not been written yet; empty otherwise. The first save creates the ".pz3".
    QString importedFrom;
    SetPosition setPosition;
    bool puzzleChanged = false;
    bool finishedView = false;
    int appMode = AppModes::MainMenu;
    QString title = APPLICATION_TITLE; // window title: HintComment or the application title

    // Empties the puzzle for the main menu.
    void Reset();
    // (Re)creates the six puzzle arrays at their shapes, all zero. Dimensions must be >= 1.
    void Allocate(int32_t newWidth, int32_t newHeight, int32_t newRowClueDepth, int32_t newColumnClueDepth);
    // One zero flag per row and per column, for the line solver.
    void AllocateLineFlags();

    int32_t ClueTotal() const;       // sum of all RowClues
    int32_t ColumnClueSum() const;   // sum of all ColumnClues (consistency check)
    bool HallOfFameHasEntries() const;
    void ClearHallOfFame();
    // ColourPuzzle as it follows from SolutionGrid.
    bool ComputeColourPuzzle() const;
    // Title shown for this puzzle: HintComment, or the application's title when it is empty.
    QString TitleForHint() const;

    // Index helpers. 0 <= slot < depth, 0 <= r < height, 0 <= c < width.
    int16_t& rowClue(int slot, int r) { return rowClues[size_t(slot) * height + r]; }
    int16_t rowClue(int slot, int r) const { return rowClues[size_t(slot) * height + r]; }
    int16_t& columnClue(int slot, int c) { return columnClues[size_t(slot) * width + c]; }
    int16_t columnClue(int slot, int c) const { return columnClues[size_t(slot) * width + c]; }
    int16_t& cell(int r, int c) { return cellGrid[size_t(r) * width + c]; }
    int16_t cell(int r, int c) const { return cellGrid[size_t(r) * width + c]; }
    int16_t& solution(int r, int c) { return solutionGrid[size_t(r) * width + c]; }
    int16_t solution(int r, int c) const { return solutionGrid[size_t(r) * width + c]; }
    int16_t& rowClueMark(int r, int x) { return rowClueMarks[size_t(r) * rowClueDepth + x]; }
    int16_t rowClueMark(int r, int x) const { return rowClueMarks[size_t(r) * rowClueDepth + x]; }
    int16_t& columnClueMark(int y, int c) { return columnClueMarks[size_t(y) * width + c]; }
    int16_t columnClueMark(int y, int c) const { return columnClueMarks[size_t(y) * width + c]; }

    size_t gridSize() const { return size_t(width) * size_t(height); }
};

// The program-wide puzzle.
PuzzleModel& puzzle();

// Level names: short name ("未設定", "激易", ...), the comment dialog's list entry
// ("0：未設定", ...) and the five-star row ("★★☆☆☆"). Levels outside 0..5 count as 0.
QString LevelName(int level);
QString LevelListEntry(int level);
QString LevelStars(int level);

// Label for the author line: "作成者：" when authorIsMaker is non-zero, else "入力者：".
QString AuthorLabel(int16_t authorIsMaker);

} // namespace zem
