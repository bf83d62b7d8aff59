// The world's half of the first off-season half.
#include "franchise/development/leagueOffSeason.h"

#include <algorithm>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/rosterWalk.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

// The contract repair's amateur leagues: "JUNIOR" or "COLLEGE" anywhere in the code.
bool AmateurForContracts(const std::string& league) {
    return league.find("JUNIOR") != std::string::npos || league.find("COLLEGE") != std::string::npos;
}

template <class Entry>
void GiveRightsHold(Franchise& franchise, Entry& entry, const std::string& club, int32_t year) {
    Contract& contract = entry.contract;
    if (contract.salary <= 0 && contract.minorSalary <= 0) return;
    ArchiveContract(franchise, entry.player.key, club, contract);
    const int32_t length = std::max(1, 23 - entry.player.age);
    contract = Contract{};
    contract.id = -1;
    contract.type = static_cast<int32_t>(ContractType::RightsOnly);
    contract.years = length;
    contract.firstSeason = year;
    contract.lastSeason = year + length - 1;
}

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

uint32_t ClubSeedHash(const std::string& club) { return gen::Fnv1a32(club); }

void RightsForWorldAmateurs(Franchise& franchise, int32_t year) {
    ForEachWorldRoster(franchise, [&](const std::string& club, FranchiseRoster& roster) {
        if (!AmateurForContracts(LeagueForTeam(club))) return;
        ForEachEntry(roster, [&](auto& entry) { GiveRightsHold(franchise, entry, club, year); });
    });
}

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

    // WORLD-STEPS

    RightsForWorldAmateurs(franchise, year);

    // RELEASES

    HealForNewSeason(franchise);
    ForEachEntry(franchise.freeAgentPool, [](auto& entry) { ++entry.player.age; });
    return plan;
}
