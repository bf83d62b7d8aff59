// The trades screen's PROPOSE tab without a window: opponents, panes and
// their rows, pick values, cap charges, the filter, the two offers, the
// window, the computer general manager's verdicts and carrying a trade out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/teamRepository.h"
#include "screens/market/tradesModel.h"
#include "screens/market/tradesWorld.h"

using namespace tradesworld;
using Model = TradesModel;

namespace {

// Keeps the pane's order, so comparing the result with a full list catches a wrong order, a
// missing row and a duplicate alike.
std::vector<std::string> Names(const Model::Pane& pane) {
    std::vector<std::string> out;
    for (const auto& row : pane.rows) out.push_back(row.name);
    return out;
}

// Gives the first match or -1. Labels are not unique: two picks of the same draft and round read
// the same, and then the earlier row is found.
int RowIndex(const Model::Pane& pane, const std::string& name) {
    for (size_t i = 0; i < pane.rows.size(); ++i)
        if (pane.rows[i].name == name) return static_cast<int>(i);
    return -1;
}

// Puts the active pane's cursor on the named row and presses A there.
void Toggle(Model& m, bool own, const std::string& name) {
    // The side is pressed even when that pane is already active; left and right select a pane
    // rather than swap the two, so the extra press does no harm.
    m.Handle(Press(own ? &FrameButtons::left : &FrameButtons::right));
    const Model::Pane& pane = own ? m.ownPane() : m.opponentPane();
    const int target = RowIndex(pane, name);
    // Also guards the loop below: a cursor can never equal -1, so a missing name would spin
    // forever. The assertion leaves this helper only, and the calling test runs on.
    ASSERT_GE(target, 0) << name;
    while (pane.cursor != target) m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::confirm));
}

// The own pane's cursor to the action row, and A.
void Propose(Model& m) {
    // The action row has the index rows.size(), one past the last asset. It proposes in the own
    // pane but clears both offers in the opponent's, so the own pane has to be selected first.
    m.Handle(Press(&FrameButtons::left));
    while (m.ownPane().cursor != static_cast<int>(m.ownPane().rows.size())) m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::confirm));
}

// Twenty clubs in the table, anaheim at the given place (1 best).
void TwentyClubs(Franchise& f, int anaheimPlace) {
    for (int place = 1; place <= 20; ++place) {
        StandingsRow row;
        row.club = place == anaheimPlace ? std::string("anaheim") : "club" + std::to_string(place);
        row.gamesPlayed = 20;
        // Wins fall with the place: 19 for the first club, 0 for the twentieth, out of 20 games
        // each. The rows are appended, so the table should be empty beforehand.
        row.wins = 20 - place;
        f.season.standings.rows.push_back(row);
    }
}

}  // namespace

TEST(TradesModel, OpponentsAreTheOtherClubsOfTheLeagueByIdAndThePanesListDressedAndScratchedThenPicks) {
    Franchise f = World();
    Archive archive;
    // The model works on f itself, not on a copy: other tests change f behind its back and
    // rebuild, or save f to prove that nothing moved. So f has to outlive m.
    Model m = Make(f, archive);
    EXPECT_EQ(m.opponents(), (std::vector<std::string>{"boston", "chicago"}));
    EXPECT_EQ(m.opponent(), "boston");
    EXPECT_EQ(Names(m.ownPane()), (std::vector<std::string>{"Ames", "Berg", "Cole", "Eddy", "Dahl", "2032 R1"}))
        << "main skaters, scratched skaters, goalies, picks; the farm never";
    EXPECT_EQ(Names(m.opponentPane()),
              (std::vector<std::string>{"Gray", "Hart", "Jett", "Ives", "2032 R1", "2032 R2"}));
    EXPECT_EQ(m.ownPane().title, ClubLabelFor("anaheim"));
    // The fixed indices here and below rest on the order just checked: Cole third, Dahl fifth, and
    // boston's first pick after its four players.
    const Model::AssetRow& cole = m.ownPane().rows[2];
    EXPECT_EQ(cole.position, "D");
    EXPECT_EQ(cole.club, "anaheim");
    const Model::AssetRow& dahl = m.ownPane().rows[4];
    EXPECT_TRUE(dahl.isGoalie);
    EXPECT_EQ(dahl.position, "G");
    EXPECT_EQ(dahl.archetypeCode, "GOL");
    EXPECT_EQ(dahl.archetypeName, "");
    const Model::AssetRow& pick = m.opponentPane().rows[4];
    EXPECT_TRUE(pick.isPick);
    EXPECT_EQ(pick.position, "PICK");
    // A pick has no player key. It is told apart by its club, season and round, which is why
    // pickClub is filled in.
    EXPECT_EQ(pick.key, 0u);
    EXPECT_EQ(pick.pickClub, "boston");
    EXPECT_EQ(m.tab(), Model::kPropose);
    EXPECT_TRUE(m.ownPaneActive());
    EXPECT_EQ(m.promptKind(), Model::kNoPrompt);
    // -1 stands for no incoming offer and no loan awaiting an answer; 0 would be a valid index.
    EXPECT_EQ(m.pendingIncoming(), -1);
    EXPECT_EQ(m.pendingLoan(), -1);

    m.Handle(Press(&FrameButtons::x));
    EXPECT_EQ(m.opponent(), "chicago");
    EXPECT_EQ(Names(m.opponentPane()), (std::vector<std::string>{"Lund"}));
    m.Handle(Press(&FrameButtons::x));
    EXPECT_EQ(m.opponent(), "boston") << "the list wraps";
}

// A pick is named by the draft it is used at, the one the draft screen
// names: season 2030's picks are drafted as it ends, in 2031. Neither pane
// lists a pick of a draft already held.
TEST(TradesModel, ThePanesListOnlyPicksOfDraftsStillToBeHeldNamedByTheirDraft) {
    struct Case {
        const char* when;
        bool draftHeld;
        std::vector<std::string> picks;
    } cases[] = {
        {"before this season's draft", false, {"2031 R1", "2032 R1"}},
        {"once it is held", true, {"2032 R1"}},
    };
    for (const Case& c : cases) {
        Franchise f = World();
        // The first number is the season, and the label shows the year after it: Pick(2031, 1)
        // reads "2032 R1". Season 2029's picks are gone in both cases, as their draft lies before
        // the current season.
        f.futurePicks = {Pick(2029, 1, "anaheim", "anaheim"), Pick(2030, 1, "anaheim", "anaheim"),
                         Pick(2031, 1, "anaheim", "anaheim"), Pick(2029, 2, "boston", "boston"),
                         Pick(2031, 2, "boston", "boston")};
        // One record of this season's draft is enough to count it as held. It names boston, yet
        // anaheim's own 2030 pick, "2031 R1", leaves the pane.
        if (c.draftHeld) f.draftPicks.push_back(DraftRecord{kYear, 1, 1, "boston", 77, "Drafted", {}, {}, {}});
        Archive archive;
        Model m = Make(f, archive);
        std::vector<std::string> own;
        for (const auto& row : m.ownPane().rows)
            if (row.isPick) own.push_back(row.name);
        EXPECT_EQ(own, c.picks) << c.when;
        std::vector<std::string> theirs;
        for (const auto& row : m.opponentPane().rows)
            if (row.isPick) theirs.push_back(row.name);
        // Boston holds picks of 2029 and 2031 only, so this season's draft changes nothing in its
        // pane.
        EXPECT_EQ(theirs, (std::vector<std::string>{"2032 R2"})) << c.when;
    }
}

TEST(TradesModel, PickValuesFollowTheHoldersPlaceOrTheRoundsBase) {
    struct Case {
        int anaheimPlace;  // 0: no standings
        int round;
        int32_t value;
    } cases[] = {
        {20, 1, 122}, {1, 1, 75}, {0, 1, 100}, {0, 2, 45}, {0, 3, 15},
    };
    for (const Case& c : cases) {
        Franchise f = World();
        // The pick carries boston's name but is held by anaheim. Only anaheim's place varies, and
        // a first-round pick moves from 75 at the top to 122 at the bottom, so the holder's place
        // sets the value. Without standings the round alone decides: 100, 45 or 15.
        f.futurePicks = {Pick(2031, c.round, "boston", "anaheim")};
        if (c.anaheimPlace > 0) TwentyClubs(f, c.anaheimPlace);
        Archive archive;
        Model m = Make(f, archive);
        // Picks come last in a pane, so the back row is the pick. The assertion keeps the value
        // check from reading a player's row.
        ASSERT_EQ(m.ownPane().rows.back().name, "2032 R" + std::to_string(c.round));
        EXPECT_EQ(m.ownPane().rows.back().value, c.value) << "place " << c.anaheimPlace << " round " << c.round;
    }
}

TEST(TradesModel, CapChargeLeavesOutLongInjuriesAndEmergencyDeals) {
    struct Case {
        const char* what;
        // Days still to run, against the whole length below. The charge drops to 0 once an injured
        // player reaches 14 in either figure: 13 of 13 still costs 900, 13 of 14 costs nothing,
        // and so do 14 days left with a length of 0.
        int days;
        int length;
        bool emergency;
        int32_t charge;
    } cases[] = {
        {"healthy", 0, 20, false, 900},         {"13 days of a 13-day injury", 13, 13, false, 900},
        {"13 days of a 14-day injury", 13, 14, false, 0}, {"14 days left", 14, 0, false, 0},
        {"an emergency deal", 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        Franchise f = World();
        FranchisePlayer& ames = f.roster.mainSkaters[0];
        ames.contract.id = 1;
        ames.contract.years = 2;
        ames.contract.salary = 900;
        if (c.days > 0) ames.injury = testworld::Hurt(c.days, c.length);
        // Set for the healthy case too, which therefore carries a length of 20 with 0 days left: a
        // long past injury alone must not lift the charge.
        ames.injury.length = c.length;
        if (c.emergency) ames.contract.type = static_cast<int32_t>(ContractType::Emergency);
        Archive archive;
        Model m = Make(f, archive);
        const Model::AssetRow& row = m.ownPane().rows[0];
        // Salary and cap charge are separate figures. The salary stays 900 even where the charge
        // is 0, and the injured flag follows the days left, not the charge.
        EXPECT_EQ(row.salary, 900) << c.what;
        EXPECT_EQ(row.capCharge, c.charge) << c.what;
        EXPECT_EQ(row.injured, c.days > 0) << c.what;
        // Kind 0 is a player and is looked up by key; the last two fields, season and round,
        // matter to a pick, which is kind 1.
        const TradeAsset asset{0, 1, "", 0, 0};
        EXPECT_EQ(m.AssetCapCharge(asset), c.charge) << c.what;
        EXPECT_EQ(m.AssetSalary(asset), 900) << c.what;
    }
}

TEST(TradesModel, ALeagueWithoutAnotherClubHasNoOpponentAndNoTrade) {
    Franchise f = World();
    // The opponents come from clubRosters, so both have to go before the model is built.
    f.clubRosters.erase("boston");
    f.clubRosters.erase("chicago");
    Archive archive;
    Model m = Make(f, archive);
    EXPECT_TRUE(m.opponents().empty());
    EXPECT_EQ(m.opponent(), "");
    EXPECT_TRUE(m.opponentPane().rows.empty());
    // Without an opponent the roster is null, so a caller has to test it before use.
    EXPECT_EQ(m.OpponentRoster(), nullptr);
    m.Handle(Press(&FrameButtons::x));
    EXPECT_EQ(m.opponent(), "") << "X does nothing";
    // An own asset can still be offered with nobody to trade with; it is the proposal that gets
    // stopped.
    Toggle(m, true, "Ames");
    Propose(m);
    EXPECT_EQ(m.promptKind(), Model::kNotice);
    EXPECT_EQ(m.promptText(), "A trade needs assets on both sides.");
    EXPECT_EQ(m.promptHint(), "A/B DISMISS");
    // promptHint() keeps the pad's letters, and PromptHintShown swaps in the names of the keys for
    // the device in use.
    EXPECT_EQ(m.PromptHintShown(ui::PadBrand::Keyboard), "ENTER/BKSP DISMISS");
    EXPECT_EQ(m.offerGive().size(), 1u) << "the offer is kept";
}

TEST(TradesModel, TheFilterKeepsItsRowsAndSurvivesAChangeOfOpponent) {
    Franchise f = World();
    // Gives chicago a goalie, so that the goalie filter has a row to show for either club.
    f.clubRosters["chicago"].mainGoalies = {NamedGoalie(22, "Nash")};
    Archive archive;
    Model m = Make(f, archive);
    m.Handle(Press(&FrameButtons::right));
    // Moves off the first row, as otherwise the reset to 0 checked below would prove nothing.
    m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::menu));
    // The filter steps through 0 everything, 1 forwards, 2 defencemen, 3 goalies and 4 picks, then
    // back to 0.
    EXPECT_EQ(m.filter(), 1);
    EXPECT_EQ(Names(m.opponentPane()), (std::vector<std::string>{"Gray", "Jett"})) << "forwards";
    EXPECT_EQ(m.opponentPane().cursor, 0) << "a filtered rebuild starts at the top";
    EXPECT_EQ(m.opponentAllPane().rows.size(), 6u) << "the whole pane stays for look-ups";
    m.Handle(Press(&FrameButtons::menu));
    EXPECT_EQ(Names(m.opponentPane()), (std::vector<std::string>{"Hart"})) << "defencemen";
    m.Handle(Press(&FrameButtons::menu));
    EXPECT_EQ(Names(m.opponentPane()), (std::vector<std::string>{"Ives"})) << "goalies";
    m.Handle(Press(&FrameButtons::x));
    EXPECT_EQ(m.filter(), 3);
    EXPECT_EQ(Names(m.opponentPane()), (std::vector<std::string>{"Nash"})) << "the filter survives the opponent change";
    m.Handle(Press(&FrameButtons::menu));
    EXPECT_TRUE(m.opponentPane().rows.empty()) << "chicago has no picks";
    m.Handle(Press(&FrameButtons::menu));
    EXPECT_EQ(m.filter(), 0);
    EXPECT_EQ(Names(m.opponentPane()), (std::vector<std::string>{"Lund", "Nash"}));
}

TEST(TradesModel, TogglingTwiceTheSameAssetOnBothSidesAndANotOwnedPlayer) {
    Franchise f = World();
    // A damaged world in which both clubs hold the same pick.
    f.futurePicks.push_back(Pick(2031, 1, "boston", "anaheim"));
    // Jett is on loan at boston.
    f.loans.push_back(Loan{14, "chicago", "boston", kYear, 2});
    // Both additions come before the model is built, because the panes hold rows of their own and
    // do not follow later changes of f.
    Archive archive;
    Model m = Make(f, archive);

    Toggle(m, true, "Ames");
    ASSERT_EQ(m.offerGive().size(), 1u);
    EXPECT_EQ(m.offerGive()[0].playerKey, 1u);
    Toggle(m, true, "Ames");
    EXPECT_TRUE(m.offerGive().empty()) << "a second A takes it out again";

    // Walks to the last row by position instead of using Toggle: anaheim's own first-round pick
    // reads "2032 R1" as well and stands earlier, so a search by name would pick the wrong one.
    m.Handle(Press(&FrameButtons::left));
    while (m.ownPane().cursor != static_cast<int>(m.ownPane().rows.size()) - 1) m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::confirm));
    ASSERT_EQ(m.offerGive().size(), 1u);
    EXPECT_EQ(m.offerGive()[0].kind, 1);
    // Boston's row is the very pick already offered from the other side, so it is refused. The
    // refusal is a passing flash, not a prompt, and the next Toggle works without dismissing
    // anything.
    Toggle(m, false, "2032 R1");
    EXPECT_TRUE(m.offerGet().empty());
    EXPECT_EQ(m.flashText(), "A player or pick cannot appear twice in a trade.");
    EXPECT_EQ(m.flashFrames(), Model::kFlashFrames);

    // A borrowed player is listed with his mark but cannot be put in an offer.
    Toggle(m, false, "Jett");
    EXPECT_TRUE(m.opponentPane().rows[static_cast<size_t>(RowIndex(m.opponentPane(), "Jett"))].notOwned);
    EXPECT_TRUE(m.offerGet().empty());
    EXPECT_EQ(m.flashText(), "That player is not yours to trade.");
    // Each Update takes one frame off the count, and the text goes when it reaches 0. Jett's
    // refusal started a fresh count, so exactly kFlashFrames updates clear it.
    for (int i = 0; i < Model::kFlashFrames; ++i) m.Update();
    EXPECT_EQ(m.flashText(), "");
    EXPECT_EQ(m.flashFrames(), 0);
}

TEST(TradesModel, ThePaneCursorRunsOverTheActionRowAndAnEmptyPaneStaysThere) {
    Franchise f = World();
    Archive archive;
    Model m = Make(f, archive);
    // The cursor runs from 0 to rows inclusive, rows being the action row.
    const int rows = static_cast<int>(m.ownPane().rows.size());
    m.Handle(Press(&FrameButtons::up));
    EXPECT_EQ(m.ownPane().cursor, rows) << "up from the first row: the action row";
    m.Handle(Press(&FrameButtons::down));
    EXPECT_EQ(m.ownPane().cursor, 0) << "down from the action row: the first row";
    FrameButtons both;
    // Up and down in the same frame cancel out.
    both.up = both.down = true;
    m.Handle(both);
    EXPECT_EQ(m.ownPane().cursor, 0);

    m.Handle(Press(&FrameButtons::x));  // chicago
    f.clubRosters["chicago"].mainSkaters.clear();
    // Emptying the roster does not touch the pane by itself; the rebuild reads f again.
    m.RebuildAfterTrade();
    m.Handle(Press(&FrameButtons::right));
    EXPECT_TRUE(m.opponentPane().rows.empty());
    // With no rows the action row is index 0, the only position there is, so both directions have
    // to end where they began.
    for (bool FrameButtons::*key : {&FrameButtons::up, &FrameButtons::down}) {
        m.Handle(Press(key));
        EXPECT_EQ(m.opponentPane().cursor, 0);
    }
    Toggle(m, true, "Ames");
    m.Handle(Press(&FrameButtons::right));
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_TRUE(m.offerGive().empty()) << "A on CLEAR OFFER empties both offers";
}

TEST(TradesModel, APaneScrollsToKeepTheCursorInSightAndTheActionRowShowsTheLastPage) {
    // A cursor below the view pulls it down just far enough: cursor 15 with 10 visible gives 15 -
    // 10 + 1 = 6. The result is held to rows - visible, so the action row at 30 gives 20 and not
    // 21. With 0 visible one row is assumed: 3 - 1 + 1 = 3.
    const struct {
        int cursor;
        int scroll;
        int rows;
        int visible;
        int first;
    } cases[] = {
        {0, 0, 30, 10, 0},   {9, 0, 30, 10, 0},  {10, 0, 30, 10, 1}, {15, 3, 30, 10, 6},
        {4, 12, 30, 10, 4},  // back up to the cursor
        {30, 0, 30, 10, 20},  // the action row: the last page, not one past it
        {5, 0, 5, 10, 0},     // fewer rows than fit
        {2, 7, 5, 10, 0},     // a stale scroll past the end
        {3, 0, 30, 0, 3},     // never fewer than one row shown
    };
    for (const auto& c : cases)
        EXPECT_EQ(Model::KeepScroll(c.cursor, c.scroll, c.rows, c.visible), c.first)
            << c.cursor << " " << c.scroll << " " << c.rows << " " << c.visible;

    Franchise f = World();
    // Thirty more rows make the pane longer than a page of ten. They share a name because only
    // their number counts here.
    for (uint64_t k = 100; k < 130; ++k) f.roster.mainSkaters.push_back(Named(k, "Depth"));
    Archive archive;
    Model m = Make(f, archive);
    const int rows = static_cast<int>(m.ownPane().rows.size());
    m.Handle(Press(&FrameButtons::up));
    // Handle moves only the cursor; this call brings the scroll after it. True means the own pane,
    // 10 the rows that fit.
    m.KeepPaneScroll(true, 10);
    EXPECT_EQ(m.ownPane().scroll, rows - 10) << "up from the first row shows the last page";
    m.Handle(Press(&FrameButtons::down));
    m.KeepPaneScroll(true, 10);
    EXPECT_EQ(m.ownPane().scroll, 0);
}

TEST(TradesModel, AClosedWindowIsReportedBeforeTheEmptyOffers) {
    Franchise f = World();
    Archive archive;
    Model m = Make(f, archive, 61);  // the deadline of 100 game days is day 60
    EXPECT_FALSE(m.WindowOpen());
    // Both offers are empty as well, which alone would give the notice about assets on both sides.
    // The other text shows that the window is checked first.
    Propose(m);
    EXPECT_EQ(m.promptKind(), Model::kNotice);
    EXPECT_EQ(m.promptText(), "The trade window is closed.");
    EXPECT_EQ(m.promptHint(), "A/B DISMISS");
    m.Handle(Press(&FrameButtons::back));
    EXPECT_EQ(m.promptKind(), Model::kNoPrompt);

    Franchise g = World();
    Model none = Make(g, archive, 0, Calendar(0));
    EXPECT_FALSE(none.WindowOpen()) << "a season without game days never opens";
    Model deadline = Make(g, archive, 60);
    // The deadline day itself still counts: 60 is open, 61 is closed.
    EXPECT_TRUE(deadline.WindowOpen());
}

TEST(TradesModel, TheRefusalNamesHowFarOffTheOfferIsAndTheBiggestNeed) {
    // Boston's pick of 2031 is worth 100 to boston without standings; the
    // centre it gets is worth his overall plus its need at centre (20), so
    // the shortfall below the close mark (-10) is 100 - 10 - overall - 20.
    struct Case {
        int overall;
        // An overall of 55 gives 100 - 10 - 55 - 20 = 15. The wording changes between 15 and 16
        // and again between 50 and 51, so the cases sit on either side of each step.
        int shortfall;
        const char* text;
    } cases[] = {
        {55, 15, "CPU NOT INTERESTED - CLOSE, BUT NOT QUITE ENOUGH"},
        {54, 16, "CPU NOT INTERESTED - THEY WANT NOTICEABLY MORE BACK"},
        {20, 50, "CPU NOT INTERESTED - THEY WANT NOTICEABLY MORE BACK"},
        {19, 51, "CPU NOT INTERESTED - NOWHERE NEAR WHAT THEY VALUE THEM AT"},
    };
    for (const Case& c : cases) {
        Franchise f = World();
        f.roster.mainSkaters[0] = Named(1, "Ames", LineupRole::Center, c.overall);
        // Taken after Ames is replaced, so the later comparison sees only what the proposal did.
        const std::string before = SaveText(f);
        Archive archive;
        Model m = Make(f, archive);
        Toggle(m, true, "Ames");
        Toggle(m, false, "2032 R1");
        Propose(m);
        EXPECT_EQ(m.promptKind(), Model::kRefusal) << "shortfall " << c.shortfall;
        EXPECT_EQ(m.promptText(), c.text) << "shortfall " << c.shortfall;
        EXPECT_EQ(m.promptHint(), "IT NEEDS A DEFENSEMAN") << "boston's defence (60) is its weakest group";
        EXPECT_EQ(m.PromptHintShown(ui::PadBrand::Keyboard), "IT NEEDS A DEFENSEMAN") << "an article, not a button";
        m.Handle(Press(&FrameButtons::confirm));
        EXPECT_EQ(m.promptKind(), Model::kNoPrompt);
        EXPECT_EQ(m.offerGive().size(), 1u) << "the offers are kept";
        EXPECT_EQ(SaveText(f), before) << "a refusal changes nothing";
    }
}

TEST(TradesModel, TheBiggestNeedTakesTheCentreOnATieWithTheWing) {
    struct Case {
        // The four needs are centre, wing, defence and goalie. The largest wins and a tie goes to
        // the earlier one, so 30 against 30 names the defenceman. It has to be above 0: all zeros
        // or negatives mean no need at all.
        TeamNeeds needs;
        const char* hint;
    } cases[] = {
        {{20, 20, 10, 10}, "IT NEEDS A CENTER"},
        {{0, 0, 30, 30}, "IT NEEDS A DEFENSEMAN"},
        {{0, 0, 0, 5}, "IT NEEDS A GOALIE"},
        {{0, 0, 0, 0}, "IT WANTS FOR NOTHING"},
        {{-5, -5, -1, -9}, "IT WANTS FOR NOTHING"},
    };
    for (const Case& c : cases) EXPECT_EQ(Model::BiggestNeedHint(c.needs), c.hint);
}

TEST(TradesModel, AnAcceptedProposalIsCarriedOutAndEveryTabRebuilt) {
    Franchise f = World();
    // At 80 overall Ames is good enough for boston to accept him for Gray outright, without a
    // counter.
    f.roster.mainSkaters[0] = Named(1, "Ames", LineupRole::Center, 80);
    Archive archive;
    Model m = Make(f, archive);
    Toggle(m, true, "Ames");
    Toggle(m, false, "Gray");
    Propose(m);
    ASSERT_EQ(m.promptKind(), Model::kConfirm);
    EXPECT_EQ(m.promptText(), "CPU ACCEPTS. CONFIRM TRADE?");
    EXPECT_EQ(m.promptHint(), "A=YES  B=NO");
    EXPECT_EQ(m.PromptHintShown(ui::PadBrand::Keyboard), "ENTER=YES  BKSP=NO");
    EXPECT_EQ(m.PromptHintShown(ui::PadBrand::Lettered), "A=YES  B=NO");
    // The user's club stands first in a pending trade, so firstGives holds what the user gives up.
    EXPECT_EQ(m.pendingTrade().firstClub, "anaheim");
    EXPECT_EQ(m.pendingTrade().secondClub, "boston");
    EXPECT_EQ(m.pendingTrade().seasonYear, kYear);
    EXPECT_EQ(m.pendingTrade().day, 10);

    m.Handle(Press(&FrameButtons::lb));
    EXPECT_EQ(m.tab(), Model::kPropose) << "the prompt takes every key";
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptKind(), Model::kNotice);
    EXPECT_EQ(m.promptText(), "TRADE COMPLETED");
    EXPECT_EQ(RowIndex(m.ownPane(), "Ames"), -1);
    EXPECT_GE(RowIndex(m.ownPane(), "Gray"), 0);
    EXPECT_GE(RowIndex(m.opponentPane(), "Ames"), 0);
    EXPECT_TRUE(m.offerGive().empty());
    EXPECT_TRUE(m.offerGet().empty());
    EXPECT_EQ(m.ownPane().cursor, 0);
    EXPECT_TRUE(m.ownPaneActive());
    ASSERT_EQ(m.historyRows().size(), 1u) << "the history shows the trade at once";
    // Two players changed clubs, yet they make a single row, told from the user's side.
    EXPECT_EQ(m.historyRows()[0].youGet, "Gray");
    EXPECT_EQ(m.historyRows()[0].youGave, "Ames");
    EXPECT_EQ(m.historyRows()[0].clubLabel, ClubLabelFor("boston"));
}

TEST(TradesModel, WalkingAwayFromAPromptChangesNothing) {
    Franchise f = World();
    f.roster.mainSkaters[0] = Named(1, "Ames", LineupRole::Center, 80);
    const std::string before = SaveText(f);
    Archive archive;
    Model m = Make(f, archive);
    Toggle(m, true, "Ames");
    Toggle(m, false, "Gray");
    Propose(m);
    ASSERT_EQ(m.promptKind(), Model::kConfirm);
    // Back drops the pending trade but leaves both offers as they were, so the user can adjust
    // them and propose again.
    m.Handle(Press(&FrameButtons::back));
    EXPECT_EQ(m.promptKind(), Model::kNoPrompt);
    EXPECT_EQ(m.offerGive().size(), 1u);
    EXPECT_EQ(SaveText(f), before);
}

TEST(TradesModel, ACounterAsksForOneMoreAssetOrIsPlainAcceptanceWhenItAddsNothing) {
    // Ames (C 60, worth 80 to boston) for Gray (worth 75): close, not enough.
    Franchise f = World();
    f.clubRosters["boston"].mainSkaters[0] = Named(11, "Gray", LineupRole::Center, 75);
    Archive archive;
    Model m = Make(f, archive);
    Toggle(m, true, "Ames");
    Toggle(m, false, "Gray");
    Propose(m);
    ASSERT_EQ(m.promptKind(), Model::kCounter);
    EXPECT_EQ(m.promptText(), "CPU COUNTERS: 2032 R1") << "a developing club likes picks";
    EXPECT_EQ(m.promptHint(), "A=ACCEPT COUNTER  B=WALK AWAY");
    EXPECT_EQ(m.PromptHintShown(ui::PadBrand::Keyboard), "ENTER=ACCEPT COUNTER  BKSP=WALK AWAY");
    // The pending trade is the countered one, Ames plus the pick, so accepting it carries out
    // both.
    ASSERT_EQ(m.pendingTrade().firstGives.size(), 2u);

    // Without a pick, a spare defenceman or goalie, the counter finds nothing to add.
    Franchise g = World();
    g.clubRosters["boston"].mainSkaters[0] = Named(11, "Gray", LineupRole::Center, 75);
    g.futurePicks.erase(g.futurePicks.begin());
    // The third main skater is Cole, the defenceman. The pick goes just before him and the goalie
    // just after, which leaves forwards only.
    g.roster.mainSkaters.erase(g.roster.mainSkaters.begin() + 2);
    g.roster.mainGoalies.clear();
    Model n = Make(g, archive);
    Toggle(n, true, "Ames");
    Toggle(n, false, "Gray");
    Propose(n);
    // A counter with nothing added turns into the ordinary confirmation, and the pending trade
    // keeps its one asset.
    EXPECT_EQ(n.promptKind(), Model::kConfirm);
    EXPECT_EQ(n.promptText(), "CPU ACCEPTS. CONFIRM TRADE?");
    EXPECT_EQ(n.pendingTrade().firstGives.size(), 1u) << "the user's own proposal";
}

TEST(TradesModel, AnExecuteTradeRefusalIsShownAndKeepsTheOffers) {
    Franchise f = World();
    f.roster.mainSkaters[0] = Named(1, "Ames", LineupRole::Center, 80);
    Archive archive;
    Model m = Make(f, archive);
    Toggle(m, true, "Ames");
    Toggle(m, false, "Gray");
    Propose(m);
    ASSERT_EQ(m.promptKind(), Model::kConfirm);
    // Gray moves on before the user confirms.
    f.clubRosters["boston"].farmSkaters.push_back(f.clubRosters["boston"].mainSkaters[0]);
    f.clubRosters["boston"].mainSkaters.erase(f.clubRosters["boston"].mainSkaters.begin());
    // Saved after Gray's move, so that only a change made by the failed trade would show.
    const std::string before = SaveText(f);
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptKind(), Model::kNotice);
    EXPECT_NE(m.promptText(), "TRADE COMPLETED");
    EXPECT_FALSE(m.promptText().empty());
    EXPECT_EQ(m.offerGive().size(), 1u);
    EXPECT_EQ(m.offerGet().size(), 1u);
    EXPECT_EQ(SaveText(f), before);
    // The first reason is the one shown; with no reasons at all a general text takes its place.
    EXPECT_EQ(Model::TradeRefusalText({}), "THE TRADE FAILED.");
    EXPECT_EQ(Model::TradeRefusalText({""}), "THE TRADE FAILED.");
    EXPECT_EQ(Model::TradeRefusalText({"The trade window is closed.", "x"}), "The trade window is closed.");
}

TEST(TradesModel, AssetFiguresLookInTheOwnPaneThenTheWholeOpponentPane) {
    Franchise f = World();
    f.clubRosters["boston"].mainSkaters[0].contract.salary = 1234;
    Archive archive;
    Model m = Make(f, archive);
    m.Handle(Press(&FrameButtons::menu));  // forwards only: the picks are filtered out of sight
    // The asset names the season, 2031, while its label shows the draft, 2032. Its value of 100 is
    // the first-round base without standings.
    const TradeAsset bostonPick{1, 0, "boston", 2031, 1};
    EXPECT_EQ(m.AssetValue(bostonPick), 100);
    EXPECT_EQ(m.AssetSalary(bostonPick), 0);
    const TradeAsset gray{0, 11, "boston", 0, 0};
    EXPECT_EQ(m.AssetSalary(gray), 1234);
    // A key that no pane lists gives figures of 0 and a general label instead of failing.
    EXPECT_EQ(m.AssetValue(TradeAsset{0, 999, "", 0, 0}), 0) << "an asset no pane lists";
    EXPECT_EQ(m.AssetLabel(gray), "Gray");
    EXPECT_EQ(m.AssetLabel(bostonPick), "2032 R1");
    EXPECT_EQ(m.AssetLabel(TradeAsset{0, 999, "", 0, 0}), "PLAYER");
}

TEST(TradesModel, TheCapLinesCountTheOffersAgainstTheRoom) {
    Franchise f = World();
    // Salaries are in thousands: 3000 is shown as $3.00M.
    f.roster.mainSkaters[0].contract = Contract{1, 2, 3000};
    f.clubRosters["boston"].mainSkaters[0].contract = Contract{11, 2, 1000};
    Archive archive;
    Model m = Make(f, archive);
    const Model::CapLine before = m.PaneCapLine(true);
    ASSERT_TRUE(before.applies);
    Toggle(m, true, "Ames");
    Toggle(m, false, "Gray");
    const Model::CapLine own = m.PaneCapLine(true);
    // What goes out frees room and what comes in uses it up, so this trade leaves 2000 more than
    // before.
    EXPECT_EQ(own.after, own.room + 3000 - 1000);
    EXPECT_FALSE(own.afterRed);
    const Model::CapDelta delta = m.CapDeltaText(m.offerGive(), m.offerGet());
    EXPECT_EQ(delta.text, "OUT $3.00M   IN $1.00M   d +$2.00M");
    EXPECT_FALSE(delta.red);
    // The first list is what goes out, the second what comes in. Swapping them turns the same
    // trade into a loss of room, with a minus sign and in red.
    const Model::CapDelta back = m.CapDeltaText(m.offerGet(), m.offerGive());
    EXPECT_EQ(back.text, "OUT $1.00M   IN $3.00M   d -$2.00M");
    EXPECT_TRUE(back.red);
    EXPECT_EQ(m.OfferTotalsText(m.offerGive()),
              "VALUE " + std::to_string(m.AssetValue(m.offerGive()[0])) + "   $3.00M");
    EXPECT_EQ(m.CapDeltaText({}, {}).text, "");

    Franchise off = World();
    // Built directly so that the cap switch can be given as off.
    Model noCap(off, Calendar(), 10, CapSwitch::Off, archive.Reader());
    EXPECT_FALSE(noCap.PaneCapLine(true).applies) << "the game-wide setting turns the cap off";
}
