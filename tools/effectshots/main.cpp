// Completion effects, frame by frame.
//
//   effectshots <folder>
// writes <folder>/effect_<name>.png, one contact sheet per effect: the play area of a real play
// window at evenly spaced moments of the effect (on a virtual frame clock, so nothing sleeps),
// each thumbnail labelled with its moment; and <folder>/puzzles/*.pz3, puzzles of several sizes
// whose black cells are all played, so opening one in the program completes it at the next
// clock tick and plays that size's effect.
#include "chrome/message_box.h"
#include "play/completion_effects.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle_factory.h"
#include "zemcore.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>
#include <vector>

using namespace zem;

namespace {

// Writes the played puzzle files, opens one in a real play window, and runs each completion effect
// on a virtual frame clock whose hooks point at a Recorder. The clock reads Recorder::now as the
// time. Its second hook, given a target moment, snapshots the play area if a shot is due and then
// moves now forward to that moment. Each effect's frames then become one contact sheet. The
// recorder is reset before every effect, and the hooks hold its address until main sets them to
// null.
struct Recorder {
    double now = 0;
    double nextShot = 0;
    double spacing = 100;
    PlayArea* area = nullptr;
    std::vector<std::pair<double, QImage>> frames;

    // Takes at most one frame per call, stamped with the virtual time. The 1e-9 slack keeps
    // rounding from skipping a shot that lands exactly on nextShot. The next shot counts from the
    // moment taken: spacing 100 and a shot at 103 ms put the next at 203 ms.
    void shootIfDue()
    {
        if (now + 1e-9 >= nextShot) {
            // copy() gives the frame its own pixels, so later drawing in the area leaves stored
            // frames unchanged.
            frames.emplace_back(now, area->image().copy());
            nextShot = now + spacing;
        }
    }
};

// Lays frames out four to a row at half size under a 30-pixel title band, each cell 24 pixels
// taller than its thumbnail to hold the label above it. Seventeen 400 x 300 frames make 5 rows and
// an 840 x 900 sheet. The first frame sets the thumbnail size; with no frames the sheet is 44 x 30
// and holds only the title.
QImage contactSheet(const std::vector<std::pair<double, QImage>>& frames, const QString& title)
{
    constexpr int kColumns = 4;
    const QSize thumb = frames.empty() ? QSize(1, 1) : frames.front().second.size() / 2;
    const int rows = (int(frames.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * (thumb.width() + 8) + 8, 30 + rows * (thumb.height() + 24), QImage::Format_RGB32);
    sheet.fill(QColor(60, 64, 72));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.drawText(8, 18, title);
    for (size_t i = 0; i < frames.size(); ++i) {
        const int x = 8 + int(i % kColumns) * (thumb.width() + 8);
        const int y = 30 + int(i / kColumns) * (thumb.height() + 24);
        p.drawText(x, y + 12, QStringLiteral("%1 ms").arg(frames[i].first, 0, 'f', 0));
        p.drawImage(QRect(QPoint(x, y + 16), thumb), frames[i].second);
    }
    return sheet;
}

// Loads a w x h rings picture into the model returned by puzzle(), sets each solution cell Black
// and every other cell Undetermined, and saves it. Each call overwrites that model; a failed write
// is reported on stderr and the run goes on.
void writePlayedPuzzle(const QString& path, int w, int h, const QString& name)
{
    PuzzleModel& m = puzzle();
    test::loadPicture(m, w, h, [w, h](int r, int c) { return test::ringsPicture(r, c, w, h); }, name);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            m.cell(r, c) = m.solution(r, c) ? Cell::Black : Cell::Undetermined;
    PuzzleWriteArgs args;
    args.cells = GridRef(m.cellGrid);
    args.solution = GridRef(m.solutionGrid);
    args.startTick = TickCount() - 65000;
    if (!WritePuzzle(path, args))
        std::fprintf(stderr, "effectshots: cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(APPLICATION_TITLE);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("effectshots");
    QDir().mkpath(out + QStringLiteral("/puzzles"));
    chrome::installChrome();
    DllInit();
    EnginePictures::instance().load();
    SetDotPen(12632256);
    menuTable().build(APPLICATION_TITLE, 5);
    Set_hDC190(EnginePictures::instance().largeGlyphSheet());
    Set_hDC_Masu(EnginePictures::instance().tileSheet(), 0);

    const struct {
        int w, h;
    } sizes[] = {{5, 5}, {10, 10}, {10, 20}, {15, 15}, {20, 20}, {20, 30}, {30, 20}, {24, 30}, {40, 45}, {50, 50}};
    for (const auto& s : sizes)
        writePlayedPuzzle(out + QStringLiteral("/puzzles/%1x%2.pz3").arg(s.w).arg(s.h), s.w, s.h,
                          QStringLiteral("%1x%2").arg(s.w).arg(s.h));

    // A 16 x 12 puzzle in a real play window; each effect runs on it with its frames recorded.
    const QString path = out + QStringLiteral("/puzzles/sheet.pz3");
    writePlayedPuzzle(path, 16, 12, QStringLiteral("sheet"));
    PlayWindow window;
    window.show();
    QApplication::processEvents();
    window.openPuzzlePath(path);
    QApplication::processEvents();
    PuzzleModel& m = puzzle();
    // Cells left Undetermined in the file are set White in the live model and redrawn, so the
    // frames start from a grid with no undecided cell.
    for (int r = 0; r < m.height; ++r)
        for (int c = 0; c < m.width; ++c)
            if (m.cell(r, c) == Cell::Undetermined)
                m.cell(r, c) = Cell::White;
    window.Repaint();

    Recorder recorder;
    recorder.area = window.drawingArea();
    // std::max keeps the clock from running backward if a hook call brings an earlier moment.
    ZemSetFrameClock([](void* r) { return static_cast<Recorder*>(r)->now; },
                     [](void* r, double moment) {
                         auto* rec = static_cast<Recorder*>(r);
                         rec->shootIfDue();
                         rec->now = std::max(rec->now, moment);
                     },
                     &recorder);
    // Length of each effect on this grid in ms, so that a sheet holds about 16 frames.
    const struct {
        CompletionEffect effect;
        double length;
    } effects[] = {
        {CompletionEffect::Move, 193 * 10}, {CompletionEffect::Slide, 1600}, {CompletionEffect::SlideT, 1200},
        {CompletionEffect::Rand, 5 * 192}, {CompletionEffect::CrossLine, 4 * 166}, {CompletionEffect::DownDown, 3000},
        {CompletionEffect::DoubleSlide, 1280}, {CompletionEffect::OpenSide, 4800}, {CompletionEffect::Naname, 4600},
        {CompletionEffect::RectMini, 840}, {CompletionEffect::RevRev, 1000},
    };
    // Spacing is a fifteenth of the listed length (1600 ms gives about 106.7 ms). Frames taken at
    // 0 and at the final virtual time bracket the effect, so a sheet shows the grid before, about
    // fifteen moments during, and after.
    for (const auto& e : effects) {
        recorder.frames.clear();
        recorder.now = 0;
        recorder.nextShot = 0;
        recorder.spacing = e.length / 15;
        recorder.frames.emplace_back(0, recorder.area->image().copy());
        PlayCompletionEffect(e.effect);
        recorder.frames.emplace_back(recorder.now, recorder.area->image().copy());
        const QString name = QString::fromLatin1(CompletionEffectName(e.effect));
        contactSheet(recorder.frames, name + QStringLiteral(" (16 x 12, last frame = after the effect)"))
            .save(out + QStringLiteral("/effect_") + name + QStringLiteral(".png"));
        std::printf("%s: %.0f ms, %zu frames shown\n", qPrintable(name), recorder.now, recorder.frames.size());
    }
    ZemSetFrameClock(nullptr, nullptr, nullptr);
    return 0;
}
