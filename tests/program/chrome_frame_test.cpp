// Frame layout, outline, placement in the work area, dialog centring, title elision, window
// shade and the title font.
#include "chrome/fonts.h"
#include "chrome/frame_rules.h"
#include "chrome/placement.h"
#include "chrome/skinned_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace zem::chrome;

TEST(ChromeFrame, LayoutOfAMainWindow)
{
    const FrameLayout f = frameLayout(QSize(300, 200), 6, true, true);
    EXPECT_EQ(f.title, QRect(7, 0, 286, 23));
    EXPECT_EQ(f.closeButton, QRect(271, 6, 15, 15));
    EXPECT_EQ(f.minimiseButton, QRect(255, 6, 15, 15));
    EXPECT_EQ(f.left, QRect(0, 23, 7, 170));
    EXPECT_EQ(f.right, QRect(293, 23, 7, 170));
    EXPECT_EQ(f.bottom, QRect(7, 193, 286, 7));
    EXPECT_EQ(f.menu, QRect(7, 23, 286, 23));
    EXPECT_EQ(f.leftTop.topLeft(), QPoint(0, 0));
    EXPECT_EQ(f.rightTop.topLeft(), QPoint(293, 0));
    EXPECT_EQ(f.leftBottom.topLeft(), QPoint(0, 193));
    EXPECT_EQ(f.rightBottom.topLeft(), QPoint(293, 193));
    EXPECT_EQ(f.client, QRect(7, 46, 286, 147));

    const FrameLayout d = frameLayout(QSize(152, 118), 5, false, false);
    EXPECT_TRUE(d.minimiseButton.isEmpty());
    EXPECT_TRUE(d.menu.isEmpty());
    EXPECT_EQ(d.closeButton, QRect(123, 5, 15, 15));
    EXPECT_EQ(d.client, QRect(7, 23, 138, 88));
}

TEST(ChromeFrame, OutlineCutsTheTopCorners)
{
    const QPolygon p = outlinePolygon(QSize(100, 50));
    ASSERT_EQ(p.size(), 6);
    EXPECT_EQ(p[0], QPoint(0, 3));
    EXPECT_EQ(p[1], QPoint(0, 50));
    EXPECT_EQ(p[2], QPoint(100, 50));
    EXPECT_EQ(p[3], QPoint(100, 4));
    EXPECT_EQ(p[4], QPoint(96, 0));
    EXPECT_EQ(p[5], QPoint(3, 0));
    const QRegion r(p);
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.contains(QPoint(99, 0)));
    EXPECT_TRUE(r.contains(QPoint(50, 1)));
    EXPECT_TRUE(r.contains(QPoint(0, 49)));
}

TEST(ChromeFrame, PlaceInWorkAreaMovesAsLittleAsNeeded)
{
    const QRect work(0, 30, 1024, 738); // a panel along the top edge
    struct Case {
        QRect wanted, placed;
    } cases[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}}, // inside: unchanged
        {{-50, 10, 300, 200}, {0, 30, 300, 200}},     // before the left and top edges
        {{900, 700, 300, 200}, {724, 568, 300, 200}}, // beyond the right and bottom edges
        {{1000, 40, 24, 20}, {1000, 40, 24, 20}},     // touching the right edge exactly
        {{0, 0, 1024, 738}, {0, 30, 1024, 738}},      // the whole work area
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeInWorkArea(c.wanted, work), c.placed) << c.wanted.x() << "," << c.wanted.y();
    // Too big for the work area: right and bottom win, as they are applied last.
    EXPECT_EQ(placeInWorkArea(QRect(0, 30, 1100, 700), work).left(), -76);
}

TEST(ChromeFrame, DialogsCentreOverTheLastOpenMainWindow)
{
    const QRect work(0, 0, 1024, 768);
    const QRect play(100, 100, 400, 300), drawing(500, 200, 300, 300), clue(0, 0, 200, 200);
    const QSize box(100, 50);
    EXPECT_EQ(centreDialogPosition(box, play, std::nullopt, std::nullopt, work), QPoint(250, 225));
    EXPECT_EQ(centreDialogPosition(box, play, drawing, std::nullopt, work), QPoint(600, 325));
    EXPECT_EQ(centreDialogPosition(box, play, drawing, clue, work), QPoint(50, 75));
    EXPECT_EQ(centreDialogPosition(box, std::nullopt, std::nullopt, std::nullopt, work), QPoint(462, 359));
}

TEST(ChromeFrame, CentreDialogUsesTheRegisteredOpenWindows)
{
    QWidget play, editor, dialog;
    play.setGeometry(50, 60, 400, 300);
    editor.setGeometry(300, 200, 200, 100);
    dialog.resize(100, 40);
    registerMainWindow(MainWindowRole::Play, &play);
    registerMainWindow(MainWindowRole::DrawingEditor, &editor);
    play.show();
    CentreDialog(&dialog); // the editor is not open yet
    EXPECT_EQ(dialog.pos(), QPoint(200, 190));
    editor.show();
    EXPECT_EQ(dialogOwner(), &editor);
    CentreDialog(&dialog);
    EXPECT_EQ(dialog.pos(), QPoint(350, 230));
    registerMainWindow(MainWindowRole::Play, nullptr);
    registerMainWindow(MainWindowRole::DrawingEditor, nullptr);
}

TEST(ChromeFrame, TitleEllipsis)
{
    const auto tenEach = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    EXPECT_EQ(elideTitle(QStringLiteral("abcde"), 50, tenEach), QStringLiteral("abcde"));
    EXPECT_EQ(elideTitle(QStringLiteral("abcdef"), 50, tenEach), QStringLiteral("ab..."));
    EXPECT_EQ(elideTitle(QStringLiteral("abcdef"), 20, tenEach), QStringLiteral("..."));
    // A character outside the basic plane is never cut in half.
    const QString wide = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F338") + QStringLiteral("cdef");
    EXPECT_EQ(elideTitle(wide, 69, tenEach), QStringLiteral("ab..."));
    EXPECT_EQ(elideTitle(wide, 70, tenEach), QStringLiteral("ab") + QString::fromUcs4(U"\U0001F338") + "...");

    // With the real title font: a long title in a 310-pixel main window ends in "..." before the
    // minimise and close buttons.
    const QFontMetrics fm(titleFont());
    const int clip = titleClipWidth(310 - 14, 2);
    EXPECT_EQ(clip, 296 - 30 - 1);
    const QString longTitle = QStringLiteral("とても長いタイトルのパズル：春の花畑と小さな家と遠くの山並みと夕焼け");
    const QString shown = elideTitle(longTitle, clip, [&](const QString& s) { return fm.horizontalAdvance(s); });
    EXPECT_TRUE(shown.endsWith(QStringLiteral("...")));
    EXPECT_LE(fm.horizontalAdvance(shown), clip);
    EXPECT_GT(fm.horizontalAdvance(shown), clip - 3 * fm.horizontalAdvance(QStringLiteral("重")));
}

TEST(ChromeFrame, ACutTitleShowsWholeAsAToolTip)
{
    SkinnedWindow w(SkinnedWindow::Kind::Main);
    w.setGeometry(100, 100, 235, 200);
    w.show();
    const QPoint inTitle = w.titleRect().center();
    const QString cut = QStringLiteral("Saved. The puzzle has exactly one solution.");
    const struct {
        QString title;
        QString tip; // empty: the title bar shows it whole
    } cases[] = {{QStringLiteral("短い"), {}}, {cut, cut}};
    for (const auto& c : cases) {
        w.setTitle(c.title);
        EXPECT_EQ(w.cutTitleToolTip(inTitle), c.tip) << c.title.toStdString();
        EXPECT_TRUE(w.cutTitleToolTip(QPoint(inTitle.x(), w.height() - 5)).isEmpty()) << "below the title bar";
    }
    QHelpEvent help(QEvent::ToolTip, inTitle, w.mapToGlobal(inTitle));
    QApplication::sendEvent(&w, &help);
    EXPECT_EQ(QToolTip::text(), cut);
    QToolTip::hideText();
}

TEST(ChromeFrame, TitleFontSizeRule)
{
    // The real face: "#" at most 15 pixels high, and 0.5 larger would be more.
    const double size = titleFontSize();
    QFont f = uiFont(size);
    EXPECT_LE(QFontMetrics(f).height(), 15);
    if (size < 15.0) {
        f.setPointSizeF(size + 0.5);
        EXPECT_GT(QFontMetricsF(f).height(), 15.0);
    }
}

TEST(ChromeFrame, WindowShadeRestoresTheExactHeight)
{
    WindowShade shade;
    EXPECT_EQ(shade.toggle(437), kShadeHeight);
    EXPECT_TRUE(shade.rolledUp());
    EXPECT_EQ(shade.toggle(kShadeHeight), 437);
    EXPECT_FALSE(shade.rolledUp());

    SkinnedWindow w(SkinnedWindow::Kind::Main);
    w.resize(320, 251);
    EXPECT_FALSE(w.menuBarRect().isEmpty());
    w.toggleShade();
    EXPECT_TRUE(w.pblnMacMode());
    EXPECT_EQ(w.height(), 30);
    EXPECT_TRUE(w.menuBarRect().isEmpty()); // the menu bar is hidden while rolled up
    EXPECT_EQ(w.frame().bottom, QRect(7, 23, 306, 7));
    w.toggleShade();
    EXPECT_FALSE(w.pblnMacMode());
    EXPECT_EQ(w.height(), 251);
    EXPECT_FALSE(w.menuBarRect().isEmpty());
}

TEST(ChromeFrame, TitleButtonsFollowTheWindowWidth)
{
    SkinnedWindow w(SkinnedWindow::Kind::Main);
    w.resize(400, 200);
    w.show();
    ASSERT_NE(w.minimiseButton(), nullptr);
    EXPECT_EQ(w.closeButton()->geometry(), QRect(7 + 386 - 15, 6, 15, 15));
    EXPECT_EQ(w.minimiseButton()->geometry(), QRect(7 + 386 - 31, 6, 15, 15));
    EXPECT_EQ(w.titleReserve(), 2);
    SkinnedWindow d(SkinnedWindow::Kind::Dialog);
    d.resize(200, 100);
    d.show();
    EXPECT_EQ(d.minimiseButton(), nullptr);
    EXPECT_EQ(d.closeButton()->geometry(), QRect(7 + 186 - 15, 5, 15, 15));
    SkinnedWindow s(SkinnedWindow::Kind::Satellite);
    EXPECT_EQ(s.titleReserve(), 0);
}

TEST(ChromeFrame, ModalDialogCounter)
{
    const int before = modalDialogCount();
    {
        ModalDialogScope a;
        ModalDialogScope b;
        EXPECT_EQ(modalDialogCount(), before + 2);
    }
    EXPECT_EQ(modalDialogCount(), before);
}

TEST(ChromeFrame, TitleBarDragShadeAndDefaultPlaces)
{
    SkinnedWindow w(SkinnedWindow::Kind::Main);
    w.setGeometry(100, 100, 300, 200);
    w.show();
    int drags = 0, defaults = 0;
    QObject::connect(&w, &SkinnedWindow::titleDragFinished, [&] { ++drags; });
    QObject::connect(&w, &SkinnedWindow::defaultPlacesRequested, [&] { ++defaults; });
    auto send = [&](QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(local), QPointF(global), b, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    const QPoint start = w.pos() + QPoint(50, 10);
    send(QEvent::MouseButtonPress, {50, 10}, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {80, 30}, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {80, 30}, start + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.pos(), QPoint(130, 120));
    EXPECT_EQ(drags, 1);

    // A press below the title bar does not drag.
    send(QEvent::MouseButtonPress, {50, 100}, w.pos() + QPoint(50, 100), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {90, 100}, w.pos() + QPoint(90, 100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.pos(), QPoint(130, 120));
    send(QEvent::MouseButtonRelease, {90, 100}, w.pos() + QPoint(90, 100), Qt::LeftButton, Qt::NoButton);

    // Left double click: window shade and back.
    const QPoint t = w.pos() + QPoint(50, 10);
    send(QEvent::MouseButtonPress, {50, 10}, t, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {50, 10}, t, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, {50, 10}, t, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(w.pblnMacMode());
    EXPECT_EQ(w.height(), 30);
    send(QEvent::MouseButtonRelease, {50, 10}, t, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {50, 10}, t, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, {50, 10}, t, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w.height(), 200);

    // Right double click on a main window's title: the satellites go back to their places.
    send(QEvent::MouseButtonPress, {50, 10}, t, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonDblClick, {50, 10}, t, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(defaults, 1);
    EXPECT_FALSE(w.pblnMacMode());
    w.toggleShade(); // rolled up: no return to the default places
    send(QEvent::MouseButtonPress, {50, 10}, t, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonDblClick, {50, 10}, t, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(defaults, 1);
}
