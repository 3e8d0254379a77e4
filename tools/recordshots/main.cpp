// Renders the records dialogs offscreen with sample records and players and saves each as a
// PNG (QWidget::grab). Nothing is read from or written to the user's files.
#include "chrome/fonts.h"
#include "chrome/skin.h"
#include "records/hall_of_fame.h"
#include "records/player_list.h"
#include "records/player_settings.h"
#include "records/record_rules.h"
#include "records/star_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Shows the widget, processes events once, saves a grab and prints "wrote" or "FAILED" with the
// path. The returned result is combined with &= in main, so any failed save makes the exit status
// 1.
bool shoot(QWidget& w, const QString& path)
{
    w.show();
    QApplication::processEvents();
    const bool ok = w.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    w.close();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen only when QT_QPA_PLATFORM is unset. It must be set before
    // QApplication is created, and lets the tool run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // never touch the user's settings or players
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zemlitta"));
    // The argument check comes after QApplication so that Qt can first take its own options from
    // argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: zemrecordshots <output folder> [skin 0-4]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    zem::chrome::installJapaneseFonts();
    // The skin is the second argument read with std::atoi, so a missing or non-numeric value gives
    // 0.
    zem::chrome::Skin::instance().select(argc >= 3 ? std::atoi(argv[2]) : 0);

    using namespace zem;
    PlayerList& list = players();
    // The shared list is reset before the three sample players are filled in, so nothing else
    // appears in it.
    list = PlayerList{};
    list.entries[0] = {QStringLiteral("たろう"), 15};
    list.entries[1] = {QStringLiteral("はなこ"), 42};
    list.entries[2] = {QStringLiteral("Jiro"), 7};

    PuzzleModel model;
    model.hallOfFame[0] = {QStringLiteral("はなこ"), 83000, QStringLiteral("一発で解けました！")};
    // 12 * 60000 + 5000 = 725000.
    model.hallOfFame[1] = {QStringLiteral("たろう"), 12 * 60000 + 5000, QStringLiteral("むずかしい")};
    // Sets the two low bits of the mask.
    model.solvedByMask = 0b0011;

    bool ok = true;
    {
        HallOfFameWindow w(model);
        ok &= shoot(w, out + QStringLiteral("/records_hall_of_fame.png"));
    }
    {
        // The name picker is given the sample players' names, and the comment is filled in before
        // the shot.
        StarEntryDialog d(RankPrompt(2), QStringLiteral("たろう"), list.names());
        d.commentEdit()->setText(QStringLiteral("がんばった"));
        ok &= shoot(d, out + QStringLiteral("/records_entry_rank.png"));
    }
    {
        StarEntryDialog d(FootprintPrompt(), QString(), {});
        ok &= shoot(d, out + QStringLiteral("/records_entry_footprint.png"));
    }
    {
        PlayerSettingsDialog d;
        ok &= shoot(d, out + QStringLiteral("/records_player_settings.png"));
    }
    {
        PlayerSettingsDialog d;
        // Edit 3 gets "たろう", a name already held by entries[0]. This is the only difference from
        // the previous shot.
        d.nameEdit(3)->setText(QStringLiteral("たろう"));
        ok &= shoot(d, out + QStringLiteral("/records_player_settings_duplicate.png"));
    }
    {
        IconDialog d(QStringLiteral("たろう"), 15);
        ok &= shoot(d, out + QStringLiteral("/records_icon_dialog.png"));
    }
    // Exits with 1 if any picture failed to save.
    return ok ? 0 : 1;
}
