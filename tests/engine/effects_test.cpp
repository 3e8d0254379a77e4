// Completion effects: every effect gives back CellGrid and the picture, runs its passes on the
// stated waits (measured on a virtual clock, so no test sleeps), and shows its frames.
#include "render_fixture.h"

#include "render/effect_canvas.h"
#include "render/present.h"

#include <functional>
#include <string>

using namespace zemtest;

namespace {

// A clock that jumps to every moment it is asked to sleep until.
struct VirtualClock final : zem::FrameClock {
    double now = 0;
    int sleeps = 0;
    std::function<void()> onSleep; // sees the target as the frame shows it
    double nowMs() override { return now; }
    void sleepUntilMs(double moment) override
    {
        ++sleeps;
        if (onSleep)
            onSleep();
        now = std::max(now, moment);
    }
};

// What the presents put on a screen: every presented area is copied from the target to a
// mirror, so a drawn area that is never presented shows as a difference.
struct Frames {
    int presents = 0;
    bool insideTarget = true;
    int targetW = 0, targetH = 0;
    Surface* target = nullptr;
    std::vector<uint32_t> mirror;
    int64_t widestFrame = 0; // most pixels presented in one frame
    // When set, every frame of the areas callback must leave the mirror equal to the target.
    bool compareEveryFrame = false;
    bool everyFrameWhole = true;
};
void copyArea(Frames& f, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > f.targetW || y + h > f.targetH) {
        f.insideTarget = false;
        return;
    }
    for (int32_t row = y; row < y + h; ++row)
        for (int32_t col = x; col < x + w; ++col)
            f.mirror[size_t(row) * size_t(f.targetW) + size_t(col)] = f.target->at(col, row);
}
void recordPresent(void* user, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto* f = static_cast<Frames*>(user);
    ++f->presents;
    copyArea(*f, x, y, w, h);
    f->widestFrame = std::max(f->widestFrame, int64_t(w) * h);
}
void recordAreas(void* user, const int32_t* areas, int32_t count)
{
    auto* f = static_cast<Frames*>(user);
    ++f->presents;
    int64_t pixels = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t* a = areas + 4 * i;
        copyArea(*f, a[0], a[1], a[2], a[3]);
        pixels += int64_t(a[2]) * a[3];
    }
    f->widestFrame = std::max(f->widestFrame, pixels);
    if (f->compareEveryFrame)
        for (int32_t y = 0; y < f->targetH && f->everyFrameWhole; ++y)
            for (int32_t x = 0; x < f->targetW; ++x)
                if (f->mirror[size_t(y) * size_t(f->targetW) + size_t(x)] != f->target->at(x, y)) {
                    f->everyFrameWhole = false;
                    break;
                }
}

struct Effects : RenderFixture {
    VirtualClock clock;
    Frames frames;

    void SetUp() override
    {
        RenderFixture::SetUp();
        zem::setFrameClock(&clock);
    }
    void TearDown() override
    {
        zem::setFrameClock(nullptr);
        ZemSetPresentCallback(nullptr, nullptr);
        ZemSetPresentAreasCallback(nullptr, nullptr);
        RenderFixture::TearDown();
    }

    // Binds a width x height puzzle with a picture of both codes and paints it on white.
    void bindPicture(int w, int h)
    {
        width = w;
        height = h;
        bind();
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                cell(c, r) = ((c * 7 + r * 3 + c * r) % 5 < 2) ? -1 : 1;
        paint();
    }
    void paint()
    {
        for (int y = 0; y < target->height; ++y)
            for (int x = 0; x < target->width; ++x)
                target->at(x, y) = kWhitePx;
        cPutNumber3VB(rowMarks.data(), columnMarks.data());
        watchPresents();
    }
    void watchPresents()
    {
        frames = Frames{0, true, target->width, target->height, target.get(), screen()};
        ZemSetPresentCallback(recordPresent, &frames);
        ZemSetPresentAreasCallback(recordAreas, &frames);
    }
    std::vector<uint32_t> screen() const
    {
        std::vector<uint32_t> out;
        for (int y = 0; y < target->height; ++y)
            for (int x = 0; x < target->width; ++x)
                out.push_back(target->at(x, y));
        return out;
    }
    // The tile copied to cell (c, r): -1 black, 1 cross, 0 blank (white), 2 anything else.
    int shown(int c, int r)
    {
        if (squareIs(cellX(c), cellY(r), kWhitePx))
            return 0;
        const auto src = cellSource(cellX(c), cellY(r));
        if (src == SheetPos{0, 38})
            return -1;
        if (src == SheetPos{108, 38})
            return 1;
        return 2;
    }
};

struct EffectCase {
    const char* name;
    std::function<void()> run;
    // Expected length on the frame clock in ms for the 6 x 4 and the 5 x 5 grid (CellSize 20).
    double ms6x4, ms5x5;
};

const std::vector<EffectCase>& effectCases()
{
    static const std::vector<EffectCase> cases = {
        {"cMove", [] { cMove(); }, 25 * 10, 26 * 10},
        {"cSlide", [] { cSlide(); }, 6 * 100, 5 * 100},
        {"cSlideT", [] { cSlideT(); }, 4 * 100, 5 * 100},
        {"cDoubleSlide", [] { cDoubleSlide(); }, 6 * 80, 5 * 80},
        {"cRevRev5", [] { cRevRev(5); }, 5 * 200, 5 * 200},
        {"cRand", [] { cRand(); }, 5 * 24, 5 * 25},
        // Each run passes lcm(w - 1, h - 1) + 1 cells: 16 on 6 x 4, 5 on 5 x 5.
        {"CrossLine", [] { CrossLine(); }, 4 * 16, 4 * 5},
        // Rings: one wait on 6 x 4 (the ring k = 1 ends the phase), two on 5 x 5; then 200 ms per row.
        {"DownDown", [] { DownDown(); }, 100 + 4 * 200, 200 + 5 * 200},
        {"OpenSide", [] { OpenSide(); }, 3 * 200 + 3 * 400, 2 * 200 + 2 * 400},
        // Four sweeps with waits over the 2 h - 1 diagonals.
        {"cNaname", [] { cNaname(); }, 2 * 7 * 100, 2 * 9 * 100},
        // Ten insets per column with 1 ms each, twice, and 500 ms between the cycles.
        {"RectMini", [] { RectMini(); }, 2 * 10 * 6 + 500, 2 * 10 * 5 + 500},
    };
    return cases;
}

} // namespace

TEST_F(Effects, EveryEffectGivesBackTheGridAndThePictureOnItsWaits)
{
    for (const auto& [w, h] : {std::pair{6, 4}, std::pair{5, 5}}) {
        for (const EffectCase& effect : effectCases()) {
            SCOPED_TRACE(std::string(effect.name) + " on " + std::to_string(w) + "x" + std::to_string(h));
            bindPicture(w, h);
            const std::vector<int16_t> before = cells;
            const std::vector<uint32_t> picture = screen();
            clock.now = 1000;
            effect.run();
            EXPECT_EQ(cells, before);
            EXPECT_TRUE(screen() == picture) << "the target does not hold the picture";
            EXPECT_TRUE(frames.mirror == picture) << "the presents did not show the whole picture";
            EXPECT_DOUBLE_EQ(clock.now - 1000, w == 6 ? effect.ms6x4 : effect.ms5x5);
            EXPECT_GT(frames.presents, 0);
            EXPECT_TRUE(frames.insideTarget);
            EXPECT_TRUE(target->guardIntact());
        }
    }
}

TEST_F(Effects, MoveOnAUniformGridDrawsNothing)
{
    for (int16_t value : {int16_t(-1), int16_t(1)}) {
        width = 7;
        height = 3;
        bind();
        std::fill(cells.begin(), cells.end(), value);
        watchPresents();
        cMove();
        EXPECT_TRUE(squareIs(*target, 0, 0, std::min(target->width, target->height), kBackdrop));
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                EXPECT_TRUE(squareIs(cellX(c), cellY(r), kBackdrop));
        EXPECT_EQ(frames.presents, 0);
        EXPECT_EQ(clock.sleeps, 22 * (value == -1 ? 1 : 2)); // still N + 1 passes of 10 ms
    }
}

TEST_F(Effects, FramesShowTheStepsInBetween)
{
    bindPicture(6, 4);
    const std::vector<int16_t> picture = cells;
    const auto at = [&](int c, int r) { return picture[size_t(r) * width + c]; };

    // The first slide frame: every row one cell to the right, wrapping around.
    int frame = 0;
    bool checked = false;
    clock.onSleep = [&] {
        if (++frame != 1)
            return;
        checked = true;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                EXPECT_EQ(shown(c, r), at((c + width - 1) % width, r)) << c << "," << r;
    };
    cSlide();
    EXPECT_TRUE(checked);

    // The inversion blink: inverted on the first frame, the picture on the second.
    frame = 0;
    clock.onSleep = [&] {
        ++frame;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                EXPECT_EQ(shown(c, r), frame % 2 == 1 ? -at(c, r) : at(c, r));
    };
    cRevRev(2);
    EXPECT_EQ(frame, 4);

    // The dissolve: white after N visits, all black after 2 N, all crosses after 3 N.
    const int n = width * height;
    frame = 0;
    clock.onSleep = [&] {
        ++frame;
        const int expected = frame == n ? 0 : frame == 2 * n ? -1 : frame == 3 * n ? 1 : 9;
        if (expected == 9)
            return;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                EXPECT_EQ(shown(c, r), expected) << "frame " << frame;
    };
    cRand();
    EXPECT_EQ(frame, 5 * n);

    // The diagonal sweeps: after the first frame only the corner cell is blank.
    frame = 0;
    clock.onSleep = [&] {
        if (++frame == 1) {
            EXPECT_EQ(shown(0, 0), 0);
            EXPECT_EQ(shown(1, 0), at(1, 0));
            EXPECT_EQ(shown(0, 1), at(0, 1));
        }
    };
    cNaname();
}

TEST_F(Effects, OneMillisecondSleepsPresentOncePerTenMillisecondsLongerWaitsEveryTime)
{
    bindPicture(6, 4);
    cRand(); // 120 visits of 1 ms: one present per 10 ms, and the last frame at the end
    EXPECT_GE(frames.presents, 11);
    EXPECT_LE(frames.presents, 14);
    frames.presents = 0;
    cSlide(); // six passes of 100 ms: every one shown
    EXPECT_EQ(frames.presents, 6);
    frames.presents = 0;
    DownDown(); // one ring of 100 ms and ten falling steps of 10 ms, each shown
    EXPECT_EQ(frames.presents, 1 + (4 + 3 + 2 + 1));
}

TEST_F(Effects, ScatteredCellsArePresentedByThemselvesAndWithoutTheAreasCallbackOneByOne)
{
    // The dissolve on 30 x 30 draws about ten random cells per frame: a frame shows those
    // cells, not their bounding box (nearly the whole grid).
    bindPicture(30, 30);
    const std::vector<uint32_t> picture = screen();
    const int64_t gridPixels = int64_t(30 * 20) * (30 * 20);
    cRand();
    EXPECT_LT(frames.widestFrame, gridPixels / 8);
    EXPECT_TRUE(frames.mirror == picture);

    // Growing tiles in a hundred separate cells overflow the area list: every frame still
    // shows all that was drawn.
    bindPicture(16, 16);
    frames.compareEveryFrame = true;
    RectMini();
    EXPECT_TRUE(frames.everyFrameWhole);

    // With only the single-area callback every area still reaches the screen.
    bindPicture(30, 30);
    ZemSetPresentAreasCallback(nullptr, nullptr);
    cRand();
    EXPECT_TRUE(frames.mirror == picture);
    EXPECT_GT(frames.presents, 5 * 30 * 30 / 10); // more calls than frames
}

TEST_F(Effects, LibraryGeneratorStartsAtOneAndRunsTheLinearCongruence)
{
    const uint32_t saved = zem::effects::libraryRandomState();
    zem::effects::setLibraryRandomState(1);
    EXPECT_EQ(zem::effects::libraryRandom(), 41);
    EXPECT_EQ(zem::effects::libraryRandom(), 18467);
    EXPECT_EQ(zem::effects::libraryRandom(), 6334);
    zem::effects::setLibraryRandomState(0xFFFFFFFFu); // wraps around, stays within 15 bits
    EXPECT_EQ(zem::effects::libraryRandom(), int32_t(((0xFFFFFFFFu * 214013u + 2531011u) >> 16) & 0x7FFF));
    zem::effects::setLibraryRandomState(saved);
}

TEST_F(Effects, DissolveReachesEveryCellOfAGridLargerThanTheGeneratorsRange)
{
    // 200 x 200 cells: r mod N alone would never reach the cells past 32767.
    width = 200;
    height = 200;
    cellSize = 10;
    bind(0, 0, 64, 64); // drawing is clipped to the small target
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = (i % 3 == 0) ? -1 : 1;
    const std::vector<int16_t> before = cells;
    cRand();
    EXPECT_EQ(cells, before);
    EXPECT_DOUBLE_EQ(clock.now, 5.0 * 40000);
}
