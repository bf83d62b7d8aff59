// Seating humans when a match is built: configured slots, damaged slot
// lists, the LAN host's seat plan and the offline fallback.
#include <gtest/gtest.h>

#include "matchFixture.h"
#include "net/netSocket.h"

namespace {

using matchfixture::MatchTest;

// The fields are device, side, position, active and seat. Active is 1 for a person at this
// machine, 2 for a remote one and 0 for a free row; a local row has no seat, hence the -1.
PlayerSlot Local(int device, bool home, int position = -1) { return PlayerSlot{device, home, position, 1, -1}; }

// Both controls say CPU, but once a slot is active the rows decide instead: away has two people
// and is not run by the computer. The states match the rows by index, the inactive one included,
// so there are three. Position 3 starts on skater 3.
TEST_F(MatchTest, ActiveSlotsSeatHumansAndDecideWhoIsComputerRun) {
    ExhibitionConfig cfg = Config();
    cfg.homeControl = "CPU";
    cfg.awayControl = "CPU";
    cfg.slots = {Local(1, false, 3), PlayerSlot{2, true, 0, 0, -1}, Local(0, false, 5)};
    const auto m = Build(cfg);
    EXPECT_TRUE(m->control.usesSlots);
    EXPECT_EQ(m->control.slots, cfg.slots);
    EXPECT_TRUE(m->control.homeCpu);  // its only slot is inactive
    EXPECT_FALSE(m->control.awayCpu);
    ASSERT_EQ(m->control.slotStates.size(), 3u);
    EXPECT_EQ(m->control.slotStates[0].skater, 3);
    EXPECT_EQ(m->control.slotStates[2].skater, 1);  // the goalie lock starts on the centre
}

// Without an active row the list is dropped and the two control settings decide, so home is played
// from the keyboard although its row is inactive. One slot state still exists.
TEST_F(MatchTest, InactiveSlotsLeaveTheControlsInCharge) {
    ExhibitionConfig cfg = Config();
    cfg.homeControl = "Keyboard";
    cfg.awayControl = "CPU";
    cfg.slots = {PlayerSlot{0, true, -1, 0, -1}, PlayerSlot{1, false, -1, 0, -1}};
    const auto m = Build(cfg);
    EXPECT_FALSE(m->control.usesSlots);
    EXPECT_TRUE(m->control.slots.empty());
    EXPECT_FALSE(m->control.homeCpu);
    EXPECT_TRUE(m->control.awayCpu);
    EXPECT_EQ(m->control.slotStates.size(), 1u);
}

// The flag is the inverse of the setting and is fixed when the match is built, so the setting has
// to be changed before the second Build.
TEST_F(MatchTest, ManualSwitchFollowsTheAutoSwitchSetting) {
    EXPECT_EQ(Build(Config())->control.manualSwitch, 1);
    GameSettings().autoSwitch = true;
    EXPECT_EQ(Build(Config())->control.manualSwitch, 0);
}

TEST_F(MatchTest, ALongSlotListKeepsItsFirstTwelveRows) {
    ExhibitionConfig cfg = Config();
    for (int i = 0; i < 15; ++i) cfg.slots.push_back(PlayerSlot{-1, i % 2 == 0, -1, 0, -1});
    // This is the only active home row. Once it is cut off, home has nobody left and must be run
    // by the computer, which is checked below.
    cfg.slots[13] = Local(0, true, 2);  // beyond the twelfth row: dropped
    cfg.slots[2] = Local(3, false, 4);
    const auto m = Build(cfg);
    EXPECT_EQ(m->control.slots.size(), 12u);
    EXPECT_EQ(m->control.slotStates.size(), 12u);
    EXPECT_EQ(m->control.slots[2], Local(3, false, 4));
    EXPECT_EQ(m->control.slotStates[2].skater, 4);
    EXPECT_TRUE(m->control.homeCpu);
    EXPECT_EQ(Logged("15 player slots configured; keeping the first 12"), 1);
}

TEST_F(MatchTest, ASlotWithAFieldOutOfRangeIsLeftFree) {
    struct Case {
        const char* what;
        PlayerSlot slot;
    };
    // Each row spoils one field and keeps the others valid. A local row needs a device from 0 to
    // 7, and a remote row needs a seat from 0 to 11.
    const Case cases[] = {
        {"device 8", PlayerSlot{8, true, -1, 1, -1}},       {"device -1 for a local", PlayerSlot{-1, true, -1, 1, -1}},
        {"position 6", PlayerSlot{0, true, 6, 1, -1}},      {"position -3", PlayerSlot{0, true, -3, 1, -1}},
        {"active 3", PlayerSlot{0, true, -1, 3, -1}},       {"active -1", PlayerSlot{0, true, -1, -1, -1}},
        {"remote seat 12", PlayerSlot{-1, false, -1, 2, 12}}, {"remote seat -1", PlayerSlot{-1, false, -1, 2, -1}},
        {"local seat 40", PlayerSlot{0, true, -1, 1, 40}},
    };
    for (const Case& c : cases) {
        ExhibitionConfig cfg = Config();
        cfg.slots = {c.slot, Local(1, true, 0)};
        const auto m = Build(cfg);
        // The bad row is freed but not removed, so the rows after it keep their indexes and the
        // good one stays active.
        ASSERT_EQ(m->control.slots.size(), 2u) << c.what;
        EXPECT_EQ(m->control.slots[0].active, 0) << c.what;
        EXPECT_EQ(m->control.slots[1].active, 1) << c.what;
        EXPECT_EQ(Logged("is out of range; left free"), 1) << c.what;
    }
    ExhibitionConfig ok = Config();
    // These are the outermost values that still pass: position 5 and seat 11 for a remote row,
    // device 7 and position -2 for a local one.
    ok.slots = {PlayerSlot{-1, false, 5, 2, 11}, Local(7, true, -2)};
    const auto m = Build(ok);
    EXPECT_EQ(m->control.slots[0].active, 2);
    EXPECT_EQ(m->control.slots[1].active, 1);
    EXPECT_EQ(Logged("out of range"), 0);
}

TEST_F(MatchTest, SeatPlanOfTheJoiners) {
    // Joiners alternate between the sides, beginning with away. Even seats give away six places
    // and odd seats give home five, which leaves the sixth home place for the host.
    const SeatPlan plans[] = {{false, -1}, {true, 0},  {false, 0}, {true, 1},  {false, 1}, {true, 2},
                              {false, 2},  {true, 3},  {false, 3}, {true, 4},  {false, 4}};
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(NetPlanSeat(k).home, plans[k].home) << k;
        EXPECT_EQ(NetPlanSeat(k).position, plans[k].position) << k;
    }
}

TEST_F(MatchTest, LanHostWithoutSlotsPlansTwelveSeatsAndFallsBackOffline) {
    ExhibitionConfig cfg = Config();
    cfg.homeControl = "Keyboard";
    cfg.awayControl = "Keyboard";
    cfg.netRole = NetRole::Host;
    cfg.port = 28001;
    // The socket must stay open until Build has run, as it is what makes the network start fail
    // and sends the match offline.
    norvik::NetSocket occupant;  // the port is taken, so the host cannot listen
    ASSERT_TRUE(occupant.Open(cfg.port));
    const auto m = Build(cfg);
    ASSERT_EQ(m->control.slots.size(), 12u);
    EXPECT_EQ(m->control.slots[0], Local(0, true, -1));
    int home = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        if (m->control.slots[i].home) ++home;
        if (i == 0) continue;
        // Row 0 is the host's own, so row i belongs to joiner seat i - 1. Row 3, for example, is
        // seat 2, which plans the away side at position 0.
        const SeatPlan plan = NetPlanSeat(static_cast<int>(i) - 1);
        EXPECT_EQ(m->control.slots[i].home, plan.home) << i;
        EXPECT_EQ(m->control.slots[i].position, plan.position) << i;
        // Networking did not start: the remote seats are freed.
        EXPECT_EQ(m->control.slots[i].active, 0) << i;
        // Freeing a seat clears its active state, device and seat number, while the side and
        // position from the plan stay in the row.
        EXPECT_EQ(m->control.slots[i].device, -1) << i;
        EXPECT_EQ(m->control.slots[i].seat, -1) << i;
    }
    // The host and the five joiners in odd seats make six on the home bench.
    EXPECT_EQ(home, 6);
    EXPECT_TRUE(m->control.usesSlots);
    EXPECT_EQ(m->control.slotStates.size(), 12u);
    EXPECT_EQ(m->lan.netRole, NetRole::Offline);
    EXPECT_EQ(m->lan.netPort, 28001);
    EXPECT_EQ(m->lan.hostAddress, "127.0.0.1");
    EXPECT_EQ(Logged("LAN start failed - continuing offline"), 1);
    EXPECT_EQ(Logged("did not land"), 0);
    EXPECT_EQ(Logged("could not create the host's seat"), 0);
}

TEST_F(MatchTest, LanHostSeatRefusedWhenTheKeyboardIsTaken) {
    ExhibitionConfig cfg = Config();
    cfg.netRole = NetRole::Host;
    // The one local player holds device 0, which the host's seat would need, and that is why the
    // host is refused while this row stays unchanged.
    cfg.slots = {Local(0, false, 2)};
    const auto m = Build(cfg);
    EXPECT_EQ(Logged("NetStart: could not create the host's seat"), 1);
    EXPECT_EQ(m->control.slots[0], Local(0, false, 2));
    // Seat 6 plans the away position 2, which the local slot locks.
    EXPECT_EQ(Logged("NetStart: joiner seat 6 did not land at its planned index"), 1);
    EXPECT_EQ(Logged("did not land"), 1);
    // The local row and ten of the eleven joiners make eleven rows.
    EXPECT_EQ(m->control.slots.size(), 11u);
}

TEST_F(MatchTest, LanSeatsThatMeetTheLimitsAreLoggedAndSkipped) {
    ExhibitionConfig cfg = Config();
    cfg.netRole = NetRole::Host;
    cfg.host = "192.168.1.9";
    cfg.port = 28002;
    norvik::NetSocket occupant;
    ASSERT_TRUE(occupant.Open(cfg.port));
    // Six local humans on the home bench, then six free rows: twelve rows.
    for (int d = 1; d <= 6; ++d) cfg.slots.push_back(Local(d, true, -1));
    // The free rows are marked as home, so the checks on the last six rows can tell that the away
    // joiners took them over.
    for (int i = 0; i < 6; ++i) cfg.slots.push_back(PlayerSlot{-1, true, -1, 0, -1});
    const auto m = Build(cfg);
    EXPECT_EQ(Logged("NetStart: could not create the host's seat"), 1);
    // The five home seats meet the six-a-side limit; the six away seats take
    // the six free rows.
    for (int k : {1, 3, 5, 7, 9}) EXPECT_EQ(Logged("joiner seat " + std::to_string(k) + " did not land"), 1) << k;
    EXPECT_EQ(Logged("did not land"), 5);
    EXPECT_EQ(m->control.slots.size(), 12u);
    // The address from the config is kept even though the match goes on offline.
    EXPECT_EQ(m->lan.hostAddress, "192.168.1.9");
    EXPECT_EQ(Logged("LAN start failed - continuing offline"), 1);
    for (std::size_t i = 6; i < 12; ++i) {
        EXPECT_FALSE(m->control.slots[i].home) << i;
        // The away seats did land in these rows, but the failed network start freed them again and
        // left only the side behind.
        EXPECT_EQ(m->control.slots[i].active, 0) << i;
    }
}

TEST_F(MatchTest, FullSlotListLeavesNoRoomForJoiners) {
    ExhibitionConfig cfg = Config();
    cfg.netRole = NetRole::Host;
    // The local and remote rows fill all twelve places and none is free, so neither the host nor
    // any of the eleven joiners can be seated. The list must not grow to make room.
    for (int d = 1; d <= 6; ++d) cfg.slots.push_back(Local(d, d % 2 == 0, -1));
    for (int i = 0; i < 6; ++i) cfg.slots.push_back(PlayerSlot{-1, false, -1, 2, i});
    const auto m = Build(cfg);
    EXPECT_EQ(Logged("could not create the host's seat"), 1);
    EXPECT_EQ(Logged("did not land"), 11);
    EXPECT_EQ(m->control.slots.size(), 12u);
}

// An offline match plans no seats and does not try to open the network, so there is no failure to
// log.
TEST_F(MatchTest, NoLanSeatsOffline) {
    const auto m = Build(Config());
    EXPECT_TRUE(m->control.slots.empty());
    EXPECT_EQ(Logged("LAN start failed"), 0);
}

}  // namespace
