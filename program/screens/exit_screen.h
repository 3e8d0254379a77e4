// The exit screen (form fFinish): a one-line farewell with a small picture, shown while the
// program shuts down and held for a moment before it ends.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace zem::screens {

// The farewell: nine times in ten "「title」は終了処理をしています..."; otherwise a text of the
// weekday (1 Monday ... 7 Sunday, as Qt counts) chosen by a coin toss, several of them falling
// back to the same default text. randomBelow(n) gives 0 ... n - 1.
QString ExitText(const QString& title, int dayOfWeek, const std::function<int(int)>& randomBelow);

// Window size for a text of the given width: 35 + width + 12 by 38 pixels.
QSize ExitScreenSize(int textWidth);

class ExitScreen : public QWidget {
    Q_OBJECT
public:
    explicit ExitScreen(const QString& text, QWidget* parent = nullptr);
    QString text() const { return text_; }
    // One of the wallpaper's variants, chosen at random when the screen opens.
    int wallpaperVariant() const { return wallpaperVariant_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    QImage picture_;
    int wallpaperVariant_ = 0;
};

// Shows the exit screen centred on the work area, painted at once, holds it holdMs and closes it.
void ShowExitScreen(int holdMs = 1500);

} // namespace zem::screens
