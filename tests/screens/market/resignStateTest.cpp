// The re-sign screen on a hidden window: built through the routes table,
// marks and confirmation by keys with the result view and the done flag,
// a window close that writes nothing, the cap warning and the result
// marks read back from the drawing, and a missing font.
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/market/contractScreenFixture.h"
#include "franchise/franchise.h"
#include "franchise/marketTestWorld.h"
#include "screens/market/resignState.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

namespace fs = std::filesystem;
using namespace markettest;

// The key also goes in as the contract's first argument, cut to 32 bits, so keys here have to fit
// an int32_t. The four seasons are set after Aged has built the player, so they are the value that
// stands.
FranchisePlayer Expiring(uint64_t key, int age, int overall, int32_t salary) {
    FranchisePlayer p = Aged(key, age, LineupRole::Center, overall);
    p.contract = Paid(static_cast<int32_t>(key), salary, 1);
    p.seasons = 4;
    return p;
}

class ResignScreenTest : public contractscreens::ContractScreenTest {
protected:
    void SetUp() override {
        ContractScreenTest::SetUp();
        franchise_ = MarketWorld();
        // Order matters: the tests read row 0 and mainSkaters[0] as the 25-year-old with key 1,
        // who is also under the cursor when the screen opens.
        franchise_.roster.mainSkaters = {Expiring(1, 25, 80, 5000), Expiring(2, 31, 70, 3000)};
    }

    ResignState* Open() {
        // The desk carries the addresses of franchise_ and done_, so the screen writes its results
        // straight into the fixture, where the tests read them.
        norvik::GameState* built =
            BuildScreen(ScreenRoute::Resign, Context(), ResignDesk{&franchise_, &done_, kYear + 1});
        auto* screen = dynamic_cast<ResignState*>(built);
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
    bool done_ = false;
};

}  // namespace

TEST_F(ResignScreenTest, TheRouteBuildsItAndRefusesNoFranchise) {
    ResignState* screen = Open();
    EXPECT_EQ(screen->getStateID(), "RESIGN");
    EXPECT_EQ(screen->model().rows().size(), 2u);
    // A default desk holds no franchise: the route answers null and logs one line.
    EXPECT_EQ(BuildScreen(ScreenRoute::Resign, Context(), ResignDesk{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: RESIGN was given no franchise"), 1);
}

TEST_F(ResignScreenTest, MarkConfirmAndDismiss) {
    ResignState* screen = Open();
    Press(screen, {SDLK_RETURN});    // keep the first
    Press(screen, {SDLK_e});         // his card: the marks stay
    CloseCard(screen);
    EXPECT_TRUE(screen->model().rows()[0].keep);
    Press(screen, {SDLK_BACKSPACE});  // confirm
    ASSERT_TRUE(screen->model().resultView());
    EXPECT_EQ(screen->model().resigned(), 1);
    EXPECT_EQ(screen->model().letGo(), 1);
    // Renewed at the end of season kYear + 1, for the seasons after it.
    EXPECT_EQ(franchise_.roster.mainSkaters[0].contract.firstSeason, kYear + 2);
    EXPECT_FALSE(done_);
    EXPECT_EQ(machine_.top(), screen);

    Capture(screen);
    // Top of the result list, whose rows are 26 pixels high. At a height of 1080 it is 154 + 34 +
    // 30 = 218, so the first player fills 218 to 243 and the second 244 to 269.
    const int rows = kHeight / 7 + 34 + 30;
    EXPECT_GT(Count(ui::kStatusOkColour, rows, rows + 26), 0);   // KEPT
    EXPECT_GT(Count(ui::kContractAmber, rows + 26, rows + 52), 0);  // GONE

    Press(screen, {SDLK_RETURN});
    EXPECT_TRUE(done_);
    EXPECT_EQ(TopAfterPop(), "PARKED");
}

TEST_F(ResignScreenTest, AWindowCloseWritesNothing) {
    ResignState* screen = Open();
    // Both keys are down in the frame that closes the window. Were they handled, Shift would mark
    // the players and Backspace would confirm, so the unmarked row and the missing result view
    // show that the close wins.
    input_.keys.insert(SDLK_LSHIFT);
    input_.keys.insert(SDLK_BACKSPACE);
    CloseWindow(screen);
    EXPECT_FALSE(running_);
    EXPECT_FALSE(screen->model().resultView());
    EXPECT_FALSE(screen->model().rows()[0].keep);
    EXPECT_FALSE(done_);
}

TEST_F(ResignScreenTest, OverTheCapIsDrawnInRed) {
    LeagueFinances tight = DefaultLeagueFinances("TOP_LEAGUE");
    // With both players kept, 9,405 + 3,300 = 12,705 breaks this ceiling; with no marks the
    // warning band must hold no red pixel.
    tight.capCeiling = 9000;
    franchise_.leagueFinances["TOP_LEAGUE"] = tight;
    ResignState* screen = Open();
    const int warning = kHeight / 20 + 72;
    Capture(screen);
    EXPECT_EQ(Count(ui::kStatusErrorColour, warning, warning + 26), 0);
    Press(screen, {SDLK_LSHIFT});  // keep both: 9,405 + 3,300
    Capture(screen);
    EXPECT_GT(Count(ui::kStatusErrorColour, warning, warning + 26), 0);
}

TEST_F(ResignScreenTest, WithoutTheFontTheKeysStillWork) {
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    // A font opened earlier in the process is still handed out after its file is gone, so the
    // failure could not be provoked.
    if (ScaledFont(22, kHeight, nullptr) != nullptr)
        GTEST_SKIP() << "an earlier test of this process opened the 22-point font";
    ResignState* screen = Open();
    screen->render();
    EXPECT_EQ(Logged("ResignState: failed to load font - "), 1);
    // The first press confirms the marks, the second dismisses the result and sets done_.
    Press(screen, {SDLK_BACKSPACE});
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(done_);
}
