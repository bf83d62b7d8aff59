// The player development report under the dummy drivers with scripted keys:
// opened by its route, its views by LB and RB, START before the season ends
// opening nothing, and after it the dialog's A setting the hub's flag and
// popping; B leaves with the flag untouched.
#include <gtest/gtest.h>

#include "franchise/franchiseTestWorld.h"
#include "screens/historyScreens.h"
#include "screens/draft/playerDevelopmentState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;

// Gives each test an unfinished season for a three-club league and opens the report through the
// routes table, the way the game does. The screen receives addresses of the members below, so a
// test can read the advance flag after the screen has popped.
class PlayerDevelopmentScreenTest : public HistoryScreenTest {
protected:
    void SetUp() override {
        HistoryScreenTest::SetUp();
        franchise_ = testworld::World("anaheim");
        franchise_.roster.mainSkaters.push_back(testworld::Skater(1));
        // Four fixtures with three clubs and no bracket: the season is over once nextGame reaches
        // 4, which a test sets itself.
        franchise_.season.schedule.resize(4);
        for (int i = 0; i < 3; ++i) franchise_.season.standings.rows.push_back(StandingsRow{"c" + std::to_string(i)});
    }
    PlayerDevelopmentState* Open() {
        auto* screen = dynamic_cast<PlayerDevelopmentState*>(BuildScreen(
            ScreenRoute::PlayerDevelopment, Context(), DevelopmentReport{&franchise_, &advance_, &result_}));
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // only recorded here and callers must check for null themselves.
        EXPECT_NE(screen, nullptr);
        return screen != nullptr ? ShowOver(screen) : nullptr;
    }
    Franchise franchise_;
    bool advance_ = false;
    OffSeasonResult result_;
};

}  // namespace

// Walks through all three views in an unfinished season. START and then A must leave the flag
// alone, and B must pop to the parked screen below.
TEST_F(PlayerDevelopmentScreenTest, StartBeforeTheSeasonEndsOpensNothing) {
    PlayerDevelopmentState* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "PLAYER_DEVELOPMENT");
    EXPECT_TRUE(s->entered());
    s->render();
    Press(s, {kY});
    // The card opens from the report, which stays the top state, so the next keys still reach it.
    EXPECT_TRUE(CardShown("PlayerDevelopmentState"));
    EXPECT_EQ(TopId(), "PLAYER_DEVELOPMENT");
    Press(s, {kRB});
    EXPECT_EQ(s->model().view(), PlayerDevelopmentModel::kProspects);
    s->render();
    Press(s, {kLB});
    Press(s, {kLB});
    EXPECT_EQ(s->model().view(), PlayerDevelopmentModel::kRetired);
    s->render();
    Press(s, {kStart});
    EXPECT_FALSE(s->model().dialogOpen());
    Press(s, {kA});
    EXPECT_FALSE(advance_);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_FALSE(advance_);
}

TEST_F(PlayerDevelopmentScreenTest, TheDialogSetsTheFlagAndPops) {
    // Marks all four fixtures as played before the screen is opened, which is what makes the
    // advance available.
    franchise_.season.nextGame = 4;
    // Open places give the report a notice to draw, so the render below covers it together with
    // the dialog.
    result_.openSkaterPlaces = 2;
    PlayerDevelopmentState* s = Open();
    ASSERT_NE(s, nullptr);
    Press(s, {kStart});
    ASSERT_TRUE(s->model().dialogOpen());
    s->render();
    Press(s, {kA});
    EXPECT_TRUE(advance_);
    EXPECT_EQ(TopId(), "PARKED");
}

// A default report carries no franchise. The route must return null and log the reason exactly
// once, not build a screen that has nothing to show.
TEST_F(PlayerDevelopmentScreenTest, TheRouteRefusesNoFranchise) {
    EXPECT_EQ(BuildScreen(ScreenRoute::PlayerDevelopment, Context(), DevelopmentReport{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: PLAYER_DEVELOPMENT needs the franchise"), 1);
}
