// Offside with its delayed call and tag-up, icing and the two-line pass.
#include <gtest/gtest.h>

#include "match/officiating/offsideIcing.h"
#include "match/playFixture.h"

namespace {

// Places skaters and the puck by hand, runs one officiating check, then reads the verdict from its
// return value or from the world's state. Low y is the top end, with the upper blue line near 276
// and the red line near 378, and a home side attacking the top moves toward smaller y. The offside
// tests depend on call order, because UpdateOffside compares the puck's zone with what an earlier
// call stored. In delayedOffside, -1 means nothing pending and 0 means the home side is offside.
// The last test needs no built match and calls the icing rule on bare state.
class OffsideIcing : public playfixture::PlayTest {
protected:
    // Home attacks the top net; its skaters wait in the neutral zone.
    std::unique_ptr<RinkModel> TopAttack(bool debug = false) {
        auto m = Match(debug);
        m->world.clock.homeAttackDir = AttackDir::Top;
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        for (int i = 0; i < 5; ++i) m->world.skaters.home[i].pos = {80.0f + 20.0f * static_cast<float>(i), 350.0f};
        m->world.puck.pos = {m->centerX, 300.0f};
        // Without this first call the later move to y 270 might not count as an entry, and the
        // offside tests would have nothing to trigger them.
        rink::UpdateOffside(*m);  // the zone flags of the puck outside the zone
        return m;
    }
};

TEST_F(OffsideIcing, SkaterOnTheBlueLineIsNotOffside) {
    for (const auto& [y, offside] : {std::pair{276.2f, false}, std::pair{276.0f, true}}) {
        // A new match for each row, since a pending offside or stored zone flag from the first
        // would affect the second.
        auto m = TopAttack();
        m->world.skaters.home[0].pos.y = y;
        m->world.puck.pos.y = 270.0f;
        rink::UpdateOffside(*m);
        EXPECT_EQ(m->world.officiating.delayedOffside == 0, offside) << y;
    }
}

TEST_F(OffsideIcing, CarrierNeverMakesHisOwnSideOffsideOnEntry) {
    auto m = TopAttack();
    // At 270 he is over the line himself and would be offside as a mere teammate. The other four
    // stay at 350, so his position alone is under test.
    m->world.skaters.home[1].pos = {m->centerX, 270};
    Carry(*m, true, 1);
    rink::UpdateOffside(*m);
    EXPECT_EQ(m->world.officiating.delayedOffside, -1);
}

TEST_F(OffsideIcing, DelayedOffsideCalledWhenTheOffendersTakeThePuck) {
    auto m = TopAttack(true);
    m->world.skaters.home[0].pos.y = 200.0f;
    m->world.puck.pos.y = 270.0f;
    rink::UpdateOffside(*m);
    ASSERT_EQ(m->world.officiating.delayedOffside, 0);
    // The puck goes to skater 2, not to skater 0 who caused the pending call: possession by a
    // teammate is enough to bring the whistle.
    m->world.skaters.home[2].pos = {m->centerX, 260};
    Carry(*m, true, 2);
    rink::UpdateOffside(*m);
    EXPECT_EQ(m->world.officiating.homeOffsides, 1);
    EXPECT_EQ(m->world.officiating.delayedOffside, -1);
    EXPECT_GT(m->world.clock.faceoffTimer, 0.0f);
    // The puck must already stand at the height of the faceoff dot when the call returns, so the
    // stoppage also places it.
    const FaceoffDot dot = FaceoffDotFor(*m, Stoppage::Offside, m->centerX, m->blueLineY[0], AttackDir::Top);
    EXPECT_FLOAT_EQ(m->world.puck.pos.y, dot.pos.y);
}

TEST_F(OffsideIcing, TagUpCancelsTheDelayedOffside) {
    auto m = TopAttack();
    m->world.skaters.home[0].pos.y = 200.0f;
    m->world.puck.pos.y = 270.0f;
    rink::UpdateOffside(*m);
    ASSERT_EQ(m->world.officiating.delayedOffside, 0);
    // The puck stays at 270 inside the zone, so the skater's return past 276 is what clears the
    // call, and no offside is counted.
    m->world.skaters.home[0].pos.y = 290.0f;  // back over the line
    rink::UpdateOffside(*m);
    EXPECT_EQ(m->world.officiating.delayedOffside, -1);
    EXPECT_EQ(m->world.officiating.homeOffsides, 0);
}

TEST_F(OffsideIcing, NoEntryDuringTheGraceButPendingStillResolves) {
    auto m = TopAttack();
    // Skater and puck stand as in the tag-up test, where the entry raises a delayed offside; the
    // running timer is the difference that suppresses it.
    m->world.officiating.offsideGraceTimer = 1.0f;
    m->world.skaters.home[0].pos.y = 200.0f;
    m->world.puck.pos.y = 270.0f;
    rink::UpdateOffside(*m);
    EXPECT_EQ(m->world.officiating.delayedOffside, -1);
}

TEST_F(OffsideIcing, IcingFromTheRedLineAndWaivedShortHanded) {
    struct Row {
        float releaseY;
        bool shortHanded;
        bool iced;
    };
    for (const Row r : {Row{378.7f, false, true}, Row{378.0f, false, false}, Row{500.0f, true, false}}) {
        auto m = Match();
        m->world.clock.homeAttackDir = AttackDir::Top;
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        // One entry here against an empty away box leaves the home side short-handed. The release
        // at 500 would otherwise be iced.
        if (r.shortHanded) m->world.officiating.homeBox.entries.push_back(BoxedPenalty{4, 120.0f, false, false});
        m->world.puck.released = true;
        m->world.puck.releaseDir = AttackDir::Top;
        // Element 0 of releasePoint carries the y coordinate, the one the red line is measured
        // against.
        m->world.puck.releasePoint[0] = r.releaseY;
        m->world.puck.pos = {100.0f, 94.0f};
        EXPECT_EQ(rink::TestIcing(*m), r.iced) << r.releaseY;
        // TestIcing does more than answer: a true result has also started the faceoff timer.
        EXPECT_EQ(m->world.clock.faceoffTimer > 0.0f, r.iced);
    }
}

TEST_F(OffsideIcing, TwoLinePassWhistledOnlyWhenTheRuleIsOff) {
    for (const bool allowed : {true, false}) {
        auto m = Match(true);
        m->world.clock.rules.twoLinePass = allowed;
        m->world.clock.homeAttackDir = AttackDir::Top;
        m->world.puck.passOrigin = {200.0f, 500.0f};  // beyond the bottom blue line
        // From 500 to 350 the pass crosses the blue line at 480 and the red line near 378. Ending
        // at 400 it crosses just the first, so it stands under either setting.
        EXPECT_EQ(rink::TestTwoLinePass(*m, true, {200.0f, 350.0f}), !allowed);
        EXPECT_FALSE(rink::TestTwoLinePass(*m, true, {200.0f, 400.0f}));
    }
}

TEST(IcingCall, OnlyAPuckWideOfTheNetPastTheGoalLineFromItsOwnHalf) {
    const RinkGeometry rink;
    struct Case {
        AttackDir dir;
        float releaseY;
        glm::vec2 pos;
        bool iced;
    };
    const Case cases[] = {
        {AttackDir::Top, 500.0f, {100.0f, 94.0f}, true},
        {AttackDir::Top, 500.0f, {258.0f, 94.0f}, false},   // between the posts: on net
        {AttackDir::Top, 500.0f, {100.0f, 96.0f}, false},   // short of the goal line
        {AttackDir::Bottom, 300.0f, {400.0f, 664.0f}, true},
        {AttackDir::Bottom, 400.0f, {400.0f, 664.0f}, false},  // released past the red line
    };
    for (const Case& c : cases) {
        rink::PuckState puck;
        rink::MatchClock clock;
        puck.released = true;
        puck.releaseDir = c.dir;
        puck.releasePoint[0] = c.releaseY;
        puck.pos = c.pos;
        EXPECT_EQ(rink::IcingCalled(puck, clock, rink::Officiating{}, rink), c.iced) << c.pos.x << " " << c.pos.y;
        // Clearing released must turn the same geometry into no icing, including the rows that
        // were called a moment before.
        puck.released = false;
        EXPECT_FALSE(rink::IcingCalled(puck, clock, rink::Officiating{}, rink));
    }
}

}  // namespace
