// The small franchise worlds of the franchise tests, built here once.
#include "franchiseTestWorld.h"

#include "franchise/development/draftClass.h"

namespace testworld {

// Builds test players, clubs and franchises whose keys and ratings follow from a few arguments, so
// a test can work out beforehand who should be picked or moved. The single-player builders feed
// RatedClub, and ShortOfForwardsAtTheYearEnd puts its squad into a World and then adds farm
// players. FirstHalfOfTheYearEnd runs such a world through PrepareFranchiseOffSeason, with
// ShortClubChain as the affiliations. Ages stay at the record's default until a caller sets them.
FranchisePlayer Skater(uint64_t key, LineupRole role, int rating, int32_t salary) {
    FranchisePlayer p;
    p.player.key = key;
    p.player.id = static_cast<int32_t>(key);
    p.player.name = "Skater " + std::to_string(key);
    p.player.role = role;
    // Gives numbers from 2 to 91, so keys 90 apart share one: 211 and 301 both leave 31 and wear
    // 33.
    p.player.jersey = static_cast<int32_t>(key % 90 + 2);
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.player.ratings[i] = rating;
    // Without a salary the contract keeps its default state; otherwise it takes the key as its id,
    // so different small keys give different contracts.
    if (salary > 0) {
        p.contract.id = static_cast<int32_t>(key);
        p.contract.years = 2;
        p.contract.salary = salary;
    }
    return p;
}

FranchiseGoalie Goaltender(uint64_t key, int rating, int32_t salary) {
    FranchiseGoalie g;
    g.player.key = key;
    g.player.name = "Goalie " + std::to_string(key);
    g.player.jersey = static_cast<int32_t>(key % 90 + 2);
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.player.ratings[i] = rating;
    if (salary > 0) {
        g.contract.id = static_cast<int32_t>(key);
        g.contract.years = 2;
        g.contract.salary = salary;
    }
    return g;
}

Injury Hurt(int days, int length) {
    Injury i;
    i.name = "Sprained ankle";
    i.daysLeft = days;
    i.length = length;
    return i;
}

// The key ranges stay apart up to 100 forwards and 100 defencemen. Forward 101 rates 80 and the
// tenth, 110, rates 71.
FranchiseRoster RatedClub(int forwards, int defence, int goalies) {
    constexpr LineupRole kForwardRoles[3] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::RightWing};
    FranchiseRoster club;
    for (int i = 0; i < forwards; ++i)
        club.mainSkaters.push_back(Skater(101 + static_cast<uint64_t>(i), kForwardRoles[i % 3], 80 - i));
    for (int i = 0; i < defence; ++i)
        club.mainSkaters.push_back(Skater(201 + static_cast<uint64_t>(i),
                                          i % 2 ? LineupRole::RightDefence : LineupRole::LeftDefence, 78 - i));
    for (int i = 0; i < goalies; ++i) club.mainGoalies.push_back(Goaltender(301 + static_cast<uint64_t>(i), 75 - i));
    return club;
}

Franchise World(const std::string& userClub) {
    Franchise f;
    f.playerTeam = userClub;
    f.league = "TOP_LEAGUE";
    f.startYear = 2028;
    f.seasonIndex = 2;
    return f;
}

Franchise ShortOfForwardsAtTheYearEnd(int farmClubForwards, int ownFarmForwards) {
    Franchise f = World();
    f.roster = RatedClub(10, 6, 2);
    f.roster.scratchedSkaters = {Skater(211, LineupRole::LeftDefence, 70), Skater(212, LineupRole::RightDefence, 69)};
    for (int i = 0; i < ownFarmForwards; ++i)
        f.roster.farmSkaters.push_back(Skater(451 + static_cast<uint64_t>(i), LineupRole::Center, 74));
    // Has to come after the squads are filled, or players added later would keep the default age.
    for (auto* list : {&f.roster.mainSkaters, &f.roster.scratchedSkaters, &f.roster.farmSkaters})
        for (FranchisePlayer& p : *list) p.player.age = 26;
    for (FranchiseGoalie& g : f.roster.mainGoalies) g.player.age = 26;
    FranchiseRoster& farm = f.clubRosters["abbotsford"];
    for (int i = 0; i < farmClubForwards; ++i) {
        const uint64_t key = 401 + static_cast<uint64_t>(i);
        farm.mainSkaters.push_back(Skater(key, LineupRole::LeftWing, 75));
        farm.mainSkaters.back().player.age = 22;
        f.draftRights.push_back({key, "anaheim", 2028, 1, 1});
    }
    // The lookup alone creates the club, with an empty roster.
    f.clubRosters["glensfalls"];
    return f;
}

const AffiliationMap& ShortClubChain() {
    // Parsed on the first call and kept for the whole program, so the returned reference stays
    // valid.
    static const AffiliationMap map = ParseAffiliations("anaheim,abbotsford,glensfalls\n");
    return map;
}

PreparedOffSeason FirstHalfOfTheYearEnd(Franchise& f) {
    // A copy, so changes made to f.season during the call cannot reach this one.
    const Season finished = f.season;
    const std::vector<std::string> worldClubs;
    const OffSeasonContext context{finished,
                                   10,
                                   0x1234u,
                                   ShortClubChain(),
                                   worldClubs,
                                   prospect::MakeProspectSkater,
                                   prospect::MakeProspectGoalie,
                                   {},
                                   CapSwitch::On};
    return PrepareFranchiseOffSeason(f, context);
}

}  // namespace testworld
