// velButton: the skinned push button of every dialog. Caption with an "&" access key,
// normal / hovered / pressed / unavailable pictures stretched over the control, focus
// rectangle, Space to press, arrow keys to move the focus, and Click.
#pragma once

#include "chrome/button_logic.h"

#include <QWidget>

namespace zem::chrome {

class VelButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    explicit VelButton(const QString& caption = {}, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    const PushButtonLogic& logic() const { return logic_; }
    // Raises Click as a finished press would (access keys, the message box's letters).
    void click();

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    void grabAccessKey();
    bool pointerOver() const;

    QString caption_;
    PushButtonLogic logic_;
    int shortcutId_ = 0;
};

} // namespace zem::chrome
