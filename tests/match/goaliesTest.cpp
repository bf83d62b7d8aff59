// Goalie motion across and out of the net, the person's stick, animation.
#include <gtest/gtest.h>

#include "match/playFixture.h"
#include "match/goalies.h"

namespace {

// The tests step UpdateGoalies directly on a fresh match, so a result depends on the few goalie,
// puck and control fields set just before the call.
class Goalies : public playfixture::PlayTest {};

TEST_F(Goalies, PuckBeyondAPostKeepsTheGoalieAtThatPost) {
    auto m = Match();
    // At 1000 units a second a half-second step allows 500 units of travel, so the post stops the
    // goalie and not his speed.
    m->world.skaters.goalies[0].speed = 1000.0f;
    m->world.puck.pos = {40.0f, 200.0f};
    rink::UpdateGoalies(*m, 0.5f);
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[0].x, m->nets[0].leftPostX);
}

TEST_F(Goalies, DepthGrowsFromThirtyToOneHundredFiftyAway) {
    struct Row {
        float distance;
        float depth;
    };
    // With outDepth at 1 the depth is linear between the ends: at 90 it is (90 - 30) / 120 * 30 =
    // 15, and past 150 it stays at 30.
    for (const Row r : {Row{25, 0}, Row{30, 0}, Row{90, 15}, Row{150, 30}, Row{300, 30}}) {
        auto m = Match();
        GoalieComponent& g = m->world.skaters.goalies[0];
        g.outDepth = 1.0f;
        // One 0.01 s step then allows 100 units, more than the greatest depth of 30, so a single
        // update reaches the target.
        g.speed = 10000.0f;
        g.x = m->centerX;
        g.y = g.homeLineY;
        m->world.puck.pos = {m->centerX, g.homeLineY + r.distance};
        rink::UpdateGoalies(*m, 0.01f);
        EXPECT_NEAR(g.y - g.homeLineY, r.depth, 1e-3f) << r.distance;
    }
}

TEST_F(Goalies, PersonDrivenGoalieBacksInSixAndStepsOutFortySix) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Bottom;  // home defends the top net
    m->control.homeCpu = false;
    m->control.singleHuman.goalieControl = true;
    GoalieComponent& g = m->world.skaters.goalies[0];
    g.speed = 200.0f;
    m->control.singleHuman.goalieY = -1;
    // Fifty steps make 2.5 s, or 500 units at speed 200, so the goalie ends at his limit whatever
    // the exact step count.
    for (int i = 0; i < 50; ++i) rink::UpdateGoalies(*m, 0.05f);
    EXPECT_FLOAT_EQ(g.y, g.homeLineY - 6.0f);
    m->control.singleHuman.goalieY = 1;
    for (int i = 0; i < 50; ++i) rink::UpdateGoalies(*m, 0.05f);
    EXPECT_FLOAT_EQ(g.y, g.homeLineY + 46.0f);
}

TEST_F(Goalies, LongSaveHoldsTheFourthFrame) {
    auto m = Match();
    GoalieComponent& g = m->world.skaters.goalies[1];
    g.saveTimer = 0.6f;
    // This leaves 0.1 s of the 0.6 s save, with the zero-based frame held at 3; the 0.2 s stepped
    // below runs past the end.
    for (int i = 0; i < 10; ++i) rink::UpdateGoalies(*m, 0.05f);  // 0.5 s
    EXPECT_TRUE(g.saving);
    EXPECT_EQ(g.animFrame, 3);
    for (int i = 0; i < 4; ++i) rink::UpdateGoalies(*m, 0.05f);
    EXPECT_FALSE(g.saving);
}

}  // namespace
