#include "companions/companions.h"

#include "chrome/frame_rules.h"
#include "chrome/placement.h"
#include "chrome/scroller.h"
#include "companions/clue_window.h"
#include "companions/companion_places.h"
#include "companions/companion_rules.h"
#include "companions/mini_view.h"
#include "companions/toolbox.h"
#include "chrome/file_dialogs.h"
#include "chrome/messages.h"
#include "pictures/bmp_export.h"
#include "play/menu_rules.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QApplication>

namespace zem {

namespace {

// A satellite's top-left corner in the frame of the screen: the play window's outer frame.
QRect playFrame(const PlayWindow& w) { return w.frameGeometry(); }

QRect areaOf(const QWidget* w) { return QRect(w->pos(), w->size()); }

} // namespace

companions::PlayWindowParts playWindowPartsOnScreen(const PlayWindow& w)
{
    companions::PlayPartsInput in;
    in.frame = playFrame(w);
    in.statusHeight = w.statusHeight();
    const chrome::Scroller* bars = w.scroller();
    const QPoint origin = w.drawingArea()->mapToGlobal(QPoint(0, 0));
    in.view = bars->viewportRect().translated(origin);
    if (bars->barShown(chrome::HorizontalBar))
        in.hBar = bars->bar(chrome::HorizontalBar)->geometry().translated(origin);
    if (bars->barShown(chrome::VerticalBar))
        in.vBar = bars->bar(chrome::VerticalBar)->geometry().translated(origin);
    const PuzzleModel& m = puzzle();
    in.puzzle = !w.onMainMenu() && m.width > 0 && m.height > 0;
    in.cellSize = w.cellSize();
    in.columns = m.width;
    in.rows = m.height;
    in.rowClueDepth = m.rowClueDepth;
    in.columnClueDepth = m.columnClueDepth;
    in.scroll = w.scrollOffset();
    return companions::playWindowParts(in);
}

Companions::Companions(PlayWindow& window) : window_(window)
{
    clearance_ = std::make_unique<companions::GridClearance>(
        [this] {
            const bool playing = window_.playing() && window_.isVisible() && !window_.isMinimized() && !window_.pblnMacMode();
            return playing ? playWindowPartsOnScreen(window_).grid : QRect();
        },
        [this] {
            return std::vector<QWidget*>{toolbox_.data(), mini_.data(), rowClues_.data(), columnClues_.data(),
                                         extraWindow_ ? extraWindow_() : nullptr};
        });
}

Companions::~Companions()
{
    clearance_.reset();
    delete mini_.data();
    delete toolbox_.data();
    delete rowClues_.data();
    delete columnClues_.data();
}

// ---- Opening and closing by the play window's moments -----------------------------------

void Companions::openCompanionsForPlay()
{
    if (!window_.playing() || window_.isMinimized() || window_.pblnMacMode())
        return;
    followPlayWindow();
    const ProgramSettings& flags = program().flags;
    if (flags.toolBox)
        openToolbox();
    else
        closeToolbox();
    if (flags.mini)
        openMiniView();
    else
        closeMiniView();
    applyClueWindowRule();
}

void Companions::closeCompanions()
{
    clearance_->clear();
    closeMiniView();
    closeToolbox();
    closeClueWindows();
}

void Companions::hideCompanions()
{
    clearance_->clear();
    if (mini_)
        mini_->hide();
    if (toolbox_)
        toolbox_->hide();
    closeClueWindows();
}

void Companions::companionsToDefaultPlaces()
{
    SettingsStore& store = settings();
    store.clearWindowPosition(WindowPosition::MiniHand);
    store.clearWindowPosition(WindowPosition::MenuTool);
    store.clearWindowPosition(WindowPosition::RowClueWindow);
    store.clearWindowPosition(WindowPosition::ColumnClueWindow);
    // A rolled-up satellite keeps its place.
    std::vector<QWidget*> which;
    for (QWidget* w : shown())
        if (!(w == mini_ && mini_->pblnMacMode()) && !(w == toolbox_ && toolbox_->pblnMacMode()))
            which.push_back(w);
    placeAll(which);
}

std::vector<QRect> Companions::openAreas() const
{
    std::vector<QRect> areas;
    for (QWidget* w : shown())
        areas.push_back(areaOf(w));
    return areas;
}

std::vector<QWidget*> Companions::shown() const
{
    std::vector<QWidget*> out;
    for (QWidget* w : {static_cast<QWidget*>(toolbox_.data()), static_cast<QWidget*>(mini_.data()),
                       static_cast<QWidget*>(rowClues_.data()), static_cast<QWidget*>(columnClues_.data())})
        if (w && w->isVisible())
            out.push_back(w);
    return out;
}

const WindowPositionKeys& Companions::keysOf(const QWidget* w) const
{
    if (w == toolbox_)
        return WindowPosition::MenuTool;
    if (w == mini_)
        return WindowPosition::MiniHand;
    return w == rowClues_ ? WindowPosition::RowClueWindow : WindowPosition::ColumnClueWindow;
}

QPoint Companions::defaultPlace(const QWidget* w) const
{
    const QRect play = playFrame(window_);
    if (w == toolbox_)
        return companions::toolboxDefaultPlace(play);
    if (w == mini_)
        return companions::miniDefaultPlace(play, mini_->size());
    const QSize rowSize = rowClues_->size();
    const QSize columnSize = columnClues_->size();
    return w == rowClues_ ? companions::rowClueDefaultPlace(play, rowSize, columnSize)
                          : companions::columnClueDefaultPlace(play, rowSize, columnSize);
}

bool Companions::hasStoredPlace(const QWidget* w) const
{
    return settings().readWindowPosition(keysOf(w)).has_value();
}

void Companions::place(QWidget* w, const std::vector<QRect>& others)
{
    const QRect work = chrome::workArea();
    // Where the player put it, moved only as far as needed into the work area: a value off the
    // screen would hide the window where it cannot be dragged back.
    if (const auto stored = settings().readWindowPosition(keysOf(w))) {
        w->move(chrome::placeInWorkArea(QRect(*stored, w->size()), work).topLeft());
        return;
    }
    w->move(companions::placeCompanion(w->size(), defaultPlace(w), playWindowPartsOnScreen(window_), work, others));
}

void Companions::placeOne(QWidget* w)
{
    std::vector<QRect> others;
    for (QWidget* o : shown())
        if (o != w)
            others.push_back(areaOf(o));
    place(w, others);
    placedFor_ = playFrame(window_);
    placedForCellSize_ = window_.cellSize();
}

void Companions::placeAll(const std::vector<QWidget*>& which)
{
    std::vector<QRect> others;
    for (QWidget* o : shown())
        if (std::find(which.begin(), which.end(), o) == which.end())
            others.push_back(areaOf(o));
    for (QWidget* w : which) {
        place(w, others);
        others.push_back(areaOf(w));
    }
    placedFor_ = playFrame(window_);
    placedForCellSize_ = window_.cellSize();
}

void Companions::followPlayWindow()
{
    // A zoom on a window that fills the screen keeps its frame but moves its grid and clues.
    if (playFrame(window_) == placedFor_ && window_.cellSize() == placedForCellSize_)
        return;
    std::vector<QWidget*> which;
    for (QWidget* w : shown())
        if (!hasStoredPlace(w))
            which.push_back(w);
    placeAll(which);
}

void Companions::raiseCompanions()
{
    QWidget* owned[] = {mini_.data(), toolbox_.data(), rowClues_.data(), columnClues_.data()};
    for (QWidget* w : owned)
        if (w && w->isVisible())
            w->raise();
}

bool Companions::clueWindowsOpen() const { return clueWindowsOpen_; }
bool Companions::miniViewOpen() const { return mini_ && mini_->isVisible(); }
bool Companions::toolboxOpen() const { return toolbox_ && toolbox_->isVisible(); }

// ---- Mini view ------------------------------------------------------------------------

void Companions::openMiniView()
{
    const PuzzleModel& m = puzzle();
    if (m.width <= 0 || m.height <= 0)
        return;
    const bool wasOpen = miniViewOpen();
    if (!mini_) {
        mini_ = new MiniView(&window_);
        connect(mini_, &MiniView::contextMenuRequested, this, [this] {
            const PuzzleModel& p = puzzle();
            MenuTable& t = menuTable();
            t[Cmd::MiniBigger].enabled =
                companions::miniCanGrow(mini_->cellSize(), p.width, p.height, chrome::workArea().size());
            t[Cmd::MiniSmaller].enabled = companions::miniCanShrink(mini_->cellSize(), p.width, MiniView::titleWidth());
            t[Cmd::MiniExport].enabled = true;
            window_.setCurrentMenuGroup(4);
            window_.ShowMenu(4);
        });
        connect(mini_, &MiniView::closedByUser, this, [this] {
            program().flags.mini = false;
            settings().writeTruth(Setting::MenuMini, false);
            window_.SetMenuEnabled();
        });
        connect(mini_, &chrome::SkinnedWindow::titleDragFinished, this,
                [this] { settings().writeWindowPosition(WindowPosition::MiniHand, mini_->pos()); });
        connect(mini_, &chrome::SkinnedWindow::defaultPlacesRequested, this, [this] { companionsToDefaultPlaces(); });
    }
    // The size the player chose, as far as this puzzle and a quarter of the work area allow;
    // a size forced by the puzzle is not stored.
    const int player = settings().readNumber(Setting::MiniSize, SettingDefault::MiniSize);
    const int size =
        companions::miniFittedCellSize(player, m.width, m.height, MiniView::titleWidth(), chrome::workArea().size());
    const QSize before = mini_->size();
    mini_->setCellSize(size, m.width, m.height);
    if (!wasOpen || mini_->size() != before)
        placeOne(mini_);
    mini_->paintPicture(false);
    chrome::ShowNormalSatellite(mini_);
}

void Companions::closeMiniView()
{
    if (mini_)
        mini_->hide();
}

void Companions::resizeMini(int delta)
{
    if (!miniViewOpen())
        return;
    const PuzzleModel& m = puzzle();
    mini_->setCellSize(mini_->cellSize() + delta, m.width, m.height);
    // The player chose this size: it is the one later puzzles open with.
    settings().writeNumber(Setting::MiniSize, mini_->cellSize());
    placeOne(mini_);
    mini_->paintPicture(false);
}

void Companions::paintMiniView()
{
    if (miniViewOpen())
        mini_->paintPicture(false);
}

ZemDC* Companions::miniViewSurface() { return miniViewOpen() ? mini_->surface() : nullptr; }
int Companions::miniCellSize() const { return mini_ ? mini_->cellSize() : 0; }

void Companions::miniBlock(int column, int row, bool black)
{
    if (miniViewOpen())
        mini_->block(column, row, black);
}

void Companions::miniViewDrawn()
{
    if (mini_)
        mini_->update();
}

// ---- Toolbox ------------------------------------------------------------------------------

void Companions::openToolbox()
{
    if (!toolbox_) {
        toolbox_ = new Toolbox(&window_);
        // Previous, next and save look as their commands would be in their menus now.
        toolbox_->disabledAt = [this](int button) {
            if (button < 1 || button > 3)
                return false;
            MenuTable scratch = menuTable();
            applyPlayMenuRules(scratch, MenuTable::groupOf(button == 3 ? Cmd::Save : Cmd::NextPuzzle),
                               window_.menuState());
            switch (button) {
            case 1: return !scratch[Cmd::PreviousPuzzle].enabled;
            case 2: return !scratch[Cmd::NextPuzzle].enabled;
            default: return saveLookDisabled_ || !scratch[Cmd::Save].enabled;
            }
        };
        toolbox_->finishedView = [] { return puzzle().finishedView; };
        connect(toolbox_, &Toolbox::buttonActivated, this, &Companions::onToolboxButton);
        connect(toolbox_, &Toolbox::closedByUser, this, [this] {
            program().flags.toolBox = false;
            settings().writeTruth(Setting::MenuToolBoxi, false);
            window_.SetMenuEnabled();
        });
        connect(toolbox_, &chrome::SkinnedWindow::titleDragFinished, this,
                [this] { settings().writeWindowPosition(WindowPosition::MenuTool, toolbox_->pos()); });
        connect(toolbox_, &chrome::SkinnedWindow::defaultPlacesRequested, this, [this] { companionsToDefaultPlaces(); });
    }
    if (!toolbox_->isVisible()) {
        saveLookDisabled_ = false;
        placeOne(toolbox_);
        chrome::ShowNormalSatellite(toolbox_);
    }
    window_.SetMenuEnabled();
    toolbox_->refresh();
}

void Companions::closeToolbox()
{
    if (toolbox_)
        toolbox_->hide();
}

void Companions::toolboxSaveLook(bool enabled)
{
    saveLookDisabled_ = !enabled;
    if (toolbox_)
        toolbox_->refresh();
}

void Companions::onToolboxButton(int button)
{
    static const int commands[companions::kToolboxButtons] = {Cmd::QuickStart, Cmd::PreviousPuzzle, Cmd::NextPuzzle,
                                                               Cmd::Save, Cmd::ReturnToMenu};
    if (button < 0 || button >= companions::kToolboxButtons)
        return;
    window_.activateWindow();
    // Each button runs its menu command, which first marks the command's menu and recomputes
    // the command states; the last button goes back to the main menu as its tooltip says.
    window_.runCommand(commands[button]);
    if (toolbox_)
        toolbox_->refresh();
}

// ---- Clue windows -------------------------------------------------------------------------

void Companions::applyClueWindowRule()
{
    const WindowSize& computed = window_.computedSize();
    const bool canScroll = computed.hMax > 0 || computed.vMax > 0;
    if (companions::clueWindowsWanted(window_.playing(), puzzle().finishedView, window_.cellSize(), canScroll))
        openClueWindows();
    else
        closeClueWindows();
}

void Companions::openClueWindows()
{
    const PuzzleModel& m = puzzle();
    const bool wasOpen = clueWindowsOpen_;
    for (bool row : {true, false}) {
        QPointer<ClueWindow>& w = row ? rowClues_ : columnClues_;
        if (!w) {
            w = new ClueWindow(row, &window_);
            const WindowPositionKeys& keys = row ? WindowPosition::RowClueWindow : WindowPosition::ColumnClueWindow;
            ClueWindow* raw = w;
            connect(raw, &ClueWindow::dragged, this, [raw, &keys] { settings().writeWindowPosition(keys, raw->pos()); });
            connect(raw, &ClueWindow::defaultPlaceRequested, this, [this, &keys] {
                settings().clearWindowPosition(keys);
                placeClueWindows();
            });
        }
        w->setDepth(row ? m.rowClueDepth : m.columnClueDepth);
    }
    // The engine draws the clue squares into the two surfaces, centred in the column window.
    const int columnX = (columnClues_->surface()->width - 19) / 2;
    SetYousoPutValue(rowClues_->surface(), columnClues_->surface(), columnX);
    clueWindowsOpen_ = true;
    if (!wasOpen)
        placeClueWindows();
    chrome::ShowNormalSatellite(rowClues_);
    chrome::ShowNormalSatellite(columnClues_);
    if (guideCell_)
        showClueWindowClues(guideCell_->x(), guideCell_->y());
}

void Companions::placeClueWindows()
{
    if (!rowClues_ || !columnClues_)
        return;
    std::vector<QRect> others;
    for (QWidget* o : shown())
        if (o != rowClues_ && o != columnClues_)
            others.push_back(areaOf(o));
    place(rowClues_, others);
    others.push_back(areaOf(rowClues_));
    place(columnClues_, others);
}

void Companions::closeClueWindows()
{
    if (!clueWindowsOpen_)
        return;
    clueWindowsOpen_ = false;
    SetYousoPutValue(nullptr, nullptr, 0);
    if (rowClues_)
        rowClues_->hide();
    if (columnClues_)
        columnClues_->hide();
}

void Companions::showClueWindowClues(int column, int row)
{
    guideCell_ = QPoint(column, row);
    if (!clueWindowsOpen_)
        return;
    YousoPutPut(column, row);
    rowClues_->update();
    columnClues_->update();
}

void Companions::clearClueWindowClues()
{
    guideCell_.reset();
    if (!clueWindowsOpen_)
        return;
    rowClues_->clear();
    columnClues_->clear();
}

// ---- Commands -----------------------------------------------------------------------------

void Companions::toggle(int index)
{
    ProgramSettings& flags = program().flags;
    if (index == Cmd::MiniView) {
        flags.mini = !miniViewOpen();
        settings().writeTruth(Setting::MenuMini, flags.mini);
        if (flags.mini)
            openMiniView();
        else
            closeMiniView();
    } else {
        flags.toolBox = !toolboxOpen();
        settings().writeTruth(Setting::MenuToolBoxi, flags.toolBox);
        if (flags.toolBox)
            openToolbox();
        else
            closeToolbox();
    }
    window_.SetMenuEnabled();
    window_.activateWindow();
}

bool Companions::companionCommand(int index)
{
    switch (index) {
    case Cmd::MiniView:
    case Cmd::Toolbox:
        toggle(index);
        return true;
    case Cmd::MiniBigger:
        if (mini_ && companions::miniCanGrow(mini_->cellSize(), puzzle().width, puzzle().height,
                                             chrome::workArea().size()))
            resizeMini(2);
        return true;
    case Cmd::MiniSmaller:
        if (mini_ && companions::miniCanShrink(mini_->cellSize(), puzzle().width, MiniView::titleWidth()))
            resizeMini(-2);
        return true;
    case Cmd::MiniExport:
        exportMiniView();
        return true;
    default:
        return false;
    }
}

void Companions::exportMiniView()
{
    if (!mini_)
        return;
    const PuzzleModel& m = puzzle();
    ExportMiniViewBmp(*mini_, &window_, m.puzzlePath, m.colourPuzzle, [this] { mini_->paintPicture(false); });
    window_.activateWindow();
    window_.setFocus();
}

} // namespace zem
