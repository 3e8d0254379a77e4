// Keys of the pop-up menus: access letters, wrapping selection, switching groups.
#include "play/popup_logic.h"

#include <gtest/gtest.h>

using namespace zem;

namespace {

MenuTable table()
{
    MenuTable t;
    t.build(QStringLiteral("Zemlitta"), 5);
    return t;
}

} // namespace

TEST(PlayPopupKeys, LetterRunsTheEntryWithThatAccessKey)
{
    MenuTable t = table();
    PopupMenuLogic group0(t, 0);
    PopupAction a = group0.key(Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(a.kind, PopupAction::Run);
    EXPECT_EQ(a.value, Cmd::Print);
    a = group0.key(Qt::Key_P, QStringLiteral("P"));
    EXPECT_EQ(a.value, Cmd::Print);
    // A letter no caption carries does nothing.
    EXPECT_EQ(group0.key(Qt::Key_Q, QStringLiteral("q")).kind, PopupAction::None);
}

TEST(PlayPopupKeys, ALetterTwoEntriesShareMovesBetweenThemAndEnterRunsOne)
{
    // "X" is the access key of both the export and the exit in the file menu.
    MenuTable t = table();
    PopupMenuLogic group0(t, 0);
    PopupAction a = group0.key(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(a.kind, PopupAction::Select);
    EXPECT_EQ(group0.selectedEntry(), Cmd::Export);
    a = group0.key(Qt::Key_X, QStringLiteral("X"));
    EXPECT_EQ(a.kind, PopupAction::Select);
    EXPECT_EQ(group0.selectedEntry(), Cmd::Exit);
    EXPECT_EQ(group0.key(Qt::Key_X, QStringLiteral("x")).kind, PopupAction::Select);
    EXPECT_EQ(group0.selectedEntry(), Cmd::Export);
    a = group0.key(Qt::Key_Return, QString());
    EXPECT_EQ(a.kind, PopupAction::Run);
    EXPECT_EQ(a.value, Cmd::Export);
}

TEST(PlayPopupKeys, DisabledEntryIsNotRunByItsLetter)
{
    MenuTable t = table();
    PopupMenuLogic group1(t, 1);
    t[Cmd::Undo].enabled = true;
    PopupAction a = group1.key(Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(a.kind, PopupAction::Run);
    EXPECT_EQ(a.value, Cmd::Undo);
    t[Cmd::Undo].enabled = false;
    EXPECT_EQ(group1.key(Qt::Key_Z, QStringLiteral("z")).kind, PopupAction::None);
    // A click on the disabled entry leaves the pop-up open.
    int row = -1;
    for (int r = 0; r < group1.rowCount(); ++r)
        if (group1.entryAt(r) == Cmd::Undo)
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(group1.click(row).kind, PopupAction::None);
    t[Cmd::Undo].enabled = true;
    EXPECT_EQ(group1.click(row).kind, PopupAction::Run);
}

TEST(PlayPopupKeys, DigitAccessKeysInGroupTwo)
{
    MenuTable t = table();
    PopupMenuLogic group2(t, 2);
    EXPECT_EQ(group2.key(Qt::Key_7, QStringLiteral("7")).value, Cmd::NextPuzzle);
    EXPECT_EQ(group2.key(Qt::Key_6, QStringLiteral("6")).value, Cmd::PreviousPuzzle);
    // "N" is the access key of the puzzle list in group 2, not of another group's entries.
    EXPECT_EQ(group2.key(Qt::Key_N, QStringLiteral("n")).value, Cmd::PuzzleList);
}

TEST(PlayPopupKeys, LeftAndRightSwitchGroupsAroundTheBar)
{
    MenuTable t = table();
    struct Case { int group, key, expected; };
    const Case cases[] = {
        {3, Qt::Key_Right, 0}, {0, Qt::Key_Left, 3}, {1, Qt::Key_Right, 2},
        {7, Qt::Key_Right, 5}, {5, Qt::Key_Left, 7}, {10, Qt::Key_Right, 8}, {8, Qt::Key_Left, 10},
        {4, Qt::Key_Right, -1}, {12, Qt::Key_Left, -1},
    };
    for (const Case& c : cases) {
        PopupMenuLogic p(t, c.group);
        const PopupAction a = p.key(c.key, {});
        if (c.expected < 0) {
            EXPECT_EQ(a.kind, PopupAction::None) << c.group;
        } else {
            EXPECT_EQ(a.kind, PopupAction::SwitchGroup) << c.group;
            EXPECT_EQ(a.value, c.expected) << c.group;
        }
    }
}

TEST(PlayPopupKeys, UpAndDownWrapEnterRunsEscapeCloses)
{
    MenuTable t = table();
    PopupMenuLogic group3(t, 3);
    ASSERT_EQ(group3.rowCount(), 4);
    EXPECT_EQ(group3.key(Qt::Key_Enter, {}).kind, PopupAction::None); // nothing selected yet
    EXPECT_EQ(group3.key(Qt::Key_Up, {}).value, 3);
    EXPECT_EQ(group3.key(Qt::Key_Down, {}).value, 0);
    EXPECT_EQ(group3.key(Qt::Key_Down, {}).value, 1);
    const PopupAction run = group3.key(Qt::Key_Return, {});
    EXPECT_EQ(run.kind, PopupAction::Run);
    EXPECT_EQ(run.value, Cmd::ProductPage);
    EXPECT_EQ(group3.key(Qt::Key_Escape, {}).kind, PopupAction::Close);
    EXPECT_EQ(group3.key(Qt::Key_Alt, {}).kind, PopupAction::CloseSwallowAlt);
}

// Two entries of the file menu share R (ランダム問題 and メインメニューへ戻る): the letter selects
// them in turn without running either, and Enter runs the one selected.
TEST(PlayPopupKeys, ASharedAccessKeySelectsInTurn)
{
    MenuTable t = table();
    PopupMenuLogic group0(t, 0);
    PopupAction a = group0.key(Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(a.kind, PopupAction::Select);
    EXPECT_EQ(group0.selectedEntry(), Cmd::RandomPuzzle);
    a = group0.key(Qt::Key_R, QStringLiteral("R"));
    EXPECT_EQ(a.kind, PopupAction::Select);
    EXPECT_EQ(group0.selectedEntry(), Cmd::ReturnToMenu);
    group0.key(Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(group0.selectedEntry(), Cmd::RandomPuzzle);
    const PopupAction run = group0.key(Qt::Key_Return, {});
    EXPECT_EQ(run.kind, PopupAction::Run);
    EXPECT_EQ(run.value, Cmd::RandomPuzzle);
    // A letter of one entry alone still runs it at once.
    EXPECT_EQ(group0.key(Qt::Key_N, QStringLiteral("n")).kind, PopupAction::Run);
}
