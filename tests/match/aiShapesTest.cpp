// The side's shape: the zone of the puck, the umbrella, the rim-around, the
// formation spots of the presets and the support spots.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "match/playFixture.h"
#include "match/plays/playMath.h"
#include "match/ai/rinkAi.h"
#include "match/ai/aiShapes.h"
#include "match/rinkModelTactics.h"

namespace {

class AiShapes : public playfixture::PlayTest {};

TEST_F(AiShapes, PuckZoneAsTheSideAttacks) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Top;  // attacks net 0: blue line 276.2, goal line 95
    const float cx = m->centerX;
    struct Row {
        glm::vec2 puck;
        int zone;
    } rows[] = {
        {{cx + 100.0f, 276.2f - 30.0f}, 3}, {{cx - 50.0f, 276.2f - 30.0f}, 5}, {{cx + 10.0f, 90.0f}, 1},
        {{cx + 200.0f, 60.0f}, 1},          {{cx, 300.0f}, 0},                 {{cx + 120.0f, 140.0f}, 2},
        {{cx + 120.0f, 180.0f}, 3},         {{cx - 20.0f, 150.0f}, 4},
    };
    for (const Row& r : rows) {
        m->world.puck.pos = r.puck;
        EXPECT_EQ(rink::PuckZoneFor(*m, true), r.zone) << r.puck.x << "," << r.puck.y;
    }
    // The other side sees the same puck from the other end.
    m->world.puck.pos = {cx, 150.0f};
    EXPECT_EQ(rink::PuckZoneFor(*m, false), 0);
}

TEST_F(AiShapes, UmbrellaNeedsEveryPointManOnHisSpot) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Top;
    const float y = m->blueLineY[0] - 12.0f;
    m->world.skaters.home[3].pos = {m->centerX - 60.0f, y};
    m->world.skaters.home[4].pos = {m->centerX + 60.0f + 45.0f, y};
    EXPECT_TRUE(rink::UmbrellaSet(*m, true, 1));
    m->world.skaters.home[4].pos = {m->centerX + 60.0f + 47.0f, y};
    EXPECT_FALSE(rink::UmbrellaSet(*m, true, 1));
    // No point man at all: both defencemen serving penalties.
    m->world.officiating.homeBox.entries = {BoxedPenalty{3, 100.0f, false, false},
                                            BoxedPenalty{4, 100.0f, false, false}};
    EXPECT_FALSE(rink::UmbrellaSet(*m, true, 1));
}

TEST_F(AiShapes, RimAroundGoesToTheFarCornerBehindTheNet) {
    for (const bool right : {true, false}) {
        auto m = Match();
        m->world.clock.homeAttackDir = AttackDir::Top;
        OnIceSkater& k = m->world.skaters.home[2];
        k.pos = {m->centerX + (right ? 120.0f : -120.0f), 330.0f};
        k.component.vel = glm::vec2(0.0f);
        Carry(*m, true, 2);
        rink::ForceRimAround(*m, true, 2);
        const glm::vec2 target{m->centerX + (right ? -175.0f : 175.0f), m->netY[0] - 8.0f};
        EXPECT_EQ(m->world.puck.possession, Possession::Loose);
        EXPECT_FALSE(m->world.puck.shotInFlight);
        EXPECT_GT(glm::dot(play::Unit(m->world.puck.vel), play::Unit(target - k.pos)), 0.9999f);
        EXPECT_NEAR(play::Len(m->world.puck.vel), 1.15f * k.passSpeed, 0.01f);
    }
}

TEST_F(AiShapes, DefencemenTrailThePuckByThePresetDepth) {
    for (const auto& [style, depth] : {std::pair{PlayStyle::Trap, 185.0f}, std::pair{PlayStyle::Forecheck, 130.0f},
                                       std::pair{PlayStyle::Balanced, 150.0f}}) {
        auto m = Match();
        rink::SetStrategy(m->setup, true, style);
        m->world.clock.homeAttackDir = AttackDir::Top;  // s = -1
        m->world.puck.pos = {m->centerX, 380.0f};
        m->world.puck.possession = Possession::Loose;
        EXPECT_FLOAT_EQ(rink::FormationSpot(*m, true, 3).y, 380.0f + depth) << static_cast<int>(style);
        EXPECT_FLOAT_EQ(rink::FormationSpot(*m, true, 4).y, 380.0f + depth);
    }
}

TEST_F(AiShapes, ForwardsStayOnsideAndShapesShiftWithManpower) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Top;
    m->world.puck.pos = {m->centerX, 300.0f};  // outside the attacking zone
    Carry(*m, true, 3);
    m->world.puck.pos = {m->centerX, 300.0f};
    const glm::vec2 even = rink::FormationSpot(*m, true, 1);
    EXPECT_FLOAT_EQ(even.y, m->blueLineY[0] + 32.0f);  // held short of the blue line
    m->world.officiating.awayBox.entries.push_back(BoxedPenalty{0, 100.0f, false, false});
    const glm::vec2 pp = rink::FormationSpot(*m, true, 0);
    m->world.officiating.awayBox.entries.clear();
    const glm::vec2 ev0 = rink::FormationSpot(*m, true, 0);
    EXPECT_GT(pp.x, ev0.x);  // 35 % toward the middle from the left
}

TEST(OffenseSpot, RolesInTheAttackingZone) {
    rink::OffenseSituation o;
    o.frame.s = -1.0f;
    o.frame.attackGoal = 95.0f;
    o.frame.attackBlue = 276.2f;
    o.frame.ownBlue = 481.2f;
    o.frame.attackDotY = 154.2f;
    o.centerX = 258.0f;
    o.puck = {380.0f, 130.0f};
    o.zone = 2;
    o.role = 2;
    const glm::vec2 front = rink::DecideOffenseSpot(o);
    EXPECT_NEAR(front.y, 95.0f + 75.0f, 0.01f);  // the top of the slot, off the crease
    EXPECT_LT(std::fabs(front.x - 258.0f), 15.0f);
    o.role = 3;
    o.me = {300.0f, 300.0f};
    EXPECT_NEAR(rink::DecideOffenseSpot(o).y, 276.2f - 16.0f, 0.01f);
    o.powerPlay = true;
    const glm::vec2 umbrella = rink::DecideOffenseSpot(o);
    EXPECT_NEAR(umbrella.x, 318.0f, 0.01f);
    EXPECT_NEAR(umbrella.y, 276.2f - 12.0f, 0.01f);
}

// Support spots inside shooting reach: a point man steps down the wall only
// while his lane to the net is clear, the weak-side forward waits in the high
// slot or at the far post, and the centre trails a winger's rush.
TEST(OffenseSpot, SupportTakesShootingReachAndTrailsTheRush) {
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
    const glm::vec2 held = rink::DecideOffenseSpot(o);
    o.pointLaneOpen = true;
    const glm::vec2 down = rink::DecideOffenseSpot(o);
    EXPECT_NEAR(held.y, 276.2f - 16.0f, 0.01f);
    EXPECT_NEAR(down.y, 276.2f - 50.0f, 0.01f);
    const glm::vec2 net{258.0f, 95.0f};
    EXPECT_LT(glm::length(down - net), glm::length(held - net) - 30.0f);
    EXPECT_LT(glm::length(down - net), 160.0f) << "inside a typical shot reach";
    o.powerPlay = true;
    EXPECT_NEAR(rink::DecideOffenseSpot(o).y, 276.2f - 12.0f, 0.01f) << "the umbrella holds the line";

    o.powerPlay = false;
    o.role = 1;  // the weak-side forward, the puck on the right
    struct Case {
        std::int32_t zone;
        float maxToNet;
    };
    for (const Case c : {Case{2, 95.0f}, Case{3, 95.0f}, Case{4, 65.0f}}) {
        o.zone = c.zone;
        const glm::vec2 spot = rink::DecideOffenseSpot(o);
        EXPECT_LT(spot.x, 258.0f) << c.zone;  // away from the puck's side
        EXPECT_LT(glm::length(spot - net), c.maxToNet) << c.zone;
    }

    // Neutral zone: with a winger carrying, the centre trails behind him in the middle.
    o.zone = 0;
    o.index = 1;
    o.puck = {380.0f, 340.0f};
    o.carrier = o.puck;
    o.carrierIndex = 2;
    const glm::vec2 trail = rink::DecideOffenseSpot(o);
    EXPECT_GT(trail.y, o.carrier.y + 30.0f) << "behind the carrier as the side attacks toward low y";
    EXPECT_LT(std::fabs(trail.x - 258.0f), 30.0f);
    o.carrierIndex = 3;
    EXPECT_LT(rink::DecideOffenseSpot(o).y, o.carrier.y) << "ahead of a carrying defenceman";
}

// Wingers waiting for the carrier to bring the puck in hold well short of
// the line, beyond the formation's own margin, at either end: waiting right
// at it they drifted over before the puck and the play was blown dead. A
// carrier still far from the line has them ahead of him as before.
TEST(OffenseSpot, WingersWaitForTheEntryWellShortOfTheBlueLine) {
    struct Case {
        float s;
        std::int32_t index;
        std::int32_t carrierIndex;
        float carrierOutside;  // carrier's distance outside the attacking blue line
        bool held;             // the line holds the forward back
    };
    const Case cases[] = {
        {-1.0f, 0, 1, 20.0f, true},   {-1.0f, 2, 3, 60.0f, true}, {-1.0f, 2, 0, 40.0f, true},
        {1.0f, 0, 4, 20.0f, true},    {1.0f, 2, 1, 60.0f, true},  {1.0f, 0, 2, 40.0f, true},
        {-1.0f, 0, 1, 180.0f, false}, {1.0f, 2, 1, 180.0f, false},
    };
    for (const Case& c : cases) {
        rink::OffenseSituation o;
        o.frame.s = c.s;
        o.frame.attackGoal = c.s < 0.0f ? 95.0f : 663.6f;
        o.frame.attackBlue = c.s < 0.0f ? 276.2f : 481.2f;
        o.frame.ownBlue = c.s < 0.0f ? 481.2f : 276.2f;
        o.frame.redLine = 378.7f;
        o.frame.attackDotY = c.s < 0.0f ? 154.2f : 596.45f;
        o.centerX = 258.0f;
        o.zone = 0;
        o.index = c.index;
        o.carrierIndex = c.carrierIndex;
        o.carrier = {300.0f, o.frame.attackBlue - c.s * c.carrierOutside};
        o.puck = o.carrier;
        o.me = {200.0f, o.carrier.y};
        const glm::vec2 spot = rink::DecideOffenseSpot(o);
        const float shortOfLine = (o.frame.attackBlue - spot.y) * c.s;
        if (c.held) {
            EXPECT_GE(shortOfLine, o.onsideMargin + 30.0f) << c.s << " " << c.index << " " << c.carrierOutside;
        } else {
            EXPECT_GT((spot.y - o.carrier.y) * c.s, 20.0f) << "ahead of a carrier far from the line: " << c.index;
        }
    }
}

}  // namespace
