// Whole-run summaries: feeder totals without college and junior leagues,
// the seasons and clubs a player appeared for from all three sources, cup
// appearances filed under the identity text, and empty maps for bad runs.
#include <gtest/gtest.h>

#include "history/historyRepository.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;

// Each skater gets jersey 9 and the name "Kane", so two feeder lines differ in identity only by
// their key. Points are not set here; the totals have to add goals and assists, as 25 + 15 = 40.
SeasonSkaterLine Feeder(const std::string& club, uint64_t key, int games, int goals, int assists) {
    SeasonSkaterLine s = historytest::Skater(club, 9, "Kane", key);
    s.gamesPlayed = games;
    s.goals = goals;
    s.assists = assists;
    return s;
}

SeasonGoalieLine FeederGoalie(const std::string& club, uint64_t key, int games, int wins) {
    SeasonGoalieLine g = historytest::Goalie(club, 30, "Holm", key);
    g.gamesPlayed = games;
    g.wins = wins;
    return g;
}

// Each test gets its own run in the archive, and the run id is kept for the loaders, which take it
// next to the database.
class RunSummaries : public ArchiveTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because CreateRun already writes through db.
        ArchiveTest::SetUp();
        run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030);
        // A fatal failure inside SetUp makes googletest skip the test body, so no test goes on
        // with an unusable run id.
        ASSERT_GT(run, 0);
    }
    void Seasons(int32_t year, const LeagueSeasonTables& tables) {
        // ASSERT_TRUE returns only from this helper. After a failure the calling test still runs
        // on, and its later checks may fail as a consequence.
        ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, run, year, tables));
    }
    int32_t run = 0;
};

}  // namespace

TEST(RunSummaryIdentity, KeyBarAndNameOrTheBareName) {
    EXPECT_EQ(honours::IdentityText(1234, "Kane"), "1234|Kane");
    // A zero key is written as nothing while the bar stays, so a player without a key is still
    // told apart by name.
    EXPECT_EQ(honours::IdentityText(0, "Kane"), "|Kane");
    // The largest 64-bit key must be printed as unsigned; read as signed it would come out as -1.
    // An empty name leaves the bar at the end.
    EXPECT_EQ(honours::IdentityText(0xFFFFFFFFFFFFFFFFull, ""), "18446744073709551615|");
    for (const char* league : {"COLLEGE_TIER_1", "WOMEN_COLLEGE_TIER_2", "JUNIOR_TIER_1", "WOMEN_JUNIOR_TIER_1"})
        EXPECT_FALSE(honours::CountsForHallOfFame(league)) << league;
    // The WOMEN_ prefix alone excludes nothing: the women's top league counts, while the women's
    // college and junior leagues above do not.
    for (const char* league : {"TOP_LEAGUE", "FARM_LEAGUE_TIER_1", "EURO", "WOMEN_TOP_LEAGUE", "", "INTL"})
        EXPECT_TRUE(honours::CountsForHallOfFame(league)) << league;
}

TEST_F(RunSummaries, FeederTotalsAddTheLeaguesThatCount) {
    SeasonStatTable farm, euro, junior, college, womenCollege;
    farm.skaters = {Feeder("hershey", 77, 50, 25, 15)};
    euro.skaters = {Feeder("frolunda", 77, 30, 12, 8)};
    // Key 77 also has a junior season, so the filter must work on each season line and not on the
    // player. If it let this line in, his 80 games would become 140 and his 60 points 140.
    junior.skaters = {Feeder("london", 77, 60, 40, 40), Feeder("london", 88, 60, 40, 40)};
    college.skaters = {Feeder("bc", 88, 60, 30, 30)};
    womenCollege.skaters = {Feeder("wbc", 89, 20, 30, 30)};
    // The goalie's two leagues add up to 40 + 10 = 50 games and 22 + 4 = 26 wins.
    farm.goalies = {FeederGoalie("hershey", 99, 40, 22)};
    euro.goalies = {FeederGoalie("frolunda", 99, 10, 4)};
    Seasons(2030, {{"FARM_LEAGUE_TIER_1", farm}, {"EURO", euro}, {"JUNIOR_TIER_1", junior},
                   {"COLLEGE_TIER_1", college}, {"WOMEN_COLLEGE_TIER_1", womenCollege}});
    // This line sits in a league that counts, so only its zero key can keep it out. Without that
    // rule, unrelated players without a key would be merged into one entry.
    SeasonStatTable unkeyed;
    unkeyed.skaters = {Feeder("hershey", 0, 80, 80, 80)};
    Seasons(2031, {{"FARM_LEAGUE_TIER_1", unkeyed}});

    const auto totals = HistoryRepository::LoadRunFeederTotals(db, run);
    ASSERT_EQ(totals.size(), 2u);
    // The farm and euro lines give 50 + 30 = 80 games and (25 + 15) + (12 + 8) = 60 points. Wins
    // stay 0, and the last field tells a skater from a goalie.
    EXPECT_EQ(totals.at(77), (FeederTotals{80, 60, 0, false}));
    EXPECT_EQ(totals.at(99), (FeederTotals{50, 0, 26, true}));
    EXPECT_EQ(totals.count(88), 0u);  // junior and college seasons never count
    EXPECT_EQ(totals.count(89), 0u);
    EXPECT_EQ(totals.count(0), 0u);
}

TEST_F(RunSummaries, SeasonClubsComeFromLinesThenPlayerSeasons) {
    SeasonSkaterLine boston = historytest::Skater("boston", 9, "Kane", 77);
    ASSERT_TRUE(HistoryRepository::RecordGame(db, run, 2030, 0, false, "boston", "toronto", 2, 1, false,
                                              historytest::GameLines({boston})));
    SeasonSkaterLine nation = historytest::Skater("intl_can", 9, "Kane", 77);
    // The cup game has the same year and index 0 as the league game above, and both must be
    // stored: the index is counted separately for the two kinds.
    ASSERT_TRUE(HistoryRepository::RecordCupGame(db, run, 2030, 0, "intl_can", "intl_swe", 3, 1, false,
                                                 historytest::GameLines({nation})));
    // A second game for the same club in the same year must not give Kane a second boston entry.
    // It also brings in the goalie, who is known only from this game.
    ASSERT_TRUE(HistoryRepository::RecordGame(db, run, 2030, 1, false, "boston", "vegas", 2, 1, false,
                                              historytest::GameLines({boston}, {historytest::Goalie(
                                                                                   "boston", 30, "Holm", 99)})));
    SeasonStatTable farm;
    farm.skaters = {Feeder("hershey", 77, 20, 1, 1)};
    Seasons(2030, {{"FARM_LEAGUE_TIER_1", farm}});

    const auto clubs = HistoryRepository::LoadRunSeasonClubs(db, run);
    ASSERT_EQ(clubs.count(77), 1u);
    const std::vector<honours::SeasonClub>& kane = clubs.at(77);
    // Four records for key 77 shrink to three entries, since the two boston games share one year
    // and club.
    ASSERT_EQ(kane.size(), 3u);
    EXPECT_EQ(kane[2], (honours::SeasonClub{2030, "hershey"}));  // player seasons come last
    // The order between the league club and the cup nation is left open, so each is accepted in
    // either of the first two places. Only the place of the player season is fixed.
    const bool hasBoston = kane[0] == honours::SeasonClub{2030, "boston"} || kane[1] == honours::SeasonClub{2030, "boston"};
    const bool hasNation =
        kane[0] == honours::SeasonClub{2030, "intl_can"} || kane[1] == honours::SeasonClub{2030, "intl_can"};
    EXPECT_TRUE(hasBoston);
    EXPECT_TRUE(hasNation);
    EXPECT_EQ(clubs.at(99), (std::vector<honours::SeasonClub>{{2030, "boston"}}));
}

TEST_F(RunSummaries, CupAppearancesAreFiledUnderTheIdentityText) {
    auto cupGame = [&](int32_t year, int32_t index, std::vector<SeasonSkaterLine> skaters,
                       std::vector<SeasonGoalieLine> goalies = {}) {
        ASSERT_TRUE(HistoryRepository::RecordCupGame(db, run, year, index, "intl_can", "intl_swe", 2, 1, false,
                                                     historytest::GameLines(std::move(skaters), std::move(goalies))));
    };
    // One game holds four cases: a player with key and name, a namesake without a key, a player
    // with a key but no name, and a goalie from the other side.
    cupGame(2030, 0, {historytest::Skater("intl_can", 9, "Kane", 1234), historytest::Skater("intl_can", 10, "Kane", 0),
                      historytest::Skater("intl_swe", 11, "", 55)},
            {historytest::Goalie("intl_swe", 30, "Holm", 99)});
    // Another game in the same cup year adds no entry, while the 2034 game below does, because an
    // appearance stands for a year and a club and not for a game.
    cupGame(2030, 1, {historytest::Skater("intl_can", 9, "Kane", 1234)});
    cupGame(2034, 0, {historytest::Skater("intl_can", 9, "Kane", 1234)});
    // A league game is no cup appearance.
    ASSERT_TRUE(HistoryRepository::RecordGame(db, run, 2030, 0, false, "boston", "toronto", 2, 1, false,
                                              historytest::GameLines({historytest::Skater("boston", 9, "Kane", 1234)})));

    const auto appearances = HistoryRepository::LoadRunCupAppearances(db, run);
    // The three identities are "1234|Kane", "|Kane" and "99|Holm". The league game would show as
    // an extra boston entry under the first.
    EXPECT_EQ(appearances.size(), 3u);
    EXPECT_EQ(appearances.at("1234|Kane"),
              (std::vector<honours::CupAppearance>{{2030, "intl_can"}, {2034, "intl_can"}}));
    // Unlike the feeder totals, a zero key is kept here, because the name still identifies the
    // player.
    EXPECT_EQ(appearances.at("|Kane"), (std::vector<honours::CupAppearance>{{2030, "intl_can"}}));
    EXPECT_EQ(appearances.at("99|Holm"), (std::vector<honours::CupAppearance>{{2030, "intl_swe"}}));
    // A player without a name is left out, although his key is set and IdentityText could build
    // "55|" for him.
    EXPECT_EQ(appearances.count("55|"), 0u);
}

TEST_F(RunSummaries, RunZeroAndAClosedArchiveGiveEmptyMaps) {
    SeasonStatTable farm;
    farm.skaters = {Feeder("hershey", 77, 20, 1, 1)};
    // The run holds a real season, so the empty feeder totals and clubs below come from the bad
    // run id or the closed archive and not from a lack of data.
    Seasons(2030, {{"FARM_LEAGUE_TIER_1", farm}});
    for (int32_t bad : {0, -1}) {
        EXPECT_TRUE(HistoryRepository::LoadRunFeederTotals(db, bad).empty());
        EXPECT_TRUE(HistoryRepository::LoadRunSeasonClubs(db, bad).empty());
        EXPECT_TRUE(HistoryRepository::LoadRunCupAppearances(db, bad).empty());
    }
    // This database is never opened, while the run id is a valid one. The loaders must answer with
    // empty maps and not throw.
    Database closed;
    EXPECT_TRUE(HistoryRepository::LoadRunFeederTotals(closed, run).empty());
    EXPECT_TRUE(HistoryRepository::LoadRunSeasonClubs(closed, run).empty());
    EXPECT_TRUE(HistoryRepository::LoadRunCupAppearances(closed, run).empty());
}

// The hall-of-fame board asks only for its candidates: the same summaries as
// the whole run's for those keys, nothing for the others, also when the keys
// take several statements (the wanted key last, past the first groups).
TEST_F(RunSummaries, SummariesOfSomePlayersOnlyMatchTheWholeRunsForThem) {
    SeasonStatTable farm;
    // Key 88 has a farm season and a cup game but is never asked for, so a filter that lets too
    // much through would show him.
    farm.skaters = {Feeder("hershey", 77, 50, 25, 15), Feeder("hershey", 88, 40, 5, 5)};
    farm.goalies = {FeederGoalie("hershey", 99, 40, 22)};
    Seasons(2030, {{"FARM_LEAGUE_TIER_1", farm}});
    ASSERT_TRUE(HistoryRepository::RecordCupGame(
        db, run, 2030, 0, "intl_can", "intl_swe", 2, 1, false,
        historytest::GameLines({historytest::Skater("intl_can", 9, "Kane", 77),
                                historytest::Skater("intl_can", 10, "Lind", 88)})));

    const auto allTotals = HistoryRepository::LoadRunFeederTotals(db, run);
    const auto allClubs = HistoryRepository::LoadRunSeasonClubs(db, run);
    const auto allCup = HistoryRepository::LoadRunCupAppearances(db, run);
    std::vector<uint64_t> many;
    // The filler keys start at 1000, so none of them meets 77, 88 or 99 and they can add nothing
    // to the results.
    for (uint64_t k = 1000; many.size() < 2 * history::kKeysPerClause + 5; ++k) many.push_back(k);
    many.push_back(77);
    many.push_back(99);
    for (const std::vector<uint64_t>& keys : {std::vector<uint64_t>{77, 99}, many}) {
        const auto totals = HistoryRepository::LoadRunFeederTotals(db, run, &keys);
        EXPECT_EQ(totals, (std::map<uint64_t, FeederTotals>{{77, allTotals.at(77)}, {99, allTotals.at(99)}}))
            << keys.size();
        const auto clubs = HistoryRepository::LoadRunSeasonClubs(db, run, &keys);
        EXPECT_EQ(clubs.size(), 2u) << keys.size();
        EXPECT_EQ(clubs.at(77), allClubs.at(77)) << keys.size();
        const auto cup = HistoryRepository::LoadRunCupAppearances(db, run, &keys);
        // The filter takes number keys although this map is filed under identity text. Key 99 was
        // asked for too, but played no cup game and so gets no entry.
        EXPECT_EQ(cup, (std::map<std::string, std::vector<honours::CupAppearance>>{{"77|Kane", allCup.at("77|Kane")}}))
            << keys.size();
    }
    // An empty list is not the same as leaving the argument out: without it the whole run is
    // loaded, with an empty list nobody is.
    const std::vector<uint64_t> none;
    EXPECT_TRUE(HistoryRepository::LoadRunFeederTotals(db, run, &none).empty());
    EXPECT_TRUE(HistoryRepository::LoadRunSeasonClubs(db, run, &none).empty());
    EXPECT_TRUE(HistoryRepository::LoadRunCupAppearances(db, run, &none).empty());
}
