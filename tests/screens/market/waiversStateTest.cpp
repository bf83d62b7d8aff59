// The waiver wire on a hidden window: built through the routes table, a
// claim marked by keys and handed back as intents once, both pages drawn,
// and the screen's writes skipped for null pointers.
#include <gtest/gtest.h>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/leagueClubs.h"
#include "screens/market/waiversState.h"
#include "screens/screenShot.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

// Builds a franchise with a full roster and two players on the wire, keys 11 and 12, then drives
// the real screen through key presses. Every claim here needs a send-down unless a test trims the
// roster first. Tests change franchise_ before Open, which gives the screen a pointer to it.
class WaiversScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The message list is shared between tests, so entries from an earlier one are dropped
        // here.
        norvik::Logger::messages.clear();
        franchise_ = testworld::World("anaheim");
        // Keys 100 to 122 are 23 dressed skaters. With the scratched one below, 24 players count
        // and no seat is free.
        for (uint64_t k = 100; k < 123; ++k) franchise_.roster.mainSkaters.push_back(testworld::Skater(k));
        // The one skater on offer in the picker, so confirming there always sends down key 30.
        franchise_.roster.scratchedSkaters = {testworld::Skater(30, LineupRole::Center, 45)};
        const std::string farm = testworld::ClubIn("FARM_LEAGUE_TIER_1");
        franchise_.clubRosters[farm].mainSkaters = {testworld::Skater(11), testworld::Skater(12)};
        franchise_.waivers = {{11, farm, "boston", 2}, {12, farm, "boston", 2}};
    }

    // Goes through the route table, as the game does, and shows the screen above a parked one that
    // is uncovered when it pops. Either result pointer may be null. The check is an EXPECT because
    // gtest's ASSERT can't be used in a function that returns a value.
    WaiversState* Open(std::vector<WaiverIntent>* intents, bool* done) {
        auto* screen = dynamic_cast<WaiversState*>(
            BuildScreen(ScreenRoute::Waivers, Context(), WaiverClaims{&franchise_, intents, done}));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
};

}  // namespace

// The route gives back null in two cases: the right argument type with no franchise in it, and an
// argument meant for another screen.
TEST_F(WaiversScreenTest, TheRouteBuildsItAndRefusesNoFranchise) {
    WaiversState* screen = Open(nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStateID(), "WAIVERS");
    EXPECT_EQ(screen->model().rows().size(), 2u);
    EXPECT_EQ(BuildScreen(ScreenRoute::Waivers, Context(), WaiverClaims{}), nullptr);
    EXPECT_EQ(BuildScreen(ScreenRoute::Waivers, Context(), SaveSlot{1}), nullptr);
}

// Down moves to the second row, key 12. The first Return opens the picker, the second takes its
// only choice, key 30, and Backspace on the wire writes the result and pops the screen.
TEST_F(WaiversScreenTest, AClaimThroughThePickerIsHandedBackOnce) {
    // The list starts with a made-up entry and must end with just the one claim, which proves that
    // the screen replaces the contents instead of adding to them.
    std::vector<WaiverIntent> intents{{99, 98}};
    bool done = false;
    WaiversState* screen = Open(&intents, &done);
    Press(screen, {SDLK_DOWN});
    Press(screen, {SDLK_RETURN});  // the roster is full: the make-room page
    ASSERT_EQ(screen->model().mode(), WaiversModel::Mode::Picker);
    screen->render();
    Press(screen, {SDLK_RETURN});
    screen->render();
    Press(screen, {SDLK_BACKSPACE});
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents[0].playerKey, 12u);
    EXPECT_EQ(intents[0].sendDownKey, 30u);
    EXPECT_TRUE(done);
    // The sweep comes before the stack is read, so that the finished screen is no longer counted.
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(WaiversScreenTest, MarksSurviveAVisitToTheCard) {
    // 21 dressed skaters and one scratched make 22, so a single Return claims the first row
    // without the picker.
    franchise_.roster.mainSkaters.resize(21);  // a seat left
    WaiversState* screen = Open(nullptr, nullptr);
    Press(screen, {SDLK_RETURN});
    ASSERT_TRUE(screen->model().rows()[0].claim);
    Press(screen, {SDLK_e});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    norvik::GameState* card = machine_.top();
    // A frame with no key down comes first, so that the Backspace after it is a fresh press for
    // the card.
    card->processInput();
    input_.keys.insert(SDLK_BACKSPACE);
    card->processInput();
    input_.keys.erase(SDLK_BACKSPACE);
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top(), screen);
    // One more frame on the wire after the card has gone: the return must not reset the marks or
    // the cursor, nor take the card's Backspace as its own.
    screen->processInput();
    EXPECT_TRUE(screen->model().rows()[0].claim);
    EXPECT_EQ(screen->model().cursor(), 0);
}

// With an empty wire and both result pointers null, Backspace must still close the screen; the
// missing pointers only mean that nothing is written.
TEST_F(WaiversScreenTest, NullResultsAreSkippedAndTheScreenStillPops) {
    franchise_.waivers.clear();
    WaiversState* screen = Open(nullptr, nullptr);
    screen->render();
    Press(screen, {SDLK_e});  // no card without rows
    EXPECT_EQ(machine_.top(), screen);
    Press(screen, {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

// Backspace is down in the same frame as the window close. The close wins: the loop's running flag
// drops and the screen stays on the stack instead of popping.
TEST_F(WaiversScreenTest, AWindowCloseEndsTheFrame) {
    std::vector<WaiverIntent> intents;
    WaiversState* screen = Open(&intents, nullptr);
    input_.keys.insert(SDLK_BACKSPACE);
    CloseWindow(screen);
    EXPECT_FALSE(running_);
    EXPECT_EQ(machine_.top(), screen);
}

// Runs only when the environment names a folder and is skipped otherwise. It compares no pixels;
// the two images are for a person to look at.
TEST_F(WaiversScreenTest, BothPagesSavedForALookByEye) {
    const std::string out = screenshot::Folder("VELMORA_CLAIMS_SHOTS");
    if (out.empty()) GTEST_SKIP() << "set VELMORA_CLAIMS_SHOTS to a folder to save the pages";
    screenshot::CopyBackdrop(base());
    franchise_.clubRosters[testworld::ClubIn("FARM_LEAGUE_TIER_1")].mainSkaters[0].player.name = "Maxime Lavoie";
    franchise_.clubRosters[testworld::ClubIn("FARM_LEAGUE_TIER_1")].mainSkaters[0].contract.salary = 1250;
    WaiversState* screen = Open(nullptr, nullptr);
    screen->render();
    screenshot::Save(renderer_, kWidth, kHeight, out + "/waivers-wire.bmp");
    // The roster is full, so this Return turns to the make-room page, which is what the second
    // image shows.
    Press(screen, {SDLK_RETURN});
    screen->render();
    screenshot::Save(renderer_, kWidth, kHeight, out + "/waivers-make-room.bmp");
}

TEST_F(WaiversScreenTest, TheReturnThatOpenedTheWireNeverClaimsAndAFullRosterAsksWhoGoesDown) {
    // Return, still held from the SIM DAY that opened the wire, does nothing
    // here; a fresh Return on a full roster only asks who would go down.
    std::vector<WaiverIntent> intents;
    // The key goes down before the screen is built, so from its first frame the screen sees a key
    // that is already held.
    input_.keys.insert(SDLK_RETURN);
    WaiversState* screen = Open(&intents, nullptr);
    for (int frame = 0; frame < 5; ++frame) screen->processInput();
    input_.keys.erase(SDLK_RETURN);
    // A frame with Return up: letting go must not claim either, and only after it does the next
    // Return count as a new press.
    screen->processInput();
    EXPECT_EQ(screen->model().mode(), WaiversModel::Mode::Wire);
    for (const auto& row : screen->model().rows()) EXPECT_FALSE(row.claim);
    Press(screen, {SDLK_RETURN});
    EXPECT_EQ(screen->model().mode(), WaiversModel::Mode::Picker);
    for (const auto& row : screen->model().rows())
        EXPECT_FALSE(row.claim) << "the make-room page has claimed nothing yet";
    Press(screen, {SDLK_BACKSPACE});  // the picker's back cancels the claim
    Press(screen, {SDLK_BACKSPACE});  // the wire's back hands back what is marked: nothing
    EXPECT_TRUE(intents.empty());
}
