#include "companions/companions.h"

#include "chrome/frame_rules.h"
#include "chrome/placement.h"
#include "companions/clue_window.h"
#include "companions/companion_rules.h"
#include "companions/mini_view.h"
#include "companions/toolbox.h"
#include "chrome/file_dialogs.h"
#include "chrome/messages.h"
#include "pictures/bmp_export.h"
#include "play/menu_rules.h"
#include "play/menu_table.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QApplication>

namespace zem {

namespace {

// A satellite's top-left corner in the frame of the screen: the play window's outer frame.
QRect playFrame(const PlayWindow& w) { return w.frameGeometry(); }

} // namespace

Companions::Companions(PlayWindow& window) : window_(window) {}

Companions::~Companions()
{
    delete mini_.data();
    delete toolbox_.data();
    delete rowClues_.data();
    delete columnClues_.data();
}

QPoint Companions::placeOf(const WindowPositionKeys& keys, QPoint fallback) const
{
    return settings().readWindowPosition(keys).value_or(fallback);
}

// ---- Opening and closing by the play window's moments -----------------------------------

void Companions::openCompanionsForPlay()
{
    if (!window_.playing() || window_.isMinimized() || window_.pblnMacMode())
        return;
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
    closeMiniView();
    closeToolbox();
    closeClueWindows();
}

void Companions::hideCompanions()
{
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
    if (mini_ && mini_->isVisible() && !mini_->pblnMacMode())
        placeMiniView();
    if (toolbox_ && toolbox_->isVisible() && !toolbox_->pblnMacMode())
        placeToolbox();
    if (clueWindowsOpen_)
        placeClueWindows();
}

QRect Companions::toolboxArea() const
{
    if (toolbox_ && toolbox_->isVisible())
        return toolbox_->frameGeometry();
    if (!program().flags.toolBox)
        return {};
    const QPoint at = placeOf(WindowPosition::MenuTool, companions::toolboxDefaultPlace(playFrame(window_), chrome::workArea()));
    return chrome::placeInWorkArea(QRect(at, companions::kToolboxSize), chrome::workArea());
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
            t[Cmd::MiniBigger].enabled = companions::miniCanGrow(mini_->cellSize());
            t[Cmd::MiniSmaller].enabled = companions::miniCanShrink(mini_->cellSize(), p.width, MiniView::titleWidth());
            t[Cmd::MiniExport].enabled = true;
            window_.setCurrentMenuGroup(4);
            window_.ShowMenu(4);
        });
        connect(mini_, &MiniView::closedByUser, this, [this] {
            settings().writeNumber(Setting::MiniSize, mini_->cellSize());
            program().flags.mini = false;
            settings().writeTruth(Setting::MenuMini, false);
            window_.SetMenuEnabled();
        });
        connect(mini_, &chrome::SkinnedWindow::titleDragFinished, this,
                [this] { settings().writeWindowPosition(WindowPosition::MiniHand, mini_->pos()); });
        connect(mini_, &chrome::SkinnedWindow::defaultPlacesRequested, this, [this] { companionsToDefaultPlaces(); });
    }
    const int stored = settings().readNumber(Setting::MiniSize, SettingDefault::MiniSize);
    const int size = wasOpen ? mini_->cellSize() : companions::miniOpeningCellSize(stored, m.width, MiniView::titleWidth());
    mini_->setCellSize(size, m.width, m.height);
    if (!wasOpen)
        placeMiniView();
    mini_->paintPicture(false);
    mini_->show();
}

void Companions::closeMiniView()
{
    if (!mini_ || !mini_->isVisible())
        return;
    settings().writeNumber(Setting::MiniSize, mini_->cellSize());
    mini_->hide();
}

void Companions::placeMiniView()
{
    const QPoint fallback = companions::miniDefaultPlace(playFrame(window_), mini_->size());
    const QPoint at = placeOf(WindowPosition::MiniHand, fallback);
    chrome::PlaceInWorkArea(mini_, at.x(), at.y(), mini_->width(), mini_->height());
}

void Companions::resizeMini(int delta)
{
    if (!miniViewOpen())
        return;
    const PuzzleModel& m = puzzle();
    mini_->setCellSize(mini_->cellSize() + delta, m.width, m.height);
    chrome::PlaceInWorkArea(mini_, mini_->x(), mini_->y(), mini_->width(), mini_->height());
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
        placeToolbox();
        toolbox_->show();
    }
    window_.SetMenuEnabled();
    toolbox_->refresh();
}

void Companions::closeToolbox()
{
    if (toolbox_)
        toolbox_->hide();
}

void Companions::placeToolbox()
{
    const QPoint at = placeOf(WindowPosition::MenuTool, companions::toolboxDefaultPlace(playFrame(window_), chrome::workArea()));
    chrome::PlaceInWorkArea(toolbox_, at.x(), at.y(), companions::kToolboxSize.width(), companions::kToolboxSize.height());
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
    rowClues_->show();
    columnClues_->show();
    if (guideCell_)
        showClueWindowClues(guideCell_->x(), guideCell_->y());
}

void Companions::placeClueWindows()
{
    if (!rowClues_ || !columnClues_)
        return;
    const QRect play = playFrame(window_);
    const QSize rowSize = rowClues_->size();
    const QSize columnSize = columnClues_->size();
    // Stored places are used as stored, moved only as far as needed into the work area: a value
    // off the screen would hide the window where it cannot be dragged back.
    const QRect work = chrome::workArea();
    // So are the default places: beside a play window at the top of the screen they would lie
    // above it.
    const auto inside = [&work](QPoint at, QSize size) { return chrome::placeInWorkArea(QRect(at, size), work).topLeft(); };
    const QPoint row = settings().readWindowPositionInside(WindowPosition::RowClueWindow, rowSize, work)
                           .value_or(inside(companions::rowClueDefaultPlace(play, rowSize, columnSize), rowSize));
    const QPoint column = settings().readWindowPositionInside(WindowPosition::ColumnClueWindow, columnSize, work)
                              .value_or(inside(companions::columnClueDefaultPlace(play, rowSize, columnSize), columnSize));
    rowClues_->move(row);
    columnClues_->move(column);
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
        if (mini_ && companions::miniCanGrow(mini_->cellSize()))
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
