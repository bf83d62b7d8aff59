// The captaincy screen without a window: the seat rows of each format, the
// seat rules under keys (switching the format, taking a letter back, giving
// one, the refusals), the computer's choice and its message, the message
// line, the holder names and the candidates shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchiseTestWorld.h"
#include "screens/roster/leadershipModel.h"

using leadershipui::LineKind;
using testworld::Goaltender;
using testworld::Skater;

namespace {

// Buttons not named here keep the defaults of FrameButtons, so each constant below stands for one
// frame with a single button down.
FrameButtons Keys(bool up, bool down, bool confirm, bool back = false) {
    FrameButtons k;
    k.up = up;
    k.down = down;
    k.confirm = confirm;
    k.back = back;
    return k;
}
const FrameButtons kUp = Keys(true, false, false);
const FrameButtons kDown = Keys(false, true, false);
const FrameButtons kConfirm = Keys(false, false, true);
const FrameButtons kBack = Keys(false, false, false, true);

// Six main skaters (keys 1..6, overall rising with the key) and one scratched (7).
FranchiseRoster Club() {
    // The goalie (30) and the farm skater (40) are there to be left out: neither may become a
    // candidate.
    FranchiseRoster r;
    // The role is the key modulo 5, so keys 1 to 6 get roles 1, 2, 3, 4, 0, 1. Key 1 is the centre
    // that the candidates test reads as "C".
    for (uint64_t k = 1; k <= 6; ++k)
        r.mainSkaters.push_back(Skater(k, static_cast<LineupRole>(k % 5), 60 + static_cast<int>(k)));
    r.scratchedSkaters.push_back(Skater(7, LineupRole::RightDefence, 80));
    r.mainGoalies.push_back(Goaltender(30));
    r.farmSkaters.push_back(Skater(40));
    return r;
}

// Places without a key given keep the default of TeamLeadership. More than four keys are cut off,
// so the loop cannot write past the fourth alternate.
TeamLeadership Letters(int32_t format, uint64_t captain, std::vector<uint64_t> alternates) {
    TeamLeadership l;
    l.format = format;
    l.captain = captain;
    for (size_t i = 0; i < alternates.size() && i < 4; ++i) l.alternates[i] = alternates[i];
    return l;
}

// The outcome of Handle is dropped here, so a test that needs the leave flag calls Handle itself.
void Press(LeadershipModel& m, const FrameButtons& k, int times = 1) {
    for (int i = 0; i < times; ++i) m.Handle(k);
}

}  // namespace

TEST(LeadershipModel, SeatRowsFollowTheFormat) {
    using leadershipui::Row;
    // Seat numbers are fixed: 0 the format line, 1 the captain, 2 to 5 the alternates, 6 the
    // computer's choice. The format decides which are listed, so a row index is not a seat number:
    // row 1 is the captain in format 0 but alternate 1 (seat 2) in format 1.
    EXPECT_EQ(leadershipui::Rows({Letters(0, 0, {})}), (std::vector<Row>{{0}, {1}, {2}, {3}, {6}}));
    EXPECT_EQ(leadershipui::Rows({Letters(1, 0, {})}), (std::vector<Row>{{0}, {2}, {3}, {4}, {5}, {6}}));
    FranchiseRoster r = Club();
    r.leadership = Letters(1, 0, {});
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    EXPECT_EQ(m.SeatLabel(0), "FORMAT: 4 ALTERNATES, NO CAPTAIN");
    EXPECT_EQ(m.SeatLabel(5), "ALTERNATE 4");
    EXPECT_EQ(m.SeatLabel(6), "LET THE CPU CHOOSE");
}

TEST(LeadershipModel, CandidatesAreTheMainAndScratchedSkaters) {
    FranchiseRoster r = Club();
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    ASSERT_EQ(m.bodies().size(), 7u);
    // The order matters to the cursor tests: main skaters first, then the scratched, so candidate
    // index i holds key i + 1.
    EXPECT_EQ(m.keys(), (std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7}));
    // The last number tells the squads apart: 0 for a main skater, 1 for a scratched one.
    EXPECT_EQ(m.bodies()[0], (leadershipui::Body{1, "Skater 1", "C", 61, 0}));
    EXPECT_EQ(m.bodies()[6], (leadershipui::Body{7, "Skater 7", "RD", 80, 1}));
}

TEST(LeadershipModel, HolderNames) {
    FranchiseRoster r = Club();
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    EXPECT_EQ(m.HolderName(0), "VACANT");
    EXPECT_EQ(m.HolderName(4), "Skater 4");
    EXPECT_EQ(m.HolderName(40), "#40") << "a farm player is no candidate";
    // The largest 64-bit key must print whole; passing through a signed type would turn it into
    // #-1.
    EXPECT_EQ(m.HolderName(18446744073709551615ull), "#18446744073709551615");
}

TEST(LeadershipModel, FormatZeroToOneClearsTheCaptainAndKeepsTheAlternates) {
    FranchiseRoster r = Club();
    r.leadership = Letters(0, 5, {4, 3});
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    // Captain 5 and alternates 4 and 3 fill all three seats of format 0, so there is nothing to
    // report yet.
    EXPECT_EQ(m.Message().kind, LineKind::None);
    Press(m, kConfirm);
    // The change is written into the roster itself. Captain 5 loses his letter and is not moved to
    // an alternate seat, so two of the four seats stay vacant.
    EXPECT_EQ(r.leadership, Letters(1, 0, {4, 3}));
    EXPECT_EQ(m.letters(), r.leadership);
    EXPECT_EQ(m.SeatRows().size(), 6u);
    EXPECT_EQ(m.Message().text, "2 SEATS VACANT");
    EXPECT_EQ(m.Message().kind, LineKind::Vacant);
}

TEST(LeadershipModel, FormatOneToZeroKeepsTheFirstTwoAlternates) {
    FranchiseRoster r = Club();
    r.leadership = Letters(1, 0, {4, 3, 2, 1});
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    Press(m, kConfirm);
    // Alternates 2 and 1 have no seat in format 0 and are dropped. Nobody is promoted to captain,
    // which leaves the one vacant seat and the singular in the message.
    EXPECT_EQ(r.leadership, Letters(0, 0, {4, 3}));
    EXPECT_EQ(m.seatCursor(), 0);
    EXPECT_EQ(m.Message().text, "1 SEAT VACANT");
    Press(m, kUp);
    EXPECT_EQ(m.seatCursor(), 4) << "up wraps to the last of the five rows";
    EXPECT_EQ(m.SeatRows()[static_cast<size_t>(m.seatCursor())].seat, leadershipui::kCpuSeat);
}

TEST(LeadershipModel, TakingAnAlternateMovesTheLaterOnesUp) {
    FranchiseRoster r = Club();
    r.leadership = Letters(1, 0, {4, 3, 2, 1});
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    // Row 2 of format 1 is seat 3. Taking it back removes key 3 from {4, 3, 2, 1}; 2 and 1 move up
    // and the last place becomes 0, so the alternates stay without gaps.
    Press(m, kDown, 2);  // alternate 2
    Press(m, kConfirm);
    EXPECT_EQ(r.leadership, Letters(1, 0, {4, 2, 1, 0}));
    EXPECT_EQ(m.mode(), 0);
    Press(m, kUp);  // alternate 1
    Press(m, kConfirm);
    EXPECT_EQ(r.leadership, Letters(1, 0, {2, 1}));
    FranchiseRoster c = Club();
    c.leadership = Letters(0, 6, {5, 4});
    LeadershipModel captain(c, "Calgary", "calgary", 2030, {});
    // In format 0 row 1 is the captain. Taking the C leaves the alternates 5 and 4 where they are.
    Press(captain, kDown);
    Press(captain, kConfirm);
    EXPECT_EQ(c.leadership, Letters(0, 0, {5, 4}));
}

TEST(LeadershipModel, GivingALetterAndTheRefusals) {
    FranchiseRoster r = Club();
    r.leadership = Letters(0, 2, {});
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    Press(m, kDown, 3);  // alternate 2, while alternate 1 is vacant
    Press(m, kConfirm);
    ASSERT_EQ(m.mode(), 1);
    EXPECT_EQ(m.seatFilling(), 3);
    // Picking starts on the first candidate, so one step down is Skater 2.
    Press(m, kDown);  // Skater 2 wears the C
    Press(m, kConfirm);
    EXPECT_EQ(m.mode(), 1) << "a refusal keeps the picking";
    EXPECT_EQ(m.message(), "THAT PLAYER ALREADY WEARS A LETTER");
    EXPECT_EQ(m.messageFrames(), 240);
    EXPECT_TRUE(m.messageKind());
    EXPECT_EQ(m.Message().kind, LineKind::Refusal);
    // The refusal lasts 240 frames and each Update takes one off: after 239 it still shows, and
    // the next call clears it and lets the vacancy count come back.
    for (int i = 0; i < 239; ++i) m.Update();
    EXPECT_EQ(m.message(), "THAT PLAYER ALREADY WEARS A LETTER");
    m.Update();
    EXPECT_TRUE(m.message().empty());
    EXPECT_EQ(m.Message().text, "2 SEATS VACANT");

    Press(m, kDown);  // Skater 3
    Press(m, kConfirm);
    EXPECT_EQ(m.mode(), 0);
    // Seat 3 was being filled, yet the letter lands in alternates[0]: a vacant earlier place is
    // filled first, which keeps the list without gaps.
    EXPECT_EQ(r.leadership, Letters(0, 2, {3})) << "the first free alternate place";
    EXPECT_EQ(m.LetterOf(2), "C");
    EXPECT_EQ(m.LetterOf(3), "A");
    EXPECT_EQ(m.LetterOf(4), "");

    Press(m, kConfirm);  // alternate 2 is vacant: picking again, the cursor kept
    EXPECT_EQ(m.candidateCursor(), 2);
    // Back has two meanings: while picking it cancels and returns to the seats, and on the seats
    // it asks to leave.
    Press(m, kBack);
    EXPECT_EQ(m.mode(), 0);
    EXPECT_TRUE(m.Handle(kBack).leave) << "back in mode 0 leaves";
}

TEST(LeadershipModel, AClubWithoutSkaters) {
    FranchiseRoster r;
    r.mainGoalies = {Goaltender(30)};
    // Neither 90 nor 91 is on this roster, so a letter can outlive its holder; the name then falls
    // back to the key.
    r.leadership = Letters(0, 90, {91});
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    EXPECT_EQ(m.HolderName(90), "#90");
    // Row 3 is alternate 2, vacant since 91 fills the first place. Confirm would start the picking
    // here if there were anyone to pick.
    Press(m, kDown, 3);
    Press(m, kConfirm);
    EXPECT_EQ(m.message(), "NO SKATERS TO CHOOSE FROM");
    EXPECT_EQ(m.messageFrames(), 240);
    EXPECT_EQ(m.mode(), 0);
    Press(m, kDown);
    Press(m, kConfirm);  // LET THE CPU CHOOSE
    // With no skaters to choose from, the computer's choice still clears the letters of 90 and 91.
    // That is a change, hence "HAS CHOSEN" and not "AGREES".
    EXPECT_EQ(r.leadership, Letters(0, 0, {}));
    EXPECT_EQ(m.message(), "THE CPU HAS CHOSEN");
    EXPECT_EQ(m.Window(10).count, 0);
}

TEST(LeadershipModel, TheComputersChoiceAgreesOrChooses) {
    // Points decide: key 3 leads, then 5, then 1.
    SeasonStatTable stats;
    // The key itself is not stored in the line; the club and the name built from the key tie it to
    // the skater. Points come from goals alone, and the ice time is the same for each line.
    auto line = [&](uint64_t key, int points) {
        SeasonSkaterLine l;
        l.club = "calgary";
        l.name = "Skater " + std::to_string(key);
        l.goals = points;
        l.timeOnIce = 60000.0f;
        stats.skaters.push_back(l);
    };
    line(3, 90);
    line(5, 80);
    line(1, 60);
    FranchiseRoster club = Club();
    // Equal seasons keep experience from deciding, and clearing the scratched list removes key 7,
    // whose 80 would be the best overall of the candidates.
    for (FranchisePlayer& p : club.mainSkaters) p.seasons = 5;
    club.scratchedSkaters.clear();

    FranchiseRoster agreed = club;
    // These letters are already what the computer would choose, so nothing changes. The message
    // says so for 300 frames and does not count as a refusal.
    agreed.leadership = Letters(0, 3, {5, 1});
    LeadershipModel m(agreed, "Calgary", "calgary", 2030, stats);
    // UP from the format line wraps to the last row, which is the computer's choice.
    Press(m, kUp);
    Press(m, kConfirm);
    EXPECT_EQ(agreed.leadership, Letters(0, 3, {5, 1}));
    EXPECT_EQ(m.message(), "THE CPU AGREES WITH YOUR PICKS");
    EXPECT_EQ(m.messageFrames(), 300);
    EXPECT_FALSE(m.messageKind());
    EXPECT_EQ(m.Message().kind, LineKind::Cpu);

    // Skater 5 would keep the C as the holder (within 0.05 of the best), but
    // the letters are cleared before the choice: the best takes it.
    FranchiseRoster user = club;
    user.leadership = Letters(0, 5, {3, 1});
    LeadershipModel chosen(user, "Calgary", "calgary", 2030, stats);
    chosen.RestoreCpu();
    EXPECT_EQ(user.leadership, Letters(0, 3, {5, 1}));
    EXPECT_EQ(chosen.letters(), user.leadership);
    EXPECT_EQ(chosen.message(), "THE CPU HAS CHOSEN");

    FranchiseRoster four = club;
    four.leadership = Letters(1, 0, {});
    LeadershipModel alternates(four, "Calgary", "calgary", 2030, stats);
    alternates.RestoreCpu();
    // Format 1 has no captain, so the best scorer takes the first alternate place and the choice
    // has to go on through the fourth.
    EXPECT_EQ(four.leadership.captain, 0u);
    EXPECT_EQ(four.leadership.alternates[0], 3u);
    EXPECT_NE(four.leadership.alternates[3], 0u);
}

TEST(LeadershipModel, AnUnknownFormatReadsAsTheFirst) {
    FranchiseRoster r = Club();
    r.leadership = Letters(7, 1, {2, 3});
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    // The model works with format 0 while the roster keeps its 7, so opening the screen alone does
    // not alter the club.
    EXPECT_EQ(m.letters().format, 0);
    EXPECT_EQ(m.SeatRows().size(), 5u);
    EXPECT_EQ(r.leadership.format, 7) << "nothing is written before a change";
}

TEST(LeadershipModel, TheCandidatesShownFollowTheCursor) {
    FranchiseRoster r = Club();
    LeadershipModel m(r, "Calgary", "calgary", 2030, {});
    // Each case gives the steps down, the rows that fit, and the window expected over the seven
    // candidates. With 3 rows and the cursor on index 4 the window is 3 to 5, the cursor in the
    // middle; on index 6 it stops at 7 - 3 = 4. No room at all gives no rows but still says there
    // is more below.
    struct Case {
        int moves, visible, first, count;
        bool above, below;
    } cases[] = {{0, 10, 0, 7, false, false}, {0, 3, 0, 3, false, true}, {4, 3, 3, 3, true, true},
                 {6, 3, 4, 3, true, false},   {0, 0, 0, 0, false, true}};
    for (const Case& c : cases) {
        // A fresh club and model for each case start the candidate cursor at 0; the captain's seat
        // is vacant, so confirm opens the picking.
        FranchiseRoster copy = Club();
        LeadershipModel picking(copy, "Calgary", "calgary", 2030, {});
        Press(picking, kDown);
        Press(picking, kConfirm);
        Press(picking, kDown, c.moves);
        const leadershipui::CandidateWindow w = picking.Window(c.visible);
        EXPECT_EQ(w.first, c.first) << c.moves << " " << c.visible;
        EXPECT_EQ(w.count, c.count) << c.moves << " " << c.visible;
        EXPECT_EQ(w.moreAbove, c.above) << c.moves << " " << c.visible;
        EXPECT_EQ(w.moreBelow, c.below) << c.moves << " " << c.visible;
    }
    EXPECT_EQ(m.Hints(), (std::vector<std::string>{"D-PAD U/D  MOVE", "A  SELECT", "B  BACK"}));
    Press(m, kDown);
    Press(m, kConfirm);
    EXPECT_EQ(m.Hints(), (std::vector<std::string>{"D-PAD U/D  MOVE", "A  GIVE LETTER", "B  CANCEL"}));
    Press(m, kUp);
    EXPECT_EQ(m.candidateCursor(), 6) << "the candidates wrap";
}
