// The card's career: the league groups (run league first, feeder rows after
// its seasons, an empty league of its own, women's national teams), the
// total counting a season once, the name filter, run id 0; the CAREER tab's
// lines and this season's line; the HISTORY tab's columns, cells and the
// window its selection keeps in view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screens/cardArchive.h"
#include "history/historyRepository.h"
#include "screens/player/playerCardModel.h"
#include "screens/player/playerCareerModel.h"
#include "screens/player/playerHistoryModel.h"
#include "ui/historyGrid.h"

namespace {

using cardarchive::kCup;
using cardarchive::kPlayoff;
using cardarchive::SkaterLine;

// Each row has ten games, so the games in a total show how many rows went into it. Fields not set
// here keep their defaults.
CareerSkaterSeason Row(int32_t year, const std::string& club, const std::string& league, int32_t goals = 1) {
    CareerSkaterSeason s;
    s.seasonYear = year;
    s.club = club;
    s.league = league;
    s.gamesPlayed = 10;
    s.goals = goals;
    return s;
}

// Keeps the groups in their given order, because the tests check that order as well as the names.
std::vector<std::string> Leagues(const std::vector<LeagueSkaterCareerGroup>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(g.league);
    return out;
}

// The league is one that no run or feeder season here uses, so a group bearing it would mean the
// subject's league was taken in place of the run's.
CardSubject Subject(uint64_t key, const std::string& name, int32_t run, bool bioKnown = true) {
    CardSubject s;
    s.key = key;
    s.name = name;
    s.runId = run;
    s.bioKnown = bioKnown;
    s.league = "SOMEWHERE";
    return s;
}

TEST(CareerGroups, GroupsFollowFirstAppearanceWithThePreferredLeagueFirst) {
    // Each case lists the rows, then the expected leagues in order, then the season count of each
    // of those groups. The text in front is printed on failure to tell the cases apart.
    const struct {
        const char* what;
        std::vector<CareerSkaterSeason> rows;
        std::vector<std::string> leagues;
        std::vector<int32_t> seasons;
    } cases[] = {
        {"the run league moves to the front",
         {Row(2024, "x", "EURO"), Row(2025, "a", "TOP_LEAGUE"), Row(2026, "i", "INTL")},
         {"TOP_LEAGUE", "EURO", "INTL"},
         {1, 1, 1}},
        {"a feeder season of the run league joins its group whatever its year",
         {Row(2025, "a", "TOP_LEAGUE"), Row(2026, "a", "TOP_LEAGUE"), Row(2020, "f", "TOP_LEAGUE")},
         {"TOP_LEAGUE"},
         {3}},
        {"an empty league is a group of its own",
         {Row(2025, "a", "TOP_LEAGUE"), Row(2025, "f", ""), Row(2026, "g", "")},
         {"TOP_LEAGUE", ""},
         {1, 2}},
        {"two clubs of one league in a season count twice in the group",
         {Row(2025, "a", "TOP_LEAGUE"), Row(2025, "b", "TOP_LEAGUE")},
         {"TOP_LEAGUE"},
         {2}},
        {"no rows, no groups", {}, {}, {}},
    };
    for (const auto& c : cases) {
        // The group's season count is its number of rows, not of different years: 2025 at clubs a
        // and b gives 2. The overall career total counts differently and takes a year once.
        const auto groups = GroupCareerByLeague(c.rows, "TOP_LEAGUE");
        EXPECT_EQ(Leagues(groups), c.leagues) << c.what;
        std::vector<int32_t> seasons;
        for (const auto& g : groups) seasons.push_back(g.totals.seasons);
        EXPECT_EQ(seasons, c.seasons) << c.what;
    }
    // The 2020 row stays behind 2025 because rows keep the order they came in. The totals add up
    // to 2 + 5 = 7 goals and 10 + 10 = 20 games, and a group's total carries no player key.
    const auto feeder = GroupCareerByLeague({Row(2025, "a", "TOP_LEAGUE", 2), Row(2020, "f", "TOP_LEAGUE", 5)}, "TOP_LEAGUE");
    ASSERT_EQ(feeder.size(), 1u);
    EXPECT_EQ(feeder[0].rows[1].seasonYear, 2020);  // never re-sorted
    EXPECT_EQ(feeder[0].totals.goals, 7);
    EXPECT_EQ(feeder[0].totals.gamesPlayed, 20);
    EXPECT_EQ(feeder[0].totals.key, 0u);
}

// The underscore is part of the match, so "intlx" is an ordinary club and gets the league passed
// in. An empty league passed in comes back empty.
TEST(CareerGroups, NationalTeamsOfEitherSexHaveTheirOwnLeague) {
    EXPECT_EQ(CareerLeagueFor("intlw_swe", "TOP_LEAGUE"), "WOMEN_INTL");
    EXPECT_EQ(CareerLeagueFor("intl_swe", "TOP_LEAGUE"), "INTL");
    EXPECT_EQ(CareerLeagueFor("intlx", "TOP_LEAGUE"), "TOP_LEAGUE");
    EXPECT_EQ(CareerLeagueFor("anaheim", ""), "");
}

// Adds nothing to the base, which supplies the database, the run and the helpers that record
// games. It gives these tests a suite name of their own.
class CardCareerArchive : public cardarchive::CardArchive {};

TEST_F(CardCareerArchive, TextWhereNumbersBelongCountsForNothing) {
    SkaterGame(2025, "anaheim", SkaterLine(7, "Al Bo", 4, 1));
    SkaterGame(2026, "anaheim", SkaterLine(7, "Al Bo", 2, 2));
    // The UPDATE below works on rows in HistorySkaterLines, so the recorded games have to be
    // folded into that table first.
    ASSERT_TRUE(history::FoldPendingLines(db));
    ASSERT_TRUE(db.exec("UPDATE HistorySkaterLines SET Goals = 'lots', Toi = 'long' WHERE SeasonYear = 2026;"));
    const CardCareer career = LoadCardCareer(db, Subject(7, "Al Bo", run), false);
    // The damaged row still counts as a game. Its text columns read as 0 while its others stand,
    // so goals are 4 + 0 and assists 1 + 2 = 3.
    EXPECT_EQ(career.skater.totals.gamesPlayed, 2);
    EXPECT_EQ(career.skater.totals.goals, 4);
    EXPECT_EQ(career.skater.totals.assists, 3);
    EXPECT_EQ(career.skater.totals.timeOnIce, 0);
}

TEST_F(CardCareerArchive, ThreeLeagueSeasonsAndACupSeasonMakeTwoGroupsAndOneTotal) {
    // Three regular seasons, one cup game and one playoff game. The cup game counts towards the
    // career under the national team's league, while the playoff game appears in the season rows
    // alone.
    for (int32_t year : {2024, 2025, 2026}) SkaterGame(year, "anaheim", SkaterLine(7, "Al Bo", 1, 2));
    SkaterGame(2025, "intl_swe", SkaterLine(7, "Al Bo", 3, 0), kCup);
    SkaterGame(2025, "anaheim", SkaterLine(7, "Al Bo", 5, 5), kPlayoff);  // not in the career, a season row

    const CardCareer career = LoadCardCareer(db, Subject(7, "Al Bo", run), false);
    ASSERT_TRUE(career.hasCareer);
    const auto& groups = career.skater.groups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].league, "TOP_LEAGUE");  // the run's league, not the subject's
    EXPECT_EQ(groups[0].rows.size(), 3u);
    EXPECT_EQ(groups[1].league, "INTL");
    // Three regular games and the cup game make 4, with 3 * 1 + 3 = 6 goals. The five playoff
    // goals would have made it 11.
    EXPECT_EQ(career.skater.totals.gamesPlayed, 4);
    EXPECT_EQ(career.skater.totals.goals, 6);
    EXPECT_EQ(career.skater.totals.seasons, 3);  // the cup season repeats 2025
    // The total takes its key from the subject but leaves the name empty, so a caller that needs
    // the name reads it from the subject.
    EXPECT_EQ(career.skater.totals.key, 7u);
    EXPECT_TRUE(career.skater.totals.name.empty());
    // The season rows: per season, game kind, then club, their leagues filled.
    ASSERT_EQ(career.skater.seasonRows.size(), 5u);
    // The order is 2024, then 2025 regular, 2025 playoff and 2025 cup, then 2026. Within a season
    // the kind of game therefore comes before the club.
    const auto& r = career.skater.seasonRows;
    EXPECT_EQ(r[1].seasonYear, 2025);
    EXPECT_FALSE(r[1].playoff);
    EXPECT_TRUE(r[2].playoff);
    EXPECT_TRUE(r[3].cup);
    EXPECT_EQ(r[3].league, "INTL");
    EXPECT_EQ(r[0].league, "TOP_LEAGUE");
    // The regular-season rows keep their empty league as read.
    EXPECT_EQ(career.skater.careerSeasons.size(), 3u);
    EXPECT_TRUE(career.skater.careerSeasons[0].league.empty());
}

TEST_F(CardCareerArchive, FeederSeasonsJoinTheirLeaguesAfterTheGameSeasons) {
    SkaterGame(2025, "anaheim", SkaterLine(7, "Al Bo", 1));
    SeasonSkaterLine feeder = SkaterLine(7, "Al Bo", 20, 20);
    feeder.club = "farmclub";
    feeder.gamesPlayed = 60;
    // Neither feeder season was played in the run's games. The 2024 one opens a group of its own,
    // while the 2023 one joins TOP_LEAGUE behind 2025, although it is the earlier year.
    FeederSeason(2024, "FARM_LEAGUE_TIER_1", feeder);
    FeederSeason(2023, "TOP_LEAGUE", feeder);
    const CardCareer career = LoadCardCareer(db, Subject(7, "Al Bo", run), false);
    ASSERT_EQ(career.skater.groups.size(), 2u);
    EXPECT_EQ(career.skater.groups[0].league, "TOP_LEAGUE");
    ASSERT_EQ(career.skater.groups[0].rows.size(), 2u);
    EXPECT_EQ(career.skater.groups[0].rows[1].seasonYear, 2023);
    EXPECT_EQ(career.skater.groups[1].league, "FARM_LEAGUE_TIER_1");
    // The years 2023, 2024 and 2025 are all different, so feeder seasons count in the overall
    // total as full seasons.
    EXPECT_EQ(career.skater.totals.seasons, 3);
    EXPECT_EQ(career.skater.feederSeasons.size(), 2u);
    EXPECT_EQ(career.skater.seasonRows.size(), 1u);  // feeder seasons are no season-by-season rows
}

// Both games have key 7 but stand under different names. Without the biography the name must match
// as well, so one game counts; with it the key is enough and both do.
TEST_F(CardCareerArchive, WithoutTheBiographyOnlyLinesUnderTheSameNameCount) {
    SkaterGame(2025, "anaheim", SkaterLine(7, "Al Bo", 1));
    SkaterGame(2026, "anaheim", SkaterLine(7, "Albert Bo", 1));
    EXPECT_EQ(LoadCardCareer(db, Subject(7, "Al Bo", run, false), false).skater.totals.gamesPlayed, 1);
    EXPECT_EQ(LoadCardCareer(db, Subject(7, "Al Bo", run, true), false).skater.totals.gamesPlayed, 2);
}

TEST_F(CardCareerArchive, NoLinesOrRunZeroGiveNoCareerWithTheKeyKept) {
    SkaterGame(2025, "anaheim", SkaterLine(7, "Al Bo", 1));
    // The run has lines, but none for key 8. The total still carries the key asked for, while its
    // counts stay at 0.
    const CardCareer none = LoadCardCareer(db, Subject(8, "Nobody", run), false);
    EXPECT_FALSE(none.hasCareer);
    EXPECT_TRUE(none.skater.groups.empty());
    EXPECT_EQ(none.skater.totals.key, 8u);
    EXPECT_EQ(none.skater.totals.gamesPlayed, 0);
    // Key 7 does have a line in the archive, but run id 0 stands for no run, so the line is not
    // found and the season rows stay empty too.
    const CardCareer noRun = LoadCardCareer(db, Subject(7, "Al Bo", 0), false);
    EXPECT_FALSE(noRun.hasCareer);
    EXPECT_TRUE(noRun.skater.seasonRows.empty());
}

TEST_F(CardCareerArchive, AGoalieCardReadsGoalieRecords) {
    SeasonGoalieLine g = cardarchive::GoalieLine(30, "Gus Tender");
    g.wins = 1;
    g.saves = 30;
    g.shotsAgainst = 32;
    g.goalsAgainst = 2;
    // Minutes go in as a float and come out as whole seconds. Two games of 60 minutes make 2 * 60
    // * 60 = 7200.
    g.minutesPlayed = 60.0f;
    GoalieGame(2025, "anaheim", g);
    GoalieGame(2025, "intlw_fin", g, kCup);
    // The last argument chooses which records are read. With true the goalie half is filled and
    // the skater half keeps its empty groups.
    const CardCareer career = LoadCardCareer(db, Subject(30, "Gus Tender", run), true);
    ASSERT_EQ(career.goalie.groups.size(), 2u);
    EXPECT_EQ(career.goalie.groups[1].league, "WOMEN_INTL");
    EXPECT_EQ(career.goalie.totals.secondsPlayed, 7200);
    EXPECT_TRUE(career.skater.groups.empty());
}

// Both leagues get the same years, so the career has two groups of equal size. The overall total
// is left at its defaults, since only the groups and the career flag are filled.
CardCareer TwoGroups(int seasons) {
    CardCareer c;
    std::vector<CareerSkaterSeason> rows;
    for (int i = 0; i < seasons; ++i) rows.push_back(Row(2024 + i, "ABC", "TOP_LEAGUE"));
    for (int i = 0; i < seasons; ++i) rows.push_back(Row(2024 + i, "DEF", "FARM_LEAGUE_TIER_1"));
    c.skater.groups = GroupCareerByLeague(rows, "TOP_LEAGUE");
    c.hasCareer = true;
    return c;
}

TEST(CareerTab, TwoGroupsOfThreeSeasonsAreElevenLinesWithHeadersAndTheTotalHighlighted) {
    const std::vector<CareerTabLine> lines = CareerTabLines(TwoGroups(3), false);
    ASSERT_EQ(lines.size(), 11u);
    std::vector<size_t> lit;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].highlight) lit.push_back(i);
    EXPECT_EQ(lit, (std::vector<size_t>{0, 5, 10}));
    // The underscores of a league's code are printed as spaces.
    EXPECT_EQ(lines[0].text, "TOP LEAGUE");
    EXPECT_EQ(lines[5].text, "FARM LEAGUE TIER 1");
    EXPECT_EQ(lines[1].text, "2024-2025   ABC   GP 10   G 1   A 0   PTS 1   +/- 0   PIM 0");
    EXPECT_EQ(lines[4].text, "TOTAL  GP 30   G 3   A 0   PTS 3   +/- 0   PIM 0");
    // rfind with position 0 tests how the text begins. The numbers after it are not compared,
    // because TwoGroups does not fill the overall total.
    EXPECT_EQ(lines[10].text.rfind("ALL LEAGUES   GP ", 0), 0u);
}

// A single group gives header, season and total, with no further line, as it would repeat the
// group's total. "ALL LEAGUES" can therefore be either the header of a group without a league or
// the start of the closing total.
TEST(CareerTab, OneGroupHasNoAllLeaguesLineAndAnEmptyLeagueReadsAllLeagues) {
    CardCareer c;
    CareerSkaterSeason row = Row(2030, "ABC", "");
    row.plusMinus = -4;
    c.skater.groups = GroupCareerByLeague({row}, "TOP_LEAGUE");
    c.hasCareer = true;
    const std::vector<CareerTabLine> lines = CareerTabLines(c, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "ALL LEAGUES");
    EXPECT_EQ(lines[1].text, "2030-2031   ABC   GP 10   G 1   A 0   PTS 1   +/- -4   PIM 0");
    EXPECT_TRUE(CareerTabLines(CardCareer{}, false).empty());
}

TEST(CareerTab, GoalieLinesPrintTheirRatesAndNeverDivideByZero) {
    CareerGoalieSeason g;
    g.seasonYear = 2031;
    g.club = "ABC";
    g.league = "TOP_LEAGUE";
    g.gamesPlayed = 41;
    g.wins = 22;
    g.losses = 15;
    g.ties = 4;
    g.shutouts = 3;
    g.saves = 1119;
    g.shotsAgainst = 1227;
    g.goalsAgainst = 108;
    g.secondsPlayed = 147272;
    // A copy with the same results but no shots and no time, so both rates would have 0 as their
    // divisor. They print as 0.0% and 0.00.
    CareerGoalieSeason idle = g;
    idle.seasonYear = 2032;
    idle.shotsAgainst = 0;
    idle.secondsPlayed = 0;
    CardCareer c;
    c.goalie.groups = GroupCareerByLeague({g, idle}, "TOP_LEAGUE");
    c.hasCareer = true;
    const std::vector<CareerTabLine> lines = CareerTabLines(c, true);
    // The save percentage is 1119 / 1227 = 91.2%. The average is goals against per 60 minutes: 108
    // * 3600 / 147272 = 2.64.
    EXPECT_EQ(lines[1].text, "2031-2032   ABC   GP 41   W 22   L 15   T 4   SO 3   SV% 91.2%   GAA 2.64");
    EXPECT_EQ(lines[2].text, "2032-2033   ABC   GP 41   W 22   L 15   T 4   SO 3   SV% 0.0%   GAA 0.00");
}

TEST(CareerTab, ThisSeasonsLineSignsAPositivePlusMinus) {
    CardSubject s;
    s.seasonGames = 10;
    s.seasonGoals = 3;
    s.seasonAssists = 4;
    s.seasonPlusMinus = 4;
    s.seasonPenaltyMinutes = 6;
    // Points are added up here, 3 + 4 = 7. A positive plus/minus gets a written sign, while 0
    // stands without one and a negative value brings its own.
    EXPECT_EQ(ThisSeasonLine(s, false), "GP 10    G 3    A 4    PTS 7    +/- +4    PIM 6");
    s.seasonPlusMinus = 0;
    EXPECT_EQ(ThisSeasonLine(s, false), "GP 10    G 3    A 4    PTS 7    +/- 0    PIM 6");
    s.seasonPlusMinus = -2;
    EXPECT_EQ(ThisSeasonLine(s, false), "GP 10    G 3    A 4    PTS 7    +/- -2    PIM 6");
    CardSubject g;
    g.seasonGames = 5;
    g.seasonWins = 3;
    g.seasonLosses = 2;
    g.seasonShutouts = 1;
    // The goalie's rates arrive ready made, and the percentage is on a scale of 100, not a
    // fraction. The line formats them and does not work them out from shots or time.
    g.seasonSavePct = 91.5f;
    g.seasonGoalsAgainstAvg = 2.5f;
    EXPECT_EQ(ThisSeasonLine(g, true), "GP 5    W 3    L 2    SO 1    SV% 91.5%    GAA 2.50");
}

TEST(CareerTab, TheFirstLineIsClampedWhenDrawnAndHeldUpMovesItOnlyBelowTheClamp) {
    // The arguments are the position, the number of lines and how many fit. The limit is 11 - 8 =
    // 3, and it never falls below 0, so a list shorter than the view starts at its first line.
    EXPECT_EQ(FirstCareerLine(0, 11, 8), 0);
    EXPECT_EQ(FirstCareerLine(5, 11, 8), 3);
    EXPECT_EQ(FirstCareerLine(100, 11, 8), 3);
    EXPECT_EQ(FirstCareerLine(100, 11, 11), 0);
    EXPECT_EQ(FirstCareerLine(100, 5, 24), 0);

    PlayerCardModel model{CardSubject{}};
    FrameButtons rb;
    rb.rb = true;
    model.Handle(rb, {}, 1080);
    ASSERT_EQ(model.tab(), CardTab::Career);
    HeldDirections down;
    down.down = true;
    // Nothing in the model stops the position at the last line, so it reaches 100 even though this
    // subject has no career to show.
    for (int i = 0; i < 100; ++i) model.Handle({}, down, 1080);
    EXPECT_EQ(model.careerScroll, 100);
    HeldDirections up;
    up.up = true;
    int frames = 0;
    // The first line stays at 3 until the position drops below 3. From 100 down to 2 takes 98
    // frames, during which the list appears to stand still.
    while (FirstCareerLine(model.careerScroll, 11, 8) == 3) {
        model.Handle({}, up, 1080);
        ++frames;
    }
    EXPECT_EQ(frames, 98);
    // The lower end is held by the model itself: from 2, two hundred more frames stop at 0 and
    // never go negative.
    for (int i = 0; i < 200; ++i) model.Handle({}, up, 1080);
    EXPECT_EQ(model.careerScroll, 0);
}

TEST(HistoryGrid, EverySetSpansTheSameGrid) {
    EXPECT_EQ(ui::HistoryGridWidth(), 69);
    const struct {
        const char* what;
        bool goalie;
        int32_t split;
        // Positions of the columns after the first three, rounded to two decimals. A set has one
        // entry here for each of its cells.
        std::vector<float> edges;  // in characters
    } cases[] = {
        {"defensive", false, 1, {32.5f, 35.5f, 45.5f, 52.5f, 58.5f, 64.5f, 69.5f}},
        {"offensive", false, 0, {32.5f, 36.79f, 41.07f, 45.36f, 50.64f, 55.93f, 61.21f, 68.5f}},
        {"special teams", false, 2, {32.5f, 39.3f, 46.1f, 55.9f, 62.7f, 69.5f}},
        {"goalie", true, 0, {32.5f, 36.07f, 40.64f, 45.21f, 49.79f, 53.36f, 60.93f, 67.5f}},
        {"another split reads offensive", false, 7, {32.5f, 36.79f, 41.07f, 45.36f, 50.64f, 55.93f, 61.21f, 68.5f}},
    };
    for (const auto& c : cases) {
        const auto& cells = ui::HistoryCellsFor(c.goalie, c.split);
        const std::vector<ui::TableColumn> columns = ui::HistoryLayout(cells, ui::HistoryGridWidth());
        ASSERT_EQ(columns.size(), 3 + c.edges.size()) << c.what;
        EXPECT_NEAR(columns[0].x * 80, 5.5f, 1e-4) << c.what;
        EXPECT_NEAR(columns[1].x * 80, 15.5f, 1e-4) << c.what;
        EXPECT_NEAR(columns[2].x * 80, 26.5f, 1e-4) << c.what;
        // The expected values are rounded to two decimals and can be off by 0.005, hence the wider
        // tolerance than for the first three.
        for (size_t i = 0; i < c.edges.size(); ++i) EXPECT_NEAR(columns[3 + i].x * 80, c.edges[i], 0.006) << c.what;
        // The last column plus its width ends at 75.5 in each set. For the defensive set that is
        // 69.5 + 6.
        EXPECT_NEAR(columns.back().x * 80 + static_cast<float>(cells.back().width), 75.5f, 1e-3) << c.what;
        EXPECT_STREQ(columns[3].header, cells[0].header) << c.what;
    }
    // Without cells there is no gap to share out, and the three leading columns remain.
    EXPECT_EQ(ui::HistoryLayout({}, 69).size(), 3u);
}

// A year of 0 or less means no season and gives an empty label, not a range such as "0-1".
TEST(HistoryGrid, SeasonLabelsSpanTwoYears) {
    EXPECT_EQ(ui::SeasonRangeLabel(2024), "2024-2025");
    EXPECT_EQ(ui::SeasonRangeLabel(1), "1-2");
    EXPECT_EQ(ui::SeasonRangeLabel(0), "");
    EXPECT_EQ(ui::SeasonRangeLabel(-3), "");
}

TEST(HistoryCells, TimesAndRatesOfARowAndTheirEmptyCases) {
    CareerGoalieSeason g;
    g.seasonYear = 2030;
    g.club = "ABC";
    g.gamesPlayed = 41;
    // A goalie's last cell is his total time, not an average: 41 hours are 2460 minutes, and the
    // minutes are not turned into hours.
    g.secondsPlayed = 41 * 3600;
    g.cup = true;
    EXPECT_EQ(HistoryRowCells(g), (std::vector<std::string>{"2030-2031", "CUP", "ABC", "41", "0", "0", "0", "0",
                                                             "0.0%", "0.00", "2460:00"}));
    CareerSkaterSeason s;
    s.seasonYear = 2030;
    s.club = "ABC";
    s.playoff = true;
    s.gamesPlayed = 82;
    // A skater's last cell is the time per game: 1230 minutes over 82 games is 15:00.
    s.timeOnIce = 1230 * 60;
    s.goals = 3;
    s.assists = 4;
    s.plusMinus = 5;
    const auto offensive = HistoryRowCells(s, 0);
    EXPECT_EQ(offensive[1], "PLAYOFFS");
    EXPECT_EQ(offensive[6], "7");
    EXPECT_EQ(offensive[8], "5");
    EXPECT_EQ(offensive.back(), "15:00");
    const auto defensive = HistoryRowCells(s, 1);
    EXPECT_EQ(defensive[4], "0-0");
    EXPECT_EQ(defensive[5], "-");
    // The percentage is won over all taken, 3 / (3 + 1) = 75.0. With none taken it has no value
    // and prints a dash, while the count itself still reads 0-0.
    s.faceoffsWon = 3;
    s.faceoffsLost = 1;
    EXPECT_EQ(HistoryRowCells(s, 1)[5], "75.0");
    // With no games there is nothing to average over, so the 500 seconds print as 0:00. The nine
    // cells are the three leading ones and six for the set, which must match the columns the grid
    // lays out for it.
    s.gamesPlayed = 0;
    s.powerPlayTimeOnIce = 500;
    const auto special = HistoryRowCells(s, 2);
    EXPECT_EQ(special.size(), 9u);
    EXPECT_EQ(special[5], "0:00");
    CareerSkaterSeason regular;
    EXPECT_EQ(HistoryRowCells(regular, 0)[1], "REGULAR");
    EXPECT_EQ(HistorySplitLabel(2), "< SPECIAL TEAMS >");
    // A set number outside the known ones gives an empty label between the arrows, although the
    // grid falls back on the offensive columns for it.
    EXPECT_EQ(HistorySplitLabel(5), "<  >");
}

TEST(HistoryCells, HugeAndNegativeCountsPrintAsTheyStand) {
    CareerSkaterSeason s;
    // Points are 2 * 2147483647 = 4294967294, which does not fit in 32 bits, so the sum has to be
    // made in a wider type.
    s.goals = INT32_MAX;
    s.assists = INT32_MAX;
    s.plusMinus = -12;
    // A negative number of games is treated like none, so even the largest possible time prints as
    // 0:00.
    s.gamesPlayed = -3;
    s.timeOnIce = INT64_MAX;
    const auto cells = HistoryRowCells(s, 0);
    EXPECT_EQ(cells[6], "4294967294");
    EXPECT_EQ(cells[8], "-12");
    EXPECT_EQ(cells.back(), "0:00");
    CareerGoalieSeason g;
    g.saves = -5;
    // Shots below 0 give a rate of 0.0%, and the smallest possible time gives 0.00 and 0:00. A
    // check for a zero divisor alone would let these values through.
    g.shotsAgainst = -1;
    g.secondsPlayed = INT64_MIN;
    const auto goalie = HistoryRowCells(g);
    EXPECT_EQ(goalie[8], "0.0%");
    EXPECT_EQ(goalie[9], "0.00");
    EXPECT_EQ(goalie[10], "0:00");
}

// The arguments are the selection, the current top and the window's size. A selection inside the
// window leaves the top alone, one below it becomes the last visible row, as in 19 - 12 + 1 = 8,
// and one above it becomes the first.
TEST(HistoryCells, TheSelectionStaysInViewOfTwelveRows) {
    EXPECT_EQ(HistoryTopFor(4, 0, 12), 0);
    EXPECT_EQ(HistoryTopFor(12, 0, 12), 1);
    EXPECT_EQ(HistoryTopFor(19, 0, 12), 8);
    EXPECT_EQ(HistoryTopFor(0, 8, 12), 0);
    EXPECT_EQ(HistoryTopFor(11, 0, 12), 0);
}

}  // namespace
