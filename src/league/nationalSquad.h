// Picking a nation's squad from its pool of selectable players: the choice
// the national-team roster loader and the international cup share.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "league/nationality.h"

namespace season {

// One player who may play for a nation.
struct IntlCandidate {
    std::uint64_t playerId = 0;  // the player key
    Nationality nation = Nationality::CAN;
    bool goalie = false;
    bool defence = false;  // false for forwards and for goalies
    std::int32_t rating = 0;  // overall: mean of the 14 (or 5 goalie) ratings, rounded down
};

// The places of a national roster that the nation's own players leave open
// hold weakened generated stand-ins, numbered from this id; her own players
// are numbered from 1.
inline constexpr std::int32_t kNationalStandInFirstId = 5000;
inline bool IsNationalStandIn(std::int32_t id) { return id >= kNationalStandInFirstId; }

inline constexpr int kSquadSkaters = 18;
inline constexpr int kSquadGoalies = 2;
inline constexpr int kSquadForwards = 12;

// A nation's picked players by key: forwards first, then defencemen, each
// group best first; unused places hold 0.
struct NationalSquad {
    Nationality nation = Nationality::CAN;
    std::array<std::uint64_t, kSquadSkaters> skaters{};
    std::array<std::uint64_t, kSquadGoalies> goalies{};
    std::int32_t skaterCount = 0;
    std::int32_t goalieCount = 0;

    bool operator==(const NationalSquad&) const = default;
};

// The squad of one nation from the candidates of that nation: up to 12
// forwards, then defencemen up to 18 skaters in all (so defencemen move up
// when forwards are short), and up to 2 goalies. Each group is ordered by
// rating (highest first), then by the smaller key, then by input order.
// Never fails: no candidates give an empty squad.
NationalSquad SelectSquad(const std::vector<IntlCandidate>& candidates, Nationality nation);

}  // namespace season
