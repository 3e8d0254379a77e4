#include "core/state.h"

extern "C" {

// Builds the 80 x 20 scratch bitmap: a bright green 19 x 19 square at the top-left on white.
ZEMAPI void DllInit(void)
{
    auto& own = zem::owned();
    own.scratchPixels.assign(static_cast<size_t>(own.kScratchWidth) * own.kScratchHeight, 0xFFFFFFFFu);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x)
            own.scratchPixels[static_cast<size_t>(y) * own.kScratchWidth + x] = 0xFF00FF00u;
    own.scratch = ZemDC{own.scratchPixels.data(), own.kScratchWidth, own.kScratchHeight, own.kScratchWidth};
    own.dotPenExists = false;
    for (int i = 0; i < 16; ++i) {
        const uint32_t g = static_cast<uint32_t>(16 * i);
        own.customColours[i] = g | (g << 8) | (g << 16);
    }
}

ZEMAPI void DllRelease(void)
{
    auto& own = zem::owned();
    own.dotPenExists = false;
    own.scratch = ZemDC{};
    own.scratchPixels.clear();
    own.scratchPixels.shrink_to_fit();
}

}

namespace zem {

constinit EngineBinding gBinding;

EngineOwned& owned()
{
    static EngineOwned o;
    return o;
}

} // namespace zem
