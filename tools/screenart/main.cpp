// Splash and exit-screen pictures.
//
// Splash.bmp, 320 x 240: the title over a small solved puzzle on a flat sky colour, a dark band
// along the top where the version text goes (white), and two 80 x 80 emblems in the bottom
// corners at (0, 160) and (240, 160), each on the flat background colour, which the version
// window's tile effect blends over the picture (the flat colour around them stays transparent).
//
// Finish.bmp, 32 x 32: a little solved grid with a waving hand's sparkle.
//
// Usage: screenart <resource folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

const QColor kSky(214, 234, 250);
const QColor kBand(38, 70, 118);
const QColor kInk(40, 48, 72);

// A picture given as rows of '#' (filled) and '.' (empty).
struct Picture {
    const char* const* rows;
    int size;
};

const char* const kHeart[10] = {
    "..........", ".##....##.", "####..####", "##########", "##########",
    ".########.", "..######..", "...####...", "....##....", "..........",
};

const char* const kCat[8] = {
    "#......#", "##....##", "########", "#.####.#", "########", "###..###", ".######.", "..####..",
};

const char* const kSmile[8] = {
    "..####..", ".######.", "##.##.##", "########", "#.####.#", "##....##", ".######.", "..####..",
};

// Runs of filled cells in one line, as a clue list (0 for none).
QString clueText(const QVector<bool>& line, const QString& separator)
{
    QStringList runs;
    int run = 0;
    for (bool filled : line) {
        if (filled)
            ++run;
        else if (run) {
            runs << QString::number(run);
            run = 0;
        }
    }
    if (run)
        runs << QString::number(run);
    return runs.isEmpty() ? QStringLiteral("0") : runs.join(separator);
}

void drawSolvedPuzzle(QPainter& p, QPointF origin, qreal cell)
{
    const int n = 10;
    const QRectF grid(origin, QSizeF(n * cell, n * cell));
    p.fillRect(grid.adjusted(-1, -1, 1, 1), Qt::white);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (kHeart[r][c] != '#')
                continue;
            const QRectF box(origin.x() + c * cell + 0.5, origin.y() + r * cell + 0.5, cell - 1, cell - 1);
            QLinearGradient g(box.topLeft(), box.bottomRight());
            g.setColorAt(0, QColor(244, 96, 132));
            g.setColorAt(1, QColor(186, 36, 82));
            p.fillRect(box, g);
            p.fillRect(QRectF(box.left() + 1, box.top() + 1, box.width() * 0.45, 1.2), QColor(255, 200, 214));
        }
    for (int i = 0; i <= n; ++i) {
        p.setPen(QPen(i % 5 == 0 ? kInk : QColor(170, 184, 204), i % 5 == 0 ? 1.2 : 0.6));
        p.drawLine(QPointF(origin.x() + i * cell, origin.y()), QPointF(origin.x() + i * cell, grid.bottom()));
        p.drawLine(QPointF(origin.x(), origin.y() + i * cell), QPointF(grid.right(), origin.y() + i * cell));
    }
    // Clues beside and above the grid.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(7);
    p.setFont(f);
    p.setPen(kInk);
    for (int r = 0; r < n; ++r) {
        QVector<bool> line;
        for (int c = 0; c < n; ++c)
            line << (kHeart[r][c] == '#');
        p.drawText(QRectF(origin.x() - 34, origin.y() + r * cell, 31, cell), Qt::AlignRight | Qt::AlignVCenter,
                   clueText(line, QStringLiteral(" ")));
    }
    for (int c = 0; c < n; ++c) {
        QVector<bool> line;
        for (int r = 0; r < n; ++r)
            line << (kHeart[r][c] == '#');
        p.drawText(QRectF(origin.x() + c * cell, origin.y() - 30, cell, 28), Qt::AlignHCenter | Qt::AlignBottom,
                   clueText(line, QStringLiteral("\n")));
    }
}

// An 80 x 80 emblem: a round badge with a pixel picture, on the flat sky colour.
void drawEmblem(QPainter& p, QPoint at, const Picture& pic, QColor ring, QColor fill, QColor ink)
{
    const QPointF centre(at.x() + 40, at.y() + 40);
    QRadialGradient g(centre - QPointF(10, 12), 44);
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill);
    p.setPen(QPen(ring, 3));
    p.setBrush(g);
    p.drawEllipse(centre, 32, 32);
    const qreal cell = 5;
    const QPointF origin = centre - QPointF(pic.size * cell / 2, pic.size * cell / 2);
    for (int r = 0; r < pic.size; ++r)
        for (int c = 0; c < pic.size; ++c)
            if (pic.rows[r][c] == '#')
                p.fillRect(QRectF(origin.x() + c * cell, origin.y() + r * cell, cell - 0.6, cell - 0.6), ink);
}

// The subtitle in Japanese or in English.
QImage splash(bool english)
{
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(kSky);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The band for the version text.
    p.fillRect(QRect(0, 0, 320, 24), kBand);
    p.fillRect(QRect(0, 24, 320, 2), QColor(92, 140, 204));
    // Title.
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(34);
    p.setFont(title);
    QPainterPath text;
    text.addText(QPointF(0, 0), title, QStringLiteral("Zemlitta"));
    const QRectF box = text.boundingRect();
    text.translate(160 - box.center().x(), 64 - box.bottom() + box.height() / 2 + 4);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    QLinearGradient tg(0, 40, 0, 80);
    tg.setColorAt(0, QColor(66, 120, 196));
    tg.setColorAt(1, QColor(30, 58, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(text);
    QFont sub(QStringLiteral("IPAPGothic"));
    sub.setPixelSize(12);
    p.setFont(sub);
    p.setPen(kInk);
    p.drawText(QRect(0, 84, 320, 16), Qt::AlignHCenter, english ? QStringLiteral("Picture Logic Puzzles") : QStringLiteral("おえかきロジック・パズル"));
    // A solved puzzle in the middle.
    drawSolvedPuzzle(p, QPointF(128, 134), 9.5);
    // Emblems in the bottom corners.
    drawEmblem(p, QPoint(0, 160), Picture{kCat, 8}, QColor(226, 150, 60), QColor(255, 226, 160), QColor(96, 62, 30));
    drawEmblem(p, QPoint(240, 160), Picture{kSmile, 8}, QColor(90, 170, 100), QColor(214, 246, 206),
               QColor(40, 120, 60));
    return img;
}

QImage finish()
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(QColor(236, 244, 252));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 32, 32);
    g.setColorAt(0, QColor(110, 164, 230));
    g.setColorAt(1, QColor(44, 84, 150));
    p.setPen(QPen(QColor(30, 56, 100), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 5, 5);
    // A 5 x 5 solved grid: a small heart.
    const char* const heart[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            p.fillRect(QRectF(6 + c * 4, 6 + r * 4, 3.4, 3.4),
                       heart[r][c] == '#' ? QColor(255, 110, 150) : QColor(255, 255, 255, 200));
    return img;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenart <resource folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    if (!splash(false).save(folder + QStringLiteral("/Splash.bmp")) ||
        !splash(true).save(folder + QStringLiteral("/Splash_en.bmp")) ||
        !finish().save(folder + QStringLiteral("/Finish.bmp"))) {
        std::fprintf(stderr, "screenart: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
