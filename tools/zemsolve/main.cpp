// zemsolve: runs the drawing editor's puzzle verification on puzzle files and reports
// whether their clues make a puzzle (exactly one solution, found by line logic alone or
// with trials by contradiction).
//
//   zemsolve [--no-trials] [--no-count] [--stats] FILE...      FILE: .pz3, .non or .xml
//
// When the verification fails, a complete search (of bounded size) tells whether the
// clues have several solutions or one that needs deeper reasoning; --no-count skips it.
// --stats prints the counts that explain the time: passes, lines visited, cells decided by
// each technique, trials and branchings.
//
// Exit status: 0 every file solved, 1 some file not solved, 2 bad input, bad usage, or a
// decided cell that disagrees with the solution the file carries.
#include "chrome/messages.h"
#include "solving/solution_count.h"
#include "solving/verification.h"
#include "solving/verification_input.h"

#include "zemcore.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

void printLine(FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

// Messages that the readers show go to the error stream instead of a window.
class StreamPresenter final : public zem::MessagePresenter {
public:
    int present(const QString& text, const QString&, int) override
    {
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
        printLine(stderr, QStringLiteral("zemsolve: ") + shown);
        return zem::MsgResult::Ok;
    }
};

} // namespace

// The tool links the message procedures without widgets: messages go to the error stream.
zem::MessagePresenter& zem::defaultMessagePresenter()
{
    static StreamPresenter presenter;
    return presenter;
}

namespace {

// The solver counters between two snapshots, with the trials and branchings of the run.
void printStats(const ZemSolverStats& before, const ZemSolverStats& after, const zem::VerificationReport& report,
                int64_t branchings)
{
    static const char* const kSources[ZEM_SOLVER_SOURCES] = {
        "trials and decisions", "empty lines", "MoreHalf", "cYousoSu", "cHashiKara", "cTwoYou",
        "cMaxElement", "cMinElement", "cNoMid", "cMoreMoreHalf", "complete line pass", "run completion"};
    printLine(stdout, QStringLiteral("  stats: passes %1, complete line passes %2, lines visited %3 (%4 cells), lines settled %5")
                          .arg(report.passes)
                          .arg(after.completePasses - before.completePasses)
                          .arg(after.linesVisited - before.linesVisited)
                          .arg(after.cellsVisited - before.cellsVisited)
                          .arg(after.linesSettled - before.linesSettled));
    QStringList cells;
    for (int i = 0; i < ZEM_SOLVER_SOURCES; ++i)
        if (after.cells[i] != before.cells[i])
            cells << QStringLiteral("%1 %2").arg(QLatin1String(kSources[i])).arg(after.cells[i] - before.cells[i]);
    printLine(stdout, QStringLiteral("  stats: cells determined by %1").arg(cells.isEmpty() ? QStringLiteral("nothing") : cells.join(QStringLiteral(", "))));
    printLine(stdout, QStringLiteral("  stats: trials %1, branchings %2").arg(report.trials).arg(branchings));
}

QString verdictText(zem::VerificationVerdict verdict)
{
    using V = zem::VerificationVerdict;
    switch (verdict) {
    case V::SolvedByLines:
        return QStringLiteral("パズルとして成立しました。 (solved by line logic alone)");
    case V::SolvedWithTrials:
        return QStringLiteral("パズルとして成立しました。 (solved with trials)");
    case V::NeedsTrials:
        return QStringLiteral("背理法なしで解くことはできませんでした。 (line logic got stuck; trials not allowed)");
    case V::NotSolvable:
        return QStringLiteral("パズルとして成立しませんでした。 (not solved: several solutions, or deeper reasoning needed)");
    case V::Contradictory:
        return QStringLiteral("パズルとして成立しませんでした。 (the clues contradict each other: no solution)");
    case V::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

// How many cells the explaining solution count of a failed verification may branch on.
constexpr int64_t kCountBudget = 50000;

int verifyFile(const QString& path, bool useTrials, bool countAfterFailure, bool stats, zem::SearchMemory& memory)
{
    zem::VerificationInput input;
    QString error;
    if (!zem::loadVerificationInput(path, input, &error)) {
        printLine(stderr, QStringLiteral("zemsolve: ") + error);
        return 2;
    }
    const zem::DerivedClues& clues = input.clues;
    const int64_t cells = int64_t(clues.width) * clues.height;

    ZemSolverStats before{}, after{};
    GetSolverStats(&before);
    zem::Verification verification(memory);
    verification.setClues(clues);
    verification.options().useContradiction = useTrials;
    const zem::VerificationReport report = verification.run();
    int64_t branchings = 0;

    QString heading = QStringLiteral("%1: %2 × %3").arg(QFileInfo(path).fileName()).arg(clues.width).arg(clues.height);
    if (!input.title.isEmpty())
        heading += QStringLiteral(" \"%1\"").arg(input.title);
    printLine(stdout, heading);
    printLine(stdout, QStringLiteral("  verdict: ") + verdictText(report.verdict));
    if (report.gaveUp)
        printLine(stdout, QStringLiteral("  the search gave up: it reached its bound on work, so nothing is known beyond the cells decided"));
    printLine(stdout, QStringLiteral("  cells decided by passes: %1 of %2").arg(report.cellsByPasses).arg(cells));
    printLine(stdout, QStringLiteral("  cells decided by trials: %1").arg(report.cellsByTrials));
    printLine(stdout, QStringLiteral("  trials: %1").arg(report.trials));
    printLine(stdout, QStringLiteral("  time in solver: %1 ms").arg(double(report.solverNanoseconds) / 1e6, 0, 'f', 3));

    if (countAfterFailure && (report.verdict == zem::VerificationVerdict::NotSolvable ||
                              report.verdict == zem::VerificationVerdict::NeedsTrials)) {
        // Starts from the cells the verification proved, which are forced.
        const zem::SolutionCount count = zem::countSolutions(clues, 2, kCountBudget, verification.grid());
        branchings = count.nodes;
        QString text;
        if (!count.finished && count.gaveUp)
            text = QStringLiteral("not known (the search gave up: it reached its bound on work)");
        else if (!count.finished)
            text = QStringLiteral("not known (the search stopped after %1 branchings)").arg(kCountBudget);
        else if (count.solutions >= 2)
            text = QStringLiteral("2 or more");
        else if (count.solutions == 1)
            text = QStringLiteral("exactly 1 (unique, but beyond %1)")
                       .arg(useTrials ? QStringLiteral("single-cell trials") : QStringLiteral("line logic alone"));
        else
            text = QStringLiteral("none");
        printLine(stdout, QStringLiteral("  solutions: %1 (%2 branchings)").arg(text).arg(count.nodes));
    }

    if (stats) {
        GetSolverStats(&after);
        printStats(before, after, report, branchings);
    }

    int status = zem::isSolved(report.verdict) ? 0 : 1;
    if (zem::isSolved(report.verdict) && !report.gridMatchesClues) {
        printLine(stderr, QStringLiteral("zemsolve: %1: FAILURE: the solved grid does not match the clues").arg(path));
        status = 2;
    }
    if (input.solution.empty()) {
        printLine(stdout, QStringLiteral("  solution check: the file carries no solution"));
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
                    printLine(stderr, QStringLiteral("zemsolve: %1: MISMATCH at column %2, row %3: decided %4, solution %5")
                                          .arg(path).arg(c + 1).arg(r + 1)
                                          .arg(black ? QStringLiteral("black") : QStringLiteral("white"),
                                               black ? QStringLiteral("white") : QStringLiteral("black")));
                ++wrong;
            }
        }
    }
    if (wrong > 0) {
        printLine(stdout, QStringLiteral("  solution check: FAILED, %1 of %2 decided cells disagree with the solution")
                              .arg(wrong).arg(checked));
        printLine(stderr, QStringLiteral("zemsolve: %1: SOLUTION MISMATCH (%2 cells)").arg(path).arg(wrong));
        return 2;
    }
    printLine(stdout, QStringLiteral("  solution check: all %1 decided cells agree with the solution").arg(checked));
    return status;
}

void printUsage(FILE* stream)
{
    printLine(stream, QStringLiteral("usage: zemsolve [--no-trials] [--no-count] [--stats] FILE...   (FILE: .pz3, .non or .xml)"));
    printLine(stream, QStringLiteral("Verifies that the clues of each puzzle have exactly one solution that line logic,"));
    printLine(stream, QStringLiteral("helped by single-cell trials unless --no-trials is given, finds. When it does not,"));
    printLine(stream, QStringLiteral("a complete search of bounded size tells how many solutions there are, unless --no-count."));
    printLine(stream, QStringLiteral("--stats prints the solver's counts: passes, lines visited, cells by technique, trials, branchings."));
    printLine(stream, QStringLiteral("Exit status: 0 solved, 1 not solved, 2 bad input or a mismatch with the file's solution."));
}

} // namespace

int main(int argc, char* argv[])
{
    bool useTrials = true;
    bool countAfterFailure = true;
    bool stats = false;
    QStringList files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && arg == QLatin1String("--no-trials")) {
            useTrials = false;
        } else if (!optionsEnded && arg == QLatin1String("--no-count")) {
            countAfterFailure = false;
        } else if (!optionsEnded && arg == QLatin1String("--stats")) {
            stats = true;
        } else if (!optionsEnded && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            printUsage(stdout);
            return 0;
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            printLine(stderr, QStringLiteral("zemsolve: unknown option %1").arg(arg));
            printUsage(stderr);
            return 2;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        printUsage(stderr);
        return 2;
    }

    zem::SearchMemory memory;
    int status = 0;
    for (const QString& file : files)
        status = std::max(status, verifyFile(file, useTrials, countAfterFailure, stats, memory));
    return status;
}
