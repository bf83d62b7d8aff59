// The playtest tally lines and the game-over summary: percentages, the rule
// notes, the eight lines in one block, and when the summary is written.
#include <gtest/gtest.h>

#include <sstream>

#include "matchFixture.h"
#include "match/matchRunner.h"
#include "match/overlays/playtestTally.h"
#include "match/rinkModel.h"
#include "match/rinkPeriods.h"

namespace {

// The length test must come first: the subtraction is unsigned, so a tail longer than the string
// would wrap to a huge start position and compare would throw. An empty tail matches any string.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The counters go in as fouls, called and offside. The percentage is called over fouls, and each
// flag passed as false adds its own note at the end.
TEST(PlaytestTally, FoulsLine) {
    EXPECT_EQ(rink::FoulsLine(0, 0, 0, true, true), "FOULS 0   CALLED 0   OFFSIDE 0");
    EXPECT_TRUE(EndsWith(rink::FoulsLine(3, 2, 1, true, true), "   (67%)"));
    EXPECT_EQ(rink::FoulsLine(3, 2, 1, false, false), "FOULS 3   CALLED 2   OFFSIDE 1   (67%)   (PENALTIES OFF)   (OFFSIDE OFF)");
    // With no fouls there is nothing to take a share of, so the notes follow the offside count
    // directly, although that count is 4.
    EXPECT_TRUE(EndsWith(rink::FoulsLine(0, 0, 4, false, false), "OFFSIDE 4   (PENALTIES OFF)   (OFFSIDE OFF)"));
}

TEST(PlaytestTally, PercentRoundsHalfUpAndNeverDividesByZero) {
    // The whole comes first and the part second. A whole of zero gives 0, even with a part of 5.
    EXPECT_EQ(rink::TallyPercent(0, 5), 0);
    EXPECT_EQ(rink::TallyPercent(3, 2), 67);
    EXPECT_EQ(rink::TallyPercent(8, 1), 13);  // 12.5 rounds up
    // Multiplying this part by 100 does not fit a 32-bit int, so the result of 100 needs a wider
    // product.
    EXPECT_EQ(rink::TallyPercent(2147483647, 2147483647), 100);
}

TEST(PlaytestTally, LinesShowEveryCounter) {
    rink::PlaytestTally t;
    EXPECT_EQ(rink::PassesLine(t), "PASS H 0 OK 0 0% INT 0 BOB 0   A 0 OK 0 0% INT 0 BOB 0");
    // Values land in the fields by position, so reordering the struct's counters would shift these
    // figures without a compile error.
    t.home = {4, 1, 10, 7, 1, 2, 1, 3, 0, 1, 2, 0, 5};
    t.away.injuriesSeason = 2;
    EXPECT_EQ(rink::HitsLine(t), "HITS H 4 BIG 1 25%   A 0 BIG 0 0%  BIG AT 163  FIGHTS 3");
    EXPECT_EQ(rink::PassesLine(t), "PASS H 10 OK 7 70% INT 2 BOB 1   A 0 OK 0 0% INT 0 BOB 0");
    EXPECT_EQ(rink::PassCausesLine(t), "PICKED H LANE 1 STOLEN 1 NEAR 5   A LANE 0 STOLEN 0 NEAR 0");
    // The totals are sums: home has 1 + 2 + 0 = 3, and away reads 2 although its season count was
    // the one counter set.
    EXPECT_EQ(rink::InjuriesLine(t), "INJURIES H 3 (P1 G2 S0)   A 2 (P0 G0 S2)");
    EXPECT_EQ(rink::TurnoversLine(1, 2, 3, 4), "TURNOVERS H TAKE 1 GIVE 2   A TAKE 3 GIVE 4");
}

class PlaytestSummary : public matchfixture::MatchTest {
protected:
    // Other stderr output and the empty line made by the block's leading newline are dropped here.
    // Calling rfind with position 0 tests the start of the line alone.
    static std::vector<std::string> PlaytestLines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("PLAYTEST ", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(PlaytestSummary, RunnerMatchWithDebugWritesEightLinesInOneBlock) {
    rink::RunnerOptions options;
    options.debug = true;
    rink::MatchRunner runner(CpuConfig(), options);
    runner.Model().Log().SetLogCallback([](const norvik::LogEntry&) {});
    // GoogleTest allows one stderr capture at a time, so this one is read back before the next
    // begins.
    testing::internal::CaptureStderr();
    const rink::MatchRun run = runner.Run();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(run.finished);
    EXPECT_GT(run.simSeconds, 900.0);  // three periods were played
    const std::string block = rink::PlaytestSummary(runner.Model());
    // The block is rebuilt from the finished model. Finding it whole shows that nothing was
    // written between its lines and that the counters still hold the values that were printed.
    EXPECT_NE(err.find(block), std::string::npos);
    EXPECT_EQ(block.rfind("\nPLAYTEST FOULS ", 0), 0u);
    EXPECT_EQ(block.back(), '\n');
    const std::vector<std::string> lines = PlaytestLines(err);
    // This has to be an ASSERT, because the checks below index up to lines[7].
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1].rfind("PLAYTEST SEATS H HUMAN 0   A HUMAN 0", 0), 0u);
    EXPECT_EQ(lines[2].rfind("PLAYTEST SIDES HOME ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("PLAYTEST HITS H ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("PLAYTEST TURNOVERS H TAKE ", 0), 0u);
    EXPECT_EQ(lines[5].rfind("PLAYTEST PASS H ", 0), 0u);
    EXPECT_EQ(lines[6].rfind("PLAYTEST PICKED H ", 0), 0u);
    EXPECT_EQ(lines[7].rfind("PLAYTEST INJURIES H ", 0), 0u);
    // A second game-over call writes nothing more.
    testing::internal::CaptureStderr();
    rink::EnterGameOver(runner.Model());
    EXPECT_TRUE(PlaytestLines(testing::internal::GetCapturedStderr()).empty());
}

TEST_F(PlaytestSummary, NothingWithoutTheFlagInADrillOrInTheViewer) {
    {
        rink::MatchRunner runner(CpuConfig());
        for (int i = 0; i < 30; ++i) runner.Step();
        testing::internal::CaptureStderr();
        rink::EnterGameOver(runner.Model());
        EXPECT_TRUE(PlaytestLines(testing::internal::GetCapturedStderr()).empty());
    }
    {
        ExhibitionConfig c = CpuConfig();
        c.drill = 1;
        rink::RunnerOptions options;
        // The flag is on here, so the drill is what holds the summary back.
        options.debug = true;
        rink::MatchRunner runner(c, options);
        runner.Model().Log().SetLogCallback([](const norvik::LogEntry&) {});
        for (int i = 0; i < 30; ++i) runner.Step();
        testing::internal::CaptureStderr();
        rink::EnterGameOver(runner.Model());
        EXPECT_TRUE(PlaytestLines(testing::internal::GetCapturedStderr()).empty());
    }
    {
        rink::Replay replay;
        replay.frames.resize(1);
        auto m = Build(CpuConfig(), RinkType::NorthAmerican, {replay}, true);
        // Without this guard the empty result below could come from a model that never entered
        // viewer mode.
        ASSERT_NE(ScreenOf(*m).replayViewerMode, 0);
        testing::internal::CaptureStderr();
        rink::EnterGameOver(*m);
        // The writer is also called directly, so silence does not depend on the route through game
        // over.
        rink::WritePlaytestSummary(*m);
        EXPECT_TRUE(PlaytestLines(testing::internal::GetCapturedStderr()).empty());
    }
}

}  // namespace
