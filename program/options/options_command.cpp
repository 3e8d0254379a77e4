#include "options/options_command.h"

#include "chrome/placement.h"
#include "chrome/skin.h"
#include "options/options_dialog.h"
#include "play/engine_pictures.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "records/modal_run.h"

#include "zemcore.h"

namespace zem {

namespace {

// The options' effects on the engine, the skin, the sound and the play window.
class ProgramOptionsEffects final : public OptionsEffects {
public:
    explicit ProgramOptionsEffects(const OptionsHost& host) : host_(host) {}

    void setDotPen(int32_t colour) override { SetDotPen(colour); }
    void setTileRow(int row) override { Set_hDC_Masu(EnginePictures::instance().tileSheet(), row); }
    void loadTheme(int skinIndex) override
    {
        // Every skinned window (this dialog, the play window, toolbox, mini view) reskins on
        // the skin's change signal; the play area is drawn again on white.
        chrome::Skin::instance().select(skinIndex);
        repaintPlayArea();
    }
    void repaintPlayArea() override
    {
        if (host_.repaintPlayArea)
            host_.repaintPlayArea();
    }
    void setCrossBeam(bool on) override
    {
        if (host_.setCrossBeam)
            host_.setCrossBeam(on);
        else
            Set_gMove(on ? -1 : 0);
    }
    void clearPlayArea() override { repaintPlayArea(); }
    void recheckAllLines() override
    {
        if (host_.recheckAllLines)
            host_.recheckAllLines();
    }
    void startPhaseMusic() override { PhaseSound(host_.soundPhase ? host_.soundPhase() : 1); }
    void stopAllSound() override { StopAllSound(); }

private:
    const OptionsHost& host_;
};

} // namespace

void RunOptionsCommand(QWidget* owner, const OptionsHost& host)
{
    // The clock's display stops while the dialog is open; the elapsed time, measured from the
    // start tick, still counts the time spent here.
    const bool clockWasRunning = host.clockRunning && host.clockRunning();
    if (clockWasRunning && host.setClockRunning)
        host.setClockRunning(false);

    ProgramOptionsEffects effects(host);
    OptionsSession session(settings(), effects);
    {
        OptionsDialog dialog(session, owner ? owner : chrome::dialogOwner());
        RunModal(&dialog);
    }
    session.finish();
    settings().sync();

    if (clockWasRunning && host.setClockRunning)
        host.setClockRunning(true);
}

} // namespace zem
