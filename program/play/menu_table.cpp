/*
 * Defines every menu entry of the game and builds the shared MenuTable from those definitions. An
 * entry's index is ten times its group plus its row; entries from kGroupEntries on are added
 * entries, and kAddedGroup names their group. build translates captions, shortcuts and
 * descriptions through the "Menu" catalogue, puts in the application title and marks the tick
 * entries. rowsOf lists a group's visible entries in display order: its first kShown rows, in
 * file-menu order for group 0, followed by its added entries.
 */
#include "play/menu_table.h"

#include <QCoreApplication>

namespace zem {

namespace {

// One entry's definition: its table index, catalogue keys for caption, shortcut and description,
// and an icon number.
struct Def {
    int index;
    const char* caption;
    const char* shortcut;
    const char* description;
    int icon;           // -1: an on/off entry drawn with the tick
};

// Captions and descriptions are looked up in the "Menu" catalogue when the table is built;
// "%1" stands for the application's title.
constexpr Def kDefs[] = {
    // Group 0: the play window's file menu.
    {0, QT_TRANSLATE_NOOP("Menu", "とりあえず遊ぶ(&G)..."), "Ctrl+G", QT_TRANSLATE_NOOP("Menu", "パズルセットを開き、遊びます。"), 20},
    {1, QT_TRANSLATE_NOOP("Menu", "新しいパズルを開く(&N)..."), "Ctrl+N", QT_TRANSLATE_NOOP("Menu", "新しいパズルを開きます。"), 32},
    {2, QT_TRANSLATE_NOOP("Menu", "パズルの上書き保存(&S)"), "Ctrl+S", QT_TRANSLATE_NOOP("Menu", "パズルを上書き保存します。"), 33},
    {3, QT_TRANSLATE_NOOP("Menu", "印刷(&P)..."), "Ctrl+P", QT_TRANSLATE_NOOP("Menu", "パズルを印刷します。"), 2},
    {4, QT_TRANSLATE_NOOP("Menu", "既存のパズルを手入力(&H)"), "", QT_TRANSLATE_NOOP("Menu", "雑誌などのパズルを入力するモードへ移行します。"), 22},
    {5, QT_TRANSLATE_NOOP("Menu", "マウスでお絵描き入力(&M)"), "", QT_TRANSLATE_NOOP("Menu", "自作パズルを作成します。"), 21},
    {6, QT_TRANSLATE_NOOP("Menu", "メインメニューへ戻る(&R)"), "", QT_TRANSLATE_NOOP("Menu", "メインメニューへ戻ります。"), 23},
    {7, QT_TRANSLATE_NOOP("Menu", "%1の終了(&X)"), "", QT_TRANSLATE_NOOP("Menu", "%1を終了します。"), 8},
    {8, QT_TRANSLATE_NOOP("Menu", "ランダム問題(&R)..."), "", QT_TRANSLATE_NOOP("Menu", "大きさと難易度を選んで、新しいパズルを作ります。"), 20},
    {9, QT_TRANSLATE_NOOP("Menu", "エクスポート(&X)..."), "", QT_TRANSLATE_NOOP("Menu", "パズルを他のソフトで開ける形式（.non、XML）で書き出します。"), 34},
    // Group 1: edit and view.
    {10, QT_TRANSLATE_NOOP("Menu", "一時保存(&S)"), "Ctrl+C", QT_TRANSLATE_NOOP("Menu", "パズルを一時保存します。"), 16},
    {11, QT_TRANSLATE_NOOP("Menu", "一時保存の復旧(&R)"), "Ctrl+V", QT_TRANSLATE_NOOP("Menu", "一時保存したパズルを戻します。"), 14},
    {12, QT_TRANSLATE_NOOP("Menu", "マス目を大きく表示(&B)"), "Ctrl+B", QT_TRANSLATE_NOOP("Menu", "マス目を大きく表示します。"), 28},
    {13, QT_TRANSLATE_NOOP("Menu", "マス目を小さく表示(&L)"), "Ctrl+L", QT_TRANSLATE_NOOP("Menu", "マス目を小さく表示します。"), 29},
    {14, QT_TRANSLATE_NOOP("Menu", "1つ進む(&N)"), "Ctrl+W", QT_TRANSLATE_NOOP("Menu", "1つ次の状態に進めます。"), 12},
    {15, QT_TRANSLATE_NOOP("Menu", "1つ戻る(&Z)"), QT_TRANSLATE_NOOP("Menu", "BS"), QT_TRANSLATE_NOOP("Menu", "1つ前の状態に戻します。"), 11},
    {16, QT_TRANSLATE_NOOP("Menu", "お好み設定(&O)..."), "", QT_TRANSLATE_NOOP("Menu", "自分流の設定をします。"), 3},
    {17, QT_TRANSLATE_NOOP("Menu", "サウンド設定(&E)..."), "", QT_TRANSLATE_NOOP("Menu", "サウンドの設定を開きます。"), 5},
    // Group 2: puzzle.
    {20, QT_TRANSLATE_NOOP("Menu", "最初からやり直し(&H)"), "Home", QT_TRANSLATE_NOOP("Menu", "パズルを白紙状態にします。"), 9},
    {21, QT_TRANSLATE_NOOP("Menu", "手がかり(&A)"), "Ctrl+A", QT_TRANSLATE_NOOP("Menu", "手がかりを教えてくれます。背理法はサポートしていません。"), 19},
    {22, QT_TRANSLATE_NOOP("Menu", "作成者のコメント(&C)"), "", QT_TRANSLATE_NOOP("Menu", "作成者のコメント（ヒントなど）を表示します。"), 24},
    {23, QT_TRANSLATE_NOOP("Menu", "歴代スターの表示(&S)"), "", QT_TRANSLATE_NOOP("Menu", "このパズルを早く解いた人を紹介します。"), 18},
    {24, QT_TRANSLATE_NOOP("Menu", "縮小図の表示(&M)"), "", QT_TRANSLATE_NOOP("Menu", "縮小図の On/Off を切り替えます。"), -1},
    {25, QT_TRANSLATE_NOOP("Menu", "ツールボックスの表示(&T)"), "", QT_TRANSLATE_NOOP("Menu", "ツールボックスの On/Off を切り替えます。"), -1},
    {26, QT_TRANSLATE_NOOP("Menu", "ミニキャラの表示(&G)"), "", QT_TRANSLATE_NOOP("Menu", "ミニキャラの On/Off を切り替えます。"), -1},
    {27, QT_TRANSLATE_NOOP("Menu", "次のパズル(&7)"), "F7", QT_TRANSLATE_NOOP("Menu", "次のパズルを読み込みます。"), 27},
    {28, QT_TRANSLATE_NOOP("Menu", "前のパズル(&6)"), "F6", QT_TRANSLATE_NOOP("Menu", "前のパズルを読み込みます。"), 26},
    {29, QT_TRANSLATE_NOOP("Menu", "パズルの選択(&N)"), "Ctrl+M", QT_TRANSLATE_NOOP("Menu", "現在のグループファイルの一覧を表示します。"), 25},
    // Group 3: help.
    {30, QT_TRANSLATE_NOOP("Menu", "目次(&C)"), "", QT_TRANSLATE_NOOP("Menu", "オンラインヘルプの目次を表示します。"), 13},
    {31, QT_TRANSLATE_NOOP("Menu", "製品情報(&U)"), "", QT_TRANSLATE_NOOP("Menu", "ノルヴェルのサイトをWEBブラウザに表示します。"), 7},
    {32, QT_TRANSLATE_NOOP("Menu", "サポートへEメール(&E)"), "", QT_TRANSLATE_NOOP("Menu", "お気づきの点を気軽にEメールでお願いします。"), 17},
    {33, QT_TRANSLATE_NOOP("Menu", "バージョン情報(&A)"), "", QT_TRANSLATE_NOOP("Menu", "%1のバージョン情報を表示します。"), 18},
    // Group 4: the mini view's context menu.
    {40, QT_TRANSLATE_NOOP("Menu", "サイズを大きく(&B)"), "", "", 28},
    {41, QT_TRANSLATE_NOOP("Menu", "サイズを小さく(&L)"), "", "", 29},
    {42, QT_TRANSLATE_NOOP("Menu", "BMPで書き出し(&E)..."), "", "", 4},
    // Groups 5 ... 7: the drawing editor's menu bar.
    {50, QT_TRANSLATE_NOOP("Menu", "新しいパズルを作成(&H)"), "Home", "", 21},
    {51, QT_TRANSLATE_NOOP("Menu", "パズルを開く(&O)..."), "Ctrl+O", "", 32},
    {52, QT_TRANSLATE_NOOP("Menu", "パズルの上書き保存(&S)"), "Ctrl+S", "", 33},
    {53, QT_TRANSLATE_NOOP("Menu", "名前を付けてパズルの保存(&A)..."), "", "", 34},
    {54, QT_TRANSLATE_NOOP("Menu", "画像の読み込み(&K)..."), "", "", 31},
    {55, QT_TRANSLATE_NOOP("Menu", "画像の貼り付け(&P)..."), "Ctrl+V", "", 4},
    {56, QT_TRANSLATE_NOOP("Menu", "メインメニューへ戻る(&R)"), "", "", 23},
    {57, QT_TRANSLATE_NOOP("Menu", "%1の終了(&X)"), "", "", 8},
    {60, QT_TRANSLATE_NOOP("Menu", "パズルサイズの変更(&C)..."), "", "", 41},
    {61, QT_TRANSLATE_NOOP("Menu", "通常パズル(&4)"), "F4", "", 40},
    {62, QT_TRANSLATE_NOOP("Menu", "完成パズル(&5)"), "F5", "", 39},
    {63, QT_TRANSLATE_NOOP("Menu", "通常パズルを重ね合わせ(&6)"), "F6", "", 37},
    {64, QT_TRANSLATE_NOOP("Menu", "黒マス白マスの反転(&W)"), "Ctrl+W", "", 38},
    {65, QT_TRANSLATE_NOOP("Menu", "マス目を大きく表示(&B)"), "Ctrl+B", "", 28},
    {66, QT_TRANSLATE_NOOP("Menu", "マス目を小さく表示(&L)"), "Ctrl+L", "", 29},
    {70, QT_TRANSLATE_NOOP("Menu", "コメント、レベルの入力(&C)..."), "F3", "", 24},
    {71, QT_TRANSLATE_NOOP("Menu", "パズルの情報(&I)"), "F12", "", 18},
    {72, QT_TRANSLATE_NOOP("Menu", "パズル検証の開始(&T)"), "Ctrl+T", "", 19},
    {73, QT_TRANSLATE_NOOP("Menu", "パズル検証の停止(&Q)"), "Ctrl+Q", "", 10},
    {74, QT_TRANSLATE_NOOP("Menu", "テストに背理法を使う(&A)"), "", "", -1},
    {75, QT_TRANSLATE_NOOP("Menu", "縮小図の表示(&M)"), "", "", -1},
    {76, QT_TRANSLATE_NOOP("Menu", "ツールボックスの表示(&P)"), "", "", -1},
    {77, QT_TRANSLATE_NOOP("Menu", "ツール作業　元に戻す(&U)"), "Ctrl+Z", "", 14},
    // Groups 8 ... 11: the clue-entry editor.
    {80, QT_TRANSLATE_NOOP("Menu", "新しいパズルを入力(&H)"), "Home", "", 32},
    {81, QT_TRANSLATE_NOOP("Menu", "パズルを開く(&O)..."), "Ctrl+O", "", 30},
    {82, QT_TRANSLATE_NOOP("Menu", "パズルの保存(&S)..."), "Ctrl+S", "", 33},
    {83, QT_TRANSLATE_NOOP("Menu", "メインメニューへ戻る(&R)"), "", "", 23},
    {84, QT_TRANSLATE_NOOP("Menu", "%1の終了(&X)"), "", "", 8},
    {90, QT_TRANSLATE_NOOP("Menu", "パズルサイズの変更(&C)..."), "", "", 41},
    {91, QT_TRANSLATE_NOOP("Menu", "要素の挿入(&I)"), "", "", 35},
    {92, QT_TRANSLATE_NOOP("Menu", "要素の削除(&D)"), "", "", 36},
    {100, QT_TRANSLATE_NOOP("Menu", "コメント、レベルの入力(&C)..."), "F3", "", 19},
    {110, QT_TRANSLATE_NOOP("Menu", "要素の挿入(&I)"), "", "", 35},
    {111, QT_TRANSLATE_NOOP("Menu", "要素の削除(&D)"), "", "", 36},
    // Group 12: the finished picture's context menu.
    {120, QT_TRANSLATE_NOOP("Menu", "mo3ファイルの作成(&M)..."), "", QT_TRANSLATE_NOOP("Menu", "マウスでお絵描き入力で利用できる形式のファイルを書き出します。"), 33},
    // Added to group 2: clues of lines that contradict the player's cells drawn red.
    {140, QT_TRANSLATE_NOOP("Menu", "矛盾している数字を赤で表示"), "", QT_TRANSLATE_NOOP("Menu", "塗ったマスと矛盾している行と列の数字を赤で表示します。"), -1},
    // Group 13: the drawing editor's clipboard context menu.
    {130, QT_TRANSLATE_NOOP("Menu", "切り取り(&X)"), "", "", 0},
    {131, QT_TRANSLATE_NOOP("Menu", "コピー(&C)"), "", "", 16},
    {132, QT_TRANSLATE_NOOP("Menu", "貼り付け(&P)"), "", "", 0},
    {133, QT_TRANSLATE_NOOP("Menu", "合成貼り付け(&M)"), "", "", 0},
};

// These are the number of rows per group. They match the definitions, for example 8 for group 1
// (10 ... 17) and 4 for group 13 (130 ... 133).
constexpr int kShown[MenuTable::kGroups] = {10, 8, 10, 4, 3, 8, 7, 8, 5, 3, 1, 2, 1, 4};
// The group each added entry (140 on) belongs to.
constexpr int kAddedGroup[MenuTable::kAddedEntries] = {2};

QString withTitle(const char* text, const QString& title)
{
    // Empty text gives an empty string without a catalogue lookup.
    if (!*text)
        return {};
    const QString s = QCoreApplication::translate("Menu", text);
    // %1 is filled only when the translated text contains it.
    return s.contains(QStringLiteral("%1")) ? s.arg(title) : s;
}

} // namespace

void MenuTable::build(const QString& title, int soundIcon)
{
    // Every entry is reset, so indices without a definition stay default entries.
    entries_.fill(MenuEntry{});
    for (const Def& d : kDefs) {
        // d.index picks the slot, so the order of kDefs does not matter; 140 is listed before 130.
        MenuEntry& e = entries_[static_cast<size_t>(d.index)];
        e.caption = withTitle(d.caption, title);
        e.shortcut = QCoreApplication::translate("Menu", d.shortcut); // "BS" is named in the catalogue
        e.description = withTitle(d.description, title);
        // An icon of -1 makes the entry tickable, and its stored icon becomes 0.
        e.tickable = d.icon < 0;
        e.icon = d.icon < 0 ? 0 : d.icon;
        e.ticked = false;
        e.visible = true;
        e.enabled = true;
    }
    // The sound entry's icon is 6 only when `soundIcon` is 6; any other value gives 5.
    entries_[Cmd::SoundSettings].icon = soundIcon == 6 ? 6 : 5;
}

int MenuTable::shownCount(int group)
{
    // A group outside 0 ... kGroups - 1 has no rows.
    return group >= 0 && group < kGroups ? kShown[group] : 0;
}

int MenuTable::groupOf(int index)
{
    if (index >= kGroupEntries && index < kEntries)
        return kAddedGroup[index - kGroupEntries];
    // Ordinary entries take their tens, for example 27 → group 2.
    return index / 10;
}

// `out` needs room for the group's kShown count plus its added entries. The return value is how
// many indices were written.
int MenuTable::rowsOf(int group, int* out) const
{
    // The file menu shows the random puzzle right below the other ways of opening a puzzle, and
    // the export below print.
    static constexpr int kFileMenuOrder[] = {0, 1, 8, 2, 3, 9, 4, 5, 6, 7};
    int n = 0;
    const int shown = shownCount(group);
    for (int i = 0; i < shown; ++i) {
        // In group 0, row i shows kFileMenuOrder[i], so the third row is entry 8.
        const int index = group * 10 + (group == 0 ? kFileMenuOrder[i] : i);
        // Hidden entries are skipped, so `n` counts only visible rows.
        if (entries_[static_cast<size_t>(index)].visible)
            out[n++] = index;
    }
    for (int i = 0; i < kAddedEntries; ++i)
        if (kAddedGroup[i] == group && entries_[static_cast<size_t>(kGroupEntries + i)].visible)
            out[n++] = kGroupEntries + i;
    return n;
}

MenuTable& menuTable()
{
    // One table is shared by every caller and built on first use.
    static MenuTable table;
    return table;
}

} // namespace zem
