// State machines of the title buttons (close, minimise) and of the push button velButton.
// Widgets feed them pointer and key events and paint the look they report.
#pragma once

namespace zem::chrome {

// Close and minimise buttons of the title bar.
class TitleButtonLogic {
public:
    enum class Look { Normal, Pressed, Hovered };

    void press(bool leftButton)
    {
        if (leftButton) {
            armed_ = true;
            look_ = Look::Pressed;
        } else {
            notLeftPress_ = true;
        }
    }
    // Pointer moved; `inside` = over the 15 x 15 square.
    void move(bool inside)
    {
        if (inside) {
            captured_ = true;
            look_ = armed_ ? Look::Pressed : Look::Hovered;
        } else {
            if (!armed_)
                captured_ = false;
            look_ = Look::Normal;
        }
    }
    // Button released; returns true when the button's action runs.
    bool release(bool leftButton, bool inside)
    {
        if (!notLeftPress_)
            look_ = Look::Normal;
        const bool act = leftButton && armed_ && inside;
        if (leftButton || !armed_) {
            armed_ = false;
            captured_ = false;
        }
        notLeftPress_ = false;
        return act;
    }
    // The pointer left the window without a press held.
    void leave()
    {
        if (!armed_) {
            captured_ = false;
            look_ = Look::Normal;
        }
    }
    Look look() const { return look_; }
    bool armed() const { return armed_; }
    bool captured() const { return captured_; }

private:
    Look look_ = Look::Normal;
    bool armed_ = false;
    bool notLeftPress_ = false;
    bool captured_ = false;
};

// velButton: normal, hovered, pressed and unavailable looks, mouse, Space and access key.
class PushButtonLogic {
public:
    enum class Look { Normal, Hovered, Pressed, Unavailable };

    bool enabled() const { return enabled_; }
    Look look() const { return look_; }
    bool armed() const { return armed_; }

    void press(bool leftButton)
    {
        if (!enabled_ || !leftButton)
            return;
        armed_ = true;
        look_ = Look::Pressed;
    }
    void move(bool inside)
    {
        if (!enabled_)
            return;
        if (inside)
            look_ = armed_ ? Look::Pressed : Look::Hovered;
        else
            look_ = Look::Normal;
    }
    // Returns true when Click is raised.
    bool release(bool leftButton, bool inside)
    {
        if (!enabled_ || !leftButton)
            return false;
        const bool click = armed_ && inside;
        armed_ = false;
        look_ = inside ? Look::Hovered : Look::Normal;
        return click;
    }
    void leave()
    {
        if (enabled_ && !armed_ && !spaceDown_)
            look_ = Look::Normal;
    }
    void spacePress()
    {
        if (!enabled_)
            return;
        spaceDown_ = true;
        look_ = Look::Pressed;
    }
    // Returns true when Click is raised.
    bool spaceRelease(bool pointerInside)
    {
        if (!enabled_ || !spaceDown_)
            return false;
        spaceDown_ = false;
        look_ = pointerInside ? Look::Hovered : Look::Normal;
        return true;
    }
    // The access key clicks only an available button.
    bool accessKey() const { return enabled_; }

    void setEnabled(bool enabled, bool pointerOver)
    {
        enabled_ = enabled;
        armed_ = false;
        spaceDown_ = false;
        if (!enabled)
            look_ = Look::Unavailable;
        else
            look_ = pointerOver ? Look::Hovered : Look::Normal;
    }

private:
    Look look_ = Look::Normal;
    bool enabled_ = true;
    bool armed_ = false;
    bool spaceDown_ = false;
};

} // namespace zem::chrome
