// Whole computer-versus-computer matches with the computer players: twenty
// games from different clock starts end cleanly with shots on goal by both
// sides, and the means per side and game are printed beside the run.
#include <gtest/gtest.h>

#include <cstdio>

#include "matchFixture.h"
#include "match/matchRunner.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"

namespace {

using matchfixture::MatchTest;

// Plays twenty games between the same two teams, varying only the clock start, and adds both
// sides' numbers into one set of sums, printed as means at the end. An unfinished game aborts the
// test before the printout, while a side without shots is recorded and the run goes on. Scores,
// shots, hits and penalties come from the run's result, passes and fights from the runner's model.
class AiMatches : public MatchTest {};

struct Totals {
    double shots = 0, goals = 0, saves = 0, passes = 0, passesOk = 0, hits = 0, minors = 0, fights = 0;
    int games = 0;
};

TEST_F(AiMatches, TwentyComputerGamesEndCleanlyWithShotsBothWays) {
    Totals t;
    for (int g = 0; g < 20; ++g) {
        const ExhibitionConfig cfg = rink::ComputerMatch("carolina", "florida");
        rink::RunnerOptions opt;
        // Game 0 starts at 1000, game 1 at 8919 and game 19 at 151461, so no two games share a
        // start.
        opt.clockStartMs = 1000u + 7919u * static_cast<std::uint64_t>(g);
        rink::MatchRunner runner(cfg, opt);
        const rink::MatchRun run = runner.Run();
        ASSERT_TRUE(run.finished) << "game " << g;
        const MatchResult& r = run.result;
        EXPECT_GT(r.homeTallies[rink::kTallyShots], 0) << "game " << g;
        EXPECT_GT(r.awayTallies[rink::kTallyShots], 0) << "game " << g;
        const RinkModel& m = runner.Model();
        for (const bool home : {true, false}) {
            const int shots = (home ? r.homeTallies : r.awayTallies)[rink::kTallyShots];
            const int goals = home ? r.homeScore : r.awayScore;
            t.shots += shots;
            t.goals += goals;
            const rink::SideTally& s = home ? m.playtestTally.home : m.playtestTally.away;
            t.passes += s.passes;
            t.passesOk += s.passesOk;
            t.hits += (home ? r.homeTallies : r.awayTallies)[rink::kTallyHits];
            t.fights += s.fights;
        }
        // Kept outside the loop over sides because the list belongs to the whole game; inside it
        // each minor would count twice.
        for (const PenaltyEvent& p : r.penalties)
            if (p.minutes == 2) ++t.minors;
        ++t.games;
    }
    // Twenty games make 40 team games; fights are divided by games instead.
    const double sides = 2.0 * t.games;
    std::printf("AIMEANS games=%d shots=%.2f goals=%.2f sv=%.3f passes=%.1f completed=%.1f hits=%.1f minors=%.2f "
                "fights=%.2f\n",
                t.games, t.shots / sides, t.goals / sides, t.shots > 0 ? 1.0 - t.goals / t.shots : 0.0,
                t.passes / sides, t.passesOk / sides, t.hits / sides, t.minors / sides, t.fights / t.games);
}

}  // namespace
