// The captaincy screen under the dummy drivers with scripted keys: opened
// through its route over the screen below, it switches the format, gives and
// refuses letters, lets the computer choose with its message timed by the
// frames, writes each change into the club's roster at once, draws both
// modes, and leaves by back (picking first, then the screen).
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "franchise/franchiseTestWorld.h"
#include "screens/roster/leadershipState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// The tests name pad buttons, but the scripted input is a keyboard: Return acts as A and Backspace
// as B.
constexpr SDL_Keycode kA = SDLK_RETURN;
constexpr SDL_Keycode kB = SDLK_BACKSPACE;

// The screen is given a pointer to roster_, so each test reads the club itself to see that a
// letter was written, and not just the screen's model.
class LeadershipScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The log messages are static and outlive a test, so they are emptied here for Logged to
        // count from zero.
        norvik::Logger::messages.clear();
        // Five main skaters and one scratched make six candidates, enough for the computer to fill
        // four alternate seats. With all five main skaters at centre, candidate index i is again
        // key i + 1.
        for (uint64_t k = 1; k <= 5; ++k)
            roster_.mainSkaters.push_back(testworld::Skater(k, LineupRole::Center, 60 + static_cast<int>(k)));
        roster_.scratchedSkaters.push_back(testworld::Skater(6, LineupRole::LeftDefence, 75));
        roster_.mainGoalies.push_back(testworld::Goaltender(30));
    }
    static int Logged(const std::string& text) {
        int n = 0;
        // Adds 1 for each entry that contains the text, so a text repeated within one entry still
        // counts once.
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
    LeadershipState* Open() {
        LeadershipTarget target;
        target.roster = &roster_;
        target.clubName = "Calgary";
        target.clubId = "calgary";
        target.seasonYear = 2030;
        return ShowOver(static_cast<LeadershipState*>(BuildScreen(ScreenRoute::TeamLeadership, Context(),
                                                                  std::move(target))));
    }
    FranchiseRoster roster_;
};

}  // namespace

TEST_F(LeadershipScreenTest, GivesRefusesAndTakesLettersInTheRoster) {
    roster_.leadership.captain = 2;
    LeadershipState* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "TEAM_LEADERSHIP");
    EXPECT_EQ(s->HolderName(2), "Skater 2");
    s->render();
    Press(s, {SDLK_DOWN});
    Press(s, {SDLK_DOWN});  // alternate 1
    Press(s, {kA});
    ASSERT_EQ(s->model().mode(), 1);
    s->render();
    Press(s, {SDLK_DOWN});  // Skater 2, the captain
    Press(s, {kA});
    EXPECT_EQ(s->model().message(), "THAT PLAYER ALREADY WEARS A LETTER");
    EXPECT_EQ(s->model().mode(), 1);
    // 240 updates are the whole life of a refusal; the picking underneath stays open and goes on
    // with the next key.
    for (int i = 0; i < 240; ++i) s->update();
    EXPECT_TRUE(s->model().message().empty());
    Press(s, {SDLK_DOWN});
    Press(s, {kA});
    EXPECT_EQ(roster_.leadership.alternates[0], 3u) << "written at once";
    EXPECT_EQ(s->model().mode(), 0);
    // The cursor stayed on alternate 1 (row 2), so one step up is the captain's row. Confirm on a
    // held seat takes the letter back without asking for a new holder.
    Press(s, {SDLK_UP});  // captain
    Press(s, {kA});
    EXPECT_EQ(roster_.leadership.captain, 0u) << "a held letter is taken back";
    s->render();
    Press(s, {kB});
    // The closed screen has to be swept off the stack before top() is read.
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(LeadershipScreenTest, FormatAndTheComputersChoice) {
    roster_.leadership.captain = 5;
    roster_.leadership.alternates[0] = 4;
    roster_.leadership.alternates[1] = 3;
    LeadershipState* s = Open();
    // The cursor opens on the format line. Captain 5 loses his letter and alternates 4 and 3 stay,
    // so two of four seats are vacant.
    Press(s, {kA});  // the format line
    EXPECT_EQ(roster_.leadership.format, 1);
    EXPECT_EQ(roster_.leadership.captain, 0u);
    EXPECT_EQ(s->model().Message().text, "2 SEATS VACANT");
    s->render();
    Press(s, {SDLK_UP});  // LET THE CPU CHOOSE
    Press(s, {kA});
    EXPECT_EQ(s->model().message(), "THE CPU HAS CHOSEN");
    EXPECT_EQ(s->model().messageFrames(), 300);
    for (int i = 0; i < 4; ++i) EXPECT_NE(roster_.leadership.alternates[i], 0u) << i;
    EXPECT_EQ(s->model().letters(), roster_.leadership);
    s->render();
    // The same roster must give the same four picks again, so the second press changes nothing and
    // reads as agreement.
    Press(s, {kA});
    EXPECT_EQ(s->model().message(), "THE CPU AGREES WITH YOUR PICKS") << "its own picks a second time";
    for (int i = 0; i < 300; ++i) s->update();
    EXPECT_TRUE(s->model().message().empty());
    // With all four seats filled no vacancy line takes the place of the expired message.
    EXPECT_EQ(s->model().Message().kind, leadershipui::LineKind::None);
}

TEST_F(LeadershipScreenTest, BackFromPickingThenFromTheScreenAndAWindowClose) {
    LeadershipState* s = Open();
    Press(s, {SDLK_DOWN});
    Press(s, {kA});
    ASSERT_EQ(s->model().mode(), 1);
    Press(s, {kB});
    EXPECT_EQ(s->model().mode(), 0);
    // The first back ended the picking alone, so the very same screen is still on top.
    EXPECT_EQ(machine_.top(), s);
    CloseWindow(s);
    EXPECT_FALSE(running_);
}

TEST_F(LeadershipScreenTest, WithoutItsFontItSaysSoOnceAndStillTakesKeys) {
    // Removed before Open, since the font is loaded while the screen opens. Drawing without it
    // must not stop the keys from reaching the model.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    LeadershipState* s = Open();
    EXPECT_EQ(Logged("LeadershipState: failed to load font - "), 1);
    s->render();
    Press(s, {kA});
    EXPECT_EQ(roster_.leadership.format, 1);
}

TEST_F(LeadershipScreenTest, TheRouteNeedsARoster) {
    // A default target has no roster. The route refuses it, since the screen would have nowhere to
    // write the letters.
    EXPECT_EQ(BuildScreen(ScreenRoute::TeamLeadership, Context(), LeadershipTarget{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: TEAM_LEADERSHIP needs the club's roster"), 1);
}
