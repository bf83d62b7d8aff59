// The qualifying-offer screen on a hidden window: built through the routes
// table, marks by keys, the card that keeps the marks and does not confirm
// with B in the same frame, the hand-back with and without the pusher's
// pointers, and the cap warning read back from the drawing.
#include <gtest/gtest.h>

#include <vector>

#include "screens/market/contractScreenFixture.h"
#include "franchise/franchise.h"
#include "franchise/marketTestWorld.h"
#include "screens/market/qualifyState.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"

namespace {

using namespace markettest;

// Opens the qualifying-offer screen on two restricted players, marks offers by keys and checks
// what comes back through done_ and qualified_, which the fixture owns and lends by pointer.
// Restricted makes a 22-year-old with two seasons played and one contract year left, which is
// enough to get him listed. Confirming with B sets the flag, replaces the list with the marked
// keys and pops the screen.
FranchisePlayer Restricted(uint64_t key, int32_t salary) {
    FranchisePlayer p = Aged(key, 22);
    p.contract = Paid(static_cast<int32_t>(key), salary, 1);
    p.seasons = 2;
    return p;
}

class QualifyScreenTest : public contractscreens::ContractScreenTest {
protected:
    void SetUp() override {
        ContractScreenTest::SetUp();
        franchise_ = MarketWorld();
        franchise_.roster.mainSkaters = {Restricted(1, 700), Restricted(2, 1250)};
    }

    QualifyState* Open(bool pointers = true) {
        QualifyDesk desk{&franchise_, pointers ? &done_ : nullptr, pointers ? &qualified_ : nullptr};
        auto* screen = dynamic_cast<QualifyState*>(BuildScreen(ScreenRoute::Qualify, Context(), desk));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
    bool done_ = false;
    // Key 99 belongs to nobody on the roster, so a list that was emptied can be told from one that
    // was not touched.
    std::vector<uint64_t> qualified_{99};
};

}  // namespace

TEST_F(QualifyScreenTest, TheRouteBuildsItAndRefusesNoFranchise) {
    QualifyState* screen = Open();
    EXPECT_EQ(screen->getStateID(), "QUALIFY");
    EXPECT_EQ(screen->model().rows().size(), 2u);
    EXPECT_EQ(BuildScreen(ScreenRoute::Qualify, Context(), QualifyDesk{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: QUALIFY was given no franchise"), 1);
}

TEST_F(QualifyScreenTest, MarksSurviveTheCardAndBHandsTheKeysBack) {
    QualifyState* screen = Open();
    Press(screen, {SDLK_DOWN});
    Press(screen, {SDLK_RETURN});
    Press(screen, {SDLK_e, SDLK_BACKSPACE});  // the card only
    CloseCard(screen);
    EXPECT_FALSE(done_);
    EXPECT_EQ(screen->model().marks(), (std::vector<bool>{false, true}));
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(done_);
    // Player keys, not row numbers: the marked second row is index 1 and holds key 2.
    EXPECT_EQ(qualified_, (std::vector<uint64_t>{2}));
    EXPECT_EQ(TopAfterPop(), "PARKED");
}

TEST_F(QualifyScreenTest, ConfirmingNothingEmptiesTheListAndNullPointersAreSkipped) {
    QualifyState* screen = Open();
    // Mark-all and clear in one frame: the clear has the last word, so B then confirms no offers.
    Press(screen, {SDLK_LSHIFT, SDLK_ESCAPE});
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(done_);
    EXPECT_TRUE(qualified_.empty());

    done_ = false;
    qualified_ = {99};
    // Without the two pointers B still pops the screen, and the marked keys go nowhere.
    QualifyState* unowned = Open(false);
    Press(unowned, {SDLK_LSHIFT});
    Press(unowned, {SDLK_BACKSPACE});
    EXPECT_EQ(TopAfterPop(), "PARKED");
    EXPECT_FALSE(done_);
    EXPECT_EQ(qualified_, (std::vector<uint64_t>{99}));
}

TEST_F(QualifyScreenTest, OverTheCapIsDrawnInRed) {
    LeagueFinances tight = DefaultLeagueFinances("TOP_LEAGUE");
    // Lies between the two totals: with both contracts expiring the payroll starts at 0, and
    // marking both holds 840 + 1,500 = 2,340, which is over 2,000.
    tight.capCeiling = 2000;
    franchise_.leagueFinances["TOP_LEAGUE"] = tight;
    QualifyState* screen = Open();
    const int warning = kHeight / 20 + 72;
    Capture(screen);
    EXPECT_EQ(Count(ui::kStatusErrorColour, warning, warning + 26), 0);
    Press(screen, {SDLK_LSHIFT});  // 840 + 1,500 held
    Capture(screen);
    EXPECT_GT(Count(ui::kStatusErrorColour, warning, warning + 26), 0);
}
