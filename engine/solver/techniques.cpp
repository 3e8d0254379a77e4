// The eight line techniques. Each sweeps every open row from the top, then every open column
// from the left, opens the line with the line visit and applies its own rule; every deduction
// goes through PutBlock, and a contradiction ends the technique at once.
#include "solver/line.h"
#include "solver/line_state.h"

#include <algorithm>
#include <climits>

namespace zem::solver {
namespace {

// Whether no technique can find anything in the line at its present state: every open cell can
// still take both values (looked at once per state with the complete pass, which writes nothing).
// Every technique is sound, so each would leave such a line unchanged; all eight are marked quiet
// there, and the complete pass that ends the pass settles it without a second look.
bool nothingToFind(const Line& ln, uint64_t stamp)
{
    // A look already recorded for this line at this stamp is reused, and the complete pass runs
    // only when none is recorded, so a line is looked at once per state however many techniques
    // reach it.
    Look look = lineLook(ln.axis, ln.index, stamp);
    if (look == Look::NotLooked) {
        look = lookAtLine(ln, stamp);
        // Marking all eight quiet at this stamp lets the techniques that follow skip the line at
        // their quiet check, before they even build its Line.
        if (look == Look::NothingForced)
            for (int32_t t = 0; t < kTechniqueCount; ++t)
                setTechniqueQuiet(t, ln.axis, ln.index, stamp);
    }
    // Any other look, whether just taken or recorded earlier, leaves the line to the technique.
    return look == Look::NothingForced;
}

// Runs perLine on every open row, then every open column, for technique 0 ... 7; perLine
// returns false to end the sweep. Left out are the lines that the complete pass settled and that
// have not changed since (every technique is sound, so it has nothing to add to them), the lines
// this technique already left unchanged in their present state (its work on a line depends only
// on the line, so it would find nothing again), and lines in which nothing can be decided.
template <class PerLine>
void sweep(int32_t technique, PerLine perLine)
{
    const auto& b = binding();
    reserveWork();
    reserveTechniqueWork();
    // When a contradiction is already raised, the sweep does nothing; the work space is reserved
    // before that check either way.
    if (contradiction())
        return;
    auto visit = [&](Axis axis, int32_t i) {
        // The quiet check comes first because it needs no Line and no look.
        if (techniqueQuiet(technique, axis, i))
            return true;
        // Taken before the visit. Compared with the stamp after perLine, it tells whether this
        // technique wrote anything on the line.
        const uint64_t before = lineStateStamp(axis, i);
        const Line ln = axis == Axis::Row ? rowLine(i) : columnLine(i);
        if (nothingToFind(ln, before))
            return true;
        countLineVisit(ln);
        // False ends the sweep outright, columns included, and this line gets no quiet mark.
        if (!perLine(ln))
            return false;
        // A line the technique changed has a new stamp and gets no mark, so the next sweep visits
        // it again. An unchanged line is marked at the old stamp, which is still its present
        // state.
        if (lineStateStamp(axis, i) == before)
            setTechniqueQuiet(technique, axis, i, before);
        return true;
    };
    // Every row is swept, top to bottom, before any column, so each column visit sees every write
    // the rows made. Lines that are not pending, or whose flag is nonzero, are passed over.
    for (int32_t r = nextPendingLine(Axis::Row, 0); r < b.height; r = nextPendingLine(Axis::Row, r + 1))
        if (b.rowLineFlags[r] == 0 && !visit(Axis::Row, r))
            return;
    for (int32_t c = nextPendingLine(Axis::Column, 0); c < b.width; c = nextPendingLine(Axis::Column, c + 1))
        if (b.columnLineFlags[c] == 0 && !visit(Axis::Column, c))
            return;
}

// The common shape: one line visit, then the rule on the LineView; false ends the technique.
template <class Rule>
void sweepVisited(int32_t technique, Rule rule)
{
    sweep(technique, [&](const Line& ln) {
        LineView v;
        // Abort ends the technique and Skip passes on to the next line; only a view that is ready
        // reaches the rule.
        const Visit s = lineVisit(ln, v);
        if (s == Visit::Abort)
            return false;
        if (s == Visit::Skip)
            return true;
        // A rule that returned true still ends the technique when one of its writes raised a
        // contradiction.
        return rule(ln, v) && !contradiction();
    });
}

// Cells from .. to become white / black; a cell outside the line is a contradiction (PutBlock).
void whiten(const Line& ln, int32_t from, int32_t to)
{
    // The loop stops at the first contradiction. A range with from > to writes nothing, which
    // callers rely on when a derived bound falls short. A cell that is already white is not
    // written again.
    for (int32_t i = from; i <= to && !contradiction(); ++i)
        if (i < 0 || i >= ln.n || ln.at(i) != 1)
            ln.put(i, 1);
}

void blacken(const Line& ln, int32_t from, int32_t to)
{
    // The black counterpart of whiten. Cells outside the line still go to put, so that the
    // contradiction is raised there.
    for (int32_t i = from; i <= to && !contradiction(); ++i)
        if (i < 0 || i >= ln.n || ln.at(i) != -1)
            ln.put(i, -1);
}

int32_t longestClue(const Line& ln, int32_t lo, int32_t hi)
{
    // Covers clues lo .. hi, with lo clamped at 0; an empty range gives 0. With clues 3, 1, 4, lo
    // = -1 and hi = 1 give 3.
    int32_t m = 0;
    for (int32_t k = std::max(lo, 0); k <= hi; ++k)
        m = std::max(m, ln.clue(k));
    return m;
}

// Smallest clue in lo .. hi that is at least len; 0 when there is none.
int32_t shortestAtLeast(const Line& ln, int32_t lo, int32_t hi, int32_t len)
{
    // With clues 2, 5, 3 in the range and len 3, both 5 and 3 qualify, and 3 is returned.
    int32_t m = INT_MAX;
    for (int32_t k = std::max(lo, 0); k <= hi; ++k) {
        const int32_t c = ln.clue(k);
        if (c >= len && c < m)
            m = c;
    }
    return m == INT_MAX ? 0 : m;
}

// Ranges of both ends of a run (the second only when the run is longer than one cell), combined.
ClueRange runRange(const Line& ln, const LineView& v, int32_t a, int32_t b)
{
    // Both ends of the run lie in one clue, so their two ranges are intersected: a in 0 .. 2 and b
    // in 1 .. 3 give 1 .. 2. The result can come out empty (lower > upper), and callers check for
    // that.
    ClueRange r = lineRange(ln, v, a);
    if (b != a && !contradiction()) {
        const ClueRange r2 = lineRange(ln, v, b);
        r.lower = std::max(r.lower, r2.lower);
        r.upper = std::min(r.upper, r2.upper);
    }
    return r;
}

// ---------------------------------------------------------------------------------------------

bool moreHalfRule(const Line& ln, const LineView& v)
{
    // Runs the overlap step on the open clues leftCount .. lastClue - rightCount between left and
    // right. Only a zero result keeps the sweep going; any other result ends the technique.
    return lineOverlap(ln, v.left, v.right, v.leftCount, v.lastClue - v.rightCount) == 0;
}

bool yousoSuRule(const Line& ln, const LineView& v)
{
    const int32_t n = ln.n;
    const int32_t L = v.left;
    const int32_t R = v.right;
    const int32_t first = v.leftCount;
    const int32_t last = v.lastClue - v.rightCount;
    // remaining counts the clues not yet placed from either edge. With none open, the rule has
    // nothing to do.
    const int32_t remaining = last - first + 1;
    if (remaining <= 0)
        return true;

    // Count the black groups, each taken as the next clue.
    int32_t groups = 0;
    {
        // Each black group found is taken as clue i. The scan then skips up to clue(i) cells past
        // the group's first black, stopping early at a white. Finding more groups than clues is a
        // contradiction.
        int32_t i = first;
        int32_t p = L + 1;
        while (p <= R - 1) {
            p = ln.findBlack(p, R);
            if (p >= R)
                break;
            if (i > v.lastClue) {
                raiseContradiction();
                return false;
            }
            ++groups;
            const int32_t end = p + ln.clue(i) - 1;
            int32_t q = p + 1;
            while (q <= end && q < n && ln.at(q) != 1)
                ++q;
            p = q;
            ++i;
        }
    }
    // Everything below applies only when the groups and the open clues match one to one.
    if (groups != remaining)
        return true;

    int32_t expected = first;
    int32_t startLimit = L;
    int32_t prevEnd = L;
    for (;;) {
        // b is the first black at or after startLimit. Running out of blacks before the last open
        // clue has been handled is a contradiction.
        const int32_t b = ln.findBlack(startLimit, R);
        if (b >= R) {
            raiseContradiction();
            return false;
        }
        const ClueRange rb = lineRange(ln, v, b);
        if (contradiction())
            return false;
        // The rule gives up on the line as soon as a black cannot be tied to exactly one clue.
        if (rb.lower != rb.upper)
            return true;
        const int32_t k = rb.upper;
        const int32_t ck = ln.clue(k);
        // Only when k is the clue expected next does no clue lie between the previous one and this
        // one, so only then may the cells before it be whitened.
        const bool fillBefore = k == expected;
        // startLimit moves past the last white before b, because clue k must start after that
        // white.
        for (int32_t q = b - 1; q >= startLimit; --q)
            if (ln.at(q) == 1) {
                startLimit = q + 1;
                break;
            }
        // e becomes the last black within ck cells from b, stopping at a white.
        int32_t e = b;
        for (int32_t q = b + 1; q <= b + ck - 1 && q < n; ++q) {
            if (ln.at(q) == 1)
                break;
            if (ln.at(q) == -1)
                e = q;
        }
        auto lastBlackBefore = [&](int32_t from) {
            for (int32_t q = from; q >= b; --q)
                if (ln.at(q) == -1)
                    return q;
            return INT_MIN;
        };
        bool limitSet = false;
        int32_t limit = 0;
        for (;;) {
            // A black right after e would make a longer run, so e steps back to an earlier black
            // at least two cells down. If no such black is left, that is a contradiction.
            while (e + 1 < n && ln.at(e + 1) == -1) {
                e = lastBlackBefore(e - 2);
                if (e == INT_MIN) {
                    raiseContradiction();
                    return false;
                }
            }
            if (e == b)
                break;
            const ClueRange re = lineRange(ln, v, e);
            if (contradiction())
                return false;
            if (re.lower != re.upper)
                return true;
            // When e is tied to k, the loop ends. Otherwise e belongs to a later clue: the cell
            // before e bounds clue k (limit), and e steps back again.
            if (re.lower == k)
                break;
            limitSet = true;
            limit = e - 1;
            e = lastBlackBefore(e - 2);
            if (e == INT_MIN) {
                raiseContradiction();
                return false;
            }
        }
        // b and e both lie in clue k, so every cell between them is black.
        blacken(ln, b + 1, e - 1);
        if (!limitSet) {
            // When no later black bounded the clue, limit lies past R if the clue runs off the
            // line or k is the last open clue. Otherwise limit is the first white in b .. b + ck -
            // 1, or b + ck, pulled back to just before a black run that holds b + ck.
            if (b + ck - 1 >= n || k == last) {
                limit = R + 1;
            } else {
                limit = b + ck;
                for (int32_t q = b; q <= b + ck - 1; ++q)
                    if (ln.at(q) == 1) {
                        limit = q;
                        break;
                    }
                if (limit == b + ck && limit < n && ln.at(limit) == -1) {
                    int32_t s = limit;
                    while (s - 1 >= 0 && ln.at(s - 1) == -1)
                        --s;
                    limit = s - 1;
                }
            }
        }
        // The clue starts at or after startLimit and covers e, so it reaches at least startLimit +
        // ck - 1. With ck = 3, startLimit = 5 and b = e = 6, cell 7 turns black.
        blacken(ln, e + 1, startLimit + ck - 1);
        // The clue ends before limit and covers b, so it starts no later than limit - ck, and
        // every cell from there up to b is black.
        blacken(ln, limit - ck, b - 1);
        // The clue covers e, so it starts at e - ck + 1 or later, and the cells from prevEnd up to
        // e - ck are white.
        if (fillBefore)
            whiten(ln, prevEnd, e - ck);
        // The clue covers b, so it ends by b + ck - 1, which leaves b + ck .. limit - 1 white.
        whiten(ln, b + ck, limit - 1);
        if (contradiction())
            return false;
        if (k >= last)
            return true;
        // The next search starts past e and any blacks right after it. prevEnd is one past the
        // farthest end that clue k can have.
        startLimit = e + 1;
        while (startLimit < n && ln.at(startLimit) == -1)
            ++startLimit;
        prevEnd = b + ck;
        expected = k + 1;
    }
}

bool hashiKaraRule(const Line& ln, const LineView& v)
{
    const int32_t n = ln.n;
    const int32_t L = v.left;
    const int32_t R = v.right;
    const int32_t first = v.leftCount;
    const int32_t last = v.lastClue - v.rightCount;

    // Left end.
    {
        // p is the first determined cell at or after L, and u is its distance from L.
        const int32_t p = ln.findDetermined(L, n);
        const int32_t u = p - L;
        // A white here, or no determined cell at all, ends the whole rule, so the right end is not
        // looked at either.
        if (p >= n || ln.at(p) == 1)
            return true;
        const int32_t f = p;
        int32_t e = f;
        while (e + 1 < n && ln.at(e + 1) == -1)
            ++e;
        const ClueRange r = runRange(ln, v, f, e);
        if (contradiction())
            return false;
        const int32_t len = e - f + 1;
        // noLater holds when no clue after the first one, up to r.upper, is at least as long as
        // the run.
        bool noLater = true;
        for (int32_t i = first + 1; i <= r.upper; ++i)
            if (ln.clue(i) >= len)
                noLater = false;
        if (first > v.lastClue) {
            raiseContradiction();
            return false;
        }
        const int32_t c = ln.clue(first);
        // When u < c + 1 or noLater holds, the run is taken as the first open clue. That clue
        // covers e, so it starts after e - c. With c = 2 and f = e = 5, the cells L .. 3 turn
        // white and rr = 7.
        if (u < c + 1 || noLater) {
            whiten(ln, L, e - c);
            const int32_t rr = f + c;
            // w is the first white at or after rr, one cell past the first clue's farthest end.
            // The cells rr .. w - 1 turn white when the second clue's length plus e + 1 reaches w.
            int32_t w = rr;
            while (w < n && ln.at(w) != 1)
                ++w;
            // With no clue after the first one, the rule ends here, and the right end is not
            // looked at.
            if (first + 1 > v.lastClue)
                return true;
            if (ln.clue(first + 1) + e + 1 >= w)
                whiten(ln, rr, w - 1);
            if (contradiction())
                return false;
        }
    }
    // Right end, the mirror image.
    {
        // The right end mirrors the left. p is the last determined cell at or before R, s is the
        // start of its run, and the whitening covers s + c .. R.
        const int32_t p = ln.findDeterminedBack(R, 0);
        const int32_t u = R - p;
        if (p < 0 || ln.at(p) == 1)
            return true;
        const int32_t f = p;
        int32_t s = f;
        while (s - 1 >= 0 && ln.at(s - 1) == -1)
            --s;
        const ClueRange r = runRange(ln, v, f, s);
        if (contradiction())
            return false;
        const int32_t len = f - s + 1;
        // Here noLater holds when no clue from r.lower to last - 1 can hold the run.
        bool noLater = true;
        for (int32_t i = std::max(r.lower, 0); i <= last - 1; ++i)
            if (ln.clue(i) >= len)
                noLater = false;
        if (last < 0) {
            raiseContradiction();
            return false;
        }
        const int32_t c = ln.clue(last);
        if (u < c + 1 || noLater) {
            whiten(ln, s + c, R);
            const int32_t rr = f - c;
            int32_t w = rr;
            while (w >= 0 && ln.at(w) != 1)
                --w;
            if (last - 1 >= 0 && s - ln.clue(last - 1) - 1 <= w)
                whiten(ln, w + 1, rr);
        }
    }
    return true;
}

// cTwoYou; returns false also when a fill runs off the line (the technique ends there).
bool twoYouRule(const Line& ln, const LineView& v)
{
    const int32_t n = ln.n;
    const int32_t L = v.left;
    const int32_t R = v.right;
    const int32_t placed = v.leftCount + v.rightCount;
    // More clues placed at the edges than the line has is a contradiction. When all of them are
    // placed, lineCheck takes the line. With a single open clue, this rule has nothing to do.
    if (placed > v.lastClue + 1) {
        raiseContradiction();
        return false;
    }
    if (placed == v.lastClue + 1) {
        lineCheck(ln);
        return !contradiction();
    }
    if (placed == v.lastClue)
        return true;
    const int32_t first = v.leftCount;
    const int32_t last = v.lastClue - v.rightCount;

    // A single cell first: L + 2 black keeps L + 1 white. Then the second clue, which either
    // starts at L + 2 or comes after the single cell at L + 2, cannot cover d + 2 when d + 3 is
    // white (without the black at L + 2 it could, so this stays inside the same condition).
    if (ln.clue(first) == 1 && L + 2 < n && ln.at(L + 2) == -1) {
        ln.put(L + 1, 1);
        // With L = -1 and a second clue of 3, d = 2, so a white at cell 5 makes cell 4 white.
        const int32_t d = L + ln.clue(first + 1);
        if (d + 3 < R && ln.at(d + 3) == 1)
            ln.put(d + 2, 1);
        if (contradiction())
            return false;
    }
    // A single cell last, the mirror image.
    if (ln.clue(last) == 1 && R - 2 >= 0 && ln.at(R - 2) == -1) {
        ln.put(R - 1, 1);
        // With R = 10 and a next-to-last clue of 3, d = 7, so a white at cell 4 makes cell 5
        // white.
        const int32_t d = R - ln.clue(last - 1);
        if (d - 3 > L && ln.at(d - 3) == 1)
            ln.put(d - 2, 1);
        if (contradiction())
            return false;
    }
    // Two clues at the left.
    {
        const int32_t c1 = ln.clue(first);
        const int32_t c2 = ln.clue(first + 1);
        // p walks the first clue's c1 cells past L, q walks the c2 cells after them, and g ends
        // q's black run.
        for (int32_t p = L + 1; p <= L + c1 && p < n; ++p) {
            if (ln.at(p) != -1)
                continue;
            for (int32_t q = L + c1 + 1; q <= L + c1 + c2 && q < n; ++q) {
                if (ln.at(q) != -1)
                    continue;
                int32_t g = q + 1;
                while (g < n && ln.at(g) == -1)
                    ++g;
                // The black at p and q's run span more than c1 cells, so q cannot be in the first
                // clue. The second clue covers q and starts no earlier than L + c1 + 2, so it
                // covers q .. L + c1 + c2. With L = -1, c1 = 2, c2 = 3 and q = 3, cell 4 turns
                // black.
                if (g - p > c1) {
                    for (int32_t z = q + 1; z <= L + c1 + c2; ++z) {
                        if (z >= n)
                            return false;
                        if (ln.at(z) != -1)
                            ln.put(z, -1);
                    }
                    if (contradiction())
                        return false;
                }
            }
        }
    }
    // Two clues at the right, the mirror image.
    {
        const int32_t c1 = ln.clue(last);
        const int32_t c2 = ln.clue(last - 1);
        // The mirror image: p walks the last clue's c1 cells down from R, and q walks the c2 cells
        // before them. A span p - g > c1 blackens from q - 1 down to R - c1 - c2.
        for (int32_t p = R; p >= R - c1 && p >= 0; --p) {
            if (ln.at(p) != -1)
                continue;
            for (int32_t q = R - c1 - 1; q >= R - c1 - c2 && q >= 0; --q) {
                if (ln.at(q) != -1)
                    continue;
                int32_t g = q - 1;
                while (g >= 0 && ln.at(g) == -1)
                    --g;
                if (p - g > c1) {
                    for (int32_t z = q - 1; z >= R - c1 - c2; --z) {
                        if (z < 0)
                            return false;
                        if (ln.at(z) != -1)
                            ln.put(z, -1);
                    }
                    if (contradiction())
                        return false;
                }
            }
        }
    }
    return true;
}

bool maxElementRule(const Line& ln, const LineView& v)
{
    // When every clue is placed from the right, there is no run left to close.
    if (v.rightCount == v.lastClue + 1)
        return true;
    const int32_t L = v.left;
    const int32_t R = v.right;
    // Cells L + 1 ... R - 1 from the left; only black runs and the cells right after them matter.
    int32_t x = L + 1;
    while (x <= R - 1) {
        const int32_t b = ln.findBlack(x, R);
        if (b >= R)
            break;
        int32_t e = b;
        while (ln.at(e + 1) == -1) // cell R is undetermined: the run ends before it
            ++e;
        const int32_t run = e - b + 1;
        // Completed run: closed when it has the longest length any candidate clue allows.
        {
            // Both ends of the run must lie in one clue. An empty range is a contradiction.
            const ClueRange r = runRange(ln, v, e, b);
            if (contradiction())
                return false;
            if (r.lower > r.upper) {
                raiseContradiction();
                return false;
            }
            // A run already at the longest length its candidate clues allow is complete, so both
            // of its neighbours turn white. With candidates 2 and 3, a run of 3 closes on both
            // sides.
            if (longestClue(ln, r.lower, r.upper) == run) {
                ln.put(e + 1, 1);
                ln.put(b - 1, 1);
                if (contradiction())
                    return false;
            }
        }
        // Joining gap: an undetermined cell between this run and the next one.
        x = e + 1;
        // An undetermined x with a black at x + 1 would join this run to the next one if x were
        // black.
        if (x <= R - 1 && ln.at(x) == 0 && ln.at(x + 1) == -1) {
            const ClueRange r = lineRange(ln, v, x);
            if (contradiction())
                return false;
            // No clue can cover x, so x is white.
            if (r.lower > r.upper) {
                ln.put(x, 1);
            } else {
                const int32_t longest = longestClue(ln, r.lower, r.upper);
                // a .. z is the joined run that x would make. When it is longer than every
                // candidate clue at x, x turns white. Runs 3 .. 4 and 6 .. 7 with a longest
                // candidate of 4 give a = 3 and z = 7, a length of 5, so cell 5 turns white.
                int32_t a = x - 1;
                while (a - 1 >= L && ln.at(a - 1) == -1)
                    --a;
                int32_t z = x + 1;
                while (z + 1 <= R && ln.at(z + 1) == -1)
                    ++z;
                if (z - a + 1 > longest)
                    ln.put(x, 1);
            }
            if (contradiction())
                return false;
        }
        // Skips e + 1, which is either white, undetermined, or the gap cell just looked at.
        x = e + 2;
    }
    return true;
}

// cMinElement works on a line repeatedly; returns false to end the technique.
bool minElementLine(const Line& ln)
{
    const int32_t n = ln.n;
    // The line is visited again whenever the left-to-right pass settles cell R, since the view
    // taken before it would be stale.
    for (;;) {
        LineView v;
        const Visit s = lineVisit(ln, v);
        if (s == Visit::Abort)
            return false;
        if (s == Visit::Skip)
            return true;
        const int32_t L = v.left;
        const int32_t R = v.right;
        // Left to right: a run open on its right grows to the shortest clue that can hold it.
        int32_t x = L + 1;
        while (x <= R - 1) {
            x = ln.findBlack(x, R);
            if (x >= R)
                break;
            int32_t e = x;
            while (e + 1 < n && ln.at(e + 1) == -1)
                ++e;
            // Runs with a black right before them or a white right after them are skipped.
            if (ln.at(x - 1) == -1 || (e + 1 < n && ln.at(e + 1) == 1)) {
                x = e + 1;
                continue;
            }
            const int32_t len = e - x + 1;
            // w is the nearest determined cell left of the run: a white, or -1 when there is none.
            // A black there skips the run.
            const int32_t q = ln.findDeterminedBack(x - 1, 0);
            if (q >= 0 && ln.at(q) == -1) {
                x = e + 1;
                continue;
            }
            const int32_t w = q;
            const ClueRange rx = lineRange(ln, v, x);
            if (contradiction())
                return false;
            int32_t lower = rx.lower;
            if (len > 1) {
                const ClueRange re = lineRange(ln, v, e);
                if (contradiction())
                    return false;
                lower = std::max(lower, re.lower);
            }
            // The run's clue lies in lower .. rx.upper and is at least len long, so it is at least
            // shortest long. When no such clue exists, that is a contradiction.
            const int32_t shortest = shortestAtLeast(ln, lower, rx.upper, len);
            if (shortest == 0) {
                raiseContradiction();
                return false;
            }
            // The clue starts after w, so it reaches at least w + shortest. With w = 2, x = 4 and
            // shortest = 3, cell 5 turns black.
            if (x < w + shortest) {
                blacken(ln, x + 1, w + shortest);
                if (contradiction())
                    return false;
            }
            x = e + 1;
        }
        // A determined cell R makes the view stale. A complete line is done; any other line is
        // read again by the loop.
        if (ln.at(R) != 0) {
            if (ln.complete())
                return true;
            continue;
        }
        // Right to left, once: the mirror image.
        x = R;
        // The mirror pass: w is the nearest determined cell right of the run, and the clue reaches
        // down to w - shortest. Cells outside the line still go to put, which raises the
        // contradiction.
        while (x >= L) {
            x = ln.findBlackBack(x, L);
            if (x < L)
                break;
            int32_t s0 = x;
            while (s0 - 1 >= 0 && ln.at(s0 - 1) == -1)
                --s0;
            if ((x + 1 < n && ln.at(x + 1) == -1) || (s0 - 1 >= 0 && ln.at(s0 - 1) == 1)) {
                x = s0 - 1;
                continue;
            }
            const int32_t len = x - s0 + 1;
            const int32_t q = ln.findDetermined(x + 1, n);
            if (q < n && ln.at(q) == -1) {
                x = s0 - 1;
                continue;
            }
            const int32_t w = q;
            const ClueRange rx = lineRange(ln, v, x);
            if (contradiction())
                return false;
            int32_t upper = rx.upper;
            if (len > 1) {
                const ClueRange rs = lineRange(ln, v, s0);
                if (contradiction())
                    return false;
                upper = std::min(upper, rs.upper);
            }
            const int32_t shortest = shortestAtLeast(ln, rx.lower, upper, len);
            if (shortest == 0) {
                raiseContradiction();
                return false;
            }
            if (x > w - shortest) {
                for (int32_t z = x - 1; z >= w - shortest && !contradiction(); --z)
                    if (z < 0 || ln.at(z) != -1)
                        ln.put(z, -1);
                if (contradiction())
                    return false;
            }
            x = s0 - 1;
        }
        // The right-to-left pass runs once; any cells it settles are left to later sweeps.
        return true;
    }
}

bool noMidRule(const Line& ln, const LineView& v)
{
    const int32_t L = v.left;
    const int32_t R = v.right;
    const int32_t last = v.lastClue - v.rightCount;
    // With no open clue, lineCheck decides the line.
    if (last < 0) {
        lineCheck(ln);
        return !contradiction();
    }
    int32_t x = L;
    while (x <= R) {
        // x must be an undetermined cell that starts a stretch, standing either at L or right
        // after a white.
        if (ln.at(x) != 0 || !(x == L || ln.at(x - 1) == 1)) {
            ++x;
            continue;
        }
        // g is the last undetermined cell of the stretch. The stretch is closed when R or a white
        // bounds it on the right.
        const int32_t g = ln.findDetermined(x + 1, R + 1) - 1;
        const bool closed = g == R || ln.at(g + 1) == 1;
        if (closed) {
            const int32_t m = g - x + 1;
            const ClueRange r = lineRange(ln, v, g);
            if (contradiction())
                return false;
            if (r.upper > v.lastClue) {
                raiseContradiction();
                return false;
            }
            // No clue can cover g, so g becomes white and the visit ends; the rest is left to
            // later sweeps.
            if (r.lower > r.upper) {
                ln.put(g, 1);
                return !contradiction();
            }
            int32_t shortest = INT_MAX;
            for (int32_t k = std::max(r.lower, 0); k <= r.upper; ++k)
                shortest = std::min(shortest, ln.clue(k));
            // A zero-length clue among the candidates hands the line to lineCheck.
            if (shortest == 0) {
                lineCheck(ln);
                return !contradiction();
            }
            // Every candidate clue is longer than the closed stretch, so no clue fits inside it.
            // With m = 2 and candidates 3 and 4, all of x .. g turns white.
            if (shortest > m) {
                whiten(ln, x, g);
                if (contradiction())
                    return false;
            }
        }
        x = g + 1;
    }
    return true;
}

// cMoreMoreHalf on one line, repeated while the line stays open; false ends the technique.
bool moreMoreHalfLine(const Line& ln)
{
    const int32_t n = ln.n;
    for (;;) {
        LineView v;
        const Visit s = lineVisit(ln, v);
        if (s == Visit::Abort)
            return false;
        if (s == Visit::Skip)
            return true;
        const int32_t L = v.left;
        const int32_t R = v.right;
        const int32_t first = v.leftCount;
        const int32_t last = v.lastClue - v.rightCount;
        bool restart = false;
        int32_t x = L + 1;
        while (x <= R - 1) {
            x = ln.findBlack(x, R);
            if (x >= R)
                break;
            // A black before x means x lies inside a run, so the scan steps on.
            if (ln.at(x - 1) == -1) {
                ++x;
                continue;
            }
            int32_t e = x;
            while (e + 1 < n && ln.at(e + 1) == -1)
                ++e;
            const int32_t len = e - x + 1;
            // wl and wr are the nearest determined cells on each side of the run (a white, or past
            // the line's end). A black on either side means the run may still grow, so it is
            // skipped.
            int32_t q = ln.findDeterminedBack(x - 1, 0);
            if (q >= 0 && ln.at(q) == -1) {
                ++x;
                continue;
            }
            const int32_t wl = q;
            q = ln.findDetermined(e + 1, n);
            if (q < n && ln.at(q) == -1) {
                x = q + 1;
                continue;
            }
            const int32_t wr = q;

            // Which clue is this run?
            const ClueRange rx = lineRange(ln, v, x);
            if (contradiction())
                return false;
            ClueRange re = rx;
            if (len > 1) {
                re = lineRange(ln, v, e);
                if (contradiction())
                    return false;
            }
            int32_t k;
            // Whites or line ends touch the run on both sides, so it is a finished clue of exactly
            // len. For example, a run at 4 .. 5 with wl = 3 and wr = 6 gives 6 - 3 = 3 = len + 1.
            // The run is tied to k only when exactly one candidate has that length.
            if (wr - wl == len + 1) {
                const int32_t lower = std::max(rx.lower, re.lower);
                const int32_t upper = std::min(rx.upper, re.upper);
                if (lower > upper) {
                    raiseContradiction();
                    return false;
                }
                int32_t count = 0;
                k = -1;
                for (int32_t i = lower; i <= upper; ++i)
                    if (ln.clue(i) == len) {
                        ++count;
                        k = i;
                    }
                if (count == 0) {
                    raiseContradiction();
                    return false;
                }
                if (count > 1) {
                    x = wr + 1;
                    continue;
                }
            } else {
                // An open run is tied to k only when its candidates narrow to a single clue.
                const int32_t lower = std::max(rx.lower, re.lower);
                if (re.upper < rx.upper) {
                    raiseContradiction();
                    return false;
                }
                if (lower != rx.upper) {
                    x = wr + 1;
                    continue;
                }
                k = lower;
            }

            const int32_t ck = ln.clue(k);
            int32_t bl = -1; // first black in L .. x - 1
            int32_t br = -1; // first black from the right in e + 1 .. R
            // bl and br are needed only for the clues next to the first and last open ones.
            if (k != first && k != last) {
                for (int32_t i = L; i < x; ++i)
                    if (ln.at(i) == -1) {
                        bl = i;
                        break;
                    }
                for (int32_t i = R; i > e; --i)
                    if (ln.at(i) == -1) {
                        br = i;
                        break;
                    }
            }
            // As the first open clue, k covers e and starts after e - ck, so L .. e - ck is white.
            // The last open clue mirrors this.
            if (k == first) {
                whiten(ln, L, e - ck);
            } else if (k == last) {
                whiten(ln, x + ck, R);
            } else if (k == first + 1 && bl >= 0) {
                // The first clue covers bl, so it ends by bl + cf - 1, and the cells from there up
                // to k's earliest start are white. b2, the first black found going down from wl to
                // bl, is also taken as the first clue, which leaves L .. b2 - cf white.
                const int32_t cf = ln.clue(first);
                whiten(ln, bl + cf, e - ck);
                int32_t b2 = bl;
                for (int32_t i = std::min(wl, n - 1); i >= bl; --i)
                    if (ln.at(i) == -1) {
                        b2 = i;
                        break;
                    }
                whiten(ln, L, b2 - cf);
            } else if (k == last - 1 && br >= 0) {
                // The mirror image, using the last clue, br and the first black found going up
                // from wr.
                const int32_t cl = ln.clue(last);
                whiten(ln, x + ck, br - cl);
                int32_t b2 = br;
                for (int32_t i = std::max(wr, 0); i <= br; ++i)
                    if (ln.at(i) == -1) {
                        b2 = i;
                        break;
                    }
                whiten(ln, b2 + cl, R);
            } else {
                // Split the line at the run: solve the part before it and the part after it.
                if (ln.at(e + 1) != 0) {
                    // The run splits the line. The part before it is solved on its own: with
                    // lineEdge first on a sub-view when the cell after the run is determined, and
                    // otherwise with lineOverlap up to x - 2 on clues first .. k - 1. A negative
                    // overlap ends the technique.
                    LineView sv{L, x - 1, first, 0, k};
                    const SubLine sub{true, L};
                    const bool leave = lineEdge(ln, sv, &sub);
                    if (contradiction())
                        return false;
                    if (leave)
                        return true;
                    if (lineOverlap(ln, sv.left, sv.right, sv.leftCount, k - sv.rightCount) < 0)
                        return false;
                } else if (lineOverlap(ln, L, x - 2, first, k - 1) < 0) {
                    return false;
                }
                // A settled edge cell makes the view stale, so the line is read again.
                if (ln.at(L) != 0 || ln.at(R) != 0) {
                    restart = true;
                    break;
                }
                // The part after the run gets the same treatment. It uses clues k .. lastClue on a
                // sub-view when the cell before the run is determined, and otherwise lineOverlap
                // on e + 2 .. R with clues k + 1 .. last.
                if (ln.at(x - 1) != 0) {
                    LineView sv{e + 1, R, k, v.rightCount, v.lastClue};
                    const SubLine sub{false, R};
                    const bool leave = lineEdge(ln, sv, &sub);
                    if (contradiction())
                        return false;
                    if (leave)
                        return true;
                    if (lineOverlap(ln, sv.left, sv.right, sv.leftCount, v.lastClue - sv.rightCount) < 0)
                        return false;
                } else if (lineOverlap(ln, e + 2, R, k + 1, last) < 0) {
                    return false;
                }
            }
            if (contradiction())
                return false;
            if (ln.at(L) != 0 || ln.at(R) != 0) {
                restart = true;
                break;
            }
            x = e + 1;
        }
        // Without a restart, the line is done for this visit. With one, a complete line ends the
        // work and any other line is read again.
        if (!restart)
            return true;
        if (ln.complete())
            return true;
    }
}

} // namespace
} // namespace zem::solver

using namespace zem::solver;

extern "C" {

// The scope object lives until the function returns, so the whole sweep runs under source
// kSourceTechnique + 0. The index passed to sweepVisited is the same 0, and quiet marks are kept
// per index.
ZEMAPI void MoreHalf(void)
{
    SourceScope source(kSourceTechnique + 0);
    sweepVisited(0, moreHalfRule);
}

ZEMAPI void cYousoSu(void)
{
    SourceScope source(kSourceTechnique + 1);
    sweepVisited(1, yousoSuRule);
}

ZEMAPI void cHashiKara(void)
{
    SourceScope source(kSourceTechnique + 2);
    sweepVisited(2, hashiKaraRule);
}

ZEMAPI void cTwoYou(void)
{
    SourceScope source(kSourceTechnique + 3);
    sweepVisited(3, twoYouRule);
}

ZEMAPI void cMaxElement(void)
{
    SourceScope source(kSourceTechnique + 4);
    sweepVisited(4, maxElementRule);
}

// cMinElement and cMoreMoreHalf call sweep directly, because their line functions take the line
// visit themselves and repeat it.
ZEMAPI void cMinElement(void)
{
    SourceScope source(kSourceTechnique + 5);
    sweep(5, minElementLine);
}

ZEMAPI void cNoMid(void)
{
    SourceScope source(kSourceTechnique + 6);
    sweepVisited(6, noMidRule);
}

ZEMAPI void cMoreMoreHalf(void)
{
    SourceScope source(kSourceTechnique + 7);
    sweep(7, moreMoreHalfLine);
}

} // extern "C"
