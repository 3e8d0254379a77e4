// Test helper: options effects that do nothing, for tests that open the options dialog only for
// its texts and the settings it stores.
#pragma once

#include "options/options_rules.h"

namespace zem::test {

class NoOptionsEffects : public OptionsEffects {
public:
    void setDotPen(int32_t) override {}
    void setTileRow(int) override {}
    void loadTheme(int) override {}
    void repaintPlayArea() override {}
    void setCrossBeam(bool) override {}
    void clearPlayArea() override {}
    void recheckAllLines() override {}
    void startPhaseMusic() override {}
    void stopAllSound() override {}
};

} // namespace zem::test
