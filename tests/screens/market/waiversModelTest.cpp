// The waiver wire's model: seats after the marks, the make-room picker and
// its choices, the pass-all key, the intents in row order and the texts.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/leagueClubs.h"
#include "screens/market/waiversModel.h"
#include "support/frameButtonsSupport.h"

using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

namespace {

using testsupport::Pressed;

// One farm club's name serves both as the key of its roster in clubRosters and as the club written
// in each waiver entry, so the two can't drift apart.
const std::string kFarm = testworld::ClubIn("FARM_LEAGUE_TIER_1");

// Salary is in thousands of dollars: the default 1000 shows up as $1.0M in the payroll text that
// the subtitle test checks.
FranchisePlayer Named(uint64_t key, const std::string& name, int rating = 60, int32_t salary = 1000) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating, salary);
    p.player.name = name;
    return p;
}

// The user (anaheim) counts `counted` players; three waived skaters (Ames,
// Bell, Cobb at 1,000, 2,000 and 3,000) and two scratched skaters of the
// user's who may go down (Dunn 50, Eddy 55).
Franchise World(int counted) {
    // The two scratched skaters are part of `counted`, so the loop adds counted - 2 dressed ones:
    // World(21) makes 19 + 2 = 21. The tests below see two seats left at 21, one at 22 and none at
    // 23. A value under 2 still leaves the two scratched skaters.
    Franchise f = testworld::World("anaheim");
    for (int i = 0; i < counted - 2; ++i) f.roster.mainSkaters.push_back(Named(100 + static_cast<uint64_t>(i), "Main"));
    // Eddy (55) stands before Dunn (50) on purpose: the picker must list the weakest first, so an
    // unsorted list would fail the test of its choices.
    f.roster.scratchedSkaters = {Named(31, "Eddy", 55), Named(30, "Dunn", 50)};
    FranchiseRoster& farm = f.clubRosters[kFarm];
    farm.mainSkaters = {Named(11, "Ames", 70, 1000), Named(12, "Bell", 70, 2000), Named(13, "Cobb", 70, 3000)};
    // Each entry's key matches a skater on the farm roster above. The entry itself carries no name
    // or salary, so the wire's texts depend on that match.
    f.waivers = {{11, kFarm, "boston", 3}, {12, kFarm, "boston", 3}, {13, kFarm, "boston", 3}};
    return f;
}

// Feeds the model one frame with a single button down and drops the outcome. Tests that need the
// outcome call Handle themselves.
void Press(WaiversModel& m, bool FrameButtons::*button) { m.Handle(Pressed(button)); }

}  // namespace

// Adds three players who must not use up a seat (a hurt dressed skater, a scratched goalie, a farm
// skater), so the 21 counted players still leave two seats. Two plain claims then bring the count
// from 2 to 0.
TEST(WaiversModel, SeatsCountHealthyDressedSkatersScratchedSkatersAndMainGoalies) {
    Franchise f = World(21);
    FranchisePlayer hurt = Named(90, "Hurt");
    hurt.injury = Hurt(5);
    f.roster.mainSkaters.push_back(hurt);
    f.roster.scratchedGoalies.push_back(Goaltender(91));
    f.roster.farmSkaters.push_back(Named(92, "Farm"));
    WaiversModel m(f);
    EXPECT_EQ(m.SeatsAfterMarks(), 2);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.SeatsAfterMarks(), 0);
    // The third claim needs somebody to go down: the picker opens.
    Press(m, &FrameButtons::down);
    // With no seat left, confirm marks nothing yet. It opens the picker and keeps the row waiting
    // for an answer as the target, here row 2 (Cobb).
    Press(m, &FrameButtons::confirm);
    ASSERT_EQ(m.mode(), WaiversModel::Mode::Picker);
    EXPECT_EQ(m.target(), 2);
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.mode(), WaiversModel::Mode::Wire);
    EXPECT_EQ(m.SeatsAfterMarks(), -1);  // a claim with a send-down takes a seat too
}

// With 22 counted players the first claim takes the last seat without the picker. Cells and note
// are worked out again after each mark, so one press turns them all.
TEST(WaiversModel, RoomCellsAndNoteWithOneSeat) {
    Franchise f = World(22);
    WaiversModel m(f);
    for (const auto& row : m.rows()) {
        EXPECT_EQ(m.RoomText(row), "HAS ROOM");
        EXPECT_FALSE(m.RoomAmber(row));
    }
    EXPECT_EQ(m.NoteText(), "A CLAIMED PLAYER BRINGS THEIR CONTRACT WITH THEM - THE WORST CLUB CLAIMS FIRST");
    Press(m, &FrameButtons::confirm);
    // The loop covers the row just claimed as well: it holds a claim but no send-down, so its cell
    // reads the same as the unmarked rows.
    for (const auto& row : m.rows()) {
        EXPECT_EQ(m.RoomText(row), "SENDS DOWN");
        EXPECT_TRUE(m.RoomAmber(row));
    }
    EXPECT_EQ(m.NoteText(), "YOUR ROSTER IS FULL - EVERY CLAIM SENDS ONE OF YOUR OWN DOWN");
    EXPECT_TRUE(m.NoteAmber());
}

// At 23 counted players there is no seat, so the very first confirm goes to the picker. Backing
// out must leave the row unmarked and the target at -1, while confirm stores both the claim and
// the chosen player's key.
TEST(WaiversModel, ThePickersBackCancelsAndItsAMarksWithTheSendDown) {
    Franchise f = World(23);
    WaiversModel m(f);
    Press(m, &FrameButtons::confirm);
    ASSERT_EQ(m.mode(), WaiversModel::Mode::Picker);
    EXPECT_EQ(m.PickerSubtitle(), "CHOOSE WHO GOES DOWN TO CLAIM Ames");
    ASSERT_EQ(m.choices().size(), 2u);
    EXPECT_EQ(m.choices()[0].name, "Dunn");  // weakest first
    Press(m, &FrameButtons::back);
    EXPECT_EQ(m.mode(), WaiversModel::Mode::Wire);
    EXPECT_EQ(m.target(), -1);
    EXPECT_FALSE(m.rows()[0].claim);

    // Confirm opens the picker for Ames again. The menu and y presses that follow must leave it
    // open, and down then moves from Dunn (30) to Eddy (31), which is why 31 is the key stored.
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::menu);  // pass-all does nothing on the picker
    Press(m, &FrameButtons::y);
    EXPECT_EQ(m.mode(), WaiversModel::Mode::Picker);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    EXPECT_TRUE(m.rows()[0].claim);
    EXPECT_EQ(m.rows()[0].sendDownId, 31u);
    EXPECT_EQ(m.RoomText(m.rows()[0]), "DOWN: Eddy");
}

// A player picked for one row is withheld from the others. Dunn goes for Ames, so Bell is offered
// only Eddy (31). Once Eddy goes for Bell, Cobb has no choices and can't be claimed.
TEST(WaiversModel, OnePlayerGoesDownForOneClaimAtMost) {
    Franchise f = World(23);
    WaiversModel m(f);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::confirm);  // Dunn for Ames
    EXPECT_EQ(m.RoomChoicesFor(0).size(), 2u);  // the row's own send-down stays offered
    ASSERT_EQ(m.RoomChoicesFor(1).size(), 1u);
    EXPECT_EQ(m.RoomChoicesFor(1)[0].playerId, 31u);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::confirm);  // Eddy for Bell
    EXPECT_TRUE(m.RoomChoicesFor(2).empty());
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);  // nobody left: nothing happens
    EXPECT_EQ(m.mode(), WaiversModel::Mode::Wire);
    EXPECT_FALSE(m.rows()[2].claim);
}

// Two seats are open, so Ames and Bell are claimed outright. Cobb needs two confirms, one to open
// the picker and one to take Dunn.
TEST(WaiversModel, PassAllClearsEveryMarkOnTheWire) {
    Franchise f = World(21);
    WaiversModel m(f);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::confirm);
    ASSERT_EQ(m.Intents().size(), 3u);
    Press(m, &FrameButtons::menu);
    for (const auto& row : m.rows()) {
        EXPECT_FALSE(row.claim);
        // A send-down of 0 means nobody goes down. Cobb's row held Dunn's key before the press, so
        // this shows that the key is cleared along with the claim.
        EXPECT_EQ(row.sendDownId, 0u);
    }
    EXPECT_TRUE(m.Intents().empty());
}

// Bell is marked first and takes the one seat, Ames second with Dunn (30) going down. The intents
// still come out as Ames then Bell, each with its own send-down key.
TEST(WaiversModel, IntentsFollowRowOrderNotTheOrderMarked) {
    Franchise f = World(22);
    WaiversModel m(f);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);  // Bell takes the last seat
    Press(m, &FrameButtons::up);
    Press(m, &FrameButtons::confirm);  // Ames through the picker
    Press(m, &FrameButtons::confirm);
    const std::vector<WaiverIntent> intents = m.Intents();
    ASSERT_EQ(intents.size(), 2u);
    EXPECT_EQ(intents[0].playerKey, 11u);
    EXPECT_EQ(intents[0].sendDownKey, 30u);
    EXPECT_EQ(intents[1].playerKey, 12u);
    EXPECT_EQ(intents[1].sendDownKey, 0u);
}

TEST(WaiversModel, SubtitleAddsThePayrollWhileTheLeagueKeepsACap) {
    Franchise f = World(20);
    f.roster.mainSkaters[0].contract.salary = 5000;
    WaiversModel m(f);
    EXPECT_EQ(m.Subtitle(), "3 PLAYERS ON WAIVERS   -   0 CLAIMED   -   PAYROLL $24.0M / $95.0M");
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.Subtitle(), "3 PLAYERS ON WAIVERS   -   1 CLAIMED   -   PAYROLL $26.0M / $95.0M");

    Franchise uncapped = World(20);
    // One entry left also checks the singular wording, PLAYER instead of PLAYERS.
    uncapped.waivers.resize(1);
    LeagueFinances none = DefaultLeagueFinances("TOP_LEAGUE");
    none.capEnabled = false;
    // The switch is read from the finances of the user's own league. With the cap off, the whole
    // payroll part goes, not just the limit.
    uncapped.leagueFinances["TOP_LEAGUE"] = none;
    EXPECT_EQ(WaiversModel(uncapped).Subtitle(), "1 PLAYER ON WAIVERS   -   0 CLAIMED");
}

// Back is the button that finishes the wire, even when it is empty; the confirm button only works
// on a row.
TEST(WaiversModel, WithoutRowsYOpensNothingAndBConfirms) {
    Franchise f = World(20);
    f.waivers.clear();
    WaiversModel m(f);
    EXPECT_FALSE(m.Handle(Pressed(&FrameButtons::y)).openCard);
    EXPECT_FALSE(m.Handle(Pressed(&FrameButtons::confirm)).confirm);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).confirm);
    EXPECT_TRUE(m.Intents().empty());
    // Quit and back in the same frame: quit wins and confirm stays false, so closing the window
    // doesn't count as finishing the wire.
    FrameButtons quit;
    quit.quit = true;
    quit.back = true;
    const WaiversOutcome out = m.Handle(quit);
    EXPECT_TRUE(out.quit);
    EXPECT_FALSE(out.confirm);
}

// When y and back arrive together, the card opens and back is ignored for that frame. Otherwise
// the wire would finish under the card.
TEST(WaiversModel, YOpensTheCardAndStopsTheFrame) {
    Franchise f = World(20);
    WaiversModel m(f);
    FrameButtons k;
    k.y = true;
    k.back = true;
    const WaiversOutcome out = m.Handle(k);
    EXPECT_TRUE(out.openCard);
    EXPECT_FALSE(out.confirm);
}
