// The desktop icons: the game's icon and one icon for each of its three file kinds, in the
// sizes of the hicolor icon theme, as <out>/hicolor/<n>x<n>/{apps,mimetypes}/<name>.png.
//
// The game's icon is a small puzzle on a blue tile: a 5 x 5 grid holding a smiling face, with
// its clue strips above and to the left from 32 pixels up (digits from 96 pixels up). The file
// icons are a sheet of paper with a folded corner carrying the same grid and a coloured band:
// blue for a puzzle, green for a puzzle set (two sheets), orange for a drawing (with a pencil).
// Small sizes are drawn on whole pixels so that the grid stays sharp.
//
// Usage: appicon <output folder> [contact.png]
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 96, 128, 256};

// The face: eyes, then a smile.
constexpr std::array<const char*, 5> kPicture = {".#.#.", ".#.#.", ".....", "#...#", ".###."};

bool black(int r, int c) { return kPicture[size_t(r)][c] == '#'; }

std::vector<int> runs(bool row, int index)
{
    std::vector<int> out;
    int run = 0;
    for (int i = 0; i < 5; ++i) {
        const bool b = row ? black(index, i) : black(i, index);
        if (b) {
            ++run;
        } else if (run) {
            out.push_back(run);
            run = 0;
        }
    }
    if (run)
        out.push_back(run);
    if (out.empty())
        out.push_back(0);
    return out;
}

// The puzzle inside `area`: clue strips (when there is room), grid, black cells. Cells are whole
// pixels wide; the grid is centred in what is left after the strips.
void drawPuzzle(QPainter& p, const QRect& area, bool withClues)
{
    const int strip = withClues ? area.width() * 22 / 100 : 0;
    const int cell = (area.width() - strip - 2) / 5;
    const int grid = cell >= 5 ? cell * 5 + 1 : cell * 5 + 2;
    const int x0 = area.left() + strip + (area.width() - strip - grid) / 2;
    const int y0 = area.top() + strip + (area.height() - strip - grid) / 2;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(x0, y0, grid, grid), Qt::white);
    if (strip > 0) {
        const QColor pale(255, 244, 204);
        p.fillRect(QRect(x0, area.top(), grid, y0 - area.top()), pale);
        p.fillRect(QRect(area.left(), y0, x0 - area.left(), grid), pale);
        const QColor ink(70, 62, 48);
        const bool digits = area.width() >= 80;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(std::max(6, cell * 55 / 100));
        p.setFont(font);
        for (int i = 0; i < 5; ++i) {
            const std::vector<int> col = runs(false, i), row = runs(true, i);
            // Column clues stand bottom-up above their column, row clues right-to-left.
            for (size_t k = 0; k < col.size(); ++k) {
                const int slot = int(col.size() - k);
                const QRect box(x0 + i * cell, y0 - slot * (strip / 2), cell, strip / 2);
                if (digits) {
                    p.setPen(ink);
                    p.drawText(box, Qt::AlignCenter, QString::number(col[k]));
                } else {
                    p.fillRect(QRect(box.center().x() - std::max(1, cell / 6) + 1, box.top() + box.height() / 4,
                                     std::max(1, cell / 3), std::max(1, box.height() / 2)),
                               ink);
                }
            }
            for (size_t k = 0; k < row.size(); ++k) {
                const int slot = int(row.size() - k);
                const QRect box(x0 - slot * (strip / 2), y0 + i * cell, strip / 2, cell);
                if (digits) {
                    p.setPen(ink);
                    p.drawText(box, Qt::AlignCenter, QString::number(row[k]));
                } else {
                    p.fillRect(QRect(box.left() + box.width() / 4, box.center().y() - std::max(1, cell / 6) + 1,
                                     std::max(1, box.width() / 2), std::max(1, cell / 3)),
                               ink);
                }
            }
        }
    }
    // Cells, then the lines over them; below 5 pixels a cell the lines would eat the picture, so
    // the black cells fill their whole cell and only the frame is drawn.
    const bool lines = cell >= 5;
    const int inner = lines ? 1 : 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (black(r, c))
                p.fillRect(QRect(x0 + c * cell + 1, y0 + r * cell + 1, cell - inner, cell - inner),
                           QColor(34, 38, 48));
    const QColor line(150, 160, 175);
    for (int i = 1; lines && i < 5; ++i) {
        p.fillRect(QRect(x0 + i * cell, y0 + 1, 1, grid - 2), line);
        p.fillRect(QRect(x0 + 1, y0 + i * cell, grid - 2, 1), line);
    }
    const QColor frame(40, 52, 80);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(x0, y0, grid - 1, grid - 1));
    p.restore();
}

QImage appIcon(int n)
{
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = n >= 32 ? n / 32.0 : 0.5;
    const QRectF tile(inset, inset, n - 2 * inset, n - 2 * inset);
    QLinearGradient sky(0, 0, 0, n);
    sky.setColorAt(0, QColor(88, 150, 236));
    sky.setColorAt(1, QColor(36, 86, 170));
    p.setPen(QPen(QColor(24, 56, 120), n >= 48 ? n / 64.0 : 1.0));
    p.setBrush(sky);
    p.drawRoundedRect(tile, n * 0.18, n * 0.18);
    if (n >= 48) {
        // A soft highlight on the upper half.
        QLinearGradient shine(0, 0, 0, n / 2.0);
        shine.setColorAt(0, QColor(255, 255, 255, 70));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(tile.adjusted(n / 16.0, n / 32.0, -n / 16.0, -n / 2.0), n * 0.12, n * 0.12);
    }
    const int margin = n >= 32 ? n * 14 / 100 : 2;
    drawPuzzle(p, QRect(margin, margin, n - 2 * margin, n - 2 * margin), n >= 32);
    return img;
}

enum class FileKind { Puzzle, Set, Drawing };

QImage fileIcon(int n, FileKind kind)
{
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = n * 0.78, h = n * 0.94, fold = n * 0.22;
    const qreal x = (n - w) / 2 + (kind == FileKind::Set ? n * 0.04 : 0), y = (n - h) / 2;
    auto sheet = [&](qreal sx, qreal sy) {
        QPainterPath path;
        path.moveTo(sx + 0.5, sy + 0.5);
        path.lineTo(sx + w - fold, sy + 0.5);
        path.lineTo(sx + w - 0.5, sy + fold);
        path.lineTo(sx + w - 0.5, sy + h - 0.5);
        path.lineTo(sx + 0.5, sy + h - 0.5);
        path.closeSubpath();
        return path;
    };
    const QColor edge(110, 118, 132);
    if (kind == FileKind::Set) {
        p.setPen(QPen(edge, 1));
        p.setBrush(QColor(232, 236, 242));
        p.drawPath(sheet(x - n * 0.08, y + 0.0).translated(0, 0));
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet(x, y));
    // The folded corner.
    QPainterPath corner;
    corner.moveTo(x + w - fold, y + 0.5);
    corner.lineTo(x + w - fold, y + fold);
    corner.lineTo(x + w - 0.5, y + fold);
    corner.closeSubpath();
    p.setBrush(QColor(214, 220, 230));
    p.drawPath(corner);

    const QColor band = kind == FileKind::Puzzle ? QColor(54, 110, 200)
                        : kind == FileKind::Set  ? QColor(48, 150, 84)
                                                 : QColor(226, 128, 36);
    const int bandTop = int(y + h - std::max(2.0, h * 0.16));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(x + 1, bandTop, w - 2, y + h - 1 - bandTop));

    const int side = int(std::min(w - n * 0.16, bandTop - y - n * 0.26));
    const QRect area(int(x + (w - side) / 2), int(y + n * 0.2), side, side);
    drawPuzzle(p, area, n >= 64);

    if (kind == FileKind::Drawing && n >= 22) {
        // A pencil across the lower right corner.
        p.save();
        p.translate(n * 0.78, n * 0.66);
        p.rotate(-45);
        const qreal len = n * 0.42, thick = std::max(3.0, n * 0.1);
        p.setPen(QPen(QColor(120, 70, 20), std::max(1.0, n / 64.0)));
        p.setBrush(QColor(250, 190, 60));
        p.drawRect(QRectF(-len / 2, -thick / 2, len * 0.78, thick));
        QPainterPath tip;
        tip.moveTo(len * 0.28, -thick / 2);
        tip.lineTo(len / 2, 0);
        tip.lineTo(len * 0.28, thick / 2);
        tip.closeSubpath();
        p.setBrush(QColor(240, 214, 170));
        p.drawPath(tip);
        p.restore();
    }
    return img;
}

bool save(const QImage& img, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "appicon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: appicon <output folder> [contact.png]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    struct Named {
        const char* folder;
        const char* name;
        int kind; // -1 the game, else a FileKind
    };
    const Named icons[] = {
        {"apps", "zemlitta", -1},
        {"mimetypes", "application-x-zemlitta-puzzle", int(FileKind::Puzzle)},
        {"mimetypes", "application-x-zemlitta-puzzle-set", int(FileKind::Set)},
        {"mimetypes", "application-x-zemlitta-drawing", int(FileKind::Drawing)},
    };
    std::vector<std::vector<QImage>> drawn;
    for (const Named& icon : icons) {
        drawn.emplace_back();
        for (int n : kSizes) {
            const QImage img = icon.kind < 0 ? appIcon(n) : fileIcon(n, FileKind(icon.kind));
            drawn.back().push_back(img);
            const QString path = QStringLiteral("%1/hicolor/%2x%2/%3/%4.png")
                                     .arg(out)
                                     .arg(n)
                                     .arg(QLatin1String(icon.folder), QLatin1String(icon.name));
            if (!save(img, path))
                return 1;
        }
    }
    if (argc >= 3) {
        // Contact sheet: every size of every icon on a light and a dark ground.
        int width = 16;
        for (int n : kSizes)
            width += n + 16;
        const int rowH = 256 + 16;
        QImage sheet(width, int(std::size(icons)) * 2 * rowH + 16, QImage::Format_RGB32);
        sheet.fill(QColor(236, 240, 246));
        QPainter p(&sheet);
        for (size_t i = 0; i < drawn.size(); ++i)
            for (int ground = 0; ground < 2; ++ground) {
                const int top = 16 + int(i * 2 + size_t(ground)) * rowH;
                p.fillRect(0, top - 8, width, rowH, ground ? QColor(48, 52, 60) : QColor(236, 240, 246));
                int left = 16;
                for (size_t s = 0; s < drawn[i].size(); ++s) {
                    p.drawImage(left, top + 256 - kSizes[s], drawn[i][s]);
                    left += kSizes[s] + 16;
                }
            }
        p.end();
        if (!save(sheet, QString::fromLocal8Bit(argv[2])))
            return 1;
    }
    return 0;
}
