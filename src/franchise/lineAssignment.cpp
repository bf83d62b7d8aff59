// Save lines of a club's line set.
#include "franchise/lineAssignment.h"

#include "franchise/saveText.h"

// Turns a line set into save lines and back. The serializer writes each unit, empty ones too,
// unless nothing at all is set. The parser takes one key and value per call and gathers them in
// the same LineAssignment, so the lines may come in any order. PlayStyleName supplies the strategy
// words the parser compares against.
const char* PlayStyleName(PlayStyle style) {
    switch (style) {
        case PlayStyle::Forecheck: return "FORECHECK";
        case PlayStyle::Trap: return "TRAP";
        case PlayStyle::Cycle: return "CYCLE";
        default: return "BALANCED";
    }
}

namespace {

template <size_t N>
bool AllZero(const std::array<uint64_t, N>& keys) {
    for (uint64_t k : keys)
        if (k != 0) return false;
    return true;
}

// Tests each unit with the flat overload above.
template <size_t U, size_t N>
bool AllZero(const std::array<std::array<uint64_t, N>, U>& units) {
    for (const auto& unit : units)
        if (!AllZero(unit)) return false;
    return true;
}

// The key already ends in "=", so the unit number opens the value: the second forward line starts
// "line=1" after the prefix.
template <size_t U, size_t N>
void WriteUnits(std::string& out, const std::string& key, const std::array<std::array<uint64_t, N>, U>& units) {
    for (size_t i = 0; i < U; ++i)
        out += key + std::to_string(i) + LineKeyList(units[i].data(), static_cast<int>(N)) + "\n";
}

template <size_t U, size_t N>
void ReadUnit(const std::string& value, std::array<std::array<uint64_t, N>, U>& units) {
    // Read into a local first, so a value that fails to parse or has an index out of range leaves
    // the units as they were. With four forward lines, index 4 is ignored.
    std::array<uint64_t, N> ids{};
    int index = -1;
    if (!LineParseUnit(value, static_cast<int>(N), index, ids.data())) return;
    if (index < 0 || index >= static_cast<int>(U)) return;
    units[static_cast<size_t>(index)] = ids;
}

}  // namespace

std::string SerializeLineAssignment(const LineAssignment& a, const std::string& prefix) {
    // A chosen strategy alone is enough to write the whole block.
    if (AllZero(a.lines) && AllZero(a.pairs) && AllZero(a.powerPlay) && AllZero(a.penaltyKill) &&
        AllZero(a.goalies) && !a.strategySet)
        return {};
    std::string out;
    WriteUnits(out, prefix + "line=", a.lines);
    WriteUnits(out, prefix + "pair=", a.pairs);
    WriteUnits(out, prefix + "pp=", a.powerPlay);
    WriteUnits(out, prefix + "pk=", a.penaltyKill);
    // Written as unit 0 of a one-unit group, the form ReadUnit expects.
    out += prefix + "goalies=0" + LineKeyList(a.goalies.data(), 2) + "\n";
    if (a.strategySet)
        out += prefix + "strategy=" + (a.customStrategy.empty() ? PlayStyleName(a.style) : a.customStrategy) + "\n";
    return out;
}

bool ParseLineAssignmentLine(const std::string& key, const std::string& value, const std::string& prefix,
                             LineAssignment& a) {
    if (key.compare(0, prefix.size(), prefix) != 0 || key.size() < prefix.size()) return false;
    const std::string kind = key.substr(prefix.size());
    if (kind == "line") {
        ReadUnit(value, a.lines);
    } else if (kind == "pair") {
        ReadUnit(value, a.pairs);
    } else if (kind == "pp") {
        ReadUnit(value, a.powerPlay);
    } else if (kind == "pk") {
        ReadUnit(value, a.penaltyKill);
    } else if (kind == "goalies") {
        // Starts from the present goalies, so a rejected value copies them back unchanged.
        std::array<std::array<uint64_t, 2>, 1> goalies{};
        goalies[0] = a.goalies;
        ReadUnit(value, goalies);
        a.goalies = goalies[0];
    } else if (kind == "strategy") {
        // The key is recognised, but no strategy counts as chosen.
        if (value.empty()) return true;
        if (value == "BALANCED") {
            a.style = PlayStyle::Balanced;
        } else if (value == "FORECHECK") {
            a.style = PlayStyle::Forecheck;
        } else if (value == "TRAP") {
            a.style = PlayStyle::Trap;
        } else if (value == "CYCLE") {
            a.style = PlayStyle::Cycle;
        } else {
            // An unknown word is kept as text, so "PRESS" is saved again as "PRESS" while the
            // style itself is Balanced.
            a.style = PlayStyle::Balanced;
            a.customStrategy = value;
        }
        a.strategySet = true;
    } else {
        // False means only that the key is not of this line set; a malformed unit under a known
        // key still gives true.
        return false;
    }
    return true;
}
