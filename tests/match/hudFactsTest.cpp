// The line chip's facts read from a match: after a change that could send
// out only part of the new line, the chip names the mix on the ice rather
// than the line the rotation has moved to, and for the person's side it
// says which line the change still brings.
#include <gtest/gtest.h>

#include <string>

#include "match/lineChanges.h"
#include "match/officiating/rinkBoxQueries.h"
#include "match/overlays/hudFacts.h"
#include "match/overlays/hudPanels.h"
#include "match/playFixture.h"

namespace {

class HudFacts : public playfixture::PlayTest {
protected:
    // The home side asks for its second line with the puck in the corner:
    // the left wing at his bench door goes off, the centre carries the puck
    // and the right wing is too near it to leave.
    void AskForTheSecondLineFromTheCorner(RinkModel& m) {
        m.world.puck.pos = {100.0f, 150.0f};
        m.world.skaters.home[1].pos = {100.0f, 150.0f};
        Carry(m, true, 1);
        m.world.skaters.home[2].pos = {160.0f, 200.0f};
        m.world.skaters.home[0].pos = rink::BenchDoor(m, true, 0);
        rink::QueueLineCycle(m, true, 1);
    }
};

TEST_F(HudFacts, TheLineChipNamesTheMixALineChangeLeftOnTheIce) {
    auto m = Match();
    m->control.homeCpu = false;
    m->control.controlledIndex = 1;
    const Roster& home = rink::RosterOf(m->setup, true);
    ASSERT_EQ(m->world.skaters.home[0].playerId, home.lines[0][0].id);
    EXPECT_EQ(hud::LineChipText(rink::LineChipOf(*m, true)).text, "L1  D1");

    AskForTheSecondLineFromTheCorner(*m);
    ASSERT_EQ(m->world.skaters.homeForwardShift.current, 1);
    for (int i = 0; i < 3; ++i) rink::UpdateLineChangeChoreo(*m, 0.016f);
    ASSERT_EQ(m->world.skaters.home[0].playerId, home.lines[1][0].id);
    ASSERT_EQ(m->world.skaters.home[1].playerId, home.lines[0][1].id);
    ASSERT_EQ(m->world.skaters.home[2].playerId, home.lines[0][2].id);

    const hud::ToneText person = hud::LineChipText(rink::LineChipOf(*m, true));
    EXPECT_EQ(person.text, "L1/L2  D1 > L2  CHANGE");
    EXPECT_EQ(person.tone, hud::Tone::Changing);
    m->control.homeCpu = true;
    EXPECT_EQ(hud::LineChipText(rink::LineChipOf(*m, true)).text, "L1/L2  D1");

    // With the puck away from the bench the other two go through, and the
    // chip names the whole new line.
    m->control.homeCpu = false;
    m->world.puck.possession = Possession::Loose;
    m->world.puck.carrierIndex = -1;
    m->world.puck.pos = {100.0f, 700.0f};
    m->world.skaters.lineChanges[0][0] = LineChangeSlot{};  // the fresh left wing is out
    m->world.skaters.home[1].pos = rink::BenchDoor(*m, true, 1);
    m->world.skaters.home[2].pos = rink::BenchDoor(*m, true, 2);
    rink::UpdateLineChangeChoreo(*m, 0.016f);
    ASSERT_EQ(m->world.skaters.home[1].playerId, home.lines[1][1].id);
    ASSERT_EQ(m->world.skaters.home[2].playerId, home.lines[1][2].id);
    EXPECT_EQ(hud::LineChipText(rink::LineChipOf(*m, true)).text, "L2  D1  CHANGE");  // the fresh ones skating out
    for (LineChangeSlot& c : m->world.skaters.lineChanges[0]) c = LineChangeSlot{};
    EXPECT_EQ(hud::LineChipText(rink::LineChipOf(*m, true)).text, "L2  D1");
}

TEST_F(HudFacts, ASkaterInTheBoxPlaysForNoUnitOnTheChip) {
    auto m = Match();
    const Roster& home = rink::RosterOf(m->setup, true);
    // A fourth-line forward serves a penalty from slot 0 while both sides are short.
    m->world.skaters.home[0].playerId = home.lines[3][0].id;
    m->world.officiating.homeBox.entries.push_back(BoxedPenalty{0, 90.0f, false, false});
    m->world.officiating.awayBox.entries.push_back(BoxedPenalty{0, 90.0f, false, false});
    EXPECT_EQ(hud::LineChipText(rink::LineChipOf(*m, true)).text, "L1  D1");
}

TEST_F(HudFacts, AtTheFinalHornTheChipPromisesNoChange) {
    // A change asked for and under way when the game ends brings nobody out:
    // the chip at "FINAL" names who is on the ice and nothing more.
    auto m = Match();
    m->control.homeCpu = false;
    m->control.controlledIndex = 1;
    AskForTheSecondLineFromTheCorner(*m);
    for (int i = 0; i < 3; ++i) rink::UpdateLineChangeChoreo(*m, 0.016f);
    ASSERT_EQ(hud::LineChipText(rink::LineChipOf(*m, true)).text, "L1/L2  D1 > L2  CHANGE");

    m->world.clock.gameOver = true;
    const hud::ToneText chip = hud::LineChipText(rink::LineChipOf(*m, true));
    EXPECT_EQ(chip.text, "L1/L2  D1");
    EXPECT_EQ(chip.tone, hud::Tone::Plain);
}

}  // namespace
