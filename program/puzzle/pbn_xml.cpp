// Reader of the XML puzzle format of the large web puzzle library: the first puzzle of a
// <puzzleset> (or a lone <puzzle>), black-and-white grids only.
#include "puzzle/import_record.h"
#include "puzzle/reader_text.h"
#include "puzzle/utf8_text.h"
#include "puzzle/xml_pull.h"

#include <map>

namespace zem {

namespace {

using Mode = XmlPullReader::TextMode;

std::string str(int64_t v) { return std::to_string(v); }

std::string importText(const char* source, std::initializer_list<std::string> values = {})
{
    return ReaderText("PuzzleImport", source, values);
}

std::string elementError(const XmlPullReader& xml, const std::string& message)
{
    return importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: %2"), {str(xml.lineNumber()), message});
}

std::string attributeOf(const XmlPullReader& xml, std::string_view name)
{
    const std::string* value = xml.attribute(name);
    return value ? *value : std::string();
}

struct XmlPuzzleReader {
    XmlPuzzleReader(XmlPullReader& reader, ImportedRecord& puzzle, std::string* message)
        : xml(reader), out(puzzle), error(message)
    {
    }
    XmlPullReader& xml;
    ImportedRecord& out;
    std::string* error;

    std::string defaultColour = "black";
    std::string backgroundColour = "white";
    std::map<char32_t, std::string> colourOfChar;
    bool haveRows = false;
    bool haveColumns = false;
    bool haveGoal = false;
    std::string goalImage;
    int64_t goalLine = 0;

    bool fail(const std::string& text)
    {
        if (error->empty())
            *error = elementError(xml, text);
        return false;
    }

    // <clues type="rows|columns"> with one <line> per row or column, <count> per clue.
    bool readClues(std::vector<std::vector<int>>& lines)
    {
        lines.clear();
        while (xml.readNextStartElement()) {
            if (xml.name() != "line") {
                xml.skipCurrentElement();
                continue;
            }
            std::vector<int> clues;
            while (xml.readNextStartElement()) {
                if (xml.name() != "count") {
                    xml.skipCurrentElement();
                    continue;
                }
                const std::string colour = attributeOf(xml, "color");
                if (!colour.empty() && colour != defaultColour)
                    return fail(importText(QT_TRANSLATE_NOOP("PuzzleImport", "<count color=\"%1\">: 色つきの手がかりには対応していません。"), {colour}));
                const std::string text(trimmedText(xml.readElementText()));
                if (xml.hasError())
                    return false;
                int32_t value = -1;
                if (text.size() > 9 || !parseDecimal(text, value) || value < 0)
                    return fail(importText(QT_TRANSLATE_NOOP("PuzzleImport", "<count> の値「%1」が読めません。"), {text}));
                if (value > kImportMaxClue)
                    return fail(importText(QT_TRANSLATE_NOOP("PuzzleImport", "<count> の値 %1 は大きすぎます（%2 まで）。"), {str(value), str(kImportMaxClue)}));
                if (value > 0)
                    clues.push_back(value);
            }
            lines.push_back(std::move(clues));
        }
        return !xml.hasError();
    }

    bool readSolution()
    {
        const std::string type = attributeOf(xml, "type");
        const bool goal = type.empty() || type == "goal" || type == "solution";
        if (!goal || haveGoal) {
            xml.skipCurrentElement();
            return !xml.hasError();
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == "image") {
                goalLine = xml.lineNumber();
                goalImage = xml.readElementText();
                haveGoal = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        return !xml.hasError();
    }

    bool readPuzzle()
    {
        const std::string type = attributeOf(xml, "type");
        if (!type.empty() && type != "grid")
            return fail(importText(QT_TRANSLATE_NOOP("PuzzleImport", "<puzzle type=\"%1\"> の形には対応していません。"), {type}));
        if (const std::string* colour = xml.attribute("defaultcolor"))
            defaultColour = *colour;
        if (const std::string* colour = xml.attribute("backgroundcolor"))
            backgroundColour = *colour;

        while (xml.readNextStartElement()) {
            const std::string name = xml.name();
            if (name == "title") {
                out.title = simplifiedText(xml.readElementText(Mode::IncludeChildElements));
            } else if (name == "author") {
                out.author = simplifiedText(xml.readElementText(Mode::IncludeChildElements));
            } else if (name == "copyright") {
                out.copyright = simplifiedText(xml.readElementText(Mode::IncludeChildElements));
            } else if (name == "color") {
                const std::string colourName = attributeOf(xml, "name");
                const std::string symbol = attributeOf(xml, "char");
                size_t at = 0;
                const char32_t c = symbol.empty() ? 0 : nextCodePoint(symbol, at);
                if (!symbol.empty() && at == symbol.size() && c < 0x10000)
                    colourOfChar[c] = colourName; // a later <color> for the same character wins
                xml.skipCurrentElement();
            } else if (name == "clues") {
                const std::string which = attributeOf(xml, "type");
                const bool rows = which == "rows";
                if (!rows && which != "columns")
                    return fail(importText(QT_TRANSLATE_NOOP("PuzzleImport", "<clues type=\"%1\"> の形には対応していません。"), {which}));
                if (rows ? haveRows : haveColumns)
                    return fail(importText(QT_TRANSLATE_NOOP("PuzzleImport", "<clues type=\"%1\"> が二度あります。"), {which}));
                if (!readClues(rows ? out.rowClues : out.columnClues))
                    return false;
                (rows ? haveRows : haveColumns) = true;
            } else if (name == "solution") {
                if (!readSolution())
                    return false;
            } else {
                xml.skipCurrentElement();
            }
            if (xml.hasError())
                return false;
        }
        return !xml.hasError();
    }

    // The colour a character of the goal image stands for.
    std::string colourOf(char32_t symbol) const
    {
        const auto it = colourOfChar.find(symbol);
        if (it != colourOfChar.end())
            return it->second;
        if (symbol == U'.')
            return backgroundColour;
        if (symbol == U'X' || symbol == U'x' || symbol == U'#')
            return defaultColour;
        return {};
    }

    bool readGoalImage()
    {
        const std::string at = str(goalLine);
        std::vector<int8_t> goal;
        goal.reserve(size_t(out.width) * size_t(out.height));
        bool inRow = false;
        int rows = 0, cells = 0;
        for (size_t i = 0; i < goalImage.size();) {
            const size_t start = i;
            const char32_t ch = nextCodePoint(goalImage, i);
            const std::string symbol = goalImage.substr(start, i - start);
            if (isBlank(ch))
                continue;
            if (ch == U'|') {
                if (inRow) {
                    if (cells != out.width) {
                        *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: <image> の %2 行目のマスの数 %3 が幅 %4 と違います。"), {at, str(rows + 1), str(cells), str(out.width)});
                        return false;
                    }
                    ++rows;
                }
                inRow = !inRow;
                cells = 0;
                continue;
            }
            if (!inRow) {
                *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: <image>: 行の外に文字「%2」があります。"), {at, symbol});
                return false;
            }
            if (ch == U'[' || ch == U'?') {
                *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: <image>: 決まっていないマスのある解は読めません。"), {at});
                return false;
            }
            const std::string colour = colourOf(ch);
            if (colour.empty()) {
                *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: <image>: 文字「%2」の色が <color> にありません。"), {at, symbol});
                return false;
            }
            if (colour != backgroundColour && colour != defaultColour) {
                *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: <image>: 色「%2」があります。カラーのパズルには対応していません。"), {at, colour});
                return false;
            }
            goal.push_back(colour == defaultColour ? 1 : 0);
            ++cells;
        }
        if (inRow || rows != out.height) {
            *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "%1 行目: <image> の行の数 %2 が高さ %3 と違います。"), {at, str(rows), str(out.height)});
            return false;
        }
        out.goal = std::move(goal);
        return true;
    }
};

} // namespace

bool parsePuzzleXmlRecord(std::string_view data, ImportedRecord& out, std::string* error, TextDecoder decoder)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    error->clear();
    out = ImportedRecord();

    std::string document, encodingError;
    if (!xmlDocumentText(data, document, encodingError, decoder)) {
        *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "1 行目: XML として読めません: %1"), {encodingError});
        return false;
    }
    XmlPullReader xml(std::move(document));
    XmlPuzzleReader reader(xml, out, error);

    std::string setTitle, setAuthor, setCopyright;
    bool found = false;
    if (!xml.readNextStartElement()) {
        *error = xml.hasError() ? elementError(xml, importText(QT_TRANSLATE_NOOP("PuzzleImport", "XML として読めません: %1"), {xml.errorString()}))
                                : importText(QT_TRANSLATE_NOOP("PuzzleImport", "XML の要素がありません。"));
        return false;
    }
    if (xml.name() == "puzzle") {
        found = reader.readPuzzle();
    } else if (xml.name() == "puzzleset") {
        while (!found && xml.readNextStartElement()) {
            const std::string name = xml.name();
            if (name == "puzzle") {
                if (!reader.readPuzzle())
                    break;
                found = true;
            } else if (name == "title") {
                setTitle = simplifiedText(xml.readElementText(Mode::IncludeChildElements));
            } else if (name == "author") {
                setAuthor = simplifiedText(xml.readElementText(Mode::IncludeChildElements));
            } else if (name == "copyright") {
                setCopyright = simplifiedText(xml.readElementText(Mode::IncludeChildElements));
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!found && error->empty() && !xml.hasError()) {
            *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "<puzzleset> に <puzzle> がありません。"));
            return false;
        }
    } else {
        *error = elementError(xml, importText(QT_TRANSLATE_NOOP("PuzzleImport", "<%1> はパズルの XML ではありません（<puzzleset> か <puzzle> が必要です）。"), {xml.name()}));
        return false;
    }
    if (!found || xml.hasError()) {
        if (error->empty())
            *error = elementError(xml, importText(QT_TRANSLATE_NOOP("PuzzleImport", "XML として読めません: %1"), {xml.errorString()}));
        return false;
    }
    if (!reader.haveRows || !reader.haveColumns) {
        *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "<clues type=\"%1\"> がありません。"), {std::string(reader.haveRows ? "columns" : "rows")});
        return false;
    }
    out.width = int32_t(out.columnClues.size());
    out.height = int32_t(out.rowClues.size());
    if (out.width < 1 || out.height < 1 || out.width > kImportMaxSide || out.height > kImportMaxSide) {
        *error = importText(QT_TRANSLATE_NOOP("PuzzleImport", "大きさ %1 × %2 のパズルは読めません（1 … %3）。"), {str(out.width), str(out.height), str(kImportMaxSide)});
        return false;
    }
    if (out.title.empty())
        out.title = setTitle;
    if (out.author.empty())
        out.author = setAuthor;
    if (out.copyright.empty())
        out.copyright = setCopyright;
    if (reader.haveGoal && !reader.readGoalImage())
        return false;
    return true;
}

} // namespace zem
