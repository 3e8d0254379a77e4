// The full main menu screen: the title picture with two animated figures and three picture
// buttons from the sprite sheet, the 75 ms animation, the idle timer with its background sound,
// tips and the demo slide show with its wipes. What it needs from the play window comes through
// Host, so the screen itself holds no window.
#pragma once

#include "menu/main_menu_screen.h"
#include "menu/menu_demo.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace zem {

class AnimatedMenuScreen final : public QObject, public MainMenuScreen {
    Q_OBJECT
public:
    struct Host {
        std::function<bool()> windowActive;      // the play window is active and not minimised
        std::function<bool()> rolledUp;          // window shade
        std::function<bool()> puzzlePlaying;     // a puzzle is loaded or playing
        std::function<bool()> timersBusy;        // the play clock or the open timer runs
        std::function<void()> repaint;           // the drawing area painted again (Repaint)
        std::function<QImage*()> surface;        // the drawing area's back buffer
        std::function<void()> present;           // shows the back buffer now (synchronous)
        std::function<void(const QString&)> showTip; // status panel 1
        std::function<void()> mascotIdleCheck;   // the mascot falls asleep after 90 s without input
        std::function<void()> returnToMainMenu;
    };

    explicit AnimatedMenuScreen(const QString& dataFolder, QObject* parent = nullptr);
    void setHost(Host host) { host_ = std::move(host); }

    void enter() override;
    void leave() override;
    void paint(QImage& target) override;
    bool pointerMoved(QPoint pos) override;
    bool pointerPressed(QPoint pos, bool left) override;
    bool pointerReleased(QPoint pos, bool left) override;
    bool pointerLeft() override;
    void firstFrameShown() override
    {
        if (shown_)
            loadRest();
    }

    static Button buttonAt(QPoint pos);

    // The timers' work, callable directly.
    void animationTick();
    void idleTick();

    int counter() const { return counter_; }
    int demoNumber() const { return demo_.number(); }
    Button hovered() const { return hovered_; }
    Button pressed() const { return pressed_; }
    int idleIntervalMs() const { return idleTimer_.interval(); }
    bool idleTimerActive() const { return idleTimer_.isActive(); }
    // The title or the demo picture shown (the title and the sheet are read first when they
    // were not yet).
    const QImage& background()
    {
        loadRest();
        return base_;
    }
    // The title and the sprite sheet have been read (not yet when only the first frame was shown).
    bool picturesRead() const { return !title_.isNull(); }
    // The pause between wipe steps (1 ms; tests set 0) and the delay before a button acts (1 s).
    void setWipePauseMs(int ms) { wipePauseMs_ = ms; }
    void setActionDelayMs(int ms) { actionDelayMs_ = ms; }
    // Wipe with a chosen kind instead of a random one (-1: random).
    void setFixedWipe(int kind) { fixedWipe_ = kind; }
    void setCounter(int counter) { counter_ = counter; }

private:
    void loadPictures();
    // Reads the title and the sheet when they were not read yet.
    void loadRest();
    // Nothing hovered or pressed, no demo, the first idle pose and look: the composed first frame.
    bool showsFirstFrame() const;
    void leaveDemo();
    void runWipe(const QImage& picture, int kind);
    void act(Button b);

    QString dataFolder_;
    Host host_;
    QImage title_;
    QImage sheet_;
    QImage firstFrame_; // the composed first frame, until the title and the sheet are read
    QImage base_; // the title or the demo picture shown
    QImage frame_; // the 480 x 360 composition
    QTimer animationTimer_;
    QTimer idleTimer_;
    QTimer actionTimer_;
    DemoSequence demo_;
    int counter_ = 0;
    Button hovered_ = None;
    Button pressed_ = None;
    Button acting_ = None;
    int wipePauseMs_ = 1;
    int actionDelayMs_ = 1000;
    int fixedWipe_ = -1;
    bool shown_ = false;
};

} // namespace zem
