// The online trade proposal without a window, on a small hand-made franchise:
// the panes' rows and tags, marking and unmarking, the refusals (twice in a
// trade, an empty side, more than 12 a side), the cursor's stops, cycling
// the opponent, the proposal's clubs, assets and day, and the pump.
#include "screens/online/onlineTradeModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "league/defaultTeams.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using Model = OnlineTradeModel;

// Takes the first three top-league ids in table order, so the clubs follow DefaultTeams and are
// not written into the tests. A shorter table gives fewer than three, which SetUp catches before
// it indexes the result.
std::vector<std::string> TopClubs() {
    std::vector<std::string> clubs;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "TOP_LEAGUE" && clubs.size() < 3) clubs.push_back(t.TeamID);
    return clubs;
}

// The score picks a rating set and is not stored: 7199 shifts three ratings, while any other
// value, 0 and 7200 included, leaves them flat at 72. The one point matters to the row tags. In
// the pane test, wings at 7200 read "LW/C" and "C/RW", while the wing at 7199 reads "LW/RW".
FranchisePlayer Skater(uint64_t key, const std::string& name, LineupRole role, int score = 0) {
    FranchisePlayer p;
    p.player.key = key;
    p.player.name = name;
    p.player.role = role;
    auto& r = p.player.ratings;
    r.Offense = r.Passing = r.PuckControl = r.Defense = r.Strength = r.Checking = 72;  // 7200
    if (score == 7199) {  // -5 - 8 + 12
        r.Checking = 71;
        r.Strength = 71;
        r.Defense = 73;
    }
    return p;
}

// Sets no ratings, as a goalie's row shows just the fixed tag "G" and the name.
FranchiseGoalie Goalie(uint64_t key, const std::string& name) {
    FranchiseGoalie g;
    g.player.key = key;
    g.player.name = name;
    return g;
}

class OnlineTradeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::string> clubs = TopClubs();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with empty club
        // ids.
        ASSERT_EQ(clubs.size(), 3u);
        a_ = clubs[0];
        b_ = clubs[1];
        c_ = clubs[2];
        f_.playerTeam = a_;
        // Start year 2031 plus season index 1 gives 2032, the seasonYear a proposal must carry.
        f_.startYear = 2031;
        f_.seasonIndex = 1;
        f_.roster.mainSkaters = {Skater(1, "Lw Centre", LineupRole::LeftWing, 7200),
                                 Skater(2, "Cee Centre", LineupRole::Center)};
        f_.roster.scratchedSkaters = {Skater(3, "Rw Winger", LineupRole::RightWing, 7199),
                                      Skater(4, "Dee Man", LineupRole::LeftDefence)};
        f_.roster.mainGoalies = {Goalie(5, "Gee Keeper")};
        // Here to be left out: the pane test expects no row for a farm player.
        f_.roster.farmSkaters = {Skater(6, "Farm Hand", LineupRole::Center)};
        f_.clubRosters[b_].mainSkaters = {Skater(21, "B One", LineupRole::Center),
                                          Skater(22, "B Two", LineupRole::RightWing, 7200)};
        f_.clubRosters[c_].mainSkaters = {Skater(31, "C One", LineupRole::RightDefence)};
        // Each pick gives year, round, original club, owner and whether it is still live. The
        // owner decides the pane, so the third entry is listed under a_ though it began as b_'s.
        // Rows show the stored year plus one: 2032 reads "2033 R1".
        f_.futurePicks = {{2032, 1, a_, a_, true},
                          {2032, 2, a_, a_, false},  // used in a draft
                          {2033, 1, b_, a_, true},   // acquired from b
                          {2032, 3, b_, b_, true}};
        // The last flag marks a GM who has left. c_ has it set and must still be offered as an
        // opponent.
        f_.gmSeats = {{0, "host", a_, false}, {1, "bee", b_, false}, {2, "cee", c_, true}};
    }

    Model Make() {
        // Tests shape f_ first and call this afterwards, building a new model after each change.
        // Both callbacks capture the fixture, so a model must not outlive its test. Proposals are
        // appended, so a test that sends more than one has to clear proposals_ in between.
        return Model(f_, [this](const TradeProposal& p) { proposals_.push_back(p); }, [this] { ++pumps_; });
    }
    static std::vector<std::string> Texts(const Model::Pane& pane) {
        std::vector<std::string> texts;
        for (const auto& row : pane.rows) texts.push_back(row.text);
        return texts;
    }
    // Moves the focused pane's cursor to entry i (from the top) and confirms.
    static bool Confirm(Model& m, int i) {
        // Reads the focus anew on each call, so the same helper serves both panes.
        const auto focused = [&m] { return m.leftFocused() ? m.left().cursor : m.right().cursor; };
        // Stops at 0 because one more "up" in the left pane would jump to PROPOSE TRADE. The cap
        // of 40 ends the loop should the cursor never reach the top.
        for (int k = 0; k < 40 && focused() > 0; ++k) m.Handle(Pressed(&FrameButtons::up));
        // In the left pane, i equal to the row count lands on PROPOSE TRADE, one step past the
        // last row.
        for (int k = 0; k < i; ++k) m.Handle(Pressed(&FrameButtons::down));
        // Passes on what Handle returns: true when a proposal goes out and the screen should pop,
        // false when it is refused.
        return m.Handle(Pressed(&FrameButtons::confirm));
    }

    Franchise f_;
    std::string a_, b_, c_;
    std::vector<TradeProposal> proposals_;
    int pumps_ = 0;
};

TEST_F(OnlineTradeModelTest, PanesListMainThenScratchedSkatersThenGoaliesThenLivePicksAndNoFarm) {
    const Model m = Make();
    EXPECT_EQ(Texts(m.left()), (std::vector<std::string>{"LW/C  Lw Centre", "C  Cee Centre", "LW/RW  Rw Winger",
                                                          "D  Dee Man", "G  Gee Keeper", "PICK  2033 R1",
                                                          "PICK  2034 R1"}));
    EXPECT_TRUE(m.left().rows[4].isGoalie);
    // Row 6 follows four skaters, one goalie and a_'s own pick. The used 2032 round 2 pick takes
    // no row.
    const auto& acquired = m.left().rows[6];
    EXPECT_TRUE(acquired.isPick);
    EXPECT_EQ(acquired.pickClub, b_) << "a pick acquired keeps its original club";
    EXPECT_EQ(Texts(m.right()), (std::vector<std::string>{"C  B One", "C/RW  B Two", "PICK  2033 R3"}));
    EXPECT_EQ(m.opponents(), (std::vector<std::string>{b_, c_})) << "a GM who left still counts";
    // rfind from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(m.OpponentLine().rfind("TRADE WITH: ", 0), 0u);
}

TEST_F(OnlineTradeModelTest, ConfirmTwiceMarksAndUnmarksAndAPickCarriesItsOriginalClub) {
    Model m = Make();
    Confirm(m, 6);
    ASSERT_EQ(m.give().size(), 1u);
    // An asset holds kind, player key, club, year and round. A pick is kind 1 with key 0 and keeps
    // the stored year 2033, although its row reads 2034.
    EXPECT_EQ(m.give()[0], (TradeAsset{1, 0, b_, 2033, 1}));
    EXPECT_TRUE(Model::Marked(m.give(), m.left().rows[6]));
    EXPECT_FALSE(Model::Marked(m.give(), m.left().rows[5])) << "same year and round of another club is another pick";
    Confirm(m, 6);
    EXPECT_TRUE(m.give().empty());
    Confirm(m, 1);
    // A player is kind 0, with year and round left at 0 and the giving club as its club.
    EXPECT_EQ(m.give(), (std::vector<TradeAsset>{{0, 2, a_, 0, 0}}));
}

TEST_F(OnlineTradeModelTest, TheRefusalsShowForTwoHundredFortyFrames) {
    // A replica that lists one player on both clubs: the second mark is refused.
    f_.clubRosters[b_].mainSkaters.push_back(Skater(1, "Lw Centre", LineupRole::LeftWing, 7200));
    Model m = Make();
    Confirm(m, 0);
    m.Handle(Pressed(&FrameButtons::right));
    // Row 2 on the right is the copy of key 1 added above, after B One and B Two.
    Confirm(m, 2);
    EXPECT_EQ(m.status(), "A player or pick cannot appear twice in a trade.");
    EXPECT_TRUE(m.get().empty());
    EXPECT_EQ(m.statusFrames(), 240);
    // The count starts at 240, so 239 updates leave one frame on which the text must still stand;
    // the next update clears it.
    for (int i = 0; i < 239; ++i) m.Update();
    EXPECT_EQ(m.status(), "A player or pick cannot appear twice in a trade.");
    m.Update();
    EXPECT_EQ(m.status(), "");
    // 239 updates and the one after them make 240 pumps, which also shows that building the model
    // and handling buttons pump nothing.
    EXPECT_EQ(pumps_, 240) << "the network is pumped every frame the screen is on top";
}

TEST_F(OnlineTradeModelTest, ASideTakesAtMostTwelveAssets) {
    // Ten more skaters make twelve in the main list, so rows 0 to 11 are all main skaters and row
    // 12 is the first scratched one. Keys 100 to 109 stay clear of the fixture's own.
    for (uint64_t k = 100; k < 110; ++k) f_.roster.mainSkaters.push_back(Skater(k, "Depth", LineupRole::Center));
    Model m = Make();
    const int rows = static_cast<int>(m.left().rows.size());
    ASSERT_GE(rows, 13);
    for (int i = 0; i < 12; ++i) Confirm(m, i);
    EXPECT_EQ(m.give().size(), 12u);
    EXPECT_EQ(m.status(), "");
    Confirm(m, 12);
    EXPECT_EQ(m.give().size(), 12u);
    EXPECT_EQ(m.status(), "A trade offers at most 12 assets a side.");
    // Row 0 is already marked, so this confirm takes it off. The model has to look for an existing
    // mark before it applies the cap, or a full side could not be changed.
    Confirm(m, 0);
    EXPECT_EQ(m.give().size(), 11u) << "unmarking is always allowed";
    // The row refused a moment ago is accepted now that the side is down to 11.
    Confirm(m, 12);
    EXPECT_EQ(m.give().size(), 12u);
}

TEST_F(OnlineTradeModelTest, WithNoOtherGmSeatedThereIsNoOpponentAndNoTrade) {
    // Leaves the host's own seat, which does not count as an opponent.
    f_.gmSeats.resize(1);
    Model m = Make();
    EXPECT_EQ(m.OpponentLine(), "TRADE WITH: NO OPPONENT SEATED");
    EXPECT_TRUE(m.right().rows.empty());
    // Cycling through an empty list of opponents must leave the opponent empty.
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.opponent(), "");
    // With one asset on the giving side, the refusal below comes from the empty side opposite.
    Confirm(m, 0);
    const int propose = static_cast<int>(m.left().rows.size());
    EXPECT_FALSE(Confirm(m, propose));
    EXPECT_EQ(m.status(), "A trade needs assets on both sides.");
    EXPECT_TRUE(proposals_.empty());
}

TEST_F(OnlineTradeModelTest, DownStopsAtProposeOnTheLeftAndAtTheLastRowOnTheRight) {
    Model m = Make();
    // Thirty presses are well past the seven rows; the cursor must rest at 7, which is PROPOSE
    // TRADE.
    for (int i = 0; i < 30; ++i) m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.left().cursor, static_cast<int>(m.left().rows.size()));
    // With two panes, "left" from the left one goes round to the right one.
    m.Handle(Pressed(&FrameButtons::left));
    EXPECT_FALSE(m.leftFocused());
    for (int i = 0; i < 30; ++i) m.Handle(Pressed(&FrameButtons::down));
    // The right pane has no PROPOSE TRADE entry, so its last stop is one lower than on the left.
    EXPECT_EQ(m.right().cursor, static_cast<int>(m.right().rows.size()) - 1);

    f_.roster = FranchiseRoster();
    f_.futurePicks.clear();
    Model empty = Make();
    EXPECT_TRUE(empty.left().rows.empty());
    empty.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(empty.left().cursor, 0) << "only PROPOSE TRADE";

    // Up from the top of the own pane goes straight to PROPOSE TRADE; the other pane stops.
    Model wrap = Make();
    wrap.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(wrap.left().cursor, static_cast<int>(wrap.left().rows.size()));
    wrap.Handle(Pressed(&FrameButtons::right));
    wrap.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(wrap.right().cursor, 0);
}

TEST_F(OnlineTradeModelTest, CyclingWrapsClampsTheRightCursorAndDropsWhatTheOldClubWasAsked) {
    Model m = Make();
    m.Handle(Pressed(&FrameButtons::right));
    // Marks the last of b_'s three rows, leaving the cursor at 2. c_ has a single row, so the
    // switch must pull the cursor back to 0.
    Confirm(m, 2);
    ASSERT_EQ(m.get().size(), 1u);
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.opponent(), c_);
    EXPECT_EQ(m.right().cursor, 0) << "the new last row";
    EXPECT_EQ(Texts(m.right()), (std::vector<std::string>{"D  C One"}));
    EXPECT_TRUE(m.get().empty());
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.opponent(), b_);

    // With b_ as the sole opponent, cycling arrives at the same club again, and neither the mark
    // nor the cursor may be reset.
    f_.gmSeats.resize(2);
    Model single = Make();
    single.Handle(Pressed(&FrameButtons::right));
    Confirm(single, 1);
    single.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(single.opponent(), b_);
    EXPECT_EQ(single.get().size(), 1u) << "the same club keeps what it was asked";
    EXPECT_EQ(single.right().cursor, 1);
}

TEST_F(OnlineTradeModelTest, AProposalNamesBothClubsTheMarkingOrderAndTheLastCompletedDay) {
    struct Case {
        int32_t nextGame;
        int32_t day;
    };
    // Days 1 to 6, two games each: 0 played, then days 1-5 and half of day 6.
    for (const Case& c : {Case{0, 0}, Case{11, 5}}) {
        f_.season.schedule.clear();
        for (int32_t d = 1; d <= 6; ++d)
            for (int g = 0; g < 2; ++g) f_.season.schedule.push_back({d, b_, c_});
        // nextGame is an index into the schedule. At 11, games 0 to 10 are played: ten fill days 1
        // to 5 and one belongs to day 6, whose second game is open, so the last complete day is 5.
        f_.season.nextGame = c.nextGame;
        proposals_.clear();
        Model m = Make();
        // The pick in row 5 is marked before the player in row 0, so firstGives shows marking
        // order and not row order.
        Confirm(m, 5);
        Confirm(m, 0);
        m.Handle(Pressed(&FrameButtons::right));
        Confirm(m, 1);
        m.Handle(Pressed(&FrameButtons::left));
        EXPECT_TRUE(Confirm(m, static_cast<int>(m.left().rows.size()))) << "the screen pops";
        ASSERT_EQ(proposals_.size(), 1u);
        const TradeProposal& p = proposals_.front();
        EXPECT_EQ(p.firstClub, a_);
        EXPECT_EQ(p.secondClub, b_);
        EXPECT_EQ(p.firstGives, (std::vector<TradeAsset>{{1, 0, a_, 2032, 1}, {0, 1, a_, 0, 0}}));
        EXPECT_EQ(p.secondGives, (std::vector<TradeAsset>{{0, 22, b_, 0, 0}}));
        EXPECT_EQ(p.seasonYear, 2032);
        EXPECT_EQ(p.day, c.day) << c.nextGame;
        // The lists name the players, as their rows do.
        EXPECT_EQ(m.ListText(p.firstGives), "2033 R1, " + m.left().rows.at(0).name);
        EXPECT_EQ(m.ListText(p.secondGives), "B Two");
        // A key that no roster holds falls back to its number.
        EXPECT_EQ(m.ListText({{0, 99, a_, 0, 0}}), "PLAYER 99");
        EXPECT_EQ(m.ListText({}), "-");
    }
}

// A long list keeps to its own half of the desk: the names that fit, then
// how many more, so YOU GIVE never runs under YOU GET.
TEST_F(OnlineTradeModelTest, ALongListEndsInHowManyMoreWithinItsOwnHalf) {
    Model m = Make();
    for (int i = 0; i < 7; ++i) Confirm(m, i);  // every row of the left pane
    ASSERT_EQ(m.give().size(), 7u);
    // Fourteen units a character stand in for a font, so a width of 883 holds 63 characters. At
    // 200, "YOU GIVE: +7 MORE" is 17 characters, or 238 units: the count is written even where it
    // does not fit.
    const auto measure = [](const std::string& text) { return static_cast<int>(text.size()) * 14; };
    // The desk's halves at 1920 wide: 0.04 to 0.50 and 0.52 to 0.96 of the width.
    const int giveWidth = 883;
    const std::string give = m.ListLine("YOU GIVE: ", m.give(), measure, giveWidth);
    EXPECT_LE(measure(give), giveWidth) << give;
    EXPECT_GT(measure("YOU GIVE: " + m.ListText(m.give())), giveWidth) << "the whole list would not fit";
    EXPECT_EQ(give.rfind("YOU GIVE: Lw Centre, Cee Centre, ", 0), 0u) << give;
    EXPECT_NE(give.find(" MORE"), std::string::npos) << give;
    EXPECT_EQ(m.ListLine("YOU GET: ", m.get(), measure, 845), "YOU GET: -");
    EXPECT_EQ(m.ListLine("YOU GIVE: ", {m.give().front()}, measure, giveWidth), "YOU GIVE: Lw Centre");
    // Too narrow for any name: only the count.
    EXPECT_EQ(m.ListLine("YOU GIVE: ", m.give(), measure, 200), "YOU GIVE: +7 MORE");
}

}  // namespace
