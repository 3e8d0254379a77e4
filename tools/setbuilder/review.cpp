// setreview SOURCES [SHEETS]: the editor's review of the bundled sets. Prints every puzzle's
// grade (rounds, first glance, trials, level) set by set and what falls short of the quality
// bar; with SHEETS, writes one contact sheet per set there (<folder>.png): every picture as it
// shows on completion, with its title, size, grade and level, for judging the pictures by eye.
// Exit status 0 when everything meets the bar, 1 when something does not, 2 on bad sources.
#include "picture_source.h"
#include "quality.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

using zem::content::SourcePicture;
using zem::content::SourceSet;

// Palette of the drawing editor's colour mode, as the completion shows it.
const QRgb kPalette[16] = {
    qRgb(255, 255, 255), qRgb(82, 82, 82),   qRgb(255, 0, 0),     qRgb(0, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 255, 0),  qRgb(255, 0, 255),   qRgb(0, 255, 255),
    qRgb(0, 132, 0),     qRgb(0, 0, 132),    qRgb(132, 0, 0),     qRgb(198, 198, 198),
    qRgb(132, 132, 132), qRgb(181, 181, 0),  qRgb(255, 189, 156), qRgb(0, 255, 132),
};

constexpr int kTile = 150;      // thumbnail box
constexpr int kCaption = 54;    // text below it
constexpr int kGap = 14;
constexpr int kColumns = 6;

// Level, rounds, first glance and any trials: one line that fits the tile and its gap, the level
// first so that it stays readable whatever follows.
QString gradeText(const SourcePicture& p)
{
    const zem::Grade& g = p.grade;
    QString text = QStringLiteral("L%1 %2 r %3 %").arg(p.level).arg(g.rounds).arg(g.firstGlance * 100, 0, 'f', 0);
    if (g.needsTrials)
        text += QStringLiteral(" %1 trials").arg(g.trials);
    return text;
}

// The picture: its colour picture when it has one, else black cells in the game's dark grey.
void drawPicture(QPainter& painter, const SourcePicture& p, const QRect& box, bool colour)
{
    const int cell = std::max(1, std::min(box.width() / p.width, box.height() / p.height));
    const int x0 = box.x() + (box.width() - cell * p.width) / 2;
    const int y0 = box.y() + (box.height() - cell * p.height) / 2;
    painter.fillRect(x0, y0, cell * p.width, cell * p.height, Qt::white);
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c) {
            const int index = colour ? p.colour(r, c) : (p.black(r, c) ? 1 : 0);
            if (index != 0)
                painter.fillRect(x0 + c * cell, y0 + r * cell, cell, cell, QColor(kPalette[index]));
        }
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(x0 - 1, y0 - 1, cell * p.width + 1, cell * p.height + 1);
}

bool writeSheet(const SourceSet& set, const QString& path)
{
    // Pictures with a colour picture show twice: the puzzle and its completion.
    int tiles = 0;
    for (const SourcePicture& p : set.pictures)
        tiles += p.colours.empty() ? 1 : 2;
    const int rows = (tiles + kColumns - 1) / kColumns;
    const int width = kGap + kColumns * (kTile + kGap);
    const int height = 50 + rows * (kTile + kCaption + kGap);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 232));
    QPainter painter(&image);
    QFont title(QStringLiteral("IPAGothic"));
    title.setPixelSize(22);
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(QRect(kGap, 8, width - 2 * kGap, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1  (%2, %3 puzzles)").arg(set.title, set.folder).arg(set.pictures.size()));
    QFont small(QStringLiteral("IPAGothic"));
    small.setPixelSize(13);
    painter.setFont(small);
    int slot = 0;
    int number = 0;
    for (const SourcePicture& p : set.pictures) {
        ++number;
        for (int pass = 0; pass < (p.colours.empty() ? 1 : 2); ++pass, ++slot) {
            const int x = kGap + (slot % kColumns) * (kTile + kGap);
            const int y = 50 + (slot / kColumns) * (kTile + kCaption + kGap);
            drawPicture(painter, p, QRect(x, y, kTile, kTile), pass == 1);
            painter.setPen(Qt::black);
            painter.drawText(QRect(x, y + kTile + 2, kTile, 17), Qt::AlignLeft,
                             QStringLiteral("%1. %2").arg(number).arg(p.answer));
            painter.drawText(QRect(x, y + kTile + 19, kTile, 17), Qt::AlignLeft,
                             QStringLiteral("%1 × %2").arg(p.width).arg(p.height) + (pass ? QStringLiteral("  (colour)") : QString()));
            painter.drawText(QRect(x, y + kTile + 36, kTile + kGap, 17), Qt::AlignLeft, gradeText(p));
        }
    }
    painter.end();
    return image.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: setreview SOURCES [SHEETS]\n", stderr);
        return 2;
    }
    std::vector<SourceSet> sets;
    QString error;
    if (!zem::content::ReadSourceSets(args[1], sets, error)) {
        std::fprintf(stderr, "setreview: %s\n", error.toUtf8().constData());
        return 2;
    }
    QStringList problems;
    for (const SourceSet& set : sets) {
        std::printf("%s  %s%s\n", set.folder.toUtf8().constData(), set.title.toUtf8().constData(),
                    set.band.present ? "" : "  (not held to the bar)");
        std::printf("  %-26s %7s %6s %6s %7s %5s\n", "picture", "size", "rounds", "first", "trials", "level");
        for (const SourcePicture& p : set.pictures) {
            const QString name = p.path.mid(p.path.lastIndexOf(QLatin1Char('/')) + 1);
            std::printf("  %-26s %3dx%-3d %6d %5.1f%% %7lld %5d  %s%s\n", name.toUtf8().constData(), p.width, p.height,
                        p.grade.rounds, p.grade.firstGlance * 100, (long long)p.grade.trials, p.level,
                        p.answer.toUtf8().constData(), p.colours.empty() ? "" : " (colour)");
        }
        if (set.band.present)
            problems << zem::content::SetProblems(set);
        if (args.size() == 3) {
            QDir().mkpath(args[2]);
            const QString path = QDir(args[2]).filePath(set.folder + QStringLiteral(".png"));
            if (!writeSheet(set, path)) {
                std::fprintf(stderr, "setreview: %s cannot be written\n", path.toUtf8().constData());
                return 2;
            }
        }
    }
    problems << zem::content::CollectionProblems(sets);
    for (const QString& problem : problems)
        std::printf("below the bar: %s\n", problem.toUtf8().constData());
    if (problems.isEmpty())
        std::printf("every set held to the bar meets it\n");
    return problems.isEmpty() ? 0 : 1;
}
