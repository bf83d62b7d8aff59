// The controls picker without a window: the rows and titles of each step,
// seating a device by side and position (refusals included), removing a
// binding, the side markers the match gets, the rink, the cursor's wraps and
// confirm and back in the same frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/setup/controlsPickerModel.h"
#include "support/twoClubs.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using testsupport::TwoClubs;

// The clubs as the jersey picker hands them on.
ExhibitionConfig Dressed(const std::string& homeId = "anaheim") {
    ExhibitionConfig c = TwoClubs(homeId);
    c.homeJersey = "Alternate";
    c.awayJersey = "Away";
    return c;
}

ControlsOutcome Confirm(ControlsPickerModel& m) { return m.Handle(Pressed(&FrameButtons::confirm)); }

// Moves the cursor down to a row of the current step.
void DownTo(ControlsPickerModel& m, int row) {
    while (m.cursor() != row) m.Handle(Pressed(&FrameButtons::down));
}

// Gives -1 for a code the step does not list. DownTo must not get that value: it presses down
// until the cursor equals the row, and a wrapping cursor would never get there.
int IndexOfPosition(const ControlsPickerModel& m, int code) {
    for (size_t i = 0; i < m.positions().size(); ++i)
        if (m.positions()[i] == code) return static_cast<int>(i);
    return -1;
}

// The three confirms of a binding, from the device list back to it.
void Seat(ControlsPickerModel& m, int device, bool home, int position) {
    // Starts from the device list; a failed assert ends this helper but not the calling test. The
    // row of a device is the device's number, keyboard first.
    ASSERT_EQ(m.mode(), ControlsPickerModel::SelectPlayer);
    DownTo(m, device);
    Confirm(m);
    DownTo(m, home ? 0 : 1);
    Confirm(m);
    ASSERT_EQ(m.mode(), ControlsPickerModel::PickPosition);
    // Rows of this step are not position codes: centre is code 1 but row 3, after Man, Any and LW.
    DownTo(m, IndexOfPosition(m, position));
    Confirm(m);
    // A refused binding ends on the device list too, so this does not prove that the device was
    // seated; callers check slots() for that.
    ASSERT_EQ(m.mode(), ControlsPickerModel::SelectPlayer);
}

}  // namespace

TEST(ControlsPickerModel, NoPadShowsTheKeyboardAndAStartRowThatNeedsAPlayer) {
    // The second constructor argument counts the keyboard as a device, while Rows takes the number
    // of open controllers: one device goes with Rows(0), three with Rows(2). The start row follows
    // the devices, so it is row 1 here.
    ControlsPickerModel m(Dressed(), 1, false);
    EXPECT_EQ(m.Title(), "SELECT PLAYER");
    EXPECT_EQ(m.Rows(0), (std::vector<std::string>{"Keyboard", "Start Game (need 1+ player)"}));
    DownTo(m, 1);
    EXPECT_EQ(Confirm(m).kind, ControlsOutcome::Kind::Nothing);
    EXPECT_EQ(m.mode(), ControlsPickerModel::SelectPlayer);
    EXPECT_EQ(m.cursor(), 1);
}

TEST(ControlsPickerModel, DevicesAreNamedByTheirNumber) {
    EXPECT_EQ(DeviceName(0), "Keyboard");
    EXPECT_EQ(DeviceName(1), "Controller 1");
    EXPECT_EQ(DeviceName(7), "Controller 7");
    const struct {
        int code;
        const char* label;
    } labels[] = {{-2, "Man"}, {-1, "Any"}, {0, "LW"}, {1, "C"}, {2, "RW"},
                  {3, "LD"},  {4, "RD"},  {5, "G"},  {6, "??"}, {-3, "??"}};
    for (const auto& l : labels) EXPECT_EQ(PositionLabel(l.code), l.label) << l.code;
}

TEST(ControlsPickerModel, StepsTitleTheirDeviceAndListSidesAndPositions) {
    ControlsPickerModel m(Dressed(), 3, false);
    EXPECT_EQ(m.Rows(2), (std::vector<std::string>{"Keyboard", "Controller 1", "Controller 2",
                                                   "Start Game (need 1+ player)"}));
    DownTo(m, 2);
    Confirm(m);
    EXPECT_EQ(m.pendingDevice(), 2);
    EXPECT_EQ(m.Title(), "Controller 2 - PICK TEAM");
    EXPECT_EQ(m.Rows(2), (std::vector<std::string>{"Home (Anaheim)", "Away (Vegas)"}));
    Confirm(m);
    EXPECT_EQ(m.Title(), "Controller 2 - PICK POSITION");
    // The list runs through the codes from -2 to 5, so a row is its code plus 2: G is code 5 and
    // row 7.
    EXPECT_EQ(m.Rows(2), (std::vector<std::string>{"Man", "Any", "LW", "C", "RW", "LD", "RD", "G"}));
}

TEST(ControlsPickerModel, ThePositionStepStartsOnManOrOnAnyWithAutoSwitch) {
    for (bool autoSwitch : {false, true}) {
        ControlsPickerModel m(Dressed(), 1, autoSwitch);
        EXPECT_EQ(m.defaultPosition(), autoSwitch ? -1 : -2);
        Confirm(m);
        Confirm(m);
        // Looks up the label under the cursor, so it proves that the default code was turned into
        // the right row: -1 into row 1, -2 into row 0.
        EXPECT_EQ(m.Rows(0)[static_cast<size_t>(m.cursor())], autoSwitch ? "Any" : "Man");
    }
}

TEST(ControlsPickerModel, KeyboardSeatedHomeAtCentreShowsItsLineStartAndRemove) {
    ControlsPickerModel m(Dressed(), 1, false);
    Seat(m, 0, true, 1);
    ASSERT_EQ(m.slots().size(), 1u);
    // Device, home side and position come first; the last two values are 1 and -1 for each binding
    // the picker makes in these tests.
    EXPECT_EQ(m.slots()[0], (PlayerSlot{0, true, 1, 1, -1}));
    EXPECT_EQ(m.Rows(0), (std::vector<std::string>{"Keyboard -> ANA C", "Start Game", "Remove Player"}));
    EXPECT_EQ(m.AssignmentLines(), std::vector<std::string>{"Keyboard -> ANA C"});
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.pendingDevice(), -1);
    // The keyboard's own row now does nothing: the binding must be removed first.
    EXPECT_EQ(Confirm(m).kind, ControlsOutcome::Kind::Nothing);
    EXPECT_EQ(m.mode(), ControlsPickerModel::SelectPlayer);
}

TEST(ControlsPickerModel, ASecondDeviceIsSeatedByTheSideAndPositionRule) {
    // The first device holds home centre. The same position on the same side is refused; centre
    // for the away side, or Any, Man or another position at home, is accepted.
    const struct {
        bool home;
        int position;
        bool seated;
    } cases[] = {{true, 1, false}, {false, 1, true}, {true, -1, true}, {true, -2, true}, {true, 0, true}};
    for (const auto& c : cases) {
        ControlsPickerModel m(Dressed(), 2, false);
        Seat(m, 0, true, 1);
        Seat(m, 1, c.home, c.position);
        EXPECT_EQ(m.slots().size(), c.seated ? 2u : 1u) << c.home << " " << c.position;
        if (c.seated) {
            EXPECT_EQ(m.slots()[1], (PlayerSlot{1, c.home, c.position, 1, -1}));
        }
    }
}

TEST(ControlsPickerModel, ASeventhPlayerOnOneSideIsRefused) {
    ControlsPickerModel m(Dressed(), 8, false);
    // Device 0 gets Man (-2) and devices 1 to 5 get codes 0 to 4, LW to RD. That leaves goal, code
    // 5, free, so the refusal below can come only from the count of six on the side.
    for (int device = 0; device < 6; ++device) Seat(m, device, false, device - 1 < 0 ? -2 : device - 1);
    ASSERT_EQ(m.slots().size(), 6u);
    Seat(m, 6, false, 5);  // a free position, but the bench is full
    EXPECT_EQ(m.slots().size(), 6u);
    // The refused device is still unbound and can be tried again at home, where the limit is
    // counted separately.
    Seat(m, 6, true, 5);
    EXPECT_EQ(m.slots().size(), 7u);
}

TEST(ControlsPickerModel, RemovePlayerErasesTheChosenBindingOnly) {
    ControlsPickerModel m(Dressed(), 3, false);
    Seat(m, 0, true, 1);
    Seat(m, 1, false, -1);
    Seat(m, 2, true, -2);
    DownTo(m, 4);  // three devices, the start row, then "Remove Player"
    ASSERT_EQ(m.Rows(2)[4], "Remove Player");
    Confirm(m);
    EXPECT_EQ(m.mode(), ControlsPickerModel::RemovePlayer);
    EXPECT_EQ(m.Title(), "REMOVE PLAYER");
    EXPECT_EQ(m.Rows(2), (std::vector<std::string>{"Keyboard -> ANA C", "Controller 1 -> VGK Any",
                                                   "Controller 2 -> ANA Man"}));
    DownTo(m, 1);
    Confirm(m);
    EXPECT_EQ(m.mode(), ControlsPickerModel::SelectPlayer);
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.slots(), (std::vector<PlayerSlot>{{0, true, 1, 1, -1}, {2, true, -2, 1, -1}}));
    // The freed controller can be seated again.
    Seat(m, 1, true, 1);
    // Still two: the keyboard holds home centre, so it is the position that is refused. The next
    // attempt, at RW, is accepted and goes to the end of the list.
    EXPECT_EQ(m.slots().size(), 2u);
    Seat(m, 1, true, 2);
    EXPECT_EQ(m.slots().back(), (PlayerSlot{1, true, 2, 1, -1}));
}

TEST(ControlsPickerModel, ADeviceRowCarriesItsBindingOnlyWhileItsControllerIsOpen) {
    ControlsPickerModel m(Dressed(), 3, false);
    Seat(m, 2, false, 3);
    EXPECT_EQ(m.Rows(2)[2], "Controller 2 -> VGK LD");
    // With one controller open the row stays but loses its binding text. The binding itself is
    // kept, as AssignmentLines, which takes no count, still shows it.
    EXPECT_EQ(m.Rows(1)[2], "Controller 2");  // unplugged since
    EXPECT_EQ(m.Rows(0)[0], "Keyboard");
    EXPECT_EQ(m.AssignmentLines(), std::vector<std::string>{"Controller 2 -> VGK LD"});
}

TEST(ControlsPickerModel, BackStepsOutAndOnTheDeviceListReturnsTheJerseys) {
    ControlsPickerModel m(Dressed(), 2, false);
    DownTo(m, 1);
    Confirm(m);
    Confirm(m);
    ASSERT_EQ(m.mode(), ControlsPickerModel::PickPosition);
    m.Handle(Pressed(&FrameButtons::back));
    EXPECT_EQ(m.mode(), ControlsPickerModel::PickTeam);
    EXPECT_EQ(m.cursor(), 0);
    m.Handle(Pressed(&FrameButtons::back));
    EXPECT_EQ(m.mode(), ControlsPickerModel::SelectPlayer);
    EXPECT_EQ(m.cursor(), 0);
    Seat(m, 0, true, 1);
    // Back on the device list leaves the picker: the jerseys go back with the config, the
    // keyboard's binding does not.
    const ControlsOutcome out = m.Handle(Pressed(&FrameButtons::back));
    ASSERT_EQ(out.kind, ControlsOutcome::Kind::JerseyPicker);
    EXPECT_EQ(out.config.homeJersey, "Alternate");
    EXPECT_EQ(out.config.awayJersey, "Away");
    EXPECT_TRUE(out.config.slots.empty());
}

TEST(ControlsPickerModel, ConfirmAndBackTogetherBackOutOfTheStepTheConfirmOpened) {
    ControlsPickerModel m(Dressed(), 1, false);
    FrameButtons both;
    both.confirm = both.back = true;
    // Confirm is handled before back: it opens the team step, and back closes it again within the
    // same call.
    EXPECT_EQ(m.Handle(both).kind, ControlsOutcome::Kind::Nothing);
    EXPECT_EQ(m.mode(), ControlsPickerModel::SelectPlayer);
    // A start with both pressed leaves for the match and ignores the back.
    Seat(m, 0, true, 1);
    DownTo(m, 1);
    EXPECT_EQ(m.Handle(both).kind, ControlsOutcome::Kind::Start);
    EXPECT_EQ(m.mode(), ControlsPickerModel::Ready);
    EXPECT_EQ(m.Title(), "READY");
    EXPECT_EQ(m.Rows(0), std::vector<std::string>{"Starting..."});
}

TEST(ControlsPickerModel, UpAndDownWrapAndCancelOut) {
    ControlsPickerModel m(Dressed(), 2, false);  // keyboard, controller, start row
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.cursor(), 2);
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.cursor(), 0);
    FrameButtons both;
    both.up = both.down = true;
    // From row 0 the two moves cancel out whichever comes first: 0 to 2 to 0, or 0 to 1 to 0.
    m.Handle(both);
    EXPECT_EQ(m.cursor(), 0);
    Confirm(m);
    Confirm(m);
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.Rows(0)[static_cast<size_t>(m.cursor())], "G");
}

TEST(ControlsPickerModel, TheMatchGetsTheBindingsSideMarkersAndTheHomeClubsRink) {
    // The markers name the side, not the device: home becomes "Keyboard" even for controller 1,
    // away becomes "Controller" even for the keyboard, and a side without a binding is "CPU".
    const struct {
        std::vector<PlayerSlot> slots;
        const char* home;
        const char* away;
    } cases[] = {
        {{{0, true, 0, 1, -1}}, "Keyboard", "CPU"},
        {{{0, false, 0, 1, -1}}, "CPU", "Controller"},
        {{{1, true, -1, 1, -1}, {0, false, 1, 1, -1}}, "Keyboard", "Controller"},
    };
    for (const auto& c : cases) {
        const ExhibitionConfig out = ControlsMatchConfig(Dressed(), c.slots);
        EXPECT_EQ(out.slots, c.slots);
        EXPECT_EQ(out.homeControl, c.home);
        EXPECT_EQ(out.awayControl, c.away);
        EXPECT_EQ(out.homeJersey, "Alternate");
    }
    // The rink follows the home club's id, and an id like "nowhere" falls back to the North
    // American one. These cases go through the whole picker, with the keyboard seated away so that
    // the start is allowed.
    const struct {
        const char* homeId;
        RinkType rink;
    } rinks[] = {{"anaheim", RinkType::NorthAmerican}, {"moscow", RinkType::International},
                 {"intl_can", RinkType::International}, {"nowhere", RinkType::NorthAmerican}};
    for (const auto& r : rinks) {
        ControlsPickerModel m(Dressed(r.homeId), 1, false);
        Seat(m, 0, false, 4);
        DownTo(m, 1);
        const ControlsOutcome out = Confirm(m);
        ASSERT_EQ(out.kind, ControlsOutcome::Kind::Start) << r.homeId;
        EXPECT_EQ(out.rink, r.rink) << r.homeId;
        EXPECT_EQ(out.config.slots, (std::vector<PlayerSlot>{{0, false, 4, 1, -1}}));
        EXPECT_EQ(out.config.homeControl, "CPU");
        EXPECT_EQ(out.config.awayControl, "Controller");
    }
}
