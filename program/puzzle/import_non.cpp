// Reader of Steve Simpson's ".non" text format, in both of its common dialects: the
// original one (blank lines among the clue lines are ignored, "0" is an empty line) and
// the later one in which a blank line is a line without clues.
#include "puzzle/import_entities.h"
#include "puzzle/puzzle_import.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace zem {

namespace {

// The first ASCII white-space character of text, or -1. (A plain scan: the reader runs at every
// start of the command-line verifier, where compiling a pattern costs more than reading a small
// file.)
qsizetype firstSpace(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u' ' || (c >= u'\t' && c <= u'\r'))
            return i;
    }
    return -1;
}

struct SourceLine {
    int number; // 1-based line number in the file
    QString text; // trimmed
};

QString lineError(int number, const QString& text)
{
    return QStringLiteral("%1 行目: %2").arg(number).arg(text);
}

// Decodes the bytes as UTF-8, or as Latin-1 when they are not valid UTF-8.
QString decodeText(const QByteArray& data)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::vector<SourceLine> splitLines(const QString& text)
{
    std::vector<SourceLine> lines;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = normalised.split(QLatin1Char('\n'));
    lines.reserve(size_t(parts.size()));
    int number = 0;
    for (const QString& part : parts)
        lines.push_back({++number, part.trimmed()});
    return lines;
}

// The value of a text property: quotes removed, character references decoded.
QString propertyText(const QString& rest)
{
    QString value = rest;
    if (value.startsWith(QLatin1Char('"'))) {
        const qsizetype close = value.lastIndexOf(QLatin1Char('"'));
        value = close > 0 ? value.mid(1, close - 1) : value.mid(1);
    }
    return decodeHtmlEntities(value).trimmed();
}

bool parseSize(const SourceLine& line, const QString& key, const QString& rest,
               std::optional<int>& target, QString* error)
{
    if (target) {
        *error = lineError(line.number, QStringLiteral("%1 が二度あります。").arg(key));
        return false;
    }
    bool ok = false;
    const qsizetype end = firstSpace(rest);
    const int value = (end < 0 ? rest : rest.left(end)).toInt(&ok);
    if (!ok || value < 1 || value > kImportMaxSide) {
        *error = lineError(line.number, QStringLiteral("%1 の値「%2」が正しくありません（1 … %3）。")
                                            .arg(key, rest)
                                            .arg(kImportMaxSide));
        return false;
    }
    target = value;
    return true;
}

// One clue line: numbers separated by commas or spaces; "0" or nothing is a line without clues.
bool parseClueLine(const SourceLine& line, std::vector<int>& clues, QString* error)
{
    clues.clear();
    QString text = line.text;
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& raw : tokens) {
        const QString token = raw.trimmed();
        if (token.isEmpty())
            continue;
        qsizetype digits = 0;
        while (digits < token.size() && token.at(digits).isDigit() && token.at(digits).unicode() < 128)
            ++digits;
        if (digits == 0) {
            *error = lineError(line.number, QStringLiteral("手がかり「%1」が読めません。").arg(token));
            return false;
        }
        if (digits < token.size()) {
            if (token.at(digits).isLetter())
                *error = lineError(line.number,
                                   QStringLiteral("色つきの手がかり「%1」には対応していません。").arg(token));
            else
                *error = lineError(line.number, QStringLiteral("手がかり「%1」が読めません。").arg(token));
            return false;
        }
        const QString number = token.left(digits);
        bool ok = false;
        const int value = number.size() > 9 ? -1 : number.toInt(&ok);
        if (!ok || value < 0 || value > kImportMaxClue) {
            *error = lineError(line.number,
                               QStringLiteral("手がかり %1 は大きすぎます（%2 まで）。").arg(number).arg(kImportMaxClue));
            return false;
        }
        if (value > 0)
            clues.push_back(value);
    }
    return true;
}

bool isClueText(const QString& text)
{
    return text.isEmpty() || (text.at(0).isDigit() && text.at(0).unicode() < 128);
}

// Reads the clue lines that follow "rows" or "columns" (at index `keyword`), `count` of
// them, and returns the index of the last line used.
bool readClueBlock(const std::vector<SourceLine>& lines, size_t keyword, int count,
                   const QString& key, std::vector<std::vector<int>>& out, size_t& last,
                   QString* error)
{
    size_t end = keyword + 1;
    while (end < lines.size() && isClueText(lines[end].text))
        ++end;
    std::vector<const SourceLine*> block;
    int nonBlank = 0;
    for (size_t i = keyword + 1; i < end; ++i) {
        block.push_back(&lines[i]);
        nonBlank += !lines[i].text.isEmpty();
    }
    std::vector<const SourceLine*> used;
    if (nonBlank == count) {
        // Blank lines are spacing: every line without clues is written "0".
        for (const SourceLine* line : block)
            if (!line->text.isEmpty())
                used.push_back(line);
    } else if (nonBlank < count && int(block.size()) >= count) {
        // Blank lines are lines without clues; whatever follows the block must be spacing.
        bool restBlank = true;
        for (size_t i = size_t(count); i < block.size(); ++i)
            restBlank = restBlank && block[i]->text.isEmpty();
        if (restBlank)
            used.assign(block.begin(), block.begin() + count);
    }
    if (int(used.size()) != count) {
        const int at = lines[keyword].number;
        if (nonBlank > count) {
            const SourceLine* extra = nullptr;
            int seen = 0;
            for (const SourceLine* line : block)
                if (!line->text.isEmpty() && ++seen == count + 1)
                    extra = line;
            *error = lineError(extra->number, QStringLiteral("%1 の手がかりの行が %2 行より多くあります。")
                                                  .arg(key)
                                                  .arg(count));
        } else {
            *error = lineError(at, QStringLiteral("%1 の手がかりの行が %2 行ありません（%3 行だけです）。")
                                       .arg(key)
                                       .arg(count)
                                       .arg(nonBlank));
        }
        return false;
    }
    out.assign(size_t(count), {});
    for (int i = 0; i < count; ++i)
        if (!parseClueLine(*used[size_t(i)], out[size_t(i)], error))
            return false;
    last = end == keyword + 1 ? keyword : end - 1;
    return true;
}

} // namespace

bool parseNonText(const QByteArray& data, ImportedPuzzle& out, QString* error)
{
    QString scratch;
    if (!error)
        error = &scratch;
    out = ImportedPuzzle();
    const std::vector<SourceLine> lines = splitLines(decodeText(data));

    std::optional<int> width, height;
    bool haveRows = false, haveColumns = false;
    QString goalText;
    int goalLine = 0;
    bool goalSeen = false;

    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        if (line.text.isEmpty())
            continue;
        const qsizetype space = firstSpace(line.text);
        const QString word = space < 0 ? line.text : line.text.left(space);
        const QString rest = space < 0 ? QString() : line.text.mid(space).trimmed();
        const QString key = word.toLower();

        if (isClueText(line.text)) {
            *error = lineError(line.number, QStringLiteral("rows か columns の外に手がかりの行があります。"));
            return false;
        }
        if (key == QLatin1String("width") || (key == QLatin1String("columns") && !rest.isEmpty())) {
            if (!parseSize(line, QStringLiteral("width"), rest, width, error))
                return false;
        } else if (key == QLatin1String("height") || (key == QLatin1String("rows") && !rest.isEmpty())) {
            if (!parseSize(line, QStringLiteral("height"), rest, height, error))
                return false;
        } else if (key == QLatin1String("rows") || key == QLatin1String("columns")) {
            const bool rows = key == QLatin1String("rows");
            const std::optional<int>& size = rows ? height : width;
            if (!size) {
                *error = lineError(line.number, QStringLiteral("%1 より前に %2 が必要です。")
                                                    .arg(key, rows ? QStringLiteral("height")
                                                                   : QStringLiteral("width")));
                return false;
            }
            if (rows ? haveRows : haveColumns) {
                *error = lineError(line.number, QStringLiteral("%1 が二度あります。").arg(key));
                return false;
            }
            size_t last = i;
            if (!readClueBlock(lines, i, *size, key, rows ? out.rowClues : out.columnClues, last, error))
                return false;
            (rows ? haveRows : haveColumns) = true;
            i = last;
        } else if (key == QLatin1String("goal")) {
            if (goalSeen) {
                *error = lineError(line.number, QStringLiteral("goal が二度あります。"));
                return false;
            }
            goalSeen = true;
            goalLine = line.number;
            if (rest.isEmpty()) {
                // The picture on the following lines, up to the next blank line or keyword.
                size_t j = i + 1;
                while (j < lines.size() && !lines[j].text.isEmpty() &&
                       (lines[j].text.front() == QLatin1Char('"') ||
                        (lines[j].text.front() >= QLatin1Char('0') && lines[j].text.front() <= QLatin1Char('9')))) {
                    goalText += lines[j].text;
                    ++j;
                }
                i = j - 1;
            } else {
                goalText = rest;
            }
        } else if (key == QLatin1String("title")) {
            out.title = propertyText(rest);
        } else if (key == QLatin1String("by") || key == QLatin1String("author")) {
            out.author = propertyText(rest);
        } else if (key == QLatin1String("copyright")) {
            out.copyright = propertyText(rest);
        }
        // Any other word starts a property this program does not use.
    }

    if (!width || !height) {
        *error = QStringLiteral("%1 がありません。").arg(!width ? QStringLiteral("width")
                                                                 : QStringLiteral("height"));
        return false;
    }
    if (!haveRows || !haveColumns) {
        *error = QStringLiteral("%1 の手がかりがありません。").arg(!haveRows ? QStringLiteral("rows")
                                                                           : QStringLiteral("columns"));
        return false;
    }
    out.width = *width;
    out.height = *height;

    if (goalSeen) {
        QString picture = goalText;
        picture.remove(QLatin1Char('"'));
        QChar blackSymbol;
        std::vector<int8_t> goal;
        goal.reserve(size_t(out.width) * size_t(out.height));
        for (const QChar ch : picture) {
            if (ch.isSpace())
                continue;
            if (ch == QLatin1Char('0')) {
                goal.push_back(0);
                continue;
            }
            if (blackSymbol.isNull())
                blackSymbol = ch;
            if (ch != blackSymbol) {
                *error = lineError(goalLine, QStringLiteral("goal に色が二つ以上あります。カラーのパズルには対応していません。"));
                return false;
            }
            goal.push_back(1);
        }
        const size_t expected = size_t(out.width) * size_t(out.height);
        if (goal.size() != expected) {
            *error = lineError(goalLine, QStringLiteral("goal のマスの数 %1 が %2 × %3 = %4 と違います。")
                                             .arg(goal.size())
                                             .arg(out.width)
                                             .arg(out.height)
                                             .arg(expected));
            return false;
        }
        out.goal = std::move(goal);
    }
    return true;
}

} // namespace zem
