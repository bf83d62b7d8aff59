// The puck tick: boards, nets, goal lines, blocks, pickups and fumbles.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "rink/playFixture.h"
#include "rink/puckContacts.h"
#include "rink/teamTallies.h"

using playfixture::NextPerMille;

namespace {

// Contact helpers are checked as plain functions, and the puck tick on a match whose state is set
// by hand: place the puck and skaters, run one UpdatePuck, then read possession, lockouts, score
// and tallies. Where chance decides, NextPerMille fixes the coming roll first. Ticks are mostly
// very short, so distances set up beforehand still hold when contact is judged. Heights grow
// downwards, so a negative vertical speed heads for the top net, index 0.
class PuckUpdate : public playfixture::PlayTest {};

// The finite values fit one step per 2 units of travel, rounded up: 2.1 needs 2, and 200 would
// need 100 but stops at 64. Infinity and NaN need an answer of their own, since converting either
// to an integer is undefined.
TEST(PuckContacts, SweepStepsAreCappedAtSixtyFour) {
    EXPECT_EQ(NetSweepSteps(0.0f), 1);
    EXPECT_EQ(NetSweepSteps(2.0f), 1);
    EXPECT_EQ(NetSweepSteps(2.1f), 2);
    EXPECT_EQ(NetSweepSteps(200.0f), 64);
    EXPECT_EQ(NetSweepSteps(INFINITY), 64);
    EXPECT_EQ(NetSweepSteps(NAN), 1);
}

TEST(PuckContacts, PostHitPushesOutAndDampens) {
    const GoalNetBox net{240, 276, 95, 73, 3};
    const NetHit h = CollideGoalNet(net, 4.0f, {240.0f, 100.0f}, {0.0f, -200.0f});
    EXPECT_TRUE(h.hit);
    // The puck starts 5 units below the post's centre at (240, 95), nearer than its radius of 4
    // plus the post's 3. It is moved out to 7, and its 200 upwards comes back as 110 downwards,
    // 0.55 of the speed.
    EXPECT_NEAR(glm::length(h.pos - glm::vec2(240, 95)), 7.0f, 1e-4f);
    EXPECT_NEAR(h.vel.y, 110.0f, 1e-3f);
}

TEST(PuckContacts, BoardContactPlacesThePuckOneRadiusInside) {
    glm::vec2 pos{0.0f}, vel{-300.0f, 0.0f};
    ASSERT_TRUE(ResolveBoxContact({22, 0, 23, 800}, {25, 300}, 4.0f, 0.52f, true, pos, vel));
    // The board's inner face is at 23, so a radius of 4 puts the centre at 27. The position passed
    // in was 25, an overlap of 2; the result goes to pos, whose starting value does not matter.
    EXPECT_FLOAT_EQ(pos.x, 27.0f);
    EXPECT_GT(vel.x, 0.0f);
}

TEST_F(PuckUpdate, CrossingWithNoShotIsSavedWithoutARandomStep) {
    auto m = Match();
    m->shotInFlight = false;
    m->puckPos = {m->centerX, 100.0f};
    // At 400 a second for 0.05 s the puck would travel from 100 to 80, over the goal line, with no
    // goalie near.
    m->puckVel = {0.0f, -400.0f};
    m->goalies[0].x = 100.0f;  // nowhere near
    const std::uint32_t before = m->rng;
    m->UpdatePuck(0.05f);
    // An unchanged generator means no roll was spent, so later random events stay as they were.
    EXPECT_EQ(m->rng, before);
    EXPECT_FLOAT_EQ(m->puckPos.y, m->netY[0] + m->puckRadius + 1.0f);
    EXPECT_GT(m->puckVel.y, 0.0f);
    EXPECT_EQ(m->stats.teamTallies[0][0] + m->stats.teamTallies[1][0], 0);
    EXPECT_EQ(m->homeScore + m->awayScore, 0);
}

TEST_F(PuckUpdate, EqualDistancesGiveThePuckToHome) {
    auto m = Match();
    // Both skaters stand exactly 10 away, which leaves the tie rule as the sole way to choose.
    m->homeSkaters[2].pos = m->puckPos + glm::vec2(-10, 0);
    m->awaySkaters[2].pos = m->puckPos + glm::vec2(10, 0);
    m->UpdatePuck(0.001f);
    EXPECT_EQ(m->possession, Possession::Home);
    EXPECT_EQ(m->carrierIndex, 2);
}

TEST_F(PuckUpdate, FumbleLeavesThePuckLooseForPointFifteen) {
    auto m = Match();
    m->homeSkaters[2].pos = m->puckPos + glm::vec2(-10, 0);
    m->homeSkaters[2].ratings.PuckControl = 0;
    m->passAssistPending = true;  // a computer pass toward him
    m->passSide = true;
    m->passSource = 1;
    m->passTarget = 2;
    m->passOrigin = m->puckPos + glm::vec2(0, 300);
    m->passerVelocity = {0, 300};
    m->rules.passAssist = 0;
    // The lowest roll against a control rating of 0 makes the fumble certain.
    NextPerMille(*m, 0);
    m->UpdatePuck(0.001f);
    EXPECT_EQ(m->possession, Possession::Loose);
    // The full 0.15 remains after the tick, so the lockout is not shortened by the tick that
    // starts it.
    EXPECT_FLOAT_EQ(m->pickupLockout, 0.15f);
    EXPECT_NEAR(glm::length(m->puckVel), 30.0f, 1e-3f);
    EXPECT_EQ(m->playtestTally.home.bobbles, 1);
}

TEST_F(PuckUpdate, BlockedShotLockoutAndSlowShotsNeverInjure) {
    auto m = Match();
    m->shotInFlight = true;
    m->lastCarrierKnown = true;
    m->lastCarrierSide = true;
    m->lastCarrierIndex = 1;
    // The visitor stands 5 above a puck moving up, right in the path of the home skater's shot.
    m->awaySkaters[0].pos = m->puckPos + glm::vec2(0, -5);
    m->puckVel = {0, -100};
    m->UpdatePuck(0.001f);
    EXPECT_FALSE(m->shotInFlight);
    EXPECT_NEAR(m->pickupLockout, 0.1f, 1e-6f);
    EXPECT_EQ(m->stats.teamTallies[1][rink::kTallyBlockedShots], 1);
    // Tries 200 generator states at a speed of 134.9, so the result does not hang on one lucky
    // roll.
    for (std::uint32_t s = 0; s < 200; ++s) {
        m->rng = s * 7919u;
        EXPECT_FALSE(m->BlockInjury(false, 0, 134.9f));
    }
}

TEST_F(PuckUpdate, ShotPastTheGoalieScoresAndCountsLines) {
    auto m = Match();
    m->homeAttackDir = AttackDir::Top;
    m->awayAttackDir = AttackDir::Bottom;
    m->shotInFlight = true;
    // The last carrier is who gets credit for the shot, so he must be known before the puck
    // crosses.
    m->lastCarrierKnown = true;
    m->lastCarrierSide = true;
    m->lastCarrierIndex = 1;
    m->releasePoint[0] = 200.0f;
    m->releasePoint[1] = m->centerX + 10.0f;
    m->goalies[0].x = m->nets[0].leftPostX;
    m->puckPos = {m->centerX + 10.0f, 100.0f};
    m->puckVel = {0.0f, -500.0f};
    // With the goalie at the left post and the highest roll, nothing stops the puck, which moves
    // 500 * 0.02 = 10 up, from 100 to 90.
    NextPerMille(*m, 999);
    m->UpdatePuck(0.02f);
    EXPECT_EQ(m->homeScore, 1);
    EXPECT_TRUE(m->celebrating);
    EXPECT_EQ(m->stats.teamTallies[0][0], 1);
    const Goalie& g = m->Starter(false);
    EXPECT_EQ(m->stats.goalie(false, g.id, g.name).goalsAgainst, 1);
    EXPECT_EQ(m->stats.player(true, m->homeSkaters[1].playerId, "").shots, 1);
}

TEST_F(PuckUpdate, PickupLineCarriesTheTimeSinceTheDraw) {
    auto m = Match(true);
    m->drawTimer = 0.25f;
    m->loosePuckClock = 0.0f;
    m->homeSkaters[2].pos = m->puckPos + glm::vec2(-10, 0);
    m->UpdatePuck(0.05f);
    // The timer stood at 0.25 and the tick adds 0.05, giving 0.30 in the line.
    EXPECT_EQ(Logged("PICKUP dt=0.30 side=H role=2"), 1);
    EXPECT_EQ(Logged("LOOSE dt="), 0);  // loose for less than 0.3 s
    // The pickup sets the timer to -1, so a later pickup is not measured from this draw.
    EXPECT_FLOAT_EQ(m->drawTimer, -1.0f);
    EXPECT_FLOAT_EQ(m->drawActionClock, 0.0f);
}

TEST_F(PuckUpdate, CarriedPuckRidesThirteenAhead) {
    auto m = Match();
    m->homeSkaters[1].pos = {200, 300};
    m->homeSkaters[1].component.dir = SkateDir::DownRight;
    Carry(*m, true, 1);
    m->UpdatePuck(0.01f);
    // Facing down and right splits the 13 evenly between the axes: 13 * 0.7071 = 9.1924 on each.
    EXPECT_NEAR(m->puckPos.x, 200.0f + 9.192388f, 1e-4f);
    EXPECT_NEAR(m->puckPos.y, 300.0f + 9.192388f, 1e-4f);
}

}  // namespace
