// Releases into the free-agent pool: rights, the since-season, the log, the
// alumni and the letters; crowd releases, release permission and mid-season
// departures.
#include <gtest/gtest.h>

#include "franchise/franchiseContracts.h"
#include "franchise/market/releases.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Goaltender;
using testworld::Skater;

// The right released here belongs to calgary, not to the releasing club. It survives only when the
// releasing club is an amateur one, the player is at most 24 and the draft was at most four years
// ago; age 24 with kYear - 4 is the corner still kept. Filling the pool and noting the season do
// not depend on that.
TEST(Releases, AnAmateurClubKeepsARecentDraftRightOfAYoungPlayer) {
    struct Case {
        const char* club;
        int age;
        int32_t draftYear;
        bool kept;
    } cases[] = {{"barrie", 23, kYear - 3, true},  {"barrie", 25, kYear - 3, false}, {"barrie", 23, kYear - 5, false},
                 {"barrie", 23, 0, false},         {"boston", 23, kYear - 3, false}, {"", 23, kYear - 3, false},
                 {"barrie", 24, kYear - 4, true}};
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        f.draftRights.push_back({1, "calgary", c.draftYear, 1, 1});
        ReleaseSkaterToFreeAgency(f, Aged(1, c.age), kYear, c.club, 3);
        EXPECT_EQ(f.draftRights.size(), c.kept ? 1u : 0u) << c.club << " " << c.age << " " << c.draftYear;
        EXPECT_EQ(f.freeAgentSince.at(1), kYear);
        EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 1u);
    }
}

TEST(Releases, LogsFilesAndStripsLettersOfSkatersOnly) {
    Franchise f = MarketWorld();
    f.roster.leadership.captain = 1;
    f.roster.leadership.alternates[0] = 2;
    FranchisePlayer captain = Aged(1, 30, LineupRole::RightWing);
    captain.contract = Paid(9, 900);
    ReleaseSkaterToFreeAgency(f, captain, kYear, "anaheim", 4);
    ReleaseGoalieToFreeAgency(f, Goaltender(2), kYear, "anaheim", 4);
    EXPECT_EQ(f.roster.leadership.captain, 0u);
    EXPECT_EQ(f.roster.leadership.alternates[0], 2u);  // a released goalie keeps his letter
    ASSERT_EQ(f.transactions.size(), 2u);
    EXPECT_EQ(f.transactions[0].type, TransactionType::Release);
    EXPECT_EQ(f.transactions[0].fromClub, "anaheim");
    EXPECT_EQ(f.transactions[0].toClub, "");
    EXPECT_EQ(f.transactions[1].position, "G");
    ASSERT_EQ(f.alumni.size(), 2u);
    EXPECT_EQ(f.alumni[0].reason, AlumniReason::MovedOn);
    EXPECT_EQ(f.alumni[0].age, 30);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].contract, captain.contract);  // he keeps what he carries

    // A second release of the same departure adds no second alumni record.
    ReleaseSkaterToFreeAgency(f, captain, kYear, "anaheim", 5);
    // The last argument differs from the first call, 5 instead of 4, yet within the same season
    // that is not enough to make a new departure.
    EXPECT_EQ(f.alumni.size(), 2u);

    // No club: no log and no alumni, but the right goes and the pool fills.
    Franchise g = MarketWorld();
    // Age 19 and a draft one year back would keep the right at an amateur club. With no club named
    // there is nothing to judge by, and it goes.
    g.draftRights.push_back({5, "barrie", kYear - 1, 1, 1});
    ReleaseSkaterToFreeAgency(g, Aged(5, 19), kYear, "", 0);
    EXPECT_TRUE(g.transactions.empty());
    EXPECT_TRUE(g.alumni.empty());
    EXPECT_TRUE(g.draftRights.empty());
    EXPECT_EQ(g.freeAgentPool.mainSkaters.size(), 1u);
}

TEST(Releases, CrowdSurplusSearchesScratchedThenMainAndNeverTheFarm) {
    Franchise f = MarketWorld();
    FranchiseRoster& r = f.clubRosters["boston"];
    r.mainSkaters.push_back(Skater(1));
    r.scratchedSkaters.push_back(Skater(1));  // the same key twice: scratched goes first
    r.mainGoalies.push_back(Goaltender(2));
    r.farmSkaters.push_back(Skater(3));
    EXPECT_TRUE(ReleaseCrowdSurplus(f, "boston", 1, kYear, 0));
    EXPECT_TRUE(r.scratchedSkaters.empty());
    EXPECT_EQ(r.mainSkaters.size(), 1u);
    EXPECT_TRUE(ReleaseCrowdSurplus(f, "boston", 2, kYear, 0));
    EXPECT_EQ(f.freeAgentPool.mainGoalies.size(), 1u);
    // The whole save text is compared so that a refusal which still alters saved data fails the
    // test. Key 3 is only on the farm, and key 1 is still on boston's main list, so asking calgary
    // for him also shows that the search stays within the named club.
    const std::string before = SaveText(f);
    EXPECT_FALSE(ReleaseCrowdSurplus(f, "boston", 3, kYear, 0));
    EXPECT_FALSE(ReleaseCrowdSurplus(f, "boston", 0, kYear, 0));
    EXPECT_FALSE(ReleaseCrowdSurplus(f, "calgary", 1, kYear, 0));
    EXPECT_EQ(SaveText(f), before);
}

TEST(Releases, AProfessionalClubMayReleaseOnlyWhatItHolds) {
    Franchise f = MarketWorld();
    f.draftRights.push_back({1, "boston", 0, 0, 0});
    // Boston's right stops the farm club abbotsford but not boston itself. The junior club and the
    // European club may release him in spite of it, and key 2 has no right on record, so nothing
    // stops abbotsford there.
    EXPECT_TRUE(ClubMayReleasePlayer(f, "boston", 1));
    EXPECT_FALSE(ClubMayReleasePlayer(f, "abbotsford", 1));
    EXPECT_TRUE(ClubMayReleasePlayer(f, "barrie", 1));
    EXPECT_TRUE(ClubMayReleasePlayer(f, "moscow", 1));
    EXPECT_TRUE(ClubMayReleasePlayer(f, "abbotsford", 2));
}

TEST(Releases, AJuniorFranchiseFilesOnlyPlayersWithGamesForTheUsersClub) {
    Franchise f = testworld::World("barrie");
    f.league = "JUNIOR_TIER_1";
    RecordMidSeasonDeparture(f, 1, "Skater 1", "C", 19, AlumniReason::SignedAway, kYear);
    EXPECT_TRUE(f.alumni.empty());  // no statistics at all
    SeasonStatTable stats;
    SeasonGoalieLine goalie;
    goalie.club = "barrie";
    goalie.name = "Goalie 2";
    goalie.gamesPlayed = 3;
    stats.goalies.push_back(goalie);
    SeasonSkaterLine idle;
    idle.club = "barrie";
    idle.name = "Skater 1";
    stats.skaters.push_back(idle);  // no games
    // The table is copied into the franchise, so both lines have to be in it before this
    // assignment.
    f.worldStats["JUNIOR_TIER_1"] = stats;
    RecordMidSeasonDeparture(f, 1, "Skater 1", "C", 19, AlumniReason::SignedAway, kYear);
    // The goalie has games, but an empty name does not match his line; the same call with his name
    // files him.
    RecordMidSeasonDeparture(f, 2, "", "G", 19, AlumniReason::SignedAway, kYear);
    EXPECT_TRUE(f.alumni.empty());
    RecordMidSeasonDeparture(f, 2, "Goalie 2", "G", 19, AlumniReason::SignedAway, kYear);
    ASSERT_EQ(f.alumni.size(), 1u);
    EXPECT_EQ(f.alumni[0].reason, AlumniReason::SignedAway);

    // Outside the junior league no games are asked for: this test adds no statistics to the world
    // and the player is filed all the same.
    Franchise top = MarketWorld();
    RecordMidSeasonDeparture(top, 1, "Skater 1", "C", 27, AlumniReason::SignedAway, kYear);
    EXPECT_EQ(top.alumni.size(), 1u);
}
