#include "set_builder.h"

#include "puzzle/puzzle_format.h"
#include "puzzle/set_file.h"
#include "solving/clue_derivation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>


namespace zem::content {

namespace {

bool saveFile(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

PuzzleModel ModelForPicture(const SourcePicture& picture)
{
    std::vector<std::vector<int>> rows(picture.height), columns(picture.width);
    for (int r = 0; r < picture.height; ++r)
        rows[r] = RunsOfRow(picture, r);
    for (int c = 0; c < picture.width; ++c)
        columns[c] = RunsOfColumn(picture, c);
    // The clue depths the drawing editor gives a picture (five row-clue columns at width 10).
    const DerivedClues clues = packClues(picture.width, picture.height, rows, columns);

    PuzzleModel model;
    model.Allocate(picture.width, picture.height, clues.rowClueDepth, clues.columnClueDepth);
    model.rowClues = clues.rowClues;
    model.columnClues = clues.columnClues;
    // The solution picture is the colour picture where there is one (the completion shows it).
    for (int r = 0; r < picture.height; ++r) {
        for (int c = 0; c < picture.width; ++c)
            model.solution(r, c) = int16_t(picture.colours.empty() ? (picture.black(r, c) ? 1 : 0) : picture.colour(r, c));
    }
    model.hintComment = picture.hint;
    model.answerComment = picture.answer;
    model.authorName = picture.author;
    model.authorIsMaker = 1;
    model.level = picture.level;
    model.clueTotal = model.ClueTotal();
    return model;
}

bool WriteSets(const std::vector<SourceSet>& sets, const QString& outRoot, QString& error)
{
    if (!QDir().mkpath(outRoot)) {
        error = QStringLiteral("%1: cannot be created").arg(outRoot);
        return false;
    }
    for (const SourceSet& set : sets) {
        QDir folder(QDir(outRoot).filePath(set.folder));
        if (!QDir().mkpath(folder.path())) {
            error = QStringLiteral("%1: cannot be created").arg(folder.path());
            return false;
        }
        // A picture removed from the sources must not linger as a stale numbered file.
        for (const QString& old : folder.entryList({QStringLiteral("*.pz3"), QStringLiteral("*.ps3")}, QDir::Files))
            folder.remove(old);

        std::vector<BuiltEnglishPuzzle> english;
        for (size_t i = 0; i < set.pictures.size(); ++i) {
            const SourcePicture& picture = set.pictures[i];
            const PuzzleModel model = ModelForPicture(picture);
            const QByteArray bytes = EncodeNewPuzzle(model);
            const QString fileName = PuzzleFileName(set.baseName, int32_t(i + 1));
            if (!saveFile(folder.filePath(fileName), bytes, error))
                return false;
            const QString name = QFileInfo(picture.path).completeBaseName();
            english.push_back({QFileInfo(fileName).completeBaseName(), picture.hint, set.english.hints.value(name),
                               picture.answer, set.english.answers.value(name)});
        }
        // The English texts go beside the puzzles, keyed by their file names.
        const QString englishPath = folder.filePath(ENGLISH_TEXTS_FILE);
        if (set.hasEnglish) {
            if (!saveFile(englishPath, EncodeBuiltEnglish(set.title, set.english.title, english), error))
                return false;
        } else if (QFileInfo::exists(englishPath) && !QFile::remove(englishPath)) {
            error = QStringLiteral("%1: an old file that cannot be removed").arg(englishPath);
            return false;
        }
        PuzzleSetFile setFile;
        setFile.header = SetHeaderForTitle(set.title);
        setFile.baseName = set.baseName;
        setFile.currentNumber = 1;
        setFile.count = int32_t(set.pictures.size());
        if (!saveFile(folder.filePath(SetFileName(set.baseName)), EncodeSetFile(setFile), error))
            return false;
    }
    // A set dropped from the sources must not linger from an earlier build (the install copies
    // the whole folder): every other folder holding a set file goes.
    QStringList current;
    for (const SourceSet& set : sets)
        current << set.folder;
    const QDir root(outRoot);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir stale(root.filePath(name));
        if (!current.contains(name) && !stale.entryList({QStringLiteral("*.ps3")}, QDir::Files).isEmpty()
            && !stale.removeRecursively()) {
            error = QStringLiteral("%1: an old set that cannot be removed").arg(stale.path());
            return false;
        }
    }
    return true;
}

} // namespace zem::content
