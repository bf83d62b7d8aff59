// The roster repair's pool signers, the emergency-deal test and the shedding
// of emergency players no longer needed.
#include <algorithm>
#include <optional>
#include <type_traits>
#include <unordered_set>

#include "franchise/collegeEligibility.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/marketSalary.h"
#include "franchise/market/poolScanScope.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/market/signing.h"
#include "franchise/market/signingGate.h"
#include "franchise/proSeasonScope.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "league/leagueRules.h"

namespace {

bool AgeBandedLeague(const std::string& league) { return IsJuniorLeague(league) || IsCollegeLeague(league); }

// What the tests of a pool signing read, of a pool entry or of its row.
int OverallOf(const PoolScanRow& r) { return r.overall; }
bool HealthyOf(const PoolScanRow& r) { return r.healthy; }
template <class Entry>
bool HealthyOf(const Entry& e) { return IsHealthy(e.injury); }
bool DefenceOf(const PoolScanRow& r) { return r.defence; }
bool DefenceOf(const FranchisePlayer& p) { return IsDefenceman(p); }
int32_t AgeOf(const PoolScanRow& r) { return r.age; }
template <class Entry>
int32_t AgeOf(const Entry& e) { return e.player.age; }
bool HeldAbove(const PoolScanRow& r, int32_t market) { return r.heldSalary > market; }
template <class Entry>
bool HeldAbove(const Entry& e, int32_t market) { return HeldToContract(e.contract, market); }
int32_t ProGamesOf(const PoolScanRow& r) { return r.proGames; }
template <class Entry>
int32_t ProGamesOf(const Entry& e) { return ProfessionalGames(e); }

// A fact of the player that stays true once found: known from his row when
// an earlier signing of the run found it, else asked and, for a row, kept.
bool Known(const PoolScanRow& r, bool PoolScanRow::*fact) { return r.*fact; }
template <class Entry>
bool Known(const Entry&, bool PoolScanRow::*) {
    return false;
}
template <class Ask>
bool Learnt(PoolScanRow& r, bool PoolScanRow::*fact, Ask ask) {
    return r.*fact = ask();
}
template <class Entry, class Ask>
bool Learnt(const Entry&, bool PoolScanRow::*, Ask ask) {
    return ask();
}

SigningResult SignTo(Franchise& f, const FranchisePlayer& p, const std::string& club, int32_t year, int32_t day,
                     bool emergency, const MarketLookups& lookups) {
    return SignSkaterTo(f, p, club, year, day, Squad::Main, emergency, 0, 0, 0, lookups);
}
SigningResult SignTo(Franchise& f, const FranchiseGoalie& g, const std::string& club, int32_t year, int32_t day,
                     bool emergency, const MarketLookups& lookups) {
    return SignGoalieTo(f, g, club, year, day, Squad::Main, emergency, 0, 0, 0, lookups);
}

// The one algorithm of the four pool signers, over the pool list of the kind.
// `wantDefence` is empty for goalies; `capRoom` is empty for the emergency forms.
template <class Entry>
bool SignBestFromPool(Franchise& f, std::vector<Entry>& pool, const std::string& club, std::optional<bool> wantDefence,
                      bool emergency, int64_t capRoom, int32_t year, int32_t day) {
    const std::string league = LeagueForTeam(club);
    const LeagueFinances finances = LeagueFinancesFor(f, league);
    // Nobody asks less than the floor of the market: a club without room for
    // it signs nobody, and most days a club short of players and of cap room
    // asks again.
    if (!emergency && finances.capEnabled && finances.salaryScale > 0 &&
        capRoom < MarketSalary(0, finances.salaryScale))
        return false;
    const bool banded = AgeBandedLeague(league);
    const AgeBand band = AgeBandFor(league, IsCanadianCollege(club));
    const bool professional = LeagueIsProfessional(league);
    const bool amateur = IsJuniorLeague(league) || IsCollegeLeague(league);
    // Built once, for the questions asked of every pool player (or kept up to
    // date between signings while a scope keeps it).
    ProSeasonIndex ownProSeasons;
    const ProSeasonIndex& proSeasons = amateur ? UpToDateProSeasons(f, ownProSeasons) : ownProSeasons;
    const std::unordered_set<uint64_t> graduated =
        IsCollegeLeague(league) ? GraduatedKeys(f) : std::unordered_set<uint64_t>{};
    // Asked only of a player better than every one before him who passed the
    // rest, a few a call: a set of every drafted key would cost more than
    // the calls. No record before his first one names him, and the rights
    // index of the repairs finds that one without a walk.
    auto wasDrafted = [&](uint64_t key) {
        const std::vector<DraftRight>& rights = f.draftRights;
        return std::any_of(rights.begin() + static_cast<std::ptrdiff_t>(FirstRightAt(f, key)), rights.end(),
                           [&](const DraftRight& r) { return r.draftYear > 0 && r.playerKey == key; });
    };

    int best = -1;
    int bestOverall = 0;
    const bool college = IsCollegeLeague(league);
    // The pool player at `i`, of key `key`; the tests read `seen`, his entry or its row.
    auto consider = [&](size_t i, auto& seen, uint64_t key) {
        if (!HealthyOf(seen)) return;
        if constexpr (std::is_same_v<Entry, FranchisePlayer>) {
            if (DefenceOf(seen) != *wantDefence) return;
        }
        if (banded && !band.Fits(AgeOf(seen))) return;
        // Most of a large pool cannot beat the best found so far, so that test
        // comes before the look-ups; every test is a plain condition of the
        // player, so their order does not change the choice.
        const int overall = OverallOf(seen);
        if (best >= 0 && overall <= bestOverall) return;
        // The money, then the look-ups: a club short of room turns most of
        // the pool away on its asking salary alone.
        const int32_t market = MarketSalary(overall, finances.salaryScale);
        if (emergency ? market > EmergencySalaryLimit(finances.salaryScale)
                      : finances.capEnabled && market > capRoom)
            return;
        if (HeldAbove(seen, market)) return;
        // The amateur clubs meet the same graduates and former professionals
        // at the top of the pool at every signing: what was learnt of them
        // answers before any look-up, then the cheaper look-up goes first.
        if (college && Known(seen, &PoolScanRow::noCollegeYears)) return;
        if (amateur && Known(seen, &PoolScanRow::barredAsProfessional)) return;
        if (amateur && Learnt(seen, &PoolScanRow::barredAsProfessional, [&] {
                return ProBarsAmateurLeague(league, key, ProGamesOf(seen), proSeasons);
            }))
            return;
        if (college && Learnt(seen, &PoolScanRow::noCollegeYears,
                              [&] { return !CollegeYearsLeft(f, league, key, graduated); }))
            return;
        if (professional && wasDrafted(key)) return;
        if (!MayPassOverContestedRfa(f, key, club, year)) return;
        best = static_cast<int>(i);
        bestOverall = overall;
    };
    PoolScanRows* rows = PoolScanRowsFor(f, pool);
    if (rows != nullptr) {
        std::vector<PoolScanRow>& list = rows->rows;
        for (size_t i = 0; i < list.size(); ++i)
            if (!list[i].taken) consider(i, list[i], rows->keys[i]);
    } else {
        for (size_t i = 0; i < pool.size(); ++i) consider(i, pool[i], pool[i].player.key);
    }
    if (best < 0) return false;
    // An amateur club's gate asks for the games of his first pool entry,
    // which the keys of the rows find without a walk of the records; a
    // goalie's walk would read the skaters first.
    MarketLookups lookups;
    int32_t firstPoolGames = 0;
    if constexpr (std::is_same_v<Entry, FranchisePlayer>) {
        if (rows != nullptr && amateur) {
            const uint64_t key = rows->keys[static_cast<size_t>(best)];
            size_t first = 0;
            while (rows->keys[first] != key || rows->rows[first].taken) ++first;
            firstPoolGames = rows->rows[first].proGames;
            lookups.poolProGames = &firstPoolGames;
        }
    }
    const SigningResult result = SignTo(f, pool[static_cast<size_t>(best)], club, year, day, emergency, lookups);
    if (result.success) {
        if (rows != nullptr)
            TakeFromPool(pool, *rows, static_cast<size_t>(best));
        else
            pool.erase(pool.begin() + best);
    }
    return result.success;
}

bool IsForward(const FranchisePlayer& p) { return !IsDefenceman(p); }

}  // namespace

bool SignBestFreeAgentGoalie(Franchise& f, const std::string& club, int32_t year, int32_t day, int64_t capRoom) {
    return SignBestFromPool(f, f.freeAgentPool.mainGoalies, club, std::nullopt, false, capRoom, year, day);
}

bool SignBestFreeAgentSkater(Franchise& f, const std::string& club, bool defence, int32_t year, int32_t day,
                             int64_t capRoom) {
    return SignBestFromPool(f, f.freeAgentPool.mainSkaters, club, defence, false, capRoom, year, day);
}

bool SignEmergencyGoalie(Franchise& f, const std::string& club, int32_t year, int32_t day) {
    return SignBestFromPool(f, f.freeAgentPool.mainGoalies, club, std::nullopt, true, 0, year, day);
}

bool SignEmergencySkater(Franchise& f, const std::string& club, bool defence, int32_t year, int32_t day) {
    return SignBestFromPool(f, f.freeAgentPool.mainSkaters, club, defence, true, 0, year, day);
}

bool EmergencySigningAllowed(const Franchise& f, const std::string& club, uint64_t key, int32_t /*seasonYear*/,
                             std::string& reason, CapSwitch capSwitch) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) {
        reason = "That club is not in this league.";
        return false;
    }
    const std::string league = LeagueForTeam(club);
    const LeagueFinances finances = LeagueFinancesFor(f, league);
    if (capSwitch == CapSwitch::Off || !finances.capEnabled) {
        reason = "There is no salary cap in this league.";
        return false;
    }
    auto healthy = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& e) { return IsHealthy(e.injury); });
    };
    int overall = 0;
    const auto& poolSkaters = f.freeAgentPool.mainSkaters;
    const auto& poolGoalies = f.freeAgentPool.mainGoalies;
    const auto skater = std::find_if(poolSkaters.begin(), poolSkaters.end(),
                                     [&](const FranchisePlayer& p) { return p.player.key == key; });
    if (skater != poolSkaters.end()) {
        if (healthy(roster->mainSkaters) >= 18) {
            reason = "The club already dresses enough skaters.";
            return false;
        }
        overall = SkaterOverallOf(*skater);
    } else {
        const auto goalie = std::find_if(poolGoalies.begin(), poolGoalies.end(),
                                         [&](const FranchiseGoalie& g) { return g.player.key == key; });
        if (goalie == poolGoalies.end()) {
            reason = "They are no longer a free agent.";
            return false;
        }
        if (healthy(roster->mainGoalies) >= 2) {
            reason = "The club already dresses enough goaltenders.";
            return false;
        }
        overall = GoalieOverallOf(*goalie);
    }
    if (CapRoomFor(f, club, capSwitch) >= MinContractSalaryFor(league, finances)) {
        reason = "There is room for an ordinary contract.";
        return false;
    }
    if (MarketSalary(overall, finances.salaryScale) > EmergencySalaryLimit(finances.salaryScale)) {
        reason = "They are worth more than an emergency deal may pay.";
        return false;
    }
    return true;
}

void ReleaseSurplusEmergency(Franchise& f, FranchiseRoster& roster, const std::string& club, int32_t year,
                             int32_t day, CapSwitch capSwitch) {
    const std::string league = LeagueForTeam(club);
    const LeagueFinances finances = LeagueFinancesFor(f, league);
    const int32_t minimum = MinContractSalaryFor(league, finances);
    // The releases below take players off this club's own main list to the
    // pool, never off a farm list, so the club's buried pay holds for the call.
    ClubBuriedPay buried;
    // The room as last asked: only a release below changes it, so the groups
    // after one that released nobody ask no payroll walk again.
    std::optional<int64_t> room;
    // A group at or below its lineup size keeps its emergency players whenever
    // the repair would sign the same number back on emergency deals: when the
    // cap is tight, or when one of the group is hurt. Shedding them then only
    // turns the same places over every day.
    auto refilledOnEmergency = [&](int injured) {
        if (capSwitch != CapSwitch::On || !finances.capEnabled) return false;
        if (injured > 0) return true;
        if (!room) room = CapRoomFor(f, club, capSwitch, buried);
        return *room < minimum;
    };
    // One group: pick the weakest emergency player of the main list, count the
    // group's injured and healthy players over main and scratched, and release
    // while the rule allows.
    auto shed = [&](auto& main, const auto& scratched, auto inGroup, int lineup, auto release) {
        for (;;) {
            int emergencyCount = 0;
            int chosen = -1;
            int chosenOverall = 0;
            for (size_t i = 0; i < main.size(); ++i) {
                if (!inGroup(main[i]) || !IsEmergency(main[i].contract)) continue;
                ++emergencyCount;
                const int overall = OverallOf(main[i]);
                if (chosen < 0 || overall < chosenOverall) {
                    chosen = static_cast<int>(i);
                    chosenOverall = overall;
                }
            }
            if (chosen < 0) return;
            int injured = 0, healthy = 0;
            auto count = [&](const auto& list) {
                for (const auto& e : list)
                    if (inGroup(e)) ++(IsHealthy(e.injury) ? healthy : injured);
            };
            count(main);
            count(scratched);
            if (emergencyCount <= injured || (healthy <= lineup && refilledOnEmergency(injured))) return;
            auto player = std::move(main[static_cast<size_t>(chosen)]);
            main.erase(main.begin() + chosen);
            release(std::move(player));
            room.reset();
        }
    };
    auto releaseSkater = [&](FranchisePlayer p) { ReleaseSkaterToFreeAgency(f, std::move(p), year, club, day); };
    auto releaseGoalie = [&](FranchiseGoalie g) { ReleaseGoalieToFreeAgency(f, std::move(g), year, club, day); };
    shed(roster.mainSkaters, roster.scratchedSkaters, IsForward, 12, releaseSkater);
    shed(roster.mainSkaters, roster.scratchedSkaters, [](const FranchisePlayer& p) { return IsDefenceman(p); }, 6,
         releaseSkater);
    shed(roster.mainGoalies, roster.scratchedGoalies, [](const FranchiseGoalie&) { return true; }, 2, releaseGoalie);
}
