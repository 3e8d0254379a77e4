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

// One axis of a round: every open line of that axis settled against `start` by the engine's
// complete line pass, with the lines of the other axis held as complete, so that no line sees
// another's deductions. Returns false on a contradiction.
class AxisRound {
public:
    explicit AxisRound(const DerivedClues& clues)
        : clues_(clues), rowClues_(clues.rowClues), columnClues_(clues.columnClues)
    {
        const size_t cells = size_t(clues.width) * size_t(clues.height);
        grid_.resize(cells);
        shadow_.resize(cells);
        rowFlags_.resize(size_t(clues.height));
        columnFlags_.resize(size_t(clues.width));
    }

    // Settles the lines of one axis whose flag in `rowOpen` / `columnOpen` is set.
    bool settle(const std::vector<int16_t>& start, bool rows, const std::vector<int16_t>& rowOpen,
                const std::vector<int16_t>& columnOpen)
    {
        grid_ = start;
        for (size_t r = 0; r < rowFlags_.size(); ++r)
            rowFlags_[r] = rows && rowOpen[r] ? 0 : -1;
        for (size_t c = 0; c < columnFlags_.size(); ++c)
            columnFlags_[c] = !rows && columnOpen[c] ? 0 : -1;
        InitTable(clues_.width, clues_.height, clues_.rowClueDepth, clues_.columnClueDepth, 20,
                  grid_.data(), 0, shadow_.data());
        SetPointer(&quiet_, &changed_, &contradiction_);
        Set_YT_Pointer(rowClues_.data(), columnClues_.data(), rowFlags_.data(), columnFlags_.data());
        quiet_ = -1;
        changed_ = contradiction_ = 0;
        cLineSettle();
        if (contradiction_ != 0)
            return false;
        // Lines without runs are white. (Not by ZeroInit: it would whiten the other axis's empty
        // lines too, which this axis's lines must not see within the round.)
        const int32_t lines = rows ? clues_.height : clues_.width;
        const int32_t length = rows ? clues_.width : clues_.height;
        for (int32_t line = 0; line < lines; ++line) {
            const bool open = rows ? rowOpen[size_t(line)] : columnOpen[size_t(line)];
            if (!open || (rows ? rowClue(clues_, 0, line) : columnClue(clues_, 0, line)) != 0)
                continue;
            for (int32_t i = 0; i < length; ++i) {
                int16_t& cell = grid_[rows ? size_t(line) * clues_.width + i : size_t(i) * clues_.width + line];
                if (cell == -1)
                    return false;
                cell = 1;
            }
        }
        return true;
    }

    const std::vector<int16_t>& grid() const { return grid_; }

private:
    const DerivedClues& clues_;
    std::vector<int16_t> rowClues_, columnClues_;
    std::vector<int16_t> grid_, shadow_, rowFlags_, columnFlags_;
    int32_t quiet_ = -1, changed_ = 0, contradiction_ = 0;
};

} // namespace

LineRounds countLineRounds(const DerivedClues& clues)
{
    const int32_t w = clues.width, h = clues.height;
    LineRounds result;
    result.grid.assign(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0);
    if (w < 1 || h < 1)
        return result;
    std::vector<int16_t>& state = result.grid;
    // The lines a round settles: open lines with a cell decided by the round before (every line
    // in the first). A line whose cells did not change would only find again what the last
    // round already wrote.
    std::vector<int16_t> rowWork(size_t(h), 1), columnWork(size_t(w), 1);
    std::vector<int32_t> rowOpenCells(size_t(h), w), columnOpenCells(size_t(w), h);
    AxisRound byRows(clues), byColumns(clues);
    for (;;) {
        if (!byRows.settle(state, true, rowWork, columnWork)
            || !byColumns.settle(state, false, rowWork, columnWork)) {
            result.contradiction = true;
            return result;
        }
        std::fill(rowWork.begin(), rowWork.end(), int16_t(0));
        std::fill(columnWork.begin(), columnWork.end(), int16_t(0));
        int64_t decided = 0;
        for (int32_t r = 0; r < h; ++r)
            for (int32_t c = 0; c < w; ++c) {
                const size_t i = size_t(r) * size_t(w) + size_t(c);
                if (state[i] != 0)
                    continue;
                const int16_t a = byRows.grid()[i], b = byColumns.grid()[i];
                if (a != 0 && b != 0 && a != b) {
                    result.contradiction = true;
                    return result;
                }
                if (a != 0 || b != 0) {
                    state[i] = a != 0 ? a : b;
                    ++decided;
                    rowWork[size_t(r)] = --rowOpenCells[size_t(r)] > 0;
                    columnWork[size_t(c)] = --columnOpenCells[size_t(c)] > 0;
                }
            }
        if (decided == 0)
            break; // line logic is done: complete, or stuck
        if (++result.rounds == 1)
            result.firstRoundCells = decided;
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
