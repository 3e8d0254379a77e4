// The main menu screen: poses and looks from the counter, the demo's order and intervals, the
// wipes, and the screen's reaction to presses, releases and an inactive window.
#include "menu/animated_menu_screen.h"
#include "menu/menu_art.h"
#include "menu/menu_demo.h"
#include "puzzle/startup.h"

#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zem;

// The poses repeat every 14 counter values and the looks every 11. Checking 28 and 22 values
// covers two full periods, so the c % 14 and c % 11 lookups also prove that each cycle starts
// again from its first entry.
TEST(SetsMenu, PoseAndLookFollowTheCounter)
{
    // Counter 6 gives pose 1, counters 7 to 12 give pose 2, and 13 gives pose 1. Counter 14 gives
    // pose 0 again, the same as counter 0.
    const int poses[14] = {0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1};
    for (int c = 0; c < 28; ++c)
        EXPECT_EQ(figurePoseFor(c), poses[c % 14]) << c;
    // Counters 0 to 2 give look 0, 3 gives look 1, 4 to 9 give look 2 and 10 gives look 1. Counter
    // 11 starts again at look 0.
    const int looks[11] = {0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1};
    for (int c = 0; c < 22; ++c)
        EXPECT_EQ(buttonLookFor(c), looks[c % 11]) << c;
    // At kMenuCounterWrap the counter goes back to 0. Any other value steps up by one, as 41 to 42
    // shows.
    EXPECT_EQ(nextMenuCounter(kMenuCounterWrap), 0);
    EXPECT_EQ(nextMenuCounter(41), 42);
}

TEST(SetsMenu, DemoOrderAndIntervals)
{
    // A new sequence is not running yet. Each advance() returns the next picture number.
    DemoSequence demo;
    EXPECT_FALSE(demo.running());
    std::vector<int> intervals;
    for (int step = 1; step <= 19; ++step) {
        const int n = demo.advance();
        // The first eighteen calls return 1 to 18, and the nineteenth returns 1 again, so the
        // order wraps after eighteen pictures.
        EXPECT_EQ(n, step == 19 ? 1 : step);
        // intervals[i] is read right after step i + 1, so it holds the pause after picture i + 1;
        // intervals[1] is the pause after picture 2.
        intervals.push_back(demo.intervalAfter());
    }
    EXPECT_EQ(intervals[1], 5000);  // after 2
    EXPECT_EQ(intervals[2], 15000); // after 3
    EXPECT_EQ(intervals[5], 5000);
    EXPECT_EQ(intervals[6], 15000);
    EXPECT_EQ(intervals[10], 5000);
    EXPECT_EQ(intervals[11], 15000);
    // The pause after picture 1 and the pause after picture 18 are both 0 here.
    EXPECT_EQ(intervals[0], 0);
    EXPECT_EQ(intervals[17], 0);
    // stop() sets the current number back to 0.
    demo.stop();
    EXPECT_EQ(demo.number(), 0);
    // Tip 2 is fixed text. Tip 4 puts the name it is given, here "Z", inside its sentence.
    EXPECT_EQ(menuTip(2, QStringLiteral("Z")), QStringLiteral("最新情報は https://zemlitta.example/"));
    EXPECT_EQ(menuTip(4, QStringLiteral("Z")), QStringLiteral("「Z」はオンラインソフト出身です。"));
    // Every index below kTipCount must give some text.
    for (int i = 0; i < kTipCount; ++i)
        EXPECT_FALSE(menuTip(i, QStringLiteral("Z")).isEmpty()) << i;
}

TEST(SetsMenu, EveryWipeEndsOnTheFullPicture)
{
    // The screen's own size is tried next to a small size with odd, prime sides, so a wipe cannot
    // depend on the sides dividing evenly.
    for (const QSize size : {QSize(480, 360), QSize(37, 23)}) {
        QImage picture(size, QImage::Format_RGB32);
        // Each pixel's colour comes from its coordinates, so a pixel drawn in the wrong place
        // shows up as a mismatch; (1, 2) becomes qRgb(7, 22, 3).
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
        for (int kind = 0; kind < kWipeCount; ++kind) {
            QImage target(size, QImage::Format_RGB32);
            target.fill(Qt::black);
            // The step count depends on the kind and the size. Drawing steps 1 to that count in
            // order must end on an exact copy of the picture.
            const int steps = wipeSteps(kind, size.width(), size.height());
            drawWipeStep(target, picture, kind, 1);
            // One step alone must not finish any kind of wipe.
            EXPECT_NE(target, picture) << "kind " << kind << " done after one step";
            for (int step = 2; step <= steps; ++step)
                drawWipeStep(target, picture, kind, step);
            EXPECT_EQ(target, picture) << "kind " << kind << " size " << size.width();
        }
    }
    // Sliding in from the bottom shows the picture's top rows at the bottom first.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(Qt::black);
    // Kind 0 on an 8-row image: after step 1, picture row 0 lands on target row 4, and target row
    // 0 is still black.
    drawWipeStep(target, picture, 0, 1);
    EXPECT_EQ(target.pixel(0, 4), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0));
}

namespace {

// Each test gets a 480 x 360 surface and an entered screen. The host callbacks only count calls,
// record the tip or read the fixture's flags, so tests can drive ticks and presses and then check
// what the screen asked of its host.
struct ScreenFixture : ::testing::Test {
    void SetUp() override
    {
        surface = QImage(480, 360, QImage::Format_RGB32);
        screen = std::make_unique<AnimatedMenuScreen>(DataFolder());
        AnimatedMenuScreen::Host host;
        // The flag is read each time the callback runs, so a test can switch the window between
        // active and inactive.
        host.windowActive = [this] { return active; };
        host.rolledUp = [] { return false; };
        host.puzzlePlaying = [] { return false; };
        host.timersBusy = [] { return false; };
        // A repaint paints into the fixture's surface and is counted. A present is only counted.
        host.repaint = [this] { ++repaints; screen->paint(surface); };
        host.surface = [this] { return &surface; };
        host.present = [this] { ++presents; };
        host.showTip = [this](const QString& t) { tip = t; };
        // Going back to the main menu enters the screen again, the way a host would, and each
        // return is counted.
        host.returnToMainMenu = [this] { ++returns; screen->enter(); };
        host.mascotIdleCheck = [this] { ++idleChecks; };
        screen->setHost(host);
        // With both delays at zero, wipes and actions finish without the test having to wait.
        screen->setWipePauseMs(0);
        screen->setActionDelayMs(0);
        screen->onButton = [this](MainMenuScreen::Button b) { clicked.push_back(b); };
        // enter() is called only after the host and delays are set, so anything it calls back
        // reaches the callbacks above.
        screen->enter();
    }
    QImage surface;
    std::unique_ptr<AnimatedMenuScreen> screen;
    bool active = true;
    int repaints = 0, presents = 0, returns = 0, idleChecks = 0;
    QString tip;
    std::vector<MainMenuScreen::Button> clicked;
};

} // namespace

TEST_F(ScreenFixture, NineteenthDemoStepShowsPictureOneAgain)
{
    const QString first = menuart::demoPicturePath(DataFolder(), 1);
    ASSERT_TRUE(QFileInfo::exists(first)) << "the menu pictures are generated at build time";
    for (int step = 1; step <= 19; ++step) {
        // Each idle tick moves the demo on by one picture, in the same order as DemoSequence.
        screen->idleTick();
        EXPECT_EQ(screen->demoNumber(), step == 19 ? 1 : step);
        // These match the DemoSequence intervals: 5000 ms after pictures 2 and 11, 15000 ms after
        // picture 3.
        if (step == 2 || step == 11) {
            EXPECT_EQ(screen->idleIntervalMs(), 5000);
        }
        if (step == 3) {
            EXPECT_EQ(screen->idleIntervalMs(), 15000);
        }
    }
    const QImage expected = QImage(first).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen->background(), expected);
    EXPECT_GT(presents, 19); // every wipe step was shown as it was drawn
    EXPECT_FALSE(tip.isEmpty());
    // The screen shows the demo picture alone, without figures or buttons.
    QImage shown(480, 360, QImage::Format_RGB32);
    screen->paint(shown);
    // The painted screen equals the demo picture pixel for pixel.
    EXPECT_EQ(shown, expected);
}

TEST_F(ScreenFixture, FirstFrameComesFromItsOwnPictureAndMatchesTheComposedScreen)
{
    ASSERT_TRUE(QFileInfo::exists(menuart::firstFramePath(DataFolder())));
    QImage quick(480, 360, QImage::Format_RGB32);
    // Before firstFrameShown(), painting the screen does not read the title or the sheet.
    screen->paint(quick);
    EXPECT_FALSE(screen->picturesRead()); // the title and the sheet wait for the first frame
    screen->firstFrameShown();
    ASSERT_TRUE(screen->picturesRead());
    QImage composed(480, 360, QImage::Format_RGB32);
    screen->paint(composed);
    // The quick frame must match, pixel for pixel, the frame composed from the title and the
    // sheet.
    EXPECT_EQ(quick, composed);
    EXPECT_NE(composed, screen->background()); // figures and buttons are on it

    // Any other look is composed from the title and the sheet at once, and differs.
    auto fresh = std::make_unique<AnimatedMenuScreen>(DataFolder());
    fresh->enter();
    fresh->pointerMoved(menuart::buttonHitArea(0).center());
    QImage hovered(480, 360, QImage::Format_RGB32);
    fresh->paint(hovered);
    EXPECT_TRUE(fresh->picturesRead());
    EXPECT_NE(hovered, quick);
}

TEST_F(ScreenFixture, PressDuringTheDemoEndsItAndShowsTheTitle)
{
    // This is the title background, taken before the demo starts.
    const QImage title = screen->background();
    screen->idleTick();
    ASSERT_EQ(screen->demoNumber(), 1);
    EXPECT_NE(screen->background(), title);
    // The press returns false, and the host's return to the main menu runs once. That return
    // restores the title and the normal idle interval.
    EXPECT_FALSE(screen->pointerPressed(menuart::buttonHitArea(0).center(), true));
    EXPECT_EQ(screen->demoNumber(), 0);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(screen->background(), title);
    EXPECT_EQ(screen->idleIntervalMs(), kIdleIntervalMs);
    EXPECT_TRUE(clicked.empty()); // the press only ended the demo

    // Any button ends it.
    screen->idleTick();
    ASSERT_TRUE(screen->demoNumber() != 0);
    // A second press, at another point and with false as its flag, also ends the demo and brings
    // the returns to 2.
    screen->pointerPressed(QPoint(240, 100), false);
    EXPECT_EQ(screen->demoNumber(), 0);
    EXPECT_EQ(returns, 2);
}

TEST_F(ScreenFixture, ReleaseOutsideRunsNothingAndInsideClicks)
{
    const QPoint play = menuart::buttonHitArea(0).center();
    EXPECT_TRUE(screen->pointerPressed(play, true));
    EXPECT_EQ(screen->pressed(), MainMenuScreen::Play);
    // A release away from the pressed button still returns true and clears the pressed state, but
    // nothing is clicked.
    EXPECT_TRUE(screen->pointerReleased(QPoint(240, 20), true));
    EXPECT_EQ(screen->pressed(), MainMenuScreen::None);
    EXPECT_TRUE(clicked.empty());

    // Hit area 2 belongs to Exit, as the click recorded below shows.
    const QPoint exit = menuart::buttonHitArea(2).center();
    screen->pointerPressed(exit, true);
    screen->pointerReleased(exit, true);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], MainMenuScreen::Exit);

    // The random-puzzle button below exit, clear of the other three.
    const QRect random = menuart::buttonHitArea(MainMenuScreen::Random);
    // The Random hit area must not overlap where any of buttons 0, 1 or 2 is drawn.
    for (int b : {0, 1, 2})
        EXPECT_FALSE(random.intersects(menuart::buttonPlace(b))) << b;
    screen->pointerPressed(random.center(), true);
    screen->pointerReleased(random.center(), true);
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[1], MainMenuScreen::Random);
}

TEST_F(ScreenFixture, InactiveWindowNeitherAnimatesNorRunsTheDemo)
{
    active = false;
    const int counter = screen->counter();
    screen->animationTick();
    screen->idleTick();
    // While the window is inactive, the counter stays the same, no demo picture starts and the
    // mascot check is never called.
    EXPECT_EQ(screen->counter(), counter);
    EXPECT_EQ(screen->demoNumber(), 0);
    EXPECT_EQ(idleChecks, 0);
    active = true;
    screen->animationTick();
    EXPECT_EQ(screen->counter(), counter + 1);
    // Each animation tick lets the mascot check for 90 s without input (it falls asleep).
    EXPECT_EQ(idleChecks, 1);
    // Hovering the play button holds the animation.
    screen->pointerMoved(menuart::buttonHitArea(0).center());
    screen->animationTick();
    EXPECT_EQ(screen->counter(), counter + 1);
}

TEST_F(ScreenFixture, HoverAndPressChangeTheLook)
{
    QImage normal(480, 360, QImage::Format_RGB32), hover(normal), pressed(normal);
    // With the counter at 0, all three paints use the same animation frame, so any difference
    // comes from the button's state alone.
    screen->setCounter(0);
    screen->paint(normal);
    EXPECT_TRUE(screen->pointerMoved(menuart::buttonHitArea(1).center()));
    screen->paint(hover);
    EXPECT_TRUE(screen->pointerPressed(menuart::buttonHitArea(1).center(), true));
    screen->paint(pressed);
    const QRect draw = menuart::buttonPlace(1);
    // The draw button's rectangle changes from normal to hover and again from hover to pressed.
    EXPECT_NE(normal.copy(draw), hover.copy(draw));
    EXPECT_NE(hover.copy(draw), pressed.copy(draw));
    // The play side is untouched by the draw button.
    const QRect play = menuart::buttonPlace(0);
    EXPECT_EQ(normal.copy(play), hover.copy(play));
}
