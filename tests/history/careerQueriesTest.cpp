// Career readers: one player's seasons per club and game kind, the college
// rule of the regular-season context, time and faceoff conversions, the
// all-time table with the latest identity, and games before a season.
#include <gtest/gtest.h>

#include "history/historyRepository.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;
using historytest::GameLines;
using historytest::Goalie;
using historytest::Skater;

// Checks how HistoryRepository turns archived game lines and stored player seasons into season
// rows, career tables and totals. Tests write single games through Run, Game and Games, or whole
// seasons through RecordPlayerSeasons, then read them back, often through several readers that
// must agree. For single games, games played is the number of stored lines; for a stored season it
// is the figure in the line. A player is followed by key across clubs and names, Ann by this one
// and the goalie Kim by 700.
constexpr uint64_t kAnn = 501;

class CareerQueries : public ArchiveTest {
protected:
    // Only the league varies between runs; it decides whether playoffs join the regular context
    // and which stored seasons repeat the run's own games. The id is not checked here, so a failed
    // create would show up as -1 in the calls that follow.
    int32_t Run(const std::string& league) {
        return HistoryRepository::CreateRun(db, "franchise", league, "boston", 2030);
    }
    // One archived game holding the given lines; each call is a new game.
    void Game(int32_t run, int32_t season, int32_t kind, const SeasonStatTable& lines) {
        // The index grows with every call, whatever the run, season or kind, so no two games of a
        // test collide. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(RecordGameLines(db, run, season, nextIndex_++, kind, "home", "away", 1, 0, false, lines));
    }
    // Stores the same line count times, so the expected games played equals count and any other
    // stat in the line is multiplied by it.
    void Games(int32_t run, int32_t season, int32_t kind, int count, const SeasonSkaterLine& line) {
        for (int i = 0; i < count; ++i) Game(run, season, kind, GameLines({line}));
    }
    // Changing the club keeps the key, which is how a player who moved during a season is set up.
    static SeasonSkaterLine Ann(const std::string& club = "boston") { return Skater(club, 9, "Ann", kAnn); }

    // GoogleTest builds a new fixture for each test, so numbering starts at 0 every time.
    int32_t nextIndex_ = 0;
};

// Reduces the records to their games played, so one comparison checks their number, order and
// values: {3} is one merged record, while {2, 1} would be two.
std::vector<int32_t> GamesOf(const std::vector<CareerSkaterSeason>& seasons) {
    std::vector<int32_t> out;
    for (const CareerSkaterSeason& s : seasons) out.push_back(s.gamesPlayed);
    return out;
}

}  // namespace

TEST_F(CareerQueries, ASeasonAtTwoClubsGivesTwoRecordsInClubOrder) {
    const int32_t run = Run("TOP_LEAGUE");
    // Toronto is stored first, so the expected boston-first result cannot come from insertion
    // order.
    Games(run, 2031, kGameKindRegular, 30, Ann("toronto"));
    Games(run, 2031, kGameKindRegular, 12, Ann("boston"));
    const auto seasons = HistoryRepository::LoadCareerSkaterSeasons(db, kAnn, CareerContext::Regular, run, "");
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[0].club, "boston");
    EXPECT_EQ(seasons[0].gamesPlayed, 12);
    EXPECT_EQ(seasons[1].club, "toronto");
    EXPECT_EQ(seasons[1].gamesPlayed, 30);
    EXPECT_EQ(seasons[1].seasonYear, 2031);
    EXPECT_FALSE(seasons[1].playoff);
}

TEST_F(CareerQueries, RegularContextCountsThePlayoffsOfMenCollegeRunsOnly) {
    // Each run gets 2 regular, 1 playoff and 4 cup games. For the two men's college leagues the
    // regular context gives 2 + 1 = 3 in a single record; the others stay at 2. The playoff
    // context gives 1 in all four cases, so the college playoff game is counted in both contexts.
    struct Case {
        const char* league;
        int regular;
        int playoff;
    } cases[] = {{"COLLEGE_TIER_2", 3, 1}, {"COLLEGE_TIER_1", 3, 1}, {"WOMEN_COLLEGE_TIER_1", 2, 1},
                 {"TOP_LEAGUE", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        // Every case adds a run to the same archive with the same player, so the counts hold only
        // if the readers keep to the given run.
        const int32_t run = Run(c.league);
        Games(run, 2031, kGameKindRegular, 2, Ann());
        Games(run, 2031, kGameKindPlayoff, 1, Ann());
        // Cup games have a club of their own and must stay out of the other two contexts, also for
        // college runs.
        Games(run, 2031, kGameKindCup, 4, Ann("can"));
        EXPECT_EQ(GamesOf(HistoryRepository::LoadCareerSkaterSeasons(db, kAnn, CareerContext::Regular, run, "")),
                  (std::vector<int32_t>{c.regular}));
        EXPECT_EQ(GamesOf(HistoryRepository::LoadCareerSkaterSeasons(db, kAnn, CareerContext::Playoff, run, "")),
                  (std::vector<int32_t>{c.playoff}));
        EXPECT_EQ(GamesOf(HistoryRepository::LoadCareerSkaterSeasons(db, kAnn, CareerContext::Cup, run, "")),
                  (std::vector<int32_t>{4}));
        // A context outside the enumeration must read nothing rather than fall back to one of the
        // real kinds.
        EXPECT_TRUE(HistoryRepository::LoadCareerSkaterSeasons(db, kAnn, static_cast<CareerContext>(7), run, "")
                        .empty());
    }
}

TEST_F(CareerQueries, SeasonRowsComeByKindThenClubWithTheirFlags) {
    const int32_t run = Run("TOP_LEAGUE");
    // Stored in the reverse of the expected order, so the sorting has to come from the reader.
    Games(run, 2031, kGameKindCup, 1, Ann("can"));
    Games(run, 2031, kGameKindPlayoff, 2, Ann("toronto"));
    Games(run, 2031, kGameKindRegular, 3, Ann("toronto"));
    Games(run, 2031, kGameKindRegular, 4, Ann("boston"));
    Games(run, 2030, kGameKindRegular, 5, Ann("boston"));
    const auto rows = HistoryRepository::LoadSkaterSeasonRows(db, kAnn, run, "");
    // The exact size is asserted first because the loop below indexes want by the row number.
    ASSERT_EQ(rows.size(), 5u);
    // Year comes first, then kind (regular, playoff, cup), then club. That is why "can" stands
    // last in 2031 although it sorts before "toronto", and why toronto has separate regular and
    // playoff rows.
    struct Want {
        int32_t year;
        const char* club;
        bool playoff;
        bool cup;
        int32_t games;
    } want[] = {{2030, "boston", false, false, 5},
                {2031, "boston", false, false, 4},
                {2031, "toronto", false, false, 3},
                {2031, "toronto", true, false, 2},
                {2031, "can", false, true, 1}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].seasonYear, want[i].year);
        EXPECT_EQ(rows[i].club, want[i].club);
        EXPECT_EQ(rows[i].playoff, want[i].playoff);
        EXPECT_EQ(rows[i].cup, want[i].cup);
        EXPECT_EQ(rows[i].gamesPlayed, want[i].games);
    }
}

TEST_F(CareerQueries, TimesAreTruncatedSecondsAndFaceoffsLostIsTakenMinusWon) {
    const int32_t run = Run("TOP_LEAGUE");
    SeasonSkaterLine a = Ann();
    a.timeOnIce = 600.4f;
    // The fraction .75 tells truncation from rounding: 61 is expected, where rounding would give
    // 62.
    a.powerPlayTimeOnIce = 61.75f;
    // Over both games 12 + 8 = 20 faceoffs are taken and 7 + 5 = 12 won, which leaves 8 lost.
    a.faceoffsTaken = 12;
    a.faceoffsWon = 7;
    a.goals = 2;
    a.shortHandedPoints = 1;
    SeasonSkaterLine b = Ann();
    b.timeOnIce = 634.5f;
    b.shortHandedTimeOnIce = 10.5f;
    b.faceoffsTaken = 8;
    b.faceoffsWon = 5;
    SeasonGoalieLine g1 = Goalie("boston", 30, "Kim", 700);
    // Goalie time is stored in minutes but read in seconds. 30.25 + 29.25 = 59.5 minutes make 3570
    // seconds; dropping the fractions before the conversion would give 59 minutes, or 3540.
    g1.minutesPlayed = 30.25f;
    g1.saves = 10;
    SeasonGoalieLine g2 = Goalie("boston", 30, "Kim", 700);
    g2.minutesPlayed = 29.25f;
    g2.saves = 5;
    Game(run, 2031, kGameKindRegular, GameLines({a}, {g1}));
    Game(run, 2031, kGameKindRegular, GameLines({b}, {g2}));

    // at(0) throws on an empty result, so a failed read ends the test instead of reaching past the
    // end.
    const CareerSkaterSeason s = HistoryRepository::LoadSkaterSeasonRows(db, kAnn, run, "").at(0);
    EXPECT_EQ(s.timeOnIce, 1234);  // the sum 1234.9, truncated
    EXPECT_EQ(s.powerPlayTimeOnIce, 61);
    EXPECT_EQ(s.shortHandedTimeOnIce, 10);
    EXPECT_EQ(s.faceoffsWon, 12);
    EXPECT_EQ(s.faceoffsLost, 8);
    EXPECT_EQ(s.goals, 2);
    EXPECT_EQ(s.shortHandedPoints, 1);
    // The context reader leaves the special-team times at 0.
    const CareerSkaterSeason c =
        HistoryRepository::LoadCareerSkaterSeasons(db, kAnn, CareerContext::Regular, run, "").at(0);
    EXPECT_EQ(c.timeOnIce, 1234);
    EXPECT_EQ(c.powerPlayTimeOnIce, 0);
    EXPECT_EQ(c.faceoffsLost, 8);

    const auto goalie = HistoryRepository::LoadCareerGoalieSeasons(db, 700, CareerContext::Regular, run, "");
    ASSERT_EQ(goalie.size(), 1u);
    EXPECT_EQ(goalie[0].secondsPlayed, 3570);  // 59.5 minutes
    EXPECT_EQ(goalie[0].saves, 15);
    EXPECT_EQ(goalie[0].gamesPlayed, 2);
    // The season-row reader must convert goalie time just as the career reader above does.
    EXPECT_EQ(HistoryRepository::LoadGoalieSeasonRows(db, 700, run, "").at(0).secondsPlayed, 3570);
}

TEST_F(CareerQueries, TheNameFilterIsExactAndRunIdsOfZeroOrLessReadNothing) {
    const int32_t run = Run("TOP_LEAGUE");
    Games(run, 2031, kGameKindRegular, 2, Ann());
    // Same key, but a name that merely starts with "Ann". The filter must leave this game out and
    // find 2, while the unfiltered read merges both names into one record of 3.
    Games(run, 2031, kGameKindRegular, 1, Skater("boston", 9, "Ann Lee", kAnn));
    EXPECT_EQ(GamesOf(HistoryRepository::LoadSkaterSeasonRows(db, kAnn, run, "Ann")), (std::vector<int32_t>{2}));
    EXPECT_EQ(GamesOf(HistoryRepository::LoadSkaterSeasonRows(db, kAnn, run, "")), (std::vector<int32_t>{3}));
    // The comparison is case-sensitive.
    EXPECT_TRUE(HistoryRepository::LoadSkaterSeasonRows(db, kAnn, run, "ann").empty());
    // The quotes must be treated as part of the name searched for. Pasted into the statement text
    // they would end the literal and make the condition true for every row.
    EXPECT_TRUE(HistoryRepository::LoadSkaterSeasonRows(db, kAnn, run, "Ann' OR '1'='1").empty());
    // Valid run ids start above 0, so 0 and -1 must not act as a wildcard for all runs.
    EXPECT_TRUE(HistoryRepository::LoadSkaterSeasonRows(db, kAnn, 0, "").empty());
    EXPECT_TRUE(HistoryRepository::LoadCareerSkaterSeasons(db, kAnn, CareerContext::Regular, -1, "").empty());
    EXPECT_TRUE(HistoryRepository::LoadFeederSkaterSeasons(db, kAnn, 0, "").empty());
    EXPECT_TRUE(HistoryRepository::LoadCareerTable(db, CareerContext::Regular, 0).skaters.empty());
}

TEST_F(CareerQueries, FeederReadersReturnThePlayerSeasonsWithTheirLeague) {
    SeasonSkaterLine s = Skater("hershey", 4, "Ann", kAnn);
    // A stored season is one line for many games, so its games played comes from this field and
    // not from counting lines.
    s.gamesPlayed = 60;
    s.powerPlayPoints = 7;
    s.shortHandedGoals = 2;
    s.timeOnIce = 50000.75f;
    s.faceoffsTaken = 100;
    s.faceoffsWon = 40;
    SeasonGoalieLine g = Goalie("hershey", 30, "Kim", 700);
    g.gamesPlayed = 50;
    g.minutesPlayed = 3000.5f;
    // The later year is recorded first; the readers must still return 2031 before 2032.
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 1, 2032, {{"FARM_LEAGUE_TIER_1", GameLines({s}, {g})}}));
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 1, 2031, {{"EURO", GameLines({s})}}));
    const auto seasons = HistoryRepository::LoadFeederSkaterSeasons(db, kAnn, 1, "Ann");
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[0].seasonYear, 2031);
    EXPECT_EQ(seasons[0].league, "EURO");
    EXPECT_EQ(seasons[1].league, "FARM_LEAGUE_TIER_1");
    EXPECT_EQ(seasons[1].gamesPlayed, 60);
    EXPECT_EQ(seasons[1].powerPlayPoints, 7);
    EXPECT_EQ(seasons[1].shortHandedGoals, 2);
    EXPECT_EQ(seasons[1].timeOnIce, 50000);
    // 100 taken minus 40 won.
    EXPECT_EQ(seasons[1].faceoffsLost, 60);
    const auto goalie = HistoryRepository::LoadFeederGoalieSeasons(db, 700, 1, "");
    ASSERT_EQ(goalie.size(), 1u);
    EXPECT_EQ(goalie[0].league, "FARM_LEAGUE_TIER_1");
    EXPECT_EQ(goalie[0].gamesPlayed, 50);
    // 3000.5 minutes times 60; the half minute survives as 30 seconds.
    EXPECT_EQ(goalie[0].secondsPlayed, 180030);
    // Ann's key exists only among skaters, so the goalie reader finds nothing under it.
    EXPECT_TRUE(HistoryRepository::LoadFeederGoalieSeasons(db, kAnn, 1, "").empty());
}

TEST_F(CareerQueries, TheRunsOwnLeagueCountsByItsGamesEvenWhereAYearEndAlsoStoredItsTable) {
    // Earlier builds stored the user's league at each year end beside its
    // game lines: those rows must not count that season a second time.
    const int32_t run = Run("WOMEN_TOP_LEAGUE");
    Games(run, 2030, kGameKindRegular, 3, Ann("wtl_brampton"));
    // Gives Kim a game line in the season whose stored row must be left out below.
    Game(run, 2030, kGameKindRegular, GameLines({}, {Goalie("wtl_brampton", 30, "Kim", 700)}));
    SeasonSkaterLine earlier = Ann("wtl_brampton");
    earlier.gamesPlayed = 30;
    SeasonSkaterLine own = Ann("wtl_brampton");
    own.gamesPlayed = 3;
    SeasonSkaterLine abroad = Ann("lulea_w");
    abroad.gamesPlayed = 10;
    abroad.goals = 4;
    SeasonGoalieLine keeper = Goalie("wtl_brampton", 30, "Kim", 700);
    keeper.gamesPlayed = 5;
    keeper.wins = 3;
    // For 2030 the own-league rows repeat a season that already has game lines, while the
    // WOMEN_EURO row of the same year is separate play and has to count.
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(
        db, run, 2030, {{"WOMEN_TOP_LEAGUE", GameLines({own}, {keeper})}, {"WOMEN_EURO", GameLines({abroad})}}));
    // A season of the league without game lines is no repeat and counts.
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, run, 2029, {{"WOMEN_TOP_LEAGUE", GameLines({earlier})}}));

    const auto feeder = HistoryRepository::LoadFeederSkaterSeasons(db, kAnn, run, "");
    // Three skater rows were stored; the 2030 row of the run's own league is the one left out.
    ASSERT_EQ(feeder.size(), 2u);
    EXPECT_EQ(feeder[0].seasonYear, 2029);
    EXPECT_EQ(feeder[0].league, "WOMEN_TOP_LEAGUE");
    EXPECT_EQ(feeder[1].league, "WOMEN_EURO");
    EXPECT_TRUE(HistoryRepository::LoadFeederGoalieSeasons(db, 700, run, "").empty());
    const auto totals = HistoryRepository::LoadRunFeederTotals(db, run);
    ASSERT_EQ(totals.count(kAnn), 1u);
    // 30 games from 2029 and 10 abroad in 2030 make 40. Counting the repeated row as well would
    // give 43.
    EXPECT_EQ(totals.at(kAnn), (FeederTotals{40, 4, 0, false}));
    // Kim's only stored season is a repeat, so the key is missing altogether rather than present
    // with zeros.
    EXPECT_EQ(totals.count(700), 0u);
    // The whole-career table of the player seasons leaves out the same repeat.
    const CareerTable career = HistoryRepository::LoadFeederCareerTotals(db, run);
    ASSERT_EQ(career.skaters.size(), 1u);
    EXPECT_EQ(career.skaters[0].key, kAnn);
    // 2029 and 2030; the latter counts through the WOMEN_EURO row alone.
    EXPECT_EQ(career.skaters[0].seasons, 2);
    EXPECT_EQ(career.skaters[0].gamesPlayed, 40);
    EXPECT_EQ(career.skaters[0].goals, 4);
    EXPECT_TRUE(career.goalies.empty());
}

TEST_F(CareerQueries, TheFeederCareerTableSumsEveryLeagueIncludingCollegeAndKeepsGoaliesApart) {
    SeasonSkaterLine junior = Skater("london_jr", 4, "Ann", kAnn);
    junior.gamesPlayed = 20;
    junior.assists = 6;
    SeasonSkaterLine farm = Skater("hershey", 4, "Ann", kAnn);
    farm.gamesPlayed = 16;
    farm.goals = 5;
    farm.plusMinus = -3;
    SeasonGoalieLine g = Goalie("hershey", 30, "Kim", 700);
    g.gamesPlayed = 12;
    g.wins = 7;
    // Run 3 is never created: storing and reading player seasons needs no row for the run itself.
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 3, 2030, {{"JUNIOR_TIER_1", GameLines({junior})}}));
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 3, 2031, {{"FARM_LEAGUE_TIER_1", GameLines({farm}, {g})}}));
    // The same player and year under run 4. If it leaked into run 3, the games would be 20 + 16 +
    // 16 = 52 instead of 36.
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 4, 2031, {{"EURO", GameLines({farm})}}));  // another run
    const CareerTable career = HistoryRepository::LoadFeederCareerTotals(db, 3);
    ASSERT_EQ(career.skaters.size(), 1u);
    EXPECT_EQ(career.skaters[0].gamesPlayed, 36);
    EXPECT_EQ(career.skaters[0].goals, 5);
    EXPECT_EQ(career.skaters[0].assists, 6);
    EXPECT_EQ(career.skaters[0].plusMinus, -3);
    ASSERT_EQ(career.goalies.size(), 1u);
    EXPECT_EQ(career.goalies[0].key, 700u);
    EXPECT_EQ(career.goalies[0].gamesPlayed, 12);
    EXPECT_EQ(career.goalies[0].wins, 7);
    EXPECT_TRUE(HistoryRepository::LoadFeederCareerTotals(db, 0).skaters.empty());
}

TEST_F(CareerQueries, CareerTableShowsTheLatestNameAndClubAndSkipsUnkeyedLines) {
    const int32_t run = Run("TOP_LEAGUE");
    Games(run, 2030, kGameKindRegular, 2, Ann("boston"));
    // The newest regular season supplies both the name and the club shown, while the games of both
    // seasons are added, 2 + 3 = 5.
    Games(run, 2031, kGameKindRegular, 3, Skater("toronto", 19, "Ann Lee-Smith", kAnn));
    // Key 0 marks a line without a known player. It must not form a table entry, even with a name
    // and a game.
    Games(run, 2031, kGameKindRegular, 1, Skater("toronto", 4, "Nobody", 0));
    // The identity is looked up within the context: this name and club may appear in the playoff
    // table only, although the game was stored last.
    Games(run, 2031, kGameKindPlayoff, 1, Skater("ottawa", 9, "Playoff Name", kAnn));
    SeasonGoalieLine g = Goalie("boston", 30, "Kim", 700);
    g.minutesPlayed = 60.0f;
    Game(run, 2030, kGameKindRegular, GameLines({}, {g}));
    const CareerTable table = HistoryRepository::LoadCareerTable(db, CareerContext::Regular, run);
    ASSERT_EQ(table.skaters.size(), 1u);
    EXPECT_EQ(table.skaters[0].key, kAnn);
    EXPECT_EQ(table.skaters[0].name, "Ann Lee-Smith");
    EXPECT_EQ(table.skaters[0].club, "toronto");
    EXPECT_EQ(table.skaters[0].seasons, 2);
    EXPECT_EQ(table.skaters[0].gamesPlayed, 5);
    ASSERT_EQ(table.goalies.size(), 1u);
    EXPECT_EQ(table.goalies[0].name, "Kim");
    EXPECT_EQ(table.goalies[0].secondsPlayed, 3600);
    const CareerTable playoffs = HistoryRepository::LoadCareerTable(db, CareerContext::Playoff, run);
    ASSERT_EQ(playoffs.skaters.size(), 1u);
    EXPECT_EQ(playoffs.skaters[0].name, "Playoff Name");
    // An unknown context gives an empty table for skaters and goalies alike.
    const CareerTable none = HistoryRepository::LoadCareerTable(db, static_cast<CareerContext>(5), run);
    EXPECT_TRUE(none.skaters.empty());
    EXPECT_TRUE(none.goalies.empty());
}

TEST_F(CareerQueries, TotalsOfSomePlayersAreTheirCareerTableLinesWithoutTheIdentity) {
    const int32_t run = Run("TOP_LEAGUE");
    Games(run, 2030, kGameKindRegular, 2, Ann("boston"));
    Games(run, 2031, kGameKindRegular, 3, Skater("toronto", 19, "Ann Lee-Smith", kAnn));
    // A second skater who is in no key list below, so a reader that ignored the list would return
    // two skaters.
    Games(run, 2031, kGameKindRegular, 4, Skater("toronto", 7, "Bo", 502));
    SeasonGoalieLine g = Goalie("boston", 30, "Kim", 700);
    g.minutesPlayed = 60.0f;
    Game(run, 2030, kGameKindRegular, GameLines({}, {g}));
    const CareerTable whole = HistoryRepository::LoadCareerTable(db, CareerContext::Regular, run);
    ASSERT_EQ(whole.skaters.size(), 2u);

    std::vector<uint64_t> many;
    // More keys than fit one clause, which forces the reader to split the list. The filler keys
    // belong to no player, and the two real keys are added after them, beyond the length of a
    // single clause.
    for (uint64_t k = 10000; many.size() < history::kKeysPerClause + 3; ++k) many.push_back(k);
    many.push_back(700);
    many.push_back(kAnn);
    // The short and the long list must give the same result, with no player lost or counted twice
    // where the long one is split.
    for (const std::vector<uint64_t>& keys : {std::vector<uint64_t>{kAnn, 700}, many}) {
        const CareerTable some = HistoryRepository::LoadCareerTotals(db, CareerContext::Regular, run, &keys);
        ASSERT_EQ(some.skaters.size(), 1u) << keys.size();
        const CareerSkaterLine& ann = some.skaters[0];
        EXPECT_EQ(ann.key, kAnn);
        EXPECT_EQ(ann.seasons, 2);
        EXPECT_EQ(ann.gamesPlayed, 5);
        // Totals carry the key and the sums only; a caller that needs the name has to use
        // LoadCareerTable.
        EXPECT_EQ(ann.name, "") << "no identity is read";
        ASSERT_EQ(some.goalies.size(), 1u) << keys.size();
        EXPECT_EQ(some.goalies[0].secondsPlayed, 3600);
    }
    const std::vector<uint64_t> none;
    // An empty list asks for no players and gives none, whereas leaving the argument out, as in
    // the next check, reads all of them.
    EXPECT_TRUE(HistoryRepository::LoadCareerTotals(db, CareerContext::Regular, run, &none).skaters.empty());
    EXPECT_EQ(HistoryRepository::LoadCareerTotals(db, CareerContext::Regular, run).skaters.size(), 2u);
}

TEST_F(CareerQueries, GamesBeforeCountEarlierRegularSkaterGamesOfTheLeague) {
    const int32_t run = Run("TOP_LEAGUE");
    Games(run, 2029, kGameKindRegular, 2, Ann());
    Games(run, 2030, kGameKindRegular, 3, Ann());
    Games(run, 2030, kGameKindPlayoff, 4, Ann());
    Games(run, 2031, kGameKindRegular, 5, Ann());
    // A goalie's game and, further down, a goalie's stored season: neither may put key 700 into
    // the maps, which hold skaters only.
    Game(run, 2030, kGameKindRegular, GameLines({}, {Goalie("boston", 30, "Kim", 700)}));
    SeasonSkaterLine farm = Skater("hershey", 4, "Ann", kAnn);
    farm.gamesPlayed = 40;
    SeasonGoalieLine farmGoalie = Goalie("hershey", 31, "Kim", 700);
    farmGoalie.gamesPlayed = 30;
    // The same 40-game line is stored under two leagues, so the results show which league's row
    // was picked.
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(
        db, run, 2030,
        {{"FARM_LEAGUE_TIER_1", GameLines({farm}, {farmGoalie})}, {"TOP_LEAGUE", GameLines({farm})}}));

    const GamesBeforeMap top = HistoryRepository::CareerGamesBefore(db, run, 2031, "TOP_LEAGUE", "TOP_LEAGUE");
    // 2 games from 2029, 3 from 2030 and the 40 of the stored TOP_LEAGUE row. The 4 playoff games
    // and the 5 of 2031 itself stay out. The stored row counts here beside game lines of the same
    // year, unlike in LoadFeederSkaterSeasons.
    EXPECT_EQ(top, (GamesBeforeMap{{kAnn, 2 + 3 + 40}}));
    // When the league asked for differs from the last argument, the run's game lines add nothing
    // and only the stored farm season counts.
    const GamesBeforeMap farmOnly =
        HistoryRepository::CareerGamesBefore(db, run, 2031, "FARM_LEAGUE_TIER_1", "TOP_LEAGUE");
    EXPECT_EQ(farmOnly, (GamesBeforeMap{{kAnn, 40}}));
    // The year limit is exclusive: the 2029 games do not count as played before 2029, and a player
    // without earlier games gets no entry.
    EXPECT_TRUE(HistoryRepository::CareerGamesBefore(db, run, 2029, "TOP_LEAGUE", "TOP_LEAGUE").empty());
    // The late year would admit every stored season, so the empty result comes from the run id
    // alone.
    EXPECT_TRUE(HistoryRepository::CareerGamesBefore(db, run + 1, 2040, "TOP_LEAGUE", "TOP_LEAGUE").empty());
}
