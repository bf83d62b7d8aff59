// Save lines of a club's line set.
#include "franchise/save/lineAssignmentLines.h"

#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"
#include "franchise/save/saveText.h"

namespace {

// Turns a club's line set into key=value lines and applies such lines back one at a time. Writing
// goes from the whole set through WriteUnits to one line a unit; reading picks the target array by
// the key's kind and hands the value to ReadUnit. Both directions build keys from the caller's
// prefix and the same kind constants, so a new kind of line has to be added to both.
template <size_t N>
bool AllZero(const std::array<uint64_t, N>& keys) {
    for (uint64_t k : keys)
        if (k != 0) return false;
    return true;
}

template <size_t U, size_t N>
bool AllZero(const std::array<std::array<uint64_t, N>, U>& units) {
    for (const auto& unit : units)
        if (!AllZero(unit)) return false;
    return true;
}

// Each unit as its number, then its player keys (an empty place empty).
template <size_t N>
void WriteUnit(std::string& out, const std::string& key, size_t number, const std::array<uint64_t, N>& unit) {
    SaveLineWriter line(out, key, ',');
    // The unit's number travels in the line, so the reader can place it without relying on the
    // order of lines.
    line.Int(static_cast<int64_t>(number));
    for (uint64_t id : unit) line.KeyOrEmpty(id);
    line.End();
}

template <size_t U, size_t N>
void WriteUnits(std::string& out, const std::string& key, const std::array<std::array<uint64_t, N>, U>& units) {
    for (size_t i = 0; i < U; ++i) WriteUnit(out, key, i, units[i]);
}

constexpr PlayStyle kStyles[] = {PlayStyle::Balanced, PlayStyle::Forecheck, PlayStyle::Trap, PlayStyle::Cycle};

// Parses into a local array and copies it over only after the index has passed, so a bad value
// leaves the unit as it was. The bound comes from the array type: for goalies U is 1, so index 0
// fits and 1 is refused.
template <size_t U, size_t N>
bool ReadUnit(const std::string& value, std::array<std::array<uint64_t, N>, U>& units) {
    std::array<uint64_t, N> ids{};
    int index = -1;
    if (!LineParseUnit(value, static_cast<int>(N), index, ids.data())) return false;
    if (index < 0 || index >= static_cast<int>(U)) return false;
    units[static_cast<size_t>(index)] = ids;
    return true;
}

}  // namespace

std::string SerializeLineAssignment(const LineAssignment& a, const std::string& prefix) {
    // A chosen strategy alone is enough to write the set, and its all-zero units are then written
    // too.
    if (AllZero(a.lines) && AllZero(a.pairs) && AllZero(a.powerPlay) && AllZero(a.penaltyKill) &&
        AllZero(a.goalies) && !a.strategySet)
        return {};
    namespace k = savekey;
    std::string out;
    WriteUnits(out, prefix + k::kLineKindLine, a.lines);
    WriteUnits(out, prefix + k::kLineKindPair, a.pairs);
    WriteUnits(out, prefix + k::kLineKindPowerPlay, a.powerPlay);
    WriteUnits(out, prefix + k::kLineKindPenaltyKill, a.penaltyKill);
    WriteUnit(out, prefix + k::kLineKindGoalies, 0, a.goalies);
    if (a.strategySet) {
        SaveLineWriter line(out, prefix + k::kLineKindStrategy, ',');
        // A custom name goes ahead of the style, since the reader sets the style to Balanced
        // beside such a name.
        line.Plain(a.customStrategy.empty() ? std::string_view(PlayStyleName(a.style)) : a.customStrategy).End();
    }
    return out;
}

bool ParseLineAssignmentLine(const std::string& key, const std::string& value, const std::string& prefix,
                             LineAssignment& a, bool* used) {
    if (used != nullptr) *used = false;
    if (key.compare(0, prefix.size(), prefix) != 0 || key.size() < prefix.size()) return false;
    namespace k = savekey;
    const std::string kind = key.substr(prefix.size());
    bool applied = false;
    if (kind == k::kLineKindLine) {
        applied = ReadUnit(value, a.lines);
    } else if (kind == k::kLineKindPair) {
        applied = ReadUnit(value, a.pairs);
    } else if (kind == k::kLineKindPowerPlay) {
        applied = ReadUnit(value, a.powerPlay);
    } else if (kind == k::kLineKindPenaltyKill) {
        applied = ReadUnit(value, a.penaltyKill);
    } else if (kind == k::kLineKindGoalies) {
        // ReadUnit wants an array of units, so the one goalie pair is wrapped in one. Starting
        // from the current keys means a failed read copies the same keys back.
        std::array<std::array<uint64_t, 2>, 1> goalies{};
        goalies[0] = a.goalies;
        applied = ReadUnit(value, goalies);
        a.goalies = goalies[0];
    } else if (kind == k::kLineKindStrategy) {
        // The key is ours, so the answer is true, but used stays false and the strategy is left
        // alone.
        if (value.empty()) return true;
        // A name other than the four styles' is kept as a custom strategy.
        a.style = PlayStyle::Balanced;
        bool named = false;
        for (PlayStyle style : kStyles) {
            if (value == PlayStyleName(style)) {
                a.style = style;
                named = true;
            }
        }
        if (!named) a.customStrategy = value;
        a.strategySet = true;
        applied = true;
    } else {
        return false;
    }
    if (used != nullptr) *used = applied;
    return true;
}
