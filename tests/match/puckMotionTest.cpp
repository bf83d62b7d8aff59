// The puck's motion over plain records: the carry, steps of no time, the
// goal line crossed and the blocked shot, with no match around them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "match/puckMotion.h"

namespace {

// Every skater starts at one far corner spot, so none can touch the puck until a test moves him or
// gives him the puck. The position has to be set for both sides, since either could block.
struct Ice {
    RinkGeometry rink;
    rink::SkaterSet skaters;
    rink::PuckState puck;
    Ice() {
        for (OnIceSkater& s : skaters.home) s.pos = {60.0f, 700.0f};
        for (OnIceSkater& s : skaters.away) s.pos = {60.0f, 700.0f};
    }
};

TEST(PuckMotion, ShotIsBlockedOnlyByAnOnIceSkaterOfTheOtherSide) {
    struct Case {
        bool shotInFlight;
        bool blockerIsAway;  // the home side shoots
        bool blockerOff;
        bool blocked;
    };
    const Case cases[] = {
        {true, true, false, true},
        {true, true, true, false},
        {true, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        // A fresh rink for each row keeps the lockout and turned velocity of one block out of the
        // next.
        Ice ice;
        // The puck moves toward smaller y and the blocker stands 4 ahead of it, so contact falls
        // within this one short step.
        ice.puck.pos = {258.0f, 380.0f};
        ice.puck.vel = {0.0f, -300.0f};
        ice.puck.shotInFlight = c.shotInFlight;
        ice.puck.lastCarrierKnown = true;
        ice.puck.lastCarrierSide = true;
        (c.blockerIsAway ? ice.skaters.away : ice.skaters.home)[1].pos = {258.0f, 376.0f};
        // The flags are per slot and go in as the second of the two sets. The row that uses them
        // has an away blocker, who is then ignored although he stands in the path.
        rink::SlotFlags off{};
        off[1] = c.blockerOff;
        const rink::PuckStep step = rink::UpdatePuck(ice.puck, ice.rink, ice.skaters, {}, off, 0.01f);
        EXPECT_EQ(step.blocker, c.blocked ? 1 : -1) << c.blockerIsAway << c.blockerOff;
        if (c.blocked) {
            EXPECT_FALSE(ice.puck.shotInFlight);
            EXPECT_GT(ice.puck.vel.y, 0.0f);  // turned back, at 0.3 of its speed
            // The tolerance leaves room for a small change of speed before contact. The rebound is
            // then checked against the reported blockSpeed, about 0.3 x 300 = 90.
            EXPECT_NEAR(step.blockSpeed, 300.0f, 3.0f);
            EXPECT_NEAR(ice.puck.vel.y, 0.3f * step.blockSpeed, 1e-3f);
            EXPECT_FLOAT_EQ(ice.puck.pickupLockout, 0.1f);
        } else {
            EXPECT_EQ(ice.puck.shotInFlight, c.shotInFlight);
            EXPECT_LT(ice.puck.vel.y, 0.0f);
        }
    }
}

TEST(PuckMotion, StepOfNoTimeChangesNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every comparison, so a plain test for dt at or below zero would let it through.
    // Infinity would throw the puck off the ice.
    for (const float dt : {0.0f, -0.02f, std::nanf(""), inf}) {
        Ice ice;
        ice.puck.pos = {100.0f, 200.0f};
        ice.puck.vel = {50.0f, 0.0f};
        const rink::PuckStep step = rink::UpdatePuck(ice.puck, ice.rink, ice.skaters, {}, {}, dt);
        EXPECT_FALSE(step.moved) << dt;
        EXPECT_FLOAT_EQ(ice.puck.pos.x, 100.0f);
        EXPECT_FLOAT_EQ(ice.puck.vel.x, 50.0f);
    }
}

TEST(PuckMotion, CarriedPuckStaysAheadOfItsCarrierWithinTheBoards) {
    Ice ice;
    OnIceSkater& c = ice.skaters.away[2];
    // The carrier stands 6 short of the board line and faces it, so a puck held ahead of him would
    // pass the line. It must stop one radius inside, and its speed toward the boards must drop to
    // zero.
    c.pos = {ice.rink.benchLineX - 6.0f, 300.0f};
    c.component.dir = SkateDir::Right;
    ice.puck.possession = Possession::Away;
    ice.puck.carrierIndex = 2;
    ice.puck.vel = {200.0f, 0.0f};
    const rink::PuckStep step = rink::UpdatePuck(ice.puck, ice.rink, ice.skaters, {}, {}, 0.016f);
    EXPECT_TRUE(step.carried);
    EXPECT_FLOAT_EQ(ice.puck.pos.x, ice.rink.benchLineX - ice.puck.radius);
    EXPECT_FLOAT_EQ(ice.puck.pos.y, 300.0f);
    EXPECT_FLOAT_EQ(ice.puck.vel.x, 0.0f);
    // Compares addresses: CarrierOf has to return the skater in the set itself, not a copy.
    EXPECT_EQ(&rink::CarrierOf(ice.puck, ice.skaters), &c);
}

TEST(PuckMotion, GoalLineCountsOnlyBetweenThePosts) {
    struct Case {
        float x;
        float vy;
        int net;
    };
    const Case cases[] = {
        {258.0f, -400.0f, 0},  // through the top mouth
        {200.0f, -400.0f, -1}, // wide of the left post
        {258.0f, 10.0f, -1},   // moving away
    };
    for (const Case& c : cases) {
        Ice ice;
        ice.puck.pos = {c.x, 100.0f};
        ice.puck.vel = {0.0f, c.vy};
        // At -400 for 0.05 s the puck travels about 20, from y 100 to about 80, which takes it
        // over the goal line. The step only reports the net in crossedNet, and possession stays
        // loose.
        const rink::PuckStep step = rink::UpdatePuck(ice.puck, ice.rink, ice.skaters, {}, {}, 0.05f);
        EXPECT_EQ(step.crossedNet, c.net) << c.x << " " << c.vy;
        EXPECT_EQ(ice.puck.possession, Possession::Loose);
    }
}

}  // namespace
