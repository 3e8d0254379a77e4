// Thumbnails for file managers: a puzzle shows its clues over an empty grid whatever the player
// has marked, a set shows its current puzzle, a drawing its picture; anything else has none.
#include "puzzle/drawing_file.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "sharing/thumbnail.h"
#include "solving/clue_derivation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>

using namespace zem;

namespace {

PuzzleModel crossPuzzle(int side)
{
    std::vector<int16_t> cells(size_t(kPictureStride) * side, 0);
    for (int i = 0; i < side; ++i) {
        cells[size_t(side / 2) * kPictureStride + i] = -1;
        cells[size_t(i) * kPictureStride + i] = -1;
    }
    const DerivedClues d = deriveClues(cells.data(), side, side);
    PuzzleModel m;
    m.Allocate(side, side, d.rowClueDepth, d.columnClueDepth);
    m.rowClues = d.rowClues;
    m.columnClues = d.columnClues;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            m.solution(r, c) = cells[size_t(r) * kPictureStride + c] ? 1 : 0;
    return m;
}

QByteArray fileOf(const PuzzleModel& m)
{
    PuzzleWriteArgs args;
    args.cells = GridRef(m.cellGrid);
    args.solution = GridRef(m.solutionGrid);
    args.rowMarks = m.rowClueMarks.data();
    args.columnMarks = m.columnClueMarks.data();
    return EncodePuzzle(m, args, 0);
}

int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 96;
    return n;
}

} // namespace

TEST(Thumbnail, APuzzleShowsItsCluesOverAnEmptyGridNeverTheAnswer)
{
    PuzzleModel empty = crossPuzzle(12);
    PuzzleModel solved = empty;
    for (size_t i = 0; i < solved.cellGrid.size(); ++i)
        solved.cellGrid[i] = solved.solutionGrid[i] ? Cell::Black : Cell::White;
    solved.rowClueMarks.assign(solved.rowClueMarks.size(), -1);
    const QImage fromEmpty = fileThumbnail(fileOf(empty), QStringLiteral("a.pz3"), 256, {});
    const QImage fromSolved = fileThumbnail(fileOf(solved), QStringLiteral("a.pz3"), 256, {});
    ASSERT_FALSE(fromEmpty.isNull());
    EXPECT_LE(std::max(fromEmpty.width(), fromEmpty.height()), 256);
    EXPECT_GE(std::max(fromEmpty.width(), fromEmpty.height()), 128);
    EXPECT_EQ(fromSolved, fromEmpty);
    // The clues are drawn: another puzzle of the same size looks different.
    PuzzleModel other = crossPuzzle(12);
    other.rowClues.assign(other.rowClues.size(), 0);
    other.columnClues.assign(other.columnClues.size(), 0);
    other.rowClue(0, 0) = 12;
    other.columnClues.assign(other.columnClues.size(), 0);
    for (int c = 0; c < 12; ++c)
        other.columnClue(0, c) = 1;
    const QImage otherImage = puzzleThumbnail(other, 256);
    ASSERT_FALSE(otherImage.isNull());
    EXPECT_NE(otherImage, fromEmpty);
    EXPECT_GT(darkPixels(fromEmpty), 100);
    // A small size asked for is kept to.
    const QImage small = fileThumbnail(fileOf(empty), QStringLiteral("a.pz3"), 64, {});
    EXPECT_LE(std::max(small.width(), small.height()), 64);
}

TEST(Thumbnail, ASetShowsItsCurrentPuzzle)
{
    std::map<QString, QByteArray> files;
    files[QStringLiteral("/sets/cats/cats002.pz3")] = fileOf(crossPuzzle(15));
    files[QStringLiteral("/sets/cats/cats001.pz3")] = fileOf(crossPuzzle(10));
    const auto read = [&](const QString& path) { return files.count(path) ? files[path] : QByteArray(); };
    PuzzleSetFile set;
    set.header = SetHeaderForTitle(QStringLiteral("ねこ"));
    set.baseName = QStringLiteral("cats");
    set.currentNumber = 2;
    set.count = 2;
    const QImage image = fileThumbnail(EncodeSetFile(set), QStringLiteral("/sets/cats/cats###.ps3"), 256, read);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image, puzzleThumbnail(crossPuzzle(15), 256));
    // A set whose puzzle is missing, or whose base name leaves its folder, has none.
    set.currentNumber = 3;
    set.count = 3;
    EXPECT_TRUE(fileThumbnail(EncodeSetFile(set), QStringLiteral("/sets/cats/cats###.ps3"), 256, read).isNull());
    set.baseName = QStringLiteral("../cats/cats");
    set.currentNumber = 1;
    EXPECT_TRUE(fileThumbnail(EncodeSetFile(set), QStringLiteral("/sets/cats/x###.ps3"), 256, read).isNull());
}

TEST(Thumbnail, ADrawingShowsItsPicture)
{
    DrawingFileData d;
    d.width = 20;
    d.height = 10;
    d.mono[0] = -1;                       // top-left black
    d.mono[size_t(9) * kDrawingStride + 19] = -1; // bottom-right black
    QImage image = fileThumbnail(EncodeDrawing(d), QStringLiteral("picture.MO3"), 128, {});
    ASSERT_EQ(image.size(), QSize(120, 60)); // square cells of 6 pixels
    EXPECT_EQ(qGray(image.pixel(2, 2)), 0);
    EXPECT_EQ(qGray(image.pixel(117, 57)), 0);
    EXPECT_EQ(qGray(image.pixel(60, 30)), 255);
    // The colour picture wins when there is one.
    d.color[size_t(5) * kDrawingStride + 10] = 2;
    image = fileThumbnail(EncodeDrawing(d), QStringLiteral("picture.mo3"), 128, {});
    EXPECT_NE(image.pixel(63, 33), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255)); // colour 0 of the colour picture
}

TEST(Thumbnail, FilesThatAreNoneOfTheGamesHaveNone)
{
    PuzzleModel huge;
    huge.Allocate(1000, 1000, 1, 1); // far more pixels than a thumbnail may draw
    huge.rowClues.assign(huge.rowClues.size(), 1000);
    huge.columnClues.assign(huge.columnClues.size(), 1000);
    DrawingFileData narrow;
    narrow.width = 9;
    narrow.height = 20;
    const struct {
        const char* name;
        QByteArray bytes;
        QString path;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("a.pz3")},
        {"text", QByteArray("hello"), QStringLiteral("a.pz3")},
        {"signature only", fileOf(crossPuzzle(10)).left(4), QStringLiteral("a.pz3")},
        {"cut short", fileOf(crossPuzzle(10)).left(100), QStringLiteral("a.pz3")},
        {"drawing of 9 columns", EncodeDrawing(narrow), QStringLiteral("a.mo3")},
        {"drawing cut short", EncodeDrawing(DrawingFileData{}).left(200), QStringLiteral("a.mo3")},
        {"set header only", QByteArray("Zemlitta Grid File Header x\r\n"), QStringLiteral("a.ps3")},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(fileThumbnail(c.bytes, c.path, 256, {}).isNull()) << c.name;
    EXPECT_TRUE(puzzleThumbnail(huge, 256).isNull());
}

TEST(ThumbnailMutation, DamagedFilesGiveAThumbnailInBoundsOrNone)
{
    // Damaged puzzles reach the engine's drawing with whatever clues the parser lets through.
    PuzzleModel puzzleModel = crossPuzzle(12);
    puzzleModel.hintComment = QStringLiteral("ヒント");
    PuzzleSetFile set;
    set.header = SetHeaderForTitle(QStringLiteral("ねこ"));
    set.baseName = QStringLiteral("cats");
    set.currentNumber = 1;
    set.count = 1;
    DrawingFileData drawing;
    drawing.width = 12;
    drawing.height = 30;
    for (size_t i = 0; i < drawing.color.size(); i += 7)
        drawing.color[i] = int16_t(i % 16);
    const struct {
        QByteArray bytes;
        QString path;
    } seeds[] = {{fileOf(puzzleModel), QStringLiteral("/p/a.pz3")},
                 {EncodeSetFile(set), QStringLiteral("/p/cats###.ps3")},
                 {EncodeDrawing(drawing), QStringLiteral("/p/a.mo3")}};
    QByteArray setPuzzle = fileOf(crossPuzzle(10));
    const auto read = [&](const QString& path) {
        return path == QStringLiteral("/p/cats001.pz3") ? setPuzzle : QByteArray();
    };
    std::mt19937 rng(20261213);
    int drawn[3] = {0, 0, 0};
    for (int round = 0; round < 3000; ++round) {
        const int seed = round % 3;
        QByteArray b = seeds[seed].bytes;
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const int at = b.isEmpty() ? 0 : int(rng() % b.size());
            switch (rng() % 5) {
            case 0: if (!b.isEmpty()) b[at] = char(b[at] ^ (1 << (rng() % 8))); break;
            case 1: if (!b.isEmpty()) b[at] = char(rng()); break;
            case 2: b.truncate(at); break;
            case 3: b.insert(at, char(rng())); break;
            case 4: if (at + 2 <= b.size()) { const uint16_t v = uint16_t(rng()); std::memcpy(b.data() + at, &v, 2); } break;
            }
        }
        // A set's own puzzle is damaged as well, now and then.
        if (seed == 1 && round % 2) {
            setPuzzle = fileOf(crossPuzzle(10));
            setPuzzle[int(rng() % setPuzzle.size())] = char(rng());
        }
        const int size = 16 + int(rng() % 300);
        const QImage image = fileThumbnail(b, seeds[seed].path, size, read);
        if (image.isNull())
            continue;
        ++drawn[seed];
        ASSERT_LE(std::max(image.width(), image.height()), size) << "round " << round;
        ASSERT_GE(std::min(image.width(), image.height()), 1) << "round " << round;
    }
    // The mutations also reach the drawing of every kind.
    EXPECT_GT(drawn[0], 0);
    EXPECT_GT(drawn[1], 0);
    EXPECT_GT(drawn[2], 0);
}
