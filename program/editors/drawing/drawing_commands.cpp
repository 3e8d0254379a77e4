// The drawing editor's commands: menus 5 ... 7 and leaving the window.
#include "editors/drawing/drawing_window.h"

#include "chrome/messages.h"
#include "chrome/placement.h"
#include "companions/mini_view.h"
#include "editors/drawing/size_and_comment.h"
#include "editors/drawing/tool_windows.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "solving/clue_derivation.h"
#include "solving/verification.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QCoreApplication>

namespace zem {

DrawingMenuState DrawingWindow::menuState() const
{
    // Collects everything the menu rules need into one snapshot, read fresh on each refresh.
    DrawingMenuState s;
    s.editState = editState_;
    s.verifying = verifying_;
    s.solverRunning = running_ != nullptr;
    s.colourMode = colourMode_;
    s.gridTooLarge = gridTooLarge_;
    s.rolledUp = pblnMacMode();
    s.drawingChanged = changed_;
    // The clipboard may be null, and then no bitmap is reported.
    const QMimeData* mime = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->mimeData() : nullptr;
    s.clipboardHasBitmap = mime && mime->hasImage();
    s.toolUndoAvailable = toolUndo_.available();
    s.cellSize = cellSize_;
    s.width = picture_.width();
    s.height = picture_.height();
    s.workArea = chrome::workArea();
    s.useContradiction = useContradiction_;
    s.miniShown = mini_ && mini_->isVisible();
    s.toolBoxShown = toolBoxShown_ && toolBox_ && toolBox_->isVisible();
    return s;
}

void DrawingWindow::SetMenuEnabled()
{
    MenuTable& t = menuTable();
    // The rules set the table from the snapshot; the tool undo item's caption is then taken from
    // the undo history.
    applyDrawingMenuRules(t, menuState());
    t[DrawCmd::ToolUndo].caption = toolUndo_.caption();
}

void DrawingWindow::runCommand(int index)
{
    // Miniature view commands skip the enabled check and the switch; the menu is refreshed after
    // them.
    if (index >= MiniCmd::Bigger && index <= MiniCmd::Export) {
        runMiniCommand(index);
        SetMenuEnabled();
        return;
    }
    // Refreshing first lets the enabled check below see the current state, for example after the
    // clipboard has changed.
    SetMenuEnabled();
    // Commands from DrawCmd::Cut onward skip this check and go straight to the switch.
    if (index < DrawCmd::Cut && !menuTable().isEnabled(index))
        return;
    switch (index) {
    // In colour mode, New clears the colours instead of the picture.
    case DrawCmd::New: colourMode_ ? cmdClearColours() : cmdNew(); break;
    case DrawCmd::Open: cmdOpen(); break;
    case DrawCmd::ImportPicture: cmdImportPicture(); break;
    case DrawCmd::PastePicture: cmdPastePicture(); break;
    // Save asks for a name only when the puzzle has no path yet.
    case DrawCmd::Save: save(puzzle().puzzlePath.isEmpty()); break;
    case DrawCmd::SaveAs: save(true); break;
    case DrawCmd::ReturnToMenu:
        // A cancelled save question, or a save that did not finish, keeps the editor open.
        if (!leaveCheck())
            return;
        if (Ask(QCoreApplication::translate("DrawingEditor", "メインメニューへ戻ります。"), MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
            return;
        puzzle().appMode = AppModes::PlayWindow;
        leaving_ = true;
        hideSatellites();
        StopAllSound();
        // The play window is back before this one closes, so the program always has a window.
        if (returnToMainMenu)
            returnToMainMenu();
        close();
        break;
    case DrawCmd::Exit: quitProgram(); break;
    case DrawCmd::Size: cmdSize(); break;
    case DrawCmd::MonoMode: leaveColourMode(); break;
    case DrawCmd::ColourMode: enterColourMode(); break;
    case DrawCmd::Overlay: cmdOverlay(false); break;
    case DrawCmd::Invert: cmdInvert(); break;
    case DrawCmd::ZoomIn: cmdZoom(true); break;
    case DrawCmd::ZoomOut: cmdZoom(false); break;
    case DrawCmd::Comment: cmdComment(); break;
    case DrawCmd::Information: cmdInformation(); break;
    case DrawCmd::VerifyStart: startVerification(); break;
    case DrawCmd::VerifyStop:
        // VerificationRunning ends at once; the run itself ends at its next check.
        stopRequested_ = true;
        verifying_ = false;
        if (running_)
            running_->requestStop();
        break;
    case DrawCmd::UseContradiction:
        // The new choice is stored in the settings at once.
        useContradiction_ = !useContradiction_;
        settings().writeTruth(Setting::MouseHairi, useContradiction_);
        break;
    case DrawCmd::MiniView: {
        // The toggle follows the view's actual visibility, not the stored setting, and then stores
        // the new choice.
        const bool shown = !(mini_ && mini_->isVisible());
        settings().writeTruth(Setting::MenuMini, shown);
        if (shown)
            showMiniView();
        else if (mini_)
            mini_->hide();
        break;
    }
    case DrawCmd::ToolBox: toggleToolBox(); break;
    case DrawCmd::ToolUndo: cmdToolUndo(); break;
    // Any other index that got this far reports that the command is not available.
    default: notAvailableYet(index); break;
    }
    // The menu is refreshed again so the items reflect the command's effects.
    SetMenuEnabled();
}

void DrawingWindow::notAvailableYet(int index)
{
    QString name = menuTable()[index].caption;
    // Strips a mnemonic such as (&S) and an ellipsis from the caption, so 'サイズ(&S)...' becomes
    // 'サイズ'.
    name.remove(QRegularExpression(QStringLiteral("\\(&.\\)|\\.\\.\\.")));
    ShowInfo(QCoreApplication::translate("DrawingEditor", "「%1」は、この版ではまだ使えません。\r今後の版で使えるようになります。")
                 .arg(name));
}

// ---------------------------------------------------------------------------------------------
// Leaving

bool DrawingWindow::leaveCheck()
{
    // A running verification blocks leaving outright.
    if (busy()) {
        ShowWarning(QCoreApplication::translate("DrawingEditor", "パズル検証中は終了できません。\r「パズル検証の停止」をしてから終了してください。"));
        return false;
    }
    if (!changed_)
        return true;
    const int answer = Ask(QCoreApplication::translate("DrawingEditor", "パズルは変更されています。\r\r変更を保存しますか？"),
                           MsgStyle::YesNoCancel | MsgStyle::IconExclamation);
    if (answer == MsgResult::Cancel)
        return false;
    // Yes saves, asking for a name when there is no path. A failed or cancelled save leaves
    // changed_ set, so leaving is refused.
    if (answer == MsgResult::Yes) {
        save(puzzle().puzzlePath.isEmpty());
        return !changed_;
    }
    // No leaves without saving.
    return true;
}

void DrawingWindow::quitProgram()
{
    if (!leaveCheck())
        return;
    // confirmExit is an optional hook; when set, it can still cancel the quit after the change
    // check has passed.
    if (confirmExit && !confirmExit())
        return;
    leaving_ = true;
    hideSatellites();
    close();
}

// ---------------------------------------------------------------------------------------------
// Picture commands

void DrawingWindow::cmdNew()
{
    // An unchanged drawing is cleared without asking.
    if (changed_ && Ask(QCoreApplication::translate("DrawingEditor", "新しいパズルを作成します。"), MsgStyle::OkCancel | MsgStyle::IconExclamation) !=
                        MsgResult::Ok)
        return;
    // The old picture's undo step is dropped so the new picture cannot be undone into it.
    toolUndo_.makeUnavailable();
    picture_.clear();
    changed_ = false;
    differing_.clear();
    PuzzleModel& m = puzzle();
    m.hintComment.clear();
    m.answerComment.clear();
    m.authorName.clear();
    m.contestPass.clear();
    m.puzzlePath.clear();
    m.level = 0;
    m.contestExpiry = 0;
    // authorIsMaker goes back to -1, the same value save writes as the drawing's maker flag.
    m.authorIsMaker = -1;
    setTitleText(DefaultEditorTitle());
    Repaint();
}

void DrawingWindow::cmdSize()
{
    const DrawingSizeChoice choice = askDrawingSize(this, true);
    // Nothing happens on cancel or when the chosen size equals the current one.
    if (!choice.confirmed || (choice.width == picture_.width() && choice.height == picture_.height()))
        return;
    differing_.clear();
    // applyScreenFit lays the window out for the new size at cell size 20. Only when it succeeds
    // is the drawing marked changed and the satellites shown again.
    if (applyScreenFit(choice.width, choice.height, 20)) {
        changed_ = true;
        // An open miniature view is closed and reopened at the new size.
        if (mini_ && mini_->isVisible()) {
            mini_->hide();
            showMiniView();
        }
        showSatellites();
    }
}

void DrawingWindow::cmdInvert()
{
    bindEngine();
    cRev();
    differing_.clear();
    changed_ = true;
    Repaint();
}

void DrawingWindow::cmdZoom(bool in)
{
    // cellSize_ takes the new value before the fit and goes back to the old one if the layout
    // fails, so a refused zoom leaves the cell size unchanged.
    const int next = in ? drawingZoomIn(cellSize_) : drawingZoomOut(cellSize_);
    const int before = cellSize_;
    cellSize_ = next;
    if (!applyScreenFit(picture_.width(), picture_.height(), next))
        cellSize_ = before;
    // The tool box follows the window's new geometry.
    if (toolBox_ && toolBox_->isVisible())
        toolBox_->placeBeside(geometry());
}

void DrawingWindow::cmdComment()
{
    PuzzleModel& m = puzzle();
    // The comment fields are copied before the dialog so that only a real edit marks the drawing
    // changed and renews the title.
    const QString hint = m.hintComment, answer = m.answerComment, author = m.authorName;
    const int level = m.level;
    editDrawingComment(this);
    if (m.hintComment != hint || m.answerComment != answer || m.authorName != author || m.level != level) {
        changed_ = true;
        setTitleText(editorTitle(m.hintComment, colourMode_));
    }
}

void DrawingWindow::cmdInformation()
{
    ShowTitled(drawingInformationText(picture_), QCoreApplication::translate("DrawingEditor", "パズルの情報"), MsgStyle::IconInformation);
}

void DrawingWindow::cmdToolUndo()
{
    // Ignored in Mac mode, or when the undo history has nothing to restore.
    if (pblnMacMode() || !toolUndo_.undo(picture_))
        return;
    differing_.clear();
    Repaint();
}

void DrawingWindow::toggleToolBox()
{
    // The new state is the opposite of what is visible now, and it is stored in the settings.
    toolBoxShown_ = !(toolBox_ && toolBox_->isVisible());
    settings().writeTruth(Setting::MenuTool, toolBoxShown_);
    if (toolBoxShown_) {
        showSatellites();
    } else if (toolBox_) {
        toolBox_->hide();
        // Hiding the tool box also returns to the pen and the default title.
        chooseTool(DrawingTool::Pen);
        setTitleText(DefaultEditorTitle());
    }
}

// ---------------------------------------------------------------------------------------------
// Colour mode

void DrawingWindow::enterColourMode()
{
    colourMode_ = true;
    differing_.clear();
    // The palette is created on entry when none exists; leaveColourMode deletes it.
    if (!palette_) {
        palette_ = new DrawingPalette(this, buttonColors_);
        palette_->setFocusOwner(this);
        // The connection is queued, so leaving colour mode, which closes and deletes the palette,
        // runs after the palette's own signal has returned.
        connect(palette_, &DrawingPalette::closedByUser, this, [this] { runCommand(DrawCmd::MonoMode); },
                Qt::QueuedConnection);
        palette_->readColours();
        palette_->placeBeside(geometry());
    }
    // Colours are seeded from the mono picture on every entry.
    picture_.seedColorsFromMono();
    // Range tools are not kept in colour mode; the pen is chosen instead.
    if (isRangeTool(tool_))
        tool_ = DrawingTool::Pen;
    resetTitle();
    if (toolBox_)
        toolBox_->update();
    showSatellites();
    Repaint();
    activateWindow();
}

void DrawingWindow::leaveColourMode()
{
    if (palette_) {
        // Colours are written back before the palette goes, so the next palette can read them.
        palette_->writeColours();
        palette_->close();
        palette_->deleteLater();
        palette_ = nullptr;
    }
    // Leaving colour mode replaces the eyedropper with the pen.
    if (tool_ == DrawingTool::Eyedropper)
        tool_ = DrawingTool::Pen;
    colourMode_ = false;
    resetTitle();
    if (toolBox_)
        toolBox_->update();
    Repaint();
}

void DrawingWindow::cmdOverlay(bool fromClear)
{
    if (pblnMacMode())
        return;
    // fromClear skips the question because cmdClearColours has already asked.
    if (!fromClear && Ask(QCoreApplication::translate("DrawingEditor", "通常モードの黒マスの位置を現在の左ボタンの色にします。"),
                          MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    // The left button's colour, slot 0, is applied to the mono black cells. The drawing is marked
    // changed only if overlay reports a change.
    if (picture_.overlay(int16_t(buttonColors_.slot[0]), fromClear))
        changed_ = true;
    Repaint();
}

void DrawingWindow::cmdClearColours()
{
    if (Ask(QCoreApplication::translate("DrawingEditor", "カラーモードを初期の状態にします。\r\n通常モードの図形が左ボタンの色になります。"),
            MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    cmdOverlay(true);
}

} // namespace zem
