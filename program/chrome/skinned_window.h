// Frameless, skinned top-level windows: title bar with drag, minimise and close buttons,
// frame strips and corners, the six-corner outline, window shade, and the client background
// (skin colour or wallpaper). The play window, the editors, the satellite windows and every
// dialog derive from SkinnedWindow.
#pragma once

#include "chrome/button_logic.h"
#include "chrome/frame_rules.h"

#include <QPointer>
#include <QWidget>

namespace zem::chrome {

// A 15 x 15 close or minimise button of the title bar.
class TitleButton : public QWidget {
    Q_OBJECT
public:
    enum class Type { Close, MainMinimise, DialogMinimise };
    TitleButton(Type type, QWidget* parent);
    Type type() const { return type_; }
    const TitleButtonLogic& logic() const { return logic_; }

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    bool insideSquare(const QPointF& p) const;
    Type type_;
    TitleButtonLogic logic_;
};

class SkinnedWindow : public QWidget {
    Q_OBJECT
public:
    // Main windows (play window, editors) have a minimise button and a menu bar; dialogs a close
    // button; satellites (tool box, palette, mini view, clue windows) follow their main window.
    enum class Kind { Main, Dialog, Satellite };

    explicit SkinnedWindow(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }

    void setTitle(const QString& title);
    QString title() const { return title_; }
    // The whole title, shown as a tool tip at `pos` when the title bar cuts it short; else empty.
    QString cutTitleToolTip(QPoint pos) const;

    void setHasMinimise(bool on);
    bool hasMinimise() const { return hasMinimise_; }
    void setHasMenuBar(bool on);
    bool hasMenuBar() const { return hasMenuBar_; }
    // y of the title buttons: 5 or 6 by window.
    void setTitleButtonY(int y);
    // Buttons kept clear of the title text (15 pixels each): 2 with minimise and close,
    // 0 in satellite windows.
    void setTitleReserve(int reserve);
    int titleReserve() const { return reserve_; }

    // The dialog wallpaper (when the setting is on); a variant is drawn at random on every show.
    void setWallpaperShown(bool on);
    int wallpaperVariant() const { return wallpaperVariant_; }

    // Window shade (rolled up to the title bar and the bottom strip).
    bool pblnMacMode() const { return shade_.rolledUp(); }
    void toggleShade();

    // The window that gets the focus back when a satellite window is clicked.
    void setFocusOwner(QWidget* owner) { focusOwner_ = owner; }

    FrameLayout frame() const;
    QRect clientRect() const { return frame().client; }
    QRect menuBarRect() const { return frame().menu; }
    QRect titleRect() const { return frame().title; }
    TitleButton* closeButton() const { return close_; }
    TitleButton* minimiseButton() const { return minimise_; }

signals:
    // After the user released a drag of the title bar (windows that remember their place
    // write it now).
    void titleDragFinished();
    // Double click after a press of another button (satellites) or a right double click
    // (main windows): the satellite windows go back to their default places.
    void defaultPlacesRequested();
    void shadeChanged(bool rolledUp);

protected:
    // The close button: closes the window as its own close command does.
    virtual void closeButtonPressed();
    virtual void minimiseButtonPressed();
    // Called after the height changed for the window shade; main windows do more here.
    virtual void onShadeChanged(bool rolledUp);
    // The menu bar area; the default tiles the skin's menu-bar background.
    virtual void paintMenuBar(QPainter& p, const QRect& area);
    // The client area; the default fills the skin background or tiles the wallpaper.
    virtual void paintClient(QPainter& p, const QRect& area);

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void relayout();
    void reskin();
    bool inTitle(const QPoint& p) const;

    Kind kind_;
    QString title_;
    bool hasMinimise_ = false;
    bool hasMenuBar_ = false;
    int buttonY_ = 5;
    int reserve_ = 1;
    bool wallpaperShown_ = false;
    int wallpaperVariant_ = 0;
    WindowShade shade_;
    TitleButton* close_ = nullptr;
    TitleButton* minimise_ = nullptr;
    QPointer<QWidget> focusOwner_;
    // Title drag.
    bool dragging_ = false;
    QPoint dragOffset_;
    Qt::MouseButton lastTitlePress_ = Qt::NoButton;
};

} // namespace zem::chrome
