// Save chances, goalie contacts and the timed goalie replacement.
#include <gtest/gtest.h>

#include <cmath>

#include "match/playFixture.h"
#include "match/goalieSaves.h"

using playfixture::NextPerMille;

namespace {

// Exercises saves, contacts and goalie replacement on matches built by the shared fixture. For a
// save, Shot lays out puck and goalie, NextPerMille settles the next random roll, and the save
// call compares that roll with the chance. Contacts and replacements leave their results in the
// match, so cases that must not affect each other each take a new one.
class GoalieSaves : public playfixture::PlayTest {
protected:
    // A shot straight at the top goalie released from (centerX, y).
    static void Shot(RinkModel& m, float releaseY) {
        m.world.puck.shotInFlight = true;
        m.world.puck.lastCarrierKnown = false;
        m.world.puck.crossIceShot = false;
        // The release point holds y first and x second, unlike pos. Release, goalie and puck share
        // one x, so no sideways distance enters the chance.
        m.world.puck.releasePoint[0] = releaseY;
        m.world.puck.releasePoint[1] = m.centerX;
        m.world.skaters.goalies[0].x = m.centerX;
        m.world.skaters.goalies[0].y = 95.0f;
        m.world.skaters.goalies[0].freezeTimer = 0.0f;
        m.world.puck.pos = {m.centerX, 95.0f};
    }
};

TEST_F(GoalieSaves, NoShotIsAlwaysSavedWithoutAStep) {
    auto m = Match();
    m->world.puck.shotInFlight = false;
    // The random state must stay as it was, because a roll drawn here would change the ones that
    // follow.
    const std::uint32_t before = m->world.rng;
    EXPECT_TRUE(rink::GoalieMakesSave(*m, m->world.skaters.goalies[0], 0.0f, GoalieRatings{}));
    EXPECT_EQ(m->world.rng, before);
}

TEST_F(GoalieSaves, ChanceCappedAtPointNineNineFive) {
    GoalieRatings r;
    r.Positioning = 100;
    // A roll saves when it is below the chance in thousandths, so at the cap 994 is stopped and
    // 995 goes in.
    for (const auto& [roll, saved] : {std::pair{994u, true}, std::pair{995u, false}}) {
        auto m = Match();
        Shot(*m, 95.0f + 300.0f);
        NextPerMille(*m, roll);
        EXPECT_EQ(rink::GoalieMakesSave(*m, m->world.skaters.goalies[0], 13.0f, r), saved) << roll;
    }
}

TEST_F(GoalieSaves, RecoveringGoalieLosesByReflexes) {
    // Base 0.7 + 0.15 * 0.6 + 1 * (0.18 + 0.072) + 0.1 = 1.142 -> subtract; check around the cap.
    struct Row {
        int reflexes;
        float loss;
    };
    for (const Row r : {Row{100, 0.18f}, Row{0, 0.45f}}) {
        GoalieRatings g;
        g.Positioning = 0;
        g.Angles = 0;
        g.Reflexes = r.reflexes;
        // Positioning 0, lateral 0: 0.7 + 0.18 = 0.88, plus depth 0 (released at the goalie).
        const float chance = 0.88f - r.loss;
        // Reflexes of 100 give 0.70 and of 0 give 0.43, so the rolls are 698 and 702, then 428 and
        // 432. The gap of 2 leaves room for float rounding.
        const auto perMille = static_cast<std::uint32_t>(std::lround(chance * 1000.0f));
        auto m = Match();
        Shot(*m, 95.0f);
        // Shot clears this timer, so it has to be set after each Shot, or the goalie would not
        // count as recovering.
        m->world.skaters.goalies[0].freezeTimer = 0.2f;
        NextPerMille(*m, perMille - 2);
        EXPECT_TRUE(rink::GoalieMakesSave(*m, m->world.skaters.goalies[0], 13.0f, g)) << r.reflexes;
        Shot(*m, 95.0f);
        m->world.skaters.goalies[0].freezeTimer = 0.2f;
        NextPerMille(*m, perMille + 2);
        EXPECT_FALSE(rink::GoalieMakesSave(*m, m->world.skaters.goalies[0], 13.0f, g)) << r.reflexes;
    }
}

TEST_F(GoalieSaves, OneHardContactPerTickThenCooldown) {
    auto m = Match();
    m->world.clock.rules.injuries = false;
    m->world.clock.homeAttackDir = AttackDir::Top;  // away defends the top net
    for (int i = 0; i < 2; ++i) {
        // Both skaters start 20 units from the goalie and move straight at him, so the tally of 1
        // comes from the limit and not from a miss.
        m->world.skaters.home[i].pos = {m->world.skaters.goalies[0].x, m->world.skaters.goalies[0].y + 20.0f};
        m->world.skaters.home[i].component.vel = {0, -150};
    }
    rink::CheckGoalieContacts(*m);
    EXPECT_EQ(m->playtestTally.home.goalieContacts, 1);
    EXPECT_FLOAT_EQ(m->goalies.goalieContactCooldown, 2.0f);
    // No time passes between the two calls, so the cooldown of 2 still blocks the same contact.
    rink::CheckGoalieContacts(*m);
    EXPECT_EQ(m->playtestTally.home.goalieContacts, 1);
}

TEST_F(GoalieSaves, CreaseInterferenceOnAnOpponentNeverOnOwnGoalie) {
    for (const bool ownGoalie : {false, true}) {
        auto m = Match(true);
        m->world.clock.rules.injuries = false;
        // The goalie in the top net belongs to the home side when home attacks the bottom, and
        // then the same hit is no foul.
        m->world.clock.homeAttackDir = ownGoalie ? AttackDir::Bottom : AttackDir::Top;
        m->world.skaters.home[0].pos = {m->world.skaters.goalies[0].x, m->world.skaters.goalies[0].y + 20.0f};
        m->world.skaters.home[0].component.vel = {0, -150};
        rink::CheckGoalieContacts(*m);
        EXPECT_EQ(m->world.officiating.homeFouls, ownGoalie ? 0 : 1);
    }
}

TEST_F(GoalieSaves, NoReplacementForAnEmptyOrHurtBackup) {
    auto m = Match();
    m->goalies.homeStarterIndex = 0;
    m->setup.homeRoster.goalies[1].id = -1;
    rink::BeginGoalieSubstitution(*m, true);
    EXPECT_EQ(m->goalies.goalieSubSlot, -1);
    auto h = Match();
    h->goalies.homeStarterIndex = 0;
    // The backup is still on the roster here; the entry in the injured list is what rules him out.
    h->world.officiating.homeInjured.push_back({h->setup.homeRoster.goalies[1].id, 2, -1});
    rink::BeginGoalieSubstitution(*h, true);
    EXPECT_EQ(h->goalies.goalieSubSlot, -1);
    auto ok = Match();
    ok->goalies.homeStarterIndex = 0;
    rink::BeginGoalieSubstitution(*ok, true);
    EXPECT_EQ(ok->goalies.goalieSubSlot, 1);
    EXPECT_FLOAT_EQ(ok->goalies.goalieSubTimer, 7.0f);
    // The timer is not run down first: the finishing call itself makes slot 1 the starter, and no
    // injury flash comes with it.
    rink::FinishGoalieSubstitution(*ok);
    EXPECT_EQ(ok->goalies.homeStarterIndex, 1);
    EXPECT_TRUE(ok->banners.injuryFlashes.empty());
}

}  // namespace
