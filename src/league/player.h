// Skater and goalie records of a playable line-up, with their ratings,
// line-up places and playing styles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/nationality.h"

// The fourteen skater ratings, in the column order of PlayerAttributes.
struct SkaterRatings {
    std::int32_t Speed = 60;
    std::int32_t Acceleration = 60;
    std::int32_t Agility = 60;
    std::int32_t Endurance = 60;
    std::int32_t Offense = 60;
    std::int32_t Passing = 60;
    std::int32_t PuckControl = 60;
    std::int32_t ShotPower = 60;
    std::int32_t ShotAccuracy = 60;
    std::int32_t Checking = 60;
    std::int32_t Strength = 60;
    std::int32_t Aggression = 60;
    std::int32_t Defense = 60;
    std::int32_t StickChecking = 60;

    static constexpr int kCount = 14;
    // Index 0..13 in the order above (3 is Endurance). Out of range is a bug.
    std::int32_t& operator[](int index);
    std::int32_t operator[](int index) const;

    bool operator==(const SkaterRatings&) const = default;
};

inline constexpr int kEnduranceIndex = 3;

// The five goalie ratings, in the column order of GoalieAttributes.
struct GoalieRatings {
    std::int32_t Reflexes = 60;
    std::int32_t Positioning = 60;
    std::int32_t Glove = 60;
    std::int32_t ReboundControl = 60;
    std::int32_t Angles = 60;

    static constexpr int kCount = 5;
    std::int32_t& operator[](int index);
    std::int32_t operator[](int index) const;

    bool operator==(const GoalieRatings&) const = default;
};

// The place within a forward line (index) or a defence pair (index + 3);
// stored as its number in TeamRosters.Role.
enum class LineupRole : std::int32_t {
    LeftWing = 0,
    Center = 1,
    RightWing = 2,
    LeftDefence = 3,
    RightDefence = 4,
};

inline constexpr bool IsDefenceRole(LineupRole role) {
    return role == LineupRole::LeftDefence || role == LineupRole::RightDefence;
}

// Short label of a place: "LW", "C", "RW", "LD", "RD"; "?" for other values.
const char* LineupRoleLabel(LineupRole role);

// A skater's playing style; 5..7 are the defence styles.
enum class Archetype : std::int32_t {
    Sniper = 0,
    Playmaker = 1,
    TwoWayForward = 2,
    PowerForward = 3,
    Enforcer = 4,
    OffensiveDefence = 5,
    TwoWayDefence = 6,
    DefensiveDefence = 7,
};

inline constexpr int kArchetypeCount = 8;

inline constexpr bool IsDefenceArchetype(Archetype archetype) {
    const int v = static_cast<int>(archetype);
    return v >= 5 && v <= 7;
}

// The label the screens show ("Sniper" .. "Def. D"); "" for other values.
const char* ArchetypeLabel(Archetype archetype);

// Three-letter code ("SNP", "PLY", "2WF", "PWF", "ENF", "ODF", "2WD", "DDF");
// "FWD" for any other value.
const char* ArchetypeCode(Archetype archetype);

// Inverse of ArchetypeCode: exact, case-sensitive; any other text
// (including "FWD" and the empty text) gives TwoWayForward.
Archetype ArchetypeFromCode(std::string_view code);

// Position letter the player store writes for a generated skater: "D" for
// the defence styles, "F" otherwise.
inline const char* ArchetypePositionLetter(Archetype archetype) {
    return IsDefenceArchetype(archetype) ? "D" : "F";
}

// A skater. A negative id marks an empty line-up place.
struct Player {
    std::int32_t id = -1;
    std::uint64_t key = 0;          // stable identity of the person; 0 = none
    std::string name;
    std::int32_t jersey = 0;
    std::int32_t age = 24;          // whole years
    std::int32_t experienceYears = 0;  // 0 = not known, derive from age
    char hand = 'L';                // 'L' or 'R'
    std::int32_t height = 73;       // inches
    std::int32_t weight = 195;      // pounds
    LineupRole role = LineupRole::Center;
    Archetype archetype = Archetype::TwoWayForward;
    Nationality nationality = Nationality::CAN;
    SkaterRatings ratings;
    std::int32_t skinTone = -1;     // portrait skin tone; -1 = not set

    bool IsEmpty() const { return id < 0; }
    bool operator==(const Player&) const = default;
};

// A goalie. A negative id marks an empty place.
struct Goalie {
    std::int32_t id = -1;
    std::uint64_t key = 0;
    std::string name;
    std::int32_t jersey = 30;
    std::int32_t age = 26;
    std::int32_t experienceYears = 0;
    char hand = 'L';
    std::int32_t height = 74;       // inches
    std::int32_t weight = 195;      // pounds
    Nationality nationality = Nationality::CAN;
    GoalieRatings ratings;
    std::int32_t skinTone = -1;

    bool IsEmpty() const { return id < 0; }
    bool operator==(const Goalie&) const = default;
};

// Overall rating of a skater: the sum of the fourteen ratings divided by 14,
// truncated toward zero (a sum of -13 gives 0). Inline: the day's signers
// ask it of every free agent, many times a day. Summed in 64 bits so that
// no input can overflow; the quotient of any sum of fourteen 32-bit values
// fits back into an int.
inline int SkaterOverall(const SkaterRatings& r) {
    const std::int64_t sum = std::int64_t{r.Speed} + r.Acceleration + r.Agility + r.Endurance + r.Offense +
                             r.Passing + r.PuckControl + r.ShotPower + r.ShotAccuracy + r.Checking + r.Strength +
                             r.Aggression + r.Defense + r.StickChecking;
    return static_cast<int>(sum / SkaterRatings::kCount);
}

// Mean of the five goalie ratings, truncated toward zero: the figure the
// rating lists show for a goalie.
inline int GoalieOverall(const GoalieRatings& r) {
    const std::int64_t sum = std::int64_t{r.Reflexes} + r.Positioning + r.Glove + r.ReboundControl + r.Angles;
    return static_cast<int>(sum / GoalieRatings::kCount);
}

// Years of experience implied by an age: age - 17, and 1 under 18. Readers
// that find experienceYears 0 or less use this.
inline constexpr int ExperienceYearsForAge(int age) { return age < 18 ? 1 : age - 17; }

// The stored experience, or the age-derived value when none is stored.
inline int EffectiveExperienceYears(const Player& p) {
    return p.experienceYears > 0 ? p.experienceYears : ExperienceYearsForAge(p.age);
}
inline int EffectiveExperienceYears(const Goalie& g) {
    return g.experienceYears > 0 ? g.experienceYears : ExperienceYearsForAge(g.age);
}
