// The free-agent targets screen on a hidden window: built through the
// routes table, targets and a maximum by keys handed back on B in the shown
// order, null pointers skipped, the card with B in the same frame, and the
// squad notice read back from the drawing.
#include <gtest/gtest.h>

#include <vector>

#include "screens/market/contractScreenFixture.h"
#include "franchise/franchise.h"
#include "franchise/marketTestWorld.h"
#include "screens/market/faTargetsState.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"

namespace {

using namespace markettest;

// Holds what the screen works on: the franchise it reads and the two results it writes through the
// desk's pointers. They are members, so a test can still read them after the screen has popped.
class FaTargetsScreenTest : public contractscreens::ContractScreenTest {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, which runs only because it is called here.
        ContractScreenTest::SetUp();
        franchise_ = MarketWorld();
        FranchisePlayer a = Aged(11, 26, LineupRole::Center, 70);
        a.player.name = "Ames";
        FranchisePlayer b = Aged(12, 26, LineupRole::Center, 60);
        b.player.name = "Berg";
        franchise_.freeAgentPool.mainSkaters = {a, b};
    }

    // With pointers false the desk still carries the franchise, but nowhere to put the results.
    FaTargetsState* Open(bool pointers = true) {
        TargetDesk desk{&franchise_, pointers ? &done_ : nullptr, pointers ? &targets_ : nullptr};
        auto* screen = dynamic_cast<FaTargetsState*>(BuildScreen(ScreenRoute::FaTargets, Context(), desk));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
    bool done_ = false;
    std::vector<FreeAgentTarget> targets_;
};

}  // namespace

TEST_F(FaTargetsScreenTest, TheRouteBuildsItAndRefusesNoFranchise) {
    FaTargetsState* screen = Open();
    EXPECT_EQ(screen->getStateID(), "FA_TARGETS");
    EXPECT_EQ(screen->model().rows().size(), 2u);
    // An empty desk has no franchise: the route answers null and logs one line instead of building
    // a screen.
    EXPECT_EQ(BuildScreen(ScreenRoute::FaTargets, Context(), TargetDesk{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: FA_TARGETS was given no franchise"), 1);
}

TEST_F(FaTargetsScreenTest, TargetsWithAMaximumAreHandedBack) {
    FaTargetsState* screen = Open();
    Press(screen, {SDLK_DOWN});  // Berg, below Ames by overall
    Press(screen, {SDLK_RETURN});
    // Two raises of 250 from no maximum give Berg the 500 checked below.
    Press(screen, {SDLK_TAB});
    Press(screen, {SDLK_TAB});
    Press(screen, {SDLK_UP});
    Press(screen, {SDLK_RETURN});
    // Both keys go down in one frame. The card wins and the B is dropped, so done_ stays false and
    // the screen stays on top.
    Press(screen, {SDLK_e, SDLK_BACKSPACE});  // the card only
    CloseCard(screen);
    EXPECT_FALSE(done_);
    EXPECT_EQ(machine_.top(), screen);
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(done_);
    ASSERT_EQ(targets_.size(), 2u);
    // Berg was marked first, yet Ames leads, because the hand-back follows the shown order and not
    // the order of marking.
    EXPECT_EQ(targets_[0].key, 11u);
    EXPECT_EQ(targets_[0].maxSalary, 0);
    EXPECT_EQ(targets_[1].key, 12u);
    EXPECT_EQ(targets_[1].maxSalary, 500);
    EXPECT_EQ(TopAfterPop(), "PARKED");
}

TEST_F(FaTargetsScreenTest, NullPointersAreSkippedAndTheScreenStillPops) {
    FaTargetsState* screen = Open(false);
    Press(screen, {SDLK_ESCAPE});
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_EQ(TopAfterPop(), "PARKED");
    // The screen never had the addresses of these two, so they keep their starting values.
    EXPECT_FALSE(done_);
    EXPECT_TRUE(targets_.empty());
}

TEST_F(FaTargetsScreenTest, TheSquadNoticeIsDrawnWhenTheSquadIsFull) {
    // Top of the 16 pixel rows in which the notice's gold is counted. It has to follow the
    // screen's own layout, or both counts look at the wrong band.
    const int notice = kHeight / 20 + 46 + 26;
    Capture(Open());
    EXPECT_EQ(Count(ui::kPanelGold, notice, notice + 16), 0);
    // Two goalies fill that side of the squad, which is enough for a notice although the club has
    // no skaters. A second screen is opened to read the changed roster.
    for (int i = 0; i < 2; ++i) franchise_.roster.mainGoalies.push_back(AgedGoalie(200 + i, 25));
    Capture(Open());
    EXPECT_GT(Count(ui::kPanelGold, notice, notice + 16), 0);
}
