// The mini view ("縮小図"): the whole picture at a few pixels per cell, beside the play window
// (and the drawing editor). The engine draws its blocks straight into the window's surface.
#pragma once

#include "chrome/skinned_window.h"
#include "zemcore.h"

#include <QImage>

#include <functional>

namespace zem {

class MiniView : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // `owner` gets the focus back when the mini view is clicked.
    explicit MiniView(QWidget* owner);

    static QString titleText();
    // Width of the title text in the title font (the cell-size rules measure against it).
    static int titleWidth();

    // Sizes the window and its surface for the open puzzle at `cellSize` pixels per cell.
    void setCellSize(int cellSize, int columns, int rows);
    int cellSize() const { return cellSize_; }
    // Draws the whole picture: the colour solution in a finished colour puzzle, else the black
    // cells through the engine. `editorLayout` selects the editor's 104-column cell table.
    void paintPicture(bool editorLayout);
    // One cell's block, black or white.
    void block(int column, int row, bool black);
    // The surface the engine draws on (undo and redo draw their blocks here).
    ZemDC* surface() { return &dc_; }
    // The retained picture (window coordinates; the picture area starts at (7, 23)).
    const QImage& image() const { return surface_; }

signals:
    // A right click inside the picture (no modal dialog open).
    void contextMenuRequested();
    // Alt+F4 or the close button: the user switched the mini view off.
    void closedByUser();
    void moved();

protected:
    void paintClient(QPainter& p, const QRect& area) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void closeButtonPressed() override;

private:
    QRect pictureRect() const;
    int cellSize_ = 3;
    int columns_ = 0;
    int rows_ = 0;
    QImage surface_;
    ZemDC dc_{};
};

// "BMPで書き出し" (entry 42) for the play window and the drawing editor: proposes a name from
// `puzzlePath` (with "2" when `colours`), asks for the file, repaints the picture through
// `repaint` and writes its area as a 16-colour bitmap. Returns whether a file was written.
bool ExportMiniViewBmp(MiniView& mini, QWidget* owner, const QString& puzzlePath, bool colours,
                       const std::function<void()>& repaint);

} // namespace zem
