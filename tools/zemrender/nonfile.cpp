/*
 * Turns .non text into a NonPuzzle line by line: the first word picks width, height, goal or a
 * clue section. While a section is open, each later line becomes one clue list through parseClues.
 * A blank or '#' line closes the section, and so do width, height and goal.
 */
#include "nonfile.h"

#include <cctype>
#include <sstream>

namespace zemrender {

namespace {

std::string trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Accepts only comma-separated items of one to four digits, so stoi cannot overflow. Zeros are
// dropped, so "0" gives an empty list and "1,0,2" gives {1,2}. A leading or doubled comma yields
// an empty item and fails.
bool parseClues(const std::string& line, std::vector<int>& out)
{
    out.clear();
    std::stringstream ss(line);
    std::string item;
    while (std::getline(ss, item, ',')) {
        item = trim(item);
        if (item.empty() || item.size() > 4)
            return false;
        for (char ch : item)
            if (!std::isdigit(static_cast<unsigned char>(ch)))
                return false;
        const int v = std::stoi(item);
        if (v > 0)
            out.push_back(v);
    }
    return true;
}

} // namespace

std::optional<NonPuzzle> parseNon(const std::string& text, std::string& error)
{
    NonPuzzle p;
    std::stringstream in(text);
    std::string raw;
    std::vector<std::vector<int>>* section = nullptr;
    while (std::getline(in, raw)) {
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') {
            section = nullptr;
            continue;
        }
        const size_t sp = line.find_first_of(" \t");
        const std::string key = line.substr(0, sp);
        const std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        if (key == "width" || key == "height") {
            int v = 0;
            // A non-numeric value makes stoi throw and falls to 0, which the range check rejects;
            // "12x" still reads as 12.
            try { v = std::stoi(rest); } catch (...) { v = 0; }
            if (v < 1 || v > 1000) {
                error = key + " must be a number from 1 to 1000";
                return std::nullopt;
            }
            (key == "width" ? p.width : p.height) = v;
            section = nullptr;
        } else if (key == "rows" || key == "columns") {
            section = key == "rows" ? &p.rows : &p.columns;
        } else if (key == "goal") {
            std::string g;
            for (char ch : rest)
                if (ch == '0' || ch == '1')
                    g += ch;
            p.goal = g;
            section = nullptr;
        } else if (section) {
            std::vector<int> clues;
            if (!parseClues(line, clues)) {
                error = "unreadable clue line: " + line;
                return std::nullopt;
            }
            section->push_back(clues);
        }
    }
    if (p.width == 0 || p.height == 0) {
        error = "width or height missing";
        return std::nullopt;
    }
    // Each grid row needs one clue line and each column one, e.g. height 5 needs exactly 5 rows
    // lines.
    if (int(p.rows.size()) != p.height || int(p.columns.size()) != p.width) {
        error = "the number of clue lines does not match width and height";
        return std::nullopt;
    }
    // A goal of the wrong length is dropped rather than failing the parse, e.g. 24 digits for a 5
    // × 5 grid.
    if (!p.goal.empty() && p.goal.size() != size_t(p.width) * p.height)
        p.goal.clear();
    return p;
}

} // namespace zemrender
