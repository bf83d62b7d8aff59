// The end of a game: game-winning and overtime goals, the goalies'
// decisions and the shutout rule, the result handed back, and the post-game
// scene of the winners ringing their goalie.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "matchPlay.h"
#include "match/rinkPeriods.h"

namespace {

using matchplay::PlayTest;

// Writes finished games by hand, runs EnterGameOver on them and checks the credits, the goalies'
// decisions, the result and the scene that follows. Finished turns a goal list into goal events,
// skater lines and the score, and the two line finders read the statistics back afterwards. Goalie
// lines, their minutes and the period are not part of that list, so a test that depends on them
// sets them itself. The gameOver flag is set before EnterGameOver in each test, and the last two
// tests then run frames to let the skaters reach their places.
class GameOverTest : public PlayTest {
protected:
    // A match whose goal list is written by hand: each goal by the named
    // skater of the side, with the goalies given.
    struct Goal {
        bool home;
        std::string scorer;
        // Finished copies this into the goal event only. An overtime game also needs the match
        // clock's period set to 4 by the test.
        int period = 1;
        // These defaults are the ids the tests give to the goalie lines of the two starters, so a
        // decision taken from a goal finds its line.
        int homeGoalie = 21;
        int awayGoalie = 1021;
    };

    // The result is held by pointer and filled when the game ends, so it has to outlive that call.
    // With no pointer the match has no result to hand back.
    std::unique_ptr<RinkModel> Finished(const std::vector<Goal>& goals, MatchResult* result = nullptr) {
        ExhibitionConfig cfg = Cpu(CalmConfig());
        cfg.result = result;
        auto m = Match(cfg);
        int id = 500;
        for (const Goal& g : goals) {
            GoalEvent e;
            e.home = g.home;
            e.scorer = g.scorer;
            e.period = g.period;
            e.homeGoalieId = g.homeGoalie;
            e.awayGoalieId = g.awayGoalie;
            m->world.stats.goals.push_back(e);
            // Each goal gets a new player id, from 500 up. A scorer listed twice would therefore
            // own two lines under one name, and a shared name gets no credit, so the lists use a
            // different name for each goal.
            m->world.stats.player(g.home, id++, g.scorer);  // lines carry the names
            (g.home ? m->world.clock.homeScore : m->world.clock.awayScore) += 1;
        }
        return m;
    }
    // Gives the first line with that side and name, or nullptr. The pointer leads into the match's
    // own statistics and is valid only while they stay in place.
    static const PlayerStatLine* Line(const RinkModel& m, bool home, const std::string& name) {
        for (const PlayerStatLine& l : m.world.stats.skaters)
            if (l.home == home && l.name == name) return &l;
        return nullptr;
    }
    // Goalies are looked up by id rather than name, because their decisions follow the goalie ids
    // stored with the goals.
    static const GoalieStatLine* GoalieLine(const RinkModel& m, bool home, int id) {
        for (const GoalieStatLine& g : m.world.stats.goalies)
            if (g.home == home && g.id == id) return &g;
        return nullptr;
    }
};

TEST_F(GameOverTest, TheWinningGoalIsTheOneOnePastTheLosersTotal) {
    struct Case {
        const char* what;
        std::vector<Goal> goals;
        std::string winningScorer;
        bool home;
    };
    // In the 4-2 game the losers have 2, so the winners' third goal decides it: H3, although H4
    // scored last. In the 3-0 game the losers have 0, so the first goal, A1, is the winner.
    const std::vector<Case> cases = {
        {"4-2, winner's goals 1 to 4",
         {{true, "H1"}, {true, "H2"}, {false, "A1"}, {true, "H3"}, {false, "A2"}, {true, "H4"}},
         "H3",
         true},
        {"3-0", {{false, "A1"}, {false, "A2"}, {false, "A3"}}, "A1", false},
        {"1-0", {{true, "H1"}}, "H1", true},
    };
    for (const Case& c : cases) {
        auto m = Finished(c.goals);
        m->world.clock.gameOver = true;
        rink::EnterGameOver(*m);
        for (const Goal& g : c.goals) {
            const PlayerStatLine* line = Line(*m, g.home, g.scorer);
            ASSERT_NE(line, nullptr);
            // The expected value is 1 for the single line that matches both name and side, and 0
            // for every other scorer.
            EXPECT_EQ(line->gameWinningGoals, g.scorer == c.winningScorer && g.home == c.home ? 1 : 0)
                << c.what << " " << g.scorer;
            EXPECT_EQ(line->overtimeGoals, 0);
        }
    }
}

TEST_F(GameOverTest, ANameTwoLinesShareCreditsNobody) {
    auto m = Finished({{true, "Same Name"}});
    // This second line has another id but the same side and name. The goal names its scorer by
    // text alone, so the credit cannot be tied to one line.
    m->world.stats.player(true, 99, "Same Name");
    m->world.clock.gameOver = true;
    rink::EnterGameOver(*m);
    for (const PlayerStatLine& l : m->world.stats.skaters) EXPECT_EQ(l.gameWinningGoals, 0);
}

TEST_F(GameOverTest, AnOvertimeGoalDecidesTheGameAndTheGoaliesInNet) {
    MatchResult result;
    // Two goals each in regulation, then A3 in period 4. The losers' 2 plus 1 makes the third away
    // goal the winner, and its period makes it an overtime goal as well.
    auto m = Finished({{true, "H1"}, {true, "H2"}, {false, "A1"}, {false, "A2"}, {false, "A3", 4, 21, 1021}}, &result);
    m->world.clock.period = 4;
    m->world.stats.goalie(true, 21, "Home Goalie").minutes = 60.0f;
    m->world.stats.goalie(false, 1021, "Away Goalie").minutes = 60.0f;
    m->world.clock.gameOver = true;
    rink::EnterGameOver(*m);
    const PlayerStatLine* scorer = Line(*m, false, "A3");
    EXPECT_EQ(scorer->gameWinningGoals, 1);
    EXPECT_EQ(scorer->overtimeGoals, 1);
    EXPECT_EQ(GoalieLine(*m, false, 1021)->wins, 1);
    EXPECT_EQ(GoalieLine(*m, true, 21)->losses, 1);
    // The away goalie wins but let in two goals, so he gets no shutout.
    EXPECT_EQ(GoalieLine(*m, false, 1021)->shutouts, 0);
    EXPECT_FALSE(m->postGame.winnerIsHome);
    EXPECT_TRUE(m->postGame.winnersCelebrate);
    EXPECT_FLOAT_EQ(m->postGame.celebrationTimer, 9.0f);
    EXPECT_TRUE(result.played);
    EXPECT_TRUE(result.overtime);
    EXPECT_FALSE(result.tie);
    EXPECT_EQ(result.periods, 4);
    EXPECT_EQ(result.homeScore, 2);
    EXPECT_EQ(result.awayScore, 3);
    EXPECT_EQ(result.homeId, "carolina");
    EXPECT_EQ(result.awayId, "florida");
    EXPECT_EQ(result.goals.size(), 5u);
}

TEST_F(GameOverTest, AShutoutNeedsTheOnlyGoalieWhoPlayed) {
    for (bool twoPlayed : {false, true}) {
        auto m = Finished({{true, "H1"}, {true, "H2"}, {true, "H3"}});
        m->world.stats.goalie(true, 21, "Starter").minutes = 40.0f;
        // The backup has a line in both rounds. With 0 minutes he does not count as having played
        // and the starter keeps the shutout; with 20 minutes it is lost, though the win stays with
        // the starter.
        m->world.stats.goalie(true, 22, "Backup").minutes = twoPlayed ? 20.0f : 0.0f;
        m->world.stats.goalie(false, 1021, "Away").minutes = 60.0f;
        m->world.clock.gameOver = true;
        rink::EnterGameOver(*m);
        EXPECT_EQ(GoalieLine(*m, true, 21)->wins, 1) << twoPlayed;
        EXPECT_EQ(GoalieLine(*m, true, 21)->shutouts, twoPlayed ? 0 : 1) << twoPlayed;
        EXPECT_EQ(GoalieLine(*m, false, 1021)->losses, 1) << twoPlayed;
    }
}

TEST_F(GameOverTest, ATieGoesToEachSidesGoalieWithTheMostMinutes) {
    MatchResult result;
    auto m = Finished({{true, "H1"}, {false, "A1"}}, &result);
    m->world.clock.period = 4;
    m->world.stats.goalie(true, 21, "Starter").minutes = 30.0f;
    // 35 minutes against the starter's 30, so the home tie belongs to the backup.
    m->world.stats.goalie(true, 22, "Backup").minutes = 35.0f;
    m->world.stats.goalie(false, 1021, "First").minutes = 32.5f;
    m->world.stats.goalie(false, 1022, "Second").minutes = 32.5f;  // equal: the first one found
    m->world.clock.gameOver = true;
    rink::EnterGameOver(*m);
    EXPECT_EQ(GoalieLine(*m, true, 21)->ties, 0);
    EXPECT_EQ(GoalieLine(*m, true, 22)->ties, 1);
    EXPECT_EQ(GoalieLine(*m, false, 1021)->ties, 1);
    EXPECT_EQ(GoalieLine(*m, false, 1022)->ties, 0);
    // One sum covers all three counters: a tied game may leave no win, loss or shutout on any
    // goalie line.
    for (const GoalieStatLine& g : m->world.stats.goalies) EXPECT_EQ(g.shutouts + g.wins + g.losses, 0);
    EXPECT_FALSE(m->postGame.winnersCelebrate);
    EXPECT_FLOAT_EQ(m->postGame.celebrationTimer, 0.0f);
    EXPECT_TRUE(result.tie);
    EXPECT_EQ(result.periods, 4);
}

TEST_F(GameOverTest, AResultWithoutTwoClubsIsNotPlayedButKeepsItsInjuries) {
    MatchResult result;
    // A leftover score that must be gone afterwards, which shows that the result is reset and not
    // merely left unfilled.
    result.homeScore = 7;
    auto m = Finished({{true, "H1"}}, &result);
    // The same club id on both sides is what makes the game not count as played.
    m->setup.awayRoster.teamId = m->setup.homeRoster.teamId;
    PendingInjury hurt;
    hurt.playerId = 5;
    hurt.tier = 3;
    m->world.officiating.pendingInjuries.push_back(hurt);
    m->world.clock.gameOver = true;
    rink::EnterGameOver(*m);
    EXPECT_FALSE(result.played);
    EXPECT_EQ(result.homeScore, 0);
    EXPECT_TRUE(result.skaters.empty());
    ASSERT_EQ(result.injuries.size(), 1u);
    EXPECT_EQ(result.injuries[0], hurt);
}

TEST_F(GameOverTest, TheWinnersRingTheirGoalieWhileTheLosersGoToTheirBench) {
    auto m = Finished({{true, "H1"}});
    m->world.clock.gameOver = true;
    rink::EnterGameOver(*m);
    ASSERT_TRUE(m->postGame.winnersCelebrate);
    ASSERT_TRUE(m->postGame.winnerIsHome);
    // Added after EnterGameOver, so the scene has to consult the injured list while it runs.
    m->world.officiating.homeInjured.push_back({m->world.skaters.home[4].playerId, 2, -1});
    // 160 frames of 50 ms are 8 s, which stays inside the 9 s celebration.
    for (int i = 0; i < 160; ++i) Frame(*m, 50);  // 8 s
    // Period 1: the home side defends the bottom net.
    const glm::vec2 gather{m->centerX, m->nets[1].goalLineY - 90.0f};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 d = m->world.skaters.home[i].pos - gather;
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 55.0f, 12.0f) << i;
    }
    // Bench spots start 30 from the centre line and lie 17 apart, home towards smaller y and away
    // towards larger. Home slot 4 is at centerY - 98. The tolerance of 12 is less than one gap, so
    // standing on a neighbour's spot fails.
    const auto nearBench = [&](bool side, int slot) {
        const float s = side ? -1.0f : 1.0f;
        const glm::vec2 spot{m->benchLineX - 8.0f, m->centerY + s * (30.0f + 17.0f * static_cast<float>(slot))};
        const glm::vec2 d = (side ? m->world.skaters.home : m->world.skaters.away)[slot].pos - spot;
        return std::sqrt(d.x * d.x + d.y * d.y) < 12.0f;
    };
    EXPECT_TRUE(nearBench(true, 4)) << "the injured winner goes to his bench";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(nearBench(false, i)) << i;
    EXPECT_TRUE(m->postGame.goalieArrived);
    // The view is 1080 pixels high, so 540 puts the gathering point in its middle. The result is
    // then held between 0 and the furthest scroll.
    const float camera = std::min(m->rinkPixelHeight - 1080.0f, gather.y * m->renderScale[1] - 540.0f);
    EXPECT_NEAR(m->cameraY, std::max(0.0f, camera), 1e-3f);
}

TEST_F(GameOverTest, AfterATieBothSidesSkateToTheirBenches) {
    // No goals at all: a 0-0 game has no winning goal to look for and no winners to gather.
    auto m = Finished({});
    m->world.clock.period = 4;
    m->world.clock.gameOver = true;
    rink::EnterGameOver(*m);
    for (int i = 0; i < 160; ++i) Frame(*m, 50);
    for (bool side : {true, false}) {
        for (int slot = 0; slot < 5; ++slot) {
            const float s = side ? -1.0f : 1.0f;
            const glm::vec2 spot{m->benchLineX - 8.0f, m->centerY + s * (30.0f + 17.0f * static_cast<float>(slot))};
            const glm::vec2 d = (side ? m->world.skaters.home : m->world.skaters.away)[slot].pos - spot;
            EXPECT_LT(std::sqrt(d.x * d.x + d.y * d.y), 12.0f) << side << slot;
        }
    }
}

}  // namespace
