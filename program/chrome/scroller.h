// clsScroller: the two scroll bars of a drawing area, painted in the skin's colours, with
// the requests of the bars and the mouse wheel turned into new values by ScrollerLogic.
// The bars sit over the right and bottom edges of the bound area (where a system window
// keeps its scroll bars); viewportRect() is what remains for the picture.
#pragma once

#include "chrome/scroller_logic.h"

#include <QPointer>
#include <QScrollBar>

class QWheelEvent;

namespace zem::chrome {

// Thickness of a scroll bar in pixels (what the play window adds to its size for a bar).
constexpr int kScrollBarExtent = 17;

class SkinScrollBar : public QScrollBar {
    Q_OBJECT
public:
    SkinScrollBar(Qt::Orientation orientation, QWidget* parent);
    void setFlatStyle(int style) { flatStyle_ = style; update(); }

signals:
    void endScroll();
    void wheelTurned(QWheelEvent* e);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    int flatStyle_ = 0;
    int hovered_ = 0; // QStyle::SubControl under the pointer
};

class Scroller : public QObject {
    Q_OBJECT
public:
    explicit Scroller(QObject* parent = nullptr);
    ~Scroller() override;

    // Binds the scroller to its window once; later calls do nothing. Returns whether bound now.
    bool Create(QWidget* area);
    QWidget* area() const { return area_; }

    // Which bars are shown: 0 horizontal, 1 vertical, 3 both.
    int Orientation() const { return orientation_; }
    void setOrientation(int code);
    int Style() const { return style_; }
    void setStyle(int style);

    int Min(int bar) const { return logic_.min(bar); }
    int Max(int bar) const { return logic_.max(bar); }
    int Value(int bar) const { return logic_.value(bar); }
    int SmallChange(int bar) const { return logic_.smallChange(bar); }
    int LargeChange(int bar) const { return logic_.largeChange(bar); }
    void setMin(int bar, int v);
    void setMax(int bar, int v);
    void setValue(int bar, int v);
    void setSmallChange(int bar, int v);
    void setLargeChange(int bar, int v);
    // The range of a bar by its highest value (ScrollerLogic::setRange).
    void setRange(int bar, int top, int page, int step);

    SkinScrollBar* bar(int bar) const { return bars_[bar]; }
    bool barShown(int bar) const;
    // The area's rectangle (area coordinates) without the shown bars.
    QRect viewportRect() const;

    // A request as if it came from a bar (the page keys of the play window).
    void request(int bar, ScrollRequest r) { logic_.request(bar, r); }

    // Hands one wheel event to the rules (also used by the area's children).
    void handleWheel(QWheelEvent* e);

    const ScrollerLogic& logic() const { return logic_; }

signals:
    void Scroll(int bar);
    void Change(int bar);
    // Ctrl+wheel: bigger cells for a notch towards the user, smaller away from the user.
    void zoomRequested(bool bigger);
    // Any wheel event over the area, before it acts.
    void wheelUsed();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void syncBars();
    void placeBars();
    void onAction(int bar, int action);

    QPointer<QWidget> area_;
    SkinScrollBar* bars_[2] = {nullptr, nullptr};
    QWidget* corner_ = nullptr;
    ScrollerLogic logic_;
    WheelAccumulator wheelY_, wheelX_;
    int orientation_ = ScrollerLogic::kBoth;
    int style_ = 0;
    bool syncing_ = false;
};

} // namespace zem::chrome
