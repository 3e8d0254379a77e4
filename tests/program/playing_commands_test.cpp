// Undo, redo, restart, completion, the hint and the temporary save, through the play window.
#include "play/completion_effects.h"
#include "playing_support.h"

#include "records/record_rules.h"

#include <QDir>
#include <QFile>

namespace zem::test {
namespace {

using PlayingCommands = PlayingTest;

const Picture kEmpty = [](int, int) { return false; };
// A 5 x 5 picture: a full row 0, a full column 4 and a single cell.
const Picture kCorner = [](int r, int c) { return r == 0 || c == 4 || (r == 3 && c == 1); };

TEST_F(PlayingCommands, UndoAndRedoResultsAndWarnings)
{
    open(4, 4, kEmpty);
    // Nothing recorded: the command is disabled; run directly it warns and stays disabled.
    EXPECT_FALSE(enabled(Cmd::Undo));
    controller().undo();
    EXPECT_EQ(texts(), QStringList{NoMoreUndoText()});
    EXPECT_FALSE(enabled(Cmd::Undo));
    EXPECT_FALSE(enabled(Cmd::Redo));
    presenter.messages.clear();

    // The only change: its undo returns 10, undo disabled, redo enabled.
    click(cellPos(1, 1));
    EXPECT_TRUE(enabled(Cmd::Undo));
    key(Qt::Key_Backspace);
    EXPECT_EQ(cell(1, 1), Cell::Undetermined);
    EXPECT_FALSE(enabled(Cmd::Undo));
    EXPECT_TRUE(enabled(Cmd::Redo));
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 1), Cell::Black);
    EXPECT_FALSE(enabled(Cmd::Redo));
    EXPECT_TRUE(enabled(Cmd::Undo));
    controller().redo();
    EXPECT_EQ(texts(), QStringList{NoMoreRedoText()});
    EXPECT_TRUE(presenter.messages.empty() == false);
    presenter.messages.clear();

    // A drag over three cells takes three undos; a new change drops what could be redone.
    press(cellPos(0, 3), Qt::RightButton);
    move(cellPos(1, 3), Qt::RightButton);
    move(cellPos(2, 3), Qt::RightButton);
    release(cellPos(2, 3), Qt::RightButton);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(cell(0, 3), Cell::White);
    EXPECT_EQ(cell(1, 3), Cell::Undetermined);
    EXPECT_TRUE(enabled(Cmd::Redo));
    click(cellPos(3, 3));
    EXPECT_FALSE(enabled(Cmd::Redo));
    EXPECT_TRUE(presenter.messages.empty());
}

TEST_F(PlayingCommands, UndoAndRedoCheckTheCluesAgainWithAndWithoutCrossBeam)
{
    for (bool crossBeam : {true, false}) {
        SCOPED_TRACE(crossBeam ? "CrossBeam on" : "CrossBeam off");
        open(3, 3, [](int r, int) { return r == 1; }, crossBeam);
        PuzzleModel& m = puzzle();
        const int last = m.rowClueDepth - 1;
        for (int c = 0; c < 3; ++c)
            click(cellPos(c, 1));
        ASSERT_EQ(m.rowClueMark(1, last), ClueMark::ByCheck);
        // Undoing the line's last cell takes its tick away; redoing it (Ctrl+Y as well as
        // Ctrl+W) puts it back, and Ctrl+Z undoes the click's stroke of one cell.
        key(Qt::Key_Backspace);
        EXPECT_EQ(cell(2, 1), Cell::Undetermined);
        EXPECT_EQ(m.rowClueMark(1, last), 0);
        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(cell(2, 1), Cell::Black);
        EXPECT_EQ(m.rowClueMark(1, last), ClueMark::ByCheck);
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(cell(2, 1), Cell::Undetermined);
        EXPECT_EQ(m.rowClueMark(1, last), 0);
        key(Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(m.rowClueMark(1, last), ClueMark::ByCheck);
    }
}

// The cursor keys move the pointer, and the window system reports each such move later, when
// more keys may have moved on already (fast typing, a busy machine): a late report does not
// pull the cursor back, while the player's own mouse moves still place it.
TEST_F(PlayingCommands, LateReportsOfKeyPointerMovesDoNotPullTheCursorBack)
{
    open(6, 6, [](int r, int) { return r == 0; });
    move(cellPos(0, 2));
    key(Qt::Key_Right);
    const QPoint firstStep = cellPos(1, 2);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    move(firstStep); // reported only now
    move(cellPos(2, 2));
    key(Qt::Key_Q);
    EXPECT_EQ(cell(2, 3), Cell::Black);
    EXPECT_EQ(cell(1, 2), Cell::Undetermined);
    EXPECT_EQ(cell(2, 2), Cell::Undetermined);
    QApplication::processEvents(); // the platform's own reports
    key(Qt::Key_Right);
    key(Qt::Key_Q);
    EXPECT_EQ(cell(3, 3), Cell::Black);

    // The player's mouse, even onto a cell the keys visited before.
    move(cellPos(5, 5) + QPoint(1, 1));
    key(Qt::Key_Q);
    EXPECT_EQ(cell(5, 5), Cell::Black);
    move(firstStep);
    key(Qt::Key_W);
    EXPECT_EQ(cell(1, 2), Cell::White);
}

TEST_F(PlayingCommands, StrokeUndoTakesBackWholeDragsWhereBackspaceTakesOneCell)
{
    open(6, 6, [](int r, int) { return r == 0; });
    PuzzleModel& m = puzzle();
    const int last = m.rowClueDepth - 1;
    auto row = [&](int r) {
        QString s;
        for (int c = 0; c < 6; ++c)
            s += QChar(cell(c, r) == Cell::Black ? '#' : cell(c, r) == Cell::White ? 'x' : '.');
        return s;
    };
    // Stroke 1: a left drag over row 0, which ticks its clue. Stroke 2: a right drag down
    // column 5 from row 1. Stroke 3: Q held with the cursor keys along row 2.
    press(cellPos(0, 0), Qt::LeftButton);
    for (int c = 1; c < 6; ++c)
        move(cellPos(c, 0), Qt::LeftButton);
    release(cellPos(5, 0), Qt::LeftButton);
    ASSERT_EQ(m.rowClueMark(0, last), ClueMark::ByCheck);
    press(cellPos(5, 1), Qt::RightButton);
    for (int r = 2; r < 5; ++r)
        move(cellPos(5, r), Qt::RightButton);
    release(cellPos(5, 4), Qt::RightButton);
    move(cellPos(0, 2));
    key(Qt::Key_Q, Qt::NoModifier, false);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    keyUp(Qt::Key_Q);
    ASSERT_EQ(row(2), QStringLiteral("###..x"));

    key(Qt::Key_Z, Qt::ControlModifier); // the key path at once
    EXPECT_EQ(row(2), QStringLiteral(".....x"));
    key(Qt::Key_Backspace); // one cell of the right drag
    EXPECT_EQ(cell(5, 4), Cell::Undetermined);
    EXPECT_EQ(cell(5, 3), Cell::White);
    key(Qt::Key_Z, Qt::ControlModifier); // the rest of that drag
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(cell(5, r), Cell::Undetermined) << r;
    EXPECT_EQ(row(0), QStringLiteral("######"));
    key(Qt::Key_Z, Qt::ControlModifier); // the first drag, and its tick with it
    EXPECT_EQ(row(0), QStringLiteral("......"));
    EXPECT_EQ(m.rowClueMark(0, last), 0);
    EXPECT_FALSE(enabled(Cmd::Undo));
    EXPECT_TRUE(presenter.messages.empty());
    key(Qt::Key_Z, Qt::ControlModifier); // disabled: no warning either
    EXPECT_TRUE(presenter.messages.empty());

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(row(0), QStringLiteral("######"));
    EXPECT_EQ(m.rowClueMark(0, last), ClueMark::ByCheck);
    key(Qt::Key_Y, Qt::ControlModifier); // the right drag as it was drawn, in one step
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(cell(5, r), Cell::White) << r;
    key(Qt::Key_W, Qt::ControlModifier); // one cell of the key path
    EXPECT_EQ(row(2), QStringLiteral("#....x"));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(row(2), QStringLiteral("###..x"));
    EXPECT_FALSE(enabled(Cmd::Redo));
    EXPECT_TRUE(presenter.messages.empty());
}

TEST_F(PlayingCommands, RestartResetsCellsClockHintAndCommands)
{
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    click(cellPos(0, 0));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(enabled(Cmd::TempRestore));
    presenter.answers = {MsgResult::No};
    key(Qt::Key_A, Qt::ControlModifier); // a hint, answered No
    ASSERT_NE(controller().lastHintTime(), 0);
    m.hintUsedFlag = true;
    window->setStartTick(TickCount() - 95000);
    presenter.messages.clear();

    // Cancel keeps everything.
    presenter.answers = {MsgResult::Cancel};
    key(Qt::Key_Home);
    EXPECT_EQ(cell(0, 0), Cell::Black);
    presenter.answers = {MsgResult::Ok};
    key(Qt::Key_Home);
    ASSERT_EQ(presenter.messages.size(), 2u);
    EXPECT_EQ(presenter.messages[1].text, QStringLiteral("パズルを最初からやり直します。"));
    EXPECT_EQ(presenter.messages[1].style, MsgStyle::OkCancel | MsgStyle::IconExclamation);
    EXPECT_EQ(cell(0, 0), Cell::Undetermined);
    EXPECT_TRUE(m.puzzleChanged);
    EXPECT_FALSE(m.hintUsedFlag);
    EXPECT_EQ(controller().lastHintTime(), 0);
    EXPECT_FALSE(enabled(Cmd::Undo));
    EXPECT_FALSE(enabled(Cmd::Redo));
    EXPECT_FALSE(enabled(Cmd::TempRestore));
    EXPECT_LT(TickCount() - window->startTick(), 1000);
    controller().clockTick(TickCount() - window->startTick());
    EXPECT_EQ(window->panel0Text(), QStringLiteral("0'00"));

    // Restart on an untouched puzzle still asks and leaves PuzzleChanged false; the hint is
    // available at once.
    m.puzzleChanged = false;
    presenter.messages.clear();
    key(Qt::Key_Home);
    EXPECT_EQ(presenter.messages.size(), 1u);
    EXPECT_FALSE(m.puzzleChanged);
    presenter.answers = {MsgResult::No};
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_NE(texts().last(), HintTooSoonText());
}

TEST_F(PlayingCommands, TemporarySaveAndRestoreTwice)
{
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    key(Qt::Key_V, Qt::ControlModifier); // nothing saved yet: disabled
    EXPECT_FALSE(enabled(Cmd::TempRestore));
    click(cellPos(0, 0));
    click(cellPos(2, 2), Qt::RightButton);
    click(unitPos(0, m.columnClueDepth + 3));
    const std::vector<int16_t> cells = m.cellGrid;
    const std::vector<int16_t> rowMarks = m.rowClueMarks;
    const QString title = window->title();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(enabled(Cmd::TempRestore));
    EXPECT_GT(controller().titleFlashesLeft(), 0);

    for (int round = 0; round < 2; ++round) {
        click(cellPos(1 + round, 4));
        click(cellPos(0, 0), Qt::RightButton);
        click(unitPos(0, m.columnClueDepth + 3), Qt::RightButton);
        ASSERT_NE(m.cellGrid, cells);
        m.puzzleChanged = false;
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m.cellGrid, cells) << round;
        EXPECT_EQ(m.rowClueMarks, rowMarks) << round;
        EXPECT_FALSE(m.puzzleChanged);
        EXPECT_FALSE(enabled(Cmd::Undo));
        EXPECT_FALSE(enabled(Cmd::Redo));
        EXPECT_TRUE(enabled(Cmd::TempRestore));
    }
    // The history was emptied: nothing to undo.
    controller().undo();
    EXPECT_EQ(texts().last(), NoMoreUndoText());
    processFor(700);
    EXPECT_EQ(window->title(), title);
    EXPECT_EQ(controller().titleFlashesLeft(), 0);
}

TEST_F(PlayingCommands, HintNamesCellsInOrderAndWaitsFiveMinutes)
{
    // Row 0 and column 4 are full: line logic decides them first.
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    presenter.answers = {MsgResult::Yes, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_GE(presenter.messages.size(), 3u);
    EXPECT_EQ(presenter.messages[0].text, HintQuestionText());
    EXPECT_EQ(presenter.messages[0].style & 15, MsgStyle::YesNo);
    // Every told cell, top row first, left to right, column before row, ending with the summary.
    QStringList cellTexts;
    for (size_t i = 1; i + 1 < presenter.messages.size(); ++i) {
        cellTexts << presenter.messages[i].text;
        EXPECT_EQ(presenter.messages[i].style, MsgStyle::HintChoice);
    }
    EXPECT_EQ(presenter.messages.back().text, HintDoneText());
    ASSERT_GE(cellTexts.size(), 5);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cellTexts[c], HintCellText(c + 1, 1, false));
    // The rest: each a cell of the solution with its right colour, rows from the top and
    // columns from the left within a row.
    int previous = 4;
    for (const QString& text : cellTexts.mid(5)) {
        const QStringList parts = text.mid(2).split(QLatin1Char(' '));
        ASSERT_GE(parts.size(), 3) << text.toStdString();
        const int column = parts[0].toInt(), row = parts[2].toInt();
        const int index = (row - 1) * 5 + (column - 1);
        EXPECT_GT(index, previous) << text.toStdString();
        previous = index;
        EXPECT_EQ(text, HintCellText(column, row, !kCorner(row - 1, column - 1)));
    }
    EXPECT_TRUE(m.hintUsedFlag);
    // The player's cells are unchanged.
    for (int16_t v : m.cellGrid)
        EXPECT_EQ(v, Cell::Undetermined);

    presenter.messages.clear();
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList{HintTooSoonText()});
}

TEST_F(PlayingCommands, HintStopsAtGameReturnAndAfterNo)
{
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    presenter.answers = {MsgResult::Yes, 0, 1}; // second cell: "ゲームへ戻る(&R)"
    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(presenter.messages.size(), 3u);
    EXPECT_EQ(presenter.messages[2].text, HintCellText(2, 1, false));
    EXPECT_TRUE(m.hintUsedFlag);

    controller().forgetLastHint();
    m.hintUsedFlag = false;
    presenter.messages.clear();
    presenter.answers = {MsgResult::No};
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(presenter.messages.size(), 1u);
    EXPECT_FALSE(m.hintUsedFlag);
    presenter.messages.clear();
    key(Qt::Key_A, Qt::ControlModifier); // refused also after No
    EXPECT_EQ(texts(), QStringList{HintTooSoonText()});
}

TEST_F(PlayingCommands, HintMovesTheGuideToEachCellItNames)
{
    open(5, 5, kCorner);
    std::vector<QPoint> guideAt; // (column, row) of the guide while each cell is named
    presenter.onPresent = [&](const RecordedMessage& msg) {
        if (msg.style == MsgStyle::HintChoice)
            guideAt.push_back(QPoint(window->guide().guideColumn(), window->guide().guideRow()));
    };
    presenter.answers = {MsgResult::Yes, 0, 1}; // the second cell ends the hint
    key(Qt::Key_A, Qt::ControlModifier);
    presenter.onPresent = nullptr;
    ASSERT_EQ(guideAt.size(), 2u);
    EXPECT_EQ(presenter.messages[1].text, HintCellText(1, 1, false));
    EXPECT_EQ(guideAt[0], QPoint(0, 0));
    EXPECT_EQ(presenter.messages[2].text, HintCellText(2, 1, false));
    EXPECT_EQ(guideAt[1], QPoint(1, 0));
}

TEST_F(PlayingCommands, HintFindsWrongCellsAndGivesUpWithoutLineLogic)
{
    open(5, 5, kCorner);
    // A white mark in the full row 0 contradicts its clue.
    click(cellPos(2, 0), Qt::RightButton);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList{HintWrongText()});
    EXPECT_EQ(cell(2, 0), Cell::White);
    EXPECT_FALSE(puzzle().hintUsedFlag);

    // A checkerboard of two cells: nothing follows from the lines alone.
    presenter.messages.clear();
    window.reset();
    open(2, 2, [](int r, int c) { return r == c; });
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList{HintNothingText()});
    EXPECT_FALSE(puzzle().hintUsedFlag);
}


class PlayingCompletion : public PlayingTest {
protected:
    void solve(const Picture& picture, int width, int height)
    {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                if (picture(r, c))
                    click(cellPos(c, r));
    }
    void tick(int elapsedMs)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        ASSERT_TRUE(window->isActiveWindow());
        controller().clockTick(elapsedMs);
    }
};

TEST_F(PlayingCompletion, CompletionWritesThePuzzleBackUnplayedWithTheRecord)
{
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    m.hallOfFame[0] = {QStringLiteral("A"), 60000, {}};
    m.hallOfFame[1] = {QStringLiteral("B"), 90000, {}};
    m.hallOfFame[2] = {QStringLiteral("C"), 120000, {}};
    click(cellPos(0, 1), Qt::RightButton);
    solve(kCorner, 5, 5);
    tick(61000); // not active-checked: the puzzle is complete now
    ASSERT_TRUE(m.finishedView);
    // Undetermined cells became white, the marks are gone.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(cell(c, r), kCorner(r, c) ? Cell::Black : Cell::White);
    for (int16_t v : m.rowClueMarks)
        EXPECT_EQ(v, 0);
    ASSERT_GE(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text, CompletionText(QStringLiteral("1'01")));
    EXPECT_EQ(presenter.messages[0].title, APPLICATION_TITLE + QStringLiteral(" 完成"));
    EXPECT_EQ(dialogs.prompts, QStringList{RankPrompt(2)});
    EXPECT_EQ(dialogs.hallShown, 1);
    EXPECT_FALSE(window->playClockActive());
    EXPECT_EQ(window->panel0Text(), QStringLiteral("1'01"));
    EXPECT_FALSE(enabled(Cmd::Save));
    EXPECT_FALSE(enabled(Cmd::Restart));
    EXPECT_FALSE(enabled(Cmd::TempSave));
    EXPECT_TRUE(controller().returnTimerActive());
    EXPECT_TRUE(window->title().endsWith(QStringLiteral(" - ") + m.answerComment));

    // Input is ignored now.
    click(cellPos(0, 1));
    EXPECT_EQ(cell(0, 1), Cell::White);
}

TEST_F(PlayingCompletion, APathHandedOverDuringTheCompletionOpensAfterTheRecordIsSaved)
{
    // A second puzzle, handed over by a second start while the entry dialog is up.
    open(5, 5, [](int r, int c) { return r == c; });
    const QString other = dir.filePath(QStringLiteral("other.pz3"));
    ASSERT_TRUE(QFile::rename(path, other));
    open(5, 5, kCorner);
    const QString solvedPath = path;
    dialogs.entryName = QStringLiteral("Hana");
    dialogs.duringEntry = [&] {
        window->openFromOutside(other);
        processFor(400); // longer than the open delay
        EXPECT_EQ(puzzle().puzzlePath, solvedPath);
    };
    solve(kCorner, 5, 5);
    tick(30000);
    ASSERT_EQ(dialogs.prompts.size(), 1u);

    // The record went to the solved puzzle's file, then the handed-over puzzle opened.
    processFor(400);
    EXPECT_EQ(puzzle().puzzlePath, other);
    EXPECT_FALSE(puzzle().finishedView);
    for (const auto& slot : puzzle().hallOfFame)
        EXPECT_NE(slot.name, QStringLiteral("Hana"));
    ASSERT_FALSE(ReadPuzzle(solvedPath)); // false: read without an error
    EXPECT_EQ(puzzle().hallOfFame[0].name, QStringLiteral("Hana"));
}

TEST_F(PlayingCompletion, AnEffectPlaysOverThePictureAndLeavesItOnScreen)
{
    open(5, 5, kCorner);
    CompletionEffectsService effects(*window);
    window->setServices(&effects);
    solve(kCorner, 5, 5);
    const double before = frameClock.now;
    tick(30000);
    ASSERT_TRUE(puzzle().finishedView);
    // A 5 x 5 puzzle gets the diagonal sweeps (1.8 s of waits) or the flow with both slides
    // (0.26 + 0.5 + 0.5 s).
    const double waited = frameClock.now - before;
    EXPECT_TRUE(waited == 1800 || waited == 1260) << waited;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(cell(c, r), kCorner(r, c) ? Cell::Black : Cell::White);
    const QImage shown = area()->image().copy();
    window->Repaint();
    EXPECT_TRUE(area()->image() == shown) << "the effect did not end on the picture";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    window->setServices(nullptr);
}

TEST_F(PlayingCompletion, RankCountsOnlyStrictlyShorterTimesAndShiftsRecords)
{
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    m.hallOfFame[0] = {QStringLiteral("A"), 60000, QStringLiteral("a")};
    m.hallOfFame[1] = {QStringLiteral("B"), 90000, QStringLiteral("b")};
    m.hallOfFame[2] = {QStringLiteral("C"), 120000, QStringLiteral("c")};
    dialogs.entryName = QStringLiteral("Dora");
    dialogs.entryComment = QStringLiteral("はやい");
    dialogs.playerNumber = 2;
    solve(kCorner, 5, 5);
    tick(90000); // equal to slot 1: not better than it, better than slot 2
    ASSERT_TRUE(m.finishedView);
    EXPECT_EQ(dialogs.prompts, QStringList{RankPrompt(3)});
    EXPECT_EQ(dialogs.accepted, QStringList{QStringLiteral("Dora")});
    EXPECT_EQ(m.hallOfFame[0].name, QStringLiteral("A"));
    EXPECT_EQ(m.hallOfFame[1].name, QStringLiteral("B"));
    EXPECT_EQ(m.hallOfFame[2], (HallOfFameSlot{QStringLiteral("Dora"), 90000, QStringLiteral("はやい")}));

    // The puzzle was written back unplayed, with the record and the player's bit.
    window.reset();
    ASSERT_FALSE(ReadPuzzle(path));
    for (int16_t v : m.cellGrid)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(m.elapsedTime, 0);
    EXPECT_EQ(m.hallOfFame[2].name, QStringLiteral("Dora"));
    EXPECT_EQ(m.solvedByMask & 2, 2);
}

TEST_F(PlayingCompletion, EqualToTheThirdRecordGivesTheFootprintPrompt)
{
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    m.hallOfFame[0] = {QStringLiteral("A"), 60000, {}};
    m.hallOfFame[1] = {QStringLiteral("B"), 90000, {}};
    m.hallOfFame[2] = {QStringLiteral("C"), 120000, {}};
    dialogs.entryName = QStringLiteral("Eve");
    solve(kCorner, 5, 5);
    tick(120000);
    EXPECT_EQ(dialogs.prompts, QStringList{FootprintPrompt()});
    EXPECT_EQ(m.hallOfFame[2].name, QStringLiteral("C"));
}

TEST_F(PlayingCompletion, AfterAHintNoRecordIsOffered)
{
    open(5, 5, kCorner);
    PuzzleModel& m = puzzle();
    presenter.answers = {MsgResult::Yes, 1};
    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(m.hintUsedFlag);
    presenter.messages.clear();
    solve(kCorner, 5, 5);
    tick(30000);
    ASSERT_TRUE(m.finishedView);
    EXPECT_EQ(texts(), (QStringList{CompletionText(QStringLiteral("0'30")), HintReminderText()}));
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_FALSE(m.hintUsedFlag);
    EXPECT_EQ(dialogs.hallShown, 1);
}

TEST_F(PlayingCompletion, ReturnTimerCountsTenTicksThenGoesBack)
{
    open(3, 3, [](int r, int) { return r == 0; });
    solve([](int r, int) { return r == 0; }, 3, 3);
    tick(5000);
    ASSERT_TRUE(controller().returnTimerActive());
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    for (int i = 0; i < 10; ++i)
        controller().returnTimerTick();
    EXPECT_EQ(controller().returnCount(), 10);
    EXPECT_TRUE(window->playing());
    controller().returnTimerTick();
    EXPECT_EQ(controller().returnCount(), 0);
    EXPECT_FALSE(controller().returnTimerActive());
    EXPECT_TRUE(window->onMainMenu());
}

TEST_F(PlayingCompletion, SolvedWithMouseAndKeyboardEndToEnd)
{
    // A small picture solved with the mouse, including a mistake taken back.
    const Picture heart = [](int r, int c) {
        static const char* rows[6] = {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
        return rows[r][c] == '#';
    };
    open(7, 6, heart);
    click(cellPos(0, 0)); // a mistake
    key(Qt::Key_Backspace);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            click(cellPos(c, r), heart(r, c) ? Qt::LeftButton : Qt::RightButton);
    tick(42000);
    ASSERT_TRUE(puzzle().finishedView);
    window->Repaint();
    processFor(50);
    const QImage shot = window->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // ZEM_SCREENSHOT_DIR=<folder> keeps a picture of the finished view for looking at.
    const QString folder = qEnvironmentVariable("ZEM_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shot.save(QDir(folder).filePath(QStringLiteral("playing_finished.png")));
    // The finished picture: a black cell and a white cell look different.
    const QImage& img = window->drawingArea()->image();
    const QPoint black = cellPos(1, 1), white = cellPos(0, 0);
    EXPECT_NE(img.pixel(black), img.pixel(white));

    // Another puzzle with the keyboard only.
    window.reset();
    const Picture steps = [](int r, int c) { return c <= r; };
    open(4, 4, steps);
    key(Qt::Key_Q, Qt::NoModifier, false);
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < r; ++i)
            key(Qt::Key_Right);
        if (r < 3) {
            keyUp(Qt::Key_Q);
            while (controller().cursorUnit().x() > puzzle().rowClueDepth)
                key(Qt::Key_Left);
            key(Qt::Key_Down);
            key(Qt::Key_Q, Qt::NoModifier, false);
        }
    }
    keyUp(Qt::Key_Q);
    tick(20000);
    EXPECT_TRUE(puzzle().finishedView);
}

} // namespace
} // namespace zem::test
