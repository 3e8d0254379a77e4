// Soundness of the whole solver (engine techniques and driver) on many random pictures
// with fixed seeds: every decided cell is forced by the clues, and "solved" comes only for
// clues with exactly one solution; line logic decides exactly what complete line solving
// decides, so no trial is made where it suffices.
#include "solving/verification.h"
#include "solving/verification_input.h"
#include "bench_puzzles.h"
#include "solving_support.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace zem {
namespace {

std::string describe(const DerivedClues& d, const std::vector<int16_t>& picture)
{
    std::ostringstream s;
    s << d.width << "x" << d.height << " picture:";
    for (int r = 0; r < d.height; ++r) {
        s << "\n  ";
        for (int c = 0; c < d.width; ++c)
            s << (picture[size_t(r) * d.width + c] == -1 ? '#' : '.');
    }
    return s.str();
}

// Checks one picture with and without trials against the solutions counted independently.
// Returns false after reporting the first unsound result.
bool checkPicture(const std::vector<int16_t>& picture, int w, int h, int limit, SearchMemory& memory)
{
    const DerivedClues clues = test::cluesOf(picture, w, h);
    const test::SolutionCounter counter(clues, limit);
    EXPECT_GE(counter.count(), 1) << describe(clues, picture);
    const std::vector<int16_t> lineLogic = test::lineLogicFixpoint(clues);
    for (bool trials : {false, true}) {
        Verification v(memory);
        v.setClues(clues);
        v.options().useContradiction = trials;
        const VerificationReport r = v.run();
        const std::string where = describe(clues, picture) + (trials ? "\n(with trials)" : "\n(lines only)");
        EXPECT_NE(r.verdict, VerificationVerdict::Contradictory) << where;
        if (isSolved(r.verdict)) {
            EXPECT_EQ(counter.count(), 1) << "solved, but the clues have several solutions\n" << where;
            EXPECT_TRUE(r.gridMatchesClues) << where;
        }
        // Two solutions reached by the trials are real, different solutions; the search that ends
        // on them gives the verdict of the whole search.
        if (r.severalSolutions()) {
            EXPECT_EQ(r.verdict, VerificationVerdict::NotSolvable) << where;
            EXPECT_GE(counter.count(), 2) << where;
            EXPECT_NE(r.solutionsFound[0], r.solutionsFound[1]) << where;
            for (const auto& found : r.solutionsFound)
                EXPECT_TRUE(gridMatchesClues(found, clues)) << where;
            Verification whole(memory);
            whole.setClues(clues);
            whole.options().stopAtTwoSolutions = false;
            const VerificationReport all = whole.run();
            EXPECT_EQ(all.verdict, r.verdict) << where;
            EXPECT_GE(all.trials, r.trials) << where;
        }
        if (!trials) {
            EXPECT_EQ(r.trials, 0) << where;
            // Line logic alone reaches exactly what complete line solving decides.
            EXPECT_EQ(v.grid(), lineLogic) << where;
        } else if (r.trials > 0) {
            EXPECT_TRUE(std::find(lineLogic.begin(), lineLogic.end(), int16_t(0)) != lineLogic.end())
                << "a trial where line logic suffices\n" << where;
        }
        // Every decided cell must agree with every solution found.
        for (const auto& solution : counter.solutions()) {
            for (size_t i = 0; i < solution.size(); ++i) {
                const int16_t cell = v.grid()[i];
                if (cell != 0 && (cell == -1) != (solution[i] == 1)) {
                    ADD_FAILURE() << "cell (column " << i % w + 1 << ", row " << i / w + 1 << ") decided "
                                  << (cell == -1 ? "black" : "white") << " against a solution\n" << where;
                    return false;
                }
            }
        }
        if (::testing::Test::HasFailure())
            return false;
    }
    return true;
}

TEST(SolverSoundness, SmallPicturesAgainstEverySolution)
{
    SearchMemory memory;
    const double shares[] = {0.3, 0.5, 0.65, 0.8};
    for (uint32_t seed = 1; seed <= 1600; ++seed) {
        const int w = 1 + int(seed % 5), h = 1 + int((seed / 5) % 5);
        const double share = shares[(seed / 25) % 4];
        if (!checkPicture(test::randomPicture(w, h, share, seed), w, h, 100000, memory))
            return;
    }
}

TEST(SolverSoundness, LargerPicturesAgainstUpToTwoSolutions)
{
    SearchMemory memory;
    const double shares[] = {0.4, 0.5, 0.6, 0.7};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const int w = 6 + int(seed % 7), h = 6 + int((seed / 7) % 7);
        const double share = shares[(seed / 49) % 4];
        if (!checkPicture(test::randomPicture(w, h, share, 7000 + seed), w, h, 2, memory))
            return;
    }
}

TEST(SolverSoundness, SharedBenchPuzzlesAgreeWithTheirGoals)
{
    QStringList files;
    ASSERT_TRUE(test::benchPuzzleFiles(files));
    SearchMemory memory;
    for (const QString& f : files) {
        VerificationInput input;
        QString error;
        ASSERT_TRUE(loadVerificationInput(f, input, &error)) << f.toStdString() << ": " << error.toStdString();
        Verification v(memory);
        v.setClues(input.clues);
        const VerificationReport r = v.run();
        for (size_t i = 0; i < v.grid().size(); ++i) {
            if (v.grid()[i] != 0) {
                ASSERT_EQ(v.grid()[i] == -1, input.solution[i] == 1) << f.toStdString() << " cell " << i;
            }
        }
        if (isSolved(r.verdict)) {
            EXPECT_TRUE(r.gridMatchesClues) << f.toStdString();
        }
    }
}

// Passes that settle with the complete line pass alone (zemsolve's default) must give the same
// run as passes of the eight techniques first: the same cells after every pass, hence the same
// trials, decisions, verdict and grid.
TEST(SolverSoundness, CompletePassAloneGivesTheSameRunAsTheTechniques)
{
    std::vector<std::pair<std::string, DerivedClues>> puzzles;
    QStringList files;
    ASSERT_TRUE(test::benchPuzzleFiles(files));
    for (const QString& f : files) {
        VerificationInput input;
        ASSERT_TRUE(loadVerificationInput(f, input, nullptr)) << f.toStdString();
        puzzles.emplace_back(QDir(f).dirName().toStdString(), input.clues);
    }
    const double shares[] = {0.4, 0.5, 0.6, 0.7};
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        const int w = 5 + int(seed % 21), h = 5 + int((seed / 3) % 21);
        const auto picture = test::randomPicture(w, h, shares[seed % 4], 9100 + seed);
        puzzles.emplace_back(describe(test::cluesOf(picture, w, h), picture), test::cluesOf(picture, w, h));
    }
    for (const auto& [name, clues] : puzzles) {
        for (bool trials : {false, true}) {
            VerificationReport reports[2];
            std::vector<int16_t> grids[2];
            for (int techniques = 0; techniques < 2; ++techniques) {
                SearchMemory memory;
                Verification v(memory);
                v.setClues(clues);
                v.options().useContradiction = trials;
                v.options().techniques = techniques == 1;
                reports[techniques] = v.run();
                grids[techniques] = v.grid();
            }
            const std::string where = name + (trials ? " (with trials)" : " (lines only)");
            EXPECT_EQ(reports[0].verdict, reports[1].verdict) << where;
            EXPECT_EQ(reports[0].cellsByPasses, reports[1].cellsByPasses) << where;
            EXPECT_EQ(reports[0].cellsByTrials, reports[1].cellsByTrials) << where;
            EXPECT_EQ(reports[0].trials, reports[1].trials) << where;
            EXPECT_EQ(reports[0].gaveUp, reports[1].gaveUp) << where;
            ASSERT_EQ(grids[0], grids[1]) << where;
        }
    }
}

} // namespace
} // namespace zem
