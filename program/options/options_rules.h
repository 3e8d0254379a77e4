// The rules of the options dialog, out of the widgets: the lists and their values, the
// at-once changes of theme, tile kind and line shade (stored and shown while the dialog is
// open), the four switches applied on OK, and the cancel that puts every at-once change back.
#pragma once

#include "puzzle/settings.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>

namespace zem {

// "境界の濃さ(&M)": the colour of the thin dotted grid lines, 0x00BBGGRR.
struct LineShade {
    const char* text; // the source text of the catalogue (context "OptionsDialog")
    int32_t colour;
};
inline constexpr std::array<LineShade, 5> kLineShades = {{
    {QT_TRANSLATE_NOOP("OptionsDialog", "0:なし"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("OptionsDialog", "1:薄い境界"), 0xE0E0E0},
    {QT_TRANSLATE_NOOP("OptionsDialog", "2:標準"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("OptionsDialog", "3:少し濃い境界"), 0x808080},
    {QT_TRANSLATE_NOOP("OptionsDialog", "4:濃い境界"), 0x000000},
}};
constexpr int kStandardShade = 2;
// The entry whose colour is `colour`; the standard entry when none matches.
int ShadeIndexFor(int32_t colour);

// "タイルの種類(&T)": source texts of the catalogue (context "OptionsDialog").
inline constexpr std::array<const char*, 8> kTileKinds = {
    QT_TRANSLATE_NOOP("OptionsDialog", "枠の色に合わせる"),
    QT_TRANSLATE_NOOP("OptionsDialog", "黒タイル"),
    QT_TRANSLATE_NOOP("OptionsDialog", "ハート"),
    QT_TRANSLATE_NOOP("OptionsDialog", "水玉（水色）"),
    QT_TRANSLATE_NOOP("OptionsDialog", "水玉（赤色）"),
    QT_TRANSLATE_NOOP("OptionsDialog", "星"),
    QT_TRANSLATE_NOOP("OptionsDialog", "四角推"),
    QT_TRANSLATE_NOOP("OptionsDialog", "渦巻き"),
};
// TileRow of a tile kind: kind + 4 for 1 ... 7, else the theme's own row.
int TileRowFor(int tileKind, int skinIndex);

// "ウィンドウ枠の色(&B)": option 0 "気まぐれ", options 1 ... 5 the themes 0 ... 4.
inline QString RandomThemeText() { return QCoreApplication::translate("OptionsDialog", "気まぐれ"); }
// The colour bar clicked at y (24 pixels each) selects option y div 24 + 1, or nothing.
int ThemeOptionAtBar(int y);

// Help line texts of the four check boxes.
inline QString CrossBeamHelp() { return QCoreApplication::translate("OptionsDialog", "カーソル位置のガイドラインを表示します。"); }
inline QString AutoCheckHelp() { return QCoreApplication::translate("OptionsDialog", "要素の並びとマス目が合うと自動的に要素をチェックします。"); }
inline QString SoundHelp() { return QCoreApplication::translate("OptionsDialog", "効果音を鳴らします。"); }
inline QString WallPaperHelp() { return QCoreApplication::translate("OptionsDialog", "ダイアログに壁紙が表示されます。"); }

// "言語(&G)": the stored language choice (Menu/Language) as the list's entry and back:
// 0 the system's language, 1 Japanese, 2 English. The choice takes effect at the next start.
int LanguageChoiceIndex(const QString& stored);
QString LanguageChoiceSetting(int index); // "auto", "ja", "en"
inline QString LanguageHelp()
{
    return QCoreApplication::translate("OptionsDialog", "画面の言語を選びます。次回の起動から切り替わります。");
}

// The four switches that take effect on OK.
struct OptionSwitches {
    bool crossBeam = true;
    bool autoCheck = true;
    bool sound = true;
    bool wallPaper = true;
    bool operator==(const OptionSwitches&) const = default;
};

// What the options change outside the settings; the play window side implements it.
class OptionsEffects {
public:
    virtual ~OptionsEffects() = default;
    virtual void setDotPen(int32_t colour) = 0;  // the engine's dotted pen
    virtual void setTileRow(int row) = 0;        // the engine's TileRow
    virtual void loadTheme(int skinIndex) = 0;   // colours and frame pictures; reskins the windows
    virtual void repaintPlayArea() = 0;
    virtual void setCrossBeam(bool on) = 0;      // the engine's CrossBeam and the window's
    virtual void clearPlayArea() = 0;            // cleared and repainted (cross-beam switched off)
    virtual void recheckAllLines() = 0;          // the automatic check over every column and row
    virtual void startPhaseMusic() = 0;          // sound switched on
    virtual void stopAllSound() = 0;             // sound switched off
};

// One opening of the dialog, from the remembered state to OK or cancel. Works on the
// program-wide state (program()) and the settings store it is given.
class OptionsSession {
public:
    OptionsSession(SettingsStore& store, OptionsEffects& effects);
    // The language list's entry for the stored choice, and OK's storing of a changed one.
    int initialLanguageChoice() const;
    void acceptLanguageChoice(int index);

    // What the dialog shows when it opens.
    OptionSwitches initialSwitches() const { return remembered_.switches; }
    int initialThemeOption() const { return remembered_.frame; }
    int initialTileKind() const { return remembered_.masu; }
    int initialShade() const { return ShadeIndexFor(remembered_.cross2); }

    // At once: theme option 0 ... 5, tile kind 0 ... 7, line shade 0 ... 4.
    void chooseTheme(int option);
    void chooseTileKind(int kind);
    void chooseShade(int index);

    // OK with the four check boxes: stored, set program-wide, CrossBeam handed on.
    void accept(const OptionSwitches& switches);
    bool accepted() const { return accepted_; }
    // After the dialog has closed. OK: the music starts or stops with the sound switch, the
    // automatic check switched on checks every line, the cross-beam switched off clears the
    // play area. Otherwise (キャンセル, the close box, Alt+F4): every at-once change undone.
    void finish();

private:
    struct Remembered {
        int32_t cross2 = 0;
        int skinIndex = 0;
        int frame = 0;
        int masu = 0;
        OptionSwitches switches;
    };
    SettingsStore& store_;
    OptionsEffects& effects_;
    Remembered remembered_;
    bool accepted_ = false;
    OptionSwitches chosen_;

    void undoAtOnceChanges();
};

} // namespace zem
