// The toolbox ("ツールボックス"): five big buttons for the puzzle set, previous and next puzzle,
// saving and going back to the main menu, drawn from the toolbox picture in four looks.
#pragma once

#include "chrome/skinned_window.h"
#include "companions/companion_rules.h"

#include <QImage>
#include <QTimer>

#include <array>
#include <functional>

namespace zem {

class Toolbox : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // `owner` gets the focus back when the toolbox is clicked.
    explicit Toolbox(QWidget* owner);

    static QString tooltipOf(int button);

    // What the buttons look at: whether a button is disabled, whether the finished view shows
    // (then next, or the set button, blinks) and whether next is enabled.
    std::function<bool(int button)> disabledAt = [](int) { return false; };
    std::function<bool()> finishedView = [] { return false; };

    // The look of a button as painted now.
    companions::ButtonLook lookOf(int button) const;
    int blinkingButton() const { return blinkButton_; }
    bool blinkPhase() const { return blinkOn_; }
    // Re-reads the disabled states and the blinking; repaints what changed.
    void refresh();
    // One tick of the 500 ms timer (the blink and the end of a hover).
    void tick();

signals:
    void buttonActivated(int button);
    void closedByUser();

protected:
    void paintClient(QPainter& p, const QRect& area) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void closeButtonPressed() override;

private:
    void setHover(int button);
    QImage picture_;
    QTimer timer_;
    int hover_ = -1;
    int pressed_ = -1;
    int blinkButton_ = -1;
    bool blinkOn_ = false;
    std::array<bool, companions::kToolboxButtons> disabled_{};
};

} // namespace zem
