// The colour and font dialogs the engine's SelectColor and cFontSelect show, implemented with
// Qt's own dialogs and registered with the engine at start-up.
#pragma once

#include "zemcore.h"

#include <QColor>
#include <QFont>

namespace zem {

// Registers both dialogs with the engine (ZemSetDialogProviders).
void registerDialogProviders();

// Conversions between the engine's values and Qt's, shared by the dialogs and their tests.
QColor colourFromColorRef(uint32_t colorRef);          // 0x00BBGGRR -> QColor
uint32_t colorRefFromColour(const QColor& colour);     // QColor -> 0x00BBGGRR
QFont fontFromDescription(const ZemFontDescription& description); // empty face: the application font
ZemFontDescription descriptionFromFont(const QFont& font);        // face cut to fit, UTF-8
uint16_t fontTypeBits(const QFont& font, bool forPrinter);        // ZEM_FONTTYPE_* bits

// The providers themselves (what registerDialogProviders hands to the engine).
int32_t showColourDialog(void* owner, uint32_t* colour, uint32_t* customColours);
int32_t showFontDialog(void* owner, ZemDC* printer, ZemFontDescription* font, uint16_t* fontType);

} // namespace zem
