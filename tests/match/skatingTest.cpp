// The skating step: the speed energy and side allow, the direction shown,
// the animation clock, and the boards with their rounded corners.
#include <gtest/gtest.h>

#include <cmath>

#include "matchPlay.h"
#include "match/skaterStrips.h"
#include "match/skating.h"

namespace {

using matchplay::PlayTest;

float Speed(const OnIceSkater& s) {
    const glm::vec2 v = s.component.vel;
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// A skater who keeps his speed: no thrust or drag, a high top speed.
OnIceSkater Glider(glm::vec2 pos, glm::vec2 vel) {
    OnIceSkater s;
    s.pos = pos;
    s.component.vel = vel;
    s.component.drag = 0.0f;
    s.component.accel = 0.0f;
    s.component.maxSpeed = 1000.0f;
    return s;
}

// The cap on speed is maxSpeed times a factor from energy, burst and side. Each case reads that
// factor back as the speed left after one step.
TEST_F(PlayTest, EnergyAndTheSideSetTheTopSpeed) {
    auto m = Match(Cpu(CalmConfig()));
    struct Case {
        float energy;
        bool burst;
        float homeFactor;
        float u;
    };
    // Low energy slows a skater, but not without limit: 0.3 gives 0.85 of maxSpeed, and an energy
    // of -0.5 still gives 0.7. A burst lifts the cap above maxSpeed, to 1.15 at energy 0.6.
    const Case cases[] = {
        {0.3f, false, 1.0f, 0.85f}, {1.0f, false, 1.0f, 1.0f}, {-0.5f, false, 1.0f, 0.7f},
        {0.6f, true, 1.0f, 1.15f},  {1.0f, false, 1.05f, 1.05f},
    };
    for (const Case& c : cases) {
        m->world.officiating.homeMomentum = c.homeFactor;
        OnIceSkater& s = m->world.skaters.home[2];
        s.pos = {258.0f, 378.7f};
        // The start is far above any cap, so the speed after the step is the cap itself. The spot
        // is open ice, away from the boards, and is set again for each case because the skater is
        // reused.
        s.component.vel = {1000.0f, 0.0f};
        s.energy = c.energy;
        s.bursting = c.burst;
        rink::StepSkater(*m, s, glm::vec2(0.0f), 1.0f / 60.0f, 1.0f);
        EXPECT_NEAR(Speed(s), c.u * s.component.maxSpeed, 1e-3f) << c.energy;
        // The away side keeps its own factor.
        OnIceSkater& a = m->world.skaters.away[2];
        a.pos = {258.0f, 378.7f};
        a.component.vel = {1000.0f, 0.0f};
        a.energy = 1.0f;
        a.bursting = false;
        // The last argument scales the cap directly, so 0.5 halves it. The home factor of 1.05 in
        // the last case must not show up here.
        rink::StepSkater(*m, a, glm::vec2(0.0f), 1.0f / 60.0f, 0.5f);
        EXPECT_NEAR(Speed(a), 0.5f * a.component.maxSpeed, 1e-3f);
    }
}

TEST_F(PlayTest, FrameTimesFollowTheSpeedWithinTheirBounds) {
    auto m = Match(Cpu(CalmConfig()));
    struct Case {
        float speed;
        float duration;
    };
    // Faster skating shortens each animation frame: 100 gives 0.18 and 300 gives 0.06, both 18
    // divided by the speed. At 50 that would be 0.36, so the upper bound of 0.22 applies, and it
    // also covers standing still, where a plain division would fail.
    for (const Case& c : {Case{300.0f, 0.06f}, Case{50.0f, 0.22f}, Case{100.0f, 0.18f}, Case{1.0f, 0.22f},
                          Case{0.0f, 0.22f}}) {
        OnIceSkater s = Glider({258.0f, 378.7f}, {c.speed, 0.0f});
        rink::StepSkater(*m, s, glm::vec2(0.0f), 0.001f, 1.0f);
        EXPECT_NEAR(s.component.frameDuration, c.duration, 1e-6f) << c.speed;
    }
}

TEST_F(PlayTest, ASlowSkaterIsIdleAndKeepsFacingHisLastWay) {
    auto m = Match(Cpu(CalmConfig()));
    // Positive y points down the screen, so a velocity of (0, 40) shows as Down.
    OnIceSkater s = Glider({258.0f, 378.7f}, {0.0f, 40.0f});
    rink::StepSkater(*m, s, glm::vec2(0.0f), 0.01f, 1.0f);
    EXPECT_EQ(s.component.dir, SkateDir::Down);
    EXPECT_EQ(s.facing, SkateDir::Down);
    // A speed of 10 is too slow to count as skating, while 40 was enough. dir drops to Idle, but
    // facing keeps the last real direction so the skater does not snap round when he stops.
    s.component.vel = {-10.0f, 0.0f};
    rink::StepSkater(*m, s, glm::vec2(0.0f), 0.01f, 1.0f);
    EXPECT_EQ(s.component.dir, SkateDir::Idle);
    EXPECT_EQ(s.facing, SkateDir::Down);
    struct Case {
        glm::vec2 vel;
        SkateDir dir;
    };
    for (const Case& c : {Case{{100, 0}, SkateDir::Right}, Case{{100, 100}, SkateDir::DownRight},
                          Case{{-100, 100}, SkateDir::DownLeft}, Case{{-100, 0}, SkateDir::Left},
                          Case{{-100, -100}, SkateDir::UpLeft}, Case{{0, -100}, SkateDir::Up},
                          Case{{100, -100}, SkateDir::UpRight}}) {
        OnIceSkater t = Glider({258.0f, 378.7f}, c.vel);
        rink::StepSkater(*m, t, glm::vec2(0.0f), 0.001f, 1.0f);
        EXPECT_EQ(t.component.dir, c.dir) << c.vel.x << "," << c.vel.y;
    }
}

// The frame index is carried over to the new strip by its remainder: 8 % 7 = 1. Keeping 8 would
// point past the seven frames of the up strip.
TEST_F(PlayTest, ATurnKeepsTheFrameCountWithinTheNewStrip) {
    auto m = Match(Cpu(CalmConfig()));
    OnIceSkater s = Glider({258.0f, 378.7f}, {0.0f, -100.0f});
    s.component.dir = SkateDir::Right;
    s.component.frame = 8;  // the right strip has nine frames, up has seven
    // The time spent on the old frame is dropped at the turn, so only this step's 0.001 is left on
    // the clock.
    s.component.frameTime = 0.1f;
    rink::StepSkater(*m, s, glm::vec2(0.0f), 0.001f, 1.0f);
    EXPECT_EQ(s.component.dir, SkateDir::Up);
    EXPECT_EQ(s.component.frame, 1);
    EXPECT_NEAR(s.component.frameTime, 0.001f, 1e-6f);
    EXPECT_EQ(rink::StripFrameCount("right"), 9);
    EXPECT_EQ(rink::StripFrameCount("stick_up"), 2);
    // An unknown strip counts as one frame, which keeps a remainder by the count defined.
    EXPECT_EQ(rink::StripFrameCount("nothing"), 1);
}

TEST_F(PlayTest, TheBoardsHoldASkaterAndTheCornersTakeOnlyHisOutwardSpeed) {
    auto m = Match(Cpu(CalmConfig()));
    // Past the right boards: 8 units inside, velocity untouched.
    OnIceSkater s = Glider({480.0f, 378.7f}, {600.0f, 10.0f});
    // The step would carry him 60 units farther out, to 540. Only the position is put back; the
    // velocity into the boards remains.
    rink::StepSkater(*m, s, glm::vec2(0.0f), 0.1f, 1.0f);
    EXPECT_FLOAT_EQ(s.pos.x, m->benchLineX - 8.0f);
    EXPECT_EQ(s.component.vel, glm::vec2(600.0f, 10.0f));
    // Into the top-left corner: back onto the arc of radius 86 around its centre.
    OnIceSkater c = Glider({40.0f, 60.0f}, {-30.0f, 0.0f});
    rink::StepSkater(*m, c, glm::vec2(0.0f), 0.01f, 1.0f);
    // The corner is a quarter circle whose centre lies one radius in from both straight boards.
    const glm::vec2 k{m->boxLineX + m->cornerRadius, m->iceTopY + m->cornerRadius};
    const glm::vec2 d = c.pos - k;
    // In the corner a skater is held 10 units inside the arc, against 8 at the straight boards.
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), m->cornerRadius - 10.0f, 1e-3f);
    // The unit vector n points from the corner's centre out through the skater. The velocity's
    // share along it is removed and the rest runs along the arc, so a skater who came in with x
    // speed only leaves with some y speed as well.
    const glm::vec2 n = d / std::sqrt(d.x * d.x + d.y * d.y);
    EXPECT_NEAR(c.component.vel.x * n.x + c.component.vel.y * n.y, 0.0f, 1e-3f) << "no outward speed left";
    EXPECT_GT(std::fabs(c.component.vel.y), 1.0f) << "the sliding part stays";
}

TEST(AnimIdForDir, EachDirectionNamesItsStripAndAnythingElseIsIdle) {
    EXPECT_STREQ(rink::AnimIdForDir(SkateDir::DownLeft), "dn_left");
    EXPECT_STREQ(rink::AnimIdForDir(SkateDir::UpRight), "up_right");
    EXPECT_STREQ(rink::AnimIdForDir(SkateDir::Idle), "idle");
    // Values beyond either end of the enum must fall back to idle, so a lookup by direction has to
    // check both bounds before it indexes.
    EXPECT_STREQ(rink::AnimIdForDir(static_cast<SkateDir>(9)), "idle");
    EXPECT_STREQ(rink::AnimIdForDir(static_cast<SkateDir>(-1)), "idle");
}

}  // namespace
