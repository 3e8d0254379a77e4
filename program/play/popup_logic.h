// Keyboard and selection rules of the pop-up menus, apart from any window: which rows a
// group shows, how keys move the selection, switch groups or choose an entry.
#pragma once

#include "play/menu_table.h"

#include <QString>

namespace zem {

// The neighbouring group of the same menu bar (+1 right, -1 left), or -1 for context menus.
// Play window 0 -> 1 -> 2 -> 3 -> 0; drawing editor 5 -> 6 -> 7 -> 5; clue entry 8 -> 9 -> 10 -> 8.
int neighbourGroup(int group, int direction);

struct PopupAction {
    enum Kind { None, Select, SwitchGroup, Run, Close, CloseSwallowAlt } kind = None;
    int value = -1; // Select: row; SwitchGroup: group; Run: entry index
};

class PopupMenuLogic {
public:
    PopupMenuLogic(const MenuTable& table, int group);

    int group() const { return group_; }
    int rowCount() const { return rowCount_; }
    int entryAt(int row) const { return row >= 0 && row < rowCount_ ? rows_[row] : -1; }
    int selectedRow() const { return selected_; }
    int selectedEntry() const { return entryAt(selected_); }
    void select(int row) { selected_ = row >= 0 && row < rowCount_ ? row : -1; }

    // Qt key code and the key's text (for letters and digits). Up/Down change the selection
    // themselves and report Select; so does an access key that two entries share.
    PopupAction key(int qtKey, const QString& text);

    // A click on a row: Run for an enabled entry, None for a disabled one (the pop-up stays).
    PopupAction click(int row) const;

    // The first entry whose caption holds "(&c)" (case-insensitive), or -1.
    int entryForAccessKey(QChar c) const;

private:
    const MenuTable& table_;
    int group_;
    int rows_[MenuTable::kMaxRows]{};
    int rowCount_ = 0;
    int selected_ = -1;
};

} // namespace zem
