// skingen <output folder>: writes the skin pictures of all five skins and the shared icon and
// wallpaper pictures. Deterministic: the same build draws the same pixels.
#include "art.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Falls back to the offscreen platform only when the caller has chosen none, so the tool runs
    // without a display. It must come before the QGuiApplication is built, because the platform is
    // picked in its constructor.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage, and 1 means the folder or some picture could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "skingen: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // A failed write is reported and remembered but does not stop the run, so every other picture
    // is still attempted and the exit code still comes out 1.
    auto save = [&](const QImage& img, const QString& name) {
        if (!img.save(dir + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(name));
            ok = false;
        }
    };
    for (int s = 0; s < zem::chrome::kSkinCount; ++s) {
        const skingen::Palette p = skingen::paletteOf(s);
        // Names carry the skin index, e.g. skin 3 gives "LeftTop3.bmp". The menu titles are
        // written twice, the call with true going to "Menu3_en.bmp".
        const QString n = QString::number(s) + QStringLiteral(".bmp");
        save(skingen::leftTop(p), QStringLiteral("LeftTop") + n);
        save(skingen::rightTop(p), QStringLiteral("RightTop") + n);
        save(skingen::leftBottom(p), QStringLiteral("LeftBottom") + n);
        save(skingen::rightBottom(p), QStringLiteral("RightBottom") + n);
        save(skingen::topBottom(p), QStringLiteral("TopBottom") + n);
        save(skingen::leftRight(p), QStringLiteral("LeftRight") + n);
        save(skingen::menuTitles(p, false), QStringLiteral("Menu") + n);
        save(skingen::menuTitles(p, true), QStringLiteral("Menu") + QString::number(s) + QStringLiteral("_en.bmp"));
        save(skingen::titleButtons(p), QStringLiteral("Button") + n);
        save(skingen::pushButtons(p), QStringLiteral("CmdBtn") + n);
    }
    save(skingen::menuIcons(), QStringLiteral("MenuIcon.png"));
    save(skingen::messageIcons(), QStringLiteral("MsgIcon.bmp"));
    save(skingen::wallpaper(), QStringLiteral("WallPaper.bmp"));
    return ok ? 0 : 1;
}
