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


/* ---------------------------------------------------------------------------
 * Completion effects
 * ------------------------------------------------------------------------- */


/* ---------------------------------------------------------------------------
 * Editor drawing support
 * ------------------------------------------------------------------------- */


/* ---------------------------------------------------------------------------
 * Line solver
 * ------------------------------------------------------------------------- */


/* ---------------------------------------------------------------------------
 * Program hooks (callbacks the program registers)
 * ------------------------------------------------------------------------- */


#ifdef __cplusplus
}
#endif

#endif /* ZEMCORE_H */
