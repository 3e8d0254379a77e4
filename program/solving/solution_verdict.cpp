/*
 * Asks a count bounded to two solutions first; only when it ends unfinished, unstopped and short
 * of two, and the options allow it, does the clause search run, starting from the known solution
 * or else the count's first one.
 */
#include "solving/solution_verdict.h"

namespace zem {

SolutionVerdict decideSolutions(const DerivedClues& clues, const std::vector<int16_t>& start,
                                const SolutionVerdictOptions& options)
{
    SolutionVerdict verdict;
    SolutionCountWatch watch;
    watch.keepGoing = options.countKeepGoing;
    // A limit of two is enough to tell none, one and several apart; past 10 000 cells
    // countWorkOnGrid lowers the work bound.
    verdict.count = countSolutions(clues, 2, options.countNodes, start, &watch,
                                   countWorkOnGrid(int64_t(clues.width) * clues.height, options.countWork));
    verdict.solutions = watch.solutions;
    verdict.stopped = watch.stopped;
    if (verdict.count.finished || verdict.stopped || verdict.count.solutions >= 2 || !options.clauseSearch)
        return verdict;

    ClauseSearchOptions search;
    search.knownSolution = options.knownSolution;
    // A solution the count found is as good as a known one.
    if (search.knownSolution.empty() && !watch.solutions.empty())
        search.knownSolution = watch.solutions[0];
    // Guided only when it has no solution to start from.
    search.guided = search.knownSolution.empty();
    search.keepGoing = options.searchKeepGoing;
    search.maxVariables = options.clauseMaxVariables;
    verdict.found = clauseSearch(clues, start, search);
    verdict.clauseRun = true;
    verdict.stopped = verdict.found.stopped;
    // On any other verdict the count's grids stay.
    if (verdict.found.verdict == ClauseVerdict::Several || verdict.found.verdict == ClauseVerdict::Unique)
        verdict.solutions = verdict.found.solutions;
    return verdict;
}

} // namespace zem
