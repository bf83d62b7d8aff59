// The women's player supply.
#include "franchise/development/womenSupply.h"

#include <algorithm>

#include "franchise/contract.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

// Finds players on the world's women's rosters for a club that is short, and signs them to its
// main squad. A search gathers the receiving club's limits into one Receiver, walks the rosters
// and tests each candidate with Eligible, and the first to pass is returned with her holder.
// Searching leaves the franchise unchanged. Signing works by player key: the transfer comes first,
// and only once it succeeds are the contract stamped and, in a professional league, the rights
// moved.
bool IsWomenClubLeague(const std::string& league) { return IsWomenLeague(league); }

// The index on the women's ladder, where 0 is the top and a larger number is a lower league. A
// league not on the ladder gives -1, so callers must rule that out before comparing positions.
int LadderPosition(const std::string& league) {
    const auto& ladder = LeagueLadderFor(true);
    const auto it = std::find(ladder.begin(), ladder.end(), league);
    return it == ladder.end() ? -1 : static_cast<int>(it - ladder.begin());
}

// What one search asks of every candidate, worked out once so that the walk need not look it up
// again for each player. The overall and age limits are inclusive.
struct Receiver {
    std::string club;
    std::string league;
    int minOverall = 0;
    int minAge = 0;
    int maxAge = 0;
    int32_t seasonYear = 0;
    int64_t capRoom = 0;
    int32_t scale = 100;
};

// Whether the receiver can take this player now. Health, overall and age are tested first, then
// the league and club rules, and last the salary she would arrive on. The same template serves
// skaters and goalies, so the caller passes the overall.
template <class Entry>
bool Eligible(const Franchise& franchise, const AffiliationMap& affiliations, const Receiver& r, const Entry& e,
              const std::string& holder, int overall) {
    if (!IsHealthy(e.injury) || overall < r.minOverall) return false;
    if (e.player.age < r.minAge || e.player.age > r.maxAge) return false;
    if (ProBarsAmateurLeague(franchise, r.league, e.player.key, holder, e.contract, ProfessionalGames(e))) return false;
    if (!ClubMayTake(franchise, affiliations, r.club, e.player.key)) return false;
    bool drafted = false;
    if (LeagueIsTop(r.league)) {
        for (const DraftRight& right : franchise.draftRights)
            if (right.playerKey == e.player.key) {
                // The first right found for the player decides, and one with a draft year of 0
                // counts as undrafted. Outside a top league the rights are not read and she is
                // priced as undrafted.
                drafted = right.draftYear > 0;
                break;
            }
    }
    // The arrival contract is built on copies, so a trial pricing never touches the player's real
    // contract or preference.
    Contract contract = e.contract;
    PlayerPreference preference = e.preference;
    MakeArrivalContract(contract, preference, e.player.key, e.player.age, overall, r.league, drafted, r.scale,
                        r.seasonYear);
    // The unlimited value is a marker and is tested before any comparison with the salary. A
    // salary equal to the room still fits.
    return r.capRoom == kUnlimitedCapRoom || r.capRoom >= contract.salary;
}

Receiver ReceiverFor(const Franchise& franchise, const std::string& club, int minOverall, int minAge, int maxAge,
                     int32_t seasonYear, CapSwitch capSwitch) {
    Receiver r;
    r.club = club;
    r.league = LeagueForTeam(club);
    r.minOverall = minOverall;
    r.minAge = minAge;
    r.maxAge = maxAge;
    r.seasonYear = seasonYear;
    r.capRoom = CapRoomFor(franchise, club, capSwitch);
    r.scale = LeagueFinancesFor(franchise.leagueFinances, r.league).salaryScale;
    return r;
}

int HealthyGoalies(const std::vector<FranchiseGoalie>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& g) { return IsHealthy(g.injury); }));
}

}  // namespace

WomanFound FindEligibleWomanForRoster(const Franchise& franchise, const AffiliationMap& affiliations,
                                      const std::string& club, bool defenceman, int minOverall, int minAge,
                                      int maxAge, int32_t seasonYear, CapSwitch capSwitch) {
    const Receiver r = ReceiverFor(franchise, club, minOverall, minAge, maxAge, seasonYear, capSwitch);
    WomanFound found;
    // Returning true from the callback ends the walk. The first match wins, not the strongest: a
    // farm skater of an earlier club is taken before a scratched skater of a later one.
    ForEachWorldRoster(franchise, [&](const std::string& holder, const FranchiseRoster& roster) {
        if (!IsWomenClubLeague(LeagueForTeam(holder))) return false;
        for (const auto* list : {&roster.scratchedSkaters, &roster.farmSkaters})
            for (const FranchisePlayer& p : *list) {
                if (IsDefenceman(p) != defenceman) continue;
                if (!Eligible(franchise, affiliations, r, p, holder, SkaterOverallOf(p))) continue;
                // The result points into the holder's own list, so it holds only until that list
                // changes. Copy the key out before moving anyone.
                found = {&p, holder};
                return true;
            }
        return false;
    });
    return found;
}

WomanGoalieFound FindEligibleWomanGoalieForRoster(const Franchise& franchise, const AffiliationMap& affiliations,
                                                  const std::string& club, int minOverall, int minAge, int maxAge,
                                                  int32_t seasonYear, CapSwitch capSwitch) {
    const Receiver r = ReceiverFor(franchise, club, minOverall, minAge, maxAge, seasonYear, capSwitch);
    WomanGoalieFound found;
    // Records the squad as well as the holder, because a goalie may come from any of three squads
    // and the signing needs to know which.
    auto firstOf = [&](const std::string& holder, const std::vector<FranchiseGoalie>& list, Squad squad) {
        for (const FranchiseGoalie& g : list) {
            if (!Eligible(franchise, affiliations, r, g, holder, GoalieOverallOf(g))) continue;
            found = {&g, holder, squad};
            return true;
        }
        return false;
    };
    // This walk covers every women's club before any main goalie is considered, so a dressed
    // goalie is taken only when no scratched or farm goalie anywhere is eligible.
    if (ForEachWorldRoster(franchise, [&](const std::string& holder, const FranchiseRoster& roster) {
            if (!IsWomenClubLeague(LeagueForTeam(holder))) return false;
            return firstOf(holder, roster.scratchedGoalies, Squad::Scratched) ||
                   firstOf(holder, roster.farmGoalies, Squad::Farm);
        }))
        return found;
    const int position = LadderPosition(r.league);
    // Stops both for the top league, at 0, and for a league off the ladder, at -1.
    if (position <= 0) return found;
    ForEachWorldRoster(franchise, [&](const std::string& holder, const FranchiseRoster& roster) {
        if (holder == club) return false;
        const int theirs = LadderPosition(LeagueForTeam(holder));
        // From position 1, only clubs at 2 or further down may give a goalie; equal, higher and
        // off-ladder clubs are passed over. Requiring two healthy main goalies leaves the giver at
        // least one after the move.
        if (theirs <= position || HealthyGoalies(roster.mainGoalies) < 2) return false;
        return firstOf(holder, roster.mainGoalies, Squad::Main);
    });
    return found;
}

bool SignFoundWoman(Franchise& franchise, uint64_t key, const std::string& from, const std::string& club,
                    int32_t seasonYear, int32_t day) {
    // The farm transfer is tried only when the scratched one fails. If both fail, the function
    // returns before the contract or the rights are touched.
    const bool moved = TransferPlayer(franchise, key, from, Squad::Scratched, club, Squad::Main,
                                      TransactionType::Signing, seasonYear, day) ||
                       TransferPlayer(franchise, key, from, Squad::Farm, club, Squad::Main, TransactionType::Signing,
                                      seasonYear, day);
    if (!moved) return false;
    StampSigningOnRoster(franchise, club, key, seasonYear);
    if (LeagueIsProfessional(LeagueForTeam(club))) TransferRights(franchise, key, club);
    return true;
}

bool PullWomanGoalieFromSupply(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                               int32_t seasonYear, int32_t day, CapSwitch capSwitch) {
    const std::string league = LeagueForTeam(club);
    if (!IsWomenClubLeague(league)) return false;
    const AgeBand band = AgeBandFor(league, false);
    // The league's floor and age band become the search limits, so a goalie below the floor is
    // refused even when nobody else is available.
    const WomanGoalieFound found = FindEligibleWomanGoalieForRoster(
        franchise, affiliations, club, BandFor(league, true).floor, band.minimum, band.maximum, seasonYear, capSwitch);
    if (found.goalie == nullptr) return false;
    // Key and club are copied out first, since the transfer takes the entry off the list that the
    // found pointer refers to.
    const uint64_t key = found.goalie->player.key;
    const std::string from = found.club;
    bool moved = false;
    // The squad recorded by the search goes first; without it a goalie found on a lower club's
    // main squad would never be reached, as the other two entries name only scratched and farm.
    for (Squad squad : {found.squad, Squad::Scratched, Squad::Farm}) {
        if (TransferPlayer(franchise, key, from, squad, club, Squad::Main, TransactionType::Signing, seasonYear, day)) {
            moved = true;
            break;
        }
    }
    if (!moved) return false;
    StampSigningOnRoster(franchise, club, key, seasonYear);
    if (LeagueIsProfessional(league)) TransferRights(franchise, key, club);
    return true;
}
