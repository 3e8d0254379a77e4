// English mode of the editors' side of the game: texts kept outside the catalogue calls (lists
// of source texts, the readers without Qt) come out in English, the bundled sets' English texts
// stand in for the Japanese ones they were written for and for no others, and the options
// dialog's language choice.
#include "editors/clues/clue_entry_rules.h"
#include "editors/drawing/drawing_tools.h"
#include "editors/drawing/tool_windows.h"
#include "generator/generated_puzzle.h"
#include "language/language.h"
#include "menu/menu_demo.h"
#include "options/options_dialog.h"
#include "options/options_rules.h"
#include "play/play_layout.h"
#include "play/status_bar.h"
#include "puzzle/file_read.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "records/record_rules.h"
#include "sets/set_english.h"
#include "options_support.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace zem;

namespace {

// Puts the interface back into Japanese, which the other tests expect.
struct BackToJapanese {
    ~BackToJapanese() { installTranslations(UiLanguage::Japanese); }
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Texts picked from lists of catalogue sources and texts the readers without Qt put together
// are English in English mode and exactly the Japanese again afterwards.
TEST(EnglishTexts, ListsAndReaderMessagesFollowTheLanguage)
{
    BackToJapanese restore;
    gen::GeneratedPuzzle generated;
    generated.request = {20, 15, 4, "K7Q2M9XA"};
    const QByteArray badNon = "width 5\nheight x\n";
    auto importError = [&] {
        PuzzleModel model;
        QString error;
        EXPECT_FALSE(importPuzzleBytes(badNon, QStringLiteral("non"), model, &error));
        return error;
    };
    struct Case {
        const char* name;
        std::function<QString()> text;
        QString japanese, english;
    };
    const Case cases[] = {
        {"level name", [] { return LevelName(3); }, QStringLiteral("標準"), QStringLiteral("Medium")},
        {"level list entry", [] { return LevelListEntry(5); }, QStringLiteral("5：非常に難しい"),
         QStringLiteral("5: Very hard")},
        {"player icon", [] { return PlayerIconName(4); }, QStringLiteral("溶けそうな三角"),
         QStringLiteral("Melting triangle")},
        {"clue prompt", [] { return LinePrompt({ClueSide::Columns, 2}); }, QStringLiteral("縦3番目の要素を入力して下さい。"),
         QStringLiteral("Enter the clues of column 3.")},
        {"random puzzle title", [&] { return gen::generatedPuzzleTitle(generated); },
         QStringLiteral("ランダム問題 20×15 激難 シード:K7Q2M9XA"), QStringLiteral("Random 20×15 Very hard seed:K7Q2M9XA")},
        {"file error", [] { return QString::fromStdString(fileErrorDescriptionText(FileErrorNumber::FileNotFound)); },
         QStringLiteral("ファイルが見つかりません。"), QStringLiteral("File not found.")},
        {"import message", importError, QStringLiteral("2 行目: height の値「x」が正しくありません（1 … 1000）。"),
         QStringLiteral("Line 2: The value \"x\" of height is not valid (1 … 1000).")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.japanese) << c.name;
    installTranslations(UiLanguage::English);
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.english) << c.name;
    installTranslations(UiLanguage::Japanese);
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.japanese) << c.name << " (back in Japanese)";
}

// A bundled set's English texts replace its Japanese ones in English mode only, and only while
// the puzzle still carries the Japanese text they were written for.
TEST(EnglishTexts, BundledSetTextsStandInForTheirJapaneseOnly)
{
    BackToJapanese restore;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("01-test"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeFile(folder + QStringLiteral("/english.txt"),
                          EncodeBuiltEnglish(QStringLiteral("テスト"), QStringLiteral("Test set"),
                                             {{QStringLiteral("test001"), QStringLiteral("ヒント"), QStringLiteral("A hint"),
                                               QStringLiteral("答え"), QStringLiteral("The answer")}})));
    ForgetEnglishTexts();
    const QString setFile = folder + QStringLiteral("/test###.ps3");
    PuzzleModel model;
    model.puzzlePath = folder + QStringLiteral("/test001.pz3");
    model.hintComment = QStringLiteral("ヒント");
    model.answerComment = QStringLiteral("答え");

    EXPECT_EQ(ShownSetTitle(setFile, QStringLiteral("テスト")), QStringLiteral("テスト"));
    EXPECT_EQ(ShownHint(model), QStringLiteral("ヒント"));
    EXPECT_EQ(ShownAnswer(model), QStringLiteral("答え"));

    installTranslations(UiLanguage::English);
    EXPECT_EQ(ShownSetTitle(setFile, QStringLiteral("テスト")), QStringLiteral("Test set"));
    EXPECT_EQ(ShownHint(model), QStringLiteral("A hint"));
    EXPECT_EQ(ShownAnswer(model), QStringLiteral("The answer"));
    EXPECT_EQ(ShownPuzzleHint(model.puzzlePath, QStringLiteral("ヒント")), QStringLiteral("A hint"));
    // The player's own words, another puzzle of the folder, a puzzle without a set: as they are.
    model.hintComment = QStringLiteral("私のヒント");
    EXPECT_EQ(ShownHint(model), QStringLiteral("私のヒント"));
    EXPECT_EQ(ShownPuzzleHint(folder + QStringLiteral("/test002.pz3"), QStringLiteral("ヒント")), QStringLiteral("ヒント"));
    EXPECT_EQ(ShownSetTitle(dir.filePath(QStringLiteral("other/x###.ps3")), QStringLiteral("テスト")),
              QStringLiteral("テスト"));
    model.puzzlePath.clear();
    model.answerComment = QStringLiteral("答え");
    EXPECT_EQ(ShownAnswer(model), QStringLiteral("答え"));
}

// The options dialog's language list: the stored choice shown, OK storing a changed one only.
TEST(EnglishTexts, OptionsLanguageChoiceIsStoredOnOkWhenChanged)
{
    struct Stored {
        const char* text;
        int index;
    };
    for (const Stored& s : {Stored{"ja", 1}, Stored{"en", 2}, Stored{" EN ", 2}, Stored{"auto", 0}, Stored{"", 0},
                            Stored{"fr", 0}})
        EXPECT_EQ(LanguageChoiceIndex(QString::fromUtf8(s.text)), s.index) << s.text;
    for (int index : {0, 1, 2})
        EXPECT_EQ(LanguageChoiceIndex(LanguageChoiceSetting(index)), index);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SettingsStore store(dir.filePath(QStringLiteral("z.conf")));
    store.writeText(Setting::MenuLanguage, QStringLiteral("damaged"));
    test::NoOptionsEffects effects;
    const ProgramState saved = program();
    {
        OptionsSession session(store, effects);
        OptionsDialog dialog(session);
        EXPECT_EQ(dialog.languageList()->currentIndex(), 0);
        EXPECT_EQ(dialog.languageList()->itemText(2), QStringLiteral("English"));
        dialog.accept();
        session.finish();
    }
    EXPECT_EQ(store.readText(Setting::MenuLanguage), QStringLiteral("damaged")) << "unchanged: left alone";
    {
        OptionsSession session(store, effects);
        OptionsDialog dialog(session);
        dialog.languageList()->setCurrentIndex(2);
        dialog.reject();
        session.finish();
    }
    EXPECT_EQ(store.readText(Setting::MenuLanguage), QStringLiteral("damaged")) << "cancel stores nothing";
    {
        OptionsSession session(store, effects);
        OptionsDialog dialog(session);
        dialog.languageList()->setCurrentIndex(2);
        dialog.accept();
        session.finish();
    }
    EXPECT_EQ(store.readText(Setting::MenuLanguage), QStringLiteral("en"));
    program() = saved;
}

// The colour palette is a fixed 195 x 113 window whose three mouse-button boxes stand 30 pixels
// apart: in English their labels must still read as three words, apart from each other.
TEST(EnglishTexts, PaletteButtonLabelsStayApart)
{
    BackToJapanese restore;
    installTranslations(UiLanguage::English);
    QWidget owner;
    ButtonColors colours;
    DrawingPalette palette(&owner, colours);
    const QFontMetrics metrics(palette.font());
    const char* labels[3] = {"左", "中央", "右"};
    constexpr int kPitch = 30; // between the boxes' centres
    for (int b = 0; b + 1 < 3; ++b) {
        const QString a = QCoreApplication::translate("DrawingEditor", labels[b]);
        const QString next = QCoreApplication::translate("DrawingEditor", labels[b + 1]);
        ASSERT_NE(a, QString::fromUtf8(labels[b])); // the English catalogue is in use
        const int halves = (metrics.horizontalAdvance(a) + metrics.horizontalAdvance(next) + 1) / 2;
        EXPECT_LE(halves + 3, kPitch) << a.toStdString() << " / " << next.toStdString();
    }
}

// The main menu's tips stand in the status bar's second panel, which cuts a longer text short
// with "…": every English tip is read whole there.
TEST(EnglishTexts, MainMenuTipsFitTheStatusBar)
{
    BackToJapanese restore;
    installTranslations(UiLanguage::English);
    PlayStatusBar bar(nullptr);
    const PlayAreas areas = playAreas(kMainMenuWidth, mainMenuHeight(bar.preferredHeight()), bar.preferredHeight(),
                                      bar.panel0Width());
    // As the bar paints panel 1: from 6 pixels past the split, 10 pixels less than the rest.
    const int room = areas.status.w - bar.panel0Width() - 10;
    const QFontMetrics metrics(bar.font());
    for (int i = 0; i < kTipCount; ++i) {
        const QString tip = menuTip(i, QStringLiteral("Zemlitta"));
        EXPECT_LE(metrics.horizontalAdvance(tip), room) << tip.toStdString();
    }
}
