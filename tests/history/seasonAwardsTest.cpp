// The season award decision: 37 slots with their ids and labels, the cup
// slots never awarded, the statistical leaders with their ties, award 24
// without the positive rule, shooting percentage, time on ice by position,
// the team titles, and the same season always giving the same awards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "awardFixtures.h"
#include "history/seasonAwards.h"

namespace {

using namespace awardtest;
using awards::AwardId;
using awards::AwardWinner;
using awards::SkaterCandidate;

// The index is the id itself, which works only while slot i holds award i. The first test below
// checks that order. Nothing checks the range here, so the list must hold all the slots.
const AwardWinner& Slot(const std::vector<AwardWinner>& r, AwardId id) { return r[static_cast<size_t>(id)]; }

// A full league: six skaters with facts (two defencemen), two goalies, and a
// playoff table for the champion.
struct League {
    SeasonStatTable regular;
    SeasonStatTable playoffs;
    std::vector<awards::PlayerFacts> facts;

    // The statistics rise or fall steadily with i, which gives most categories one clear leader at
    // either end. Goals run from 10 to 25 and assists from 30 down to 20, so points are 40 + i.
    League() {
        const char* names[] = {"Aho", "Berg", "Caron", "Dahl", "Eklund", "Fox"};
        for (int i = 0; i < 6; ++i) {
            // The first three skaters play for boston and the last three for toronto. The split
            // matters for the playoff award, which goes to a player of the champion.
            SeasonSkaterLine s = Line(i < 3 ? "boston" : "toronto", 10 + i, names[i], kForwardKey + i);
            s.gamesPlayed = 80;
            s.goals = 10 + 3 * i;
            s.assists = 30 - 2 * i;
            s.plusMinus = 12 - 2 * i;
            s.shots = 100 + 10 * i;
            s.hits = 20 * i;
            // Takeaways less giveaways give (30 - i) - (10 + i) = 20 - 2i, so Aho leads the
            // difference with 20.
            s.takeaways = 30 - i;
            s.giveaways = 10 + i;
            s.blockedShots = 5 * i;
            // Fights run 0, 1, 2, 0, 1, 2, a deliberate tie between Caron and Fox that the tie
            // rule has to settle.
            s.fights = i % 3;
            s.powerPlayGoals = i;
            s.powerPlayPoints = 2 * i;
            s.shortHandedGoals = i % 2;
            s.shortHandedPoints = i % 2;
            s.faceoffsTaken = 100 * i;
            s.faceoffsWon = 50 * i;
            // Fox has the most ice time with 65000. Dahl, with 63000, is the highest among the
            // first four, who are the forwards.
            s.timeOnIce = 60000.0f + 1000.0f * static_cast<float>(i);
            regular.skaters.push_back(s);
            // Overall rises with i, so in a tie the later skater wins. Only Aho gets 0 where the
            // others get 300, and he is the one expected as rookie of the year. The last two,
            // Eklund and Fox, are the defencemen.
            facts.push_back(Facts(s.club, s.number, s.name, 70 + i, 22 + i, i == 0 ? 0 : 300, i >= 4));
            // The playoff line starts as a copy, so club, number, name and key match the regular
            // season. Fields not set again below, such as hits, keep their regular values.
            SeasonSkaterLine p = s;
            p.gamesPlayed = 16;
            p.goals = i;
            p.assists = i;
            p.plusMinus = 2;
            playoffs.skaters.push_back(p);
        }
        // The goalies' numbers agree with each other: 1700 saves + 130 goals = 1830 shots, and
        // 1200 + 120 = 1320. Gauthier saves about 92.9 % and Holm about 90.9 %.
        SeasonGoalieLine g1 = GoalieLine("boston", 30, "Gauthier", kGoalieKey);
        g1.gamesPlayed = 60;
        g1.wins = 35;
        g1.saves = 1700;
        g1.shotsAgainst = 1830;
        g1.goalsAgainst = 130;
        g1.minutesPlayed = 3500.0f;
        SeasonGoalieLine g2 = GoalieLine("toronto", 31, "Holm", kGoalieKey + 1);
        g2.gamesPlayed = 45;
        g2.wins = 20;
        g2.saves = 1200;
        g2.shotsAgainst = 1320;
        g2.goalsAgainst = 120;
        g2.minutesPlayed = 2600.0f;
        regular.goalies = {g1, g2};
        playoffs.goalies = {g1};
    }

    // The regular season title goes to toronto and the league title to boston, so a mix-up of the
    // two clubs would show at once. An empty champion means no league title.
    std::vector<AwardWinner> Decide(const std::string& champion = "boston") const {
        return awards::DecideSeasonAwards(regular, playoffs, facts, 82, "toronto", champion, "TOP_LEAGUE");
    }
};

}  // namespace

TEST(SeasonAwards, ThirtySevenSlotsWithTheirIdsAndTheCupSlotsNeverAwarded) {
    const std::vector<AwardWinner> r = League().Decide();
    ASSERT_EQ(r.size(), 37u);
    // Slot and other lookups by id rely on this order.
    for (int i = 0; i < 37; ++i) EXPECT_EQ(static_cast<int>(r[static_cast<size_t>(i)].id), i);
    for (int i = 29; i <= 36; ++i) {
        const AwardWinner& w = r[static_cast<size_t>(i)];
        EXPECT_FALSE(w.awarded) << i;
        // The whole winner is compared with a default one that has only its id set, so a slot
        // without an award may not carry a leftover name, value or tie.
        AwardWinner empty;
        empty.id = static_cast<AwardId>(i);
        EXPECT_EQ(w, empty) << i;
    }
    // The full league gives every decided award a winner.
    for (int i = 0; i <= 28; ++i) EXPECT_TRUE(r[static_cast<size_t>(i)].awarded) << i;
    EXPECT_EQ(Slot(r, AwardId::RegularSeasonChampion).clubId, "toronto");
    EXPECT_EQ(Slot(r, AwardId::LeagueChampion).clubId, "boston");
    // A team title names the club alone; the player's name and key stay at their defaults.
    EXPECT_EQ(Slot(r, AwardId::LeagueChampion).winnerName, "");
    EXPECT_EQ(Slot(r, AwardId::LeagueChampion).playerKey, 0u);
}

TEST(SeasonAwards, LabelsOfTheThirtySevenKindsAndUnknownOtherwise) {
    EXPECT_STREQ(awards::AwardLabel(AwardId::TopPoints), "TOP POINTS");
    EXPECT_STREQ(awards::AwardLabel(AwardId::PlayersChoice), "PLAYERS' CHOICE");
    EXPECT_STREQ(awards::AwardLabel(AwardId::HighestPlusMinus), "HIGHEST +/-");
    EXPECT_STREQ(awards::AwardLabel(AwardId::CupSquad), "INT'L CUP SQUAD");
    EXPECT_STREQ(awards::AwardLabel(AwardId::PlayerOfTheTournament), "PLAYER OF THE TOURNAMENT");
    // One spelling of the position on every screen, and the rookie award in full.
    EXPECT_STREQ(awards::AwardLabel(AwardId::BestDefenceman), "BEST DEFENSEMAN");
    EXPECT_STREQ(awards::AwardLabel(AwardId::MostToiDefenseman), "MOST TOI BY DEFENSEMAN");
    EXPECT_STREQ(awards::AwardLabel(AwardId::RookieOfYear), "ROOKIE OF THE YEAR");
    // 37 is the first id past the last slot, 36. The negative ids are there because a check of the
    // upper end alone would let them through.
    for (int id : {37, -1, 100, std::numeric_limits<int>::min()})
        EXPECT_STREQ(awards::AwardLabel(static_cast<AwardId>(id)), "UNKNOWN AWARD") << id;
}

TEST(SeasonAwards, ALeagueWithoutSkaterLinesAwardsOnlyTitlesAndGoalies) {
    League league;
    // The player facts stay in place, so this also shows that facts without a stat line make
    // nobody a candidate.
    league.regular.skaters.clear();
    league.playoffs.skaters.clear();
    const std::vector<AwardWinner> r = league.Decide();
    for (int i = 0; i < 37; ++i) {
        const auto id = static_cast<AwardId>(i);
        const bool expected = id == AwardId::BestGoalie || id == AwardId::MostGoalieMinutes ||
                              id == AwardId::RegularSeasonChampion || id == AwardId::LeagueChampion ||
                              id == AwardId::PlayoffMvp;  // the champion's goalie, 16 playoff games
        EXPECT_EQ(r[static_cast<size_t>(i)].awarded, expected) << i;
    }
    EXPECT_EQ(Slot(r, AwardId::PlayoffMvp).winnerName, "Gauthier");

    // Without a champion there is no club to pick the playoff award from, so that award falls away
    // as well, although a goalie still has a playoff line.
    const std::vector<AwardWinner> noTitles =
        awards::DecideSeasonAwards(league.regular, league.playoffs, league.facts, 82, "", "", "TOP_LEAGUE");
    EXPECT_FALSE(Slot(noTitles, AwardId::RegularSeasonChampion).awarded);
    EXPECT_FALSE(Slot(noTitles, AwardId::LeagueChampion).awarded);
    EXPECT_FALSE(Slot(noTitles, AwardId::PlayoffMvp).awarded);
}

TEST(SeasonAwards, NoGoalsNoTopGoalButTheBestPlusMinusEvenWhenNegative) {
    // Nobody has a goal, and a leader in goals needs more than 0. Plus/minus has no such rule, so
    // -1 beats -3 and -7 and is a valid winning value.
    std::vector<SkaterCandidate> skaters = {Skater("Aho", 0, 2, -3), Skater("Berg", 0, 1, -1),
                                            Skater("Caron", 0, 0, -7)};
    EXPECT_FALSE(awards::TopGoals(skaters).awarded);
    const AwardWinner pm = awards::HighestPlusMinus(skaters);
    ASSERT_TRUE(pm.awarded);
    EXPECT_EQ(pm.winnerName, "Berg");
    EXPECT_DOUBLE_EQ(pm.value, -1);
    // An empty list still gives no award, even in the category that accepts negative values.
    EXPECT_FALSE(awards::HighestPlusMinus({}).awarded);
}

TEST(SeasonAwards, LeaderTiesGoToTheHigherOverallThenTheNameAndListTheOthers) {
    // All four named here have 40 points: 20 + 20, 25 + 15, 30 + 10 and 10 + 30. Aho comes first
    // by name but has the lowest overall, so he would win only if the name were compared too
    // early.
    SkaterCandidate low = Skater("Aho", 20, 20, 0, "boston", 1);
    low.overall = 60;
    SkaterCandidate zed = Skater("Zed", 25, 15, 0, "boston", 2);
    zed.overall = 80;
    SkaterCandidate ann = Skater("Ann", 30, 10, 0, "toronto", 3);
    ann.overall = 80;
    SkaterCandidate annie = Skater("Annie", 10, 30, 0, "vegas", 4);
    annie.overall = 80;
    // The list is passed in neither name nor overall order, so the result must come from the tie
    // rule. "Far" has 2 points and may not appear among the tied.
    const AwardWinner w = awards::TopPoints({low, zed, Skater("Far", 1, 1), annie, ann});
    ASSERT_TRUE(w.awarded);
    EXPECT_EQ(w.winnerName, "Ann");  // overall 80, and "Ann" before its longer "Annie"
    EXPECT_DOUBLE_EQ(w.value, 40);
    // The others follow the same rule as the winner: Annie and Zed with overall 80 by name, then
    // Aho with 60. The keys below run parallel to the names.
    EXPECT_EQ(w.tiedNames, (std::vector<std::string>{"Annie", "Zed", "Aho"}));
    EXPECT_EQ(w.tiedKeys, (std::vector<uint64_t>{4, 2, 1}));
}

TEST(SeasonAwards, LeadersEqualInStatOverallAndNameKeepTheListOrder) {
    // Two players of one name at two clubs, both with facts: no fold, no order.
    const SkaterCandidate first = Skater("Lind", 5, 0, 0, "boston", 21);
    const SkaterCandidate second = Skater("Lind", 5, 0, 0, "toronto", 22);
    for (int run = 0; run < 3; ++run) {
        const AwardWinner w = awards::TopGoals({first, second});
        EXPECT_EQ(w.clubId, "boston");
        EXPECT_EQ(w.tiedKeys, (std::vector<uint64_t>{22}));
    }
    // Turning the list round changes the winner, so with everything else equal the input order
    // decides. The same awards every time therefore need lines that arrive in a stable order.
    const AwardWinner reversed = awards::TopGoals({second, first});
    EXPECT_EQ(reversed.clubId, "toronto");
}

TEST(SeasonAwards, ShootingPercentageNeedsAShotForEveryGameOfTheSeason) {
    // Lucky scores on two of three shots, about 66.7 %, the best rate of all. Only the minimum
    // number of shots keeps him from winning.
    SkaterCandidate lucky = Skater("Lucky", 2, 0);
    lucky.shots = 3;
    lucky.gamesPlayed = 41;
    SkaterCandidate hot = Skater("Hot", 15, 0);
    hot.shots = 81;  // 18.5 %, one shot short
    hot.gamesPlayed = 82;
    SkaterCandidate volume = Skater("Volume", 30, 0);
    volume.shots = 250;  // 12 %
    volume.gamesPlayed = 82;
    // The minimum is measured against the length of the season, 82, and not the player's own
    // games, so 90 shots are enough even in 40 games.
    SkaterCandidate halfSeason = Skater("Half", 20, 0);
    halfSeason.shots = 90;  // 22.2 % in 40 games, but enough shots
    halfSeason.gamesPlayed = 40;
    // A skater without shots must be passed over before the division by shots.
    SkaterCandidate noShots = Skater("NoShots", 0, 0);
    noShots.gamesPlayed = 82;

    const AwardWinner w = awards::HighestShootingPct({volume, hot, lucky, halfSeason, noShots}, 82);
    ASSERT_TRUE(w.awarded);
    EXPECT_EQ(w.winnerName, "Half");
    // The expected value is worked out in float and then widened. The same sum in double would
    // differ after about seven digits and fail this comparison.
    EXPECT_DOUBLE_EQ(w.value, static_cast<double>(20.0f * 100.0f / 90.0f));
    // With Half gone, Hot at 81 shots is still one short, so Volume wins with 12 %.
    EXPECT_EQ(awards::HighestShootingPct({volume, hot, lucky}, 82).winnerName, "Volume");
    // One more shot brings Hot to exactly 82, which is enough. His rate falls to about 18.3 % but
    // still beats 12 %.
    hot.shots = 82;
    EXPECT_EQ(awards::HighestShootingPct({volume, hot, lucky}, 82).winnerName, "Hot");
    // A season length of zero or less gives no award at all. Taken as a minimum it would let
    // everybody in, and Lucky would win.
    EXPECT_FALSE(awards::HighestShootingPct({volume, lucky}, 0).awarded);
    EXPECT_FALSE(awards::HighestShootingPct({volume, lucky}, -82).awarded);
    EXPECT_FALSE(awards::HighestShootingPct({noShots, lucky}, 82).awarded);
}

TEST(SeasonAwards, ATimeOnIceTieNamesOneWinnerByTheTieRule) {
    // Both have 70000 and Abel is first by name, so Zorn can win only through his higher overall.
    SkaterCandidate low = Skater("Abel", 0, 0);
    low.timeOnIce = 70000.0f;
    low.overall = 70;
    SkaterCandidate high = Skater("Zorn", 0, 0);
    high.timeOnIce = 70000.0f;
    high.overall = 80;
    SkaterCandidate lowD = low, highD = high;
    lowD.isDefenseman = highD.isDefenseman = true;
    for (const AwardWinner& w : {awards::MostToiForward({low, high}), awards::MostToiDefenseman({lowD, highD})}) {
        EXPECT_EQ(w.winnerName, "Zorn");  // the higher overall
        // The ice time awards name the winner alone. The beaten player is not listed, unlike in
        // TopPoints and MostGoalieMinutes.
        EXPECT_TRUE(w.tiedNames.empty());
        EXPECT_TRUE(w.tiedKeys.empty());
    }
}

TEST(SeasonAwards, TimeOnIceByPositionNeedsAKnownPosition) {
    SkaterCandidate forward = Skater("Forward", 0, 0);
    forward.timeOnIce = 50000.0f;
    SkaterCandidate defence = Skater("Defence", 0, 0);
    defence.isDefenseman = true;
    defence.timeOnIce = 60000.0f;
    // The two skaters without a usable position have the most ice time, 90000 and 95000. If either
    // were counted as a forward or a defenceman, he would win that award.
    SkaterCandidate noFacts = Skater("Stranger", 0, 0);
    noFacts.factsFound = false;
    noFacts.timeOnIce = 90000.0f;
    SkaterCandidate unknownD = Skater("Unknown", 0, 0);
    // The defence flag is set here but the position is marked as not known, so the flag alone must
    // not be enough.
    unknownD.isDefenseman = true;
    unknownD.positionKnown = false;
    unknownD.timeOnIce = 95000.0f;

    const std::vector<SkaterCandidate> all = {forward, defence, noFacts, unknownD};
    const AwardWinner f = awards::MostToiForward(all);
    EXPECT_EQ(f.winnerName, "Forward");
    EXPECT_DOUBLE_EQ(f.value, 50000.0);
    EXPECT_EQ(awards::MostToiDefenseman(all).winnerName, "Defence");
    EXPECT_FALSE(awards::MostToiForward({noFacts}).awarded);
    EXPECT_FALSE(awards::MostToiDefenseman({noFacts}).awarded);
}

TEST(SeasonAwards, GoalieMinutesTiesGoByNameAndNeedMinutes) {
    // The two keepers have equal numbers and the later name is passed first, so neither the
    // statistics nor the list order can make Aalto the winner.
    const auto a = Keeper("Zetterberg", 10, 5, 100, 110, 10, 600.0f);
    const auto b = Keeper("Aalto", 10, 5, 100, 110, 10, 600.0f);
    const AwardWinner w = awards::MostGoalieMinutes({a, b});
    EXPECT_EQ(w.winnerName, "Aalto");
    EXPECT_EQ(w.tiedNames, (std::vector<std::string>{"Zetterberg"}));
    EXPECT_DOUBLE_EQ(w.value, 600.0);
    // A goalie with a game but no minutes gets no award, even as the only candidate.
    EXPECT_FALSE(awards::MostGoalieMinutes({Keeper("Idle", 1, 0, 0, 0, 0, 0.0f)}).awarded);
}

TEST(SeasonAwards, TheStatLeadersReadTheirOwnStatistics) {
    const std::vector<AwardWinner> r = League().Decide();
    // Fox leads goals (25) and points (45), Aho assists (30).
    EXPECT_EQ(Slot(r, AwardId::TopGoal).winnerName, "Fox");
    // Fox is i = 5: 10 + 3 * 5 = 25 goals and 30 - 2 * 5 = 20 assists, so 45 points. Eklund
    // follows with 44, which is why no tie is listed.
    EXPECT_DOUBLE_EQ(Slot(r, AwardId::TopGoal).value, 25);
    EXPECT_EQ(Slot(r, AwardId::TopAssists).winnerName, "Aho");
    EXPECT_EQ(Slot(r, AwardId::TopPoints).winnerName, "Fox");
    EXPECT_DOUBLE_EQ(Slot(r, AwardId::TopPoints).value, 45);
    EXPECT_TRUE(Slot(r, AwardId::TopPoints).tiedNames.empty());
    EXPECT_EQ(Slot(r, AwardId::MostHits).winnerName, "Fox");
    EXPECT_EQ(Slot(r, AwardId::MostTakeaways).winnerName, "Aho");
    EXPECT_DOUBLE_EQ(Slot(r, AwardId::HighestTurnoverDiff).value, 20);
    EXPECT_EQ(Slot(r, AwardId::HighestPlusMinus).winnerName, "Aho");
    EXPECT_EQ(Slot(r, AwardId::MostFaceoffsTaken).winnerName, "Fox");
    EXPECT_EQ(Slot(r, AwardId::MostToiDefenseman).winnerName, "Fox");
    // Eklund and Fox have more ice time than Dahl but are defencemen, so the forwards' award goes
    // to him.
    EXPECT_EQ(Slot(r, AwardId::MostToiForward).winnerName, "Dahl");
    // Caron and Fox fight twice each; Fox has the higher overall.
    EXPECT_EQ(Slot(r, AwardId::MostFights).winnerName, "Fox");
    EXPECT_EQ(Slot(r, AwardId::MostFights).tiedNames, (std::vector<std::string>{"Caron"}));
    EXPECT_EQ(Slot(r, AwardId::MostFights).tiedKeys, (std::vector<uint64_t>{kForwardKey + 2}));
    // Caron has 2 goals and 2 assists in the playoffs. Fox has 5 and 5, but plays for toronto and
    // not for the champion.
    EXPECT_EQ(Slot(r, AwardId::PlayoffMvp).winnerName, "Caron");  // the champion's top playoff scorer
    EXPECT_EQ(Slot(r, AwardId::RookieOfYear).winnerName, "Aho");
    EXPECT_EQ(Slot(r, AwardId::MostGoalieMinutes).winnerName, "Gauthier");
}

TEST(SeasonAwards, TheSameSeasonAlwaysGivesTheSameAwards) {
    const League league;
    const std::vector<AwardWinner> first = league.Decide();
    // Whole slots are compared, so values and tie lists must repeat as well as the winners.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(league.Decide(), first);
}

TEST(SeasonAwards, OddValuesDecideWithoutCrashing) {
    League league;
    for (SeasonSkaterLine& s : league.regular.skaters) {
        // Goals plus assists reach 4294967294, and takeaways less giveaways go down to
        // -4294967295. Neither fits in 32 bits, so the sums must be formed in a wider type.
        s.goals = std::numeric_limits<int32_t>::max();
        s.assists = std::numeric_limits<int32_t>::max();
        s.shots = std::numeric_limits<int32_t>::min();
        s.takeaways = std::numeric_limits<int32_t>::min();
        s.giveaways = std::numeric_limits<int32_t>::max();
        s.timeOnIce = std::numeric_limits<float>::infinity();
    }
    // One goalie has minutes that are not a number and the other faced no shots, which would mean
    // dividing by zero. Neither may become best goalie.
    league.regular.goalies[0].minutesPlayed = std::nanf("");
    league.regular.goalies[1].shotsAgainst = 0;
    // The season length is the lowest possible value and the champion "x" matches none of the
    // clubs in the tables.
    const std::vector<AwardWinner> r = awards::DecideSeasonAwards(league.regular, league.playoffs, league.facts,
                                                                  std::numeric_limits<int32_t>::min(), "", "x", "");
    ASSERT_EQ(r.size(), 37u);
    EXPECT_FALSE(Slot(r, AwardId::BestGoalie).awarded);
    // The check covers slots without an award too, so an infinite ice time or a minutes value that
    // is not a number may not reach any result.
    for (const AwardWinner& w : r) EXPECT_TRUE(std::isfinite(w.value));
}
