// The controls help's texts: each button shows the first action bound to it
// or "UNBOUND", trigger bindings appear nowhere, the page flips on left or
// right, and the description column yields to a narrow window but never
// covers the key labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/overlays/controlsHelp.h"

namespace {

// Reduces the rows to one column, so a single comparison covers the labels, their order and the
// number of rows.
std::vector<std::string> Keys(const std::vector<rink::ControlsHelpRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.key);
    return out;
}

std::vector<std::string> Descriptions(const std::vector<rink::ControlsHelpRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.description);
    return out;
}

TEST(ControlsHelp, DefaultBindingsOnTheControllerPage) {
    const auto rows = rink::ControlsHelpRows(ControlsRemap{}, false);
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"A", "B", "X", "Y", "LB", "RB", "L-STICK / D-PAD", "START"}));
    EXPECT_EQ(Descriptions(rows),
              (std::vector<std::string>{"PASS  -  POKE CHECK  -  SWITCH PLAYER  -  (HOLD) GOALIE",
                                        "SHOOT (HOLD = SLAP)  -  BODY CHECK  -  ONE-TIMER", "SPEED BURST",
                                        "FLIP PASS / CLEAR  -  (HOLD) HOOK",
                                        "PREVIOUS LINE   (PP / PK UNIT DURING A PENALTY)", "NEXT LINE",
                                        "SKATE / MOVE  -  AIM THE FACEOFF DRAW", "PAUSE MENU"}));
    // The first four rows carry the index of their face button, 0 to 3 for A, B, X and Y. The
    // remaining rows have -1, meaning that no face button belongs to them.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].faceButton, i < 4 ? i : -1);
}

TEST(ControlsHelp, DefaultBindingsOnTheKeyboardPage) {
    // The second argument selects the keyboard page. Its rows keep the controller page's order of
    // actions, with shorter texts and other key labels.
    const auto rows = rink::ControlsHelpRows(ControlsRemap{}, true);
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"SPACE / ENTER", "BACKSPACE / L-CTRL", "LEFT SHIFT", "E", "Q",
                                                    "TAB", "W A S D / ARROWS", "ESC"}));
    EXPECT_EQ(Descriptions(rows),
              (std::vector<std::string>{"PASS  -  POKE  -  SWITCH  -  (HOLD) GOALIE",
                                        "SHOOT (HOLD = SLAP)  -  CHECK  -  ONE-TIMER", "SPEED BURST",
                                        "FLIP PASS / CLEAR  -  (HOLD) HOOK", "PREVIOUS LINE", "NEXT LINE",
                                        "SKATE / MOVE  -  AIM FACEOFF", "PAUSE MENU"}));
    // Keyboard rows never carry a face button, not even the four that correspond to A, B, X and Y.
    for (const auto& r : rows) EXPECT_EQ(r.faceButton, -1);
}

TEST(ControlsHelp, SharedButtonShowsTheFirstActionAndEmptyButtonsAreUnbound) {
    ControlsRemap remap;
    // Bindings are button numbers: 0 to 3 are the face buttons, 4 and 5 the bumpers, 6 and 7 the
    // triggers. Nothing else is bound to A by default, so moving PASS away leaves row 0 empty.
    remap[MatchAction::Pass] = 1;   // PASS and SHOOT both on B
    remap[MatchAction::Burst] = 6;  // on LT: shown nowhere
    remap[MatchAction::LineNext] = 7;
    // One remap drives both pages, so a button that loses its action on the controller page is
    // unbound on the keyboard page as well.
    for (bool keyboard : {false, true}) {
        const auto rows = rink::ControlsHelpRows(remap, keyboard);
        EXPECT_EQ(rows[0].description, "UNBOUND");
        // The expected text is what button 0 shows under the default bindings, namely PASS in the
        // wording of the page under test. The shared button does not join the two texts.
        EXPECT_EQ(rows[1].description, rink::ControlsHelpDescription(ControlsRemap{}, 0, keyboard));
        EXPECT_EQ(rows[2].description, "UNBOUND");
        EXPECT_EQ(rows[5].description, "UNBOUND");
        for (const auto& r : rows) {
            EXPECT_EQ(r.description.find("SPEED BURST"), std::string::npos);
            EXPECT_EQ(r.description.find("NEXT LINE"), std::string::npos);
            // SHOOT is still bound to B but loses the row to PASS, which comes first in the order
            // of actions. Its text must not turn up on another row either.
            EXPECT_EQ(r.description.find("SHOOT"), std::string::npos);
        }
    }
}

TEST(ControlsHelp, RemappedActionFollowsItsButton) {
    ControlsRemap remap;
    // Two actions trade places between A and Y. The rows stay in button order and only their
    // descriptions move.
    remap[MatchAction::Pass] = 3;
    remap[MatchAction::Utility] = 0;
    const auto rows = rink::ControlsHelpRows(remap, false);
    EXPECT_EQ(rows[0].description, "FLIP PASS / CLEAR  -  (HOLD) HOOK");
    EXPECT_EQ(rows[3].description, "PASS  -  POKE CHECK  -  SWITCH PLAYER  -  (HOLD) GOALIE");
}

TEST(ControlsHelp, LeftOrRightFlipsThePage) {
    // The arguments are the current page, left and right. With two pages either direction leads to
    // the other one.
    EXPECT_EQ(rink::StepControlsHelpPage(0, false, true), 1);
    EXPECT_EQ(rink::StepControlsHelpPage(1, true, false), 0);
    EXPECT_EQ(rink::StepControlsHelpPage(1, false, false), 1);
    // Left and right together count as one flip; handling them one after the other would end on
    // page 0 again.
    EXPECT_EQ(rink::StepControlsHelpPage(0, true, true), 1);
}

TEST(ControlsHelp, TitlesAndWidestKeys) {
    EXPECT_STREQ(rink::ControlsHelpTitle(false), "CONTROLS  -  XBOX CONTROLLER");
    EXPECT_STREQ(rink::ControlsHelpTitle(true), "CONTROLS  -  KEYBOARD");
    // This label sets the width of the key column, so it has to be the longest of the page's keys.
    // A longer label added to the rows must be reflected here, or descriptions could start on top
    // of it.
    EXPECT_STREQ(rink::ControlsHelpWidestKey(false), "L-STICK / D-PAD");
    EXPECT_STREQ(rink::ControlsHelpWidestKey(true), "BACKSPACE / L-CTRL");
}

// One layout case: where the key column starts, the widths of keys and descriptions, the window
// size, and the x expected for the descriptions.
struct ColumnCase {
    int keyX, keyWidth, descWidth, w, h, x;
};

class DescriptionColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(DescriptionColumnTest, YieldsToTheRightEdgeButNotOverTheKeys) {
    const ColumnCase c = GetParam();
    // The normal place is 40 past the keys at height 1080: 134 + 200 + 40 = 374. A width of 990
    // leaves room only up to 990 - 24 - 600 = 366. At 800 that would be 176, on top of the keys,
    // so x stops at 134 + 200 + 12 = 346 and the text runs past the right edge. The gaps scale
    // with the height: at 720 the 40 and 12 become 27 and 8, giving 249 and 230.
    EXPECT_EQ(rink::ControlsHelpDescriptionX(c.keyX, c.keyWidth, c.descWidth, c.w, c.h), c.x);
}

// Room to spare; just fits; pulled left by 8; pulled left onto the key labels' margin.
INSTANTIATE_TEST_SUITE_P(Windows, DescriptionColumnTest,
                         testing::Values(ColumnCase{134, 200, 600, 1920, 1080, 374},
                                         ColumnCase{134, 200, 600, 1000, 1080, 374},
                                         ColumnCase{134, 200, 600, 990, 1080, 366},
                                         ColumnCase{134, 200, 600, 800, 1080, 346},
                                         ColumnCase{89, 133, 400, 1280, 720, 249},
                                         ColumnCase{89, 133, 900, 640, 720, 230}));

}  // namespace
