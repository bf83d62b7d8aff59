// The line editor's model without a window: the grid behind each tab, the
// cursor's moves between tabs, arming and swapping (the goalie dress order
// and its bench included), the swap refusal, the picker's request and its
// hand-back, the automatic lines and the scratches after them, the headings
// and labels, the status line, and damaged line sets.
#include "screens/roster/lineCombinationsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/franchiseOffSeasonCompletion.h"
#include "franchise/development/lineupCovers.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/lineupMail.h"
#include "screens/lineClub.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using lineclub::Club;
using lineclub::DressedClub;
using lineclub::Goalie;
using lineclub::Skater;
using ui::LineTab;

// The club is declared before the model because members are built in that order and the model
// edits this club's roster and lines in place. The dressed club has forwards 1 to 12, three to a
// line, defencemen 21 to 26 in pairs, and goalies 31 and 32; the tests below rely on these keys.
struct Editor {
    Club club = DressedClub();
    LineCombinationsModel model{club.roster, club.lines, "Anaheim", "anaheim", false, 0, "TOP_LEAGUE", nullptr};
};

// Reads the key a cell shows, not the slot behind it. The two differ for the goalie bench: its
// cells show a goalie although the line set stores just the two who dress.
uint64_t Shown(const LineCombinationsModel& m, LineTab tab, int row, int col) {
    return LineCombinationsModel::SlotShownKey(m.ResolveSlot(tab, row, col));
}

// Moves the cursor to a cell and presses X there.
void XOn(LineCombinationsModel& m, LineTab tab, int row, int col) {
    m.SetCursor(tab, row, col);
    m.Handle(Pressed(&FrameButtons::x));
}

TEST(LineCombinationsModel, EachCellEditsItsPlaceOfTheLineSet) {
    Editor e;
    LineAssignment& a = e.club.lines;
    // The expected slot is an address inside the editor's own line set, so a cell that resolved to
    // a copy, or to another place with the same key, would fail.
    struct Case {
        LineTab tab;
        int row, col;
        uint64_t* slot;
        LineupRole role;
        const char* label;
        LineCompetition group;
        int unit;
    } cases[] = {
        {LineTab::Forwards, 2, 1, &a.lines[2][1], LineupRole::Center, "C", LineCompetition::ForwardLines, 2},
        {LineTab::Defense, 1, 1, &a.pairs[1][1], LineupRole::RightDefence, "RD", LineCompetition::DefencePairs, 1},
        {LineTab::Defense, 3, 1, &a.goalies[1], LineupRole::LeftWing, "G2", LineCompetition::Goalies, 0},
        {LineTab::PowerPlay, 2, 2, &a.powerPlay[1][2], LineupRole::RightWing, "RW", LineCompetition::PowerPlay, 1},
        {LineTab::PowerPlay, 3, 0, &a.powerPlay[1][3], LineupRole::LeftDefence, "LD", LineCompetition::PowerPlay, 1},
        {LineTab::PenaltyKill, 0, 1, &a.penaltyKill[0][1], LineupRole::Center, "C", LineCompetition::PenaltyKill, 0},
        {LineTab::PenaltyKill, 1, 1, &a.penaltyKill[0][3], LineupRole::RightDefence, "RD", LineCompetition::PenaltyKill,
         0},
    };
    // Each special unit takes two grid rows. On the power play row 2 is the second unit's forwards
    // and row 3 its defence, which starts at index 3, so row 3 column 0 is powerPlay[1][3]. On the
    // penalty kill both rows have two columns, so row 1 column 1 is penaltyKill[0][3].
    for (const Case& c : cases) {
        const auto cell = e.model.ResolveSlot(c.tab, c.row, c.col);
        // Names the failing case in the output as tab/row/column.
        const std::string where = std::to_string(static_cast<int>(c.tab)) + "/" + std::to_string(c.row) + "/" +
                                  std::to_string(c.col);
        EXPECT_EQ(cell.slot, c.slot) << where;
        EXPECT_EQ(cell.role, c.role) << where;
        EXPECT_EQ(cell.label, c.label) << where;
        EXPECT_EQ(cell.group, c.group) << where;
        EXPECT_EQ(cell.unit, c.unit) << where;
        EXPECT_EQ(cell.goalieRow, c.group == LineCompetition::Goalies) << where;
    }
    // Columns: 3 forwards, 2 a pair, the goalies at least 2, 3 and 2 on the
    // power play's rows, 2 on the penalty kill's.
    EXPECT_EQ(e.model.ColCount(LineTab::Forwards, 3), 3);
    EXPECT_EQ(e.model.ColCount(LineTab::Defense, 0), 2);
    EXPECT_EQ(e.model.ColCount(LineTab::Defense, 3), 2);
    EXPECT_EQ(e.model.ColCount(LineTab::PowerPlay, 0), 3);
    EXPECT_EQ(e.model.ColCount(LineTab::PowerPlay, 1), 2);
    EXPECT_EQ(e.model.ColCount(LineTab::PenaltyKill, 2), 2);
    // A column past the row's width resolves to a cell without a slot, so callers have to test for
    // null before they write.
    EXPECT_EQ(e.model.ResolveSlot(LineTab::Forwards, 0, 3).slot, nullptr);
}

TEST(LineCombinationsModel, TheCursorWrapsRowsAndStepsTabsAtTheGridsEnds) {
    Editor e;
    // Left from the first column goes to the tab before and starts at its first cell, not at its
    // last column.
    e.model.SetCursor(LineTab::Defense, 0, 0);
    e.model.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(e.model.tab(), LineTab::Forwards);
    EXPECT_EQ(e.model.row(), 0);
    EXPECT_EQ(e.model.col(), 0);
    // Right from the last column of the last tab wraps to the first tab, again on the first cell.
    e.model.SetCursor(LineTab::PenaltyKill, 2, 1);
    e.model.Handle(Pressed(&FrameButtons::right));
    EXPECT_EQ(e.model.tab(), LineTab::Forwards);
    EXPECT_EQ(e.model.row(), 0);
    // Up from the first row wraps to the last; the column is clamped to the row.
    e.model.SetCursor(LineTab::PowerPlay, 0, 2);
    e.model.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(e.model.row(), 3);
    EXPECT_EQ(e.model.col(), 1);
    e.model.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(e.model.row(), 0);
    // LB and RB wrap over the four tabs, the cursor on the first cell.
    e.model.SetCursor(LineTab::Forwards, 2, 2);
    e.model.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(e.model.tab(), LineTab::PenaltyKill);
    EXPECT_EQ(e.model.row(), 0);
    e.model.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(e.model.tab(), LineTab::Forwards);
}

TEST(LineCombinationsModel, XOnG1ThenOnTheBenchDressesTheThirdGoalieAndBenchesTheFormerStarter) {
    Editor e;
    // The goalie joins after the model was built, and the row still grows to three columns: the
    // width is read from the roster on each call.
    e.club.roster.mainGoalies.push_back(Goalie(33, "Goalie 33"));
    ASSERT_EQ(e.model.ColCount(LineTab::Defense, 3), 3);
    EXPECT_EQ(Shown(e.model, LineTab::Defense, 3, 2), 33u);
    EXPECT_TRUE(e.model.ResolveSlot(LineTab::Defense, 3, 2).bench);
    // X on G1 arms it, and X on the bench cell then swaps. The dress order goes from {31, 32} to
    // {33, 32}. The bench has no place of its own in the line set; it shows whoever is not
    // dressed, so 31 appears there by himself.
    XOn(e.model, LineTab::Defense, 3, 0);
    EXPECT_TRUE(e.model.armed());
    XOn(e.model, LineTab::Defense, 3, 2);
    EXPECT_FALSE(e.model.armed());
    EXPECT_EQ(e.club.lines.goalies[0], 33u);
    EXPECT_EQ(e.club.lines.goalies[1], 32u);
    EXPECT_EQ(Shown(e.model, LineTab::Defense, 3, 2), 31u);
}

TEST(LineCombinationsModel, FourGoaliesGiveTwoBenchCellsWithDifferentGoalies) {
    Editor e;
    e.club.roster.mainGoalies.push_back(Goalie(33, "Goalie 33"));
    e.club.roster.mainGoalies.push_back(Goalie(34, "Goalie 34"));
    ASSERT_EQ(e.model.ColCount(LineTab::Defense, 3), 4);
    EXPECT_EQ(Shown(e.model, LineTab::Defense, 3, 2), 33u);
    EXPECT_EQ(Shown(e.model, LineTab::Defense, 3, 3), 34u);
    // The second bench goalie can be dressed too.
    XOn(e.model, LineTab::Defense, 3, 3);
    XOn(e.model, LineTab::Defense, 3, 1);
    EXPECT_EQ(e.club.lines.goalies[1], 34u);
    EXPECT_EQ(Shown(e.model, LineTab::Defense, 3, 2), 32u);
    EXPECT_EQ(Shown(e.model, LineTab::Defense, 3, 3), 33u);
    // With a goalie fewer than bench columns the last bench cell is empty.
    e.club.roster.mainGoalies.erase(e.club.roster.mainGoalies.begin());
    EXPECT_EQ(Shown(e.model, LineTab::Defense, 3, 2), 32u);
    EXPECT_EQ(e.model.ColCount(LineTab::Defense, 3), 3);
}

TEST(LineCombinationsModel, XOnAGoalieCellMovesTheArmOfASkaterCell) {
    Editor e;
    // Kept to show that the second X moved the arm and swapped nothing, since a skater and a
    // goalie cannot trade places.
    const LineAssignment before = e.club.lines;
    XOn(e.model, LineTab::Forwards, 1, 1);
    XOn(e.model, LineTab::Defense, 3, 0);
    EXPECT_TRUE(e.model.ArmedOn(LineTab::Defense, 3, 0));
    EXPECT_FALSE(e.model.ArmedOn(LineTab::Forwards, 1, 1));
    EXPECT_EQ(e.club.lines, before);
    // X again on the same cell disarms.
    XOn(e.model, LineTab::Defense, 3, 0);
    EXPECT_FALSE(e.model.armed());
}

TEST(LineCombinationsModel, ADefencemanIntoAForwardSlotIsRefusedForThreeSecondsAndStaysArmed) {
    Editor e;
    const LineAssignment before = e.club.lines;
    // A defenceman is armed and a centre's cell is the target. The refusal must leave the lines
    // untouched and keep the arm, so the user can go straight on to a cell that fits.
    XOn(e.model, LineTab::Defense, 0, 0);  // key 21
    XOn(e.model, LineTab::Forwards, 0, 1);
    EXPECT_EQ(e.club.lines, before);
    EXPECT_TRUE(e.model.ArmedOn(LineTab::Defense, 0, 0));
    EXPECT_EQ(e.model.flashText(), "SWAP BLOCKED -- A FORWARD CANNOT PLAY A DEFENSE SLOT (OR THE REVERSE)");
    EXPECT_EQ(e.model.flashFrames(), 180);
    // 180 frames at 60 a second are the three seconds. The text has to last through update 179 and
    // be gone after the next one.
    for (int i = 0; i < 179; ++i) e.model.Update();
    EXPECT_FALSE(e.model.flashText().empty());
    e.model.Update();
    EXPECT_EQ(e.model.flashFrames(), 0);
    EXPECT_TRUE(e.model.flashText().empty());
}

TEST(LineCombinationsModel, AForwardSwappedIntoThePowerPlayLeavesItsOtherPowerPlayPlaces) {
    Editor e;
    // Key 4 (line 2 LW) also stands in power-play unit 2; key 1 is on unit 1.
    XOn(e.model, LineTab::Forwards, 1, 0);   // key 4, armed
    e.model.Handle(Pressed(&FrameButtons::rb));   // the arm survives the tab change
    XOn(e.model, LineTab::PowerPlay, 0, 0);  // key 1 in PP1 LW
    EXPECT_FALSE(e.model.armed());
    EXPECT_EQ(e.club.lines.powerPlay[0][0], 4u);
    EXPECT_EQ(e.club.lines.powerPlay[1][0], 0u);  // his old power-play place is empty
    EXPECT_EQ(e.club.lines.lines[1][0], 1u);      // and line 2 took key 1,
    EXPECT_EQ(e.club.lines.lines[0][0], 0u);      // who left his line 1 place for it
}

TEST(LineCombinationsModel, APickOpensThePickerForTheCellAndNoChoiceChangesNothing) {
    Editor e;
    e.model.SetCursor(LineTab::Forwards, 0, 2);
    // The model opens no screen itself. It returns a request with everything the picker needs, and
    // the caller opens the picker and later calls TakePick.
    LineOutcome out = e.model.Handle(Pressed(&FrameButtons::confirm));
    ASSERT_TRUE(out.openPicker);
    EXPECT_EQ(out.pick.roster, &e.club.roster);
    EXPECT_EQ(out.pick.role, LineupRole::RightWing);
    EXPECT_EQ(out.pick.group, LineCompetition::ForwardLines);
    EXPECT_EQ(out.pick.unit, 0);
    EXPECT_EQ(out.pick.style, PlayStyle::Trap);  // anaheim's own style: no strategy chosen
    EXPECT_EQ(out.pick.heading, "SELECT RIGHT WING \u00b7 LINE 1");
    EXPECT_EQ(out.pick.clubId, "anaheim");
    EXPECT_EQ(out.pick.clubName, "Anaheim");
    // The picker answers through this pointer into the model, so the model has to outlive it.
    // Confirm sets the key to 0, which means no choice; an answer left over from an earlier pick
    // cannot come back.
    ASSERT_EQ(out.pick.chosen, e.model.pickedKeyOut());
    EXPECT_EQ(*out.pick.chosen, 0u);
    // A picker left without a choice changes nothing.
    const LineAssignment now = e.club.lines;
    e.model.TakePick();
    EXPECT_EQ(e.club.lines, now);
    EXPECT_EQ(e.model.pickedKey(), 0u);
}

TEST(LineCombinationsModel, PickingAPlayerWhoHoldsAnotherPlaceOfTheGroupSwapsTheTwo) {
    // Each case runs on its own Editor, so it cannot hold addresses of slots. The captureless
    // lambdas turn into plain function pointers that find the picked cell and the player's former
    // cell in whichever line set they are given.
    struct Swap {
        const char* what;
        LineTab tab;
        int row, col;
        uint64_t picked;
        uint64_t* (*cell)(LineAssignment&);
        uint64_t* (*former)(LineAssignment&);
    } cases[] = {
        {"line 3's RW into line 1's RW", LineTab::Forwards, 0, 2, 9,
         [](LineAssignment& a) { return &a.lines[0][2]; }, [](LineAssignment& a) { return &a.lines[2][2]; }},
        {"line 3's LW into line 1's LW", LineTab::Forwards, 0, 0, 7,
         [](LineAssignment& a) { return &a.lines[0][0]; }, [](LineAssignment& a) { return &a.lines[2][0]; }},
        {"pair 3's RD into pair 1's LD", LineTab::Defense, 0, 0, 26,
         [](LineAssignment& a) { return &a.pairs[0][0]; }, [](LineAssignment& a) { return &a.pairs[2][1]; }},
        {"the second unit's C into the first unit's C", LineTab::PowerPlay, 0, 1, 5,
         [](LineAssignment& a) { return &a.powerPlay[0][1]; }, [](LineAssignment& a) { return &a.powerPlay[1][1]; }},
        {"the second kill's LD into the first kill's RD", LineTab::PenaltyKill, 1, 1, 21,
         [](LineAssignment& a) { return &a.penaltyKill[0][3]; }, [](LineAssignment& a) { return &a.penaltyKill[1][2]; }},
    };
    for (const Swap& c : cases) {
        Editor e;
        ASSERT_TRUE(e.model.issues().empty()) << c.what;
        const uint64_t displaced = *c.cell(e.club.lines);
        e.model.SetCursor(c.tab, c.row, c.col);
        LineOutcome out = e.model.Handle(Pressed(&FrameButtons::confirm));
        ASSERT_TRUE(out.openPicker) << c.what;
        *out.pick.chosen = c.picked;
        // Writing the chosen key changes no line yet; TakePick carries it out for the cell under
        // the cursor.
        e.model.TakePick();
        EXPECT_EQ(*c.cell(e.club.lines), c.picked) << c.what;
        EXPECT_EQ(*c.former(e.club.lines), displaced) << c.what;
        // Nobody left the lines, so the lineup that was valid stays valid.
        EXPECT_TRUE(e.model.issues().empty()) << c.what << ": " << e.model.StatusLine();
        EXPECT_EQ(e.model.StatusLine(), "ACTIVE 20/20  |  12F 6D 2G  |  VALID") << c.what;
    }
}

TEST(LineCombinationsModel, PickingIntoAnEmptyCellMovesThePlayerAndPickingAnOutsiderDisplacesNobodyElse) {
    {
        Editor e;
        // The cell is emptied in the line set directly. Picking 9 then has nobody to send back, so
        // his former place takes the 0.
        e.club.lines.lines[0][2] = 0;  // line 1's RW is vacant; key 3 is left out
        e.model.SetCursor(LineTab::Forwards, 0, 2);
        *e.model.Handle(Pressed(&FrameButtons::confirm)).pick.chosen = 9;
        e.model.TakePick();
        EXPECT_EQ(e.club.lines.lines[0][2], 9u);
        EXPECT_EQ(e.club.lines.lines[2][2], 0u);  // the player moved; the hole moved with him
    }
    {
        Editor e;
        // Key 13 is on the roster but on no line. He has no former place to trade, so key 3 falls
        // out of the lines and no other cell changes.
        e.club.roster.mainSkaters.push_back(Skater(13, LineupRole::RightWing, "Fwd 13"));
        e.model.SetCursor(LineTab::Forwards, 0, 2);
        *e.model.Handle(Pressed(&FrameButtons::confirm)).pick.chosen = 13;
        e.model.TakePick();
        EXPECT_EQ(e.club.lines.lines[0][2], 13u);
        // Looks through every forward line, since a displaced player put into some other cell
        // would be as wrong as one left in place.
        for (const auto& line : e.club.lines.lines)
            EXPECT_EQ(std::count(line.begin(), line.end(), 3u), 0);  // the displaced player is out of the lines
    }
}

TEST(LineCombinationsModel, AGoalieCellOpensNoPickerButShowsTheDressOrderHint) {
    Editor e;
    e.model.SetCursor(LineTab::Defense, 3, 1);
    const LineOutcome out = e.model.Handle(Pressed(&FrameButtons::confirm));
    // A goalie changes places by swapping alone, so confirm explains the X button and must not
    // send the caller to a picker.
    EXPECT_FALSE(out.openPicker);
    EXPECT_EQ(e.model.flashText(), "GOALIE DRESS ORDER, BENCH INCLUDED -- X TO ARM, X AGAIN TO SWAP");
    EXPECT_EQ(e.model.flashFrames(), 180);
}

TEST(LineCombinationsModel, PickHeadingsAndUnitLabels) {
    Editor e;
    // Unit numbers in the headings count from 1 and follow the unit, not the row: row 3 of the
    // power play belongs to unit 2.
    struct Case {
        LineTab tab;
        int row, col;
        const char* heading;
    } cases[] = {
        {LineTab::PowerPlay, 3, 1, "SELECT RIGHT DEFENSE \u00b7 POWER PLAY 2"},
        {LineTab::Defense, 2, 0, "SELECT LEFT DEFENSE \u00b7 PAIR 3"},
        {LineTab::PenaltyKill, 0, 1, "SELECT CENTER \u00b7 PENALTY KILL 1"},
        {LineTab::Forwards, 3, 0, "SELECT LEFT WING \u00b7 LINE 4"},
    };
    for (const Case& c : cases) {
        e.model.SetCursor(c.tab, c.row, c.col);
        EXPECT_EQ(e.model.PickHeading(e.model.ResolveSlot(c.tab, c.row, c.col)), c.heading);
    }
    EXPECT_EQ(LineCombinationsModel::UnitLabel(LineTab::Forwards, 1), "LINE 2");
    EXPECT_EQ(LineCombinationsModel::UnitLabel(LineTab::Defense, 3), "GOALIES -- DRESS ORDER (UP TO 3 CARRIED, 2 DRESS)");
    EXPECT_EQ(LineCombinationsModel::UnitLabel(LineTab::PowerPlay, 2), "POWER PLAY 2");
    // A special unit's label stands over its first row. Row 1 is the defence of power play 1 and
    // gets an empty label; row 2 starts the next unit.
    EXPECT_EQ(LineCombinationsModel::UnitLabel(LineTab::PowerPlay, 1), "");
    EXPECT_EQ(LineCombinationsModel::UnitLabel(LineTab::PenaltyKill, 0), "PENALTY KILL 1");
}

TEST(LineCombinationsModel, BestLinesKeepACustomPlaysNameAndBuildWithStyleZero) {
    Editor e;
    // A custom play is active alongside a style other than Balanced. The automatic lines must keep
    // the play's name and the flag, and set the style to Balanced instead of building for Cycle.
    e.club.lines.strategySet = true;
    e.club.lines.customStrategy = "my-rush";
    e.club.lines.style = PlayStyle::Cycle;
    e.model.Handle(Pressed(&FrameButtons::menu));
    EXPECT_TRUE(e.club.lines.strategySet);
    EXPECT_EQ(e.club.lines.customStrategy, "my-rush");
    EXPECT_EQ(e.club.lines.style, PlayStyle::Balanced);
    // gtest builds the message after a failure, when there is at least one issue, so reading
    // issues()[0] is in range.
    EXPECT_TRUE(e.model.issues().empty()) << e.model.issues()[0].text;
}

TEST(LineCombinationsModel, BestLinesOnAClubWithoutAStyleStoreTheClubsOwnStyle) {
    // The expected style comes from TeamDefaultStyle and is not written out, so the test follows
    // that table when it changes. The last id checks that any club id gets the style the function
    // returns for it.
    for (const char* club : {"anaheim", "florida", "some-club"}) {
        Club c = DressedClub();
        // A fresh line set has neither a strategy nor any player, so the style and the goalie
        // checked below must both come from BestLines.
        c.lines = LineAssignment{};
        LineCombinationsModel m(c.roster, c.lines, "Club", club, false, 0, "", nullptr);
        m.BestLines();
        EXPECT_TRUE(c.lines.strategySet) << club;
        EXPECT_EQ(c.lines.style, TeamDefaultStyle(club)) << club;
        EXPECT_TRUE(c.lines.customStrategy.empty()) << club;
        EXPECT_NE(c.lines.goalies[0], 0u) << club;
    }
}

TEST(LineCombinationsModel, AfterBestLinesEveryUnlinedMainPlayerIsScratched) {
    Editor e;
    // Two spare forwards, a hurt defenceman and a third goalie.
    e.club.roster.mainSkaters.push_back(Skater(13, LineupRole::Center, "Fwd 13"));
    e.club.roster.mainSkaters.push_back(Skater(14, LineupRole::LeftWing, "Fwd 14"));
    e.club.roster.mainSkaters.push_back(Skater(27, LineupRole::LeftDefence, "Def 27", 4));
    e.club.roster.mainGoalies.push_back(Goalie(33, "Goalie 33"));
    // The cursor and the arm are put on the bench cell, which will not exist once the third goalie
    // is scratched. BestLines has to disarm it and bring the cursor back from column 2 to column
    // 1.
    e.model.SetCursor(LineTab::Defense, 3, 2);
    XOn(e.model, LineTab::Defense, 3, 2);
    e.model.BestLines();
    EXPECT_FALSE(e.model.armed());
    // Tells whether a key stands anywhere in the line set: lines, pairs, special units or the two
    // dressed goalies.
    const auto placed = [&](uint64_t key) {
        const LineAssignment& a = e.club.lines;
        // Generic because lines, pairs and special units differ in width; each is walked as a list
        // of units of keys.
        const auto in = [key](const auto& units) {
            for (const auto& unit : units)
                for (uint64_t k : unit)
                    if (k == key) return true;
            return false;
        };
        return in(a.lines) || in(a.pairs) || in(a.powerPlay) || in(a.penaltyKill) || a.goalies[0] == key ||
               a.goalies[1] == key;
    };
    // Checked in both directions: nobody on the main squad is without a place, and nobody
    // scratched still holds one.
    for (const FranchisePlayer& p : e.club.roster.mainSkaters) EXPECT_TRUE(placed(p.player.key)) << p.player.name;
    for (const FranchisePlayer& p : e.club.roster.scratchedSkaters) EXPECT_FALSE(placed(p.player.key)) << p.player.name;
    EXPECT_GE(e.club.roster.scratchedSkaters.size(), 1u);  // the hurt defenceman at least
    // The 18 skaters of the dressed club and the three added make 21. The sum shows that moving
    // between the squads neither lost nor doubled anyone.
    EXPECT_EQ(e.club.roster.mainSkaters.size() + e.club.roster.scratchedSkaters.size(), 21u);
    ASSERT_EQ(e.club.roster.scratchedGoalies.size(), 1u);
    EXPECT_EQ(e.club.roster.mainGoalies.size(), 2u);
    // The goalie row lost its bench column; the cursor stays on it.
    EXPECT_EQ(e.model.ColCount(LineTab::Defense, 3), 2);
    EXPECT_EQ(e.model.col(), 1);
}

TEST(LineCombinationsModel, BestLinesDressTheClubWheneverItsHealthyPlayersAllowIt) {
    // Each case changes the roster of a dressed club through its arrange function and names the
    // finding that should remain. The main squad must come out at 18 skaters in all of them, even
    // where the club cannot dress.
    struct Case {
        const char* what;
        void (*arrange)(FranchiseRoster&);
        const char* finding;  // the first finding after the lines; empty: the club dresses
        size_t mainSkaters;
    };
    // Forwards fill mainSkaters 0 to 11, so indexes 12 and 13 are the first two defencemen. With
    // both hurt four healthy ones remain: the two in reserve bring them to six, while forwards in
    // reserve leave the club short, and the finding says so.
    const Case cases[] = {
        {"a goalie signed onto the scratched list beside one main goalie",
         [](FranchiseRoster& r) {
             r.mainGoalies.pop_back();
             r.scratchedGoalies.push_back(Goalie(35, "Signed 35"));
         },
         "", 18},
        {"a third goalie full on the main squad, one hurt, one dressable in reserve",
         [](FranchiseRoster& r) {
             r.mainGoalies[1].injury.daysLeft = 9;
             r.mainGoalies.push_back(Goalie(33, "Hurt 33", 5));
             r.scratchedGoalies.push_back(Goalie(35, "Spare 35"));
         },
         "", 18},
        {"two defencemen hurt and two healthy in reserve",
         [](FranchiseRoster& r) {
             r.mainSkaters[12].injury.daysLeft = 6;
             r.mainSkaters[13].injury.daysLeft = 6;
             r.scratchedSkaters.push_back(Skater(27, LineupRole::LeftDefence, "Def 27"));
             r.scratchedSkaters.push_back(Skater(28, LineupRole::RightDefence, "Def 28"));
         },
         "", 18},
        {"two defencemen hurt and only forwards in reserve",
         [](FranchiseRoster& r) {
             r.mainSkaters[12].injury.daysLeft = 6;
             r.mainSkaters[13].injury.daysLeft = 6;
             r.scratchedSkaters.push_back(Skater(15, LineupRole::Center, "Fwd 15"));
             r.scratchedSkaters.push_back(Skater(16, LineupRole::LeftWing, "Fwd 16"));
         },
         "Cannot dress this roster. The team must have at least 6 available defensemen.", 18},
    };
    for (const Case& c : cases) {
        Editor e;
        c.arrange(e.club.roster);
        e.model.BestLines();
        const std::string first = e.model.issues().empty() ? "" : e.model.issues().front().text;
        EXPECT_EQ(first, c.finding) << c.what;
        EXPECT_EQ(e.club.roster.mainSkaters.size(), c.mainSkaters) << c.what;
        // The second goalie is the place at risk in the first two cases, where one main goalie is
        // missing or hurt and the replacement has to come from the scratched list.
        EXPECT_NE(e.club.lines.goalies[1], 0u) << c.what;
    }
}

// BEST LINES reshuffled only the dressed players: a 77-rated forward stayed
// scratched while a 57 played, and the best goalie (74) sat scratched behind
// a 64 and a 68. The lines are built from every healthy player of the main
// and scratched squads, the strongest where they fit, the best goalie first.
TEST(LineCombinationsModel, BestLinesPickTheStrongestOfTheMainAndScratchedSquads) {
    // Returns a copy with all ratings set to one number, so a player's overall is that number. The
    // rating count is taken from the entry's own type, which lets it serve skaters and goalies
    // alike.
    const auto rated = [](auto entry, int rating) {
        using Ratings = decltype(entry.player.ratings);
        for (int i = 0; i < Ratings::kCount; ++i) entry.player.ratings[i] = rating;
        return entry;
    };
    Editor e;
    FranchiseRoster& r = e.club.roster;
    for (FranchisePlayer& p : r.mainSkaters) p = rated(p, 60);
    r.mainSkaters[3] = rated(r.mainSkaters[3], 57);
    r.mainGoalies = {rated(Goalie(31, "Goalie 31"), 64), rated(Goalie(32, "Goalie 32"), 68)};
    // Skater 16 is rated 90, the highest of all, but has 4 days of injury left. He shows that
    // health comes before rating.
    r.scratchedSkaters = {rated(Skater(15, LineupRole::RightWing, "Fwd 15"), 77),
                          rated(Skater(16, LineupRole::LeftWing, "Fwd 16", 4), 90)};
    r.scratchedGoalies = {rated(Goalie(33, "Goalie 33"), 74)};
    e.model.BestLines();
    const auto on = [](const auto& list, uint64_t key) {
        return std::any_of(list.begin(), list.end(), [key](const auto& p) { return p.player.key == key; });
    };
    EXPECT_TRUE(on(r.mainSkaters, 15)) << "the 77 dresses";
    EXPECT_TRUE(on(r.scratchedSkaters, 4)) << "the 57 sits";
    EXPECT_TRUE(on(r.scratchedSkaters, 16)) << "the injured stay out";
    // The ratings are 74, 68 and 64 for goalies 33, 32 and 31. The best two dress in that order,
    // and 31 changes places with 33 on the scratched list.
    EXPECT_EQ(e.club.lines.goalies[0], 33u) << "the best goalie starts";
    EXPECT_EQ(e.club.lines.goalies[1], 32u);
    EXPECT_TRUE(on(r.scratchedGoalies, 31));
    EXPECT_EQ(e.model.StatusLine(), "ACTIVE 20/20  |  12F 6D 2G  |  VALID");
}

// A club whose year end counted heads kept two forwards short on its main
// squad while its other forwards waited below it, and BEST LINES read
// "Cannot dress this roster" until they were called up by hand. After the
// year end the automatic lines dress it.
TEST(LineCombinationsModel, BestLinesDressAClubTheYearEndLeftShortOfForwards) {
    struct Case {
        const char* what;
        int farmClub, ownFarm;
    };
    // The three forwards wait either at the farm club or on the club's own farm squad, so the year
    // end has to find them in both places.
    const Case cases[] = {{"forwards at the farm club", 3, 0}, {"forwards on its own farm squad", 0, 3}};
    for (const Case& c : cases) {
        Franchise f = testworld::ShortOfForwardsAtTheYearEnd(c.farmClub, c.ownFarm);
        const PreparedOffSeason prepared = testworld::FirstHalfOfTheYearEnd(f);
        // The second half takes what the first half prepared from the same franchise, so the two
        // must run in this order before the lines are built.
        CompleteFranchiseOffSeason(f, prepared, {}, {});
        // Starts empty and apart from the franchise's own lines, so a valid status line is the
        // work of BestLines alone.
        LineAssignment lines;
        LineCombinationsModel model(f.roster, lines, "Anaheim", "anaheim", true, 0, "TOP_LEAGUE", &f);
        model.BestLines();
        EXPECT_EQ(model.StatusLine(), "ACTIVE 20/20  |  12F 6D 2G  |  VALID") << c.what;
    }
}

TEST(LineCombinationsModel, TheStatusLineCountsDressPlacesAndShowsTheFirstFinding) {
    EXPECT_EQ(ui::LineStatusLine({12, 6, 2}, 20, ""), "ACTIVE 20/20  |  12F 6D 2G  |  VALID");
    Editor e;
    EXPECT_EQ(e.model.StatusLine(), "ACTIVE 20/20  |  12F 6D 2G  |  VALID");
    e.club.lines.pairs[2][1] = 0;
    e.club.lines.powerPlay[0][0] = 0;  // special units are not counted
    // The slots were emptied behind the model's back, so its findings are out of date until the
    // roster is validated again.
    e.model.RevalidateRoster();
    EXPECT_EQ(e.model.StatusLine(),
              "ACTIVE 19/20  |  12F 5D 2G  |  Cannot dress this roster. Defense pair 3 has an empty slot.");
}

TEST(LineCombinationsModel, UnknownKeysAnEmptyLineSetAndAnEmptyRosterGiveFindingsNotACrash) {
    Editor e;
    e.club.lines.lines[0][0] = 999;
    e.club.lines.goalies[1] = 998;
    e.model.RevalidateRoster();
    // Two unknown keys must give two findings of the same kind and nothing else, so the whole list
    // is compared and not just its first entry.
    std::vector<RosterIssueKind> kinds;
    for (const RosterIssue& i : e.model.issues()) kinds.push_back(i.code);
    EXPECT_EQ(kinds, (std::vector<RosterIssueKind>{RosterIssueKind::NotOnMainRoster, RosterIssueKind::NotOnMainRoster}));
    // A swap of an unknown key with an empty cell passes the class test.
    e.club.lines.pairs[0][0] = 0;
    std::string refusal;
    // The swap rule refuses a forward for a defence place or the reverse. Key 999 belongs to no
    // known player and the other cell is empty, so there is no class to clash and the swap passes.
    EXPECT_TRUE(e.model.EligibleForSwap(e.model.ResolveSlot(LineTab::Forwards, 0, 0),
                                        e.model.ResolveSlot(LineTab::Defense, 0, 0), refusal));

    FranchiseRoster empty;
    LineAssignment none;
    LineCombinationsModel bare(empty, none, "", "", false, 0, "", nullptr);
    // The 36 skater places are 4 x 3 on the lines, 3 x 2 in the pairs, 2 x 5 on the power play and
    // 2 x 4 on the penalty kill; the 2 are the goalies.
    EXPECT_EQ(bare.issues().size(), 4u + 36u + 2u);  // four counts, then every place
    EXPECT_EQ(bare.ColCount(LineTab::Defense, 3), 2);
    // rfind with position 0 returns 0 when the text starts with the given words, so the finding's
    // own wording after them stays open.
    EXPECT_EQ(bare.StatusLine().rfind("ACTIVE 0/2  |  0F 0D 0G  |  Cannot dress this roster.", 0), 0u);
    // Goes through X, Y, confirm and menu by pointer to member, each pressed on a goalie cell that
    // shows nobody. The point is that none of them fails on an empty roster.
    for (bool FrameButtons::*button : {&FrameButtons::x, &FrameButtons::y, &FrameButtons::confirm, &FrameButtons::menu}) {
        bare.SetCursor(LineTab::Defense, 3, 1);
        bare.Handle(Pressed(button));
    }
    EXPECT_TRUE(bare.issues().size() > 0);
}

TEST(LineCombinationsModel, ThePlayerCardOfACellIsFilledFromTheRosterItEdits) {
    Editor e;
    e.club.roster.leadership.captain = 2;
    // A goalie wears the third alternate letter, so the card has to look through all the alternate
    // places and must not stop at skaters.
    e.club.roster.leadership.alternates[2] = 31;
    FranchisePlayer& c2 = e.club.roster.mainSkaters[1];
    c2.injury = Injury{"Wrist", 6, false, 10};
    c2.player.ratings.Offense = 88;
    // Two steps: the model fills the facts of the cell from its roster, and ResolveCardSubject
    // joins them with the screen's records into what the card shows.
    const auto card = [&e](LineTab tab, int row, int col) {
        CardFacts facts;
        EXPECT_TRUE(e.model.CardFactsFor(e.model.ResolveSlot(tab, row, col), facts));
        return ResolveCardSubject(e.model.CardRecordsOfScreen(), facts);
    };
    CardSubject c = card(LineTab::Forwards, 0, 1);
    EXPECT_EQ(c.key, 2u);
    EXPECT_EQ(c.name, "Fwd 2");
    EXPECT_EQ(c.clubId, "anaheim");
    EXPECT_EQ(c.league, "TOP_LEAGUE");
    EXPECT_EQ(c.position, "C");
    EXPECT_EQ(c.archetypeCode, "2WF");
    EXPECT_EQ(c.archetypeLabel, "2-Way F");
    // Thirteen ratings of 60 and one of 88 make 868, and 868 / 14 = 62.
    EXPECT_EQ(c.overall, (60 * 13 + 88) / 14);
    EXPECT_EQ(c.captaincy, "CAPTAIN");
    EXPECT_TRUE(c.injured);
    EXPECT_EQ(c.injuryDays, 6);
    EXPECT_EQ(c.injuryName, "Wrist");
    EXPECT_EQ(c.gender, 'M');
    EXPECT_EQ(c.skaterRatings.Offense, 88);

    c = card(LineTab::Defense, 3, 0);
    EXPECT_EQ(c.position, "G");
    EXPECT_EQ(c.archetypeCode, "GOL");
    EXPECT_EQ(c.overall, 60);
    EXPECT_EQ(c.captaincy, "ALTERNATE CAPTAIN");

    CardFacts none;
    // An empty cell has no player, so CardFactsFor returns false and the caller has no card to
    // open.
    e.club.lines.lines[3][2] = 0;
    EXPECT_FALSE(e.model.CardFactsFor(e.model.ResolveSlot(LineTab::Forwards, 3, 2), none));
    // Y asks for the card; back and quit end the frame before anything else.
    e.model.SetCursor(LineTab::Forwards, 0, 0);
    EXPECT_TRUE(e.model.Handle(Pressed(&FrameButtons::y)).openCard);
    FrameButtons both;
    // Back and RB are down in the same frame. Back is taken first and ends the frame, so the tab
    // must not have moved to Defense.
    both.back = true;
    both.rb = true;
    const LineOutcome out = e.model.Handle(both);
    EXPECT_TRUE(out.back);
    EXPECT_EQ(e.model.tab(), LineTab::Forwards);
}

}  // namespace

// BEST LINES pressed while a forward was hurt left him on the scratched list
// for good: healthy again, a 77 sat in the press box behind two farm
// call-ups ("THEY STAY OUT OF THE LINEUP UNTIL YOU DRESS THEM"), and a
// starter hurt when it was pressed came back as nobody's goalie. A player
// BEST LINES leaves out hurt is owed the place of the weakest player of his
// group it dressed, as a player the day's covers stand in for is: back from
// injury he takes it, unless the user changed that place since.
TEST(LineCombinationsModel, APlayerHurtWhenBestLinesIsPressedTakesAPlaceBackOnHisReturn) {
    enum class Hurt { Forward, Starter };
    // Each case says who is hurt, whether the user moves the place afterwards, and whether the
    // player should get back in.
    struct Case {
        const char* what;
        Hurt hurt;
        bool userMovedThePlace;
        bool back;
    };
    const Case cases[] = {
        {"a first-line forward", Hurt::Forward, false, true},
        {"a first-line forward, the place changed by the user after", Hurt::Forward, true, false},
        {"the starting goalie", Hurt::Starter, false, true},
    };
    const auto on = [](const auto& list, uint64_t key) {
        return std::any_of(list.begin(), list.end(), [key](const auto& p) { return p.player.key == key; });
    };
    for (const Case& c : cases) {
        // Forwards 101..112 rated 80 down to 69 on the lines in order,
        // defencemen 201..206, goalies 301 (75, the starter) and 302 (74).
        Franchise f = testworld::World();
        f.roster = testworld::RatedClub(12, 6, 2);
        for (size_t i = 0; i < 12; ++i) f.lines.lines[i / 3][i % 3] = 101 + i;
        for (size_t i = 0; i < 6; ++i) f.lines.pairs[i / 2][i % 2] = 201 + i;
        f.lines.goalies = {301, 302};
        // Skater 151 (62) is the stronger of the two reserves and becomes the cover, although he
        // is a centre and the hurt player a right wing; 150 (58) stays out.
        f.roster.scratchedSkaters = {testworld::Skater(150, LineupRole::RightWing, 58),
                                     testworld::Skater(151, LineupRole::Center, 62)};
        f.roster.scratchedGoalies = {testworld::Goaltender(303, 60)};
        const uint64_t hurt = c.hurt == Hurt::Forward ? 103 : 301;
        const uint64_t cover = c.hurt == Hurt::Forward ? 151 : 303;
        if (c.hurt == Hurt::Forward)
            f.roster.mainSkaters[2].injury = testworld::Hurt(3);
        else
            f.roster.mainGoalies[0].injury = testworld::Hurt(3);
        NormalizeRoster(f, {}, f.playerTeam, f.roster, 3, true, nullptr, CapSwitch::Off);
        ASSERT_TRUE(on(f.roster.mainSkaters, cover) || on(f.roster.mainGoalies, cover)) << c.what << ": covered";

        // The model also gets the franchise's list of covers. BestLines has to note there who is
        // owed a place, or the later run could not know whom to bring back.
        LineCombinationsModel model(f.roster, f.lines, "Anaheim", "anaheim", true, 0, "TOP_LEAGUE", &f,
                                    &f.lineupCovers);
        model.BestLines();
        ASSERT_TRUE(on(f.roster.scratchedSkaters, hurt) || on(f.roster.scratchedGoalies, hurt)) << c.what;
        if (c.userMovedThePlace) {
            // The user puts the weakest forward BEST LINES dressed on another line.
            const int32_t at = LineupPlaceOf(f.lines, cover);
            ASSERT_GE(at, 0) << c.what;
            // Any place other than the cover's own will do: place 0, or place 1 if he stands on 0.
            const int32_t other = at == 0 ? 1 : 0;
            // After the swap the owed place holds another key than the one BestLines put there,
            // which is how the user's change shows.
            std::swap(*LineupPlaceKey(f.lines, at), *LineupPlaceKey(f.lines, other));
        }

        // The hurt player now sits on a scratched list, so he is found there by key and made
        // healthy before the next run.
        for (FranchisePlayer& p : f.roster.scratchedSkaters)
            if (p.player.key == hurt) p.injury = Injury{};
        for (FranchiseGoalie& g : f.roster.scratchedGoalies)
            if (g.player.key == hurt) g.injury = Injury{};
        // The lineup is recorded before the run, because the mail is worked out from the
        // difference between this record and the franchise afterwards.
        const LineupPhoto before = WatchUserLineup(f);
        NormalizeRoster(f, {}, f.playerTeam, f.roster, 5, true, nullptr, CapSwitch::Off);
        const std::vector<MailLine> mail = UserLineupMail(before, f, 5, 2030);
        std::vector<std::string> lines;
        // Collects the items of all letters in one list, so the check does not depend on which
        // letter carries the line.
        for (const MailLine& m : mail) lines.insert(lines.end(), m.items.begin(), m.items.end());
        const auto says = [&lines](const std::string& text) {
            return std::find(lines.begin(), lines.end(), text) != lines.end();
        };

        if (c.hurt == Hurt::Forward) {
            // Both checks follow the same flag. When the user has moved the place, 103 stays
            // scratched and 151 stays in, so the user's arrangement wins over the owed place.
            EXPECT_EQ(on(f.roster.mainSkaters, 103), c.back) << c.what;
            EXPECT_EQ(on(f.roster.scratchedSkaters, 151), c.back) << c.what;
            if (c.back) {
                EXPECT_TRUE(says("IN: SKATER 103 (RW) - HEALTHY AGAIN, IN PLACE OF SKATER 151 (C)")) << c.what;
            }
        } else {
            // While 301 was out, 302 and 303 were the two goalies left to dress. His return must
            // give him the start back and not the second place, and send 303 out instead of 302.
            EXPECT_EQ(f.lines.goalies[0], 301u) << c.what << ": the starter starts again";
            EXPECT_EQ(f.lines.goalies[1], 302u) << c.what;
            EXPECT_TRUE(on(f.roster.scratchedGoalies, 303)) << c.what;
        }
        // This holds for the case with the moved place too: the claim is dropped there and does
        // not wait for a later day.
        EXPECT_TRUE(f.lineupCovers.empty()) << c.what << ": nothing is owed any more";
        // The run changed the roster and the lines outside the model, so its findings are brought
        // up to date before the status line is read.
        model.RevalidateRoster();
        EXPECT_EQ(model.StatusLine(), "ACTIVE 20/20  |  12F 6D 2G  |  VALID") << c.what;
    }
}
