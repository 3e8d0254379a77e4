// Whether the user's mouse is set up left-handed: the primary button is the physical right one.
#pragma once

#include <cstdint>

namespace zem::chrome {

// For an X server's pointer mapping (logical button of each physical button, first button
// first): true when the first and third buttons are exchanged ("3 2 1").
bool pointerMapSwapped(const uint8_t* map, int length);

// The X server's pointer mapping where the program runs on X11 (xcb); false elsewhere, where
// the buttons keep their usual order.
bool pointerButtonsSwapped();

} // namespace zem::chrome
