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
