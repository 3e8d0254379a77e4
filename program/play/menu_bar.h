// A main window's menu bar: the skin's bar picture with title pictures of 71 x 23 every 75
// pixels, each in its normal, hovered or open look. The play window shows groups 0 ... 3; the
// drawing editor groups 5 ... 7 with the skin's editor titles.
#pragma once

#include <QWidget>

namespace zem {

class PlayMenuBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitles = 4;

    explicit PlayMenuBar(QWidget* parent);
    // Which titles the bar shows: `count` groups from `firstGroup`, drawn with the skin's titles
    // from `firstSkinTitle`; the pointer hovers titles over x 0 ... hoverEnd - 1.
    void setTitles(int firstGroup, int firstSkinTitle, int count, int hoverEnd);
    // The group under a bar point, or -1.
    int groupAt(int x, int y) const;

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
    int firstGroup_ = 0;
    int firstSkinTitle_ = 0;
    int count_ = kTitles;
    int hoverEnd_ = 300;
    int hovered_ = -1;
    int open_ = -1;
    bool leftPressed_ = false;
};

} // namespace zem
