// A top league's simulated season read as a hockey fan reads it: the
// figures of its statistics (power-play goals, faceoff shares, time on ice,
// shots, goals, save percentage) lie in the bands of a real league's season,
// men's and women's, and the figures count what they say they count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "franchise/season/statFigures.h"
#include "franchise/seasonRunner.h"
#include "league/defaultTeams.h"
#include "upkeepWorld.h"

namespace {

SeasonStatFigures PlayedFigures(Franchise f, uint32_t seed) {
    SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), seed, SeasonRunRules{});
    PlayRegularSeason(f, run);
    return StatFiguresOf(f.worldStats.at(f.league));
}

void ExpectInBands(const SeasonStatFigures& figures, bool women) {
    for (const FigureCheck& c : CheckStatFigures(figures, women))
        EXPECT_TRUE(c.ok) << c.name << " " << c.value << " outside " << c.low << ".." << c.high;
}

TEST(SeasonFigures, AMensTopLeagueSeasonReadsLikeRealHockey) {
    const SeasonStatFigures f = PlayedFigures(upkeep::MensWorld(), 20310901u);
    EXPECT_EQ(f.teamGames, 34 * 82);
    EXPECT_GT(f.regulars, 34 * 15) << "most of every club's dressed skaters play most of its games";
    ExpectInBands(f, false);
}

TEST(SeasonFigures, AWomensTopLeagueSeasonReadsLikeRealHockey) {
    const SeasonStatFigures f = PlayedFigures(upkeep::WomensWorld(), 20310901u);
    EXPECT_EQ(f.teamGames, 16 * 32);
    ExpectInBands(f, true);
}

SeasonSkaterLine Skater(const std::string& club, const std::string& name, uint64_t key, int32_t games,
                        float secondsPerGame) {
    SeasonSkaterLine s;
    s.club = club;
    s.name = name;
    s.key = key;
    s.gamesPlayed = games;
    s.timeOnIce = secondsPerGame * static_cast<float>(games);
    return s;
}

TEST(SeasonFigures, CountRegularsTradedSkatersAndTakersAsTheyRead) {
    SeasonStatTable t;
    // Ten regulars, one a time on ice per game shared by three of them.
    for (int i = 0; i < 10; ++i) {
        std::string name = "r";
        name += std::to_string(i);
        t.skaters.push_back(Skater("a", name, 100 + static_cast<uint64_t>(i), 80,
                                   i < 3 ? 1080.0f : 600.0f + 50.0f * static_cast<float>(i)));
    }
    // A part-timer below half the busiest's games is no regular.
    t.skaters.push_back(Skater("a", "part", 200, 39, 300.0f));
    // A traded skater: two clubs' lines, one regular with 30 + 30 goals,
    // 20 of them on the power play, and 300 + 300 draws.
    SeasonSkaterLine first = Skater("a", "moved", 300, 40, 1200.0f);
    SeasonSkaterLine second = Skater("b", "moved", 300, 40, 1200.0f);
    for (SeasonSkaterLine* line : {&first, &second}) {
        line->goals = 15;
        line->powerPlayGoals = 10;
        line->faceoffsTaken = 300;
        line->faceoffsWon = 180;
    }
    t.skaters.push_back(first);
    t.skaters.push_back(second);
    // A twenty-goal scorer with 13 of 21 on the power play: just over 60 %.
    SeasonSkaterLine sniper = Skater("b", "sniper", 400, 80, 900.0f);
    sniper.goals = 21;
    sniper.powerPlayGoals = 13;
    sniper.faceoffsTaken = 499;
    sniper.faceoffsWon = 499;
    t.skaters.push_back(sniper);
    SeasonGoalieLine g;
    g.gamesPlayed = 10;
    g.shotsAgainst = 300;
    g.saves = 270;
    g.goalsAgainst = 30;
    t.goalies.push_back(g);

    const SeasonStatFigures f = StatFiguresOf(t);
    EXPECT_EQ(f.skaters, 13);
    EXPECT_EQ(f.regulars, 12);
    EXPECT_EQ(f.mostSharedToiSeconds, 1080);
    EXPECT_EQ(f.mostSharedToiCount, 3);
    EXPECT_DOUBLE_EQ(f.MostSharedToiShare(), 3.0 / 12.0);
    // Regulars' seconds per game, sorted: 750, 800, 850, 900 (r6 and the
    // sniper), 950, 1000, 1050, 1080 x3, 1200 (moved); nearest ranks 2 and 11.
    EXPECT_DOUBLE_EQ(f.toiP10Minutes, 800.0 / 60.0);
    EXPECT_DOUBLE_EQ(f.toiP90Minutes, 18.0);
    EXPECT_EQ(f.fifteenPowerPlayGoals, 1);
    EXPECT_EQ(f.twentyGoalScorers, 2);
    EXPECT_EQ(f.twentyGoalMostlyPowerPlay, 2);
    EXPECT_EQ(f.faceoffTakers500, 1);
    ASSERT_EQ(f.bestFaceoffShares.size(), 1u);
    EXPECT_DOUBLE_EQ(f.bestFaceoffShares[0], 0.6);
    EXPECT_DOUBLE_EQ(f.PowerPlayShare(), 33.0 / 51.0);
    EXPECT_DOUBLE_EQ(f.GoalsPerTeamGame(), 3.0);
    EXPECT_DOUBLE_EQ(f.ShotsPerTeamGame(), 30.0);
    EXPECT_DOUBLE_EQ(f.SavePercentage(), 0.9);
    const auto checks = CheckStatFigures(f, false);
    ASSERT_EQ(checks.size(), 10u);
    EXPECT_FALSE(checks[0].ok) << "two goals in three on the power play";
    EXPECT_TRUE(checks[2].ok) << "two twenty-goal scorers mostly on the power play are within three";
    EXPECT_TRUE(checks[9].ok) << "a save percentage of .900";
}

}  // namespace
