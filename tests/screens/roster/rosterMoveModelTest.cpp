// The roster move screen's model without a window: panes and their order,
// empty panes, the cursor and scroll, the farm tier switch, the moves of
// both modes with and without a franchise, the status line and the texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "screens/roster/rosterMoveModel.h"
#include "support/frameButtonsSupport.h"

using namespace testworld;
using Model = RosterMoveModel;

namespace {

using testsupport::Pressed;

// The name and age overwrite whatever Skater filled in. The default role is a centre, so a player
// who should land in the defence group needs his role passed in. Tests follow players by key
// through the moves, which is why keys stay distinct within a club.
FranchisePlayer Named(uint64_t key, const std::string& name, LineupRole role = LineupRole::Center) {
    FranchisePlayer p = Skater(key, role);
    p.player.name = name;
    p.player.age = 24;
    return p;
}

FranchiseGoalie NamedGoalie(uint64_t key, const std::string& name) {
    FranchiseGoalie g = Goaltender(key);
    g.player.name = name;
    g.player.age = 26;
    return g;
}

// Reads rows and not entries, so group headers are left out and the result is the player names
// alone, in the order the pane shows them.
std::vector<std::string> Names(const Model::Pane& pane) {
    std::vector<std::string> out;
    for (const auto& row : pane.rows) out.push_back(row.name);
    return out;
}

// A single season's club: three forwards, a defenceman and a goalie dressed,
// one skater scratched, a skater and a goalie on the farm.
struct SeasonClub {
    // Make hands these members to the model, which changes them in place: tests read the result of
    // a move straight from club.roster and club.lines. The SeasonClub therefore has to outlive the
    // model built from it.
    FranchiseRoster roster;
    LineAssignment lines;
    SeasonClub() {
        // The list is out of alphabetical order, so the roster order (Cole, Ames, Dahl, Berg)
        // differs from the order of the pane (Ames, Berg, Cole, Dahl).
        roster.mainSkaters = {Named(1, "Cole"), Named(2, "Ames"), Named(3, "Dahl", LineupRole::LeftDefence),
                              Named(4, "Berg")};
        roster.mainGoalies = {NamedGoalie(5, "Ekman")};
        roster.scratchedSkaters = {Named(6, "Frost")};
        roster.farmSkaters = {Named(7, "Gage")};
        roster.farmGoalies = {NamedGoalie(8, "Hale")};
        // Lines store player keys, and 0 stands for an empty place. Ames (2), Cole (1) and Berg
        // (4) form the first line; Dahl (3) has no partner and Ekman (5) no backup.
        lines.lines[0] = {2, 1, 4};
        lines.pairs[0] = {3, 0};
        lines.goalies = {5, 0};
    }
    // The two null pointers leave out the franchise and the stat table, which makes this a single
    // season. The empty id after the farm's means there is no second farm, 7 is the run id and 3
    // the day.
    Model Make(Model::Mode mode) {
        return Model(roster, lines, mode, "Anaheim", "anaheim", "San Diego", "sandiego", "", nullptr, 7, 3, "",
                     nullptr);
    }
};

}  // namespace

TEST(RosterMoveModel, PanesAreGroupedThenSortedByNameAndCountHeaders) {
    SeasonClub club;
    Model m = club.Make(Model::Mode::Scratches);
    EXPECT_EQ(m.left().label, "ACTIVE");
    EXPECT_TRUE(m.left().grouped);
    EXPECT_EQ(Names(m.left()), (std::vector<std::string>{"Ames", "Berg", "Cole", "Dahl", "Ekman"}));
    // Headers take up entries of their own: header 0, forwards 1 to 3, header 4, Dahl 5, header 6,
    // Ekman 7.
    ASSERT_EQ(m.left().entries.size(), 8u) << "five rows under three headers";
    EXPECT_EQ(m.left().entries[0].headerText, "FORWARDS");
    EXPECT_EQ(m.left().entries[4].headerText, "DEFENSE");
    EXPECT_EQ(m.left().entries[6].headerText, "GOALTENDERS");
    // rowEntry turns a row index into an entry index. Ekman is row 4 but entry 7, and scrolling
    // works on the second number while the cursor holds the first.
    EXPECT_EQ(m.left().rowEntry, (std::vector<int>{1, 2, 3, 5, 7}));
    EXPECT_EQ(Model::HeaderText(m.left()), "ACTIVE (5)");
    EXPECT_EQ(m.right().label, "SCRATCHED");
    EXPECT_FALSE(m.right().grouped);
    // An ungrouped pane has no headers, so row and entry indexes are the same.
    EXPECT_EQ(m.right().rowEntry, (std::vector<int>{0}));
    EXPECT_EQ(m.Subtitle(), "Anaheim");
}

TEST(RosterMoveModel, EqualNamesKeepRosterOrder) {
    SeasonClub club;
    club.roster.mainSkaters = {Named(11, "Lind"), Named(12, "Aho"), Named(13, "Lind"), Named(14, "Lind")};
    Model m = club.Make(Model::Mode::Scratches);
    std::vector<uint64_t> keys;
    for (const auto& row : m.left().rows) keys.push_back(row.key);
    // The three players called Lind stay in roster order (11, 13, 14) behind Aho, so the sort has
    // to be stable. Goalie 5 comes last because the group is compared before the name.
    EXPECT_EQ(keys, (std::vector<uint64_t>{12, 11, 13, 14, 5}));
}

TEST(RosterMoveModel, AnEmptyPaneIgnoresEveryKey) {
    SeasonClub club;
    club.roster.scratchedSkaters.clear();
    Model m = club.Make(Model::Mode::Scratches);
    // Focus moves to the right pane even though it has no rows, so the keys pressed below really
    // reach an empty pane.
    m.Handle(Pressed(&FrameButtons::right));
    ASSERT_FALSE(m.focusLeft());
    EXPECT_EQ(Model::HeaderText(m.right()), "SCRATCHED (0)");
    // This is a copy and not a reference; the model edits club.roster itself, and a reference
    // would compare equal whatever happened.
    const FranchiseRoster before = club.roster;
    for (auto button : {&FrameButtons::confirm, &FrameButtons::y, &FrameButtons::up,
                        &FrameButtons::down}) {
        const RosterMoveOutcome out = m.Handle(Pressed(button));
        EXPECT_FALSE(out.openCard);
        EXPECT_EQ(m.right().cursor, 0);
    }
    EXPECT_EQ(club.roster, before);
    EXPECT_TRUE(m.statusText().empty());
    CardFacts facts;
    std::string captaincy;
    // With no row under the cursor there is nobody to describe, so the call returns false and the
    // caller must not use the two output arguments.
    EXPECT_FALSE(m.CardFactsFor(false, facts, captaincy));
}

TEST(RosterMoveModel, ScratchingTheLastGoalieAndClearingHimFromTheLines) {
    SeasonClub club;
    Model m = club.Make(Model::Mode::Scratches);
    // The cursor counts rows, not entries: 4 is the fifth player, although he is drawn at entry 7
    // below three headers.
    m.left().cursor = 4;  // Ekman, the only dressed goalie
    m.DoMove(true);
    EXPECT_TRUE(club.roster.mainGoalies.empty()) << "the roster rules do not stop a scratch";
    ASSERT_EQ(club.roster.scratchedGoalies.size(), 1u);
    // Scratching a player also empties his place in the lines, here from 5 to 0, so the lines do
    // not go on naming someone who is no longer dressed.
    EXPECT_EQ(club.lines.goalies[0], 0u);
    EXPECT_EQ(m.left().cursor, 3) << "the cursor keeps its index, clamped to the last row";
    // By name Ekman would come before Frost. He is second because goalies follow skaters even in a
    // pane that shows no group headers.
    EXPECT_EQ(Names(m.right()), (std::vector<std::string>{"Frost", "Ekman"}));
    EXPECT_TRUE(m.statusText().empty());
}

TEST(RosterMoveModel, TheCursorWrapsBothWays) {
    SeasonClub club;
    Model m = club.Make(Model::Mode::Scratches);
    // Up from row 0 wraps to the last of the five rows, and the down that follows wraps back to 0.
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.left().cursor, 4);
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.left().cursor, 0);
    m.Handle(Pressed(&FrameButtons::right));
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.right().cursor, 0) << "one row: down stays on it";
    FrameButtons both;
    both.left = both.right = true;
    m.Handle(both);
    EXPECT_FALSE(m.focusLeft()) << "right wins when both are pressed";
}

TEST(RosterMoveModel, ScrollKeepsTheCursorEntryVisibleCountingHeaders) {
    SeasonClub club;
    Model m = club.Make(Model::Mode::Scratches);
    Model::Pane& pane = m.left();
    pane.cursor = 4;  // entry 7, after three headers
    // With three entries visible, entry 7 is brought in by the smallest shift: 7 - 3 + 1 = 5,
    // which shows entries 5, 6 and 7.
    Model::ScrollToCursor(pane, 3);
    EXPECT_EQ(pane.scroll, 5) << "the cursor's entry is the last visible one";
    pane.cursor = 0;  // entry 1
    // Entry 1 lies above the window that starts at 5, so the scroll drops to exactly 1. The group
    // header at entry 0 stays out of sight.
    Model::ScrollToCursor(pane, 3);
    EXPECT_EQ(pane.scroll, 1);
    pane.scroll = 6;
    pane.cursor = 3;  // entry 5
    // Eight entries fit in ten places, so the largest scroll allowed is 0. Bringing entry 5 into
    // view alone would have left the scroll at 5; the clamp comes after that.
    Model::ScrollToCursor(pane, 10);
    EXPECT_EQ(pane.scroll, 0) << "clamped when everything fits";
}

TEST(RosterMoveModel, APaneClosesUpItsRowsToShowAFullSquadWholeAndOtherwiseScrolls) {
    // The panes of the screen: top and bottom as it places them, the row
    // font's line about 1.2 of its 15 points.
    struct Case {
        // The height of the window, the entries with headers counted in, and the height of a text
        // line; whole says whether the list is expected to fit without scrolling.
        int h, entries, textHeight;
        bool whole;
    } cases[] = {
        {1080, 23, 19, true},  // 20 active and three group headers
        {720, 23, 13, true},
        {900, 26, 16, true},
        {1080, 10, 19, true},   // short lists keep the screen's own pitch
        {1080, 60, 19, false},  // a farm club's whole organisation scrolls
        {720, 60, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " high, " + std::to_string(c.entries) + " entries");
        // At 1080 these divisions give a top of 54 + 67 + 77 = 198 and a bottom of 1080 - 135 =
        // 945. They repeat the screen's own layout, so a change of the layout there has to be made
        // here as well.
        const int top = c.h / 20 + c.h / 16 + c.h / 14;
        const int bottom = c.h - c.h / 8;
        const Model::PaneWindow w = Model::PaneWindowFor(c.entries, top, bottom, c.h, c.textHeight);
        const int pitch = c.h / 32;
        // The first row starts one and a half pitches below the top. At 1080 the pitch is 33, so
        // that is 198 + 33 + 16 = 247, leaving 698 pixels for rows.
        EXPECT_EQ(w.firstY, top + pitch + pitch / 2);
        EXPECT_LE(w.rowHeight, pitch);
        // Rows may close up only as long as they stay taller than the text. In 698 pixels 23
        // entries get about 30 each, above the text's 19; 60 entries would get 11, so that list
        // scrolls instead.
        EXPECT_GT(w.rowHeight, c.textHeight) << "rows never overlap";
        EXPECT_LE(w.firstY + w.visible * w.rowHeight, bottom);
        EXPECT_EQ(w.visible >= c.entries, c.whole);
        // Ten rows at the full pitch of 33 need 330 of the 698 pixels, so nothing has to be closed
        // up.
        if (c.entries <= 10) {
            EXPECT_EQ(w.rowHeight, pitch);
        }
    }
}

TEST(RosterMoveModel, TheScrollHintCountsTheEntriesOutOfSight) {
    Model::Pane pane;
    // The hint depends on the number of entries, the scroll and the visible count alone, so blank
    // entries are enough.
    pane.entries.resize(23);
    EXPECT_EQ(Model::ScrollHint(pane, 23), "");
    // Below is entries minus scroll minus visible, 23 - 0 - 21 = 2. Above is simply the scroll.
    EXPECT_EQ(Model::ScrollHint(pane, 21), "2 MORE BELOW");
    pane.scroll = 2;
    EXPECT_EQ(Model::ScrollHint(pane, 21), "2 MORE ABOVE");
    pane.scroll = 1;
    // One entry is scrolled off the top and 23 - 1 - 20 = 2 remain below, so both halves appear,
    // joined by a middle dot.
    EXPECT_EQ(Model::ScrollHint(pane, 20), "1 MORE ABOVE  \u00b7  2 MORE BELOW");
}

TEST(RosterMoveModel, UnscratchingAnInjuredPlayerIsRefusedFor240Frames) {
    SeasonClub club;
    club.roster.scratchedSkaters[0].injury = Hurt(4);
    Model m = club.Make(Model::Mode::Scratches);
    m.DoMove(false);
    EXPECT_EQ(m.statusText(), "That player is injured. They stay scratched until they are healthy.");
    EXPECT_EQ(m.statusFrames(), 240);
    EXPECT_EQ(club.roster.scratchedSkaters.size(), 1u);
    // Each Tick takes one frame off. After 239 of them one frame is left and the text still
    // stands; the next one brings the count to 0 and clears the text with it.
    for (int i = 0; i < 239; ++i) m.Tick();
    EXPECT_FALSE(m.statusText().empty());
    m.Tick();
    EXPECT_TRUE(m.statusText().empty());
    EXPECT_EQ(m.statusFrames(), 0);

    // The injury is cleared directly on the roster, without a RebuildPanes, and the same row can
    // be moved straight away.
    club.roster.scratchedSkaters[0].injury = Injury{};
    m.DoMove(false);
    EXPECT_EQ(club.roster.mainSkaters.back().player.key, 6u) << "a healthy scratch goes to the end of the main list";
    EXPECT_EQ(club.lines.lines[0], (std::array<uint64_t, 3>{2, 1, 4})) << "unscratching touches no line";
}

TEST(RosterMoveModel, SingleSeasonSendDownsAndCallUps) {
    SeasonClub club;
    club.roster.leadership.captain = 6;
    Model m = club.Make(Model::Mode::CallUpDown);
    EXPECT_EQ(m.right().label, "San Diego");
    // The five active are four skaters and one goalie. The subtitle counts the club's own lists,
    // although the left pane in this mode shows the scratched players only.
    EXPECT_EQ(m.Subtitle(), "Active: 5   Scratched: 1");
    m.DoMove(true);  // Frost down
    EXPECT_EQ(club.roster.farmSkaters.back().player.key, 6u);
    EXPECT_EQ(club.roster.leadership.captain, 0u) << "a captain sent down gives up the letter";

    // Gage up, with a number nobody on the main or scratched lists wears.
    club.roster.farmSkaters[0].player.jersey = club.roster.mainSkaters[0].player.jersey;
    // The roster was edited from outside the model, so the panes are rebuilt before a row is
    // picked by index.
    m.RebuildPanes();
    m.right().cursor = 1;  // Frost, Gage, Hale by name
    // The key is confirmed before the move, since a change in the sort order would otherwise send
    // up another player and make the checks below misleading.
    ASSERT_EQ(m.right().rows[1].key, 7u);
    m.DoMove(false);
    ASSERT_EQ(club.roster.scratchedSkaters.size(), 1u);
    const FranchisePlayer& gage = club.roster.scratchedSkaters[0];
    EXPECT_EQ(gage.player.key, 7u);
    // Comparing with the main list is enough here: Gage is the only scratched player at this
    // point, Frost having gone down.
    for (const auto& p : club.roster.mainSkaters) EXPECT_NE(p.player.jersey, gage.player.jersey);

    // The injury rule covers call-ups of goalies too, and answers with the same sentence as an
    // injured scratch.
    club.roster.farmGoalies[0].injury = Hurt(2);
    m.RebuildPanes();
    m.right().cursor = 1;  // Frost, Hale
    ASSERT_EQ(m.right().rows[1].key, 8u);
    m.DoMove(false);
    EXPECT_EQ(m.statusText(), "That player is injured. They stay scratched until they are healthy.");
}

TEST(RosterMoveModel, SingleSeasonAlternatesMoveUp) {
    SeasonClub club;
    club.roster.leadership.alternates[0] = 1;
    club.roster.leadership.alternates[1] = 6;
    club.roster.leadership.alternates[2] = 2;
    club.roster.leadership.alternates[3] = 4;
    Model m = club.Make(Model::Mode::CallUpDown);
    m.DoMove(true);
    // Player 6 holds the second letter and is the one sent down. The letters after him close the
    // gap, {1, 6, 2, 4} becoming {1, 2, 4, 0}, so the empty place ends up last.
    const uint64_t expected[4] = {1, 2, 4, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(club.roster.leadership.alternates[i], expected[i]) << i;
}

TEST(RosterMoveModel, TheFarmTierSwitchNeedsTwoFarmsAndAFranchise) {
    Franchise f = World("anaheim");
    f.roster.scratchedSkaters = {Named(6, "Frost")};
    f.clubRosters["abbotsford"].mainSkaters = {Named(21, "Irwin")};
    f.clubRosters["glensfalls"].mainSkaters = {Named(22, "Jonas"), Named(23, "Kerr")};
    // Each record starts with a player's key and the club that holds his rights. Anaheim can call
    // up only players it holds, so without these three records the farm panes would be empty.
    f.draftRights = {{21, "anaheim", 0, 0, 0}, {22, "anaheim", 0, 0, 0}, {23, "anaheim", 0, 0, 0}};

    Model two(f.roster, f.lines, Model::Mode::CallUpDown, "Anaheim", "anaheim", "Abbotsford", "abbotsford",
              "glensfalls", &f, 1, 0, "Glens Falls", nullptr);
    EXPECT_EQ(two.right().label, "Abbotsford (ALL ROSTERS)");
    EXPECT_EQ(two.Subtitle(), "Active: 0   Scratched: 1   -   FARM: TIER 1");
    EXPECT_EQ(two.FooterHints()[3], "LB/RB  FARM TIER");
    // Focus is moved to the right pane first; otherwise its return to the left after the switch
    // would not show.
    two.Handle(Pressed(&FrameButtons::right));
    two.Handle(Pressed(&FrameButtons::down));
    two.Handle(Pressed(&FrameButtons::rb));
    EXPECT_TRUE(two.farmTier2());
    EXPECT_TRUE(two.focusLeft()) << "the focus goes back to the left pane";
    EXPECT_EQ(two.right().cursor, 0);
    EXPECT_EQ(two.right().label, "Glens Falls (ALL ROSTERS)");
    EXPECT_EQ(Names(two.right()), (std::vector<std::string>{"Jonas", "Kerr"}));
    // The id on the right follows the chosen tier, while the one on the left stays the user's
    // club. Anything that looks up a club by pane gets the right farm after a switch.
    EXPECT_EQ(two.TeamIdFor(false), "glensfalls");
    EXPECT_EQ(two.TeamIdFor(true), "anaheim");
    EXPECT_EQ(two.Subtitle(), "Active: 0   Scratched: 1   -   FARM: TIER 2");
    two.Handle(Pressed(&FrameButtons::lb));
    EXPECT_FALSE(two.farmTier2());

    // The empty id after the farm's is what marks a club with one farm, and it turns the switch
    // off.
    Model one(f.roster, f.lines, Model::Mode::CallUpDown, "Anaheim", "anaheim", "Abbotsford", "abbotsford", "", &f,
              1, 0, "", nullptr);
    one.Handle(Pressed(&FrameButtons::right));
    one.Handle(Pressed(&FrameButtons::rb));
    EXPECT_FALSE(one.farmTier2());
    EXPECT_FALSE(one.focusLeft()) << "nothing happens with one farm";
    EXPECT_EQ(one.FooterHints()[3], "");
    // The hint for the tier switch turns into an empty string and keeps its place in the list, so
    // the hints behind it do not change position.
    EXPECT_EQ(one.FooterHints().size(), 6u);
}

TEST(RosterMoveModel, FarmPanesWithoutAFarmRoster) {
    Franchise f = World("anaheim");
    // An empty farm id in a franchise means the club has no affiliate, which gets a label of its
    // own and resolves to no roster.
    Model none(f.roster, f.lines, Model::Mode::CallUpDown, "Anaheim", "anaheim", "", "", "", &f, 1, 0, "", nullptr);
    EXPECT_EQ(none.right().label, "NO FARM AFFILIATE");
    EXPECT_TRUE(none.right().rows.empty());
    EXPECT_EQ(none.ResolveFarm(), nullptr);
    Model gone(f.roster, f.lines, Model::Mode::CallUpDown, "Anaheim", "anaheim", "San Diego", "sandiego", "", &f, 1,
               0, "", nullptr);
    EXPECT_EQ(gone.right().label, "San Diego") << "an id without a roster keeps its label";
    EXPECT_TRUE(gone.right().rows.empty());

    FranchiseRoster own;
    LineAssignment lines;
    // Here there is a farm id but no name for it, and no franchise. The label falls back to a
    // plain word.
    Model plain(own, lines, Model::Mode::CallUpDown, "Anaheim", "anaheim", "", "sandiego", "", nullptr, 1, 0, "",
                nullptr);
    EXPECT_EQ(plain.right().label, "FARM");
}

TEST(RosterMoveModel, LoanAndNotOwnedRows) {
    // The user's tier-1 club: a tier-2 player its parent holds is a loan pick;
    // a scratch the parent holds is not owned.
    Franchise f = World("abbotsford");
    f.league = "FARM_LEAGUE_TIER_1";
    f.roster.scratchedSkaters = {Named(6, "Frost")};
    // Naming the key is enough to insert an empty roster, so the parent exists as a club of this
    // franchise.
    f.clubRosters["anaheim"];
    f.clubRosters["glensfalls"].scratchedSkaters = {Named(22, "Jonas"), Named(23, "Kerr"), Named(24, "Lowe")};
    // Frost (6) and Jonas (22) belong to the parent, Kerr (23) to a club outside this chain, and
    // Lowe (24) has no record at all. The rows below differ because of these four cases.
    f.draftRights = {{6, "anaheim", 0, 0, 0}, {22, "anaheim", 0, 0, 0}, {23, "boston", 0, 0, 0}};
    Model m(f.roster, f.lines, Model::Mode::CallUpDown, "Abbotsford", "abbotsford", "Glens Falls", "glensfalls", "",
            &f, 1, 0, "", nullptr);
    // The parents arrive after construction. The rows read below already show the loans, so no
    // RebuildPanes is needed from the caller.
    m.SetParents({"anaheim"}, "Anaheim");
    EXPECT_EQ(m.Subtitle(), "Active: 0   Scratched: 1   -   PARENT: Anaheim");
    EXPECT_EQ(Names(m.right()), (std::vector<std::string>{"Jonas", "Lowe"})) << "boston's player is not callable";
    EXPECT_TRUE(m.right().rows[0].onLoanPick);
    EXPECT_FALSE(m.right().rows[1].onLoanPick) << "nobody holds his rights: the club owns him";
    EXPECT_EQ(Model::RowBody(m.right().rows[0]), "Jonas  C  OVR 60  (LOAN)");

    ASSERT_EQ(m.left().rows.size(), 1u);
    const Model::PaneRow& frost = m.left().rows[0];
    EXPECT_TRUE(frost.notOwned);
    // Counts one unit per character, so the widths passed to FitRowText below are simply numbers
    // of characters.
    auto chars = [](const std::string& s) { return static_cast<int>(s.size()); };
    EXPECT_EQ(Model::FitRowText(frost, 100, chars), "Frost  C  OVR 60  (NOT OWNED)");
    // The ending with its two spaces takes 13 of the 20 characters. The 7 left hold the name and
    // two dots.
    EXPECT_EQ(Model::FitRowText(frost, 20, chars), "Frost..  (NOT OWNED)") << "the ending stays whole";
    // The 13 characters of the ending do not fit into 10, so the text is cut as one piece: eight
    // characters and two dots.
    EXPECT_EQ(Model::FitRowText(frost, 10, chars), "Frost  C..") << "an ending wider than the room is cut too";
    // A negative width is raised to 1, which leaves room for one letter and no dots.
    EXPECT_EQ(Model::FitRowText(frost, -5, chars), "F") << "at least one unit of room";
}

TEST(RosterMoveModel, FranchiseSendDownOnWaiversShows300Frames) {
    Franchise f = World("anaheim");
    f.season.schedule.resize(3);
    f.roster.scratchedSkaters = {Named(6, "Frost")};
    f.roster.scratchedSkaters[0].contract.salary = 900;
    f.clubRosters["abbotsford"];
    // Frost still has a place on the fourth line although he is scratched. Sending him down must
    // empty it.
    f.lines.lines[3] = {0, 6, 0};
    Model m(f.roster, f.lines, Model::Mode::CallUpDown, "Anaheim", "anaheim", "Abbotsford", "abbotsford", "", &f, 1,
            4, "", nullptr);
    m.DoMove(true);
    EXPECT_EQ(m.statusText(), "ON WAIVERS - ANY CLUB MAY CLAIM THEM BEFORE THE NEXT DAY IS PLAYED");
    // This notice stays for 300 frames, longer than the 240 of a refusal.
    EXPECT_EQ(m.statusFrames(), 300);
    EXPECT_TRUE(m.left().rows.empty());
    ASSERT_EQ(f.waivers.size(), 1u);
    EXPECT_EQ(f.waivers[0].day, 3) << "settled when day 4, the move's day, is played";
    EXPECT_EQ(f.lines.lines[3][1], 0u);
    EXPECT_TRUE(m.right().rows.empty()) << "a player he does not hold the rights to is not callable by the top club";

    // A refusal of the rules shows its sentence and changes nothing.
    f.roster.mainSkaters = {Named(9, "Moss")};
    // The same key is in both lists: the left pane offers Moss because he is scratched, and the
    // rules refuse him because he is still on the main list.
    f.roster.scratchedSkaters = {Named(9, "Moss")};
    m.RebuildPanes();
    m.DoMove(true);
    EXPECT_EQ(m.statusText(), "That player must be scratched before they can be sent down.");
    EXPECT_EQ(m.statusFrames(), 240);
}

TEST(RosterMoveModel, TheCardFactsOfARow) {
    Franchise f = World("anaheim");
    f.roster.scratchedSkaters = {Named(6, "Frost")};
    f.roster.scratchedSkaters[0].injury = Hurt(5);
    f.roster.leadership.alternates[2] = 6;
    f.clubRosters["abbotsford"].mainGoalies = {NamedGoalie(21, "Irwin")};
    f.clubRosters["abbotsford"].leadership.captain = 21;
    f.draftRights = {{21, "anaheim", 0, 0, 0}};
    // The facts carry a pointer to this table and not a copy, so the table has to stay alive while
    // they are in use.
    SeasonStatTable stats;
    Model m(f.roster, f.lines, Model::Mode::CallUpDown, "Anaheim", "anaheim", "Abbotsford", "abbotsford", "", &f, 9,
            0, "", &stats);
    CardFacts facts;
    std::string captaincy;
    ASSERT_TRUE(m.CardFactsFor(true, facts, captaincy));
    EXPECT_EQ(facts.key, 6u);
    EXPECT_EQ(facts.clubId, "anaheim");
    EXPECT_EQ(facts.clubName, "Anaheim");
    EXPECT_EQ(facts.league, "TOP_LEAGUE");
    EXPECT_EQ(facts.runId, 9);
    EXPECT_EQ(facts.seasonTable, &stats);
    EXPECT_TRUE(facts.injured);
    EXPECT_EQ(facts.injuryDays, 5);
    EXPECT_TRUE(facts.hasRatings);
    EXPECT_EQ(facts.skaterRatings, f.roster.scratchedSkaters[0].player.ratings);
    EXPECT_EQ(captaincy, "ALTERNATE CAPTAIN") << "the letter of the screen's own roster";

    // The same two variables are filled again, so the second call has to overwrite what the first
    // left there. The captaincy goes from the alternate's letter back to empty.
    ASSERT_TRUE(m.CardFactsFor(false, facts, captaincy));
    EXPECT_EQ(facts.name, "Irwin");
    EXPECT_EQ(facts.position, "G");
    EXPECT_EQ(facts.archetypeCode, "GOL");
    EXPECT_EQ(facts.archetypeLabel, "");
    EXPECT_EQ(facts.clubId, "abbotsford");
    EXPECT_EQ(facts.clubName, "Abbotsford");
    // The league is that of the club in the pane, not of the user's club: the left row gave the
    // top league, this one the farm league.
    EXPECT_EQ(facts.league, "FARM_LEAGUE_TIER_1");
    EXPECT_EQ(facts.goalieRatings, f.clubRosters["abbotsford"].mainGoalies[0].player.ratings);
    EXPECT_EQ(captaincy, "") << "the farm club's letters are the card's to find with the franchise";
}
