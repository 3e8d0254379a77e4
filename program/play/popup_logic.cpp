/*
 * Turns key presses and clicks on a pop-up menu into PopupAction results without touching any
 * window. A PopupMenuLogic takes the rows of one group from the MenuTable when constructed and
 * keeps the selected row. key moves that selection with Up and Down, maps Left and Right to the
 * neighbouring group through neighbourGroup, and runs the selected or access-keyed entry; entries
 * sharing an access letter are selected in turn. Disabled entries are never run, and the table is
 * held by reference, so it must outlive the logic.
 */
#include "play/popup_logic.h"

#include "chrome/access_letter.h"

#include <Qt>

namespace zem {

int neighbourGroup(int group, int direction)
{
    int first = -1, last = -1;
    if (group >= 0 && group <= 3) {
        first = 0;
        last = 3;
    } else if (group >= 5 && group <= 7) {
        first = 5;
        last = 7;
    } else if (group >= 8 && group <= 10) {
        first = 8;
        last = 10;
    } else {
        return -1;
    }
    // Any direction that is not negative moves right; the move wraps inside the block, e.g. group
    // 3 with +1 gives 4, past last, so 0, and group 5 with -1 gives 4, below first, so 7.
    int g = group + (direction < 0 ? -1 : 1);
    if (g > last)
        g = first;
    if (g < first)
        g = last;
    return g;
}

PopupMenuLogic::PopupMenuLogic(const MenuTable& table, int group)
    : table_(table), group_(group)
{
    // rowsOf fills rows_ with the table entry indices shown in this group and returns how many
    // there are.
    rowCount_ = table.rowsOf(group, rows_);
}

int PopupMenuLogic::entryForAccessKey(QChar c) const
{
    for (int r = 0; r < rowCount_; ++r) {
        if (chrome::accessLetter(table_[rows_[r]].caption) == c.toUpper())
            return rows_[r];
    }
    return -1;
}

PopupAction PopupMenuLogic::click(int row) const
{
    const int entry = entryAt(row);
    // A row outside the group maps to entry -1, so it gives None like a disabled entry.
    if (entry < 0 || !table_[entry].enabled)
        return {};
    return {PopupAction::Run, entry};
}

PopupAction PopupMenuLogic::key(int qtKey, const QString& text)
{
    switch (qtKey) {
    case Qt::Key_Up:
        if (rowCount_ > 0) {
            // With no selection or the first row selected, Up wraps to the last row.
            selected_ = selected_ <= 0 ? rowCount_ - 1 : selected_ - 1;
            return {PopupAction::Select, selected_};
        }
        return {};
    case Qt::Key_Down:
        if (rowCount_ > 0) {
            // With no selection or the last row selected, Down wraps to the first row.
            selected_ = selected_ < 0 || selected_ >= rowCount_ - 1 ? 0 : selected_ + 1;
            return {PopupAction::Select, selected_};
        }
        return {};
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int g = neighbourGroup(group_, qtKey == Qt::Key_Left ? -1 : 1);
        return g < 0 ? PopupAction{} : PopupAction{PopupAction::SwitchGroup, g};
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int entry = selectedEntry();
        if (entry >= 0 && table_[entry].enabled)
            return {PopupAction::Run, entry};
        return {};
    }
    case Qt::Key_Escape:
        return {PopupAction::Close, -1};
    case Qt::Key_Alt:
        return {PopupAction::CloseSwallowAlt, -1};
    default:
        break;
    }
    // Keys with no text, more than one character or a non-printable one give None.
    if (text.size() != 1 || !text[0].isPrint())
        return {};
    // A letter that two entries share selects them in turn (Enter runs the selected one).
    const QChar letter = text[0].toUpper();
    int matches = 0, next = -1;
    for (int r = 0; r < rowCount_; ++r) {
        if (chrome::accessLetter(table_[rows_[r]].caption) != letter)
            continue;
        ++matches;
        if (next < 0 && r > selected_)
            next = r;
    }
    if (matches > 1) {
        // No match lies after the selection, so the search wraps to the first match, e.g. matches
        // at rows 1 and 4 with row 4 selected select row 1.
        if (next < 0)
            for (int r = 0; r < rowCount_ && next < 0; ++r)
                if (chrome::accessLetter(table_[rows_[r]].caption) == letter)
                    next = r;
        selected_ = next;
        return {PopupAction::Select, selected_};
    }
    // With exactly one match this finds that entry; with none it returns -1 and the key gives
    // None.
    const int entry = entryForAccessKey(text[0]);
    if (entry >= 0 && table_[entry].enabled)
        return {PopupAction::Run, entry};
    return {};
}

} // namespace zem
