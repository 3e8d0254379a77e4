// The one PlayServices the play window is given: each group of moments (sound, mascot,
// companion windows, completion effects) is forwarded to the subsystem that serves it. A
// subsystem implements PlayServices for its own group only and is registered here by the
// application; a group nobody serves does nothing.
#pragma once

#include "play/play_services.h"

namespace zem {

class ProgramServices final : public PlayServices {
public:
    void setSound(PlayServices* part) { sound_ = part ? part : &none_; }
    void setMascot(PlayServices* part) { mascot_ = part ? part : &none_; }
    void setCompanions(PlayServices* part) { companions_ = part ? part : &none_; }
    void setEffects(PlayServices* part) { effects_ = part ? part : &none_; }

    void playStartSound() override { sound_->playStartSound(); }

    void mascotActivity() override { mascot_->mascotActivity(); }
    void mascotIdle() override { mascot_->mascotIdle(); }
    void showMascot(bool show) override { mascot_->showMascot(show); }
    void mascotIdleCheck() override { mascot_->mascotIdleCheck(); }
    void mascotMinute() override { mascot_->mascotMinute(); }
    void mascotCompleted() override { mascot_->mascotCompleted(); }
    bool mascotOpen() const override { return mascot_->mascotOpen(); }

    void openCompanionsForPlay() override
    {
        companions_->openCompanionsForPlay();
        mascot_->companionsPlaced();
    }
    void closeCompanions() override { companions_->closeCompanions(); }
    void hideCompanions() override { companions_->hideCompanions(); }
    void companionsToDefaultPlaces() override
    {
        companions_->companionsToDefaultPlaces();
        mascot_->companionsPlaced();
    }
    // The mascot first: where it stands over the toolbox (above a narrow play window) the
    // toolbox's buttons stay within reach.
    void raiseCompanions() override
    {
        mascot_->raiseCompanions();
        companions_->raiseCompanions();
    }
    bool clueWindowsOpen() const override { return companions_->clueWindowsOpen(); }
    bool miniViewOpen() const override { return companions_->miniViewOpen(); }
    bool toolboxOpen() const override { return companions_->toolboxOpen(); }
    void paintMiniView() override { companions_->paintMiniView(); }
    ZemDC* miniViewSurface() override { return companions_->miniViewSurface(); }
    int miniCellSize() const override { return companions_->miniCellSize(); }
    void miniBlock(int column, int row, bool black) override { companions_->miniBlock(column, row, black); }
    void miniViewDrawn() override { companions_->miniViewDrawn(); }
    void closeClueWindows() override { companions_->closeClueWindows(); }
    void toolboxSaveLook(bool enabled) override { companions_->toolboxSaveLook(enabled); }
    void showClueWindowClues(int column, int row) override { companions_->showClueWindowClues(column, row); }
    void clearClueWindowClues() override { companions_->clearClueWindowClues(); }
    // The mascot's on/off entry goes to the mascot, the other companion commands to the windows.
    bool companionCommand(int index) override
    {
        if (mascot_->companionCommand(index))
            return true;
        const bool served = companions_->companionCommand(index);
        mascot_->companionsPlaced();
        return served;
    }

    void completionEffects() override { effects_->completionEffects(); }

private:
    PlayServices none_;
    PlayServices* sound_ = &none_;
    PlayServices* mascot_ = &none_;
    PlayServices* companions_ = &none_;
    PlayServices* effects_ = &none_;
};

} // namespace zem
