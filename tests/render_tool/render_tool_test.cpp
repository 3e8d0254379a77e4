#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QImage art(const char* name)
{
    return QImage(QStringLiteral(ZEM_ART_DIR "/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

struct ToolRun {
    int exitCode;
    QString err;
};
ToolRun zemrender(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(ZEMRENDER_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// The drawing editor's palette, which the colour tiles must show exactly inside.
const QRgb kPalette[16] = {
    qRgb(255, 255, 255), qRgb(82, 82, 82), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0),
    qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(0, 132, 0), qRgb(0, 0, 132), qRgb(132, 0, 0), qRgb(198, 198, 198),
    qRgb(132, 132, 132), qRgb(181, 181, 0), qRgb(255, 189, 156), qRgb(0, 255, 132),
};

} // namespace

TEST(EngineArt, GlyphSheetsHaveTheirLayoutAndDistinctGlyphs)
{
    for (int g : {9, 11, 15, 19}) {
        const QImage sheet = art(qPrintable(QStringLiteral("glyph%1.png").arg(g * 10)));
        ASSERT_FALSE(sheet.isNull()) << g;
        EXPECT_EQ(sheet.size(), g == 19 ? QSize(381, 399) : QSize(20 * g, 20 * g));
        // Quadrant backgrounds at each glyph's corner.
        for (int n = 0; n < 100; ++n) {
            const int x = g * (n / 10), y = g * (n % 10);
            ASSERT_EQ(sheet.pixel(x, y), rgb(255, 255, 255)) << g << " plain " << n;
            ASSERT_EQ(sheet.pixel(10 * g + x, y), rgb(0, 0, 0)) << g << " marked " << n;
            ASSERT_EQ(sheet.pixel(x, 10 * g + y), rgb(0, 255, 0)) << g << " highlighted " << n;
            ASSERT_EQ(sheet.pixel(10 * g + x, 10 * g + y), rgb(0, 0, 0)) << g << " both " << n;
        }
        // Every number is its own picture, with ink, in every quadrant.
        for (QPoint q : {QPoint(0, 0), QPoint(10 * g, 0), QPoint(0, 10 * g), QPoint(10 * g, 10 * g)}) {
            QSet<QByteArray> seen;
            for (int n = 0; n < 100; ++n) {
                const QImage glyph = sheet.copy(q.x() + g * (n / 10), q.y() + g * (n % 10), g, g);
                const QByteArray bytes(reinterpret_cast<const char*>(glyph.constBits()), int(glyph.sizeInBytes()));
                EXPECT_FALSE(seen.contains(bytes)) << g << " glyph " << n << " repeats another";
                seen.insert(bytes);
                int ink = 0;
                for (int y = 0; y < g; ++y)
                    for (int x = 0; x < g; ++x)
                        ink += glyph.pixel(x, y) != glyph.pixel(0, 0);
                EXPECT_GE(ink, g) << g << " glyph " << n << " has too little ink";
            }
        }
    }
}

TEST(EngineArt, TileSheetRowsAndHighlightBlank)
{
    const QImage tiles = art("tiles.png");
    ASSERT_EQ(tiles.size(), QSize(235, 294));
    const int sizes[4] = {19, 15, 11, 9}, offsets[4] = {0, 19, 34, 45};
    for (int row = 0; row < 12; ++row) {
        const int y = 19 * row;
        for (int x = 216; x < 235; ++x)
            for (int dy = 0; dy < 19; ++dy)
                ASSERT_EQ(tiles.pixel(x, y + dy), rgb(228, 255, 228)) << row;
        for (int s = 0; s < 4; ++s) {
            const int cx = offsets[s] + sizes[s] / 2, cy = y + sizes[s] / 2;
            // A filled cell is not white at its centre; the cross runs through the centre too.
            EXPECT_NE(tiles.pixel(cx, cy), rgb(255, 255, 255)) << row << " size " << sizes[s];
            EXPECT_NE(tiles.pixel(108 + cx, cy), rgb(255, 255, 255)) << row << " size " << sizes[s];
            // The plain cross stands on white, the highlighted one on the pale green.
            EXPECT_EQ(tiles.pixel(108 + offsets[s], y), rgb(255, 255, 255));
            EXPECT_EQ(tiles.pixel(162 + offsets[s], y), rgb(228, 255, 228));
        }
    }
}

TEST(EngineArt, ColourTilesShowThePaletteInside)
{
    const QImage strip = art("colortiles.png");
    ASSERT_EQ(strip.size(), QSize(304, 54));
    const int sizes[4] = {19, 15, 11, 9}, offsets[4] = {0, 19, 34, 45};
    for (int v = 1; v <= 15; ++v)
        for (int s = 0; s < 4; ++s)
            for (int d = 1; d < sizes[s] - 1; ++d) {
                ASSERT_EQ(strip.pixel(19 * (v - 1) + d, offsets[s] + sizes[s] / 2), kPalette[v]) << v << " " << s;
                ASSERT_EQ(strip.pixel(19 * (v - 1) + sizes[s] / 2, offsets[s] + d), kPalette[v]) << v << " " << s;
            }
    // The miniature view reads index v at (19 v - 14, 5).
    for (int v = 1; v <= 15; ++v)
        EXPECT_EQ(strip.pixel(19 * v - 14, 5), kPalette[v]);
}

TEST(RenderTool, RendersATextPuzzleWithItsSolution)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("cat.png"));
    const ToolRun run = zemrender({QStringLiteral(ZEM_BENCH_PUZZLE_DIR "/webpbn-00001-dancer.non"), out,
                               QStringLiteral("--cell"), QStringLiteral("16"), QStringLiteral("--tile-row"),
                               QStringLiteral("7"), QStringLiteral("--cross"), QStringLiteral("2,3")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QImage img(out);
    // 5 x 10 with row clue depth 2 and column clue depth 3, 16 pixels a cell.
    ASSERT_EQ(img.size(), QSize((2 + 5) * 16 + 2, (3 + 10) * 16 + 2));
    const QImage tiles = art("tiles.png");
    // Dancer's first row is 01100: cell (1, 0) is black, (0, 0) a cross; row 3 and column 2
    // (1-based) are under the CrossBeam, so cell (1, 2) shows the highlighted tiles.
    auto cellPixel = [&](int c, int r, int dx, int dy) { return img.pixel((2 + c) * 16 + 1 + dx, (3 + r) * 16 + 1 + dy); };
    EXPECT_EQ(cellPixel(1, 0, 7, 7), tiles.pixel(54 + 19 + 7, 7 * 19 + 7)); // black, highlighted column
    EXPECT_EQ(cellPixel(2, 0, 7, 7), tiles.pixel(19 + 7, 7 * 19 + 7));      // black
    EXPECT_EQ(cellPixel(0, 0, 7, 7), tiles.pixel(108 + 19 + 7, 7 * 19 + 7)); // cross
    EXPECT_EQ(img.pixel(0, 0), rgb(255, 255, 255));                             // the empty corner
    EXPECT_EQ(img.pixel(2 * 16, 3 * 16), rgb(0, 0, 0));                         // the grid's corner line
}

TEST(RenderTool, RendersAPuzzleFileInColour)
{
    zem::PuzzleModel m;
    m.Allocate(10, 5, 5, 2);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c)
            m.solution(r, c) = int16_t((r * 10 + c) % 16);
    for (int c = 0; c < 10; ++c)
        m.columnClue(0, c) = 1;
    for (int r = 0; r < 5; ++r)
        m.rowClue(0, r) = 2;
    m.cell(0, 0) = -1;
    zem::PuzzleWriteArgs args;
    args.cells = zem::GridRef(m.cellGrid);
    args.solution = zem::GridRef(m.solutionGrid);
    const QByteArray bytes = zem::EncodePuzzle(m, args, 0);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("colour.pz3"));
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString out = dir.filePath(QStringLiteral("colour.png"));
    const ToolRun run = zemrender({in, out, QStringLiteral("--cells"), QStringLiteral("colour")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QImage img(out);
    ASSERT_EQ(img.size(), QSize((5 + 10) * 20 + 2, (2 + 5) * 20 + 2));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(img.pixel((5 + c) * 20 + 10, (2 + r) * 20 + 10), kPalette[(r * 10 + c) % 16]) << c << "," << r;

    // Without --cells the player's cells of the file are shown.
    const ToolRun plain = zemrender({in, out});
    ASSERT_EQ(plain.exitCode, 0) << qPrintable(plain.err);
    const QImage cells(out);
    EXPECT_NE(cells.pixel(5 * 20 + 10, 2 * 20 + 10), rgb(255, 255, 255));
    EXPECT_EQ(cells.pixel(6 * 20 + 10, 2 * 20 + 10), rgb(255, 255, 255));
}

TEST(RenderTool, RefusesBadInputWithAMessage)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.png"));
    // A FIFO never blocks the tool; a clue longer than its line is refused as the game refuses it.
    const QString fifo = dir.filePath(QStringLiteral("fifo.pz3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString tooLong = dir.filePath(QStringLiteral("long.non"));
    {
        QFile f(tooLong);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n");
    }
    struct Case { QStringList args; const char* says; };
    const Case cases[] = {
        {{dir.filePath(QStringLiteral("missing.non")), out}, "missing.non"},
        {{fifo, out}, "cannot read"},
        {{tooLong, out}, "long.non"},
        {{QStringLiteral(ZEM_BENCH_PUZZLE_DIR "/webpbn-00001-dancer.non"), out, QStringLiteral("--cell"), QStringLiteral("0")}, "--cell"},
        {{QStringLiteral(ZEM_BENCH_PUZZLE_DIR "/webpbn-00001-dancer.non"), out, QStringLiteral("--cross"), QStringLiteral("9,1")}, "--cross"},
        {{QStringLiteral("--random"), QStringLiteral("0x5"), out}, "--random"},
    };
    for (const Case& c : cases) {
        const ToolRun run = zemrender(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says; // bad input, as zemsolve says it
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << qPrintable(run.err);
    }
    EXPECT_FALSE(QFile::exists(out));
}
