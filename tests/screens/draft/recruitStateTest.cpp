// College recruiting on a hidden window: built through the routes table,
// picks by keys handed back once in table order, and drawn with and without
// rows.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/leagueClubs.h"
#include "screens/draft/recruitState.h"
#include "screens/screenShot.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

// Sets up a college club with three pool recruits and one junior player, and opens the screen
// through the routes table. Since the screen holds the franchise's address, tests that want
// another world change it before calling Open.
class RecruitScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        franchise_ = testworld::World(testworld::ClubIn("COLLEGE_TIER_1"));
        franchise_.league = "COLLEGE_TIER_1";
        for (uint64_t k = 1; k <= 3; ++k) {
            // Ratings of 69, 68 and 67, with the junior player at 50 below them, keep the table in
            // key order from 1 to 4.
            FranchisePlayer p = testworld::Skater(k, LineupRole::Center, 70 - static_cast<int>(k));
            p.player.age = 19;
            franchise_.freeAgentPool.mainSkaters.push_back(p);
        }
        FranchisePlayer junior = testworld::Skater(4, LineupRole::Center, 50);
        junior.player.age = 18;
        franchise_.clubRosters[testworld::ClubIn("JUNIOR_TIER_1")].mainSkaters = {junior};
    }

    // The two pointers are where the screen leaves its answer: a flag that the user has confirmed
    // and the list of picked keys. Both variables must outlive the screen.
    RecruitState* Open(bool* done, std::vector<uint64_t>* keys) {
        auto* screen = dynamic_cast<RecruitState*>(
            BuildScreen(ScreenRoute::Recruit, Context(), RecruitBoard{&franchise_, 90, done, keys}));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
};

}  // namespace

// The first UP wraps to the last row, key 4, and two more lead to key 2. The picks are made in the
// order 4, 2 and returned as 2, 4.
TEST_F(RecruitScreenTest, PicksAreHandedBackOnceInTableOrder) {
    bool done = false;
    // A leftover key shows that the list is replaced and not added to.
    std::vector<uint64_t> keys{77};
    RecruitState* screen = Open(&done, &keys);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStateID(), "RECRUIT");
    ASSERT_EQ(screen->model().rows().size(), 4u);
    Press(screen, {SDLK_UP});
    screen->render();  // the junior club's logo behind the table
    Press(screen, {SDLK_RETURN});
    Press(screen, {SDLK_UP});
    Press(screen, {SDLK_UP});
    Press(screen, {SDLK_RETURN});
    screen->render();
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(done);
    EXPECT_EQ(keys, (std::vector<uint64_t>{2, 4}));
    // Popped screens are cleared out before the stack is counted. A depth of 1 with the parked
    // screen on top shows that the screen popped itself once and took nothing else with it.
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

// Enter and E have no row to act on and must leave the screen in place. Backspace still confirms,
// and the leftover key is gone, so the caller can tell an empty choice from no answer by the flag.
TEST_F(RecruitScreenTest, AnEmptyTableConfirmsAnEmptyList) {
    franchise_.freeAgentPool.mainSkaters.clear();
    franchise_.clubRosters.clear();
    bool done = false;
    std::vector<uint64_t> keys{77};
    RecruitState* screen = Open(&done, &keys);
    screen->render();
    Press(screen, {SDLK_RETURN});
    Press(screen, {SDLK_e});
    EXPECT_EQ(machine_.top(), screen);
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(done);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(BuildScreen(ScreenRoute::Recruit, Context(), RecruitBoard{}), nullptr);
}

// Saves a picture for a person to look at and compares it with nothing. It is skipped unless the
// environment variable names a folder, so ordinary runs write no file.
TEST_F(RecruitScreenTest, TheTableSavedForALookByEye) {
    const std::string out = screenshot::Folder("VELMORA_CLAIMS_SHOTS");
    if (out.empty()) GTEST_SKIP() << "set VELMORA_CLAIMS_SHOTS to a folder to save the table";
    // The backdrop has to be in place before the screen is opened over it.
    screenshot::CopyBackdrop(base());
    // No place for an answer is given, because the screen is drawn and never confirmed.
    RecruitState* screen = Open(nullptr, nullptr);
    Press(screen, {SDLK_RETURN});
    screen->render();
    screenshot::Save(renderer_, kWidth, kHeight, out + "/recruiting.bmp");
}
