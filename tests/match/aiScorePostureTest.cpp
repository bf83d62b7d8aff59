// How the score bends a computer side's play: who chases and who protects
// at which score and time, the support spots of a side sitting on a lead,
// and a defenceman who steps up on a rusher when his side chases the game.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "match/playFixture.h"
#include "match/plays/playMath.h"
#include "match/ai/rinkAi.h"

namespace {

class AiScorePosture : public playfixture::PlayTest {};

TEST_F(AiScorePosture, ChaseAndProtectOverTheSecondHalfOfOneAndTwoGoalGames) {
    using rink::Posture;
    struct Row {
        const char* when;
        std::int32_t period;
        float clock;  // seconds left in the period
        std::int32_t home;
        std::int32_t away;
        Posture homePosture;
        Posture awayPosture;
    };
    const Row rows[] = {
        {"first period, 2-0", 1, 300.0f, 2, 0, Posture::Even, Posture::Even},
        {"second period, one second before halfway", 2, 601.0f, 1, 0, Posture::Even, Posture::Even},
        {"second period, halfway", 2, 600.0f, 1, 0, Posture::Protect, Posture::Chase},
        {"third period, one down", 3, 900.0f, 2, 3, Posture::Chase, Posture::Protect},
        {"third period, two down", 3, 60.0f, 1, 3, Posture::Chase, Posture::Protect},
        {"third period, three up: decided", 3, 60.0f, 4, 1, Posture::Even, Posture::Even},
        {"third period, tied", 3, 60.0f, 2, 2, Posture::Even, Posture::Even},
        {"overtime, whatever the score", 4, 200.0f, 3, 2, Posture::Even, Posture::Even},
    };
    for (const Row& r : rows) {
        auto m = Match();
        m->world.clock.regulationPeriods = 3;
        m->world.clock.periodLength = 1200.0f;
        m->world.clock.period = r.period;
        m->world.clock.seconds = r.clock;
        m->world.clock.homeScore = r.home;
        m->world.clock.awayScore = r.away;
        EXPECT_EQ(rink::PostureFor(*m, true), r.homePosture) << r.when;
        EXPECT_EQ(rink::PostureFor(*m, false), r.awayPosture) << r.when;
    }
}

// A side sitting on a lead keeps its point men on the line even with a clear
// lane, its net-front man higher and its defence farther back through the
// neutral zone.
TEST(OffenseSpot, ASideSittingOnALeadKeepsItsPointAndDefenceHome) {
    rink::OffenseSituation o;
    o.frame.s = -1.0f;
    o.frame.attackGoal = 95.0f;
    o.frame.attackBlue = 276.2f;
    o.frame.ownBlue = 481.2f;
    o.frame.redLine = 378.7f;
    o.frame.attackDotY = 154.2f;
    o.centerX = 258.0f;
    o.puck = {380.0f, 130.0f};
    o.me = {300.0f, 270.0f};
    o.zone = 2;
    o.role = 3;
    o.pointLaneOpen = true;
    const glm::vec2 down = rink::DecideOffenseSpot(o);
    o.posture = rink::Posture::Protect;
    const glm::vec2 held = rink::DecideOffenseSpot(o);
    EXPECT_NEAR(down.y, 276.2f - 50.0f, 0.01f);
    EXPECT_NEAR(held.y, 276.2f - 16.0f, 0.01f);
    o.posture = rink::Posture::Chase;
    EXPECT_NEAR(rink::DecideOffenseSpot(o).y, 276.2f - 50.0f, 0.01f) << "chasing changes nothing here";

    o.role = 2;
    o.posture = rink::Posture::Even;
    const float front = rink::DecideOffenseSpot(o).y;
    o.posture = rink::Posture::Protect;
    EXPECT_GT(rink::DecideOffenseSpot(o).y, front + 15.0f);

    o.zone = 0;
    o.role = 0;
    o.index = 4;
    o.puck = {300.0f, 340.0f};
    o.posture = rink::Posture::Even;
    const float even = rink::DecideOffenseSpot(o).y;
    o.posture = rink::Posture::Protect;
    EXPECT_GT(rink::DecideOffenseSpot(o).y, even + 20.0f) << "behind the puck as the side attacks toward low y";
}

// A rusher coming at the home defence just outside its blue line. With a
// step-up reach of 100 and a gap of 100, a defenceman 108 from him on his
// line to the net holds (the gap spot lies inside his dead zone); the same
// defenceman steps into the carrier when his side is a goal down late (the
// reach grows to 115), and backs off when it is a goal up (the gap grows).
TEST_F(AiScorePosture, ADefencemanChasingTheGameStepsUpOnTheRusher) {
    float moved[3] = {0.0f, 0.0f, 0.0f};
    const std::int32_t homeScores[3] = {1, 0, 2};  // even, chasing, protecting (against 1)
    for (int k = 0; k < 3; ++k) {
        auto m = Match();
        m->control.homeCpu = true;
        m->control.awayCpu = true;
        m->world.clock.homeAttackDir = AttackDir::Top;  // home defends the high-y net
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        m->world.clock.regulationPeriods = 3;
        m->world.clock.periodLength = 1200.0f;
        m->world.clock.period = 3;
        m->world.clock.seconds = 300.0f;
        m->world.clock.homeScore = homeScores[k];
        m->world.clock.awayScore = 1;
        Strategy& st = m->setup.homeStrategy;
        st.rail23 = 100.0f;
        st.stepUp = 1.0f;
        st.rail19 = 100.0f;
        st.gapScale = 1.0f;
        st.enterBand = 60.0f;
        OnIceSkater& c = m->world.skaters.away[1];
        c.pos = {m->centerX + 40.0f, m->blueLineY[1] - 30.0f};
        c.component.vel = {0.0f, 120.0f};
        Carry(*m, false, 1);
        OnIceSkater& d = m->world.skaters.home[4];
        d.defenseSkill = 0.0f;
        d.defenseRange = 0.0f;
        d.pos = c.pos + rink::AiUnitTo(c.pos, {m->centerX, m->netY[1]}) * 108.0f;
        d.component.vel = glm::vec2(0.0f);
        m->world.skaters.home[3].pos = {m->centerX - 150.0f, m->netY[1] - 40.0f};
        const float before = play::Len(c.pos - d.pos);
        rink::UpdateAiSkater(*m, true, 4, 1.0f / 60.0f);
        moved[k] = before - play::Len(c.pos - d.pos);
    }
    EXPECT_NEAR(moved[0], 0.0f, 1e-4f) << "an even defenceman holds his gap";
    EXPECT_GT(moved[1], 0.05f) << "a chasing one steps up";
    EXPECT_LT(moved[2], -0.05f) << "a protecting one backs off";
}

}  // namespace
