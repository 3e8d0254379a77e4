// The program-wide command table shared by the play window and both editors:
// 140 entries, menu group g = entries 10*g ... 10*g + 9, the first shownCount(g) of them shown
// (the file menu shows its entry 8 third, see rowsOf).
#pragma once

#include <QString>

#include <array>

namespace zem {

struct MenuEntry {
    QString caption;     // with an accelerator written as "(&X)"
    QString shortcut;    // text shown at the right, empty for none
    QString description; // shown in status panel 1 while the entry is selected
    int icon = 0;        // index into the menu icon picture, 0 none
    bool tickable = false; // an on/off entry: drawn with the tick icon while ticked
    bool ticked = false;
    bool visible = false;  // the entry exists
    bool enabled = false;
};

class MenuTable {
public:
    // 140 entries in 14 groups of ten, then entries added to a group after its ten: they show
    // below the group's own rows.
    static constexpr int kGroupEntries = 140;
    static constexpr int kAddedEntries = 1;
    static constexpr int kEntries = kGroupEntries + kAddedEntries;
    static constexpr int kGroups = 14;
    static constexpr int kMaxRows = 11; // rows of the longest pop-up

    MenuEntry& operator[](int index) { return entries_[static_cast<size_t>(index)]; }
    const MenuEntry& operator[](int index) const { return entries_[static_cast<size_t>(index)]; }

    // Fills every entry. `title` is the application's title (T); `soundIcon` the icon of the
    // sound-settings entry, 5 or 6, drawn at random at start-up by the caller.
    void build(const QString& title, int soundIcon);

    // Number of a group's own entries (of its ten) it shows (0 ... 13); 0 for any other group.
    static int shownCount(int group);
    // The menu group an entry belongs to.
    static int groupOf(int index);
    // Visible entries of a group in the order shown, its added entries last: the rows of its
    // pop-up menu.
    int rowsOf(int group, int* out /* at least kMaxRows */) const;

    bool isEnabled(int index) const { return entries_[static_cast<size_t>(index)].enabled; }
    void setEnabled(int index, bool on) { entries_[static_cast<size_t>(index)].enabled = on; }

private:
    std::array<MenuEntry, kEntries> entries_{};
};

// The one table of the program, built at start-up.
MenuTable& menuTable();

// Command indices of the play window's entries, named as the program's commands.
namespace Cmd {
enum : int {
    QuickStart = 0, Open = 1, Save = 2, Print = 3, ClueEntry = 4, Drawing = 5, ReturnToMenu = 6, Exit = 7, RandomPuzzle = 8,
    Export = 9,
    TempSave = 10, TempRestore = 11, Bigger = 12, Smaller = 13, Redo = 14, Undo = 15, Options = 16,
    SoundSettings = 17,
    Restart = 20, Hint = 21, Comment = 22, HallOfFame = 23, MiniView = 24, Toolbox = 25, Mascot = 26,
    NextPuzzle = 27, PreviousPuzzle = 28, PuzzleList = 29,
    HelpContents = 30, ProductPage = 31, SupportMail = 32, Version = 33,
    MiniBigger = 40, MiniSmaller = 41, MiniExport = 42,
    ExportDrawing = 120,
    // Added to the puzzle menu (group 2).
    RedClues = 140,
};
}

} // namespace zem
