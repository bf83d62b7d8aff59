// One club's roster repair as it runs: the state its steps share and the
// steps themselves, each family in a file of its own (the injured and the
// emergency deals, the crowding and organisation caps, the needs and their
// remedies, the reserves, the user club's own covers). The order the steps
// run in is written once, in rosterNormalisation.cpp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/salaryCap.h"

struct AffiliationMap;
class LeagueRosters;
class UsedNames;

namespace rosterrepair {

inline constexpr int kForwardNeed = 12;
inline constexpr int kDefenceNeed = 6;
inline constexpr int kGoalieNeed = 2;
inline constexpr size_t kMaxMainGoalies = 3;
inline constexpr size_t kReserveSkaters = 3;
inline constexpr size_t kDressedSkaters = 18;

inline bool InGroup(const FranchisePlayer& p, bool defence) { return IsDefenceman(p) == defence; }

inline int HealthyOfGroup(const std::vector<FranchisePlayer>& list, bool defence) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const FranchisePlayer& p) {
        return IsHealthy(p.injury) && InGroup(p, defence);
    }));
}
inline int HealthyGoalies(const std::vector<FranchiseGoalie>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& g) { return IsHealthy(g.injury); }));
}

// The place a player dresses in: 0 forwards, 1 defence, 2 goalies.
inline int PlaceGroup(const FranchisePlayer& p) { return IsDefenceman(p) ? 1 : 0; }
inline int PlaceGroup(const FranchiseGoalie&) { return 2; }

template <class List>
std::vector<uint64_t> KeysOf(const List& list) {
    std::vector<uint64_t> keys;
    keys.reserve(list.size());
    for (const auto& entry : list) keys.push_back(entry.player.key);
    return keys;
}

// The keys of a list, taken only when `wanted`: most clubs' repairs tell nobody.
template <class List>
std::vector<uint64_t> KeysOfWhen(bool wanted, const List& list) {
    return wanted ? KeysOf(list) : std::vector<uint64_t>{};
}

// The weakest healthy skater of the group on a list (earliest on a tie); SIZE_MAX when none.
inline size_t WeakestHealthy(const std::vector<FranchisePlayer>& list, bool defence, bool skipEnforcers) {
    size_t at = SIZE_MAX;
    for (size_t i = 0; i < list.size(); ++i) {
        const FranchisePlayer& p = list[i];
        if (!IsHealthy(p.injury) || !InGroup(p, defence)) continue;
        if (skipEnforcers && p.player.archetype == Archetype::Enforcer) continue;
        if (at == SIZE_MAX || SkaterOverallOf(p) < SkaterOverallOf(list[at])) at = i;
    }
    return at;
}

// Moves the entry at `at` to the end of another list of the same club.
template <class List>
void MoveTo(List& from, size_t at, List& to) {
    to.push_back(std::move(from[at]));
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Pass {
    Franchise& franchise;
    const AffiliationMap& affiliations;
    const std::string& club;
    FranchiseRoster& roster;
    int day;
    bool coverOnly;
    UsedNames& usedNames;
    CapSwitch capSwitch;
    LeagueRosters* leagueRosters;  // the run's; null: walk the world
    std::string league;
    int32_t year = 0;
    uint32_t generation = 0;  // wraps like the counter it comes from
    int unmet = 0;
    // Set once a step goes past what the roster alone decides: a pull, a
    // signing, a cap or rights question, an organisation over its limit.
    bool askedWorld = false;
    // At the user's club, the places of each group (forwards, defence,
    // goalies) this repair emptied, in the order emptied: the players who come
    // in take them in that order, and their letter says whose place they took.
    struct OpenPlace {
        uint64_t key = 0;
        LineupCause cause = LineupCause::CoversInjured;
        int32_t listIndex = -1;  // where he stood on the main list; -1: not told
    };
    std::vector<OpenPlace> open[3] = {};

    bool TellsLineup() const { return coverOnly && club == franchise.playerTeam; }
    void Told(LineupMove move) {
        if (TellsLineup()) franchise.lineupMoves.push_back(move);
    }
    // The players of `main` whose keys `before` lacks came in: each takes the
    // first open place of his group, else a place that stood empty. One who
    // came in for an injured player is remembered as his cover.
    template <class List>
    void ToldArrivals(const List& main, const std::vector<uint64_t>& before) {
        if (!TellsLineup()) return;
        for (const auto& entry : main) {
            if (std::find(before.begin(), before.end(), entry.player.key) != before.end()) continue;
            std::vector<OpenPlace>& places = open[PlaceGroup(entry)];
            LineupMove move{entry.player.key, true, LineupCause::EmptyPlace, 0};
            int32_t listIndex = -1;
            if (!places.empty()) {
                move.cause = places.front().cause;
                move.place = places.front().key;
                listIndex = places.front().listIndex;
                places.erase(places.begin());
            }
            if (move.cause == LineupCause::CoversInjured) RememberCover(move.place, entry.player.key, listIndex);
            Told(move);
        }
    }
    int HealthyMainSkaters() const {
        return HealthyOfGroup(roster.mainSkaters, false) + HealthyOfGroup(roster.mainSkaters, true);
    }
    int NextIndex() { return static_cast<int>(generation++); }

    // The injured and the emergency deals (rosterRepairInjuries.cpp).
    void InjuredOffMain(int& forwards, int& defence, int& goalies);
    void EmergencyRelief();
    void ReleaseSurplus();
    void ScratchedGoaliesBack();

    // The user club's covers (lineupCovers.cpp): who covered for whom is
    // remembered, and a healed player takes his place back from his cover.
    void RememberCover(uint64_t injured, uint64_t cover, int32_t listIndex);
    void CoversStandDown();
    void StandDown(const LineupCover& holder, bool goalie);

    // Crowding and the organisation caps (rosterRepairCrowding.cpp).
    void MainCrowding(std::vector<std::string>* promoted = nullptr);
    void TopOrganisationCap();
    void LowerOrganisationCap();

    // The needs and their remedies (rosterRepairNeeds.cpp).
    bool ReserveUp(bool defence);
    bool SkaterRemedy(bool defence);
    void SkaterNeed(bool defence, int budget);
    bool GoalieRemedy();
    void GoalieNeed(int budget);
    int64_t RoomForSigning(ClubBuriedPay& buried) const;
    bool CapTight(int group, ClubBuriedPay& buried) const;
    void AddGeneratedSkater(bool defence, std::vector<FranchisePlayer>& list);
    void AddGeneratedGoalie();
    void NoteUserCover(size_t logged);

    // The reserves of a club in full mode (rosterRepairReserves.cpp).
    void BetterReservesUp();
    void ReserveFill();
};

}  // namespace rosterrepair
