// The command table and the enabling rules of the play window's menu groups.
#include "play/menu_rules.h"
#include "play/menu_table.h"
#include "chrome/skin.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zem;

namespace {

// The second build argument becomes the sound settings icon, as the table test shows with 5 and 6.
MenuTable freshTable()
{
    MenuTable t;
    t.build(QStringLiteral("Zemlitta"), 5);
    return t;
}

// This is the baseline every rule case starts from: a 30-wide puzzle with row clue depth 10 at
// cell size 20, with a hint comment and hall-of-fame records. All other fields keep their
// defaults.
PlayMenuState playingState()
{
    PlayMenuState s;
    s.playing = true;
    s.puzzlePathSet = true;
    s.width = 30;
    s.rowClueDepth = 10;
    s.cellSize = 20;
    s.hintCommentEmpty = false;
    s.hallOfFameHasEntries = true;
    return s;
}

} // namespace

// Entries are indexed group * 10 + slot, which gives each group ten slots. rowsOf lists the rows a
// group shows, and shownCount bounds the visible slots.
TEST(PlayMenuTable, EntriesGroupsAndTitle)
{
    const MenuTable t = freshTable();
    int rows[MenuTable::kMaxRows];
    // Group 2 shows its ten entries and, below them, the red-clue switch added to it.
    const int expected[MenuTable::kGroups] = {10, 8, 11, 4, 3, 8, 7, 8, 5, 3, 1, 2, 1, 4};
    // Group 2 counts only 10 here but lists 11 rows, so the red-clue switch lies outside slots 20
    // to 29 even though groupOf reports group 2.
    int created = 0;
    for (int g = 0; g < MenuTable::kGroups; ++g) {
        EXPECT_EQ(t.rowsOf(g, rows), expected[g]) << "group " << g;
        for (int i = 0; i < 10; ++i) {
            const MenuEntry& e = t[g * 10 + i];
            if (e.visible) {
                ++created;
                EXPECT_TRUE(e.enabled);
                EXPECT_FALSE(e.caption.isEmpty());
                EXPECT_LT(i, MenuTable::shownCount(g)) << g * 10 + i;
            }
        }
    }
    EXPECT_EQ(created, 10 + 8 + 10 + 4 + 3 + 8 + 7 + 8 + 5 + 3 + 1 + 2 + 1 + 4);
    EXPECT_EQ(t.rowsOf(2, rows), 11);
    EXPECT_EQ(rows[10], Cmd::RedClues);
    EXPECT_EQ(MenuTable::groupOf(Cmd::RedClues), 2);
    EXPECT_EQ(t[Cmd::RedClues].caption, QStringLiteral("矛盾している数字を赤で表示"));
    EXPECT_TRUE(t[Cmd::RedClues].tickable);
    EXPECT_EQ(t[Cmd::Exit].caption, QStringLiteral("Zemlittaの終了(&X)"));
    EXPECT_EQ(t[Cmd::Exit].description, QStringLiteral("Zemlittaを終了します。"));
    EXPECT_EQ(t[Cmd::Version].description, QStringLiteral("Zemlittaのバージョン情報を表示します。"));
    // Entries 57 and 84, in groups 5 and 8, carry the same exit caption, so exit appears in more
    // than one menu.
    EXPECT_EQ(t[57].caption, QStringLiteral("Zemlittaの終了(&X)"));
    EXPECT_EQ(t[84].caption, QStringLiteral("Zemlittaの終了(&X)"));
    EXPECT_EQ(t[Cmd::Undo].shortcut, QStringLiteral("BS"));
    EXPECT_EQ(t[Cmd::Undo].icon, 11);
    EXPECT_TRUE(t[Cmd::MiniView].tickable);
    EXPECT_TRUE(t[74].tickable);
    EXPECT_FALSE(t[Cmd::Hint].tickable);
    // The file menu: the random puzzle below the other ways of opening a puzzle, the export below
    // print, the editors and the exit last.
    EXPECT_EQ(t[Cmd::RandomPuzzle].caption, QStringLiteral("ランダム問題(&R)..."));
    EXPECT_EQ(t[Cmd::Export].caption, QStringLiteral("エクスポート(&X)..."));
    // rowsOf writes the command indices in display order and returns how many it wrote.
    const int fileRows = t.rowsOf(0, rows);
    EXPECT_EQ(std::vector<int>(rows, rows + fileRows),
              (std::vector<int>{Cmd::QuickStart, Cmd::Open, Cmd::RandomPuzzle, Cmd::Save, Cmd::Print, Cmd::Export,
                                Cmd::ClueEntry, Cmd::Drawing, Cmd::ReturnToMenu, Cmd::Exit}));
    // Entry 139 is slot 9 of group 13, which shows only four entries.
    EXPECT_FALSE(t[139].visible);

    MenuTable other;
    other.build(QStringLiteral("Zemlitta"), 6);
    EXPECT_EQ(other[Cmd::SoundSettings].icon, 6);
    EXPECT_EQ(t[Cmd::SoundSettings].icon, 5);
}

// Entries 65 and 66 share the bigger and smaller icons, so a change to one icon number must keep
// both in step.
TEST(PlayMenu, BiggerCellsShowAMagnifierWithAPlusAndSmallerCellsOneWithAMinus)
{
    MenuTable t;
    t.build(QStringLiteral("Zemlitta"), 5);
    // The play window and the drawing editor show the same picture for the same command.
    EXPECT_EQ(t[Cmd::Bigger].icon, t[65].icon);
    EXPECT_EQ(t[Cmd::Smaller].icon, t[66].icon);
    // Icons come from the skin singleton by number. A pixel counts as dark below gray level 100,
    // and (6, 4) is the point above the glass's bar where only the plus is drawn.
    const QImage bigger = chrome::Skin::instance().menuIcon(t[Cmd::Bigger].icon);
    const QImage smaller = chrome::Skin::instance().menuIcon(t[Cmd::Smaller].icon);
    ASSERT_FALSE(bigger.isNull());
    ASSERT_FALSE(smaller.isNull());
    // Both have the horizontal bar across the glass; only the plus has the vertical one above it.
    auto dark = [](const QImage& icon, int x, int y) { return qGray(icon.pixel(x, y)) < 100; };
    EXPECT_TRUE(dark(bigger, 5, 6) && dark(smaller, 5, 6));
    EXPECT_TRUE(dark(bigger, 6, 4));
    EXPECT_FALSE(dark(smaller, 6, 4));
}

// Each case: a state change from "playing a 30-wide puzzle at CellSize 20", the group whose
// rules run, and the entries expected enabled (+) or disabled (-) afterwards.
struct RuleCase {
    // The name appears only in failure messages.
    const char* name;
    int group;
    std::function<void(PlayMenuState&)> change;
    std::vector<int> on, off;
};

// The cases also fix the smaller rule. At cell size 20 the next size down is 16: 16 * (30 + 10) =
// 640 enables it, while a narrow 5 + 3 gives 16 * 8 = 128, which does not exceed 294 and so
// disables it.
TEST(PlayMenuRules, Table)
{
    const RuleCase cases[] = {
        {"playing, group 0", 0, [](PlayMenuState&) {},
         {Cmd::QuickStart, Cmd::Save, Cmd::ReturnToMenu, Cmd::Exit, Cmd::Export},
         {Cmd::ClueEntry, Cmd::Drawing}},
        {"main menu, group 0", 0, [](PlayMenuState& s) { s.playing = false; s.puzzlePathSet = false; },
         {Cmd::QuickStart, Cmd::ClueEntry, Cmd::Drawing, Cmd::Exit},
         {Cmd::Save, Cmd::Print, Cmd::ReturnToMenu, Cmd::Export}},
        {"finished, group 0", 0, [](PlayMenuState& s) { s.finishedView = true; },
         {Cmd::Open, Cmd::ReturnToMenu, Cmd::Export}, {Cmd::Save}},
        {"no path, group 0", 0, [](PlayMenuState& s) { s.puzzlePathSet = false; }, {Cmd::ReturnToMenu}, {Cmd::Save}},
        {"rolled up, group 0", 0, [](PlayMenuState& s) { s.rolledUp = true; },
         {Cmd::QuickStart, Cmd::Save, Cmd::Exit}, {Cmd::Open, Cmd::Print, Cmd::Export}},
        {"playing, group 1", 1, [](PlayMenuState&) {},
         {Cmd::Smaller, Cmd::Options, Cmd::SoundSettings}, {Cmd::Bigger}},
        {"sound off, group 1", 1, [](PlayMenuState& s) { s.soundOn = false; }, {Cmd::Options}, {Cmd::SoundSettings}},
        {"cell size 10, group 1", 1, [](PlayMenuState& s) { s.cellSize = 10; }, {Cmd::Bigger}, {Cmd::Smaller}},
        {"narrow puzzle, group 1", 1, [](PlayMenuState& s) { s.width = 5; s.rowClueDepth = 3; }, {}, {Cmd::Smaller}},
        // 16 * (13 + 6) = 304 > 294, but 12 * 19 = 228 is not.
        {"just wide enough, group 1", 1, [](PlayMenuState& s) { s.width = 13; s.rowClueDepth = 6; }, {Cmd::Smaller}, {}},
        {"too narrow at 16, group 1", 1, [](PlayMenuState& s) { s.width = 13; s.rowClueDepth = 6; s.cellSize = 16; },
         {Cmd::Bigger}, {Cmd::Smaller}},
        // The large sizes: bigger follows what the window offers.
        {"24 offered at 20, group 1", 1, [](PlayMenuState& s) { s.biggerCellSize = 24; }, {Cmd::Bigger, Cmd::Smaller}, {}},
        {"nothing past 32, group 1", 1, [](PlayMenuState& s) { s.cellSize = 32; s.biggerCellSize = 32; },
         {Cmd::Smaller}, {Cmd::Bigger}},
        {"main menu, group 1", 1, [](PlayMenuState& s) { s.playing = false; },
         {Cmd::Options, Cmd::SoundSettings},
         {Cmd::Bigger, Cmd::Smaller, Cmd::TempSave, Cmd::TempRestore, Cmd::Undo, Cmd::Redo}},
        {"finished, group 1", 1, [](PlayMenuState& s) { s.finishedView = true; },
         {Cmd::Smaller}, {Cmd::TempSave, Cmd::TempRestore, Cmd::Undo, Cmd::Redo}},
        {"rolled up, group 1", 1, [](PlayMenuState& s) { s.rolledUp = true; s.cellSize = 16; },
         {Cmd::Options}, {Cmd::Bigger, Cmd::Smaller, Cmd::TempSave, Cmd::TempRestore, Cmd::Undo, Cmd::Redo}},
        {"not in a set, group 2", 2, [](PlayMenuState&) {},
         {Cmd::Restart, Cmd::Hint, Cmd::Comment, Cmd::HallOfFame, Cmd::MiniView, Cmd::Toolbox, Cmd::Mascot},
         {Cmd::NextPuzzle, Cmd::PreviousPuzzle, Cmd::PuzzleList}},
        {"first of a set, group 2", 2, [](PlayMenuState& s) { s.inSet = true; s.setNumber = 1; s.setCount = 12; },
         {Cmd::NextPuzzle, Cmd::PuzzleList}, {Cmd::PreviousPuzzle}},
        {"last of a set, group 2", 2, [](PlayMenuState& s) { s.inSet = true; s.setNumber = 12; s.setCount = 12; },
         {Cmd::PreviousPuzzle, Cmd::PuzzleList}, {Cmd::NextPuzzle}},
        {"no comment, empty records, group 2", 2,
         [](PlayMenuState& s) { s.hintCommentEmpty = true; s.hallOfFameHasEntries = false; },
         {Cmd::Restart}, {Cmd::Comment, Cmd::HallOfFame}},
        {"finished, group 2", 2, [](PlayMenuState& s) { s.finishedView = true; },
         {Cmd::Comment, Cmd::HallOfFame, Cmd::MiniView}, {Cmd::Restart, Cmd::Hint}},
        {"main menu, group 2", 2, [](PlayMenuState& s) { s.playing = false; },
         {Cmd::Mascot}, {Cmd::Comment, Cmd::HallOfFame, Cmd::MiniView, Cmd::Toolbox, Cmd::Restart, Cmd::Hint}},
        {"rolled up in a set, group 2", 2,
         [](PlayMenuState& s) { s.rolledUp = true; s.inSet = true; s.setNumber = 3; s.setCount = 12; },
         {Cmd::Comment, Cmd::HallOfFame},
         {Cmd::Restart, Cmd::Hint, Cmd::NextPuzzle, Cmd::PreviousPuzzle, Cmd::PuzzleList, Cmd::MiniView,
          Cmd::Toolbox, Cmd::Mascot}},
    };
    // Each case builds a fresh table so no case inherits another's enabled flags.
    for (const RuleCase& c : cases) {
        MenuTable t = freshTable();
        // Start from the opposite of what is expected, so every expectation is the rules' doing.
        for (int i : c.on)
            t[i].enabled = false;
        for (int i : c.off)
            t[i].enabled = true;
        PlayMenuState s = playingState();
        c.change(s);
        // Only the group named in the case is evaluated.
        applyPlayMenuRules(t, c.group, s);
        for (int i : c.on)
            EXPECT_TRUE(t[i].enabled) << c.name << ": entry " << i;
        for (int i : c.off)
            EXPECT_FALSE(t[i].enabled) << c.name << ": entry " << i;
    }
}

// The rules write only the entries they govern. Anything a rule leaves alone keeps whatever state
// was set before.
TEST(PlayMenuRules, UntouchedEntriesKeepTheirState)
{
    MenuTable t = freshTable();
    PlayMenuState s = playingState();
    // Open (1) is enabled again only in FinishedView; print only by the start of play.
    t[Cmd::Open].enabled = false;
    applyPlayMenuRules(t, 0, s);
    EXPECT_FALSE(t[Cmd::Open].enabled);
    // Undo, redo and the temporary save keep their state while playing.
    t[Cmd::Undo].enabled = false;
    t[Cmd::Redo].enabled = true;
    t[Cmd::TempRestore].enabled = false;
    applyPlayMenuRules(t, 1, s);
    EXPECT_FALSE(t[Cmd::Undo].enabled);
    EXPECT_TRUE(t[Cmd::Redo].enabled);
    EXPECT_FALSE(t[Cmd::TempRestore].enabled);
    // Rules run only for the group asked for.
    s.playing = false;
    // The state now says not playing, but group 0's rules do not touch redo, which was set through
    // group 1.
    applyPlayMenuRules(t, 0, s);
    EXPECT_TRUE(t[Cmd::Redo].enabled);
    // Group 3 has no rule.
    for (int i = 30; i < 34; ++i)
        t[i].enabled = i % 2 == 0;
    // After this call the alternating pattern set on entries 30 to 33 must survive unchanged.
    applyPlayMenuRules(t, 3, s);
    for (int i = 30; i < 34; ++i)
        EXPECT_EQ(t[i].enabled, i % 2 == 0);
}

// Ticks copy the open state of the mini view, toolbox and mascot windows. ToolboxFollow receives
// the enabled state of the commands the toolbox mirrors: previous is off because this is puzzle 1
// of 3, and next is on.
TEST(PlayMenuRules, TicksFollowTheWindowsAndToolboxFollowsTheCommands)
{
    MenuTable t = freshTable();
    PlayMenuState s = playingState();
    s.miniViewOpen = true;
    s.toolboxOpen = true;
    s.mascotOpen = false;
    s.inSet = true;
    s.setNumber = 1;
    s.setCount = 3;
    ToolboxFollow follow;
    // The fourth argument is optional. When it is given, the rules also record the states the
    // toolbox follows.
    applyPlayMenuRules(t, 2, s, &follow);
    EXPECT_TRUE(t[Cmd::MiniView].ticked);
    EXPECT_TRUE(t[Cmd::Toolbox].ticked);
    EXPECT_FALSE(t[Cmd::Mascot].ticked);
    EXPECT_FALSE(follow.previous);
    EXPECT_TRUE(follow.next);
    s.finishedView = true;
    // Running group 0 in the finished view records save as disabled, matching the save entry's own
    // rule.
    applyPlayMenuRules(t, 0, s, &follow);
    EXPECT_FALSE(follow.save);
}
