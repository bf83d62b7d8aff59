// The practice drill picker: the tile grid by width, moving over the tiles,
// back winning over confirm, long descriptions, and every drill started as
// a match screen with its drill, the controls and the jerseys set, the
// visitors out of a look-alike jersey.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "league/jerseyRegistry.h"
#include "rink/screen/rinkState.h"
#include "screens/setup/practiceDrillPickerState.h"
#include "support/screenFixture.h"
#include "support/twoClubs.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// The clubs as the team picker hands on a practice.
ExhibitionConfig PracticeClubs() {
    ExhibitionConfig c = testsupport::TwoClubs();
    // The drill number is left alone here, as the picker sets it when a drill is confirmed.
    c.practice = true;
    return c;
}

// Opens the picker at a chosen width over a fixed height, since the width decides the number of
// columns. The configuration is taken by value and moved on, so a test can change its own copy
// between two openings.
class DrillPickerScreen : public testsupport::ScreenTest {
protected:
    PracticeDrillPickerState* Open(ExhibitionConfig config, int width = kWidth) {
        return Show(new PracticeDrillPickerState(Context(width, kHeight), std::move(config)));
    }
};

}  // namespace

TEST(PracticeDrillPickerModel, OneColumnBelow900WideAndLeftRightDoNothing) {
    // 899 and 900 lie on either side of the limit. Nine drills make nine rows in one column, or
    // five rows in two columns, the second one row short.
    PracticeDrillPickerModel narrow(PracticeClubs(), 899);
    EXPECT_EQ(narrow.columns(), 1);
    EXPECT_EQ(narrow.rows(), 9);
    narrow.Handle(Pressed(&FrameButtons::right));
    narrow.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(narrow.selected(), 0);
    PracticeDrillPickerModel wide(PracticeClubs(), 900);
    EXPECT_EQ(wide.columns(), 2);
    EXPECT_EQ(wide.rows(), 5);
    // A short list stays in one column even on a wide window.
    EXPECT_EQ(DrillGridCols(4, 1920), 1);
}

TEST(PracticeDrillPickerModel, UpAndDownWrapThroughTheList) {
    PracticeDrillPickerModel m(PracticeClubs(), 1920);
    ASSERT_EQ(m.drills().front().name, "Shooting");
    // Up from the first drill wraps to the last one, index 8, and Down from there comes back to 0.
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.drills()[static_cast<size_t>(m.selected())].name, "Goalie");
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.selected(), 0);
    FrameButtons both;
    // Both directions in one frame leave the selection where it was.
    both.up = both.down = true;
    m.Handle(both);
    EXPECT_EQ(m.selected(), 0);
}

TEST(PracticeDrillPickerModel, RightAndLeftMoveByFiveRowsWithWrap) {
    // The left column holds drills 0 to 4 and the right one 5 to 8, so a step sideways is five
    // places, wrapped over all nine. From 4 to the right, 4 + 5 = 9 gives 0, and from 8 it is 13,
    // which gives 4. From 3 to the left, 3 - 5 = -2 gives 7.
    struct Case {
        int from;
        bool right;
        int to;
    } cases[] = {{0, true, 5}, {4, true, 0}, {5, true, 1}, {0, false, 4}, {8, true, 4}, {3, false, 7}};
    for (const Case& c : cases) {
        PracticeDrillPickerModel m(PracticeClubs(), 1920);
        // A new model starts on drill 0, so this many Down presses bring it to the case's starting
        // drill.
        for (int i = 0; i < c.from; ++i) m.Handle(Pressed(&FrameButtons::down));
        FrameButtons in = Pressed(c.right ? &FrameButtons::right : &FrameButtons::left);
        if (c.right) in.left = true;  // right wins when both are pressed
        m.Handle(in);
        EXPECT_EQ(m.selected(), c.to) << c.from << (c.right ? " right" : " left");
    }
}

TEST(PracticeDrillPickerModel, BackWithConfirmGoesBackAndQuitComesFirst) {
    PracticeDrillPickerModel m(PracticeClubs(), 1920);
    FrameButtons in;
    in.back = in.confirm = true;
    EXPECT_EQ(m.Handle(in).kind, DrillOutcome::Kind::Back);
    // Back and confirm are still set here, so this frame checks quit against both.
    in.quit = true;
    EXPECT_EQ(m.Handle(in).kind, DrillOutcome::Kind::Quit);
}

TEST(PracticeDrillPickerModel, LongDescriptionShowsTwoLinesTheSecondJoinedAndCut) {
    auto measure = [](const std::string& s) {
        int n = 0;  // one unit per code point, so a cut inside a character would show
        // UTF-8 continuation bytes have 10 as their top two bits and are skipped. An accented
        // letter of two bytes therefore measures 1.
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    // With a width of 10, "one two" takes 7, and " three" would make it 13, so the line breaks
    // there. The rest is joined into one line and cut to eight characters plus the two dots, which
    // is 10 again.
    const std::vector<std::string> lines = DrillDescriptionLines("one two three four five six seven", 10, measure);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "one two");
    EXPECT_EQ(lines[1], "three fo..");
    const std::vector<std::string> accented =
        DrillDescriptionLines("\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9", 5, measure);
    ASSERT_EQ(accented.size(), 2u);
    EXPECT_EQ(accented[1], "\xC3\xA9t\xC3\xA9..");  // whole characters only
    // A text that fits stays a single line, without dots.
    EXPECT_EQ(DrillDescriptionLines("short", 40, measure), std::vector<std::string>{"short"});
}

TEST(DrillStart, VisitorsDressedByThePickerGiveWayToALookAlikeHost) {
    // Registered before the start is worked out, because the configuration names its clubs by id
    // alone. The host's colour is white, which is what makes the visitors' road jersey a
    // look-alike.
    RegisterJerseySchemes({*ClubJerseyScheme("dp_white", "#FFFFFF", "#002F6C"),
                           *ClubJerseyScheme("dp_red", "#C8102E", "#111111")});
    ExhibitionConfig config;
    config.homeId = "dp_white";
    config.awayId = "dp_red";
    ExhibitionConfig started = DrillStartConfig(config, 3);
    EXPECT_EQ(started.homeJersey, "Home");
    EXPECT_EQ(started.awayJersey, "Home");  // not the road white against a white home jersey
    // A jersey that was already chosen stays, even though it is the look-alike that the step above
    // avoided.
    config.awayJersey = "Away";  // chosen before: kept
    EXPECT_EQ(DrillStartConfig(config, 3).awayJersey, "Away");
}

TEST_F(DrillPickerScreen, EveryDrillStartsTheMatchWithItsDrillControlsAndJerseys) {
    // Drills are numbered from 1 while the picker's selection starts at 0, so drill n is n - 1
    // presses down.
    for (int drill = 1; drill <= 9; ++drill) {
        ExhibitionConfig config = PracticeClubs();
        // The controls are handed over the wrong way round on purpose, so the checks below fail if
        // the picker keeps them.
        config.homeControl = "CPU";  // set again whatever it held
        config.awayControl = "Keyboard";
        // Even drills bring a host jersey that has to survive the start, and odd ones leave it to
        // the picker.
        if (drill % 2 == 0) config.homeJersey = "Alternate";
        PracticeDrillPickerState* picker = Open(config);
        EXPECT_EQ(picker->getStateID(), "PRACTICE_DRILL_PICKER");
        for (int i = 1; i < drill; ++i) Press(picker, {SDLK_DOWN});
        Press(picker, {SDLK_RETURN});
        // The cast gives null when another screen is on top, and the assertion then stops the test
        // before the model is read.
        auto* rink = dynamic_cast<RinkState*>(machine_.top());
        ASSERT_NE(rink, nullptr) << drill;
        EXPECT_EQ(rink->getStateID(), "RINK");
        EXPECT_EQ(rink->Model().setup.config.drill, drill);
        EXPECT_EQ(rink->Model().setup.config.homeControl, "Keyboard");
        EXPECT_EQ(rink->Model().setup.config.awayControl, "CPU");
        EXPECT_EQ(rink->Model().setup.config.homeJersey, drill % 2 == 0 ? "Alternate" : "Home");
        // These two clubs do not look alike, so the visitors keep their road jersey.
        EXPECT_EQ(rink->Model().setup.config.awayJersey, "Away");
        EXPECT_TRUE(rink->Model().setup.config.practice);
        EXPECT_EQ(rink->Model().setup.config.homeId, "anaheim");
        // The match runs for 120 frames, so that the drill is checked in play and not just in the
        // configuration it was started with.
        for (int frame = 0; frame < 120; ++frame) {
            rink->processInput();
            rink->update();
        }
        EXPECT_EQ(rink->Model().setup.practiceDrill, drill);
        EXPECT_TRUE(running_);
        if (drill == 7) {
            // POWER PLAY: the short side's fifth skater sits out its box entry.
            int home = 0, away = 0;
            for (int slot = 0; slot < 5; ++slot) {
                // Skaters out of play add 0, so the sums are the skaters left on each side: five
                // for the home club against four.
                home += rink::OutOfPlay(rink->Model(), true, slot) ? 0 : 1;
                away += rink::OutOfPlay(rink->Model(), false, slot) ? 0 : 1;
            }
            EXPECT_EQ(home, 5);
            EXPECT_EQ(away, 4);
        }
    }
}

TEST_F(DrillPickerScreen, BackOpensANewPracticeTeamPicker) {
    PracticeDrillPickerState* picker = Open(PracticeClubs());
    // Both keys go down in the same frame, so this also shows on the screen that back wins over
    // confirm.
    Press(picker, {SDLK_BACKSPACE, SDLK_RETURN});
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "TEAM_PICKER");
}

TEST_F(DrillPickerScreen, DrawsNarrowAndWideWithoutItsImages) {
    for (int width : {800, kWidth}) {
        PracticeDrillPickerState* picker = Open(PracticeClubs(), width);
        EXPECT_EQ(picker->GridCols(), width < 900 ? 1 : 2);
        // Drawn before and after a move, at both widths, to show that the missing images stop
        // neither.
        picker->render();
        Press(picker, {SDLK_DOWN});
        picker->render();
    }
    Open(PracticeClubs());
    // The machine is emptied with a picker still open, then a new picker is opened on it.
    machine_.clean();
    machine_.sweepDefunct();
    // The window-close request ends the loop at once.
    PracticeDrillPickerState* picker = Open(PracticeClubs());
    CloseWindow(picker);
    EXPECT_FALSE(running_);
}
