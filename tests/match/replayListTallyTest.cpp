// The instant-replay list against the game statistics in whole matches: a
// person mashing the keys on one side, the computer on the other, played
// headless at the main loop's fixed step. Every goal and every hit the
// statistics count is in a listed replay, for the side that made it (a
// poke check that takes the puck is listed as a hit of the poker's side
// too, though the statistics count it as a takeaway); every row names its
// event and when it happened.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "league/roster.h"
#include "match/matchRunner.h"
#include "match/replay/replayBrowser.h"
#include "match/replay/replayViewer.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"

namespace {

struct SideCounts {
    int goals[2] = {0, 0};  // home, away
    int hits[2] = {0, 0};
};

// 0 for a name on the home roster, 1 for the away roster, -1 for neither.
int SideOfSkater(const RinkModel& m, const std::string& name) {
    for (int side = 0; side < 2; ++side) {
        const Roster& r = RosterOf(m.setup, side == 0);
        for (int i = 0; i < kRosterSkaters; ++i)
            if (!name.empty() && SkaterAtPlace(r, i).name == name) return side;
    }
    return -1;
}

TEST(ReplayListTally, EveryGoalAndHitOfTheStatisticsIsListedForItsSide) {
    SideCounts statsTotal, listTotal;
    int rows = 0;
    for (int g = 0; g < 4; ++g) {
        const std::uint64_t start = 1000u + 7919u * static_cast<std::uint64_t>(g);
        const bool personHome = g % 2 == 0;
        rink::RunnerOptions options;
        options.clockStartMs = start;
        options.personKeys = [start](std::uint64_t now) { return rink::RandomPersonKeys(start, now); };
        rink::MatchRunner runner(rink::PersonMatch("edmonton", "calgary", personHome), options);
        ASSERT_TRUE(runner.Run().finished) << "game " << g;
        const RinkModel& m = runner.Model();
        // The list keeps the last 64 replays; below that it holds the match.
        ASSERT_LT(m.capture.recorder.completed.size(), rink::ReplayRecorder::kKeptReplays) << "game " << g;
        const std::vector<rink::Replay> list = rink::ReplaysForViewer(m, 0);

        SideCounts stats, listed;
        for (const GoalEvent& goal : m.world.stats.goals) ++stats.goals[goal.home ? 0 : 1];
        for (int side = 0; side < 2; ++side)
            stats.hits[side] = m.world.stats.teamTallies[rink::TallySide(side == 0)][rink::kTallyHits];
        ASSERT_GT(stats.hits[0] + stats.hits[1], 0) << "game " << g;
        for (const rink::Replay& replay : list) {
            bool holdsGoal = false;
            for (const rink::ReplayFrame& f : replay.frames) {
                for (const rink::ReplayMarker& mark : f.markers) {
                    const int side = SideOfSkater(m, mark.participantA);
                    if (mark.kind == static_cast<std::uint8_t>(rink::ReplayEvent::Goal)) {
                        ASSERT_GE(side, 0) << "game " << g << ": a goal with no scorer, '" << mark.participantA << "'";
                        ++listed.goals[side];
                        holdsGoal = true;
                    } else if (mark.kind == static_cast<std::uint8_t>(rink::ReplayEvent::Hit)) {
                        ASSERT_GE(side, 0) << "game " << g << ": a hit with no hitter, '" << mark.participantA << "'";
                        EXPECT_EQ(SideOfSkater(m, mark.participantB), 1 - side) << "game " << g << ": " << mark.participantB;
                        ++listed.hits[side];
                    }
                }
            }
            const ui::ReplayRowCells cells = ui::ReplayListCells(replay);
            EXPECT_FALSE(cells.when.empty()) << "game " << g << ": the row '" << cells.what << "' has no time";
            if (replay.kind != static_cast<std::uint8_t>(rink::ReplayEvent::Fight)) {
                EXPECT_NE(cells.what, rink::ReplayKindWord(replay.kind)) << "game " << g << ": a row names nobody";
            }
            // A joined goal gives way only to a fight.
            if (holdsGoal) {
                EXPECT_TRUE(replay.kind == static_cast<std::uint8_t>(rink::ReplayEvent::Goal) ||
                            replay.kind == static_cast<std::uint8_t>(rink::ReplayEvent::Fight))
                    << "game " << g << ": a goal under " << rink::ReplayKindWord(replay.kind);
            }
        }
        for (int side = 0; side < 2; ++side) {
            const char* who = side == 0 ? "home" : "away";
            EXPECT_EQ(listed.goals[side], stats.goals[side]) << "game " << g << " " << who << " goals";
            EXPECT_GE(listed.hits[side], stats.hits[side]) << "game " << g << " " << who << " hits";
            statsTotal.goals[side] += stats.goals[side];
            statsTotal.hits[side] += stats.hits[side];
            listTotal.goals[side] += listed.goals[side];
            listTotal.hits[side] += listed.hits[side];
        }
        rows += static_cast<int>(list.size());
    }
    std::printf("REPLAYTALLY games=4 rows=%d goals stats %d/%d listed %d/%d hits stats %d/%d listed %d/%d\n", rows,
                statsTotal.goals[0], statsTotal.goals[1], listTotal.goals[0], listTotal.goals[1], statsTotal.hits[0],
                statsTotal.hits[1], listTotal.hits[0], listTotal.hits[1]);
}

}  // namespace
