// Bodies pushed apart after the skating step, net frames and goalie bands.
#include <gtest/gtest.h>

#include "match/bodyContacts.h"
#include "match/playFixture.h"

namespace {

class BodyContacts : public playfixture::PlayTest {};

// Coinciding centres give no direction to push along, so x serves as the fallback. Each skater
// moves 12, half of the 24 that two bodies keep between centres: 200 becomes 188 and 212, while y
// stays at 300.
TEST_F(BodyContacts, TwoSkatersOnOnePointArePushedApartAlongX) {
    auto m = Match();
    m->world.skaters.home[0].pos = {200, 300};
    m->world.skaters.home[1].pos = {200, 300};
    rink::ResolveBodyContacts(*m);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].pos.x, 188.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.x, 212.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].pos.y, 300.0f);
}

// The two stand 20 apart, inside the contact distance of 24, and close along x. Both leave with
// the mean normal speed, (100 - 50) / 2 = 25. The speed across the contact line, 30 along y, is
// untouched.
TEST_F(BodyContacts, ClosingSkatersLeaveWithEqualNormalSpeeds) {
    auto m = Match();
    m->world.skaters.home[0].pos = {200, 300};
    m->world.skaters.home[0].component.vel = {100, 30};
    m->world.skaters.away[0].pos = {220, 300};
    m->world.skaters.away[0].component.vel = {-50, 0};
    rink::ResolveBodyContacts(*m);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].component.vel.x, 25.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.away[0].component.vel.x, 25.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].component.vel.y, 30.0f);
}

// Overlap alone must not change velocities. Centres 10 apart still touch, but averaging -40 and 40
// would stop both men at 0 although they are already parting.
TEST_F(BodyContacts, SeparatingSkatersKeepTheirVelocities) {
    auto m = Match();
    m->world.skaters.home[0].pos = {200, 300};
    m->world.skaters.home[0].component.vel = {-40, 0};
    m->world.skaters.home[1].pos = {210, 300};
    m->world.skaters.home[1].component.vel = {40, 0};
    rink::ResolveBodyContacts(*m);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].component.vel.x, -40.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].component.vel.x, 40.0f);
}

TEST_F(BodyContacts, BoxedSkaterTakesNoPart) {
    auto m = Match();
    // The entry names its skater by slot, here home slot 0. His slot keeps a position while he
    // sits, so the contact pass has to leave him out by this entry; otherwise the pair would end
    // at 188 and 212.
    m->world.officiating.homeBox.entries.push_back(BoxedPenalty{0, 120.0f, false, false});
    m->world.skaters.home[0].pos = {200, 300};
    m->world.skaters.home[1].pos = {200, 300};
    rink::ResolveBodyContacts(*m);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].pos.x, 200.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.x, 200.0f);
}

TEST_F(BodyContacts, SkaterIntoTheBackOfANetStopsAndKeepsSideSpeed) {
    auto m = Match();
    // Top net: mouth at y 95, back at 73; a skater coming down from behind it.
    OnIceSkater& s = m->world.skaters.home[0];
    // At y 66 a body of radius 12 reaches down to 78, past the net's back at 73, so he is set back
    // to 61.
    s.pos = {m->centerX, 66.0f};
    s.component.vel = {20, 150};
    rink::ResolveBodyContacts(*m);
    EXPECT_FLOAT_EQ(s.pos.y, 73.0f - 12.0f);
    EXPECT_FLOAT_EQ(s.component.vel.y, 0.0f);
    EXPECT_FLOAT_EQ(s.component.vel.x, 20.0f);
}

TEST_F(BodyContacts, GoalieStaysWithinPostsAndCreaseBand) {
    auto m = Match();
    GoalieComponent& g = m->world.skaters.goalies[0];  // top net, out direction +1
    for (const glm::vec2 p : {glm::vec2(m->nets[0].leftPostX - 30, 95), glm::vec2(m->centerX, 200),
                              glm::vec2(m->centerX, 60)}) {
        g.x = p.x;
        g.y = p.y;
        rink::ResolveBodyContacts(*m);
        EXPECT_GE(g.x, m->nets[0].leftPostX);
        EXPECT_LE(g.x, m->nets[0].rightPostX);
        EXPECT_LE(g.y, g.homeLineY + 46.0f);
        EXPECT_GE(g.y, g.homeLineY - 6.0f);
    }
    g.y = 200;
    rink::ResolveBodyContacts(*m);
    // The bounds in the loop would also hold for a goalie pulled in too far; this pins the clamp
    // to the limit itself.
    EXPECT_FLOAT_EQ(g.y, g.homeLineY + 46.0f);
}

TEST(BodyContactsOverRecords, SlotsOffTheIceNeitherPushNorArePushed) {
    const RinkGeometry rink;
    for (const bool off : {false, true}) {
        rink::SkaterSet skaters;
        for (int i = 0; i < 5; ++i) {
            // Neighbours stand 40 apart and the rows 150 apart, both more than 24, so the only
            // contact is the pair placed below.
            skaters.home[i].pos = {60.0f + 40.0f * static_cast<float>(i), 600.0f};
            skaters.away[i].pos = {60.0f + 40.0f * static_cast<float>(i), 450.0f};
        }
        skaters.home[0].pos = {200.0f, 300.0f};
        skaters.away[3].pos = {200.0f, 300.0f};
        rink::SideSlotFlags offIce{};
        // The first index is the side, 1 for away, and the second the slot.
        offIce[1][3] = off;
        rink::ResolveBodyContacts(skaters, rink, {}, offIce);
        EXPECT_FLOAT_EQ(skaters.home[0].pos.x, off ? 200.0f : 188.0f) << off;
        EXPECT_FLOAT_EQ(skaters.away[3].pos.x, off ? 200.0f : 212.0f) << off;
    }
}

}  // namespace
