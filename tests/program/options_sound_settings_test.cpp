// The options' at-once, OK and cancel rules; the sound settings' working copy; and both dialogs
// driven as a user would.
#include "options/options_dialog.h"
#include "options/options_rules.h"
#include "sound/sound_service.h"
#include "sound/sound_settings_dialog.h"
#include "sound/sound_settings_rules.h"

#include "chrome/messages.h"
#include "chrome/vel_button.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zem;

namespace {

// Logs every effect as text in call order, so tests can check what was applied and in which order.
// has searches the whole log, while log.back() gives the last effect.
class RecordingEffects : public OptionsEffects {
public:
    void setDotPen(int32_t colour) override { log.push_back("pen " + std::to_string(colour)); }
    void setTileRow(int row) override { log.push_back("tile " + std::to_string(row)); }
    void loadTheme(int skin) override { log.push_back("theme " + std::to_string(skin)); }
    void repaintPlayArea() override { log.push_back("repaint"); }
    void setCrossBeam(bool on) override { log.push_back(on ? "beam on" : "beam off"); }
    void clearPlayArea() override { log.push_back("clear"); }
    void recheckAllLines() override { log.push_back("recheck"); }
    void startPhaseMusic() override { log.push_back("music"); }
    void stopAllSound() override { log.push_back("stop"); }
    bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    std::vector<std::string> log;
};

// A settings file of its own and the program-wide state as start-up leaves it.
class OptionsFixture : public ::testing::Test {
protected:
    // Sessions change program() directly, so the program-wide state is saved before each test and
    // restored afterwards. Each store lives in the fixture's temporary folder.
    void SetUp() override
    {
        saved_ = program();
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("z.conf")));
    }
    void TearDown() override { program() = saved_; }

    // Start-up with these stored values: Frame, Masu, Cross2 and the skin it chose.
    void startWith(int frame, int masu, int32_t cross2, int skin)
    {
        store->writeNumber(Setting::MenuFrame, frame);
        store->writeNumber(Setting::MenuMasu, masu);
        store->writeNumber(Setting::MenuCross2, cross2);
        ProgramState& p = program();
        // The flags are read back from the store just written, so they match it. The skin is set
        // by hand, and cellStyle is derived from the tile kind and that skin.
        p.flags = ReadProgramSettings(*store);
        p.skinIndex = skin;
        p.cellStyle = CellStyleFor(masu, skin);
    }

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    RecordingEffects effects;

private:
    ProgramState saved_;
};

} // namespace

// ShadeIndexFor maps known colours to list entries and any other colour to kStandardShade.
// TileRowFor(0, skin) is the skin's own row, as in (0, 3) → 3. Bar positions 0–119 map to theme
// options 1–5, and 120 is outside them (-1).
TEST(OptionsLists, ShadesTileRowsAndBars)
{
    EXPECT_EQ(ShadeIndexFor(0xFFFFFF), 0);
    EXPECT_EQ(ShadeIndexFor(12632256), 2);
    EXPECT_EQ(ShadeIndexFor(0), 4);
    EXPECT_EQ(ShadeIndexFor(0x123456), kStandardShade); // edited by hand: the standard entry
    EXPECT_EQ(TileRowFor(0, 3), 3);
    EXPECT_EQ(TileRowFor(1, 3), 5);
    EXPECT_EQ(TileRowFor(7, 0), 11);
    EXPECT_EQ(ThemeOptionAtBar(0), 1);
    EXPECT_EQ(ThemeOptionAtBar(47), 2);
    EXPECT_EQ(ThemeOptionAtBar(119), 5);
    EXPECT_EQ(ThemeOptionAtBar(120), -1);
}

// chooseTileKind writes the store and applies the new row at once. finish without accept restores
// the stored kind, the flags and the theme's own row, and repaints last. For tile kind 3 with skin
// 1, the row is 7.
TEST_F(OptionsFixture, TileKindAppliesAtOnceAndCancelPutsItBack)
{
    startWith(2, 0, 12632256, 1);
    {
        OptionsSession session(*store, effects);
        session.chooseTileKind(3);
        EXPECT_EQ(store->readNumber(Setting::MenuMasu, -1), 3);
        EXPECT_EQ(program().cellStyle, 7);
        EXPECT_TRUE(effects.has("tile 7"));
        session.finish(); // cancelled
    }
    EXPECT_EQ(store->readNumber(Setting::MenuMasu, -1), 0);
    EXPECT_EQ(program().flags.masu, 0);
    EXPECT_EQ(program().cellStyle, 1); // the theme's own row again
    EXPECT_EQ(effects.log.back(), "repaint");
    EXPECT_TRUE(effects.has("tile 1"));
}

// Theme option 3 loads skin 2, and the store holds the option (3). Tile kind 0 follows the theme,
// so the tile row becomes 2. On cancel, the stored 0 (random) and this run's skin 4 come back.
TEST_F(OptionsFixture, RandomThemeStoredAsZeroStaysZeroAfterCancel)
{
    startWith(0, 0, 12632256, 4);
    OptionsSession session(*store, effects);
    session.chooseTheme(3); // theme 2
    EXPECT_EQ(program().skinIndex, 2);
    EXPECT_EQ(store->readNumber(Setting::MenuFrame, -1), 3);
    EXPECT_TRUE(effects.has("theme 2"));
    EXPECT_TRUE(effects.has("tile 2")); // tile kind 0 follows the theme
    session.finish();
    EXPECT_EQ(program().skinIndex, 4); // this run's theme back
    EXPECT_EQ(program().cellStyle, 4);
    EXPECT_EQ(effects.log.back(), "repaint");
    EXPECT_EQ(store->readNumber(Setting::MenuFrame, -1), 0);
    EXPECT_EQ(program().flags.frame, 0);
}

// Option 0 (random) stores the choice but loads no theme, so this run keeps skin 2. Option 5 loads
// skin 4, and with tile kind 0 the cell style follows it to 4. Shade 4 writes colour 0. Cancel
// undoes all three together.
TEST_F(OptionsFixture, ThemeAndTileAndShadeUndoneTogetherAndKeptOnOk)
{
    startWith(3, 2, 0x808080, 2);
    {
        OptionsSession session(*store, effects);
        session.chooseTheme(0); // random at every start: this run keeps its theme
        EXPECT_FALSE(effects.has("theme 2"));
        session.chooseTheme(5);
        session.chooseTileKind(0);
        EXPECT_EQ(program().cellStyle, 4);
        session.chooseShade(4);
        EXPECT_EQ(store->readNumber(Setting::MenuCross2, -1), 0);
        session.finish();
    }
    EXPECT_EQ(program().skinIndex, 2);
    EXPECT_EQ(program().flags.masu, 2);
    EXPECT_EQ(program().cellStyle, 6);
    EXPECT_EQ(program().flags.cross2, 0x808080);
    EXPECT_EQ(store->readNumber(Setting::MenuCross2, -1), 0x808080);
    EXPECT_EQ(store->readNumber(Setting::MenuFrame, -1), 3);
    EXPECT_EQ(effects.log.back(), "repaint");

    // The same changes confirmed with OK stay.
    effects.log.clear();
    OptionsSession kept(*store, effects);
    kept.chooseTheme(5);
    kept.chooseTileKind(0);
    kept.chooseShade(4);
    // The four switches keep their values here, so accept only confirms the theme, tile and shade
    // choices already applied.
    kept.accept({true, true, true, true});
    kept.finish();
    EXPECT_EQ(program().skinIndex, 4);
    EXPECT_EQ(program().cellStyle, 4);
    EXPECT_EQ(store->readNumber(Setting::MenuFrame, -1), 5);
    EXPECT_EQ(store->readNumber(Setting::MenuMasu, -1), 0);
    EXPECT_EQ(store->readNumber(Setting::MenuCross2, -1), 0);
}

// The hand-edited colour is shown as the standard entry. Because no shade was picked, the stored
// colour is never overwritten and the pen never receives it.
TEST_F(OptionsFixture, UnknownShadeIsShownAsStandardAndNeverWrittenUnlessPicked)
{
    startWith(1, 0, 0x123456, 0);
    OptionsSession session(*store, effects);
    EXPECT_EQ(session.initialShade(), kStandardShade);
    session.chooseTileKind(2);
    session.finish();
    EXPECT_EQ(store->readNumber(Setting::MenuCross2, -1), 0x123456);
    EXPECT_FALSE(effects.has("pen " + std::to_string(0x123456)));
}

// accept applies only the cross-beam setting at once. Everything else waits for finish, which logs
// the after-work in order. The switches are reset before every case so each one starts from the
// same state.
TEST_F(OptionsFixture, OkStoresTheSwitchesAndDoesTheAfterWork)
{
    startWith(1, 0, 12632256, 0);
    ProgramSettings& f = program().flags;
    f.crossBeam = true;
    f.autoCheck = false;
    f.sound = false;
    f.wallPaper = true;
    struct Case {
        OptionSwitches chosen;
        std::vector<std::string> expected; // after-work, in order
    };
    const Case cases[] = {
        // Automatic check switched on re-checks every line; sound on starts the phase's music.
        {{true, true, true, true}, {"music", "recheck"}},
        // Nothing switched: no after-work.
        {{true, false, false, true}, {}},
        // Cross-beam off clears the play area; the automatic check switched off changes nothing.
        {{false, false, false, false}, {"clear"}},
    };
    for (const Case& c : cases) {
        f.crossBeam = true;
        f.autoCheck = false;
        f.sound = false;
        f.wallPaper = true;
        effects.log.clear();
        OptionsSession session(*store, effects);
        session.accept(c.chosen);
        ASSERT_EQ(effects.log.size(), 1u);
        EXPECT_EQ(effects.log[0], c.chosen.crossBeam ? "beam on" : "beam off");
        effects.log.clear();
        session.finish();
        EXPECT_EQ(effects.log, c.expected);
        EXPECT_EQ(store->readText(Setting::MenuMove), c.chosen.crossBeam ? "1" : "0");
        EXPECT_EQ(store->readText(Setting::MenuAuto), c.chosen.autoCheck ? "1" : "0");
        EXPECT_EQ(store->readText(Setting::MenuWallPaper), c.chosen.wallPaper ? "1" : "0");
        // The sound switch is stored as "True"/"False", while the other three use "1"/"0".
        EXPECT_EQ(store->readText(Setting::SoundSound), c.chosen.sound ? "True" : "False");
        EXPECT_EQ(f.autoCheck, c.chosen.autoCheck);
        EXPECT_EQ(f.wallPaper, c.chosen.wallPaper);
    }
    // Sound switched off stops everything.
    f.sound = true;
    effects.log.clear();
    OptionsSession off(*store, effects);
    off.accept({true, false, false, true});
    off.finish();
    EXPECT_TRUE(effects.has("stop"));
    EXPECT_FALSE(f.sound);
}

// Opening the dialog shows the session's state and applies nothing. An Enter event puts a
// control's help in the help line. Clicking theme option 2 applies skin 1 at once. standard()
// writes the standard values to the store, and reject followed by finish undoes them as well.
TEST_F(OptionsFixture, DialogShowsTheStateAndItsControlsFollowTheRules)
{
    startWith(0, 4, 0x123456, 3);
    program().flags.crossBeam = false;
    OptionsSession session(*store, effects);
    {
        OptionsDialog dialog(session);
        EXPECT_FALSE(dialog.crossBeamBox()->isChecked());
        EXPECT_TRUE(dialog.themeOption(0)->isChecked());
        EXPECT_EQ(dialog.tileList()->currentIndex(), 4);
        EXPECT_EQ(dialog.shadeList()->currentIndex(), kStandardShade);
        EXPECT_TRUE(effects.log.empty()); // opening applies nothing

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(dialog.autoCheckBox(), &enter);
        EXPECT_EQ(dialog.helpLine()->text(), AutoCheckHelp());

        dialog.themeOption(2)->click();
        EXPECT_EQ(program().skinIndex, 1);
        dialog.standard();
        EXPECT_EQ(dialog.tileList()->currentIndex(), 0);
        EXPECT_EQ(dialog.shadeList()->currentIndex(), kStandardShade);
        EXPECT_TRUE(dialog.themeOption(0)->isChecked());
        EXPECT_TRUE(dialog.crossBeamBox()->isChecked());
        EXPECT_EQ(store->readNumber(Setting::MenuMasu, -1), 0);
        EXPECT_EQ(store->readNumber(Setting::MenuCross2, -1), 0xC0C0C0);
        EXPECT_EQ(store->readNumber(Setting::MenuFrame, -1), 0);
        dialog.reject();
    }
    session.finish();
    EXPECT_EQ(program().skinIndex, 3);
    EXPECT_EQ(store->readNumber(Setting::MenuMasu, -1), 4);
    EXPECT_EQ(store->readNumber(Setting::MenuCross2, -1), 0x123456); // cancel undoes the standard too
    EXPECT_EQ(store->readNumber(Setting::MenuFrame, -1), 0);
    EXPECT_FALSE(program().flags.crossBeam);
}

// ------------------------------------------------------------------ sound settings

namespace {

// Collects every message instead of showing it and answers Ok, so code that warns can run without
// a window.
class CapturedMessages : public MessagePresenter {
public:
    int present(const QString& text, const QString&, int) override
    {
        texts << text;
        return MsgResult::Ok;
    }
    QStringList texts;
};

class MessageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMessagePresenter(&messages);
        saved_ = program().flags;
    }
    void TearDown() override
    {
        setMessagePresenter(nullptr);
        program().flags = saved_;
    }
    // Only whether the file exists matters to the sessions here, since their checks go through
    // exists. Four bytes are enough.
    QString makeFile(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
        return path;
    }
    CapturedMessages messages;
    QTemporaryDir dir;

private:
    ProgramSettings saved_;
};

bool exists(const QString& f) { return QFileInfo(f).isFile(); }

} // namespace

// Three entries are given, and "gone.wav" is dropped silently at opening. A file deleted later is
// warned about once, on the select that first finds it missing, and its entry is cleared. accept
// writes all three entries, so stale paths in SoundNew1 and SoundNew2 are emptied.
TEST_F(MessageFixture, DeletedUserFileIsDroppedWithItsWarningAndNotStored)
{
    const QString title = makeFile(QStringLiteral("title.wav"));
    const QString play = makeFile(QStringLiteral("play.wav"));
    const QString gone = dir.filePath(QStringLiteral("gone.wav"));
    SoundSettingsSession session({title, play, gone}, exists);
    EXPECT_EQ(session.path(2), QString()); // missing at opening: left out silently

    QFile::remove(play); // deleted while the dialog is open
    EXPECT_EQ(session.select(0), std::nullopt);
    const auto warning = session.select(1);
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, QStringLiteral("[") + play + QStringLiteral("]が見付かりません。\r通常のサウンドを標準に設定します"));
    EXPECT_EQ(session.path(1), QString());
    EXPECT_EQ(session.select(1), std::nullopt); // told once

    // A chosen file that is gone by the time it is checked is refused the same way.
    EXPECT_TRUE(session.chooseFile(2, gone));
    EXPECT_EQ(session.path(2), QString());

    QTemporaryDir configDir;
    SettingsStore store(configDir.filePath(QStringLiteral("z.conf")));
    store.writeText(Setting::SoundNew1, play);
    store.writeText(Setting::SoundNew2, gone);
    const auto stored = session.accept(store);
    EXPECT_EQ(stored[0], title);
    EXPECT_EQ(stored[1], QString());
    EXPECT_EQ(store.readText(Setting::SoundNew0), title);
    EXPECT_EQ(store.readText(Setting::SoundNew1), QString());
    EXPECT_EQ(store.readText(Setting::SoundNew2), QString());
}

// The fake output logs each play as "play" or "loop" plus the file, and each stop. The service's
// enabled check reads program().flags.sound on every call. The file chooser is replaced by a
// lambda returning mine, so no file window opens.
TEST_F(MessageFixture, SoundDialogWarnsTestsAndStopsEverythingWhenClosed)
{
    struct Output : SoundOutput {
        bool play(const QString& file, bool loop) override
        {
            log << (loop ? QStringLiteral("loop ") : QStringLiteral("play ")) + file;
            return true;
        }
        void waitUntilFinished(int) override {}
        void stop() override { log << QStringLiteral("stop"); }
        QStringList log;
    } output;
    SoundService service(output, QStringLiteral("/d/sound/"), [] { return program().flags.sound; });
    InstallSoundService(&service);
    program().flags.sound = true;
    program().dataFolder = QStringLiteral("/d/");

    const QString mine = makeFile(QStringLiteral("mine.wav"));
    const QString doomed = makeFile(QStringLiteral("doomed.wav"));
    SoundSettingsSession session({QString(), QString(), doomed}, exists);
    {
        SoundSettingsDialog dialog(session, true);
        dialog.setFileChooser([&](const QString&) { return mine; });
        EXPECT_EQ(dialog.entry(), 0);
        dialog.chooseFile();
        EXPECT_EQ(session.path(0), mine);
        dialog.test();
        EXPECT_EQ(output.log.last(), QStringLiteral("play ") + mine);

        // Play entry without a file: a built-in play piece, and the phase forgotten afterwards.
        dialog.selectEntry(1);
        dialog.test();
        EXPECT_TRUE(output.log.last().startsWith(QStringLiteral("loop /d/sound/play0")));
        dialog.test();
        EXPECT_TRUE(output.log.last().startsWith(QStringLiteral("loop /d/sound/play0")));

        QFile::remove(doomed);
        // Selecting the entry whose file was deleted goes through the installed presenter, and the
        // label falls back to the standard sound.
        dialog.selectEntry(2);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("パズル完成後、オートデモのサウンドを標準に設定します")));
        EXPECT_EQ(dialog.fileLabel()->text(), QStringLiteral("標準のサウンド"));
        output.log.clear();
        dialog.show();
        // Closing the dialog stops all sound, and that stop is the only output call.
        dialog.reject();
        EXPECT_EQ(output.log, QStringList{QStringLiteral("stop")});
    }
    {
        // With sound off, the scene list, test and select controls are disabled, and only OK stays
        // usable.
        SoundSettingsDialog silent(session, false);
        EXPECT_FALSE(silent.sceneList()->isEnabled());
        EXPECT_FALSE(silent.testButton()->isEnabled());
        EXPECT_FALSE(silent.selectButton()->isEnabled());
        EXPECT_TRUE(silent.okButton()->isEnabled());
    }
    // The service lives on this test's stack, so it is uninstalled before it is destroyed.
    InstallSoundService(nullptr);
}
