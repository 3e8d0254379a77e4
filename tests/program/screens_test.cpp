// Splash, version window and exit screen: the translucent blit and its key mask, the frames of
// the picture effects, the version window's keys, and the farewell texts and layout.
#include "chrome/skin.h"
#include "puzzle/startup.h"
#include "screens/exit_screen.h"
#include "screens/splash_effects.h"
#include "screens/splash_window.h"
#include "screens/translucent_blit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace zem::screens;

namespace {

QImage filled(int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A picture whose every pixel is different, so a misplaced copy shows.
QImage numbered(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) * 16 + 3));
    return img;
}

// The effects a window started and how often it closed.
struct Watch {
    std::vector<std::pair<SplashEffect, int>> started;
    int closed = 0;
    explicit Watch(SplashWindow& w)
    {
        QObject::connect(&w, &SplashWindow::effectStarted,
                         [this](SplashEffect e, int s) { started.emplace_back(e, s); });
        QObject::connect(&w, &SplashWindow::closed, [this] { ++closed; });
    }
};

} // namespace

TEST(TranslucentBlit, KeyAreasReachingTheBorderAreTransparentEnclosedOnesStay)
{
    // 9 x 9: key-coloured background, a red ring around rows/columns 2 ... 6, key colour inside.
    const QRgb key = qRgb(10, 200, 30), red = qRgb(220, 0, 0);
    QImage src = filled(9, 9, key);
    for (int i = 2; i <= 6; ++i) {
        src.setPixel(i, 2, red);
        src.setPixel(i, 6, red);
        src.setPixel(2, i, red);
        src.setPixel(6, i, red);
    }
    const std::vector<uint8_t> mask = BorderKeyMask(src, 0, 0, 9, 9);
    EXPECT_EQ(mask[0], 1);          // the corner that gave the key
    EXPECT_EQ(mask[1 * 9 + 4], 1);  // background between border and ring
    EXPECT_EQ(mask[2 * 9 + 4], 0);  // the ring
    EXPECT_EQ(mask[4 * 9 + 4], 0);  // key colour enclosed by the ring stays opaque
    EXPECT_EQ(mask[3 * 9 + 3], 0);

    QImage dst = filled(9, 9, qRgb(0, 100, 255));
    TranslucentBlit(dst, 0, 0, 9, 9, src, 0, 0, 0); // weight 0: the source where opaque
    EXPECT_EQ(dst.pixel(0, 0) & 0xFFFFFF, qRgb(0, 100, 255) & 0xFFFFFF);
    EXPECT_EQ(dst.pixel(4, 2), red);
    EXPECT_EQ(dst.pixel(4, 4), key);
}

TEST(TranslucentBlit, BlendTruncatesTowardsZero)
{
    QImage src = filled(3, 3, qRgb(100, 255, 0));
    src.setPixel(0, 0, qRgb(1, 2, 3)); // key colour found nowhere else: only the corner is transparent
    QImage dst = filled(3, 3, qRgb(200, 0, 0));
    TranslucentBlit(dst, 0, 0, 3, 3, src, 0, 0, 222);
    // 100 + (100 * 222) / 256 = 186; 255 + (-255 * 222) / 256 = 255 - 221 = 34 (floor would give 33).
    EXPECT_EQ(dst.pixel(1, 1) & 0xFFFFFF, qRgb(186, 34, 0) & 0xFFFFFF);
    EXPECT_EQ(dst.pixel(0, 0) & 0xFFFFFF, qRgb(200, 0, 0) & 0xFFFFFF);
    TranslucentBlit(dst, 0, 0, 3, 3, src, 0, 0, 256); // weight 256 keeps the target
    EXPECT_EQ(dst.pixel(1, 1) & 0xFFFFFF, qRgb(186, 34, 0) & 0xFFFFFF);
}

TEST(SplashEffects, WaveRoundsHalvesToEvenAndEveryEffectEndsOnThePicture)
{
    EXPECT_EQ(WaveShift(8, 1), 40);   // 39.5 * sin 90
    EXPECT_EQ(WaveShift(6, 3), 38);   // 38.5 * sin 90
    EXPECT_EQ(WaveShift(7, 2), -39);  // odd row: sin(-90)
    EXPECT_EQ(WaveShift(0, 0), 0);

    const QImage picture = numbered(kSplashWidth, kSplashHeight);
    QImage screen = filled(kSplashWidth, kSplashHeight, qRgb(0, 0, 0));
    InterlaceFrame(screen, picture, 320);
    EXPECT_EQ(screen, picture);
    InterlaceFrame(screen, picture, 100);
    EXPECT_EQ(screen.pixel(0, 0), picture.pixel(220, 0)); // even row: left edge at -220
    EXPECT_EQ(screen.pixel(220, 1), picture.pixel(0, 1)); // odd row: left edge at 220
    WaveFrame(screen, picture, 79);
    EXPECT_EQ(screen, picture);

    int draws = 0;
    Swirl swirl([&](int n) { return (draws++ * 37) % n; });
    EXPECT_EQ(draws, 2 * 65 * 49);
    for (int i = Swirl::firstStep(5); i <= Swirl::kLastStep; ++i)
        swirl.frame(screen, picture, i);
    EXPECT_EQ(screen, picture);
}

TEST(SplashEffects, RandomChoiceCoversTheFourEffects)
{
    EXPECT_EQ(SplashEffectForDraw(0), SplashEffect::Tiles);
    EXPECT_EQ(SplashEffectForDraw(1), SplashEffect::Interlace);
    EXPECT_EQ(SplashEffectForDraw(10), SplashEffect::Interlace);
    EXPECT_EQ(SplashEffectForDraw(11), SplashEffect::Wave);
    EXPECT_EQ(SplashEffectForDraw(20), SplashEffect::Wave);
    EXPECT_EQ(SplashEffectForDraw(21), SplashEffect::Swirl);
    EXPECT_EQ(SplashEffectForDraw(29), SplashEffect::Swirl);
}

TEST(SplashWindow, VersionWindowKeysPlayTheirEffects)
{
    struct Case {
        int key;
        SplashEffect effect;
        int strength;
    };
    const Case cases[] = {
        {Qt::Key_F6, SplashEffect::Swirl, 5},  {Qt::Key_F2, SplashEffect::Swirl, 1},
        {Qt::Key_F12, SplashEffect::Swirl, 11}, {Qt::Key_A, SplashEffect::Swirl, 0},
        {Qt::Key_B, SplashEffect::Interlace, 5}, {Qt::Key_C, SplashEffect::Wave, 5},
        {Qt::Key_D, SplashEffect::Tiles, 5},
    };
    SplashWindow window(SplashWindow::Role::Version);
    window.setPause([](int) {});
    Watch watch(window);
    window.show();
    for (const Case& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        ASSERT_EQ(watch.started.size(), 1u) << c.key;
        EXPECT_EQ(watch.started[0].first, c.effect) << c.key;
        EXPECT_EQ(watch.started[0].second, c.strength) << c.key;
        watch.started.clear();
        EXPECT_FALSE(window.effectRunning());
    }
    EXPECT_EQ(watch.closed, 0);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&window, &other);
    EXPECT_TRUE(watch.started.empty());
    EXPECT_EQ(watch.closed, 1);
}

TEST(SplashWindow, OnlyTheVersionWindowPlaysOnActivation)
{
    for (auto role : {SplashWindow::Role::StartUp, SplashWindow::Role::Version}) {
        SplashWindow window(role);
        window.setPause([](int) {});
        Watch watch(window);
        window.show();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        QApplication::processEvents();
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(&window, &f6);
        EXPECT_EQ(watch.started.size(), role == SplashWindow::Role::Version ? 2u : 0u);
        EXPECT_EQ(window.picture().size(), QSize(kSplashWidth, kSplashHeight));
    }
}

// The version window belongs to no window: when it closes, the keyboard goes back to the window
// it was opened from, or keys would reach no window until the player clicks one.
TEST(SplashWindow, ClosingTheVersionWindowGivesTheKeyboardBack)
{
    QWidget from;
    from.show();
    from.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &from);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* version = qobject_cast<SplashWindow*>(w))
                version->close();
    });
    ShowVersionWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &from);
}

TEST(ExitScreen, FridayAlwaysSaysGoodbyeTheUsualWay)
{
    const QString standard = QStringLiteral("「Zemlitta」は終了処理をしています...");
    for (int first = 0; first < 10; ++first)
        for (int coin = 0; coin < 2; ++coin) {
            int call = 0;
            const auto random = [&](int n) { return call++ == 0 ? first % n : coin % n; };
            const QString friday = ExitText(QStringLiteral("Zemlitta"), 5, random);
            EXPECT_EQ(friday, standard);
        }
    // The weekday texts come only with the one chance in ten; tails falls back on weekdays.
    const auto rare = [](int coin) {
        return [coin, call = 0](int n) mutable { return call++ == 0 ? 0 : coin % n; };
    };
    EXPECT_EQ(ExitText(QStringLiteral("Zemlitta"), 7, rare(0)), QStringLiteral("「Zemlitta」はおもしろかったですか？"));
    EXPECT_EQ(ExitText(QStringLiteral("Zemlitta"), 7, rare(1)),
              QStringLiteral("「Zemlitta」は老化現象防止に役立つソフトです。"));
    EXPECT_EQ(ExitText(QStringLiteral("Zemlitta"), 1, rare(1)), QStringLiteral("「Zemlitta」は若い女性に大人気です。"));
    EXPECT_EQ(ExitText(QStringLiteral("Zemlitta"), 6, rare(0)), QStringLiteral("「Zemlitta」の中毒レベルアップ!!"));
    EXPECT_EQ(ExitText(QStringLiteral("Zemlitta"), 2, rare(1)), standard);
    EXPECT_EQ(ExitText(QStringLiteral("Zemlitta"), 7, [](int n) { return n - 1; }), standard);
}

TEST(ExitScreen, LayoutAndRaisedBorder)
{
    EXPECT_EQ(ExitScreenSize(100), QSize(147, 38));
    ExitScreen screen(QStringLiteral("「Zemlitta」は終了処理をしています..."));
    EXPECT_EQ(screen.height(), 38);
    EXPECT_GT(screen.width(), 47 + 100);
    const QImage shot = screen.grab().toImage();
    const int w = shot.width(), h = shot.height();
    EXPECT_EQ(shot.pixel(5, 0) & 0xFFFFFF, 0xFFFFFFu);          // white top
    EXPECT_EQ(shot.pixel(0, 20) & 0xFFFFFF, 0xFFFFFFu);         // white left
    EXPECT_EQ(shot.pixel(w - 1, 20) & 0xFFFFFF, 0u);            // black right
    EXPECT_EQ(shot.pixel(w / 2, h - 1) & 0xFFFFFF, 0u);         // black bottom
    EXPECT_EQ(QColor(shot.pixel(w / 2, h - 2)), zem::chrome::Skin::instance().foreground());
}

TEST(ExitScreen, WallpaperVariantIsChosenAtRandom)
{
    zem::SeedRandom(27);
    std::set<int> variants;
    for (int i = 0; i < 40; ++i) {
        ExitScreen screen(QStringLiteral("「Zemlitta」は終了処理をしています..."));
        EXPECT_GE(screen.wallpaperVariant(), 0);
        EXPECT_LT(screen.wallpaperVariant(), zem::chrome::pic::kWallpaperVariants);
        variants.insert(screen.wallpaperVariant());
    }
    EXPECT_EQ(int(variants.size()), zem::chrome::pic::kWallpaperVariants);
}
