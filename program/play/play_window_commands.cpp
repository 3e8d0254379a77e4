// Commands of the play window: opening, menus, keys and the menu commands.
#include "play/play_window.h"

#include "chrome/access_letter.h"
#include "chrome/messages.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "editors/clues/clue_launch.h"
#include "editors/drawing/drawing_launch.h"
#include "generator/generated_puzzle.h"
#include "generator/random_puzzle_dialog.h"
#include "language/language.h"
#include "menu/animated_menu_screen.h"
#include "options/options_command.h"
#include "pictures/finished_drawing.h"
#include "play/engine_pictures.h"
#include "play/help_window.h"
#include "play/menu_bar.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_controller.h"
#include "play/popup_menu.h"
#include "sets/puzzle_list_window.h"
#include "sets/puzzle_sets.h"
#include "play/status_bar.h"
#include "play/url_opener.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/set_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "printing/print_dialog.h"
#include "records/hall_of_fame.h"
#include "screens/splash_window.h"
#include "sets/set_english.h"
#include "sharing/export_command.h"
#include "sound/sound_settings_dialog.h"
#include "zemcore.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include "chrome/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

#include <new>

namespace zem {

namespace {

// The caption of a menu table entry with plainCaption applied, for the message naming a command.
// The index is not checked here; runCommand has already range-checked it before any caller reaches
// this.
QString commandName(int index) { return chrome::plainCaption(menuTable()[index].caption); }

} // namespace

// Any earlier pending path is replaced, and restarting the timer puts the open back by the full
// interval, so only the last request is opened.
void PlayWindow::setPendingOpenPath(const QString& path, int32_t setNumber)
{
    pendingOpenPath_ = path;
    pendingSetNumber_ = setNumber;
    openTimer_.start();
}

void PlayWindow::onPendingOpen()
{
    // Not inside a modal dialog's event loop: try again once it is closed.
    if (modalDialogOpen()) {
        // Restarting the timer polls again after each interval until no modal dialog is open; the
        // pending path and set number stay stored meanwhile.
        openTimer_.start();
        return;
    }
    // PuzzlePath is not touched here: ReadPuzzle sets it only when the file was read, so a
    // refused file never becomes the path the puzzle still on screen is saved to.
    const QString path = pendingOpenPath_.isEmpty() ? puzzle().puzzlePath : pendingOpenPath_;
    // The request is copied and cleared before the open runs, so a new request set while
    // openPuzzlePath works (its dialogs run event loops) is not wiped afterwards.
    const int32_t setNumber = pendingSetNumber_;
    pendingOpenPath_.clear();
    pendingSetNumber_ = 0;
    // With no pending path, the current PuzzlePath is opened again and the puzzle on screen is
    // reread.
    openPuzzlePath(path, setNumber);
}

// Drops are off while an open is already pending, so this refuses a second file in that window. A
// Cancel in the save question also returns false and opens nothing.
bool PlayWindow::dropFile(const QString& path)
{
    if (!acceptDrops() || !AcceptsDroppedFiles({path}))
        return false;
    if (!saveQuestion(true))
        return false;
    // Drops stay off until openPuzzlePath switches them back on, whether or not the file is read.
    setAcceptDrops(false);
    setPendingOpenPath(path);
    return true;
}

namespace {
// Gives one entry per URL, in order. A non-local URL gives an empty string, so AcceptsDroppedFiles
// sees every dragged item and not only the local files. There is no data or no URL list gives an
// empty list.
QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : QString());
    return paths;
}
} // namespace

void PlayWindow::dragEnterEvent(QDragEnterEvent* e)
{
    // Enter and move run the same test, so the copy cursor shows only over files the drop would
    // accept.
    if (AcceptsDroppedFiles(localPaths(e->mimeData()))) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void PlayWindow::dragMoveEvent(QDragMoveEvent* e)
{
    if (AcceptsDroppedFiles(localPaths(e->mimeData()))) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void PlayWindow::dropEvent(QDropEvent* e)
{
    // Only the first path is opened; the others pass the acceptance test but are then dropped.
    const QStringList paths = localPaths(e->mimeData());
    if (!AcceptsDroppedFiles(paths)) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // Nothing is opened inside the drop: the open timer does the work 200 ms later.
    const QString path = paths.first();
    // A zero-delay single shot runs dropFile after the drag-and-drop handling has returned, so its
    // save question does not run inside the drop.
    QTimer::singleShot(0, this, [this, path] { dropFile(path); });
}

bool PlayWindow::openPuzzlePath(const QString& path, int32_t setNumber)
{
    // When ReadPuzzle returns true, the play state is left as it was and only drops are switched
    // back on. The false result is what cmdStepInSet treats as a refused puzzle.
    if (ReadPuzzle(path, setNumber)) {
        setAcceptDrops(true);
        return false;
    }
    PuzzleModel& m = puzzle();
    // Play state is reset before StartPlay: the clock stops, the changed flag is cleared, the
    // clock panel shows zero and companions close. StartPlay then starts from a clean puzzle.
    playing_ = false;
    playClock_.stop();
    m.puzzleChanged = false;
    picStatus_->setPanel0(QStringLiteral("0'00"));
    loaded_ = true;
    services_->closeCompanions();
    setAcceptDrops(true);
    StartPlay();
    return true;
}

// ----------------------------------------------------------------------------------------
// Menus and commands

PlayMenuState PlayWindow::menuState() const
{
    // Snapshot of everything the menu rules read to decide which entries are enabled.
    // SetMenuEnabled builds a fresh one on each call, so the states follow the current puzzle and
    // services.
    const PuzzleModel& m = puzzle();
    PlayMenuState s;
    s.playing = playing_;
    s.finishedView = m.finishedView;
    s.puzzlePathSet = !m.puzzlePath.isEmpty();
    s.rolledUp = pblnMacMode();
    s.soundOn = chrome::Skin::instance().soundEnabled();
    s.cellSize = cellSize_;
    s.width = m.width;
    s.rowClueDepth = m.rowClueDepth;
    s.inSet = m.setPosition.inSet;
    s.setNumber = m.setPosition.currentNumber;
    s.setCount = m.setPosition.count;
    s.hintCommentEmpty = m.hintComment.isEmpty();
    s.hallOfFameHasEntries = m.HallOfFameHasEntries();
    s.miniViewOpen = services_->miniViewOpen();
    s.toolboxOpen = services_->toolboxOpen();
    s.mascotOpen = services_->mascotOpen();
    s.redClues = program().flags.redClues;
    // The bigger-zoom test needs a puzzle, so it is only made while playing; otherwise the field
    // keeps its default.
    if (playing_)
        s.biggerCellSize = zoomBiggerOffered(windowSizeInput());
    return s;
}

void PlayWindow::SetMenuEnabled()
{
    // Recomputes the enabled states of the current group's entries only. rollUpMemory_ also keeps
    // the entries the rolled-up window turned off, so callers set currentGroup_ first.
    rollUpMemory_.apply(menuTable(), currentGroup_, menuState());
}

void PlayWindow::ClearMenuOn()
{
    picMenu_->clearHover();
}

void PlayWindow::ShowMenu(int group)
{
    // Only one pop-up exists at a time. popup_ is a QPointer, so it reads null once a closed
    // pop-up has been deleted.
    if (popup_)
        popup_->close();
    currentGroup_ = group;
    SetMenuEnabled();
    auto* p = new PopupMenu(menuTable(), group, this);
    p->panelText = [this] { return panel1Text(); };
    p->setPanelText = [this](const QString& text) { setPanel1Text(text); };
    // Lets the pop-up ask which menu bar title is under a global pointer position. It returns -1
    // when the bar is hidden or the point lies outside it.
    p->titleAtGlobal = [this](const QPoint& global) {
        const QPoint local = picMenu_->mapFromGlobal(global);
        if (!picMenu_->isVisible() || !picMenu_->rect().contains(local))
            return -1;
        return menuTitleAt(local.x(), local.y());
    };
    // Queued, so the chosen command or the group switch runs after the pop-up has finished
    // handling the click or key.
    connect(p, &PopupMenu::entryChosen, this, &PlayWindow::runCommand, Qt::QueuedConnection);
    connect(p, &PopupMenu::switchGroup, this, &PlayWindow::ShowMenu, Qt::QueuedConnection);
    connect(p, &PopupMenu::closed, this, &PlayWindow::popupClosed);
    popup_ = p;
    // Groups 0 to 3 are the menu bar's titles and open under their title. Group 2, for example,
    // opens at x = 2 × kMenuTitlePitch + kEdge and y = kDrawTop in window coordinates.
    if (group <= 3) {
        picMenu_->setOpenGroup(group);
        p->popupAt(mapToGlobal(QPoint(kMenuTitlePitch * group + kEdge, kDrawTop)));
    } else {
        // A context menu: just right of and below the pointer.
        p->popupAt(QCursor::pos() + QPoint(1, 1));
    }
}

void PlayWindow::popupClosed(bool swallowAlt)
{
    // Clears the open title's highlight and tells the Alt tracker whether to swallow the next Alt
    // release. The window is then activated again so keys come back to it.
    picMenu_->setOpenGroup(-1);
    altKey_.popupClosed(swallowAlt);
    if (isVisible())
        activateWindow();
}

void PlayWindow::runCommand(int index)
{
    // Group and states are recomputed before the enabled check. The check therefore uses the state
    // now, not the one shown when the menu opened.
    currentGroup_ = MenuTable::groupOf(index);
    SetMenuEnabled();
    if (index < 0 || index >= MenuTable::kEntries || !menuTable().isEnabled(index))
        return;
    switch (index) {
    case Cmd::QuickStart: cmdQuickStart(); break;
    case Cmd::RandomPuzzle: cmdRandomPuzzle(); break;
    case Cmd::PuzzleList: cmdPuzzleList(); break;
    case Cmd::NextPuzzle: cmdStepInSet(1); break;
    case Cmd::PreviousPuzzle: cmdStepInSet(-1); break;
    case Cmd::Open: cmdOpen(); break;
    case Cmd::Save: cmdSave(); break;
    case Cmd::ReturnToMenu:
        // With the flag cleared, the close goes through the return question instead of skipping
        // it.
        skipReturnQuestion_ = false;
        close();
        break;
    case Cmd::Exit: requestExit(); break;
    case Cmd::Drawing: openDrawingEditor(this); break;
    case Cmd::ClueEntry: openClueEntryEditor(this); break;
    case Cmd::Bigger: ApplyZoom(true); break;
    case Cmd::Smaller: ApplyZoom(false); break;
    case Cmd::Comment: cmdComment(); break;
    case Cmd::HelpContents: openHelp(0); break;
    case Cmd::ProductPage: cmdProductPage(); break;
    case Cmd::SupportMail: cmdSupportMail(); break;
    case Cmd::Version: cmdVersion(); break;
    case Cmd::Undo: controller_->undo(); break;
    case Cmd::Redo: controller_->redo(); break;
    case Cmd::Restart: controller_->restart(); break;
    case Cmd::Hint: controller_->hint(); break;
    case Cmd::TempSave: controller_->tempSave(); break;
    case Cmd::TempRestore: controller_->tempRestore(); break;
    case Cmd::Print: PrintOpenPuzzle(this); break;
    case Cmd::Export: cmdExport(); break;
    case Cmd::ExportDrawing: ExportFinishedPuzzleAsDrawing(this); break;
    case Cmd::HallOfFame:
        ShowHallOfFame(startTick_, this);
        SetMenuEnabled(); // clearing the records changes what the menus offer
        break;
    case Cmd::Options: cmdOptions(); break;
    case Cmd::RedClues: controller_->toggleRedClues(); break;
    case Cmd::SoundSettings: RunSoundSettingsCommand(this, soundPhase()); break;
    default:
        // Indexes without a case of their own go to the services (companions); only an index they
        // do not handle gets the not-available message.
        if (!services_->companionCommand(index))
            notAvailableYet(index);
        break;
    }
}

void PlayWindow::runStrokeStep(bool redo)
{
    // Stroke steps borrow the Undo or Redo entry's group and enabled flag, so Ctrl+Z and Ctrl+Y
    // are refused exactly when Backspace or Ctrl+W would be.
    const int command = redo ? Cmd::Redo : Cmd::Undo;
    // The same menu rules and enabled flag as the one-cell command.
    currentGroup_ = MenuTable::groupOf(command);
    SetMenuEnabled();
    if (!menuTable().isEnabled(command))
        return;
    if (redo)
        controller_->redoStroke();
    else
        controller_->undoStroke();
}

void PlayWindow::cmdOptions()
{
    // The options dialog reaches the window only through these callbacks: the clock, repainting,
    // CrossBeam, rechecking lines and the sound phase.
    OptionsHost host;
    host.clockRunning = [this] { return playClock_.isActive(); };
    host.setClockRunning = [this](bool run) {
        if (run)
            playClock_.start();
        else
            playClock_.stop();
    };
    host.repaintPlayArea = [this] { Repaint(); };
    host.setCrossBeam = [this](bool on) { setCrossBeam(on); };
    // Rechecking the lines only makes sense with a puzzle in play; otherwise nothing happens.
    host.recheckAllLines = [this] {
        if (playing_) {
            controller_->autoCheckSwitchedOn();
            Repaint();
        }
    };
    host.soundPhase = [this] { return soundPhase(); };
    RunOptionsCommand(this, host);
    SetMenuEnabled(); // sound on or off changes what the menus offer
}

void PlayWindow::notAvailableYet(int index)
{
    ShowInfo(QCoreApplication::translate("Play", "「%1」は、この版ではまだ使えません。\r今後の版で使えるようになります。")
                 .arg(commandName(index)));
}

bool PlayWindow::saveQuestion(bool changedText)
{
    const PuzzleModel& m = puzzle();
    // No question when nothing changed or in a finished view. With changedText, there is also no
    // question when no puzzle is loaded. Only Cancel returns false.
    if (!m.puzzleChanged || m.finishedView || (changedText && !loaded_))
        return true;
    const QString text = changedText
                             ? QCoreApplication::translate("Play", "パズルは変更されています。\r\r変更を保存しますか？")
                             : QCoreApplication::translate("Play", "現在のパズルを保存します。");
    const int answer = Ask(text, MsgStyle::YesNoCancel | MsgStyle::IconExclamation);
    if (answer == MsgResult::Cancel)
        return false;
    // The save goes through runCommand, so the Save entry's enabled state applies. Its result is
    // not checked: Yes returns true even if writing failed.
    if (answer == MsgResult::Yes)
        runCommand(Cmd::Save);
    return true;
}

void PlayWindow::cmdOpen()
{
    if (!saveQuestion(true))
        return;
    // Drops are off while the file dialog is open, so a drop cannot start a second open meanwhile.
    setAcceptDrops(false);
    // The user's folder, where the puzzle sets' folder is and the editors save by default.
    QDir().mkpath(PuzzleFolder());
    const QString chosen =
        chooseFile(this, FileDialogKind::Open, QCoreApplication::translate("Play", "パズルを開く"), UserFolder(),
                   APPLICATION_TITLE + QStringLiteral("(*.pz3; *.ps3) (*.pz3 *.ps3);;") +
                       QCoreApplication::translate("Play", "他の形式のパズル(*.non; *.xml) (*.non *.xml)"));
    setAcceptDrops(true);
    if (chosen.isEmpty())
        return;
    // The chosen path is stored in the FileMain setting, and the file is opened at once rather
    // than through the open timer.
    settings().writeText(Setting::FileMain, chosen);
    openPuzzlePath(chosen);
}

void PlayWindow::cmdQuickStart()
{
    // Does nothing while pblnMacMode is set, the state menuState reports as rolled up.
    if (pblnMacMode())
        return;
    if (!saveQuestion(false))
        return;
    const QString folder = PuzzleFolder();
    if (!QDir(folder).exists()) {
        ShowError(PuzzleFolderMissingText());
        return;
    }
    // A player who has solved everything bundled is offered a fresh puzzle instead.
    if (EveryBundledPuzzleSolved(DataFolder() + QStringLiteral("パズル"), folder) &&
        Ask(QCoreApplication::translate("Play", "同梱のパズルはすべて解き終わりました。\rランダム問題を作って遊びますか？"),
            MsgStyle::YesNo | MsgStyle::IconQuestion) == MsgResult::Yes) {
        openRandomPuzzle();
        return;
    }
    // A modal list of the sets in the puzzle folder. A cancelled list opens nothing; a chosen
    // set's file opens through the open timer with set number 0.
    PuzzleListWindow list(this);
    list.showSets(folder);
    if (!list.exec())
        return;
    setAcceptDrops(false);
    setPendingOpenPath(list.set().setFilePath);
}

void PlayWindow::cmdRandomPuzzle()
{
    // The same rolled-up guard as the quick start.
    if (pblnMacMode())
        return;
    if (!saveQuestion(false))
        return;
    openRandomPuzzle();
}

void PlayWindow::openRandomPuzzle()
{
    // The clock shows no ticks while the dialog is up (the elapsed time still counts).
    const bool clockRunning = playClock_.isActive();
    // The clock's running state is kept and restored after the dialog, so a clock that was stopped
    // stays stopped.
    playClock_.stop();
    const std::optional<gen::GeneratedPuzzle> made = RunRandomPuzzleDialog(this);
    // The generator bound the engine to arrays of its own.
    if (playing_)
        bindPuzzleAgain();
    if (clockRunning)
        playClock_.start();
    if (!made)
        return;
    QString path, error;
    // The generated puzzle is written as a file in RandomPuzzleFolder, and path receives where it
    // went. It then opens through the timer like any dropped or chosen file.
    if (!gen::placeGeneratedPuzzle(RandomPuzzleFolder(), *made, path, error)) {
        ShowError(QCoreApplication::translate("Play", "ランダム問題を保存できませんでした。\r%1").arg(error));
        return;
    }
    setAcceptDrops(false);
    setPendingOpenPath(path);
}

void PlayWindow::bindPuzzleAgain()
{
    // The same binding as when play started.
    PuzzleModel& m = puzzle();
    InitTable(m.width, m.height, m.rowClueDepth, m.columnClueDepth, cellSize_, m.cellGrid.data(), 1,
              m.cellGrid.data());
    SetCHECHE(m.rowClueMarks.data(), m.columnClueMarks.data());
    SetBitmap(cellSize_);
    bindGlyphSheet();
    Set_YT_Pointer(m.rowClues.data(), m.columnClues.data(), m.rowLineFlags.data(), m.columnLineFlags.data());
    // The solver flags are members of the window, so the addresses handed to the engine stay valid
    // as long as the window exists.
    SetPointer(&quietFlag_, &changedFlag_, &contradictionFlag_);
    bindDrawTarget();
}

void PlayWindow::cmdPuzzleList()
{
    if (!saveQuestion(false))
        return;
    const SetPosition before = puzzle().setPosition;
    PuzzleListWindow list(this);
    list.showPuzzles(before);
    // A cancelled list, or one left on the puzzle already open, changes nothing.
    if (!list.exec() || list.set().currentNumber == before.currentNumber)
        return;
    // The chosen number is opened even if the list could not rewrite the set file.
    setAcceptDrops(false);
    setPendingOpenPath(before.setFilePath, list.set().currentNumber);
}

void PlayWindow::cmdStepInSet(int delta)
{
    if (!saveQuestion(false))
        return;
    // An empty step means StepInSet offered no puzzle to move to, and nothing happens.
    const SetStep step = StepInSet(delta);
    if (step.isEmpty())
        return;
    // A refused puzzle leaves the one on screen playing: the set file goes back to its number.
    if (!openPuzzlePath(step.setFilePath, step.number) && puzzle().setPosition.inSet)
        WriteSetFile(puzzle().setPosition.setFilePath, puzzle().setPosition.currentNumber);
    // Opening another puzzle of the set can change entries in every menu bar group, so groups 0 to
    // 3 are all recomputed. currentGroup_ is then set back to the step command's group.
    for (int g = 0; g <= 3; ++g) {
        currentGroup_ = g;
        SetMenuEnabled();
    }
    currentGroup_ = MenuTable::groupOf(delta > 0 ? Cmd::NextPuzzle : Cmd::PreviousPuzzle);
}

bool PlayWindow::savePuzzle()
{
    return cmdSave();
}

bool PlayWindow::cmdSave()
{
    PuzzleModel& m = puzzle();
    PuzzleWriteArgs args;
    args.isNew = false;
    args.cells = GridRef(m.cellGrid);
    args.solution = GridRef(m.solutionGrid);
    args.rowMarks = m.rowClueMarks.data();
    args.columnMarks = m.columnClueMarks.data();
    args.level = m.level;
    args.authorIsMaker = m.authorIsMaker;
    args.startTick = startTick_;
    // The solving player is recorded only when saving from the finished view; during play the save
    // gets -1.
    args.playerNumber = m.finishedView ? playerNumber_ : -1;
    QString created;
    if (!SaveOpenPuzzle(args, &created))
        return false;
    m.puzzleChanged = false;
    // After a successful write the changed flag is cleared and the recovery state learns of the
    // save. A failed save leaves both untouched and returns false.
    controller_->recovery().saved();
    if (!created.isEmpty()) // an imported puzzle's first save: say where its file went
        setPanel1Text(QCoreApplication::translate("Play", "保存しました：%1").arg(QDir::toNativeSeparators(created)));
    return true;
}

void PlayWindow::cmdExport()
{
    const QString written = ExportOpenPuzzle(this);
    if (!written.isEmpty())
        setPanel1Text(QCoreApplication::translate("Play", "書き出しました：%1").arg(QDir::toNativeSeparators(written)));
}

void PlayWindow::cmdComment()
{
    const PuzzleModel& m = puzzle();
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    const QString levelLine =
        QCoreApplication::translate("Play", "レベル：%1   %2").arg(LevelStars(m.level), LevelName(m.level));
    // Without a hint comment, only the level line is shown, as a warning.
    if (m.hintComment.isEmpty()) {
        ShowWarning(levelLine + crlf2 + QCoreApplication::translate("Play", "コメントは登録されていません。"));
        return;
    }
    // In the finished view the hint is shown bare and the box title carries the answer, or a note
    // that none is registered. During play the hint gets its label and the title is the author's
    // comment.
    QString text = levelLine + crlf2 +
                   (m.finishedView ? ShownHint(m) : QCoreApplication::translate("Play", "ヒント：%1").arg(ShownHint(m)));
    if (!m.authorName.isEmpty())
        text += crlf2 + AuthorLabel(m.authorIsMaker) + m.authorName;
    QString title = QCoreApplication::translate("Play", "作成者のコメント");
    if (m.finishedView)
        title = m.answerComment.isEmpty() ? QCoreApplication::translate("Play", "正解は登録されていません")
                                          : QCoreApplication::translate("Play", "解答：%1").arg(ShownAnswer(m));
    ShowTitled(text, title, MsgStyle::IconInformation);
}

void PlayWindow::cmdProductPage()
{
    const QString text =
        QCoreApplication::translate("Play", "インターネットに接続して「%1」の\r\n製品情報の WEBサイトを開きます。")
            .arg(APPLICATION_TITLE);
    // Nothing is opened unless the user answers OK.
    if (Ask(text, MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
        return;
    openExternalUrl(QUrl(QStringLiteral("https://zemlitta.example/")));
}

void PlayWindow::cmdSupportMail()
{
    openExternalUrl(QUrl(QStringLiteral("mailto:support@zemlitta.example")));
}

void PlayWindow::cmdVersion()
{
    screens::ShowVersionWindow();
}

void PlayWindow::openHelp(int topic)
{
    // A help file set in the program data takes the place of the localised default under the data
    // folder.
    const QString file = program().helpFile.isEmpty() ? LocalisedFile(DataFolder() + QStringLiteral("help/index.html"))
                                                       : program().helpFile;
    if (!QFileInfo::exists(file)) {
        ShowWarning(QCoreApplication::translate("Play", "ヘルプファイルが見つかりません。"));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    // Topic 10 opens the page at the fragment topic10; topic 0 or below opens it at contents.
    url.setFragment(topic > 0 ? QStringLiteral("topic%1").arg(topic) : QStringLiteral("contents"));
    ShowHelp(url, nullptr);
}

// ----------------------------------------------------------------------------------------
// Keys

bool PlayWindow::ctrlCommand(int key)
{
    // Ctrl+letter is mapped to a menu command and run through runCommand, so its enabled state
    // applies. Unmapped keys return false and keyPressEvent goes on with them.
    int command = -1;
    switch (key) {
    case Qt::Key_A: command = Cmd::Hint; break;
    case Qt::Key_B: command = Cmd::Bigger; break;
    case Qt::Key_C: command = Cmd::TempSave; break;
    case Qt::Key_G: command = Cmd::QuickStart; break;
    case Qt::Key_L: command = Cmd::Smaller; break;
    case Qt::Key_M: command = Cmd::PuzzleList; break;
    case Qt::Key_N: command = Cmd::Open; break;
    case Qt::Key_P: command = Cmd::Print; break;
    case Qt::Key_S: command = Cmd::Save; break;
    case Qt::Key_V: command = Cmd::TempRestore; break;
    case Qt::Key_W: command = Cmd::Redo; break;
    // The undo and redo keys of other programs take back or redo a whole stroke; Backspace and
    // Ctrl+W keep their one-cell steps.
    case Qt::Key_Z: runStrokeStep(false); return true;
    case Qt::Key_Y: runStrokeStep(true); return true;
    default: return false;
    }
    runCommand(command);
    return true;
}

void PlayWindow::keyPressEvent(QKeyEvent* e)
{
    // Any key counts as activity for the mascot, even one that is swallowed below.
    services_->mascotActivity();
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // The Alt tracker sees every key first; a key it takes goes no further.
    if (altKey_.pressed(e))
        return;
    if (mods & Qt::AltModifier) {
        switch (key) {
        case Qt::Key_F: ShowMenu(0); return;
        case Qt::Key_E: ShowMenu(1); return;
        case Qt::Key_P: ShowMenu(2); return;
        case Qt::Key_H: ShowMenu(3); return;
        case Qt::Key_F4: requestExit(); return;
        default: break;
        }
    }
    // Ctrl shortcuts come before the controller, so play input never sees a mapped Ctrl letter.
    if ((mods & Qt::ControlModifier) && ctrlCommand(key))
        return;
    if (controller_->keyPressed(e))
        return;
    switch (key) {
    case Qt::Key_Menu:
        // The context menu (group 12) comes only in a finished view of at most 100 by 100 cells.
        if (playing_ && puzzle().finishedView && puzzle().width <= 100 && puzzle().height <= 100)
            ShowMenu(12);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A page of the drawing, as a click on the bar's track: down or up, with Shift sideways.
        if (!onMainMenu_)
            mclsSbPic_->request(mods & Qt::ShiftModifier ? chrome::HorizontalBar : chrome::VerticalBar,
                                key == Qt::Key_PageUp ? chrome::ScrollRequest::PageUp : chrome::ScrollRequest::PageDown);
        return;
    // Backspace is the one-cell undo, unlike Ctrl+Z, which takes back a whole stroke.
    case Qt::Key_Backspace: runCommand(Cmd::Undo); return;
    case Qt::Key_Home: runCommand(Cmd::Restart); return;
    case Qt::Key_F6: runCommand(Cmd::PreviousPuzzle); return;
    case Qt::Key_F7: runCommand(Cmd::NextPuzzle); return;
    case Qt::Key_F1: openHelp(helpTopic_); return;
    case Qt::Key_F10: ShowMenu(0); return;
    default: break;
    }
    chrome::SkinnedWindow::keyPressEvent(e);
}

void PlayWindow::keyReleaseEvent(QKeyEvent* e)
{
    // Alt releases never reach the controller or the base class. Only a release the tracker counts
    // as Alt alone opens the file menu.
    if (e->key() == Qt::Key_Alt && !e->isAutoRepeat()) {
        if (altKey_.released())
            ShowMenu(0);
        return;
    }
    if (controller_->keyReleased(e))
        return;
    chrome::SkinnedWindow::keyReleaseEvent(e);
}

// ----------------------------------------------------------------------------------------
// Closing

} // namespace zem
