// What the play window's drawing area shows on the main menu. The window talks to the screen
// only through MainMenuScreen, so the full screen with its animation and demo plugs in here.
// TitleMenuScreen is the screen the window starts with: the title picture and the three buttons
// (play, draw, exit) at their places, with hover and pressed looks.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

namespace zem {

class MainMenuScreen {
public:
    enum Button { None = -1, Play = 0, Draw = 1, Exit = 2, Random = 3 };
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    virtual ~MainMenuScreen() = default;

    // ReturnToMainMenu: load the pictures if needed, show the buttons, restart the idle timer.
    virtual void enter() = 0;
    // StartPlay: stop the demo and drop the pictures.
    virtual void leave() = 0;
    // Paints the screen at the top-left of the drawing area's back buffer.
    virtual void paint(QImage& target) = 0;
    // Pointer input in drawing-area pixels; each returns true when the screen must be repainted.
    virtual bool pointerMoved(QPoint pos) = 0;
    virtual bool pointerPressed(QPoint pos, bool left) = 0;
    virtual bool pointerReleased(QPoint pos, bool left) = 0;
    virtual bool pointerLeft() = 0;
    // The one-minute idle tick (the demo starts from here); also run at once when the window
    // came back to the main menu by itself after a finished puzzle.
    virtual void idleTick() {}
    // The window has shown its first frame: what was left for later may be read now.
    virtual void firstFrameShown() {}

    // Raised when a button was clicked (pressed and released on it).
    std::function<void(Button)> onButton;
};

class TitleMenuScreen final : public MainMenuScreen {
public:
    TitleMenuScreen();

    void enter() override;
    void leave() override;
    void paint(QImage& target) override;
    bool pointerMoved(QPoint pos) override;
    bool pointerPressed(QPoint pos, bool left) override;
    bool pointerReleased(QPoint pos, bool left) override;
    bool pointerLeft() override;

    static QRect buttonRect(Button b);
    static Button buttonAt(QPoint pos);
    Button hovered() const { return hovered_; }

private:
    void buildTitle();

    QImage title_;
    int titleSkin_ = -1;
    Button hovered_ = None;
    Button pressed_ = None;
};

} // namespace zem
