/*
 * Reads the set builder's source folders and checks them. ReadSourceSets walks the subfolders that
 * hold a set.txt. For each one, ReadSourceSet reads the title, name and optional band limits, then
 * passes every other .txt file except the English text file to ReadSourcePicture. A picture file
 * holds headers, then rows of '#' and '.', then optionally a "colour:" block of palette-letter
 * rows. Its row and column runs are graded, and a level of 0 rejects the file. Each reader stops
 * at the first problem and returns false, with a "path:line: reason" message built by fail.
 */
#include "picture_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace zem::content {

namespace {

// A line of 0 marks a problem with the whole file and leaves the number out, for example
// "a/heart.txt: has no picture" against "a/heart.txt:12: unknown header 'x'". It always returns
// false, so callers can write return fail(...).
bool fail(QString& error, const QString& path, int line, const QString& reason)
{
    error = line > 0 ? QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(reason)
                     : QStringLiteral("%1: %2").arg(path, reason);
    return false;
}

// Invalid bytes decode to replacement characters, which re-encode to different bytes, so the
// round-trip comparison rejects files that are not UTF-8. Splitting at '\n' and chopping one '\r'
// makes CRLF files read the same as LF files. A final newline leaves an empty last line, which
// every caller treats as blank.
bool readLines(const QString& path, QStringList& lines, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, path, 0, QStringLiteral("cannot be read"));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return fail(error, path, 0, QStringLiteral("is not UTF-8 text"));
    lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return true;
}

// "key: value" header lines; returns false for a line that is not one.
bool splitHeader(const QString& line, QString& key, QString& value)
{
    // Picture rows hold only '#' and '.', so testing the first character stops such a row from
    // ever being read as a header.
    if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('.')))
        return false;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // A line with no colon (-1) or with an empty key (colon at 0) is not a header. The key is
    // lower-cased, so "Hint:" and "hint:" mean the same.
    if (colon <= 0)
        return false;
    key = line.left(colon).trimmed().toLower();
    value = line.mid(colon + 1).trimmed();
    return true;
}

// Set files cut their fields at commas and strip double quotes, so neither may appear.
bool fieldSafe(const QString& text)
{
    return !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'));
}

// Accepts 1 to 40 characters, each one of a-z, 0-9, '_' or '-'. Upper-case letters and non-ASCII
// letters fail.
bool asciiName(const QString& name)
{
    if (name.isEmpty() || name.size() > 40)
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar ch) {
        return (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-';
    });
}

} // namespace

// Works as a small state machine. It reads headers until the first row, rows until a blank line,
// and after that only a "colour:" line opens the colour rows. The first blank line after some
// colour rows closes them.
bool ReadSourcePicture(const QString& path, SourcePicture& out, QString& error)
{
    // Starts from an empty SourcePicture so that nothing from an earlier call remains in out.
    out = SourcePicture{};
    out.path = path;
    QStringList lines;
    if (!readLines(path, lines, error))
        return false;
    bool haveHint = false, haveAnswer = false, haveAuthor = false;
    std::vector<QString> rows, colourRows;
    int firstRowLine = 0, firstColourLine = 0;
    bool pictureEnded = false, inColour = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = i + 1;
        QString key, value;
        // "colour:" is only recognised after the picture has ended. Before the first row it would
        // reach splitHeader and fail as the unknown header "colour".
        if (pictureEnded && !inColour && line.trimmed() == u"colour:") {
            inColour = true;
            continue;
        }
        if (inColour) {
            // Blank lines between "colour:" and the first colour row are skipped; only a blank
            // line after at least one colour row ends the block.
            if (line.trimmed().isEmpty()) {
                if (!colourRows.empty())
                    inColour = false; // the colour picture has ended too
                continue;
            }
            for (QChar ch : line) {
                // The check for values above 127 comes first, so the cast to char cannot fold a
                // wide character onto a palette letter. std::strchr also finds the string's
                // terminating '\0', which is why '\0' is refused on its own.
                if (ch.unicode() > 127 || !std::strchr(kColourLetters, char(ch.unicode())) || ch == u'\0')
                    return fail(error, path, number,
                                QStringLiteral("colour rows hold only the palette letters %1").arg(QLatin1String(kColourLetters)));
            }
            if (colourRows.empty())
                firstColourLine = number;
            colourRows.push_back(line);
            continue;
        }
        // Headers count only before the first row. Once rows exist, a "key: value" line falls
        // through: during the picture it fails the row check, and after the picture it is reported
        // as an empty line inside the picture.
        if (rows.empty() && splitHeader(line, key, value)) {
            if (key == u"hint") {
                out.hint = value;
                haveHint = true;
            } else if (key == u"answer") {
                out.answer = value;
                haveAnswer = true;
            } else if (key == u"author") {
                out.author = value;
                haveAuthor = true;
            } else if (key == u"level") {
                // A level header is refused because the level is always computed from the grade
                // below.
                return fail(error, path, number, QStringLiteral("the level follows from the grade: drop this header"));
            } else {
                return fail(error, path, number, QStringLiteral("unknown header '%1'").arg(key));
            }
            continue;
        }
        // Blank lines before the picture are skipped; the first blank line after a row ends the
        // picture.
        if (line.trimmed().isEmpty()) {
            if (!rows.empty())
                pictureEnded = true;
            continue;
        }
        // After the picture has ended, any non-blank line other than the first "colour:" is an
        // error.
        if (pictureEnded)
            return fail(error, path, number, QStringLiteral("empty line inside the picture"));
        for (QChar ch : line) {
            if (ch != u'#' && ch != u'.')
                return fail(error, path, number, QStringLiteral("picture rows hold only '#' and '.'"));
        }
        // The file line of the first row is kept so that later row-length errors can name the
        // exact line: row r lies at firstRowLine + r.
        if (rows.empty())
            firstRowLine = number;
        rows.push_back(line);
    }
    // All three headers must appear; each is then checked for being non-empty and for its length
    // limit.
    if (!haveHint || !haveAnswer || !haveAuthor)
        return fail(error, path, 0, QStringLiteral("needs the headers hint, answer and author"));
    if (out.hint.isEmpty() || out.hint.size() > kMaxCommentLength)
        return fail(error, path, 0, QStringLiteral("hint must be 1 ... %1 characters").arg(kMaxCommentLength));
    if (out.answer.isEmpty() || out.answer.size() > kMaxCommentLength)
        return fail(error, path, 0, QStringLiteral("answer must be 1 ... %1 characters").arg(kMaxCommentLength));
    if (out.author.isEmpty() || out.author.size() > kMaxAuthorLength)
        return fail(error, path, 0, QStringLiteral("author must be 1 ... %1 characters").arg(kMaxAuthorLength));
    if (rows.empty())
        return fail(error, path, 0, QStringLiteral("has no picture"));
    // The first row sets the width. For example, rows "##." and "#." fail at firstRowLine + 1.
    out.width = int32_t(rows.front().size());
    out.height = int32_t(rows.size());
    out.cells.reserve(size_t(out.width) * out.height);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != out.width)
            return fail(error, path, firstRowLine + int(r), QStringLiteral("picture rows differ in length"));
        for (QChar ch : rows[r])
            out.cells.push_back(ch == u'#' ? 1 : 0);
    }
    if (!colourRows.empty()) {
        // The colour block must have as many rows as the picture, and each colour row must be as
        // long as a picture row, so that colours line up with cells one to one.
        if (colourRows.size() != rows.size())
            return fail(error, path, firstColourLine, QStringLiteral("the colour picture needs as many rows as the picture"));
        for (size_t r = 0; r < colourRows.size(); ++r) {
            if (colourRows[r].size() != out.width)
                return fail(error, path, firstColourLine + int(r), QStringLiteral("colour rows are as long as picture rows"));
            for (QChar ch : colourRows[r])
                out.colours.push_back(uint8_t(std::strchr(kColourLetters, char(ch.unicode())) - kColourLetters));
        }
        if (!ColourFitsPicture(out))
            return fail(error, path, firstColourLine,
                        QStringLiteral("the colour picture must colour exactly the black cells, or keep them as its black line art"));
    }

    // Each row's and each column's run lengths are collected and handed to gradePuzzle;
    // puzzleLevel then turns the grade and size into a level, where 0 is refused.
    std::vector<std::vector<int>> rowRuns(size_t(out.height)), columnRuns(size_t(out.width));
    for (int r = 0; r < out.height; ++r)
        rowRuns[size_t(r)] = RunsOfRow(out, r);
    for (int c = 0; c < out.width; ++c)
        columnRuns[size_t(c)] = RunsOfColumn(out, c);
    out.grade = gradePuzzle(out.width, out.height, rowRuns, columnRuns);
    out.level = puzzleLevel(out.grade, out.width, out.height);
    if (out.level == 0)
        return fail(error, path, 0, QStringLiteral("is no puzzle: its clues have several solutions, or none the game's solver finds"));
    return true;
}

// Two forms are accepted. In a silhouette, colour is non-zero exactly on the black cells. In line
// art, index 1 appears exactly on the black cells, and white cells may take any other index,
// including 0. Example: a black cell with colour 3 passes only as a silhouette, and a white cell
// with colour 2 passes only as line art.
bool ColourFitsPicture(const SourcePicture& p)
{
    // Without one colour per cell the comparison below would read out of range, so the sizes must
    // match first.
    if (p.colours.size() != p.cells.size())
        return false;
    bool silhouette = true, lineArt = true;
    for (size_t i = 0; i < p.cells.size(); ++i) {
        silhouette = silhouette && (p.colours[i] != 0) == (p.cells[i] != 0);
        lineArt = lineArt && (p.colours[i] == 1) == (p.cells[i] != 0);
    }
    return silhouette || lineArt;
}

bool ReadSourceSet(const QString& folderPath, SourceSet& out, QString& error)
{
    out = SourceSet{};
    const QDir dir(folderPath);
    // The set folder name is the last path component; it is checked with asciiName further down.
    out.folder = dir.dirName();
    const QString setPath = dir.filePath(QStringLiteral("set.txt"));
    QStringList lines;
    if (!readLines(setPath, lines, error))
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        QString key, value;
        if (!splitHeader(lines[i], key, value))
            return fail(error, setPath, i + 1, QStringLiteral("expected 'key: value'"));
        if (key == u"title") {
            out.title = value;
        } else if (key == u"name") {
            out.baseName = value;
        } else if (key == u"sizes" || key == u"rounds") {
            const QStringList parts = value.split(QLatin1Char('-'));
            bool ok1 = false, ok2 = false;
            const int low = parts.size() == 2 ? parts[0].trimmed().toInt(&ok1) : 0;
            const int high = parts.size() == 2 ? parts[1].trimmed().toInt(&ok2) : 0;
            if (!ok1 || !ok2 || low < 0 || high < low)
                return fail(error, setPath, i + 1, QStringLiteral("%1 takes a range such as 5-12").arg(key));
            (key == u"sizes" ? out.band.minSide : out.band.minRounds) = low;
            (key == u"sizes" ? out.band.maxSide : out.band.maxRounds) = high;
            // present records that at least one band key was given.
            out.band.present = true;
        } else if (key == u"first-glance" || key == u"trials" || key == u"mirror") {
            bool ok = false;
            const int number = value.toInt(&ok);
            // first-glance and mirror must lie between 0 and 100; trials has no upper limit.
            if (!ok || number < 0 || (key != u"trials" && number > 100))
                return fail(error, setPath, i + 1, QStringLiteral("%1 takes a number").arg(key));
            (key == u"first-glance" ? out.band.maxFirstGlance
                                    : key == u"trials" ? out.band.trials : out.band.maxMirrorPercent) = number;
            out.band.present = true;
        } else {
            return fail(error, setPath, i + 1, QStringLiteral("unknown key '%1'").arg(key));
        }
    }
    if (out.title.isEmpty() || !fieldSafe(out.title))
        return fail(error, setPath, 0, QStringLiteral("needs a title without commas or double quotes"));
    if (!asciiName(out.baseName))
        return fail(error, setPath, 0, QStringLiteral("name must be lower-case letters, digits, '-' or '_'"));
    if (!asciiName(out.folder))
        return fail(error, folderPath, 0, QStringLiteral("set folder names are lower-case letters, digits, '-' or '_'"));

    // Pictures are the .txt files in name order, with set.txt and the English text file removed;
    // out.pictures keeps this order.
    QStringList names = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    names.removeAll(QStringLiteral("set.txt"));
    names.removeAll(ENGLISH_TEXTS_FILE);
    if (names.isEmpty())
        return fail(error, folderPath, 0, QStringLiteral("holds no pictures"));
    if (names.size() > 999)
        return fail(error, folderPath, 0, QStringLiteral("a set holds at most 999 puzzles"));
    // The first picture that fails to read stops the whole set, and its own error is passed up.
    for (const QString& name : names) {
        SourcePicture picture;
        if (!ReadSourcePicture(dir.filePath(name), picture, error))
            return false;
        out.pictures.push_back(std::move(picture));
    }
    const QString englishPath = dir.filePath(ENGLISH_TEXTS_FILE);
    // The English text file is optional. ReadSourceEnglish receives the picture names without
    // extension ("heart.txt" becomes "heart") in the same order as the pictures, and its reason
    // gets the file path prefixed by fail.
    if (QFileInfo::exists(englishPath)) {
        QFile file(englishPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail(error, englishPath, 0, QStringLiteral("cannot be read"));
        QStringList pictureNames;
        for (const QString& name : names)
            pictureNames << QFileInfo(name).completeBaseName();
        QString reason;
        if (!ReadSourceEnglish(file.readAll(), pictureNames, out.english, reason))
            return fail(error, englishPath, 0, reason);
        out.hasEnglish = true;
    }
    return true;
}

// Subfolders are read in name order; those without a set.txt are skipped without a message. The
// first failing set stops the walk, and out then keeps the sets read before it.
bool ReadSourceSets(const QString& root, std::vector<SourceSet>& out, QString& error)
{
    out.clear();
    const QDir dir(root);
    if (!dir.exists())
        return fail(error, root, 0, QStringLiteral("does not exist"));
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        if (!QFileInfo::exists(dir.filePath(folder + QStringLiteral("/set.txt"))))
            continue;
        SourceSet set;
        if (!ReadSourceSet(dir.filePath(folder), set, error))
            return false;
        out.push_back(std::move(set));
    }
    if (out.empty())
        return fail(error, root, 0, QStringLiteral("holds no set folders"));
    return true;
}

namespace {

// Lengths of the black runs along one line of `count` cells, in order.
template <typename IsBlack>
std::vector<int> RunsAlong(int count, IsBlack isBlack)
{
    // For "##.#" the result is {2, 1}. A line with no black cells gives an empty vector.
    std::vector<int> runs;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (isBlack(i)) {
            ++n;
        } else if (n) {
            runs.push_back(n);
            n = 0;
        }
    }
    // A run that reaches the end of the line has no white cell after it, so it is added here.
    if (n)
        runs.push_back(n);
    return runs;
}

} // namespace

// Walks the row across its columns, asking the picture whether each cell is black.
std::vector<int> RunsOfRow(const SourcePicture& p, int r)
{
    return RunsAlong(p.width, [&](int c) { return p.black(r, c); });
}

// Walks the column down its rows in the same way.
std::vector<int> RunsOfColumn(const SourcePicture& p, int c)
{
    return RunsAlong(p.height, [&](int r) { return p.black(r, c); });
}

} // namespace zem::content
