// The award backfill on archive fixtures: a farm league's player seasons get
// reconstructed awards (never 5, 7, 8, 9 or 10), the user's league waits for
// its playoffs, is left alone while its season is under way, and takes its
// champion from the last playoff game, the rules for replacing what is
// stored, keys of unknown position, failures, and a second call that writes
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "history/awardsArchive.h"
#include "history/historyRepository.h"
#include "historyFixture.h"
#include "winnerFixtures.h"

namespace {

using awards::AwardId;
using awards::AwardWinner;
using historytest::ArchiveTest;

// The tests add small offsets to these keys to tell players apart, up to kForward + 11 = 0x0210.
// An offset must leave the lowest byte inside its band, or the player loses his position.
constexpr uint64_t kForward = 0x0205;   // lowest byte in the forward band
constexpr uint64_t kDefence = 0x0240;   // defence band
constexpr uint64_t kGoalie = 0x0228;    // goalie band

// Fills in a season of 70 games with the fields the awards weigh. Shots follow from the goals, 30
// goals giving 151, and are never zero; hits take the sweater number, so players differ there too.
SeasonSkaterLine Scorer(const std::string& club, int number, const std::string& name, uint64_t key, int goals,
                        int assists, int plusMinus, float toi) {
    SeasonSkaterLine s = historytest::Skater(club, number, name, key);
    s.gamesPlayed = 70;
    s.goals = goals;
    s.assists = assists;
    s.plusMinus = plusMinus;
    s.shots = goals * 5 + 1;
    s.hits = number;
    s.takeaways = 10;
    s.timeOnIce = toi;
    return s;
}

// Scales everything with the games: 50 games give 25 wins, 1250 saves, 1350 shots and 100 goals
// against. A single game gives 0 wins, because the halving is integer division.
SeasonGoalieLine Keeper(const std::string& club, int number, const std::string& name, uint64_t key, int games) {
    SeasonGoalieLine g = historytest::Goalie(club, number, name, key);
    g.gamesPlayed = games;
    g.wins = games / 2;
    g.saves = games * 25;
    g.shotsAgainst = games * 27;
    g.goalsAgainst = games * 2;
    g.minutesPlayed = static_cast<float>(games) * 60.0f;
    return g;
}

AwardWinner Named(AwardId id, const std::string& name) { return awardtest::PlayerWinner(id, name); }

// Gives every test a run and an awards table to start with. The helpers write to the current run,
// so a test that assigns a new one to it redirects them all.
class AwardBackfill : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030);
        ASSERT_GT(run, 0);
        // Some tests count the rows of the awards table or make its inserts fail before any award
        // is stored, so the table has to exist from the start.
        ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    }

    // Archives season totals directly, without games. Aho and Caron tie at 30 goals, while Aho
    // leads in points with 50 to 40 and 35. Berg has the most ice time of all but is a defenceman,
    // so the two ice-time awards go to different players.
    void FarmSeason(int32_t year, const std::string& league = "FARM_LEAGUE_TIER_1") {
        SeasonStatTable t;
        t.skaters = {Scorer("hershey", 9, "Aho", kForward, 30, 20, 8, 60000.0f),
                     Scorer("hershey", 4, "Berg", kDefence, 5, 30, 12, 70000.0f),
                     Scorer("rochester", 17, "Caron", kForward + 1, 30, 10, 3, 50000.0f)};
        t.goalies = {Keeper("hershey", 30, "Dahl", kGoalie, 50), Keeper("rochester", 31, "Eklund", kGoalie + 1, 40)};
        ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, run, year, {{league, t}}));
    }

    // One game of the user's league with a skater per club.
    void UserGame(int32_t year, int32_t index, bool playoff, const std::string& home, const std::string& away,
                  int homeGoals, int awayGoals) {
        // Each star scores all of his club's goals. The keys belong to the side and not the club,
        // so the home stars of two clubs share a key and differ by name.
        SeasonSkaterLine h = Scorer(home, 9, "Home Star " + home, kForward + 10, homeGoals, 1, 1, 1200.0f);
        h.gamesPlayed = 1;
        // A drawn game gives neither star a winning goal.
        h.gameWinningGoals = homeGoals > awayGoals ? 1 : 0;
        SeasonSkaterLine a = Scorer(away, 19, "Away Star " + away, kForward + 11, awayGoals, 0, -1, 1100.0f);
        a.gamesPlayed = 1;
        a.gameWinningGoals = awayGoals > homeGoals ? 1 : 0;
        SeasonGoalieLine g = Keeper(home, 30, "Keeper " + home, kGoalie + 10, 1);
        ASSERT_TRUE(HistoryRepository::RecordGame(db, run, year, index, playoff, home, away, homeGoals, awayGoals,
                                                  false, historytest::GameLines({h, a}, {g})));
    }

    // Returns the award ids stored for one season and league of the current run. An empty set
    // means that nothing was stored.
    std::set<int> Ids(int32_t year, const std::string& league) {
        std::set<int> ids;
        for (const StoredAward& a : AwardsRepository::LoadSeasonAwards(db, run, year, league))
            ids.insert(static_cast<int>(a.awardId));
        return ids;
    }
    // Returns the first match or null. The pointer refers into the list passed in, so that list
    // must be a named variable that outlives it.
    const StoredAward* Find(const std::vector<StoredAward>& list, AwardId id) {
        for (const StoredAward& a : list)
            if (a.awardId == id) return &a;
        return nullptr;
    }

    // Set by SetUp; the tests that loop over cases replace it with a fresh run for each case.
    int32_t run = 0;
};

}  // namespace

TEST_F(AwardBackfill, AFarmOnlySeasonGetsReconstructedAwardsAndASecondCallWritesNothing) {
    FarmSeason(2030);
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));

    const std::vector<StoredAward> farm = AwardsRepository::LoadSeasonAwards(db, run, 2030, "FARM_LEAGUE_TIER_1");
    ASSERT_FALSE(farm.empty());
    for (const StoredAward& a : farm) EXPECT_TRUE(a.reconstructed) << static_cast<int>(a.awardId);
    const std::set<int> ids = Ids(2030, "FARM_LEAGUE_TIER_1");
    for (int never : {5, 7, 8, 9, 10}) EXPECT_EQ(ids.count(never), 0u) << never;
    for (int some : {0, 1, 2, 3, 6, 11, 20, 21, 22}) EXPECT_EQ(ids.count(some), 1u) << some;
    // Every overall is 0, so the goal tie of Aho and Caron falls to the name.
    const StoredAward* goals = Find(farm, AwardId::TopGoal);
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->winnerName, "Aho");
    EXPECT_EQ(goals->tiedNames, (std::vector<std::string>{"Caron"}));
    // Berg's 70000 is the highest ice time in the league, yet he only takes the defence award.
    // Among the forwards Aho's 60000 beats Caron's 50000.
    EXPECT_EQ(Find(farm, AwardId::MostToiDefenseman)->winnerName, "Berg");
    EXPECT_EQ(Find(farm, AwardId::MostToiForward)->winnerName, "Aho");
    // The user's league has nothing archived for 2030.
    EXPECT_TRUE(Ids(2030, "TOP_LEAGUE").empty());

    // The row count alone would miss rows deleted and written again, so the bytes of the database
    // file are compared as well.
    const std::string before = FileBytes();
    const int rows = Count("HistoryAwards");
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    EXPECT_EQ(Count("HistoryAwards"), rows);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(AwardBackfill, TheUsersLeagueWaitsForItsPlayoffs) {
    // Two regular-season games and no playoff game: the backfill succeeds but stores nothing for
    // this league.
    UserGame(2030, 0, false, "boston", "toronto", 4, 2);
    UserGame(2030, 1, false, "toronto", "boston", 1, 3);
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    EXPECT_TRUE(Ids(2030, "TOP_LEAGUE").empty());

    // One playoff game is enough here, because no season is named as under way. The same call now
    // rebuilds the season it passed over before.
    UserGame(2030, 0, true, "boston", "toronto", 5, 1);
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    const std::vector<StoredAward> top = AwardsRepository::LoadSeasonAwards(db, run, 2030, "TOP_LEAGUE");
    ASSERT_NE(Find(top, AwardId::LeagueChampion), nullptr);
    EXPECT_EQ(Find(top, AwardId::LeagueChampion)->clubId, "boston");
    EXPECT_TRUE(Find(top, AwardId::LeagueChampion)->reconstructed);
    ASSERT_NE(Find(top, AwardId::PlayoffMvp), nullptr);
    // The home star scored 5 goals in the only playoff game, against 1 for the away star.
    EXPECT_EQ(Find(top, AwardId::PlayoffMvp)->winnerName, "Home Star boston");
    // These two awards are not rebuilt from the archive, even for a finished season.
    EXPECT_EQ(Find(top, AwardId::PlayersChoice), nullptr);
    EXPECT_EQ(Find(top, AwardId::RegularSeasonChampion), nullptr);
}

TEST_F(AwardBackfill, TheUsersSeasonUnderWayIsNeverReconstructed) {
    FarmSeason(2030);
    UserGame(2030, 0, false, "boston", "toronto", 4, 2);
    UserGame(2030, 0, true, "boston", "toronto", 5, 1);  // the first playoff game, not the final
    // The last argument names the season under way. It holds back the user's league for that year
    // alone; the farm league's 2030 is still rebuilt in the same call.
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE", 2030));
    EXPECT_TRUE(Ids(2030, "TOP_LEAGUE").empty()) << "no champion after one playoff game";
    EXPECT_FALSE(Ids(2030, "FARM_LEAGUE_TIER_1").empty()) << "the other leagues' seasons are done";
    // An earlier season of the user's league still is.
    UserGame(2029, 0, false, "boston", "toronto", 2, 3);
    // The year 2029 has a regular-season and a playoff game too and is not the season under way,
    // so it gets its awards while 2030 stays empty.
    UserGame(2029, 0, true, "boston", "toronto", 2, 3);
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE", 2030));
    EXPECT_FALSE(Ids(2029, "TOP_LEAGUE").empty());
    EXPECT_TRUE(Ids(2030, "TOP_LEAGUE").empty());
}

TEST_F(AwardBackfill, TheChampionWinsTheLastPlayoffGameAndTiesGoAway) {
    struct Case {
        int homeGoals;
        int awayGoals;
        const char* champion;
    };
    // The scores are those of the final, with Boston at home. The 3-3 case shows that a level
    // score counts for the away club.
    const Case cases[] = {{3, 2, "boston"}, {2, 3, "toronto"}, {3, 3, "toronto"}};
    for (const Case& c : cases) {
        // A fresh run for each case keeps the games of the cases apart.
        run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030);
        UserGame(2030, 0, false, "boston", "toronto", 2, 1);
        // The final (highest game index) is archived before an earlier game.
        UserGame(2030, 6, true, "boston", "toronto", c.homeGoals, c.awayGoals);
        // Toronto wins this one 9-0 but the index is only 2. If the last archived game decided,
        // the 3-2 case would name Toronto instead of Boston.
        UserGame(2030, 2, true, "toronto", "boston", 9, 0);
        ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
        const std::vector<StoredAward> top = AwardsRepository::LoadSeasonAwards(db, run, 2030, "TOP_LEAGUE");
        ASSERT_NE(Find(top, AwardId::LeagueChampion), nullptr) << c.homeGoals << "-" << c.awayGoals;
        EXPECT_EQ(Find(top, AwardId::LeagueChampion)->clubId, c.champion) << c.homeGoals << "-" << c.awayGoals;
    }
}

TEST_F(AwardBackfill, WhatIsStoredIsReplacedOnlyForTheUsersLeagueWithoutATitle) {
    struct Case {
        const char* what;
        const char* league;
        AwardWinner stored;
        int source;
        bool replaced;
    };
    // Built by hand because a title goes to a club and names no player. Vegas plays no game here,
    // so this title cannot come from the backfill.
    AwardWinner title;
    title.id = AwardId::LeagueChampion;
    title.awarded = true;
    title.clubId = "vegas";
    // Only the first case is replaced. Each of the others changes one condition: the source, the
    // kind of award stored, or the league.
    const Case cases[] = {
        {"reconstructed, no title", "TOP_LEAGUE", Named(AwardId::TopPoints, "Ghost"), kAwardSourceReconstructed, true},
        {"a live row", "TOP_LEAGUE", Named(AwardId::TopPoints, "Ghost"), kAwardSourceLive, false},
        {"a reconstructed title", "TOP_LEAGUE", title, kAwardSourceReconstructed, false},
        {"another league", "FARM_LEAGUE_TIER_1", Named(AwardId::TopPoints, "Ghost"), kAwardSourceReconstructed,
         false},
    };
    for (const Case& c : cases) {
        run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030);
        // Both leagues get enough material for a rebuild, so a row that stays was kept by the rule
        // and not for lack of data.
        FarmSeason(2030);
        UserGame(2030, 0, false, "boston", "toronto", 2, 1);
        UserGame(2030, 0, true, "boston", "toronto", 2, 1);
        ASSERT_TRUE(WriteAwards(db, run, 2030, c.league, {c.stored}, c.source));
        ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE")) << c.what;
        const std::vector<StoredAward> rows = AwardsRepository::LoadSeasonAwards(db, run, 2030, c.league);
        if (c.replaced) {
            // More than one row shows that a full set took the place of the single stored award.
            EXPECT_GT(rows.size(), 1u) << c.what;
            for (const StoredAward& a : rows) EXPECT_NE(a.winnerName, "Ghost") << c.what;
            ASSERT_NE(Find(rows, AwardId::LeagueChampion), nullptr) << c.what;
            EXPECT_EQ(Find(rows, AwardId::LeagueChampion)->clubId, "boston");
        } else {
            // Exactly one row means that the stored award was kept and that nothing was added
            // beside it.
            ASSERT_EQ(rows.size(), 1u) << c.what;
            EXPECT_EQ(rows[0].awardId, c.stored.id) << c.what;
        }
    }
}

TEST_F(AwardBackfill, AnEmptyRebuiltTableIsSkippedWithoutDeletingAnything) {
    // Playoff games but no regular-season lines: nothing to rebuild from.
    UserGame(2030, 0, true, "boston", "toronto", 2, 1);
    // A reconstructed row without a title would normally be replaced. It must survive here,
    // because deleting it would leave the season with no awards at all.
    ASSERT_TRUE(WriteAwards(db, run, 2030, "TOP_LEAGUE", {Named(AwardId::TopPoints, "Ghost")},
                            kAwardSourceReconstructed));
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    const std::vector<StoredAward> rows = AwardsRepository::LoadSeasonAwards(db, run, 2030, "TOP_LEAGUE");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].winnerName, "Ghost");
}

TEST_F(AwardBackfill, AKeyOfUnknownPositionWinsNeitherTimeOnIceAward) {
    SeasonStatTable t;
    // Mystery's lowest byte is 0x05, as in kForward, but the top bit of his key is set, so his
    // position counts as unknown. He and Nobody have the most ice time, 90000 and 80000, and would
    // win if they were not left out.
    t.skaters = {Scorer("hershey", 9, "Mystery", 0x8000000000000205ull, 40, 40, 20, 90000.0f),
                 Scorer("hershey", 10, "Nobody", 0x0250, 1, 1, 1, 80000.0f),  // no band
                 Scorer("hershey", 11, "Wing", kForward, 2, 2, 2, 30000.0f),
                 Scorer("hershey", 12, "Rear", kDefence, 3, 3, 3, 20000.0f)};
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, run, 2031, {{"EURO", t}}));
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    const std::vector<StoredAward> euro = AwardsRepository::LoadSeasonAwards(db, run, 2031, "EURO");
    ASSERT_NE(Find(euro, AwardId::MostToiForward), nullptr);
    // Wing wins with 30000 and Rear with 20000, the best among the players whose position is
    // known.
    EXPECT_EQ(Find(euro, AwardId::MostToiForward)->winnerName, "Wing");
    EXPECT_EQ(Find(euro, AwardId::MostToiDefenseman)->winnerName, "Rear");
    EXPECT_EQ(Find(euro, AwardId::BestDefensiveForward)->winnerName, "Wing");
    EXPECT_EQ(Find(euro, AwardId::TopPoints)->winnerName, "Mystery");  // other awards stay open to him
}

TEST_F(AwardBackfill, RefusesRunZeroAndStopsAtAFailedWriteThenResumes) {
    // There is a season to rebuild, so the refusals below come from the run number and not from an
    // empty archive.
    FarmSeason(2030);
    EXPECT_FALSE(AwardsRepository::BackfillFromArchive(db, 0, "TOP_LEAGUE"));
    EXPECT_FALSE(AwardsRepository::BackfillFromArchive(db, -4, "TOP_LEAGUE"));
    EXPECT_EQ(Count("HistoryAwards"), 0);

    // The very first insert fails: the call reports it and leaves no award behind.
    FailNthInsert("HistoryAwards", 1);
    EXPECT_FALSE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    EXPECT_EQ(Count("HistoryAwards"), 0);
    DropFailTrigger("HistoryAwards");
    // The same call works once the trigger is gone, so a failed backfill can simply be repeated.
    EXPECT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    EXPECT_FALSE(Ids(2030, "FARM_LEAGUE_TIER_1").empty());

    // This database was never opened, and the call must return false.
    Database closed;
    EXPECT_FALSE(AwardsRepository::BackfillFromArchive(closed, run, "TOP_LEAGUE"));
}

TEST_F(AwardBackfill, EverySeasonAndLeagueOfTheRunIsVisited) {
    // Three years and four leagues, with two leagues in 2031, so the walk has to cover several
    // years as well as several leagues within one year.
    FarmSeason(2030);
    FarmSeason(2031, "JUNIOR_TIER_1");
    FarmSeason(2032, "EURO");
    UserGame(2031, 0, false, "boston", "toronto", 2, 1);
    UserGame(2031, 0, true, "boston", "toronto", 2, 1);
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    // Both lists come back in ascending order, without duplicates.
    EXPECT_EQ(AwardsRepository::ListAwardSeasons(db, run), (std::vector<int32_t>{2030, 2031, 2032}));
    EXPECT_EQ(AwardsRepository::ListAwardLeagues(db, run),
              (std::vector<std::string>{"EURO", "FARM_LEAGUE_TIER_1", "JUNIOR_TIER_1", "TOP_LEAGUE"}));
    // The junior league's rookies: every reconstructed age is 99.
    EXPECT_EQ(Ids(2031, "JUNIOR_TIER_1").count(7), 0u);
}

TEST_F(AwardBackfill, DamagedCellsNeitherLoopTheWalkNorHideTheRealSeasons) {
    FarmSeason(2030);
    FarmSeason(2033, "EURO");
    // The rows hold a text, a missing and a fractional year, and a missing league. They are
    // written under run 1, the number the first run of a fresh archive gets. The year 2032.5 lies
    // between the real seasons 2030 and 2033, so a walk from year to year has to get past it to
    // reach 2033.
    ASSERT_TRUE(db.exec("INSERT INTO HistoryPlayerSeasons (RunID, SeasonYear, PlayerKey, TeamID, LeagueID, Position, "
                        "GP) VALUES (1, 'abc', 5, 'x', 'EURO', 0, 3), (1, 2031, 6, 'y', NULL, 0, 3), (1, NULL, 7, "
                        "'z', 'EURO', 0, 3), (1, 2032.5, 8, 'w', 'OTHER', 0, 4);"));
    // A playoff game with a text year, a text score and a missing score, so the games are damaged
    // as well as the player seasons.
    ASSERT_TRUE(db.exec("INSERT INTO HistoryGames (RunID, SeasonYear, GameIndex, Playoff, HomeTeamID, AwayTeamID, "
                        "HomeGoals, AwayGoals) VALUES (1, 'later', 0, 1, 'a', 'b', 'x', NULL);"));
    // Damaged rows do not count as a failure: the call still returns true, and the real seasons on
    // both sides of them get their awards.
    ASSERT_TRUE(AwardsRepository::BackfillFromArchive(db, run, "TOP_LEAGUE"));
    EXPECT_FALSE(Ids(2030, "FARM_LEAGUE_TIER_1").empty());
    EXPECT_FALSE(Ids(2033, "EURO").empty());
}
