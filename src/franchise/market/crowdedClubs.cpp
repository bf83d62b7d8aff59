// Over-cap loans to Europe and the roster-crowd trades.
#include "franchise/market/crowdedClubs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "franchise/development/loans.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "franchise/market/clubKeysScope.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/releases.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/market/tradeLookup.h"
#include "franchise/market/tradeValuation.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"

namespace {

constexpr int kMaxLoansPerClub = 3;
constexpr int kMaxCrowdPasses = 32;
constexpr size_t kMaxSweeteners = 3;

bool TopLeagueClub(const std::string& league) { return LeagueIsTop(league); }

const Season* SeasonOfLeague(const Franchise& franchise, const std::string& league) {
    if (franchise.league == league) return &franchise.season;
    const auto it = franchise.worldSeasons.find(league);
    return it == franchise.worldSeasons.end() ? nullptr : &it->second;
}

bool PlayedThrough(const Franchise& franchise, const std::string& league) {
    const Season* season = SeasonOfLeague(franchise, league);
    return season != nullptr && season->nextGame >= static_cast<int32_t>(season->schedule.size());
}

int HealthyGoalies(const FranchiseRoster& roster) {
    int n = 0;
    for (const auto& g : roster.mainGoalies) n += IsHealthy(g.injury) ? 1 : 0;
    for (const auto& g : roster.scratchedGoalies) n += IsHealthy(g.injury) ? 1 : 0;
    return n;
}

bool OnGoalieLists(const FranchiseRoster& roster, uint64_t key) {
    for (const auto* list : {&roster.mainGoalies, &roster.scratchedGoalies})
        for (const auto& g : *list)
            if (g.player.key == key) return true;
    return false;
}

bool OnLoan(const Franchise& franchise, uint64_t key) {
    return std::any_of(franchise.loans.begin(), franchise.loans.end(),
                       [&](const Loan& l) { return l.playerKey == key; });
}

// The keys that some roster's first entry of them holds injured, ascending:
// what InjuredOnRoster says of each key on each roster, from one walk of the
// world rather than one per player asked about.
std::vector<uint64_t> InjuredAnywhereKeys(const Franchise& franchise) {
    std::vector<uint64_t> injured;
    std::vector<uint64_t> earlier;  // the roster's keys met so far
    ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& r) {
        earlier.clear();
        ForEachEntry(r, [&](const auto& entry) {
            const uint64_t key = entry.player.key;
            if (entry.injury.daysLeft > 0 && std::find(earlier.begin(), earlier.end(), key) == earlier.end())
                injured.push_back(key);
            earlier.push_back(key);
        });
    });
    std::sort(injured.begin(), injured.end());
    injured.erase(std::unique(injured.begin(), injured.end()), injured.end());
    return injured;
}

struct Surplus {
    uint64_t key = 0;
    int64_t salary = 0;
};

// `injured` is InjuredAnywhereKeys of the world as it stands.
Surplus SurplusOf(const Franchise& franchise, const FranchiseRoster& roster, const std::vector<uint64_t>& injured) {
    Surplus best;
    int bestOverall = 0;
    auto consider = [&](uint64_t key, int overall, int64_t salary) {
        if (best.key == 0 || overall < bestOverall || (overall == bestOverall && key < best.key)) {
            best = {key, salary};
            bestOverall = overall;
        }
    };
    auto free = [&](uint64_t key, const Injury& injury, const Contract& contract) {
        return IsHealthy(injury) && !IsEmergency(contract) && !OnLoan(franchise, key) &&
               !std::binary_search(injured.begin(), injured.end(), key);
    };
    if (roster.mainGoalies.size() + roster.scratchedGoalies.size() > 3) {
        for (const FranchiseGoalie& g : roster.scratchedGoalies)
            if (free(g.player.key, g.injury, g.contract)) consider(g.player.key, GoalieOverallOf(g), g.contract.salary);
        if (best.key != 0) return best;
    }
    int forwards = 0, defence = 0;
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
        for (const FranchisePlayer& p : *list)
            if (IsHealthy(p.injury)) (IsDefenceman(p) ? defence : forwards) += 1;
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
        for (const FranchisePlayer& p : *list) {
            if (p.player.archetype == Archetype::Enforcer || !free(p.player.key, p.injury, p.contract)) continue;
            // The group must keep 13 forwards or 7 defencemen: one more than it dresses.
            if (IsDefenceman(p) ? defence < 7 : forwards < 13) continue;
            consider(p.player.key, SkaterOverallOf(p), p.contract.salary);
        }
    return best;
}

struct Partner {
    std::string club;
    int seats = 0;
    int64_t room = 0;
};

std::vector<Partner> PartnersFor(const Franchise& franchise, const std::vector<std::string>& eligible,
                                 const std::string& club, int64_t salary, CapSwitch capSwitch) {
    const std::string league = LeagueForTeam(club);
    std::vector<Partner> partners;
    // Nothing moves while the partners are weighed: one walk of the farm
    // clubs answers every partner's buried pay.
    const BuriedMinors buried(franchise);
    for (const std::string& id : eligible) {
        if (id == club || LeagueForTeam(id) != league) continue;
        const FranchiseRoster* roster = WorldRosterFor(franchise, id);
        if (roster == nullptr) continue;
        const int seats = OpenSeats(*roster);
        const int64_t room = CapRoomFor(franchise, id, capSwitch, buried);
        if (seats <= 0 || (room != kUnlimitedCapRoom && room < salary)) continue;
        partners.push_back({id, seats, room});
    }
    std::stable_sort(partners.begin(), partners.end(), [](const Partner& a, const Partner& b) {
        if (a.seats != b.seats) return a.seats > b.seats;
        if (a.room != b.room) return a.room > b.room;
        return a.club < b.club;
    });
    return partners;
}

bool TradeAway(Franchise& franchise, const std::vector<std::string>& eligible, const std::string& club,
               const Surplus& surplus, uint32_t seed, int32_t day, int32_t seasonYear, CapSwitch capSwitch) {
    const std::vector<TradeAsset> sweeteners = SweetenerPicks(franchise, club, seasonYear);
    for (const Partner& partner : PartnersFor(franchise, eligible, club, surplus.salary, capSwitch)) {
        const std::vector<TradeAsset> back = SweetenerPicks(franchise, partner.club, seasonYear);
        if (back.empty()) continue;
        TradeProposal proposal;
        proposal.firstClub = club;
        proposal.secondClub = partner.club;
        proposal.firstGives.push_back(TradeAsset{0, surplus.key, {}, 0, 0});
        proposal.secondGives.push_back(back.front());
        proposal.seasonYear = seasonYear;
        proposal.day = day;
        const EvalContext ctx = EvalContextFor(franchise, partner.club, seed);
        for (size_t added = 0;; ++added) {
            const TradeAppraisal verdict =
                AppraiseTrade(franchise, proposal, ctx.personality, ctx.needs, seasonYear, capSwitch);
            if (verdict.verdict != 0) {
                if (ExecuteTrade(franchise, proposal, true, capSwitch).ok) return true;
                break;
            }
            if (added == kMaxSweeteners || added == sweeteners.size()) break;
            proposal.firstGives.push_back(sweeteners[added]);
        }
    }
    return false;
}

}  // namespace

int LoanOverCapContractsToEurope(Franchise& franchise, int32_t seasonYear, int32_t day, bool europeanSeasonCheck,
                                 CapSwitch capSwitch) {
    std::vector<std::string> clubs;
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster&) {
        if (TopLeagueClub(LeagueForTeam(club))) clubs.push_back(club);
    });
    int loans = 0;
    // One walk of the farm clubs answers every club's buried pay. Most days
    // nobody is lent and a plain walk does; once a loan is made the walk
    // that follows keeps track of every farm player, so that each later
    // loan brings it up to date for the one player it moves.
    std::optional<BuriedMinors> buried;
    bool track = false;
    // The shedding test finds every contract of a club: one index of the
    // world answers those look-ups, brought up to date for the one player
    // each loan moves.
    std::optional<RosterIndex> where;
    // Loans move players, never clubs: the borrowers' lists hold throughout.
    LeagueClubLists borrowers;
    TradeLookups lookups;
    for (const std::string& club : clubs) {
        const std::string league = LeagueForTeam(club);
        const bool womenTop = LeagueOf(league).Is(LeagueKind::Top, true);
        if (europeanSeasonCheck && PlayedThrough(franchise, std::string(LeagueCodeOf(LeagueKind::Euro, womenTop))))
            continue;
        for (int made = 0; made < kMaxLoansPerClub; ++made) {
            const FranchiseRoster* roster = WorldRosterFor(franchise, club);
            if (roster == nullptr || !CapEnabledForClub(franchise, club, capSwitch)) break;
            if (!buried) {
                buried.emplace();
                if (track)
                    buried->Track(franchise);
                else
                    buried->Build(franchise);
            }
            lookups.buried = &*buried;
            if (CapCeilingFor(franchise, club) - CapPayrollWithRoster(franchise, club, *roster, *buried) >= 0) break;
            // Most days no club is over the cap: the index waits for one that is.
            if (!where) where.emplace(franchise);
            lookups.roster = &*where;
            const int64_t capRoom = CapRoomFor(franchise, club, capSwitch, *buried);
            const int64_t overage = capRoom < 0 ? -capRoom : 0;
            const uint64_t key = WorstContractToShed(franchise, club, overage, seasonYear, lookups);
            if (key == 0) break;
            if (OnGoalieLists(*roster, key) && HealthyGoalies(*roster) <= 2) break;
            if (!LoanCrowdSurplusToEuro(franchise, club, key, seasonYear, day, capSwitch, &borrowers)) break;
            ++loans;
            if (buried->Tracking() && !franchise.loans.empty() && franchise.loans.back().playerKey == key) {
                buried->Moved(franchise, key, club, franchise.loans.back().borrower);
            } else {
                buried.reset();
                track = true;
            }
            where->Relocate(franchise, key);
        }
    }
    return loans;
}

int RunRosterCrowdTrades(Franchise& franchise, const AffiliationMap& affiliations, uint32_t seed, int32_t day,
                         int32_t seasonYear, bool repeat, CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    const std::vector<std::string> clubs = EligibleCpuClubs(franchise);
    const int passes = repeat ? kMaxCrowdPasses : 1;
    int moves = 0;
    for (int pass = 0; pass < passes; ++pass) {
        int made = 0;
        for (const std::string& club : clubs) {
            const std::string league = LeagueForTeam(club);
            if (!TopLeagueClub(league) || club == franchise.playerTeam) continue;
            const FranchiseRoster* roster = WorldRosterFor(franchise, club);
            if (roster == nullptr || OrganisationCount(*roster) <= OrgRosterCapFor(league)) continue;
            const Surplus surplus = SurplusOf(franchise, *roster, InjuredAnywhereKeys(franchise));
            if (surplus.key == 0) continue;
            if (TradeAway(franchise, clubs, club, surplus, seed, day, seasonYear, capSwitch) ||
                LoanCrowdSurplusToEuro(franchise, club, surplus.key, seasonYear, day, capSwitch) ||
                ReleaseCrowdSurplus(franchise, club, surplus.key, seasonYear, day))
                ++made;
        }
        moves += made;
        if (made == 0) break;
    }
    if (moves > 0) {
        // The repair's pool signings are its only way from the pool to a club.
        ClubKeysScope clubKeys(franchise);
        NormalizeAllRosters(franchise, affiliations, day, nullptr, capSwitch, memo);
    }
    return moves;
}
