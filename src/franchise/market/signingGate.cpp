// The signing gate.
#include "franchise/market/signingGate.h"

#include <algorithm>

#include "franchise/collegeEligibility.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/market/contractOffer.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/market/marketSalary.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/rosterLookups.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"

namespace {


// Decides whether a club may sign a player and on what contract. SigningTermsFor runs the refusals
// in order, the first that applies supplying the message, and then builds a rights-only, emergency
// or ordinary deal. It takes the franchise as const and only reports that a contract id is needed.
// PrepareSigning wraps it and draws that id once the terms are accepted, while callers that must
// move the player first use the terms directly.
int32_t LastSeasonOf(int year, int64_t years) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{year} + years - 1, INT32_MIN, INT32_MAX));
}

bool AmateurClubLeague(const std::string& league) { return IsJuniorLeague(league) || IsCollegeLeague(league); }

// Points into the pool's own list, so the result must be used before the pool changes.
const Contract* PoolContract(const Franchise& f, uint64_t key) {
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters)
        if (p.player.key == key) return &p.contract;
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies)
        if (g.player.key == key) return &g.contract;
    return nullptr;
}

// Gives 0 both for a player without a right and for one whose first right has no draft year.
int32_t FirstRightDraftYear(const Franchise& f, uint64_t key) {
    for (const DraftRight& r : f.draftRights)
        if (r.playerKey == key) return r.draftYear;
    return 0;
}

// A key the index found only in the pool stands on no roster, so his first
// pool entry answers as the walk would; a key whose clubs were walked needs
// only the pool, which a caller may have read already; any other key takes
// the walk.
int32_t ProGamesOf(const Franchise& f, uint64_t key, const MarketLookups& lookups) {
    if (lookups.freeAgents)
        if (const FreeAgentWorldIndex::Player* p = lookups.freeAgents->Find(key); p && p->whereabouts.inPool)
            return p->whereabouts.proGames;
    if (lookups.clubs) {
        // The total read earlier from the pool is enough only if the walk found him on no club;
        // otherwise ProGamesAfterClubs works from what the walk found.
        if (!lookups.clubs->found && lookups.poolProGames) return *lookups.poolProGames;
        return ProGamesAfterClubs(f, key, *lookups.clubs);
    }
    return FindProGames(f, key);
}

SigningTerms Refuse(const char* sentence) {
    SigningTerms t;
    t.message = sentence;
    return t;
}

}  // namespace

SigningTerms SigningTermsFor(const Franchise& f, const std::string& club, int overall, int age, uint64_t key,
                             int year, const Standings& standings, bool emergency, int askingSalary,
                             int gamesPlayed, int seasonGames, const Contract* previous,
                             const MarketLookups& lookups) {
    if (!RosterForClub(f, club)) return Refuse("That club is not in this league.");
    if (LowerLeagueRosterAtCeiling(f, club)) return Refuse("The roster is full.");
    const std::string league = LeagueForTeam(club);
    if (AmateurClubLeague(league) && !AgeBandFor(league, IsCanadianCollege(club)).Fits(age))
        return Refuse("That league does not take players of their age.");
    if (QualifiedPlayerBarredFrom(f, key, club)) return Refuse("Another club holds a qualifying offer on them.");
    if (!CollegeYearsLeft(f, league, key)) return Refuse("They have used their four years of college eligibility.");
    // Either sign of a professional past is enough; the season history is consulted only when the
    // games count is zero.
    if ((IsJuniorLeague(league) || IsCollegeLeague(league)) &&
        (ProGamesOf(f, key, lookups) > 0 || HasProfessionalSeason(f, key)))
        return Refuse("They have played a professional season.");

    SigningTerms terms;
    terms.ok = true;
    Contract& c = terms.contract;
    c = Contract{};
    const int32_t first = TermStartSeason(f, year);
    c.firstSeason = first;
    // Colleges give rights-only terms at any age, other amateur leagues only up to 22. An older
    // player there goes on to a paid contract.
    if (LeagueIsAmateur(league) && (IsCollegeLeague(league) || age <= 22)) {
        // Runs through the season he is 22: at 19 he gets 23 - 19 = 4 years, so a first season of
        // 2025 ends in 2028. At 24 the sum is -1 and the clamp makes it one year.
        const int64_t years = std::clamp<int64_t>(23 - int64_t{age}, 1, INT32_MAX);
        c.id = -1;
        c.years = static_cast<int32_t>(years);
        c.salary = 0;
        c.type = static_cast<int32_t>(ContractType::RightsOnly);
        c.lastSeason = LastSeasonOf(first, years);
        return terms;
    }

    const LeagueFinances finances = LeagueFinancesFor(f, league);
    const int32_t minimum = MinContractSalaryFor(league, finances);
    terms.needsContractId = true;
    if (emergency) {
        const int32_t market = MarketSalary(overall, finances.salaryScale);
        c.years = 1;
        // The league minimum wins over the emergency limit. With a market salary of 900, a limit
        // of 800 and a minimum of 750 he gets 800; were the minimum 850, he would get 850. This
        // branch returns before the cap-room and last-deal checks.
        c.salary = std::max(std::min(market, EmergencySalaryLimit(finances.salaryScale)), minimum);
        c.type = static_cast<int32_t>(ContractType::Emergency);
        c.lastSeason = first;
        return terms;
    }

    const OfferedDeal deal = OfferedDealFor(f, club, overall, age, key, year, standings, askingSalary, gamesPlayed,
                                            seasonGames, LeagueIsTop(league), lookups.buriedMinors);
    // Checked before deal.valid so that a club without room for even the minimum gets the more
    // precise message.
    if (finances.capEnabled && deal.capRoom < minimum) return Refuse("No cap room for even a minimum contract.");
    if (!deal.valid) return Refuse("No cap room to pay them their market rate.");
    // A contract handed in by the caller takes precedence over the pool, which has no entry for a
    // player signed off a roster.
    const Contract* last = previous ? previous : PoolContract(f, key);
    // Only a real, ordinary deal sets a floor. After 2000, an offer of 1900 is refused and one of
    // 2000 passes.
    if (last && last->years > 0 && last->id != 0 && IsOrdinaryContractType(last->type) && deal.salary < last->salary)
        return Refuse("They will not sign for less than their last deal.");

    c.years = deal.years;
    c.salary = deal.salary;
    if (deal.hasBonus) {
        c.keptFlag = true;
        c.keptAmount = deal.bonus;
    }
    c.lastSeason = LastSeasonOf(first, deal.years);
    if (age >= 33) {
        c.type = static_cast<int32_t>(ContractType::Veteran);
    } else if (age >= 23) {
        c.type = static_cast<int32_t>(ContractType::Standard);
    } else {
        // Entry-level needs a top-league club and a first right with a draft year of at least 1;
        // other players under 23 get a standard deal.
        const bool entry = LeagueIsTop(league) && FirstRightDraftYear(f, key) >= 1;
        c.type = static_cast<int32_t>(entry ? ContractType::EntryLevel : ContractType::Standard);
    }
    return terms;
}

// On a refusal only the message is written, and the caller's contract and the id counter stay
// untouched.
bool PrepareSigning(Franchise& f, const std::string& club, int overall, int age, uint64_t key, int year,
                    const Standings& standings, Contract& contract, std::string& message, bool emergency,
                    int askingSalary, int gamesPlayed, int seasonGames, const Contract* previous,
                    const MarketLookups& lookups) {
    SigningTerms terms = SigningTermsFor(f, club, overall, age, key, year, standings, emergency, askingSalary,
                                         gamesPlayed, seasonGames, previous, lookups);
    if (!terms.ok) {
        message = std::move(terms.message);
        return false;
    }
    contract = terms.contract;
    // Rights-only terms don't ask for an id and keep their -1.
    if (terms.needsContractId) contract.id = TakeContractId(f);
    return true;
}
