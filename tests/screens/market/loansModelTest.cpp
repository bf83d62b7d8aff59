// The loans screen's model: the subtitle of each borrowing league, the cap
// fragment and warning, the relief, the cursor wrap, the release question's
// keys, a request and a release, the organisation cap, the empty tabs and a
// loan whose owner has no roster any more.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/leagueClubs.h"
#include "league/teamRepository.h"
#include "screens/market/loansModel.h"
#include "ui/tradeLabels.h"

using testworld::ClubIn;
using testworld::Skater;

namespace {

// The club that owns the players on offer in most of these tests.
const std::string kLender = ClubIn("FARM_LEAGUE_TIER_4");

// Salaries are in thousands of dollars: the 1,500 used below is shown as $1.5M, and the default of
// 100 is $100K.
FranchisePlayer Aged(uint64_t key, const std::string& name, int rating = 60, int32_t salary = 100) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating, salary);
    p.player.age = 25;
    p.player.name = name;
    return p;
}

// A tier-3 franchise counting `counted` players paid `pay` in all; its
// tier-4 lender dresses 19 skaters, the best four of them Ames (70, paid
// 1,200), Bell, Cobb and Dahl.
Franchise TierThree(int counted = 20, int32_t pay = 1000) {
    Franchise f = testworld::World(ClubIn("FARM_LEAGUE_TIER_3"));
    f.league = "FARM_LEAGUE_TIER_3";
    // The first player carries the whole pay and the others earn 0, so the payroll equals `pay`
    // whatever the count. Keys from 100 up stay clear of the lender's 1 to 4 and 10 to 24.
    for (int i = 0; i < counted; ++i)
        f.roster.mainSkaters.push_back(Aged(100 + static_cast<uint64_t>(i), "Own", 50, i == 0 ? pay : 0));
    FranchiseRoster& lender = f.clubRosters[kLender];
    lender.mainSkaters = {Aged(1, "Ames", 70, 1200), Aged(2, "Bell", 69), Aged(3, "Cobb", 68), Aged(4, "Dahl", 67)};
    // Keys 10 to 24 add 15 players to the four above, which makes the 19 that the subtitle counts.
    // Rated 40, they sort below the named four.
    for (uint64_t k = 10; k < 25; ++k) lender.mainSkaters.push_back(Aged(k, "Depth", 40));
    return f;
}

// Takes pointers to members so that several buttons can be down in one frame, as the tests for
// opposing buttons need.
FrameButtons Keys(std::initializer_list<bool FrameButtons::*> buttons) {
    FrameButtons k;
    for (auto b : buttons) k.*b = true;
    return k;
}

// Drops what Handle returns. Tests that look at openCard or pop call Handle themselves.
void Press(LoansModel& m, std::initializer_list<bool FrameButtons::*> buttons) { m.Handle(Keys(buttons)); }

}  // namespace

TEST(LoansModel, SubtitlesNameTheLendingLeaguesAndTheCap) {
    // A payroll of 1,500 leaves $500K of room, so this league's cap is 2,000. The warnings tested
    // further down are worked out against the same figure.
    Franchise f = TierThree(20, 1500);
    LoansModel m(f, 2030, 5, CapSwitch::On);
    EXPECT_EQ(m.Subtitle(),
              "19 AVAILABLE FROM FARM LEAGUE TIER 4 / FARM LEAGUE TIER 2   -   ROOM $500K");
    Press(m, {&FrameButtons::rb});
    EXPECT_EQ(m.Subtitle(), "0 ON LOAN TO YOUR CLUB   -   ROOM $500K");

    Franchise euro = testworld::World(ClubIn("WOMEN_EURO"));
    euro.league = "WOMEN_EURO";
    EXPECT_EQ(LoansModel(euro, 2030, 5, CapSwitch::On).Subtitle(), "0 AVAILABLE FROM WOMEN TOP LEAGUE   -   ROOM $8.00M");

    // With the cap switched off, both the room fragment and the warning disappear, though the
    // payroll is the same.
    LoansModel uncapped(f, 2030, 5, CapSwitch::Off);
    EXPECT_EQ(uncapped.Subtitle(), "19 AVAILABLE FROM FARM LEAGUE TIER 4 / FARM LEAGUE TIER 2");
    EXPECT_FALSE(uncapped.CapWarning().has_value());

    Franchise top = testworld::World("anaheim");
    EXPECT_EQ(LoansModel(top, 2030, 5, CapSwitch::On).Subtitle(), "THIS LEAGUE CANNOT BORROW ANYBODY");
}

TEST(LoansModel, TheReliefJoinsTheCapFragment) {
    Franchise f = TierThree(20, 0);
    LoansModel none(f, 2030, 5, CapSwitch::On);
    EXPECT_EQ(none.Subtitle().find("RELIEF"), std::string::npos);
    // The injured player's whole salary of 1,500 comes back as relief. A second model is built
    // after he is added, and the relief is read from that one.
    FranchisePlayer hurt = Aged(300, "Hurt", 50, 1500);
    hurt.injury = testworld::Hurt(20);
    f.roster.scratchedSkaters.push_back(hurt);
    LoansModel some(f, 2030, 5, CapSwitch::On);
    EXPECT_EQ(some.relief(), 1500);
    const std::string s = some.Subtitle();
    // Compares the tail of the subtitle, so the relief has to be its last fragment.
    EXPECT_EQ(s.substr(s.size() - std::string("   RELIEF $1.5M").size()), "   RELIEF $1.5M");
}

// The cursor stands on Ames, who costs 1,200 against a cap of 2,000. At 1,500 the sum is 2,700,
// which is 700 over. At 2,300 the club is over before the loan, so the text gives the amount
// added. At 0 the sum of 1,200 fits and there is no warning.
TEST(LoansModel, CapWarningsForTheCursorsLoan) {
    struct Case {
        int32_t pay;
        const char* warning;
    } cases[] = {{1500, "THIS LOAN PUTS YOU OVER THE CAP BY $700K"},
                 {2300, "YOU ARE ALREADY OVER THE CAP - THIS LOAN ADDS $1.20M"},
                 {0, ""}};
    for (const Case& c : cases) {
        Franchise f = TierThree(20, c.pay);
        LoansModel m(f, 2030, 5, CapSwitch::On);
        const auto warning = m.CapWarning();
        EXPECT_EQ(warning.value_or(""), c.warning) << c.pay;
    }
    Franchise owned = TierThree(20, 1500);
    // The payroll is that of the first case, which warned of $700K. With boston holding his rights
    // the charge is 0, and the warning goes away.
    owned.draftRights.push_back({1, "boston", 2028, 3, 1});  // a top club pays Ames: no charge
    LoansModel m(owned, 2030, 5, CapSwitch::On);
    EXPECT_EQ(m.candidates().front().capCharge, 0);
    EXPECT_FALSE(m.CapWarning().has_value());
}

TEST(LoansModel, TheCursorWrapsAndUpWithDownStays) {
    Franchise f = TierThree();
    // The lender is left with four main skaters and one scratched, and the list has four rows.
    // From row 0, up wraps to 3 and down wraps back to 0.
    f.clubRosters[kLender].mainSkaters.resize(4);
    f.clubRosters[kLender].scratchedSkaters = {Aged(40, "Spare", 30)};
    LoansModel m(f, 2030, 5, CapSwitch::On);
    ASSERT_EQ(m.RowCount(), 4);
    Press(m, {&FrameButtons::up});
    EXPECT_EQ(m.Cursor(), 3);
    Press(m, {&FrameButtons::down});
    EXPECT_EQ(m.Cursor(), 0);
    Press(m, {&FrameButtons::confirm});
    ASSERT_FALSE(m.status().empty());
    // Opposite directions in one frame cancel out: the cursor stays and so does the message, which
    // shows that the frame did not count as a move.
    Press(m, {&FrameButtons::up, &FrameButtons::down});
    EXPECT_EQ(m.Cursor(), 0);
    EXPECT_FALSE(m.status().empty());
}

TEST(LoansModel, ARequestMovesThePlayerAndAReleaseSendsHimBack) {
    Franchise f = TierThree();
    LoansModel m(f, 2030, 5, CapSwitch::On);
    Press(m, {&FrameButtons::down});
    Press(m, {&FrameButtons::confirm});  // Bell
    EXPECT_EQ(m.status(), "Bell JOINS ON LOAN FROM " + ClubAbbrFor(kLender));
    EXPECT_FALSE(m.StatusRed());
    // The cursor was on row 1 and goes back to the top after the request, as the list has been
    // built anew without Bell.
    EXPECT_EQ(m.Cursor(), 0);
    ASSERT_EQ(f.loans.size(), 1u);
    EXPECT_EQ(f.loans[0].owner, kLender);
    EXPECT_EQ(f.loans[0].borrower, f.playerTeam);
    EXPECT_EQ(f.roster.mainSkaters.back().player.key, 2u);
    ASSERT_EQ(m.loanedIn().size(), 1u);
    for (const LoanCandidate& c : m.candidates()) EXPECT_NE(c.key, 2u);

    // Left from the first tab also lands on the loans, so the tabs wrap. Changing tab clears the
    // message of the last request.
    Press(m, {&FrameButtons::lb});
    EXPECT_TRUE(m.status().empty());
    EXPECT_EQ(m.tab(), LoansModel::kOnLoan);
    // A release takes two presses: the first only asks, the second carries it out. B in between
    // closes the question and leaves the loan in place.
    Press(m, {&FrameButtons::confirm});
    ASSERT_TRUE(m.dialogOpen());
    EXPECT_EQ(m.question(), "SEND Bell BACK TO " + ClubAbbrFor(kLender) + "? THEY LEAVE YOUR ROSTER NOW.");
    Press(m, {&FrameButtons::back});  // only closes
    EXPECT_FALSE(m.dialogOpen());
    EXPECT_EQ(f.loans.size(), 1u);
    Press(m, {&FrameButtons::confirm});
    Press(m, {&FrameButtons::confirm, &FrameButtons::back});  // A wins over B
    EXPECT_FALSE(m.dialogOpen());
    EXPECT_TRUE(f.loans.empty());
    EXPECT_EQ(m.status(), "Bell GOES BACK TO " + ClubAbbrFor(kLender));
    EXPECT_TRUE(m.loanedIn().empty());
}

TEST(LoansModel, TheOrganisationCapEmptiesTheBorrowTabUntilSomebodyGoesBack) {
    // With 25 counted players one loan still goes through and brings the club to 26. After that
    // the borrow tab is empty, although the lender still has players.
    Franchise f = TierThree(25);
    LoansModel m(f, 2030, 5, CapSwitch::On);
    Press(m, {&FrameButtons::confirm});
    EXPECT_EQ(m.RowCount(), 0);
    EXPECT_TRUE(m.candidates().empty());
    EXPECT_FALSE(m.Handle(Keys({&FrameButtons::y})).openCard);
    // The loan is released from the other tab. The borrow list fills again at once, without going
    // back to its tab.
    Press(m, {&FrameButtons::rb});
    Press(m, {&FrameButtons::confirm});
    Press(m, {&FrameButtons::confirm});
    EXPECT_FALSE(m.candidates().empty());
}

TEST(LoansModel, EmptyTabsTakeOnlyBack) {
    Franchise f = TierThree();
    // With no club rosters there is nobody to borrow. Confirm then does nothing and leaves no
    // message, Y opens no card, and back still leaves the screen.
    f.clubRosters.clear();
    LoansModel m(f, 2030, 5, CapSwitch::On);
    EXPECT_EQ(m.RowCount(), 0);
    Press(m, {&FrameButtons::confirm});
    EXPECT_TRUE(m.status().empty());
    EXPECT_FALSE(m.Handle(Keys({&FrameButtons::y})).openCard);
    EXPECT_FALSE(m.CursorClub().has_value());
    EXPECT_TRUE(m.Handle(Keys({&FrameButtons::back})).pop);
}

TEST(LoansModel, ALoanWhoseOwnerHasNoRosterEndsWithoutSayingHeWentBack) {
    Franchise f = TierThree();
    f.roster.mainSkaters.push_back(Aged(77, "Gone", 55));
    // The loan is entered by hand because no request could produce it: its owner has no entry
    // among the club rosters. Releasing it still removes the loan, but the player has nowhere to
    // go and stays, which the message says in red.
    f.loans.push_back({77, "vanished", f.playerTeam, 2030, 1});
    LoansModel m(f, 2030, 5, CapSwitch::On);
    Press(m, {&FrameButtons::rb});
    ASSERT_EQ(m.RowCount(), 1);
    Press(m, {&FrameButtons::confirm});
    Press(m, {&FrameButtons::confirm});
    EXPECT_TRUE(f.loans.empty());
    EXPECT_EQ(m.status(), "Gone STAYS - " + ClubAbbrFor("vanished") + " HAS NO ROSTER");
    EXPECT_TRUE(m.StatusRed());
    EXPECT_EQ(m.RowCount(), 0);
}

// An empty name turns into "THIS PLAYER" and an empty club into "THEIR CLUB", so the question
// still reads as a sentence.
TEST(LoansModel, ReleaseQuestionFillsEmptyTexts) {
    EXPECT_EQ(ui::LoanReleaseQuestion("", ""), "SEND THIS PLAYER BACK TO THEIR CLUB? THEY LEAVE YOUR ROSTER NOW.");
}
