/*
 * Two widgets that draw a frameless window's own frame. TitleButton paints one 15 x 15 cell of the
 * skin's title-button picture, with the row chosen by its type and the column by the look its
 * TitleButtonLogic reports, and passes mouse events to that logic. SkinnedWindow creates the close
 * button, and the minimise button where asked, then works out its frame areas from its size, the
 * button y, the minimise and menu-bar switches and the shade state. relayout places the buttons
 * and reshapes the window after every change of size, shade, minimise or show. Presses on the
 * title bar drag the window, and double clicks there roll it up or ask for default places.
 */
#include "chrome/skinned_window.h"

#include "chrome/skin.h"
#include "chrome/window_shape.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegion>
#include <QToolTip>

namespace zem::chrome {

// ---------------------------------------------------------------- TitleButton

TitleButton::TitleButton(Type type, QWidget* parent)
    : QWidget(parent)
    , type_(type)
{
    // The widget is exactly one picture cell. Every paint covers it fully, with the cell or a
    // fill, so Qt need not erase it first. Mouse tracking lets moves without a button reach the
    // logic.
    setFixedSize(kTitleButtonSize, kTitleButtonSize);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Half-open square: x = 14 is inside, x = 15 is not.
bool TitleButton::insideSquare(const QPointF& p) const
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < kTitleButtonSize && p.y() < kTitleButtonSize;
}

void TitleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& pic = Skin::instance().titleButtons();
    // Close is the default row; each minimise type has its own row.
    int row = pic::kCloseY;
    if (type_ == Type::MainMinimise)
        row = pic::kMainMinimiseY;
    else if (type_ == Type::DialogMinimise)
        row = pic::kDialogMinimiseY;
    int column = pic::kTitleButtonNormalX;
    if (logic_.look() == TitleButtonLogic::Look::Pressed)
        column = pic::kTitleButtonPressedX;
    else if (logic_.look() == TitleButtonLogic::Look::Hovered)
        column = pic::kTitleButtonHoveredX;
    // With no picture the button is still visible as a block of foreground colour.
    if (pic.isNull()) {
        p.fillRect(rect(), Skin::instance().foreground());
        return;
    }
    p.drawImage(QPoint(0, 0), pic, QRect(column, row, kTitleButtonSize, kTitleButtonSize));
}

// Only the left button counts; the logic is told whether this press was one.
void TitleButton::mousePressEvent(QMouseEvent* e)
{
    logic_.press(e->button() == Qt::LeftButton);
    update();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so it is
// treated as a press and quick clicks are not lost.
void TitleButton::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TitleButton::mouseMoveEvent(QMouseEvent* e)
{
    logic_.move(insideSquare(e->position()));
    update();
}

void TitleButton::mouseReleaseEvent(QMouseEvent* e)
{
    // The repaint is queued before emitting, because the activated slot may close the window.
    const bool act = logic_.release(e->button() == Qt::LeftButton, insideSquare(e->position()));
    update();
    if (act)
        emit activated();
}

void TitleButton::leaveEvent(QEvent*)
{
    logic_.leave();
    update();
}

// ---------------------------------------------------------------- SkinnedWindow

namespace {
// Every kind is frameless. Only main windows get the minimise hint. The return after the switch
// covers values outside the enum.
Qt::WindowFlags flagsFor(SkinnedWindow::Kind kind)
{
    switch (kind) {
    case SkinnedWindow::Kind::Main:
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint;
    case SkinnedWindow::Kind::Dialog:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case SkinnedWindow::Kind::Satellite:
        return Qt::Tool | Qt::FramelessWindowHint;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}
} // namespace

SkinnedWindow::SkinnedWindow(Kind kind, QWidget* parent)
    : QWidget(parent, flagsFor(kind))
    , kind_(kind)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The close button must exist before the switch, because setHasMinimise calls relayout, which
    // moves close_.
    close_ = new TitleButton(TitleButton::Type::Close, this);
    connect(close_, &TitleButton::activated, this, [this] { closeButtonPressed(); });
    switch (kind) {
    case Kind::Main:
        hasMenuBar_ = true;
        buttonY_ = 6;
        // This also sets reserve_ to 2 for the main window.
        setHasMinimise(true);
        break;
    case Kind::Dialog:
        buttonY_ = 5;
        reserve_ = 1;
        break;
    case Kind::Satellite:
        buttonY_ = 5;
        // Satellites keep no room clear of their title text.
        reserve_ = 0;
        break;
    }
    // With `this` as context, the connection is dropped when the window is destroyed.
    connect(&Skin::instance(), &Skin::changed, this, [this] { reskin(); });
    applySkin(this);
    relayout();
}

void SkinnedWindow::setTitle(const QString& title)
{
    title_ = title;
    setWindowTitle(title);
    // Only the title strip shows the title, so only it is repainted.
    update(frame().title);
}

QString SkinnedWindow::cutTitleToolTip(QPoint pos) const
{
    // Returns the whole title only when `pos` is on the title bar and shownTitle cut the text. A
    // title that fits, or a point elsewhere, gives an empty string.
    const QRect area = frame().title;
    if (!area.contains(pos) || shownTitle(area, title_, reserve_) == title_)
        return {};
    return title_;
}

bool SkinnedWindow::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString whole = cutTitleToolTip(help->pos());
        // With no cut title, the event goes on to QWidget, so any ordinary tool tip still shows.
        if (!whole.isEmpty()) {
            QToolTip::showText(help->globalPos(), whole, this);
            return true;
        }
    }
    return QWidget::event(e);
}

void SkinnedWindow::setHasMinimise(bool on)
{
    hasMinimise_ = on;
    if (on && !minimise_) {
        // Main windows use the main-minimise row of the picture; other kinds use the dialog row.
        minimise_ = new TitleButton(kind_ == Kind::Main ? TitleButton::Type::MainMinimise
                                                        : TitleButton::Type::DialogMinimise,
                                    this);
        connect(minimise_, &TitleButton::activated, this, [this] { minimiseButtonPressed(); });
        // A child created after its parent is already shown stays hidden until shown.
        minimise_->show();
    } else if (!on && minimise_) {
        delete minimise_;
        minimise_ = nullptr;
    }
    // Dialogs and main windows reserve one button slot per button; satellites keep the reserve
    // they were given.
    if (kind_ != Kind::Satellite)
        reserve_ = on ? 2 : 1;
    relayout();
}

void SkinnedWindow::setHasMenuBar(bool on)
{
    hasMenuBar_ = on;
    relayout();
    update();
}

void SkinnedWindow::setTitleButtonY(int y)
{
    buttonY_ = y;
    relayout();
}

void SkinnedWindow::setTitleReserve(int reserve)
{
    // A later setHasMinimise overwrites this value except in satellites.
    reserve_ = reserve;
    update(frame().title);
}

void SkinnedWindow::setWallpaperShown(bool on)
{
    wallpaperShown_ = on;
    update();
}

FrameLayout SkinnedWindow::frame() const
{
    // A rolled-up window has no menu bar area, even when hasMenuBar_ is set.
    return frameLayout(size(), buttonY_, hasMinimise_, hasMenuBar_ && !shade_.rolledUp());
}

void SkinnedWindow::relayout()
{
    const FrameLayout f = frame();
    // The button rectangles of FrameLayout are relative to the title area, so the title's top-left
    // is added.
    close_->move(f.title.topLeft() + f.closeButton.topLeft());
    if (minimise_)
        minimise_->move(f.title.topLeft() + f.minimiseButton.topLeft());
    // The offscreen platform (tests, picture tools) keeps no window shapes and warns about them.
    static const bool shapedWindows = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (shapedWindows)
        setOwnShape(this, QRegion(outlinePolygon(size())));
}

void SkinnedWindow::reskin()
{
    applySkin(this);
    update();
    // Children are repainted too, since they read the skin's pictures and colours as they paint.
    for (QWidget* w : findChildren<QWidget*>())
        w->update();
}

void SkinnedWindow::toggleShade()
{
    // shade_.toggle receives the current height and returns the height to take.
    const int h = shade_.toggle(height());
    resize(width(), h);
    // frame() depends on the shade state, so the buttons and outline must be recomputed.
    relayout();
    update();
    // The subclass hook runs before outside listeners hear of the change.
    onShadeChanged(shade_.rolledUp());
    emit shadeChanged(shade_.rolledUp());
}

void SkinnedWindow::closeButtonPressed() { close(); }

void SkinnedWindow::minimiseButtonPressed() { showMinimized(); }

void SkinnedWindow::onShadeChanged(bool) {}

void SkinnedWindow::paintMenuBar(QPainter& p, const QRect& area)
{
    const QImage& strip = Skin::instance().topBottom();
    // The background lies under the tiled strip.
    p.fillRect(area, Skin::instance().background());
    tileHorizontally(p, area, strip, pic::kMenuBarRow, pic::kMenuBarHeight);
}

void SkinnedWindow::paintClient(QPainter& p, const QRect& area)
{
    p.fillRect(area, Skin::instance().background());
    // The wallpaper needs both this window's request and the program-wide switch.
    if (wallpaperShown_ && Skin::instance().wallpaperEnabled())
        paintWallpaper(p, area, wallpaperVariant_);
}

void SkinnedWindow::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.setClipRegion(e->region());
    const Skin& skin = Skin::instance();
    const FrameLayout f = frame();
    const QImage& tb = skin.topBottom();
    const QImage& lr = skin.leftRight();

    // The client area and menu bar are skipped unless the damaged region touches them; the frame
    // is always redrawn, within the clip.
    if (!f.client.isEmpty() && e->region().intersects(f.client))
        paintClient(p, f.client);
    if (!f.menu.isEmpty() && e->region().intersects(f.menu))
        paintMenuBar(p, f.menu);

    // Each strip is filled with the foreground first, so areas the picture does not cover show
    // plain colour.
    p.fillRect(f.title, skin.foreground());
    tileHorizontally(p, f.title, tb, pic::kTitleRow, pic::kTitleHeight);
    p.fillRect(f.bottom, skin.foreground());
    tileHorizontally(p, f.bottom, tb, pic::kBottomRow, pic::kBottomHeight);
    // Side strips only when they have height, which a rolled-up window may not.
    if (f.left.height() > 0) {
        p.fillRect(f.left, skin.foreground());
        p.fillRect(f.right, skin.foreground());
        tileVertically(p, f.left, lr, pic::kLeftColumn, pic::kSideWidth);
        tileVertically(p, f.right, lr, pic::kRightColumn, pic::kSideWidth);
    }
    // Corners are drawn after the strips so they cover the strip ends.
    p.drawImage(f.leftTop.topLeft(), skin.corner(Skin::LeftTop));
    p.drawImage(f.rightTop.topLeft(), skin.corner(Skin::RightTop));
    p.drawImage(f.leftBottom.topLeft(), skin.corner(Skin::LeftBottom));
    p.drawImage(f.rightBottom.topLeft(), skin.corner(Skin::RightBottom));

    // The title text goes last, over the title strip.
    drawTitle(p, f.title, title_, reserve_);
}

void SkinnedWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    relayout();
}

void SkinnedWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Shows from the window system, such as a restore, keep the skin and the wallpaper variant.
    // Program shows pick a variant from 0 to 3.
    if (!e->spontaneous()) {
        // ApplySkin when the window opens: children added since construction get the skin too.
        applySkin(this);
        wallpaperVariant_ = static_cast<int>(QRandomGenerator::global()->bounded(pic::kWallpaperVariants));
    }
    relayout();
}

// Points above kTitleBarHeight count as title even outside the title rectangle, for example in the
// top corners.
bool SkinnedWindow::inTitle(const QPoint& p) const { return frame().title.contains(p) || (p.y() < kTitleBarHeight); }

void SkinnedWindow::mousePressEvent(QMouseEvent* e)
{
    // A click anywhere on a satellite first activates its owner window.
    if (kind_ == Kind::Satellite && focusOwner_)
        focusOwner_->activateWindow();
    if (!inTitle(e->position().toPoint())) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Remembered so a following double click knows which button started it.
    lastTitlePress_ = e->button();
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        // The offset from the window's top-left to the cursor: a window at (100, 50) pressed at
        // global (130, 60) gives (30, 10), so a move to (200, 80) places it at (170, 70).
        dragOffset_ = e->globalPosition().toPoint() - pos();
    }
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging stops following the mouse once the left button is no longer held.
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        move(e->globalPosition().toPoint() - dragOffset_);
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragging_ && e->button() == Qt::LeftButton) {
        dragging_ = false;
        // Emitted on every left release that ends a title press, even if the window did not move.
        emit titleDragFinished();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void SkinnedWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!inTitle(e->position().toPoint())) {
        QWidget::mouseDoubleClickEvent(e);
        return;
    }
    // Only a left double click whose first press was also left rolls the window up or down. A left
    // double click after another press does nothing.
    if (e->button() == Qt::LeftButton && lastTitlePress_ == Qt::LeftButton) {
        toggleShade();
    } else if (e->button() != Qt::LeftButton) {
        // Satellites ask whenever the first press was not left; main windows only for a right
        // double click; dialogs never.
        const bool asks = kind_ == Kind::Satellite ? lastTitlePress_ != Qt::LeftButton
                                                   : (kind_ == Kind::Main && e->button() == Qt::RightButton);
        // A rolled-up window keeps its place.
        if (asks && !shade_.rolledUp())
            emit defaultPlacesRequested();
    }
    // The double click itself becomes the last press.
    lastTitlePress_ = e->button();
}

void SkinnedWindow::keyPressEvent(QKeyEvent* e)
{
    // Alt+F4 closes the window through close() and is not passed on.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace zem::chrome
