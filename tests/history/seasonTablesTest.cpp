// Season tables rebuilt from the archive and the last meeting of two clubs.
#include <gtest/gtest.h>

#include "history/historyRepository.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;
using historytest::GameLines;
using historytest::Goalie;
using historytest::Skater;

class SeasonTables : public ArchiveTest {
protected:
    void Game(int32_t kind, const SeasonStatTable& lines, const std::string& home = "boston",
              const std::string& away = "toronto", int32_t season = 2031) {
        // The index grows with each call, whatever the kind of game, so a later call is a later
        // game in the archive. googletest builds a new fixture for each test, so it starts again
        // at 0. The score is fixed at 2 to 1 for the home club.
        ASSERT_TRUE(RecordGameLines(db, 1, season, nextIndex_++, kind, home, away, 2, 1, false, lines));
    }
    int32_t nextIndex_ = 0;
};

}  // namespace

TEST_F(SeasonTables, ANumberChangeAtOneClubGivesTwoLinesInNumberOrder) {
    // All seven games belong to key 5. Number 19 is played first, yet number 9 must be listed
    // first, so the order comes from the number and not from the games.
    for (int i = 0; i < 4; ++i) Game(kGameKindRegular, GameLines({Skater("boston", 19, "Ann", 5)}));
    for (int i = 0; i < 3; ++i) Game(kGameKindRegular, GameLines({Skater("boston", 9, "Ann", 5)}));
    const SeasonStatTable t = HistoryRepository::LoadSeasonTable(db, 1, 2031, false);
    ASSERT_EQ(t.skaters.size(), 2u);
    EXPECT_EQ(t.skaters[0].number, 9);
    EXPECT_EQ(t.skaters[0].gamesPlayed, 3);
    // The recent games are kept per line as well: three under number 9, not seven for the player.
    EXPECT_EQ(t.skaters[0].recentGames.size(), 3u);
    EXPECT_EQ(t.skaters[1].number, 19);
    EXPECT_EQ(t.skaters[1].gamesPlayed, 4);
    EXPECT_EQ(t.skaters[1].key, 5u);
}

TEST_F(SeasonTables, EachKindReadsOnlyItsOwnLinesAndGoalieMinutesAreTheirSum) {
    SeasonGoalieLine g = Goalie("boston", 30, "Kim", 7);
    // The value has an exact binary form, and the same goalie line is used for two games, so the
    // sum is 2 * 1829.75 = 3659.5.
    g.minutesPlayed = 1829.75f;
    g.saves = 20;
    g.shotsAgainst = 22;
    Game(kGameKindRegular, GameLines({Skater("boston", 9, "Reg", 1)}, {g}));
    g.saves = 30;
    g.shotsAgainst = 31;
    Game(kGameKindRegular, GameLines({}, {g}));
    // The three skaters all wear number 9 and have key 1. Only the name tells which kind of game a
    // line came from.
    Game(kGameKindPlayoff, GameLines({Skater("boston", 9, "Play", 1)}));
    Game(kGameKindCup, GameLines({Skater("can", 9, "Cup", 1)}));
    const SeasonStatTable regular = HistoryRepository::LoadSeasonTable(db, 1, 2031, false);
    ASSERT_EQ(regular.skaters.size(), 1u);
    EXPECT_EQ(regular.skaters[0].name, "Reg");
    ASSERT_EQ(regular.goalies.size(), 1u);
    EXPECT_FLOAT_EQ(regular.goalies[0].minutesPlayed, 3659.5f);
    EXPECT_EQ(regular.goalies[0].gamesPlayed, 2);
    EXPECT_EQ(regular.goalies[0].key, 7u);
    ASSERT_EQ(regular.goalies[0].recentGames.size(), 2u);
    // The second entry is the second game, so recent games run from the oldest to the newest.
    EXPECT_EQ(regular.goalies[0].recentGames[1].saves, 30);
    EXPECT_EQ(regular.goalies[0].recentGames[1].shotsAgainst, 31);
    // The last argument picks the playoffs instead of the regular season. Cup lines have a loader
    // of their own.
    EXPECT_EQ(HistoryRepository::LoadSeasonTable(db, 1, 2031, true).skaters.at(0).name, "Play");
    const SeasonStatTable cup = HistoryRepository::LoadCupSeasonTable(db, 1, 2031);
    ASSERT_EQ(cup.skaters.size(), 1u);
    EXPECT_EQ(cup.skaters[0].name, "Cup");
    EXPECT_TRUE(cup.goalies.empty());
    EXPECT_TRUE(HistoryRepository::LoadSeasonTable(db, 2, 2031, false).skaters.empty());
}

TEST_F(SeasonTables, LeagueTablesKeepUnnamedPlayersApartByKeyAndNamedRowsTakeTheLater) {
    // These two agree in club, number and empty name, so only the key can keep them apart. Merging
    // them would lose a player.
    SeasonSkaterLine first = Skater("hershey", 4, "", 11);
    first.goals = 1;
    SeasonSkaterLine second = Skater("hershey", 4, "", 12);
    second.goals = 2;
    // The two rows for Ann have different keys but the same club, number and name, so they count
    // as one player. The later row replaces the earlier: the result is 4 goals, not 3 and not 7.
    SeasonSkaterLine named = Skater("hershey", 5, "Ann", 13);
    named.goals = 3;
    SeasonSkaterLine namedLater = Skater("hershey", 5, "Ann", 14);
    namedLater.goals = 4;
    namedLater.fights = 2;
    namedLater.timeOnIce = 900.5f;
    SeasonGoalieLine g = Goalie("hershey", 30, "Kim", 20);
    g.wins = 9;
    g.minutesPlayed = 1200.5f;
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(
        db, 1, 2031,
        {{"FARM_LEAGUE_TIER_1", GameLines({first, second, named, namedLater}, {g})},
         {"EURO", GameLines({Skater("berlin", 1, "Other", 30)})}}));
    const SeasonStatTable t = HistoryRepository::LoadLeagueSeasonTable(db, 1, 2031, "FARM_LEAGUE_TIER_1");
    // Four skater rows go in and three come out: the two without a name and one Ann.
    ASSERT_EQ(t.skaters.size(), 3u);
    EXPECT_EQ(t.skaters[0].key, 11u);
    EXPECT_EQ(t.skaters[1].key, 12u);
    EXPECT_EQ(t.skaters[1].goals, 2);
    EXPECT_EQ(t.skaters[2].name, "Ann");
    EXPECT_EQ(t.skaters[2].goals, 4);
    EXPECT_EQ(t.skaters[2].fights, 2);
    EXPECT_FLOAT_EQ(t.skaters[2].timeOnIce, 900.5f);
    // Player seasons are stored as totals without single games, so there is nothing to fill the
    // recent games with.
    EXPECT_TRUE(t.skaters[2].recentGames.empty());
    ASSERT_EQ(t.goalies.size(), 1u);
    EXPECT_EQ(t.goalies[0].wins, 9);
    EXPECT_FLOAT_EQ(t.goalies[0].minutesPlayed, 1200.5f);
    // The leagues come back in alphabetical order, although the farm league was passed first.
    EXPECT_EQ(HistoryRepository::ListSeasonLeagues(db, 1, 2031),
              (std::vector<std::string>{"EURO", "FARM_LEAGUE_TIER_1"}));
    // The quotes must be taken as part of the league name. Pasted into the SQL text, they would
    // make the condition true for every row.
    EXPECT_TRUE(HistoryRepository::LoadLeagueSeasonTable(db, 1, 2031, "FARM' OR '1'='1").skaters.empty());
}

TEST_F(SeasonTables, LastMeetingIsTheLatestArchivedRegularGameEitherWayRound) {
    SeasonSkaterLine ann = Skater("boston", 9, "Ann", 1);
    ann.goals = 2;
    SeasonSkaterLine bo = Skater("toronto", 4, "Bo", 2);
    bo.assists = 1;
    // Of these four games only the second can be the answer: the first is older, the third is a
    // playoff game and the fourth has another opponent.
    Game(kGameKindRegular, GameLines({ann}), "boston", "toronto");
    Game(kGameKindRegular, GameLines({bo}), "toronto", "boston");
    Game(kGameKindPlayoff, GameLines({ann}), "boston", "toronto");
    Game(kGameKindRegular, GameLines({ann}), "boston", "ottawa");
    const LastMeeting m = HistoryRepository::LoadLastMeeting(db, 1, 2031, "boston", "toronto");
    EXPECT_TRUE(m.found);
    // The question names boston first, but home and away follow the archived game and not the
    // order of the arguments.
    EXPECT_EQ(m.homeClub, "toronto");
    EXPECT_EQ(m.awayClub, "boston");
    EXPECT_EQ(m.homeGoals, 2);
    EXPECT_EQ(m.awayGoals, 1);
    EXPECT_EQ(m.topScorer, "Bo");
    // Bo has a single assist, so the points count assists as well as goals.
    EXPECT_EQ(m.topScorerPoints, 1);
    EXPECT_FALSE(HistoryRepository::LoadLastMeeting(db, 1, 2030, "boston", "toronto").found);
}

TEST_F(SeasonTables, TopScorerTiesGoByNameAndSameNamesAddUp) {
    // Nobody scored: the alphabetically first named skater, with 0 points.
    Game(kGameKindRegular, GameLines({Skater("boston", 1, "Zed", 1), Skater("boston", 2, "", 2),
                                      Skater("toronto", 3, "Moe", 3)}));
    LastMeeting m = HistoryRepository::LoadLastMeeting(db, 1, 2031, "toronto", "boston");
    // Zed and Moe both have 0 points, so the name decides. The skater without a name would sort
    // before both and must be passed over.
    EXPECT_EQ(m.topScorer, "Moe");
    EXPECT_EQ(m.topScorerPoints, 0);
    // The two Lees differ in club, number and key, yet their points are added by name: 1 + 1 = 2.
    // Counted apart, each would tie with Ann at 1 and she would win by name.
    SeasonSkaterLine a = Skater("boston", 1, "Lee", 1);
    a.goals = 1;
    SeasonSkaterLine b = Skater("toronto", 8, "Lee", 8);
    b.assists = 1;
    SeasonSkaterLine c = Skater("toronto", 9, "Ann", 9);
    c.goals = 1;
    Game(kGameKindRegular, GameLines({a, b, c}));
    // The game just added is now the latest meeting, so its scorer replaces Moe.
    m = HistoryRepository::LoadLastMeeting(db, 1, 2031, "boston", "toronto");
    EXPECT_EQ(m.topScorer, "Lee");
    EXPECT_EQ(m.topScorerPoints, 2);
}

TEST_F(SeasonTables, LastMeetingNeedsARunAndTwoDifferentClubs) {
    // A real meeting is archived, so the empty answers below come from the arguments and not from
    // a lack of games.
    Game(kGameKindRegular, GameLines({Skater("boston", 1, "Zed", 1)}));
    // The comparison is with a whole default value, so the clubs, goals and scorer must stay unset
    // too, not just the found flag.
    const LastMeeting none;
    EXPECT_EQ(HistoryRepository::LoadLastMeeting(db, 1, 2031, "boston", "boston"), none);
    EXPECT_EQ(HistoryRepository::LoadLastMeeting(db, 1, 2031, "", "toronto"), none);
    EXPECT_EQ(HistoryRepository::LoadLastMeeting(db, 1, 2031, "boston", ""), none);
    EXPECT_EQ(HistoryRepository::LoadLastMeeting(db, 0, 2031, "boston", "toronto"), none);
}
