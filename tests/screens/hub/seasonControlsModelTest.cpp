// The pre-game setup without a window: the rows it opens with for the
// keyboard alone, a pad, a finished setup with no bindings and a binding of
// a pad that is not plugged in; pads plugged in and pulled out while it is
// open; the bench and position rules; the jersey and goalie cycles; DONE's
// merge and BACK; the layout and the notice line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/hub/seasonControlsModel.h"
#include "support/tempBase.h"

namespace {

// The model keeps the addresses of both members and writes through them on DONE, so a Hub has to
// outlive the model opened on it. Tests read it afterwards to see what was saved.
struct Hub {
    std::vector<ClubSlot> slots;
    SeasonPregameChoices choices;
};

// An unfinished setup with no bindings opens with a default row, while a finished one can open
// empty, so configured picks the case. Jersey and starter stay at their defaults, which the labels
// show as AUTO.
SeasonPregameChoices Choices(bool configured = false) {
    SeasonPregameChoices c;
    c.configured = configured;
    c.jerseyOptions = {"Home", "Away", "Alternate"};
    c.goalieLabels = {"#30 First", "#35 Second"};
    return c;
}

// Each list goes in twice, once as the state to start from and once as the address to commit to.
// The device count includes the keyboard as device 0, so 1 is the keyboard alone and 2 adds PAD 1.
SeasonControlsModel Open(Hub& hub, int32_t devices, bool autoSwitch = true) {
    return SeasonControlsModel(PregameSetup{"BOSTON", hub.slots, &hub.slots, hub.choices, &hub.choices}, devices,
                               autoSwitch);
}

// Even a frame without buttons carries news: Handle compares its device count with the last one
// and seats or drops players. Pass the count given to Open unless the test means to plug or unplug
// a pad.
ControlsFrame Frame(int32_t devices) {
    ControlsFrame f;
    f.deviceCount = devices;
    return f;
}

// One frame with the cursor first put on `row`.
ControlsFrameOutcome Press(SeasonControlsModel& m, int row, ControlsFrame f) {
    // Handle acts on the row under the cursor, so the cursor goes first. The focused column is not
    // reset, which lets one Press choose a column and the next one edit it.
    m.SetCursor(row);
    return m.Handle(f);
}

using SeasonControlsModelTest = testsupport::TempBase;

}  // namespace

TEST_F(SeasonControlsModelTest, TheKeyboardAlone) {
    Hub hub{{}, Choices()};
    SeasonControlsModel m = Open(hub, 1);
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(SeasonControlsModel::DeviceLabel(m.rows()[0].device), "KEYBOARD");
    EXPECT_TRUE(m.rows()[0].home);
    EXPECT_EQ(m.TeamLabel(m.rows()[0].home), "BOSTON");
    EXPECT_EQ(SeasonControlsModel::PositionLabel(m.rows()[0].position), "Any");
    EXPECT_FALSE(m.addRowVisible());
    // A hidden add row answers -1, which is no valid cursor row.
    EXPECT_EQ(m.addRow(), -1);
    // One player row plus the jersey, starter and DONE rows.
    EXPECT_EQ(m.rowCount(), 4);
    ControlsFrame right = Frame(1);
    // The device column has the focus at first, so right asks for another device. The keyboard is
    // the only one and this row already holds it.
    right.buttons.right = true;
    Press(m, 0, right);
    EXPECT_EQ(m.message(), "NO OTHER DEVICE");
}

TEST_F(SeasonControlsModelTest, OnePadPlaysFirstAndAddPlayerSeatsTheKeyboard) {
    Hub hub{{}, Choices()};
    SeasonControlsModel m = Open(hub, 2, false);
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(SeasonControlsModel::DeviceLabel(m.rows()[0].device), "PAD 1");
    EXPECT_EQ(SeasonControlsModel::PositionLabel(m.rows()[0].position), "Man");
    // The add row follows the player rows directly: index 1 with one player, 0 with none.
    ASSERT_EQ(m.addRow(), 1);
    ControlsFrame confirm = Frame(2);
    confirm.buttons.confirm = true;
    Press(m, 1, confirm);
    ASSERT_EQ(m.rows().size(), 2u);
    EXPECT_EQ(m.rows()[1].device, 0);
    // Devices 0 and 1 are both seated, so there is nobody left to add. Row 1, where the cursor
    // stays, is now the new player.
    EXPECT_FALSE(m.addRowVisible());
    EXPECT_EQ(m.cursor(), 1) << "the cursor stays where it was";
}

TEST_F(SeasonControlsModelTest, AFinishedSetupWithNoBindingsOpensEmpty) {
    // An empty list in a finished setup is a choice to seat nobody, so no default row is made up
    // for it.
    Hub hub{{}, Choices(true)};
    SeasonControlsModel m = Open(hub, 1);
    EXPECT_TRUE(m.rows().empty());
    ASSERT_EQ(m.addRow(), 0);
    ControlsFrame confirm = Frame(1);
    confirm.buttons.confirm = true;
    Press(m, 0, confirm);
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.rows()[0].device, 0);
}

TEST_F(SeasonControlsModelTest, ABindingOfAPadNotPluggedInIsKeptAndRestored) {
    // A slot is device, home side, position. Two devices are numbered 0 and 1, so device 2 is out
    // of reach and its binding is held back.
    Hub hub{{ClubSlot{2, false, 3}}, Choices(true)};
    SeasonControlsModel m = Open(hub, 2);
    ASSERT_EQ(m.rows().size(), 1u) << "the default row only";
    EXPECT_EQ(m.rows()[0].device, 1);
    EXPECT_EQ(m.HeldBackCount(), 1);
    EXPECT_EQ(m.NoticeLine(), "1 SAVED PLAYER KEPT -- DEVICE NOT CONNECTED");
    // Plugged in while the screen is open.
    m.Handle(Frame(3));
    // The restored row goes behind the default one and brings back its saved side and position.
    EXPECT_EQ(m.message(), "SAVED PLAYER RESTORED");
    ASSERT_EQ(m.rows().size(), 2u);
    EXPECT_EQ(m.rows()[1].device, 2);
    EXPECT_FALSE(m.rows()[1].home);
    EXPECT_EQ(m.rows()[1].position, 3);

    // Kept through DONE while it stays unplugged.
    Hub kept{{ClubSlot{2, false, 3}}, Choices(true)};
    SeasonControlsModel done = Open(kept, 2);
    ControlsFrame confirm = Frame(2);
    confirm.buttons.confirm = true;
    EXPECT_TRUE(Press(done, done.doneRow(), confirm).leave);
    // The remembered binding keeps its place in the list, and the default row for pad 1 is
    // appended behind it.
    EXPECT_EQ(kept.slots, (std::vector<ClubSlot>{ClubSlot{2, false, 3}, ClubSlot{1, true, -1}}));

    // A device number no controller can have is kept and never seated.
    Hub damaged{{ClubSlot{-1, true, 0}}, Choices(true)};
    SeasonControlsModel odd = Open(damaged, 2);
    ASSERT_EQ(odd.rows().size(), 1u);
    EXPECT_EQ(odd.rows()[0].device, 1);
    // A rising count seats held-back bindings. Since -1 is below any count, checking the upper
    // bound alone would seat it here.
    odd.Handle(Frame(3));
    EXPECT_EQ(odd.rows().size(), 1u);
    odd.Commit();
    EXPECT_EQ(damaged.slots.front(), (ClubSlot{-1, true, 0}));
}

TEST_F(SeasonControlsModelTest, PullingOutAPadDropsTheHighestRowsAndKeepsTheirBindings) {
    Hub hub{{ClubSlot{1, true, 1}, ClubSlot{2, false, 5}}, Choices(true)};
    SeasonControlsModel m = Open(hub, 3);
    ASSERT_EQ(m.rows().size(), 2u);
    // Two players, the add row for the free keyboard and three fixed rows make six, so 5 is the
    // last. Losing a player leaves five, and the cursor has to move back into range.
    m.SetCursor(5);
    m.Handle(Frame(2));
    EXPECT_EQ(m.message(), "DEVICE DISCONNECTED");
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.rows()[0].device, 1);
    EXPECT_LT(m.cursor(), m.rowCount());
    ControlsFrame confirm = Frame(2);
    confirm.buttons.confirm = true;
    Press(m, m.doneRow(), confirm);
    // The dropped row's side and position go back to the hub even though its pad is gone.
    EXPECT_EQ(hub.slots, (std::vector<ClubSlot>{ClubSlot{1, true, 1}, ClubSlot{2, false, 5}}));
    EXPECT_TRUE(hub.choices.configured);
}

TEST_F(SeasonControlsModelTest, BenchesHoldSixAndEachPositionOnce) {
    std::vector<ClubSlot> six;
    // Devices 0 to 5 fill the home bench. They use -1, "Any", because a shared position cannot be
    // refused as claimed.
    for (int d = 0; d < 6; ++d) six.push_back(ClubSlot{d, true, -1});
    six.push_back(ClubSlot{6, false, -2});
    Hub hub{six, Choices(true)};
    SeasonControlsModel m = Open(hub, 8);
    ASSERT_EQ(m.rows().size(), 7u);
    ASSERT_TRUE(m.addRowVisible());
    ControlsFrame confirm = Frame(8);
    confirm.buttons.confirm = true;
    Press(m, m.addRow(), confirm);
    EXPECT_EQ(m.message(), "NO DEVICES LEFT") << "device 7 is free, the bench is not";
    // The opponent's row to the full bench.
    ControlsFrame y = Frame(8);
    // Y moves the focus from the device column to the team column, where right then tries to
    // switch the row's side.
    y.buttons.y = true;
    Press(m, 6, y);
    ASSERT_EQ(m.column(), SeasonControlsModel::TeamColumn);
    ControlsFrame right = Frame(8);
    right.buttons.right = true;
    Press(m, 6, right);
    EXPECT_EQ(m.message(), "NO ROOM ON THAT BENCH");
    EXPECT_FALSE(m.rows()[6].home);

    // Two goalies on one bench: the second is refused; "Man" and "Any" are shared.
    Hub two{{ClubSlot{0, true, 5}, ClubSlot{1, true, 4}}, Choices(true)};
    SeasonControlsModel g = Open(two, 2);
    g.SetCursor(1);
    g.CycleFocusedColumn();
    g.CycleFocusedColumn();
    ASSERT_EQ(g.column(), SeasonControlsModel::PositionColumn);
    // Position 4 is RD and 5 is G. The step lands on the goalie spot held by row 0 and is refused,
    // not carried on to the next free position.
    g.EditFocusedColumn(1);
    EXPECT_EQ(g.message(), "POSITION CLAIMED");
    EXPECT_EQ(g.rows()[1].position, 4);
    g.SetCursor(0);
    // Row 0 has to give up the goalie spot first, or row 1 could not pass through it. The cycle
    // wraps from 5 to -2 and then to -1.
    for (int i = 0; i < 2; ++i) g.EditFocusedColumn(1);  // G -> Man -> Any
    g.SetCursor(1);
    for (int i = 0; i < 2; ++i) g.EditFocusedColumn(1);  // RD -> G -> Man
    g.EditFocusedColumn(1);                              // Man -> Any, beside the other Any
    EXPECT_EQ(g.rows()[0].position, -1);
    EXPECT_EQ(g.rows()[1].position, -1);
    // An edit that succeeds clears the earlier refusal.
    EXPECT_EQ(g.message(), "");
}

TEST_F(SeasonControlsModelTest, LeftAndRightTogetherDoNothing) {
    Hub hub{{}, Choices()};
    // Three devices leave free ones, so a lone left or right would have something to change to.
    SeasonControlsModel m = Open(hub, 3);
    const std::vector<PlayerSlot> before = m.rows();
    ControlsFrame both = Frame(3);
    both.buttons.left = both.buttons.right = true;
    Press(m, 0, both);
    EXPECT_EQ(m.rows(), before);
    EXPECT_EQ(m.message(), "");
}

TEST_F(SeasonControlsModelTest, BackWritesNothing) {
    Hub hub{{ClubSlot{0, true, 2}}, Choices()};
    hub.choices.jersey = "Away";
    // Copied before the model opens, because the hub itself is what a wrong write would change.
    const Hub before = hub;
    SeasonControlsModel m = Open(hub, 2);
    ControlsFrame right = Frame(2);
    right.buttons.right = true;
    Press(m, m.jerseyRow(), right);
    ControlsFrame confirm = Frame(2);
    confirm.buttons.confirm = true;
    Press(m, m.addRow(), confirm);
    ControlsFrame back = Frame(2);
    back.buttons.back = true;
    // BACK is handled without placing the cursor, so it leaves from whichever row has it.
    EXPECT_TRUE(m.Handle(back).leave);
    EXPECT_EQ(hub.slots, before.slots);
    EXPECT_EQ(hub.choices, before.choices);
}

TEST_F(SeasonControlsModelTest, TheJerseyAndGoalieCycleBothWays) {
    Hub hub{{}, Choices()};
    SeasonControlsModel m = Open(hub, 1);
    m.SetCursor(m.jerseyRow());
    std::vector<std::string> labels;
    // Three jerseys and AUTO make a cycle of four, so the fourth step is back at the start and one
    // step left wraps to the last jersey.
    for (int i = 0; i < 4; ++i) {
        m.EditChoiceRow(1);
        labels.push_back(m.JerseyLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"HOME", "AWAY", "ALTERNATE", "AUTO (BY SIDE)"}));
    m.EditChoiceRow(-1);
    // The choice stores the option's own spelling; only the label is in capitals.
    EXPECT_EQ(m.choices().jersey, "Alternate");
    m.SetCursor(m.starterRow());
    labels.clear();
    for (int i = 0; i < 3; ++i) {
        m.EditChoiceRow(1);
        labels.push_back(m.StarterLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"#30 First", "#35 Second", "AUTO (BY FORM)"}));
    m.EditChoiceRow(-1);
    // The starter is stored as an index into the goalie labels, so 1 is "#35 Second".
    EXPECT_EQ(m.choices().starter, 1);
    ControlsFrame confirm = Frame(1);
    confirm.buttons.confirm = true;
    Press(m, m.doneRow(), confirm);
    EXPECT_EQ(hub.choices.jersey, "Alternate");
    EXPECT_EQ(hub.choices.starter, 1);
    EXPECT_TRUE(hub.choices.configured);
    EXPECT_EQ(hub.choices.goalieLabels, Choices().goalieLabels) << "the lists are left as they were";
}

TEST_F(SeasonControlsModelTest, DoneKeepsTwelveBindingsDroppingOnlyUnseatedOnes) {
    // Fourteen remembered bindings of pads that are not plugged in, and the keyboard's row.
    std::vector<ClubSlot> many;
    for (int d = 1; d <= 14; ++d) many.push_back(ClubSlot{d, d % 2 == 0, -2});
    Hub hub{many, Choices(true)};
    SeasonControlsModel m = Open(hub, 1);
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.NoticeLine(), "14 SAVED PLAYERS KEPT -- DEVICES NOT CONNECTED");
    m.Commit();
    // Fourteen held-back bindings and the keyboard make fifteen, three over the limit. Devices 12,
    // 13 and 14 go, leaving 1 to 11 and then the keyboard.
    ASSERT_EQ(hub.slots.size(), 12u);
    EXPECT_EQ(hub.slots.front().device, 1);
    EXPECT_EQ(hub.slots[10].device, 11);
    EXPECT_EQ(hub.slots.back().device, 0) << "the seated keyboard survives the cut";
}

TEST_F(SeasonControlsModelTest, TheNoticeLineShowsTheMessageBeforeTheHeldBackCount) {
    Hub hub{{ClubSlot{3, true, -1}}, Choices(true)};
    SeasonControlsModel m = Open(hub, 1);
    ASSERT_EQ(m.HeldBackCount(), 1);
    ControlsFrame right = Frame(1);
    right.buttons.right = true;
    Press(m, 0, right);
    EXPECT_EQ(m.NoticeLine(), "NO OTHER DEVICE");
    // A successful edit clears the message, and the held-back count shows through again.
    m.SetCursor(m.jerseyRow());
    m.EditChoiceRow(1);
    EXPECT_EQ(m.NoticeLine(), "1 SAVED PLAYER KEPT -- DEVICE NOT CONNECTED");
}

TEST_F(SeasonControlsModelTest, RowsTopAndPitch) {
    // The first row depends on height and font, the pitch on the row count too. Half the height
    // halves both, 360 to 180 and 42 to 21, and a font of 200 does not raise the pitch above 42.
    struct Case {
        int height;
        int font;
        int rows;
        int top;
        int pitch;
    } cases[] = {
        {1080, 33, 4, 360, 42},   // room to spare: the design pitch
        {1080, 33, 20, 360, 33},  // many rows shrink it down to the font
        {1080, 0, 4, 360, 42},    // no font: counted as 42
        {540, 16, 4, 180, 21},
        {1080, 200, 4, 539, 42},  // a tall font pushes the first row down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlsRowsTop(c.height, c.font), c.top) << c.height << " " << c.font;
        EXPECT_EQ(ControlsRowPitch(c.height, c.font, c.rows), c.pitch) << c.height << " " << c.rows;
    }
}
