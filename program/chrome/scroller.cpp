/*
 * Provides a skin-coloured scroll bar and a Scroller that attaches two of them and a corner patch
 * to an area widget. The scrolling state lives in logic_. Bar actions, thumb release and wheel
 * turns become requests on it, and its callbacks emit Scroll, Change, zoomRequested and wheelUsed.
 * syncBars copies logic_'s range, steps and value back into the Qt bars and then lays them out.
 * The area's wheel and resize events reach the Scroller through an event filter installed by
 * Create. Before Create, the setters change only logic_.
 */
#include "chrome/scroller.h"

#include "chrome/skin.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace zem::chrome {

namespace {

// One style for every bar, so that arrows and thumb sit where the painting expects them
// whatever the desktop's style is.
QStyle* barStyle()
{
    // Created once on first call and shared by every bar; it is never deleted.
    static QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    return style;
}

// Blends each channel linearly: t 0 gives a, t 1 gives b, and t 0.25 of black towards white gives
// a quarter grey. Alpha is not blended, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t);
}

void drawArrow(QPainter& p, const QRectF& r, Qt::ArrowType dir, const QColor& c)
{
    const QPointF m = r.center();
    // The arrow scales with the shorter side of the button. For example, a 16 px button gives s
    // 3.52 and a triangle about 9 px across.
    const double s = std::min(r.width(), r.height()) * 0.22;
    QPolygonF tri;
    switch (dir) {
    case Qt::UpArrow: tri << QPointF(m.x() - s * 1.3, m.y() + s * 0.7) << QPointF(m.x() + s * 1.3, m.y() + s * 0.7) << QPointF(m.x(), m.y() - s * 0.8); break;
    case Qt::DownArrow: tri << QPointF(m.x() - s * 1.3, m.y() - s * 0.7) << QPointF(m.x() + s * 1.3, m.y() - s * 0.7) << QPointF(m.x(), m.y() + s * 0.8); break;
    case Qt::LeftArrow: tri << QPointF(m.x() + s * 0.7, m.y() - s * 1.3) << QPointF(m.x() + s * 0.7, m.y() + s * 1.3) << QPointF(m.x() - s * 0.8, m.y()); break;
    // Any other direction draws a right-pointing arrow.
    default: tri << QPointF(m.x() - s * 0.7, m.y() - s * 1.3) << QPointF(m.x() - s * 0.7, m.y() + s * 1.3) << QPointF(m.x() + s * 0.8, m.y()); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tri);
}

} // namespace

// ---------------------------------------------------------------- SkinScrollBar

SkinScrollBar::SkinScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    // A fixed style keeps subControlRect and hit testing consistent with the painting below.
    setStyle(barStyle());
    setMouseTracking(true);
    // No focus, so clicking a bar leaves keyboard focus with the area.
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCursor(Qt::ArrowCursor);
    // The thickness must equal kScrollBarExtent, which viewportRect and placeBars subtract for
    // each shown bar.
    if (orientation == Qt::Vertical)
        setFixedWidth(kScrollBarExtent);
    else
        setFixedHeight(kScrollBarExtent);
}

void SkinScrollBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Skin& skin = Skin::instance();
    const QColor bg = skin.background();
    const QColor fg = skin.foreground();
    const QColor dark = skin.darkForeground();

    QStyleOptionSlider opt;
    initStyleOption(&opt);
    QStyle* st = style();
    const QRect sub = st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, this);
    const QRect add = st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, this);
    const QRect thumb = st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
    const bool vertical = orientation() == Qt::Vertical;
    // Which sub-control is being pressed, if any; it is used together with the sunken state to
    // shade the pressed part.
    const QStyle::SubControls pressed = opt.activeSubControls;
    const bool down = (opt.state & QStyle::State_Sunken) != 0;

    // Track: a soft groove between the skin background and white.
    p.fillRect(rect(), mix(bg, fg, 0.12));
    p.setPen(QPen(mix(bg, fg, 0.35), 1));
    if (vertical)
        p.drawLine(QPointF(0.5, 0), QPointF(0.5, height()));
    else
        p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));

    // Paints one arrow button. The pressed look takes precedence over hover, and an empty
    // rectangle (no room for arrows) is skipped.
    auto buttonFace = [&](const QRect& r, QStyle::SubControl sc, Qt::ArrowType dir) {
        if (r.isEmpty())
            return;
        QColor face = bg;
        if (down && (pressed & sc))
            face = mix(bg, fg, 0.55);
        else if (hovered_ == static_cast<int>(sc))
            face = mix(bg, Qt::white, 0.6);
        const QRectF fr = QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5);
        // Flat style 0 gets a darker outline; any other style value gets a softer one.
        p.setPen(flatStyle_ == 0 ? QPen(mix(fg, dark, 0.3), 1) : QPen(mix(bg, fg, 0.45), 1));
        p.setBrush(face);
        p.drawRoundedRect(fr, 3, 3);
        drawArrow(p, fr, dir, isEnabled() ? dark : mix(bg, fg, 0.5));
    };
    buttonFace(sub, QStyle::SC_ScrollBarSubLine, vertical ? Qt::UpArrow : Qt::LeftArrow);
    buttonFace(add, QStyle::SC_ScrollBarAddLine, vertical ? Qt::DownArrow : Qt::RightArrow);

    // The thumb is drawn only when the range is non-empty; with min equal to max the track stays
    // bare.
    if (!thumb.isEmpty() && maximum() > minimum()) {
        QColor face = fg;
        if (down && (pressed & QStyle::SC_ScrollBarSlider))
            face = mix(fg, dark, 0.35);
        else if (hovered_ == static_cast<int>(QStyle::SC_ScrollBarSlider))
            face = mix(fg, Qt::white, 0.25);
        // The inset is larger across the bar than along it, so the thumb is slimmer than the
        // track.
        const QRectF tr = QRectF(thumb).adjusted(vertical ? 2.5 : 1.5, vertical ? 1.5 : 2.5, vertical ? -2.5 : -1.5,
                                                 vertical ? -1.5 : -2.5);
        // The gradient runs across the thumb, lighter on the leading side.
        QLinearGradient g(tr.topLeft(), vertical ? tr.topRight() : tr.bottomLeft());
        g.setColorAt(0, mix(face, Qt::white, 0.35));
        g.setColorAt(1, face);
        p.setPen(QPen(mix(face, dark, 0.45), 1));
        p.setBrush(g);
        p.drawRoundedRect(tr, 4, 4);
        // Three grip lines in the middle of the thumb.
        p.setPen(QPen(mix(face, Qt::white, 0.6), 1));
        const QPointF c = tr.center();
        for (int i = -1; i <= 1; ++i) {
            // Grip lines only when the thumb is longer than 14 px, so a short thumb stays plain.
            if (vertical && tr.height() > 14)
                p.drawLine(QPointF(c.x() - 3, c.y() + 3 * i), QPointF(c.x() + 3, c.y() + 3 * i));
            else if (!vertical && tr.width() > 14)
                p.drawLine(QPointF(c.x() + 3 * i, c.y() - 3), QPointF(c.x() + 3 * i, c.y() + 3));
        }
    }
}

void SkinScrollBar::mouseReleaseEvent(QMouseEvent* e)
{
    QScrollBar::mouseReleaseEvent(e);
    // endScroll is sent after the base class has finished the release, and only for the left
    // button, becoming the EndScroll request.
    if (e->button() == Qt::LeftButton)
        emit endScroll();
}

void SkinScrollBar::mouseMoveEvent(QMouseEvent* e)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // The hovered part is the sub-control under the pointer; the bar repaints only when that
    // changes.
    const int hit = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, e->position().toPoint(), this);
    if (hit != hovered_) {
        hovered_ = hit;
        update();
    }
    QScrollBar::mouseMoveEvent(e);
}

void SkinScrollBar::leaveEvent(QEvent* e)
{
    // 0 is no sub-control, so leaving clears any hover highlight.
    hovered_ = 0;
    update();
    QScrollBar::leaveEvent(e);
}

void SkinScrollBar::wheelEvent(QWheelEvent* e)
{
    // The wheel is handed to the Scroller instead of QScrollBar's own scrolling, and accepted so
    // it does not reach the parent.
    emit wheelTurned(e);
    e->accept();
}

// ---------------------------------------------------------------- Scroller

Scroller::Scroller(QObject* parent)
    : QObject(parent)
{
    // The bars are synced before Scroll is emitted, so listeners see bars that already show the
    // new value.
    logic_.onScroll = [this](int bar) {
        syncBars();
        emit Scroll(bar);
    };
    logic_.onChange = [this](int bar) { emit Change(bar); };
    logic_.onZoom = [this](bool bigger) { emit zoomRequested(bigger); };
    logic_.onWheel = [this] { emit wheelUsed(); };
}

Scroller::~Scroller()
{
    // Removes the event filter that Create installed on the area.
    if (area_)
        area_->removeEventFilter(this);
}

bool Scroller::Create(QWidget* area)
{
    // A second Create, or a null area, fails, so each Scroller serves one area.
    if (area_ || !area)
        return false;
    area_ = area;
    area->installEventFilter(this);
    for (int b = 0; b < 2; ++b) {
        // The bars and corner are children of the area, which deletes them with itself.
        auto* sb = new SkinScrollBar(b == HorizontalBar ? Qt::Horizontal : Qt::Vertical, area);
        sb->setObjectName(b == HorizontalBar ? QStringLiteral("hsbScroller") : QStringLiteral("vsbScroller"));
        sb->setFlatStyle(style_);
        // The bar index is captured so each connection reports which bar acted.
        connect(sb, &QAbstractSlider::actionTriggered, this, [this, b](int action) { onAction(b, action); });
        connect(sb, &SkinScrollBar::endScroll, this, [this, b] { logic_.request(b, ScrollRequest::EndScroll); });
        connect(sb, &SkinScrollBar::wheelTurned, this, [this](QWheelEvent* e) { handleWheel(e); });
        bars_[b] = sb;
    }
    corner_ = new QWidget(area);
    corner_->setAutoFillBackground(true);
    // The corner takes the skin background on every skin change; the connection ends when the
    // corner is destroyed.
    connect(&Skin::instance(), &Skin::changed, corner_, [this] {
        QPalette pal = corner_->palette();
        pal.setColor(QPalette::Window, Skin::instance().background());
        corner_->setPalette(pal);
    });
    // Emitting the signal runs the lambda above at once, and also every other receiver of
    // Skin::changed.
    emit Skin::instance().changed(); // colours the corner now
    syncBars();
    return true;
}

void Scroller::setOrientation(int code)
{
    // Unknown orientation codes are ignored and keep the current one.
    if (code != ScrollerLogic::kHorizontal && code != ScrollerLogic::kVertical && code != ScrollerLogic::kBoth)
        return;
    orientation_ = code;
    placeBars();
}

void Scroller::setStyle(int style)
{
    style_ = style;
    for (SkinScrollBar* b : bars_)
        if (b)
            b->setFlatStyle(style);
}

// Unlike the setters below, these two do not sync the bars; the new bound reaches them at the next
// sync.
void Scroller::setMin(int bar, int v) { logic_.setMin(bar, v); }
void Scroller::setMax(int bar, int v) { logic_.setMax(bar, v); }
void Scroller::setValue(int bar, int v)
{
    logic_.setValue(bar, v);
    syncBars();
}
void Scroller::setSmallChange(int bar, int v)
{
    logic_.setSmallChange(bar, v);
    syncBars();
}
void Scroller::setLargeChange(int bar, int v)
{
    logic_.setLargeChange(bar, v);
    syncBars();
}

void Scroller::setRange(int bar, int top, int page, int step)
{
    logic_.setRange(bar, top, page, step);
    syncBars();
}

bool Scroller::barShown(int bar) const
{
    // A bar shows only when the orientation asks for it and logic_ reports it visible.
    const bool wanted = orientation_ == ScrollerLogic::kBoth || orientation_ == bar;
    return wanted && logic_.barVisible(bar);
}

QRect Scroller::viewportRect() const
{
    if (!area_)
        return {};
    QRect r = area_->rect();
    // Each shown bar removes its extent from that side. For example, a width of 300 with a
    // vertical bar of extent e leaves 300 − e.
    if (barShown(VerticalBar))
        r.setRight(r.right() - kScrollBarExtent);
    if (barShown(HorizontalBar))
        r.setBottom(r.bottom() - kScrollBarExtent);
    return r;
}

void Scroller::syncBars()
{
    // Guards against re-entering while the bars are being updated.
    if (syncing_)
        return;
    syncing_ = true;
    for (int b = 0; b < 2; ++b) {
        SkinScrollBar* sb = bars_[b];
        if (!sb)
            continue;
        // Signals are blocked, so setting range and value here does not feed back into logic_
        // through the bar's slots.
        const QSignalBlocker block(sb);
        sb->setRange(logic_.min(b), logic_.topValue(b));
        sb->setSingleStep(logic_.smallChange(b));
        // The page step is at least 1, even when logic_'s page size is 0.
        sb->setPageStep(std::max(1, logic_.pageSize(b)));
        // While the user drags the thumb, only the slider position is set, so the drag in progress
        // is not disturbed.
        if (!sb->isSliderDown())
            sb->setValue(logic_.value(b));
        else
            sb->setSliderPosition(logic_.value(b));
    }
    syncing_ = false;
    // Layout comes after the sync because bar visibility depends on logic_'s new values.
    placeBars();
}

void Scroller::placeBars()
{
    // Nothing to place before Create has made the bars.
    if (!area_ || !bars_[0])
        return;
    const bool h = barShown(HorizontalBar);
    const bool v = barShown(VerticalBar);
    const QRect r = area_->rect();
    const int e = kScrollBarExtent;
    // Each bar is shortened by the extent when the other one shows, leaving the square for the
    // corner. For example, in a 300 × 200 area with both bars, the vertical bar is 200 − e tall.
    bars_[VerticalBar]->setGeometry(r.width() - e, 0, e, r.height() - (h ? e : 0));
    bars_[HorizontalBar]->setGeometry(0, r.height() - e, r.width() - (v ? e : 0), e);
    bars_[VerticalBar]->setVisible(v);
    bars_[HorizontalBar]->setVisible(h);
    corner_->setGeometry(r.width() - e, r.height() - e, e, e);
    corner_->setVisible(h && v);
    // Raised so the bars and corner sit above the area's other children.
    for (SkinScrollBar* b : bars_)
        b->raise();
    corner_->raise();
}

void Scroller::onAction(int bar, int action)
{
    SkinScrollBar* sb = bars_[bar];
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: logic_.request(bar, ScrollRequest::LineUp); break;
    case QAbstractSlider::SliderSingleStepAdd: logic_.request(bar, ScrollRequest::LineDown); break;
    case QAbstractSlider::SliderPageStepSub: logic_.request(bar, ScrollRequest::PageUp); break;
    case QAbstractSlider::SliderPageStepAdd: logic_.request(bar, ScrollRequest::PageDown); break;
    // Thumb tracking passes the dragged position, which logic_ may adjust; the line after the
    // switch puts logic_'s value back on the bar.
    case QAbstractSlider::SliderMove: logic_.request(bar, ScrollRequest::ThumbTrack, sb->sliderPosition()); break;
    case QAbstractSlider::SliderToMinimum: logic_.request(bar, ScrollRequest::Top); break;
    case QAbstractSlider::SliderToMaximum: logic_.request(bar, ScrollRequest::Bottom); break;
    default: break;
    }
    // The bar applies its slider position after this signal: make it the scroller's value.
    const QSignalBlocker block(sb);
    sb->setSliderPosition(logic_.value(bar));
}

void Scroller::handleWheel(QWheelEvent* e)
{
    const QPoint d = e->angleDelta();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (d.y() != 0) {
        // wheelY_ accumulates the angle deltas; a non-zero result goes to logic_ as the notch
        // count.
        const int notch = wheelY_.add(d.y());
        if (notch != 0)
            logic_.wheel(notch, ctrl, shift);
        else if (std::abs(d.y()) > 120)
            logic_.wheel(d.y(), ctrl, shift); // a burst of several notches: the rules ignore it
    } else if (d.x() != 0 && !ctrl) {
        // Sideways swipes and tilt wheels work the horizontal bar.
        const int notch = wheelX_.add(d.x());
        // Shift is passed set and Ctrl clear, the same flags as a Shift-turned vertical wheel.
        if (notch != 0)
            logic_.wheel(notch, false, true);
    }
    // Accepted in every case, so the wheel never reaches the parent.
    e->accept();
}

bool Scroller::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == area_) {
        switch (e->type()) {
        case QEvent::Wheel:
            handleWheel(static_cast<QWheelEvent*>(e));
            // The area never sees wheel events; the Scroller consumes them all.
            return true;
        case QEvent::Resize:
            // A resize re-lays the bars and is still passed on to the area.
            placeBars();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, e);
}

} // namespace zem::chrome
