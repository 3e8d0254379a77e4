#include "editors/drawing/drawing_window.h"

#include "chrome/messages.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/skin_tables.h"
#include "companions/mini_view.h"
#include "companions/companion_rules.h"
#include "editors/drawing/tool_windows.h"
#include "play/engine_pictures.h"
#include "play/menu_bar.h"
#include "play/popup_menu.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QCoreApplication>

namespace zem {

namespace {

int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int buttonCodes(Qt::MouseButtons bs)
{
    return (bs & Qt::LeftButton ? 1 : 0) | (bs & Qt::RightButton ? 2 : 0) | (bs & Qt::MiddleButton ? 4 : 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// DrawingCanvas

DrawingCanvas::DrawingCanvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void DrawingCanvas::paintEvent(QPaintEvent* e)
{
    auto* window = static_cast<DrawingWindow*>(parentWidget());
    QPainter p(this);
    const QRect area = e->rect();
    p.drawImage(area.topLeft(), window->backBuffer(), area.translated(pos()));
}

void DrawingCanvas::mousePressEvent(QMouseEvent* e)
{
    emit pressed(e->position().toPoint() + pos(), buttonCode(e->button()));
}

void DrawingCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A second press in quick succession draws like any press.
    emit pressed(e->position().toPoint() + pos(), buttonCode(e->button()));
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* e)
{
    emit moved(e->position().toPoint() + pos(), buttonCodes(e->buttons()));
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    emit released(e->position().toPoint() + pos(), buttonCode(e->button()));
}

// ---------------------------------------------------------------------------------------------
// Opening and layout

DrawingWindow::DrawingWindow(QWidget* parent) : chrome::SkinnedWindow(Kind::Main, parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true); // drawing files and pictures dropped on the window (drawing_import.cpp)
    chrome::registerMainWindow(chrome::MainWindowRole::DrawingEditor, this);
    canvas_ = new DrawingCanvas(this);
    connect(canvas_, &DrawingCanvas::pressed, this, &DrawingWindow::pressAt);
    connect(canvas_, &DrawingCanvas::moved, this, &DrawingWindow::moveTo);
    connect(canvas_, &DrawingCanvas::released, this, &DrawingWindow::releaseAt);
    menuBar_ = new PlayMenuBar(this);
    menuBar_->setTitles(5, chrome::pic::kFirstEditorMenuTitle, 3, 225);
    connect(menuBar_, &PlayMenuBar::openRequested, this, &DrawingWindow::ShowMenu);
    connect(this, &SkinnedWindow::titleDragFinished, this, [this] {
        settings().writeWindowPosition(WindowPosition::Mouse, pos());
    });
    connect(this, &SkinnedWindow::defaultPlacesRequested, this, [this] {
        settings().clearWindowPosition(WindowPosition::Tool);
        settings().clearWindowPosition(WindowPosition::Pal);
        if (toolBox_)
            toolBox_->placeBeside(geometry(), false);
        if (palette_)
            palette_->placeBeside(geometry(), false);
    });

    // A new drawing: no contest data, level 0, made here.
    PuzzleModel& m = puzzle();
    m.contestPass.clear();
    m.contestExpiry = 0;
    m.level = 0;
    m.authorIsMaker = -1;
    m.authorName.clear();
    m.puzzlePath.clear();
    m.rowClueDepth = std::max(1, m.rowClueDepth);
    m.columnClueDepth = std::max(1, m.columnClueDepth);
    picture_.setSize(m.width, m.height);

    const SettingsStore& store = settings();
    useContradiction_ = store.readTruth(Setting::MouseHairi, SettingDefault::Hairi);
    toolBoxShown_ = store.readTruth(Setting::MenuTool, SettingDefault::Tool);
    toolUndo_.snapshot(picture_, QString());
    resetTitle();

    toolBox_ = new DrawingToolBox(this);
    toolBox_->setFocusOwner(this);
    toolBox_->currentTool = [this] { return tool_; };
    toolBox_->colourMode = [this] { return colourMode_; };
    connect(toolBox_, &DrawingToolBox::toolChosen, this, &DrawingWindow::chooseTool);
    connect(toolBox_, &DrawingToolBox::closedByUser, this, [this] {
        toolBoxShown_ = false;
        settings().writeTruth(Setting::MenuTool, false);
        chooseTool(DrawingTool::Pen);
        setTitleText(DefaultEditorTitle());
    });

    // A drawing that fills the screen leaves no free place for the mini view, the tool box or
    // the palette: their part over the grid makes way while the pointer is on it, as while playing.
    clearance_ = std::make_unique<companions::GridClearance>(
        [this] {
            if (!isVisible() || isMinimized() || pblnMacMode() || gridTooLarge_)
                return QRect();
            const QRect cells = cellRect(0, 0).united(cellRect(picture_.width() - 1, picture_.height() - 1));
            return QRect(mapToGlobal(cells.topLeft()), cells.size());
        },
        [this] { return std::vector<QWidget*>{mini_.data(), toolBox_, palette_}; });

    if (!applyScreenFit(m.width, m.height, 20))
        gridTooLarge_ = true;
    PhaseSound(2); // the playing scene's music while drawing
}

DrawingWindow::~DrawingWindow()
{
    if (palette_)
        palette_->writeColours();
}

void DrawingWindow::bindEngine()
{
    // The solver's grid stays bound until its run has ended.
    if (running_)
        return;
    const PuzzleModel& m = puzzle();
    SetOffset(kDrawingOriginX, kDrawingOriginY);
    Set_hDC(&dc_);
    EnginePictures::instance().ensureLoaded(); // the cell tiles
    InitTable(picture_.width(), picture_.height(), std::max(1, m.rowClueDepth), std::max(1, m.columnClueDepth),
              cellSize_, picture_.monoData(), 1, picture_.monoData());
    SetPointer(&quietFlag_, &changedFlag_, &contradictionFlag_);
    SelObj(0, 0, cellSize_);
    SetBitmap(cellSize_);
}

bool DrawingWindow::applyScreenFit(int width, int height, int candidate)
{
    const ScreenFitResult fit = screenFit(width, height, candidate, chrome::workArea());
    if (!fit.ok) {
        ShowWarning(QCoreApplication::translate("DrawingEditor", "画面サイズが狭いため、この大きさのパズルを開くことができません。"));
        return false;
    }
    gridTooLarge_ = false;
    PuzzleModel& m = puzzle();
    m.width = width;
    m.height = height;
    picture_.setSize(width, height);
    cellSize_ = fit.cellSize;
    SetBitmap(cellSize_);
    placeWindow();
    Repaint();
    return true;
}

void DrawingWindow::placeWindow()
{
    const QSize size = gridTooLarge_ ? QSize(kDrawingMinWidth, 54) : drawingWindowSize(picture_.width(), picture_.height(), cellSize_);
    const QRect work = chrome::workArea();
    QPoint at = QPoint(work.left() + (work.width() - size.width()) / 2, work.top() + (work.height() - size.height()) / 2);
    if (const auto stored = settings().readWindowPosition(WindowPosition::Mouse))
        at = *stored;
    if (pblnMacMode())
        toggleShade();
    chrome::PlaceInWorkArea(this, at.x(), at.y(), size.width(), size.height());
    settings().writeWindowPosition(WindowPosition::Mouse, pos());
}

void DrawingWindow::resizeEvent(QResizeEvent* e)
{
    chrome::SkinnedWindow::resizeEvent(e);
    layoutChildren();
}

void DrawingWindow::showEvent(QShowEvent* e)
{
    chrome::SkinnedWindow::showEvent(e);
    PhaseSound(2); // the editor plays the play phase's music
    // The tool box and the palette follow once the window is on screen.
    QMetaObject::invokeMethod(this, [this] { showSatellites(); }, Qt::QueuedConnection);
}

void DrawingWindow::layoutChildren()
{
    const chrome::FrameLayout f = frame();
    menuBar_->setGeometry(f.menu);
    menuBar_->setVisible(!f.menu.isEmpty());
    canvas_->setGeometry(f.client);
    canvas_->setVisible(!pblnMacMode());
    // A rolled-up window keeps its picture (and the engine its target) for when it unrolls.
    if (buffer_.size() != size() && !(pblnMacMode() && !buffer_.isNull())) {
        buffer_ = QImage(size(), QImage::Format_RGB32);
        buffer_.fill(Qt::white);
        dc_ = {reinterpret_cast<uint32_t*>(buffer_.bits()), buffer_.width(), buffer_.height(),
               int32_t(buffer_.bytesPerLine() / 4)};
        if (!pblnMacMode())
            Repaint();
    }
}

void DrawingWindow::changeEvent(QEvent* e)
{
    chrome::SkinnedWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            hideSatellites();
            StopAllSound();
        } else {
            showSatellites();
            if (!pblnMacMode())
                PhaseSound(2);
        }
    }
}

void DrawingWindow::onShadeChanged(bool rolledUp)
{
    layoutChildren();
    if (rolledUp) {
        hideSatellites();
        StopAllSound();
    } else {
        showSatellites();
        PhaseSound(2);
    }
}

void DrawingWindow::showSatellites()
{
    if (!isVisible() || isMinimized() || pblnMacMode() || gridTooLarge_ || busy())
        return;
    if (toolBoxShown_ && toolBox_ && !toolBox_->isVisible()) {
        toolBox_->placeBeside(geometry());
        toolBox_->show();
    }
    showMiniView();
    if (colourMode_ && palette_ && !palette_->isVisible()) {
        palette_->placeBeside(geometry());
        palette_->show();
    }
    activateWindow();
}

void DrawingWindow::hideSatellites()
{
    clearance_->clear();
    if (mini_)
        mini_->hide();
    if (toolBox_)
        toolBox_->hide();
    if (palette_)
        palette_->hide();
}

void DrawingWindow::setTitleText(const QString& text)
{
    titleText_ = text;
    setTitle(text);
    emit titleTextChanged();
}

void DrawingWindow::resetTitle()
{
    setTitleText(toolPrompt(tool_, colourMode_, puzzle().hintComment));
}

void DrawingWindow::markChanged()
{
    changed_ = true;
}

void DrawingWindow::forgetDifferences()
{
    if (differing_.empty())
        return;
    differing_.clear();
    Repaint();
}

// ---------------------------------------------------------------------------------------------
// Painting

QRect DrawingWindow::cellRect(int c, int r) const
{
    return {kDrawingOriginX + 1 + c * cellSize_, kDrawingOriginY + 1 + r * cellSize_, cellSize_ - 1, cellSize_ - 1};
}

void DrawingWindow::Repaint()
{
    if (buffer_.isNull())
        return;
    if (running_) {
        // The solver's view of its own grid, through the binding it made; while the count of
        // solutions holds the engine the picture stays as the run left it.
        if (!countHoldsEngine_) {
            buffer_.fill(Qt::white);
            NormalReDraw();
        }
        canvas_->update();
        return;
    }
    buffer_.fill(Qt::white);
    if (!gridTooLarge_) {
        bindEngine();
        if (colourMode_) {
            paintColourPicture();
        } else {
            MouseReDraw();
        }
        paintDifferingCells();
        if (editState_ == 4)
            paintRangeRectangle();
    }
    canvas_->update();
    if (mini_ && mini_->isVisible()) {
        paintMiniView();
        bindEngine();
    }
}

void DrawingWindow::paintColourCell(int c, int r)
{
    const int index = picture_.color(c, r);
    const QRect cell = cellRect(c, r);
    QPainter p(&buffer_);
    if (index <= 0 || index > 15) {
        p.fillRect(cell, Qt::white);
        return;
    }
    const QImage strip = colourTileStrip();
    p.drawImage(cell.topLeft(), strip, QRect((index - 1) * 19, colourTileRow(cellSize_), cell.width(), cell.height()));
}

void DrawingWindow::paintColourPicture()
{
    QPainter p(&buffer_);
    p.fillRect(QRect(kDrawingOriginX, kDrawingOriginY, picture_.width() * cellSize_ + 1,
                     picture_.height() * cellSize_ + 1),
               QColor(192, 192, 192));
    p.end();
    for (int r = 0; r < picture_.height(); ++r)
        for (int c = 0; c < picture_.width(); ++c)
            paintColourCell(c, r);
    paintFifthLines();
}

void DrawingWindow::paintFifthLines()
{
    QPainter p(&buffer_);
    p.setPen(Qt::black);
    const int right = kDrawingOriginX + picture_.width() * cellSize_;
    const int bottom = kDrawingOriginY + picture_.height() * cellSize_;
    for (int k = 0; k * 5 <= picture_.height(); ++k)
        p.drawLine(kDrawingOriginX, kDrawingOriginY + 5 * k * cellSize_, right, kDrawingOriginY + 5 * k * cellSize_);
    for (int k = 0; k * 5 <= picture_.width(); ++k)
        p.drawLine(kDrawingOriginX + 5 * k * cellSize_, kDrawingOriginY, kDrawingOriginX + 5 * k * cellSize_, bottom + 1);
}

void DrawingWindow::paintRangeRectangle()
{
    const CellRange n = range_.normalised();
    const QRect r(kDrawingOriginX + n.left * cellSize_, kDrawingOriginY + n.top * cellSize_,
                  n.columns() * cellSize_, n.rows() * cellSize_);
    QPainter p(&buffer_);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r);
}

void DrawingWindow::paintDifferingCells()
{
    const int w = picture_.width(), h = picture_.height();
    if (differing_.size() != size_t(w) * size_t(h) || colourMode_)
        return;
    QPainter p(&buffer_);
    p.setPen(QPen(QColor(230, 0, 0), 2));
    p.setBrush(QColor(255, 60, 60, 110));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (differing_[size_t(r) * w + c])
                p.drawRect(cellRect(c, r).adjusted(1, 1, -1, -1));
}

void DrawingWindow::presentCell(int c, int r)
{
    canvas_->update(cellRect(c, r).translated(-canvas_->pos()));
}

// ---------------------------------------------------------------------------------------------
// Mouse

void DrawingWindow::pressAt(QPoint windowPos, int button)
{
    if (gridTooLarge_ || busy() || button == 0)
        return;
    const int c = drawingCellAt(windowPos.x(), kDrawingOriginX, cellSize_);
    const int r = drawingCellAt(windowPos.y(), kDrawingOriginY, cellSize_);
    mouseButtons_ |= button;
    if (!picture_.inside(c, r))
        return;
    mouseCell_ = {c, r};
    buttonDown_ = true;
    // Outside colour mode the middle button acts as the right one.
    const int effective = (!colourMode_ && button == 4) ? 2 : button;
    switch (tool_) {
    case DrawingTool::Pen:
        lastPenCell_ = {c, r};
        penAt(c, r, effective);
        break;
    case DrawingTool::Fill: {
        toolUndo_.snapshot(picture_, ToolUndo::nameFor(DrawingTool::Fill));
        const bool changed = colourMode_
            ? picture_.fillColor(c, r, int16_t(buttonColors_.slot[size_t(slotForButton(button))]))
            : picture_.fillMono(c, r, effective == 1);
        Q_UNUSED(changed); // a fill counts as a change even when it fills nothing
        changed_ = true;
        differing_.clear();
        Repaint();
        break;
    }
    case DrawingTool::Eyedropper: {
        const QPoint at(kDrawingOriginX + 6 + c * cellSize_, kDrawingOriginY + 6 + r * cellSize_);
        const QColor shown = buffer_.pixelColor(at);
        buttonColors_.slot[size_t(slotForButton(button))] = nearestPaletteIndex(shown, colourMode_);
        if (palette_)
            palette_->update();
        chooseTool(DrawingTool::Pen);
        break;
    }
    default: // the range tools
        editState_ = 4;
        range_ = {c, r, c, r};
        rangeButton_ = effective;
        setTitleText(rangePrompt(tool_));
        Repaint();
        break;
    }
}

void DrawingWindow::moveTo(QPoint windowPos, int heldButtons)
{
    menuBar_->clearHover();
    if (gridTooLarge_ || busy())
        return;
    int c = drawingCellAt(windowPos.x(), kDrawingOriginX, cellSize_);
    int r = drawingCellAt(windowPos.y(), kDrawingOriginY, cellSize_);
    if (picture_.inside(c, r))
        mouseCell_ = {c, r};
    if (!buttonDown_)
        return;
    if (editState_ == 4) {
        c = std::clamp(c, 0, picture_.width() - 1);
        r = std::clamp(r, 0, picture_.height() - 1);
        if (c != range_.right || r != range_.bottom) {
            range_.right = c;
            range_.bottom = r;
            Repaint();
        }
        return;
    }
    if (tool_ != DrawingTool::Pen)
        return;
    const int buttons = heldButtons | keyButtons_;
    if (buttons == 0)
        return;
    if (!picture_.inside(c, r)) {
        lastPenCell_ = {-1, -1};
        return;
    }
    if (lastPenCell_ == QPoint(c, r))
        return;
    // Black for the left button alone, white for any other combination; in colour mode the
    // combination picks the slot (right alone 2, middle alone 1, anything else 0).
    const int effective = colourMode_ ? buttons : (buttons == 1 ? 1 : 2);
    penStroke(lastPenCell_.x() < 0 ? QPoint(c, r) : lastPenCell_, QPoint(c, r), effective);
    lastPenCell_ = {c, r};
}

void DrawingWindow::releaseAt(QPoint windowPos, int button)
{
    mouseButtons_ &= ~button;
    if (!buttonDown_)
        return;
    if (editState_ == 4) {
        range_.right = std::clamp(drawingCellAt(windowPos.x(), kDrawingOriginX, cellSize_), 0, picture_.width() - 1);
        range_.bottom = std::clamp(drawingCellAt(windowPos.y(), kDrawingOriginY, cellSize_), 0, picture_.height() - 1);
        buttonDown_ = false;
        finishRange(button);
        return;
    }
    if ((mouseButtons_ | keyButtons_) == 0) {
        buttonDown_ = false;
        lastPenCell_ = {-1, -1};
    }
}

void DrawingWindow::penStroke(QPoint from, QPoint to, int buttons)
{
    // Every cell between two pointer positions: fast drags leave no gaps.
    FillScratch line;
    line.reset(picture_.width(), picture_.height());
    line.line(from.x(), from.y(), to.x(), to.y());
    line.set(to.x(), to.y());
    const int left = std::min(from.x(), to.x()), right = std::max(from.x(), to.x());
    const int top = std::min(from.y(), to.y()), bottom = std::max(from.y(), to.y());
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (line.at(c, r) && QPoint(c, r) != from)
                penAt(c, r, buttons);
}

void DrawingWindow::penAt(int c, int r, int button)
{
    if (colourMode_) {
        const int16_t index = int16_t(buttonColors_.slot[size_t(slotForButton(button))]);
        if (!picture_.setColor(c, r, index))
            return;
        markChanged();
        toolUndo_.makeUnavailable();
        paintColourCell(c, r);
        presentCell(c, r);
        miniCell(c, r);
        return;
    }
    const int16_t value = button == 1 ? -1 : 0;
    if (!picture_.setMono(c, r, value))
        return;
    markChanged();
    toolUndo_.makeUnavailable();
    if (!differing_.empty()) {
        forgetDifferences();
        return;
    }
    bindEngine();
    PutBlock2(c, r, value == -1 ? -1 : 1);
    presentCell(c, r);
    miniCell(c, r);
}

void DrawingWindow::finishRange(int button)
{
    Q_UNUSED(button);
    const CellRange range = range_;
    if (tool_ == DrawingTool::Edit) {
        if (range.left == range.right && range.top == range.bottom) {
            endEditState();
            return;
        }
        range_ = range.normalised();
        applyEditPopupRules(menuTable(), clipboard_.full);
        if (editChoiceForTest_ >= 0) {
            const int choice = editChoiceForTest_;
            endEditState();
            runEdit(choice, range_);
            return;
        }
        // Opened once the release is handled, so that the pop-up gets the next click.
        QMetaObject::invokeMethod(this, [this] { ShowMenu(13); }, Qt::QueuedConnection);
        return;
    }
    toolUndo_.snapshot(picture_, ToolUndo::nameFor(tool_));
    editState_ = 0;
    const bool changed = picture_.applyRangeTool(tool_, range, rangeButton_ == 1, scratch_);
    if (changed) {
        markChanged();
        differing_.clear();
    }
    // The operation is over: the title leaves the tool's prompt though the tool stays chosen.
    setTitleText(DefaultEditorTitle());
    Repaint();
}

void DrawingWindow::endEditState()
{
    editState_ = 0;
    buttonDown_ = false;
    setTitleText(DefaultEditorTitle());
    Repaint();
}

void DrawingWindow::runEdit(int entry, const CellRange& range)
{
    switch (entry) {
    case DrawCmd::Cut: picture_.cut(range, clipboard_); markChanged(); break;
    case DrawCmd::Copy:
        picture_.copy(range, clipboard_);
        Repaint();
        return;
    case DrawCmd::Paste:
        if (!clipboard_.full)
            return;
        picture_.paste(range, clipboard_);
        markChanged();
        break;
    case DrawCmd::MergePaste:
        if (!clipboard_.full)
            return;
        picture_.mergePaste(range, clipboard_);
        markChanged();
        break;
    default: return;
    }
    differing_.clear();
    Repaint();
}

void DrawingWindow::chooseTool(DrawingTool tool)
{
    if (busy() || editState_ != 0 || !toolAvailable(tool, colourMode_) || chrome::modalDialogCount() > 0)
        return;
    tool_ = tool;
    resetTitle();
    if (toolBox_)
        toolBox_->update();
}

// ---------------------------------------------------------------------------------------------
// Menus

void DrawingWindow::ShowMenu(int group)
{
    if (editState_ == 4 && group != 13)
        return;
    if (pblnMacMode() && group != 13)
        return;
    if (popup_)
        popup_->close();
    if (group == 13)
        applyEditPopupRules(menuTable(), clipboard_.full);
    else if (group == 4)
        applyMiniMenuRules();
    else
        SetMenuEnabled();
    auto* p = new PopupMenu(menuTable(), group, this);
    p->panelText = [] { return QString(); };
    p->setPanelText = [](const QString&) {};
    p->titleAtGlobal = [this](const QPoint& global) {
        const QPoint local = menuBar_->mapFromGlobal(global);
        if (!menuBar_->isVisible() || !menuBar_->rect().contains(local))
            return -1;
        return menuBar_->groupAt(local.x(), local.y());
    };
    popup_ = p;
    if (group == 13) {
        // However the pop-up closes, the edit operation ends first; then the choice runs.
        auto chosen = std::make_shared<int>(-1);
        connect(p, &PopupMenu::entryChosen, this, [chosen](int index) { *chosen = index; });
        connect(p, &PopupMenu::closed, this, [this, chosen](bool) {
            QMetaObject::invokeMethod(this, [this, chosen] {
                const CellRange range = range_;
                endEditState();
                if (*chosen >= 0)
                    runEdit(*chosen, range);
            }, Qt::QueuedConnection);
        });
        p->popupAt(QCursor::pos() + QPoint(1, 1));
        return;
    }
    connect(p, &PopupMenu::entryChosen, this, &DrawingWindow::runCommand, Qt::QueuedConnection);
    if (group == 4) { // the miniature view's context menu, where it was clicked
        p->popupAt(QCursor::pos() + QPoint(1, 1));
        return;
    }
    connect(p, &PopupMenu::switchGroup, this, [this](int g) {
        if (g >= 5 && g <= 7)
            ShowMenu(g);
    }, Qt::QueuedConnection);
    connect(p, &PopupMenu::closed, this, [this](bool) {
        menuBar_->setOpenGroup(-1);
        menuBar_->clearHover(); // the pointer left the bar through the pop-up
    });
    menuBar_->setOpenGroup(group);
    p->popupAt(mapToGlobal(QPoint(75 * (group - 5) + kDrawingOriginX, kDrawingOriginY)));
}

// ---------------------------------------------------------------------------------------------
// Closing

void DrawingWindow::closeEvent(QCloseEvent* e)
{
    if (leaving_) {
        e->accept();
        return;
    }
    // The close button quits the program after the checks (a running verification says so).
    e->ignore();
    QMetaObject::invokeMethod(this, [this] { quitProgram(); }, Qt::QueuedConnection);
}

} // namespace zem
