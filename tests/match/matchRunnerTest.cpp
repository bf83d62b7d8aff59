// Whole matches headless: a computer-versus-computer game played through
// its periods, the skate-offs and the intermissions to its result, the same
// digest on every run, a clean exit, and a bounded run for a match nobody
// can finish without a key.
#include <gtest/gtest.h>

#include "matchFixture.h"
#include "match/replay/matchDigest.h"
#include "match/matchRunner.h"
#include "match/rinkModel.h"

namespace {

using matchfixture::MatchTest;

class RunnerTest : public MatchTest {};

TEST_F(RunnerTest, AComputerMatchPlaysThroughToItsResult) {
    MatchResult mine;
    ExhibitionConfig cfg = CpuConfig();
    cfg.result = &mine;
    const rink::MatchRun run = rink::RunMatch(cfg);
    ASSERT_TRUE(run.finished);
    const MatchResult& r = run.result;
    EXPECT_TRUE(r.played);
    EXPECT_EQ(r.homeId, "carolina");
    EXPECT_EQ(r.awayId, "florida");
    // Regulation, and overtime only after a tie; a tie only after overtime.
    EXPECT_GE(r.periods, 3);
    EXPECT_LE(r.periods, 4);
    EXPECT_EQ(r.overtime, r.periods == 4);
    EXPECT_EQ(r.tie, r.homeScore == r.awayScore);
    EXPECT_TRUE(!r.tie || r.overtime);
    // The computer players take shots both ways and the goals are among them.
    EXPECT_GT(r.homeTallies[0], 0);
    EXPECT_GT(r.awayTallies[0], 0);
    EXPECT_LE(r.homeScore, r.homeTallies[0]);
    EXPECT_LE(r.awayScore, r.awayTallies[0]);
    EXPECT_EQ(static_cast<int>(r.goals.size()), r.homeScore + r.awayScore);
    // Periods of 300 s and more: the play time is all there.
    EXPECT_GT(run.simSeconds, 3 * 300.0);
    EXPECT_EQ(mine.periods, r.periods) << "the caller's result is filled too";
}

// One club on both sides: the same players, keys and ids at both ends.
TEST_F(RunnerTest, AClubMeetingItselfPlaysAndEachSideKeepsItsOwnBoxScore) {
    ExhibitionConfig cfg = CpuConfig();
    cfg.homeId = "carolina";
    cfg.awayId = "carolina";
    cfg.suppliedAwayRoster = cfg.suppliedHomeRoster;
    cfg.awayForm = cfg.homeForm;
    rink::RunnerOptions options;
    options.clockStartMs = 4242;
    const rink::MatchRun run = rink::RunMatch(cfg, options);
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.result.played) << "no club records a game against itself";
    const MatchResult& box = run.box;
    EXPECT_GE(box.periods, 3);
    EXPECT_GT(box.homeTallies[0], 5) << "the home side shoots";
    EXPECT_GT(box.awayTallies[0], 5) << "the away side shoots";
    for (const bool home : {true, false}) {
        const auto& tallies = home ? box.homeTallies : box.awayTallies;
        int shots = 0, hits = 0, goals = 0, minutes = 0;
        for (const PlayerStatLine& line : box.skaters) {
            if (line.home != home) continue;
            shots += line.shots;
            hits += line.hits;
            goals += line.goals;
            minutes += line.penaltyMinutes;
        }
        int booked = 0;
        for (const PenaltyEvent& p : box.penalties)
            if (p.home == home) booked += p.minutes;
        int scored = 0;
        for (const GoalEvent& g : box.goals) scored += g.home == home ? 1 : 0;
        SCOPED_TRACE(home ? "home" : "away");
        EXPECT_EQ(shots, tallies[0]);
        EXPECT_EQ(hits, tallies[1]);
        EXPECT_EQ(goals, home ? box.homeScore : box.awayScore);
        EXPECT_EQ(scored, home ? box.homeScore : box.awayScore);
        EXPECT_EQ(minutes, booked);
    }
}

// Neither end plays a different game: the same roster at both ends passes
// and shoots alike over a dozen matches.
TEST_F(RunnerTest, BothEndsOfAClubMeetingItselfPlayTheSameGame) {
    // Form blended from the clock start: each game a little different.
    ExhibitionConfig cfg = Cpu(Config());
    cfg.homeId = "carolina";
    cfg.awayId = "carolina";
    cfg.suppliedAwayRoster = cfg.suppliedHomeRoster;
    double passes[2]{}, shots[2]{};
    for (int game = 0; game < 12; ++game) {
        rink::RunnerOptions options;
        options.clockStartMs = 1000u + 7919u * static_cast<unsigned>(game);
        rink::MatchRunner runner(cfg, options);
        const rink::MatchRun run = runner.Run();
        ASSERT_TRUE(run.finished);
        passes[0] += runner.Model().playtestTally.home.passes;
        passes[1] += runner.Model().playtestTally.away.passes;
        shots[0] += run.box.homeTallies[0];
        shots[1] += run.box.awayTallies[0];
    }
    EXPECT_NEAR(passes[0] / passes[1], 1.0, 0.12) << passes[0] << " home passes, " << passes[1] << " away";
    EXPECT_NEAR(shots[0] / shots[1], 1.0, 0.25) << shots[0] << " home shots, " << shots[1] << " away";
}

TEST_F(RunnerTest, TwoRunsOfTheSameMatchGiveTheSameDigest) {
    const rink::MatchRun a = rink::RunMatch(CpuConfig());
    const rink::MatchRun b = rink::RunMatch(CpuConfig());
    EXPECT_EQ(a.digest, b.digest);
    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_DOUBLE_EQ(a.simSeconds, b.simSeconds);
    // A different frame pattern plays a different world.
    rink::RunnerOptions slow;
    slow.stepMicros = {20000};
    const rink::MatchRun c = rink::RunMatch(CpuConfig(), slow);
    EXPECT_TRUE(c.finished);
    EXPECT_NE(c.ticks, a.ticks);
}

TEST_F(RunnerTest, LeavingThenDestroyingTheMatchIsClean) {
    auto runner = std::make_unique<rink::MatchRunner>(CpuConfig());
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(runner->Step());
    runner->Model().ExitMatch();
    runner->Model().ExitMatch();
    runner.reset();
    // The fixture's own clock is active again.
    EXPECT_EQ(norvik::ActiveClock().TicksMs(), clock_.TicksMs());
}

TEST_F(RunnerTest, AMatchThatNeedsAKeyStopsAtTheTickLimit) {
    ExhibitionConfig cfg = CpuConfig();
    cfg.homeControl = kControlHuman;
    rink::RunnerOptions options;
    options.maxTicks = 30000;
    const rink::MatchRun run = rink::RunMatch(cfg, options);
    EXPECT_FALSE(run.finished);
    EXPECT_EQ(run.ticks, 30000u);
    EXPECT_FALSE(run.result.played) << "no result before the game is over";
}

TEST_F(RunnerTest, TheDigestSeesTheWorldChange) {
    rink::MatchRunner runner(CpuConfig());
    const std::uint64_t before = rink::MatchDigest(runner.Model().world);
    runner.Model().world.skaters.home[3].pos.x += 1.0f;
    EXPECT_NE(rink::MatchDigest(runner.Model().world), before);
    runner.Model().world.skaters.home[3].pos.x -= 1.0f;
    EXPECT_EQ(rink::MatchDigest(runner.Model().world), before);
    runner.Model().world.stats.teamTallies[1][0] = 1;
    EXPECT_NE(rink::MatchDigest(runner.Model().world), before);
}

}  // namespace
