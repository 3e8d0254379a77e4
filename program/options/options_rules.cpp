/*
 * Keeps the options' rules apart from the widgets: lookups between list entries and stored values,
 * and OptionsSession. The session takes a snapshot of the program-wide state when it is
 * constructed. It applies theme, tile kind and shade at once to program(), the store and the
 * effects, and it holds the four switches until accept. finish must run after the dialog closes:
 * after accept it acts only on switches that changed from the snapshot, and otherwise it restores
 * each at-once value from the snapshot.
 */
#include "options/options_rules.h"

#include "language/language.h"

#include "puzzle/startup.h"

namespace zem {

// Returns the first entry whose colour matches, so 0x808080 gives 3; a colour no entry has, such
// as 0x123456, gives the standard entry 2.
int ShadeIndexFor(int32_t colour)
{
    for (size_t i = 0; i < kLineShades.size(); ++i)
        if (kLineShades[i].colour == colour)
            return int(i);
    return kStandardShade;
}

// Kinds 1 to 7 map to rows 5 to 11, so kind 3 gives row 7; kind 0, and any kind out of range,
// takes the theme's row, which is the skin index.
int TileRowFor(int tileKind, int skinIndex)
{
    return tileKind >= 1 && tileKind < int(kTileKinds.size()) ? tileKind + 4 : skinIndex;
}

// Works in 24-pixel bands from y = 0: 0 to 23 give option 1 and 48 to 71 give option 3; anything
// outside the bars gives -1.
int ThemeOptionAtBar(int y)
{
    if (y < 0 || y >= 24 * SKIN_COUNT)
        return -1;
    return y / 24 + 1;
}

OptionsSession::OptionsSession(SettingsStore& store, OptionsEffects& effects)
    : store_(store)
    , effects_(effects)
{
    // finish compares the switches against this snapshot and undoAtOnceChanges restores from it;
    // it is taken only here, so it holds the state as the dialog opened.
    const ProgramState& p = program();
    remembered_.cross2 = p.flags.cross2;
    remembered_.skinIndex = p.skinIndex;
    remembered_.frame = p.flags.frame;
    remembered_.masu = p.flags.masu;
    remembered_.switches = {p.flags.crossBeam, p.flags.autoCheck, p.flags.sound, p.flags.wallPaper};
}

namespace {
// Loads theme `skin`: its colours, and its tile row while the tile kind follows the theme.
void loadTheme(int skin, OptionsEffects& effects)
{
    ProgramState& p = program();
    p.skinIndex = skin;
    p.skin = SkinColoursFor(skin);
    // Tile kind 0 follows the theme, so only then do the cell style and the engine's tile row
    // change with it.
    if (p.flags.masu == 0) {
        p.cellStyle = skin;
        effects.setTileRow(skin);
    }
    effects.loadTheme(skin);
}
} // namespace

void OptionsSession::chooseTheme(int option)
{
    // An option out of range changes nothing, either stored or shown.
    if (option < 0 || option > SKIN_COUNT)
        return;
    ProgramState& p = program();
    p.flags.frame = option;
    store_.writeNumber(Setting::MenuFrame, option);
    // Option 0 (a random theme at every start) keeps this run's theme.
    if (option >= 1 && option - 1 != p.skinIndex)
        loadTheme(option - 1, effects_);
}

void OptionsSession::chooseTileKind(int kind)
{
    if (kind < 0 || kind >= int(kTileKinds.size()))
        return;
    ProgramState& p = program();
    p.flags.masu = kind;
    store_.writeNumber(Setting::MenuMasu, kind);
    // With theme 2, kind 0 gives row 2 and kind 4 gives row 8.
    p.cellStyle = TileRowFor(kind, p.skinIndex);
    effects_.setTileRow(p.cellStyle);
    effects_.repaintPlayArea();
}

void OptionsSession::chooseShade(int index)
{
    if (index < 0 || index >= int(kLineShades.size()))
        return;
    const int32_t colour = kLineShades[size_t(index)].colour;
    program().flags.cross2 = colour;
    store_.writeNumber(Setting::MenuCross2, colour);
    effects_.setDotPen(colour);
    effects_.repaintPlayArea();
}

int OptionsSession::initialLanguageChoice() const
{
    // The store is read at each call, so acceptLanguageChoice compares with the stored text, not
    // with what the list showed.
    return LanguageChoiceIndex(store_.readText(Setting::MenuLanguage));
}

void OptionsSession::acceptLanguageChoice(int index)
{
    // An unchanged choice leaves the stored text as it was ("auto", a damaged value, nothing).
    if (index != initialLanguageChoice())
        store_.writeText(Setting::MenuLanguage, LanguageChoiceSetting(index));
}

void OptionsSession::accept(const OptionSwitches& s)
{
    ProgramSettings& flags = program().flags;
    // The sound switch is written in word form and the other three as numbers.
    store_.writeTruth(Setting::MenuMove, s.crossBeam, TruthForm::Number);
    store_.writeTruth(Setting::MenuAuto, s.autoCheck, TruthForm::Number);
    store_.writeTruth(Setting::MenuWallPaper, s.wallPaper, TruthForm::Number);
    store_.writeTruth(Setting::SoundSound, s.sound, TruthForm::Word);
    flags.crossBeam = s.crossBeam;
    flags.autoCheck = s.autoCheck;
    flags.sound = s.sound;
    flags.wallPaper = s.wallPaper;
    // Only the cross-beam reaches the engine here; the other effects wait for finish.
    effects_.setCrossBeam(s.crossBeam);
    accepted_ = true;
    chosen_ = s;
}

void OptionsSession::finish()
{
    if (!accepted_) {
        undoAtOnceChanges();
        return;
    }
    const OptionSwitches& s = chosen_;
    const OptionSwitches& before = remembered_.switches;
    // Only changes count: a switch left as it was, or the cross-beam switched on (already handed
    // on at accept), triggers nothing here.
    if (s.sound && !before.sound)
        effects_.startPhaseMusic();
    else if (!s.sound && before.sound)
        effects_.stopAllSound();
    if (s.autoCheck && !before.autoCheck)
        effects_.recheckAllLines();
    if (!s.crossBeam && before.crossBeam)
        effects_.clearPlayArea();
}

void OptionsSession::undoAtOnceChanges()
{
    ProgramState& p = program();
    bool undone = false;
    // Each value is restored only where it differs, and the play area is repainted once at the end
    // for all of them.
    if (p.flags.cross2 != remembered_.cross2) {
        p.flags.cross2 = remembered_.cross2;
        store_.writeNumber(Setting::MenuCross2, remembered_.cross2);
        effects_.setDotPen(remembered_.cross2);
        undone = true;
    }
    if (p.skinIndex != remembered_.skinIndex) {
        // The theme is restored before the tile kind, so the tile row rebuilt below uses the
        // restored skin index; loadTheme sets the row itself only while the current kind is 0.
        store_.writeNumber(Setting::MenuFrame, remembered_.skinIndex + 1);
        loadTheme(remembered_.skinIndex, effects_);
        undone = true;
    }
    if (p.flags.masu != remembered_.masu) {
        p.flags.masu = remembered_.masu;
        store_.writeNumber(Setting::MenuMasu, remembered_.masu);
        p.cellStyle = TileRowFor(remembered_.masu, p.skinIndex);
        effects_.setTileRow(p.cellStyle);
        undone = true;
    }
    if (undone)
        effects_.repaintPlayArea();
    // Last, so a stored 0 (a random theme at every start) stays 0.
    p.flags.frame = remembered_.frame;
    store_.writeNumber(Setting::MenuFrame, remembered_.frame);
}

int LanguageChoiceIndex(const QString& stored)
{
    const std::optional<UiLanguage> language = ParseLanguageCode(stored);
    if (!language)
        return 0;
    // Any parsed language other than Japanese maps to entry 2, and empty or unparsable text maps
    // to 0.
    return *language == UiLanguage::Japanese ? 1 : 2;
}

QString LanguageChoiceSetting(int index)
{
    // Any index other than 1 or 2, such as -1, stores "auto".
    switch (index) {
    case 1: return LanguageCode(UiLanguage::Japanese);
    case 2: return LanguageCode(UiLanguage::English);
    default: return QStringLiteral("auto");
    }
}

} // namespace zem
