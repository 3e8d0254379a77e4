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
#include <vector>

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
    void dragged(); // moved by the player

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
    void companionsPlaced() override;
    void raiseCompanions() override;
    // "ミニキャラの表示": flips the setting and opens or closes the window.
    bool companionCommand(int index) override;

    // Where the other companions stand, so that the mascot does not open over them.
    void setCompanionAreas(std::function<std::vector<QRect>()> areas) { companionAreas_ = std::move(areas); }

    MascotWindow* window() const { return window_; }
    const MascotLogic& logic() const { return logic_; }
    // One tick of the animation timer (tests drive it directly).
    void tick();

private:
    void open();
    void close();
    // Beside the play window, clear of its working parts and of the other companions.
    void place();
    QRegion outline(const QString& name);
    PlayWindow& play_;
    QPointer<MascotWindow> window_;
    MascotLogic logic_;
    QTimer timer_;
    QImage animation_;
    QImage cheering_;
    QHash<QString, QRegion> outlines_;
    QString lastOutline_;
    std::function<std::vector<QRect>()> companionAreas_;
    QRect placedFor_;         // the play window the mascot was placed beside
    QRect placedRoom_;        // the room it was given there
    bool movedByPlayer_ = false; // dragged: it stays where the player put it
};

} // namespace zem
