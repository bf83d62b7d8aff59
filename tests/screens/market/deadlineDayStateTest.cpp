// The deadline day on a hidden window: built through the routes table, the
// clock reaching the buzzer by itself, the trades screen pushed while the
// clock stands with the feed unchanged when it closes, and the way back.
#include <gtest/gtest.h>

#include "screens/market/deadlineDayState.h"
#include "screens/market/tradesWorld.h"
#include "screens/screenShot.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

// Runs the deadline day as a real screen on the state machine, with its model read back through
// model(). Open builds it by route from three deals in slots 0, 4 and 23 and shows it over another
// state. The tests then send keys and frames and check phase, feed and which state is on top.
// franchise_ belongs to the fixture because the screen is given its address.
class DeadlineDayScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        franchise_ = tradesworld::World();
    }

    DeadlineDayState* Open() {
        DeadlineDayResult result;
        for (int32_t hour : {0, 4, 23}) {
            DeadlineDeal d;
            d.hour = hour;
            d.initiator = "boston";
            d.partner = "chicago";
            d.initiatorGives = "GRAY ONE";
            d.partnerGives = "LUND \xC3\x89LAN";
            d.initiatorStatus = "BUYING";
            d.partnerStatus = "QUIET";
            result.deals.push_back(d);
        }
        result.buyers = 2;
        // BuildScreen hands back a general state; the cast is null if the route built another
        // screen.
        auto* screen = dynamic_cast<DeadlineDayState*>(BuildScreen(
            ScreenRoute::DeadlineDay, Context(),
            DeadlineDayShow{&franchise_, std::move(result), 2030, tradesworld::Calendar(), 40}));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
};

}  // namespace

TEST_F(DeadlineDayScreenTest, TheClockReachesTheBuzzerWithoutKeys) {
    DeadlineDayState* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStateID(), "DEADLINE_DAY");
    screen->render();
    Press(screen, {SDLK_RETURN});
    // Frames go through the machine, input and update, with no key pressed: 25 steps of 50 frames
    // bring the buzzer.
    for (int frame = 0; frame < 1250; ++frame) {
        machine_.processInput();
        machine_.update();
    }
    EXPECT_EQ(screen->model().phase(), DeadlineDayModel::kBuzzer);
    EXPECT_EQ(screen->model().feed().size(), 3u);
    screen->render();
    Press(screen, {SDLK_RETURN});
    // A screen that closes itself stays on the stack until the sweep, so the check of the top has
    // to come after it.
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(DeadlineDayScreenTest, TradesOpenOnlyWhileTheClockStandsAndTheFeedWaits) {
    DeadlineDayState* screen = Open();
    Press(screen, {SDLK_RETURN});
    // 120 frames are two steps: the deal in slot 0 is in, while the one in slot 4 needs a fifth
    // step.
    for (int frame = 0; frame < 120; ++frame) screen->update();
    ASSERT_EQ(screen->model().feed().size(), 1u);
    Press(screen, {SDLK_ESCAPE});
    ASSERT_EQ(screen->model().phase(), DeadlineDayModel::kStopped);
    screen->render();
    Press(screen, {SDLK_RETURN});
    ASSERT_NE(machine_.top(), screen);
    EXPECT_EQ(machine_.top()->getStateID(), "TRADES");
    machine_.popState();  // the trades screen closes
    EXPECT_EQ(machine_.top(), screen);
    EXPECT_EQ(screen->model().phase(), DeadlineDayModel::kStopped);
    EXPECT_EQ(screen->model().feed().size(), 1u);
    EXPECT_EQ(screen->model().step(), 2);
    // Skipping brings in the two deals still waiting at once, making three.
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_EQ(screen->model().phase(), DeadlineDayModel::kBuzzer);
    EXPECT_EQ(screen->model().feed().size(), 3u);
    // An empty show gives no screen at all, so a caller must expect null from the route.
    EXPECT_EQ(BuildScreen(ScreenRoute::DeadlineDay, Context(), DeadlineDayShow{}), nullptr);
}

TEST_F(DeadlineDayScreenTest, TheDaySavedForALookByEye) {
    const std::string out = screenshot::Folder("VELMORA_CLAIMS_SHOTS");
    if (out.empty()) GTEST_SKIP() << "set VELMORA_CLAIMS_SHOTS to a folder to save the day";
    // The backdrop is copied before the screen is built, so that it is in place when the screen
    // looks for it.
    screenshot::CopyBackdrop(base());
    DeadlineDayState* screen = Open();
    screen->render();
    screenshot::Save(renderer_, kWidth, kHeight, out + "/deadline-intro.bmp");
    Press(screen, {SDLK_RETURN});
    // 260 frames are five steps and 10 frames over, so the stopped picture has the deals of slots
    // 0 and 4 in its feed.
    for (int frame = 0; frame < 260; ++frame) screen->update();
    Press(screen, {SDLK_ESCAPE});
    screen->render();
    screenshot::Save(renderer_, kWidth, kHeight, out + "/deadline-stopped.bmp");
}

TEST_F(DeadlineDayScreenTest, TheRunningClockIsDrawnWhenItStepsOnAndNotBetween) {
    DeadlineDayState* screen = Open();
    Press(screen, {SDLK_RETURN});
    ASSERT_EQ(screen->model().phase(), DeadlineDayModel::kRunning);
    int drawn = 0;
    for (int frame = 0; frame < 3 * DeadlineDayModel::kTicksPerStep; ++frame) {
        screen->processInput();
        screen->update();
        // StillFrame is asked after update, since the clock steps there. Of the 150 frames just
        // the three on which it steps may be drawn.
        if (screen->StillFrame()) continue;
        ++drawn;
        screen->renderFrame();
    }
    EXPECT_EQ(drawn, 3) << "one frame for each of the clock's steps";
    EXPECT_EQ(screen->model().step(), 3);
}
