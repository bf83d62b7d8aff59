// The skater tick: who people drive, slot claims and the small queries.
#include <gtest/gtest.h>

#include "match/playFixture.h"
#include "match/rinkModelSlots.h"
#include "match/skaterUpdate.h"

namespace {

class SkaterUpdate : public playfixture::PlayTest {};

// Both searches report an empty side as -1, and the tick has to cope with that answer without
// storing it as the driven index.
TEST_F(SkaterUpdate, NearestSkaterIsMinusOneWhenNobodyIsInPlay) {
    auto m = Match();
    // All five home indexes go into the box, so no candidate is left however close a skater stands
    // to the puck.
    for (int i = 0; i < 5; ++i) m->world.officiating.homeBox.entries.push_back(BoxedPenalty{i, 120.0f, false, false});
    EXPECT_EQ(rink::NearestSkaterTo(*m, true, m->world.puck.pos), -1);
    // Nobody is claimed here, so the -1 from the second search comes from the box alone.
    const bool claimed[5] = {};
    EXPECT_EQ(rink::NearestUnclaimedSkaterTo(*m, true, m->world.puck.pos, claimed), -1);
    m->control.controlledIndex = 2;
    m->control.homeCpu = false;
    m->control.manualSwitch = 0;
    rink::UpdateSkaters(*m, 0.02f);
    EXPECT_EQ(m->control.controlledIndex, 2);  // kept, never moved onto a boxed skater elsewhere
}

TEST_F(SkaterUpdate, EqualDistancesKeepTheFirst) {
    auto m = Match();
    // Skaters 1 and 3 both stand exactly 10 units from the puck. The lower index wins, so a search
    // that replaced its best on an equal distance would return 3. The other three must start
    // farther away than 10.
    m->world.skaters.home[1].pos = m->world.puck.pos + glm::vec2(10, 0);
    m->world.skaters.home[3].pos = m->world.puck.pos + glm::vec2(-10, 0);
    EXPECT_EQ(rink::NearestSkaterTo(*m, true, m->world.puck.pos), 1);
}

TEST_F(SkaterUpdate, ControlLockMakesTheSkaterCoast) {
    auto m = Match();
    m->control.homeCpu = false;
    m->control.manualSwitch = 1;
    m->control.controlledIndex = 1;
    // The stick stays held to the right through both ticks, so the lock is the only thing that
    // differs between them.
    m->control.singleHuman.right = true;
    // The lock is a countdown in seconds: one tick of 0.02 takes it from 0.5 to 0.48, and while it
    // runs the held direction adds no speed.
    m->world.skaters.home[1].controlLock = 0.5f;
    rink::UpdateSkaters(*m, 0.02f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].component.vel.x, 0.0f);
    EXPECT_NEAR(m->world.skaters.home[1].controlLock, 0.48f, 1e-6f);
    m->world.skaters.home[1].controlLock = 0.0f;
    rink::UpdateSkaters(*m, 0.02f);
    EXPECT_GT(m->world.skaters.home[1].component.vel.x, 0.0f);
}

// Runs the same half second twice from a fresh match, with only controlledIndex changed, and
// expects the same home positions. With homeCpu set, the index must not take a skater away from
// the computer.
TEST_F(SkaterUpdate, WithTheComputerAtHomeTheDrivenIndexMovesNobody) {
    glm::vec2 where[2][5];
    for (int driven = 0; driven < 2; ++driven) {
        auto m = Match();
        m->control.homeCpu = true;
        m->control.awayCpu = true;
        m->control.controlledIndex = driven == 0 ? 1 : 4;
        // A starting speed puts all five in motion, so a skater treated differently would end up
        // somewhere else instead of standing still in both runs.
        for (int i = 0; i < 5; ++i) m->world.skaters.home[i].component.vel = {0.0f, 120.0f};
        for (int t = 0; t < 30; ++t) rink::UpdateSkaters(*m, 1.0f / 60.0f);
        for (int i = 0; i < 5; ++i) where[driven][i] = m->world.skaters.home[i].pos;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(where[0][i].x, where[1][i].x) << "home skater " << i;
        EXPECT_FLOAT_EQ(where[0][i].y, where[1][i].y) << "home skater " << i;
    }
}

TEST_F(SkaterUpdate, FollowRowsClaimNothingAndMayShareASkater) {
    auto m = Match();
    m->control.usesSlots = true;
    // Both rows have position -1, which follows the play instead of holding one fixed skater, and
    // both read device 0.
    m->control.slots = {PlayerSlot{0, true, -1, 1, -1}, PlayerSlot{0, true, -1, 1, -1}};
    // The rows were replaced by hand, so their per-row states must be brought in line before the
    // tick reads and writes slotStates by row number.
    rink::SyncSlotStates(m->control);
    // At distance zero skater 2 is the nearest for both rows. If the first row claimed him, the
    // second would be sent to somebody else.
    m->world.skaters.home[2].pos = m->world.puck.pos;
    rink::UpdateSkaters(*m, 0.02f);
    EXPECT_EQ(m->control.slotStates[0].skater, 2);
    EXPECT_EQ(m->control.slotStates[1].skater, 2);
    EXPECT_TRUE(m->control.humanDriven[0][2]);
}

TEST_F(SkaterUpdate, RowOnAMissingDeviceDrivesNothing) {
    auto m = Match();
    m->control.usesSlots = true;
    // The row is active and fixed on skater 2, so only the absent device 5 can keep humanDriven
    // false for him.
    m->control.slots = {PlayerSlot{5, true, 2, 1, -1}};
    rink::SyncSlotStates(m->control);
    rink::UpdateSkaters(*m, 0.02f);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(m->control.humanDriven[0][i]);
}

// Skaters 3 and 4 get role 3 wherever they stand, while the forwards' roles depend on where they
// are relative to the net and the carrier. The index -1 is accepted too and gets role 1.
TEST_F(SkaterUpdate, DefencemanAtThePointHasRoleThreeAndNetFrontTwo) {
    auto m = Match();
    m->world.clock.homeAttackDir = AttackDir::Top;
    m->world.skaters.home[0].pos = {m->centerX, 120};  // in front of the attacked net
    m->world.skaters.home[2].pos = {400, 200};
    m->world.skaters.home[1].pos = {120, 200};
    m->world.skaters.home[1].pos.x = 130;
    // Skater 1 carries from (130, 200), so skater 2 at (400, 200) is across the ice from him and
    // gets role 1, while skater 0 close to the net gets 2.
    Carry(*m, true, 1);
    EXPECT_EQ(rink::AssignOffenseRole(*m, true, 3), 3);
    EXPECT_EQ(rink::AssignOffenseRole(*m, true, 4), 3);
    EXPECT_EQ(rink::AssignOffenseRole(*m, true, 0), 2);
    EXPECT_EQ(rink::AssignOffenseRole(*m, true, 2), 1);  // on the far side of the carrier
    EXPECT_EQ(rink::AssignOffenseRole(*m, true, -1), 1);
}

}  // namespace

namespace {

TEST_F(SkaterUpdate, AnAutomaticSeatKeepsItsSkaterUntilAnotherIsClearlyNearer) {
    auto m = Match();
    const glm::vec2 puck = m->world.puck.pos;
    // Everyone is first moved 200 to 280 units away, which leaves only skaters 1 and 3, placed
    // next, in contention.
    for (int i = 0; i < 5; ++i) m->world.skaters.home[i].pos = puck + glm::vec2(0.0f, 200.0f + 20.0f * i);
    const bool none[5] = {};
    // A loose puck between two skaters, rocking a little from one to the
    // other: the seat's skater stays, where the nearest trades every frame.
    m->world.skaters.home[1].pos = puck + glm::vec2(-20.0f, 0.0f);
    m->world.skaters.home[3].pos = puck + glm::vec2(20.0f, 0.0f);
    int seat = 1, nearestChanges = 0, seatChanges = 0, nearestBefore = -1;
    for (int frame = 0; frame < 60; ++frame) {
        // With the puck at +3, skater 3 is 17 away and skater 1 is 23; at -3 the distances swap.
        // The lead of 6 changes the plain nearest every frame but stays below the switching
        // margin.
        m->world.puck.pos = puck + glm::vec2(frame % 2 == 0 ? 3.0f : -3.0f, 0.0f);
        const int nearest = rink::NearestUnclaimedSkaterTo(*m, true, m->world.puck.pos, none);
        // The first frame has no earlier answer to compare with, so 60 frames can count at most 59
        // changes.
        nearestChanges += nearestBefore >= 0 && nearest != nearestBefore ? 1 : 0;
        nearestBefore = nearest;
        // The returned skater is passed back as the current one on the next frame; that is how the
        // seat remembers whom it holds.
        const int next = rink::AutoSwitchSkater(*m, true, seat, none);
        seatChanges += next != seat ? 1 : 0;
        seat = next;
    }
    EXPECT_GT(nearestChanges, 50);
    EXPECT_EQ(seatChanges, 0);
    EXPECT_EQ(seat, 1);

    m->world.puck.pos = puck;
    struct Case {
        const char* what;
        float currentAway;  // skater 1's distance; skater 3 stands 8 away
        int current;
        bool claimCurrent, boxCurrent;
        int expected;
    };
    // In the first case skater 3 is 12 units nearer (20 against 8) and the seat still stays, so
    // lowering kAutoSwitchMargin below 12 would break it. The second distance is built from the
    // constant and follows it. The last three show that the margin protects only a current skater
    // who exists, is unclaimed and is on the ice.
    const Case cases[] = {
        {"a little nearer: stays", 20.0f, 1, false, false, 1},
        {"clearly nearer: goes", 8.0f + rink::kAutoSwitchMargin + 2.0f, 1, false, false, 3},
        {"nobody yet: the nearest", 20.0f, -1, false, false, 3},
        {"his skater claimed by a fixed seat: the nearest", 20.0f, 1, true, false, 3},
        {"his skater in the box: the nearest", 20.0f, 1, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One match serves all the cases, so a penalty left from an earlier case would keep skater
        // 1 out of the later ones.
        m->world.officiating.homeBox.entries.clear();
        if (c.boxCurrent) m->world.officiating.homeBox.entries.push_back(BoxedPenalty{1, 120.0f, false, false});
        m->world.skaters.home[1].pos = puck + glm::vec2(-c.currentAway, 0.0f);
        m->world.skaters.home[3].pos = puck + glm::vec2(8.0f, 0.0f);
        bool claimed[5] = {};
        claimed[1] = c.claimCurrent;
        EXPECT_EQ(rink::AutoSwitchSkater(*m, true, c.current, claimed), c.expected);
    }
}

}  // namespace
