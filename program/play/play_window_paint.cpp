// Painting of the play window: binding the engine to the drawing area and the grid redraws.
#include "play/play_window.h"

#include "chrome/skin.h"
#include "menu/animated_menu_screen.h"
#include "play/engine_pictures.h"
#include "play/menu_bar.h"
#include "play/play_area.h"
#include "play/play_controller.h"
#include "play/status_bar.h"
#include "puzzle/puzzle_model.h"
#include "zemcore.h"

#include <QPainter>

namespace zem {

// Rebinds the engine to the new surface before anything is drawn, so the repaint goes to the
// resized drawing area; while creating_ is set no repaint happens.
void PlayWindow::onDrawingAreaResized()
{
    bindDrawTarget();
    if (!creating_)
        Repaint();
}

void PlayWindow::bindDrawTarget()
{
    // The surface moved: the engine draws through the same ZemDC, bound again as the
    // binding rules ask after every change of window.
    if (playing_ || !onMainMenu_)
        Set_hDC(picMain_->dc());
}

// The glyph sheet is chosen by cellSize_, so this binding matches only the cell size current when
// it is called.
void PlayWindow::bindGlyphSheet()
{
    Set_hDCVB(EnginePictures::instance().glyphSheetFor(cellSize_));
}

// ----------------------------------------------------------------------------------------
// Painting

GuidePuzzle PlayWindow::guidePuzzle() const
{
    // The view holds raw pointers into the model's vectors, so it stays valid only while those
    // vectors are not resized; callers build a fresh one for each guide call.
    const PuzzleModel& m = puzzle();
    GuidePuzzle g;
    g.width = m.width;
    g.height = m.height;
    g.rowClueDepth = m.rowClueDepth;
    g.columnClueDepth = m.columnClueDepth;
    g.rowClues = m.rowClues.data();
    g.columnClues = m.columnClues.data();
    g.rowClueMarks = m.rowClueMarks.data();
    g.columnClueMarks = m.columnClueMarks.data();
    return g;
}

void PlayWindow::setCrossBeam(bool on)
{
    crossBeam_ = on;
    // The engine flag takes -1 for on and 0 for off, the same convention putLine and putClue use
    // for highlight.
    Set_gMove(on ? -1 : 0);
}

void PlayWindow::Repaint()
{
    picMain_->clearWhite();
    if (onMainMenu_) {
        if (mainMenu_)
            mainMenu_->paint(picMain_->image());
    } else {
        PuzzleModel& m = puzzle();
        // The CrossBeam cell is cleared before the grid is redrawn, because the full redraw leaves
        // no highlighted cell.
        guide_.setCrossBeamCell(-1, -1);
        // A tile picture held by this window takes precedence over the shared one from
        // EnginePictures.
        ZemDC* colourTiles = colourTiles_ ? colourTiles_ : EnginePictures::instance().colourTiles();
        // Only a finished colour puzzle draws its solution grid with the tiles; every other puzzle
        // state goes through the numbers path.
        if (m.finishedView && m.colourPuzzle)
            cPutNumber3VB_Col(colourTiles, m.solutionGrid.data(), m.rowClueMarks.data(), m.columnClueMarks.data());
        else
            cPutNumber3VB(m.rowClueMarks.data(), m.columnClueMarks.data());
        // A finished view gets no guide, matching drawingAreaPointerMoved, which ignores moves
        // then.
        if (!m.finishedView)
            guide_.afterRepaint(guidePuzzle(), crossBeam_, *this);
    }
    picMain_->update();
}

void PlayWindow::RefreshHand()
{
    // Redraws the main picture first, then schedules updates of the menu bar, status bar and frame
    // so all of them show the new state.
    Repaint();
    picMenu_->update();
    picStatus_->update();
    update();
}

void PlayWindow::paintMenuBar(QPainter& p, const QRect& area)
{
    // The menu bar is its own child widget; the frame only fills the place behind it.
    p.fillRect(area, chrome::Skin::instance().background());
}

void PlayWindow::putLine(int column, int row, bool highlight)
{
    mmPut(column, row, highlight ? -1 : 0);
    picMain_->update();
}

void PlayWindow::putClue(int x, int y, int number, int mark, bool highlight)
{
    mmPutOne(x, y, number, mark, highlight ? -1 : 0);
    picMain_->update();
}

void PlayWindow::showClueWindows(int column, int row) { services_->showClueWindowClues(column, row); }

void PlayWindow::clearClueWindows() { services_->clearClueWindowClues(); }

void PlayWindow::setPanel1(const QString& text) { picStatus_->setPanel1(text); }

void PlayWindow::drawingAreaPointerMoved(QPoint pos)
{
    lastPointer_ = pos;
    pointerInside_ = true;
    ClearMenuOn();
    if (onMainMenu_) {
        if (mainMenu_ && mainMenu_->pointerMoved(pos))
            Repaint();
        return;
    }
    if (!playing_ || puzzle().finishedView)
        return;
    // Pixel positions become picture units by adding the scroll offset and dividing by the cell
    // size, e.g. x 50, scrollX_ 30, cellSize_ 16 gives (50 + 30) / 16 = 5; units include the clue
    // areas.
    const int x = (pos.x() + scrollX_) / cellSize_;
    const int y = (pos.y() + scrollY_) / cellSize_;
    guide_.move(guidePuzzle(), x, y, crossBeam_, *this);
}

} // namespace zem
