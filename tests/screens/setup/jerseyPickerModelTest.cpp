// The jersey picker without a window: both sides' choices reaching the
// configuration, the away step starting afresh, back on each step, confirm
// and back together, the wrap of the three options and the preview cell rule.
#include <gtest/gtest.h>

#include <string>

#include "screens/setup/jerseyPickerModel.h"
#include "support/twoClubs.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using testsupport::TwoClubs;

// Returns the outcome so a test can read its kind and config; callers that merely need to reach
// the away step drop it.
JerseyOutcome Confirm(JerseyPickerModel& m) { return m.Handle(Pressed(&FrameButtons::confirm)); }

}  // namespace

TEST(JerseyPickerModel, ChoicesForBothSidesReachTheConfiguration) {
    // The down counts become indexes into Home, Away, Alternate. The first row also catches a
    // cursor carried over between the steps: two downs from a leftover 2 would wrap to 1 and give
    // Away, while two from a fresh 0 give Alternate.
    const struct {
        int homeDowns;
        int awayDowns;
        const char* home;
        const char* away;
    } cases[] = {{2, 2, "Alternate", "Alternate"}, {0, 1, "Home", "Away"}, {1, 0, "Away", "Home"}};
    for (const auto& c : cases) {
        JerseyPickerModel m(TwoClubs());
        for (int i = 0; i < c.homeDowns; ++i) m.Handle(Pressed(&FrameButtons::down));
        // The first confirm just moves on to the away side; the configuration comes with the
        // second one.
        EXPECT_EQ(Confirm(m).kind, JerseyOutcome::Kind::Nothing);
        for (int i = 0; i < c.awayDowns; ++i) m.Handle(Pressed(&FrameButtons::down));
        const JerseyOutcome out = Confirm(m);
        ASSERT_EQ(out.kind, JerseyOutcome::Kind::Controls);
        EXPECT_EQ(out.config.homeJersey, c.home);
        EXPECT_EQ(out.config.awayJersey, c.away);
        EXPECT_EQ(out.config.homeId, "anaheim");
        EXPECT_EQ(m.step(), JerseyPickerModel::Done);
        EXPECT_EQ(m.Title(), "READY");
        // Once both sides are chosen, even the row at the cursor loses its highlight.
        EXPECT_FALSE(m.Highlighted(m.cursor()));
    }
}

TEST(JerseyPickerModel, TheAwayStepStartsOnHomeForTheAwayClub) {
    JerseyPickerModel m(TwoClubs());
    EXPECT_EQ(m.Title(), "Anaheim - SELECT JERSEY");
    EXPECT_EQ(m.SideClubId(), "anaheim");
    // Up from 0 wraps to 2, so the home side takes Alternate and a cursor that failed to restart
    // would show as 2 below.
    m.Handle(Pressed(&FrameButtons::up));
    Confirm(m);
    EXPECT_EQ(m.homeChoice(), 2);
    EXPECT_EQ(m.step(), JerseyPickerModel::ChoosingAway);
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.Title(), "Vegas - SELECT JERSEY");
    EXPECT_EQ(m.SideClubId(), "vegas");
    EXPECT_EQ(m.RowText(0), "> Home");
    EXPECT_EQ(m.RowText(2), "  Alternate");
}

TEST(JerseyPickerModel, BackOnTheAwayStepForgetsTheHomeChoiceAndHighlightsIt) {
    JerseyPickerModel m(TwoClubs());
    m.Handle(Pressed(&FrameButtons::down));
    Confirm(m);
    m.Handle(Pressed(&FrameButtons::down));
    // Back here undoes one step and stays on the screen; leaving for the team picker takes a back
    // on the home step.
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::back)).kind, JerseyOutcome::Kind::Nothing);
    EXPECT_EQ(m.step(), JerseyPickerModel::ChoosingHome);
    EXPECT_EQ(m.cursor(), 1);
    // -1 stands for no choice made, since 0 is already Home.
    EXPECT_EQ(m.homeChoice(), -1);
    EXPECT_EQ(m.Title(), "Anaheim - SELECT JERSEY");
}

TEST(JerseyPickerModel, BackOnTheHomeStepLeavesForTheTeamPicker) {
    JerseyPickerModel m(TwoClubs());
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::back)).kind, JerseyOutcome::Kind::TeamPicker);
    FrameButtons quit;
    // Quit outranks a confirm in the same frame: the confirm is not acted on, so the step stays on
    // the home side.
    quit.quit = quit.confirm = true;
    EXPECT_EQ(m.Handle(quit).kind, JerseyOutcome::Kind::Quit);
    EXPECT_EQ(m.step(), JerseyPickerModel::ChoosingHome);
}

TEST(JerseyPickerModel, ConfirmAndBackTogetherOnTheHomeStepStayOnTheSameOption) {
    JerseyPickerModel m(TwoClubs());
    m.Handle(Pressed(&FrameButtons::down));
    // On the home step the two buttons cancel: no choice is kept and the cursor stays on 1, as if
    // the frame had been empty.
    FrameButtons both;
    both.confirm = both.back = true;
    EXPECT_EQ(m.Handle(both).kind, JerseyOutcome::Kind::Nothing);
    EXPECT_EQ(m.step(), JerseyPickerModel::ChoosingHome);
    EXPECT_EQ(m.cursor(), 1);
    EXPECT_EQ(m.homeChoice(), -1);
    // On the away step the confirm wins: the jerseys are handed over.
    Confirm(m);
    EXPECT_EQ(m.Handle(both).kind, JerseyOutcome::Kind::Controls);
}

TEST(JerseyPickerModel, UpAndDownWrapOverTheThreeJerseysAndCancelOut) {
    JerseyPickerModel m(TwoClubs());
    ASSERT_EQ(m.options(), (std::vector<std::string>{"Home", "Away", "Alternate"}));
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.options()[static_cast<size_t>(m.cursor())], "Alternate");
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.options()[static_cast<size_t>(m.cursor())], "Home");
    // Opposite directions in one frame add up to no move, whichever is applied first.
    FrameButtons both;
    both.up = both.down = true;
    m.Handle(both);
    EXPECT_EQ(m.cursor(), 0);
}

// The strip's cell count is width over height, rounded and at least one, and the cell is the width
// divided by that count. For 90x60, 1.5 rounds to 2, giving a cell 45 wide; for 128x32 there are 4
// cells of 32, drawn at 60. Without a height there is no ratio to divide by, so the full width is
// drawn as a 60 square.
TEST(JerseyPickerModel, ThePreviewShowsTheStripsFirstCellSixtyHigh) {
    const struct {
        int w, h;
        PreviewCell cell;
    } cases[] = {
        {240, 60, {60, 60, 60, 60}},    // four square cells
        {128, 32, {32, 32, 60, 60}},    // four cells, scaled up
        {90, 60, {45, 60, 45, 60}},     // 1.5 cells round to two
        {80, 60, {80, 60, 80, 60}},     // 1.33 cells round to one
        {20, 60, {20, 60, 20, 60}},     // less than half a cell is still one
        {100, 0, {100, 0, 60, 60}},     // no height: a square
    };
    for (const auto& c : cases) {
        const PreviewCell got = PreviewCellOf(c.w, c.h);
        // The size is printed with a failure because all rows share these four checks.
        EXPECT_EQ(got.srcWidth, c.cell.srcWidth) << c.w << "x" << c.h;
        EXPECT_EQ(got.srcHeight, c.cell.srcHeight) << c.w << "x" << c.h;
        EXPECT_EQ(got.drawWidth, c.cell.drawWidth) << c.w << "x" << c.h;
        EXPECT_EQ(got.drawHeight, c.cell.drawHeight) << c.w << "x" << c.h;
    }
}
