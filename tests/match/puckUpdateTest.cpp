// The puck tick: boards, nets, goal lines, blocks, pickups and fumbles.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "match/playFixture.h"
#include "match/puckContacts.h"
#include "match/teamTallies.h"
#include "match/rinkModelGoalies.h"
#include "match/puckShots.h"
#include "match/puckPasses.h"
#include "match/puckUpdate.h"

using playfixture::NextPerMille;

namespace {

class PuckUpdate : public playfixture::PlayTest {};

TEST(PuckContacts, SweepStepsAreCappedAtSixtyFour) {
    // One step covers at most 2 units and the count is rounded up: 2.1 / 2 = 1.05 gives 2, and 200
    // / 2 = 100 is cut to 64. Zero and NaN still give one step. Infinity and NaN need handling
    // before the conversion to int, which is undefined for them.
    EXPECT_EQ(NetSweepSteps(0.0f), 1);
    EXPECT_EQ(NetSweepSteps(2.0f), 1);
    EXPECT_EQ(NetSweepSteps(2.1f), 2);
    EXPECT_EQ(NetSweepSteps(200.0f), 64);
    EXPECT_EQ(NetSweepSteps(INFINITY), 64);
    EXPECT_EQ(NetSweepSteps(NAN), 1);
}

TEST(PuckContacts, PostHitPushesOutAndDampens) {
    // The left post stands at (240, 95) with radius 3 and the puck has radius 4. Its centre starts
    // 5 from the post, so it overlaps and is pushed out to 3 + 4 = 7. The speed comes back as 0.55
    // x 200 = 110.
    const GoalNetBox net{240, 276, 95, 73, 3};
    const NetHit h = CollideGoalNet(net, 4.0f, {240.0f, 100.0f}, {0.0f, -200.0f});
    EXPECT_TRUE(h.hit);
    EXPECT_NEAR(glm::length(h.pos - glm::vec2(240, 95)), 7.0f, 1e-4f);
    EXPECT_NEAR(h.vel.y, 110.0f, 1e-3f);
}

TEST(PuckContacts, BoardContactPlacesThePuckOneRadiusInside) {
    // The position starts at zero, so the value checked below must have been written by the call.
    // The right face of the board is at 23, and 23 + 4 gives 27.
    glm::vec2 pos{0.0f}, vel{-300.0f, 0.0f};
    ASSERT_TRUE(ResolveBoxContact({22, 0, 23, 800}, {25, 300}, 4.0f, 0.52f, true, pos, vel));
    EXPECT_FLOAT_EQ(pos.x, 27.0f);
    EXPECT_GT(vel.x, 0.0f);
}

TEST_F(PuckUpdate, CrossingWithNoShotIsSavedWithoutARandomStep) {
    auto m = Match();
    m->world.puck.shotInFlight = false;
    m->world.puck.pos = {m->centerX, 100.0f};
    m->world.puck.vel = {0.0f, -400.0f};
    // The goalie is far from the crossing, so the stop cannot come from his reach. Without a shot
    // in flight the line itself turns the puck back.
    m->world.skaters.goalies[0].x = 100.0f;  // nowhere near
    // The generator state has to stay the same, because one extra draw would shift every later
    // random result in the match.
    const std::uint32_t before = m->world.rng;
    rink::UpdatePuck(*m, 0.05f);
    EXPECT_EQ(m->world.rng, before);
    // The puck is set one unit clear of the line, beyond its own radius, and sent back out.
    // Neither shots nor goals are counted.
    EXPECT_FLOAT_EQ(m->world.puck.pos.y, m->netY[0] + m->world.puck.radius + 1.0f);
    EXPECT_GT(m->world.puck.vel.y, 0.0f);
    EXPECT_EQ(m->world.stats.teamTallies[0][0] + m->world.stats.teamTallies[1][0], 0);
    EXPECT_EQ(m->world.clock.homeScore + m->world.clock.awayScore, 0);
}

TEST_F(PuckUpdate, EqualDistancesGiveThePuckToHome) {
    auto m = Match();
    // Both skaters stand exactly 10 away, and the tiny time step keeps the puck from moving nearer
    // to one of them. The tie has to go to home.
    m->world.skaters.home[2].pos = m->world.puck.pos + glm::vec2(-10, 0);
    m->world.skaters.away[2].pos = m->world.puck.pos + glm::vec2(10, 0);
    rink::UpdatePuck(*m, 0.001f);
    EXPECT_EQ(m->world.puck.possession, Possession::Home);
    EXPECT_EQ(m->world.puck.carrierIndex, 2);
}

TEST_F(PuckUpdate, FumbleLeavesThePuckLooseForPointFifteen) {
    auto m = Match();
    m->world.skaters.home[2].pos = m->world.puck.pos + glm::vec2(-10, 0);
    m->world.skaters.home[2].ratings.PuckControl = 0;
    m->world.puck.passAssistPending = true;  // a computer pass toward him
    m->world.puck.passSide = true;
    m->world.puck.passSource = 1;
    m->world.puck.passTarget = 2;
    m->world.puck.passOrigin = m->world.puck.pos + glm::vec2(0, 300);
    m->world.puck.passerVelocity = {0, 300};
    m->world.clock.rules.passAssist = 0;
    // Fixes the next per-mille roll at the lowest value. Together with a PuckControl of 0 this
    // makes the fumble certain instead of dependent on the seed.
    NextPerMille(*m, 0);
    rink::UpdatePuck(*m, 0.001f);
    EXPECT_EQ(m->world.puck.possession, Possession::Loose);
    // The receiver is still within reach of the puck, so without the lockout he could take it
    // again on the next tick.
    EXPECT_FLOAT_EQ(m->world.puck.pickupLockout, 0.15f);
    EXPECT_NEAR(glm::length(m->world.puck.vel), 30.0f, 1e-3f);
    EXPECT_EQ(m->playtestTally.home.bobbles, 1);
}

TEST_F(PuckUpdate, BlockedShotLockoutAndSlowShotsNeverInjure) {
    auto m = Match();
    m->world.puck.shotInFlight = true;
    // A block needs a known shooting side. Home shot last, so the away skater 5 ahead of the puck
    // can block, and the tally goes to away, index 1.
    m->world.puck.lastCarrierKnown = true;
    m->world.puck.lastCarrierSide = true;
    m->world.puck.lastCarrierIndex = 1;
    m->world.skaters.away[0].pos = m->world.puck.pos + glm::vec2(0, -5);
    m->world.puck.vel = {0, -100};
    rink::UpdatePuck(*m, 0.001f);
    EXPECT_FALSE(m->world.puck.shotInFlight);
    EXPECT_NEAR(m->world.puck.pickupLockout, 0.1f, 1e-6f);
    EXPECT_EQ(m->world.stats.teamTallies[1][rink::kTallyBlockedShots], 1);
    // Many different seeds are tried because a single roll could miss a small chance of injury. At
    // 134.9 none of the 200 may injure.
    for (std::uint32_t s = 0; s < 200; ++s) {
        m->world.rng = s * 7919u;
        EXPECT_FALSE(rink::BlockInjury(*m, false, 0, 134.9f));
    }
}

TEST_F(PuckUpdate, ShotPastTheGoalieScoresAndCountsLines) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Top;
    m->world.clock.awayAttackDir = AttackDir::Bottom;
    m->world.puck.shotInFlight = true;
    m->world.puck.lastCarrierKnown = true;
    m->world.puck.lastCarrierSide = true;
    m->world.puck.lastCarrierIndex = 1;
    // Release point as y, then x: the shot left from y 200, ten right of centre.
    m->world.puck.releasePoint[0] = 200.0f;
    m->world.puck.releasePoint[1] = m->centerX + 10.0f;
    // The goalie stands on the left post while the puck crosses ten right of centre. The roll of
    // 999 set below is the highest, so that he does not make the save.
    m->world.skaters.goalies[0].x = m->nets[0].leftPostX;
    m->world.puck.pos = {m->centerX + 10.0f, 100.0f};
    // 500 x 0.02 = 10, so the puck goes from y 100 to about 90 and crosses the line within this
    // one tick.
    m->world.puck.vel = {0.0f, -500.0f};
    NextPerMille(*m, 999);
    rink::UpdatePuck(*m, 0.02f);
    EXPECT_EQ(m->world.clock.homeScore, 1);
    EXPECT_TRUE(m->celebration.celebrating);
    EXPECT_EQ(m->world.stats.teamTallies[0][0], 1);
    // Home scored, so the goal against belongs to the away starter. The shot goes to home slot 1,
    // the last carrier.
    const Goalie& g = rink::Starter(*m, false);
    EXPECT_EQ(m->world.stats.goalie(false, g.id, g.name).goalsAgainst, 1);
    EXPECT_EQ(m->world.stats.player(true, m->world.skaters.home[1].playerId, "").shots, 1);
}

TEST_F(PuckUpdate, PickupLineCarriesTheTimeSinceTheDraw) {
    auto m = Match(true);
    // The tick is added before the line is written: 0.25 + 0.05 gives the 0.30 that is logged.
    m->world.officiating.drawTimer = 0.25f;
    m->world.officiating.loosePuckClock = 0.0f;
    m->world.skaters.home[2].pos = m->world.puck.pos + glm::vec2(-10, 0);
    rink::UpdatePuck(*m, 0.05f);
    EXPECT_EQ(Logged("PICKUP dt=0.30 side=H role=2"), 1);
    EXPECT_EQ(Logged("LOOSE dt="), 0);  // loose for less than 0.3 s
    // The pickup stops the draw timer with -1 and starts drawActionClock at 0, which the first
    // release after it then reports.
    EXPECT_FLOAT_EQ(m->world.officiating.drawTimer, -1.0f);
    EXPECT_FLOAT_EQ(m->world.officiating.drawActionClock, 0.0f);
}

// A person's pass is in flight with his one-timer armed: a team-mate who
// takes it shoots at once, an opponent who takes it only gains the puck.
TEST_F(PuckUpdate, OnlyThePassersTeamMateFiresTheOneTimer) {
    for (const bool sameSide : {true, false}) {
        SCOPED_TRACE(sameSide ? "a team-mate takes the pass" : "an opponent takes the pass");
        auto m = Match();
        m->world.clock.homeAttackDir = AttackDir::Top;
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        // Home slot 1 is the passer and slot 2 the intended receiver. The flags and the timer are
        // set afterwards to put the pass in flight with the one-timer armed.
        rink::WatchPass(m->world.puck, true, 1, 2, m->world.puck.pos + glm::vec2(0.0f, 60.0f), glm::vec2(0.0f));
        m->world.puck.passExplicit = true;
        m->world.puck.passIsPass = true;
        m->world.puck.passInFlight = true;
        m->world.puck.timerA = 0.5f;  // the person pressed SHOOT as it left
        // The opponent also sits in slot 2, so comparing the index alone would take him for the
        // receiver. The side has to match as well.
        OnIceSkater& taker = (sameSide ? m->world.skaters.home : m->world.skaters.away)[2];
        taker.pos = m->world.puck.pos + glm::vec2(-10.0f, 0.0f);
        rink::UpdatePuck(*m, 0.001f);
        // The timer is cleared whoever takes the puck, so an intercepted pass cannot set off a
        // shot later.
        EXPECT_FLOAT_EQ(m->world.puck.timerA, 0.0f);
        EXPECT_FALSE(m->world.puck.passInFlight);
        if (sameSide) {
            EXPECT_TRUE(m->world.puck.shotInFlight);
            // The team-mate gains the puck and shoots within the same tick, so it is already loose
            // again when the call returns.
            EXPECT_EQ(m->world.puck.possession, Possession::Loose);
            EXPECT_LT(m->world.puck.vel.y, 0.0f) << "at the net home attacks";
        } else {
            EXPECT_FALSE(m->world.puck.shotInFlight);
            EXPECT_EQ(m->world.puck.possession, Possession::Away);
            EXPECT_EQ(m->world.puck.carrierIndex, 2);
        }
    }
}

TEST_F(PuckUpdate, CarriedPuckRidesThirteenAhead) {
    auto m = Match();
    m->world.skaters.home[1].pos = {200, 300};
    m->world.skaters.home[1].component.dir = SkateDir::DownRight;
    Carry(*m, true, 1);
    rink::UpdatePuck(*m, 0.01f);
    // The lead is 13 along the facing, not on each axis: on a diagonal 13 x 0.70711 = 9.192388 in
    // x and in y.
    EXPECT_NEAR(m->world.puck.pos.x, 200.0f + 9.192388f, 1e-4f);
    EXPECT_NEAR(m->world.puck.pos.y, 300.0f + 9.192388f, 1e-4f);
}

}  // namespace
