/*
 * Checks SettingsStore and ReadProgramSettings against an INI-style file with sections such as
 * [Menu], [Sound] and [YousoPos]. Truth values may be stored as words or numbers, and any key that
 * is missing or unreadable takes its default. A damaged file still reads with defaults, and window
 * positions are stored scaled and read back in pixels. The shared settings() store uses
 * SettingsFilePath in the user config folder.
 */
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zem;

TEST(Settings, TruthValuesInEitherForm)
{
    struct Case { const char* text; std::optional<bool> value; };
    // Words match in any case; any number other than zero is true (including -1 and 2), spaces are
    // trimmed, and "0.0" reads as zero. Other text, including an empty or partial word, gives no
    // value.
    const Case cases[] = {{"True", true},   {"False", false}, {"true", true},  {"FALSE", false},
                          {"1", true},      {"0", false},     {"-1", true},    {"2", true},
                          {" 0 ", false},   {"0.0", false},   {"yes", std::nullopt}, {"", std::nullopt},
                          {"Tru", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseTruth(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Settings, MissingOrUnreadableValuesTakeDefaults)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zemlitta.conf"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each of these keys is written in a different form: a word, a number, unreadable text, or
        // an out-of-range style value such as 255.
        f.write("[Menu]\nMini=False\nAuto=0\nMove=banana\nFrame=3\nMasu=x\nCross2=255\nWallPaper=1\n"
                "[Sound]\nSound=0\n[SoundNew]\n1=/home/u/loop.wav\n");
    }
    SettingsStore store(file);
    const ProgramSettings p = ReadProgramSettings(store);
    EXPECT_FALSE(p.mini);
    EXPECT_FALSE(p.autoCheck);
    // The Move key feeds crossBeam; "banana" cannot be read, so the default true is kept.
    EXPECT_TRUE(p.crossBeam); // unreadable: default True
    EXPECT_EQ(p.frame, 3);
    EXPECT_EQ(p.masu, 0);     // unreadable: default 0
    EXPECT_EQ(p.cross2, 255);
    EXPECT_TRUE(p.wallPaper);
    EXPECT_TRUE(p.tool);      // missing: default True
    EXPECT_TRUE(p.toolBox);
    EXPECT_TRUE(p.mascot);
    EXPECT_FALSE(p.sound);
    // [SoundNew] key 1 fills index 1, and index 0 has no key here, so it stays empty.
    EXPECT_TRUE(p.soundFiles[0].isEmpty());
    EXPECT_EQ(p.soundFiles[1], QStringLiteral("/home/u/loop.wav"));

    // A file that does not exist gives every default: each flag is true, frame and masu are 0, and
    // cross2 is 12632256.
    SettingsStore empty(dir.filePath(QStringLiteral("none.conf")));
    const ProgramSettings d = ReadProgramSettings(empty);
    EXPECT_EQ(d.cross2, 12632256);
    EXPECT_TRUE(d.mini && d.autoCheck && d.tool && d.crossBeam && d.toolBox && d.mascot && d.wallPaper && d.sound);
    EXPECT_EQ(d.frame, 0);
    EXPECT_EQ(d.masu, 0);
    // readNumber and readTruth take the default from the caller and return it when the key is
    // absent.
    EXPECT_EQ(empty.readNumber(Setting::MiniSize, SettingDefault::MiniSize), 3);
    EXPECT_EQ(empty.readNumber(Setting::PrinterChkComment, SettingDefault::ChkComment), 1);
    EXPECT_EQ(empty.readNumber(Setting::PrinterChkMasu, SettingDefault::ChkMasu), 0);
    EXPECT_TRUE(empty.readTruth(Setting::MouseHairi, SettingDefault::Hairi));
    EXPECT_FALSE(empty.readTruth(Setting::SecretNoSplash, SettingDefault::NoSplash));
    EXPECT_EQ(empty.readText(Setting::PuzzleSetName), QString());
}

TEST(Settings, DamagedFileNeverStopsReading)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zemlitta.conf"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The explicit length of 53 keeps the embedded NUL and the bytes after it; the 200 bytes
        // that follow are i * 37 taken modulo 256.
        QByteArray junk("\xFF\xFE[Menu\n=\n[[]]\x00\x01garbage=\"unterminated\nMini=False\n", 53);
        for (int i = 0; i < 200; ++i)
            junk.append(char(i * 37));
        f.write(junk);
    }
    SettingsStore store(file);
    const ProgramSettings p = ReadProgramSettings(store);
    EXPECT_EQ(p.cross2, 12632256);
    EXPECT_EQ(p.frame, 0);
}

TEST(Settings, WritesTextFormsAndPositionsInTwips)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zemlitta.conf"));
    {
        SettingsStore store(file);
        store.writeTruth(Setting::MenuMini, false);
        // TruthForm::Number stores 1 instead of True, while the default form stores the word, as
        // in "Mini=False" below.
        store.writeTruth(Setting::MenuMove, true, TruthForm::Number);
        store.writeNumber(Setting::MenuCross2, 12632256);
        store.writeText(Setting::PuzzleSetName, QStringLiteral("動物, その他"));
        // Positions are stored times 15 under [YousoPos] as YokoLeft and YokoTop: 100 becomes 1500
        // and 37 becomes 555, and reading divides them back.
        store.writeWindowPosition(WindowPosition::RowClueWindow, QPoint(100, 37));
        store.writeWindowPosition(WindowPosition::MenuTool, QPoint(3, 4));
        // Clearing removes the keys, so reading that position gives nullopt, the same as a
        // position never written.
        store.clearWindowPosition(WindowPosition::MenuTool);
        // The store is synced and leaves scope before the raw file is read, so every write is in
        // the file by then.
        store.sync();
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("[Menu]"));
    EXPECT_TRUE(text.contains("Mini=False"));
    EXPECT_TRUE(text.contains("Move=1"));
    EXPECT_TRUE(text.contains("Cross2=12632256"));
    EXPECT_TRUE(text.contains("[YousoPos]"));
    EXPECT_TRUE(text.contains("YokoLeft=1500"));
    EXPECT_TRUE(text.contains("YokoTop=555"));
    EXPECT_FALSE(text.contains("[MenuTool]\nLeft"));

    SettingsStore back(file);
    EXPECT_EQ(back.readWindowPosition(WindowPosition::RowClueWindow), QPoint(100, 37));
    EXPECT_EQ(back.readWindowPosition(WindowPosition::MenuTool), std::nullopt);
    EXPECT_EQ(back.readWindowPosition(WindowPosition::ColumnClueWindow), std::nullopt);
    // Text with a comma comes back whole.
    EXPECT_EQ(back.readText(Setting::PuzzleSetName), QStringLiteral("動物, その他"));
    EXPECT_FALSE(back.readTruth(Setting::MenuMini, true));
    EXPECT_TRUE(back.readTruth(Setting::MenuMove, false));
}

TEST(Settings, ProgramStoreLivesInTheUserConfigFolder)
{
    // settings() must use the same path as SettingsFilePath.
    EXPECT_TRUE(SettingsFilePath().endsWith(QStringLiteral("/Zemlitta/Zemlitta.conf")));
    EXPECT_EQ(settings().filePath(), SettingsFilePath());
}
