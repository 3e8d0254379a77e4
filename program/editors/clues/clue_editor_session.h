// The clue-entry editor's own state and what its commands do to it and to the puzzle model:
// the current line, CluesChanged, the file last opened or saved, the kept colour solution,
// commit and moves, insert and delete, New, the size change, reading a puzzle for editing and
// the writer's arguments for Save. The window (clue_entry_window.h) owns one session, asks it
// and paints what it says; nothing here shows a window except the read's error messages.
#pragma once

#include "editors/clues/clue_editor_layout.h"
#include "editors/clues/clue_entry_rules.h"
#include "editors/dialogs/dialog_rules.h"
#include "puzzle/puzzle_format.h"

#include <QString>

#include <vector>

namespace zem {

class MenuTable;
class PuzzleModel;

// Entries of the clue-entry editor's menus (groups 8 ... 11 of the command table).
namespace ClueCmd {
enum : int {
    New = 80, Open = 81, Save = 82, ReturnToMenu = 83, Exit = 84,
    SizeChange = 90, Insert = 91, Delete = 92,
    Comment = 100,
    PopupInsert = 110, PopupDelete = 111,
};
} // namespace ClueCmd

// Outcome of one Enter or "-" in the entry box.
struct EntryStep {
    bool inputError = false; // the line was cleared; the window warns and stays on the line
    LinePosition from;
    LinePosition to;         // where the entry goes next (== from after an error)
    EditorSound sound = EditorSound::None;
};

class ClueEditorSession {
public:
    explicit ClueEditorSession(PuzzleModel& model) : model_(model) {}

    PuzzleModel& model() { return model_; }
    const PuzzleModel& model() const { return model_; }
    ClueShape shape() const;

    LinePosition position() const { return position_; }
    bool layoutReady() const { return layoutReady_; }
    bool cluesChanged() const { return cluesChanged_; }
    void setCluesChanged(bool on) { cluesChanged_ = on; }
    const QString& editorFile() const { return editorFile_; }
    const std::vector<int16_t>& keptSolution() const { return keptSolution_; }
    bool lastEntryNonEmpty() const { return lastEntryNonEmpty_; }

    // Opening: empty clues at the chosen shape, no colour solution, no author.
    void open(const PuzzleSize& size);
    // After a layout: rows, line 0, unchanged, ready.
    void laidOut();
    // The text the entry box shows for the current line.
    QString entryText() const;
    QString prompt() const { return LinePrompt(position_); }

    // Enter: commit a non-empty text and move forward; an empty text just moves.
    EntryStep enter(const QString& text);
    // "-": commit a non-empty text and move back; an empty text just moves.
    EntryStep back(const QString& text);
    // Selecting a line with the mouse.
    void goTo(LinePosition to) { position_ = to; }

    bool insertDeleteAvailable() const;
    void insertLine();
    void deleteLine();
    // New: empty clues at the same shape, no file, no kept solution; texts stay.
    void startNew();
    // The size change after a successful layout: clues carried over, the kept solution cut or
    // widened to match, CluesChanged set.
    void resize(const PuzzleSize& size);

    // Takes a puzzle read for editing (ReadForEditing) into the model; EditorFile and PuzzlePath
    // become `path`; CluesChanged is cleared.
    void adoptRead(PuzzleModel&& read, const QString& path);
    // Save: the writer's arguments (a new puzzle: no progress; the kept solution only for a
    // colour puzzle; the author shown as the person who typed it in).
    PuzzleWriteArgs saveArgs() const;
    void saved(const QString& path);

    // The menus' availability for the current state (entries 80 ... 111).
    void applyMenuRules(MenuTable& table) const;

private:
    EntryStep step(const QString& text, bool forward);

    PuzzleModel& model_;
    LinePosition position_;
    bool layoutReady_ = false;
    bool cluesChanged_ = false;
    QString editorFile_;
    std::vector<int16_t> keptSolution_;
    bool lastEntryNonEmpty_ = false;
};

// Reads a puzzle file for editing into `out` (a fresh model): only ".pz3" files, within
// 1 ... 100 cells and 1 ... 30 clue slots a side; totals are not compared (Save does that).
// Every failure is reported (its message or FileErrorReport); returns whether it succeeded.
bool ReadForEditing(const QString& path, PuzzleModel& out);

} // namespace zem
