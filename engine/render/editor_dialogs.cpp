// The colour and font dialog exports. The engine has no windows of its own: it keeps the
// custom colours and the last font choice, and the program's registered providers show the
// actual dialogs.
#include "core/state.h"

#include <cstring>

namespace {

ZemColourDialogProvider g_colourProvider = nullptr;
ZemFontDialogProvider g_fontProvider = nullptr;
ZemFontDescription g_lastFont{}; // empty until the first confirmed choice

// Copies a NUL-terminated UTF-8 name into a buffer of ZEM_FACE_NAME_SIZE bytes, cutting it
// at a character boundary when it is too long.
void copyFaceName(char* out, const char* in)
{
    size_t n = ::strnlen(in, ZEM_FACE_NAME_SIZE);
    if (n >= ZEM_FACE_NAME_SIZE) {
        n = ZEM_FACE_NAME_SIZE - 1;
        while (n > 0 && (static_cast<unsigned char>(in[n]) & 0xC0u) == 0x80u)
            --n; // in[n] continues a character: cut before that character
    }
    std::memcpy(out, in, n);
    out[n] = '\0';
}

} // namespace

extern "C" {

ZEMAPI void ZemSetDialogProviders(ZemColourDialogProvider colour, ZemFontDialogProvider font)
{
    g_colourProvider = colour;
    g_fontProvider = font;
}

ZEMAPI int32_t SelectColor(void* owner, int32_t* colour)
{
    if (g_colourProvider == nullptr || colour == nullptr)
        return 0;
    uint32_t chosen = static_cast<uint32_t>(*colour) & 0x00FFFFFFu;
    // The provider edits the custom colours in place, so the user's changes stay even on cancel.
    if (g_colourProvider(owner, &chosen, zem::owned().customColours) == 0)
        return 0;
    *colour = static_cast<int32_t>(chosen & 0x00FFFFFFu);
    return 1;
}

ZEMAPI int32_t cFontSelect(void* owner, ZemDC* printer, char* faceName, uint16_t* fontType)
{
    if (g_fontProvider == nullptr)
        return 0;
    ZemFontDescription font = g_lastFont;
    uint16_t type = 0;
    if (g_fontProvider(owner, printer, &font, &type) == 0)
        return 0;
    char name[ZEM_FACE_NAME_SIZE];
    copyFaceName(name, font.faceName); // a provider may fill all 32 bytes without a NUL
    std::memcpy(font.faceName, name, sizeof name);
    g_lastFont = font;
    if (faceName != nullptr)
        copyFaceName(faceName, font.faceName);
    if (fontType != nullptr)
        *fontType = type;
    return font.pointSizeTenths;
}

} // extern "C"
