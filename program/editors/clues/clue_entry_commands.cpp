#include "editors/clues/clue_entry_window.h"

#include "chrome/messages.h"
#include "chrome/placement.h"
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"
#include "play/popup_menu.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QCoreApplication>

namespace zem {

namespace {
QString fileFilter() { return APPLICATION_TITLE + QStringLiteral("(*.pz3)"); }

// The one local .pz3 file a drag may bring, or an empty string.
QString droppablePath(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    if (FileKindOfPath(path) != u"pz3" || !QFileInfo(path).isFile())
        return {};
    return path;
}
} // namespace

QString ChoosePuzzleToOpen(QWidget* owner, const QString& initial)
{
    return QFileDialog::getOpenFileName(owner, QCoreApplication::translate("ClueEditor", "パズルを開く"), initial, fileFilter());
}

QString ChoosePuzzleToSave(QWidget* owner, const QString& initial)
{
    QFileDialog dialog(owner, QCoreApplication::translate("ClueEditor", "パズルの保存"), FolderOfPath(initial), fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pz3"));
    dialog.selectFile(FileNameOfPath(initial));
    chrome::ModalDialogScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// ---------------------------------------------------------------------------------- commands

void ClueEntryWindow::cmdNew()
{
    if (session_.cluesChanged() &&
        Ask(QCoreApplication::translate("ClueEditor", "新しいパズルを入力します。"), MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    session_.startNew();
    goToLine();
}

void ClueEntryWindow::cmdInsert()
{
    const int answer = Ask(InsertQuestion(session_.position()), MsgStyle::OkCancel | MsgStyle::IconExclamation);
    if (answer == MsgResult::Ok) {
        session_.insertLine();
        goToLine();
    }
    text1_->setFocus();
}

void ClueEntryWindow::cmdDelete()
{
    const int answer = Ask(DeleteQuestion(session_.position()), MsgStyle::OkCancel | MsgStyle::IconExclamation);
    if (answer == MsgResult::Ok) {
        session_.deleteLine();
        goToLine();
    }
    text1_->setFocus();
}

void ClueEntryWindow::cmdComment()
{
    const PuzzleModel& m = puzzle();
    const CommentValues before = CommentValuesOf(m);
    RunCommentDialog(this);
    if (!(CommentValuesOf(m) == before))
        session_.setCluesChanged(true);
}

void ClueEntryWindow::cmdSizeChange()
{
    const PuzzleModel& m = puzzle();
    const PuzzleSize before{m.width, m.height, m.rowClueDepth, m.columnClueDepth};
    const SizeDialogResult r = RunSizeDialog(SizeForm::WithClueDepths, true, this);
    if (!r.confirmed || r.size == before)
        return;
    const auto s = fitCellSize(ShapeOf(r.size));
    if (!s)
        return;
    session_.resize(r.size);
    applyLayout(*s);
    session_.setCluesChanged(true);
}

bool ClueEntryWindow::readAndLayout(const QString& path)
{
    PuzzleModel read;
    if (!ReadForEditing(path, read))
        return false;
    const auto s = fitCellSize({read.width, read.height, read.rowClueDepth, read.columnClueDepth});
    if (!s)
        return false;
    session_.adoptRead(std::move(read), path);
    applyLayout(*s);
    return true;
}

void ClueEntryWindow::cmdOpen()
{
    if (session_.cluesChanged() &&
        Ask(QCoreApplication::translate("ClueEditor", "新しいパズルを開くと、現在編集中のパズルは失われます。"),
            MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    setAcceptDrops(false);
    const QString initial = settings().readText(Setting::FilePreNum, PuzzleFolder() + QStringLiteral("/*.pz3"));
    const QString path = chooseOpenPath(this, initial);
    setAcceptDrops(true);
    if (path.isEmpty())
        return;
    settings().writeText(Setting::FilePreNum, path);
    readAndLayout(path);
}

bool ClueEntryWindow::save()
{
    if (!session_.layoutReady())
        return false;
    const PuzzleModel& m = puzzle();
    if (const auto question = TotalsQuestion(m.ClueTotal(), m.ColumnClueSum())) {
        if (Ask(*question, MsgStyle::YesNo | MsgStyle::IconQuestion) != MsgResult::Yes)
            return false;
    }
    setAcceptDrops(false);
    QString initial = session_.editorFile();
    if (initial.isEmpty()) {
        const QString last = settings().readText(Setting::FilePreNumSave);
        const QString folder = last.isEmpty() ? PuzzleFolder() + QLatin1Char('/') : FolderOfPath(last);
        initial = folder + QCoreApplication::translate("ClueEditor", "新しいパズル.pz3");
    }
    const QString path = chooseSavePath(this, initial);
    setAcceptDrops(true);
    if (path.isEmpty())
        return false;
    puzzle().puzzlePath = path;
    if (FileKindOfPath(path) != u"pz3") {
        ShowWarning(QCoreApplication::translate("ClueEditor", "拡張子は [pz3]でないといけません。"));
        return false;
    }
    settings().writeText(Setting::FilePreNumSave, path);
    if (!WritePuzzle(path, session_.saveArgs()))
        return false;
    session_.saved(path);
    return true;
}

bool ClueEntryWindow::leaveCheck()
{
    if (!session_.cluesChanged())
        return true;
    const int answer = Ask(QCoreApplication::translate("ClueEditor", "パズルは変更されています。\r\r変更を保存しますか？"),
                           MsgStyle::YesNoCancel | MsgStyle::IconExclamation);
    if (answer == MsgResult::Cancel)
        return false;
    if (answer == MsgResult::Yes) {
        save();
        return !session_.cluesChanged();
    }
    return true;
}

void ClueEntryWindow::cmdReturnToMenu()
{
    if (!leaveCheck())
        return;
    if (Ask(QCoreApplication::translate("ClueEditor", "メインメニューへ戻ります。"), MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    puzzle().appMode = AppModes::PlayWindow;
    leaving_ = true;
    close();
    if (host_.returnToMainMenu)
        host_.returnToMainMenu();
}

void ClueEntryWindow::cmdExit()
{
    if (!leaveCheck())
        return;
    writePosition();
    if (!host_.confirmExit || !host_.confirmExit(this))
        return; // the window stays (AppMode 2)
    leaving_ = true;
    close();
}

void ClueEntryWindow::closeButtonPressed() { runCommand(ClueCmd::Exit); }

void ClueEntryWindow::closeEvent(QCloseEvent* e)
{
    if (!leaving_) {
        // Alt+F4 from the window manager: the same as the exit command.
        e->ignore();
        QTimer::singleShot(0, this, [this] { runCommand(ClueCmd::Exit); });
        return;
    }
    writePosition();
    if (popup_)
        popup_->close();
    e->accept();
}

void ClueEntryWindow::writePosition()
{
    if (isVisible())
        settings().writeWindowPosition(WindowPosition::PreNum, pos());
}

// ---------------------------------------------------------------------------------- drops

void ClueEntryWindow::dragEnterEvent(QDragEnterEvent* e)
{
    if (!droppablePath(e->mimeData()).isEmpty()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void ClueEntryWindow::dragMoveEvent(QDragMoveEvent* e)
{
    if (!droppablePath(e->mimeData()).isEmpty()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void ClueEntryWindow::dropEvent(QDropEvent* e)
{
    const QString path = droppablePath(e->mimeData());
    if (path.isEmpty()) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // Never worked inside the drop: the timer does it.
    QTimer::singleShot(0, this, [this, path] { dropFile(path); });
}

void ClueEntryWindow::dropFile(const QString& path)
{
    if (!leaveCheck())
        return;
    setAcceptDrops(false);
    droppedPath_ = path;
    timer2_.start();
}

void ClueEntryWindow::openDropped()
{
    readAndLayout(droppedPath_);
    setAcceptDrops(true);
}

// ---------------------------------------------------------------------------------- opening

ClueEntryWindow* OpenClueEditor(const ClueEditorHost& host, const std::function<void()>& giveWay)
{
    const SizeDialogResult r = RunSizeDialog(SizeForm::WithClueDepths, false);
    if (!r.confirmed)
        return nullptr;
    const QRect work = chrome::workArea();
    if (!ClueEditorCellSize(ShapeOf(r.size), work.width(), work.height())) {
        ShowWarning(ScreenTooSmallText());
        return nullptr;
    }
    PuzzleModel& m = puzzle();
    m.width = r.size.width;
    m.height = r.size.height;
    m.rowClueDepth = r.size.rowClueDepth;
    m.columnClueDepth = r.size.columnClueDepth;
    m.appMode = AppModes::ClueEditor;
    if (giveWay)
        giveWay();
    auto* window = new ClueEntryWindow(r.size, host);
    window->show();
    window->raise();
    window->activateWindow();
    if (window->entryBox()->isVisible())
        window->entryBox()->setFocus();
    return window;
}

} // namespace zem

