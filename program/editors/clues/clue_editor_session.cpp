#include "editors/clues/clue_editor_session.h"

#include "chrome/messages.h"
#include "play/menu_table.h"
#include "puzzle/file_error.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include <QCoreApplication>

namespace zem {

ClueShape ClueEditorSession::shape() const
{
    return {model_.width, model_.height, model_.rowClueDepth, model_.columnClueDepth};
}

void ClueEditorSession::open(const PuzzleSize& size)
{
    model_.colourPuzzle = false;
    model_.Allocate(size.width, size.height, size.rowClueDepth, size.columnClueDepth);
    model_.authorName.clear();
    keptSolution_.clear();
    editorFile_.clear();
}

void ClueEditorSession::laidOut()
{
    position_ = {};
    cluesChanged_ = false;
    layoutReady_ = true;
}

QString ClueEditorSession::entryText() const
{
    return EntryTextForLine(LineClues(model_, position_.side, position_.line));
}

EntryStep ClueEditorSession::step(const QString& text, bool forward)
{
    EntryStep s;
    s.from = position_;
    s.to = position_;
    const bool hasText = !text.isEmpty();
    if (hasText) {
        const CommitOutcome c = CommitEntry(model_, position_.side, position_.line, text);
        if (c.changed)
            cluesChanged_ = true;
        if (c.error) {
            s.inputError = true;
            return s;
        }
    }
    // A commit remembers its text before moving (so "-" with text sounds STORE); a move with an
    // empty box reads what the last commit left before forgetting it.
    const bool storeOnBack = hasText || lastEntryNonEmpty_;
    lastEntryNonEmpty_ = hasText;
    const MoveResult m = forward ? MoveForward(position_, model_.width, model_.height, hasText)
                                 : MoveBack(position_, model_.width, model_.height, storeOnBack);
    position_ = m.to;
    s.to = m.to;
    s.sound = m.sound;
    return s;
}

EntryStep ClueEditorSession::enter(const QString& text) { return step(text, true); }
EntryStep ClueEditorSession::back(const QString& text) { return step(text, false); }

bool ClueEditorSession::insertDeleteAvailable() const
{
    return InsertDeleteAvailable(layoutReady_, position_.line, SideLineCount(model_, position_.side));
}

void ClueEditorSession::insertLine()
{
    InsertLine(model_, position_.side, position_.line);
    cluesChanged_ = true;
}

void ClueEditorSession::deleteLine()
{
    DeleteLine(model_, position_.side, position_.line);
    cluesChanged_ = true;
}

void ClueEditorSession::startNew()
{
    editorFile_.clear();
    model_.Allocate(model_.width, model_.height, model_.rowClueDepth, model_.columnClueDepth);
    keptSolution_.clear();
    model_.colourPuzzle = false;
    position_ = {};
    cluesChanged_ = false;
}

void ClueEditorSession::resize(const PuzzleSize& size)
{
    const int oldWidth = model_.width;
    const int oldHeight = model_.height;
    CarryCluesToSize(model_, size.width, size.height, size.rowClueDepth, size.columnClueDepth);
    // The colour picture follows the new shape, so that a later save writes a whole picture.
    if (!keptSolution_.empty())
        keptSolution_ = ResizePicture(keptSolution_, oldWidth, oldHeight, size.width, size.height);
    cluesChanged_ = true;
}

void ClueEditorSession::adoptRead(PuzzleModel&& read, const QString& path)
{
    PuzzleModel& m = model_;
    m.width = read.width;
    m.height = read.height;
    m.rowClueDepth = read.rowClueDepth;
    m.columnClueDepth = read.columnClueDepth;
    m.rowClues = std::move(read.rowClues);
    m.columnClues = std::move(read.columnClues);
    // Progress is not edited here: empty cells and marks at the new shape.
    m.cellGrid.assign(m.gridSize(), 0);
    m.solutionGrid.assign(m.gridSize(), 0);
    m.rowClueMarks.assign(size_t(m.height) * m.rowClueDepth, 0);
    m.columnClueMarks.assign(size_t(m.columnClueDepth) * m.width, 0);
    m.rowLineFlags.clear();
    m.columnLineFlags.clear();
    m.solvedByMask = read.solvedByMask;
    m.clearedFlag = read.clearedFlag;
    m.hintUsedFlag = read.hintUsedFlag;
    m.hallOfFame = read.hallOfFame;
    m.hintComment = read.hintComment;
    m.answerComment = read.answerComment;
    m.authorName = read.authorName;
    m.contestPass = read.contestPass;
    m.level = read.level;
    m.contestExpiry = read.contestExpiry;
    m.clueTotal = m.ClueTotal();
    m.colourPuzzle = read.ComputeColourPuzzle();
    keptSolution_ = m.colourPuzzle ? std::move(read.solutionGrid) : std::vector<int16_t>{};
    editorFile_ = path;
    m.puzzlePath = path;
    cluesChanged_ = false;
}

PuzzleWriteArgs ClueEditorSession::saveArgs() const
{
    PuzzleWriteArgs a;
    a.isNew = true;
    const bool keep = model_.colourPuzzle && keptSolution_.size() == model_.gridSize();
    a.solution = keep ? GridRef(keptSolution_) : GridRef();
    a.level = model_.level;
    a.authorIsMaker = 0;
    a.playerNumber = -1;
    return a;
}

void ClueEditorSession::saved(const QString& path)
{
    cluesChanged_ = false;
    editorFile_ = path;
    model_.puzzlePath = path;
}

void ClueEditorSession::applyMenuRules(MenuTable& t) const
{
    const bool lines = insertDeleteAvailable();
    for (int e : {ClueCmd::New, ClueCmd::Open, ClueCmd::ReturnToMenu, ClueCmd::Exit})
        t.setEnabled(e, true);
    for (int e : {ClueCmd::Save, ClueCmd::SizeChange, ClueCmd::Comment})
        t.setEnabled(e, layoutReady_);
    for (int e : {ClueCmd::Insert, ClueCmd::Delete, ClueCmd::PopupInsert, ClueCmd::PopupDelete})
        t.setEnabled(e, lines);
}

bool ReadForEditing(const QString& path, PuzzleModel& out)
{
    if (FileKindOfPath(path) != u"pz3") {
        ShowError(QCoreApplication::translate("ClueEditor", "対応したパズルフォーマットではありません。"));
        return false;
    }
    QByteArray bytes;
    const FileError error = ReadWholeFile(path, MAX_PUZZLE_FILE_BYTES, bytes);
    if (error.failed()) {
        FileErrorReport(error);
        return false;
    }
    PuzzleParseOptions options;
    options.requireMatchingSums = false;
    options.widenTenColumns = false;
    switch (ParsePuzzle(bytes, out, options)) {
    case PuzzleParse::Ok:
    case PuzzleParse::SumMismatch: break;
    case PuzzleParse::WrongKind: FileErrorReport(FileErrorNumber::WrongKind); return false;
    case PuzzleParse::Truncated: FileErrorReport(FileErrorNumber::PastEnd); return false;
    case PuzzleParse::BadDimensions: ShowError(QCoreApplication::translate("ClueEditor", "不正なファイルです。")); return false;
    }
    if (!EditableDimensions(out.width, out.height, out.rowClueDepth, out.columnClueDepth)) {
        ShowError(QCoreApplication::translate("ClueEditor", "不正なファイルです。"));
        return false;
    }
    return true;
}

} // namespace zem
