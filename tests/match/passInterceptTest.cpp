// Interceptions, outlet passes and pass assistance.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "match/puckPasses.h"
#include "match/playFixture.h"
#include "match/passIntercept.h"

using playfixture::NextPerMille;

namespace {

// Checks pass interception, forced outlet passes and pass assistance by placing skaters and the
// puck by hand, calling one rink function and reading its result and the match state. Positions
// are rink units with y growing downward, so a side attacking Top plays toward smaller y. Tests
// that depend on chance fix the next roll first, and the others place skaters so that one rule
// alone decides the outcome.
class PassIntercept : public playfixture::PlayTest {};

TEST_F(PassIntercept, DefenderOnTheLaneMiddleByPassing) {
    struct Row {
        int passing;
        std::uint32_t roll;
        bool picked;
    };
    // The defender stands halfway along the lane, where the chance is 0.45 at passing 100 and 0.9
    // at passing 0. The roll is per mille and must be strictly below the chance: 449 is picked
    // off, 450 gets through.
    const Row rows[] = {{100, 449, true}, {100, 450, false}, {0, 899, true}, {0, 900, false}};
    for (const Row& r : rows) {
        auto m = Match();
        m->world.skaters.away[2].pos = {200, 300};
        NextPerMille(*m, r.roll);
        EXPECT_EQ(rink::TryPassIntercept(*m, {200, 200}, {200, 400}, r.passing, true), r.picked) << r.roll;
        if (r.picked) {
            EXPECT_FLOAT_EQ(m->world.puck.pickupLockout, 0.05f);
            // The away defender takes the puck, but the count goes to home, the side whose pass
            // was lost.
            EXPECT_EQ(m->playtestTally.home.intercepted, 1);
            EXPECT_FALSE(m->world.puck.passAssistPending);
        }
    }
}

TEST_F(PassIntercept, NoLaneOrNoDefenderTakesNoStep) {
    auto m = Match();
    // The random state must stay as it was when there is nothing to decide. A roll drawn here
    // would shift the results that follow from the same seed.
    const std::uint32_t before = m->world.rng;
    EXPECT_FALSE(rink::TryPassIntercept(*m, {200, 200}, {200.5f, 200}, 50, true));
    EXPECT_FALSE(rink::TryPassIntercept(*m, {200, 200}, {200, 400}, 50, true));  // defenders far off
    m->world.skaters.away[2].pos = {200, 205};                            // within the first tenth of the lane
    EXPECT_FALSE(rink::TryPassIntercept(*m, {200, 200}, {200, 400}, 50, true));
    EXPECT_EQ(m->world.rng, before);
}

TEST_F(PassIntercept, OutletBoundsTwentyAndTwoSixtyInclusive) {
    struct Row {
        float distance;
        bool played;
    };
    for (const Row r : {Row{20, true}, Row{19.9f, false}, Row{260, true}, Row{260.1f, false}}) {
        auto m = Match();
        m->world.clock.homeAttackDir = AttackDir::Top;
        // From the carrier at (200, 600) this spot is about 279 units away, past the 260 limit, so
        // home[4] is the one possible receiver. The away skaters stand some 500 units from the
        // lane and cannot spoil it.
        for (int i = 0; i < 5; ++i) m->world.skaters.home[i].pos = {460, 700};  // out of reach
        for (int i = 0; i < 5; ++i) m->world.skaters.away[i].pos = {40, 60 + 10.0f * static_cast<float>(i)};
        m->world.skaters.home[3].pos = {200, 600};
        m->world.skaters.home[4].pos = {200 + r.distance, 600};
        Carry(*m, true, 3);
        EXPECT_EQ(rink::ForceOutletPass(*m, true, 3, false), r.played) << r.distance;
    }
}

TEST_F(PassIntercept, OutletNeverCrossesTheAttackingBlueLine) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Top;  // attacking blue line at 276.2
    for (int i = 0; i < 5; ++i) m->world.skaters.home[i].pos = {460, 700};
    for (int i = 0; i < 5; ++i) m->world.skaters.away[i].pos = {40, 700 - 10.0f * static_cast<float>(i)};
    m->world.skaters.home[1].pos = {200, 300};  // outside the zone
    // The receiver is 100 units away, well within 20 to 260, and the defenders are far off, so the
    // blue line is the one reason left to refuse.
    m->world.skaters.home[0].pos = {200, 200};  // inside it
    Carry(*m, true, 1);
    EXPECT_FALSE(rink::ForceOutletPass(*m, true, 1, false));
}

TEST_F(PassIntercept, AssistanceOffLeavesTheInputAndHighBendsIt) {
    auto m = Match();
    m->control.homeCpu = false;
    m->world.puck.passAssistPending = true;
    m->world.puck.passExplicit = true;
    m->world.puck.passIsPass = true;
    m->world.puck.passSide = true;
    m->world.puck.passTarget = 2;
    m->world.puck.pos = {200, 300};
    m->world.puck.vel = {0, 200};
    m->world.skaters.home[2].pos = {200, 500};
    m->world.clock.rules.passAssist = 0;
    EXPECT_EQ(rink::AssistedPassSide(*m), 0);
    const glm::vec2 away{0, 1};
    EXPECT_EQ(rink::AssistPassReceiver(*m, true, 2, away), away);
    m->world.clock.rules.passAssist = 3;
    EXPECT_EQ(rink::AssistedPassSide(*m), 1);
    const glm::vec2 bent = rink::AssistPassReceiver(*m, true, 2, away);
    EXPECT_LT(bent.y, 0.0f);  // toward the meeting point above him
    EXPECT_NEAR(glm::length(bent), 1.0f, 1e-5f);
    m->world.clock.rules.passAssist = 9;  // outside 0..3 acts as High
    EXPECT_EQ(rink::AssistPassReceiver(*m, true, 2, away), bent);
    // With no input at all the receiver still skates to the pass.
    const glm::vec2 none = rink::AssistPassReceiver(*m, true, 2, {0, 0});
    EXPECT_LT(none.y, 0.0f);
}

TEST_F(PassIntercept, MeetPointHeldShortOfTheBlueLine) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Top;
    OnIceSkater r = m->world.skaters.home[0];
    r.offenseSkill = 1.0f;  // lead 55
    m->world.puck.pos = {200, 300};
    m->world.puck.vel = {0, -300};
    // Unheld, the lead of 55 would put the point at y 245, beyond the line at 276.2, so it is held
    // at the line plus the margin. With the puck already inside at y 250 nothing is held: 250 - 55
    // = 195.
    const glm::vec2 p = rink::PassMeetPoint(m->world.puck, *m, AttackDir::Top, m->setup.homeStrategy.onsideMargin, r);
    EXPECT_FLOAT_EQ(p.y, m->blueLineY[0] + m->setup.homeStrategy.onsideMargin);
    m->world.puck.pos = {200, 250};
    EXPECT_FLOAT_EQ(rink::PassMeetPoint(m->world.puck, *m, AttackDir::Top, m->setup.homeStrategy.onsideMargin, r).y,
                    195.0f);
}

// This uses plain TEST under another suite name, because GoogleTest does not allow TEST and TEST_F
// in one suite. No match is needed, just five skaters and the flags of those off the ice.
TEST(PassInterceptor, TheDefenderNearestTheLaneOnTheIceIsTheThreat) {
    struct Case {
        glm::vec2 second;  // a second defender beside the one on the lane at y 300
        bool firstOff;
        int index;
        float chance;
    };
    // A 200-unit pass at passing 100: q 1, f 0.5, so a defender on the lane has 0.45.
    const Case cases[] = {
        {{600.0f, 300.0f}, false, 0, 0.45f},
        {{600.0f, 300.0f}, true, -1, 0.0f},
        {{213.0f, 300.0f}, true, 1, 0.225f},  // 13 off the lane: half the chance
        {{200.0f, 205.0f}, true, -1, 0.0f},   // beside the passer, too early on the lane
        {{200.0f, 395.0f}, true, -1, 0.0f},   // beside the receiver, too late
    };
    for (const Case& c : cases) {
        OnIceSkater defenders[5];
        for (OnIceSkater& d : defenders) d.pos = {600.0f, 600.0f};
        defenders[0].pos = {200.0f, 300.0f};
        defenders[1].pos = c.second;
        rink::SlotFlags off{};
        off[0] = c.firstOff;
        const rink::PassInterceptor pick = rink::FindPassInterceptor({200, 200}, {200, 400}, 100, defenders, off);
        EXPECT_EQ(pick.index, c.index) << c.second.x << " " << c.second.y;
        EXPECT_NEAR(pick.chance, c.chance, 1e-5f);
    }
}

}  // namespace
