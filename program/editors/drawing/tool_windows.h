// The drawing editor's two satellite windows: the tool box (form fTool) with its eight tools,
// and the colour palette (form pal) that chooses the colours of the three mouse buttons.
#pragma once

#include "chrome/skinned_window.h"
#include "editors/drawing/drawing_tools.h"

#include <QImage>

#include <functional>

namespace zem {

class DrawingToolBox : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    explicit DrawingToolBox(QWidget* owner);

    // What the tool box shows: the chosen tool and the mode (tools unavailable in it are greyed).
    std::function<DrawingTool()> currentTool;
    std::function<bool()> colourMode;

    // The default place: the editor's left, 80 pixels above its top; or the stored one.
    void placeBeside(const QRect& editor, bool useStored = true);

signals:
    void toolChosen(DrawingTool tool);
    void closedByUser();

protected:
    void paintClient(QPainter& p, const QRect& area) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeButtonPressed() override;

private:
    QImage buttons_; // eight 25 x 25 pictures side by side, rows normal / chosen / greyed
};

class DrawingPalette : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    DrawingPalette(QWidget* owner, ButtonColors& colours);

    // Whether the system's primary button is the right one (the title and the boxes follow).
    void setSwappedButtons(bool swapped);
    bool swappedButtons() const { return swapped_; }
    // Button colours from `Pal`\`Col0` ... `Col2`, and back.
    void readColours();
    void writeColours() const;
    // Applies a press in the colour area with the given buttons (1 left, 2 right, 4 middle).
    void pressColour(QPoint pos, int buttons);

    // The default place: right edge at the editor's right, 113 pixels above its top; or the stored one.
    void placeBeside(const QRect& editor, bool useStored = true);

signals:
    void coloursChanged();
    // The close button: the editor leaves colour mode.
    void closedByUser();

protected:
    void paintClient(QPainter& p, const QRect& area) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeButtonPressed() override;

private:
    void paintBox(QPainter& p, int box);
    ButtonColors& colours_;
    bool swapped_ = false;
};

// The ColorTileStrip as a picture (sharing the engine pictures' pixels).
QImage colourTileStrip();
// The tile of a palette index (1 ... 15) at a size row of the ColorTileStrip; white for 0.
QImage colourTile(int index, int row, int side);

} // namespace zem
