// Alt pressed and released with no other key in between opens a window's first menu, as on
// other desktops. A pop-up closed by the Alt press leaves that press's release to it, so the
// menu does not open again at once.
#pragma once

#include <QKeyEvent>

namespace zem::chrome {

class AltAloneKey {
public:
    // Every key press of the window: true when it is Alt itself (the window takes it).
    bool pressed(const QKeyEvent* e)
    {
        if (e->key() == Qt::Key_Alt) {
            alone_ = !e->isAutoRepeat() || alone_;
            return true;
        }
        alone_ = false;
        return false;
    }
    // A pop-up menu closed; `swallowRelease`: by an Alt press whose release is still to come.
    void popupClosed(bool swallowRelease) { swallow_ = swallowRelease; }
    // The (not repeated) release of Alt: true when the menu opens now.
    bool released()
    {
        const bool alone = alone_;
        alone_ = false;
        if (swallow_) {
            swallow_ = false;
            return false;
        }
        return alone;
    }

private:
    bool alone_ = false;
    bool swallow_ = false;
};

} // namespace zem::chrome
