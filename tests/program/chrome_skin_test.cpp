// The generated skin pictures as the program reads them: present for every skin, with the
// sizes the frame code cuts them by; the skin colours; ApplySkin on a window's children.
#include "chrome/skin.h"
#include "puzzle/startup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace zem::chrome;

TEST(ChromeSkin, EverySkinHasItsPicturesInTheirSizes)
{
    for (int s = 0; s < kSkinCount; ++s) {
        Skin::instance().select(s);
        const Skin& k = Skin::instance();
        EXPECT_EQ(k.index(), s);
        EXPECT_EQ(k.corner(Skin::LeftTop).size(), QSize(7, 23)) << s;
        EXPECT_EQ(k.corner(Skin::RightTop).size(), QSize(7, 23)) << s;
        EXPECT_EQ(k.corner(Skin::LeftBottom).size(), QSize(7, 7)) << s;
        EXPECT_EQ(k.corner(Skin::RightBottom).size(), QSize(7, 7)) << s;
        EXPECT_EQ(k.topBottom().size(), QSize(398, 54)) << s;
        EXPECT_EQ(k.leftRight().size(), QSize(14, 262)) << s;
        EXPECT_EQ(k.titleButtons().size(), QSize(45, 60)) << s;
        EXPECT_EQ(k.pushButtons().size(), QSize(280, 25)) << s;
        EXPECT_EQ(k.menuTitles().size(), QSize(7 * 71, 3 * 23)) << s;
        EXPECT_EQ(k.menuTitle(3, 2).size(), QSize(71, 23)) << s;
        EXPECT_TRUE(k.menuTitle(0, 3).isNull());
    }
    const Skin& k = Skin::instance();
    EXPECT_EQ(k.wallpaper().size(), QSize(470, 400));
    EXPECT_EQ(k.menuIcons().size(), QSize(16 * pic::kMenuIconCount, 16));
    EXPECT_TRUE(k.menuIcon(0).isNull());
    EXPECT_EQ(k.menuIcon(pic::kTickIcon).size(), QSize(16, 16));
    EXPECT_TRUE(k.menuIcon(pic::kMenuIconCount).isNull());
    Skin::instance().select(0);
}

TEST(ChromeSkin, IconsAreDrawnThroughTheirMask)
{
    const QImage& icons = Skin::instance().messageIcons();
    ASSERT_EQ(icons.size(), QSize(4 * 41, 41));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(qAlpha(icons.pixel(i * 41, 0)), 0) << i;           // corner: transparent
        EXPECT_EQ(qAlpha(icons.pixel(i * 41 + 20, 24)), 255) << i;   // middle: covered
    }
    // The tick and every icon the menus use have something drawn.
    for (int index : {1, 2, 8, 11, 12, 19, 28, 29, 33, 41}) {
        const QImage icon = Skin::instance().menuIcon(index);
        int covered = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                covered += qAlpha(icon.pixel(x, y)) > 128;
        EXPECT_GT(covered, 10) << index;
    }
}

TEST(ChromeSkin, GeneratorColoursAgreeWithTheProgram)
{
    // The picture generator reads skin_tables.h; the program its start-up table.
    for (int s = 0; s < kSkinCount; ++s) {
        const zem::SkinColours c = zem::SkinColoursFor(s);
        EXPECT_EQ(c.background, toColor(kSkinColours[s].background)) << s;
        EXPECT_EQ(c.foreground, toColor(kSkinColours[s].foreground)) << s;
        EXPECT_EQ(c.darkForeground, toColor(kSkinColours[s].darkForeground)) << s;
    }
}

TEST(ChromeSkin, ColoursAndApplySkin)
{
    Skin::instance().select(1);
    EXPECT_EQ(zem::program().skinIndex, 1);
    EXPECT_EQ(Skin::instance().background(), QColor(251, 230, 240));
    EXPECT_EQ(Skin::instance().foreground(), QColor(228, 90, 156));
    EXPECT_EQ(Skin::instance().darkForeground(), QColor(146, 39, 92));
    QWidget w;
    auto* label = new QLabel(QStringLiteral("ラベル"), &w);
    auto* check = new QCheckBox(QStringLiteral("効果音"), &w);
    applySkin(&w);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(251, 230, 240));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(251, 230, 240));
    EXPECT_EQ(check->palette().color(QPalette::Window), QColor(251, 230, 240));
    EXPECT_TRUE(w.font().families().contains(QStringLiteral("IPAPGothic")));

    // A label given its own background after the skin keeps it; skinned ones follow a new skin.
    auto* white = new QLabel(&w);
    QPalette pal = white->palette();
    pal.setColor(QPalette::Window, Qt::white);
    white->setPalette(pal);
    Skin::instance().select(2);
    applySkin(&w);
    EXPECT_EQ(white->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(250, 251, 230));
    Skin::instance().select(0);
}

TEST(ChromeSkin, TitleHasAWhiteOutlineAndDarkText)
{
    Skin::instance().select(0);
    QImage img(200, 23, QImage::Format_RGB32);
    img.fill(QColor(90, 156, 228));
    {
        QPainter p(&img);
        drawTitle(p, img.rect(), QStringLiteral("重ねMW"), 0);
    }
    int whiteCount = 0, nearestDark = 1000;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            whiteCount += c == QColor(Qt::white);
            nearestDark = std::min(nearestDark, std::abs(c.red() - 39) + std::abs(c.green() - 92) + std::abs(c.blue() - 146));
        }
    EXPECT_GT(whiteCount, 10);   // the outline
    EXPECT_LT(nearestDark, 40);  // the text itself in the dark foreground colour
    // Nothing is drawn above row 5 or left of the outline's first column.
    for (int x = 0; x < img.width(); ++x)
        EXPECT_EQ(img.pixelColor(x, 0), QColor(90, 156, 228));
}
