// The special-teams reads: the most dangerous threat, the puck-side forward,
// the opposing point man and the penalty-kill diamond.
#include <gtest/gtest.h>

#include "match/playFixture.h"
#include "match/ai/aiPenaltyKill.h"

namespace {

// Places skaters by hand and checks which spot or player each read picks for the home side. Every
// test then changes one model step by step, mostly by adding skaters to a penalty box, so later
// expectations depend on the earlier changes. Boxed skaters drop out of the choice, and the reads
// that return a found flag clear it when nobody is left.
class SpecialReads : public playfixture::PlayTest {};

TEST_F(SpecialReads, DiamondWithFourThreeAndTwoKillers) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Bottom;  // home defends the top net: G 95, B 276.2, t = +1
    const float cx = m->centerX;
    const float d = 276.2f - 95.0f;
    // With d = 181.2 the low spot is at y 141, the sides at about 171.1 and the top at about
    // 229.1. The comparisons below are exact, so these expressions must round as the tested code
    // does.
    const glm::vec2 low{cx, 95.0f + 46.0f}, top{cx, 95.0f + 0.74f * d}, left{cx - 88.0f, 95.0f + 0.42f * d},
        right{cx + 88.0f, 95.0f + 0.42f * d};
    OnIceSkater* h = m->world.skaters.home;
    h[0].pos = {cx, 130};   // nearest the net
    h[1].pos = {cx, 260};   // farthest
    h[2].pos = {300, 180};
    h[3].pos = {200, 180};  // smallest x of the rest
    // Boxing skater 4 leaves four killers: 0 takes low, 1 top, and the other two split left and
    // right by x.
    m->world.officiating.homeBox.entries = {BoxedPenalty{4, 120.0f, false, false}};
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 0), low);
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 1), top);
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 3), left);
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 2), right);
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 4), right) << "asked for the boxed skater";
    // Three on the ice: no right spot.
    m->world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 120.0f, false, false});
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 3), left);
    // Two: low and top, anyone else low.
    m->world.officiating.homeBox.entries.push_back(BoxedPenalty{3, 120.0f, false, false});
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 0), low);
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 1), top);
    // Skater 3 is boxed by now, and the fallback has moved from right to low.
    EXPECT_EQ(rink::PenaltyKillDiamondTarget(*m, true, 3), low);
}

TEST_F(SpecialReads, MostDangerousThreatLeavesOutCarrierAndBox) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Bottom;
    const glm::vec2 net{m->centerX, 95.0f};
    // All on the centre line, 105 to 145 from the net, so a lower index is nearer.
    for (int i = 0; i < 5; ++i) m->world.skaters.away[i].pos = {m->centerX, 200.0f + 10.0f * static_cast<float>(i)};
    bool found = false;
    EXPECT_EQ(rink::MostDangerousThreat(*m, true, found), m->world.skaters.away[0].pos);
    EXPECT_TRUE(found);
    Carry(*m, false, 0);
    EXPECT_EQ(rink::MostDangerousThreat(*m, true, found), m->world.skaters.away[1].pos);
    // Only the carrier remains on the ice, and he doesn't count, so the net itself comes back.
    for (int i = 1; i < 5; ++i) m->world.officiating.awayBox.entries.push_back(BoxedPenalty{i, 100.0f, false, false});
    EXPECT_EQ(rink::MostDangerousThreat(*m, true, found), net);
    EXPECT_FALSE(found);
}

TEST_F(SpecialReads, PuckSideForwardTiesAndHumans) {
    auto m = Match();
    m->world.puck.pos = {200, 300};
    m->world.skaters.home[0].pos = {200, 340};
    // Both are 40 from the puck, and a tie counts for both; skater 2, at 20, beats them.
    m->world.skaters.home[1].pos = {200, 260};  // the same distance
    m->world.skaters.home[2].pos = {200, 320};  // nearer than both
    EXPECT_FALSE(rink::IsPuckSideForward(*m, true, 0));
    // A human-driven skater is left out of the comparison, however near he is.
    m->control.humanDriven[0][2] = true;
    EXPECT_TRUE(rink::IsPuckSideForward(*m, true, 0));
    EXPECT_TRUE(rink::IsPuckSideForward(*m, true, 1));
    // Cleared so that the box alone explains the next result.
    m->control.humanDriven[0][2] = false;
    m->world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 100.0f, false, false});
    EXPECT_TRUE(rink::IsPuckSideForward(*m, true, 0));
}

TEST_F(SpecialReads, OpposingPointMan) {
    auto m = Match();
    m->world.skaters.away[3].pos = {300, 200};
    m->world.skaters.away[4].pos = {300, 250};  // the same x: 3 is the left one
    bool found = false;
    EXPECT_EQ(rink::OpposingDPoint(*m, true, 0, found), m->world.skaters.away[3].pos);
    EXPECT_EQ(rink::OpposingDPoint(*m, true, 2, found), m->world.skaters.away[4].pos);
    m->world.officiating.awayBox.entries.push_back(BoxedPenalty{4, 100.0f, false, false});
    // With one point man left, he is returned for the right side too.
    EXPECT_EQ(rink::OpposingDPoint(*m, true, 2, found), m->world.skaters.away[3].pos);
    EXPECT_TRUE(found);
    m->world.officiating.awayBox.entries.push_back(BoxedPenalty{3, 100.0f, false, false});
    // The zero vector is only a filler here, so the flag has to be checked before the spot is
    // used.
    EXPECT_EQ(rink::OpposingDPoint(*m, true, 2, found), glm::vec2(0.0f));
    EXPECT_FALSE(found);
}

}  // namespace
