// The mascot ("ミニキャラ"): a small animated character in a window of its own shape beside the
// play window. It idles, sleeps after 90 s without input, cheers at a completion and shows a
// clock at every full minute of play.
#pragma once

#include "mascot/mascot_logic.h"
#include "play/play_services.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zem {

class PlayWindow;

// The shaped window `fMove`: paints the frame it is given inside the outline it is given.
class MascotWindow : public QWidget {
    Q_OBJECT
public:
    explicit MascotWindow(QWidget* owner);
    void showFrame(const QImage& picture, const QRect& source, const QRegion& outline);
    bool dragging() const { return dragging_; }

signals:
    void pressed(); // a left press (activity)

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void giveFocusBack();
    QWidget* owner_;
    QImage frame_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

class Mascot : public QObject, public PlayServices {
    Q_OBJECT
public:
    explicit Mascot(PlayWindow& window);
    ~Mascot() override;

    void mascotActivity() override;
    void mascotIdle() override;
    void showMascot(bool show) override;
    void mascotIdleCheck() override;
    void mascotMinute() override;
    void mascotCompleted() override;
    bool mascotOpen() const override;
    void raiseCompanions() override;
    // "ミニキャラの表示": flips the setting and opens or closes the window.
    bool companionCommand(int index) override;

    // Where the toolbox stands (or will open), so that the mascot does not open over it.
    void setToolboxArea(std::function<QRect()> area) { toolboxArea_ = std::move(area); }

    MascotWindow* window() const { return window_; }
    const MascotLogic& logic() const { return logic_; }
    // One tick of the animation timer (tests drive it directly).
    void tick();

private:
    void open();
    void close();
    QRegion outline(const QString& name);
    PlayWindow& play_;
    QPointer<MascotWindow> window_;
    MascotLogic logic_;
    QTimer timer_;
    QImage animation_;
    QImage cheering_;
    QHash<QString, QRegion> outlines_;
    QString lastOutline_;
    std::function<QRect()> toolboxArea_;
};

} // namespace zem
