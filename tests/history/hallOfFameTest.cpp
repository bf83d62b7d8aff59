// The hall-of-fame board on archive fixtures: stat, estimate and honour
// points (the 30-season cap, truncation), trophies by identity text, rings,
// cup honours with medals, thresholds, and the order of the board.
#include <gtest/gtest.h>

#include <algorithm>

#include "history/awardsArchive.h"
#include "history/hallOfFame.h"
#include "history/historyRepository.h"
#include "historyFixture.h"
#include "winnerFixtures.h"

namespace {

using awards::AwardId;
using awards::AwardWinner;
using hallOfFameArchive::BuildHallOfFameBoard;
using hallOfFameArchive::Candidate;
using hallOfFameArchive::Entry;
using historytest::ArchiveTest;

AwardWinner Won(AwardId id, const std::string& name, uint64_t key, const std::string& club = "boston") {
    return awardtest::PlayerWinner(id, name, key, club);
}

AwardWinner Title(AwardId id, const std::string& club) { return awardtest::ClubWinner(id, club); }

// Describes a player on the day he retires. The tests vary careerSeasons against the seasons in
// the archive, because the gap between the two drives the estimate.
Candidate Retiree(uint64_t key, const std::string& name, int careerSeasons, bool goalie = false) {
    Candidate c;
    c.key = key;
    c.name = name;
    c.club = "Boston";
    c.goalie = goalie;
    c.careerSeasons = careerSeasons;
    c.year = 2040;
    return c;
}

// Tests fill the archive through the helpers, all under one run, and then ask for a board. Careers
// start in 2030, so a title recorded for 2030 meets a line of the same season.
class HallOfFame : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030);
        // Fatal, because the archive refuses runs of zero or less and every later recording would
        // fail for that reason.
        ASSERT_GT(run, 0);
    }

    // One regular-season game a season for `seasons` seasons from 2030, the
    // points spread over them (the first season takes the remainder).
    void SkaterCareer(uint64_t key, const std::string& name, int seasons, int points, const std::string& club = "boston",
                      int kind = kGameKindRegular) {
        for (int s = 0; s < seasons; ++s) {
            SeasonSkaterLine line = historytest::Skater(club, 9, name, key);
            // All points go in as goals. For 7 points over 3 seasons the lines hold 3, 2 and 2:
            // the division gives 2 and the first season adds the remainder 1, so the career total
            // is exact.
            line.goals = points / seasons + (s == 0 ? points % seasons : 0);
            Record(2030 + s, kind, club, historytest::GameLines({line}));
        }
    }
    void GoalieCareer(uint64_t key, const std::string& name, int seasons, int wins, int kind = kGameKindRegular) {
        for (int s = 0; s < seasons; ++s) {
            SeasonGoalieLine line = historytest::Goalie("boston", 30, name, key);
            // Wins are spread like the skater's points. One line may hold many wins, since the
            // tests care about the career sum and not about a plausible game.
            line.wins = wins / seasons + (s == 0 ? wins % seasons : 0);
            line.minutesPlayed = 60.0f;
            Record(2030 + s, kind, "boston", historytest::GameLines({}, {line}));
        }
    }
    void Record(int32_t year, int kind, const std::string& club, const SeasonStatTable& lines) {
        // A fresh index per game keeps identities apart; with a repeated one the archive would
        // keep the first game and silently leave out the second.
        const int32_t index = nextGame++;
        // Cup games need their own call, as the bool of RecordGame has room for regular and
        // playoff only.
        if (kind == kGameKindCup) {
            ASSERT_TRUE(HistoryRepository::RecordCupGame(db, run, year, index, club, "intl_zzz", 1, 0, false, lines));
        } else {
            ASSERT_TRUE(HistoryRepository::RecordGame(db, run, year, index, kind == kGameKindPlayoff, club, "other",
                                                      1, 0, false, lines));
        }
    }
    void Awards(int32_t year, const std::string& league, const std::vector<AwardWinner>& winners) {
        ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(db, run, year, league, winners));
    }
    // Scores one candidate on a board of his own. Thresholds left at 0 select the standard value
    // of 1080.
    Entry One(const Candidate& c, int skaterThreshold = 0, int goalieThreshold = 0) {
        const std::vector<Entry> board = BuildHallOfFameBoard(db, run, {c}, skaterThreshold, goalieThreshold);
        EXPECT_EQ(board.size(), 1u);
        // EXPECT does not stop the function, so an empty board must be caught here before front()
        // is called on it.
        return board.empty() ? Entry{} : board.front();
    }

    int32_t run = 0;
    int32_t nextGame = 0;
};

}  // namespace

TEST(HallOfFameTrophies, PersonalTrophiesAreTheIndividualAwards) {
    // The range runs past both ends of the listed ids, so negative and too large numbers are
    // checked as well.
    for (int id = -2; id <= 40; ++id) {
        const bool expected = (id >= 0 && id <= 8) || (id >= 11 && id <= 28) || id == 36;
        EXPECT_EQ(IsPersonalTrophy(static_cast<AwardId>(id)), expected) << id;
    }
}

TEST_F(HallOfFame, RunZeroOrNoCandidatesGiveAnEmptyBoard) {
    // Gives the run a career that would score, so the empty boards below come from the run id or
    // the missing candidates.
    SkaterCareer(7, "Kane", 1, 10);
    EXPECT_TRUE(BuildHallOfFameBoard(db, 0, {Retiree(7, "Kane", 1)}, 0, 0).empty());
    EXPECT_TRUE(BuildHallOfFameBoard(db, -3, {Retiree(7, "Kane", 1)}, 0, 0).empty());
    EXPECT_TRUE(BuildHallOfFameBoard(db, run, {}, 0, 0).empty());
}

TEST_F(HallOfFame, EstimatesExtrapolateOverTheMissingSeasonsUpToThirty) {
    SkaterCareer(1, "Twenty", 5, 300);
    GoalieCareer(2, "Keeper", 4, 120);
    SkaterCareer(3, "Short", 3, 7);
    SkaterCareer(4, "Long", 10, 100);
    SkaterCareer(5, "Whole", 6, 90);

    // The estimate is the archived score times m divided by the archived seasons, where m is the
    // smaller of the missing and the archived seasons. Here 15 seasons are missing and 5 archived,
    // so m = 5 and 300 x 5 / 5 = 300: the estimate does not exceed what was really scored.
    const Entry twenty = One(Retiree(1, "Twenty", 20));
    EXPECT_EQ(twenty.archiveSeasons, 5);
    EXPECT_EQ(twenty.statPoints, 300);
    EXPECT_EQ(twenty.estimatePoints, 300);
    EXPECT_EQ(twenty.totalScore, 600);
    EXPECT_EQ(twenty.estimatedSeasons, 15);
    EXPECT_EQ(twenty.regularGames, 5);
    EXPECT_EQ(twenty.regularPoints, 300);
    EXPECT_EQ(twenty.statCareerSeasons, 20);

    const Entry keeper = One(Retiree(2, "Keeper", 12, true));
    EXPECT_EQ(keeper.regularWins, 120);
    // A goalie's win is worth 3 points, so 120 wins make 360. Of 12 seasons 8 are missing and 4
    // archived, so m = 4 and the estimate is 360 again.
    EXPECT_EQ(keeper.statPoints, 360);
    EXPECT_EQ(keeper.estimatePoints, 360);
    EXPECT_EQ(keeper.estimatedSeasons, 8);
    EXPECT_TRUE(keeper.statGoalie);

    EXPECT_EQ(One(Retiree(3, "Short", 4)).estimatePoints, 2);  // 7 x 1 / 3, truncated

    const Entry capped = One(Retiree(4, "Long", 35));
    // The career of 35 seasons is cut to 30 before the 10 archived ones are taken off, which
    // leaves 20.
    EXPECT_EQ(capped.estimatedSeasons, 20);
    EXPECT_EQ(capped.estimatePoints, 100);  // m = 10 of the 20 missing seasons

    // A career equal to the 6 archived seasons, shorter than them, zero or negative leaves nothing
    // missing. The gap must not go below zero, or the estimate would take points away.
    for (int career : {6, 5, 0, -2}) {
        const Entry whole = One(Retiree(5, "Whole", career));
        EXPECT_EQ(whole.estimatePoints, 0) << career;
        EXPECT_EQ(whole.estimatedSeasons, 0) << career;
        EXPECT_EQ(whole.totalScore, 90) << career;
    }
}

TEST_F(HallOfFame, PlayoffAndCupLinesCountAndTheLargestSeasonCountIsTheArchives) {
    SkaterCareer(8, "Skater", 2, 20);
    SkaterCareer(8, "Skater", 3, 9, "boston", kGameKindPlayoff);
    SkaterCareer(8, "Skater", 1, 4, "intl_can", kGameKindCup);
    GoalieCareer(9, "Goalie", 1, 5);
    GoalieCareer(9, "Goalie", 1, 2, kGameKindCup);
    const Entry s = One(Retiree(8, "Skater", 3));
    EXPECT_EQ(s.regularPoints, 20);
    EXPECT_EQ(s.playoffGames, 3);
    EXPECT_EQ(s.playoffPoints, 9);
    EXPECT_EQ(s.cupGames, 1);
    EXPECT_EQ(s.cupPoints, 4);
    // Two regular, three playoff and one cup season give 3, the largest count and not the sum; the
    // playoff seasons overlap the regular ones in 2030 and 2031.
    EXPECT_EQ(s.archiveSeasons, 3);
    // Goals of all three kinds weigh the same: 20 + 9 + 4 = 33.
    EXPECT_EQ(s.statPoints, 33);
    EXPECT_EQ(s.cupHonours, 1);  // the cup appearance
    const Entry g = One(Retiree(9, "Goalie", 1, true));
    EXPECT_EQ(g.cupWins, 2);
    // Five regular and two cup wins at 3 points each make 21.
    EXPECT_EQ(g.statPoints, 21);
}

TEST_F(HallOfFame, TwoTrophiesAndATitleWithHisClubMake350) {
    // A career of zero points is still needed: his line for boston in 2030 is what ties him to the
    // club's title that year.
    SkaterCareer(11, "Champ", 1, 0);
    Awards(2030, "TOP_LEAGUE",
           {Won(AwardId::TopGoal, "Champ", 11), Won(AwardId::MostHits, "Champ", 11), Title(AwardId::LeagueChampion, "boston"),
            Title(AwardId::RegularSeasonChampion, "boston")});
    Awards(2031, "TOP_LEAGUE", {Title(AwardId::LeagueChampion, "boston")});  // he did not play in 2031
    const Entry e = One(Retiree(11, "Champ", 1));
    EXPECT_EQ(e.trophies, 2);
    // The regular-season title gives no ring, and neither does the title of 2031.
    EXPECT_EQ(e.rings, 1);
    // Two trophies at 125 and one ring at 100 make 350.
    EXPECT_EQ(e.honourPoints, 350);
}

TEST_F(HallOfFame, TrophiesOfCollegeAndJuniorLeaguesEarnNothing) {
    int32_t year = 2030;
    // Each league gets its own year, so the awards of one cannot replace or hide those of another.
    for (const char* league : {"COLLEGE_TIER_1", "WOMEN_COLLEGE_TIER_2", "JUNIOR_TIER_1", "WOMEN_JUNIOR_TIER_1"})
        Awards(year++, league, {Won(AwardId::TopPoints, "Prospect", 12), Won(AwardId::CupSquad, "Prospect", 12)});
    EXPECT_EQ(One(Retiree(12, "Prospect", 1)).honourPoints, 0);
    // The farm league is the counterexample: the same award to the same player now earns the 125
    // of one trophy, so it is the league that decides.
    Awards(year, "FARM_LEAGUE_TIER_1", {Won(AwardId::TopPoints, "Prospect", 12)});
    EXPECT_EQ(One(Retiree(12, "Prospect", 1)).honourPoints, 125);
}

TEST_F(HallOfFame, TiedPlayersEachCountTheTrophyAndBareNamesMatchAnyKey) {
    AwardWinner shared = Won(AwardId::MostFights, "First", 21);
    shared.tiedNames = {"Second", "Third", "Fourth"};
    // Names and keys are paired by position: Second gets 22, Third gets 0 and Fourth finds no key
    // left. Both Third and Fourth are therefore filed by name alone.
    shared.tiedKeys = {22, 0};  // fewer keys than names: the last is filed without one
    Awards(2030, "TOP_LEAGUE", {shared, Won(AwardId::TopAssists, "Third", 0), Won(AwardId::MostShots, "Third", 99)});
    EXPECT_EQ(One(Retiree(21, "First", 1)).trophies, 1);
    EXPECT_EQ(One(Retiree(22, "Second", 1)).trophies, 1);
    // "|Third" twice (tied without a key, and a trophy filed by name alone);
    // the one won under key 99 belongs to another player.
    EXPECT_EQ(One(Retiree(23, "Third", 1)).trophies, 2);
    // This Third owns key 99, so the trophy won under that key comes on top of the two filed by
    // bare name.
    EXPECT_EQ(One(Retiree(99, "Third", 1)).trophies, 3);
    EXPECT_EQ(One(Retiree(0, "Fourth", 1)).trophies, 1);
    // A bare name matches whatever key the candidate has, so key 24 finds the same trophy as key 0
    // does above.
    EXPECT_EQ(One(Retiree(24, "Fourth", 1)).trophies, 1);
}

TEST_F(HallOfFame, ThresholdsOfZeroOrLessMean1080AndTotalsAtTheThresholdAreIn) {
    SkaterCareer(31, "Exactly", 1, 1080);
    SkaterCareer(32, "Almost", 1, 1079);
    SkaterCareer(33, "NineHundred", 1, 900);
    SkaterCareer(34, "Below", 1, 899);
    // 300 wins at 3 points each, which puts him exactly on the threshold of 900 used below.
    GoalieCareer(35, "Goalie", 1, 300);  // 900 points
    for (int threshold : {0, -5}) {
        EXPECT_TRUE(One(Retiree(31, "Exactly", 1), threshold, threshold).inducted) << threshold;
        EXPECT_FALSE(One(Retiree(32, "Almost", 1), threshold, threshold).inducted) << threshold;
    }
    EXPECT_TRUE(One(Retiree(33, "NineHundred", 1), 900).inducted);
    EXPECT_FALSE(One(Retiree(34, "Below", 1), 900).inducted);
    // A goalie is judged by the goalie threshold only.
    EXPECT_TRUE(One(Retiree(35, "Goalie", 1, true), 5000, 900).inducted);
    // The skater threshold of 900 would let him in, but his own threshold of 0 means 1080, and 900
    // falls short.
    EXPECT_FALSE(One(Retiree(35, "Goalie", 1, true), 900, 0).inducted);
}

TEST_F(HallOfFame, TheBoardListsInductedFirstThenByScoreThenName) {
    SkaterCareer(41, "Mid", 1, 1100);
    SkaterCareer(42, "Top", 1, 1500);
    SkaterCareer(43, "Second", 1, 1200);
    SkaterCareer(44, "Bravo", 1, 1200);
    // The threshold of 1150 splits the list: 1500 and the two scores of 1200 are in, 1100 is out.
    // Second is listed before Bravo among the candidates, so their order on the board must come
    // from the name.
    const std::vector<Entry> board = BuildHallOfFameBoard(
        db, run,
        {Retiree(41, "Mid", 1), Retiree(42, "Top", 1), Retiree(43, "Second", 1), Retiree(44, "Bravo", 1),
         Retiree(45, "Nobody", 12), Retiree(46, "Nobody", 12)},
        1150, 0);
    ASSERT_EQ(board.size(), 6u);
    std::vector<std::string> order;
    for (const Entry& e : board) order.push_back(e.name + ":" + std::to_string(e.totalScore));
    EXPECT_EQ(order, (std::vector<std::string>{"Top:1500", "Bravo:1200", "Second:1200", "Mid:1100", "Nobody:0",
                                               "Nobody:0"}));
    EXPECT_TRUE(board[2].inducted);
    EXPECT_FALSE(board[3].inducted);
    // Unknown to every source: statistics 0, the capped career as the estimate gap.
    EXPECT_EQ(board[4].key, 45u);  // equal in everything: candidate order
    // With no archived season there is nothing to extrapolate from. All 12 seasons count as
    // missing, yet the score stays 0.
    EXPECT_EQ(board[4].estimatedSeasons, 12);
    EXPECT_EQ(board[5].key, 46u);
}

// Feeder seasons are stored as season totals, not game by game, so gamesPlayed is added as it
// stands and one row can bring 40 games.
TEST_F(HallOfFame, FeederRowsCountByTheirOwnPosition) {
    SeasonStatTable farm;
    SeasonGoalieLine g = historytest::Goalie("hershey", 30, "Minor", 51);
    g.gamesPlayed = 40;
    g.wins = 25;
    farm.goalies = {g};
    SeasonSkaterLine s = historytest::Skater("hershey", 9, "Farmhand", 52);
    s.gamesPlayed = 60;
    s.goals = 20;
    s.assists = 15;
    farm.skaters = {s};
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, run, 2030, {{"FARM_LEAGUE_TIER_1", farm}}));

    const Entry goalie = One(Retiree(51, "Minor", 1, true));
    EXPECT_EQ(goalie.regularGames, 40);
    EXPECT_EQ(goalie.regularWins, 25);
    // The farm wins carry the usual weight: 25 x 3 = 75.
    EXPECT_EQ(goalie.statPoints, 75);
    EXPECT_EQ(goalie.archiveSeasons, 0);  // feeder seasons are not archive seasons
    const Entry skater = One(Retiree(52, "Farmhand", 1));
    EXPECT_EQ(skater.regularGames, 60);
    EXPECT_EQ(skater.regularPoints, 35);
    // Goals and assists both count: 20 + 15 = 35.
    EXPECT_EQ(skater.statPoints, 35);
}

TEST_F(HallOfFame, AnEmptyNameKeepsStatsAndRingsAndKeyZeroKeepsBareNameHonours) {
    SkaterCareer(61, "", 1, 40);
    Awards(2030, "TOP_LEAGUE", {Title(AwardId::LeagueChampion, "boston"), Won(AwardId::TopPoints, "Nameless", 0)});
    // Statistics and rings hang on the key 61, so they survive the missing name. Trophies and cup
    // honours need a name, and an empty one must not match the award filed for Nameless without a
    // key.
    const Entry unnamed = One(Retiree(61, "", 1));
    EXPECT_EQ(unnamed.statPoints, 40);
    EXPECT_EQ(unnamed.rings, 1);
    EXPECT_EQ(unnamed.trophies, 0);
    EXPECT_EQ(unnamed.cupHonours, 0);

    SkaterCareer(0, "Nameless", 1, 50);  // key 0 lines are in no career table
    // The reverse case: key 0 leads to no lines, so there are no points and no link to the club's
    // title, while the trophy filed by bare name is still found.
    const Entry keyless = One(Retiree(0, "Nameless", 1));
    EXPECT_EQ(keyless.statPoints, 0);
    EXPECT_EQ(keyless.rings, 0);
    EXPECT_EQ(keyless.trophies, 1);
}

TEST_F(HallOfFame, ACupWinnersRowAndHisAppearanceAreOneGoldHonour) {
    SkaterCareer(71, "Patriot", 1, 0, "intl_can", kGameKindCup);
    Awards(2030, "INTL",
           {Won(AwardId::InternationalCup, "Patriot", 71, "intl_can"), Title(AwardId::GoldMedal, "intl_can")});
    // Two sources report the same cup, the winner's award row and his line in a cup game. They
    // share season and nation and so merge into one honour, with one medal and 125 points.
    const Entry e = One(Retiree(71, "Patriot", 1));
    EXPECT_EQ(e.cupHonours, 1);
    EXPECT_EQ(e.medals, 1);
    EXPECT_EQ(e.honourPoints, 125);

    // A squad selection of a nation on the podium takes its medal.
    Awards(2031, "INTL", {Won(AwardId::CupSquad, "Patriot", 71, "intl_can"), Title(AwardId::BronzeMedal, "intl_can")});
    const Entry two = One(Retiree(71, "Patriot", 1));
    EXPECT_EQ(two.cupHonours, 2);
    EXPECT_EQ(two.medals, 2);
}

TEST_F(HallOfFame, UnknownAwardIdsAndOddTieListsCountNothingExtra) {
    SkaterCareer(81, "Odd", 1, 0);
    // No award has been recorded yet, so the table has to be created before rows are inserted into
    // it by hand.
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    // The rows name RunID 1 literally, so they rely on the run made in SetUp being the first one.
    // In the second row the tied names are an empty one and Odd, and the keys are 1, 81, 7 and 9:
    // Odd pairs with 81 by position, the empty name is no player, and the last two keys have no
    // name to go with.
    ASSERT_TRUE(db.exec("INSERT INTO HistoryAwards (RunID, SeasonYear, LeagueID, AwardID, WinnerName, TeamID, "
                        "PlayerKey, Number, Value, Source, TiedNames, TiedKeys) VALUES (1, 2030, 'TOP_LEAGUE', 40, "
                        "'Odd', 'boston', '81', 0, 0, 0, NULL, NULL), (1, 2030, 'TOP_LEAGUE', 1, 'Other', 'boston', "
                        "'5', 0, 0, 0, ',Odd', '1,81,7,9');"));
    const Entry e = One(Retiree(81, "Odd", 1));
    EXPECT_EQ(e.trophies, 1);  // the tied place with his key; id 40 reads as 37 and counts nothing
}

TEST_F(HallOfFame, ACandidateScoresTheSameAloneAmongAFewOrInALongList) {
    // The board reads its candidates' rows by their keys, a long list in
    // groups: every count must come out the same alone, among a few, or in
    // another group of a long list than the other candidates'.
    SkaterCareer(700, "Veteran", 3, 30);
    SkaterCareer(700, "Veteran", 1, 6, "boston", kGameKindPlayoff);
    SkaterCareer(700, "Veteran", 1, 2, "intl_can", kGameKindCup);
    // Recorded but never a candidate: his rows must not leak into anyone's counts.
    SkaterCareer(92, "Bystander", 2, 50);
    GoalieCareer(93, "Keeper", 2, 40);
    // Stored with key 0, so no lookup by key can find this line; it has to reach its candidate
    // through the name.
    SkaterCareer(0, "Keyless", 1, 10, "intl_can", kGameKindCup);
    SeasonStatTable farm;
    SeasonSkaterLine minor = historytest::Skater("hershey", 9, "Veteran", 700);
    minor.gamesPlayed = 30;
    minor.goals = 12;
    farm.skaters = {minor};
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, run, 2033, {{"FARM_LEAGUE_TIER_1", farm}}));
    Awards(2030, "TOP_LEAGUE", {Won(AwardId::TopGoal, "Veteran", 700), Title(AwardId::LeagueChampion, "boston")});
    Awards(2030, "INTL", {Won(AwardId::InternationalCup, "Veteran", 700, "intl_can"), Title(AwardId::GoldMedal, "intl_can")});

    const std::vector<Candidate> judged = {Retiree(700, "Veteran", 12), Retiree(93, "Keeper", 4, true),
                                           Retiree(0, "Keyless", 2)};
    std::vector<Candidate> crowd = judged;
    // Adds 600 fillers with the keys 100 to 699, making 603 candidates. Veteran's 700 lies above
    // them all and Keeper's 93 below, which sets the two far apart by key.
    for (uint64_t key = 100; key < 700; ++key) crowd.push_back(Retiree(key, "Nobody", 1));
    const std::vector<Entry> whole = BuildHallOfFameBoard(db, run, crowd, 0, 0);
    const std::vector<Entry> few = BuildHallOfFameBoard(db, run, judged, 0, 0);
    // Looks up by key and name together, as key 0 alone identifies nobody. A candidate not on the
    // board comes back as a default entry.
    auto find = [](const std::vector<Entry>& board, const Candidate& c) {
        const auto it = std::find_if(board.begin(), board.end(),
                                     [&](const Entry& e) { return e.key == c.key && e.name == c.name; });
        return it == board.end() ? Entry{} : *it;
    };
    for (const Candidate& c : judged) {
        // Needed because two boards that both lacked the candidate would give two default entries,
        // and these would compare as equal below.
        EXPECT_EQ(find(whole, c).name, c.name);
        EXPECT_EQ(One(c), find(whole, c)) << c.name;
        EXPECT_EQ(find(few, c), find(whole, c)) << c.name;
    }
    // Equal entries could still be equally wrong, so the sums are checked against known numbers as
    // well.
    const Entry veteran = One(judged[0]);
    // Three regular games, one per season, plus the 30 of the farm row.
    EXPECT_EQ(veteran.regularGames, 33);  // three seasons and his farm season
    EXPECT_EQ(veteran.playoffPoints, 6);
    EXPECT_EQ(veteran.cupPoints, 2);
    EXPECT_EQ(veteran.rings, 1);
    EXPECT_EQ(veteran.trophies, 1);
    EXPECT_EQ(veteran.medals, 1);
    const Entry keyless = One(judged[2]);  // his lines were stored without a key
    EXPECT_EQ(keyless.cupHonours, 1);       // the appearance, gold with the podium
    // The gold title of intl_can in 2030 supplies the medal, matched by the season and nation of
    // his cup line.
    EXPECT_EQ(keyless.medals, 1);
}
