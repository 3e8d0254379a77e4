/*
 * Finds the English version of a set title, hint or answer by matching its Japanese original
 * exactly. Each folder's english.txt is read once into a process-wide cache. ParseKeyedTexts is
 * the single parser: textsIn uses it for built files, ReadSourceEnglish adds the source rules on
 * top of it, and EncodeBuiltEnglish writes the format it reads back. ShownSetTitle,
 * ShownPuzzleHint, ShownHint and ShownAnswer choose between English and the given text by the UI
 * language, searching beside the file first and then in the bundled set folder of the same name.
 */
#include "sets/set_english.h"

#include "language/language.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace zem {

namespace {

// The size cap handed to ReadWholeFile for english.txt: 1 << 20 = 1048576 bytes.
constexpr qint64 kMaxEnglishFileBytes = 1 << 20;

const QString kHintSuffix = QStringLiteral(".hint");
const QString kAnswerSuffix = QStringLiteral(".answer");
const QString kJapaneseSuffix = QStringLiteral(".ja");
const QString kTitleKey = QStringLiteral("title");

// The built files read so far, by folder (an absent or unreadable file reads as empty).
QHash<QString, QMap<QString, QString>>& cache()
{
    // Entries are dropped only by ForgetEnglishTexts, so a file changed while the game runs is not
    // read again.
    static QHash<QString, QMap<QString, QString>> files;
    return files;
}

const QMap<QString, QString>& textsIn(const QString& folder)
{
    auto found = cache().constFind(folder);
    if (found != cache().constEnd())
        return *found;
    // A folder is read only on its first lookup, and an empty map is cached as well, so a missing
    // or damaged file is not tried again.
    QMap<QString, QString> texts;
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(QDir(folder).filePath(ENGLISH_TEXTS_FILE), kMaxEnglishFileBytes, bytes).failed()
        && !ParseKeyedTexts(bytes, texts, error))
        texts.clear(); // a damaged file shows nothing rather than part of it
    return *cache().insert(folder, texts);
}

// The English text under `key` in the file beside `filePath` or in the bundled set folder of
// the same name, when its Japanese original is `japanese`.
QString lookUp(const QString& filePath, const QString& key, const QString& japanese, const QString& bundledRoot)
{
    // An empty Japanese text never matches, so an empty hint stays empty; an empty path leaves no
    // folder to look in.
    if (japanese.isEmpty() || filePath.isEmpty())
        return {};
    const QFileInfo info(filePath);
    const QString beside = info.absolutePath();
    // Folders are tried in order: beside the file first, then bundledRoot joined with the name of
    // the file's own folder. Example: a puzzle in a user folder named nyumon also tries
    // bundledRoot/nyumon.
    QStringList folders{beside};
    if (!bundledRoot.isEmpty())
        folders << QDir(bundledRoot).filePath(info.absoluteDir().dirName());
    for (const QString& folder : folders) {
        const QMap<QString, QString>& texts = textsIn(folder);
        // A hit needs the key with ".ja" appended to equal the Japanese text exactly and the
        // English value to be non-empty; otherwise the next folder is tried.
        if (texts.value(key + kJapaneseSuffix) == japanese && !texts.value(key).isEmpty())
            return texts.value(key);
    }
    return {};
}

// Writes one "key: value" line in the form that ParseKeyedTexts reads back.
QString line(const QString& key, const QString& value) { return key + QStringLiteral(": ") + value + u'\n'; }

} // namespace

bool ParseKeyedTexts(QByteArrayView bytes, QMap<QString, QString>& out, QString& error)
{
    out.clear();
    // Lines are split on '\n' and then trimmed, so "\r\n" endings and indentation do not matter.
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString text = lines[i].trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        // Only the first colon splits the line, so a value may itself contain colons; a line
        // starting with a colon has no key and is an error.
        const qsizetype colon = text.indexOf(u':');
        const QString key = colon > 0 ? text.left(colon).trimmed() : QString();
        const QString value = colon > 0 ? text.mid(colon + 1).trimmed() : QString();
        if (key.isEmpty()) {
            // Line numbers in errors are 1-based. On an error, out keeps the pairs read before
            // that line.
            error = QStringLiteral("line %1: not a \"key: value\" line").arg(i + 1);
            return false;
        }
        if (value.isEmpty()) {
            error = QStringLiteral("line %1: %2 has no text").arg(i + 1).arg(key);
            return false;
        }
        if (out.contains(key)) {
            error = QStringLiteral("line %1: %2 is given twice").arg(i + 1).arg(key);
            return false;
        }
        out.insert(key, value);
    }
    return true;
}

bool ReadSourceEnglish(QByteArrayView bytes, const QStringList& pictureNames, SourceEnglish& out, QString& error)
{
    out = SourceEnglish{};
    QMap<QString, QString> texts;
    if (!ParseKeyedTexts(bytes, texts, error))
        return false;
    // Keys come in QMap order, so the first fault reported is the first by sorted key, not by
    // line.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString& key = it.key();
        // The length is counted in UTF-16 code units of the value.
        if (it.value().size() > MAX_ENGLISH_TEXT_LENGTH) {
            error = QStringLiteral("%1 is longer than %2 characters").arg(key).arg(MAX_ENGLISH_TEXT_LENGTH);
            return false;
        }
        if (key == kTitleKey) {
            out.title = it.value();
            continue;
        }
        const bool hint = key.endsWith(kHintSuffix), answer = key.endsWith(kAnswerSuffix);
        // Example: "01-cat.hint" gives the picture "01-cat". A key with neither suffix is cut by
        // the answer suffix's length but is refused on the next line anyway.
        const QString picture = key.left(key.size() - (hint ? kHintSuffix.size() : kAnswerSuffix.size()));
        if ((!hint && !answer) || !pictureNames.contains(picture)) {
            error = QStringLiteral("%1 names no picture of this set").arg(key);
            return false;
        }
        (hint ? out.hints : out.answers).insert(picture, it.value());
    }
    if (out.title.isEmpty()) {
        error = QStringLiteral("the set's English title is missing");
        return false;
    }
    // Checked after all keys, in pictureNames order, with the hint checked before the answer: a
    // picture with only a hint reports "<name>.answer is missing".
    for (const QString& picture : pictureNames) {
        if (!out.hints.contains(picture) || !out.answers.contains(picture)) {
            error = QStringLiteral("%1%2 is missing").arg(picture, out.hints.contains(picture) ? kAnswerSuffix : kHintSuffix);
            return false;
        }
    }
    return true;
}

QByteArray EncodeBuiltEnglish(const QString& titleJa, const QString& title, const std::vector<BuiltEnglishPuzzle>& puzzles)
{
    QString text = QStringLiteral("# English texts of this set, shown by the game in English mode; each with the Japanese\n"
                                  "# text it stands for.\n");
    text += line(kTitleKey, title) + line(kTitleKey + kJapaneseSuffix, titleJa);
    for (const BuiltEnglishPuzzle& p : puzzles) {
        // Each puzzle gives four lines keyed by its stem, such as nyumon001.hint,
        // nyumon001.hint.ja, nyumon001.answer and nyumon001.answer.ja.
        text += line(p.stem + kHintSuffix, p.hint) + line(p.stem + kHintSuffix + kJapaneseSuffix, p.hintJa);
        text += line(p.stem + kAnswerSuffix, p.answer) + line(p.stem + kAnswerSuffix + kJapaneseSuffix, p.answerJa);
    }
    return text.toUtf8();
}

QString EnglishSetTitle(const QString& setFilePath, const QString& japaneseTitle, const QString& bundledRoot)
{
    return lookUp(setFilePath, kTitleKey, japaneseTitle, bundledRoot);
}

QString EnglishHint(const QString& puzzlePath, const QString& japaneseHint, const QString& bundledRoot)
{
    return lookUp(puzzlePath, QFileInfo(puzzlePath).completeBaseName() + kHintSuffix, japaneseHint, bundledRoot);
}

QString EnglishAnswer(const QString& puzzlePath, const QString& japaneseAnswer, const QString& bundledRoot)
{
    return lookUp(puzzlePath, QFileInfo(puzzlePath).completeBaseName() + kAnswerSuffix, japaneseAnswer, bundledRoot);
}

void ForgetEnglishTexts() { cache().clear(); }

namespace {
// The UI language is read on each call, so a language switch applies to the next lookup without
// clearing the cache.
bool english() { return uiLanguage() == UiLanguage::English; }
QString bundledRoot() { return DataFolder() + QStringLiteral("パズル"); }
// An empty English text falls back to the given text.
QString orElse(const QString& english, const QString& text) { return english.isEmpty() ? text : english; }
} // namespace

QString ShownSetTitle(const QString& setFilePath, const QString& title)
{
    return english() ? orElse(EnglishSetTitle(setFilePath, title, bundledRoot()), title) : title;
}

QString ShownPuzzleHint(const QString& puzzlePath, const QString& hint)
{
    return english() ? orElse(EnglishHint(puzzlePath, hint, bundledRoot()), hint) : hint;
}

QString ShownHint(const PuzzleModel& model) { return ShownPuzzleHint(model.puzzlePath, model.hintComment); }

QString ShownAnswer(const PuzzleModel& model)
{
    return english() ? orElse(EnglishAnswer(model.puzzlePath, model.answerComment, bundledRoot()), model.answerComment)
                     : model.answerComment;
}

} // namespace zem
