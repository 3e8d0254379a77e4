// Access letters of the English interface: every menu, message box and dialog reaches each of
// its entries by its own letter, and the letters English gives (inside the words) work as the
// Japanese suffix letters do.
#include "chrome/access_letter.h"
#include "chrome/message_layout.h"
#include "chrome/vel_button.h"
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"
#include "generator/random_puzzle_dialog.h"
#include "language/language.h"
#include "options/options_dialog.h"
#include "options/options_rules.h"
#include "pictures/picture_preview.h"
#include "play/menu_table.h"
#include "play/popup_logic.h"
#include "printing/print_dialog.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "records/hall_of_fame.h"
#include "records/player_settings.h"
#include "records/record_rules.h"
#include "records/star_entry.h"
#include "sound/sound_settings_dialog.h"
#include "sound/sound_settings_rules.h"
#include "options_support.h"
#include "puzzle_fixtures.h"
#include "recording_presenter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace zem {
namespace {

// Its destructor puts back the Japanese catalogue and rebuilds the menu table with the same
// arguments the tests use. This runs even when an ASSERT ends a test early, so later tests see
// Japanese captions again.
struct BackToJapanese {
    ~BackToJapanese()
    {
        installTranslations(UiLanguage::Japanese);
        menuTable().build(QStringLiteral("Zemlitta"), 5);
    }
};

TEST(AccessLetter, EitherWayOfWritingIt)
{
    // Worked cases: "E&xit" gives the upper-case 'X'. The suffix form "(&A)" gives 'A', and the
    // suffix is dropped from the plain text. "&&" is a literal ampersand, not a marker, so "Salt
    // && &Pepper" gives 'P'. A trailing "&" with nothing after it is no letter and stays in the
    // plain text.
    const struct {
        const char* caption;
        char letter; // 0: none
        const char* plain;
    } cases[] = {
        {"&Open Puzzle...", 'O', "Open Puzzle"},
        {"E&xit Zemlitta", 'X', "Exit Zemlitta"},
        {"Sma&ller Cells", 'L', "Smaller Cells"},
        {"Player 1(&A)", 'A', "Player 1"},
        {"Tom && Jerry", 0, "Tom & Jerry"},
        {"Salt && &Pepper", 'P', "Salt & Pepper"},
        {"Grid lines", 0, "Grid lines"},
        {"trailing &", 0, "trailing &"},
    };
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(chrome::accessLetter(caption), c.letter ? QChar(QLatin1Char(c.letter)) : QChar()) << c.caption;
        EXPECT_EQ(chrome::plainCaption(caption), QString::fromUtf8(c.plain)) << c.caption;
    }
    // A lower-case suffix letter still comes back in upper case.
    EXPECT_EQ(chrome::accessLetter(QStringLiteral("印刷(&p)...")), QLatin1Char('P'));
    // Only the "(&X)" suffix is dropped; the "%1" placeholder stays for later substitution.
    EXPECT_EQ(chrome::plainCaption(QStringLiteral("%1の終了(&X)")), QStringLiteral("%1の終了"));
}

// Each English menu's rows have distinct letters written inside the words, and typing a letter
// in the open pop-up picks its entry. (The Japanese menus keep their own letters, some shared,
// which the pop-up selects in turn.)
TEST(AccessLetter, EveryMenuReachesEachEntryByItsOwnLetter)
{
    BackToJapanese restore;
    installTranslations(UiLanguage::English);
    {
        MenuTable& table = menuTable();
        table.build(QStringLiteral("Zemlitta"), 5);
        for (int group = 0; group < MenuTable::kGroups; ++group) {
            // rowsOf fills rows with the table indexes of the group's rows and returns how many
            // there are.
            int rows[MenuTable::kMaxRows];
            const int count = table.rowsOf(group, rows);
            std::map<QChar, QString> seen;
            for (int r = 0; r < count; ++r) {
                const QString caption = table[rows[r]].caption;
                SCOPED_TRACE(::testing::Message() << "group " << group << ": " << caption.toStdString());
                const QChar letter = chrome::accessLetter(caption);
                EXPECT_FALSE(caption.contains(QStringLiteral("(&"))) << "a letter outside the words";
                // Captions without a letter are skipped. Only the captions that have letters must
                // differ from each other.
                if (letter.isNull())
                    continue;
                // emplace keeps the first caption for each letter. When fresh is false, an earlier
                // row already holds that letter, and at points to that row for the message.
                const auto [at, fresh] = seen.emplace(letter, caption);
                EXPECT_TRUE(fresh) << "shares its letter with " << at->second.toStdString();
                if (fresh) {
                    // The letter is lower-cased, as a typed key would be. The expected answer is
                    // the row's index in the whole table, not its position inside the group.
                    EXPECT_EQ(PopupMenuLogic(table, group).entryForAccessKey(letter.toLower()), rows[r]);
                }
            }
        }
    }
}

// The message box's letter keys find the English buttons.
TEST(AccessLetter, MessageBoxLettersInEnglish)
{
    BackToJapanese restore;
    installTranslations(UiLanguage::English);
    // Each of these style values is given to messageChoice. Every button that has a letter must be
    // found by buttonForLetter at its own index.
    for (int style : {36, 51, 4160}) {
        const auto buttons = chrome::messageChoice(style).buttons;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const QChar letter = chrome::accessLetter(buttons[i].caption);
            if (!letter.isNull()) {
                EXPECT_EQ(chrome::buttonForLetter(buttons, letter.toLower()), int(i)) << buttons[i].caption.toStdString();
            }
        }
    }
}

// The access letters of a window's shown controls, each with the captions that carry it.
std::map<QChar, QStringList> lettersOf(const QWidget& window)
{
    std::map<QChar, QStringList> letters;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Controls hidden in the window's current state are skipped, so only letters a user can
        // reach are counted.
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->buddy() ? label->text() : QString();
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            text = box->title();
        else if (const auto* vel = qobject_cast<const chrome::VelButton*>(w))
            text = vel->caption();
        const QChar letter = chrome::accessLetter(text);
        if (!letter.isNull())
            letters[letter].push_back(text);
    }
    return letters;
}

// Every dialog with access letters, opened in English: no letter on two of its controls, and
// no text cut off.
TEST(AccessLetter, NoEnglishDialogGivesOneLetterTwice)
{
    BackToJapanese restore;
    test::RecordingPresenter messages;
    installTranslations(UiLanguage::English);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The options session reads and writes a store inside the temporary folder.
    SettingsStore store(dir.filePath(QStringLiteral("z.conf")));
    test::NoOptionsEffects effects;
    // Copied before the sessions are made and written back at the end, so nothing the dialogs
    // change reaches later tests.
    const ProgramState saved = program();
    OptionsSession options(store, effects);
    SoundSettingsSession sound({QString(), QString(), QString()}, [](const QString&) { return false; });
    PuzzleModel model = test::samplePuzzle();
    const QImage picture(8, 8, QImage::Format_RGB32);

    // Each dialog is made by a factory, so it is built only after English is installed and is
    // destroyed at the end of its own loop turn. The captured locals outlive the whole loop.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        {"random puzzle", [] { return std::make_unique<RandomPuzzleDialog>(); }},
        {"size", [] { return std::make_unique<SizeDialog>(SizeForm::WithClueDepths, false, PuzzleSize{}); }},
        {"comment", [] {
             return std::make_unique<CommentDialog>(CommentValues{}, QStringList(), false,
                                                    QCoreApplication::translate("CommentDialog", "作成者(&S)"));
         }},
        {"star entry", [] { return std::make_unique<StarEntryDialog>(RankPrompt(1), QString(), QStringList()); }},
        {"players", [] { return std::make_unique<PlayerSettingsDialog>(); }},
        {"hall of fame", [&model] { return std::make_unique<HallOfFameWindow>(model); }},
        {"options", [&options] { return std::make_unique<OptionsDialog>(options); }},
        {"sound", [&sound] { return std::make_unique<SoundSettingsDialog>(sound, true); }},
        {"picture import", [&picture] { return std::make_unique<PicturePreview>(nullptr, picture, 4, 4, QStringLiteral("Import")); }},
        {"print", [&model] {
             return std::make_unique<PrintDialog>(PrintPuzzle::fromModel(model),
                                                  std::vector<PrintOutput>{PrintOutput{{}, true, false, PdfOutputLabel()}});
         }},
    };
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QWidget> dialog = make();
        // Texts placed by hand (no layout) fit their places.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            // Only labels without a layout, without word wrap, visible and showing text are
            // measured. Their width was set by hand, so an English text longer than that width
            // would be cut off.
            if (!label->parentWidget()->layout() && !label->wordWrap() && label->isVisibleTo(dialog.get())
                && label->pixmap().isNull()) {
                EXPECT_LE(label->sizeHint().width(), label->width()) << name << ": " << label->text().toStdString();
            }
        }
        const auto letters = lettersOf(*dialog);
        // Every dialog listed must offer at least one access letter.
        EXPECT_FALSE(letters.empty()) << name;
        for (const auto& [letter, captions] : letters)
            EXPECT_EQ(captions.size(), 1) << name << ": " << captions.join(QStringLiteral(" / ")).toStdString();
    }
    // Writes back the program state copied before the sessions were made.
    program() = saved;
}

} // namespace
} // namespace zem
