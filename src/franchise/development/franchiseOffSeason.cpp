// The franchise's first off-season half.
#include "franchise/development/franchiseOffSeason.h"

#include <algorithm>
#include <map>
#include <utility>

#include "franchise/development/aging.h"
#include "franchise/development/collegeSeasons.h"
#include "franchise/development/loans.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/development/userClubDressing.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/futurePicks.h"
#include "franchise/market/resignings.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

bool IsTopLeague(const std::string& league) { return LeagueIsTop(league); }
bool IsEuroLeague(const std::string& league) { return LeagueOf(league).Euro(); }

// Each sweep collects first, then ends in list order: ending a loan edits the list.
template <class Pred>
void EndLoansWhere(Franchise& franchise, int32_t year, int32_t day, Pred pred) {
    std::vector<uint64_t> keys;
    for (const Loan& loan : franchise.loans)
        if (pred(loan)) keys.push_back(loan.playerKey);
    for (uint64_t key : keys) TerminateLoan(franchise, key, year, day, true);
}

void EndSeasonLoans(Franchise& franchise, int32_t year, int32_t day) {
    const std::string user = franchise.playerTeam;
    EndLoansWhere(franchise, year, day, [&](const Loan& l) { return l.owner == user; });
    EndLoansWhere(franchise, year, day, [](const Loan& l) {
        return IsTopLeague(LeagueForTeam(l.owner)) && IsEuroLeague(LeagueForTeam(l.borrower));
    });
    EndLoansWhere(franchise, year, day, [&](const Loan& l) {
        return l.borrower == user && LeagueOf(LeagueForTeam(user)).IsFarmTier(1) &&
               LeagueOf(LeagueForTeam(l.owner)).IsFarmTier(2);
    });
}

// Computer top clubs tender their cheapest restricted free agents first, as
// far as the cap ceiling allows.
void CpuQualifyingOffers(Franchise& franchise, const OffSeasonContext& context, int32_t year) {
    const std::map<std::string, std::vector<QualifiableRfa>> byClub = QualifiableRfasByClub(franchise, year);
    const std::vector<QualifiableRfa> none;
    for (const std::string& club : context.worldClubs) {
        const std::string league = LeagueForTeam(club);
        if (!IsTopLeague(league)) continue;
        const FranchiseRoster* roster = RosterForClub(franchise, club);
        if (roster == nullptr) continue;
        const LeagueFinances money = LeagueFinancesFor(franchise, league);
        const bool capped = money.capEnabled && context.capSwitch == CapSwitch::On;
        int64_t payroll = CapPayrollWithRoster(franchise, club, *roster);
        const auto found = byClub.find(club);
        const std::vector<QualifiableRfa>& listed = found == byClub.end() ? none : found->second;
        std::vector<QualifiableRfa> rfas = listed;
        std::stable_sort(rfas.begin(), rfas.end(), [](const QualifiableRfa& a, const QualifiableRfa& b) {
            return a.offerSalary != b.offerSalary ? a.offerSalary < b.offerSalary : a.key < b.key;
        });
        for (const auto& [key, offer] : franchise.qualifyingOffers)
            if (offer.club == club) payroll += offer.salary;
        std::vector<uint64_t> kept;
        for (const QualifiableRfa& rfa : rfas) {
            const int64_t with = payroll + rfa.offerSalary;
            if (capped && with > money.capCeiling) continue;
            kept.push_back(rfa.key);
            payroll = with;
        }
        ApplyQualifyingOffers(franchise, club, listed, kept, year, context.day);
    }
}

// The organisation's players on its farm affiliate whose contracts end this
// year: the re-sign screen listed them as the user's to keep, so those whose
// contracts run out unrenewed leave the user, and the affiliate's release of
// each is marked as such: the mailbox writes the user the letter and the
// alumni list files him, as for a player who left the user's own roster.
struct AffiliateExpiries {
    std::vector<ExpiringEntry> entries;
    size_t logMark = 0;

    AffiliateExpiries(const Franchise& franchise, const AffiliationMap& affiliations)
        : logMark(franchise.transactions.size()) {
        for (ExpiringEntry& e : CollectExpiring(franchise, affiliations))
            if (e.inMinors && e.affiliateRights) entries.push_back(std::move(e));
    }

    void OwnReleases(Franchise& franchise, int32_t year) const {
        for (const ExpiringEntry& e : entries) {
            for (size_t i = logMark; i < franchise.transactions.size(); ++i) {
                Transaction& t = franchise.transactions[i];
                if (t.playerKey != e.key || t.fromClub != e.club || !ExpiredRelease(t)) continue;
                t.notes = kOrganisationContractExpiredNote;
                FileAlumnus(franchise, year, e.key, e.name, e.position, e.age, AlumniReason::MovedOn);
                break;
            }
        }
    }
};

}  // namespace

PreparedOffSeason PrepareFranchiseOffSeason(Franchise& franchise, const OffSeasonContext& context) {
    PreparedOffSeason prepared;
    const int32_t year = SeasonYear(franchise);
    const int32_t day = context.day;
    const std::string& league = franchise.league;
    prepared.season = context.season;
    prepared.day = day;
    prepared.year = year;

    auto& picks = franchise.futurePicks;
    picks.erase(std::remove_if(picks.begin(), picks.end(), [&](const FuturePick& p) { return p.year <= year; }),
                picks.end());
    SeedFuturePicks(franchise, year + 1, 4);

    EndSeasonLoans(franchise, year, day);
    franchise.loanRequests.clear();

    prepared.snapshot = TakeRosterSnapshot(franchise);
    prepared.logMarkBeforeResign = franchise.transactions.size();
    AiResignVeterans(franchise, context.worldClubs, year, context.capSwitch);
    const AffiliateExpiries affiliateExpiries(franchise, context.affiliations);
    // Counts every list down (the user's only in a professional or European
    // league) and clears what the pool's players still show.
    DecrementAllContracts(franchise, year, day);
    affiliateExpiries.OwnReleases(franchise, year);

    if (IsTopLeague(league))
        ApplyQualifyingOffers(franchise, franchise.playerTeam, context.qualifyingOfferKeys, year, day);
    CpuQualifyingOffers(franchise, context, year);

    prepared.logMarkBeforeDevelopment = franchise.transactions.size();
    AgeDevelopResult grown = AgeDevelopRetire(franchise, franchise.roster, franchise.playerTeam,
                                              franchise.seasonIndex, context.seed, day, &prepared.result);
    for (RetiredPlayer& retiree : grown.retired) franchise.roster.retired.push_back(std::move(retiree));

    std::vector<Graduate> before;
    if (IsJuniorLeague(league)) before = ListRoster(franchise.roster);

    prepared.logMarkBeforeLeague = franchise.transactions.size();
    prepared.plan = PrepareLeagueOffSeason(franchise, context.worldClubs, context.affiliations, context.makeSkater,
                                           context.makeGoalie, context.seed, day, context.capSwitch);

    if (!before.empty()) {
        const std::vector<Graduate> after = ListRoster(franchise.roster);
        for (const Graduate& row : before) {
            const bool stayed = std::any_of(after.begin(), after.end(), [&](const Graduate& g) { return g.key == row.key; });
            if (stayed) continue;
            prepared.juniorLeavers.push_back(row);
            StripLeadership(franchise.roster, row.key);
        }
    }

    if (IsCollegeLeague(league) && !franchise.playerTeam.empty()) {
        const GraduateSeniorsStep graduate{franchise, prepared.graduates, year, day};
        for (Squad squad : kSquadOrder) graduate(SkatersOf(franchise.roster, squad));
        for (Squad squad : kSquadOrder) graduate(GoaliesOf(franchise.roster, squad));
    }

    for (const Graduate& g : prepared.graduates)
        FileAlumnus(franchise, year, g.key, g.name, g.position, g.age, AlumniReason::Graduated);

    // The expired contracts, the retirements and the development's top-up
    // by head count can leave the main squad full by number yet short of a
    // position. The free-agent targets and the market's bids count heads,
    // so the squad they read is the one the club can dress: its surplus
    // scratched, its own reserves up. The farm clubs' players wait for the
    // second half, after the market, as its call-ups to fill the squad do.
    DressUserClub(franchise, context.affiliations, day, false, prepared.result.promoted);

    const bool market = LeagueIsProfessional(league) || IsEuroLeague(league);
    prepared.offerFreeAgentTargets =
        market && (!franchise.freeAgentPool.mainSkaters.empty() || !franchise.freeAgentPool.mainGoalies.empty());
    return prepared;
}
