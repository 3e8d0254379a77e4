/*
 * Turns the play window's pointer and key events into PlayInput calls on grid units, and runs the
 * play sequences: start and end of play, the clock tick with its completion check, undo and redo,
 * restart, hints, the temporary save slot and red clues. The edit paths call recovery_.changed()
 * so the recovery copy follows play, and switch the Undo, Redo and temporary-save entries of
 * menuTable() to match. Completion runs from clockTick once the puzzle is solved in the active
 * window. It ends by starting returnTimer_, which takes the finished picture back to the main menu
 * after enough counted minutes.
 */
#include "play/play_controller.h"

#include "chrome/messages.h"
#include "chrome/scroller.h"
#include "play/clue_check.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_services.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "records/record_rules.h"
#include "records/hall_of_fame.h"
#include "records/star_entry.h"
#include "sets/set_english.h"
#include "solving/hint_runs.h"
#include "zemcore.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>

#include <algorithm>

namespace zem {

namespace {

// One tick a minute; starting from a count of 0, ten ticks are counted and the eleventh returns to
// the menu, about eleven minutes of active finished view.
constexpr int kReturnIntervalMs = 60000;
constexpr int kReturnCountedTicks = 10;
// Six title changes 100 ms apart: hidden, shown, hidden, shown, hidden, shown.
constexpr int kFlashCount = 6;
constexpr int kFlashIntervalMs = 100;

// The records part's dialogs.
class RecordDialogs final : public CompletionDialogs {
public:
    // Passes the completion questions on to the records part's dialogs, with owner_ as their
    // parent.
    explicit RecordDialogs(QWidget* owner) : owner_(owner) {}
    void askEntry(const QString& prompt, QString& name, QString& comment) override
    {
        const EntryResult r = AskEntry(prompt, owner_);
        name = r.name;
        comment = r.comment;
    }
    int acceptName(const QString& name) override
    {
        const int player = AcceptEntryName(name);
        // Any number below 1 becomes -1, the value complete() uses for no player.
        return player >= 1 ? player : -1;
    }
    void showHallOfFame(int32_t startTick) override { ShowHallOfFame(startTick, owner_); }

private:
    QWidget* owner_;
};

int floorDiv(int a, int b)
{
    // Rounds toward negative infinity for b > 0, so a pixel left of or above the origin falls in
    // unit -1: a = -1, b = 16 gives -((1 + 15) / 16) = -1, where -1 / 16 would give 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int physicalBits(Qt::MouseButtons buttons)
{
    // Only the left, right and middle buttons map to MouseBit flags; any other button is dropped.
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= MouseBit::Left;
    if (buttons & Qt::RightButton)
        bits |= MouseBit::Right;
    if (buttons & Qt::MiddleButton)
        bits |= MouseBit::Middle;
    return bits;
}

} // namespace

PlayController::PlayController(PlayWindow& window)
    : QObject(&window), window_(window), input_(*this), recovery_(window)
{
    // Qt delivers the buttons as the user's handedness setting maps them: they are the logical
    // buttons already, so no further swapping is needed here.
    input_.setSwappedButtons(false);
    returnTimer_.setInterval(kReturnIntervalMs);
    connect(&returnTimer_, &QTimer::timeout, this, &PlayController::returnTimerTick);
    flashTimer_.setInterval(kFlashIntervalMs);
    // flashesLeft_ counts down from 5: odd counts hide the title and even counts show it, and at 0
    // the saved title is set once more and the timer stops.
    connect(&flashTimer_, &QTimer::timeout, this, [this] {
        --flashesLeft_;
        // The title text is hidden and shown in turn.
        window_.setTitle(flashesLeft_ % 2 == 1 ? QString() : flashTitle_);
        if (flashesLeft_ <= 0) {
            flashTimer_.stop();
            window_.setTitle(flashTitle_);
        }
    });
}

// ----------------------------------------------------------------------------------------------
// PlayInputHost

bool PlayController::inputActive() const
{
    // Input counts only while a puzzle is played and the finished picture is not on show.
    return window_.playing() && !puzzle().finishedView;
}

void PlayController::mascotActivity() { window_.services().mascotActivity(); }
bool PlayController::miniViewOpen() const { return window_.services().miniViewOpen(); }
void PlayController::miniBlock(int column, int row, bool black) { window_.services().miniBlock(column, row, black); }
bool PlayController::clueWindowsOpen() const { return window_.services().clueWindowsOpen(); }
bool PlayController::autoCheck() const { return program().flags.autoCheck; }
bool PlayController::crossBeam() const { return window_.crossBeam(); }
int PlayController::guideColumn() const { return window_.guide().guideColumn(); }
int PlayController::guideRow() const { return window_.guide().guideRow(); }
void PlayController::drawingChanged() { window_.drawingArea()->update(); }

bool PlayController::recheckRedClues(int column, int row) { return redClues_.recheckCell(column, row); }

void PlayController::cellChanged()
{
    recovery_.changed(); // written once the player pauses for a second
    MenuTable& t = menuTable();
    // An edit makes undo possible and ends any redo chain.
    t.setEnabled(Cmd::Undo, true);
    t.setEnabled(Cmd::Redo, false);
}

// ----------------------------------------------------------------------------------------------
// Pointer and keys

QPoint PlayController::unitAt(QPoint pos) const
{
    // Converts area pixels to cell-sized units counted from the picture's scrolled origin, clue
    // area included: cs = 16, scroll x = 32, pos x = 5 gives floor(37 / 16) = 2.
    const int cs = window_.cellSize();
    const QPoint scroll = window_.scrollOffset();
    return {floorDiv(pos.x() + scroll.x(), cs), floorDiv(pos.y() + scroll.y(), cs)};
}

void PlayController::pointerMoved(QPoint pos, Qt::MouseButtons buttons)
{
    // The position is kept even with no button down, so cursorUnit can start arrow keys from it.
    lastPointer_ = pos;
    pointerSeen_ = true;
    // Only drags reach the input; plain moves and moves over the main menu stop here.
    if (buttons == Qt::NoButton || window_.onMainMenu())
        return;
    const QPoint unit = unitAt(pos);
    input_.drag(unit.x(), unit.y(), physicalBits(buttons));
}

bool PlayController::pointerMoveIsEcho(QPoint pos, Qt::MouseButtons buttons)
{
    // A buttonless move to a place the key cursor put the pointer is the echo of QCursor::setPos
    // and is dropped; any other move empties the list.
    if (buttons == Qt::NoButton
        && std::find(keyPointerPlaces_.begin(), keyPointerPlaces_.end(), pos) != keyPointerPlaces_.end())
        return true;
    keyPointerPlaces_.clear(); // the player's own move
    return false;
}

void PlayController::pointerPressed(QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!inputActive())
        return;
    lastPointer_ = pos;
    pointerSeen_ = true;
    pressUnit_ = unitAt(pos);
    // The changed button, then every button down including it: left pressed while right is held
    // gives Left and Left|Right.
    input_.press(pressUnit_.x(), pressUnit_.y(), physicalBits(button), physicalBits(buttons | button));
}

void PlayController::pointerReleased(QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Recorded for recovery even when the release changes nothing.
    recovery_.changed();
    const PuzzleModel& m = puzzle();
    if (window_.playing() && m.finishedView) {
        // The finished picture's pop-up menu.
        if (button == Qt::RightButton && window_.drawingArea()->rect().contains(pos) && m.width <= 100 &&
            m.height <= 100)
            window_.ShowMenu(12);
        return;
    }
    const QPoint unit = unitAt(pos);
    // buttons & ~button leaves the buttons still held after this release.
    input_.release(unit.x(), unit.y(), physicalBits(button), physicalBits(buttons & ~button));
}

void PlayController::pointerDoubleClicked(QPoint pos, Qt::MouseButton button)
{
    Q_UNUSED(pos);
    Q_UNUSED(button);
    if (!inputActive())
        return;
    // The cell under the first press of the double click.
    input_.doubleClick(pressUnit_.x(), pressUnit_.y());
}

QPoint PlayController::cursorUnit() const
{
    const PointerGuide& g = window_.guide();
    // The guide's unit comes first, then the last pointer position, then the grid's first cell.
    if (g.unitX() != PointerGuide::kNone && g.unitY() != PointerGuide::kNone)
        return {g.unitX(), g.unitY()};
    if (pointerSeen_)
        return unitAt(lastPointer_);
    // Nothing was under the pointer yet: the top-left cell of the grid.
    const PuzzleModel& m = puzzle();
    // The grid begins after the row clues and the column clues, so its first cell is unit
    // (rowClueDepth, columnClueDepth).
    return {m.rowClueDepth, m.columnClueDepth};
}

void PlayController::moveCursor(CursorKey key)
{
    const PuzzleModel& m = puzzle();
    const QPoint from = cursorUnit();
    const int cs = window_.cellSize();
    CursorMoveInput in;
    in.unitX = from.x();
    in.unitY = from.y();
    in.cellSize = cs;
    // The bounds are the picture's: a unit scrolled out of view is scrolled in below.
    in.rowClueDepth = m.rowClueDepth;
    in.columnClueDepth = m.columnClueDepth;
    in.width = m.width;
    in.height = m.height;
    const QPoint to = CursorKeyUnit(key, in);
    pointAtUnit(to);
    // A held cell key (a nonzero keyModeCode) marks every cell the cursor reaches, passed as not a
    // fresh press.
    if (const int code = input_.keyModeCode())
        input_.keyPress(to.x(), to.y(), code, false);
}

void PlayController::pointAtUnit(QPoint to)
{
    const int cs = window_.cellSize();
    // Keep the cursor cell in view on a scrolled picture.
    chrome::Scroller* bars = window_.scroller();
    const QSize view = window_.drawingArea()->viewportSize();
    auto follow = [&](int bar, int start, int extent, int offset) {
        const int top = bars->logic().topValue(bar);
        if (top <= 0)
            return;
        // The cell and its closing grid line.
        const int wanted = offsetShowing(start, cs + 1, extent, offset, top);
        if (wanted != offset) {
            // Both the bar and the window's picture move, so the scroll offset read below already
            // holds the new value.
            bars->setValue(bar, wanted);
            window_.Scroll(bar, wanted);
        }
    };
    follow(chrome::HorizontalBar, to.x() * cs, view.width(), window_.scrollOffset().x());
    follow(chrome::VerticalBar, to.y() * cs, view.height(), window_.scrollOffset().y());

    const QPoint scroll = window_.scrollOffset();
    // The middle of the cell in area coordinates: unit (3, 2) with cs = 16 and no scroll gives
    // (56, 40).
    const QPoint local(to.x() * cs + cs / 2 - scroll.x(), to.y() * cs + cs / 2 - scroll.y());
    QCursor::setPos(window_.drawingArea()->mapToGlobal(local));
    // Remembered so pointerMoveIsEcho can drop the move events that setPos causes; at most 256
    // places are kept, oldest dropped first.
    keyPointerPlaces_.push_back(local);
    if (keyPointerPlaces_.size() > 256)
        keyPointerPlaces_.pop_front();
    // The pointer-move rules run now, so a following key starts from the new unit at once.
    lastPointer_ = local;
    pointerSeen_ = true;
    window_.drawingAreaPointerMoved(local);
}

bool PlayController::keyPressed(QKeyEvent* e)
{
    if (!inputActive())
        return false;
    // Keys with Control, Alt or Meta are left for other handlers by returning false.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QPoint unit = cursorUnit();
    const int k = e->key();
    // Q and T mark black, W and R white, E undetermined.
    const bool cellKey = k == Qt::Key_Q || k == Qt::Key_T || k == Qt::Key_W || k == Qt::Key_R || k == Qt::Key_E;
    const PointerGuide& guide = window_.guide();
    if (cellKey && (guide.unitX() != unit.x() || guide.unitY() != unit.y())) {
        // The guide goes to the cell first, so its lines are drawn highlighted around it.
        const int cs = window_.cellSize();
        const QPoint scroll = window_.scrollOffset();
        window_.drawingAreaPointerMoved(QPoint(unit.x() * cs + cs / 2 - scroll.x(), unit.y() * cs + cs / 2 - scroll.y()));
    }
    switch (k) {
    case Qt::Key_Q:
    case Qt::Key_T:
        // Only the first press of a held key counts as a fresh press; the key mode stays on until
        // the real release, so arrow keys keep marking with it.
        input_.keyPress(unit.x(), unit.y(), InputCode::Black, !e->isAutoRepeat());
        input_.setKeyMode(PlayInput::BlackMode, true);
        return true;
    case Qt::Key_W:
    case Qt::Key_R:
        input_.keyPress(unit.x(), unit.y(), InputCode::White, !e->isAutoRepeat());
        input_.setKeyMode(PlayInput::WhiteMode, true);
        return true;
    case Qt::Key_E:
        input_.keyPress(unit.x(), unit.y(), InputCode::Undetermined, !e->isAutoRepeat());
        input_.setKeyMode(PlayInput::UndeterminedMode, true);
        return true;
    case Qt::Key_Left: moveCursor(CursorKey::Left); return true;
    case Qt::Key_Up: moveCursor(CursorKey::Up); return true;
    case Qt::Key_Right: moveCursor(CursorKey::Right); return true;
    case Qt::Key_Down: moveCursor(CursorKey::Down); return true;
    default: return false;
    }
}

bool PlayController::keyReleased(QKeyEvent* e)
{
    recovery_.changed();
    // A held key repeats as release and press pairs; only the real release ends its mode.
    if (e->isAutoRepeat())
        return false;
    switch (e->key()) {
    case Qt::Key_E:
        // Releasing E also ends a double-click drag.
        input_.setKeyMode(PlayInput::UndeterminedMode, false);
        input_.setDoubleClickDrag(false);
        return true;
    case Qt::Key_Q:
    case Qt::Key_T: input_.setKeyMode(PlayInput::BlackMode, false); return true;
    case Qt::Key_W:
    case Qt::Key_R: input_.setKeyMode(PlayInput::WhiteMode, false); return true;
    default: return false;
    }
}

// ----------------------------------------------------------------------------------------------
// Sequences

void PlayController::playStarted()
{
    recovery_.playStarted();
    input_.reset();
    tempSlot_.allocate(puzzle());
    lastHintTime_ = 0;
    returnTimer_.stop();
    // A unit outside the picture, so a double click before any press names no cell.
    pressUnit_ = {-100, -100};
}

void PlayController::returnedToMainMenu()
{
    recovery_.playEnded();
    input_.reset();
    // Binding red clues off with a 0 by 0 grid stops their tracking.
    redClues_.bind(false, 0, 0);
    returnTimer_.stop();
    tempSlot_.forgetSave();
    // A running title flash is cut short and its count cleared.
    if (flashTimer_.isActive()) {
        flashTimer_.stop();
        flashesLeft_ = 0;
    }
}

void PlayController::clockTick(int elapsedMs)
{
    PlayServices& services = window_.services();
    services.mascotIdleCheck();
    window_.setPanel0Text(ElapsedTimeText(elapsedMs));
    // True while the elapsed time is within the first second of a whole minute, e.g. 60000 to
    // 60999 ms; the very first second is kept out by the >= 1000 test.
    if (elapsedMs >= 1000 && (elapsedMs / 1000) % 60 == 0) {
        services.mascotMinute();
        if (program().flags.sound)
            QApplication::beep();
    }
    // Completion is checked only in the active window, so a puzzle solved elsewhere waits for a
    // tick after activation.
    if (!window_.isActiveWindow())
        return;
    if (!PuzzleSolved(puzzle()))
        return;
    complete(elapsedMs);
}

void PlayController::wait(int ms)
{
    // blinkScale_ scales the blink pauses; a result of 0 or less skips the pause and only handles
    // pending events other than user input.
    const int scaled = int(ms * blinkScale_);
    if (scaled <= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // A local loop that excludes user input, so clicks and keys wait until the blink is over.
    QEventLoop loop;
    QTimer::singleShot(scaled, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void PlayController::complete(int elapsedMs)
{
    recovery_.playEnded(); // a finished puzzle is saved by the completion
    completing_ = true;
    PuzzleModel& m = puzzle();
    PlayServices& services = window_.services();
    MenuTable& t = menuTable();

    // 1. The clock stops at the final time.
    window_.stopPlayClock();
    m.answerComment = CompletionAnswer(m.answerComment);
    const QString time = ElapsedTimeText(elapsedMs);
    window_.setPanel0Text(time);
    PhaseSound(3);

    // 2.-3. The solved picture.
    FinishCells(m);
    m.finishedView = true;
    window_.setTitle(window_.title() + QStringLiteral(" - ") + ShownAnswer(m));
    window_.update();

    // 4. Blink.
    window_.Repaint();
    // Finished, unfinished and finished again, with pauses of 200, 200 and 400 ms before scaling,
    // ending on the finished view.
    wait(200);
    m.finishedView = false;
    window_.Repaint();
    wait(200);
    m.finishedView = true;
    window_.Repaint();
    wait(400);

    // 5.-6. Companions, effects, mascot.
    services.closeClueWindows();
    services.toolboxSaveLook(false);
    services.completionEffects();
    services.mascotCompleted();

    // 7. The time taken.
    ShowTitled(CompletionText(time), ShownAnswer(m), MsgStyle::IconInformation);

    int player = -1;
    if (m.hintUsedFlag) {
        // 8. No records after a hint.
        ShowInfo(HintReminderText());
        m.hintUsedFlag = false;
    } else {
        // 9.-10. Rank and name entry.
        m.clearedFlag = true;
        // A rank above 0 places the time in the hall of fame; otherwise only a footprint entry is
        // asked.
        const int rank = RankForTime(elapsedMs, m.hallOfFame);
        QString name, comment;
        dialogs().askEntry(rank > 0 ? RankPrompt(rank) : FootprintPrompt(), name, comment);
        // An empty name skips both the player number and the record, so player stays -1.
        if (!name.isEmpty()) {
            player = dialogs().acceptName(name);
            if (rank > 0)
                InsertRecord(m.hallOfFame, rank, HallOfFameSlot{name, elapsedMs, comment});
        }
    }

    // 11.-12. Panel 1 empty; the puzzle is written back unplayed.
    window_.setPanel1Text(QString());
    // The player number is set only for this save and cleared after the hall of fame.
    window_.setPlayerNumber(player);
    window_.savePuzzle();

    // 13. The hall of fame (it saves again itself when its records were cleared).
    dialogs().showHallOfFame(window_.startTick());

    // 14. The finished state.
    window_.setPlayerNumber(-1);
    m.clearedFlag = false;
    m.hintUsedFlag = false;
    // Save, Restart and both temporary-save entries stay off while the finished picture is shown.
    t.setEnabled(Cmd::Save, false);
    t.setEnabled(Cmd::Restart, false);
    t.setEnabled(Cmd::TempSave, false);
    t.setEnabled(Cmd::TempRestore, false);

    // 15. Back to the main menu by itself after a while.
    returnTimer_.start();

    completing_ = false;
    window_.completionFinished();
}

void PlayController::returnTimerTick()
{
    // Once play has left the finished view, the timer stops itself.
    if (!puzzle().finishedView) {
        returnTimer_.stop();
        return;
    }
    if (!window_.isActiveWindow())
        return;
    if (returnCount_ < kReturnCountedTicks) {
        ++returnCount_;
        return;
    }
    // With ten ticks counted, a minimized window keeps the count, so the return comes at its first
    // active tick after it is shown again.
    if (window_.isMinimized())
        return;
    returnCount_ = 0;
    returnTimer_.stop();
    window_.ReturnToMainMenu();
    window_.activateWindow();
    window_.setFocus();
    window_.mainMenuIdleTick();
}

void PlayController::setCompletionDialogs(CompletionDialogs* dialogs)
{
    dialogs_ = dialogs;
}

CompletionDialogs& PlayController::dialogs()
{
    // Dialogs set by setCompletionDialogs win; otherwise one ownerless RecordDialogs, made on
    // first use, serves every call.
    if (dialogs_)
        return *dialogs_;
    static RecordDialogs real(nullptr);
    return real;
}

// ----------------------------------------------------------------------------------------------
// Undo, redo and restart

void PlayController::undo() { step(false, false); }
void PlayController::redo() { step(true, false); }
void PlayController::undoStroke() { step(false, true); }
void PlayController::redoStroke() { step(true, true); }

void PlayController::step(bool redo, bool wholeStroke)
{
    recovery_.changed();
    PuzzleModel& m = puzzle();
    MenuTable& t = menuTable();
    PlayServices& services = window_.services();
    m.puzzleChanged = true;
    PointerGuide& guide = window_.guideState();
    const int beamColumn = guide.crossBeamColumn();
    const int beamRow = guide.crossBeamRow();
    // The mini view's surface is drawn into only while the view is open.
    ZemDC* mini = services.miniViewOpen() ? services.miniViewSurface() : nullptr;
    const int miniCell = services.miniCellSize();
    // A whole stroke is the cell steps back to (or on to the end of) the drag it belongs to;
    // with nothing left, the one cell step reports the end as it always does.
    const int count = wholeStroke ? std::max(1, redo ? HandStrokeToToCount() : HandStrokeUnDoCount()) : 1;
    int result = -1;
    for (int i = 0; i < count; ++i) {
        int32_t column = beamColumn, row = beamRow;
        // Each step starts from the cross-beam cell and reports back the cell it changed; -1 means
        // nothing is left, which ends the loop.
        result = redo ? HandToTo(mini, miniCell, &column, &row) : HandUnDo(mini, miniCell, &column, &row);
        if (result == -1)
            break;
        // The changed cell's lines are checked again and their clues redrawn, with CrossBeam on
        // or off: a tick must not stay on a line that no longer matches its clues.
        if (column >= 0 && row >= 0 && column < m.width && row < m.height) {
            const bool marks = autoCheck() && AutoCheckCell(m, column, row);
            const bool red = redClues_.recheckCell(column, row);
            if (marks || red)
                mmPut2(column, row, beamColumn, beamRow);
        }
    }
    // Only the last step's result decides the menu entries and the warning.
    const StepOutcome outcome = StepOutcomeFor(result);
    const int self = redo ? Cmd::Redo : Cmd::Undo;
    const int opposite = redo ? Cmd::Undo : Cmd::Redo;
    if (outcome.disableSelf)
        t.setEnabled(self, false);
    if (outcome.enableOpposite)
        t.setEnabled(opposite, true);
    drawingChanged();
    if (mini)
        services.miniViewDrawn();
    // The cross beam returns to the cell it was on before the steps.
    guide.setCrossBeamCell(beamColumn, beamRow);
    if (outcome.warn)
        ShowWarning(redo ? NoMoreRedoText() : NoMoreUndoText());
}

void PlayController::restart()
{
    recovery_.changed();
    PuzzleModel& m = puzzle();
    MenuTable& t = menuTable();
    PlayServices& services = window_.services();
    if (Ask(QCoreApplication::translate("Play", "パズルを最初からやり直します。"), MsgStyle::OkCancel | MsgStyle::IconExclamation) ==
        MsgResult::Cancel)
        return;
    auto anyNonZero = [](const std::vector<int16_t>& v) {
        return std::any_of(v.begin(), v.end(), [](int16_t x) { return x != 0; });
    };
    // Tested before the grids are cleared: restarting an already blank puzzle leaves puzzleChanged
    // false.
    m.puzzleChanged = anyNonZero(m.cellGrid) || anyNonZero(m.rowClueMarks) || anyNonZero(m.columnClueMarks);
    std::fill(m.cellGrid.begin(), m.cellGrid.end(), int16_t(0));
    std::fill(m.rowClueMarks.begin(), m.rowClueMarks.end(), int16_t(0));
    std::fill(m.columnClueMarks.begin(), m.columnClueMarks.end(), int16_t(0));
    window_.guideState().reset();
    lastHintTime_ = 0;
    redClues_.recheckAll();
    window_.Repaint();
    services.paintMiniView();
    HandInit();
    m.hintUsedFlag = false;
    input_.reset();
    tempSlot_.forgetSave();
    // Undo, Redo and the temporary restore are switched off for the blank grid, and the clock
    // starts again from now.
    t.setEnabled(Cmd::TempRestore, false);
    t.setEnabled(Cmd::Redo, false);
    t.setEnabled(Cmd::Undo, false);
    window_.setStartTick(TickCount());
    if (program().flags.sound)
        services.playStartSound();
    PhaseSound(2);
}

// ----------------------------------------------------------------------------------------------
// Hint

void PlayController::hint()
{
    recovery_.changed();
    PuzzleModel& m = puzzle();
    const int32_t now = TickCount();
    if (!HintAllowed(now, lastHintTime_)) {
        ShowWarning(HintTooSoonText());
        return;
    }
    const size_t cells = m.gridSize();
    hintSnapshot_.assign(cells, 0);
    hintResult_.assign(cells, 0);
    // The solver needs one line flag per row and per column.
    if (m.rowLineFlags.size() < size_t(m.height) || m.columnLineFlags.size() < size_t(m.width))
        m.AllocateLineFlags();

    SolverArrays arrays;
    arrays.width = m.width;
    arrays.height = m.height;
    arrays.cells = m.cellGrid.data();
    arrays.rowFlags = m.rowLineFlags.data();
    arrays.columnFlags = m.columnLineFlags.data();
    arrays.quietFlag = &hintQuiet_;
    arrays.changedFlag = &hintChanged_;
    arrays.contradictionFlag = &hintContradiction_;

    // The solver works on m.cellGrid in place; StokChe and CheMoto are called with hintSnapshot_
    // around each run, so the player's cells come back afterwards.
    SetPointer(&hintQuiet_, &hintChanged_, &hintContradiction_);
    StokChe(hintSnapshot_.data());

    // Puts the player's cells back, warns, and starts the hint delay from now.
    auto wrong = [&] {
        CheMoto(hintSnapshot_.data());
        ShowWarning(HintWrongText());
        lastHintTime_ = now;
    };
    // The error test: the player's cells contradict the clues.
    if (hintErrorTest(arrays)) {
        wrong();
        return;
    }
    // The next step from the player's cells.
    CheMoto(hintSnapshot_.data());
    SetPointer(&hintQuiet_, &hintChanged_, &hintContradiction_);
    StokChe(hintSnapshot_.data());
    const bool decided = hintNextStep(arrays);
    // A contradiction found while looking for the next step counts as wrong cells as well.
    if (hintContradiction_ != 0) {
        wrong();
        return;
    }
    if (!decided) {
        CheMoto(hintSnapshot_.data());
        ShowInfo(HintNothingText());
        lastHintTime_ = now;
        return;
    }
    // Copied before the last CheMoto, so hintResult_ keeps the solver's cells while the grid gets
    // the player's back.
    hintResult_.assign(m.cellGrid.begin(), m.cellGrid.end());
    CheMoto(hintSnapshot_.data());

    // Any answer but Yes ends the hint; it still counts for the delay.
    if (Ask(HintQuestionText(), MsgStyle::YesNo | MsgStyle::IconQuestion) != MsgResult::Yes) {
        lastHintTime_ = now;
        return;
    }
    // Each cell whose solver result differs from the player's is shown in row order; the hint is
    // marked used only when at least one such cell is named, and numbers are one-based.
    for (int r = 0; r < m.height; ++r) {
        for (int c = 0; c < m.width; ++c) {
            const int16_t told = hintResult_[size_t(r) * m.width + c];
            if (told == m.cell(r, c))
                continue;
            m.hintUsedFlag = true;
            // The pointer and the guide go to the cell named, so the player sees where it is.
            pointAtUnit(QPoint(m.rowClueDepth + c, m.columnClueDepth + r));
            // Button 0 "次の手がかり(&N)", button 1 "ゲームへ戻る(&R)".
            if (Ask(HintCellText(c + 1, r + 1, told == Cell::White), MsgStyle::HintChoice) == 1) {
                lastHintTime_ = TickCount();
                return;
            }
        }
    }
    ShowInfo(HintDoneText());
    lastHintTime_ = TickCount();
}

// ----------------------------------------------------------------------------------------------
// Temporary save and restore

void PlayController::flashTitle()
{
    // A flash already running keeps the title saved at its start, so the blank title is never
    // saved as the real one.
    if (!flashTimer_.isActive())
        flashTitle_ = window_.title();
    // The first of the six changes now, the others 100 ms apart; the title then shows again.
    flashesLeft_ = kFlashCount - 1;
    window_.setTitle(QString());
    flashTimer_.start();
}

void PlayController::tempSave()
{
    flashTitle();
    tempSlot_.save(puzzle());
    menuTable().setEnabled(Cmd::TempRestore, true);
}

void PlayController::tempRestore()
{
    recovery_.changed();
    // When restore reports false, nothing else changes.
    if (!tempSlot_.restore(puzzle()))
        return;
    // Undo and Redo are switched off, and the red clues, picture and mini view are redrawn from
    // the restored cells.
    HandInit();
    MenuTable& t = menuTable();
    t.setEnabled(Cmd::Undo, false);
    t.setEnabled(Cmd::Redo, false);
    redClues_.recheckAll();
    window_.Repaint();
    window_.services().paintMiniView();
}

void PlayController::autoCheckSwitchedOn()
{
    AutoCheckAll(puzzle());
}

void PlayController::recoveredPlay()
{
    PuzzleModel& m = puzzle();
    m.puzzleChanged = true;
    // The start tick is set back by the recovered time so the clock carries on: now 500000 and
    // elapsed 90000 give a start of 410000.
    window_.setStartTick(TickCount() - m.elapsedTime);
    window_.setPanel0Text(ElapsedTimeText(m.elapsedTime));
    HandInit();
    MenuTable& t = menuTable();
    t.setEnabled(Cmd::Undo, false);
    t.setEnabled(Cmd::Redo, false);
    redClues_.recheckAll();
    window_.Repaint();
    window_.services().paintMiniView();
    recovery_.adopt();
    recovery_.changed();
}

// ----------------------------------------------------------------------------------------------
// Red clues

void PlayController::bindRedClues()
{
    const PuzzleModel& m = puzzle();
    // Red clues are tracked only while the setting is on and a puzzle is played; otherwise they
    // are bound off.
    redClues_.bind(program().flags.redClues && window_.playing(), m.width, m.height);
}

void PlayController::toggleRedClues()
{
    ProgramSettings& flags = program().flags;
    flags.redClues = !flags.redClues;
    // The stored setting and the menu tick follow the new value; outside play nothing else
    // changes.
    settings().writeTruth(Setting::MenuRedClues, flags.redClues);
    menuTable()[Cmd::RedClues].ticked = flags.redClues;
    if (!window_.playing())
        return;
    bindRedClues();
    window_.Repaint();
}

} // namespace zem
