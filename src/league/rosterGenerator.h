// Generated rosters: a club's strength template, whole rosters, single
// skaters and goalies, archetype shapes, the league talent shift and the
// softening of young skaters. Everything is a pure function of its
// arguments (and of the club's league in the built-in table).
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "league/player.h"
#include "league/roster.h"

// Six club strengths, nominally 62..88, that steer the generated ratings.
struct TeamRosterTemplate {
    std::int32_t offense = 75;
    std::int32_t physical = 75;
    std::int32_t passing = 75;
    std::int32_t skating = 75;
    std::int32_t defense = 75;
    std::int32_t goaltending = 75;

    bool operator==(const TeamRosterTemplate&) const = default;
};

// The club's template: fixed for a few clubs, otherwise hashed from the id.
TeamRosterTemplate TeamTemplate(const std::string& clubId);

// A full roster of twenty generated players with ids firstId..firstId+19 in
// the order forwards (line by line), defence (pair by pair), goalies. With
// `usedNames` every new name avoids the set and is added to it.
Roster GenerateRoster(const std::string& clubId, const TeamRosterTemplate& tmpl, int firstId,
                      std::set<std::string>* usedNames);

// One generated skater for the place named by slotKey; id -1, jersey 0.
// `older` gives university ages (20..24) instead of the league's draw.
Player GenerateSkaterAtSlot(const std::string& clubId, const TeamRosterTemplate& tmpl,
                            const std::string& league, bool older, LineupRole role, int line,
                            int slotKey, std::set<std::string>* usedNames);

// One generated goalie (index 0 first, 1 second); id -1, jersey 30.
Goalie GenerateGoalieAtSlot(const std::string& clubId, const TeamRosterTemplate& tmpl,
                            const std::string& league, bool older, int goalieIndex, int slotKey,
                            std::set<std::string>* usedNames);

// Rating offsets of an archetype in SkaterRatings order; zeros outside 0..7.
std::array<std::int32_t, SkaterRatings::kCount> ArchetypeShape(Archetype archetype);

// The three rating indices with the largest shape offsets, largest first,
// ties by smaller index.
std::array<int, 3> ArchetypeSignature(Archetype archetype);

// Shifts every skater place (the five best by overall get the league's top
// delta, the others its depth delta; Endurance never moves) and the goalies.
void ApplyLeagueTalent(Roster& roster, const std::string& league);

// Outside the top leagues, pulls a skater of 22 or younger halfway back to
// the overall expected at his age, scaling every rating alike.
void SoftenYouthRating(SkaterRatings& ratings, int age, const std::string& league);

// Slot keys of the roster places; the low byte of a generated player key.
inline constexpr int ForwardSlotKey(int line, int place) { return 8 * line + place; }
inline constexpr int GoalieSlotKey(int goalie) { return 40 + goalie; }
inline constexpr int DefenceSlotKey(int pair, int place) { return 60 + 8 * pair + place; }

// The player key of the generated player in a slot: top two bits clear
// (authored range), low byte = slot key.
std::uint64_t GeneratedPlayerKey(const std::string& clubId, int slotKey);

// True for ids longer than three characters ending in "cis": the Canadian
// university clubs, whose players are all 20..24.
bool IsUniversityClubId(const std::string& clubId);
