// A small reader of the `.non` puzzle text format (width, height, rows, columns, goal).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zemrender {

struct NonPuzzle {
    int width = 0, height = 0;
    std::vector<std::vector<int>> rows, columns; // clue lists, empty for a line without clues
    std::string goal;                            // width*height '0'/'1' characters, or empty
};

// Parses the text; on failure returns nothing and sets error to a one-line reason.
std::optional<NonPuzzle> parseNon(const std::string& text, std::string& error);

} // namespace zemrender
