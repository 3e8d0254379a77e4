#include "puzzle/puzzle_import.h"

#include "puzzle/file_io.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "solving/clue_derivation.h"

#include <QFileInfo>

namespace zem {

namespace {

// Files larger than this are no puzzle of a size the importer accepts.
constexpr qint64 kImportMaxFileBytes = 16 * 1024 * 1024;

QString lastThree(const QString& path)
{
    return path.right(3).toLower();
}

std::vector<int> runsOf(const std::vector<int8_t>& goal, int32_t first, int32_t count, int32_t step)
{
    std::vector<int> runs;
    int length = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (goal[size_t(first) + size_t(i) * size_t(step)]) {
            ++length;
        } else if (length) {
            runs.push_back(length);
            length = 0;
        }
    }
    if (length)
        runs.push_back(length);
    return runs;
}

} // namespace

bool isImportPath(const QString& path)
{
    const QString kind = lastThree(path);
    return kind == QLatin1String("non") || kind == QLatin1String("xml");
}

QString importedPuzzlePath(const QString& path)
{
    return path.left(path.size() - 3) + QStringLiteral("pz3");
}

QString importedPuzzlePath(const QString& path, int k)
{
    if (k <= 1)
        return importedPuzzlePath(path);
    QString stem = path.left(path.size() - 3);
    if (stem.endsWith(u'.'))
        stem.chop(1);
    return stem + QStringLiteral("-%1.pz3").arg(k);
}

namespace {

std::vector<std::vector<int16_t>> clueLines(const std::vector<int16_t>& clues, int32_t lines, int32_t depth)
{
    std::vector<std::vector<int16_t>> out(size_t(std::max(0, lines)));
    for (int32_t slot = 0; slot < depth; ++slot)
        for (int32_t i = 0; i < lines; ++i) {
            const int16_t v = clues[size_t(slot) * size_t(lines) + size_t(i)];
            if (v != 0)
                out[size_t(i)].push_back(v);
        }
    return out;
}

// A path names something already there (a dangling link counts: writing would follow it).
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool SameClues(const PuzzleModel& a, const PuzzleModel& b)
{
    return a.width == b.width && a.height == b.height &&
           clueLines(a.rowClues, a.height, a.rowClueDepth) == clueLines(b.rowClues, b.height, b.rowClueDepth) &&
           clueLines(a.columnClues, a.width, a.columnClueDepth) ==
               clueLines(b.columnClues, b.width, b.columnClueDepth);
}

ImportTarget ChooseImportTarget(const QString& importPath, const PuzzleModel& imported)
{
    for (int k = 1; k <= kImportMaxCandidates; ++k) {
        const QString candidate = importedPuzzlePath(importPath, k);
        if (!taken(candidate))
            return {candidate, false};
        QByteArray bytes;
        if (ReadWholeFile(candidate, MAX_PUZZLE_FILE_BYTES, bytes).failed())
            continue;
        PuzzleModel existing;
        if (ParsePuzzle(bytes, existing) == PuzzleParse::Ok && SameClues(existing, imported))
            return {candidate, true};
    }
    return {};
}

QString FirstFreeImportPath(const QString& importPath)
{
    for (int k = 1; k <= kImportMaxCandidates; ++k) {
        const QString candidate = importedPuzzlePath(importPath, k);
        if (!taken(candidate))
            return candidate;
    }
    return {};
}

bool validateImported(const ImportedPuzzle& p, QString* error)
{
    QString scratch;
    if (!error)
        error = &scratch;
    if (p.width < 1 || p.height < 1 || p.width > kImportMaxSide || p.height > kImportMaxSide) {
        *error = QStringLiteral("大きさ %1 × %2 のパズルは読めません（1 … %3）。")
                     .arg(p.width).arg(p.height).arg(kImportMaxSide);
        return false;
    }
    if (p.rowClues.size() != size_t(p.height) || p.columnClues.size() != size_t(p.width)) {
        *error = QStringLiteral("手がかりの行の数が大きさと合いません。");
        return false;
    }
    int64_t rowTotal = 0, columnTotal = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const bool rows = pass == 0;
        const auto& lines = rows ? p.rowClues : p.columnClues;
        const int32_t length = rows ? p.width : p.height;
        for (size_t i = 0; i < lines.size(); ++i) {
            int64_t needed = 0;
            for (int v : lines[i]) {
                if (v < 1 || v > kImportMaxClue) {
                    *error = QStringLiteral("%1 %2 の手がかり %3 が正しくありません（1 … %4）。")
                                 .arg(rows ? QStringLiteral("上から") : QStringLiteral("左から"))
                                 .arg(rows ? QStringLiteral("%1 行目").arg(i + 1) : QStringLiteral("%1 列目").arg(i + 1))
                                 .arg(v).arg(kImportMaxClue);
                    return false;
                }
                needed += v + (needed > 0 ? 1 : 0);
                (rows ? rowTotal : columnTotal) += v;
            }
            if (needed > length) {
                *error = rows ? QStringLiteral("上から %1 行目の手がかりが幅 %2 に収まりません。").arg(i + 1).arg(length)
                              : QStringLiteral("左から %1 列目の手がかりが高さ %2 に収まりません。").arg(i + 1).arg(length);
                return false;
            }
        }
    }
    if (rowTotal != columnTotal) {
        *error = QStringLiteral("縦と横の手がかりの合計が違います（横 %1、縦 %2）。").arg(rowTotal).arg(columnTotal);
        return false;
    }
    if (!p.goal.empty()) {
        if (p.goal.size() != size_t(p.width) * size_t(p.height)) {
            *error = QStringLiteral("解の絵の大きさが違います。");
            return false;
        }
        for (int32_t r = 0; r < p.height; ++r) {
            if (runsOf(p.goal, r * p.width, p.width, 1) != p.rowClues[size_t(r)]) {
                *error = QStringLiteral("解の絵が上から %1 行目の手がかりと合いません。").arg(r + 1);
                return false;
            }
        }
        for (int32_t c = 0; c < p.width; ++c) {
            if (runsOf(p.goal, c, p.height, p.width) != p.columnClues[size_t(c)]) {
                *error = QStringLiteral("解の絵が左から %1 列目の手がかりと合いません。").arg(c + 1);
                return false;
            }
        }
    }
    return true;
}

bool readImportedPuzzle(const QString& path, ImportedPuzzle& out, QString* error)
{
    QString scratch;
    if (!error)
        error = &scratch;
    const QString name = QFileInfo(path).fileName();
    auto failWith = [&](const QString& detail) {
        *error = QStringLiteral("%1: %2").arg(name, detail);
        return false;
    };
    if (!isImportPath(path))
        return failWith(QStringLiteral("利用可能なファイル形式ではありません。"));
    QByteArray data;
    const FileError readError = ReadWholeFile(path, kImportMaxFileBytes + 1, data);
    if (readError.failed())
        return failWith(QStringLiteral("ファイルを読めません（%1）。").arg(readError.description));
    if (data.size() > kImportMaxFileBytes)
        return failWith(QStringLiteral("ファイルが大きすぎます。"));
    QString detail;
    const bool parsed = lastThree(path) == QLatin1String("xml") ? parsePbnXml(data, out, &detail)
                                                                : parseNonText(data, out, &detail);
    if (!parsed || !validateImported(out, &detail))
        return failWith(detail);
    return true;
}

void fillModelFromImport(const ImportedPuzzle& p, PuzzleModel& model)
{
    const DerivedClues clues = packClues(p.width, p.height, p.rowClues, p.columnClues);
    model.Allocate(p.width, p.height, clues.rowClueDepth, clues.columnClueDepth);
    model.rowClues = clues.rowClues;
    model.columnClues = clues.columnClues;
    if (!p.goal.empty())
        for (size_t i = 0; i < p.goal.size(); ++i)
            model.solutionGrid[i] = p.goal[i] ? 1 : 0;
    model.hintComment.clear();
    model.answerComment = p.title.left(kImportMaxCommentLength);
    model.authorName = p.author.left(kImportMaxAuthorLength);
    model.authorIsMaker = -1;
    model.level = 0;
    model.contestPass.clear();
    model.contestExpiry = 0;
    model.elapsedTime = 0;
    model.hallOfFame = {};
    model.solvedByMask = 0;
    model.clearedFlag = false;
    model.hintUsedFlag = false;
    model.colourPuzzle = false;
    model.clueTotal = model.ClueTotal();
}

bool importPuzzleBytes(const QByteArray& data, const QString& kind, PuzzleModel& model, QString* error)
{
    QString scratch;
    if (!error)
        error = &scratch;
    ImportedPuzzle p;
    const QString k = kind.toLower();
    bool parsed = false;
    if (k == QLatin1String("xml"))
        parsed = parsePbnXml(data, p, error);
    else if (k == QLatin1String("non"))
        parsed = parseNonText(data, p, error);
    else
        *error = QStringLiteral("利用可能なファイル形式ではありません。");
    if (!parsed || !validateImported(p, error))
        return false;
    fillModelFromImport(p, model);
    return true;
}

} // namespace zem
