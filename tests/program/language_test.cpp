// The interface's language: the locale rule, the setting and --lang overriding it, and the
// catalogues the build embeds turning the Japanese source texts into English.
#include "language/language.h"
#include "play/menu_table.h"
#include "play/play_rules.h"
#include "screens/exit_screen.h"
#include "sound/sound_settings_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zem;

namespace {

// Puts the interface back into Japanese, which the other tests expect.
struct BackToJapanese {
    ~BackToJapanese() { installTranslations(UiLanguage::Japanese); }
};

} // namespace

TEST(Language, LocaleNamesGiveJapaneseOnlyForJapanese)
{
    const struct {
        const char* name;
        UiLanguage expected;
    } cases[] = {
        {"ja", UiLanguage::Japanese},       {"ja_JP", UiLanguage::Japanese},
        {"ja_JP.UTF-8", UiLanguage::Japanese}, {"ja-JP", UiLanguage::Japanese},
        {"JA_jp.eucJP", UiLanguage::Japanese}, {"en_US.UTF-8", UiLanguage::English},
        {"en-GB", UiLanguage::English},     {"de_DE", UiLanguage::English},
        {"C", UiLanguage::English},         {"POSIX", UiLanguage::English},
        {"", UiLanguage::English},          {"jav_ID", UiLanguage::English}, // Javanese, not Japanese
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageForLocaleName(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST(Language, CommandLineBeatsSettingBeatsSystem)
{
    const auto ja = UiLanguage::Japanese;
    const auto en = UiLanguage::English;
    const struct {
        std::optional<UiLanguage> commandLine;
        const char* setting;
        const char* system;
        UiLanguage expected;
    } cases[] = {
        {std::nullopt, "", "ja_JP.UTF-8", ja}, // nothing chosen: the system's
        {std::nullopt, "", "fr_FR", en},
        {std::nullopt, "en", "ja_JP", en},     // the setting over the system
        {std::nullopt, "ja", "en_US", ja},
        {std::nullopt, " EN ", "ja_JP", en},
        {std::nullopt, "auto", "ja_JP", ja},   // anything else follows the system
        {std::nullopt, "klingon", "en_US", en},
        {en, "ja", "ja_JP", en},               // --lang over both
        {ja, "en", "en_US", ja},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseUiLanguage(c.commandLine, QString::fromLatin1(c.setting), QString::fromLatin1(c.system)),
                  c.expected)
            << c.setting << " / " << c.system;
}

TEST(Language, LangOptionIsTakenOutOfTheArguments)
{
    using Error = LanguageOption::Error;
    const struct {
        QStringList arguments;
        std::optional<UiLanguage> language;
        Error error;
        QStringList rest;
    } cases[] = {
        {{}, std::nullopt, Error::None, {}},
        {{"a.pz3"}, std::nullopt, Error::None, {"a.pz3"}},
        {{"--lang", "en"}, UiLanguage::English, Error::None, {}},
        {{"--lang", "ja", "a.pz3"}, UiLanguage::Japanese, Error::None, {"a.pz3"}},
        {{"a.pz3", "--lang=en"}, UiLanguage::English, Error::None, {"a.pz3"}},
        {{"--lang", "fr"}, std::nullopt, Error::BadValue, {}},
        {{"--lang="}, std::nullopt, Error::BadValue, {}},
        {{"--lang"}, std::nullopt, Error::MissingValue, {}},
        {{"--lang", "en", "--lang", "ja"}, std::nullopt, Error::Repeated, {}},
        {{"--language", "en"}, std::nullopt, Error::None, {"--language", "en"}}, // not ours: left to the path rule
    };
    for (const auto& c : cases) {
        const LanguageOption option = TakeLanguageOption(c.arguments);
        EXPECT_EQ(option.language, c.language) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(option.error, c.error) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(option.rest, c.rest) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(LanguageOptionMessage(option).isEmpty(), c.error == Error::None);
    }
    const LanguageOption bad = TakeLanguageOption({QStringLiteral("--lang"), QStringLiteral("fr")});
    EXPECT_TRUE(LanguageOptionMessage(bad).contains(u"fr")) << LanguageOptionMessage(bad).toStdString();
}

// The embedded English catalogue translates the program's texts, Qt's own texts follow, and
// going back to Japanese shows the source texts again.
TEST(Language, EnglishCatalogueTranslatesAndJapaneseComesBack)
{
    BackToJapanese restore;
    LanguageOption bad;
    bad.error = LanguageOption::Error::Repeated;
    const QString japanese = LanguageOptionMessage(bad);

    installTranslations(UiLanguage::English);
    EXPECT_EQ(uiLanguage(), UiLanguage::English);
    const QString english = LanguageOptionMessage(bad);
    EXPECT_NE(english, japanese);
    EXPECT_TRUE(english.contains(u"--lang"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    installTranslations(UiLanguage::Japanese);
    EXPECT_EQ(uiLanguage(), UiLanguage::Japanese);
    EXPECT_EQ(LanguageOptionMessage(bad), japanese);
}

// Pictures with drawn text have a variant per language beside the original ("_en" before the
// extension); English takes it where it exists, Japanese always the original.
TEST(Language, PicturesOfTheLanguageAreTakenWhereTheyExist)
{
    BackToJapanese restore;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    for (const char* name : {"Menu0.bmp", "Menu0_en.bmp", "Splash.bmp", "v1.2/help", "v1.2/help_en"}) {
        QDir().mkpath(QFileInfo(root + QLatin1String(name)).absolutePath());
        QFile file(root + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* path;
        const char* english;
    } cases[] = {
        {"Menu0.bmp", "Menu0_en.bmp"}, // a variant: taken
        {"Splash.bmp", "Splash.bmp"},  // none: the original
        {"v1.2/help", "v1.2/help_en"}, // no extension: the dot of the folder is not one
        {"Gone.bmp", "Gone.bmp"},      // neither: the path as given, for the caller's message
    };
    for (const auto& c : cases) {
        const QString path = root + QLatin1String(c.path);
        installTranslations(UiLanguage::Japanese);
        EXPECT_EQ(LocalisedFile(path), path) << c.path;
        installTranslations(UiLanguage::English);
        EXPECT_EQ(LocalisedFile(path), root + QLatin1String(c.english)) << c.path;
    }
}

// Texts made of a translated pattern and values: the values land in the English sentence, and
// the Japanese texts read exactly as they always have.
TEST(Language, TextsWithValuesInBothLanguages)
{
    BackToJapanese restore;
    const auto texts = [] {
        MenuTable table;
        table.build(QStringLiteral("Zemlitta"), 5);
        const auto alwaysZero = [](int) { return 0; };
        return QStringList{table[Cmd::Exit].caption, table[Cmd::Undo].shortcut, HintCellText(3, 7, false),
                           HintCellText(3, 7, true), CompletionText(QStringLiteral("1'05")),
                           screens::ExitText(QStringLiteral("Zemlitta"), 5, alwaysZero),
                           MissingSoundFileText(QStringLiteral("/m/a.wav"), 1)};
    };
    installTranslations(UiLanguage::Japanese);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Zemlittaの終了(&X)"), QStringLiteral("BS"),
                                    QStringLiteral("「 3 - 7 」 は 黒マスです。"),
                                    QStringLiteral("「 3 - 7 」 は 白マスです。"),
                                    QStringLiteral("おつかれさまです。\r所要時間は [ 1'05 ] です。"),
                                    QStringLiteral("「Zemlitta」は終了処理をしています..."),
                                    QStringLiteral("[/m/a.wav]が見付かりません。\r通常のサウンドを標準に設定します")}));
    installTranslations(UiLanguage::English);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("E&xit Zemlitta"), QStringLiteral("Backspace"),
                                    QStringLiteral("Column 3, row 7: fill this cell."),
                                    QStringLiteral("Column 3, row 7: this cell stays empty."),
                                    QStringLiteral("Well done!\rYour time: [ 1'05 ]"),
                                    QStringLiteral("Zemlitta is closing..."),
                                    QStringLiteral("[/m/a.wav] cannot be found.\rThe built-in music plays for "
                                                   "Playing instead.")}));
}
