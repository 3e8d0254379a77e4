#include "generator/puzzle_generator.h"

#include "generator/random_source.h"
#include "solving/verification.h"

#include <QtGlobal>

#include <algorithm>
#include <random>

namespace zem::gen {

namespace {

// Bound on the work (cells of the lines the solver visits) of one attempt's search by trials:
// a picture whose search costs more is dropped rather than waited for.
constexpr uint64_t kTrialWorkLimit = 10'000'000;

uint64_t mix(uint64_t a, uint64_t b)
{
    uint64_t s = a ^ (b * 0xD1B54A32D192ED03ull);
    return splitMix64(s);
}

// How one difficulty's pictures are grown: the random field's black share, the smoothing steps
// (fewer steps leave finer detail, which takes more reasoning), and the smallest shape kept.
struct Growth {
    int densityLow, densityHigh; // percent
    int stepsLow, stepsHigh;
    int smallestShape;           // cells; smaller black shapes are wiped
    int symmetricPercent;
};

Growth growthFor(int difficulty)
{
    switch (difficulty) {
    case 1: return {46, 56, 3, 4, 6, 30};
    case 2: return {45, 56, 2, 3, 4, 25};
    // One smoothing step on a field near half black, few mirrored pictures: most such pictures
    // take many rounds, or are mended into ones that do.
    case 3: return {44, 50, 1, 1, 2, 10};
    default: return {44, 56, 1, 2, 2, 20};
    }
}

struct Grid {
    int32_t w, h;
    std::vector<int16_t> cells; // -1 black, 1 white
};

// One cellular-automaton step: a cell is black when at least five of the nine cells of its
// 3 x 3 neighbourhood are, which rounds shapes off and wipes out speckle. Outside the grid
// counts as the nearest cell, so that smoothing does not wear the edges away. The black cells
// of each column's three rows are summed first, then three neighbouring sums.
void smooth(Grid& g)
{
    const int32_t w = g.w, h = g.h;
    std::vector<int16_t> next(g.cells.size());
    std::vector<int8_t> column(size_t(w) + 2); // column[x + 1]: black cells of x in the three rows
    for (int32_t y = 0; y < h; ++y) {
        const int16_t* up = &g.cells[size_t(std::max(y - 1, 0)) * w];
        const int16_t* mid = &g.cells[size_t(y) * w];
        const int16_t* down = &g.cells[size_t(std::min(y + 1, h - 1)) * w];
        for (int32_t x = 0; x < w; ++x)
            column[size_t(x) + 1] = int8_t((up[x] == -1) + (mid[x] == -1) + (down[x] == -1));
        column[0] = column[1];
        column[size_t(w) + 1] = column[size_t(w)];
        int16_t* out = &next[size_t(y) * w];
        for (int32_t x = 0; x < w; ++x)
            out[x] = column[size_t(x)] + column[size_t(x) + 1] + column[size_t(x) + 2] >= 5 ? -1 : 1;
    }
    g.cells.swap(next);
}

// Wipes black shapes (8-connected) smaller than `smallest` cells (at most kMostSmallest). From
// each black cell not yet known to lie in a big enough shape, its shape is searched only until
// `smallest` cells are found: a handful of cells a shape instead of a fill of the whole grid.
constexpr int kMostSmallest = 32;

void wipeSmallShapes(Grid& g, int smallest)
{
    smallest = std::min(smallest, kMostSmallest);
    if (smallest <= 1)
        return;
    // Only lone cells go (a black cell without a black neighbour), which wiping one of them
    // cannot change for another.
    if (smallest == 2) {
        for (int32_t y = 0; y < g.h; ++y)
            for (int32_t x = 0; x < g.w; ++x) {
                if (g.cells[size_t(y) * g.w + x] != -1)
                    continue;
                bool alone = true;
                for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, g.h - 1) && alone; ++ny)
                    for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, g.w - 1) && alone; ++nx)
                        alone = (nx == x && ny == y) || g.cells[size_t(ny) * g.w + nx] != -1;
                if (alone)
                    g.cells[size_t(y) * g.w + x] = 1;
            }
        return;
    }
    std::vector<uint8_t> big(g.cells.size(), 0); // in a shape of at least `smallest` cells
    int32_t shape[kMostSmallest];
    for (size_t start = 0; start < g.cells.size(); ++start) {
        if (g.cells[start] != -1 || big[start])
            continue;
        int found = 1;
        shape[0] = int32_t(start);
        for (int next = 0; next < found && found < smallest; ++next) {
            const int32_t i = shape[next];
            const int32_t x = i % g.w, y = i / g.w;
            for (int dy = -1; dy <= 1 && found < smallest; ++dy)
                for (int dx = -1; dx <= 1 && found < smallest; ++dx) {
                    const int32_t nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= g.w || ny >= g.h)
                        continue;
                    const int32_t j = ny * g.w + nx;
                    if (g.cells[size_t(j)] != -1 || std::find(shape, shape + found, j) != shape + found)
                        continue;
                    shape[found++] = j;
                }
        }
        for (int k = 0; k < found; ++k) {
            if (found >= smallest)
                big[size_t(shape[k])] = 1;
            else
                g.cells[size_t(shape[k])] = 1;
        }
    }
}

// A row or column left all white (common on long, narrow grids) gets one cell black where the
// next line has a black cell, so that a shape grows into it rather than a speck appearing.
void fillBlankLines(Grid& g)
{
    auto cell = [&g](int32_t x, int32_t y) -> int16_t& { return g.cells[size_t(y) * g.w + x]; };
    for (int32_t y = 0; y < g.h; ++y) {
        bool blank = true;
        for (int32_t x = 0; x < g.w && blank; ++x)
            blank = cell(x, y) != -1;
        for (int32_t x = 0; x < g.w && blank; ++x)
            if ((y > 0 && cell(x, y - 1) == -1) || (y + 1 < g.h && cell(x, y + 1) == -1)) {
                cell(x, y) = -1;
                blank = false;
            }
    }
    for (int32_t x = 0; x < g.w; ++x) {
        bool blank = true;
        for (int32_t y = 0; y < g.h && blank; ++y)
            blank = cell(x, y) != -1;
        for (int32_t y = 0; y < g.h && blank; ++y)
            if ((x > 0 && cell(x - 1, y) == -1) || (x + 1 < g.w && cell(x + 1, y) == -1)) {
                cell(x, y) = -1;
                blank = false;
            }
    }
}

// The random number stream of one attempt.
Random attemptRandom(const GenerationRequest& request, int attempt)
{
    uint64_t s = hashSeedText(request.seed);
    s = mix(s, uint64_t(request.width));
    s = mix(s, uint64_t(request.height));
    s = mix(s, uint64_t(request.difficulty));
    s = mix(s, uint64_t(attempt));
    return Random(s);
}

std::vector<int16_t> growPicture(const GenerationRequest& request, Random& random)
{
    Growth growth = growthFor(request.difficulty);
    // On a grid whose short side is below 8, smoothing leaves too few pictures that need
    // trials and are unique: the hardest difficulty smooths at most once and keeps every speck.
    if (request.difficulty == kHardestDifficulty && std::min(request.width, request.height) < 8)
        growth = {growth.densityLow, growth.densityHigh, 0, 1, 1, growth.symmetricPercent};
    Grid g{request.width, request.height, {}};
    g.cells.assign(size_t(g.w) * g.h, 1);
    const int density = random.between(growth.densityLow, growth.densityHigh);
    const bool symmetric = random.percent(uint32_t(growth.symmetricPercent));
    const int32_t drawnColumns = symmetric ? (g.w + 1) / 2 : g.w;
    // Each cell is black when a 16-bit slice of a draw is below density percent of 2^16: four
    // cells a draw, without a division per cell.
    const uint32_t threshold = uint32_t(density) * 65536u / 100u;
    uint64_t bits = 0;
    int slices = 0;
    for (int32_t y = 0; y < g.h; ++y)
        for (int32_t x = 0; x < drawnColumns; ++x) {
            if (slices == 0) {
                bits = random.next();
                slices = 4;
            }
            const int16_t v = uint32_t(bits & 0xFFFF) < threshold ? -1 : 1;
            bits >>= 16;
            --slices;
            g.cells[size_t(y) * g.w + x] = v;
            if (symmetric)
                g.cells[size_t(y) * g.w + (g.w - 1 - x)] = v;
        }
    const int steps = random.between(growth.stepsLow, growth.stepsHigh);
    for (int i = 0; i < steps; ++i)
        smooth(g);
    wipeSmallShapes(g, growth.smallestShape);
    fillBlankLines(g);
    return g.cells;
}

// The cells where a stuck picture may be mended: those line logic left undecided (every cell
// where two solutions differ is among them). Looking for a second solution to pick among its
// differences costs more than the attempts it saves.
std::vector<size_t> mendingCells(const std::vector<int16_t>& decided)
{
    std::vector<size_t> cells;
    for (size_t i = 0; i < decided.size(); ++i)
        if (decided[i] == 0)
            cells.push_back(i);
    return cells;
}

enum class Proof { Proved, ByLinesOnly, Stuck, Dropped, Cancelled };

// Proves the picture's clues, grading them on the way: the grader's rounds of line deduction
// prove a picture that line logic completes; where they stop short, the hardest difficulty runs
// the game's search by trials. `decided` receives the cells the proof reached, `proof` the
// grade (without technique statistics). Pictures whose grade could not be the one asked for are
// dropped as soon as that shows: once the rounds pass the band's most, and, for the hardest
// difficulty, when line logic stops short of the band's least rounds (before the search).
Proof prove(const DerivedClues& clues, bool trials, const GradeBand& band, const std::function<bool()>& keepGoing,
            std::vector<int16_t>& decided, Grade& proof)
{
    // On a grid of 10 cells a side or more, a picture whose first round decides a quarter of
    // the grid or more, or that has less than a tenth of it open halfway to the band's least
    // rounds, is practically never one of many rounds, which a band without an upper bound
    // (難しい) wants.
    const int64_t cells = int64_t(clues.width) * clues.height;
    const bool wantsMany = band.maxRounds == 0 && !trials && std::min(clues.width, clues.height) >= 10;
    RoundLimits limits;
    limits.mostRounds = band.maxRounds;
    if (wantsMany) {
        limits.mostFirstRound = cells / 4 - 1;
        limits.checkRound = band.minRounds / 2;
        limits.leastOpen = cells / 10;
    }
    LineRounds lines = countLineRounds(clues, limits);
    if (lines.cutShort)
        return Proof::Dropped;
    proof = gradeOfRounds(clues, lines);
    if (lines.contradiction)
        return Proof::Dropped;
    if (lines.complete)
        return trials ? Proof::ByLinesOnly : Proof::Proved;
    decided = std::move(lines.grid);
    if (!trials) {
        // A picture where line logic leaves more than a sixteenth of the grid open is seldom
        // mended by the few cells allowed, and each try costs a whole proof: dropped at once.
        const int64_t open = std::count(decided.begin(), decided.end(), int16_t(0));
        return open * 16 > cells ? Proof::Dropped : Proof::Stuck;
    }
    if (lines.rounds < band.minRounds)
        return Proof::Dropped;

    SearchMemory memory;
    Verification verification(memory);
    verification.setClues(clues);
    verification.options().useContradiction = true;
    verification.options().techniques = false;
    verification.options().workLimit = kTrialWorkLimit;
    // The trials run to their end: a stuck picture is mended at the cells they leave open.
    verification.options().seekSolutions = false;
    bool cancelled = false;
    verification.setEventPump([&] {
        if (keepGoing && !keepGoing()) {
            cancelled = true;
            verification.requestStop();
        }
    });
    const VerificationReport report = verification.run();
    decided = verification.grid();
    if (cancelled || report.verdict == VerificationVerdict::Stopped)
        return Proof::Cancelled;
    if (!report.gridMatchesClues && isSolved(report.verdict))
        return Proof::Dropped;
    proof.needsTrials = true;
    proof.verdict = report.verdict;
    proof.trials = report.trials;
    proof.trialDecisions = report.cellsByTrials;
    if (isSolved(report.verdict))
        return Proof::Proved;
    if (report.verdict == VerificationVerdict::Contradictory || report.gaveUp)
        return Proof::Dropped;
    return Proof::Stuck;
}

int mendLimit(int32_t width, int32_t height)
{
    return std::max(2, (width + height) / 8);
}

} // namespace

std::string normaliseSeed(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    std::string seed = text.substr(begin, end - begin);
    for (char& c : seed)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return seed;
}

RequestProblem checkRequest(const GenerationRequest& request)
{
    if (request.width < kMinSide || request.width > kMaxSide || request.height < kMinSide
        || request.height > kMaxSide)
        return RequestProblem::BadSize;
    if (request.difficulty < kEasiestDifficulty || request.difficulty > kHardestDifficulty)
        return RequestProblem::BadDifficulty;
    const std::string seed = normaliseSeed(request.seed);
    if (seed.empty())
        return RequestProblem::EmptySeed;
    if (seed.size() > kMaxSeedLength)
        return RequestProblem::BadSeed;
    for (char c : seed)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return RequestProblem::BadSeed;
    return RequestProblem::None;
}

std::string requestProblemText(RequestProblem problem)
{
    switch (problem) {
    case RequestProblem::None: return {};
    case RequestProblem::BadSize: return QT_TRANSLATE_NOOP("RandomPuzzle", "パズルの幅と高さは 5 から 50 までの数で指定してください。");
    case RequestProblem::BadDifficulty: return QT_TRANSLATE_NOOP("RandomPuzzle", "難易度は 1（易しい）から 4（激難）までで指定してください。");
    case RequestProblem::EmptySeed: return QT_TRANSLATE_NOOP("RandomPuzzle", "シードが空です。");
    case RequestProblem::BadSeed:
        return QT_TRANSLATE_NOOP("RandomPuzzle", "シードは半角の英字・数字・「-」・「_」で 24 文字までにしてください。");
    }
    return {};
}

std::string drawSeed()
{
    static const char kAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::random_device device;
    uint64_t state = (uint64_t(device()) << 32) ^ device();
    std::string seed;
    for (int i = 0; i < 8; ++i)
        seed += kAlphabet[splitMix64(state) % 32];
    return seed;
}

int attemptsAllowed(const GenerationRequest& request)
{
    const int32_t cells = std::max(1, request.width * request.height);
    return std::clamp(400'000 / cells, 2000, 8000);
}

namespace detail {

bool pictureAcceptable(const std::vector<int16_t>& picture, int32_t width, int32_t height)
{
    const size_t cells = size_t(width) * size_t(height);
    if (picture.size() != cells)
        return false;
    const size_t black = size_t(std::count(picture.begin(), picture.end(), int16_t(-1)));
    if (black * 100 < cells * 35 || black * 100 > cells * 65)
        return false;
    for (int32_t y = 0; y < height; ++y) {
        bool any = false;
        for (int32_t x = 0; x < width && !any; ++x)
            any = picture[size_t(y) * width + x] == -1;
        if (!any)
            return false;
    }
    for (int32_t x = 0; x < width; ++x) {
        bool any = false;
        for (int32_t y = 0; y < height && !any; ++y)
            any = picture[size_t(y) * width + x] == -1;
        if (!any)
            return false;
    }
    return true;
}

std::vector<int16_t> attemptPicture(const GenerationRequest& request, int attempt)
{
    Random random = attemptRandom(request, attempt);
    std::vector<int16_t> picture = growPicture(request, random);
    if (!pictureAcceptable(picture, request.width, request.height))
        picture.clear();
    return picture;
}

} // namespace detail

GeneratedPuzzle generatePuzzle(const GenerationRequest& asked, const GradeFunction& grade,
                               const GenerationHooks& hooks)
{
    GeneratedPuzzle out;
    out.request = asked;
    out.request.seed = normaliseSeed(asked.seed);
    const GenerationRequest& request = out.request;
    if (checkRequest(request) != RequestProblem::None || !grade)
        return out;
    const int32_t w = request.width, h = request.height;
    const bool trials = request.difficulty == kHardestDifficulty;
    const GradeBand band = gradeBand(request.difficulty, w, h);
    const int allowed = attemptsAllowed(request);
    auto keepGoing = [&] { return !hooks.keepGoing || hooks.keepGoing(); };

    for (int attempt = 0; attempt < allowed; ++attempt) {
        out.attempts = attempt + 1;
        if (hooks.progress)
            hooks.progress(attempt, allowed);
        if (!keepGoing()) {
            out.status = GenerationStatus::Cancelled;
            return out;
        }
        Random random = attemptRandom(request, attempt);
        std::vector<int16_t> picture = growPicture(request, random);
        if (!detail::pictureAcceptable(picture, w, h))
            continue;

        int mended = 0;
        bool proved = false;
        DerivedClues clues;
        std::vector<int16_t> decided;
        Grade proofGrade;
        for (;;) {
            clues = deriveClues(picture.data(), w, h, w);
            const Proof proof = prove(clues, trials, band, keepGoing, decided, proofGrade);
            if (proof == Proof::Cancelled) {
                out.status = GenerationStatus::Cancelled;
                return out;
            }
            if (proof == Proof::Proved) {
                proved = true;
                break;
            }
            // Line logic alone solves it: too easy for the hardest grade, and mending it would
            // not make it harder.
            if (proof == Proof::ByLinesOnly)
                break;
            if (proof == Proof::Dropped || mended >= mendLimit(w, h))
                break;
            if (!keepGoing()) {
                out.status = GenerationStatus::Cancelled;
                return out;
            }
            const std::vector<size_t> cells = mendingCells(decided);
            if (cells.empty())
                break;
            const size_t cell = cells[random.below(uint32_t(cells.size()))];
            picture[cell] = picture[cell] == -1 ? 1 : -1;
            ++mended;
            if (!detail::pictureAcceptable(picture, w, h))
                break;
        }
        if (!proved)
            continue;

        const GradeFigures figures = grade(clues, proofGrade);
        if (!figures.solved || !matchesDifficulty(figures, request.difficulty, w, h))
            continue;
        out.status = GenerationStatus::Done;
        out.picture = std::move(picture);
        out.clues = std::move(clues);
        out.grade = figures;
        out.mendedCells = mended;
        return out;
    }
    out.status = GenerationStatus::GaveUp;
    return out;
}

} // namespace zem::gen
