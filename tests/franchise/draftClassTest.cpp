// The draft class: who is eligible, projected ratings, the class order, and
// the prospect makers.
#include <gtest/gtest.h>

#include <algorithm>

#include "franchise/development/draftClass.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;

// Checks how a player becomes a draft prospect, from the growth formula through eligibility and
// copied fields to the order of the whole class, and then how single prospects are made from a
// seed. BuildDraftClass takes rosters by club, a list of excluded keys and the league that drafts,
// so these tests fill small roster maps and read back keys. In this first table the value is the
// potential in hundredths before rounding: a skater of 18 rated 60 has 6984, which rounds to 70.
// Goalies are held at 90 in both numbers, even at 23 when growth has ended.
TEST(DraftClass, PotentialAndValueByAge) {
    struct Case {
        bool goalie;
        int32_t age;
        int32_t overall;
        int32_t potential;
        int32_t value;
    };
    const Case cases[] = {
        {false, 22, 70, 70, 7043},  // the 0.43 lift alone rounds away
        {false, 18, 60, 70, 6984},
        {false, 21, 60, 63, 6278},
        {false, 23, 70, 70, 7000},  // no growth from 23
        {false, 30, 70, 70, 7000},
        {true, 22, 89, 90, 8951},
        {true, 22, 90, 90, 9000},
        {true, 18, 80, 90, 9000},   // not 10651
        {true, 18, 50, 77, 7651},
        {true, 23, 95, 90, 9000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProspectPotential(c.overall, c.age, c.goalie), c.potential) << c.goalie << " " << c.age;
        EXPECT_EQ(ProspectDraftValue(c.overall, c.age, c.goalie), c.value) << c.goalie << " " << c.age;
    }
}

TEST(DraftClass, GenderAgeAndProfessionalGamesDecideEligibility) {
    struct Case {
        const char* club;
        int32_t age;
        const char* draftLeague;
        bool taken;
    };
    // Both the club and the age must fit the drafting league. TOP_LEAGUE takes ages 18 to 21, so
    // 17 and 22 fail at barrie; WOMEN_TOP_LEAGUE takes 20 to 22, so 19 and 23 fail at wc1_madison.
    // A club id that belongs to no known team gives nobody.
    const Case cases[] = {
        {"barrie", 18, "TOP_LEAGUE", true},          {"barrie", 21, "TOP_LEAGUE", true},
        {"barrie", 17, "TOP_LEAGUE", false},         {"barrie", 22, "TOP_LEAGUE", false},
        {"coloradosprings", 20, "TOP_LEAGUE", true}, {"moscow", 19, "TOP_LEAGUE", true},
        {"barrie", 20, "WOMEN_TOP_LEAGUE", false},   {"wc1_madison", 22, "WOMEN_TOP_LEAGUE", true},
        {"wc1_madison", 19, "WOMEN_TOP_LEAGUE", false}, {"wc1_madison", 23, "WOMEN_TOP_LEAGUE", false},
        {"wc2_plattsburgh", 21, "WOMEN_TOP_LEAGUE", true}, {"lulea_w", 20, "WOMEN_TOP_LEAGUE", true},
        {"wc1_madison", 21, "TOP_LEAGUE", false},    {"shattuck", 21, "WOMEN_TOP_LEAGUE", false},
        {"abbotsford", 19, "TOP_LEAGUE", false},     {"tokyo", 19, "TOP_LEAGUE", false},
        {"boston", 19, "TOP_LEAGUE", false},         {"nowhere", 19, "TOP_LEAGUE", false},
    };
    for (const Case& c : cases) {
        // The skater sits on the farm list and the goalie among the scratched, so a count of 2
        // shows that these lists are read as well, and 0 that both players were refused.
        std::map<std::string, FranchiseRoster> rosters;
        rosters[c.club].farmSkaters.push_back(Aged(7, c.age));
        rosters[c.club].scratchedGoalies.push_back(AgedGoalie(8, c.age));
        const std::vector<DraftProspect> draftClass = BuildDraftClass(rosters, {}, c.draftLeague);
        EXPECT_EQ(draftClass.size(), c.taken ? 2u : 0u) << c.club << " " << c.age << " " << c.draftLeague;
    }
}

TEST(DraftClass, OneProfessionalGameOrAnExcludedKeyLeavesHimOut) {
    std::map<std::string, FranchiseRoster> rosters;
    FranchiseRoster& r = rosters["barrie"];
    r.mainSkaters = {Aged(1, 19), Aged(2, 19), Aged(3, 19), Aged(4, 19)};
    r.mainSkaters[0].proGames = 1;
    r.mainSkaters[1].topLeagueGames = 1;
    r.mainGoalies = {AgedGoalie(5, 19)};
    r.mainGoalies[0].proGames = 1;
    // Keys 1, 2 and 5 drop out for a game played, counted in either field and for goalies too, and
    // key 3 through the exclusion list. Key 4 differs from them only in having neither.
    const std::vector<DraftProspect> draftClass = BuildDraftClass(rosters, {3}, "TOP_LEAGUE");
    ASSERT_EQ(draftClass.size(), 1u);
    EXPECT_EQ(draftClass[0].key, 4u);
}

TEST(DraftClass, ProspectCopiesThePlayer) {
    std::map<std::string, FranchiseRoster> rosters;
    FranchisePlayer p = Aged(11, 20, LineupRole::RightDefence, 64);
    p.player.height = 75;
    p.player.weight = 201;
    p.player.ratings.Speed = 78;  // 64 * 13 + 78 = 910: overall 65
    rosters["moscow"].farmSkaters.push_back(p);
    const std::vector<DraftProspect> draftClass = BuildDraftClass(rosters, {}, "TOP_LEAGUE");
    ASSERT_EQ(draftClass.size(), 1u);
    const DraftProspect& d = draftClass[0];
    EXPECT_EQ(d.name, "Skater 11");
    EXPECT_EQ(d.position, "RD");
    EXPECT_EQ(d.group, PositionGroup::Defence);
    EXPECT_EQ(d.club, "moscow");
    // The league is looked up from the club id, as the roster itself carries none.
    EXPECT_EQ(d.league, "EURO");
    EXPECT_EQ(d.overall, 65);
    // At 20 the growth comes to 5 points, between the 3 at age 21 and the 10 at age 18 in the
    // table above.
    EXPECT_EQ(d.potential, 65 + 5);
    EXPECT_EQ(d.height, 75);
    EXPECT_EQ(d.weight, 201);
    EXPECT_FALSE(d.isGoalie);
}

// 60 forwards, 30 defencemen and 10 goalies, each group's strength falling
// with the key: the leaders share 1.0, then the groups interleave by standing.
TEST(DraftClass, GroupsInterleaveByPercentile) {
    std::map<std::string, FranchiseRoster> rosters;
    FranchiseRoster& r = rosters["barrie"];
    // Halving k as an integer gives neighbouring forwards the same rating, for instance 90 for
    // keys 100 and 101, so their standing within the group falls to the lower key.
    for (uint64_t k = 0; k < 60; ++k) r.mainSkaters.push_back(Aged(100 + k, 20, LineupRole::Center, 90 - static_cast<int>(k) / 2));
    for (uint64_t k = 0; k < 30; ++k) r.farmSkaters.push_back(Aged(200 + k, 20, LineupRole::LeftDefence, 90 - static_cast<int>(k)));
    for (uint64_t k = 0; k < 10; ++k) r.mainGoalies.push_back(AgedGoalie(50 + k, 20, 90 - 3 * static_cast<int>(k)));
    const std::vector<DraftProspect> c = BuildDraftClass(rosters, {}, "TOP_LEAGUE");
    ASSERT_EQ(c.size(), 100u);
    // A player's standing is 1 minus his place in the group divided by the group's size. Key 101
    // has 1 - 1/60 = 0.983, while keys 102 (1 - 2/60) and 201 (1 - 1/30) meet at 0.967 and go by
    // key.
    const std::vector<uint64_t> head = {50, 100, 200, 101, 102, 201};
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(c[i].key, head[i]) << i;
    // The second goalie (0.9) follows the first goalie, the six forwards and
    // the three defencemen above 0.9; of the three at exactly 0.9 his key is
    // the lowest.
    const auto at = std::find_if(c.begin(), c.end(), [](const DraftProspect& d) { return d.key == 51; });
    EXPECT_EQ(at - c.begin(), 1 + 6 + 3);
    EXPECT_EQ(c[static_cast<size_t>(at - c.begin()) + 1].key, 106u);
}

TEST(DraftClass, EmptyWorldGivesAnEmptyClass) {
    EXPECT_TRUE(BuildDraftClass({}, {}, "TOP_LEAGUE").empty());
    std::map<std::string, FranchiseRoster> rosters;
    // Indexing the map creates barrie with an empty roster, so an eligible club without players is
    // covered too; boston has a player of the right age but is no club to draft from.
    rosters["barrie"];
    rosters["boston"].mainSkaters.push_back(Aged(1, 19));
    EXPECT_TRUE(BuildDraftClass(rosters, {}, "TOP_LEAGUE").empty());
}

TEST(ProspectMaker, TakesThePlaceOfTheTemplateRoster) {
    std::vector<std::string> juniors;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "JUNIOR_TIER_1") juniors.push_back(t.TeamID);
    // The seed picks the template club by its place in id order, so the list must be sorted before
    // it is indexed.
    std::sort(juniors.begin(), juniors.end());
    const uint32_t n = static_cast<uint32_t>(juniors.size());
    ASSERT_GT(n, 1u);
    // The seed splits into seed % n = 2 for the club and seed / n = 5 for the place in its roster.
    const uint32_t seed = 5 * n + 2;  // template club 2, place number 5
    const Roster generated = GenerateRoster(juniors[2], TeamTemplate(juniors[2]), 1, nullptr);

    const FranchisePlayer forward = prospect::MakeProspectSkater("barrie", seed, false);
    EXPECT_EQ(forward.player.key, generated.lines[5 & 3][(5 / 4) % 3].key);
    EXPECT_EQ(forward.player.name, generated.lines[1][1].name);
    EXPECT_EQ(forward.player.ratings, generated.lines[1][1].ratings);
    EXPECT_EQ(forward.seasons, generated.lines[1][1].experienceYears);
    EXPECT_EQ(forward.contract, Contract{});
    // The preference comes from the seed alone and lies between 0 and 5; the product wraps in
    // unsigned 32-bit arithmetic, so the types here matter.
    EXPECT_EQ(forward.preference, static_cast<int32_t>((seed * 1664525u + 1013904223u) % 6u));
    EXPECT_EQ(forward, prospect::MakeProspectSkater("barrie", seed, false)) << "the same seed, the same player";

    const FranchisePlayer defence = prospect::MakeProspectSkater("barrie", seed, true);
    // For a defenceman place 5 means pair 5 % 3 = 2 and side (5 / 3) & 1 = 1.
    EXPECT_EQ(defence.player.key, generated.pairs[5 % 3][(5 / 3) & 1].key);
    const FranchiseGoalie goalie = prospect::MakeProspectGoalie("barrie", seed);
    EXPECT_EQ(goalie.player.key, generated.goalies[1].key);

    // Another junior club of the same league and a seed n higher: the same template club.
    EXPECT_EQ(prospect::MakeProspectSkater(juniors[0], seed + n, false).player.key,
              generated.lines[6 & 3][(6 / 4) % 3].key);
}

TEST(ProspectMaker, UnknownClubIsItsOwnTemplate) {
    const Roster generated = GenerateRoster("nowhere", TeamTemplate("nowhere"), 1, nullptr);
    EXPECT_EQ(prospect::MakeProspectGoalie("nowhere", 4).player.key, generated.goalies[0].key);
    EXPECT_EQ(prospect::MakeProspectSkater("nowhere", 4, false).player.key, generated.lines[0][1].key);
}
