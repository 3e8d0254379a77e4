#include "solving/clause_search.h"

#include "solving/line_automaton.h" // runsOfLine
#include "solving/line_beliefs.h"
#include "solving/solution_switch.h"
#include "solving/verification.h"

#include <cadical.hpp>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <memory>

namespace zem {

namespace {

// Constant literals in a clause under construction: a false one is left out, a true one drops
// the clause.
constexpr int kFalse = 0;
constexpr int kTrue = INT_MAX;

// Builds the clauses into the solver, dropping literals known false and clauses holding a literal
// known true.
class Encoder {
public:
    explicit Encoder(CaDiCaL::Solver& solver) : solver_(solver) {}

    int newVariable() { return ++variables_; }
    int64_t variables() const { return variables_; }
    int64_t clauses() const { return clauses_; }

    // Literals equal to kFalse are left out; callers drop a clause with a kTrue literal.
    void clause(std::initializer_list<int> literals)
    {
        for (int lit : literals)
            if (lit != kFalse)
                solver_.add(lit);
        solver_.add(0);
        ++clauses_;
    }
    void clause(const std::vector<int>& literals)
    {
        for (int lit : literals)
            if (lit != kFalse)
                solver_.add(lit);
        solver_.add(0);
        ++clauses_;
    }

private:
    CaDiCaL::Solver& solver_;
    int variables_ = 0;
    int64_t clauses_ = 0;
};

// Where each run of a line may start given the line's known cells (-1 black, 1 white, 0 open):
// run i starts at `first[i]` or later and at `last[i]` or earlier in every placement of the runs
// that agrees with them. Worked out by which ends each run may reach from the line's start with
// the runs before it (and, on the line read backwards, from its end with the runs after it). On
// grids that line logic has mostly decided this leaves few starts open, and the encoding holds
// only the part of the grid still in question. False when no placement agrees with the cells.
class StartRanges {
public:
    bool compute(const std::vector<int>& runs, const std::vector<int16_t>& line, std::vector<int32_t>& first,
                 std::vector<int32_t>& last)
    {
        const int32_t n = int32_t(line.size()), k = int32_t(runs.size());
        first.assign(size_t(k), 0);
        last.assign(size_t(k), 0);
        if (std::all_of(line.begin(), line.end(), [](int16_t v) { return v == 0; })) {
            // Nothing known: the runs packed to either end.
            int32_t sum = 0;
            for (int32_t i = 0; i < k; ++i) {
                first[size_t(i)] = sum;
                sum += runs[size_t(i)] + 1;
            }
            sum = 0;
            for (int32_t i = k - 1; i >= 0; --i) {
                sum += runs[size_t(i)];
                last[size_t(i)] = n - sum;
                sum += 1;
            }
            return k == 0 || last[0] >= 0;
        }
        reach(runs, line, false, forward_);
        reach(runs, line, true, backward_);
        for (int32_t i = 0; i < k; ++i) {
            const int32_t len = runs[size_t(i)];
            first[size_t(i)] = -1;
            // Run i may start at p when it may end at p + len coming from the start and (on the
            // line read backwards, run k - 1 - i ending at n - p) coming from the end.
            for (int32_t p = 0; p + len <= n; ++p)
                if (forward_[size_t(i) * size_t(n + 1) + size_t(p + len)] &&
                    backward_[size_t(k - 1 - i) * size_t(n + 1) + size_t(n - p)]) {
                    if (first[size_t(i)] < 0)
                        first[size_t(i)] = p;
                    last[size_t(i)] = p;
                }
            if (first[size_t(i)] < 0)
                return false;
        }
        return true;
    }

private:
    // ends[i * (n + 1) + e]: runs 0 ... i fit the first e cells with run i ending at e (its last
    // cell e - 1), and cell e may be white. Read backwards when `reversed`.
    void reach(const std::vector<int>& runs, const std::vector<int16_t>& line, bool reversed, std::vector<char>& ends)
    {
        const int32_t n = int32_t(line.size()), k = int32_t(runs.size());
        auto cell = [&](int32_t c) { return line[size_t(reversed ? n - 1 - c : c)]; };
        auto run = [&](int32_t i) { return runs[size_t(reversed ? k - 1 - i : i)]; };
        // whites[c]: white cells before c; lastBlack[c]: the last black cell before c, or -1.
        whites_.assign(size_t(n) + 1, 0);
        lastBlack_.assign(size_t(n) + 1, -1);
        for (int32_t c = 0; c < n; ++c) {
            whites_[size_t(c) + 1] = whites_[size_t(c)] + (cell(c) == 1);
            lastBlack_[size_t(c) + 1] = cell(c) == -1 ? c : lastBlack_[size_t(c)];
        }
        ends.assign(size_t(k) * size_t(n + 1), 0);
        // reachable[e + 1]: how many ends of the run before up to e (a prefix sum over ends).
        reachable_.assign(size_t(n) + 2, 0);
        for (int32_t i = 0; i < k; ++i) {
            const int32_t len = run(i);
            char* row = &ends[size_t(i) * size_t(n + 1)];
            for (int32_t e = len; e <= n; ++e) {
                const int32_t s = e - len;
                if (whites_[size_t(e)] != whites_[size_t(s)] || (e < n && cell(e) == -1))
                    continue;
                if (i == 0) {
                    row[e] = lastBlack_[size_t(s)] < 0; // nothing black before the first run
                } else {
                    // Run i - 1 ended at some e' with e' < s (cell e' white) and nothing black
                    // from e' up to s.
                    const int32_t from = lastBlack_[size_t(s)] + 1, to = s - 1;
                    row[e] = from <= to && reachable_[size_t(to) + 1] - reachable_[size_t(from)] > 0;
                }
            }
            reachable_[0] = 0;
            for (int32_t e = 0; e <= n; ++e)
                reachable_[size_t(e) + 1] = reachable_[size_t(e)] + row[e];
        }
    }

    std::vector<char> forward_, backward_;
    std::vector<int32_t> whites_, lastBlack_, reachable_;
};

// Encodes one line whose cells are the variables `cells` (black = true) by where its runs start,
// as an order: variable after[i][p] says that run i starts at cell p or later, for the starts
// from first[i] + 1 to last[i] (StartRanges). Runs keep their order and a gap; a cell a run
// covers is black, and a cell between two runs (or before the first, after the last) is white.
// That is at most runs x slack variables per line, a third of the states of an automaton over
// the cells, and the solver's conflicts come three times faster on big grids.
void encodeLine(Encoder& out, const std::vector<int>& runs, const std::vector<int>& cells,
                const std::vector<int32_t>& earliest, const std::vector<int32_t>& latest)
{
    const int32_t n = int32_t(cells.size());
    if (runs.empty()) {
        for (int x : cells)
            out.clause({-x});
        return;
    }
    const int32_t k = int32_t(runs.size());
    std::vector<std::vector<int>> after(static_cast<size_t>(k));
    for (int32_t i = 0; i < k; ++i)
        for (int32_t p = earliest[size_t(i)] + 1; p <= latest[size_t(i)]; ++p)
            after[size_t(i)].push_back(out.newVariable());
    // Starts up to a run's earliest are all true, past its latest all false.
    auto at = [&](int32_t i, int32_t p) {
        if (p <= earliest[size_t(i)])
            return kTrue;
        if (p > latest[size_t(i)])
            return kFalse;
        return after[size_t(i)][size_t(p - earliest[size_t(i)] - 1)];
    };
    auto neg = [&](int lit) { return lit == kTrue ? kFalse : lit == kFalse ? kTrue : -lit; };
    std::vector<int> clause;
    auto emit = [&](std::initializer_list<int> literals) {
        clause.clear();
        for (int lit : literals) {
            if (lit == kTrue)
                return;
            if (lit != kFalse)
                clause.push_back(lit);
        }
        out.clause(clause);
    };
    for (int32_t i = 0; i < k; ++i)
        for (int32_t p = earliest[size_t(i)] + 1; p <= latest[size_t(i)]; ++p) {
            emit({neg(at(i, p + 1)), at(i, p)}); // p + 1 or later is p or later
            if (i + 1 < k)
                emit({neg(at(i, p)), at(i + 1, p + runs[size_t(i)] + 1)});
        }
    // Runs i with lo <= i < hi may cover cell c; the gaps before runs gapLo ... gapHi may hold it.
    int32_t lo = 0, hi = 0, gapLo = 0, gapHi = 0;
    for (int32_t c = 0; c < n; ++c) {
        const int x = cells[size_t(c)];
        // A run that covers the cell makes it black.
        while (lo < k && latest[size_t(lo)] + runs[size_t(lo)] <= c)
            ++lo;
        while (hi < k && earliest[size_t(hi)] <= c)
            ++hi;
        for (int32_t i = lo; i < hi; ++i)
            emit({at(i, c + 1), neg(at(i, c - runs[size_t(i)] + 1)), x});
        // A cell in a gap (run i - 1 ended before it, run i starts after it) is white: only gaps
        // where run i - 1 may have ended before c and run i may start after c need a clause.
        while (gapLo < k && latest[size_t(gapLo)] < c + 1)
            ++gapLo;
        while (gapHi < k && earliest[size_t(gapHi)] + runs[size_t(gapHi)] <= c)
            ++gapHi;
        for (int32_t i = gapLo; i <= gapHi; ++i) {
            const int ended = i == 0 ? kTrue : neg(at(i - 1, c - runs[size_t(i - 1)] + 1));
            const int later = i == k ? kTrue : at(i, c + 1);
            emit({-x, neg(ended), neg(later)});
        }
    }
}

// A belief this far from 0.5 makes a guess; a few rounds of dropping guesses the solver blames.
constexpr double kConfident = 0.9;
constexpr int kGuessRounds = 48;
// The beliefs' exchanges between rows and columns, at most this many, and at most as many as
// keep their cost (automaton states gone through) within kBeliefStates: a hundred at 100 x 100,
// about fifteen on a 400 x 400 picture at 70 %, where a hundred would take half a minute.
constexpr int kBeliefRounds = 100;
constexpr int64_t kBeliefStates = 200'000'000;

// Counts the clauses the solver learns: one for each conflict it analyses.
class ConflictCounter : public CaDiCaL::Learner {
public:
    bool learning(int) override
    {
        ++count;
        return false;
    }
    void learn(int) override {}
    int64_t count = 0;
};

// Calls the watcher at the solver's first check, then at most every few milliseconds: the solver
// checks very often.
class Watch : public CaDiCaL::Terminator {
public:
    Watch(const std::function<bool(int64_t)>& keepGoing, const int64_t& conflicts)
        : keepGoing_(keepGoing), conflicts_(conflicts)
    {
    }
    bool terminate() override
    {
        if (stopped_)
            return true;
        if (!keepGoing_ || (calls_++ & 255) != 0)
            return false;
        return ask();
    }
    // The same question between steps of the search's setup (encoding, beliefs), which the solver
    // does not see.
    bool poll()
    {
        if (stopped_ || !keepGoing_)
            return stopped_;
        return ask();
    }
    bool stopped() const { return stopped_; }

private:
    // The watcher is asked at most every 20 ms.
    bool ask()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(20))
            return false;
        last_ = now;
        stopped_ = !keepGoing_(conflicts_);
        return stopped_;
    }
    const std::function<bool(int64_t)>& keepGoing_;
    const int64_t& conflicts_;
    std::chrono::steady_clock::time_point last_{}; // the first call asks at once
    uint32_t calls_ = 0;
    bool stopped_ = false;
};

// Most second solutions lie next to the first, one switch of black and white cells away: looking
// at its runs finds them without a search. Records the first solution, and both with the verdict
// when a switch that keeps the known cells exists.
bool switchNear(std::vector<int16_t> first, const DerivedClues& clues, const std::vector<int16_t>& start,
                ClauseSearchResult& result)
{
    std::vector<int16_t> switched = switchedSolution(first, clues);
    for (size_t i = 0; i < start.size() && i < switched.size(); ++i)
        if (start[i] != 0 && start[i] != switched[i])
            switched.clear();
    if (result.solutions.empty())
        result.solutions.push_back(std::move(first));
    if (switched.empty())
        return false;
    result.solutions.push_back(std::move(switched));
    result.verdict = ClauseVerdict::Several;
    return true;
}

} // namespace

int64_t clauseSearchConflictBound(int64_t variables)
{
    return std::clamp(kClauseSearchWork / std::max<int64_t>(1, variables), kClauseSearchFewestConflicts,
                      kClauseSearchConflicts);
}

ClauseSearchResult clauseSearch(const DerivedClues& clues, const std::vector<int16_t>& start,
                                const ClauseSearchOptions& options)
{
    ClauseSearchResult result;
    const int32_t w = clues.width, h = clues.height;
    if (w < 1 || h < 1)
        return result;

    // A known solution stands in for the first search; a grid that breaks a clue or a known
    // cell is no solution and is ignored. A switch next to it needs no encoding at all.
    const std::vector<int16_t>& known = options.knownSolution;
    bool knownFits = known.size() == size_t(w) * size_t(h) && gridMatchesClues(known, clues);
    for (size_t i = 0; i < start.size() && i < known.size() && knownFits; ++i)
        knownFits = start[i] == 0 || (start[i] == -1) == (known[i] == -1);
    if (knownFits) {
        result.fromKnownSolution = true;
        std::vector<int16_t> first(known.size());
        for (size_t i = 0; i < known.size(); ++i)
            first[i] = known[i] == -1 ? -1 : 1;
        if (switchNear(first, clues, start, result))
            return result;
    }

    // Each line's runs and where they may start given the known cells; a line that cannot agree
    // with them leaves no solution.
    const size_t lines = size_t(h) + size_t(w);
    std::vector<std::vector<int>> runs(lines);
    std::vector<std::vector<int32_t>> earliest(lines), latest(lines);
    StartRanges ranges;
    std::vector<int16_t> lineCells;
    int64_t estimate = int64_t(w) * h;
    bool fits = true;
    for (size_t l = 0; l < lines && fits; ++l) {
        const bool row = l < size_t(h);
        const int32_t index = row ? int32_t(l) : int32_t(l - size_t(h)), n = row ? w : h;
        runs[l] = runsOfLine(clues, row, index);
        lineCells.assign(size_t(n), 0);
        for (int32_t j = 0; j < n; ++j) {
            const size_t i = row ? size_t(index) * size_t(w) + size_t(j) : size_t(j) * size_t(w) + size_t(index);
            lineCells[size_t(j)] = i < start.size() ? start[i] : 0;
        }
        fits = ranges.compute(runs[l], lineCells, earliest[l], latest[l]);
        for (size_t i = 0; i < runs[l].size() && fits; ++i)
            estimate += latest[l][i] - earliest[l][i];
    }
    if (!fits) {
        result.verdict = ClauseVerdict::None;
        return result;
    }
    // The solver numbers its variables with int.
    if (estimate > std::min<int64_t>(options.maxVariables, INT_MAX - 1)) {
        result.tooLarge = true;
        result.variables = estimate;
        return result;
    }

    ConflictCounter conflicts;
    Watch watch(options.keepGoing, conflicts.count);
    auto stoppedInSetup = [&]() {
        result.stopped = true;
        result.variables = estimate;
        return result;
    };

    auto solver = std::make_unique<CaDiCaL::Solver>();
    solver->set("quiet", 1); // the solver prints nothing of its own
    solver->reserve(int(estimate)); // its tables allocated once, not grown by doubling
    Encoder out(*solver);
    // Cell (r, c) is variable 1 + r * w + c, true when black.
    for (int64_t i = 0; i < int64_t(w) * h; ++i)
        out.newVariable();
    auto cell = [w](int32_t r, int32_t c) { return 1 + r * w + c; };

    std::vector<int> line;
    for (size_t l = 0; l < lines; ++l) {
        const bool row = l < size_t(h);
        const int32_t index = row ? int32_t(l) : int32_t(l - size_t(h)), n = row ? w : h;
        line.clear();
        for (int32_t j = 0; j < n; ++j)
            line.push_back(row ? cell(index, j) : cell(j, index));
        encodeLine(out, runs[l], line, earliest[l], latest[l]);
        if (watch.poll())
            return stoppedInSetup();
    }
    for (size_t i = 0; i < start.size() && i < size_t(w) * size_t(h); ++i)
        if (start[i] != 0)
            out.clause({start[i] == -1 ? int(i) + 1 : -(int(i) + 1)});
    result.variables = out.variables();
    result.clauses = out.clauses();

    solver->connect_learner(&conflicts);
    solver->connect_terminator(&watch);

    // The cells the beliefs are confident of, most confident first, as guesses that the first
    // solver calls assume (not needed when a solution is known).
    std::vector<int> guesses;
    std::vector<double> confidence;
    if (options.guided && !knownFits) {
        LineBeliefs exchanges(clues);
        exchanges.setKnown(start);
        const int64_t perRound = std::max<int64_t>(1, exchanges.statesPerExchange());
        const int rounds = int(std::clamp<int64_t>(kBeliefStates / perRound, 1, kBeliefRounds));
        // A few exchanges at a time, asking the watcher in between; fewer than asked: settled.
        for (int done = 0, step = 4; done < rounds;) {
            const int asked = std::min(step, rounds - done), run = exchanges.exchange(asked);
            done += run;
            if (watch.poll()) {
                solver->disconnect_terminator();
                solver->disconnect_learner();
                return stoppedInSetup();
            }
            if (run < asked)
                break;
        }
        std::vector<double> belief;
        exchanges.beliefs(belief);
        for (size_t i = 0; i < belief.size(); ++i) {
            confidence.push_back(std::fabs(belief[i] - 0.5));
            const bool fixed = i < start.size() && start[i] != 0;
            if (!fixed && confidence.back() > kConfident - 0.5)
                guesses.push_back(belief[i] > 0.5 ? int(i) + 1 : -(int(i) + 1));
        }
        auto surer = [&](int a, int b) { return confidence[size_t(std::abs(a) - 1)] > confidence[size_t(std::abs(b) - 1)]; };
        std::sort(guesses.begin(), guesses.end(), surer);
    }

    // One solver call with `assumed` within what is left of the bound: 10 satisfiable, 20
    // unsatisfiable, 0 not known.
    result.conflictBound = options.conflictLimit < 0 ? clauseSearchConflictBound(result.variables) : options.conflictLimit;
    auto solveOnce = [&](const std::vector<int>& assumed) {
        if (result.conflictBound > 0) {
            const int64_t left = result.conflictBound - conflicts.count;
            if (left <= 0)
                return 0;
            solver->limit("conflicts", int(std::min<int64_t>(left, INT_MAX)));
        }
        for (int lit : assumed)
            solver->assume(lit);
        return solver->solve();
    };
    // Solves with the guesses assumed; when they contradict, the least confident quarter of those
    // the solver blames is dropped and the call repeated (what it learnt stays). After a few rounds
    // the guesses go and the search is complete: only then does an unsatisfiable answer prove it.
    auto solve = [&]() {
        for (int round = 0; round < kGuessRounds && !guesses.empty(); ++round) {
            const int status = solveOnce(guesses);
            if (status != 20)
                return status;
            std::vector<int> blamed;
            for (int lit : guesses)
                if (solver->failed(lit))
                    blamed.push_back(lit);
            if (blamed.empty())
                return status; // unsatisfiable whatever is guessed
            // Guesses run from the most confident, so the blamed ones' tail is the least.
            blamed.erase(blamed.begin(), blamed.end() - ptrdiff_t(std::max<size_t>(1, blamed.size() / 4)));
            std::sort(blamed.begin(), blamed.end());
            std::erase_if(guesses, [&](int lit) { return std::binary_search(blamed.begin(), blamed.end(), lit); });
        }
        guesses.clear();
        return solveOnce({});
    };
    auto solution = [&]() {
        std::vector<int16_t> grid(size_t(w) * size_t(h));
        for (size_t i = 0; i < grid.size(); ++i)
            grid[i] = solver->val(int(i) + 1) > 0 ? -1 : 1;
        return grid;
    };
    auto finish = [&](int status) {
        result.conflicts = conflicts.count;
        if (status == 0) {
            result.verdict = ClauseVerdict::Unknown;
            result.stopped = watch.stopped();
            result.gaveUp = !result.stopped;
        }
        solver->disconnect_terminator();
        solver->disconnect_learner();
        return result;
    };

    if (!knownFits) {
        const int status = solve();
        if (status != 10) {
            if (status == 20)
                result.verdict = ClauseVerdict::None;
            return finish(status);
        }
        if (switchNear(solution(), clues, start, result))
            return finish(10);
    }
    // Another solution must differ from the first in some cell that is not known in advance. The
    // search starts from the first's colours (a second tends to lie near it); the guesses left
    // agree with the first, so the second is looked for among the cells they leave open first.
    std::vector<int> differ;
    for (size_t i = 0; i < result.solutions[0].size(); ++i) {
        if (i < start.size() && start[i] != 0)
            continue;
        const int black = int(i) + 1;
        solver->phase(result.solutions[0][i] == -1 ? black : -black);
        differ.push_back(result.solutions[0][i] == -1 ? -black : black);
    }
    out.clause(differ);
    const int status = solve();
    if (status == 20) {
        result.verdict = ClauseVerdict::Unique;
    } else if (status == 10) {
        result.solutions.push_back(solution());
        result.verdict = ClauseVerdict::Several;
    }
    return finish(status);
}

} // namespace zem
