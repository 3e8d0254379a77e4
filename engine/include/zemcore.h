/* zemcore.h - every export of the Zemlitta engine (libzemcore32.so).
 *
 * Conventions shared by every export:
 *  - values are int32_t; truth values are -1 (true) and 0 (false);
 *  - arrays are passed as the address of their first element and must stay
 *    valid and unmoved until they are bound again; the engine validates nothing;
 *  - colours are Windows-style 0x00BBGGRR values (red in the low byte);
 *  - a device context is a ZemDC*: a 32-bit-per-pixel surface owned by the caller.
 */
#ifndef ZEMCORE_H
#define ZEMCORE_H

#include <stdint.h>

#if defined(ZEMCORE_BUILD)
#define ZEMAPI __attribute__((visibility("default")))
#else
#define ZEMAPI
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A drawing surface: pixels are 0xAARRGGBB (QImage::Format_RGB32 layout),
 * row y starts at pixels + y * stride. 0 <= x < width, 0 <= y < height. */
typedef struct ZemDC {
    uint32_t* pixels;
    int32_t width;
    int32_t height;
    int32_t stride; /* in pixels, >= width */
} ZemDC;

/* ---------------------------------------------------------------------------
 * Initialisation and diagnostics
 * ------------------------------------------------------------------------- */

/* Creates the scratch bitmap, marks the dotted pen absent, fills the custom colours. */
ZEMAPI void DllInit(void);
/* Releases what DllInit created. */
ZEMAPI void DllRelease(void);
/* Returns value when non-zero, else a millisecond tick count. */
ZEMAPI int32_t TestDll(int32_t value);
/* Returns 23. */
ZEMAPI int32_t Test2Dll(void);


/* ---------------------------------------------------------------------------
 * Binding
 * ------------------------------------------------------------------------- */


/* ---------------------------------------------------------------------------
 * Grid and clue rendering
 * ------------------------------------------------------------------------- */


/* ---------------------------------------------------------------------------
 * Play input and undo history
 * ------------------------------------------------------------------------- */

/* Empties the undo history: nothing to undo, nothing to redo. */
ZEMAPI void HandInit(void);
/* Applies one cell request at drawing unit (x, y), clue areas included, so the cell is
 * (x - RowClueDepth, y - ColumnClueDepth). mode: 1 black, 2 white, 3 undetermined.
 * Changes CellGrid, draws the cell (again highlighted with CrossBeam) and records the change.
 * Returns 1 when the cell changed, 0 when the request was outside the grid or changed nothing. */
ZEMAPI int32_t HandMouseMove(int32_t mode, int32_t x, int32_t y);
/* Undoes the newest recorded change. miniView (may be NULL) gets the cell's square of side
 * pixelsPerCell at (7 + column * s, 23 + row * s). On entry *column / *row hold the CrossBeam
 * cell (-1 when none); on return the cell that changed.
 * Returns -1 when nothing could be undone, 10 when that was the last change, else 0. */
ZEMAPI int32_t HandUnDo(ZemDC* miniView, int32_t pixelsPerCell, int32_t* column, int32_t* row);
/* Redoes the next undone change; arguments and results as HandUnDo (10: nothing more to redo). */
ZEMAPI int32_t HandToTo(ZemDC* miniView, int32_t pixelsPerCell, int32_t* column, int32_t* row);
/* Copies the width * height cells of CellGrid into snapshot, row-major. Draws nothing. */
ZEMAPI void StokChe(int16_t* snapshot);
/* Copies width * height cells from snapshot back into CellGrid. Draws nothing. */
ZEMAPI void CheMoto(const int16_t* snapshot);
/* Inverts the (CellSize - 1) square at pixel (x * CellSize + 1, y * CellSize + 1) of DrawTarget,
 * ignoring DrawOffset and the clue areas. */
ZEMAPI void PutCheck(int32_t x, int32_t y);

/* ---------------------------------------------------------------------------
 * Completion effects
 * ------------------------------------------------------------------------- */


/* ---------------------------------------------------------------------------
 * Editor drawing support
 * ------------------------------------------------------------------------- */

/* Drawing-editor layout: cell (c, r) at DrawOffset + (c * CellSize + 1, r * CellSize + 1);
 * the bound cell array is the editor's 104 x 104 MonoGrid (row stride 104) unless noted. */

/* Repaints the drawing editor's picture: black tile for -1, cross tile for every other value,
 * then a solid black line every fifth cell. */
ZEMAPI void MouseReDraw(void);
/* The same layout for a verification run: ShadowGrid while *QuietFlag is -1, else CellGrid,
 * row stride width; only -1 (black tile) and 1 (cross tile) are drawn. */
ZEMAPI void NormalReDraw(void);
/* Inverts all 104 x 104 cells: non-zero becomes 0, zero becomes -1. Draws nothing. */
ZEMAPI void cRev(void);
/* One clue glyph of the clue-entry editor at area cell (x, y) (clue areas included),
 * from the plain quadrant or, when highlight is non-zero, the highlighted one. */
ZEMAPI void cLoadBitmapVB(int32_t x, int32_t y, int32_t value, int32_t highlight);
/* The same glyph copy from glyphs into target at (x * CellSize - inset + 1, y * CellSize - inset + 1). */
ZEMAPI void cLoadBitmapVBPreview(ZemDC* target, ZemDC* glyphs, int32_t x, int32_t y, int32_t value,
                                 int32_t highlight, int32_t inset);
/* Picture-import threshold over width x height pixels: target pixel white when the test holds,
 * black otherwise. channel 0: r + g + b >= 3 * threshold - 1; 1 red, 2 green, 3 blue:
 * channel >= threshold - 1; any other channel writes nothing. */
ZEMAPI void cPreView(ZemDC* target, ZemDC* source, int32_t channel, int32_t threshold, int32_t width,
                     int32_t height);
/* MonoGrid cell (c, r) of the bound width x height becomes -1 where source pixel (c, r) is exactly
 * black, 0 elsewhere (a pixel outside the source counts as white). Draws nothing. */
ZEMAPI void cTransBmp(ZemDC* source);
/* Standard colour dialog starting at *colour (0x00BBGGRR), offering CustomColours.
 * OK: writes the colour back and returns 1; cancel (or no dialog provider): 0.
 * owner is the program's window, handed on to the dialog provider. */
ZEMAPI int32_t SelectColor(void* owner, int32_t* colour);
/* Standard font dialog of scalable fonts, starting from the last choice. OK: copies the face name
 * (UTF-8, NUL-terminated, at most ZEM_FACE_NAME_SIZE bytes including the NUL) into faceName,
 * the font-type bits into *fontType and returns the point size in tenths; cancel: 0. */
ZEMAPI int32_t cFontSelect(void* owner, ZemDC* printer, char* faceName, uint16_t* fontType);

/* ---------------------------------------------------------------------------
 * Line solver
 * ------------------------------------------------------------------------- */


/* ---------------------------------------------------------------------------
 * Program hooks (callbacks the program registers)
 * ------------------------------------------------------------------------- */

/* Size of a face-name buffer, NUL included (as the Windows LOGFONT face name). */
#define ZEM_FACE_NAME_SIZE 32

/* Font-type bits written by cFontSelect. */
#define ZEM_FONTTYPE_BOLD 0x0100
#define ZEM_FONTTYPE_ITALIC 0x0200
#define ZEM_FONTTYPE_REGULAR 0x0400
#define ZEM_FONTTYPE_SCREEN 0x2000
#define ZEM_FONTTYPE_PRINTER 0x4000

/* A font as the font dialog starts from and returns it. An empty faceName means no choice yet. */
typedef struct ZemFontDescription {
    char faceName[ZEM_FACE_NAME_SIZE]; /* UTF-8, NUL-terminated */
    int32_t pointSizeTenths;           /* point size in tenths of a point */
    int32_t weight;                    /* 100 ... 900, 400 regular, 700 bold */
    int32_t italic;                    /* -1 / 0 */
    int32_t underline;                 /* -1 / 0 */
    int32_t strikeOut;                 /* -1 / 0 */
} ZemFontDescription;

/* Shows a colour dialog starting at *colour (0x00BBGGRR) with the 16 custom colours
 * (0x00BBGGRR). Writes the user's custom colours back into customColours whatever the outcome;
 * on OK writes the chosen colour and returns 1, on cancel returns 0. */
typedef int32_t (*ZemColourDialogProvider)(void* owner, uint32_t* colour, uint32_t* customColours);
/* Shows a font dialog of scalable fonts starting from *font (printer may be NULL). On OK fills
 * *font and *fontType (ZEM_FONTTYPE_* bits) and returns 1; on cancel returns 0. */
typedef int32_t (*ZemFontDialogProvider)(void* owner, ZemDC* printer, ZemFontDescription* font,
                                         uint16_t* fontType);
/* Registers the program's colour and font dialogs; NULL removes one (its export then reports cancel). */
ZEMAPI void ZemSetDialogProviders(ZemColourDialogProvider colour, ZemFontDialogProvider font);

#ifdef __cplusplus
}
#endif

#endif /* ZEMCORE_H */
