// zemrender: loads a puzzle, binds it to the engine and renders the whole play area (clue areas,
// cells, grid lines, optionally the CrossBeam highlight) into a PNG, so the engine's drawing can
// be looked at without the game's window.
#include "puzzle/file_io.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "zemcore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// A puzzle from a text file or a random picture, before it becomes a PuzzleModel.
struct Puzzle {
    // The solution is stored row-major, width × height, when it is present.
    int width = 0, height = 0;
    std::vector<std::vector<int>> rows, columns;
    std::vector<int> solution; // 1 black, 0 white; empty when unknown
};

// Fills the model's arrays from clue lists in the engine's layouts.
void toModel(const Puzzle& p, zem::PuzzleModel& m)
{
    // The depths start at 1, so a puzzle whose lines have no clues still gets one clue row and one
    // clue column.
    int rowDepth = 1, columnDepth = 1;
    for (const auto& r : p.rows) rowDepth = std::max<int>(rowDepth, int(r.size()));
    for (const auto& c : p.columns) columnDepth = std::max<int>(columnDepth, int(c.size()));
    if (p.width == 10)
        rowDepth = std::max(rowDepth, 5); // puzzles ten wide always keep five row-clue columns
    // Allocate must come before the clue writes, since the sizes and depths fix where each clue
    // goes.
    m.Allocate(p.width, p.height, rowDepth, columnDepth);
    // Clue k of row r goes at position k; clues above 32767 are clamped so they fit int16_t.
    for (int r = 0; r < p.height; ++r)
        for (size_t k = 0; k < p.rows[r].size(); ++k)
            m.rowClue(int(k), r) = int16_t(std::min(p.rows[r][k], 32767));
    for (int c = 0; c < p.width; ++c)
        for (size_t k = 0; k < p.columns[c].size(); ++k)
            m.columnClue(int(k), c) = int16_t(std::min(p.columns[c][k], 32767));
    // The copy stops at the shorter of the two, so a missing or short solution leaves the rest of
    // the model's grid as Allocate set it.
    for (size_t i = 0; i < p.solution.size() && i < m.solutionGrid.size(); ++i)
        m.solutionGrid[i] = int16_t(p.solution[i]);
}

// A puzzle file through the game's own readers: a ".pz3" as the game opens it, a ".non" or
// ".xml" as the game imports it (same checks, same clue layout). Only regular files are read.
bool loadPuzzleFile(const QString& path, zem::PuzzleModel& m, QString& error)
{
    // Import files are tried first; any other path must then be of kind pz3.
    if (zem::isImportPath(path)) {
        zem::ImportedPuzzle imported;
        if (!zem::readImportedPuzzle(path, imported, &error))
            return false;
        zem::fillModelFromImport(imported, m);
        return true;
    }
    if (zem::FileKindOfPath(path) != u"pz3") {
        error = QStringLiteral("%1: not a puzzle file (.pz3, .non or .xml)").arg(path);
        return false;
    }
    QByteArray data;
    // The read is capped at MAX_PUZZLE_FILE_BYTES before parsing.
    const zem::FileError readError = zem::ReadWholeFile(path, zem::MAX_PUZZLE_FILE_BYTES, data);
    if (readError.failed()) {
        error = QStringLiteral("cannot read %1: %2").arg(path, readError.description);
        return false;
    }
    switch (zem::ParsePuzzle(data, m)) {
    case zem::PuzzleParse::Ok: return true;
    case zem::PuzzleParse::WrongKind: error = QStringLiteral("%1 is not a puzzle file").arg(path); break;
    case zem::PuzzleParse::BadDimensions: error = QStringLiteral("%1 has impossible dimensions").arg(path); break;
    case zem::PuzzleParse::Truncated: error = QStringLiteral("%1 ends too early").arg(path); break;
    case zem::PuzzleParse::SumMismatch: error = QStringLiteral("%1: row and column clues do not add up").arg(path); break;
    }
    // Every failing parse result has set error by the time it gets here.
    return false;
}

// Exit status, as zemsolve's: 2 for bad input or usage, 1 when the tool itself fails
// (pictures it needs, the output file).
constexpr int kBadInput = 2;
constexpr int kToolFailure = 1;

int fail(const QString& message, int status = kBadInput)
{
    std::fprintf(stderr, "zemrender: %s\n", qPrintable(message));
    return status;
}

// Lengths of the runs of non-zero cells: {1,1,0,1} gives {2,1}, and an all-white line gives an
// empty list.
std::vector<int> runsOf(const std::vector<int>& line)
{
    std::vector<int> runs;
    int run = 0;
    for (int v : line) {
        if (v) {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run)
        runs.push_back(run);
    return runs;
}

// Clues derived from a picture, so a random picture becomes a puzzle.
void deriveClues(Puzzle& p)
{
    p.rows.assign(p.height, {});
    p.columns.assign(p.width, {});
    // Row r is the slice from r × width to (r + 1) × width of the row-major solution.
    for (int r = 0; r < p.height; ++r)
        p.rows[r] = runsOf(std::vector<int>(p.solution.begin() + r * p.width, p.solution.begin() + (r + 1) * p.width));
    for (int c = 0; c < p.width; ++c) {
        std::vector<int> line(p.height);
        for (int r = 0; r < p.height; ++r)
            line[r] = p.solution[r * p.width + c];
        p.columns[c] = runsOf(line);
    }
}

Puzzle randomPuzzle(int width, int height, unsigned seed)
{
    Puzzle p;
    p.width = width;
    p.height = height;
    p.solution.resize(size_t(width) * height);
    // mt19937's sequence is fixed by the standard, so the same seed and size give the same
    // picture.
    std::mt19937 rng(seed);
    // Each cell is black when rng() % 100 < 55, about 55 in 100 cells.
    for (auto& v : p.solution)
        v = rng() % 100 < 55 ? 1 : 0;
    // One full row and column, so wide puzzles show their long clues.
    for (int c = 0; c < width; ++c)
        p.solution[c] = 1;
    // Together with the loop above, this makes row 0 and column 0 entirely black.
    for (int r = 0; r < height; ++r)
        p.solution[r * width] = 1;
    deriveClues(p);
    return p;
}

// Cell sizes above 17 use glyph190, 14 to 17 glyph150, 12 to 13 glyph110, and smaller ones
// glyph90; for example, 16 gives glyph150.
QString glyphFileFor(int cellSize)
{
    if (cellSize > 17) return QStringLiteral("glyph190.png");
    if (cellSize >= 14) return QStringLiteral("glyph150.png");
    if (cellSize >= 12) return QStringLiteral("glyph110.png");
    return QStringLiteral("glyph90.png");
}

// A picture the engine reads, as a 32-bit image whose pixels a ZemDC can view.
bool loadPicture(const QString& path, QImage& image, ZemDC& dc, QString& error)
{
    // A failed load gives a null image, which is still null after conversion, so one check covers
    // both.
    image = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        error = QStringLiteral("cannot load picture %1 (build the zem_engine_art target or pass --data)").arg(path);
        return false;
    }
    // The ZemDC points into image's own pixels, so image must outlive every use of dc; main keeps
    // the images until it returns. The stride is counted in pixels, four bytes each.
    dc = ZemDC{reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
               int32_t(image.bytesPerLine() / 4)};
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zemrender"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders the play area of a puzzle (.pz3, .non, .xml) or of a random picture through the engine into a PNG."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("puzzle"), QStringLiteral("puzzle file (.pz3, .non or .xml); omit with --random"));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("PNG file to write"));
    const QCommandLineOption cellOpt(QStringLiteral("cell"), QStringLiteral("cell size in pixels (10, 12, 16, 20; default 20)"),
                                     QStringLiteral("pixels"), QStringLiteral("20"));
    const QCommandLineOption tileOpt(QStringLiteral("tile-row"), QStringLiteral("tile row 0 ... 11 (default 0)"),
                                     QStringLiteral("row"), QStringLiteral("0"));
    const QCommandLineOption crossOpt(QStringLiteral("cross"),
                                      QStringLiteral("CrossBeam on the cell COLUMN,ROW (1-based): its row and column highlighted"),
                                      QStringLiteral("column,row"));
    const QCommandLineOption cellsOpt(QStringLiteral("cells"),
                                      QStringLiteral("cell states: empty; goal (black cells of the solution); solved "
                                                     "(goal plus crosses); half (solved in the top half); colour (the "
                                                     "finished colour picture); file (the player's cells of a .pz3, its "
                                                     "default); otherwise solved when there is a solution, else empty"),
                                      QStringLiteral("states"));
    const QCommandLineOption marksOpt(QStringLiteral("marks"), QStringLiteral("tick every Nth clue position"),
                                      QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption randomOpt(QStringLiteral("random"), QStringLiteral("render a random WIDTHxHEIGHT picture"),
                                       QStringLiteral("WxH"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("seed of --random (default 1)"),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption dataOpt(QStringLiteral("data"), QStringLiteral("folder of the generated pictures"),
                                     QStringLiteral("dir"), QStringLiteral(ZEM_BUILD_DATA_DIR));
    const QCommandLineOption lineOpt(QStringLiteral("line-colour"), QStringLiteral("dotted line colour RRGGBB (default 808080)"),
                                     QStringLiteral("hex"), QStringLiteral("808080"));
    for (const auto& o : {cellOpt, tileOpt, crossOpt, cellsOpt, marksOpt, randomOpt, seedOpt, dataOpt, lineOpt})
        parser.addOption(o);
    // process handles --help itself and stops on unknown options.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    const bool random = parser.isSet(randomOpt);
    // With --random there is no puzzle file, so only the output is given; otherwise there are
    // exactly two arguments.
    if (args.size() != (random ? 1 : 2))
        return fail(random ? QStringLiteral("with --random give only the output file")
                           : QStringLiteral("give a puzzle file and an output file (see --help)"));
    const QString output = args.last();

    bool ok = false;
    const int cellSize = parser.value(cellOpt).toInt(&ok);
    if (!ok || cellSize < 4 || cellSize > 64)
        return fail(QStringLiteral("--cell must be a number from 4 to 64"));
    const int tileRow = parser.value(tileOpt).toInt(&ok);
    if (!ok || tileRow < 0 || tileRow > 11)
        return fail(QStringLiteral("--tile-row must be a number from 0 to 11"));
    const int markEvery = parser.value(marksOpt).toInt(&ok);
    if (!ok || markEvery < 0)
        return fail(QStringLiteral("--marks must be a number of 0 or more"));
    // Parsed as hex: 808080 gives 0x808080, and anything above 0xFFFFFF is rejected.
    const uint lineRgb = parser.value(lineOpt).toUInt(&ok, 16);
    if (!ok || lineRgb > 0xFFFFFF)
        return fail(QStringLiteral("--line-colour must be six hex digits"));

    zem::PuzzleModel model;
    QString error;
    bool hasGoal = false;
    // Decided by the suffix alone, without the dot; it chooses the default cell mode and whether
    // "file" is allowed.
    const bool pz3 = !random && args.first().endsWith(QStringLiteral("pz3"), Qt::CaseInsensitive);
    if (random) {
        const QStringList wh = parser.value(randomOpt).split(QLatin1Char('x'));
        // A missing or non-numeric side becomes 0, which the range check rejects.
        const int w = wh.size() == 2 ? wh[0].toInt() : 0, h = wh.size() == 2 ? wh[1].toInt() : 0;
        if (w < 1 || h < 1 || w > 1000 || h > 1000)
            return fail(QStringLiteral("--random needs WIDTHxHEIGHT, each 1 ... 1000"));
        toModel(randomPuzzle(w, h, parser.value(seedOpt).toUInt()), model);
        hasGoal = true;
    } else {
        if (!loadPuzzleFile(args.first(), model, error))
            return fail(error);
        // An all-white or missing solution counts as having no goal.
        hasGoal = std::any_of(model.solutionGrid.begin(), model.solutionGrid.end(), [](int16_t v) { return v != 0; });
    }
    const int w = model.width, h = model.height;

    QString cellsMode = parser.value(cellsOpt);
    // The default is the file's own cells for a .pz3, else the solution when there is one, else
    // empty.
    if (cellsMode.isEmpty())
        cellsMode = pz3 ? QStringLiteral("file") : hasGoal ? QStringLiteral("solved") : QStringLiteral("empty");
    const QStringList modes = {QStringLiteral("empty"), QStringLiteral("goal"), QStringLiteral("solved"),
                               QStringLiteral("half"), QStringLiteral("file"), QStringLiteral("colour")};
    if (!modes.contains(cellsMode))
        return fail(QStringLiteral("--cells must be one of: %1").arg(modes.join(QStringLiteral(", "))));
    if (cellsMode == QStringLiteral("file") && !pz3)
        return fail(QStringLiteral("--cells file needs a .pz3 puzzle"));
    // Every mode apart from empty and file reads the solution, so it needs one.
    if (cellsMode != QStringLiteral("empty") && cellsMode != QStringLiteral("file") && !hasGoal)
        return fail(QStringLiteral("--cells %1 needs a puzzle with a solution picture").arg(cellsMode));

    int crossColumn = -1, crossRow = -1;
    if (parser.isSet(crossOpt)) {
        const QStringList cr = parser.value(crossOpt).split(QLatin1Char(','));
        // The input is 1-based and stored 0-based; a bad number parses as 0, which becomes -1 and
        // is rejected below.
        crossColumn = cr.size() == 2 ? cr[0].toInt() - 1 : -1;
        crossRow = cr.size() == 2 ? cr[1].toInt() - 1 : -1;
        if (crossColumn < 0 || crossRow < 0 || crossColumn >= w || crossRow >= h)
            return fail(QStringLiteral("--cross needs COLUMN,ROW inside the grid (1-based)"));
    }

    // Cell states to show, from the solution picture unless the file's own cells are wanted.
    if (cellsMode != QStringLiteral("file") && cellsMode != QStringLiteral("colour")) {
        // For every mode apart from file and colour, all cells are rewritten, and the player's
        // cells from a .pz3 are dropped.
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                int16_t& cell = model.cell(r, c);
                cell = 0;
                // For half, rows from (h + 1) / 2 down stay empty: h = 5 fills rows 0 to 2.
                if (cellsMode == QStringLiteral("empty") || (cellsMode == QStringLiteral("half") && r >= (h + 1) / 2))
                    continue;
                const bool black = model.solution(r, c) != 0;
                // Black cells become -1; white cells become 1 (the crosses of solved and half),
                // except in goal, where they stay 0.
                cell = black ? -1 : (cellsMode == QStringLiteral("goal") ? 0 : 1);
            }
    }
    if (markEvery > 0) {
        // Marks fall on indices 0, N, 2N and so on; N = 3 marks 0, 3 and 6.
        for (size_t i = 0; i < model.rowClueMarks.size(); i += markEvery) model.rowClueMarks[i] = -1;
        for (size_t i = 0; i < model.columnClueMarks.size(); i += markEvery) model.columnClueMarks[i] = -1;
    }
    // The line flags are allocated after the clues are final and before their arrays go to
    // Set_YT_Pointer.
    model.AllocateLineFlags();
    const int rowDepth = model.rowClueDepth, columnDepth = model.columnClueDepth;
    // The engine gets these counters' addresses through SetPointer, so they live until DllRelease.
    int32_t quiet = 0, changed = 0, contradiction = 0;

    const QString dataDir = parser.value(dataOpt);
    QImage glyphImage, largeImage, tileImage, colourImage;
    ZemDC glyphDc{}, largeDc{}, tileDc{}, colourDc{};
    // All four pictures must load before anything is drawn; a missing picture is a tool failure,
    // not bad input.
    if (!loadPicture(dataDir + QLatin1Char('/') + glyphFileFor(cellSize), glyphImage, glyphDc, error) ||
        !loadPicture(dataDir + QStringLiteral("/glyph190.png"), largeImage, largeDc, error) ||
        !loadPicture(dataDir + QStringLiteral("/tiles.png"), tileImage, tileDc, error) ||
        !loadPicture(dataDir + QStringLiteral("/colortiles.png"), colourImage, colourDc, error))
        return fail(error, kToolFailure);

    // One cell per clue position and per grid cell, plus 2 pixels: a 15 × 15 puzzle with row depth
    // 5 and 20-pixel cells is (5 + 15) × 20 + 2 = 402 wide.
    const long long pixelsW = (long long)(rowDepth + w) * cellSize + 2;
    const long long pixelsH = (long long)(columnDepth + h) * cellSize + 2;
    // This caps the picture at 200 million pixels, which is 800 MB at four bytes each.
    if (pixelsW * pixelsH > 200LL * 1000 * 1000)
        return fail(QStringLiteral("the picture would be too large; choose a smaller --cell"));
    QImage target(int(pixelsW), int(pixelsH), QImage::Format_RGB32);
    target.fill(Qt::white);
    ZemDC targetDc{reinterpret_cast<uint32_t*>(target.bits()), target.width(), target.height(),
                   int32_t(target.bytesPerLine() / 4)};

    // Everything the engine draws with is set between DllInit and DllRelease, and the target is
    // saved only after the release.
    DllInit();
    Set_hDC190(&largeDc);
    Set_hDC_Masu(&tileDc, tileRow);
    // RRGGBB is reordered to 0xBBGGRR, swapping red and blue: 123456 becomes 0x563412.
    SetDotPen(int32_t(((lineRgb & 0xFF) << 16) | (lineRgb & 0xFF00) | ((lineRgb >> 16) & 0xFF)));
    Set_gMove(crossColumn >= 0 ? -1 : 0);
    SetOffset(0, 0);
    Set_hDC(&targetDc);
    // The model's cell grid is passed in both pointer places, so the engine reads the states set
    // above.
    InitTable(w, h, rowDepth, columnDepth, cellSize, model.cellGrid.data(), 1, model.cellGrid.data());
    SetCHECHE(model.rowClueMarks.data(), model.columnClueMarks.data());
    SetBitmap(cellSize);
    Set_hDCVB(&glyphDc);
    Set_YT_Pointer(model.rowClues.data(), model.columnClues.data(), model.rowLineFlags.data(),
                   model.columnLineFlags.data());
    SetPointer(&quiet, &changed, &contradiction);
    // The colour mode draws with the colour tiles and the solution grid; every other mode uses the
    // plain call.
    if (cellsMode == QStringLiteral("colour"))
        cPutNumber3VB_Col(&colourDc, model.solutionGrid.data(), model.rowClueMarks.data(), model.columnClueMarks.data());
    else
        cPutNumber3VB(model.rowClueMarks.data(), model.columnClueMarks.data());
    // The CrossBeam is drawn last, over the finished area, in the 0-based cell.
    if (crossColumn >= 0)
        mmPut(crossColumn, crossRow, -1);
    DllRelease();

    // A write failure is the tool's own failure, exit status 1.
    if (!target.save(output, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(output), kToolFailure);
    std::printf("%s: %d x %d puzzle, clue depths %d and %d, %d x %d pixels\n", qPrintable(output), w, h, rowDepth,
                columnDepth, target.width(), target.height());
    return 0;
}
