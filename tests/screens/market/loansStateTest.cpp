// The loans screen on a hidden window: built through the routes table, a
// loan requested and ended by keys (the franchise changes at once), both
// tabs and the release question drawn, and B leaving.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/leagueClubs.h"
#include "screens/market/loansState.h"
#include "screens/screenShot.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

// The fixture has one lending club in the league below and a user club that starts without loans.
class LoansScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        franchise_ = testworld::World(testworld::ClubIn("FARM_LEAGUE_TIER_3"));
        franchise_.league = "FARM_LEAGUE_TIER_3";
        FranchiseRoster& lender = franchise_.clubRosters[testworld::ClubIn("FARM_LEAGUE_TIER_4")];
        // Keys 1 to 19 come with ratings 41 to 59, rising together, so the best candidate is key
        // 19. The first test relies on it.
        for (uint64_t k = 1; k <= 19; ++k) {
            FranchisePlayer p = testworld::Skater(k, LineupRole::Center, 40 + static_cast<int>(k), 300);
            p.player.age = 24;
            lender.mainSkaters.push_back(p);
        }
    }

    // The year 2030 and day 12 given here are what a loan made on this screen is stamped with.
    LoansState* Open() {
        auto* screen =
            dynamic_cast<LoansState*>(BuildScreen(ScreenRoute::Loans, Context(), LoanDesk{&franchise_, 2030, 12}));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    // The screen works on this object through a pointer, so the tests see a loan here as soon as
    // the key is handled.
    Franchise franchise_;
};

}  // namespace

TEST_F(LoansScreenTest, ALoanIsMadeAndEndedByKeys) {
    LoansState* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStateID(), "LOANS");
    screen->render();
    Press(screen, {SDLK_RETURN});
    ASSERT_EQ(franchise_.loans.size(), 1u);
    EXPECT_EQ(franchise_.loans[0].playerKey, 19u);  // the best first
    EXPECT_EQ(franchise_.loans[0].seasonYear, 2030);
    EXPECT_EQ(franchise_.loans[0].day, 12);
    screen->render();
    Press(screen, {SDLK_TAB});
    ASSERT_EQ(screen->model().tab(), LoansModel::kOnLoan);
    ASSERT_EQ(screen->model().RowCount(), 1);
    Press(screen, {SDLK_RETURN});
    ASSERT_TRUE(screen->model().dialogOpen());
    screen->render();
    Press(screen, {SDLK_RETURN});
    EXPECT_TRUE(franchise_.loans.empty());
    // Draws the loans tab once more now that its last row is gone.
    screen->render();
    Press(screen, {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    // One screen is left after the sweep, the parked one that the loans screen was shown over.
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(LoansScreenTest, TheTabAndCursorSurviveAVisitToTheCard) {
    LoansState* screen = Open();
    Press(screen, {SDLK_DOWN});
    Press(screen, {SDLK_e});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    norvik::GameState* card = machine_.top();
    // A frame without keys comes first, so that the backspace after it is a new press for the
    // card.
    card->processInput();
    input_.keys.insert(SDLK_BACKSPACE);
    card->processInput();
    input_.keys.erase(SDLK_BACKSPACE);
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top(), screen);
    // The list's own frame runs with backspace let go. Its cursor is still on row 1, where it
    // stood before the card opened.
    screen->processInput();
    EXPECT_EQ(screen->model().tab(), LoansModel::kBorrow);
    EXPECT_EQ(screen->model().Cursor(), 1);
}

TEST_F(LoansScreenTest, TheRouteRefusesNoFranchise) {
    EXPECT_EQ(BuildScreen(ScreenRoute::Loans, Context(), LoanDesk{}), nullptr);
    EXPECT_EQ(BuildScreen(ScreenRoute::Loans, Context(), SaveSlot{2}), nullptr);
}

// Writes pictures for a person to look at and checks nothing in them. Without a folder it is
// skipped.
TEST_F(LoansScreenTest, BothTabsSavedForALookByEye) {
    const std::string out = screenshot::Folder("VELMORA_CLAIMS_SHOTS");
    if (out.empty()) GTEST_SKIP() << "set VELMORA_CLAIMS_SHOTS to a folder to save the tabs";
    screenshot::CopyBackdrop(base());
    // A payroll of 1,900 leaves 100 of room under the 2,000 cap, so a loan at 300 goes over it and
    // the picture can show the warning.
    franchise_.roster.mainSkaters.push_back(testworld::Skater(200, LineupRole::Center, 50, 1900));
    LoansState* screen = Open();
    screen->render();
    screenshot::Save(renderer_, kWidth, kHeight, out + "/loans-borrow.bmp");
    // Return requests the loan, Tab moves to the loans, and Return opens the release question for
    // the second picture.
    Press(screen, {SDLK_RETURN});
    Press(screen, {SDLK_TAB});
    Press(screen, {SDLK_RETURN});
    screen->render();
    screenshot::Save(renderer_, kWidth, kHeight, out + "/loans-release-question.bmp");
}
