/*
 * Builds a plain record of the open puzzle and writes it as ".non" text or as puzzle XML.
 * exportRecordOf turns the model's clue arrays into per-line run lists. It then tries two
 * black-and-white readings of the solution grid and keeps the first whose runs reproduce the clues
 * exactly. It also flattens the texts to single lines. encodeNonText and encodePuzzleXml only
 * format that record, and encodeExport chains the two steps and wraps the UTF-8 text in a
 * QByteArray. exportKindOfPath and exportExtension map between a kind and its three-letter suffix.
 */
#include "puzzle/puzzle_export.h"

#include "puzzle/puzzle_model.h"

namespace zem {

namespace {

// The clue lists of a model, line by line, runs in order (empty slots dropped).
std::vector<std::vector<int>> linesOf(const std::vector<int16_t>& clues, int32_t lines, int32_t depth)
{
    std::vector<std::vector<int>> out(size_t(std::max(0, lines)));
    for (int32_t slot = 0; slot < depth; ++slot)
        for (int32_t i = 0; i < lines; ++i) {
            const int16_t v = clues[size_t(slot) * size_t(lines) + size_t(i)];
            if (v > 0)
                out[size_t(i)].push_back(v);
        }
    return out;
}

// Run lengths of set cells along one line, reading count cells from start with a fixed step: 1 for
// a row, the width for a column. Example: cells 1,1,0,1 give {2,1}. An all-blank line gives an
// empty list, which matches the empty list linesOf makes for a line without clues.
std::vector<int> runsOf(const std::vector<int8_t>& goal, size_t start, size_t step, int32_t count)
{
    std::vector<int> runs;
    int run = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (goal[start + size_t(i) * step]) {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    // A run that reaches the end of the line has no following blank cell to close it.
    if (run)
        runs.push_back(run);
    return runs;
}

// True only when every row and every column has exactly the record's runs, and the first mismatch
// stops the check. It indexes goal as width*height cells and the clue vectors as height and width
// lines, so the caller checks the grid size first.
bool goalGivesClues(const ImportedClues& p, const std::vector<int8_t>& goal)
{
    const size_t w = size_t(p.width);
    for (int32_t r = 0; r < p.height; ++r)
        if (runsOf(goal, size_t(r) * w, 1, p.width) != p.rowClues[size_t(r)])
            return false;
    for (int32_t c = 0; c < p.width; ++c)
        if (runsOf(goal, size_t(c), w, p.height) != p.columnClues[size_t(c)])
            return false;
    return true;
}

// A text on one line: control characters (line breaks, tabs) become spaces.
std::string oneLine(const QString& text)
{
    QString s = text;
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    // Trimming after the replacement also drops the spaces that stood for leading or trailing line
    // breaks.
    return s.trimmed().toStdString();
}

// Ampersand and double quote are replaced in both formats. Angle brackets are replaced only when
// markup is true (the XML writer); the ".non" writer keeps them. Example: "a<b" becomes "a&lt;b"
// in XML and stays "a<b" in ".non".
std::string escaped(const std::string& text, bool markup)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += markup ? "&lt;" : "<"; break;
        case '>': out += markup ? "&gt;" : ">"; break;
        default: out += c; break;
        }
    }
    return out;
}

// An empty run list gives `empty`; the ".non" writer passes "0" so that a blank line still has a
// clue. Example: {3,1} with "," gives "3,1".
std::string joined(const std::vector<int>& runs, const char* separator, const char* empty)
{
    if (runs.empty())
        return empty;
    std::string s;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i)
            s += separator;
        s += std::to_string(runs[i]);
    }
    return s;
}

// One <line> per clue list in the given order, each run as a <count>; an empty list becomes
// <line/>.
void xmlClues(std::string& out, const char* type, const std::vector<std::vector<int>>& lines)
{
    out += "<clues type=\"";
    out += type;
    out += "\">\n";
    for (const auto& line : lines) {
        if (line.empty()) {
            out += "<line/>\n";
            continue;
        }
        out += "<line>";
        for (int v : line)
            out += "<count>" + std::to_string(v) + "</count>";
        out += "</line>\n";
    }
    out += "</clues>\n";
}

} // namespace

// Only the last three characters are compared, lowercased, so "a.NON" and also "canon" without a
// dot give Non. On false, kind is left unchanged.
bool exportKindOfPath(const QString& path, ExportKind& kind)
{
    const QString tail = path.right(3).toLower();
    if (tail == QLatin1String("non"))
        kind = ExportKind::Non;
    else if (tail == QLatin1String("xml"))
        kind = ExportKind::Xml;
    else
        return false;
    return true;
}

// Any kind other than Non gives "xml".
const char* exportExtension(ExportKind kind)
{
    return kind == ExportKind::Non ? "non" : "xml";
}

ExportRecord exportRecordOf(const PuzzleModel& m)
{
    ExportRecord r;
    r.width = m.width;
    r.height = m.height;
    r.rowClues = linesOf(m.rowClues, m.height, m.rowClueDepth);
    r.columnClues = linesOf(m.columnClues, m.width, m.columnClueDepth);
    // A colour picture is either a silhouette (every coloured cell black) or line art (the cells
    // of colour 1, black, are the puzzle's, the other colours fill white cells).
    for (const bool lineArt : {false, true}) {
        // The first pass counts every nonzero colour as black, and the second keeps only colour 1.
        // Example: colours {1,2,0} give {1,1,0}, then {1,0,0}. If neither pass matches the clues,
        // goal stays empty and neither encoder writes a picture.
        std::vector<int8_t> goal(m.solutionGrid.size());
        for (size_t i = 0; i < goal.size(); ++i)
            goal[i] = (lineArt ? m.solutionGrid[i] == 1 : m.solutionGrid[i] != 0) ? 1 : 0;
        if (goal.size() == size_t(m.width) * size_t(m.height) && goalGivesClues(r, goal)) {
            r.goal = std::move(goal);
            break;
        }
    }
    // The answer comment becomes the title and the hint comment becomes the description.
    r.title = oneLine(m.answerComment);
    r.author = oneLine(m.authorName);
    r.description = oneLine(m.hintComment);
    return r;
}

// Title and author lines appear only when their text is non-empty. Width, height, the rows section
// and the columns section always follow. The goal is one quoted string of 0 and 1 in row-major
// order.
std::string encodeNonText(const ExportRecord& p)
{
    std::string out;
    if (!p.title.empty())
        out += "title \"" + escaped(p.title, false) + "\"\n";
    if (!p.author.empty())
        out += "by \"" + escaped(p.author, false) + "\"\n";
    out += "width " + std::to_string(p.width) + "\n";
    out += "height " + std::to_string(p.height) + "\n";
    out += "\nrows\n";
    for (const auto& line : p.rowClues)
        out += joined(line, ",", "0") + "\n";
    out += "\ncolumns\n";
    for (const auto& line : p.columnClues)
        out += joined(line, ",", "0") + "\n";
    if (!p.goal.empty()) {
        out += "\ngoal \"";
        for (int8_t v : p.goal)
            out += v ? '1' : '0';
        out += "\"\n";
    }
    return out;
}

// Columns are written before rows. The goal is written as one line per row between '|' marks, with
// X for a set cell and '.' for a blank, matching the two declared colours.
std::string encodePuzzleXml(const ExportRecord& p)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<puzzleset>\n"
                      "<puzzle type=\"grid\" defaultcolor=\"black\" backgroundcolor=\"white\">\n";
    if (!p.title.empty())
        out += "<title>" + escaped(p.title, true) + "</title>\n";
    if (!p.author.empty())
        out += "<author>" + escaped(p.author, true) + "</author>\n";
    if (!p.description.empty())
        out += "<description>" + escaped(p.description, true) + "</description>\n";
    out += "<color name=\"white\" char=\".\">fff</color>\n<color name=\"black\" char=\"X\">000</color>\n";
    xmlClues(out, "columns", p.columnClues);
    xmlClues(out, "rows", p.rowClues);
    if (!p.goal.empty()) {
        out += "<solution type=\"goal\">\n<image>\n";
        for (int32_t r = 0; r < p.height; ++r) {
            out += '|';
            for (int32_t c = 0; c < p.width; ++c)
                out += p.goal[size_t(r) * size_t(p.width) + size_t(c)] ? 'X' : '.';
            out += "|\n";
        }
        out += "</image>\n</solution>\n";
    }
    out += "</puzzle>\n</puzzleset>\n";
    return out;
}

// The text's bytes are copied into the returned QByteArray.
QByteArray encodeExport(const PuzzleModel& model, ExportKind kind)
{
    const ExportRecord record = exportRecordOf(model);
    const std::string text = kind == ExportKind::Non ? encodeNonText(record) : encodePuzzleXml(record);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace zem
