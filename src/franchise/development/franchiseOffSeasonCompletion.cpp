// The franchise's second off-season half.
#include "franchise/development/franchiseOffSeasonCompletion.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "franchise/development/chainPulls.h"
#include "franchise/development/clubFinances.h"
#include "franchise/development/leagueOffSeasonCompletion.h"
#include "franchise/development/offSeasonProgress.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/development/userClubDressing.h"
#include "franchise/departedRecords.h"
#include "franchise/franchise.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/clubKeysScope.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/crowdedClubs.h"
#include "franchise/market/pendingOffers.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/playerLocation.h"
#include "franchise/proSeasonScope.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/teamRatings.h"
#include "league/leagueRules.h"

namespace {

using season::OffSeasonStage;
using season::ReportOffSeason;

std::string LeagueOfUser(const Franchise& franchise) {
    const std::string league = LeagueForTeam(franchise.playerTeam);
    return league.empty() ? franchise.league : league;
}

int DefencemenOf(const std::vector<FranchisePlayer>& skaters) {
    return static_cast<int>(std::count_if(skaters.begin(), skaters.end(), IsDefenceman));
}

// Pulls from the user's chain until the main squad holds 18 skaters and 2
// goalies or the chain has nobody; the names moved up are noted.
void FillUserMainSquad(Franchise& franchise, const LeagueOffSeasonPlan& plan, OffSeasonResult& result) {
    FranchiseRoster& roster = franchise.roster;
    const std::string& club = franchise.playerTeam;
    const std::string league = LeagueOfUser(franchise);
    const size_t logged = franchise.transactions.size();
    while (roster.mainSkaters.size() <= 17) {
        const size_t before = roster.mainSkaters.size();
        const bool defence = DefencemenOf(roster.mainSkaters) < 6;
        if (!PullSkaterFromChain(franchise, roster, plan.affiliations, club, league, defence, false, plan.year,
                                 plan.day, false))
            break;
        if (roster.mainSkaters.size() > before) result.promoted.push_back(roster.mainSkaters.back().player.name);
    }
    while (roster.mainGoalies.size() <= 1) {
        const size_t before = roster.mainGoalies.size();
        if (!PullGoalieFromChain(franchise, roster, plan.affiliations, club, league, plan.year, plan.day, false))
            break;
        if (roster.mainGoalies.size() > before) result.promoted.push_back(roster.mainGoalies.back().player.name);
    }
    // The moves made in the user's name say why.
    for (size_t i = logged; i < franchise.transactions.size(); ++i) {
        Transaction& t = franchise.transactions[i];
        if (t.toClub == club && (t.type == TransactionType::CallUp || t.type == TransactionType::Loan))
            t.notes = "To fill an open place on the main squad for the new season";
    }
    result.openSkaterPlaces = std::max(0, kFullMainSkaters - static_cast<int>(roster.mainSkaters.size()));
    result.openGoaliePlaces = std::max(0, kFullMainGoalies - static_cast<int>(roster.mainGoalies.size()));
}

// A dressed main squad needs a goalie, 12 healthy forwards, 6 healthy
// defencemen and 2 healthy goalies.
bool MainSquadLacks(const FranchiseRoster& roster) {
    if (roster.mainGoalies.empty()) return true;
    int forwards = 0;
    int defence = 0;
    for (const FranchisePlayer& p : roster.mainSkaters) {
        if (!IsHealthy(p.injury)) continue;
        (IsDefenceman(p) ? defence : forwards) += 1;
    }
    const auto goalies = std::count_if(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                                       [](const FranchiseGoalie& g) { return IsHealthy(g.injury); });
    return forwards < 12 || defence < 6 || goalies < 2;
}

// The payroll is summed only where a cap applies: most of the world's clubs play without one.
template <class Payroll>
bool OverCeiling(const LeagueFinances& money, Payroll&& payroll) {
    return money.capEnabled && money.capCeiling - payroll() < 0;
}

// Clubs the cap passes try to help: short of a dressed line-up, or over the
// cap. With the cap on, the tracked walk of the buried pay it asks is left
// in `buried` for the pass's trades.
int NeedyClubs(Franchise& franchise, CapSwitch capSwitch, std::optional<BuriedMinors>& buried) {
    int needy = OpenSeats(franchise.roster) > 0 ? 1 : 0;
    ForEachWorldRoster(franchise, [&](const std::string&, const FranchiseRoster& roster) {
        if (MainSquadLacks(roster)) ++needy;
    });
    if (capSwitch != CapSwitch::On) return needy;
    // Tracked, the walk also keeps each farm club's top-owned pay, which
    // every farm club's payroll would otherwise sum anew.
    buried.emplace().Track(franchise);
    const std::string& user = franchise.playerTeam;
    if (OverCeiling(LeagueFinancesFor(franchise, LeagueOfUser(franchise)),
                    [&] { return CapPayrollWithRoster(franchise, user, franchise.roster, *buried); }))
        ++needy;
    std::vector<std::string> clubs;
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster&) { clubs.push_back(club); });
    for (const std::string& club : clubs) {
        const std::string league = LeagueForTeam(club);
        // The money rules a club is judged by are kept from here on (a club
        // the built-in table lacks has no league to keep them under).
        if (!league.empty() && franchise.leagueFinances.find(league) == franchise.leagueFinances.end())
            franchise.leagueFinances[league] = DefaultLeagueFinances(league);
        const FranchiseRoster& roster = club == user ? franchise.roster : franchise.clubRosters.at(club);
        if (OverCeiling(LeagueFinancesFor(franchise, league),
                        [&] { return CapPayrollWithRoster(franchise, club, roster, *buried); }))
            ++needy;
    }
    return needy;
}

void CapTradePasses(Franchise& franchise, const LeagueOffSeasonPlan& plan, CompletedOffSeason& completed) {
    const uint32_t s0 = plan.seed;
    int pass = 0;
    while (true) {
        ReportOffSeason(OffSeasonStage::CapTrading, pass, 6);
        // A goalie minted to fill a net must not take the name his club's
        // template gives its starter: the names in use are kept out.
        NormalizeAllRostersNamingOnDemand(franchise, plan.affiliations, plan.day, plan.capSwitch);
        std::optional<BuriedMinors> buried;
        const int needy = NeedyClubs(franchise, plan.capSwitch, buried);
        int trades = 0;
        int attempt = 0;
        // The pass's attempts run back to back, from the world as the count found it.
        CpuTradeRound round = buried ? CpuTradeRound(std::move(*buried)) : CpuTradeRound();
        do {
            const uint32_t seed =
                ((static_cast<uint32_t>(pass) * 977u + static_cast<uint32_t>(attempt)) * 2654435761u) ^ s0;
            const bool traded = RunCpuTrades(franchise, plan.affiliations, seed, plan.day, plan.year, true, attempt,
                                             plan.capSwitch, &round);
            if (traded) ++trades;
            attempt += traded ? 1 : 6;
            ReportOffSeason(OffSeasonStage::CapTrading, pass, 6);
        } while (attempt <= needy);
        completed.capTrades += trades;
        ++pass;
        if (trades == 0 || pass >= 6) break;
    }
    completed.capTradePasses = pass;
}

void ClosingCounts(const Franchise& franchise, CapSwitch capSwitch, CompletedOffSeason& completed) {
    const BuriedMinors buried(franchise);
    const std::string& user = franchise.playerTeam;
    completed.clubsWithOpenPlaces = OpenSeats(franchise.roster) > 0 ? 1 : 0;
    completed.clubsOverCap = CapRoomFor(franchise, user, capSwitch, buried) < 0 ? 1 : 0;
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
        if (OpenSeats(roster) > 0) ++completed.clubsWithOpenPlaces;
        if (capSwitch == CapSwitch::On &&
            OverCeiling(LeagueFinancesFor(franchise, LeagueForTeam(club)),
                        [&] { return CapPayrollWithRoster(franchise, club, roster, buried); }))
            ++completed.clubsOverCap;
    });
}

// Files where each junior who left the user's club went: those at another
// club by the move that took them there, grouped by reason; the rest as aged out.
void FileJuniorLeavers(Franchise& franchise, const PreparedOffSeason& prepared) {
    std::vector<std::pair<AlumniReason, const Graduate*>> placed;
    std::vector<const Graduate*> unplaced;
    for (const Graduate& leaver : prepared.juniorLeavers) {
        std::string club;
        if (LocateByKeyAndName(franchise, leaver.key, leaver.name, club) && !club.empty()) {
            if (club == franchise.playerTeam) continue;
            placed.emplace_back(
                ReasonForDeparture(franchise, prepared.logMarkBeforeLeague, leaver.key, leaver.name, club), &leaver);
        } else {
            unplaced.push_back(&leaver);
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [reason, g] : placed) FileAlumnus(franchise, prepared.year, g->key, g->name, g->position, g->age, reason);
    for (const Graduate* g : unplaced)
        FileAlumnus(franchise, prepared.year, g->key, g->name, g->position, g->age, AlumniReason::AgedOut);
}

// Players released in the season: one back at the user's club loses his
// record, one found elsewhere gets the reason of the move that took him there.
void SettleReleasedPlayers(Franchise& franchise, const PreparedOffSeason& prepared) {
    auto& alumni = franchise.alumni;
    for (size_t i = alumni.size(); i-- > 0;) {
        const AlumniRecord record = alumni[i];
        if (record.season != prepared.year || record.reason != AlumniReason::MovedOn) continue;
        std::string club;
        if (!LocateByKeyAndName(franchise, record.key, record.name, club) || club.empty()) continue;
        if (club == franchise.playerTeam) {
            alumni.erase(alumni.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        alumni[i].reason =
            ReasonForDeparture(franchise, prepared.logMarkBeforeDevelopment, record.key, record.name, club);
    }
}

}  // namespace

AlumniReason AlumniReasonForMove(TransactionType type) {
    switch (type) {
        case TransactionType::Signing:
        case TransactionType::FreeAgent: return AlumniReason::SignedAway;
        case TransactionType::Trade: return AlumniReason::Traded;
        default: return AlumniReason::OtherMove;
    }
}

AlumniReason ReasonForDeparture(const Franchise& franchise, uint64_t mark, uint64_t key, const std::string& name,
                                const std::string& club) {
    const auto& log = franchise.transactions;
    for (size_t i = log.size(); i-- > mark;) {
        const Transaction& t = log[i];
        if (t.playerKey == key && t.playerName == name && t.toClub == club) return AlumniReasonForMove(t.type);
    }
    return AlumniReason::OtherMove;
}

namespace {

CompletedOffSeason CompleteWithIndexes(Franchise& franchise, const PreparedOffSeason& prepared,
                                       const std::vector<FreeAgentTarget>& targets,
                                       const std::vector<uint64_t>& recruitKeys) {
    // The cap questions of the trade passes and closing counts ask for the
    // rights holder of every farm-club player many times over; an index kept
    // for the whole half answers them without walking the world's rights list.
    const RightsIndexScope rights(franchise);
    // Likewise the roster repairs sign hundreds of pool players for junior and
    // college clubs, each asking who ever held a professional contract.
    ProSeasonScope proSeasons(franchise);
    // And every signing's price asks what its club has tendered to its
    // restricted players, from a table of the pending offers by club.
    const PendingOffersScope pendingOffers(franchise);
    CompletedOffSeason completed;
    const LeagueOffSeasonPlan& plan = prepared.plan;
    const int32_t year = prepared.year;
    const int32_t day = prepared.day;
    const CapSwitch capSwitch = plan.capSwitch;
    completed.result = prepared.result;

    if (IsCollegeLeague(franchise.league)) {
        const std::vector<StandingsRow> sorted = prepared.season.standings.Sorted();
        std::vector<std::string> worstFirst;
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) worstFirst.push_back(it->club);
        const int prestige = SchoolPrestige(franchise, franchise.playerTeam, worstFirst);
        completed.recruiting = ResolveRecruiting(franchise, recruitKeys, prestige, year, day);
    }

    ReportOffSeason(OffSeasonStage::FreeAgency, 0, 0);
    CompleteLeagueOffSeason(franchise, plan, targets);
    FillUserMainSquad(franchise, plan, completed.result);
    franchise.teamRatings[franchise.playerTeam] = TeamRatingsForRoster(franchise.roster);
    completed.qualifyingOffersConsumed = ConsumeQualifyingOffers(franchise, year, day);

    {
        // The repairs of the cap passes sign a thousand and more pool players,
        // each asking whether a club already holds him; the keys on the clubs
        // kept from here answer instead of a walk of every roster. Between
        // here and the last repair nothing brings a pool player to a club but
        // those signings: the trades and loans move players between clubs.
        ClubKeysScope clubKeys(franchise);
        CapTradePasses(franchise, plan, completed);
        completed.contractsLoanedAbroad = LoanOverCapContractsToEurope(franchise, year, day, false, capSwitch);
        // The call-ups above fill the squad by head count and the user's
        // repairs only what injuries emptied: a squad full by number yet
        // short of a position takes its own players here, and the last
        // repair mends the farm clubs they left.
        DressUserClub(franchise, plan.affiliations, day, true, completed.result.promoted);
        NormalizeAllRostersNamingOnDemand(franchise, plan.affiliations, day, capSwitch);
    }
    ClosingCounts(franchise, capSwitch, completed);

    // The season's unanswered offers lapse with it; the off-season's own
    // offers are the ones the user finds waiting in the new season.
    franchise.incomingOffers.clear();
    for (uint32_t k : {0u, 7919u, 15838u})
        GenerateIncomingOffer(franchise, plan.seed ^ k, day, year, TradePhase::OffSeason, false, capSwitch);

    FileJuniorLeavers(franchise, prepared);

    const RosterSnapshot after = TakeRosterSnapshot(franchise);
    const size_t mark = std::min<size_t>(prepared.logMarkBeforeResign, franchise.transactions.size());
    const std::vector<Transaction> since(franchise.transactions.begin() + static_cast<std::ptrdiff_t>(mark),
                                         franchise.transactions.end());
    const std::vector<Transaction> unexplained =
        DiffUnrecorded(prepared.snapshot, after, since, franchise, prepared.season.startYear, day);
    franchise.transactions.insert(franchise.transactions.end(), unexplained.begin(), unexplained.end());
    completed.unrecordedMoves = unexplained.size();

    franchise.qualifyingOffers.clear();
    SettleReleasedPlayers(franchise, prepared);

    const SeasonFinish finish = SeasonFinishFor(prepared.season, franchise.playerTeam);
    UpdateFranchiseFinances(franchise, plan.affiliations, finish.place, finish.rows, finish.playoffRounds,
                            finish.champion);
    return completed;
}

}  // namespace

CompletedOffSeason CompleteFranchiseOffSeason(Franchise& franchise, const PreparedOffSeason& prepared,
                                              const std::vector<FreeAgentTarget>& targets,
                                              const std::vector<uint64_t>& recruitKeys) {
    const CompletedOffSeason completed = CompleteWithIndexes(franchise, prepared, targets, recruitKeys);
    // The year's retirees and the players who left the world take their
    // bookkeeping with them, once the indexes over it are gone.
    DropDepartedPlayersRecords(franchise);
    return completed;
}
