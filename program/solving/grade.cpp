#include "solving/grade.h"

#include "zemcore.h"

#include <algorithm>

namespace zem {

const char* const kGradeTechniqueNames[kGradeTechniques] = {
    "overlap",               // MoreHalf: leftmost and rightmost packings overlap
    "one group per clue",    // cYousoSu
    "groups at the ends",    // cHashiKara
    "first and last clues",  // cTwoYou
    "longest runs",          // cMaxElement
    "shortest runs",         // cMinElement
    "gaps too short",        // cNoMid
    "split at a known run",  // cMoreMoreHalf
    "complete line pass",    // cLineSolve: what a line allows beyond the eight
};

namespace {

// Lines of up to this many cells are settled as bit words (cLineForcedWord).
constexpr int32_t kLongestWordLine = 62;

// Source indices of ZemSolverStats::cells: the eight techniques are 2 ... 9, the complete
// pass 10.
constexpr int kFirstTechniqueSource = 2;

} // namespace

LineRounds countLineRounds(const DerivedClues& clues, const RoundLimits& limits)
{
    const int32_t w = clues.width, h = clues.height;
    LineRounds result;
    result.grid.assign(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0);
    if (w < 1 || h < 1)
        return result;
    // Every line sees the grid as the round found it. Lines of up to 62 cells go to the engine
    // as bit words with their clues (rows and columns kept as words here, cells set as rounds
    // decide them); for longer ones the engine is bound to the round's starting grid and asked
    // for each line's forced cells without writing them.
    int16_t* const state = result.grid.data();
    const bool words = std::max(w, h) <= kLongestWordLine;
    std::vector<int16_t> shadow, rowClues, columnClues, rowFlags, columnFlags;
    int32_t quiet = -1, changed = 0, contradiction = 0;
    // As words: black and white cells of each line, rows first, and each line's clues.
    std::vector<uint64_t> lineBlack, lineWhite;
    std::vector<int32_t> clueList, clueStart;
    if (words) {
        lineBlack.assign(size_t(h) + size_t(w), 0);
        lineWhite.assign(size_t(h) + size_t(w), 0);
        clueStart.reserve(size_t(h) + size_t(w) + 1);
        clueList.reserve(clues.rowClues.size() + clues.columnClues.size());
        for (int32_t r = 0; r < h; ++r) {
            clueStart.push_back(int32_t(clueList.size()));
            for (int32_t k = 0; k < clues.rowClueDepth && rowClue(clues, k, r) > 0; ++k)
                clueList.push_back(rowClue(clues, k, r));
        }
        for (int32_t c = 0; c < w; ++c) {
            clueStart.push_back(int32_t(clueList.size()));
            for (int32_t k = 0; k < clues.columnClueDepth && columnClue(clues, k, c) > 0; ++k)
                clueList.push_back(columnClue(clues, k, c));
        }
        clueStart.push_back(int32_t(clueList.size()));
    } else {
        shadow.assign(result.grid.size(), 0);
        rowClues = clues.rowClues;
        columnClues = clues.columnClues;
        rowFlags.assign(size_t(h), 0);
        columnFlags.assign(size_t(w), 0);
        InitTable(w, h, clues.rowClueDepth, clues.columnClueDepth, 20, state, 0, shadow.data());
        SetPointer(&quiet, &changed, &contradiction);
        Set_YT_Pointer(rowClues.data(), columnClues.data(), rowFlags.data(), columnFlags.data());
    }

    // The lines a round settles: open lines with a cell decided by the round before (every line
    // in the first). A line whose cells did not change would only find again what the last
    // round already wrote. work and open cells: rows first, then columns.
    std::vector<int16_t> work(size_t(h) + size_t(w), 1);
    std::vector<int32_t> openCells(size_t(h) + size_t(w));
    std::fill_n(openCells.begin(), h, w);
    std::fill_n(openCells.begin() + h, w, h);
    std::vector<int16_t> forced(words ? 0 : size_t(std::max(w, h)));
    std::vector<int16_t> found(result.grid.size(), 0); // what this round's lines found
    // The cells this round decided (each at most once): written through a pointer, so that
    // the loop over a line's cells calls nothing and keeps its counters in registers.
    std::vector<int32_t> decidedCells(result.grid.size());
    int32_t* const decided = decidedCells.data();
    int16_t* const foundCell = found.data();
    int64_t open = int64_t(w) * h;
    for (;;) {
        int32_t* decidedEnd = decided;
        // Records a cell this round's lines decide; true when another line of the round decided it
        // the other way.
        auto noteFound = [&](size_t cell, int16_t v) {
            if (foundCell[cell] == 0) {
                foundCell[cell] = v;
                *decidedEnd++ = int32_t(cell);
                return false;
            }
            return foundCell[cell] != v;
        };
        for (int axis = 0; axis < 2; ++axis) {
            const bool rows = axis == 0;
            const int32_t lines = rows ? h : w, length = rows ? w : h;
            const int16_t* lineWork = work.data() + (rows ? 0 : h);
            // Cell i of line `line` is line * lineStep + i * cellStep.
            const size_t lineStep = rows ? size_t(w) : 1, cellStep = rows ? 1 : size_t(w);
            for (int32_t line = 0; line < lines; ++line) {
                if (!lineWork[line])
                    continue;
                if (words) {
                    const size_t id = size_t(rows ? line : h + line);
                    uint64_t black = 0, white = 0;
                    const int32_t* lineClues = clueList.data() + clueStart[id];
                    if (cLineForcedWord(length, lineClues, clueStart[id + 1] - clueStart[id], lineBlack[id],
                                        lineWhite[id], &black, &white)
                        == 0) {
                        result.contradiction = true;
                        return result;
                    }
                    bool clash = false;
                    const size_t first = size_t(line) * lineStep;
                    for (uint64_t bits = black | white; bits != 0; bits &= bits - 1) {
                        const int i = __builtin_ctzll(bits);
                        const size_t cell = first + size_t(i) * cellStep;
                        const int16_t v = (black >> i) & 1 ? -1 : 1;
                        clash |= noteFound(cell, v);
                    }
                    if (clash) {
                        result.contradiction = true;
                        return result;
                    }
                    continue;
                }
                if (cLineForced(rows ? 1 : 0, line, forced.data()) == 0) {
                    result.contradiction = true;
                    return result;
                }
                const int16_t* f = forced.data();
                size_t cell = size_t(line) * lineStep;
                bool clash = false;
                for (int32_t i = 0; i < length; ++i, cell += cellStep) {
                    const int16_t v = f[i];
                    if (v == 0 || state[cell] != 0)
                        continue;
                    clash |= noteFound(cell, v);
                }
                if (clash) {
                    result.contradiction = true;
                    return result;
                }
            }
        }
        const int64_t decidedCount = decidedEnd - decided;
        if (decidedCount == 0)
            break; // line logic is done: complete, or stuck
        if ((limits.mostRounds > 0 && result.rounds >= limits.mostRounds)
            || (limits.mostFirstRound > 0 && result.rounds == 0 && decidedCount > limits.mostFirstRound)) {
            result.cutShort = true;
            return result;
        }
        if (++result.rounds == 1)
            result.firstRoundCells = decidedCount;
        std::fill(work.begin(), work.end(), int16_t(0));
        for (const int32_t* d = decided; d != decidedEnd; ++d) {
            const int32_t cell = *d;
            state[cell] = foundCell[cell];
            foundCell[cell] = 0;
            const int32_t r = cell / w, c = cell % w;
            work[size_t(r)] = --openCells[size_t(r)] > 0;
            work[size_t(h + c)] = --openCells[size_t(h + c)] > 0;
            if (words) {
                std::vector<uint64_t>& into = state[cell] == -1 ? lineBlack : lineWhite;
                into[size_t(r)] |= uint64_t(1) << c;
                into[size_t(h + c)] |= uint64_t(1) << r;
            }
        }
        open -= decidedCount;
        if (limits.checkRound > 0 && result.rounds == limits.checkRound && open > 0 && open < limits.leastOpen) {
            result.cutShort = true;
            return result;
        }
    }
    // A grid that line logic completed is the one solution when it matches the clues (a line
    // completed by the other axis is not settled again, so it is checked here).
    result.complete = open == 0;
    if (result.complete && !gridMatchesClues(result.grid, clues)) {
        result.complete = false;
        result.contradiction = true;
    }
    return result;
}

Grade gradePuzzle(const DerivedClues& clues)
{
    if (clues.width < 1 || clues.height < 1)
        return Grade{};
    return gradePuzzle(clues, countLineRounds(clues), true);
}

Grade gradeOfRounds(const DerivedClues& clues, const LineRounds& rounds)
{
    Grade grade;
    if (clues.width < 1 || clues.height < 1)
        return grade;
    grade.rounds = rounds.rounds;
    grade.firstGlanceCells = rounds.firstRoundCells;
    grade.firstGlance = double(rounds.firstRoundCells) / (double(clues.width) * double(clues.height));
    grade.verdict = rounds.contradiction ? VerificationVerdict::Contradictory
                    : rounds.complete    ? VerificationVerdict::SolvedByLines
                                         : VerificationVerdict::NeedsTrials;
    return grade;
}

Grade gradePuzzle(const DerivedClues& clues, const LineRounds& rounds, bool techniques)
{
    Grade grade = gradeOfRounds(clues, rounds);
    if (clues.width < 1 || clues.height < 1 || rounds.contradiction)
        return grade;
    if (!techniques && rounds.complete)
        return grade;
    SearchMemory memory;
    if (techniques) {
        // Line logic as the drawing editor runs it (the eight techniques, then the complete
        // line pass), counting the cells each finds.
        Verification lines(memory);
        lines.setClues(clues);
        lines.options().useContradiction = false;
        lines.options().techniques = true;
        ZemSolverStats before, after;
        GetSolverStats(&before);
        const VerificationReport lineReport = lines.run();
        GetSolverStats(&after);
        for (int i = 0; i < kGradeTechniques; ++i) {
            const int source = kFirstTechniqueSource + i;
            grade.techniqueCells[size_t(i)] = int64_t(after.cells[source] - before.cells[source]);
        }
        if (lineReport.verdict != VerificationVerdict::NeedsTrials) {
            grade.verdict = lineReport.verdict;
            return grade;
        }
    }

    // Stuck: the game's search by trials and contradiction.
    grade.needsTrials = true;
    Verification search(memory);
    search.setClues(clues);
    search.options().useContradiction = true;
    search.options().techniques = false;
    search.options().seekSolutions = false; // the grade counts every trial the search runs
    const VerificationReport searchReport = search.run();
    grade.verdict = searchReport.verdict;
    grade.trials = searchReport.trials;
    grade.trialDecisions = searchReport.cellsByTrials;
    return grade;
}

Grade gradePuzzle(int32_t width, int32_t height, const std::vector<std::vector<int>>& rows,
                  const std::vector<std::vector<int>>& columns)
{
    return gradePuzzle(packClues(width, height, rows, columns));
}

int puzzleLevel(const Grade& grade, int32_t width, int32_t height)
{
    if (!grade.solved())
        return 0;
    if (grade.needsTrials)
        return 5;
    const int64_t cells = int64_t(width) * int64_t(height);
    const int32_t rounds = grade.rounds;
    if (rounds >= 20)
        return 4;
    if (rounds >= 12 || (rounds >= 9 && cells >= 625))
        return 3;
    if (rounds >= 6 || cells >= 400)
        return 2;
    return 1;
}

} // namespace zem
