// The pop-up window that lists one menu group: drawn in the skin's colours, following the
// pointer with a 10 ms timer, answering keys through PopupMenuLogic.
#pragma once

#include "play/play_layout.h"
#include "play/popup_logic.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace zem {

class PopupMenu : public QWidget {
    Q_OBJECT
public:
    PopupMenu(MenuTable& table, int group, QWidget* owner);

    // Where the status panel's text lives while the pop-up is open.
    std::function<QString()> panelText;
    std::function<void(const QString&)> setPanelText;
    // The menu-bar title under a global point, or -1 (menu-bar groups only).
    std::function<int(const QPoint&)> titleAtGlobal;

    int group() const { return logic_.group(); }
    const PopupMenuLogic& logic() const { return logic_; }
    const PopupGeometry& geometryInfo() const { return geometry_; }

    // Opens with its top-left at `globalPos`, kept inside the work area.
    void popupAt(const QPoint& globalPos);
    // Feeds one key as the pop-up would receive it (used by the window's own key routing too).
    void handleKey(int key, const QString& text);
    // Row under a point in the pop-up's coordinates, or -1.
    int rowAt(const QPoint& pos) const;

signals:
    void entryChosen(int index);      // after the pop-up closed
    void switchGroup(int group);      // to the neighbouring or hovered title's group
    void closed(bool swallowAltRelease);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    // The wallpaper variant of this opening (drawn when the wallpaper setting is on).
    int wallpaperVariant_ = 0;
    void track();
    void selectRow(int row);
    void finish(bool swallowAlt);
    void run(int entry);

    MenuTable& table_;
    PopupMenuLogic logic_;
    PopupGeometry geometry_;
    QTimer tracker_;
    QString savedPanel_;
    bool closing_ = false;
    bool swallowAlt_ = false;
    bool pressedInside_ = false;
    QPoint lastPointer_;
};

// Caption as shown: the "&" before the access letter is drawn as an underline by Qt.
int popupTextFlags();

} // namespace zem
