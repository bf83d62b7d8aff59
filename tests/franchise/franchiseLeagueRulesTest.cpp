// Tests of the league rules asked of a whole franchise.
#include "franchise/franchiseLeagueRules.h"

#include "franchise/franchise.h"
#include "franchise/franchiseRoster.h"
#include "league/defaultTeams.h"

#include <gtest/gtest.h>

namespace {

// Checks rules that need a whole franchise: grouping its clubs by league, the recruiting strength
// of a roster and the prestige of a school. Skaters get the same number for every rating and
// rosters are filled with equals, so the strength of a roster is known in advance. Club ids come
// from the DefaultTeams table, so each one belongs to a real league of the game.
FranchisePlayer SkaterRated(int rating) {
    FranchisePlayer p;
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.player.ratings[i] = rating;
    return p;
}

FranchiseRoster RosterRated(int rating, int skaters = 2) {
    FranchiseRoster r;
    for (int i = 0; i < skaters; ++i) r.mainSkaters.push_back(SkaterRated(rating));
    return r;
}

std::vector<std::string> LeagueClubs(const std::string& league) {
    std::vector<std::string> ids;
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.League == league) ids.push_back(t.TeamID);
    }
    return ids;
}

}  // namespace

TEST(FranchiseLeagueRules, ClubsByLeagueInLeavesTheUsersClubOut) {
    Franchise f;
    f.playerTeam = "boston";
    // operator[] creates an empty roster, which is enough here because only the ids are grouped.
    f.clubRosters["toronto"];
    f.clubRosters["anaheim"];
    f.clubRosters["boston"];  // a stray copy of the user's club
    f.clubRosters["madeup"];
    f.clubRosters["barrie"];
    const auto byLeague = ClubsByLeagueIn(f);
    ASSERT_EQ(byLeague.size(), 3u);
    // In alphabetical order, although toronto was added first. An id that no league knows goes
    // under the empty key, as madeup does below.
    EXPECT_EQ(byLeague.at("TOP_LEAGUE"), (std::vector<std::string>{"anaheim", "toronto"}));
    EXPECT_EQ(byLeague.at("JUNIOR_TIER_1"), (std::vector<std::string>{"barrie"}));
    EXPECT_EQ(byLeague.at(""), (std::vector<std::string>{"madeup"}));
}

TEST(FranchiseLeagueRules, RecruitingStrengthCountsMainAndScratchedSkatersOnly) {
    FranchiseRoster r;
    EXPECT_EQ(RecruitingStrength(r), 0);
    r.mainSkaters.push_back(SkaterRated(50));
    r.scratchedSkaters.push_back(SkaterRated(61));
    // Counting the farm skater would give (50 + 61 + 99) / 3 = 70 in place of 55.
    r.farmSkaters.push_back(SkaterRated(99));
    r.mainGoalies.emplace_back();
    EXPECT_EQ(RecruitingStrength(r), 55);  // (50 + 61) / 2, truncated
}

TEST(FranchiseLeagueRules, SchoolPrestigeReadsTheUsersRosterAndTheWorld) {
    const std::vector<std::string> clubs = LeagueClubs("COLLEGE_TIER_2");
    ASSERT_GE(clubs.size(), 3u);
    Franchise f;
    f.playerTeam = clubs[0];
    f.roster = RosterRated(80);  // the league's strongest
    f.clubRosters[clubs[0]] = RosterRated(1);  // never read for the user's club
    for (size_t i = 1; i < clubs.size(); ++i) f.clubRosters[clubs[i]] = RosterRated(40);
    f.clubRosters[clubs[1]] = RosterRated(20);  // the weakest
    // The order runs from last place to first, so reversing the list puts clubs[0] at the end as
    // the winner.
    std::vector<std::string> finish(clubs.rbegin(), clubs.rend());  // clubs[0] finished first
    EXPECT_EQ(SchoolPrestige(f, clubs[0], finish), 50);
    // Moves clubs[1] to the front, which is last place, so the weakest roster and the worst finish
    // coincide and give 0.
    std::swap(finish.front(), *std::find(finish.begin(), finish.end(), clubs[1]));
    EXPECT_EQ(SchoolPrestige(f, clubs[1], finish), 0);
    // A club without a roster gets the low end of its league's range.
    f.clubRosters.erase(clubs[2]);
    EXPECT_EQ(SchoolPrestige(f, clubs[2], finish), 0);
    const std::string junior = LeagueClubs("JUNIOR_TIER_1").front();
    // No junior club has a roster yet and the finish is empty, so this is the low end for that
    // league: 50, where the college league above starts at 0.
    EXPECT_EQ(SchoolPrestige(f, junior, {}), 50);
    f.clubRosters[junior] = RosterRated(30);
    EXPECT_EQ(SchoolPrestige(f, junior, {}), 75);  // alone in its league
}
