// Accepting a prospect offer and settling the players it displaced.
#include "franchise/development/prospectAcceptance.h"

#include <utility>

#include "franchise/affiliations.h"
#include "franchise/development/prospectSigning.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "league/leagueRules.h"

// Finds where a player stands now, tests an offer against that and against the current rights,
// then hands the placement to PlaceProspect. AcceptProspectOffer moves him from the club and squad
// found at that moment, not from the club noted in the offer. Players pushed out gather in a
// ProspectSigningResult, which ReleaseDisplacedPlayers empties into the free-agent pool.
ProspectWhereabouts LocateProspect(const Franchise& franchise, uint64_t key) {
    ProspectWhereabouts where;
    if (key == 0) return where;
    if (LocateOnRoster(franchise, key, where.club, where.squad, where.goalie)) {
        where.found = true;
        return where;
    }
    where.club.clear();
    where.squad = Squad::Main;
    // The club and squad were reset above, so a pool player reports an empty club and Squad::Main
    // whatever the failed roster lookup left in them.
    for (const FranchisePlayer& p : franchise.freeAgentPool.mainSkaters)
        if (p.player.key == key) {
            where.found = true;
            where.goalie = false;
            return where;
        }
    for (const FranchiseGoalie& g : franchise.freeAgentPool.mainGoalies)
        if (g.player.key == key) {
            where.found = true;
            where.goalie = true;
            return where;
        }
    return where;
}

namespace {

// Steps 1 to 4: does the offer still describe the player as he stands?
bool OfferStillHolds(const Franchise& franchise, const ProspectOffer& offer, int32_t year,
                     ProspectWhereabouts& where) {
    const DraftRight* right = FirstRightOf(franchise, offer.key);
    // The holder must match both ways: an existing right must still name the offer's holder, and
    // without a right the offer must have named none.
    if (right != nullptr ? right->holder != offer.holder : !offer.holder.empty()) return false;
    where = LocateProspect(franchise, offer.key);
    if (!where.found || where.goalie != offer.isGoalie) return false;
    if (where.club.empty()) return true;
    const std::string league = LeagueForTeam(where.club);
    // Below the professional leagues the rights check is enough. The test that follows lets a 2022
    // draftee of a top club go through 2026, if he is 24 or younger.
    if (!LeagueIsProfessional(league)) return true;
    // A professional club keeps him unless his rights still bring him up.
    return !LeagueIsTop(league) && right != nullptr && LeagueIsTop(LeagueForTeam(offer.holder)) &&
           right->draftYear > 0 && static_cast<int64_t>(year) - right->draftYear <= 4 && offer.age <= 24;
}

PositionGroup GroupOf(const ProspectOffer& offer) {
    if (offer.isGoalie) return PositionGroup::Goalies;
    return offer.position == "LD" || offer.position == "RD" ? PositionGroup::Defence : PositionGroup::Forwards;
}

}  // namespace

bool AcceptProspectOffer(Franchise& franchise, const AffiliationMap& affiliations, const ProspectOffer& offer,
                         int32_t year, int32_t day, ProspectSigningResult* result) {
    ProspectWhereabouts where;
    // This check also fills `where`, which the placement needs, so it has to run first.
    if (!OfferStillHolds(franchise, offer, year, where)) return false;
    ProspectSigningResult own;
    ProspectSigningResult& sink = result != nullptr ? *result : own;
    const auto clubsByLeague = ClubsByLeagueIn(franchise);
    const bool placed = PlaceProspect(franchise, affiliations, offer.key, offer.isGoalie, offer.overall,
                                      GroupOf(offer), where.club, where.squad, offer.destinationClub, clubsByLeague,
                                      year, day, sink);
    // Without a caller to settle them, the displaced go to the pool here
    // rather than vanish with the private result.
    if (result == nullptr) ReleaseDisplacedPlayers(franchise, own, year, day);
    return placed;
}

void ReleaseDisplacedPlayers(Franchise& franchise, ProspectSigningResult& result, int32_t year, int32_t day) {
    for (MovementSummary::Released& r : result.releasedSkaters)
        ReleaseSkaterToFreeAgency(franchise, std::move(r.player), year, r.club, day);
    for (MovementSummary::ReleasedGoalie& r : result.releasedGoalies)
        ReleaseGoalieToFreeAgency(franchise, std::move(r.goalie), year, r.club, day);
    // The entries were moved from above; left in the lists, they would be released again as hollow
    // players by a second call.
    result.releasedSkaters.clear();
    result.releasedGoalies.clear();
}
