// The line editor's tab names and status line.
#include "ui/lineStatus.h"

namespace ui {

namespace {

// Counts the filled places of a line assignment and words them for the editor, where a key of 0 is
// an empty place. Filled walks units of places, LineFillCountsOf gathers the three counts, and
// LineStatusLine adds them up.
template <class Units>
int Filled(const Units& units) {
    int n = 0;
    for (const auto& unit : units)
        for (uint64_t key : unit) n += key != 0 ? 1 : 0;
    return n;
}

}  // namespace

const char* LineTabName(LineTab tab) {
    switch (tab) {
        case LineTab::Forwards: return "FORWARDS";
        case LineTab::Defense: return "DEFENSE";
        case LineTab::PowerPlay: return "POWER PLAY";
        case LineTab::PenaltyKill: return "PENALTY KILL";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

LineFillCounts LineFillCountsOf(const LineAssignment& assignment) {
    LineFillCounts counts;
    counts.forwards = Filled(assignment.lines);
    counts.defense = Filled(assignment.pairs);
    // The goalies are one flat list, not units of places, so Filled does not fit them.
    for (uint64_t key : assignment.goalies) counts.goalies += key != 0 ? 1 : 0;
    return counts;
}

// The capacity is printed as given and does not limit the total: 12, 6 and 2 read as 20 whatever
// it is.
std::string LineStatusLine(const LineFillCounts& counts, int capacity, const std::string& status) {
    const int active = counts.forwards + counts.defense + counts.goalies;
    return "ACTIVE " + std::to_string(active) + "/" + std::to_string(capacity) + "  |  " +
           std::to_string(counts.forwards) + "F " + std::to_string(counts.defense) + "D " +
           std::to_string(counts.goalies) + "G  |  " + (status.empty() ? std::string("VALID") : status);
}

}  // namespace ui
