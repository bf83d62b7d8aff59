// The repair's steps for the injured and for emergency deals: the injured
// leave the main squad, an emergency deal gets its relief and ends when
// the club no longer needs it, and scratched goalies come back while the
// club is short of them.
#include <utility>
#include <vector>

#include "franchise/development/chainPulls.h"
#include "franchise/development/rosterRepairPass.h"
#include "franchise/dressChoice.h"
#include "franchise/franchiseContracts.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/season/injuries.h"

namespace rosterrepair {

void Pass::InjuredOffMain(int& forwards, int& defence, int& goalies) {
    const auto hurt = [&](uint64_t key, int group, size_t listIndex) {
        if (!TellsLineup()) return;
        open[group].push_back({key, LineupCause::CoversInjured, static_cast<int32_t>(listIndex)});
        Told({key, false, LineupCause::Injured, 0});
    };
    // Each told with where he stood on the main list before the day.
    for (size_t i = 0, stood = 0; i < roster.mainSkaters.size(); ++stood) {
        if (roster.mainSkaters[i].injury.daysLeft >= 1) {
            (IsDefenceman(roster.mainSkaters[i]) ? defence : forwards) += 1;
            hurt(roster.mainSkaters[i].player.key, PlaceGroup(roster.mainSkaters[i]), stood);
            MoveTo(roster.mainSkaters, i, roster.scratchedSkaters);
        } else {
            ++i;
        }
    }
    for (size_t i = 0, stood = 0; i < roster.mainGoalies.size(); ++stood) {
        if (roster.mainGoalies[i].injury.daysLeft >= 1) {
            goalies += 1;
            hurt(roster.mainGoalies[i].player.key, 2, stood);
            MoveTo(roster.mainGoalies, i, roster.scratchedGoalies);
        } else {
            ++i;
        }
    }
}

void Pass::EmergencyRelief() {
    for (int group = 0; group < 2 && !roster.mainSkaters.empty(); ++group) {
        const bool defence = group == 1;
        const int need = defence ? kDefenceNeed : kForwardNeed;
        const int emergencies = static_cast<int>(std::count_if(
            roster.mainSkaters.begin(), roster.mainSkaters.end(),
            [&](const FranchisePlayer& p) { return InGroup(p, defence) && IsEmergency(p.contract); }));
        if (emergencies <= InjuredOfType(roster, group)) continue;
        if (HealthyOfGroup(roster.mainSkaters, defence) + HealthyOfGroup(roster.scratchedSkaters, defence) > need)
            continue;
        PullSkaterFromChain(franchise, roster, affiliations, club, league, defence, true, year, day, true,
                            leagueRosters);
    }
    if (roster.mainGoalies.empty()) return;
    const int emergencies = static_cast<int>(std::count_if(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                                                           [](const auto& g) { return IsEmergency(g.contract); }));
    if (emergencies <= InjuredOfType(roster, 2)) return;
    if (HealthyGoalies(roster.mainGoalies) + HealthyGoalies(roster.scratchedGoalies) > kGoalieNeed) return;
    PullGoalieFromChain(franchise, roster, affiliations, club, league, year, day, true, leagueRosters);
}

void Pass::ScratchedGoaliesBack() {
    // A goalie the user scratched stays scratched unless the club
    // cannot dress two healthy goalies without him; then the strongest
    // comes, as every cover is chosen.
    const auto wanted = [&] {
        return roster.mainGoalies.size() < kMaxMainGoalies &&
               (!coverOnly || HealthyGoalies(roster.mainGoalies) < kGoalieNeed);
    };
    const std::vector<uint64_t> before = KeysOfWhen(TellsLineup(), roster.mainGoalies);
    if (coverOnly) {
        for (size_t at = 0; wanted() && (at = StrongestToDress(roster.scratchedGoalies)) != SIZE_MAX;)
            MoveTo(roster.scratchedGoalies, at, roster.mainGoalies);
    } else {
        for (size_t i = 0; i < roster.scratchedGoalies.size() && wanted();) {
            if (IsHealthy(roster.scratchedGoalies[i].injury))
                MoveTo(roster.scratchedGoalies, i, roster.mainGoalies);
            else
                ++i;
        }
    }
    ToldArrivals(roster.mainGoalies, before);
}

// The release of the emergency players the club no longer needs; the
// dressed players it takes to the pool leave places of their groups open,
// in their order on the main squad.
void Pass::ReleaseSurplus() {
    std::vector<std::pair<uint64_t, int>> dressed;  // key and place group
    if (TellsLineup()) {
        for (const FranchisePlayer& p : roster.mainSkaters) dressed.emplace_back(p.player.key, PlaceGroup(p));
        for (const FranchiseGoalie& g : roster.mainGoalies) dressed.emplace_back(g.player.key, 2);
    }
    ReleaseSurplusEmergency(franchise, roster, club, year, day, capSwitch);
    if (dressed.empty()) return;
    std::vector<uint64_t> now = KeysOf(roster.mainSkaters);
    for (const FranchiseGoalie& g : roster.mainGoalies) now.push_back(g.player.key);
    for (const auto& [key, group] : dressed)
        if (std::find(now.begin(), now.end(), key) == now.end())
            open[group].push_back({key, LineupCause::ReplacesGone});
}

}  // namespace rosterrepair
