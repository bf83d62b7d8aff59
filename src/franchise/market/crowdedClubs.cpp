// Over-cap loans to Europe and the roster-crowd trades.
#include "franchise/market/crowdedClubs.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "franchise/development/loans.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "franchise/market/clubKeysScope.h"
#include "franchise/market/crowdLookups.h"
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

struct Surplus {
    uint64_t key = 0;
    int64_t salary = 0;
};

// A player traded today is no surplus: he stays where the trade put him.
Surplus SurplusOf(const FranchiseRoster& roster, CrowdLookups& world, const std::set<uint64_t>& tradedToday) {
    Surplus best;
    int bestOverall = 0;
    auto consider = [&](uint64_t key, int overall, int64_t salary) {
        if (best.key == 0 || overall < bestOverall || (overall == bestOverall && key < best.key)) {
            best = {key, salary};
            bestOverall = overall;
        }
    };
    auto free = [&](uint64_t key, const Injury& injury, const Contract& contract) {
        if (!IsHealthy(injury) || IsEmergency(contract) || world.OnLoan(key) || tradedToday.count(key) != 0)
            return false;
        const std::vector<uint64_t>& injured = world.Injured();
        return !std::binary_search(injured.begin(), injured.end(), key);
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
                                 const std::string& club, int64_t salary, CapSwitch capSwitch, CrowdLookups& world) {
    const std::string league = LeagueForTeam(club);
    std::vector<Partner> partners;
    for (const std::string& id : eligible) {
        if (id == club || LeagueForTeam(id) != league) continue;
        const FranchiseRoster* roster = WorldRosterFor(franchise, id);
        if (roster == nullptr) continue;
        const int seats = OpenSeats(*roster);
        // A club without a seat is out whatever its room: the farm clubs'
        // walk waits for a league with one.
        if (seats <= 0) continue;
        const int64_t room = CapRoomFor(franchise, id, capSwitch, world.Buried());
        if (room != kUnlimitedCapRoom && room < salary) continue;
        partners.push_back({id, seats, room});
    }
    std::stable_sort(partners.begin(), partners.end(), [](const Partner& a, const Partner& b) {
        if (a.seats != b.seats) return a.seats > b.seats;
        if (a.room != b.room) return a.room > b.room;
        return a.club < b.club;
    });
    return partners;
}

// The club that took him, "" when nobody did.
std::string TradeAway(Franchise& franchise, const std::vector<std::string>& eligible, const std::string& club,
                      const Surplus& surplus, uint32_t seed, int32_t day, int32_t seasonYear, CapSwitch capSwitch,
                      CrowdLookups& world) {
    const std::vector<TradeAsset> sweeteners = SweetenerPicks(franchise, club, seasonYear);
    for (const Partner& partner : PartnersFor(franchise, eligible, club, surplus.salary, capSwitch, world)) {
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
                if (ExecuteTrade(franchise, proposal, true, capSwitch).ok) return partner.club;
                break;
            }
            if (added == kMaxSweeteners || added == sweeteners.size()) break;
            proposal.firstGives.push_back(sweeteners[added]);
        }
    }
    return {};
}

}  // namespace

int LoanOverCapContractsToEurope(Franchise& franchise, int32_t seasonYear, int32_t day, bool europeanSeasonCheck,
                                 CapSwitch capSwitch, std::optional<BuriedMinors>* walked) {
    std::vector<std::string> clubs;
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster&) {
        if (TopLeagueClub(LeagueForTeam(club))) clubs.push_back(club);
    });
    int loans = 0;
    // One walk of the farm clubs answers every club's buried pay. Most days
    // nobody is lent and a plain walk does; once a loan is made the walk
    // that follows keeps track of every farm player, so that each later
    // loan brings it up to date for the one player it moves. A walk the
    // caller keeps is tracked from the start: the cap passes' trades, which
    // follow on a day nobody is lent, bring it up to date in the same way.
    std::optional<BuriedMinors> buried;
    bool track = walked != nullptr;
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
    // A refused loan changes nothing: without one the walk is the world's.
    if (walked != nullptr && loans == 0) *walked = std::move(buried);
    return loans;
}

int RunRosterCrowdTrades(Franchise& franchise, const AffiliationMap& affiliations, uint32_t seed, int32_t day,
                         int32_t seasonYear, bool repeat, CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    const std::vector<std::string> clubs = EligibleCpuClubs(franchise);
    const int passes = repeat ? kMaxCrowdPasses : 1;
    int moves = 0;
    // Every move below is one of the three the look-ups are told of; a
    // refused one leaves the world as it was.
    CrowdLookups world(franchise);
    std::set<uint64_t> tradedToday = PlayersTradedOn(franchise, seasonYear, day);
    for (int pass = 0; pass < passes; ++pass) {
        int made = 0;
        for (const std::string& club : clubs) {
            const std::string league = LeagueForTeam(club);
            if (!TopLeagueClub(league) || club == franchise.playerTeam) continue;
            const FranchiseRoster* roster = WorldRosterFor(franchise, club);
            if (roster == nullptr || OrganisationCount(*roster) <= OrgRosterCapFor(league)) continue;
            const Surplus surplus = SurplusOf(*roster, world, tradedToday);
            if (surplus.key == 0) continue;
            std::string to = TradeAway(franchise, clubs, club, surplus, seed, day, seasonYear, capSwitch, world);
            if (!to.empty()) tradedToday.insert(surplus.key);
            if (to.empty() && LoanCrowdSurplusToEuro(franchise, club, surplus.key, seasonYear, day, capSwitch,
                                                     &world.Borrowers()))
                to = franchise.loans.back().borrower;
            if (!to.empty() || ReleaseCrowdSurplus(franchise, club, surplus.key, seasonYear, day)) {
                world.Moved(surplus.key, club, to);
                ++made;
            }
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
