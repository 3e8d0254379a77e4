// The engine as the program binds it before any window draws: loaded, with the generated
// tile, glyph and large-glyph pictures of theme 0 and the standard dotted pen.
#pragma once

#include "play/engine_pictures.h"
#include "zemcore.h"

namespace zem::test {

inline void BindEngineForWindows()
{
    DllInit();
    EnginePictures::instance().load();
    EnginePictures::instance().bindToEngine(0); // tiles (both sheets) and the large glyphs
    SetDotPen(12632256); // "2:標準"
}

} // namespace zem::test
