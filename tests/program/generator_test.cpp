// The random-puzzle generator: every puzzle in a table of sizes x difficulties x seeds is
// unique by the tests' own solution counter (which knows nothing of the engine), has the grade
// asked for by an independent call of the grader, keeps the picture rules, and comes out the
// same on a second run; bad requests are refused with their messages; a stop is obeyed.
#include "generator/game_grader.h"
#include "generator/generated_puzzle.h"
#include "generator/puzzle_generator.h"
#include "generator/random_source.h"
#include "puzzle/import_record.h"
#include "puzzle/pz3_fields.h"
#include "solving/grade.h"
#include "solving_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zem::gen {
namespace {

// A grader that takes every proved puzzle as the difficulty asked for, where a test is about
// something else than the grade.
GradeFunction acceptAll(int difficulty, int32_t width, int32_t height)
{
    return [=](const DerivedClues&, const Grade&) {
        const GradeBand band = gradeBand(difficulty, width, height);
        GradeFigures f;
        f.solved = true;
        f.needsTrials = band.trials;
        f.rounds = band.minRounds;
        return f;
    };
}

struct Case {
    int width, height, difficulty;
    const char* seed;
};

class GeneratorTable : public ::testing::TestWithParam<Case> {};

TEST_P(GeneratorTable, UniqueGradedAndRepeatable)
{
    const Case c = GetParam();
    GenerationRequest request;
    request.width = c.width;
    request.height = c.height;
    request.difficulty = c.difficulty;
    request.seed = c.seed;
    const GeneratedPuzzle puzzle = generatePuzzle(request, gameGradeFunction());
    ASSERT_EQ(puzzle.status, GenerationStatus::Done);
    ASSERT_EQ(puzzle.picture.size(), size_t(c.width) * c.height);

    // The clues are the picture's, and the picture keeps the rules.
    const DerivedClues clues = deriveClues(puzzle.picture.data(), c.width, c.height, c.width);
    EXPECT_EQ(clues.rowClues, puzzle.clues.rowClues);
    EXPECT_EQ(clues.columnClues, puzzle.clues.columnClues);
    EXPECT_TRUE(detail::pictureAcceptable(puzzle.picture, c.width, c.height));

    // Unique, and the one solution is the picture.
    const test::SolutionCounter counter(clues, 2);
    ASSERT_EQ(counter.count(), 1);
    for (size_t i = 0; i < puzzle.picture.size(); ++i)
        ASSERT_EQ(counter.solutions()[0][i], puzzle.picture[i] == -1 ? 1 : 0) << "cell " << i;

    // The grade asked for, by the grader called afresh.
    const Grade grade = gradePuzzle(clues);
    EXPECT_TRUE(grade.solved());
    EXPECT_EQ(grade.needsTrials, c.difficulty == kHardestDifficulty);
    GradeFigures figures;
    figures.solved = grade.solved();
    figures.needsTrials = grade.needsTrials;
    figures.rounds = grade.rounds;
    EXPECT_TRUE(matchesDifficulty(figures, c.difficulty, c.width, c.height)) << "rounds " << grade.rounds;
    EXPECT_EQ(puzzle.grade.rounds, grade.rounds);

    // The same request gives the same puzzle.
    const GeneratedPuzzle again = generatePuzzle(request, gameGradeFunction());
    EXPECT_EQ(again.picture, puzzle.picture);
    EXPECT_EQ(again.attempts, puzzle.attempts);
}

std::vector<Case> tableCases()
{
    std::vector<Case> cases;
    // 5 x 40: a long, narrow grid, where blank rows are the rule before they are filled.
    const std::pair<int, int> sizes[] = {{5, 5}, {10, 10}, {15, 10}, {15, 15}, {5, 40}};
    const char* seeds[] = {"ALPHA", "7Q-2"};
    for (auto [w, h] : sizes)
        for (int d = kEasiestDifficulty; d <= kHardestDifficulty; ++d)
            for (const char* s : seeds)
                cases.push_back({w, h, d, s});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SizesGradesSeeds, GeneratorTable, ::testing::ValuesIn(tableCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = std::to_string(info.param.width) + "x" +
                                                std::to_string(info.param.height) + "_grade" +
                                                std::to_string(info.param.difficulty) + "_" + info.param.seed;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Generator, SeedsAreCaseBlindAndDifferentSeedsDiffer)
{
    GenerationRequest a;
    a.width = a.height = 10;
    a.seed = "  hello ";
    GenerationRequest b = a;
    b.seed = "HELLO";
    GenerationRequest c = a;
    c.seed = "HELLO2";
    const GradeFunction grader = acceptAll(a.difficulty, 10, 10);
    const GeneratedPuzzle pa = generatePuzzle(a, grader), pb = generatePuzzle(b, grader),
                          pc = generatePuzzle(c, grader);
    EXPECT_EQ(pa.request.seed, "HELLO");
    EXPECT_EQ(pa.picture, pb.picture);
    EXPECT_NE(pa.picture, pc.picture);
}

// The random numbers are the generator's own: fixed values, whatever the platform.
TEST(Generator, RandomNumbersAreFixed)
{
    EXPECT_EQ(hashSeedText(""), hashSeedText(""));
    EXPECT_NE(hashSeedText("A"), hashSeedText("B"));
    uint64_t state = 0;
    EXPECT_EQ(splitMix64(state), 0xE220A8397B1DCDAFull);
    Random random(42);
    const uint64_t first = random.next();
    Random again(42);
    EXPECT_EQ(again.next(), first);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = random.between(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
    }
}

TEST(Generator, BadRequestsAreRefusedWithTheirMessage)
{
    struct Bad {
        int width, height, difficulty;
        const char* seed;
        RequestProblem problem;
        const char* text;
    };
    const Bad cases[] = {
        {4, 10, 2, "A", RequestProblem::BadSize, "5 から 50"},
        {10, 51, 2, "A", RequestProblem::BadSize, "5 から 50"},
        {10, 10, 0, "A", RequestProblem::BadDifficulty, "1（易しい）から 4（激難）"},
        {10, 10, 5, "A", RequestProblem::BadDifficulty, "1（易しい）から 4（激難）"},
        {10, 10, 2, "   ", RequestProblem::EmptySeed, "シードが空"},
        {10, 10, 2, "ねこ", RequestProblem::BadSeed, "英字・数字"},
        {10, 10, 2, "A B", RequestProblem::BadSeed, "英字・数字"},
        {10, 10, 2, "ABCDEFGHIJKLMNOPQRSTUVWXY", RequestProblem::BadSeed, "24 文字"},
    };
    for (const Bad& bad : cases) {
        GenerationRequest request;
        request.width = bad.width;
        request.height = bad.height;
        request.difficulty = bad.difficulty;
        request.seed = bad.seed;
        EXPECT_EQ(checkRequest(request), bad.problem) << bad.seed;
        EXPECT_NE(requestProblemText(bad.problem).find(bad.text), std::string::npos) << bad.text;
        // The generator itself makes nothing of a bad request, and asks the grader nothing.
        int graded = 0;
        const GeneratedPuzzle puzzle = generatePuzzle(request, [&](const DerivedClues&, const Grade&) {
            ++graded;
            return GradeFigures{};
        });
        EXPECT_EQ(puzzle.status, GenerationStatus::GaveUp);
        EXPECT_TRUE(puzzle.picture.empty());
        EXPECT_EQ(graded, 0);
    }
    GenerationRequest good;
    good.seed = "abc_9-Z";
    EXPECT_EQ(checkRequest(good), RequestProblem::None);
}

TEST(Generator, DrawnSeedsAreValid)
{
    for (int i = 0; i < 20; ++i) {
        GenerationRequest request;
        request.seed = drawSeed();
        EXPECT_EQ(request.seed.size(), 8u);
        EXPECT_EQ(checkRequest(request), RequestProblem::None) << request.seed;
    }
}

// The largest size the dialog offers gives a puzzle at every difficulty. At 50 x 50 a hard
// picture is rare (it needs more rounds than two thirds of the side), and seeds "7", "10" and
// "11" find their first one after several hundred pictures.
TEST(Generator, LargestGridGivesEveryDifficulty)
{
    const std::pair<int, const char*> asks[] = {
        {1, "7"}, {2, "7"}, {3, "7"}, {3, "10"}, {3, "11"}, {kHardestDifficulty, "7"}};
    for (auto [difficulty, seed] : asks) {
        GenerationRequest request;
        request.width = request.height = 50;
        request.difficulty = difficulty;
        request.seed = seed;
        const GeneratedPuzzle puzzle = generatePuzzle(request, gameGradeFunction());
        ASSERT_EQ(puzzle.status, GenerationStatus::Done) << difficulty << " " << seed;
        const Grade grade = gradePuzzle(puzzle.clues);
        GradeFigures figures;
        figures.solved = grade.solved();
        figures.needsTrials = grade.needsTrials;
        figures.rounds = grade.rounds;
        EXPECT_TRUE(matchesDifficulty(figures, difficulty, 50, 50)) << difficulty << " " << seed;
    }
}

// A stop asked at any point ends the run at once: no further question, no puzzle.
TEST(Generator, StopIsObeyedAtOnce)
{
    GenerationRequest request;
    request.width = request.height = 30;
    request.difficulty = kHardestDifficulty;
    request.seed = "STOP";
    int total = 0;
    {
        GenerationHooks hooks;
        hooks.keepGoing = [&] { return ++total, true; };
        ASSERT_EQ(generatePuzzle(request, gameGradeFunction(), hooks).status, GenerationStatus::Done);
    }
    ASSERT_GT(total, 3);
    for (int stopAt : {1, 2, total / 2, total}) {
        int asked = 0;
        GenerationHooks hooks;
        hooks.keepGoing = [&] { return ++asked < stopAt; };
        const GeneratedPuzzle puzzle = generatePuzzle(request, gameGradeFunction(), hooks);
        EXPECT_EQ(puzzle.status, GenerationStatus::Cancelled) << stopAt;
        EXPECT_EQ(asked, stopAt);
        EXPECT_TRUE(puzzle.picture.empty());
    }
}

// The file a generated puzzle is written to reads back as the same new puzzle, titled with its
// size, difficulty and seed; its ".non" text carries the same clues.
TEST(Generator, FileAndNonTextHoldThePuzzle)
{
    GenerationRequest request;
    request.width = 12;
    request.height = 8;
    request.difficulty = 3;
    request.seed = "file";
    const GeneratedPuzzle puzzle = generatePuzzle(request, gameGradeFunction());
    ASSERT_EQ(puzzle.status, GenerationStatus::Done);
    EXPECT_EQ(generatedPuzzleTitle(puzzle), QStringLiteral("ランダム問題 12×8 難しい シード:FILE"));
    EXPECT_EQ(generatedPuzzleFileName(puzzle.request), QStringLiteral("random-12x8-3-FILE.pz3"));

    const QByteArray bytes = generatedPuzzleBytes(puzzle);
    PuzzleFields fields;
    ASSERT_EQ(ParsePuzzleFields(std::string_view(bytes.constData(), size_t(bytes.size())), fields),
              PuzzleParse::Ok);
    EXPECT_EQ(fields.width, 12);
    EXPECT_EQ(fields.height, 8);
    EXPECT_EQ(fields.rowClues, puzzle.clues.rowClues);
    EXPECT_EQ(fields.columnClues, puzzle.clues.columnClues);
    EXPECT_FALSE(fields.clearedFlag);
    EXPECT_EQ(fields.level, gameLevel(puzzle.grade, 12, 8));
    EXPECT_GE(fields.level, 1);
    EXPECT_EQ(QString::fromStdU16String(fields.texts[PuzzleTextSlot::HintComment]), generatedPuzzleTitle(puzzle));
    for (size_t i = 0; i < puzzle.picture.size(); ++i)
        ASSERT_EQ(fields.solutionGrid[i], puzzle.picture[i] == -1 ? 1 : 0);
    EXPECT_TRUE(std::all_of(fields.cellGrid.begin(), fields.cellGrid.end(), [](int16_t v) { return v == 0; }));

    const QByteArray non = generatedPuzzleNonText(puzzle);
    ImportedRecord record;
    std::string error;
    ASSERT_TRUE(parseNonRecord(std::string_view(non.constData(), size_t(non.size())), record, &error)) << error;
    EXPECT_EQ(record.title, generatedPuzzleTitle(puzzle).toStdString());
    const DerivedClues nonClues = packClues(record.width, record.height, record.rowClues, record.columnClues);
    EXPECT_EQ(nonClues.rowClues, puzzle.clues.rowClues);
    EXPECT_EQ(nonClues.columnClues, puzzle.clues.columnClues);
    ASSERT_EQ(record.goal.size(), puzzle.picture.size());
    for (size_t i = 0; i < puzzle.picture.size(); ++i)
        ASSERT_EQ(record.goal[i], puzzle.picture[i] == -1 ? 1 : 0);
}

} // namespace
} // namespace zem::gen
