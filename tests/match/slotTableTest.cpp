// The slot table of human players: positions that wait for a whistle, pads
// pulled out and plugged back, the table handed back to a season, the bench
// the panels show, and which rink a home club gets.
#include <gtest/gtest.h>

#include "matchFixture.h"
#include "league/defaultTeams.h"
#include "match/slotTable.h"

namespace {

// Puts the rows into the exhibition config before the match is built, so the rows, their states
// and the CPU flags come from the normal setup path.
class SlotTable : public matchfixture::MatchTest {
protected:
    std::unique_ptr<RinkModel> WithSlots(std::vector<PlayerSlot> rows) {
        ExhibitionConfig c = Config();
        c.slots = std::move(rows);
        return Build(std::move(c));
    }
    // An active row for a local device. Position 0 to 4 fixes one skater, and -1 leaves the row
    // free to follow the play.
    static PlayerSlot Local(int device, bool home, int position) { return PlayerSlot{device, home, position, 1, -1}; }
};

TEST(RinkTypeForHome, NationalPrefixesNeedANameAndEuropeanLeaguesPlayInternational) {
    EXPECT_EQ(RinkTypeForHome("intl_swe"), RinkType::International);
    EXPECT_EQ(RinkTypeForHome("intlw_fin"), RinkType::International);
    EXPECT_EQ(RinkTypeForHome("intl_"), RinkType::NorthAmerican);  // nothing after the prefix, unknown club
    EXPECT_EQ(RinkTypeForHome("carolina"), RinkType::NorthAmerican);
    EXPECT_EQ(RinkTypeForHome("no_such_club"), RinkType::NorthAmerican);
    EXPECT_EQ(RinkTypeForHome(""), RinkType::NorthAmerican);
    std::string euro;
    // Takes the first EURO club whose id does not begin with "intl", so the answer must come from
    // the league and not from the prefix rule.
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "EURO" && t.TeamID.rfind("intl", 0) != 0) {
            euro = t.TeamID;
            break;
        }
    // Without such a club the check below would run on an empty id, which is NorthAmerican.
    ASSERT_FALSE(euro.empty());
    EXPECT_EQ(RinkTypeForHome(euro), RinkType::International);
}

// A position asked for during play is kept as pending and settled at the whistle. Row 0 asks for
// the free position 0 and gets it along with its skater; row 2 asks for 2, which row 1 holds, and
// stays on -1.
TEST_F(SlotTable, PendingLocksApplyAtTheWhistleUnlessThePositionWasTaken) {
    auto m = WithSlots({Local(0, true, -1), Local(1, true, 2), Local(2, true, -1)});
    m->control.slotStates[0].pendingPosition = 0;  // free: applied
    m->control.slotStates[0].hasPending = true;
    m->control.slotStates[2].pendingPosition = 2;  // row 1 holds it: dropped
    m->control.slotStates[2].hasPending = true;
    EXPECT_TRUE(rink::HasPendingLocks(m->control));
    // The panel already shows the pending choice, although slots[0].position is still -1.
    EXPECT_EQ(rink::PsetShownLock(m->control, 0), 0);
    rink::ApplyPendingLocks(m->control);
    // The refused request is cleared as well, so it does not come back at a later whistle.
    EXPECT_FALSE(rink::HasPendingLocks(m->control));
    EXPECT_EQ(m->control.slots[0].position, 0);
    EXPECT_EQ(m->control.slotStates[0].skater, 0);
    EXPECT_EQ(m->control.slots[2].position, -1);
    EXPECT_EQ(m->control.slotStates[2].skater, 1);
}

// Only positions 0 to 4 name a skater to start on. Here -1, -2 and 5 all start on index 1, while 4
// starts on itself.
TEST_F(SlotTable, RowsOnAnyManAndGoalieStartOnTheCentre) {
    auto m = WithSlots({Local(0, true, -1), Local(1, true, -2), Local(2, true, 5), Local(3, true, 4)});
    for (int r = 0; r < 4; ++r) rink::SeedSlotSkater(m->control, r);
    EXPECT_EQ(m->control.slotStates[0].skater, 1);
    EXPECT_EQ(m->control.slotStates[1].skater, 1);
    EXPECT_EQ(m->control.slotStates[2].skater, 1);
    EXPECT_EQ(m->control.slotStates[3].skater, 4);
}

TEST_F(SlotTable, APulledPadParksItsRowAndPluggingItBackRestoresIt) {
    auto m = WithSlots({Local(0, true, -1), Local(1, false, 3)});
    ASSERT_FALSE(m->control.awayCpu);
    // The argument is the number of devices present, so a count of 1 keeps device 0 and parks the
    // row on device 1. The CPU flags are worked out again, and the away side, now without a human,
    // goes to the computer.
    rink::ReconcileSlotDevices(m->control, 1);  // the pad is gone
    ASSERT_EQ(m->control.slots.size(), 1u);
    ASSERT_EQ(m->control.parkedSlots.size(), 1u);
    EXPECT_TRUE(m->control.awayCpu);
    EXPECT_FALSE(m->control.homeCpu);
    rink::ReconcileSlotDevices(m->control, 2);  // back
    ASSERT_EQ(m->control.slots.size(), 2u);
    EXPECT_TRUE(m->control.parkedSlots.empty());
    // The row returns unchanged at the end of the table, and its state is seeded again with skater
    // 3, the one it is fixed on.
    EXPECT_EQ(m->control.slots[1], Local(1, false, 3));
    EXPECT_EQ(m->control.slotStates[1].skater, 3);
    EXPECT_FALSE(m->control.awayCpu);
}

TEST_F(SlotTable, ARestoredRowWaitsWhileItsPositionIsTaken) {
    auto m = WithSlots({Local(0, true, -1), Local(1, true, 3)});
    rink::ReconcileSlotDevices(m->control, 1);
    m->control.slots[0].position = 3;  // meanwhile the keyboard took left defence
    // Two rows may not hold the same position. The parked row is neither restored nor altered and
    // stays parked for a later call.
    rink::ReconcileSlotDevices(m->control, 2);
    EXPECT_EQ(m->control.slots.size(), 1u);
    EXPECT_EQ(m->control.parkedSlots.size(), 1u);
}

TEST_F(SlotTable, PullingEveryDeviceMakesBothSidesCpu) {
    auto m = WithSlots({Local(0, true, -1), Local(1, false, -1)});
    rink::ReconcileSlotDevices(m->control, 0);
    EXPECT_TRUE(m->control.slots.empty());
    EXPECT_TRUE(m->control.homeCpu);
    EXPECT_TRUE(m->control.awayCpu);
    // With no rows left the match also stops using the slot table, which is more than giving both
    // benches to the computer.
    EXPECT_FALSE(m->control.usesSlots);
}

TEST_F(SlotTable, AnyHotPlugOrderKeepsAtMostTwelveRowsAndSixABench) {
    std::vector<PlayerSlot> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(Local(i < 4 ? i : -1, true, -1));
    auto m = WithSlots(rows);
    // The last two rows are built without a device and get numbers 4 and 5 only now, so the counts
    // below can park and restore each of the six separately.
    m->control.slots[4].device = 4;
    m->control.slots[5].device = 5;
    // A pattern of counts that parks and restores rows over and over.
    const int counts[] = {3, 8, 1, 6, 0, 8, 2, 7, 5, 8, 1, 8};
    // The 60 calls include 0, which parks every row, and 8, which has a device for each. A row
    // that was duplicated or left in both lists would push the totals past their limits.
    for (int round = 0; round < 5; ++round) {
        for (int c : counts) {
            rink::ReconcileSlotDevices(m->control, c);
            ASSERT_LE(m->control.slots.size(), kMaxPlayerSlots);
            int home = 0;
            for (const PlayerSlot& s : m->control.slots) home += s.active != 0 && s.home ? 1 : 0;
            ASSERT_LE(home, kMaxSlotsPerSide);
            // States are looked up by row number, so there must be at least one for each row after
            // every call.
            ASSERT_GE(m->control.slotStates.size(), m->control.slots.size());
        }
    }
    // All six rows must be back at the end. None can be refused for a taken position, because they
    // are all on -1.
    rink::ReconcileSlotDevices(m->control, 8);
    EXPECT_EQ(m->control.slots.size(), 6u);
}

TEST_F(SlotTable, AFullTableReusesFreeRowsAndNeverGrowsAThirteenth) {
    std::vector<PlayerSlot> rows;
    // Inactive rows still take up places in the table, so these eleven and the one active row fill
    // all twelve.
    for (int i = 0; i < 11; ++i) rows.push_back(PlayerSlot{-1, i % 2 == 0, -1, 0, -1});  // free rows
    rows.push_back(Local(1, true, -1));
    auto m = WithSlots(rows);
    ASSERT_EQ(m->control.slots.size(), 12u);
    rink::ReconcileSlotDevices(m->control, 1);
    ASSERT_EQ(m->control.parkedSlots.size(), 1u);
    // Only the row on the missing device leaves. Free rows have device -1 and are not parked.
    EXPECT_EQ(m->control.slots.size(), 11u);
    m->control.slots.push_back(PlayerSlot{-1, true, -1, 0, -1});  // the table fills up with a free row again
    // The table is full again, so the returning row cannot be appended. It overwrites row 0, the
    // first inactive one, and the size stays at 12.
    rink::ReconcileSlotDevices(m->control, 2);
    EXPECT_EQ(m->control.slots.size(), 12u);
    EXPECT_TRUE(m->control.parkedSlots.empty());
    EXPECT_EQ(m->control.slots[0].active, 1);  // written over the first free row
    EXPECT_EQ(m->control.slots[0].device, 1);
}

TEST_F(SlotTable, SeasonHandBackAddsParkedRowsThatStillFit) {
    auto m = WithSlots({Local(0, true, -1), Local(1, true, 2), Local(2, false, -1)});
    rink::ReconcileSlotDevices(m->control, 1);  // pads 1 and 2 parked
    ASSERT_EQ(m->control.parkedSlots.size(), 2u);
    // The season gets the active rows plus the parked ones, so a pad that happens to be unplugged
    // at the end does not lose its seat. Reading the list leaves the parked rows in place, as the
    // second call below needs them again.
    std::vector<PlayerSlot> back = rink::SlotsForSeason(m->control);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], Local(0, true, -1));
    m->control.slots[0].position = 2;  // now the keyboard holds the parked row's position
    back = rink::SlotsForSeason(m->control);
    // The parked row for home position 2 now clashes with row 0 and is left out. The away row on
    // -1 still fits, which makes two.
    EXPECT_EQ(back.size(), 2u);
}

// Home is the default: humans on both sides or on neither give the home bench, and only humans on
// the away side alone move it.
TEST_F(SlotTable, HumanBenchIsHomeUnlessHumansPlayTheAwaySideAlone) {
    EXPECT_TRUE(rink::HumanBenchIsHome((*(WithSlots({Local(0, true, -1)}))).control));
    EXPECT_FALSE(rink::HumanBenchIsHome((*(WithSlots({Local(0, false, -1)}))).control));
    EXPECT_TRUE(rink::HumanBenchIsHome((*(WithSlots({Local(0, true, -1), Local(1, false, -1)}))).control));
    // With no rows the CPU flags decide instead.
    auto m = WithSlots({});
    m->control.homeCpu = true;
    m->control.awayCpu = false;
    EXPECT_FALSE(rink::HumanBenchIsHome(m->control));
    m->control.homeCpu = true;
    m->control.awayCpu = true;
    EXPECT_TRUE(rink::HumanBenchIsHome(m->control));
}

}  // namespace
