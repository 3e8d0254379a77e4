// The play window's companion windows — mini view, toolbox and the two clue windows — and the
// play window's moments that concern them: opening by their settings, closing, hiding while
// minimised or rolled up, default places, live blocks, clue highlights and their commands.
#pragma once

#include "companions/clue_window.h"
#include "companions/companion_places.h"
#include "companions/grid_clearance.h"
#include "companions/mini_view.h"
#include "companions/toolbox.h"
#include "play/play_services.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zem {

class PlayWindow;
struct WindowPositionKeys;

// The play window's working parts on the screen now (the companions stay clear of them).
companions::PlayWindowParts playWindowPartsOnScreen(const PlayWindow& window);

class Companions : public QObject, public PlayServices {
    Q_OBJECT
public:
    explicit Companions(PlayWindow& window);
    ~Companions() override;

    // The play window's moments.
    void openCompanionsForPlay() override;
    void closeCompanions() override;
    void hideCompanions() override;
    void companionsToDefaultPlaces() override;
    void raiseCompanions() override;
    // Where the shown companions are (the mascot stays clear of them).
    std::vector<QRect> openAreas() const;
    bool clueWindowsOpen() const override;
    bool miniViewOpen() const override;
    bool toolboxOpen() const override;
    void paintMiniView() override;
    ZemDC* miniViewSurface() override;
    int miniCellSize() const override;
    void miniBlock(int column, int row, bool black) override;
    void miniViewDrawn() override;
    void closeClueWindows() override;
    void toolboxSaveLook(bool enabled) override;
    void showClueWindowClues(int column, int row) override;
    void clearClueWindowClues() override;
    bool companionCommand(int index) override;

    // Another window beside the play window (the mascot's) that leaves the grid clear as the
    // companions do; null while it does not exist.
    void alsoClearOfGrid(std::function<QWidget*()> window) { extraWindow_ = std::move(window); }
    companions::GridClearance& gridClearance() { return *clearance_; }

    // The windows, while they exist (tests and screenshots look at them).
    MiniView* miniView() const { return mini_; }
    Toolbox* toolbox() const { return toolbox_; }
    ClueWindow* rowClueWindow() const { return rowClues_; }
    ClueWindow* columnClueWindow() const { return columnClues_; }

private:
    void openMiniView();
    void closeMiniView();
    void openToolbox();
    void closeToolbox();
    void applyClueWindowRule();
    void openClueWindows();
    void placeClueWindows();
    // The shown companions in the order they are placed: toolbox, mini view, clue windows.
    std::vector<QWidget*> shown() const;
    const WindowPositionKeys& keysOf(const QWidget* w) const;
    QPoint defaultPlace(const QWidget* w) const;
    bool hasStoredPlace(const QWidget* w) const;
    // Puts a companion where the player put it, else by the placement rules clear of `others`.
    void place(QWidget* w, const std::vector<QRect>& others);
    void placeOne(QWidget* w);                      // clear of the other shown companions
    void placeAll(const std::vector<QWidget*>& which); // in order, each clear of those before
    // The play window moved, changed size or zoomed: companions at their default places follow it.
    void followPlayWindow();
    void resizeMini(int delta);
    // "BMPで書き出し": the mini view's picture as a 16-colour BMP file.
    void exportMiniView();
    void toggle(int index);
    void onToolboxButton(int button);

    PlayWindow& window_;
    QPointer<MiniView> mini_;
    QPointer<Toolbox> toolbox_;
    QPointer<ClueWindow> rowClues_;
    QPointer<ClueWindow> columnClues_;
    bool clueWindowsOpen_ = false;
    bool saveLookDisabled_ = false;
    std::optional<QPoint> guideCell_; // the cell whose clues the clue windows show
    QRect placedFor_;                  // the play window the companions were last placed beside
    int placedForCellSize_ = 0;        // and its cell size then (a zoom moves its grid and clues)
    std::function<QWidget*()> extraWindow_;
    std::unique_ptr<companions::GridClearance> clearance_;
};

} // namespace zem
