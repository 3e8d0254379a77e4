// Title buttons and velButton: armed / pressed / hovered rules, Space, access keys and the
// unavailable look.
#include "chrome/button_logic.h"
#include "chrome/skinned_window.h"
#include "chrome/vel_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace zem::chrome;
using TLook = TitleButtonLogic::Look;
using PLook = PushButtonLogic::Look;

TEST(ChromeTitleButton, ReleaseActsOnlyWhenArmedAndInside)
{
    struct Step {
        enum { Press, Move, Release } kind;
        bool left;
        bool inside;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool acts;
        TLook lookAfter;
    } cases[] = {
        {"click", {{Step::Press, true, true}, {Step::Release, true, true}}, true, TLook::Normal},
        {"off and release",
         {{Step::Press, true, true}, {Step::Move, true, false}, {Step::Release, true, false}},
         false,
         TLook::Normal},
        {"off and back",
         {{Step::Press, true, true}, {Step::Move, true, false}, {Step::Move, true, true}, {Step::Release, true, true}},
         true,
         TLook::Normal},
        {"right click", {{Step::Press, false, true}, {Step::Release, false, true}}, false, TLook::Normal},
        {"hover only", {{Step::Move, false, true}}, false, TLook::Hovered},
    };
    for (const Case& c : cases) {
        TitleButtonLogic b;
        bool acted = false;
        for (const Step& s : c.steps) {
            if (s.kind == Step::Press)
                b.press(s.left);
            else if (s.kind == Step::Move)
                b.move(s.inside);
            else
                acted = b.release(s.left, s.inside);
        }
        EXPECT_EQ(acted, c.acts) << c.name;
        EXPECT_EQ(b.look(), c.lookAfter) << c.name;
        EXPECT_FALSE(b.armed()) << c.name;
    }
}

TEST(ChromeTitleButton, LooksWhileMoving)
{
    TitleButtonLogic b;
    b.move(true);
    EXPECT_EQ(b.look(), TLook::Hovered);
    EXPECT_TRUE(b.captured());
    b.press(true);
    EXPECT_EQ(b.look(), TLook::Pressed);
    b.move(false);
    EXPECT_EQ(b.look(), TLook::Normal);
    EXPECT_TRUE(b.captured()); // armed: the capture stays while outside
    b.move(true);
    EXPECT_EQ(b.look(), TLook::Pressed);
    // A right press only marks the press; its release does not restore the normal look.
    TitleButtonLogic r;
    r.move(true);
    r.press(false);
    EXPECT_EQ(r.look(), TLook::Hovered);
    EXPECT_FALSE(r.release(false, true));
    EXPECT_EQ(r.look(), TLook::Hovered);
}

TEST(ChromeTitleButton, WidgetClosesOnlyWhenReleasedOverIt)
{
    SkinnedWindow w(SkinnedWindow::Kind::Dialog);
    w.resize(200, 100);
    TitleButton* close = w.closeButton();
    int activated = 0;
    QObject::connect(close, &TitleButton::activated, [&] { ++activated; });
    auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, pos, close->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(close, &e);
    };
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {40, 40}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {40, 40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(activated, 0);
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {40, 40}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, {7, 7}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {7, 7}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(activated, 1);
}

TEST(ChromePushButton, MouseRules)
{
    PushButtonLogic b;
    b.move(true);
    EXPECT_EQ(b.look(), PLook::Hovered);
    b.press(false); // other buttons are ignored
    EXPECT_FALSE(b.armed());
    b.press(true);
    EXPECT_EQ(b.look(), PLook::Pressed);
    b.move(false);
    EXPECT_EQ(b.look(), PLook::Normal);
    EXPECT_FALSE(b.release(true, false)); // released outside: no Click
    b.press(true);
    EXPECT_TRUE(b.release(true, true));
    EXPECT_EQ(b.look(), PLook::Hovered);
}

TEST(ChromePushButton, UnavailableAndBack)
{
    PushButtonLogic b;
    b.move(true);
    b.setEnabled(false, true);
    EXPECT_EQ(b.look(), PLook::Unavailable);
    b.press(true);
    EXPECT_EQ(b.look(), PLook::Unavailable);
    EXPECT_FALSE(b.release(true, true));
    b.spacePress();
    EXPECT_FALSE(b.spaceRelease(true));
    EXPECT_FALSE(b.accessKey());
    b.setEnabled(true, true); // the pointer still rests on it
    EXPECT_EQ(b.look(), PLook::Hovered);
    b.setEnabled(true, false);
    EXPECT_EQ(b.look(), PLook::Normal);
    EXPECT_TRUE(b.accessKey());
}

TEST(ChromePushButton, SpacePressesAndReleaseClicks)
{
    PushButtonLogic b;
    EXPECT_FALSE(b.spaceRelease(false)); // a release without a press does nothing
    b.spacePress();
    EXPECT_EQ(b.look(), PLook::Pressed);
    EXPECT_TRUE(b.spaceRelease(false));
    EXPECT_EQ(b.look(), PLook::Normal);
}

TEST(ChromePushButton, WidgetKeysAndEnabledLook)
{
    SkinnedWindow w(SkinnedWindow::Kind::Dialog);
    w.resize(300, 100);
    auto* ok = new VelButton(QStringLiteral("OK"), &w);
    auto* standard = new VelButton(QStringLiteral("標準(&N)"), &w);
    int clicks = 0;
    QObject::connect(ok, &VelButton::clicked, [&] { ++clicks; });
    QKeyEvent spaceDown(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(ok, &spaceDown);
    EXPECT_EQ(ok->logic().look(), PLook::Pressed);
    EXPECT_EQ(clicks, 0);
    QApplication::sendEvent(ok, &spaceUp);
    EXPECT_EQ(clicks, 1);

    standard->setEnabled(false);
    EXPECT_EQ(standard->logic().look(), PLook::Unavailable);
    standard->setEnabled(true);
    EXPECT_NE(standard->logic().look(), PLook::Unavailable);
    EXPECT_GE(standard->sizeHint().width(), 80);
}
