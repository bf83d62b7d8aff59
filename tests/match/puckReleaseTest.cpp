// Passes, flips, shots, one-timers and computer releases.
#include <gtest/gtest.h>

#include <cmath>

#include "match/playFixture.h"
#include "match/puckRelease.h"

namespace {

class PuckRelease : public playfixture::PlayTest {};

TEST_F(PuckRelease, EveryReleaseLocksThePuckForPointThreeFive) {
    for (int kind = 0; kind < 4; ++kind) {
        // Each kind of release gets its own match, so the lockout left by one cannot satisfy the
        // check for the next.
        auto m = Match();
        m->world.skaters.home[1].pos = {200, 400};
        m->world.skaters.home[1].component.dir = SkateDir::Up;
        Carry(*m, true, 1);
        if (kind == 0) rink::ReleaseHumanPass(*m);
        if (kind == 1) rink::ReleaseFlipClear(m->world);
        if (kind == 2) rink::ReleasePuck(*m, 400.0f);
        if (kind == 3) rink::ReleaseAiPuck(*m, true, 1, 300.0f, {0, -1});
        EXPECT_FLOAT_EQ(m->world.puck.pickupLockout, 0.35f) << kind;
        EXPECT_EQ(m->world.puck.possession, Possession::Loose);
        EXPECT_TRUE(m->world.puck.released);
        // The release point is stored as y first, then x, so index 0 is compared with pos.y.
        EXPECT_FLOAT_EQ(m->world.puck.releasePoint[0], m->world.puck.pos.y);
    }
}

TEST_F(PuckRelease, PassWithNoTeammateInPlayStillCountsAnAttempt) {
    auto m = Match();
    // Sends the four other home skaters to the bench, which leaves the passer with nobody to aim
    // at.
    for (int i = 0; i < 5; ++i)
        if (i != 1) m->world.skaters.lineChanges[0][i].phase = LineChangePhase::ToBench;
    m->world.skaters.home[1].pos = {200, 400};
    m->world.skaters.home[1].component.dir = SkateDir::Right;
    Carry(*m, true, 1);
    rink::ReleaseHumanPass(*m);
    // The attempt is counted even without a target. The puck then simply leaves along the passer's
    // facing, here to the right.
    EXPECT_EQ(m->playtestTally.home.passes, 1);
    EXPECT_EQ(m->world.puck.passTarget, -1);
    EXPECT_GT(m->world.puck.vel.x, 0.0f);
}

TEST_F(PuckRelease, ShotFromBeyondTwoEightyIsNeverAutoAimed) {
    for (const float dist : {279.0f, 281.0f}) {
        auto m = Match();
        m->world.clock.homeAttackDir = AttackDir::Top;
        OnIceSkater& s = m->world.skaters.home[1];
        // Home attacks the top, so net 0 is the target. The distance is measured from the middle
        // of its mouth.
        const glm::vec2 mouth{(m->nets[0].leftPostX + m->nets[0].rightPostX) / 2, m->nets[0].goalLineY};
        s.pos = mouth + glm::vec2(0.0f, dist);
        // An unaimed shot along up-left has equal x and y speed, while an aimed one from straight
        // below the net goes mostly up. That difference shows which path was taken: 279 is aimed,
        // 281 is not.
        s.component.dir = SkateDir::UpLeft;  // facing partly toward the net
        s.hand = 'L';
        Carry(*m, true, 1);
        rink::ReleasePuck(*m, 400.0f);
        const bool straight = std::fabs(m->world.puck.vel.x - m->world.puck.vel.y) < 1e-3f;  // along up-left exactly
        EXPECT_EQ(straight, dist > 280.0f) << dist;
        EXPECT_TRUE(m->world.puck.shotInFlight);
    }
}

TEST_F(PuckRelease, HandednessOnCentreLine) {
    for (const char hand : {'R', 'L'}) {
        auto m = Match();
        // With aiming off the puck goes straight up, so its y speed is the whole power of the
        // shot.
        m->world.clock.rules.shotAutoAim = false;
        OnIceSkater& s = m->world.skaters.home[1];
        s.pos = {m->centerX + 100.0f, 400};
        s.component.dir = SkateDir::Up;
        s.hand = hand;
        Carry(*m, true, 1);
        rink::ReleasePuck(*m, 400.0f);
        // At 100 right of centre the hand shifts the power by 12 percent: 400 x 1.12 = 448 for a
        // left-hander and 400 x 0.88 = 352 for a right-hander.
        EXPECT_NEAR(-m->world.puck.vel.y, hand == 'L' ? 448.0f : 352.0f, 1e-2f) << hand;
    }
    // Exactly on centerX: g is 0, so both hands shoot at full power.
    auto m = Match();
    m->world.clock.rules.shotAutoAim = false;
    m->world.skaters.home[1].pos = {m->centerX, 400};
    m->world.skaters.home[1].component.dir = SkateDir::Up;
    Carry(*m, true, 1);
    rink::ReleasePuck(*m, 400.0f);
    EXPECT_NEAR(-m->world.puck.vel.y, 400.0f, 1e-3f);
}

TEST_F(PuckRelease, SlowComputerReleaseKeepsFacing) {
    auto m = Match();
    OnIceSkater& s = m->world.skaters.home[1];
    s.pos = {200, 400};
    s.facing = SkateDir::Left;
    Carry(*m, true, 1);
    // At speed 10 the direction {1, 0} must not turn him, so he keeps facing left. At 200 he turns
    // to the release direction, and {0, 1} is down because y grows downward.
    rink::ReleaseAiPuck(*m, true, 1, 10.0f, {1, 0});
    EXPECT_EQ(s.facing, SkateDir::Left);
    // The first release left the puck loose, so he needs it again before the second.
    Carry(*m, true, 1);
    rink::ReleaseAiPuck(*m, true, 1, 200.0f, {0, 1});
    EXPECT_EQ(s.facing, SkateDir::Down);
}

TEST_F(PuckRelease, DrawActLineOnceAfterAPickup) {
    auto m = Match(true);
    m->world.officiating.drawActionClock = 1.25f;
    m->world.skaters.home[1].pos = {200, 400};
    Carry(*m, true, 1);
    rink::ReleaseAiPuck(*m, true, 1, 200.0f, {0, 1});
    EXPECT_EQ(Logged("DRAWACT dt=1.25 role=1 y=400"), 1);
    // The value -1 marks the clock as stopped, so a later release writes no second line. A pickup
    // after a draw starts it again at 0.
    EXPECT_FLOAT_EQ(m->world.officiating.drawActionClock, -1.0f);
}

}  // namespace
