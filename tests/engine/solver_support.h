// A small puzzle bound to the engine for the solver tests: cells, clues, LineFlags and flags
// owned here, handed over with the binding exports. Cells are written as text: '#' black,
// 'x' white, '.' undetermined.
#pragma once

#include "zemcore.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace solvertest {

using Clues = std::vector<int>;

// Pairs a printable name with an argument-less technique entry point; runTable looks a technique
// up by matching this name against the text before the colon in a case's description.
struct Technique {
    const char* name;
    void (*run)();
};

// Built once, on the first call, as a function-local static, so it is never rebuilt. The
// allocation test calls it before it starts counting so that this vector's allocation is not
// counted. The list order is the order in which pass() runs the techniques.
inline const std::vector<Technique>& techniques()
{
    static const std::vector<Technique> all{
        {"MoreHalf", MoreHalf},       {"cYousoSu", cYousoSu},       {"cHashiKara", cHashiKara},
        {"cTwoYou", cTwoYou},         {"cMaxElement", cMaxElement}, {"cMinElement", cMinElement},
        {"cNoMid", cNoMid},           {"cMoreMoreHalf", cMoreMoreHalf},
    };
    return all;
}

// Any character other than '#' or 'x' (for example '.' or a space) becomes 0, undetermined.
inline int16_t cellCode(char ch)
{
    return ch == '#' ? -1 : ch == 'x' ? 1 : 0;
}

// Inverse of cellCode; any value other than -1 or 1 prints as '.'.
inline char cellChar(int16_t c)
{
    return c == -1 ? '#' : c == 1 ? 'x' : '.';
}

// The loop runs one index past the end so that a run touching the last cell is still pushed. For
// example 1,1,0,1 gives {2, 1}. An all-zero line gives an empty list.
inline Clues cluesOfLine(const std::vector<int8_t>& line)
{
    Clues out;
    int run = 0;
    // At i == size the first test is false, which closes a pending run without reading past the
    // line.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i]) {
            ++run;
        } else if (run > 0) {
            out.push_back(run);
            run = 0;
        }
    }
    return out;
}

// rows must hold height lists and columns width lists; SolverGrid indexes them without checking.
struct Puzzle {
    int width = 0;
    int height = 0;
    std::vector<Clues> rows;
    std::vector<Clues> columns;
    std::vector<int8_t> goal; // row-major 0/1, empty when unknown
};

// Owns every array handed to the engine. The engine calls made later read and write these vectors
// through the data() pointers given in bind(). So the grid bound most recently, by construction or
// copy, is the one those calls act on, and assignment is deleted.
class SolverGrid {
public:
    // rows must have height entries and columns width entries, because the clue loops index both
    // up to those counts.
    SolverGrid(int width, int height, std::vector<Clues> rows, std::vector<Clues> columns)
        : w_(width), h_(height), rows_(std::move(rows)), columns_(std::move(columns))
    {
        // Both depths start at 1, so the clue arrays are never empty even when every line has no
        // clues.
        rowDepth_ = 1;
        colDepth_ = 1;
        for (const auto& c : rows_)
            rowDepth_ = std::max<int>(rowDepth_, static_cast<int>(c.size()));
        for (const auto& c : columns_)
            colDepth_ = std::max<int>(colDepth_, static_cast<int>(c.size()));
        cells_.assign(static_cast<size_t>(w_) * h_, 0);
        shadow_.assign(cells_.size(), 0);
        // Clues are stored clue-major, and unused slots stay 0. For example, rows {2} and {1,1}
        // with height 2 give depth 2 and rowClues_ = [2, 1, 0, 1].
        rowClues_.assign(static_cast<size_t>(rowDepth_) * h_, 0);
        colClues_.assign(static_cast<size_t>(colDepth_) * w_, 0);
        for (int r = 0; r < h_; ++r)
            for (size_t k = 0; k < rows_[r].size(); ++k)
                rowClues_[k * h_ + r] = static_cast<int16_t>(rows_[r][k]);
        for (int c = 0; c < w_; ++c)
            for (size_t k = 0; k < columns_[c].size(); ++k)
                colClues_[k * w_ + c] = static_cast<int16_t>(columns_[c][k]);
        // 0 marks a line as open; tests mark a line complete by setting its flag to -1.
        rowFlags_.assign(h_, 0);
        colFlags_.assign(w_, 0);
        bind();
    }

    // The goal picture is not used.
    explicit SolverGrid(const Puzzle& p) : SolverGrid(p.width, p.height, p.rows, p.columns) {}

    // One row of the given width; the columns are marked complete so that only the row is solved.
    static SolverGrid row(const Clues& clues, const std::string& cells)
    {
        const int n = static_cast<int>(cells.size());
        SolverGrid g(n, 1, {clues}, std::vector<Clues>(n));
        g.setRow(0, cells);
        std::fill(g.colFlags_.begin(), g.colFlags_.end(), int16_t(-1));
        return g;
    }

    // One column of the given height (the rows marked complete): the column twins at work.
    static SolverGrid column(const Clues& clues, const std::string& cells)
    {
        const int n = static_cast<int>(cells.size());
        // Width 1 makes the row-major index r * 1 + 0 equal r, so each character goes straight
        // into cells_[r].
        SolverGrid g(1, n, std::vector<Clues>(n), {clues});
        for (int r = 0; r < n; ++r)
            g.cells_[r] = cellCode(cells[r]);
        std::fill(g.rowFlags_.begin(), g.rowFlags_.end(), int16_t(-1));
        return g;
    }

    // pic is row-major with nonzero meaning black, and must hold width * height entries; the clues
    // are derived from it and all cells start undetermined.
    static SolverGrid fromPicture(int width, int height, const std::vector<int8_t>& pic)
    {
        std::vector<Clues> rows(height), cols(width);
        for (int r = 0; r < height; ++r)
            rows[r] = cluesOfLine(std::vector<int8_t>(pic.begin() + r * width, pic.begin() + (r + 1) * width));
        for (int c = 0; c < width; ++c) {
            std::vector<int8_t> col(height);
            for (int r = 0; r < height; ++r)
                col[r] = pic[static_cast<size_t>(r) * width + c];
            cols[c] = cluesOfLine(col);
        }
        return SolverGrid(width, height, rows, cols);
    }

    // The delegated constructor rebuilds the clue slots from rows_ and columns_, so in-place
    // changes made through rowClueSlots() on the source are not carried over. The shadow array is
    // left at zeros. The final bind() points the engine at this copy's arrays after the state has
    // been copied in.
    SolverGrid(const SolverGrid& o) : SolverGrid(o.w_, o.h_, o.rows_, o.columns_)
    {
        cells_ = o.cells_;
        rowFlags_ = o.rowFlags_;
        colFlags_ = o.colFlags_;
        quiet_ = o.quiet_;
        changed_ = o.changed_;
        contradiction_ = o.contradiction_;
        bind();
    }
    SolverGrid& operator=(const SolverGrid&) = delete;

    // The 20 matches the 20-pixel cell pitch the drawing tests measure with. The 0 is the offset
    // flag that puts cells at the drawing origin rather than after the clue areas.
    void bind()
    {
        InitTable(w_, h_, rowDepth_, colDepth_, 20, cells_.data(), 0, shadow_.data());
        Set_YT_Pointer(rowClues_.data(), colClues_.data(), rowFlags_.data(), colFlags_.data());
        SetPointer(&quiet_, &changed_, &contradiction_);
    }

    // Characters beyond the width are ignored, and cells past the end of a shorter string keep
    // their values; r is not range-checked.
    void setRow(int r, const std::string& s)
    {
        for (int c = 0; c < w_ && c < static_cast<int>(s.size()); ++c)
            cells_[static_cast<size_t>(r) * w_ + c] = cellCode(s[c]);
    }
    std::string rowText(int r) const
    {
        std::string s;
        for (int c = 0; c < w_; ++c)
            s += cellChar(cells_[static_cast<size_t>(r) * w_ + c]);
        return s;
    }
    std::string columnText(int c) const
    {
        std::string s;
        for (int r = 0; r < h_; ++r)
            s += cellChar(cells_[static_cast<size_t>(r) * w_ + c]);
        return s;
    }

    // One pass of the eight techniques, as the driver runs it; returns true when a cell changed.
    bool pass()
    {
        // Cleared first, so the return value reflects only the cells changed during this pass.
        changed_ = 0;
        for (const auto& t : techniques()) {
            t.run();
            // Once a technique raises a contradiction, the remaining techniques of this pass are
            // skipped.
            if (contradiction_)
                break;
        }
        return changed_ != 0;
    }

    // ZeroInit, then passes until nothing changes or a contradiction is found.
    void solve()
    {
        // ZeroInit comes first: it empties clueless lines and, as the allocation test relies on,
        // sizes the work arrays for these clue depths.
        ZeroInit();
        while (!contradiction_ && pass()) {
        }
    }

    int width() const { return w_; }
    int height() const { return h_; }
    int rowDepth() const { return rowDepth_; }
    std::vector<int16_t>& cells() { return cells_; }
    int16_t cell(int c, int r) const { return cells_[static_cast<size_t>(r) * w_ + c]; }
    std::vector<int16_t>& rowFlags() { return rowFlags_; }
    std::vector<int16_t>& columnFlags() { return colFlags_; }
    std::vector<int16_t>& shadow() { return shadow_; }
    int32_t& quiet() { return quiet_; }
    int32_t& changed() { return changed_; }
    int32_t& contradiction() { return contradiction_; }
    // The bound clue arrays (slot k of row r at k * height + r, of column c at k * width + c),
    // for changing clues in place under the same binding.
    std::vector<int16_t>& rowClueSlots() { return rowClues_; }
    std::vector<int16_t>& columnClueSlots() { return colClues_; }

private:
    int w_, h_;
    int rowDepth_ = 1, colDepth_ = 1;
    std::vector<Clues> rows_, columns_;
    std::vector<int16_t> cells_, shadow_, rowClues_, colClues_, rowFlags_, colFlags_;
    // Grids start quiet, so PutBlock determines cells without drawing and no drawing target has to
    // be bound; the drawing tests set it to 0.
    int32_t quiet_ = -1;
    int32_t changed_ = 0;
    int32_t contradiction_ = 0;
};

// Every filling of a line of n cells that agrees with the clues and with the known cells.
inline void lineSolutions(const Clues& clues, const std::string& known,
                          const std::function<void(const std::string&)>& each)
{
    const int n = static_cast<int>(known.size());
    std::string cur(n, 'x');
    // place(k, from) tries every start s >= from for clue k, writes it black into cur, recurses
    // with the next clue, and then whitens it again. For example, clues {2} with known ".#.."
    // yield "##xx" and "x##x"; the start s = 2 stops at the known black in cell 1.
    std::function<void(size_t, int)> place = [&](size_t k, int from) {
        // With every clue placed, a known black after from would be left uncovered, so this
        // arrangement is dropped.
        if (k == clues.size()) {
            for (int i = from; i < n; ++i)
                if (known[i] == '#')
                    return;
            each(cur);
            return;
        }
        const int c = clues[k];
        for (int s = from; s + c <= n; ++s) {
            // This is return and not continue: every later start would also leave this black
            // uncovered.
            if (s > from && known[s - 1] == '#')
                return; // a black cell would be left uncovered before the block
            bool ok = true;
            for (int i = s; i < s + c && ok; ++i)
                ok = known[i] != 'x';
            // The block may not cover a known white, and the cell right after it may not be a
            // known black, because that cell has to be the gap.
            if (!ok || (s + c < n && known[s + c] == '#'))
                continue;
            for (int i = s; i < s + c; ++i)
                cur[i] = '#';
            // from moves one past the block to keep a white gap; min() keeps it at n when the
            // block ends at the line end.
            place(k + 1, std::min(n, s + c + 1));
            for (int i = s; i < s + c; ++i)
                cur[i] = 'x';
        }
    };
    place(0, 0);
}

// Steve Simpson's .non text: width, height, rows, columns, optional goal.
inline bool readNon(const std::string& path, Puzzle& p)
{
    // Returns false when the file cannot be opened; otherwise p is filled line by line and
    // validated at the end.
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    // Points at the list that numeric lines are appended to; null outside a rows or columns
    // section.
    std::vector<Clues>* target = nullptr;
    auto parseClues = [](const std::string& s) {
        Clues c;
        std::stringstream ss(s);
        std::string part;
        // Parts not starting with a digit are skipped and zero values are dropped, so a line "0"
        // gives an empty clue list.
        while (std::getline(ss, part, ','))
            if (!part.empty() && part[0] >= '0' && part[0] <= '9') {
                const int v = std::stoi(part);
                if (v > 0)
                    c.push_back(v);
            }
        return c;
    };
    while (std::getline(in, line)) {
        // Strips the carriage return left by CRLF line endings, so the key and the clue parsing
        // see clean text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::stringstream ss(line);
        std::string key;
        ss >> key;
        if (key == "width") {
            ss >> p.width;
            target = nullptr;
        } else if (key == "height") {
            ss >> p.height;
            target = nullptr;
        } else if (key == "rows") {
            target = &p.rows;
        } else if (key == "columns") {
            target = &p.columns;
        } else if (key == "goal") {
            // The cells between the first and last double quote become goal entries: '1' is black
            // and any other character is white.
            const auto q1 = line.find('"');
            const auto q2 = line.rfind('"');
            for (size_t i = q1 + 1; i < q2; ++i)
                p.goal.push_back(line[i] == '1' ? 1 : 0);
            target = nullptr;
        } else if (target && !line.empty() && (line[0] >= '0' && line[0] <= '9')) {
            target->push_back(parseClues(line));
        } else if (line.empty()) {
            continue;
        } else {
            // Any other keyword closes the section, so later digit lines are not taken as clues.
            target = nullptr;
        }
    }
    // Success needs positive dimensions and exactly one clue list per row and per column.
    return p.width > 0 && p.height > 0 && static_cast<int>(p.rows.size()) == p.height &&
           static_cast<int>(p.columns.size()) == p.width;
}

} // namespace solvertest
