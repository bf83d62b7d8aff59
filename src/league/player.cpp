// Rating access by index, labels and codes of places and styles, and the
// overall ratings of skaters and goalies.
#include "league/player.h"

#include <cassert>

namespace {

using SkaterField = std::int32_t SkaterRatings::*;
// Pointers to members in the order of the struct's fields, so a loop over 0..13 can reach each
// rating by number. Endurance must stay at index 3 to agree with kEnduranceIndex, and the
// generator's shape and strength tables use the same column order.
constexpr std::array<SkaterField, SkaterRatings::kCount> kSkaterFields = {
    &SkaterRatings::Speed,       &SkaterRatings::Acceleration, &SkaterRatings::Agility,
    &SkaterRatings::Endurance,   &SkaterRatings::Offense,      &SkaterRatings::Passing,
    &SkaterRatings::PuckControl, &SkaterRatings::ShotPower,    &SkaterRatings::ShotAccuracy,
    &SkaterRatings::Checking,    &SkaterRatings::Strength,     &SkaterRatings::Aggression,
    &SkaterRatings::Defense,     &SkaterRatings::StickChecking,
};

using GoalieField = std::int32_t GoalieRatings::*;
// The goalie generator fills its five base values in this same order.
constexpr std::array<GoalieField, GoalieRatings::kCount> kGoalieFields = {
    &GoalieRatings::Reflexes, &GoalieRatings::Positioning, &GoalieRatings::Glove,
    &GoalieRatings::ReboundControl, &GoalieRatings::Angles,
};

constexpr std::array<const char*, kArchetypeCount> kArchetypeLabels = {
    "Sniper", "Playmaker", "2-Way F", "Power F", "Enforcer", "Off. D", "2-Way D", "Def. D",
};

constexpr std::array<const char*, kArchetypeCount> kArchetypeCodes = {
    "SNP", "PLY", "2WF", "PWF", "ENF", "ODF", "2WD", "DDF",
};

constexpr std::array<const char*, 5> kRoleLabels = {"LW", "C", "RW", "LD", "RD"};

}  // namespace

std::int32_t& SkaterRatings::operator[](int index) {
    // The assert vanishes when NDEBUG is defined, and the array access below it checks nothing in
    // ordinary use, so callers must keep the index in range themselves.
    assert(index >= 0 && index < kCount);
    // Applies the chosen member pointer to this object; the returned reference is what lets
    // `ratings[j] = value` write the named field.
    return this->*kSkaterFields[static_cast<std::size_t>(index)];
}

std::int32_t SkaterRatings::operator[](int index) const {
    assert(index >= 0 && index < kCount);
    return this->*kSkaterFields[static_cast<std::size_t>(index)];
}

std::int32_t& GoalieRatings::operator[](int index) {
    assert(index >= 0 && index < kCount);
    return this->*kGoalieFields[static_cast<std::size_t>(index)];
}

std::int32_t GoalieRatings::operator[](int index) const {
    assert(index >= 0 && index < kCount);
    return this->*kGoalieFields[static_cast<std::size_t>(index)];
}

const char* LineupRoleLabel(LineupRole role) {
    const int v = static_cast<int>(role);
    if (v < 0 || v >= static_cast<int>(kRoleLabels.size())) return "?";
    return kRoleLabels[static_cast<std::size_t>(v)];
}

const char* ArchetypeLabel(Archetype archetype) {
    const int v = static_cast<int>(archetype);
    if (v < 0 || v >= kArchetypeCount) return "";
    return kArchetypeLabels[static_cast<std::size_t>(v)];
}

const char* ArchetypeCode(Archetype archetype) {
    const int v = static_cast<int>(archetype);
    // "FWD" is not in the table, so the trip back is lossy: value 8 gives "FWD", which
    // ArchetypeFromCode reads as TwoWayForward.
    if (v < 0 || v >= kArchetypeCount) return "FWD";
    return kArchetypeCodes[static_cast<std::size_t>(v)];
}

Archetype ArchetypeFromCode(std::string_view code) {
    for (int i = 0; i < kArchetypeCount; ++i) {
        // Compares text and length, not pointers, so "SN" does not match "SNP".
        if (code == kArchetypeCodes[static_cast<std::size_t>(i)]) return static_cast<Archetype>(i);
    }
    return Archetype::TwoWayForward;
}

