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

// Source indices of ZemSolverStats::cells: the eight techniques are 2 ... 9, the complete
// pass 10.
constexpr int kFirstTechniqueSource = 2;

} // namespace

LineRounds countLineRounds(const DerivedClues& clues, int32_t roundLimit, int64_t firstRoundLimit)
{
    const int32_t w = clues.width, h = clues.height;
    LineRounds result;
    result.grid.assign(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0);
    if (w < 1 || h < 1)
        return result;
    // The engine is bound to the round's starting grid and asked for each line's forced cells
    // without writing them: every line sees the grid as the round found it.
    std::vector<int16_t>& state = result.grid;
    std::vector<int16_t> shadow(state.size(), 0), rowClues = clues.rowClues, columnClues = clues.columnClues;
    std::vector<int16_t> rowFlags(size_t(h), 0), columnFlags(size_t(w), 0);
    int32_t quiet = -1, changed = 0, contradiction = 0;
    InitTable(w, h, clues.rowClueDepth, clues.columnClueDepth, 20, state.data(), 0, shadow.data());
    SetPointer(&quiet, &changed, &contradiction);
    Set_YT_Pointer(rowClues.data(), columnClues.data(), rowFlags.data(), columnFlags.data());

    // The lines a round settles: open lines with a cell decided by the round before (every line
    // in the first). A line whose cells did not change would only find again what the last
    // round already wrote.
    std::vector<int16_t> rowWork(size_t(h), 1), columnWork(size_t(w), 1);
    std::vector<int32_t> rowOpenCells(size_t(h), w), columnOpenCells(size_t(w), h);
    std::vector<int16_t> forced(size_t(std::max(w, h)));
    std::vector<int16_t> found(state.size(), 0); // what this round's lines found
    std::vector<size_t> decided;
    for (;;) {
        decided.clear();
        for (int axis = 0; axis < 2; ++axis) {
            const bool rows = axis == 0;
            const int32_t lines = rows ? h : w, length = rows ? w : h;
            std::vector<int16_t>& work = rows ? rowWork : columnWork;
            for (int32_t line = 0; line < lines; ++line) {
                if (!work[size_t(line)])
                    continue;
                if (cLineForced(rows ? 1 : 0, line, forced.data()) == 0) {
                    result.contradiction = true;
                    return result;
                }
                for (int32_t i = 0; i < length; ++i) {
                    const int16_t v = forced[size_t(i)];
                    if (v == 0)
                        continue;
                    const size_t cell = rows ? size_t(line) * size_t(w) + size_t(i) : size_t(i) * size_t(w) + size_t(line);
                    if (state[cell] != 0)
                        continue;
                    if (found[cell] == 0) {
                        found[cell] = v;
                        decided.push_back(cell);
                    } else if (found[cell] != v) {
                        result.contradiction = true;
                        return result;
                    }
                }
            }
        }
        if (decided.empty())
            break; // line logic is done: complete, or stuck
        if ((roundLimit > 0 && result.rounds >= roundLimit)
            || (firstRoundLimit > 0 && result.rounds == 0 && int64_t(decided.size()) > firstRoundLimit)) {
            result.cutShort = true;
            return result;
        }
        if (++result.rounds == 1)
            result.firstRoundCells = int64_t(decided.size());
        std::fill(rowWork.begin(), rowWork.end(), int16_t(0));
        std::fill(columnWork.begin(), columnWork.end(), int16_t(0));
        for (size_t cell : decided) {
            state[cell] = found[cell];
            found[cell] = 0;
            const size_t r = cell / size_t(w), c = cell % size_t(w);
            rowWork[r] = --rowOpenCells[r] > 0;
            columnWork[c] = --columnOpenCells[c] > 0;
        }
    }
    // A grid that line logic completed is the one solution when it matches the clues (a line
    // completed by the other axis is not settled again, so it is checked here).
    result.complete = std::find(state.begin(), state.end(), int16_t(0)) == state.end();
    if (result.complete && !gridMatchesClues(state, clues)) {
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
