// Drafted prospects signed to their organisations and placed on a club.
#include "franchise/development/prospectSigning.h"

#include "franchise/development/prospectAcceptance.h"

#include <algorithm>

#include "franchise/affiliations.h"
#include "franchise/collegeEligibility.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/signing.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

// Gathers the players of clubs below the top leagues and of the free-agent pool, keeps those ready
// for the organisation that holds their rights, and deals with them best first.
// SignDraftedProspects copies players into rows, ReadyForOrganisation completes or rejects each
// row, and a completed row becomes either a stored offer for the user's organisation or a
// PlaceProspect call. The rows are snapshots while placements change the rosters, so PlaceProspect
// measures the destination's room afresh each time.
struct Candidate {
    uint64_t key = 0;
    std::string name;
    std::string position;
    int32_t age = 0;
    int32_t overall = 0;
    bool isGoalie = false;
    PositionGroup group = PositionGroup::Forwards;
    std::string club;    // "" for a free agent
    std::string league;  // "" for a free agent
    Squad squad = Squad::Main;
    // This and the three fields below stay blank until ReadyForOrganisation fills them.
    std::string holder;
    std::string destination;
    std::string destinationLeague;
    int32_t yearsLeft = 0;
};

// The parent of a farm club: the smallest parent id naming it at tier 1, else at tier 2.
std::string ParentOfFarmClub(const AffiliationMap& map, const std::string& club) {
    // Tier 1 is searched in full first, so a tier-1 parent wins even over a smaller id at tier 2.
    // Taking the smallest id makes the answer independent of the order in which the pairs are
    // stored.
    for (const auto* tier : {&map.tier1, &map.tier2}) {
        std::string parent;
        for (const auto& [p, farm] : *tier)
            if (farm == club && (parent.empty() || p < parent)) parent = p;
        if (!parent.empty()) return parent;
    }
    return {};
}

// Years until the right ends: the earlier of draft year plus 4 and age 25, not below 0. Drafted in
// 2023 and asked in 2025 at age 20, the lapse is 2 and the age limit 5, so 2 are left; at age 24
// it would be 1. A draft year of 0 or less leaves only the age limit.
int32_t YearsLeftOf(const DraftRight* right, int32_t year, int32_t age) {
    if (right == nullptr) return 0;
    const int64_t untilTwentyFive = 25 - static_cast<int64_t>(age);
    const int64_t lapse = static_cast<int64_t>(right->draftYear) - year + 4;
    const int64_t left = right->draftYear > 0 && lapse < untilTwentyFive ? lapse : untilTwentyFive;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

// Fills the destination and the years left; false when he is not ready or
// his holder's organisation has no club to send him to.
bool ReadyForOrganisation(const Franchise& franchise, const AffiliationMap& affiliations, int32_t year,
                          Candidate& c) {
    // A college player with seasons left to play stays at college, whoever holds his rights.
    if (IsCollegeLeague(c.league) && CollegeYearsLeft(franchise, c.league, c.key)) return false;
    c.holder = RightsHolder(franchise, c.key);
    if (c.holder.empty()) return false;
    const DraftRight* right = FirstRightOf(franchise, c.key);
    // A player already on a professional club qualifies only through a top club's right at most 4
    // years old, and at 24 or younger. OfferStillHolds applies the same limits when the user
    // signs, so change both together or a listed offer may be refused.
    if (LeagueIsProfessional(c.league)) {
        if (right == nullptr || !LeagueIsTop(LeagueForTeam(right->holder)) || right->draftYear <= 0 ||
            static_cast<int64_t>(year) - right->draftYear > 4 || c.age > 24)
            return false;
    }
    const std::string holderLeague = LeagueForTeam(c.holder);
    // A women's top club takes its prospects directly. Holders in the other women's leagues are
    // turned away by the next branch, so only the remaining leagues reach the choice between farm
    // tiers.
    if (LeagueOf(holderLeague).Is(LeagueKind::Top, true)) {
        c.destinationLeague = "WOMEN_TOP_LEAGUE";
    } else if (IsWomenLeague(holderLeague)) {
        return false;
    } else {
        // The tier-1 floor decides the tier. If it were 70, a prospect of 70 would go to tier 1
        // and one of 69 to tier 2, where he must still pass that league's own floor below.
        c.destinationLeague = c.overall >= BandFor("FARM_LEAGUE_TIER_1", c.isGoalie).floor ? "FARM_LEAGUE_TIER_1"
                                                                                            : "FARM_LEAGUE_TIER_2";
    }
    if (!AgeBandFor(c.destinationLeague, false).Fits(c.age)) return false;
    if (c.overall < BandFor(c.destinationLeague, c.isGoalie).floor) return false;
    c.destination = OrgClubFor(affiliations, c.holder, c.destinationLeague);
    // The tier was chosen by rating alone; if the organisation has no club there, the other tier
    // is not tried.
    if (c.destination.empty()) return false;
    c.yearsLeft = YearsLeftOf(right, year, c.age);
    return true;
}

void CollectFrom(const FranchiseRoster& roster, const std::string& club, std::vector<Candidate>& out) {
    const std::string league = LeagueForTeam(club);
    for (Squad squad : kSquadOrder) {
        // These rows are filled by position, here and for the pool in SignDraftedProspects, so a
        // new or moved field in Candidate must be matched in all of those lists.
        for (const FranchisePlayer& p : SkatersOf(roster, squad))
            out.push_back({p.player.key, p.player.name, SkaterPositionLabel(p.player.role), p.player.age,
                           SkaterOverallOf(p), false,
                           IsDefenceman(p) ? PositionGroup::Defence : PositionGroup::Forwards, club, league, squad,
                           {}, {}, {}, 0});
        for (const FranchiseGoalie& g : GoaliesOf(roster, squad))
            out.push_back({g.player.key, g.player.name, GoaliePositionLabel(), g.player.age, GoalieOverallOf(g),
                           true, PositionGroup::Goalies, club, league, squad, {}, {}, {}, 0});
    }
}

ProspectOffer OfferFor(const Franchise& franchise, const Candidate& c) {
    ProspectOffer offer;
    offer.key = c.key;
    offer.name = c.name;
    offer.position = c.position;
    offer.age = c.age;
    offer.overall = c.overall;
    offer.isGoalie = c.isGoalie;
    offer.holder = c.holder;
    offer.currentClub = c.club;
    offer.currentLeague = c.league;
    offer.destinationClub = c.destination;
    offer.destinationLeague = c.destinationLeague;
    offer.yearsLeft = c.yearsLeft;
    // These flags describe the roster at listing time and may be out of date when the user
    // answers. A goalie has no scratched place to fall back on, so a full main squad already means
    // no room; a skater lacks room only when the main squad is full and more than 2 are scratched.
    if (const FranchiseRoster* r = RosterForClub(franchise, c.destination)) {
        if (c.isGoalie) {
            offer.roomInMain = r->mainGoalies.size() <= 1;
            offer.noRoom = !offer.roomInMain;
        } else {
            offer.roomInMain = r->mainSkaters.size() < static_cast<size_t>(kFullMainSkaters);
            offer.noRoom = !offer.roomInMain && r->scratchedSkaters.size() > 2;
        }
    }
    return offer;
}

// Signs him where he stands: the old deal archived, a blank standard one stamped.
template <class Entry>
bool ResignInPlace(Franchise& franchise, Entry& entry, const std::string& position, const std::string& club,
                   int32_t year, int32_t day) {
    const uint64_t key = entry.player.key;
    // The old deal must be archived before the next line overwrites it.
    if (HasContract(entry.contract)) ArchiveContract(franchise, key, club, entry.contract);
    entry.contract = Contract{};
    RecordTransaction(franchise, key, entry.player.name, position, "", club, TransactionType::Signing, year, day);
    StampSigningOnRoster(franchise, club, key, year);
    return true;
}

bool MoveIntoSquad(Franchise& franchise, uint64_t key, const std::string& currentClub, Squad squad,
                   const std::string& destination, Squad target, int32_t year, int32_t day) {
    // An empty club marks a free agent, who has no squad to leave, so `squad` is ignored for him.
    const bool moved =
        currentClub.empty()
            ? TransferFromPool(franchise, key, destination, target, TransactionType::Signing, year, day)
            : TransferPlayer(franchise, key, currentClub, squad, destination, target, TransactionType::Signing, year,
                             day);
    // Stamped only after the move, because the stamp is made on the destination's roster.
    if (moved) StampSigningOnRoster(franchise, destination, key, year);
    return moved;
}

}  // namespace

int32_t ProspectDisplaceMinimum(const std::string& league, bool goalie) { return BandFor(league, goalie).regular; }

bool PlaceProspect(Franchise& franchise, const AffiliationMap& affiliations, uint64_t key, bool isGoalie,
                   int32_t overall, PositionGroup group, const std::string& currentClub, Squad squad,
                   const std::string& destinationClub,
                   const std::map<std::string, std::vector<std::string>>& clubsByLeague, int32_t year, int32_t day,
                   ProspectSigningResult& result) {
    FranchiseRoster* destination = RosterForClub(franchise, destinationClub);
    if (destination == nullptr) return false;

    // Already at the destination: he is signed in the squad he is in, with no check of room or
    // rating. If the key is not on the roster, nothing is signed or counted.
    if (!currentClub.empty() && currentClub == destinationClub) {
        bool signedHere = false;
        ForEachEntry(
            *destination,
            [&](FranchisePlayer& p) {
                if (p.player.key != key) return false;
                signedHere = ResignInPlace(franchise, p, SkaterPositionLabel(p.player.role), destinationClub, year, day);
                return true;
            },
            [&](FranchiseGoalie& g) {
                if (g.player.key != key) return false;
                signedHere = ResignInPlace(franchise, g, GoaliePositionLabel(), destinationClub, year, day);
                return true;
            });
        if (signedHere) ++result.placed;
        return signedHere;
    }

    bool open = false;
    Squad target = Squad::Main;
    // A goalie can only take an open main place. A skater takes a main place first, then a
    // scratched one while at most 2 are scratched, so this path fills no more than a third.
    if (isGoalie) {
        open = destination->mainGoalies.size() < static_cast<size_t>(kFullMainGoalies);
    } else if (destination->mainSkaters.size() < static_cast<size_t>(kFullMainSkaters)) {
        open = true;
    } else if (destination->scratchedSkaters.size() <= 2) {
        open = true;
        target = Squad::Scratched;
    }
    // An open place asks for no minimum rating. If the move is refused, the method stops here and
    // does not go on to displace anyone.
    if (open) {
        const bool placed = MoveIntoSquad(franchise, key, currentClub, squad, destinationClub, target, year, day);
        if (placed) ++result.placed;
        return placed;
    }

    const std::string league = LeagueForTeam(destinationClub);
    // Displacing needs two things: the league's minimum, and a rating strictly above the weakest
    // of the group. With a minimum of 75, a 78 may replace a 76 but not another 78.
    if (overall < ProspectDisplaceMinimum(league, isGoalie)) return false;
    // Only for a computer-run top club is the search limited to movable players; at the user's
    // club or in a lower league the whole group is considered.
    const bool movableOnly = destinationClub != franchise.playerTeam && LeagueIsTop(league);
    uint64_t weakestKey = 0;
    int32_t weakestOverall = 0;
    if (!WeakestOfGroup(*destination, group, movableOnly, weakestKey, weakestOverall)) return false;
    if (weakestOverall >= overall) return false;
    // Nobody is pushed out for a move that would be refused in the end.
    const bool movable = currentClub.empty()
                             ? PoolTransferAllowed(franchise, key, destinationClub)
                             : TransferAllowed(franchise, key, currentClub, squad, destinationClub,
                                               TransactionType::Signing);
    if (!movable) return false;
    // The main squad is full at this point, so a place must be freed before the move. Whoever is
    // released on the way goes into `result`, which the caller has to settle even when the
    // placement fails.
    if (!OpenMainSpotFor(franchise, affiliations, destinationClub, group, clubsByLeague, year, day, result, 0, key))
        return false;
    const bool placed = MoveIntoSquad(franchise, key, currentClub, squad, destinationClub, Squad::Main, year, day);
    if (placed) ++result.placed;
    return placed;
}

void SignDraftedProspects(Franchise& franchise, const AffiliationMap& affiliations, int32_t year, int32_t day,
                          ProspectSigningResult* result) {
    const std::string userClub = franchise.playerTeam;
    // The user may run a farm club; prospects held by its parent then count as his organisation's
    // too.
    const std::string userParent = userClub.empty() ? std::string() : ParentOfFarmClub(affiliations, userClub);

    std::vector<Candidate> all;
    std::vector<std::string> clubs;
    clubs.reserve(franchise.clubRosters.size() + 1);
    for (const auto& [club, roster] : franchise.clubRosters) clubs.push_back(club);
    // The user's club is added only if the world's rosters lack it, so its players are not
    // collected twice. lower_bound relies on the ids being in ascending order and the insert keeps
    // them so.
    if (!userClub.empty() && franchise.clubRosters.count(userClub) == 0)
        clubs.insert(std::lower_bound(clubs.begin(), clubs.end(), userClub), userClub);
    for (const std::string& club : clubs) {
        const std::string league = LeagueForTeam(club);
        if (LeagueIsTop(league)) continue;
        if (const FranchiseRoster* r = RosterForClub(franchise, club)) CollectFrom(*r, club, all);
    }
    for (const FranchisePlayer& p : franchise.freeAgentPool.mainSkaters)
        if (IsHealthy(p.injury))
            all.push_back({p.player.key, p.player.name, SkaterPositionLabel(p.player.role), p.player.age,
                           SkaterOverallOf(p), false,
                           IsDefenceman(p) ? PositionGroup::Defence : PositionGroup::Forwards, {}, {}, Squad::Main,
                           {}, {}, {}, 0});
    for (const FranchiseGoalie& g : franchise.freeAgentPool.mainGoalies)
        if (IsHealthy(g.injury))
            all.push_back({g.player.key, g.player.name, GoaliePositionLabel(), g.player.age, GoalieOverallOf(g), true,
                           PositionGroup::Goalies, {}, {}, Squad::Main, {}, {}, {}, 0});

    std::vector<Candidate> ready;
    {
        // The index lives only for this block, which moves nobody; the placements that change the
        // franchise begin after it is gone.
        RightsIndexScope rights(franchise);
        for (Candidate& c : all)
            if (ReadyForOrganisation(franchise, affiliations, year, c)) ready.push_back(std::move(c));
    }
    // Best first, so stronger prospects get the open places before weaker ones. Equal ratings go
    // by smaller key, which gives the same order on each run.
    std::stable_sort(ready.begin(), ready.end(), [](const Candidate& a, const Candidate& b) {
        if (a.overall != b.overall) return a.overall > b.overall;
        return a.key < b.key;
    });

    franchise.prospectOffers.clear();
    const std::map<std::string, std::vector<std::string>> clubsByLeague = ClubsByLeagueIn(franchise);
    ProspectSigningResult own;
    ProspectSigningResult& sink = result != nullptr ? *result : own;
    for (const Candidate& c : ready) {
        // ReadyForOrganisation rejects an empty holder, so a franchise without a user club matches
        // nobody here.
        const bool userOrganisation = c.holder == userClub || (!userParent.empty() && c.holder == userParent);
        if (userOrganisation) {
            franchise.prospectOffers.push_back(OfferFor(franchise, c));
            continue;
        }
        // The answer is not used: a prospect who could not be placed gets no second try in this
        // pass.
        PlaceProspect(franchise, affiliations, c.key, c.isGoalie, c.overall, c.group, c.club, c.squad, c.destination,
                      clubsByLeague, year, day, sink);
        // Nobody else will settle them: released players go to the pool at once.
        if (result == nullptr) ReleaseDisplacedPlayers(franchise, own, year, day);
    }
}
