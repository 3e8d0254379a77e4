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

struct RoundsResult {
    int32_t rounds = 0;
    int64_t firstRoundCells = 0;
    bool contradiction = false;
};

RoundsResult countRounds(const DerivedClues& clues)
{
    const int32_t w = clues.width, h = clues.height;
    std::vector<int16_t> state(size_t(w) * size_t(h), 0);
    std::vector<int16_t> rowOpen(size_t(h), 1), columnOpen(size_t(w), 1);
    AxisRound byRows(clues), byColumns(clues);
    RoundsResult result;
    for (;;) {
        if (!byRows.settle(state, true, rowOpen, columnOpen)
            || !byColumns.settle(state, false, rowOpen, columnOpen)) {
            result.contradiction = true;
            return result;
        }
        int64_t decided = 0;
        for (size_t i = 0; i < state.size(); ++i) {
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
            }
        }
        if (decided == 0)
            return result; // line logic is done: complete, or stuck
        if (++result.rounds == 1)
            result.firstRoundCells = decided;
        for (int32_t r = 0; r < h; ++r)
            rowOpen[size_t(r)] = std::any_of(state.begin() + ptrdiff_t(r) * w,
                                             state.begin() + ptrdiff_t(r + 1) * w,
                                             [](int16_t v) { return v == 0; });
        for (int32_t c = 0; c < w; ++c) {
            bool open = false;
            for (int32_t r = 0; r < h && !open; ++r)
                open = state[size_t(r) * w + c] == 0;
            columnOpen[size_t(c)] = open;
        }
    }
}

} // namespace

Grade gradePuzzle(const DerivedClues& clues)
{
    Grade grade;
    if (clues.width < 1 || clues.height < 1)
        return grade;
    const RoundsResult rounds = countRounds(clues);
    grade.rounds = rounds.rounds;
    grade.firstGlanceCells = rounds.firstRoundCells;
    grade.firstGlance = double(rounds.firstRoundCells) / (double(clues.width) * double(clues.height));
    if (rounds.contradiction) {
        grade.verdict = VerificationVerdict::Contradictory;
        return grade;
    }

    // Line logic as the drawing editor runs it (the eight techniques, then the complete line
    // pass), counting the cells each finds.
    SearchMemory memory;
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
