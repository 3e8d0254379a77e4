// The play window's menu bar: the skin's bar picture with four title pictures of 71 x 23 at
// x = 75 g, each in its normal, hovered or open look.
#pragma once

#include <QWidget>

namespace zem {

class PlayMenuBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitles = 4;

    explicit PlayMenuBar(QWidget* parent);

    int hovered() const { return hovered_; }
    int openGroup() const { return open_; }
    // The title whose pop-up is shown (-1 none); it takes its open look.
    void setOpenGroup(int group);
    // ClearMenuOn: the hovered title goes back to its normal look (unless a pop-up is open).
    void clearHover();

signals:
    void openRequested(int group);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    int hovered_ = -1;
    int open_ = -1;
    bool leftPressed_ = false;
};

} // namespace zem
