// How likely each cell is to be black, by belief propagation between the rows and the columns:
// each line weighs all its placements by what the crossing lines believe of its cells (a
// forward-backward sum over its automaton) and tells each cell how likely it is black by the line's
// own account; the two accounts of a cell together are its belief. On random pictures, where line
// logic decides no cell, the beliefs settle on most of a solution: the clause search tries the
// confident cells first.
#pragma once

#include "solving/clue_derivation.h"

#include <cstdint>
#include <vector>

namespace zem {

// Beliefs (0 ... 1, height x width) after at most `rounds` exchanges between rows and columns,
// fewer when they settle. Cells of a line whose clue does not fit get 0.5.
std::vector<double> lineBeliefs(const DerivedClues& clues, int rounds = 100);

struct BeliefLineTable; // one line's automaton as transition tables (line_beliefs.cpp)

// The same exchanges kept between calls, for a search that asks again as it decides cells: the
// decided cells are taken as given, and the messages of the others go on from where they were,
// which settles in a few exchanges where starting afresh would take dozens.
class LineBeliefs {
public:
    explicit LineBeliefs(const DerivedClues& clues);
    // Cells -1 (black) and 1 (white) are given, 0 open (height x width).
    void setKnown(const std::vector<int16_t>& cells);
    // At most `rounds` exchanges, fewer when they settle; returns the exchanges run.
    int exchange(int rounds);
    // The automaton states one exchange goes through (its cost): about the cells times the slack
    // of their lines, which is small on pictures but grows as the square of the side when the
    // lines have few black cells.
    int64_t statesPerExchange() const;
    // How likely each cell is to be black (height x width).
    void beliefs(std::vector<double>& out) const;
    // The messages, to go back to an earlier state of the exchanges.
    struct Messages {
        std::vector<double> fromRow, fromColumn;
    };
    const Messages& messages() const { return messages_; }
    void setMessages(const Messages& messages);

    ~LineBeliefs();

private:
    int32_t width_, height_;
    std::vector<BeliefLineTable> rows_, columns_;
    Messages messages_;
    std::vector<int8_t> known_; // -1 black, 1 white, 0 open
    std::vector<double> in_, out_, forward_, backward_;
    std::vector<std::vector<double>> rowIn_, columnIn_; // what each line was last worked out from
};

} // namespace zem
