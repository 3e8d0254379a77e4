// zemsolve: runs the drawing editor's puzzle verification on puzzle files and reports
// whether their clues make a puzzle (exactly one solution, found by line logic alone or
// with trials by contradiction).
//
//   zemsolve [--no-trials] [--no-count] [--clause-search] [--known-solution] [--techniques] [--stats]
//            FILE...
//            FILE: .pz3, .non or .xml
//   zemsolve --grade FILE...   FILE: .pz3, .non, .xml or a text picture (.txt)
//
// --grade measures each puzzle's difficulty instead (solving/grade.h): rounds of whole-grid line
// deduction, the share of cells decided at first glance, trials, the cells each technique found,
// and the level that follows from them.
//
// Line logic runs as the complete line pass alone unless --techniques asks for the eight
// techniques first, as the drawing editor shows them: the verdict, the cells and the trials are
// the same either way; with --techniques, --stats tells which technique found which cells.
// When the verification fails, a complete search (of bounded size) tells whether the
// clues have several solutions or one that needs deeper reasoning; --no-count skips it. That is the
// solution count (probing, branching), followed by the clause search (solution_count.h,
// clause_search.h) when the count reaches its bound or has worked kCountWorkPerCellFirst per cell;
// on grids of 2500 cells or more, and with --known-solution of 100 or more when the file carries a
// solution that satisfies the clues, the clause search goes first (after it gives up on a grid of 2500 cells or
// more, the count follows with the handover's short bound), and --clause-search runs it alone. A
// solution the count found, or with --known-solution the one the file carries (as the drawing
// editor uses its drawing), spares the clause search finding a first one, when it satisfies the
// clues. By default the verdict comes from the clues alone, so that its time compares with other
// solvers'; the file's solution is then only checked against.
// A run of fruitless trials asks a short search for two solutions (verification.h,
// seekSolutions); two found end the trials early with the same verdict, and no count follows.
// --stats prints the counts that explain the time: passes, lines visited, cells decided by
// each technique, trials and branchings. Work that lasts prints its progress on stderr every 2 s.
//
// Exit status: 0 every file solved by the game's logic (line logic, with trials unless
// --no-trials: such clues have exactly one solution), 1 some file not solved by it (its clues may
// still have exactly one solution: the count says so on its own line; clues whose row and column
// totals differ have none), 2 bad input, bad usage, or a decided cell that disagrees with the
// solution the file carries.
#include "puzzle/file_read.h"
#include "solving/clause_search.h"
#include "solving/grade.h"
#include "solving/solution_count.h"
#include "solving/solution_verdict.h"
#include "solving/verification.h"
#include "solving/verification_input.h"

#include "zemcore.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

void printLine(FILE* stream, const std::string& text)
{
    std::fputs(text.c_str(), stream);
    std::fputc('\n', stream);
}

// printf-style formatting into a string.
__attribute__((format(printf, 1, 2))) std::string format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    char small[256];
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, pattern, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        va_end(again);
        return out;
    }
    if (size_t(n) < sizeof small) {
        out.assign(small, size_t(n));
    } else {
        out.resize(size_t(n) + 1);
        std::vsnprintf(out.data(), out.size(), pattern, again);
        out.resize(size_t(n));
    }
    va_end(again);
    return out;
}

using ll = long long;

// The solver counters between two snapshots, with the trials and branchings of the run.
void printStats(const ZemSolverStats& before, const ZemSolverStats& after, const zem::VerificationReport& report,
                int64_t descentSteps, int64_t branchings)
{
    static const char* const kSources[ZEM_SOLVER_SOURCES] = {
        "trials and decisions", "empty lines", "MoreHalf", "cYousoSu", "cHashiKara", "cTwoYou",
        "cMaxElement", "cMinElement", "cNoMid", "cMoreMoreHalf", "complete line pass", "run completion"};
    printLine(stdout, format("  stats: passes %lld, complete line passes %lld, lines visited %lld, looked at %lld (%lld cells), "
                             "lines settled %lld",
                             ll(report.passes), ll(after.completePasses - before.completePasses),
                             ll(after.linesVisited - before.linesVisited), ll(after.linesLooked - before.linesLooked),
                             ll(after.cellsVisited - before.cellsVisited), ll(after.linesSettled - before.linesSettled)));
    std::string cells;
    for (int i = 0; i < ZEM_SOLVER_SOURCES; ++i)
        if (after.cells[i] != before.cells[i])
            cells += (cells.empty() ? "" : ", ") + format("%s %lld", kSources[i], ll(after.cells[i] - before.cells[i]));
    printLine(stdout, "  stats: cells determined by " + (cells.empty() ? std::string("nothing") : cells));
    printLine(stdout, format("  stats: trials %lld, cells set by descents %lld, branchings %lld", ll(report.trials),
                             ll(descentSteps), ll(branchings)));
}

const char* verdictText(zem::VerificationVerdict verdict)
{
    using V = zem::VerificationVerdict;
    switch (verdict) {
    case V::SolvedByLines:
        return "パズルとして成立しました。 (solved by the game's logic: line logic alone; exactly one solution)";
    case V::SolvedWithTrials:
        return "パズルとして成立しました。 (solved by the game's logic: line logic with trials; exactly one solution)";
    case V::NeedsTrials:
        return "背理法なしで解くことはできませんでした。 (not solved by the game's logic: line logic got stuck; trials "
               "not allowed)";
    case V::NotSolvable:
        return "パズルとして成立しませんでした。 (not solved by the game's logic: several solutions, or deeper "
               "reasoning needed)";
    case V::Contradictory:
        return "パズルとして成立しませんでした。 (not solved by the game's logic: the clues contradict each other, no "
               "solution)";
    case V::Stopped:
        break;
    }
    return "stopped";
}

// Where two solutions differ: how many cells, and the first in reading order.
std::string differenceText(const std::vector<int16_t>& a, const std::vector<int16_t>& b, int32_t width)
{
    int64_t differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if ((a[i] == -1) != (b[i] == -1) && differ++ == 0)
            first = i;
    return format("they differ in %lld cells, the first at column %d, row %d", ll(differ), int(first % size_t(width)) + 1,
                  int(first / size_t(width)) + 1);
}

// How many cells the explaining solution count of a failed verification may branch on.
constexpr int64_t kCountBudget = 50000;

// The clause search's verdict as the solutions line gives it; empty when it decided nothing.
std::string clauseVerdictText(const zem::ClauseSearchResult& found, int32_t width)
{
    switch (found.verdict) {
    case zem::ClauseVerdict::Several:
        return "2 or more (found by the clause search; " +
               differenceText(found.solutions[0], found.solutions[1], width) + ")";
    case zem::ClauseVerdict::Unique:
        return "exactly 1 (unique, proved by the clause search)";
    case zem::ClauseVerdict::None:
        return "none (proved by the clause search)";
    case zem::ClauseVerdict::Unknown:
        break;
    }
    return {};
}

// Why the clause search decided nothing.
std::string clauseUnknownText(const zem::ClauseSearchResult& found)
{
    if (found.tooLarge)
        return format("the clause search was not run: its encoding would need %lld variables", ll(found.variables));
    if (found.gaveUp)
        return format("the clause search gave up: it reached its bound of %lld conflicts", ll(found.conflictBound));
    return "the clause search stopped";
}

// A file's report starts with its name, size and title.
void printHeading(const std::string& path, const zem::VerificationInput& input)
{
    std::string heading = zem::fileNameOfPath(path) + format(": %d × %d", int(input.clues.width), int(input.clues.height));
    if (!input.title.empty())
        heading += " \"" + input.title + "\"";
    printLine(stdout, heading);
}

// Whether the solution the file carries satisfies the clues and agrees with the cells the
// verification proved.
bool fileSolutionFits(const zem::VerificationInput& input, const std::vector<int16_t>& proved)
{
    const size_t cells = size_t(input.clues.width) * size_t(input.clues.height);
    if (input.solution.size() != cells || proved.size() != cells)
        return false;
    std::vector<int16_t> grid(cells);
    for (size_t i = 0; i < cells; ++i) {
        grid[i] = input.solution[i] != 0 ? -1 : 1;
        if (proved[i] != 0 && proved[i] != grid[i])
            return false;
    }
    return zem::gridMatchesClues(grid, input.clues);
}

// Long work tells on stderr what it is doing every few seconds, so that a big grid's verdict, or
// its giving up, is not awaited in silence.
class Progress {
public:
    explicit Progress(std::string name) : name_(std::move(name)) {}
    void tell(const char* phase, const std::string& detail = {})
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < kEvery)
            return;
        last_ = now;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        printLine(stderr, format("zemsolve: %s: %s%s%s, %.0f s so far", name_.c_str(), phase, detail.empty() ? "" : ": ",
                                 detail.c_str(), seconds));
    }

private:
    static constexpr std::chrono::seconds kEvery{2};
    std::string name_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_ = start_;
};

// The solver's work counter (cells of the lines visited).
uint64_t solverWork()
{
    ZemSolverStats stats{};
    GetSolverStats(&stats);
    return stats.cellsVisited;
}

struct RunOptions {
    bool grade = false;
    bool useTrials = true;
    bool countAfterFailure = true;
    bool clauseSearch = false; // the clause search in place of the count, at every size
    bool useFileSolution = false; // the file's solution may stand in for the searches' first one
    bool techniques = false;
    bool stats = false;
};

// Verifies one file and prints its report; `loaded` tells whether the file could be read.
int checkFile(const std::string& path, const RunOptions& run, zem::SearchMemory& memory, bool& loaded)
{
    const bool useTrials = run.useTrials;
    zem::VerificationInput input;
    std::string error;
    loaded = false;
    if (!zem::loadVerificationInput(path, input, &error)) {
        printLine(stderr, "zemsolve: " + error);
        return 2;
    }
    loaded = true;
    const zem::DerivedClues& clues = input.clues;
    const int64_t cells = int64_t(clues.width) * clues.height;
    if (input.totalsDiffer()) {
        // Every black cell counts once in its row and once in its column: no grid fits clues
        // whose totals differ, and no search is needed to say so.
        printHeading(path, input);
        printLine(stdout, std::string("  verdict: ") + verdictText(zem::VerificationVerdict::Contradictory));
        printLine(stdout, format("  solutions: none (the row clues add up to %lld cells, the column clues to %lld)",
                                 ll(input.rowClueTotal), ll(input.columnClueTotal)));
        printLine(stdout, "  time in total: 0.000 ms (solver and count)");
        return 1;
    }

    ZemSolverStats before{}, after{};
    GetSolverStats(&before);
    Progress progress(zem::fileNameOfPath(path));
    zem::Verification verification(memory);
    verification.setClues(clues);
    verification.options().useContradiction = useTrials;
    verification.options().techniques = run.techniques;
    verification.setEventPump([&progress] { progress.tell("line logic and trials"); });
    const zem::VerificationReport report = verification.run();
    int64_t branchings = 0;

    printHeading(path, input);
    printLine(stdout, std::string("  verdict: ") + verdictText(report.verdict));
    if (report.gaveUp)
        printLine(stdout, "  the search gave up: it reached its bound on work, so nothing is known beyond the cells decided");
    printLine(stdout, format("  cells decided by passes: %lld of %lld", ll(report.cellsByPasses), ll(cells)));
    printLine(stdout, format("  cells decided by trials: %lld", ll(report.cellsByTrials)));
    if (report.solutionsBySeek)
        printLine(stdout, format("  trials: %lld, the rest not run: a search for solutions found two first (%.3f ms)",
                                 ll(report.trials), double(report.seekNanoseconds) / 1e6));
    else
        printLine(stdout, format("  trials: %lld", ll(report.trials)));
    printLine(stdout, format("  time in solver: %.3f ms", double(report.solverNanoseconds) / 1e6));

    int64_t countNanoseconds = 0;
    if (report.severalSolutions()) {
        // The trials, or the descents of a search whose trials kept deciding nothing, reached two
        // different complete pictures: no count is needed.
        printLine(stdout, std::string("  solutions: 2 or more (two found by ") +
                              (report.solutionsBySeek ? "the search for solutions among the trials; " : "the verification's search; ") +
                              differenceText(report.solutionsFound[0], report.solutionsFound[1], clues.width) + ")");
    } else if (run.countAfterFailure && (report.verdict == zem::VerificationVerdict::NotSolvable ||
                                         report.verdict == zem::VerificationVerdict::NeedsTrials)) {
        // Both start from the cells the verification proved, which are forced. On big grids, when
        // the file carries a solution that fits (the search then only looks for a different one,
        // which is far easier than the count's own proof or first solution), or when asked, the
        // clause search goes first and the count runs only when it decides nothing; otherwise the
        // count goes first and the clause search follows when the count ends at its bound.
        zem::ClauseSearchResult found;
        bool clauseRun = false;
        // A solution the file carries, or else one the count found, spares the search its hardest
        // part, finding a first one (it is used only when it satisfies the clues); the beliefs
        // lead to a first solution, and only back to it once one is known.
        auto runClauseSearch = [&](const std::vector<int16_t>& counted) {
            const auto start = std::chrono::steady_clock::now();
            zem::ClauseSearchOptions options;
            if (run.useFileSolution)
                for (int8_t v : input.solution)
                    options.knownSolution.push_back(v != 0 ? -1 : 1);
            const bool fromFile = !options.knownSolution.empty();
            if (!fromFile)
                options.knownSolution = counted;
            options.guided = options.knownSolution.empty();
            options.keepGoing = [&progress](int64_t conflicts) {
                progress.tell("clause search", format("%lld conflicts", ll(conflicts)));
                return true;
            };
            found = zem::clauseSearch(clues, verification.grid(), options);
            countNanoseconds +=
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
            clauseRun = true;
            printLine(stdout, format("  clause search: %lld conflicts, %lld variables, %lld clauses%s", ll(found.conflicts),
                                     ll(found.variables), ll(found.clauses),
                                     !found.fromKnownSolution ? ""
                                     : fromFile              ? ", from the file's own solution"
                                                             : ", from the count's solution"));
            const std::string text = clauseVerdictText(found, clues.width);
            printLine(stdout, "  solutions: " + (text.empty() ? "not known (" + clauseUnknownText(found) + ")" : text));
            return !text.empty();
        };
        const bool clauseFirst =
            run.clauseSearch || cells >= zem::kClauseSearchFirstCells ||
            (run.useFileSolution && cells >= zem::kKnownSolutionClauseFirstCells &&
             fileSolutionFits(input, verification.grid()));
        bool decided = clauseFirst && runClauseSearch({});
        zem::SolutionCountWatch counted;
        zem::SolutionCount count;
        if (!decided && !run.clauseSearch) {
            auto runCount = [&](uint64_t workLimit) {
                const auto countStart = std::chrono::steady_clock::now();
                workLimit = zem::countWorkOnGrid(cells, workLimit);
                counted = {};
                const uint64_t workStart = solverWork();
                counted.keepGoing = [&progress, workStart, workLimit](int64_t nodes) {
                    progress.tell("count", format("%lld branchings, %.0f %% of its bound on work", ll(nodes),
                                                  100.0 * double(solverWork() - workStart) / double(workLimit)));
                    return true;
                };
                const zem::SolutionCount count =
                    zem::countSolutions(clues, 2, kCountBudget, verification.grid(), &counted, workLimit);
                countNanoseconds +=
                    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - countStart)
                        .count();
                branchings += count.nodes;
                return count;
            };
            if (clauseRun) {
                // The clause search went first and gave up. On big grids the count's probing has even
                // more open cells to choose from, so it gets the short bound it has before a handover
                // (some 0.5 s at 100 x 100) rather than its full one (another 12 s there); on small
                // grids (first only with the file's solution) its full one.
                count = runCount(cells >= zem::kClauseSearchFirstCells
                                     ? std::min<uint64_t>(zem::kCountWorkLimit, zem::kCountWorkPerCellFirst * uint64_t(cells))
                                     : zem::kCountWorkLimit);
            } else {
                count = runCount(std::min<uint64_t>(zem::kCountWorkLimit, zem::kCountWorkPerCellFirst * uint64_t(cells)));
                if (!count.finished && count.gaveUp && count.solutions < 2) {
                    printLine(stdout, format("  count: handed to the clause search after %lld branchings", ll(count.nodes)));
                    decided = runClauseSearch(counted.solutions.empty() ? std::vector<int16_t>{} : counted.solutions[0]);
                    if (!decided)
                        count = runCount(zem::kCountWorkLimit);
                }
            }
        }
        if (!decided && !run.clauseSearch) {
            std::string text;
            if (!count.finished && count.gaveUp)
                text = "not known (the search gave up: it reached its bound on work)";
            else if (!count.finished)
                text = format("not known (the search stopped after %lld branchings)", ll(kCountBudget));
            else if (count.solutions >= 2 && counted.solutions.size() >= 2)
                text = "2 or more (" + differenceText(counted.solutions[0], counted.solutions[1], clues.width) + ")";
            else if (count.solutions >= 2)
                text = "2 or more";
            else if (count.solutions == 1)
                text = std::string("exactly 1 (unique, but beyond ") + (useTrials ? "single-cell trials" : "line logic alone") + ")";
            else
                text = "none";
            printLine(stdout, "  solutions: " + text + format(" (%lld branchings)", ll(count.nodes)));
            if (!count.finished && !clauseRun)
                runClauseSearch(counted.solutions.empty() ? std::vector<int16_t>{} : counted.solutions[0]);
        }
        printLine(stdout, format(clauseRun ? "  time in count and clause search: %.3f ms" : "  time in count: %.3f ms",
                                 double(countNanoseconds) / 1e6));
    }
    printLine(stdout, format("  time in total: %.3f ms (solver and count)",
                             double(report.solverNanoseconds + countNanoseconds) / 1e6));

    if (run.stats) {
        GetSolverStats(&after);
        printStats(before, after, report, verification.driver() ? verification.driver()->descentSteps() : 0, branchings);
    }

    int status = zem::isSolved(report.verdict) ? 0 : 1;
    if (zem::isSolved(report.verdict) && !report.gridMatchesClues) {
        printLine(stderr, "zemsolve: " + path + ": FAILURE: the solved grid does not match the clues");
        status = 2;
    }
    if (input.solution.empty()) {
        printLine(stdout, "  solution check: the file carries no solution");
        return status;
    }
    const std::vector<int16_t>& grid = verification.grid();
    int64_t checked = 0, wrong = 0;
    for (int32_t r = 0; r < clues.height; ++r) {
        for (int32_t c = 0; c < clues.width; ++c) {
            const size_t i = size_t(r) * clues.width + c;
            if (grid[i] == 0)
                continue;
            ++checked;
            const bool black = grid[i] == -1;
            if (black != (input.solution[i] != 0)) {
                if (wrong < 10)
                    printLine(stderr, "zemsolve: " + path +
                                          format(": MISMATCH at column %d, row %d: decided %s, solution %s", int(c + 1),
                                                 int(r + 1), black ? "black" : "white", black ? "white" : "black"));
                ++wrong;
            }
        }
    }
    if (wrong > 0) {
        printLine(stdout, format("  solution check: FAILED, %lld of %lld decided cells disagree with the solution", ll(wrong),
                                 ll(checked)));
        printLine(stderr, "zemsolve: " + path + format(": SOLUTION MISMATCH (%lld cells)", ll(wrong)));
        return 2;
    }
    printLine(stdout, format("  solution check: all %lld decided cells agree with the solution", ll(checked)));
    return status;
}

// checkFile, closed by the file's exit status and what it means: the status tells whether the
// game's logic solved the puzzle, which is not the same as the count finding exactly one solution.
int verifyFile(const std::string& path, const RunOptions& run, zem::SearchMemory& memory)
{
    bool loaded = false;
    const int status = checkFile(path, run, memory, loaded);
    if (loaded) {
        static const char* const kMeaning[] = {"solved by the game's logic",
                                               "not solved by the game's logic, whatever the count says",
                                               "the solved grid or a decided cell disagrees with the clues or the file"};
        printLine(stdout, format("  exit status %d: %s", status, kMeaning[status]));
    }
    return status;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A text picture of the bundled sets (resources/puzzles/README.md): "key: value" headers, then
// one line per row of '#' (black) and '.' (white), then perhaps its colour picture, which the
// grade does not need. Its answer is the title.
bool loadTextPicture(const std::string& path, zem::VerificationInput& out, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = path + ": cannot be read";
        return false;
    }
    std::vector<std::vector<int16_t>> rows;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (rows.empty() && line.find(": ") != std::string::npos) {
            if (line.rfind("answer: ", 0) == 0)
                out.title = line.substr(8);
            continue;
        }
        if (line == "colour:")
            break;
        if (line.empty())
            continue;
        std::vector<int16_t> row;
        for (char ch : line) {
            if (ch != '#' && ch != '.') {
                *error = path + format(":%d: only '#' and '.' in a picture row", number);
                return false;
            }
            row.push_back(ch == '#' ? -1 : 0);
        }
        if (!rows.empty() && row.size() != rows.front().size()) {
            *error = path + format(":%d: rows differ in length", number);
            return false;
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty() || rows.front().empty() || rows.size() > 100 || rows.front().size() > 100) {
        *error = path + ": no picture of 1 ... 100 rows and columns";
        return false;
    }
    const int32_t w = int32_t(rows.front().size()), h = int32_t(rows.size());
    std::vector<int16_t> cells;
    for (const auto& row : rows)
        cells.insert(cells.end(), row.begin(), row.end());
    out.clues = zem::deriveClues(cells.data(), w, h, w);
    out.solution.clear();
    for (int16_t v : cells)
        out.solution.push_back(v == -1 ? 1 : 0);
    return true;
}

int gradeFile(const std::string& path)
{
    zem::VerificationInput input;
    std::string error;
    const bool loaded = endsWith(path, ".txt") ? loadTextPicture(path, input, &error)
                                               : zem::loadVerificationInput(path, input, &error);
    if (!loaded) {
        printLine(stderr, "zemsolve: " + error);
        return 2;
    }
    const zem::DerivedClues& clues = input.clues;
    const zem::Grade grade = zem::gradePuzzle(clues);
    const int level = zem::puzzleLevel(grade, clues.width, clues.height);
    printHeading(path, input);
    printLine(stdout, std::string("  verdict: ") + verdictText(grade.verdict));
    printLine(stdout, format("  rounds: %d", int(grade.rounds)));
    printLine(stdout, format("  first glance: %.1f %% (%lld of %lld cells)", grade.firstGlance * 100.0,
                             ll(grade.firstGlanceCells), ll(int64_t(clues.width) * clues.height)));
    if (grade.needsTrials)
        printLine(stdout, format("  trials: needed, %lld run, %lld cells decided by them", ll(grade.trials),
                                 ll(grade.trialDecisions)));
    else
        printLine(stdout, "  trials: not needed");
    std::string used;
    for (int i = 0; i < zem::kGradeTechniques; ++i)
        if (grade.usedTechnique(i))
            used += (used.empty() ? "" : ", ") +
                    format("%s %lld", zem::kGradeTechniqueNames[i], ll(grade.techniqueCells[size_t(i)]));
    printLine(stdout, "  techniques (cells found): " + (used.empty() ? std::string("none") : used));
    printLine(stdout, level > 0 ? format("  level: %d", level) : std::string("  level: none (not a puzzle)"));
    return grade.solved() ? 0 : 1;
}

void printUsage(FILE* stream)
{
    std::fputs("usage: zemsolve [--no-trials] [--no-count] [--clause-search] [--known-solution] [--techniques]\n"
               "                [--stats] FILE...\n"
               "                (FILE: .pz3, .non or .xml)\n"
               "       zemsolve --grade FILE...   (FILE: .pz3, .non, .xml or a text picture .txt)\n"
               "Verifies that the clues of each puzzle have exactly one solution that line logic,\n"
               "helped by single-cell trials unless --no-trials is given, finds. When it does not,\n"
               "a complete search of bounded size tells how many solutions there are, unless --no-count:\n"
               "the solution count, and the clause search (learning from its contradictions) when the count\n"
               "reaches its bound, or first on grids of 2500 cells or more; --clause-search runs the clause\n"
               "search alone, at every size. The verdict comes from the clues alone; --known-solution lets a\n"
               "solution the file carries that satisfies the clues stand in for the first one (the clause\n"
               "search then goes first from 100 cells), as the drawing editor uses its drawing.\n"
               "--techniques runs the drawing editor's eight line techniques before the complete line pass\n"
               "(the same verdict, cells and trials; slower, but --stats then counts cells by technique).\n"
               "--stats prints the solver's counts: passes, lines visited, cells by technique, trials, branchings.\n"
               "Work that lasts prints its progress on stderr every 2 s.\n"
               "--grade measures each puzzle's difficulty instead: rounds of whole-grid line deduction, the share\n"
               "of cells decided at first glance, trials, the cells each technique found, and the level.\n"
               "Exit status: 0 solved by the game's logic (line logic, with trials unless --no-trials; the clues\n"
               "then have exactly one solution), 1 not solved by it (the clues may still have exactly one\n"
               "solution: the count's line says), 2 bad input or a mismatch with the file's solution.\n",
               stream);
}

} // namespace

int main(int argc, char* argv[])
{
    RunOptions run;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--grade") {
            run.grade = true;
        } else if (!optionsEnded && arg == "--no-trials") {
            run.useTrials = false;
        } else if (!optionsEnded && arg == "--no-count") {
            run.countAfterFailure = false;
        } else if (!optionsEnded && arg == "--clause-search") {
            run.clauseSearch = true;
        } else if (!optionsEnded && arg == "--known-solution") {
            run.useFileSolution = true;
        } else if (!optionsEnded && arg == "--techniques") {
            run.techniques = true;
        } else if (!optionsEnded && arg == "--stats") {
            run.stats = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            printUsage(stdout);
            return 0;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            printLine(stderr, "zemsolve: unknown option " + arg);
            printUsage(stderr);
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        printUsage(stderr);
        return 2;
    }

    zem::SearchMemory memory;
    int status = 0;
    for (const std::string& file : files)
        status = std::max(status, run.grade ? gradeFile(file) : verifyFile(file, run, memory));
    return status;
}
