// The upgrade steps of older franchise saves, in the order a load runs them.
#include "franchise/save/saveUpgrades.h"

#include <algorithm>

#include "franchise/countMath.h"
#include "franchise/franchise.h"
#include "franchise/franchiseRepairs.h"
#include "franchise/futurePicks.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "franchise/worldSeeding.h"
#include "league/leagueRules.h"

namespace {

bool AmateurLeague(const std::string& league) { return LeagueIsAmateur(league); }

// Values outside the 32-bit range stop at its ends instead of wrapping, so the callers compute in
// 64 bits and narrow here.
int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }


// The world clubs by id, then the user's club under its league.
template <class Fn>
void WorldThenUser(Franchise& f, Fn&& step) {
    // The user's club comes last and is passed with its own roster, f.roster. The free agent pool
    // is not visited, so a step that must reach it needs a call of its own.
    ForEachWorldRoster(f, [&](const std::string& club, FranchiseRoster& roster) {
        step(club, roster, LeagueForTeam(club));
    });
    step(f.playerTeam, f.roster, LeagueForTeam(f.playerTeam));
}

}  // namespace

bool NewlyScaledInV19(const std::string& league) {
    const LeagueRow& row = LeagueOf(league);
    // A farm league of tier 0 does not count as newly scaled.
    return (row.Farm() && row.tier > 0) || row.Euro();
}

void UpgradeRightHandedDefence(FranchiseRoster& roster) {
    for (Squad squad : kSquadOrder)
        for (FranchisePlayer& p : SkatersOf(roster, squad))
            if (p.player.hand == 'R' && p.player.role == LineupRole::LeftDefence)
                p.player.role = LineupRole::RightDefence;
}

// Running this twice would scale the salaries twice, so only the version check in LoadSteps may
// decide when it runs. At a scale of 40 a salary of 2000 becomes 800, while 15 would become 6 and
// is raised to 10.
void UpgradeFarmSalaryScale(FranchiseRoster& roster, const std::string& league) {
    if (!NewlyScaledInV19(league)) return;
    const int64_t scale = DefaultLeagueFinances(league).salaryScale;
    ForEachEntry(roster, [&](auto& entry) {
        Contract& c = entry.contract;
        if (c.salary > 0) c.salary = Clamp32(std::max<int64_t>(10, c.salary * scale / 100));
    });
}

void UpgradeAmateurContractsToRights(FranchiseRoster& roster, const std::string& league, int32_t year) {
    if (!AmateurLeague(league)) return;
    const int64_t scale = DefaultLeagueFinances(league).salaryScale;
    ForEachEntry(roster, [&](auto& entry) {
        Contract& c = entry.contract;
        const int32_t age = entry.player.age;
        if (IsRightsOnly(c) || age >= 23) return;
        // The floor of 750 holds up to an overall of 60, where 60 x 4 + 510 is exactly 750. An
        // overall of 70 gives 790.
        const int64_t rate = std::max<int64_t>(750, int64_t{OverallOf(entry)} * 4 + 510);
        if (c.salary > rate * scale / 100) return;
        // The whole contract is reset first, so no term of the old one survives beside the fields
        // set below.
        c = Contract{};
        c.id = -1;
        c.years = Clamp32(23 - int64_t{age});
        c.type = static_cast<int32_t>(ContractType::RightsOnly);
        c.firstSeason = year;
        // The last season is the one played at age 22. At age 18 in 2025 the hold has 5 years,
        // from 2025 to 2029.
        c.lastSeason = Clamp32(int64_t{year} + 22 - age);
    });
}

void UpgradeCapPayrollSqueeze(const Franchise& f, FranchiseRoster& roster, const std::string& club,
                              const std::string& league) {
    const LeagueFinances rules = DefaultLeagueFinances(league);
    if (!rules.capEnabled) return;
    const int64_t payroll = CapPayrollWithRoster(f, club, roster);
    // A payroll of 0 or less leaves here, which also keeps the division below from dividing by
    // zero.
    if (payroll <= 0 || payroll <= rules.capCeiling) return;
    // This is a whole percentage, rounded down. With a ceiling of 80000 and a payroll of 100000
    // the factor is 64, which brings the payroll to about 64000. The floor below can also raise a
    // salary that was already under it.
    const int64_t factor = rules.capCeiling * 80 / payroll;
    const int64_t floor = LeagueIsTop(league) ? 700 : 10;
    ForEachEntry(roster, [&](auto& entry) {
        Contract& c = entry.contract;
        if (c.salary > 0) c.salary = Clamp32(std::max<int64_t>(floor, c.salary * factor / 100));
    });
}

void FilterUndraftedRights(Franchise& f) {
    std::vector<DraftRight> kept;
    kept.reserve(f.draftRights.size());
    for (DraftRight& r : f.draftRights) {
        const std::string league = LeagueForTeam(r.holder);
        // Only a right with a draft year of 0 or less, held by a club of a known league that is
        // not professional, is dropped. The rest keep their order.
        if (league.empty() || LeagueIsProfessional(league) || r.draftYear > 0)
            kept.push_back(std::move(r));
    }
    f.draftRights = std::move(kept);
}

void UpgradeRightsOnlyToArrival(FranchiseRoster& roster, const std::string& league, Franchise& f, int32_t year) {
    if (league.empty() || AmateurLeague(league)) return;
    const int32_t scale = DefaultLeagueFinances(league).salaryScale;
    ForEachEntry(roster, [&](auto& entry) {
        if (!IsRightsOnly(entry.contract)) return;
        AssignArrivalContract(f, entry.contract, entry.preference, entry.player.key, entry.player.age,
                              OverallOf(entry), league, scale, year);
    });
}

void LoadSteps(Franchise& f, int32_t version) {
    // A save may hold any two ints here: their sum stops at the int range.
    int32_t year = f.startYear;
    // The current year is the start year plus the seasons played, and the steps below date their
    // contracts and picks from it.
    AddToCount(year, f.seasonIndex);

    if (version <= 14) SeedInitialContracts(f);
    // Picks of drafts already held go first, so that a save holding only
    // those is given its own picks now rather than on the next load.
    DropPicksOfHeldDrafts(f);
    if (f.futurePicks.empty() && !f.league.empty()) SeedFuturePicks(f, year, 4);
    if (version <= 16) {
        UpgradeRightHandedDefence(f.roster);
        ForEachWorldRoster(f, [](const std::string&, FranchiseRoster& roster) { UpgradeRightHandedDefence(roster); });
        // The pool belongs to no club, so neither the user's roster nor the world walk covers it.
        UpgradeRightHandedDefence(f.freeAgentPool);
    }
    if (version <= 18) {
        WorldThenUser(f, [](const std::string&, FranchiseRoster& roster, const std::string& league) {
            UpgradeFarmSalaryScale(roster, league);
        });
        // The scaling above reads the built-in finances, not these stored entries, so erasing them
        // does not affect its result.
        for (const char* code : {"FARM_LEAGUE_TIER_1", "FARM_LEAGUE_TIER_2", "FARM_LEAGUE_TIER_3",
                                 "FARM_LEAGUE_TIER_4", "EURO", "WOMEN_EURO", "TOP_LEAGUE", "WOMEN_TOP_LEAGUE"})
            f.leagueFinances.erase(code);
    }
    if (version <= 19) {
        // Amateur contracts are turned into rights in every club before any payroll is measured. A
        // file of version 18 or older has also had its farm salaries scaled by now, so the squeeze
        // works on the new amounts.
        WorldThenUser(f, [&](const std::string&, FranchiseRoster& roster, const std::string& league) {
            UpgradeAmateurContractsToRights(roster, league, year);
        });
        RightsIndexScope rights(f);
        WorldThenUser(f, [&](const std::string& club, FranchiseRoster& roster, const std::string& league) {
            if (NewlyScaledInV19(league)) UpgradeCapPayrollSqueeze(f, roster, club, league);
        });
    }
    if (version <= 20) {
        FilterUndraftedRights(f);
        WorldThenUser(f, [&](const std::string&, FranchiseRoster& roster, const std::string& league) {
            // Amateur leagues are skipped by this step, so the rights-only holds made for their
            // clubs just above stay in place.
            UpgradeRightsOnlyToArrival(roster, league, f, year);
        });
    }
    RepairLoadedFranchise(f);
}
