// The complete line pass: for one line, which values each undetermined cell can take in some
// arrangement of the clues that fits the determined cells. Two tables answer it in
// O(length x clues): fits[j][i], whether cells [0, i) can hold exactly the first j clues, and
// rest[j][i], whether cells [i, n) can hold exactly clues j ... k-1. A cell can be white when some
// j has both sides on either side of it; it can be black when some clue can sit over it with
// both sides fitting. For a segment of up to 126 cells each table row is one word; one of more
// than 62 cells whose clues leave little slack takes words of each clue's starts instead
// (slack_words.h). The
// tables live in work arrays sized in reserveWork: no allocation here.
#include "solver/line.h"
#include "solver/line_state.h"
#include "solver/line_words.h"
#include "solver/settled_lines.h"
#include "solver/slack_words.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace zem::solver {
namespace {

std::vector<uint8_t> gFits;
std::vector<uint8_t> gRest;
std::vector<int8_t> gCells;    // the line with a white cell before and after it
std::vector<int32_t> gOpenRun; // non-white cells directly before cell i
std::vector<int32_t> gCover;   // black placements starting minus ending at each cell
std::vector<int32_t> gBefore;  // least length that holds the first j clues
std::vector<int32_t> gAfter;   // least length that holds clues j ... k-1
int32_t gStride = 0;           // row length of the two tables (with a slot before and after)
// The table rows of a short segment, one word each (two tables).
std::vector<uint64_t> gWordRows;
std::vector<unsigned __int128> gWideWordRows;
// The same for segments of up to kLongestWordLine cells, in words of several limbs.
constexpr int32_t kMostLimbs = 16;
constexpr int32_t kLongestWordLine = 64 * kMostLimbs - 2;
constexpr int32_t kLongestForcedWord = 62; // cLineForcedWord: positions 0 ... n + 1 in 64 bits
constexpr int32_t kLongestNarrowLine = 62;  // lines that take 64-bit words throughout
std::vector<Limbs<4>> gLimbRows4;
std::vector<Limbs<8>> gLimbRows8;
std::vector<Limbs<10>> gLimbRows10; // 512-cell lines, a common large size, fit here
std::vector<Limbs<kMostLimbs>> gLimbRows16;
// A long segment of little slack as bits (slack_words.h), what its arrangements allow, and the
// words per clue.
std::vector<uint64_t> gSlackNotBlack, gSlackWhite, gSlackCanBlack, gSlackCanWhite, gSlackWork;

template <class Word>
Word* limbRows()
{
    if constexpr (std::is_same_v<Word, Limbs<4>>)
        return gLimbRows4.data();
    else if constexpr (std::is_same_v<Word, Limbs<8>>)
        return gLimbRows8.data();
    else if constexpr (std::is_same_v<Word, Limbs<10>>)
        return gLimbRows10.data();
    else
        return gLimbRows16.data();
}

bool gByteTablesOnly = false;

// While a line is only looked at (lineHasNothingForced), nothing is written or raised: the first
// cell the tables would decide, or a line that does not fit, ends the look as "something found".
bool gLooking = false;
bool gLookFound = false;
bool gLookNoFit = false; // what the look found is that no arrangement fits

// What the last look at each line found, with the line's state stamp then; for a line of up to
// 126 cells also its black and white cells then and the cells found forced. A later state of the
// line that differs only by forced cells set to their forced values has the same arrangements, so
// its look follows without the tables: the forced cells not yet set (the techniques write only
// forced cells, so their writes keep this true; a crossing line's write of another cell does not).
struct KeptLook {
    uint64_t stateStamp = 0; // 0: nothing kept
    Look look = Look::NotLooked;
    bool masks = false; // the four masks below hold
    unsigned __int128 black = 0, white = 0;             // the line's cells (bit i = cell i)
    unsigned __int128 forcedBlack = 0, forcedWhite = 0; // cells forced and still open
};
std::vector<KeptLook> gKeptLooks;
uint32_t gKeptGeneration = ~0u; // the binding the kept looks belong to
const int16_t* gKeptGrid = nullptr;
KeptLook gLastLook; // what the look under way saw (masks set when it got to the word tables)
bool gLooksKept = false; // some look was kept (runs without the techniques never look)

// While a line's forced cells are only collected (cLineForced), they go to gCollected (indexed by
// line cell) instead of the grid; no flag is set and nothing is raised.
int16_t* gCollected = nullptr;
bool gCollectNoFit = false;

// No arrangement fits the line: a contradiction, or what a look has found.
bool noFit()
{
    if (gCollected) {
        gCollectNoFit = true;
        return false;
    }
    if (gLooking) {
        gLookFound = true;
        gLookNoFit = true;
    } else
        raiseContradiction();
    return false;
}

// A fully determined line whose runs are its clues becomes complete; to a look it is a line with
// something left to do (its flag is still to be set).
bool markDetermined(const Line& ln)
{
    if (gCollected)
        return true;
    if (gLooking) {
        gLookFound = true;
        return false;
    }
    ln.markComplete();
    return true;
}

// Writes what the arrangements that fit say of open cell `at`: black or white when only one of
// them can be; left open (noted in `open`) when both can. False on a contradiction.
bool writeCell(const Line& ln, int32_t at, bool canBlack, bool canWhite, bool& open)
{
    if (gCollected) {
        if (canBlack != canWhite)
            gCollected[at] = canBlack ? -1 : 1;
        else if (!canWhite)
            return noFit();
        else
            open = true;
        return true;
    }
    if (gLooking) {
        open = true;
        gLookFound = !(canBlack && canWhite);
        return !gLookFound;
    }
    if (canBlack && !canWhite)
        ln.put(at, -1);
    else if (canWhite && !canBlack)
        ln.put(at, 1);
    else if (!canWhite)
        raiseContradiction(); // cannot happen while an arrangement fits
    else
        open = true;
    return !contradiction();
}

// The tables for the cells [0, n) of `cell` (line cells from `base` on, with white cells at -1 and
// n) and the k clues from `clue`. Each table row has a slot before cell 0 and after cell n, so
// that the ends need no tests. An entry of a row can be true only inside a window that the
// least lengths of the clues before and after give; outside it the row holds 0, so the work
// per row is the line's slack rather than its length.
bool settleSegment(const Line& ln, const int8_t* cell, int32_t n, int32_t base, const int32_t* clue, int32_t k)
{
    const int32_t W = gStride;
    int32_t* openRun = gOpenRun.data();
    int32_t* before = gBefore.data();
    int32_t* after = gAfter.data();
    before[0] = 0;
    for (int32_t j = 1; j <= k; ++j)
        before[j] = before[j - 1] + clue[j - 1] + (j > 1);
    after[k] = 0;
    for (int32_t j = k - 1; j >= 0; --j)
        after[j] = after[j + 1] + clue[j] + (j < k - 1);
    if (before[k] > n) {
        return noFit();
    }
    openRun[0] = 0;
    for (int32_t i = 0; i < n; ++i)
        openRun[i + 1] = cell[i] == 1 ? 0 : openRun[i] + 1;
    // fits[j][i]: cells [0, i) hold exactly the first j clues; fits[j][-1] stands for fits[j][0].
    // Every entry read lies inside its row's window, except the one just before a fits row's
    // window and the one just after a rest row's: those are cleared, and nothing else of the
    // tables (left as the last line left them) needs clearing.
    uint8_t* fits = gFits.data() + 1;
    {
        const int32_t hi = n - after[0];
        fits[-1] = fits[0] = 1;
        for (int32_t i = 1; i <= hi; ++i)
            fits[i] = fits[i - 1] & uint8_t(cell[i - 1] != -1);
    }
    for (int32_t j = 1; j <= k; ++j) {
        const int32_t c = clue[j - 1];
        uint8_t* row = fits + ptrdiff_t(j) * W;
        const uint8_t* prev = row - W;
        row[before[j] - 1] = 0;
        for (int32_t i = before[j], hi = n - after[j]; i <= hi; ++i) {
            const int32_t s = i - c; // the clue at [s, i), with a white cell (or the start) before it
            row[i] = uint8_t((cell[i - 1] != -1) & row[i - 1]) |
                     uint8_t((openRun[i] >= c) & (cell[s - 1] != -1) & prev[s - 1]);
        }
    }
    if (!fits[ptrdiff_t(k) * W + n]) {
        return noFit();
    }

    // rest[j][i]: cells [i, n) hold exactly clues j ... k-1; rest[j][n + 1] stands for rest[j][n].
    uint8_t* rest = gRest.data() + 1;
    {
        uint8_t* row = rest + ptrdiff_t(k) * W;
        row[n + 1] = row[n] = 1;
        for (int32_t i = n - 1; i >= before[k]; --i)
            row[i] = row[i + 1] & uint8_t(cell[i] != -1);
    }
    for (int32_t j = k - 1; j >= 0; --j) {
        const int32_t c = clue[j];
        uint8_t* row = rest + ptrdiff_t(j) * W;
        const uint8_t* next = row + W;
        row[n - after[j] + 1] = 0;
        for (int32_t i = n - after[j], lo = before[j]; i >= lo; --i) {
            const int32_t e = i + c; // the clue at [i, e), with a white cell (or the end) after it
            row[i] = uint8_t((cell[i] != -1) & row[i + 1]) |
                     uint8_t((openRun[e] >= c) & (cell[e] != -1) & next[e + 1]);
        }
    }

    // Black: every placement of clue j at [s, s + c) with both sides fitting covers its cells.
    int32_t* cover = gCover.data();
    std::fill(cover, cover + n + 1, 0);
    for (int32_t j = 0; j < k; ++j) {
        const int32_t c = clue[j];
        const uint8_t* fit = fits + ptrdiff_t(j) * W;
        const uint8_t* tail = rest + ptrdiff_t(j + 1) * W;
        for (int32_t s = before[j] + (j > 0), last = n - after[j]; s <= last; ++s) {
            const int32_t e = s + c;
            // Without a branch: whether a placement fits follows no pattern the processor can guess.
            const int32_t fitsHere =
                int32_t((openRun[e] >= c) & (cell[s - 1] != -1) & fit[s - 1] & (cell[e] != -1) & tail[e + 1]);
            cover[s] += fitsHere;
            cover[e] -= fitsHere;
        }
    }

    // White: some j has the first j clues before the cell and the others after it. The j that
    // can do so rise with the cell.
    int32_t covered = 0;
    bool open = false;
    int32_t jlo = 0;
    int32_t jhi = 0;
    for (int32_t p = 0; p < n; ++p) {
        covered += cover[p];
        while (jhi < k && before[jhi + 1] <= p)
            ++jhi;
        while (jlo <= k && after[jlo] > n - p - 1)
            ++jlo;
        if (cell[p] != 0)
            continue;
        bool canWhite = false;
        for (int32_t j = jlo; j <= jhi && !canWhite; ++j)
            canWhite = fits[ptrdiff_t(j) * W + p] & rest[ptrdiff_t(j) * W + p + 1];
        if (!writeCell(ln, base + p, covered > 0, canWhite, open))
            return false;
    }
    if (!open && !gLooking && !gCollected)
        ln.markComplete();
    return true;
}

// The same for a segment held in bit words (line_words.h): every table row is one word, and a row
// follows from the one before it in a few word operations.
template <class Word>
struct WordLine {
    Word notBlack = 0; // cells that are not black
    Word white = 0;
};

// Ends at which clue c fits without a white cell: bit i for the clue at [i - c, i).
template <class Word>
inline Word clueEnds(const WordLine<Word>& w, int32_t n, int32_t c)
{
    const Word ends = lowBits<Word>(n + 1) & ~lowBits<Word>(c);
    return w.white == 0 ? ends : ~smeared<Word>(w.white << 1, c) & ends;
}

// rows[j], bit i: cells [0, i) hold exactly the first j clues.
template <class Word>
void wordRows(const WordLine<Word>& w, int32_t n, const int32_t* clue, int32_t step, int32_t k, Word* rows)
{
    const Word all = lowBits<Word>(n + 1);
    const Word pass = w.notBlack << 1;
    rows[0] = carried<Word>(1, pass) & all;
    for (int32_t j = 1; j <= k; ++j) {
        const int32_t c = clue[(j - 1) * step];
        const Word prev = rows[j - 1];
        const Word ends = ((((prev & w.notBlack) << 1) << c) | ((prev & 1) << c)) & clueEnds(w, n, c);
        rows[j] = carried<Word>(ends, pass) & all;
    }
}

// A segment with no cell known needs no tables. With slack s (the cells left over when the
// clues are packed from its start), clue j starting at p_j in that packing covers
// [p_j + s, p_j + c_j) in every arrangement, and a gap is forced white only when s = 0. False
// when the clues do not fit.
template <class Word>
bool emptySegment(int32_t n, const int32_t* clue, int32_t k, Word& canBlack, Word& canWhite)
{
    const Word all = lowBits<Word>(n);
    int32_t need = k - 1;
    for (int32_t j = 0; j < k; ++j)
        need += clue[j];
    const int32_t slack = n - std::max(need, 0);
    if (slack < 0)
        return false;
    Word black = 0;
    for (int32_t j = 0, p = 0; j < k; p += clue[j] + 1, ++j)
        if (clue[j] > slack)
            black |= lowBits<Word>(p + clue[j]) & ~lowBits<Word>(p + slack);
    canBlack = k == 0 ? Word(0) : (slack == 0 ? black : all);
    canWhite = all & ~black;
    return true;
}

// Which values each cell of a segment can take over the arrangements that fit (bit i = cell i):
// false when none fits. `fits` holds 2 (k + 1) words of work space.
template <class Word>
bool segmentChoices(const WordLine<Word>& w, int32_t n, const int32_t* clue, int32_t k, Word* fits, Word& canBlack,
                    Word& canWhite)
{
    canWhite = 0;
    canBlack = 0;
    if (w.white == 0 && w.notBlack == lowBits<Word>(n))
        return emptySegment(n, clue, k, canBlack, canWhite);
    {
        WordLine<Word> r; // its mirror image
        r.notBlack = reversed(w.notBlack, n);
        r.white = reversed(w.white, n);
        Word* mirrored = fits + (k + 1);
        wordRows(w, n, clue, 1, k, fits);
        if (!bitAt(fits[k], n))
            return false;
        // Clues k-1 ... 0 on the mirror image: rest[j][i] (cells [i, n) hold clues j ... k-1) is
        // mirrored[k - j][n - i].
        wordRows(r, n, clue + (k - 1), -1, k, mirrored);

        // One pass from the last clue down: each rest row is reversed once and serves both the
        // white cells of gap j and, shifted by one, the black cells of clue j.
        Word restAfter = 0; // the previous `rest`: bit i is rest[j + 1][i + 1]
        for (int32_t j = k; j >= 0; --j) {
            const Word rest = reversed(mirrored[k - j], n); // bit i: rest[j][i + 1]
            canWhite |= fits[j] & rest;
            if (j < k && clue[j] <= n) {
                const int32_t c = clue[j];
                const Word leftSide = ((fits[j] & w.notBlack) << 1) | Word(j == 0 ? 1 : 0);
                // bit i: rest[j + 1][i], for i up to n
                const Word restNext = (restAfter << 1) | ((mirrored[k - j - 1] >> n) & 1);
                Word rightSide = (restNext >> (c + 1)) & (w.notBlack >> c);
                if (j == k - 1)
                    rightSide |= Word(1) << (n - c);
                const Word starts = leftSide & (clueEnds(w, n, c) >> c) & rightSide & lowBits<Word>(n - c + 1);
                canBlack |= smeared(starts, c);
            }
            restAfter = rest;
        }
    }
    return true;
}

template <class Word>
bool settleSegmentWords(const Line& ln, const WordLine<Word>& w, int32_t n, int32_t base, const int32_t* clue,
                        int32_t k, Word* fits)
{
    Word canWhite, canBlack;
    if (!segmentChoices(w, n, clue, k, fits, canBlack, canWhite))
        return noFit();

    // Only the forced open cells are visited, in cell order.
    const Word openCells = w.notBlack & ~w.white & lowBits<Word>(n);
    if (openCells & ~(canBlack | canWhite)) // cannot happen while an arrangement fits
        return noFit();
    bool open = (openCells & canBlack & canWhite) != 0;
    if (gLooking) {
        const Word forced = openCells & (canBlack ^ canWhite);
        gLookFound = forced != 0;
        if constexpr (sizeof(Word) <= sizeof(Word128)) {
            if (ln.n <= 126) { // the kept masks hold lines of up to 126 cells
                gLastLook.masks = true;
                gLastLook.forcedBlack = static_cast<Word128>(forced & canBlack) << base;
                gLastLook.forcedWhite = static_cast<Word128>(forced & canWhite) << base;
            }
        }
        return !gLookFound;
    }
    for (Word forced = openCells & (canBlack ^ canWhite); forced != 0; forced &= forced - 1) {
        const int32_t p = lowestBit(forced);
        if (!writeCell(ln, base + p, bitAt(canBlack, p), bitAt(canWhite, p), open))
            return false;
    }
    if (!open && !gLooking && !gCollected)
        ln.markComplete();
    return true;
}

// The segment's cells after slackCells laid them out: every forced open cell written.
bool settleSlackSegment(const Line& ln, int32_t n, int32_t base, const int32_t* clue, int32_t k, int32_t slack)
{
    const uint64_t* notBlack = gSlackNotBlack.data();
    const uint64_t* white = gSlackWhite.data();
    const uint64_t* canBlack = gSlackCanBlack.data();
    const uint64_t* canWhite = gSlackCanWhite.data();
    if (!slackSettle(notBlack, white, n, clue, k, slack, gSlackCanBlack.data(), gSlackCanWhite.data(),
                     gSlackWork.data()))
        return noFit();
    bool open = false;
    for (int32_t q = 1, from = 0; from < n; ++q, from += 64) {
        const uint64_t openCells = notBlack[q] & ~white[q] & lowBits<uint64_t>(n - from);
        if (openCells & ~(canBlack[q] | canWhite[q])) // cannot happen while an arrangement fits
            return noFit();
        open = open || (openCells & canBlack[q] & canWhite[q]) != 0;
        for (uint64_t forced = openCells & (canBlack[q] ^ canWhite[q]); forced != 0; forced &= forced - 1) {
            const int32_t p = lowestBit(forced);
            if (!writeCell(ln, base + from + p, bitAt(canBlack[q], p), bitAt(canWhite[q], p), open))
                return false;
        }
    }
    if (!open && !gLooking && !gCollected)
        ln.markComplete();
    return true;
}

// Lays out a segment of m cells for settleSlackSegment from `limb(i)`, its bits i*64 ... i*64 + 63
// (bit = cell, nothing past m), once for the cells that are not black and once for the white ones.
template <class NotBlack, class White>
void slackCells(int32_t m, NotBlack notBlackLimb, White whiteLimb)
{
    uint64_t* notBlack = gSlackNotBlack.data();
    uint64_t* white = gSlackWhite.data();
    notBlack[0] = white[0] = ~uint64_t(0);
    for (int32_t q = 1, from = 0; q < slackLimbs(m); ++q, from += 64) {
        const uint64_t outside = from >= m ? ~uint64_t(0) : ~lowBits<uint64_t>(m - from);
        notBlack[q] = (from < m ? notBlackLimb(q - 1) : 0) | outside;
        white[q] = (from < m ? whiteLimb(q - 1) : 0) | outside;
    }
}

// completeLine for a line that fits a word (up to 126 cells in 128 bits, longer ones in limbs),
// all in bits: the determined ends are trimmed with bit scans (each closed run checked against its
// clue) and the middle goes to the narrowest word tables that hold it.
template <class Word>
bool completeLineBits(const Line& ln, const Word& black, const Word& white)
{
    constexpr int32_t B = kWordBits<Word>;
    const int32_t n = ln.n;
    const int32_t k = ln.lastClue + 1;
    if constexpr (sizeof(Word) <= sizeof(Word128)) {
        if (gLooking) {
            gLastLook.black = Word128(black);
            gLastLook.white = Word128(white);
        }
    }
    const Word all = lowBits<Word>(n);
    const Word unknown = all & ~(black | white);
    auto fail = [] {
        return noFit();
    };
    // The black runs in cells [lo, hi), lowest first or highest first, must be the clues from
    // `clue` on, going up or down by `step`; the index after the last one goes to `clue`.
    auto closedRuns = [&](int32_t lo, int32_t hi, int32_t& clue, int32_t step, int32_t limit) {
        for (int32_t at = step > 0 ? lo : hi - 1;;) {
            int32_t length;
            if (step > 0) {
                const int32_t start = nextBit(black, at, hi, true);
                if (start == hi)
                    return true;
                at = nextBit(black, start, hi, false);
                length = at - start;
            } else {
                const int32_t end = previousBit(black, at, lo, true);
                if (end < lo)
                    return true;
                at = previousBit(black, end, lo, false);
                length = end - at;
            }
            if (clue == limit || ln.clues[clue + (step > 0 ? 0 : -1)] != length)
                return false;
            clue += step;
        }
    };
    if (unknown == 0) { // every cell determined: the runs must be the clues
        int32_t clue = 0;
        if (!closedRuns(0, n, clue, 1, k) || clue != k)
            return fail();
        return markDetermined(ln);
    }
    // The closed runs before the first open cell: those before the last white cell there.
    const int32_t firstOpen = lowestBit(unknown);
    const Word whiteBefore = white & lowBits<Word>(firstOpen);
    const int32_t from = whiteBefore == 0 ? 0 : highestBit(whiteBefore) + 1;
    int32_t first = 0;
    if (!closedRuns(0, from, first, 1, k))
        return fail();
    // The mirror image after the last open cell.
    const int32_t lastOpen = highestBit(unknown);
    const Word whiteAfter = white & all & ~lowBits<Word>(lastOpen + 1);
    const int32_t to = whiteAfter == 0 ? n : lowestBit(whiteAfter);
    int32_t last = k;
    if (!closedRuns(to, n, last, -1, first))
        return fail();
    const int32_t m = to - from;
    const Word middle = lowBits<Word>(m);
    const Word notBlack = ~(black >> from) & middle;
    const Word whiteCells = (white >> from) & middle;
    if (m <= 62) {
        const WordLine<uint64_t> w{low64(notBlack), low64(whiteCells)};
        return settleSegmentWords(ln, w, m, from, ln.clues + first, last - first, gWordRows.data());
    }
    // Past one word, a segment whose clues leave little slack takes one word of starts per clue.
    int32_t need = last - first - 1;
    for (int32_t j = first; j < last; ++j)
        need += ln.clues[j];
    const int32_t slack = m - std::max(need, 0);
    if (!gByteTablesOnly && slack >= 0 && slack <= kMostSlackInWord && last > first) {
        slackCells(m, [&](int32_t i) { return limbAt(notBlack, i); }, [&](int32_t i) { return limbAt(whiteCells, i); });
        return settleSlackSegment(ln, m, from, ln.clues + first, last - first, slack);
    }
    if constexpr (B > 128) {
        if (m > 126) {
            // The byte tables cost the slack per clue, the words their limbs: the words win once
            // the slack passes a few limbs.
            if (!gByteTablesOnly && slack + 1 > 4 * (B / 64)) {
                const WordLine<Word> w{notBlack, whiteCells};
                return settleSegmentWords(ln, w, m, from, ln.clues + first, last - first, limbRows<Word>());
            }
            int8_t* cell = gCells.data() + 1;
            cell[-1] = 1;
            for (int32_t i = 0; i < m; ++i)
                cell[i] = int8_t(ln.cells[from + i]);
            cell[m] = 1;
            return settleSegment(ln, cell, m, from, ln.clues + first, last - first);
        }
    }
    const WordLine<Word128> w{low128(notBlack), low128(whiteCells)};
    return settleSegmentWords(ln, w, m, from, ln.clues + first, last - first, gWideWordRows.data());
}

template <class Word>
bool completeLineWords(const Line& ln)
{
    Word black, white;
    lineBits(ln.cells, ln.n, black, white);
    return completeLineBits(ln, black, white);
}

// Settles one open line: writes every forced cell. False on a contradiction (no arrangement).
// The closed runs before the first open cell must be the first clues and those after the last
// open cell the last ones; only the cells and clues between them go into the tables.
bool completeLine(const Line& ln)
{
    // Positions 0 ... n + 1 of a table row must fit in a word.
    if (ln.stride == 1 && ln.n <= kLongestWordLine) {
        if (ln.n <= kLongestNarrowLine)
            return completeLineWords<uint64_t>(ln);
        if (ln.n <= 126)
            return completeLineWords<Word128>(ln);
        if (ln.n <= 64 * 4 - 2)
            return completeLineWords<Limbs<4>>(ln);
        if (ln.n <= 64 * 8 - 2)
            return completeLineWords<Limbs<8>>(ln);
        if (ln.n <= 64 * 10 - 2)
            return completeLineWords<Limbs<10>>(ln);
        return completeLineWords<Limbs<kMostLimbs>>(ln);
    }
    const int32_t n = ln.n;
    const int32_t k = ln.lastClue + 1;
    int8_t* cell = gCells.data() + 1;
    cell[-1] = 1;
    if (ln.stride == 1) {
        const int16_t* __restrict src = ln.cells;
        int8_t* __restrict dst = cell;
        for (int32_t i = 0; i < n; ++i)
            dst[i] = int8_t(src[i]);
    } else {
        for (int32_t i = 0; i < n; ++i)
            cell[i] = int8_t(ln.at(i));
    }
    cell[n] = 1;
    auto fail = [] {
        return noFit();
    };

    int32_t first = 0; // first clue of the middle
    int32_t from = 0;  // first cell of the middle
    int32_t run = 0;
    int32_t i = 0;
    for (; i < n && cell[i] != 0; ++i) {
        if (cell[i] == -1) {
            ++run;
            continue;
        }
        if (run > 0) {
            if (first >= k || ln.clues[first] != run)
                return fail();
            ++first;
            run = 0;
        }
        from = i + 1;
    }
    if (i == n) { // every cell determined: the runs must be the clues
        if (run > 0) {
            if (first >= k || ln.clues[first] != run)
                return fail();
            ++first;
        }
        if (first != k)
            return fail();
        return markDetermined(ln);
    }
    int32_t last = k; // one past the last clue of the middle
    int32_t to = n;   // one past the last cell of the middle
    run = 0;
    for (int32_t j = n - 1; cell[j] != 0; --j) {
        if (cell[j] == -1) {
            ++run;
            continue;
        }
        if (run > 0) {
            if (last <= first || ln.clues[last - 1] != run)
                return fail();
            --last;
            run = 0;
        }
        to = j;
    }
    // A long line whose open middle fits in a word still takes the word tables.
    const int32_t m = to - from;
    if (m <= 126) {
        WordLine<Word128> w;
        for (int32_t p = 0; p < m; ++p) {
            w.notBlack |= Word128(cell[from + p] != -1) << p;
            w.white |= Word128(cell[from + p] == 1) << p;
        }
        if (m <= 62) {
            const WordLine<uint64_t> narrow{uint64_t(w.notBlack), uint64_t(w.white)};
            return settleSegmentWords(ln, narrow, m, from, ln.clues + first, last - first, gWordRows.data());
        }
        return settleSegmentWords(ln, w, m, from, ln.clues + first, last - first, gWideWordRows.data());
    }
    int32_t need = last - first - 1;
    for (int32_t j = first; j < last; ++j)
        need += ln.clues[j];
    const int32_t slack = m - std::max(need, 0);
    if (!gByteTablesOnly && slack >= 0 && slack <= kMostSlackInWord && last > first) {
        auto bits = [&](int32_t i, int8_t value, bool equal) {
            uint64_t word = 0;
            for (int32_t p = 0; p < 64 && i * 64 + p < m; ++p)
                word |= uint64_t((cell[from + i * 64 + p] == value) == equal) << p;
            return word;
        };
        slackCells(m, [&](int32_t i) { return bits(i, -1, false); }, [&](int32_t i) { return bits(i, 1, true); });
        return settleSlackSegment(ln, m, from, ln.clues + first, last - first, slack);
    }
    return settleSegment(ln, cell + from, m, from, ln.clues + first, last - first);
}

} // namespace

namespace {

// The kept look of a line, after forgetting every look of an earlier binding; null when the
// store is not sized for the line.
KeptLook* keptLook(Axis axis, int32_t index)
{
    const auto& b = binding();
    if (b.generation != gKeptGeneration || b.cellGrid != gKeptGrid) { // new grid or clues
        if (gLooksKept)
            std::fill(gKeptLooks.begin(), gKeptLooks.end(), KeptLook{});
        gLooksKept = false;
        gKeptGeneration = b.generation;
        gKeptGrid = b.cellGrid;
    }
    const size_t id = size_t(axis == Axis::Row ? index : b.height + index);
    return id < gKeptLooks.size() ? &gKeptLooks[id] : nullptr;
}

// Looks at a line with the complete line pass without writing anything: true when the line fits
// its clues and every open cell can still take both values, so that no sound line rule can decide
// anything there (false also for a fully determined line whose flag is not yet set).
bool lineHasNothingForced(const Line& ln)
{
    countLineLook(ln, true);
    gLooking = true;
    gLookFound = false;
    completeLine(ln);
    gLooking = false;
    return !gLookFound;
}

} // namespace

Look lineLook(Axis axis, int32_t index, uint64_t stateStamp)
{
    const KeptLook* kept = keptLook(axis, index);
    return kept && kept->stateStamp == stateStamp ? kept->look : Look::NotLooked;
}

Look lookAtLine(const Line& ln, uint64_t stateStamp)
{
    KeptLook* kept = keptLook(ln.axis, ln.index);
    if (!kept)
        return lineHasNothingForced(ln) ? Look::NothingForced : Look::SomethingForced;
    if (kept->masks && ln.n <= 126 && ln.stride == 1) {
        Word128 black, white;
        lineBits(ln.cells, ln.n, black, white);
        const Word128 newBlack = black & ~kept->black, newWhite = white & ~kept->white;
        const Word128 unknown = lowBits<Word128>(ln.n) & ~(black | white);
        if ((kept->black & ~black) == 0 && (kept->white & ~white) == 0 && (newBlack & ~kept->forcedBlack) == 0 &&
            (newWhite & ~kept->forcedWhite) == 0 && unknown != 0) {
            kept->stateStamp = stateStamp;
            kept->black = black;
            kept->white = white;
            kept->forcedBlack &= ~black;
            kept->forcedWhite &= ~white;
            kept->look = (kept->forcedBlack | kept->forcedWhite) == 0 ? Look::NothingForced : Look::SomethingForced;
            countLineLook(ln, false);
            return kept->look;
        }
    }
    gLastLook = KeptLook{};
    gLooksKept = true;
    const bool nothing = lineHasNothingForced(ln);
    *kept = gLastLook;
    kept->masks = kept->masks && ln.n <= 126 && ln.stride == 1;
    kept->stateStamp = stateStamp;
    kept->look = nothing ? Look::NothingForced : Look::SomethingForced;
    return kept->look;
}

namespace {

// Writes the forced cells a look kept for the line at its present state, as the tables would;
// false when none are kept for that state.
bool writeKeptLook(Axis axis, int32_t index, uint64_t stateStamp)
{
    const KeptLook* found = keptLook(axis, index);
    if (!found || found->stateStamp != stateStamp || found->look != Look::SomethingForced || !found->masks)
        return false;
    const KeptLook kept = *found;
    const Line ln = axis == Axis::Row ? rowLine(index) : columnLine(index);
    countLineVisit(ln);
    const Word128 forced = kept.forcedBlack | kept.forcedWhite;
    for (Word128 left = forced; left != 0; left &= left - 1) {
        const int32_t p = lowestBit(left);
        ln.put(p, ((kept.forcedBlack >> p) & 1) != 0 ? -1 : 1);
        if (contradiction())
            return true;
    }
    if ((lowBits<Word128>(ln.n) & ~(kept.black | kept.white | forced)) == 0)
        ln.markComplete();
    return true;
}

// A digest of the line's clues: packed exactly when they fit a word (up to nine clues of
// 1 ... 63), else through a mixing function that takes every input bit to every output bit, so
// that two clue lists share a digest only by chance (the top bit tells the two kinds apart).
uint64_t clueDigest(const Line& ln)
{
    constexpr int32_t kPackedClues = 9;
    const int32_t k = ln.lastClue + 1;
    if (k <= kPackedClues) {
        uint64_t packed = uint64_t(k) << 54;
        bool fits = true;
        for (int32_t j = 0; j < k; ++j) {
            fits = fits && ln.clues[j] > 0 && ln.clues[j] < 64;
            packed |= uint64_t(ln.clues[j] & 63) << (6 * j);
        }
        if (fits)
            return packed;
    }
    const auto mixed = [](uint64_t x) {
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    };
    uint64_t digest = 0;
    for (int32_t j = 0; j < k; ++j)
        digest = mixed(digest + uint64_t(uint32_t(ln.clues[j])) + 0x9e3779b97f4a7c15ull);
    return mixed(digest ^ uint64_t(k)) | (uint64_t(1) << 63);
}

// The complete pass on a line, or inside a trial on a short line the result it had in the same
// cells before (outside trials cells only ever get decided, so a line never meets its cells
// again): the same cells written in the same order, the same flag, the same contradiction.
bool completeOrKeptLine(const Line& ln)
{
    if (ln.n > kLongestSettledLine || ln.stride != 1 || !trailOpen())
        return completeLine(ln);
    SettledKey key;
    lineBits(ln.cells, ln.n, key.black, key.white);
    // Length, clues and cells alone decide the result, so they are the exact part of the key; the
    // binding, the axis and the index (its low 23 bits) keep other lines' results apart.
    key.line = (uint64_t(binding().generation) << 32) | (uint64_t(ln.n) << 24) |
               (uint64_t(ln.axis == Axis::Column) << 23) | (uint64_t(uint32_t(ln.index)) & 0x7fffff);
    key.clues = clueDigest(ln);
    SettledResult kept;
    if (findSettled(key, kept)) {
        if (kept.noFit) {
            raiseContradiction();
            return false;
        }
        for (uint64_t forced = kept.forcedBlack | kept.forcedWhite; forced != 0; forced &= forced - 1) {
            const int32_t p = lowestBit(forced);
            ln.put(p, bitAt(kept.forcedBlack, p) ? -1 : 1);
            if (contradiction())
                return false;
        }
        if (((key.black | key.white | kept.forcedBlack | kept.forcedWhite) ^ lowBits<uint64_t>(ln.n)) == 0)
            ln.markComplete();
        return true;
    }
    const bool fits = completeLineBits(ln, key.black, key.white);
    uint64_t black, white;
    lineBits(ln.cells, ln.n, black, white);
    // A contradiction is kept only when it came before any write, as the word tables raise it.
    if (fits || (black == key.black && white == key.white)) {
        kept.noFit = !fits;
        kept.forcedBlack = black & ~key.black;
        kept.forcedWhite = white & ~key.white;
        keepSettled(key, kept);
    }
    return fits;
}

// Settles one queued open line: with the forced cells a look found at its present state, or with
// the tables. False on a contradiction.
bool settlePendingLine(Axis axis, int32_t index)
{
    const uint64_t stamp = lineStateStamp(axis, index);
    const Look look = gLooksKept ? lineLook(axis, index, stamp) : Look::NotLooked;
    if (look != Look::NothingForced && (look == Look::NotLooked || !writeKeptLook(axis, index, stamp))) {
        const Line ln = axis == Axis::Row ? rowLine(index) : columnLine(index);
        countLineVisit(ln);
        if (!completeOrKeptLine(ln))
            return false;
    }
    if (contradiction())
        return false;
    settleLine(axis, index);
    return true;
}

} // namespace

void setByteTablesForLongSegments(bool only)
{
    gByteTablesOnly = only;
}

void reserveLookStore(int32_t lines)
{
    if (gKeptLooks.size() < size_t(std::max(lines, 0)))
        gKeptLooks.resize(size_t(lines));
}

void reserveCompleteWork(int32_t depth, int32_t cells)
{
    const size_t rows = size_t(std::max(depth, 0) + 1) * 2;
    if (gWordRows.size() < rows)
        gWordRows.assign(rows, 0);
    // Lines of up to 62 cells (`cells` counts one more) take the 64-bit word rows and nothing
    // else: a small puzzle allocates no more than that.
    if (cells <= kLongestNarrowLine + 1)
        return;
    const int32_t stride = std::max(cells, 1) + 3;
    const size_t table = size_t(std::max(depth, 0) + 1) * size_t(stride);
    if (gFits.size() < table || gStride != stride) {
        gStride = stride;
        gFits.assign(table, 0);
        gRest.assign(table, 0);
    }
    if (gWideWordRows.size() < rows) {
        gWideWordRows.assign(rows, 0);
        gLimbRows4.assign(rows, Limbs<4>(0));
        gLimbRows8.assign(rows, Limbs<8>(0));
        gLimbRows10.assign(rows, Limbs<10>(0));
        gLimbRows16.assign(rows, Limbs<kMostLimbs>(0));
    }
    if (gBefore.size() < size_t(std::max(depth, 0) + 2)) {
        gBefore.assign(size_t(std::max(depth, 0) + 2), 0);
        gAfter.assign(size_t(std::max(depth, 0) + 2), 0);
    }
    if (gSlackNotBlack.size() < size_t(slackLimbs(cells))) {
        for (auto* v : {&gSlackNotBlack, &gSlackWhite, &gSlackCanBlack, &gSlackCanWhite})
            v->assign(size_t(slackLimbs(cells)), 0);
    }
    if (gSlackWork.size() < size_t(std::max(depth, 0) + 2) * 3)
        gSlackWork.assign(size_t(std::max(depth, 0) + 2) * 3, 0);
    if (gCells.size() < size_t(stride)) {
        gCells.assign(size_t(stride), 0);
        gOpenRun.assign(size_t(stride), 0);
        gCover.assign(size_t(stride), 0);
    }
}

} // namespace zem::solver

using namespace zem;
using namespace zem::solver;

extern "C" ZEMAPI void cLineSolve(void)
{
    const auto& b = binding();
    reserveWork();
    SourceScope source(kSourceComplete);
    countCompletePass();
    if (contradiction())
        return;
    for (Axis axis : {Axis::Row, Axis::Column}) {
        const bool rows = axis == Axis::Row;
        const int32_t end = rows ? b.height : b.width;
        for (int32_t i = nextPendingLine(axis, 0); i < end; i = nextPendingLine(axis, i + 1)) {
            if ((rows ? b.rowLineFlags[i] : b.columnLineFlags[i]) != 0 || lineChangedSinceComplete(axis, i))
                continue;
            if (!settlePendingLine(axis, i))
                return;
        }
    }
    endCompletePass();
}

extern "C" ZEMAPI int32_t cLineFits(int32_t isRow, int32_t index)
{
    const auto& b = binding();
    const bool rows = isRow != 0;
    if (!b.cellGrid || !(rows ? b.rowClues : b.columnClues) || index < 0 || index >= (rows ? b.height : b.width))
        return 0;
    reserveWork();
    const Line ln = rows ? rowLine(index) : columnLine(index);
    // A look that stops at the first forced cell: by then the tables have shown that the clues fit.
    const KeptLook lastLook = gLastLook;
    gLooking = true;
    gLookFound = false;
    gLookNoFit = false;
    completeLine(ln);
    gLooking = false;
    gLastLook = lastLook;
    return gLookNoFit ? 0 : -1;
}

extern "C" ZEMAPI int32_t cLineForced(int32_t isRow, int32_t index, int16_t* forced)
{
    const auto& b = binding();
    const bool rows = isRow != 0;
    if (!forced || !b.cellGrid || !(rows ? b.rowClues : b.columnClues) || index < 0
        || index >= (rows ? b.height : b.width))
        return 0;
    reserveWork();
    const Line ln = rows ? rowLine(index) : columnLine(index);
    std::fill(forced, forced + ln.n, int16_t(0));
    countLineVisit(ln);
    gCollected = forced;
    gCollectNoFit = false;
    completeLine(ln);
    gCollected = nullptr;
    return gCollectNoFit ? 0 : -1;
}

extern "C" ZEMAPI int32_t cLineForcedWord(int32_t length, const int32_t* clues, int32_t count, uint64_t black,
                                          uint64_t white, uint64_t* forcedBlack, uint64_t* forcedWhite)
{
    if (length < 1 || length > kLongestForcedWord || count < 0 || (count > 0 && !clues) || !forcedBlack
        || !forcedWhite)
        return 0;
    const uint64_t all = lowBits<uint64_t>(length);
    if ((black & white) != 0 || ((black | white) & ~all) != 0)
        return 0;
    int32_t need = count - 1;
    for (int32_t j = 0; j < count; ++j) {
        if (clues[j] < 1)
            return 0;
        need += clues[j];
    }
    if (need > length)
        return 0;
    // Every clue takes at least two positions, so at most (62 + 1) / 2 clues: rows for both
    // directions fit here.
    uint64_t rows[2 * (kLongestForcedWord / 2 + 2)];
    const WordLine<uint64_t> w{all & ~black, white};
    uint64_t canBlack, canWhite;
    if (!segmentChoices(w, length, clues, count, rows, canBlack, canWhite))
        return 0;
    const uint64_t open = all & ~(black | white);
    if (open & ~(canBlack | canWhite))
        return 0;
    *forcedBlack = open & canBlack & ~canWhite;
    *forcedWhite = open & canWhite & ~canBlack;
    return -1;
}

extern "C" ZEMAPI void cLineSettle(void)
{
    const auto& b = binding();
    reserveWork();
    SourceScope source(kSourceComplete);
    countCompletePass();
    if (contradiction())
        return;
    // Rows, then columns, again and again: the writes on one axis queue lines of the other.
    for (bool settled = true; settled;) {
        settled = false;
        for (Axis axis : {Axis::Row, Axis::Column}) {
            const bool rows = axis == Axis::Row;
            const int32_t end = rows ? b.height : b.width;
            for (int32_t i = nextPendingLine(axis, 0); i < end; i = nextPendingLine(axis, i + 1)) {
                if ((rows ? b.rowLineFlags[i] : b.columnLineFlags[i]) != 0)
                    continue;
                if (!settlePendingLine(axis, i))
                    return;
                settled = true;
            }
        }
    }
}
