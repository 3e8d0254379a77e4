// zemgen: writes random puzzles, each proved to have exactly one solution reachable by the
// game's line logic (with trials only at the hardest grade) and graded.
//
//   zemgen --size WxH [--grade N] [--seed S] [--count N] [--non] -o DIR
//
// --grade 1 ... 4 is 易しい, 普通, 難しい, 激難 (default 2); --count defaults to 1. Without
// --seed every puzzle gets a freshly drawn seed; with it, the first puzzle uses S and the
// further ones S-2, S-3, ... Each puzzle's seed, grade and time are printed; the same size,
// grade and seed always give the same puzzle. --non writes a ".non" file beside each ".pz3".
//
// The files are written whole (a temporary renamed over the target) and synced to the disk
// together at the end. Exit status: 0 every puzzle written, 1 a puzzle could not be made or
// written, 2 bad usage.
#include "chrome/messages.h"
#include "generator/game_grader.h"
#include "generator/generated_puzzle.h"
#include "generator/puzzle_generator.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using namespace zem::gen;

void printUsage(FILE* stream)
{
    std::fputs("usage: zemgen --size WxH [--grade N] [--seed S] [--count N] [--non] -o DIR\n"
               "  --grade 1 易しい, 2 普通 (default), 3 難しい, 4 激難; sides 5 ... 50\n",
               stream);
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "zemgen: %s\n", message.c_str());
    return 2;
}

std::optional<int> parseNumber(const std::string& text)
{
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

// zemgen has no windows: a message any shared code would show goes to standard error, and a
// question is answered as its cancel (or no) button would. Supplying this default keeps the
// widget libraries out of the tool, and its start-up short.
namespace zem {
namespace {
class StderrPresenter final : public MessagePresenter {
public:
    int present(const QString& text, const QString&, int style) override
    {
        std::fprintf(stderr, "zemgen: %s\n", text.toLocal8Bit().constData());
        switch (style & 15) {
        case MsgStyle::OkCancel:
        case MsgStyle::YesNoCancel: return MsgResult::Cancel;
        case MsgStyle::YesNo: return MsgResult::No;
        default: return MsgResult::Ok;
        }
    }
};
} // namespace

MessagePresenter& defaultMessagePresenter()
{
    static StderrPresenter presenter;
    return presenter;
}
} // namespace zem

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::optional<std::string> size, grade, seed, count, outDir;
    bool non = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::optional<std::string>& into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--size")
            ok = value(size);
        else if (arg == "--grade")
            ok = value(grade);
        else if (arg == "--seed")
            ok = value(seed);
        else if (arg == "--count")
            ok = value(count);
        else if (arg == "-o")
            ok = value(outDir);
        else if (arg == "--non")
            non = true;
        else if (arg == "-h" || arg == "--help") {
            printUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "zemgen: unknown option %s\n", arg.c_str());
            printUsage(stderr);
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "zemgen: %s needs a value\n", arg.c_str());
            printUsage(stderr);
            return 2;
        }
    }
    if (!size || !outDir) {
        printUsage(stderr);
        return 2;
    }

    GenerationRequest request;
    const size_t x = size->find_first_of("xX");
    const std::optional<int> w = x == std::string::npos ? std::nullopt : parseNumber(size->substr(0, x));
    const std::optional<int> h = x == std::string::npos ? std::nullopt : parseNumber(size->substr(x + 1));
    if (!w || !h)
        return fail("--size " + *size + ": " + requestProblemText(RequestProblem::BadSize) + "（例: 15x15）");
    request.width = *w;
    request.height = *h;
    if (grade) {
        const std::optional<int> g = parseNumber(*grade);
        if (!g)
            return fail("--grade " + *grade + ": " + requestProblemText(RequestProblem::BadDifficulty));
        request.difficulty = *g;
    }
    int puzzles = 1;
    if (count) {
        const std::optional<int> n = parseNumber(*count);
        if (!n || *n < 1 || *n > 10000)
            return fail("--count " + *count + ": 1 から 10000 までの数で指定してください。");
        puzzles = *n;
    }
    // The whole request is checked before anything is made, every derived seed included.
    std::vector<std::string> seeds;
    for (int i = 0; i < puzzles; ++i) {
        request.seed = seed ? (i == 0 ? *seed : normaliseSeed(*seed) + "-" + std::to_string(i + 1)) : drawSeed();
        const RequestProblem problem = checkRequest(request);
        if (problem != RequestProblem::None)
            return fail((problem == RequestProblem::BadSeed || problem == RequestProblem::EmptySeed
                             ? "--seed " + request.seed + ": "
                             : std::string()) +
                        requestProblemText(problem));
        seeds.push_back(normaliseSeed(request.seed));
    }
    const QString dir = QString::fromLocal8Bit(outDir->c_str());
    if (!QDir().mkpath(dir))
        return fail(*outDir + ": フォルダを作成できません。");

    const GradeFunction grader = gameGradeFunction();
    int status = 0;
    QStringList writtenFiles;
    for (const std::string& s : seeds) {
        request.seed = s;
        const auto start = std::chrono::steady_clock::now();
        const GeneratedPuzzle puzzle = generatePuzzle(request, grader);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (puzzle.status != GenerationStatus::Done) {
            std::fprintf(stderr, "zemgen: seed %s: no puzzle of grade %d at %dx%d within %d attempts (%.3f s)\n",
                         s.c_str(), request.difficulty, request.width, request.height, puzzle.attempts, seconds);
            status = 1;
            continue;
        }
        const QString path = QDir(dir).filePath(generatedPuzzleFileName(request));
        QString error;
        bool written = saveGeneratedFile(path, generatedPuzzleBytes(puzzle), error, true);
        if (written)
            writtenFiles.append(path);
        if (written && non) {
            QString nonPath = path;
            nonPath.chop(4);
            nonPath += QStringLiteral(".non");
            written = saveGeneratedFile(nonPath, generatedPuzzleNonText(puzzle), error, true);
            if (written)
                writtenFiles.append(nonPath);
        }
        if (!written) {
            std::fprintf(stderr, "zemgen: %s\n", error.toLocal8Bit().constData());
            status = 1;
            continue;
        }
        std::printf("seed %s  grade %d (%s)  %dx%d  rounds %d  trials %lld  first glance %d%%  "
                    "attempts %d  mended %d  %.3f s  %s\n",
                    s.c_str(), request.difficulty, difficultyName(request.difficulty).c_str(), request.width,
                    request.height, puzzle.grade.rounds, static_cast<long long>(puzzle.grade.trials),
                    puzzle.grade.firstGlancePercent, puzzle.attempts, puzzle.mendedCells, seconds,
                    path.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    // The files reach the disk together, after the last one is written.
    QString error;
    if (!syncGeneratedFiles(writtenFiles, error)) {
        std::fprintf(stderr, "zemgen: %s\n", error.toLocal8Bit().constData());
        status = 1;
    }
    return status;
}
