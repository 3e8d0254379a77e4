// The menu bar of a puzzle editor: the skin's bar with three title pictures of 71 x 23 at
// x = 0, 75 and 150 (the editors' titles "ファイル", "編集", "パズル" of the title picture),
// each in its normal, hovered or open look. It reports which of its titles was pressed.
#pragma once

#include <QWidget>

namespace zem {

class EditorMenuBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitles = 3;
    static constexpr int kFirstTitlePicture = 4; // the editors' titles in the skin's picture

    explicit EditorMenuBar(QWidget* parent);

    // The title (0 ... 2) under a point of the bar, or -1.
    static int titleAt(QPoint pos);
    // The title whose pop-up is shown (-1 none); it takes its open look.
    void setOpenTitle(int title);
    int openTitle() const { return open_; }
    void clearHover();

signals:
    void openRequested(int title);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    int hovered_ = -1;
    int open_ = -1;
};

} // namespace zem
