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

/* The solver works on the bound cell array, clues, LineFlags and the three flags
 * (QuietFlag, ChangedFlag, ContradictionFlag). Cells: -1 black, 1 white, 0 undetermined.
 * LineFlags: 0 open, -1 complete (the solver only sets -1; the caller clears them).
 * A contradiction sets ContradictionFlag to -1 and the running call returns; the
 * caller clears ChangedFlag and ContradictionFlag before each pass or trial. */

/* Determines cell (x = column, y = row) as value (-1 black, 1 white). Outside the
 * grid, or a value opposite to the cell's: contradiction. A newly determined cell
 * sets ChangedFlag and, unless QuietFlag is -1, is drawn on DrawTarget. */
ZEMAPI void PutBlock(int32_t x, int32_t y, int32_t value);
/* Rows and columns whose first clue slot is 0 become all white and complete. */
ZEMAPI void ZeroInit(void);
/* Snapshot: cell array -> ShadowGrid, row flags -> rowFlagCopy (height entries),
 * column flags -> columnFlagCopy (width entries). */
ZEMAPI void StokStok(int16_t* rowFlags, int16_t* rowFlagCopy,
                     int16_t* columnFlags, int16_t* columnFlagCopy);
/* Ends a trial: unless ContradictionFlag is set, marks[i] becomes 1 where it was
 * non-zero or cell i is black, else 0 (marks has width*height entries); then, in
 * any case, ShadowGrid goes back into the cell array and the flag copies into the
 * LineFlags. Draws nothing. */
ZEMAPI void MotoMoto(int16_t* marks, int16_t* rowFlags, int16_t* rowFlagCopy,
                     int16_t* columnFlags, int16_t* columnFlagCopy);
/* Highlights (on != 0: XOR with the scratch bitmap's green square) or blanks
 * (on == 0: white) cell (x, y) on DrawTarget; offsetFlag 1 places cells after
 * the clue areas, 0 at the drawing origin. */
ZEMAPI void cHairi(int32_t x, int32_t y, int32_t offsetFlag, int32_t on);
/* Checks the determined ends of every open line against its clues in order. */
ZEMAPI void cShoukyoCheckReturn(void);
/* After a trial made (x, y) black: completes that cell's run in its row and in its
 * column where one end of the line is fully determined (written directly, not drawn). */
ZEMAPI void S_Hashi(int32_t x, int32_t y);

/* The eight line techniques. Each sweeps every open row from the top, then every
 * open column from the left, and writes its deductions through PutBlock. The
 * caller runs them in this order in passes until a pass changes nothing. */
ZEMAPI void MoreHalf(void);      /* overlap of leftmost and rightmost packings */
ZEMAPI void cYousoSu(void);      /* one black group per remaining clue */
ZEMAPI void cHashiKara(void);    /* the group nearest to each end of the open segment */
ZEMAPI void cTwoYou(void);       /* first two and last two remaining clues */
ZEMAPI void cMaxElement(void);   /* runs at the longest length their clues allow */
ZEMAPI void cMinElement(void);   /* runs that must grow to their shortest clue */
ZEMAPI void cNoMid(void);        /* white gaps too short for any candidate clue */
ZEMAPI void cMoreMoreHalf(void); /* split a line at a run whose clue is known */


/* ---------------------------------------------------------------------------
 * Program hooks (callbacks the program registers)
 * ------------------------------------------------------------------------- */


#ifdef __cplusplus
}
#endif

#endif /* ZEMCORE_H */
