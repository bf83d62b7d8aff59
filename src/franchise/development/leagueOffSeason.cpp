// The world's half of the first off-season half.
#include "franchise/development/leagueOffSeason.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "franchise/development/aging.h"
#include "franchise/development/leagueMoves.h"
#include "franchise/development/prospectSigning.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseRepairs.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

// The clubs' retirees join the world's list; a retiree's loan is simply dropped.
void DevelopWorld(Franchise& franchise, const LeagueOffSeasonPlan& plan) {
    for (const std::string& club : plan.clubs) {
        // The user's club is passed over even if the list names it, and a club without a world
        // roster is skipped as well.
        if (club == franchise.playerTeam) continue;
        FranchiseRoster* roster = WorldRosterFor(franchise, club);
        if (roster == nullptr) continue;
        // The seed depends on the club id and the off-season seed alone, so a club keeps the same
        // one wherever it stands in the list.
        AgeDevelopResult grown = AgeDevelopRetire(franchise, *roster, club, plan.seasonIndex,
                                                  ClubSeedHash(club) ^ plan.seed, plan.day, nullptr);
        for (RetiredPlayer& retiree : grown.retired) {
            auto& loans = franchise.loans;
            // The loan is looked up before the retiree is moved onto the retired list below, while
            // his key can still be read from here.
            const auto loan = std::find_if(loans.begin(), loans.end(),
                                           [&](const Loan& l) { return l.playerKey == retiree.key; });
            if (loan != loans.end()) loans.erase(loan);
            franchise.retiredPlayers.push_back(std::move(retiree));
        }
    }
}

void ReleaseAll(Franchise& franchise, const std::vector<MovementSummary::Released>& skaters,
                const std::vector<MovementSummary::ReleasedGoalie>& goalies, int32_t year, int32_t day) {
    for (const auto& r : skaters) ReleaseSkaterToFreeAgency(franchise, r.player, year, r.club, day);
    for (const auto& r : goalies) ReleaseGoalieToFreeAgency(franchise, r.goalie, year, r.club, day);
}

// With 150 days left an injury goes on with 30 and keeps its name, illness flag and length; with
// exactly 120 it is over and the whole record is emptied, so that no old name stays beside a zero
// count.
template <class Entry>
void HealEntryForNewSeason(Entry& entry) {
    Injury& injury = entry.injury;
    if (injury.daysLeft > 120) {
        injury.daysLeft -= 120;
        return;
    }
    injury.daysLeft = 0;
    injury.name.clear();
    injury.illness = false;
    injury.length = 0;
}

}  // namespace

// The hash follows from the id's characters alone, so the seeds repeat from run to run. Another
// hash here would change what every club draws in both halves of the off-season.
uint32_t ClubSeedHash(const std::string& club) { return gen::Fnv1a32(club); }

void RightsForWorldAmateurs(Franchise& franchise, int32_t year) {
    // The repair step holds the amateur rule (a league code containing JUNIOR or COLLEGE).
    ForEachWorldRoster(franchise, [&](const std::string& club, FranchiseRoster& roster) {
        RepairAmateurDealsAt(franchise, club, roster, year);
    });
}

// The pool has the same shape as a club's roster, so one lambda serves all three kinds. Call it
// once per off-season: a second call takes another 120 days off, and 300 days would fall to 180
// and then to 60.
void HealForNewSeason(Franchise& franchise) {
    auto heal = [](FranchiseRoster& roster) { ForEachEntry(roster, [](auto& e) { HealEntryForNewSeason(e); }); };
    heal(franchise.roster);
    heal(franchise.freeAgentPool);
    ForEachWorldRoster(franchise, [&](const std::string&, FranchiseRoster& roster) { heal(roster); });
}

LeagueOffSeasonPlan PrepareLeagueOffSeason(Franchise& franchise, const std::vector<std::string>& clubs,
                                           const AffiliationMap& affiliations, OffSeasonSkaterFactory makeSkater,
                                           OffSeasonGoalieFactory makeGoalie, uint32_t seed, int32_t day,
                                           CapSwitch capSwitch) {
    LeagueOffSeasonPlan plan;
    plan.clubs = clubs;
    plan.affiliations = affiliations;
    plan.makeSkater = std::move(makeSkater);
    plan.makeGoalie = std::move(makeGoalie);
    plan.seed = seed;
    plan.seasonIndex = franchise.seasonIndex;
    plan.year = SeasonYear(franchise);
    plan.day = day;
    plan.capSwitch = capSwitch;
    const int32_t year = plan.year;

    // The pool's keys are taken before DevelopWorld because the releases further down put players
    // there who have already had their birthday. One aged from 19 to 20 with his club would
    // otherwise turn 21. The list is sorted for the binary search in the birthday step.
    std::vector<uint64_t> unaged;
    ForEachEntry(franchise.freeAgentPool, [&](const auto& entry) { unaged.push_back(entry.player.key); });
    std::sort(unaged.begin(), unaged.end());
    DevelopWorld(franchise, plan);
    ProspectSigningResult signing;
    SignDraftedProspects(franchise, plan.affiliations, year, day, &signing);
    ReleaseAll(franchise, signing.releasedSkaters, signing.releasedGoalies, year, day);
    // The movers' releases are held back in the summary until the amateur rights are settled. The
    // rights step comes after the moves, so a player just moved to a junior or college club is
    // treated by his new club's rule.
    const MovementSummary moves = MoveLeagues(franchise, plan.affiliations, seed, day);
    // The walk over the world rosters does not serve the user's own roster, so it gets the same
    // step here, provided the franchise has a club.
    if (!franchise.playerTeam.empty())
        RepairAmateurDealsAt(franchise, franchise.playerTeam, franchise.roster, year);
    RightsForWorldAmateurs(franchise, year);
    ReleaseAll(franchise, moves.releasedSkaters, moves.releasedGoalies, year, day);

    HealForNewSeason(franchise);
    // A year older: the free agents who were in the pool before the clubs'
    // development, also those a club has signed since. Players released
    // since were aged with their clubs.
    auto birthday = [&](auto& entry) {
        if (!std::binary_search(unaged.begin(), unaged.end(), entry.player.key)) return;
        // The bound keeps the increment from overflowing a signed integer, which C++ leaves
        // undefined.
        if (entry.player.age < INT32_MAX) ++entry.player.age;
    };
    ForEachEntry(franchise.freeAgentPool, birthday);
    ForEachRoster(franchise, [&](const std::string&, FranchiseRoster& roster) { ForEachEntry(roster, birthday); });
    return plan;
}
