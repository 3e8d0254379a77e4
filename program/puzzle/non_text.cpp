// Reader of Steve Simpson's ".non" text format, in both of its common dialects: the
// original one (blank lines among the clue lines are ignored, "0" is an empty line) and
// the later one in which a blank line is a line without clues.
#include "puzzle/import_record.h"
#include "puzzle/reader_text.h"
#include "puzzle/utf8_text.h"

#include <optional>

namespace zem {

namespace {

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The first ASCII white-space character of text, or npos.
size_t firstSpace(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (isAsciiSpace(text[i]))
            return i;
    return std::string_view::npos;
}

// Whether the character at `at` is a letter: ASCII letters, and the letters of other scripts
// (anything past U+00BF that is not a blank, punctuation or symbol block).
bool isLetterAt(std::string_view text, size_t at)
{
    const char32_t c = nextCodePoint(text, at);
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == 0xAA || c == 0xB5 || c == 0xBA)
        return true;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7 || c == 0xFFFD || isBlank(c))
        return false;
    const bool punctuationOrSymbol = (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
                                     (c >= 0xFF01 && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
                                     (c >= 0xFF5B && c <= 0xFF65) || (c >= 0xE000 && c <= 0xF8FF) ||
                                     (c >= 0x1F000 && c <= 0x1FAFF);
    return !punctuationOrSymbol;
}

struct SourceLine {
    int number; // 1-based line number in the file
    std::string_view text; // trimmed
};

std::string str(int64_t v) { return std::to_string(v); }

std::string importText(const char* source, std::initializer_list<std::string> values = {})
{
    return ReaderText("PuzzleImport", source, values);
}

std::string lineError(int number, const std::string& message)
{
    return importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: %2"), {str(number), message});
}

// Lines split at CR LF, CR or LF, each trimmed.
std::vector<SourceLine> splitLines(std::string_view text)
{
    std::vector<SourceLine> lines;
    int number = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("\r\n", start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        lines.push_back({++number, trimmedText(part)});
        if (end == std::string_view::npos)
            break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// The value of a text property: quotes removed, character references decoded.
std::string propertyText(std::string_view rest)
{
    std::string_view value = rest;
    if (!value.empty() && value.front() == '"') {
        const size_t close = value.rfind('"');
        value = close > 0 ? value.substr(1, close - 1) : value.substr(1);
    }
    return std::string(trimmedText(decodeHtmlEntities(value)));
}

bool parseSize(const SourceLine& line, const std::string& key, std::string_view rest, std::optional<int>& target,
               std::string* error)
{
    if (target) {
        *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 が二度あります。"), {key}));
        return false;
    }
    int32_t value = 0;
    const bool ok = parseDecimal(rest.substr(0, firstSpace(rest)), value);
    if (!ok || value < 1 || value > kImportMaxSide) {
        *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 の値「%2」が正しくありません（1 … %3）。"), {key, std::string(rest), str(kImportMaxSide)}));
        return false;
    }
    target = value;
    return true;
}

// One clue line: numbers separated by commas or spaces; "0" or nothing is a line without clues.
bool parseClueLine(const SourceLine& line, std::vector<int>& clues, std::string* error)
{
    clues.clear();
    std::string text(line.text);
    for (char& c : text)
        if (c == ',')
            c = ' ';
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view token = trimmedText(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (token.empty())
            continue;
        size_t digits = 0;
        while (digits < token.size() && isAsciiDigit(token[digits]))
            ++digits;
        if (digits == 0) {
            *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "手がかり「%1」が読めません。"), {std::string(token)}));
            return false;
        }
        if (digits < token.size()) {
            *error = lineError(line.number, isLetterAt(token, digits)
                                                ? importText(QT_TRANSLATE_NOOP("PuzzleImport", "色つきの手がかり「%1」には対応していません。"), {std::string(token)})
                                                : importText(QT_TRANSLATE_NOOP("PuzzleImport", "手がかり「%1」が読めません。"), {std::string(token)}));
            return false;
        }
        const std::string_view number = token.substr(0, digits);
        int32_t value = -1;
        if (number.size() > 9 || !parseDecimal(number, value) || value < 0 || value > kImportMaxClue) {
            *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "手がかり %1 は大きすぎます（%2 まで）。"), {std::string(number), str(kImportMaxClue)}));
            return false;
        }
        if (value > 0)
            clues.push_back(value);
    }
    return true;
}

// A clue line, or what was meant for one: a signed number is a bad clue, not the block's end.
bool isClueText(std::string_view text)
{
    if (text.size() > 1 && (text.front() == '-' || text.front() == '+') && isAsciiDigit(text[1]))
        return true;
    return text.empty() || isAsciiDigit(text.front());
}

// Reads the clue lines that follow "rows" or "columns" (at index `keyword`), `count` of
// them, and returns the index of the last line used.
bool readClueBlock(const std::vector<SourceLine>& lines, size_t keyword, int count, const std::string& key,
                   std::vector<std::vector<int>>& out, size_t& last, std::string* error)
{
    size_t end = keyword + 1;
    while (end < lines.size() && isClueText(lines[end].text))
        ++end;
    std::vector<const SourceLine*> block;
    int nonBlank = 0;
    for (size_t i = keyword + 1; i < end; ++i) {
        block.push_back(&lines[i]);
        nonBlank += !lines[i].text.empty();
    }
    std::vector<const SourceLine*> used;
    if (nonBlank == count) {
        // Blank lines are spacing: every line without clues is written "0".
        for (const SourceLine* line : block)
            if (!line->text.empty())
                used.push_back(line);
    } else if (nonBlank < count && int(block.size()) >= count) {
        // Blank lines are lines without clues; whatever follows the block must be spacing.
        bool restBlank = true;
        for (size_t i = size_t(count); i < block.size(); ++i)
            restBlank = restBlank && block[i]->text.empty();
        if (restBlank)
            used.assign(block.begin(), block.begin() + count);
    }
    if (int(used.size()) != count) {
        if (nonBlank > count) {
            const SourceLine* extra = nullptr;
            int seen = 0;
            for (const SourceLine* line : block)
                if (!line->text.empty() && ++seen == count + 1)
                    extra = line;
            *error = lineError(extra->number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 の手がかりの行が %2 行より多くあります。"), {key, str(count)}));
        } else {
            *error = lineError(lines[keyword].number,
                               importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 の手がかりの行が %2 行ありません（%3 行だけです）。"), {key, str(count), str(nonBlank)}));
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

bool parseNonRecord(std::string_view data, ImportedRecord& out, std::string* error)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    out = ImportedRecord();
    // UTF-8, or Latin-1 when the bytes are not valid UTF-8.
    std::string text = isValidUtf8(data) ? std::string(data) : latin1ToUtf8(data);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    const std::vector<SourceLine> lines = splitLines(text);

    std::optional<int> width, height;
    bool haveRows = false, haveColumns = false;
    std::string goalText;
    int goalLine = 0;
    bool goalSeen = false;

    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        if (line.text.empty())
            continue;
        const size_t space = firstSpace(line.text);
        const std::string_view word = line.text.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : trimmedText(line.text.substr(space));
        const std::string key = asciiLower(word);

        if (isClueText(line.text)) {
            *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "rows か columns の外に手がかりの行があります。")));
            return false;
        }
        if (key == "width" || (key == "columns" && !rest.empty())) {
            if (!parseSize(line, "width", rest, width, error))
                return false;
        } else if (key == "height" || (key == "rows" && !rest.empty())) {
            if (!parseSize(line, "height", rest, height, error))
                return false;
        } else if (key == "rows" || key == "columns") {
            const bool rows = key == "rows";
            const std::optional<int>& size = rows ? height : width;
            if (!size) {
                *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 より前に %2 が必要です。"), {key, std::string(rows ? "height" : "width")}));
                return false;
            }
            if (rows ? haveRows : haveColumns) {
                *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 が二度あります。"), {key}));
                return false;
            }
            size_t last = i;
            if (!readClueBlock(lines, i, *size, key, rows ? out.rowClues : out.columnClues, last, error))
                return false;
            (rows ? haveRows : haveColumns) = true;
            i = last;
        } else if (key == "goal") {
            if (goalSeen) {
                *error = lineError(line.number, importText(QT_TRANSLATE_NOOP("PuzzleImport", "goal が二度あります。")));
                return false;
            }
            goalSeen = true;
            goalLine = line.number;
            if (rest.empty()) {
                // The picture on the following lines, up to the next blank line or keyword.
                size_t j = i + 1;
                while (j < lines.size() && !lines[j].text.empty() &&
                       (lines[j].text.front() == '"' || isAsciiDigit(lines[j].text.front()))) {
                    goalText += lines[j].text;
                    ++j;
                }
                i = j - 1;
            } else {
                goalText = rest;
            }
        } else if (key == "title") {
            out.title = propertyText(rest);
        } else if (key == "by" || key == "author") {
            out.author = propertyText(rest);
        } else if (key == "copyright") {
            out.copyright = propertyText(rest);
        }
        // Any other word starts a property this program does not use.
    }

    if (!width || !height) {
        *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 がありません。"), {std::string(!width ? "width" : "height")});
        return false;
    }
    if (!haveRows || !haveColumns) {
        *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 の手がかりがありません。"), {std::string(!haveRows ? "rows" : "columns")});
        return false;
    }
    out.width = *width;
    out.height = *height;

    if (goalSeen) {
        char32_t blackSymbol = 0;
        std::vector<int8_t> goal;
        goal.reserve(size_t(out.width) * size_t(out.height));
        for (size_t at = 0; at < goalText.size();) {
            const char32_t c = nextCodePoint(goalText, at);
            if (c == U'"' || isBlank(c))
                continue;
            if (c == U'0') {
                goal.push_back(0);
                continue;
            }
            if (blackSymbol == 0)
                blackSymbol = c;
            if (c != blackSymbol) {
                *error = lineError(goalLine, importText(QT_TRANSLATE_NOOP("PuzzleImport", "goal に色が二つ以上あります。カラーのパズルには対応していません。")));
                return false;
            }
            goal.push_back(1);
        }
        const size_t expected = size_t(out.width) * size_t(out.height);
        if (goal.size() != expected) {
            *error = lineError(goalLine, importText(QT_TRANSLATE_NOOP("PuzzleImport", "goal のマスの数 %1 が %2 × %3 = %4 と違います。"), {str(int64_t(goal.size())), str(out.width), str(out.height), str(int64_t(expected))}));
            return false;
        }
        out.goal = std::move(goal);
    }
    return true;
}

} // namespace zem
