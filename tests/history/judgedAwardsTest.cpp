// The judged awards: short lists by two statistics, the defensive score, best
// goalie (minimum games, the five best, then wins), rookie limits by league,
// the most valuable player, players' choice over every skater, the defensive
// awards, and the playoff most valuable player with its three fallbacks.
#include <gtest/gtest.h>

#include "awardFixtures.h"
#include "history/judgedAwards.h"
#include "history/seasonAwards.h"

namespace {

using namespace awardtest;
using awards::AwardId;
using awards::AwardWinner;
using awards::GoalieCandidate;
using awards::SkaterCandidate;
using awards::SkaterStat;

SkaterCandidate WithToi(SkaterCandidate c, float toi) {
    c.timeOnIce = toi;
    return c;
}

SkaterCandidate Defence(SkaterCandidate c) {
    c.isDefenseman = true;
    return c;
}

SkaterCandidate Rookie(const std::string& name, int goals, int assists, int plusMinus, int age, int gamesBefore) {
    SkaterCandidate c = Skater(name, goals, assists, plusMinus);
    c.age = age;
    c.careerGamesBefore = gamesBefore;
    return c;
}

}  // namespace

TEST(JudgedAwards, ShortlistOrdersByTheNormalisedSumThenNameAndCuts) {
    // Goals 0..10 and assists 0..20: normalised sums 1.0, 1.0, 0.5+0.25, 0.
    const std::vector<SkaterCandidate> list = {Skater("Low", 0, 0), Skater("Zed", 10, 0), Skater("Mid", 5, 5),
                                               Skater("Abe", 0, 20)};
    EXPECT_EQ(Names(awards::ShortlistByTwo(list, SkaterStat::Goals, SkaterStat::Assists, 0)),
              (std::vector<std::string>{"Abe", "Zed", "Mid", "Low"}));
    EXPECT_EQ(Names(awards::ShortlistByTwo(list, SkaterStat::Goals, SkaterStat::Assists, 2)),
              (std::vector<std::string>{"Abe", "Zed"}));
    EXPECT_EQ(awards::ShortlistByTwo(list, SkaterStat::Goals, SkaterStat::Assists, -3).size(), 4u);
    EXPECT_TRUE(awards::ShortlistByTwo({}, SkaterStat::Goals, SkaterStat::Assists, 5).empty());
    // One statistic flat over the list counts 0 for everybody.
    const std::vector<SkaterCandidate> flat = {Skater("B", 3, 7), Skater("A", 3, 7), Skater("C", 3, 9)};
    EXPECT_EQ(Names(awards::ShortlistByTwo(flat, SkaterStat::Goals, SkaterStat::Assists, 0)),
              (std::vector<std::string>{"C", "A", "B"}));
}

TEST(JudgedAwards, DefensiveScoreTiesGoToTimeOnIceThenName) {
    EXPECT_EQ(awards::BestByDefensiveScore({}), -1);
    SkaterCandidate a = Skater("Berg", 0, 0, 5);
    a.takeaways = 10;
    a.giveaways = 5;  // 10
    SkaterCandidate b = Skater("Aho", 0, 0, 8);
    b.takeaways = 4;
    b.giveaways = 2;  // 10
    SkaterCandidate c = Skater("Caron", 0, 0, 9);  // 9
    EXPECT_EQ(awards::BestByDefensiveScore({WithToi(a, 100), WithToi(b, 100), c}), 1);  // same time: name
    EXPECT_EQ(awards::BestByDefensiveScore({WithToi(b, 100), WithToi(a, 101), c}), 1);  // more time
    EXPECT_EQ(awards::DefensiveScore(a), 10);
}

TEST(JudgedAwards, BestGoalieNeedsMoreThanHalfTheSeason) {
    // 82 games: the minimum is 41, so 41 games played is not enough.
    const GoalieCandidate g41 = Keeper("FortyOne", 41, 30, 1000, 1050, 50, 2400.0f);
    const GoalieCandidate g42 = Keeper("FortyTwo", 42, 10, 900, 1000, 100, 2400.0f);
    SeasonStatTable table;
    table.goalies = {g41, g42};
    const std::vector<AwardWinner> r = awards::DecideSeasonAwards(table, {}, {}, 82, "", "", "TOP_LEAGUE");
    const AwardWinner& best = r[static_cast<size_t>(AwardId::BestGoalie)];
    ASSERT_TRUE(best.awarded);
    EXPECT_EQ(best.winnerName, "FortyTwo");
    EXPECT_DOUBLE_EQ(best.value, 10);

    EXPECT_FALSE(awards::BestGoalie({g41}, 41).awarded);
    EXPECT_TRUE(awards::BestGoalie({g41}, 40).awarded);  // a pool of one wins
    EXPECT_FALSE(awards::BestGoalie({Keeper("NoShots", 50, 30, 0, 0, 0, 3000.0f)}, 0).awarded);
    EXPECT_FALSE(awards::BestGoalie({Keeper("NoMinutes", 50, 30, 10, 12, 2, 0.0f)}, 0).awarded);
}

TEST(JudgedAwards, BestGoalieTakesTheMostWinsAmongTheFiveBestScored) {
    // Scores fall from A to F; F has the most wins but is sixth.
    std::vector<GoalieCandidate> pool = {
        Keeper("A", 60, 20, 1900, 2000, 100, 3600.0f), Keeper("B", 60, 25, 1880, 2000, 120, 3600.0f),
        Keeper("C", 55, 31, 1860, 2000, 140, 3600.0f), Keeper("D", 62, 31, 1840, 2000, 160, 3600.0f),
        Keeper("E", 60, 31, 1820, 2000, 180, 3600.0f), Keeper("F", 60, 45, 1700, 2000, 300, 3600.0f),
    };
    const AwardWinner w = awards::BestGoalie(pool, 41);
    // C, D and E tie on wins: D has more games; C is better scored than E.
    EXPECT_EQ(w.winnerName, "D");
    EXPECT_DOUBLE_EQ(w.value, 31);
    pool[3].gamesPlayed = 55;  // C, D and E equal in games too: the better-scored C
    pool[4].gamesPlayed = 55;
    EXPECT_EQ(awards::BestGoalie(pool, 41).winnerName, "C");
    EXPECT_TRUE(awards::BestGoalie(pool, 41).tiedNames.empty());
}

TEST(JudgedAwards, RookieLimitsByLeagueAndAge) {
    struct Case {
        const char* league;
        int gamesBefore;
        int age;
        bool eligible;
    };
    const Case cases[] = {
        {"TOP_LEAGUE", 21, 24, true},        {"TOP_LEAGUE", 22, 20, false},      {"TOP_LEAGUE", 0, 25, false},
        {"FARM_LEAGUE_TIER_1", 21, 19, true}, {"JUNIOR_TIER_1", 0, 18, true},     {"JUNIOR_TIER_1", 1, 18, false},
        {"COLLEGE_TIER_2", 1, 20, false},    {"WOMEN_JUNIOR_TIER_1", 1, 17, false},
        {"WOMEN_COLLEGE_TIER_1", 0, 21, true}, {"", 21, 0, true},
    };
    for (const Case& c : cases) {
        const AwardWinner w = awards::RookieOfYear({Rookie("Kid", 10, 10, 0, c.age, c.gamesBefore)}, c.league);
        EXPECT_EQ(w.awarded, c.eligible) << c.league << " " << c.gamesBefore << " " << c.age;
        if (w.awarded) {
            EXPECT_EQ(w.id, AwardId::RookieOfYear);
            EXPECT_DOUBLE_EQ(w.value, 20);
        }
    }
    SkaterCandidate stranger = Skater("Stranger", 1, 0, 0);  // no facts: age 0, no earlier games
    stranger.factsFound = false;
    stranger.age = 0;
    stranger.careerGamesBefore = 0;
    EXPECT_EQ(awards::RookieOfYear({stranger}, "JUNIOR_TIER_2").winnerName, "Stranger");
    EXPECT_FALSE(awards::RookieOfYear({}, "TOP_LEAGUE").awarded);
}

TEST(JudgedAwards, RookieIsTheBestPointsPlusMinusOfTheTenTopScorers) {
    std::vector<SkaterCandidate> kids;
    for (int i = 0; i < 10; ++i) kids.push_back(Rookie("Kid" + std::to_string(i), 20 + i, 0, 0, 20, 0));
    // Eleventh by points with a huge plus-minus: cut before the judging.
    kids.push_back(Rookie("Deep", 19, 0, 50, 20, 0));
    // Equal sums: Kid9 (29 points, 0) against Sly (25 points, +4): the later
    // one needs strictly more points, so Kid9 stays.
    kids.push_back(Rookie("Sly", 25, 0, 4, 20, 0));
    const AwardWinner w = awards::RookieOfYear(kids, "TOP_LEAGUE");
    EXPECT_EQ(w.winnerName, "Kid9");
    EXPECT_DOUBLE_EQ(w.value, 29);
}

TEST(JudgedAwards, MostValuablePlayerNeedsAPositivePlusMinus) {
    EXPECT_FALSE(awards::MostValuablePlayer({Skater("A", 40, 40, 0), Skater("B", 30, 30, -5)}).awarded);
    // Short list by goals and assists, then the best plus-minus; at equal
    // plus-minus only more time on ice takes over.
    const AwardWinner w = awards::MostValuablePlayer({WithToi(Skater("Star", 50, 50, 10), 1000),
                                                      WithToi(Skater("Grinder", 40, 40, 20), 900),
                                                      WithToi(Skater("Twin", 45, 45, 20), 900),
                                                      Skater("Minus", 60, 60, -2)});
    EXPECT_EQ(w.winnerName, "Twin");  // Twin is short-listed before Grinder
    EXPECT_DOUBLE_EQ(w.value, 20);
}

TEST(JudgedAwards, PlayersChoiceJudgesEverySkater) {
    SkaterCandidate stranger = Skater("Stranger", 0, 44, -9);
    stranger.factsFound = false;
    stranger.overall = 0;
    SkaterCandidate star = Skater("Star", 10, 20, 15);
    star.overall = 90;
    const AwardWinner w = awards::PlayersChoice({star, stranger});
    EXPECT_EQ(w.winnerName, "Stranger");
    EXPECT_DOUBLE_EQ(w.value, 44);
    EXPECT_FALSE(awards::PlayersChoice({}).awarded);
}

TEST(JudgedAwards, DefensiveAwardsPickTheirPoolsAndTheFactsFilter) {
    SkaterCandidate d = Defence(Skater("Dman", 0, 0, 12));
    SkaterCandidate dNoFacts = Defence(Skater("Visitor", 0, 0, 30));
    dNoFacts.factsFound = false;
    SkaterCandidate f = Skater("Checker", 0, 0, 9);
    f.takeaways = 9;
    SkaterCandidate fNoFacts = Skater("Drifter", 0, 0, 40);
    fNoFacts.factsFound = false;
    SkaterCandidate unknown = Skater("Unknown", 0, 0, 50);
    unknown.positionKnown = false;
    const std::vector<SkaterCandidate> all = {d, dNoFacts, f, fNoFacts, unknown};

    const AwardWinner bd = awards::BestDefenceman(all);
    EXPECT_EQ(bd.winnerName, "Dman");  // facts exist in the pool, so the visitor is filtered out
    EXPECT_DOUBLE_EQ(bd.value, 12);
    EXPECT_EQ(awards::BestDefenceman({dNoFacts}).winnerName, "Visitor");
    const AwardWinner bf = awards::BestDefensiveForward(all);
    EXPECT_EQ(bf.winnerName, "Checker");
    EXPECT_DOUBLE_EQ(bf.value, 18);
    EXPECT_FALSE(awards::BestDefensiveForward({fNoFacts, unknown}).awarded);
    EXPECT_FALSE(awards::BestDefenceman({Defence(Skater("Minus", 0, 0, -1))}).awarded);
}

TEST(JudgedAwards, PlayoffMvpAndItsThreeFallbacks) {
    const std::string champ = "boston";
    SkaterCandidate top = Skater("Top", 8, 8, -1, champ);
    SkaterCandidate second = Skater("Second", 5, 5, 4, champ);
    SkaterCandidate clutchAway = Skater("Clutch", 1, 0, 0, "toronto");
    clutchAway.gameWinningGoals = 3;
    SkaterCandidate clutchChamp = Skater("Winner", 1, 0, 0, champ);
    clutchChamp.gameWinningGoals = 2;
    const GoalieCandidate g12 = Keeper("Wall", 12, 16, 400, 420, 20, 720.0f, champ);
    const GoalieCandidate g11 = Keeper("Wall", 11, 16, 400, 420, 20, 720.0f, champ);
    const GoalieCandidate otherClub = Keeper("Other", 20, 12, 500, 540, 40, 1200.0f, "toronto");

    // The champion's top scorer with plus-minus -1 is passed over.
    AwardWinner w = awards::PlayoffMvp({top, second, clutchAway}, {g12, otherClub}, champ, 12);
    EXPECT_EQ(w.id, AwardId::PlayoffMvp);
    EXPECT_EQ(w.winnerName, "Wall");
    EXPECT_DOUBLE_EQ(w.value, 16);
    EXPECT_EQ(w.figure, awards::AwardFigure::GoalieWins) << "his wins, not points";
    // With 11 playoff games the goalie does not qualify: the playoffs' leader
    // in game-winning goals, of any club.
    w = awards::PlayoffMvp({top, second, clutchAway, clutchChamp}, {g11, otherClub}, champ, 12);
    EXPECT_EQ(w.winnerName, "Clutch");
    EXPECT_EQ(w.clubId, "toronto");
    EXPECT_DOUBLE_EQ(w.value, 3);
    EXPECT_EQ(w.figure, awards::AwardFigure::GameWinningGoals);
    // Nobody with a game-winning goal: not awarded.
    EXPECT_FALSE(awards::PlayoffMvp({top, second}, {g11}, champ, 12).awarded);
    // The top scorer with a plus-minus of 0 or more wins at once.
    top.plusMinus = 0;
    w = awards::PlayoffMvp({second, top}, {g12}, champ, 12);
    EXPECT_EQ(w.winnerName, "Top");
    EXPECT_DOUBLE_EQ(w.value, 16);
    EXPECT_EQ(w.figure, awards::AwardFigure::Points);
    // Equal points: the name that sorts first.
    EXPECT_EQ(awards::PlayoffMvp({Skater("Zed", 2, 2, 1, champ), Skater("Amy", 3, 1, 1, champ)}, {}, champ, 12)
                  .winnerName,
              "Amy");
    EXPECT_FALSE(awards::PlayoffMvp({top}, {g12}, "", 12).awarded);
}
