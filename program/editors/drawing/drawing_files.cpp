// The drawing editor's files: opening a drawing file, saving under a name (the drawing file
// with the puzzle file beside it), and loading a drawing.
#include "editors/drawing/drawing_window.h"

#include "chrome/file_dialogs.h"
#include "chrome/messages.h"
#include "chrome/placement.h"
#include "editors/drawing/tool_windows.h"
#include "pictures/picture_import.h"
#include "puzzle/drawing_file.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "solving/clue_derivation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

#include <algorithm>

namespace zem {

namespace {

// The open and save dialogs list only .mo3 files, under the application title.
QString drawingFilter() { return APPLICATION_TITLE + QStringLiteral(" (*.mo3)"); }

QString kLoseDrawing() { return QCoreApplication::translate("DrawingEditor", "新しいパズルを開くと、現在編集中のパズルは失われます。"); }
QString kBadFile() { return QCoreApplication::translate("DrawingEditor", "不正なファイルです。"); }

} // namespace

// acceptDrops is restored to its earlier value rather than simply turned back on.
QString DrawingWindow::chooseFileWithoutDrops(FileDialogKind kind, const QString& title, const QString& initial,
                                              const QString& filter)
{
    // No dropped file may start opening while the dialog is up.
    const bool accepting = acceptDrops();
    setAcceptDrops(false);
    const QString path = chooseFile(this, kind, title, initial, filter);
    setAcceptDrops(accepting);
    return path;
}

void DrawingWindow::cmdOpen()
{
    // An unchanged drawing is replaced without asking.
    if (changed_ && Ask(kLoseDrawing(), MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    const QString initial = settings().readText(Setting::FileMouse, DefaultMouseFile());
    const QString path = chooseFileWithoutDrops(FileDialogKind::Open, QCoreApplication::translate("DrawingEditor", "パズルを開く"), initial, drawingFilter());
    if (path.isEmpty())
        return;
    // The chosen path is stored even if loading then fails, so the next dialog starts there.
    settings().writeText(Setting::FileMouse, path);
    // Drawing files are loaded, importable pictures are imported, and anything else is refused
    // with a warning.
    if (isDrawingPath(path)) {
        loadDrawing(path);
        return;
    }
    if (isImportablePath(path)) {
        if (importPicture(loadPictureFile(path), QCoreApplication::translate("DrawingEditor", "画像の読み込み")))
            puzzle().puzzlePath.clear(); // an imported picture has no file yet
        return;
    }
    ShowWarning(QCoreApplication::translate("DrawingEditor", "読み込み可能なフォーマットでありません。"));
}

bool DrawingWindow::loadDrawing(const QString& path)
{
    DrawingFileData d;
    // A file that cannot be read leaves the editor unchanged.
    if (!ReadDrawing(path, d))
        return false;
    if (!d.sizeValid()) {
        ShowError(kBadFile());
        return false;
    }
    // The layout is checked before anything changes, so a drawing that cannot be shown leaves
    // the editor as it was (ScreenFit's warning has been shown).
    if (!screenFit(d.width, d.height, 20, chrome::workArea()).ok) {
        applyScreenFit(d.width, d.height, 20);
        return false;
    }
    // The cell data is copied whole into the picture buffers.
    std::copy(d.mono.begin(), d.mono.end(), picture_.monoData());
    std::copy(d.color.begin(), d.color.end(), picture_.colorData());
    PuzzleModel& m = puzzle();
    m.hintComment = d.hintComment;
    m.answerComment = d.answerComment;
    m.authorName = d.authorName;
    m.contestPass = d.contestPass;
    m.authorIsMaker = d.makerFlag;
    m.level = d.level;
    m.contestExpiry = d.contestExpiry;
    m.puzzlePath = path;
    differing_.clear();
    // A loaded drawing always opens at cell size 20.
    cellSize_ = 20;
    applyScreenFit(d.width, d.height, 20);
    // In colour mode, the colour mode setup runs again for the loaded picture.
    if (colourMode_)
        enterColourMode();
    setTitleText(editorTitle(m.hintComment, colourMode_));
    Repaint();
    showSatellites();
    activateWindow();
    // The snapshot makes the loaded picture the starting point for tool undo.
    toolUndo_.snapshot(picture_, QCoreApplication::translate("DrawingEditor", "ツール作業"));
    // changed_ is cleared last, after every step above.
    changed_ = false;
    return true;
}

bool DrawingWindow::save(bool askName)
{
    PuzzleModel& m = puzzle();
    QString path = m.puzzlePath;
    if (askName || path.isEmpty()) {
        // When savePathForTest_ is set, it takes the place of the file dialog.
        if (!savePathForTest_.isEmpty()) {
            path = savePathForTest_;
        } else {
            QString initial = path;
            if (initial.isEmpty()) {
                const QString last = settings().readText(Setting::FileMouseSave, DefaultMouseSaveFile());
                // With no path yet, the dialog proposes 新しいパズル.mo3 in the folder of the last save.
                initial = QFileInfo(last).dir().filePath(QCoreApplication::translate("DrawingEditor", "新しいパズル.mo3"));
            }
            path = chooseFileWithoutDrops(FileDialogKind::Save, QCoreApplication::translate("DrawingEditor", "名前を付けてパズルの保存"), initial,
                                          drawingFilter());
        }
        if (path.isEmpty())
            return false;
        // A name typed without an extension is a drawing file.
        path = withDefaultExtension(path, QStringLiteral("mo3"));
        // A name that is still not a drawing path, such as one with another extension, is refused.
        if (!isDrawingPath(path)) {
            ShowError(kBadFile());
            return false;
        }
        settings().writeText(Setting::FileMouseSave, path);
    }
    // The wait cursor is restored on both the failure path and the success path below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The drawing first: it is what the editor opens again.
    DrawingFileData d;
    d.width = picture_.width();
    d.height = picture_.height();
    std::copy(picture_.monoData(), picture_.monoData() + DrawingPicture::kCells, d.mono.begin());
    std::copy(picture_.colorData(), picture_.colorData() + DrawingPicture::kCells, d.color.begin());
    d.hintComment = m.hintComment;
    d.answerComment = m.answerComment;
    d.authorName = m.authorName;
    d.contestPass = m.contestPass;
    d.makerFlag = -1;
    d.level = m.level;
    d.contestExpiry = m.contestExpiry;
    // If the drawing cannot be written, no puzzle file is written and puzzlePath keeps its old
    // value.
    if (!WriteDrawing(d, path)) {
        QApplication::restoreOverrideCursor();
        return false;
    }
    // The clues of the picture, then a new puzzle file beside the drawing.
    const DerivedClues clues = deriveClues(picture_.monoData(), picture_.width(), picture_.height());
    m.width = clues.width;
    m.height = clues.height;
    m.rowClueDepth = clues.rowClueDepth;
    m.columnClueDepth = clues.columnClueDepth;
    m.rowClues = clues.rowClues;
    m.columnClues = clues.columnClues;
    m.cellGrid.assign(m.gridSize(), 0);
    m.solutionGrid.assign(m.gridSize(), 0);
    m.rowClueMarks.assign(size_t(m.height) * m.rowClueDepth, 0);
    m.columnClueMarks.assign(size_t(m.columnClueDepth) * m.width, 0);
    m.ClearHallOfFame();
    m.elapsedTime = 0;
    m.finishedView = false;
    PuzzleWriteArgs args;
    args.isNew = true;
    args.cells = GridRef(picture_.monoData(), DrawingPicture::kStride);
    args.solution = GridRef(picture_.colorData(), DrawingPicture::kStride);
    args.level = m.level;
    args.authorIsMaker = m.authorIsMaker;
    args.startTick = TickCount();
    args.playerNumber = -1;
    // The puzzle file takes the drawing's name with its last three characters replaced, so cat.mo3
    // becomes cat.pz3.
    const QString puzzlePath = path.left(path.size() - 3) + QStringLiteral("pz3");
    const bool ok = WritePuzzle(puzzlePath, args);
    QApplication::restoreOverrideCursor();
    m.puzzlePath = path; // the drawing file is written either way
    if (!ok)
        return false;
    // changed_ is cleared only when both files were written.
    changed_ = false;
    if (editState_ == 0)
        setTitleText(editorTitle(m.hintComment, colourMode_));
    return true;
}

} // namespace zem
