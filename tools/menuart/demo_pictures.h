// The eighteen pictures of the main menu's idle demo: artwork of the demo's own, none of them
// the answer of a bundled puzzle, so the demo never gives a puzzle away. Twelve are drawn by
// hand as text ('#' black); six are patterns computed here.
#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace demoart {

// Each string is one row of cells, top to bottom; every row has the same length and holds only '#'
// for black or '.' for white.
struct DemoPicture {
    QString name;
    std::vector<QString> rows; // equal lengths, '#' black, '.' white
};

// Names are read as UTF-8 because they are Japanese. Rows are plain ASCII, so reading them as
// Latin-1 keeps each character as one cell. Row lengths are not checked here.
inline DemoPicture fromText(const char* name, std::initializer_list<const char*> rows)
{
    DemoPicture p{QString::fromUtf8(name), {}};
    for (const char* r : rows)
        p.rows.push_back(QString::fromLatin1(r));
    return p;
}

// A width x height pattern from a rule over (row, column).
template <class Rule> DemoPicture pattern(const char* name, int width, int height, Rule black)
{
    // The rule is called once per cell, row by row and left to right; true gives '#'.
    DemoPicture p{QString::fromUtf8(name), {}};
    for (int r = 0; r < height; ++r) {
        QString row;
        for (int c = 0; c < width; ++c)
            row += black(r, c) ? u'#' : u'.';
        p.rows.push_back(row);
    }
    return p;
}

// A square spiral from the top left corner inwards, one white cell between its turns.
inline DemoPicture spiral(const char* name, int n)
{
    // Every cell starts white, and the walk below blackens the cells of the line.
    std::vector<QString> rows(size_t(n), QString(n, u'.'));
    // This returns false for cells outside the grid, so looking two cells past an edge never
    // blocks a step.
    auto set = [&](int r, int c) { return r >= 0 && c >= 0 && r < n && c < n && rows[size_t(r)][c] == u'#'; };
    auto inside = [&](int r, int c) { return r >= 0 && c >= 0 && r < n && c < n; };
    // The walk starts at the top left heading right. turns counts the turns made in a row without
    // a step in between.
    int r = 0, c = 0, dr = 0, dc = 1;
    rows[0][0] = u'#';
    // One turn is an ordinary corner. A second turn with no step between them means no direction
    // leads on, so the spiral is done.
    for (int turns = 0; turns < 2;) {
        const int nr = r + dr, nc = c + dc;
        // Step on while the cell ahead is free and the one after it is not part of the line.
        if (inside(nr, nc) && !set(nr, nc) && !set(nr + dr, nc + dc)) {
            r = nr;
            c = nc;
            rows[size_t(r)][c] = u'#';
            turns = 0;
        } else {
            // Maps (dr, dc) to (dc, -dr), so the heading goes right, down, left, up and back to
            // right, turning clockwise. For n = 15 the first row fills columns 0 to 14, because
            // (0, 15) is outside the grid; the walk then turns down.
            const int t = dr;
            dr = dc;
            dc = -t;
            ++turns;
        }
    }
    return {QString::fromUtf8(name), rows};
}

inline std::vector<DemoPicture> demoPictures()
{
    // Builds a new list on each call, always in the same order. That is eighteen entries: thirteen
    // from text, four from rules and one spiral.
    std::vector<DemoPicture> out;
    out.push_back(fromText("かぎ", {
        ".####...........",
        "##..##..........",
        "#....###########",
        "#....###########",
        "##..##.....#.#.#",
        ".####......#.#.#",
    }));
    out.push_back(spiral("うずまき", 15));
    out.push_back(fromText("いかり", {
        "....###....",
        "....#.#....",
        "....###....",
        ".#########.",
        ".....#.....",
        ".....#.....",
        ".....#.....",
        "#....#....#",
        "##...#...##",
        ".##..#..##.",
        "..#######..",
        "....###....",
    }));
    out.push_back(fromText("おうかん", {
        "#.....#.....#",
        "##...###...##",
        "###.#####.###",
        "#############",
        "#############",
        "#.##.###.##.#",
        "#############",
        "#############",
    }));
    // Folds each axis into a period of 8, so dc and dr lie in 0 to 4 and diamonds are centred at
    // rows and columns 4, 12 and so on. Cell (0, 4) has dc = 0 and dr = 4, so it is on an outline.
    // Cell (4, 4) is a centre dot. Cell (0, 0) sums to 8 and stays white.
    out.push_back(pattern("ダイヤ柄", 17, 13, [](int r, int c) {
        const int dc = std::abs((c % 8) - 4), dr = std::abs((r % 8) - 4);
        return dc + dr == 4 || (dc + dr <= 1);
    }));
    out.push_back(fromText("ききゅう", {
        "...#####...",
        ".#########.",
        "###########",
        "##.#####.##",
        "###########",
        ".#########.",
        "..#######..",
        "...#####...",
        "....#.#....",
        "....#.#....",
        "...#####...",
        "...#####...",
        "...#####...",
    }));
    out.push_back(fromText("とうだい", {
        "....#....",
        "...###...",
        "..#####..",
        "...#.#...",
        "..#####..",
        "...###...",
        "...#.#...",
        "...###...",
        "..##.##..",
        "..#####..",
        "..#.#.#..",
        ".#######.",
        "#########",
    }));
    out.push_back(pattern("まと", 15, 15, [](int r, int c) {
        // Rounded distances 1, 4 and 7 from the centre (7, 7) stay white, which leaves black rings
        // between them. Cell (7, 0) is at distance 7 and stays white; cell (7, 1) is at 6 and is
        // black. The d < 7.6 check clears the corners, for example (0, 0) at about 9.9.
        const double d = std::hypot(r - 7.0, c - 7.0);
        return int(std::lround(d)) % 3 != 1 && d < 7.6;
    }));
    out.push_back(fromText("じどうしゃ", {
        "....######.....",
        "...#..#...#....",
        "..#...#....#...",
        "###############",
        "###############",
        "###.#######.###",
        "..###.....###..",
        "...#.......#...",
    }));
    out.push_back(fromText("ひこうき", {
        ".......#.......",
        "......###......",
        "......###......",
        ".....#####.....",
        "...#########...",
        ".#############.",
        "###############",
        "......###......",
        "......###......",
        "....#######....",
        "....#######....",
    }));
    out.push_back(pattern("なみ", 20, 10, [](int r, int c) {
        // The crest row swings between about 0.4 and 3.6 over a period of 10 columns. At c = 0 it
        // rounds to 2, so rows 2, 3, 7 and 8 are black: two black rows in every five.
        const double crest = 2.0 + 1.6 * std::sin(c * 3.14159265 / 5.0);
        return r >= int(std::lround(crest)) && (r - int(std::lround(crest))) % 5 < 2;
    }));
    out.push_back(fromText("めざまし時計", {
        ".##.......##.",
        "###.#####.###",
        "##.#.....#.##",
        "..#...#...#..",
        ".#....#....#.",
        ".#....#....#.",
        ".#....####.#.",
        ".#.........#.",
        "..#.......#..",
        "...#.....#...",
        "....#####....",
        "...#.....#...",
        "..#.......#..",
    }));
    out.push_back(fromText("てがみ", {
        "###############",
        "##...........##",
        "#.#.........#.#",
        "#..#.......#..#",
        "#...#.....#...#",
        "#....#...#....#",
        "#.....#.#.....#",
        "#......#......#",
        "#.............#",
        "###############",
    }));
    // Pairs rows and columns into 2 x 2 blocks that alternate. Block (0, 0) is black and the block
    // starting at column 2 is white.
    out.push_back(pattern("いちまつ", 16, 12, [](int r, int c) { return ((r / 2) + (c / 2)) % 2 == 0; }));
    out.push_back(fromText("ソフトクリーム", {
        "....###....",
        "...#####...",
        "..#######..",
        "...#####...",
        "..#######..",
        ".#########.",
        ".#########.",
        "###########",
        ".#.#.#.#.#.",
        "..#.#.#.#..",
        "..##.#.##..",
        "...#.#.#...",
        "...##.##...",
        "....#.#....",
        ".....#.....",
    }));
    out.push_back(fromText("サボテン", {
        ".....#.....",
        "....###....",
        "....###....",
        "#...###....",
        "#...###..#.",
        "##..###..#.",
        ".#.####.##.",
        ".######.#..",
        "....#####..",
        "....###....",
        "....###....",
        "..#######..",
        "..#######..",
        "...#####...",
    }));
    out.push_back(fromText("ロボット", {
        ".....#.....",
        "....###....",
        ".#########.",
        ".#.......#.",
        ".#.##.##.#.",
        ".#.......#.",
        ".#..###..#.",
        ".#########.",
        "...#####...",
        "#.#######.#",
        "#.#######.#",
        "..##...##..",
        "..##...##..",
    }));
    out.push_back(fromText("トロフィー", {
        "#############",
        "#.#########.#",
        "#.#########.#",
        ".#.#######.#.",
        "..#.#####.#..",
        "....#####....",
        ".....###.....",
        "......#......",
        "......#......",
        "....#####....",
        "...#######...",
        "...#######...",
    }));
    return out;
}

} // namespace demoart
