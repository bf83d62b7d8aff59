// Pulls, promotions and main-squad room along the affiliation chain.
#include "franchise/development/chainPulls.h"

#include <algorithm>

#include "franchise/affiliations.h"
#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/leagueRosters.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

// The limit itself still counts as movable, since WeakestOfGroup passes over only salaries
// strictly above it.
constexpr int32_t kMovableSalary = 1500;

// Injured players are left out here, unlike in the squad sizes that PromoteBest and
// OpenMainSpotFor compare, which count everyone on the list.
int HealthyCount(const std::vector<FranchisePlayer>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& p) { return IsHealthy(p.injury); }));
}
int HealthyCount(const std::vector<FranchiseGoalie>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& g) { return IsHealthy(g.injury); }));
}

// The age limit comes from the league of the club that receives the player, not from the league he
// leaves.
int MinimumAgeFor(const std::string& club) { return AgeBandFor(LeagueForTeam(club), false).minimum; }

// The youngest eligible main skater of a source (first in list order on equal age); 0 when none.
uint64_t YoungestSkaterAt(const Franchise& franchise, const AffiliationMap& affiliations, const std::string& source,
                          const std::string& club, bool defenceman, bool groupMatters, bool topReadyOnly) {
    if (source.empty()) return 0;
    const FranchiseRoster* roster = RosterForClub(franchise, source);
    if (roster == nullptr || roster->mainSkaters.empty()) return 0;
    // The user's club gives up a skater only from a healthy surplus: with 19 healthy skaters one
    // may go, with 18 none. Clubs run by the game have no such protection here.
    if (source == franchise.playerTeam && HealthyCount(roster->mainSkaters) <= kFullMainSkaters) return 0;
    const int minimumAge = MinimumAgeFor(club);
    // The floor is applied only with topReadyOnly; the other pulls take a player of whatever
    // overall.
    const int topFloor = BandFor("FARM_LEAGUE_TIER_1", false).floor;
    const FranchisePlayer* best = nullptr;
    for (const FranchisePlayer& p : roster->mainSkaters) {
        if (!IsHealthy(p.injury) || p.player.age < minimumAge) continue;
        if (groupMatters && IsDefenceman(p) != defenceman) continue;
        // The comparison includes equality, so of two players aged 19 the one listed first stays
        // the choice. Testing age before the overall and the rights also spares those lookups for
        // players who could not lead anyway.
        if (best != nullptr && p.player.age >= best->player.age) continue;
        if (topReadyOnly && SkaterOverallOf(p) < topFloor) continue;
        if (!ClubMayTake(franchise, affiliations, club, p.player.key)) continue;
        // Being allowed to take a player is not enough for a top-ready pull: the receiving club
        // must itself hold his rights.
        if (topReadyOnly && RightsHolder(franchise, p.player.key) != club) continue;
        best = &p;
    }
    // The key is returned rather than the pointer, because the transfer that follows changes the
    // very list the pointer looks into.
    return best != nullptr ? best->player.key : 0;
}

// Same search as YoungestSkaterAt without the position test. Keep the two in step when the rules
// of eligibility change.
uint64_t YoungestGoalieAt(const Franchise& franchise, const AffiliationMap& affiliations, const std::string& source,
                          const std::string& club, bool topReadyOnly) {
    if (source.empty()) return 0;
    const FranchiseRoster* roster = RosterForClub(franchise, source);
    if (roster == nullptr || roster->mainGoalies.empty()) return 0;
    // The user's club must have at least 3 healthy goalies before one is taken, so that 2 remain.
    if (source == franchise.playerTeam && HealthyCount(roster->mainGoalies) <= kFullMainGoalies) return 0;
    const int minimumAge = MinimumAgeFor(club);
    const int topFloor = BandFor("FARM_LEAGUE_TIER_1", true).floor;
    const FranchiseGoalie* best = nullptr;
    for (const FranchiseGoalie& g : roster->mainGoalies) {
        if (!IsHealthy(g.injury) || g.player.age < minimumAge) continue;
        if (best != nullptr && g.player.age >= best->player.age) continue;
        if (topReadyOnly && GoalieOverallOf(g) < topFloor) continue;
        if (!ClubMayTake(franchise, affiliations, club, g.player.key)) continue;
        if (topReadyOnly && RightsHolder(franchise, g.player.key) != club) continue;
        best = &g;
    }
    return best != nullptr ? best->player.key : 0;
}

// The world clubs of a league in ascending id: from the run's rosters when given, else by walking the world.
template <class Fn>
void ForEachClubOfLeague(const Franchise& franchise, const std::string& league, LeagueRosters* rosters, Fn&& visit) {
    // Without prepared rosters the whole world is walked and filtered by league, which costs more
    // when many pulls follow one another.
    if (rosters == nullptr) {
        ForEachWorldRoster(franchise, [&](const std::string& id, const FranchiseRoster& roster) {
            if (LeagueForTeam(id) == league) visit(id, roster);
        });
        return;
    }
    for (const LeagueRosters::Club& club : rosters->Of(league)) visit(*club.id, *club.roster);
}

// The youngest eligible main player over every club of a tier (the earlier club on a tie).
template <bool Goalies>
uint64_t YoungestOfTier(const Franchise& franchise, const AffiliationMap& affiliations, const std::string& tier,
                        const std::string& club, bool defenceman, bool groupMatters, std::string& holder,
                        LeagueRosters* leagueRosters) {
    const int minimumAge = MinimumAgeFor(club);
    uint64_t bestKey = 0;
    int bestAge = 0;
    ForEachClubOfLeague(franchise, tier, leagueRosters, [&](const std::string& source, const FranchiseRoster& roster) {
        auto consider = [&](const auto& entry, bool groupOk) {
            if (!IsHealthy(entry.injury) || entry.player.age < minimumAge || !groupOk) return;
            // A bestKey of 0 means nobody has been chosen yet. On equal age the earlier candidate
            // stays, so the visiting order of the clubs decides ties.
            if (bestKey != 0 && entry.player.age >= bestAge) return;
            // The rights question costs most: asked only of a player who would lead.
            if (!ClubMayTake(franchise, affiliations, club, entry.player.key)) return;
            // Key, age and holder change together, so the holder names the club of the current
            // best; when nobody qualifies, the caller's string stays untouched.
            bestKey = entry.player.key;
            bestAge = entry.player.age;
            holder = source;
        };
        if constexpr (Goalies) {
            for (const FranchiseGoalie& g : roster.mainGoalies) consider(g, true);
        } else {
            // With groupMatters off, forwards and defencemen compete together and the defenceman
            // argument has no effect.
            for (const FranchisePlayer& p : roster.mainSkaters) consider(p, !groupMatters || IsDefenceman(p) == defenceman);
        }
    });
    return bestKey;
}

}  // namespace

// The order of the search outranks age: a suitable defenceman of 24 at the first source is taken
// before one of 19 at the second. Likewise a player of the right position at the second source
// comes before one of the wrong position at the first, since the position is dropped only in the
// second pass.
bool PullYoungestSkater(Franchise& franchise, const std::string& firstSource, const std::string& secondSource,
                        bool defenceman, const AffiliationMap& affiliations, const std::string& club,
                        bool strictGroup, int32_t seasonYear, int32_t day, bool topReadyOnly) {
    // A strict search has just the pass that insists on the position; otherwise a second pass
    // accepts any skater.
    const int passes = strictGroup ? 1 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        for (const std::string* source : {&firstSource, &secondSource}) {
            const uint64_t key =
                YoungestSkaterAt(franchise, affiliations, *source, club, defenceman, pass == 0, topReadyOnly);
            if (key == 0) continue;
            // The first player found settles the outcome. If the transfer is refused, false goes
            // back to the caller without trying the next source or pass.
            return TransferPlayer(franchise, key, *source, Squad::Main, club, Squad::Main, TransactionType::CallUp,
                                  seasonYear, day);
        }
    }
    return false;
}

// One pass is enough, because goalies have no position group to relax. As with skaters, the first
// source with an eligible goalie wins whatever the ages, and a refused transfer ends the attempt.
bool PullYoungestGoalie(Franchise& franchise, const std::string& firstSource, const std::string& secondSource,
                        const AffiliationMap& affiliations, const std::string& club, int32_t seasonYear, int32_t day,
                        bool topReadyOnly) {
    for (const std::string* source : {&firstSource, &secondSource}) {
        const uint64_t key = YoungestGoalieAt(franchise, affiliations, *source, club, topReadyOnly);
        if (key == 0) continue;
        return TransferPlayer(franchise, key, *source, Squad::Main, club, Squad::Main, TransactionType::CallUp,
                              seasonYear, day);
    }
    return false;
}

bool PullYoungestSkaterFromTier(Franchise& franchise, const std::string& tierLeague, bool defenceman,
                                const AffiliationMap& affiliations, const std::string& club, bool strictGroup,
                                int32_t seasonYear, int32_t day, bool allowLoan, LeagueRosters* leagueRosters) {
    std::string holder;
    uint64_t key =
        YoungestOfTier<false>(franchise, affiliations, tierLeague, club, defenceman, true, holder, leagueRosters);
    // The wider search starts only after the whole tier has failed to offer the wanted position,
    // so a younger player of the other group never displaces a fitting one.
    if (key == 0 && !strictGroup)
        key = YoungestOfTier<false>(franchise, affiliations, tierLeague, club, defenceman, false, holder,
                                    leagueRosters);
    if (key == 0) return false;
    // A loan moves exactly the player found by the tier search, which is why both his key and his
    // holder are needed.
    if (allowLoan) return BorrowPlayer(franchise, key, holder, club, seasonYear, day, Squad::Main, Squad::Main);
    // Without a loan the tier search serves only to pick the club; the player is then chosen again
    // within it. The empty second source is skipped at once by YoungestSkaterAt.
    return PullYoungestSkater(franchise, holder, "", defenceman, affiliations, club, strictGroup, seasonYear, day,
                              false);
}

bool PullYoungestGoalieFromTier(Franchise& franchise, const std::string& tierLeague,
                                const AffiliationMap& affiliations, const std::string& club, int32_t seasonYear,
                                int32_t day, bool allowLoan, LeagueRosters* leagueRosters) {
    std::string holder;
    const uint64_t key =
        YoungestOfTier<true>(franchise, affiliations, tierLeague, club, false, false, holder, leagueRosters);
    if (key == 0) return false;
    if (allowLoan) return BorrowPlayer(franchise, key, holder, club, seasonYear, day, Squad::Main, Squad::Main);
    // The goalie is likewise chosen again at the holder, here under the ordinary transfer rules
    // instead of a loan.
    return PullYoungestGoalie(franchise, holder, "", affiliations, club, seasonYear, day, false);
}

bool PullSkaterFromChain(Franchise& franchise, FranchiseRoster&, const AffiliationMap& affiliations,
                         const std::string& club, const std::string& league, bool defenceman, bool strictGroup,
                         int32_t seasonYear, int32_t day, bool allowLoan, LeagueRosters* leagueRosters) {
    const LeagueRow& row = LeagueOf(league);
    // Top clubs are the only branch that asks for top-ready players. If neither affiliate has one,
    // the pull fails rather than settling for a weaker player.
    if (row.Top())
        return PullYoungestSkater(franchise, T1Affiliate(affiliations, club), T2Affiliate(affiliations, club),
                                  defenceman, affiliations, club, strictGroup, seasonYear, day, true);
    if (row.IsFarmTier(1))
        return PullYoungestSkater(franchise, T2ForT1Club(affiliations, club), "", defenceman, affiliations, club,
                                  strictGroup, seasonYear, day, false);
    // These tiers have no fixed partner to ask, so the league named by farmBelow is searched as a
    // whole. This is also the only branch where allowLoan and leagueRosters matter.
    if (row.IsFarmTier(2) || row.IsFarmTier(3))
        return PullYoungestSkaterFromTier(franchise, std::string(row.farmBelow), defenceman, affiliations, club,
                                          strictGroup, seasonYear, day, allowLoan, leagueRosters);
    // A league outside these tiers has no chain to pull from, and the caller simply learns that
    // nobody came.
    return false;
}

// The branches must match those of PullSkaterFromChain, or a club would fill its skaters and its
// goalies from different places.
bool PullGoalieFromChain(Franchise& franchise, FranchiseRoster&, const AffiliationMap& affiliations,
                         const std::string& club, const std::string& league, int32_t seasonYear, int32_t day,
                         bool allowLoan, LeagueRosters* leagueRosters) {
    const LeagueRow& row = LeagueOf(league);
    if (row.Top())
        return PullYoungestGoalie(franchise, T1Affiliate(affiliations, club), T2Affiliate(affiliations, club),
                                  affiliations, club, seasonYear, day, true);
    if (row.IsFarmTier(1))
        return PullYoungestGoalie(franchise, T2ForT1Club(affiliations, club), "", affiliations, club, seasonYear, day,
                                  false);
    if (row.IsFarmTier(2) || row.IsFarmTier(3))
        return PullYoungestGoalieFromTier(franchise, std::string(row.farmBelow), affiliations, club, seasonYear, day,
                                          allowLoan, leagueRosters);
    return false;
}

namespace {

// The pointer is never read; only its type selects the overload, so PromoteBest can pass a null
// pointer to learn the size for its entry type.
constexpr size_t FullSize(const FranchisePlayer*) { return kFullMainSkaters; }
constexpr size_t FullSize(const FranchiseGoalie*) { return kFullMainGoalies; }

}  // namespace

template <class Entry>
void PromoteBest(Franchise& franchise, std::vector<Entry>& lower, std::vector<Entry>& main, const std::string& club,
                 Squad lowerSquad, std::vector<std::string>& names) {
    // Each move shortens the lower list, so the loop ends with it at the latest.
    while (main.size() < FullSize(static_cast<const Entry*>(nullptr)) && !lower.empty()) {
        // Only a strictly higher overall replaces the choice, so among equals the one listed first
        // goes up.
        size_t best = 0;
        for (size_t i = 1; i < lower.size(); ++i)
            if (OverallOf(lower[i]) > OverallOf(lower[best])) best = i;
        // The key is copied out before the move, since the move shortens the list and a reference
        // into it would no longer hold.
        const uint64_t key = lower[best].player.key;
        const size_t before = lower.size();
        const SquadMove move = MovePlayerBetweenSquads(franchise, key, club, lowerSquad, club, Squad::Main);
        // Both lists must be the club's own squads, because the move is made through the franchise
        // and is seen here only as a shorter lower list. If it was refused or the list did not
        // shrink, stopping prevents an endless loop over the same player.
        if (!move.moved || lower.size() >= before) break;
        names.push_back(move.name);
    }
}

// The template body lives in this source file, so the two entry types have to be instantiated here
// for other files to link against them.
template void PromoteBest<FranchisePlayer>(Franchise&, std::vector<FranchisePlayer>&, std::vector<FranchisePlayer>&,
                                           const std::string&, Squad, std::vector<std::string>&);
template void PromoteBest<FranchiseGoalie>(Franchise&, std::vector<FranchiseGoalie>&, std::vector<FranchiseGoalie>&,
                                           const std::string&, Squad, std::vector<std::string>&);

// Key and overall are written only when somebody qualifies; on false they keep the caller's values
// and must not be used.
bool WeakestOfGroup(const FranchiseRoster& roster, PositionGroup group, bool movableOnly, uint64_t& key,
                    int32_t& overall, uint64_t spared) {
    bool found = false;
    auto consider = [&](uint64_t k, int32_t o) {
        // A spared key of 0 means that nobody is spared.
        if (spared != 0 && k == spared) return;
        // The tie rule makes the answer independent of list order: with keys 7 and 3 both at
        // overall 60, key 3 is chosen whichever comes first.
        if (!found || o < overall || (o == overall && k < key)) {
            key = k;
            overall = o;
            found = true;
        }
    };
    if (group == PositionGroup::Goalies) {
        for (const FranchiseGoalie& g : roster.mainGoalies) {
            // Goalies are held back only by salary; the enforcer exception below concerns skaters
            // alone.
            if (!IsHealthy(g.injury) || (movableOnly && g.contract.salary > kMovableSalary)) continue;
            consider(g.player.key, GoalieOverallOf(g));
        }
        return found;
    }
    const bool defence = group == PositionGroup::Defence;
    for (const FranchisePlayer& p : roster.mainSkaters) {
        // The group is either defence or not, so any group other than goalies and defence is
        // searched among the forwards.
        if (!IsHealthy(p.injury) || IsDefenceman(p) != defence) continue;
        if (movableOnly && (p.player.archetype == Archetype::Enforcer || p.contract.salary > kMovableSalary)) continue;
        consider(p.player.key, SkaterOverallOf(p));
    }
    return found;
}

namespace {

// Forwards and defence share one count, because the limit of 18 covers all skaters. A place opened
// by sending down a forward is therefore just as good for a defenceman.
size_t MainCountOf(const FranchiseRoster& roster, PositionGroup group) {
    return group == PositionGroup::Goalies ? roster.mainGoalies.size() : roster.mainSkaters.size();
}

// Removes the entry from the list and hands it over whole. On false, neither the list nor the
// output has changed.
template <class List>
bool TakeOut(List& list, uint64_t key, typename List::value_type& out) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->player.key != key) continue;
        out = std::move(*it);
        list.erase(it);
        return true;
    }
    return false;
}

}  // namespace

// Tries in turn to return a borrowed player, to send the weakest down, and to release him. The
// first two may call this method again for another club, so one call can shift players at several
// clubs. True means the club now has a place; the arriving player still has to be moved by the
// caller.
bool OpenMainSpotFor(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                     PositionGroup group, const std::map<std::string, std::vector<std::string>>& clubsByLeague,
                     int32_t seasonYear, int32_t day, ProspectSigningResult& result, int depth, uint64_t spared) {
    FranchiseRoster* roster = RosterForClub(franchise, club);
    if (roster == nullptr) return false;
    const size_t need = group == PositionGroup::Goalies ? kFullMainGoalies : kFullMainSkaters;
    // Room is tested before depth, so a club with a free place succeeds even at the deepest level;
    // only a full club is turned away there.
    if (MainCountOf(*roster, group) < need) return true;
    if (depth >= kMaxSpotDepth) return false;
    const std::string league = LeagueForTeam(club);
    // Only top clubs other than the user's keep their enforcers and better-paid players out of
    // this. Everywhere else, the weakest healthy player may be chosen whatever his role or salary.
    const bool movableOnly = club != franchise.playerTeam && LeagueIsTop(league);
    uint64_t key = 0;
    int32_t overall = 0;
    if (!WeakestOfGroup(*roster, group, movableOnly, key, overall, spared)) return false;

    for (const Loan& loan : franchise.loans) {
        if (loan.playerKey != key) continue;
        // A loan to some other club does not make him this club's borrowed player, so he is
        // handled by the steps below.
        if (loan.borrower != club) break;
        const std::string owner = loan.owner;
        const FranchiseRoster* ownerRoster = RosterForClub(franchise, owner);
        // The tests run from left to right and stop at the first that holds, so a place is opened
        // at the owner only when its squad is full. An owner that is the user's club, or has no
        // roster, is never asked to make room.
        const bool ownerTakes = ownerRoster == nullptr || owner == franchise.playerTeam ||
                                MainCountOf(*ownerRoster, group) < need ||
                                OpenMainSpotFor(franchise, affiliations, owner, group, clubsByLeague, seasonYear, day,
                                                result, depth + 1, spared);
        // A borrowed player goes back or stays: if the owner cannot take him, the attempt ends
        // here, and he is neither sent down nor released by the borrower.
        return ownerTakes && TerminateLoan(franchise, key, seasonYear, day, false);
    }

    if (const std::string next(LeagueOf(league).farmBelow); !next.empty()) {
        const std::string holder = RightsHolder(franchise, key);
        // The organisation that counts is the one of the club holding his rights, which need not
        // be the club he plays for.
        std::string destination = OrgClubFor(affiliations, holder, next);
        if (destination.empty()) {
            const auto it = clubsByLeague.find(next);
            size_t shortest = SIZE_MAX;
            if (it != clubsByLeague.end()) {
                // The holder's organisation has no club in that league (else it
                // was the destination), so every club of it qualifies.
                for (const std::string& candidate : it->second) {
                    const FranchiseRoster* r = RosterForClub(franchise, candidate);
                    const size_t size = r != nullptr ? MainCountOf(*r, group) : 0;
                    // Starting from the largest possible size lets the first club win over
                    // nothing, and the strict comparison keeps the earlier club on a tie. With
                    // squads of 18, 16 and 16 the second club is chosen.
                    if (size < shortest) {
                        shortest = size;
                        destination = candidate;
                    }
                }
            }
        }
        // The lower place is opened before the transfer, so the chain resolves from the bottom up.
        // Say club A and the club B below it have 18 skaters and C has 17: C answers true at depth
        // 2, B sends its weakest to C, and only then does A send its weakest to B. If no place can
        // be opened below, control falls through to the release.
        if (!destination.empty() &&
            OpenMainSpotFor(franchise, affiliations, destination, group, clubsByLeague, seasonYear, day, result,
                            depth + 1, spared))
            return TransferPlayer(franchise, key, club, Squad::Main, destination, Squad::Main,
                                  TransactionType::SendDown, seasonYear, day);
    }

    // In a professional league a club may release only a player whose rights it holds itself or
    // who has no holder; for anyone else's player the attempt fails.
    if (LeagueIsProfessional(league)) {
        const std::string holder = RightsHolder(franchise, key);
        if (!holder.empty() && holder != club) return false;
    }
    // The attempt further down may have moved players before it failed, so the roster is looked up
    // afresh instead of relying on the earlier pointer.
    roster = RosterForClub(franchise, club);
    if (roster == nullptr) return false;
    if (group == PositionGroup::Goalies) {
        MovementSummary::ReleasedGoalie out{club, {}};
        // The result is extended only after the player has really left the squad, so each release
        // recorded here matches one removal.
        if (!TakeOut(roster->mainGoalies, key, out.goalie)) return false;
        result.releasedGoalies.push_back(std::move(out));
    } else {
        MovementSummary::Released out{club, {}};
        if (!TakeOut(roster->mainSkaters, key, out.player)) return false;
        result.releasedSkaters.push_back(std::move(out));
    }
    return true;
}
