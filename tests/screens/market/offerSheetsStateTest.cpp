// The offer-sheets screen on a hidden window: built through the routes
// table, a decision by keys resolved on B with the pending list emptied and
// the screen popped, the card with B in the same frame, a window close that
// resolves nothing, and the decision cell's colour read back.
#include <gtest/gtest.h>

#include "screens/market/contractScreenFixture.h"
#include "franchise/franchise.h"
#include "franchise/marketTestWorld.h"
#include "screens/market/offerSheetsState.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"

namespace {

using namespace markettest;

// Puts one pending offer sheet in front of the real screen and checks what key presses and a
// window close do to it. SetUp fills franchise_ with a free agent and a sheet for him, Open builds
// the screen on a pointer to that franchise, and the tests then read the outcome from franchise_.
// The screen works on the fixture's own franchise, not on a copy, which is why a resolved sheet
// shows up there.
class OfferSheetsScreenTest : public contractscreens::ContractScreenTest {
protected:
    void SetUp() override {
        ContractScreenTest::SetUp();
        franchise_ = MarketWorld();
        FranchisePlayer p = Aged(1, 24);
        p.player.name = "Ames";
        franchise_.freeAgentPool.mainSkaters = {p};
        PendingOfferSheet s;
        // The pooled player's key, so the sheet and the free agent are the same person and a match
        // has to take him out of the pool.
        s.key = 1;
        s.name = "Ames";
        s.position = "C";
        s.holder = "anaheim";
        s.offeringClub = "boston";
        s.salary = 3000;
        s.years = 2;
        s.pickYear = kYear + 1;
        s.rounds = {2};
        s.offeringClubName = "BOS";
        franchise_.offerSheets = {s};
    }

    OfferSheetsState* Open() {
        auto* screen = dynamic_cast<OfferSheetsState*>(
            BuildScreen(ScreenRoute::OfferSheets, Context(), OfferSheetDesk{&franchise_, kYear, 90}));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
};

}  // namespace

TEST_F(OfferSheetsScreenTest, TheRouteBuildsItAndRefusesNoFranchise) {
    OfferSheetsState* screen = Open();
    EXPECT_EQ(screen->getStateID(), "OFFER_SHEETS");
    EXPECT_EQ(screen->model().rows().size(), 1u);
    EXPECT_EQ(BuildScreen(ScreenRoute::OfferSheets, Context(), OfferSheetDesk{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: OFFER_SHEETS was given no franchise"), 1);
}

TEST_F(OfferSheetsScreenTest, AMatchIsResolvedOnConfirm) {
    OfferSheetsState* screen = Open();
    Press(screen, {SDLK_RETURN});
    // Both keys fall in one frame and the card wins, so the sheet must still be pending once it is
    // closed.
    Press(screen, {SDLK_e, SDLK_BACKSPACE});  // the card only
    CloseCard(screen);
    EXPECT_EQ(franchise_.offerSheets.size(), 1u);
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(franchise_.offerSheets.empty());
    EXPECT_TRUE(franchise_.freeAgentPool.mainSkaters.empty());
    ASSERT_FALSE(franchise_.transactions.empty());
    EXPECT_EQ(franchise_.transactions.back().type, TransactionType::FreeAgent);
    // The day handed over in the desk, 90, is the day stamped on the transaction.
    EXPECT_EQ(franchise_.transactions.back().day, 90);
    EXPECT_EQ(TopAfterPop(), "PARKED");
}

TEST_F(OfferSheetsScreenTest, AWindowCloseResolvesNothing) {
    OfferSheetsState* screen = Open();
    // B is already down when the window closes, so the close has to win over a confirm.
    input_.keys.insert(SDLK_BACKSPACE);
    CloseWindow(screen);
    EXPECT_FALSE(running_);
    EXPECT_EQ(franchise_.offerSheets.size(), 1u);
}

TEST_F(OfferSheetsScreenTest, TheDecisionReadsMatchInGreen) {
    OfferSheetsState* screen = Open();
    const int row = kHeight / 7 + 34 + 30;
    Capture(screen);
    // Zero before the press shows that no other green lies in this band, so the count after it
    // comes from the decision.
    EXPECT_EQ(Count(ui::kStatusOkColour, row, row + 26), 0);
    Press(screen, {SDLK_RETURN});
    Capture(screen);
    EXPECT_GT(Count(ui::kStatusOkColour, row, row + 26), 0);
}
