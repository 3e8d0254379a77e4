// The play window's status bar: panel 0 (elapsed time) and panel 1 (messages and tips),
// separated by engraved lines in the skin's foreground colour and white.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace zem {

class PlayStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit PlayStatusBar(QWidget* parent);

    // The status bar's height: the text height of "#" in its font plus 7.
    int preferredHeight() const;
    // Panel 0 is as wide as " 9999'59" minus 1 pixel.
    int panel0Width() const;

    QString panel0() const { return panel0_; }
    QString panel1() const { return panel1_; }
    void setPanel0(const QString& text);
    void setPanel1(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString panel0_, panel1_;
};

// The font of the window's texts (status bar): the program's face at the title size.
QFont playWindowFont();

} // namespace zem
